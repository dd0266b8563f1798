// afxhtml.h: the HTML view. The class exists so that the library can tell
// an HTML view from other views by its run-time class; it hosts no browser
// control: its window is an empty form view.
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
};

#endif
