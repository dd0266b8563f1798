// The VS2012 look's own toolbar-button rows, drawn by the VS2012 class
// itself: a hot menu-bar title without an open menu boxed on every side, its
// top left open on a menu bar that may stay hidden, and the system-menu button that shows
// no border of its own; the look's small answers, status bar, menu text
// and toolbar edit colours; and the docking slider's shading.
#include <afxwin.h>
#include <afxwinstate.h>

#include "CQelPDrawManager.h"
#include "CQelPMenuBar.h"
#include "CQelPSlider.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarSystemMenuButton.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

// A menu bar that answers its hidden-mode query as told (no window needed).
class HidingMenuBar : public CQelPMenuBar {
public:
    explicit HidingMenuBar(BOOL bHides) : m_bHides(bHides) {}
    BOOL CanRemainHidden() const override { return m_bHides; }

private:
    BOOL m_bHides;
};

class FlatLookVS2012Bars : public FlatLookTest {
protected:
    CQelPVisualManagerVS2012* InstallVS2012(int nStyle) {
        CQelPVisualManagerVS2012::m_Style = nStyle;
        return static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    }
};

}  // namespace

// A hot title with no menu open is framed in the menu border colour on all
// four sides with the menu-light face inside; on a menu bar that may stay
// hidden the face reaches the top edge. At rest it is left plain: the box
// taken for every menu button would frame every title of the menu bar at
// rest, a plainly wrong menu bar.
TEST_F(FlatLookVS2012Bars, MenuBarTitleWithoutOpenMenuIsBoxed) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    const COLORREF clrBorder = pLook->clrMenuBorder;
    const COLORREF clrFace = BrushColor(pLook->brMenuLight);
    ASSERT_NE(clrBorder, clrFace);
    const CRect rect(0, 0, 30, 20);

    struct Case {
        const char* name;
        BOOL bHides;
        CQelPVisualManager::QelButtonState state;
    };
    const Case cases[] = {
        {"hot", FALSE, CQelPVisualManager::ButtonsIsHighlighted},
        {"hot on a hiding bar", TRUE, CQelPVisualManager::ButtonsIsHighlighted},
    };
    for (const Case& c : cases) {
        HidingMenuBar bar(c.bHides);
        CQelPToolbarMenuButton title(200, NULL, -1, _T("File"));
        title.OnParentChanged(&bar);
        DibCanvas canvas(30, 20, kUntouched);
        pLook->OnFillButtonInterior(&canvas.cdc(), &title, rect, c.state);
        EXPECT_RGB(clrBorder, canvas.Pixel(0, 10)) << c.name;
        EXPECT_RGB(clrBorder, canvas.Pixel(29, 10)) << c.name;
        EXPECT_RGB(clrBorder, canvas.Pixel(15, 19)) << c.name;
        EXPECT_RGB(c.bHides ? clrFace : clrBorder, canvas.Pixel(15, 0)) << c.name;
        EXPECT_RGB(clrFace, canvas.Pixel(15, 10)) << c.name;
        EXPECT_EQ(28 * (c.bHides ? 19 : 18), canvas.Count(clrFace)) << c.name;
    }
    HidingMenuBar bar(TRUE);
    CQelPToolbarMenuButton title(200, NULL, -1, _T("File"));
    title.OnParentChanged(&bar);
    DibCanvas rest(30, 20, kUntouched);
    pLook->OnFillButtonInterior(&rest.cdc(), &title, rect, CQelPVisualManager::ButtonsIsRegular);
    EXPECT_EQ(30 * 20, rest.Count(kUntouched)) << "at rest";
}

// The system-menu button on the menu bar shows no border: a hot one gets the
// XP rule instead of the title's box.
TEST_F(FlatLookVS2012Bars, SystemMenuButtonShowsNoBorder) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    HidingMenuBar bar(FALSE);
    CQelPToolbarSystemMenuButton button;
    button.OnParentChanged(&bar);
    ASSERT_FALSE(button.CanJoinMenuBorder());
    DibCanvas canvas(30, 20, kUntouched);
    pLook->OnFillButtonInterior(&canvas.cdc(), &button, CRect(0, 0, 30, 20), CQelPVisualManager::ButtonsIsHighlighted);
    DibCanvas xp(30, 20, kUntouched);
    pLook->CQelPVisualManagerXP::OnFillButtonInterior(&xp.cdc(), &button, CRect(0, 0, 30, 20),
                                                      CQelPVisualManager::ButtonsIsHighlighted);
    EXPECT_EQ(0, canvas.Count(pLook->clrMenuBorder, CRect(0, 0, 1, 20)));
    for (int y = 0; y < 20; y += 3)
        for (int x = 0; x < 30; x += 3) EXPECT_RGB(xp.Pixel(x, y), canvas.Pixel(x, y)) << x << "," << y;
}

// The look's own small answers in the light style: extra caption height 3,
// no extra button borders, a flat menu bar, its disabled and dimmed text, the
// caption bar's text, the status bar in its brush with no pane borders, and
// pane text by the status colour's luma (white or the colour lightened by
// half on a dark one, default or the disabled text on a light one).
TEST_F(FlatLookVS2012Bars, SmallAnswersAndTheStatusBar) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    CQelPVisualManagerVS2012& v = *pLook;
    EXPECT_EQ(3, v.GetDockingCaptionExtraHeight());
    EXPECT_EQ(CSize(0, 0), v.GetButtonExtraBorder());
    EXPECT_EQ(CSize(0, 0), v.GetCaptionButtonExtraBorder());
    EXPECT_TRUE(v.HasFlatMenuBar());
    EXPECT_RGB(v.m_clrTextDisabled, v.GetDisabledTextColor());
    EXPECT_RGB(v.m_clrTextDimmed, v.GetDimmedTextColor());
    EXPECT_RGB(g_QelGlobalData.clrThemeText, v.GetCaptionBarTextColor(NULL));

    DibCanvas status(20, 10, kUntouched);
    v.OnFillStatusBar(&status.cdc(), CRect(0, 0, 20, 10), TRUE);
    EXPECT_EQ(20 * 10, status.Count(BrushColor(v.m_brStatusBar)));
    DibCanvas pane(20, 10, kUntouched);
    v.OnDrawStatusBarPaneBorder(&pane.cdc(), NULL, CRect(0, 0, 20, 10), 0, 0);
    EXPECT_EQ(20 * 10, pane.Count(kUntouched));

    QelStatusBarPaneInfo enabled, disabled;
    disabled.nStyle = QelPaneDisabled;
    // The default accent RGB(0,122,204) has a luma of about 95.
    EXPECT_RGB(RGB(255, 255, 255), v.GetStatusBarPaneTextColor(NULL, &enabled));
    EXPECT_RGB(CQelPDrawManager::LightenColor(RGB(0, 122, 204), 0.5), v.GetStatusBarPaneTextColor(NULL, &disabled));
    CQelPVisualManagerVS2012::m_clrStatusBar = RGB(240, 240, 240);
    EXPECT_RGB(RGB(0, 0, 0), v.GetStatusBarPaneTextColor(NULL, &enabled));
    EXPECT_RGB(v.m_clrTextDisabled, v.GetStatusBarPaneTextColor(NULL, &disabled));
}

// Menu item text (slot 58) and toolbar edit colours (slot 50) of the dark
// style: disabled in the disabled text colour, otherwise the theme text; a
// disabled edit on the theme-face brush, an enabled one on the bar brush with
// the combo-box back colour.
TEST_F(FlatLookVS2012Bars, DarkMenuTextAndToolbarEditColours) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(QelVS2012Dark);
    ASSERT_TRUE(pLook != NULL);
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    CQelPVisualManagerVS2012& v = *pLook;
    const QelGlobalData& gd = g_QelGlobalData;
    ASSERT_NE(v.m_clrTextDisabled, gd.clrThemeText);
    CQelPToolbarMenuButton item(200, NULL, -1, _T("Open"));
    EXPECT_RGB(gd.clrThemeText, v.GetMenuItemTextColor(&item, FALSE, FALSE));
    EXPECT_RGB(gd.clrThemeText, v.GetMenuItemTextColor(&item, TRUE, FALSE));
    EXPECT_RGB(v.m_clrTextDisabled, v.GetMenuItemTextColor(&item, TRUE, TRUE));

    CQelPToolbarButton edit(300, 0, NULL, FALSE, TRUE);
    COLORREF clrText = QelNoColor, clrBk = QelNoColor;
    EXPECT_EQ((HBRUSH)v.brBarBackground.GetSafeHandle(), v.GetToolbarEditColors(&edit, clrText, clrBk));
    EXPECT_RGB(gd.clrThemeText, clrText);
    EXPECT_RGB(v.m_clrComboBack, clrBk);
    edit.m_nStyle = TBBS_DISABLED;
    EXPECT_EQ((HBRUSH)gd.brThemeFace.GetSafeHandle(), v.GetToolbarEditColors(&edit, clrText, clrBk));
    EXPECT_RGB(v.m_clrTextDisabled, clrText);
    EXPECT_RGB(gd.clrThemeText, clrBk);
}

// A docking slider's shading runs from the top of the application's main
// frame, so that sliders in other frames continue it; without a main frame
// it runs from the slider's own frame.
TEST_F(FlatLookVS2012Bars, SliderShadingFollowsTheMainFrame) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    CFrameWnd* pOwn = new CFrameWnd;  // delete themselves with their windows
    CFrameWnd* pMain = new CFrameWnd;
    ASSERT_TRUE(pOwn->Create(NULL, L"own", WS_POPUP, CRect(0, 300, 200, 600)));
    ASSERT_TRUE(pMain->Create(NULL, L"main", WS_POPUP, CRect(0, 0, 200, 200)));
    CQelPSlider slider(TRUE);
    ASSERT_TRUE(slider.CreateEx(0, WS_VISIBLE | QelSS_VERT, CRect(0, 0, 8, 100), pOwn, 1, NULL));
    // The thread whose main window the look finds.
    CWinThread thread;
    AfxWinThreadState* pState = AfxGetWinThreadState();
    CWinThread* pSavedThread = pState->pThread;
    pState->pThread = &thread;
    const CRect rect(0, 0, 8, 100);
    const auto render = [&](CWnd* pMainWnd, DibCanvas& canvas) {
        thread.m_pMainWnd = pMainWnd;
        pLook->OnDrawSlider(&canvas.cdc(), &slider, rect, FALSE);
    };
    DibCanvas ownFrame(8, 100, RGB(0, 0, 0)), asMain(8, 100, RGB(0, 0, 0)), mainFrame(8, 100, RGB(0, 0, 0));
    render(NULL, ownFrame);
    render(pOwn, asMain);
    render(pMain, mainFrame);
    thread.m_pMainWnd = NULL;
    pState->pThread = pSavedThread;
    EXPECT_TRUE(ownFrame.SameColors(asMain)) << "no main frame: the slider's own frame";
    EXPECT_FALSE(ownFrame.SameColors(mainFrame)) << "the main frame, 300 pixels higher, moves the shading";
    slider.DestroyWindow();
    pMain->DestroyWindow();
    pOwn->DestroyWindow();
}
