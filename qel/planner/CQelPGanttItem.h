// One task of a Gantt chart: a time span with two texts, a value, two colours
// and plain integers that a Gantt control gives a meaning. The item tells its
// storage (not owned) when it changes. The library keeps only the data model:
// a Gantt control and a concrete storage build on it.
//
// Archive (integers 4 bytes little-endian; a date is its 4-byte status then
// its 8-byte value; strings in the class library's CString form):
//   1 text, 2 start, 3 finish, 4 value (8-byte double), 5 int F, 6 int A,
//   7 int B, 8 int D, 9 second text, 10 colour 1, 11 colour 2, 12 int E,
//   13 int G, 14 id. The storage pointer and int C are not archived.
#pragma once
#include <afxdisp.h>
#include <afxwin.h>

class CQelPGanttItemStorageBase;

// The Gantt items' "no colour" (CLR_DEFAULT): the control chooses.
constexpr COLORREF QelGanttNoColor = 0xFF000000;

class CQelPGanttItem : public CObject {
    DECLARE_SERIAL(CQelPGanttItem)
public:
    CQelPGanttItem();
    ~CQelPGanttItem() override = default;

    void Serialize(CArchive& ar) override;
    // Tells the storage that the item changed (flags 0).
    virtual void Update();

    // Tells the storage, when the item has one, of a change.
    void NotifyChanged(DWORD dwFlags);

    CQelPGanttItemStorageBase* GetStorage() const { return m_pStorage; }
    void SetStorage(CQelPGanttItemStorageBase* pStorage) { m_pStorage = pStorage; }

    int m_nA;                 // archived
    int m_nB;                 // archived
    int m_nC;                 // not archived
    int m_nD;                 // archived
    int m_nE;                 // archived
    CString m_strText;        // the task's text
    CString m_strText2;       // a second text
    COleDateTime m_dtStart;   // start, the current time when made
    COleDateTime m_dtFinish;  // finish, a day after the start when made
    double m_dblValue;        // a value (progress, cost: the control decides)
    COLORREF m_clrColor1;     // QelGanttNoColor: the control's
    COLORREF m_clrColor2;     // QelGanttNoColor: the control's
    int m_nF;                 // archived
    int m_nG;                 // archived
    int m_nID;                // looked up by CQelPGanttItemStorageBase::FindItemByID

private:
    CQelPGanttItemStorageBase* m_pStorage;  // not owned
};
