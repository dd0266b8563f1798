// CQelPSpinButtonCtrl: the library's spin button (up-down control). The
// system keeps the value, the buddy, the auto-repeat and the notifications;
// the library paints the two halves through the visual manager and tracks
// which half is hot or pressed. The first half is the top one, or the right
// one of a horizontal spin. A library edit as buddy is told once, at the
// first erase, to leave two pixels of its border to the spin.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

class CQelPSpinButtonCtrl : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CQelPSpinButtonCtrl)

public:
    // The state bits handed to the look.
    enum {
        StateFirstPressed = 0x01,
        StateSecondPressed = 0x02,
        StateFirstHot = 0x04,
        StateSecondHot = 0x08,
        StateDisabled = 0x10,
    };

    CQelPSpinButtonCtrl();
    ~CQelPSpinButtonCtrl() override;

    virtual void OnDraw(CDC* pDC);
    // Asked by the look in one of its styles; a plain spin answers FALSE.
    virtual BOOL QueryDrawFlag() { return FALSE; }
    // The bits that OnDraw hands to the look now.
    int GetStateBits() const;

public:
    BOOL m_bOnGlass;                 // wParam of QelM_ONSETCONTROLAERO
    BOOL m_bVisualManagerStyle;      // wParam of QelM_ONSETCONTROLVMMODE
    BOOL m_bIsDateTimeControl;       // set by the date-time control on its own spin; read by the looks
    BOOL m_bIsButtonPressedUp;       // first half pressed
    BOOL m_bIsButtonPressedDown;     // second half pressed
    BOOL m_bIsButtonHighligtedUp;    // first half hot
    BOOL m_bIsButtonHighligtedDown;  // second half hot
    BOOL m_bTracked;                 // a TME_LEAVE request is active

protected:
    // The two halves of the client area, first then second.
    void GetHalves(CRect& rectFirst, CRect& rectSecond) const;

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCancelMode();
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
