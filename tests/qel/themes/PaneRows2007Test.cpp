// The Office 2007 look's remaining pane rows: the marker dots of centred tab
// windows ("TABS"/"DOT", drawn by a real centred tab window), the outlook
// caption's text and caption buttons (a real outlook bar in navigation-pane
// mode, FIX_CAPTIONS), the colours of a chart of planner rows, the frame's
// status bar strip with its extended area (FIX_STATUSSTRIP), and the
// inherited drawing of these rows outside the bitmap look.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookPopupButton.h"
#include "CQelPOutlookWnd.h"
#include "CQelPStatusBar.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelVisualManagerRecords.h"
#include "TestWindow.h"

namespace {

// Fixture images (tools/glyphs/make_styles.py, FIXTURE_IMAGES), by number.
constexpr int kFixTabDotRound = 12;   // FX_TAB_DOT_E: 4 x 4, a colour a row
constexpr int kFixTabDotSquare = 13;  // FX_TAB_DOT_R: 4 x 4, a colour a row
constexpr int kFixStatusBack = 90;    // SX_SB_BACK: two frames, a band each
constexpr int kFixStatusExt = 91;     // SX_SB_BACK_EXT: two frames, a band each; corners of 1

// The marker renderers read as four one-row frames of the fixture images, so
// that frame n shows row n's colour.
const wchar_t kTabDotStylePr[] =
    L"<STYLE><VERSION><NUMBER>2007</NUMBER><ID_PREFIX>FX_</ID_PREFIX></VERSION><TABS><DOT>"
    L"<ELLIPSE><RECT>0,0,4,1</RECT></ELLIPSE><RECTANGLE><RECT>0,0,4,1</RECT></RECTANGLE>"
    L"</DOT></TABS></STYLE>";

// FIX_CAPTIONS' outlook caption text and menu bar text.
const COLORREF kOutlookCaptionTextPr = RGB(114, 0, 0);
const COLORREF kMenuBarTextPr = RGB(119, 0, 0);
const COLORREF kSentinelPr = RGB(1, 2, 3);
const UINT kStatusBarIdPr = 0xE801;
const UINT kOutlookBarIdPr = 0x78;

// Makes the look the active one for the scope and puts the previous back.
class ActiveLookScopePr {
public:
    explicit ActiveLookScopePr(CQelPVisualManager* pLook) : m_pSaved(g_pActiveVisualManager) {
        g_pActiveVisualManager = pLook;
    }
    ~ActiveLookScopePr() { g_pActiveVisualManager = m_pSaved; }
    ActiveLookScopePr(const ActiveLookScopePr&) = delete;
    ActiveLookScopePr& operator=(const ActiveLookScopePr&) = delete;

private:
    CQelPVisualManager* m_pSaved;
};

// A tab window whose hot tab a test sets, as the mouse would.
class HotTabWndPr : public CQelPTabWnd {
public:
    void SetHotTab(int iTab) { m_iHighlighted = iTab; }
};

// A centred tab window of three tabs without labels, tab 0 active.
class CentredTabsPr {
public:
    CentredTabsPr() {
        EXPECT_TRUE(tab.Create(CQelPTabWnd::STYLE_CENTERED, CRect(0, 0, 240, 60), parent.Wnd(), 1000,
                               CQelPBaseTabWnd::LOCATION_TOP));
        for (int i = 0; i < 3; i++) tab.InsertTab(NULL, L"", -1, (UINT)-1, FALSE);
        tab.SetActiveTab(0);
    }
    // The marker's place in a tab: the tab's rectangle, as a square of its
    // height centred in it when wider than high, deflated by 2.
    CRect DotRect(int iTab) {
        CRect rect;
        EXPECT_TRUE(tab.GetTabRect(iTab, rect));
        if (rect.Width() > rect.Height()) {
            rect.left = (rect.left + rect.right) / 2 - rect.Height() / 2;
            rect.right = rect.left + rect.Height();
        }
        const int d = g_QelGlobalUtils.ScaleByDPI(2);
        rect.DeflateRect(d, d);
        return rect;
    }
    TestWindow parent;
    HotTabWndPr tab;
};

// The pixels of row n of a fixture image in the rectangle of the canvas.
int CountFixtureRow(const DibCanvas& canvas, int nImage, int nRow, const CRect& rect) {
    return canvas.Count(FixtureRow(nImage, nRow), rect);
}

// The look with its frame status strip callable.
class CStripLook2007Pr : public CFixtureLook2007 {
public:
    void DrawStrip(CDC* pDC, CWnd* pFrame, const CRect& rectWindow, const CRect& rectFrame, const CSize& sizeBorder,
                   UINT nImage) {
        DrawNcStatusBarStrip(pDC, pFrame, rectWindow, rectFrame, sizeBorder, nImage);
    }
};

// A status bar with an extended area a test sets.
class ExtendedStatusBarPr : public CQelPStatusBar {
public:
    CRect m_rectExt;
    BOOL GetExtendedArea(CRect& rect) const override {
        rect = m_rectExt;
        return !m_rectExt.IsRectEmpty();
    }
};

// A visible library frame with a sizing border, destroyed with the object.
class HostFramePr : public CQelPFrameWnd {
public:
    HostFramePr() {
        EXPECT_TRUE(CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE,
                             CRect(20, 20, 340, 260), NULL, 0));
    }
    ~HostFramePr() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }

protected:
    void PostNcDestroy() override {}
};

}  // namespace

// ---- Marker dots --------------------------------------------------------------------------------

class TabDots2007 : public Style2007Test {
protected:
    void SetUp() override {
        Style2007Test::SetUp();
        ASSERT_TRUE(m_look.ReadText(kTabDotStylePr));
        ASSERT_TRUE(m_look.IsBitmapLookActive());
    }
    CFixtureLook2007 m_look;
};

// A real centred tab window paints a round marker in each tab: the active
// tab image 2, the hot tab image 1, the other image 0, each at its size (one
// row of four pixels) inside the tab's marker place.
TEST_F(TabDots2007, ACentredTabWindowDrawsTheRoundMarkerOfEachTabsState) {
    ActiveLookScopePr active(&m_look);
    CentredTabsPr host;
    host.tab.SetHotTab(1);
    host.tab.RecalcLayout();
    CRect rectClient;
    host.tab.GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height(), kSentinelPr);
    host.tab.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const int kImage[3] = {2, 1, 0};
    for (int iTab = 0; iTab < 3; iTab++) {
        SCOPED_TRACE(iTab);
        const CRect rectDot = host.DotRect(iTab);
        ASSERT_GE(rectDot.Width(), 4);
        ASSERT_GE(rectDot.Height(), 1);
        for (int nImage = 0; nImage < 4; nImage++)
            EXPECT_EQ(nImage == kImage[iTab] ? 4 : 0, CountFixtureRow(canvas, kFixTabDotRound, nImage, rectDot))
                << "image " << nImage;
        // Centred in the marker's place.
        const int x = rectDot.left + (rectDot.Width() - 4) / 2, y = rectDot.top + (rectDot.Height() - 1) / 2;
        EXPECT_EQ(FixtureRow(kFixTabDotRound, kImage[iTab]), canvas.Pixel(x + 1, y));
    }
}

// Called directly: shape 0 the round marker at its size, shape 1 the square
// one stretched over the rectangle, any other shape nothing; the answer is
// the image: 1 hot (active or not), 2 active, else 0.
TEST_F(TabDots2007, ShapesAndImagesByState) {
    CentredTabsPr host;
    struct Case {
        int nShape;
        BOOL bActive, bHot;
        int nImage;
    };
    const Case cases[] = {
        {0, FALSE, FALSE, 0}, {0, FALSE, TRUE, 1}, {0, TRUE, FALSE, 2}, {0, TRUE, TRUE, 1},  {1, FALSE, FALSE, 0},
        {1, FALSE, TRUE, 1},  {1, TRUE, FALSE, 2}, {1, TRUE, TRUE, 1},  {2, TRUE, FALSE, 2}, {2, FALSE, TRUE, 1},
    };
    const RECT rect = {2, 2, 12, 10};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.nShape << " active " << c.bActive << " hot " << c.bHot);
        DibCanvas canvas(16, 12, kSentinelPr);
        EXPECT_EQ(c.nImage, m_look.OnDrawTabDot(&canvas.cdc(), &host.tab, c.nShape, &rect, 1, c.bActive, c.bHot));
        if (c.nShape == 0) {
            EXPECT_EQ(4, CountFixtureRow(canvas, kFixTabDotRound, c.nImage, rect));
            EXPECT_EQ(16 * 12 - 4, canvas.Count(kSentinelPr));
        } else if (c.nShape == 1) {
            EXPECT_EQ(10 * 8, CountFixtureRow(canvas, kFixTabDotSquare, c.nImage, rect));
            EXPECT_EQ(16 * 12 - 10 * 8, canvas.Count(kSentinelPr));
        } else {
            EXPECT_EQ(16 * 12, canvas.Count(kSentinelPr));
        }
    }
}

// A tab with a background colour of its own, and every tab of a property
// sheet's strip, take the base look's marker.
TEST_F(TabDots2007, ATabWithItsOwnColourOrADialogStripTakesTheBaseMarker) {
    CentredTabsPr coloured;
    coloured.tab.SetTabBkColor(1, RGB(200, 100, 0));
    CentredTabsPr dialog;
    dialog.tab.m_bPropSheetTabs = TRUE;
    ASSERT_TRUE(dialog.tab.IsDialogControl());
    const RECT rect = {2, 2, 12, 12};
    for (CQelPTabWnd* pTab : {(CQelPTabWnd*)&coloured.tab, (CQelPTabWnd*)&dialog.tab}) {
        for (int nShape : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << (pTab == &coloured.tab ? "coloured tab" : "dialog strip") << " shape " << nShape);
            DibCanvas own(16, 16, kSentinelPr), base(16, 16, kSentinelPr);
            EXPECT_EQ(m_look.CQelPVisualManager::OnDrawTabDot(&base.cdc(), pTab, nShape, &rect, 1, TRUE, FALSE),
                      m_look.OnDrawTabDot(&own.cdc(), pTab, nShape, &rect, 1, TRUE, FALSE));
            EXPECT_TRUE(own.SameColors(base));
            EXPECT_GT(own.CountOther(kSentinelPr), 0);
            EXPECT_EQ(0,
                      CountFixtureRow(own, kFixTabDotRound, 2, rect) + CountFixtureRow(own, kFixTabDotSquare, 2, rect));
        }
    }
}

// ---- Outlook caption ----------------------------------------------------------------------------

class OutlookCaption2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    OutlookCaption2007() : FixtureStyle2007Test(L"FIX_CAPTIONS") {}
};

// A caption button is drawn as the 2003 look draws it; neither hot nor
// pressed, it answers the outlook caption text when its last flag is set and
// the menu bar text when it is clear; hot or pressed, the 2003 answer.
TEST_F(OutlookCaption2007, CaptionButtonTextByStateOverThe2003Drawing) {
    struct Case {
        BOOL bHot, bPressed, bFlag;
        COLORREF clrOwn;  // QelNoColor: the 2003 answer
    };
    const Case cases[] = {
        {FALSE, FALSE, TRUE, kOutlookCaptionTextPr},
        {FALSE, FALSE, FALSE, kMenuBarTextPr},
        {TRUE, FALSE, TRUE, QelNoColor},
        {FALSE, TRUE, TRUE, QelNoColor},
        {TRUE, TRUE, FALSE, QelNoColor},
    };
    const CRect rect(2, 2, 30, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hot " << c.bHot << " pressed " << c.bPressed << " flag " << c.bFlag);
        DibCanvas own(32, 24, kSentinelPr), inherited(32, 24, kSentinelPr);
        const COLORREF clr2003 = m_look.CQelPVisualManager2003::OnDrawOutlookCaptionButton(&inherited.cdc(), rect,
                                                                                           c.bHot, c.bPressed, c.bFlag);
        const COLORREF clr = m_look.OnDrawOutlookCaptionButton(&own.cdc(), rect, c.bHot, c.bPressed, c.bFlag);
        EXPECT_EQ(c.clrOwn != QelNoColor ? c.clrOwn : clr2003, clr);
        EXPECT_TRUE(own.SameColors(inherited));
    }
}

// A real outlook bar in navigation-pane mode: the caption's text in the
// outlook caption text colour; the enabled collapse button answers that
// colour too, so its glyph is the dark one (the 2003 look's light caption
// text would give the white glyph).
TEST_F(OutlookCaption2007, TheNavigationPaneCaptionAndItsCollapseButtonTakeTheCaptionText) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(20, 20, 420, 520)));
    {
        // The outlook bar keeps its pages under the application's key.
        MainWindowScope app(pFrame);
        CQelPOutlookBar bar;
        ASSERT_TRUE(bar.Create(L"Navigation", pFrame, CRect(0, 0, 200, 400), kOutlookBarIdPr,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0));
        bar.SetNavigationPaneMode(TRUE);
        CQelPOutlookWnd* pWnd = bar.GetOutlookWnd();
        ASSERT_NE(nullptr, pWnd);
        std::vector<std::unique_ptr<CWnd>> pages;
        for (int i = 0; i < 2; i++) {
            pages.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(pages.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), pWnd, 300 + i));
            pWnd->AddTab(pages.back().get(), i == 0 ? L"Mail" : L"Notes", (UINT)-1, FALSE);
        }
        ActiveLookScopePr active(&m_look);
        pWnd->SetCollapsible(TRUE);
        pWnd->SetWindowPos(NULL, 0, 0, 200, 400, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        pWnd->RecalcLayout();
        const CRect rectCaption = pWnd->GetCaptionRect();
        ASSERT_FALSE(rectCaption.IsRectEmpty());
        ASSERT_GE(pWnd->GetCaptionButtonCount(), 1);
        CQelPOutlookPopupButton* pCollapse = pWnd->GetCaptionButton(0);
        ASSERT_TRUE(pCollapse->m_bEnabled);
        const CRect rectButton = pCollapse->m_rect;
        ASSERT_FALSE(rectButton.IsRectEmpty());

        CRect rectClient;
        pWnd->GetClientRect(rectClient);
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), kSentinelPr);
        pWnd->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        CRect rectText = rectCaption;
        rectText.right = rectButton.left;
        EXPECT_GT(canvas.Count(kOutlookCaptionTextPr, rectText), 0) << "caption text";

        // The button as the 2003 look fills it over the caption, with the
        // glyph the caption text colour asks for.
        ASSERT_EQ(CQelPMenuImages::ImageBlack, CQelPMenuImages::GetStateByColor(kOutlookCaptionTextPr, FALSE));
        DibCanvas expected(rectClient.Width(), rectClient.Height(), kSentinelPr);
        COLORREF clrCaption = QelNoColor;
        m_look.OnFillOutlookCaption(&expected.cdc(), rectCaption, clrCaption);
        m_look.CQelPVisualManager2003::OnDrawOutlookCaptionButton(&expected.cdc(), rectButton, FALSE, FALSE, TRUE);
        CQelPMenuImages::DrawCentered(&expected.cdc(), pCollapse->m_nGlyph, rectButton, CQelPMenuImages::ImageBlack);
        int nDiffer = 0;
        for (int y = rectButton.top; y < rectButton.bottom; y++)
            for (int x = rectButton.left; x < rectButton.right; x++)
                if (canvas.Pixel(x, y) != expected.Pixel(x, y)) nDiffer++;
        EXPECT_EQ(0, nDiffer) << "collapse button";
        bar.DestroyWindow();
        for (auto& page : pages)
            if (page->GetSafeHwnd() != NULL) page->DestroyWindow();
    }
    pFrame->DestroyWindow();
}

// ---- Row chart colours --------------------------------------------------------------------------

// The twelve colours from a base colour. Pure blue (H 240, S 1, V 1): its
// selected shade S x 0.2 (204, 204, 255); separator S x 1.6 capped, V x 0.85
// (0, 0, 217); plain shade S x 0.77, V x 1.03 capped (59, 59, 255); dark
// shade V x 0.56 (0, 0, 143). Blue and green at HLS lightness 0.85 - 0.3:
// (25, 25, 255) and (25, 255, 25). The default base (0xFF000000) is the
// style's work colour, and its plain shade is the theme face.
TEST(RowChartColors2007, TheTwelveColoursFromTheBaseOrTheWorkColour) {
    CQelPVisualManager::GetInstance();
    CQelPVisualManager2007::ReleaseStyleResources();
    DisplayRecordScope display;
    CFixtureLook2007 look;
    ASSERT_TRUE(
        look.ReadText(L"<STYLE><VERSION><NUMBER>2007</NUMBER></VERSION><GLOBALS><BarFace>40,50,60</BarFace>"
                      L"<MenuShadowColor>70,80,90</MenuShadowColor></GLOBALS>"
                      L"<PLANNER><WorkColor>0,0,255</WorkColor></PLANNER></STYLE>"));
    ASSERT_TRUE(look.IsBitmapLookActive());
    for (COLORREF clrBase : {RGB(0, 0, 255), (COLORREF)0xFF000000}) {
        SCOPED_TRACE(testing::Message() << std::hex << clrBase);
        QelRowChartColors colors;
        for (COLORREF& clr : colors.clrField) clr = kSentinelPr;
        look.GetRowChartColors(NULL, colors, clrBase);
        const COLORREF* f = colors.clrField;
        EXPECT_EQ(g_QelGlobalData.clrWindow, f[0]);
        EXPECT_EQ(RGB(255, 255, 255), f[1]);
        EXPECT_EQ(RGB(204, 204, 255), f[2]);
        EXPECT_EQ(RGB(25, 25, 255), f[3]);
        EXPECT_EQ(kSentinelPr, f[4]) << "the caller's: neither the look nor the tooltip derivation writes it";
        EXPECT_EQ(RGB(25, 255, 25), f[5]);
        EXPECT_EQ(RGB(0, 0, 217), f[6]);
        EXPECT_EQ(clrBase == 0xFF000000 ? RGB(40, 50, 60) : RGB(59, 59, 255), f[7]);
        EXPECT_EQ(RGB(0, 0, 143), f[8]);
        EXPECT_EQ(RGB(70, 80, 90), f[9]);
        EXPECT_EQ(RGB(0, 0, 217), f[10]);
        EXPECT_EQ(RGB(0, 0, 143), f[11]);
    }
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// ---- The frame's status bar strip ---------------------------------------------------------------

class StatusStripExt2007 : public FixtureStyle2007Test<CStripLook2007Pr> {
protected:
    StatusStripExt2007() : FixtureStyle2007Test(L"FIX_STATUSSTRIP") {}
};

// The strip under a frame's status bar (the bottom border over the bar's
// height) takes "BACK"; the bar's extended area, in window coordinates and
// widened to the left by its left corner (1), takes "BACK_EXT"; image 0
// active, 1 inactive. Below the extended area, in the bottom border, the
// strip's image shows.
TEST_F(StatusStripExt2007, TheExtendedAreaOverTheStripInWindowCoordinates) {
    HostFramePr frame;
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    ExtendedStatusBarPr statusBar;
    ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE,
                                 CRect(0, rectClient.bottom - 20, rectClient.right, rectClient.bottom), &frame,
                                 kStatusBarIdPr));
    CRect rectWindow;
    frame.GetWindowRect(&rectWindow);
    const int cx = rectWindow.Width(), cy = rectWindow.Height();
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(&frame);
    ASSERT_GE(sizeBorder.cy, 2);
    CPoint ptBar(0, 0);
    statusBar.ClientToScreen(&ptBar);
    ptBar -= rectWindow.TopLeft();  // the bar's client origin in the window
    const int cxClient = rectClient.Width();

    for (BOOL bExtended : {FALSE, TRUE}) {
        for (UINT nImage : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << (bExtended ? "extended" : "plain") << " image " << nImage);
            statusBar.m_rectExt = bExtended ? CRect(cxClient - 60, 0, cxClient, 20) : CRect();
            DibCanvas canvas(cx, cy, kSentinelPr);
            m_look.DrawStrip(&canvas.cdc(), &frame, rectWindow, CRect(0, 0, cx, cy), sizeBorder, nImage);
            const int yTop = cy - sizeBorder.cy - 20;
            EXPECT_EQ(kSentinelPr, canvas.Pixel(cx / 2, yTop - 1)) << "above the strip";
            EXPECT_EQ((int)nImage, FixtureFrameOf(kFixStatusBack, 1, canvas.Pixel(0, yTop))) << "strip, left";
            EXPECT_EQ((int)nImage, FixtureFrameOf(kFixStatusBack, 1, canvas.Pixel(cx / 2, cy - 1))) << "bottom";
            // The extended area lies over the bar's client rows, which the
            // frame's own painting leaves out.
            const int xExt = ptBar.x + cxClient - 60;
            const int yBar = ptBar.y;
            if (bExtended) {
                EXPECT_EQ((int)nImage, FixtureFrameOf(kFixStatusExt, 1, canvas.Pixel(xExt - 1, yBar + 10)))
                    << "its left corner";
                EXPECT_EQ((int)nImage, FixtureFrameOf(kFixStatusBack, 1, canvas.Pixel(xExt - 2, yBar + 10)));
                EXPECT_EQ((int)nImage, FixtureFrameOf(kFixStatusExt, 1, canvas.Pixel(xExt + 30, yBar)));
                EXPECT_EQ((int)nImage, FixtureFrameOf(kFixStatusExt, 1, canvas.Pixel(xExt + 30, yBar + 19)));
                EXPECT_EQ((int)nImage, FixtureFrameOf(kFixStatusBack, 1, canvas.Pixel(xExt + 30, yBar + 20)))
                    << "the bottom border below it";
            } else {
                EXPECT_EQ((int)nImage, FixtureFrameOf(kFixStatusBack, 1, canvas.Pixel(xExt + 30, yBar + 10)));
                EXPECT_EQ(0, canvas.Count(FixtureRow(kFixStatusExt, 0)) + canvas.Count(FixtureRow(kFixStatusExt, 1)) +
                                 canvas.Count(FixtureRow(kFixStatusExt, 2)) +
                                 canvas.Count(FixtureRow(kFixStatusExt, 3)));
            }
        }
    }
}

// ---- Outside the bitmap look --------------------------------------------------------------------

// Each row draws and answers as its inherited operation: the marker as the
// base look's, the caption button as the 2003 look's, the row chart colours
// as the 2003 look's (written as pixels, one a colour).
TEST(PaneRows2007Fallback, OutsideTheBitmapLookTheInheritedDrawing) {
    CentredTabsPr host;
    using Draw = std::function<COLORREF(CFixtureLook2007&, CDC*, BOOL)>;
    struct Row {
        const char* pszName;
        Draw draw;
    };
    const RECT rectDot = {2, 2, 14, 14};
    const Row rows[] = {
        {"round marker",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) {
             return (
                 COLORREF)(bOwn ? look.OnDrawTabDot(pDC, &host.tab, 0, &rectDot, 0, TRUE, FALSE)
                                : look.CQelPVisualManager::OnDrawTabDot(pDC, &host.tab, 0, &rectDot, 0, TRUE, FALSE));
         }},
        {"square marker",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) {
             return (
                 COLORREF)(bOwn ? look.OnDrawTabDot(pDC, &host.tab, 1, &rectDot, 1, FALSE, FALSE)
                                : look.CQelPVisualManager::OnDrawTabDot(pDC, &host.tab, 1, &rectDot, 1, FALSE, FALSE));
         }},
        {"outlook caption button",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) {
             const CRect rect(0, 0, 20, 20);
             return bOwn ? look.OnDrawOutlookCaptionButton(pDC, rect, FALSE, FALSE, TRUE)
                         : look.CQelPVisualManager2003::OnDrawOutlookCaptionButton(pDC, rect, FALSE, FALSE, TRUE);
         }},
        {"row chart colours",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) {
             QelRowChartColors colors;
             for (COLORREF& clr : colors.clrField) clr = kSentinelPr;
             bOwn ? look.GetRowChartColors(NULL, colors, RGB(0, 0, 255))
                  : look.CQelPVisualManager2003::GetRowChartColors(NULL, colors, RGB(0, 0, 255));
             for (int i = 0; i < 12; i++) pDC->SetPixel(i, 0, colors.clrField[i]);
             return QelNoColor;
         }},
    };
    ExpectInheritedDrawingOutsideBitmapLook(rows, L"FIX_CAPTIONS", kSentinelPr);
}
