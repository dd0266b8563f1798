// CQelPDockBarRow: one row of fixed bars on a dock bar: a band across the dock
// bar's full length whose thickness is that of its thickest bar. It places its
// bars one after another along the row and keeps them from overlapping.
//
// This build carries the row's geometry (offset and thickness on its dock
// bar, alignment, the row rectangles), its bar list, Resize and the FitBars
// notice a bar sends after its size changed. The docking subsystem completes
// the class with adding, removing, moving, shrinking and expanding bars.
#pragma once
#include <afxwin.h>

class CQelPControlBar;
class CQelPDockBar;

class CQelPDockBarRow : public CObject {
    DECLARE_DYNAMIC(CQelPDockBarRow)
public:
    CQelPDockBarRow(CQelPDockBar* pParentDockBar, int nOffset, int nHeight);
    ~CQelPDockBarRow() override;

    // A bar of the row changed its size; the row fits its bars (nothing to
    // fit in this build: the row places no bars yet).
    virtual void FitBars(CQelPControlBar* /*pBar*/) {}
    // The thickness grows by nOffset; every bar re-lays out. Answers nOffset.
    virtual int Resize(int nOffset);

    int GetRowHeight() const { return m_nRowHeight; }
    int GetRowOffset() const { return m_nRowOffset; }
    DWORD GetRowAlignment() const { return m_dwRowAlignment; }
    BOOL IsHorizontal() const { return (m_dwRowAlignment & 0xA000) != 0; }
    CQelPDockBar* GetDockBar() const { return m_pParentDockBar; }
    // The dock bar's window rectangle with the cross-axis span of the row
    // (screen coordinates).
    CRect GetRowRect() const;
    // The row rectangle in the dock bar's client coordinates, its cross-axis
    // span starting at 0 (only its along-axis span is meant).
    CRect GetRowClientRect() const;
    CObList& GetControlBars() { return m_lstControlBars; }

protected:
    BOOL m_bVisible;                 // the row's visible state
    int m_nRowHeight;                // thickness across the dock bar, pixels
    int m_nRowOffset;                // distance from the dock bar's start across the edge
    CObList m_lstControlBars;        // the bars of the row (not owned)
    DWORD m_dwRowAlignment;          // the dock bar's alignment at creation
    CQelPDockBar* m_pParentDockBar;  // the owning dock bar
};
