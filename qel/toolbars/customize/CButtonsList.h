// CButtonsList: an owner-drawn grid of toolbar buttons to pick one from (the
// button appearance dialog's user images). The buttons (not owned: the
// dialog that adds them deletes them) draw themselves from the list's image
// strip; each cell is the image plus 8 DPI-scaled pixels each way. Entries
// are laid out in rows, an entry wider than the list getting a row of its
// own cut to the list's width; a vertical scroll bar appears when the rows
// overflow and scrolls by whole rows. A click, Home, End and the arrow keys
// select an entry, and every change of selection reaches the parent as
// WM_COMMAND (list id, BN_CLICKED, list window).
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPScrollBar.h"

class CQelPToolbarButton;
class CQelPToolBarImages;

class CButtonsList : public CButton {
public:
    CButtonsList();
    ~CButtonsList() override;

    // The strip the entries draw from; the cell size follows it and every
    // entry leaves the list.
    void SetImages(CQelPToolBarImages* pImages);
    CQelPToolBarImages* GetImages() const { return m_pImages; }
    void AddButton(CQelPToolbarButton* pButton);
    void RemoveButtons();
    // Selects the entry (NULL: none) and tells the parent.
    void SelectButton(CQelPToolbarButton* pButton);
    // Selects the first entry showing the image (-1: none); FALSE, the
    // selection kept, when no entry shows it.
    BOOL SelectButton(int iImage);
    CQelPToolbarButton* GetSelectedButton() const { return m_pSelButton; }
    CQelPToolbarButton* GetHotButton() const { return m_pHotButton; }
    int GetCount() const { return (int)m_Buttons.GetCount(); }
    // The entry at a client point (the scroll offset applied), NULL when none.
    CQelPToolbarButton* HitTest(CPoint point) const;
    // The entry's rectangle in the client area as drawn now.
    CRect ButtonRect(int iIndex) const;
    CSize GetButtonSize() const { return m_sizeButton; }
    int GetColumns() const { return m_nColumns; }
    int GetScrollOffset() const { return m_iScrollOffset; }
    int GetMaxScrollOffset() const { return m_iMaxScrollOffset; }
    CScrollBar* GetScrollBarCtrl(int nBar) const override;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    // Places the entries and sizes the scroll range.
    void RebuildLocations();
    void RedrawButton(CQelPToolbarButton* pButton);
    void InvalidateButton(CQelPToolbarButton* pButton);
    CQelPToolbarButton* ButtonAt(int iIndex) const;
    int IndexOf(CQelPToolbarButton* pButton) const;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

    CObList m_Buttons;                 // in display order (not owned)
    CQelPToolBarImages* m_pImages;     // not owned
    CSize m_sizeButton;                // image size + 8 scaled pixels each way
    int m_nColumns;                    // most entries in one row at the last layout
    BOOL m_bInited;                    // laid out since the last change
    CQelPToolbarButton* m_pSelButton;  // NULL when none
    CQelPToolbarButton* m_pHotButton;  // under the mouse, NULL when none
    int m_iScrollOffset;               // pixels scrolled down
    int m_iMaxScrollOffset;            // 0 when everything fits
    int m_nPageRows;                   // rows that fit in the window
    CQelPScrollBar m_wndScrollBar;     // created by the first layout that needs it
    BOOL m_bTracking;                  // mouse-leave tracking runs
    COLORREF m_clrFace;                // the face colour the strip's state images were made for
};
