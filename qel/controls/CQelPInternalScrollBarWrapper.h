// CQelPInternalScrollBarWrapper: the mix-in of standard controls that own
// scroll bars of their own (list control, edit, combo box list, tree control,
// list boxes), and TQelPInternalScrollBarWrapperWnd<T>, which puts it beside a
// control class T and routes every message of the control through it.
//
// The control keeps its scroll range, page and position in the system, but
// while the look draws scroll bars (and the control's kind is in the global
// dwThemedScrollBars and the control asks for it) the system neither
// sizes, paints nor tracks the bars: the wrapper hides the scroll style bits
// while the non-client area is computed and painted, reserves the room
// itself, paints both bars and the size box through two scroll-bar engines
// and turns mouse input over them into WM_HSCROLL / WM_VSCROLL (lParam NULL)
// sent to the control. A look without owner-drawn bars gives the system's
// bars back.
#pragma once

#include <afxwin.h>

#include "CQelPScrollBarImpl.h"

class CQelPInternalScrollBarWrapper {
public:
    explicit CQelPInternalScrollBarWrapper(CWnd* pOwner = NULL);
    virtual ~CQelPInternalScrollBarWrapper() {}

    // The control's own window procedure (without the wrapper's filter).
    virtual LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The control's kind lets the library draw its bars at all (a kind with
    // a bit of its own in the global dwThemedScrollBars answers that bit).
    virtual BOOL IsInternalScrollBarEnabled() const { return TRUE; }
    // The control wants library-drawn bars now.
    virtual BOOL IsInternalScrollBarThemed() const { return TRUE; }
    // Scrolls the control to a dragged thumb position of a bar (0 horizontal,
    // 1 vertical); TRUE when the control scrolled and the message is done.
    virtual BOOL OnThumbTrack(int nBar, int nPos) { return FALSE; }
    // After this message the scroll information may have changed.
    virtual BOOL IsScrollInfoChangingMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        return message == WM_PAINT || message == WM_MOUSEWHEEL;
    }

    // The message filter; bHandled FALSE lets the caller run the control's
    // own processing with the (possibly converted) message.
    LRESULT ProcessMessage(UINT& message, WPARAM& wParam, LPARAM& lParam, BOOL& bHandled);
    // Repaints the bars: nWhich -1 both and the size box, 0 horizontal, 1 vertical.
    void RedrawScrollBars(CRgn* pUpdateRgn, int nWhich);
    // Extra style that switches a known control class's own scrolling off.
    static DWORD GetClassExtraStyle(HWND hWnd);

    // Records the scroll style bits of the window (and, unless bLeftOnly is
    // FALSE, only the left-scroll-bar extended bit).
    void RecordScrollStyles(BOOL bLeftOnly);

public:
    BOOL m_bVisualManagerStyle;  // VisualManagerMode: set by QelM_ONSETCONTROLVMMODE
    CWnd* m_pOwner;              // the control served
    DWORD m_dwScrollStyles;      // WS_HSCROLL | WS_VSCROLL as last recorded; 0 = nothing to do
    DWORD m_dwScrollExStyles;    // WS_EX_LEFTSCROLLBAR | WS_EX_LAYOUTRTL as last recorded
    BOOL m_bBusy;                // the wrapper itself forwards with the scroll styles hidden
    CQelPScrollBarImpl m_VertBar;
    CQelPScrollBarImpl m_HorzBar;
    CRect m_rectSizeBox;         // window-relative corner between the bars
    SCROLLINFO m_ScrollInfo[2];  // cached: [0] SB_HORZ, [1] SB_VERT

protected:
    BOOL IsWindowAlive() const;
    // Window-relative point of a screen point.
    CPoint ToWindowPoint(CPoint ptScreen) const;
    CPoint ClientToWindowPoint(LPARAM lParam) const;
    LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    void OnChangeVisualManager();
    // Forwards with the scroll bits hidden (and the class's no-scroll bits set).
    LRESULT ForwardWithoutScrollStyles(UINT message, WPARAM wParam, LPARAM lParam);
    // TRUE when a bar's system information differs from the cache.
    BOOL UpdateScrollInfoCache();
    void PaintBar(CDC* pDC, CQelPScrollBarImpl& bar, CPoint ptOffset);
    CQelPScrollBarImpl* BarOfHitCode(WPARAM nHitTest);
};

template <class T>
class TQelPInternalScrollBarWrapperWnd : public T, public CQelPInternalScrollBarWrapper {
public:
    TQelPInternalScrollBarWrapperWnd() : T(), CQelPInternalScrollBarWrapper(this) {}

    LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return T::WindowProc(message, wParam, lParam);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        BOOL bHandled = FALSE;
        LRESULT lResult = ProcessMessage(message, wParam, lParam, bHandled);
        if (bHandled) return lResult;
        return DefaultWindowProc(message, wParam, lParam);
    }
    void PreSubclassWindow() override {
        T::PreSubclassWindow();
        RecordScrollStyles(TRUE);
    }
};
