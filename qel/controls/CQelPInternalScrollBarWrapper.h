// CQelPInternalScrollBarWrapper: the mix-in of standard controls that own
// scroll bars of their own (list control, edit, combo box list, tree control,
// list boxes), and TQelPInternalScrollBarWrapperWnd<T>, which puts it beside a
// control class T and routes every message of the control through it.
//
// This header carries the mix-in's visual-manager flag and the four hooks a
// control supplies (its default window procedure, whether its bars are
// themed, the thumb-track scroll and the messages that change its scroll
// information). The library-drawn bars themselves (hiding the scroll style
// from the system, the reserved non-client room, painting and tracking) come
// with the scroll-bar engine; until then every message reaches the control
// unchanged and the system draws the bars.
#pragma once

#include <afxwin.h>

class CQelPInternalScrollBarWrapper {
public:
    CQelPInternalScrollBarWrapper() : m_bVisualManagerStyle(FALSE) {}
    virtual ~CQelPInternalScrollBarWrapper() {}

    // The control's own window procedure (without the wrapper's filter).
    virtual LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The control wants library-drawn bars now.
    virtual BOOL IsInternalScrollBarThemed() const { return FALSE; }
    // Scrolls the control to a dragged thumb position of a bar.
    virtual void OnThumbTrack(int nBar, int nPos) {}
    // The message may change the scroll range, page or position.
    virtual BOOL IsScrollInfoChangingMessage(UINT message) { return FALSE; }

    BOOL m_bVisualManagerStyle;  // VisualManagerMode: set by QelM_ONSETCONTROLVMMODE
};

template <class T>
class TQelPInternalScrollBarWrapperWnd : public T, public CQelPInternalScrollBarWrapper {
public:
    LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return T::WindowProc(message, wParam, lParam);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return DefaultWindowProc(message, wParam, lParam);
    }
};
