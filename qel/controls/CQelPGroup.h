// CQelPGroup: the themed replacement of the system's group box (a "Button"
// child with the BS_GROUPBOX type). A library dialog subclasses every group
// box with one and sets its visual-manager and glass modes through registered
// messages. In visual-manager mode the current look draws the frame and the
// caption; with only an own text colour the base look's drawing is used, so
// that the current theme does not change the box; with neither (or on
// Windows 9x) the system paints it.
#pragma once
#include <afxwin.h>

class CQelPGroup : public CButton {
    DECLARE_DYNAMIC(CQelPGroup)
public:
    CQelPGroup();
    ~CQelPGroup() override;

    // Draws the frame and the caption into pDC.
    virtual void OnDraw(CDC* pDC);

    BOOL m_bOnGlass;             // wParam of the last QelM_ONSETCONTROLAERO
    BOOL m_bVisualManagerStyle;  // wParam of the last QelM_ONSETCONTROLVMMODE
    HFONT m_hFont;               // font of the last WM_SETFONT (not owned)
    COLORREF m_clrText;          // own text colour; QelNoColor: the look's colour

protected:
    void DrawGroup(CDC* pDC);
    void RedrawInParent();

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateUIState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
