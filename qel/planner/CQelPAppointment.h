// The planner's unit of data: one entry with a start and a finish, a
// description, an all-day flag, three colours, image indexes, a resource id and
// an optional link to a recurrence. Storages own appointments; views place them
// through their draw records and draw them through CQelPPlannerView; the
// appointment edits its description in place (CQelPAppointmentEdit).
//
// A recurring appointment is either a master, which owns its CQelPRecurrence,
// or an occurrence made from a master (a clone), which owns none. Start is not
// forced before finish; an all-day appointment's dates carry no time of day.
//
// Archive (integers 4 bytes little-endian; a date is its 4-byte status then its
// 8-byte value; strings in the class library's CString form):
//   1 start, 2 finish, 3 description, 4 all-day, 5-7 colours (background,
//   duration, foreground), 8 recurring; when recurring: 9 recurrence id,
//   10 occurrence date, 11 occurrence flag, then 12a the exception flag of an
//   occurrence or 12b the recurrence object of a master (object protocol);
//   13 resource id; 14 image indexes (count, then each).
// Field 13 is always written. It is read unless the workspace says the stored
// state is older than the field (a data version from 0 to 0x9FFFF): without a
// workspace, or with data version -1 (no state read yet), it is read, so a
// block this program writes always reads back here.
//
// Names the print side uses for the same operations: IsOneDay is
// CQelPPlannerView::IsSameDay, GetFirstWeekDay is GetStartOfWeek, IsPrintVisible
// is IsVisiblePrint (SetPrintVisible is SetVisiblePrint), SetPrinter is
// SetPrint, GetTimeDesignator is GetAMPMText.
#pragma once
#include <afxdisp.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPAppointmentDSExMap.h"
#include "CQelPAppointmentDSMap.h"

class CQelPAppointmentPropertyList;
class CQelPPlannerPrint;
class CQelPPlannerView;
class CQelPRecurrence;

// Appointment hit codes (a view adds 10 to make its own).
enum QelAppointmentHit {
    QelAppointmentHitNone = 0,
    QelAppointmentHitBody = 1,
    QelAppointmentHitMove = 2,    // the strip left of the text area
    QelAppointmentHitTop = 3,     // top edge (short appointments)
    QelAppointmentHitBottom = 4,  // bottom edge (short appointments)
    QelAppointmentHitLeft = 5,    // left edge (long appointments)
    QelAppointmentHitRight = 6,   // right edge (long appointments)
};

// The planner's "no colour" (CLR_DEFAULT): the look chooses. It is what the
// archive holds for a colour not set, so it is not the library's QelNoColor.
constexpr COLORREF QelPlannerNoColor = 0xFF000000;

// The in-place editor's control id in the planner window.
const UINT QelAppointmentEditID = 2;

class CQelPAppointment : public CObject {
    DECLARE_SERIAL(CQelPAppointment)
public:
    CQelPAppointment();
    CQelPAppointment(const COleDateTime& start, const COleDateTime& finish, const CString& description,
                     COLORREF background = QelPlannerNoColor, COLORREF foreground = QelPlannerNoColor,
                     COLORREF duration = QelPlannerNoColor);
    ~CQelPAppointment() override;

    void Serialize(CArchive& ar) override;
    virtual CString GetClipboardText() const { return m_strDescription; }
    virtual CString GetToolTipText() const;
    virtual BOOL IsCopyable() const { return TRUE; }
    virtual BOOL EndEdit(BOOL cancel);
    virtual void GetProperties(CQelPAppointmentPropertyList& props) const;
    virtual void SetProperties(const CQelPAppointmentPropertyList& props);
    virtual QelAppointmentHit HitTest(const CPoint& point) const;
    virtual void OnDraw(CDC* pDC, CQelPPlannerView* pView, const COleDateTime& date);
    virtual void OnDraw(CDC* pDC, CQelPPlannerView* pView);
    virtual void OnPrint(CDC* pDC, COLORREF frame, COLORREF text, const CSize& units, BOOL flag);
    virtual BOOL BeginEdit(CWnd* pOwner);
    virtual CWnd* CreateEditControl(CWnd* pOwner);
    virtual void DestroyEditControl();
    virtual CString GetAccName() const { return _T("Appointment"); }
    virtual CString GetAccValue() const;
    virtual CString GetAccDescription() const { return CString(); }

    // Puts back the per-use state (see the fields); dates, description and
    // colours stay.
    void Init();

    // Interval and texts.
    void SetInterval(const COleDateTime& start, const COleDateTime& finish);
    const COleDateTime& GetStart() const { return m_dtStart; }
    const COleDateTime& GetFinish() const { return m_dtFinish; }
    void SetAllDay(BOOL allDay);
    BOOL IsAllDay() const { return m_bAllDay; }
    // Finish minus start, one day more for an all-day appointment.
    COleDateTimeSpan GetDuration() const;
    // At least one day long (half a second short counts as a day).
    BOOL IsMultiDay() const;
    // All-day or multi-day: drawn as a bar across days.
    BOOL IsLong() const { return m_bAllDay || IsMultiDay(); }
    void SetDescription(const CString& text);
    const CString& GetDescription() const { return m_strDescription; }
    const CString& GetStartText() const { return m_strStart; }
    const CString& GetFinishText() const { return m_strFinish; }

    void SetSelected(BOOL selected) { m_bSelected = selected; }
    BOOL IsSelected() const { return m_bSelected; }
    void SetBackgroundColor(COLORREF color) { m_clrBackground = color; }
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetDurationColor(COLORREF color) { m_clrDuration = color; }
    COLORREF GetDurationColor() const { return m_clrDuration; }
    void SetForegroundColor(COLORREF color) { m_clrForeground = color; }
    COLORREF GetForegroundColor() const { return m_clrForeground; }
    void SetImages(const CList<int, int>& images);
    const CList<int, int>& GetImages() const { return m_lstImages; }
    void SetResourceID(UINT id) { m_ResourceID = id; }
    UINT GetResourceID() const { return m_ResourceID; }

    // Recurrence link.
    void SetRecurrence(CQelPRecurrence* pRecurrence);
    void ResetRecurrence();
    void UpdateRecurrence();
    CQelPRecurrence* GetRecurrence() const { return m_pRecurrence; }
    BOOL IsRecurrence() const { return m_bRecurrence; }
    BOOL IsRecurrenceClone() const { return m_bRecurrenceClone; }
    BOOL IsRecurrenceException() const { return m_bRecurrenceException; }
    void SetRecurrenceException(BOOL exception) { m_bRecurrenceException = exception; }
    DWORD GetRecurrenceID() const { return m_RecurrenceID; }
    void SetRecurrenceID(DWORD id) { m_RecurrenceID = id; }
    const COleDateTime& GetRecurrenceDate() const { return m_dtRecurrence; }
    // A new occurrence of the master on `date` (the caller owns it); NULL for
    // no master, an occurrence, or a master without a recurrence id.
    static CQelPAppointment* CreateRecurrenceClone(const CQelPAppointment* pMaster, const COleDateTime& date);

    // Texts in the planner's locale.
    static CString FormatTime(const COleDateTime& date, DWORD flags, BOOL localeFormat = FALSE);
    static CString FormatRange(const COleDateTime& start, const COleDateTime& finish);
    // Display order: negative when a goes first.
    static int CompareAppointments(const CQelPAppointment* a, const CQelPAppointment* b);
    static void SortAppointments(CArray<CQelPAppointment*, CQelPAppointment*>& appointments, INT_PTR count);

    // Draw records: screen.
    void SetRectDraw(const CRect& rect, const COleDateTime& date = COleDateTime());
    CRect GetRectDraw(const COleDateTime& date = COleDateTime()) const;
    void SetRectEdit(const CRect& rect) { m_rectEdit = rect; }
    CRect GetRectEdit(const COleDateTime& date = COleDateTime()) const;
    void SetRectEditHitTest(const CRect& rect) { m_rectEditHitTest = rect; }
    CRect GetRectEditHitTest(const COleDateTime& date = COleDateTime()) const;
    void SetVisibleDraw(BOOL visible, const COleDateTime& date = COleDateTime());
    BOOL IsVisibleDraw(const COleDateTime& date = COleDateTime()) const;
    void SetToolTipNeeded(BOOL needed) { m_bToolTipNeeded = needed; }
    BOOL IsToolTipNeeded(const COleDateTime& date = COleDateTime()) const;
    CRect GetVisibleRectDraw(BOOL first) const;
    BOOL IsPointInRectDraw(const CPoint& point) const;
    BOOL IsPointInRectEditHitTest(const CPoint& point) const;
    void AdjustRectEditFromPoint(const CPoint& point);
    void ResetDraw();
    CQelPAppointmentDSExMap& GetDrawPieces() { return m_dsDraw; }
    const CQelPAppointmentDSExMap& GetDrawPieces() const { return m_dsDraw; }
    // Tooltip rectangles: long appointments lose 4 pixels left and right,
    // short ones 4 pixels top and bottom when `vertical` is set.
    void AdjustRect(CRect& rect, BOOL vertical) const;

    // Draw records: print.
    void SetRectPrint(const CRect& rect, const COleDateTime& date = COleDateTime());
    CRect GetRectPrint(const COleDateTime& date = COleDateTime()) const;
    void SetVisiblePrint(BOOL visible, const COleDateTime& date = COleDateTime());
    BOOL IsVisiblePrint(const COleDateTime& date = COleDateTime()) const;
    void ResetPrint();
    const CQelPAppointmentDSMap& GetPrintPieces() const { return m_dsPrint; }
    void SetPrint(CQelPPlannerPrint* pPrint) { m_pPrint = pPrint; }
    CQelPPlannerPrint* GetPrint() const { return m_pPrint; }

    CWnd* GetEditControl() const { return m_pWndEdit; }

protected:
    // Rebuilds the cached start and finish texts.
    void UpdateTimeStrings();

private:
    // SetRectDraw and SetRectPrint on one set of one-piece rectangle and pieces.
    void SetRectPiece(CQelPAppointmentDSMap& pieces, CRect& whole, const CRect& rect, const COleDateTime& date);
    // The piece of the date when pieces exist and the date is not empty.
    CQelPAppointmentDrawStruct* FindPiece(const CQelPAppointmentDSMap& pieces, const COleDateTime& date) const;
    // Whether field 13 is in the archive being read.
    static BOOL IsResourceIDStored();

    COleDateTime m_dtStart;            // beginning
    COleDateTime m_dtFinish;           // end
    CString m_strDescription;          // text shown and edited in place
    CList<int, int> m_lstImages;       // icon indexes, drawn in order
    COLORREF m_clrBackground;          // fill; QelPlannerNoColor lets the look choose
    COLORREF m_clrDuration;            // duration bar
    COLORREF m_clrForeground;          // text
    BOOL m_bSelected;                  // selected in the planner
    BOOL m_bAllDay;                    // all-day appointment
    CRect m_rectDraw;                  // one-piece screen rectangle
    CRect m_rectPrint;                 // one-piece print rectangle
    CRect m_rectEdit;                  // where the editor goes
    CRect m_rectEditHitTest;           // the text area
    BOOL m_bVisibleDraw;               // one-piece form visible on screen
    BOOL m_bVisiblePrint;              // one-piece form visible on the page
    BOOL m_bToolTipNeeded;             // the one-piece drawing cut text
    CQelPAppointmentDSExMap m_dsDraw;  // screen pieces
    CQelPAppointmentDSMap m_dsPrint;   // print pieces
    CWnd* m_pWndEdit;                  // in-place editor, owned
    BOOL m_bRecurrence;                // master or occurrence of a recurrence
    DWORD m_RecurrenceID;              // the storage's id of the master
    BOOL m_bRecurrenceClone;           // an occurrence, not the master
    COleDateTime m_dtRecurrence;       // an occurrence's day
    BOOL m_bRecurrenceException;       // an occurrence that differs from its rule
    CQelPRecurrence* m_pRecurrence;    // a master's recurrence, owned
    CQelPPlannerPrint* m_pPrint;       // print object while printing, not owned
    UINT m_ResourceID;                 // resource (0: none)
    CString m_strStart;                // start as a time text, lower case
    CString m_strFinish;               // finish as a time text, lower case
};
