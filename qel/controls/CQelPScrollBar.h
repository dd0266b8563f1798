// CQelPScrollBar: the library's scroll-bar control, a CScrollBar with the
// scroll-bar engine as its second base. While library drawing is in force
// (a style other than system, and a look that draws scroll bars or the
// custom-colour style) the control paints and tracks itself through the
// engine; otherwise every message reaches the system control.
//
// Styles: the visual manager draws the parts; the owner draws them on
// QelM_ON_DRAW_SCROLLBAR (a CQelPScrollBarDrawInfo in lParam); or the bar
// draws them itself from a CQelPScrollBarColorTheme. The engine also builds
// temporary bars without a window to hand its hot part to the looks.
#pragma once

#include <afxwin.h>

#include "CQelPScrollBarColorTheme.h"
#include "CQelPScrollBarImpl.h"
#include "QelNoColor.h"

class CQelPScrollBar;

// lParam of QelM_ON_DRAW_SCROLLBAR (owner-drawn style).
struct CQelPScrollBarDrawInfo {
    enum { PartPageArea = 0, PartButton = 1, PartThumb = 2 };
    CDC* m_pDC;
    CQelPScrollBar* m_pScrollBar;
    int m_nPart;  // PartPageArea, PartButton or PartThumb
    RECT m_rect;
    BOOL m_bFirst;  // button or page area before the thumb; FALSE for the thumb
    BOOL m_bHorz;
    BOOL m_bHighlighted;
    BOOL m_bPressed;
    BOOL m_bDisabled;
};

class CQelPScrollBar : public CScrollBar, public CQelPScrollBarImpl {
    DECLARE_DYNAMIC(CQelPScrollBar)

public:
    enum ScrollBarStyle {
        ScrollBarStyleSystem = 0,
        ScrollBarStyleVisualManager = 1,
        ScrollBarStyleOwnerDraw = 3,
        ScrollBarStyleCustomColors = 4
    };

    CQelPScrollBar();
    ~CQelPScrollBar() override;

    virtual void DoPaint(CDC* pDC);
    virtual BOOL DoScroll();
    // Part under a screen point.
    virtual int HitTest(CPoint point);
    // Derives the theme's missing colours (an owner copies the colours in first).
    void CalcColorTheme();

    // The control handles its messages itself.
    BOOL IsLibraryDrawing() const;

    // CQelPScrollBarImpl
    void OnDrawThumb(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) override;
    void OnDrawButton(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                      BOOL bDisabled) override;
    void OnFillBackground(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                          BOOL bDisabled) override;
    CQelPScrollBar* GetScrollBar() override { return this; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

public:
    BOOL m_bAutoDestroyWindow;  // delete the object after WM_NCDESTROY (owners set it)
    BOOL m_bOnGlass;            // wParam of the last QelM_ONSETCONTROLAERO
    int m_ScrollBarStyle;       // ScrollBarStyle; other non-zero values act as the visual manager's
    CQelPScrollBarColorTheme m_ColorTheme;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    // Custom-colour face of the thumb or a button; answers the face colour used.
    COLORREF DrawColoredPart(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled);
    // Owner-drawn style: hands one part to the owner.
    void SendDrawInfo(CDC* pDC, int nPart, CRect rect, BOOL bFirst, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                      BOOL bDisabled);
    // The scroll-bar messages that would let the system redraw the bar.
    LRESULT OnScrollBarMessage(UINT message, WPARAM wParam, LPARAM lParam);
};
