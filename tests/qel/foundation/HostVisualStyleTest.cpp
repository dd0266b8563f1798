// A window takes the drawing mode of the library dialog, property page or
// dialog bar that hosts it; other hosts leave its mode alone.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPColorBar.h"
#include "CQelPDialog.h"
#include "CQelPWnd.h"

namespace {

// A library window whose drawing mode a test can set.
class ModeWnd : public CQelPWnd {
public:
    void SetMode(BOOL b) { m_bVisualManagerStyle = b; }
};

// A library dialog as a plain popup window, without a template.
class HostDialog : public CQelPDialog {
public:
    BOOL Make() { return CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP, CRect(0, 0, 200, 150), NULL, 0); }
};

TEST(HostVisualStyle, AWindowTakesTheDrawingModeOfALibraryDialogAndKeepsItsOwnElsewhere) {
    HostDialog dialog;
    ASSERT_TRUE(dialog.Make());
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), L"plain", WS_POPUP, 0, 0, 50, 50, NULL, NULL));

    const struct {
        BOOL themed;    // the dialog draws through the look
        BOOL before;    // the window's mode before
        CWnd* host;     // NULL: the dialog
        BOOL expected;  // the window's mode after
    } cases[] = {{TRUE, FALSE, NULL, TRUE},
                 {FALSE, TRUE, NULL, FALSE},
                 {TRUE, FALSE, &plain, FALSE},
                 {FALSE, TRUE, &plain, TRUE}};
    for (const auto& c : cases) {
        dialog.EnableThemedDrawing(c.themed);
        ASSERT_EQ(c.themed, dialog.IsThemedDrawingEnabled());
        ModeWnd wnd;
        wnd.SetMode(c.before);
        wnd.InheritParentVisualStyle(c.host ? c.host : &dialog);
        EXPECT_EQ(c.expected, wnd.IsVisualManagerStyle()) << c.themed << c.before << (c.host != NULL);
    }
    plain.DestroyWindow();
    dialog.DestroyWindow();
}

TEST(HostVisualStyle, AColourBarMadeAsAControlTakesItsDialogsDrawingMode) {
    for (BOOL themed : {TRUE, FALSE}) {
        HostDialog dialog;
        dialog.EnableThemedDrawing(themed);
        ASSERT_TRUE(dialog.Make());
        CQelPColorBar bar;
        ASSERT_TRUE(bar.CreateControl(&dialog, CRect(5, 5, 185, 140), 1001));
        EXPECT_EQ(themed, bar.IsVisualManagerStyle()) << themed;
        bar.DestroyWindow();
        dialog.DestroyWindow();
    }
}

}  // namespace
