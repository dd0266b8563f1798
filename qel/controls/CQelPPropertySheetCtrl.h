// CQelPPropertySheetCtrl: a library property sheet that lives as a child
// control inside another window. Its page area always fills its client
// rectangle, a click on its background drags the host when the host allows
// dragging by the background, its accelerator table is translated first, and
// a modeless instance with AutoDestroy deletes itself when its window goes.
//
// Create it with CPropertySheet::Create(host, WS_CHILD | ...), then place it
// with SetWindowPos. The page area is the library tab window of the looks
// that have one (its navigation buttons hidden), else the sheet's own tab
// control.
#pragma once
#include "CQelPPropertySheet.h"

class CQelPPropertySheetCtrl : public CQelPPropertySheet {
    DECLARE_DYNAMIC(CQelPPropertySheetCtrl)
public:
    CQelPPropertySheetCtrl();
    CQelPPropertySheetCtrl(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    ~CQelPPropertySheetCtrl() override;

    // The page area (tab window or tab control) at (0, 0) with the client
    // size, every page window stretched to the client's width and bottom.
    void FitPagesToClient();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    BOOL AutoDestroy;     // a modeless control deletes itself after its window is destroyed
    HACCEL Accelerators;  // translated first in PreTranslateMessage
    // What a host that shows the control (a ribbon backstage page) tells it:
    // whether it is shown, the size its navigation list is to have (0 x 0:
    // the look's own), and whether it is resizable (it then keeps room for
    // the list's height; see GetListHeightReserve).
    BOOL Shown;
    CSize NavigationListSize;
    BOOL Resizable;

    // Of a resizable control with a window: how much the navigation list's
    // height exceeds the client height the control was made with (the room
    // the host adds below it); 0 otherwise.
    int GetListHeightReserve() const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void PostNcDestroy() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    DECLARE_MESSAGE_MAP()
};
