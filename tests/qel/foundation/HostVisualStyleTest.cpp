// A window takes the drawing mode of the library dialog, property page or
// dialog bar that hosts it; other hosts leave its mode alone.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPColorBar.h"
#include "CQelPDialog.h"
#include "CQelPDialogBar.h"
#include "CQelPPropertySheet.h"
#include "CQelPWnd.h"

namespace {

// A library window whose drawing mode a test can set.
class ModeWnd : public CQelPWnd {
public:
    void SetMode(BOOL b) { m_bVisualManagerStyle = b; }
};

// A library property page whose drawing-mode query answers what a test sets;
// its own themed-drawing member stays off.
class HostStyleQueriedPage : public CQelPPropertyPage {
public:
    BOOL answer = FALSE;
    BOOL IsVisualManagerStyle() const override { return answer; }
};

// A library dialog bar whose drawing mode (its dialog implementation's
// visual-manager style) a test can set, and its window's own flag apart.
class HostStyleModeBar : public CQelPDialogBar {
public:
    void SetMode(BOOL b) { m_Impl.ThemedDrawing = b; }
    void SetWindowFlag(BOOL b) { m_bVisualManagerStyle = b; }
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

// Only the host's handle is looked at: a plain static window is attached to
// the page or bar so that neither runs its own creation.
HWND HostStyleHandle() {
    return ::CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 60, 40, NULL, NULL, NULL, NULL);
}

TEST(HostVisualStyle, APropertyPageGivesTheAnswerOfItsQueryAndADialogBarItsDialogImplementationsStyle) {
    for (BOOL mode : {TRUE, FALSE}) {
        HostStyleQueriedPage page;
        page.answer = mode;
        ASSERT_FALSE(page.Impl.ThemedDrawing) << "the member differs from the query's answer when it is TRUE";
        ASSERT_TRUE(page.Attach(HostStyleHandle()));
        HostStyleModeBar bar;
        bar.SetMode(mode);
        bar.SetWindowFlag(!mode);  // the bar window's own flag is not its drawing mode
        ASSERT_TRUE(bar.Attach(HostStyleHandle()));

        ModeWnd fromPage, fromBar;
        fromPage.SetMode(!mode);
        fromBar.SetMode(!mode);
        fromPage.InheritParentVisualStyle(&page);
        fromBar.InheritParentVisualStyle(&bar);
        EXPECT_EQ(mode, fromPage.IsVisualManagerStyle()) << "property page, mode " << mode;
        EXPECT_EQ(mode, fromBar.IsVisualManagerStyle()) << "dialog bar, mode " << mode;

        ::DestroyWindow(page.Detach());
        ::DestroyWindow(bar.Detach());
    }
}

TEST(HostVisualStyle, AHostWithoutAWindowLeavesTheModeAlone) {
    HostDialog dialog;
    dialog.EnableThemedDrawing(TRUE);
    HostStyleQueriedPage page;
    page.answer = TRUE;
    HostStyleModeBar bar;
    bar.SetMode(TRUE);
    const struct {
        CWnd* host;
        const char* name;
    } hosts[] = {{NULL, "none"}, {&dialog, "dialog"}, {&page, "property page"}, {&bar, "dialog bar"}};
    for (const auto& h : hosts) {
        ModeWnd wnd;
        wnd.InheritParentVisualStyle(h.host);
        EXPECT_FALSE(wnd.IsVisualManagerStyle()) << h.name;
    }
    ModeWnd on;
    on.SetMode(TRUE);
    on.InheritParentVisualStyle(NULL);
    EXPECT_TRUE(on.IsVisualManagerStyle()) << "no host";
}

}  // namespace
