// Shared set-up of the caption bar tests: a recording look that answers the
// message-bar margin and the close button's place as the base look does, a
// visible owner window that records the commands and notifications the bar
// sends, and a bar of a given width inside it.
#pragma once
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>

#include "CQelPCaptionBar.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace captiontest {

// The base look's answers to the bar's metric questions.
inline void AnswerLikeTheBaseLook(RecordingLookScope& look) {
    look.Set<int>(QelVMSlot_GetMessageBarMargin, 4);
    look.Set(QelVMSlot_IsMessageBarCloseButtonOutside, TRUE);
}

// A caption bar in a visible owner whose messages are recorded.
class CaptionFixture {
public:
    CaptionFixture() : owner(0, true), recorder(owner.Hwnd()) {}
    ~CaptionFixture() {
        if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
    }

    // Creates the bar and gives it the width (and its own height).
    bool Create(int cx, BOOL bMessageBar = FALSE, int nFixedHeight = -1) {
        if (!bar.Create(0, owner.Wnd(), 4711, nFixedHeight, bMessageBar)) return false;
        Resize(cx);
        return true;
    }
    // The window takes the bar's height and the width, then lays out.
    void Resize(int cx) {
        bar.RecalcLayout();
        bar.SetWindowPos(NULL, 0, 0, cx, bar.GetBarHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
        bar.RecalcLayout();
    }
    void Move(CPoint pt, UINT nFlags = 0) { bar.SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(pt.x, pt.y)); }
    void Down(CPoint pt) { bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y)); }
    void Up(CPoint pt) { bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y)); }
    // A click: move over, press, release, all at the point.
    void Click(CPoint pt) {
        Move(pt);
        Down(pt);
        Up(pt);
    }
    // Paints the client area into a canvas-sized DC (WM_PRINTCLIENT).
    void Print(HDC hdc) { bar.SendMessage(WM_PRINTCLIENT, (WPARAM)hdc, PRF_CLIENT); }

    TestWindow owner;
    MessageRecorder recorder;
    CQelPCaptionBar bar;
};

}  // namespace captiontest
