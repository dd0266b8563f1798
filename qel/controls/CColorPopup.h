// CColorPopup: the library popup menu that shows a colour bar in place of
// its item bar. It places itself, closes and tells its owner like every
// library popup menu; the colour bar inside does the work. The popup owns
// the bar; it refuses to open while the toolbar customization mode is on
// (unless allowed to). With the system menu animation on the bar is created
// hidden and shown with the popup. Only a popup opened by a toolbar colour
// menu button can be torn off: the torn-off bar is a copy of the colour bar
// under the button's command id. A popup opened by a grid colour cell keeps
// clear of the grid's current item (its owner area).
#pragma once
#include "CQelPColorBar.h"
#include "CQelPPopupMenu.h"

class CColorPopup : public CQelPPopupMenu {
    DECLARE_DYNAMIC(CColorPopup)
public:
    CColorPopup(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor, LPCTSTR lpszOtherColor,
                LPCTSTR lpszDocColors, CList<COLORREF, COLORREF>& lstDocColors, int nColumns, int nRowsDockHorz,
                int nColDockVert, COLORREF colorAutomatic, UINT uiCommandID);
    ~CColorPopup() override;

    CQelPPopupMenuBar* GetMenuBar() override { return &m_wndColorBar; }
    // The grid's current item when the bar's owner grid has a window, else
    // the opener's rectangle.
    CWnd* GetOwnerArea(CRect& rect) override;
    // The floating copy of the colour bar, or NULL unless a colour menu
    // button opened the popup or when the bar's window cannot be created.
    CQelPToolBar* BuildTearOffBar(CWnd* pFrame, UINT uiID, LPCTSTR lpszName) override;

    CQelPColorBar m_wndColorBar;
    BOOL m_bEnabledInCustomizeMode;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
