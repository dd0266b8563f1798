// afxhtml.h: the HTML view. The class exists so that the library can tell
// an HTML view from other views by its run-time class; it creates no browser
// control: its window is an empty form view. A host that embeds a browser
// object of its own hands it to the view (m_pBrowser); the view draws
// nothing itself.
#pragma once
#ifndef VARNHOLD_AFXHTML_H
#define VARNHOLD_AFXHTML_H

#include <afxwin.h>

class CHtmlView : public CFormView {
    DECLARE_DYNCREATE(CHtmlView)
public:
    CHtmlView() noexcept;
    ~CHtmlView() override;

    // Creates the view's window (a plain child window: no template, no
    // browser).
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = NULL) override;
    void OnInitialUpdate() override {}
    void OnDraw(CDC* pDC) override {}

    // The browser object the view shows (not AddRef'ed, owned by whoever set
    // it), NULL when none: views that picture the page (taskbar previews)
    // draw it through its view object.
    LPUNKNOWN m_pBrowser = NULL;
};

#endif
