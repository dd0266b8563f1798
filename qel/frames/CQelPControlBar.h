// CQelPControlBar: the bar that docks on a dock bar row, floats in a mini
// frame and goes back where it was: toolbars, the menu bar, status and
// caption bars and every docking pane derive from it. It adds to the base bar
// the border sizes and the gripper that shrink its client area
// (CalcInsideRect), a minimum size, the most recently used floating width,
// the full-size rectangle ("home" size) that dock rows expand and shrink bars
// against, the exclusive-row and group flags, the memory of where it was last
// docked and floating, and its registry state below "QelControlBars".
//
// CQelPControlBarImpl, the object bars embed for their non-client area, is in
// its own header.
//
// This build carries creation, borders, gripper, CalcInsideRect, the minimum
// size, the MRU width, the full-size rectangle, UpdateSize and the registry
// state. The docking subsystem completes the class with dragging (immediate,
// outline and smart), floating into and docking out of mini frames, the pane
// menu, stretching in rows and the recent-dock records.
#pragma once
#include "CQelPBaseControlBar.h"

class CQelPControlBar : public CQelPBaseControlBar {
    DECLARE_DYNCREATE(CQelPControlBar)
public:
    CQelPControlBar();
    ~CQelPControlBar() override;

    // Creates the bar window: the class registered for "QelPControlBar" when
    // none is given, with WS_CLIPSIBLINGS | WS_CLIPCHILDREN added; the given
    // rectangle becomes the recent docked (and, when not empty, floating)
    // rectangle and the full-size rectangle is stored.
    virtual BOOL Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        DWORD dwControlBarStyle = QelCBRS_FLOAT | QelCBRS_CLOSE, CCreateContext* pContext = NULL);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle = QelCBRS_FLOAT | QelCBRS_CLOSE,
                  CCreateContext* pContext = NULL) override;

    // ---- Sizes ---------------------------------------------------------------------
    virtual void GetMinSize(CSize& size) const { size = m_sizeMin; }
    void SetMinSize(const CSize& size) { m_sizeMin = size; }
    // How much the bar may still grow along its row to its full size (0 when
    // it is not smaller), and how much it may shrink to its minimum size.
    virtual int GetAvailableExpandSize() const;
    virtual int GetAvailableStretchSize() const;
    // The window takes its fixed layout size (not inside a rebar); a bar in a
    // dock row stores its full-size rectangle and, with bNotifyRow, lets the
    // row fit its bars.
    virtual void UpdateSize(BOOL bNotifyRow = TRUE);
    // Shrinks a rectangle by the borders the bar style asks for (one pixel
    // each), the border sizes (swapped for a vertical bar) and the gripper
    // (7 pixels before the content) of a docked bar.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    // The border sizes (left, top, right, bottom) and whether the non-client
    // area shows the parent's background.
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0, BOOL bTransparent = FALSE);
    void SetBorders(LPCRECT lpRect, BOOL bTransparent = FALSE);
    CRect GetBorders() const { return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder); }
    BOOL IsTransparentNonClient() const { return m_bTransparentNC; }

    // ---- The full-size ("home") rectangle --------------------------------------------
    // Records the window's origin (parent client coordinates) with the size
    // of the fixed layout.
    void StoreFullSizeRect();
    // Records the origin with a given size.
    void SetFullSize(int cx, int cy);
    // The full-size rectangle in screen coordinates.
    CRect GetFullSizeRect() const;

    // ---- State ---------------------------------------------------------------------
    // The registry values of "<section path>QelPControlBar-<id>" below
    // "QelControlBars" (ID, RectRecentFloat, RectRecentDocked,
    // RecentFrameAlignment, RecentRowIndex, IsFloating, MRUWidth, PinState,
    // IsMaximized), then the base bar's state, which decides the answer.
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;

    // The pane menu (float, dock, hide ...); none in this build.
    virtual BOOL OnShowControlBarMenu(CPoint /*point*/) { return FALSE; }

    BOOL DoesAllowSiblingBars() const { return !m_bExclusiveRow; }
    int GetMRUWidth() const { return m_nMRUWidth; }
    void SetMRUWidth(int nWidth) { m_nMRUWidth = nWidth; }

    BOOL m_bExclusiveRow;  // the bar takes a dock row of its own
    BOOL m_bFirstInGroup;  // group flags of the bars of one row
    BOOL m_bLastInGroup;
    BOOL m_bActiveInGroup;
    CRect m_rectRecentFloat;      // where the bar last floated (screen)
    CRect m_rectRecentDocked;     // where the bar was last docked (dock bar client)
    DWORD m_dwRecentAlignment;    // the alignment it was last docked with
    int m_nRecentRowIndex;        // the row it was last docked in
    BOOL m_bRecentFloatingState;  // it was floating when last stored
    CPoint m_ptClientHotSpot;     // the cursor's offset in the bar while it is dragged
    CRect m_rectPlanned;          // scratch rectangle of the dock row's planning (screen)

protected:
    int m_cxLeftBorder;  // border sizes, pixels
    int m_cxRightBorder;
    int m_cyTopBorder;
    int m_cyBottomBorder;
    BOOL m_bTransparentNC;        // the non-client area shows the parent's background
    int m_cxDefaultGap;           // spacing used by derived toolbars
    int m_nMRUWidth;              // the width the bar had when last floating and sized by the user
    CRect m_rectSavedDockedRect;  // the full-size rectangle, parent client coordinates
    UINT m_nID;                   // the id given at creation
    CSize m_sizeMin;              // minimum size
    int m_nPinState;              // pin state of the mini frame it was last in
    BOOL m_bMaximized;            // the mini frame it was last in was maximized
};
