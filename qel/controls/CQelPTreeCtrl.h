// CQelPTreeCtrl: the library's tree control. In visual-manager style its
// background, text and line colours and its item highlight colours come
// from the current visual manager, and its border is drawn by the visual
// manager when printed; outside that style it is a plain tree view.
//
// The flag is the wrapper's m_bVisualManagerStyle: the owner sets it before
// creation or sends QelM_ONSETCONTROLVMMODE. Whether the library draws the
// scroll bars is answered here; the drawing itself is the scroll-bar
// engine's (see CQelPInternalScrollBarWrapper.h).
#pragma once

#include <windows.h>

#include <afxcmn.h>
#include <afxwin.h>

#include "CQelPInternalScrollBarWrapper.h"

class CQelPTreeCtrl : public TQelPInternalScrollBarWrapperWnd<CTreeCtrl> {
    DECLARE_DYNAMIC(CQelPTreeCtrl)

public:
    CQelPTreeCtrl();
    virtual ~CQelPTreeCtrl();

    // Applies the system colours, or the visual manager's in its style, and
    // redraws the tree with its frame. Nothing without a window.
    void UpdateColors();

    // CQelPInternalScrollBarWrapper
    BOOL IsInternalScrollBarThemed() const override;
    BOOL OnThumbTrack(int nBar, int nPos) override;
    BOOL IsScrollInfoChangingMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
