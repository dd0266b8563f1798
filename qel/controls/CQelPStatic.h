// CQelPStatic: the themed replacement of the system's static control. A
// library dialog subclasses every "Static" child with one and then tells it
// through registered messages whether it draws through the visual manager, on
// glass, or inside a backstage view. Until one of those modes (or an own text
// colour) is set, all painting stays with the system control.
//
// Own painting covers the text types SS_LEFT, SS_CENTER, SS_RIGHT and the
// icon type SS_ICON; every other type (frames, rectangles, bitmaps, etched
// lines, owner-draw) keeps the system's painting. Etched separators are drawn
// by the look in the non-client area when the look asks for it, whatever the
// mode flags say. The message box and the list box also build one on the
// stack only to pass it to the look's separator drawing.
#pragma once
#include <afxwin.h>

class CQelPStatic : public CStatic {
    DECLARE_DYNAMIC(CQelPStatic)
public:
    CQelPStatic();
    ~CQelPStatic() override;

    // Draws the whole client area (text or icon) into pDC.
    virtual void OnDraw(CDC* pDC);

    // Whether the look draws this static as an etched separator line; on TRUE
    // bHorz tells the direction (every etched type but SS_ETCHEDVERT counts as
    // horizontal).
    BOOL IsOwnerDrawSeparator(BOOL& bHorz);

    BOOL m_bOnGlass;             // wParam of the last QelM_ONSETCONTROLAERO
    BOOL m_bVisualManagerStyle;  // wParam of the last QelM_ONSETCONTROLVMMODE
    BOOL m_bBackstageMode;       // set by QelM_ONSETCONTROBACKSTAGEMMODE (never cleared)
    COLORREF m_clrText;          // own text colour; QelNoColor: the look's colour
    HFONT m_hFont;               // font of the last WM_SETFONT (not owned)

protected:
    // The DrawText format of the style (word break, alignment, prefix,
    // vertical centring, ellipsis, tab expansion when the text has a tab).
    UINT GetTextFormat(const CString& strText) const;
    // The stored font when it still is a font; else it is forgotten and the
    // default GUI font answers.
    HFONT GetDrawFont();
    void DrawSeparator(CDC* pDC, BOOL bHorz);
    // Invalidates this static's rectangle in its parent with the flags.
    void RedrawInParent(UINT nFlags);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlBackstageMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The one routine behind the library controls' QelM_ONSETCONTROLAERO and
// QelM_ONSETCONTROLVMMODE handlers: the flag takes wParam; the result is 0.
inline LRESULT QelStoreControlFlag(BOOL& bFlag, WPARAM wParam) {
    bFlag = (BOOL)wParam;
    return 0;
}
