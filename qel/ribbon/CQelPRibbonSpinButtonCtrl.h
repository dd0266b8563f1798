// CQelPRibbonSpinButtonCtrl: the spin control of a ribbon edit element with
// the spin option. The edit window is its buddy; a change of the value puts
// the buddy's text into the element and sends the element's command with the
// spin reason. A press first ends the editing of a ribbon edit window that
// has the focus, so that typed text is taken before the spin changes it.
// Drawn as the library spin (CQelPSpinButtonCtrl); the spin of a quick
// access copy in the caption draws on glass while the caption is on glass.
#pragma once
#include "CQelPSpinButtonCtrl.h"

class CQelPRibbonEdit;

class CQelPRibbonSpinButtonCtrl : public CQelPSpinButtonCtrl {
    DECLARE_DYNAMIC(CQelPRibbonSpinButtonCtrl)
public:
    explicit CQelPRibbonSpinButtonCtrl(CQelPRibbonEdit* pEdit = NULL);
    ~CQelPRibbonSpinButtonCtrl() override;

    void OnDraw(CDC* pDC) override;

    BOOL m_bQuickAccess;       // the owner is a quick access copy
    CQelPRibbonEdit* m_pEdit;  // the owner element, or NULL

protected:
    afx_msg void OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
