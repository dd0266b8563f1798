// CQelPOutlookBarPane: a page of large shortcut buttons (CQelPOutlookButton):
// a locked toolbar that stacks its buttons from the top, each an image over a
// word-wrapped label centred in the pane's width, with small scroll buttons at
// the top right and the bottom right while buttons lie above or below the
// visible area. It is the usual page of the outlook bar (CQelPOutlookBar) and
// of the outlook window (CQelPOutlookWnd); the outlook bar also makes panes of
// this class for the user-defined pages it restores from the registry.
//
// The images come from the pane's own strip (EnableLocalImages) or from one
// strip shared by every pane of the class; a pane loses its buttons' images
// when that shared strip is cleared. The background is the look's, a solid
// colour or a tiled image. The scroll buttons step one button at a time (a
// page of buttons with the page scroll option) and repeat while held (timers
// 1 and 2, 200 ms); the wheel and the pan gesture scroll by pixels.
//
// A pane dragged out of an outlook bar remembers that bar and goes back to
// it, as its last and active page, on a double click of its floating frame.
#pragma once
#include "CQelPButton.h"
#include "CQelPOutlookButton.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

class CQelPOutlookBarPane : public CQelPToolBar {
    DECLARE_SERIAL(CQelPOutlookBarPane)
public:
    CQelPOutlookBarPane();
    ~CQelPOutlookBarPane() override;
    // Dropped on a tabbed pane, the pane becomes one of its tabs.
    BOOL CanJoinTabs() const override { return TRUE; }

    // The toolbar's creation; the control-bar style is kept.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT uiID, DWORD dwControlBarStyle = 0);
    using CQelPToolBar::Create;

    // ---- Buttons ---------------------------------------------------------------------------
    // A button with an icon's image (with alpha, or drawn over the
    // transparent colour into a bitmap); -1 inserts at the end.
    BOOL AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT uiCmdID, int iInsertAt = -1, BOOL bAlphaBlend = FALSE);
    // Appends a bitmap to the strip in use (the first one sets its image
    // size); its index, -1 when it could not be added. The caller keeps the bitmap.
    int AddBitmapImage(HBITMAP hBitmap);
    BOOL InternalAddButton(int iImage, LPCTSTR lpszLabel, UINT uiCmdID, int iInsertAt = -1);
    // Only while the pane has no buttons.
    void EnableLocalImages(BOOL bEnable = TRUE);
    BOOL IsLocalImages() const { return m_bLocalImages; }
    // The strip in use and its image size.
    CQelPToolBarImages* GetPaneImages();
    CSize GetPaneImageSize() const { return m_bLocalImages ? m_csImage : m_csSharedImage; }
    // Empties the strip shared by the panes without images of their own.
    static void ClearSharedImages();
    // Replaces the destination's buttons by copies of the source's.
    void CopyButtonsList(const CObList& lstSrc, CObList& lstDst);

    // ---- Look ----------------------------------------------------------------------------------
    // A background tiled from a PNG or bitmap resource (0 removes it).
    void SetBackImage(UINT uiImageID);
    // QelNoColor: the look decides.
    void SetBackColor(COLORREF clr);
    void SetTextColor(COLORREF clr);
    void SetTransparentColor(COLORREF clr);
    COLORREF GetRegularColor() const { return m_clrRegText; }
    COLORREF GetTransparentColor() const { return m_clrTransparentColor; }
    BOOL HasBackImage() const { return m_bmpBack.GetCount() > 0; }
    BOOL UsesBackgroundHighlight() const { return m_bUseBackgroundHighlight; }
    // Extra space above each button, pixels.
    void SetButtonSpacing(int nSpacing) { m_nExtraSpace = nSpacing; }
    void SetPageScrollMode(BOOL bPageScroll = TRUE) { m_bPageScrollMode = bPageScroll; }
    void SetParentLayout(BOOL bOn) { m_bParentLayout = bOn; }

    // ---- Scrolling -------------------------------------------------------------------------------
    void ScrollUp();
    void ScrollDown();
    void ScrollPageUp();
    void ScrollPageDown();
    // Scrolls the buttons by dy pixels (dy > 0 towards the start); what lies
    // beyond the start comes back in the over-pan. FALSE when nothing moved
    // and nothing was over-panned.
    virtual BOOL ScrollBy(int dy, SIZE* pOverPan);
    int GetScrollOffset() const { return m_iScrollOffset; }
    int GetFirstVisibleButton() const { return m_iFirstVisibleButton; }
    BOOL CanScrollDown() const { return m_bScrollDown; }
    CQelPButton& GetScrollUpButton() { return m_btnUp; }
    CQelPButton& GetScrollDownButton() { return m_btnDown; }

    // ---- Hooks -----------------------------------------------------------------------------------
    // A button was clicked; TRUE when the hook handled it (no command is then
    // sent). FALSE here.
    virtual BOOL OnClickPaneButton(CQelPOutlookButton* /*pButton*/) { return FALSE; }
    // Draws a button's image; FALSE lets the strip draw it. FALSE here.
    virtual BOOL OnDrawButtonImage(CDC* /*pDC*/, CQelPOutlookButton* /*pButton*/, CQelPToolBarImages* /*pImages*/,
                                   int /*iImage*/, CRect /*rectImage*/) {
        return FALSE;
    }

    // ---- Overrides of the bar -------------------------------------------------------------------
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL CanBeAttached() const override { return TRUE; }
    // Only the left and right alignment bits: the pane always lays out vertically.
    DWORD GetCurrentAlignment() const override { return m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT); }
    BOOL CanFloat() const override { return FALSE; }
    // The current client size.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void DoPaint(CDC* pDC) override;
    // The frames do not list the pane among their bars.
    BOOL AllowsListing() const override { return FALSE; }
    // Docking into outlook bars: the outlook bar under the cursor; a pane
    // torn off by the mouse remembers its outlook bar; method 1 docks into
    // the target, method 2 back into that remembered bar.
    CQelPBaseControlBar* FindDockTarget(int* pStatus) override;
    BOOL OnBeforeFloat(CRect& rect, int nDockMethod) override;
    BOOL DockToTarget(CQelPBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    void RemoveAllButtons() override;
    BOOL CanBeRestored() const override { return !m_OrigButtons.IsEmpty(); }
    void RestoreOriginalState() override;
    void AdjustLocations() override;
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL IsShownInCustomizeList() const override { return FALSE; }
    CQelPToolbarButton* CreateDroppedButton(COleDataObject* pDataObject) override;
    // In customize mode only Delete stays enabled in a button's menu.
    BOOL PrepareButtonMenu(CQelPToolbarButton* pButton, CMenu* pMenu) override;
    void ToggleSeparatorByDrag(CQelPToolbarButton* /*pButton*/, CPoint /*ptStart*/, CPoint /*ptEnd*/) override {}
    // A stored list that differs from the default buttons restores them.
    void MergeOriginalItems(CObList& lstSaved) override;
    BOOL OnSendCommand(CQelPToolbarButton* pButton) override;
    BOOL OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) override;

    // Timers of the held scroll buttons.
    enum { TimerScrollUp = 1, TimerScrollDown = 2, ScrollRepeatPeriod = 200 };

    COLORREF m_clrRegText;           // label colour; QelNoColor: see CQelPOutlookButton
    COLORREF m_clrTransparentColor;  // of the strips, and under an icon made into a bitmap
    COLORREF m_clrBackColor;         // solid background; QelNoColor: the look's
    CQelPToolBarImages m_bmpBack;    // tiled background
    UINT m_uiBackImageId;            // resource of the background (reloaded on a colour change)
    CQelPButton m_btnUp;             // scroll buttons, children of the pane
    CQelPButton m_btnDown;
    int m_iScrollOffset;             // pixels the buttons are scrolled up
    int m_iFirstVisibleButton;       // buttons scrolled off the top
    BOOL m_bScrollDown;              // the buttons reach below the client area
    BOOL m_bLocalImages;             // the pane's own strip and size are used
    CSize m_csImage;                 // image size of the own strip
    CQelPToolBarImages m_Images;     // the own strip
    BOOL m_bUseBackgroundHighlight;  // hot buttons lighten their image frame (a background image is shown)
    int m_nExtraSpace;               // pixels above each button
    HWND m_hRecentOutlookWnd;        // the outlook bar the pane was last dragged out of
    BOOL m_bParentLayout;            // set while the outlook window moves the pane: WM_SIZE only re-places
    BOOL m_bPageScrollMode;          // the scroll buttons move by a page of buttons
    BOOL m_bOwnLook;                 // the pane keeps its own background instead of the look's

    // The strip and image size shared by panes without images of their own.
    static CQelPToolBarImages m_SharedImages;
    static CSize m_csSharedImage;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnSysColorChange();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

    // One step of a held scroll button (a page with the page scroll option).
    void StepUp();
    void StepDown();
    // The scroll button's window fits in the client area with 5 pixels to spare.
    static BOOL ScrollButtonFits(CWnd& button, const CRect& rectClient);
    // The scroll button under a point of the pane, NULL when none (the down one first).
    CQelPButton* ScrollButtonAt(CPoint point);
    void CreateScrollButton(CQelPButton& button, int nGlyph);
    // The button's height, 0 for an index without a button.
    int ButtonHeight(int iIndex) const;
    // How many single steps a page makes.
    int PageStepCount() const;
};
