// Base look: texts of the ribbon: the frame caption a ribbon takes over
// (where the frame's icon goes and when, the title's place and colour), a
// context category's caption on and off glass, a panel's caption that stops
// at its launch button, and a category drawn in a popup with its tab
// counted active.
#include <string>
#include <utility>
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonTab.h"
#include "DisplayRecordScope.h"
#include "DwmCompositionScope.h"
#include "TestWindow.h"

using namespace baselook;

namespace base_look_ribbon_caption {

namespace {

const COLORREF IconColor = RGB(255, 0, 255);

// A small icon of one colour; the caller destroys it.
HICON MakeIcon(COLORREF clr) {
    const int cx = ::GetSystemMetrics(SM_CXSMICON), cy = ::GetSystemMetrics(SM_CYSMICON);
    HDC hdcScreen = ::GetDC(NULL);
    HBITMAP hbmColor = ::CreateCompatibleBitmap(hdcScreen, cx, cy);
    HDC hdc = ::CreateCompatibleDC(hdcScreen);
    HGDIOBJ hOld = ::SelectObject(hdc, hbmColor);
    HBRUSH hBrush = ::CreateSolidBrush(clr);
    const RECT rc = {0, 0, cx, cy};
    ::FillRect(hdc, &rc, hBrush);
    ::DeleteObject(hBrush);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    ::ReleaseDC(NULL, hdcScreen);
    std::vector<BYTE> maskBits(((cx + 15) / 16) * 2 * cy, 0);
    HBITMAP hbmMask = ::CreateBitmap(cx, cy, 1, 1, maskBits.data());
    ICONINFO ii = {TRUE, 0, 0, hbmMask, hbmColor};
    HICON hIcon = ::CreateIconIndirect(&ii);
    ::DeleteObject(hbmMask);
    ::DeleteObject(hbmColor);
    return hIcon;
}

// The leftmost column holding the colour, or -1.
int FirstColumnOf(const DibCanvas& canvas, COLORREF clr) {
    for (int x = 0; x < canvas.width(); x++)
        for (int y = 0; y < canvas.height(); y++)
            if (canvas.Pixel(x, y) == clr) return x;
    return -1;
}

// The columns that hold a pixel other than the back colour: first and last + 1.
std::pair<int, int> DrawnColumns(const DibCanvas& canvas, COLORREF clrBack, int nTop = 0) {
    int nFirst = -1, nLast = -1;
    for (int x = 0; x < canvas.width(); x++)
        for (int y = nTop; y < canvas.height(); y++)
            if (canvas.Pixel(x, y) != clrBack) {
                if (nFirst < 0) nFirst = x;
                nLast = x + 1;
            }
    return {nFirst, nLast};
}

// A frame window with a title and a ribbon bar in it.
struct CaptionRibbon {
    CaptionRibbon() : frame(0, true) {
        ::SetWindowTextW(frame.Hwnd(), L"Title");
        made =
            bar.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 60), frame.Wnd(), 1) != FALSE;
    }
    TestWindow frame;
    CQelPRibbonBar bar;
    bool made;
};

// A look that keeps the title where its area starts, and one that records
// texts on glass.
class LeftTitleLook : public CQelPVisualManager {
public:
    LeftTitleLook() : CQelPVisualManager(TRUE) {}
    BOOL IsRibbonCaptionTextCentered(CQelPRibbonBar*) override { return FALSE; }
};

class GlassTextLook : public CQelPVisualManager {
public:
    GlassTextLook() : CQelPVisualManager(TRUE) {}
    BOOL DrawTextOnGlass(CDC*, CString strText, CRect, UINT uiFormat, int nGlowSize, COLORREF clrText) override {
        m_texts.push_back({std::wstring(strText), uiFormat, nGlowSize, clrText});
        return TRUE;
    }
    struct Text {
        std::wstring text;
        UINT uiFormat;
        int nGlowSize;
        COLORREF clrText;
    };
    std::vector<Text> m_texts;
};

}  // namespace

class BaseLookRibbonCaption : public BaseLookTest {};

// The frame's icon stands in the caption while the bar hides all but its
// caption, or while the quick access toolbar is not in the caption; its
// left edge is half the caption's icon area right of the caption's left + 2.
TEST_F(BaseLookRibbonCaption, FrameIconPlaceAndWhenItIsShown) {
    CaptionRibbon ribbon;
    ASSERT_TRUE(ribbon.made);
    HICON hIcon = MakeIcon(IconColor);
    ASSERT_NE(nullptr, hIcon);
    ribbon.frame.Wnd()->SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
    struct Case {
        const char* name;
        BOOL bToolbarOnTop;
        DWORD dwHide;
        int nAreaWidth;
        int nIconLeft;  // -1: no icon
    };
    const Case cases[] = {
        {"toolbar below the caption", FALSE, 0, 0, 2},
        {"toolbar below, icon area 20", FALSE, 0, 20, 12},
        {"toolbar in the caption", TRUE, 0, 20, -1},
        {"toolbar in the caption, all but the caption hidden", TRUE, CQelPRibbonBar::HideAll, 20, 12},
        {"icon area 7: half of it rounded down", TRUE, CQelPRibbonBar::HideAll, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The toolbar is in the caption when the bar draws the caption and
        // the toolbar is placed on top.
        ribbon.bar.SetReplaceFrameCaption(c.bToolbarOnTop);
        ribbon.bar.SetQuickAccessToolbarOnTop(c.bToolbarOnTop);
        ribbon.bar.SetHideFlags(c.dwHide);
        ribbon.bar.SetCaptionIconAreaWidth(c.nAreaWidth);
        DibCanvas canvas(300, 30, Back);
        m_pLook->OnDrawRibbonCaption(Dc(canvas), &ribbon.bar, CRect(0, 0, 300, 30), CRect(150, 0, 290, 30));
        EXPECT_EQ(c.nIconLeft, FirstColumnOf(canvas, IconColor));
    }
    ribbon.bar.SetHideFlags(0);
    ribbon.frame.Wnd()->SendMessage(WM_SETICON, ICON_SMALL, 0);
    ::DestroyIcon(hIcon);
}

// The title: the frame's text in the window text colour, centred in its
// area by the look's answer, else from the area's left; the DC's font,
// colour and background mode are given back.
TEST_F(BaseLookRibbonCaption, TitleCentredOrFromTheLeft) {
    CaptionRibbon ribbon;
    ASSERT_TRUE(ribbon.made);
    ribbon.bar.SetQuickAccessToolbarOnTop(TRUE);  // no icon
    LeftTitleLook left;
    const CRect rectText(100, 0, 300, 30);
    DibCanvas centred(300, 30, Back), fromLeft(300, 30, Back);
    CDC* pDC = Dc(centred);
    HGDIOBJ hFont = ::GetCurrentObject(centred.dc(), OBJ_FONT);
    pDC->SetTextColor(RGB(200, 0, 0));
    pDC->SetBkMode(OPAQUE);
    m_pLook->OnDrawRibbonCaption(pDC, &ribbon.bar, CRect(0, 0, 300, 30), rectText);
    left.OnDrawRibbonCaption(Dc(fromLeft), &ribbon.bar, CRect(0, 0, 300, 30), rectText);

    EXPECT_GT(centred.Count(WindowText), 0) << "the title in the window text";
    const std::pair<int, int> c = DrawnColumns(centred, Back);
    const std::pair<int, int> l = DrawnColumns(fromLeft, Back);
    ASSERT_GE(l.first, 100);
    EXPECT_LE(l.first, 102) << "from the area's left";
    const int cxTitle = l.second - l.first;
    EXPECT_NEAR(200 - cxTitle / 2, c.first, 3) << "centred in 100..300";
    EXPECT_EQ(hFont, ::GetCurrentObject(centred.dc(), OBJ_FONT));
    EXPECT_RGB(RGB(200, 0, 0), pDC->GetTextColor());
    EXPECT_EQ(OPAQUE, pDC->GetBkMode());
}

// On glass the title goes to the glass text with a glow of 10 and no
// colour, on one line with an ellipsis (right-aligned, read right to left,
// in a right-to-left frame); an empty text area draws nothing.
TEST_F(BaseLookRibbonCaption, TitleOnGlassByLayout) {
    CaptionRibbon ribbon;
    ASSERT_TRUE(ribbon.made);
    ribbon.bar.SetQuickAccessToolbarOnTop(TRUE);  // no icon
    GlassTextLook look;
    DibCanvas canvas(300, 30, Back);
    struct Case {
        const char* name;
        bool bRtl;
        CRect rectText;
        UINT uiFormat;  // 0: nothing drawn
    };
    const Case cases[] = {
        {"left to right", false, CRect(100, 0, 300, 30), 0x8824},
        {"right to left", true, CRect(100, 0, 300, 30), 0x28826},
        {"empty text area", false, CRect(100, 0, 100, 30), 0},
    };
    g_bDrawOnGlass = TRUE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LONG lExStyle = ::GetWindowLongW(ribbon.frame.Hwnd(), GWL_EXSTYLE);
        if (c.bRtl) ::SetWindowLongW(ribbon.frame.Hwnd(), GWL_EXSTYLE, lExStyle | WS_EX_LAYOUTRTL);
        look.m_texts.clear();
        look.OnDrawRibbonCaption(Dc(canvas), &ribbon.bar, CRect(0, 0, 300, 30), c.rectText);
        ::SetWindowLongW(ribbon.frame.Hwnd(), GWL_EXSTYLE, lExStyle);
        if (c.uiFormat == 0) {
            EXPECT_TRUE(look.m_texts.empty());
            continue;
        }
        ASSERT_EQ(1u, look.m_texts.size());
        EXPECT_EQ(L"Title", look.m_texts[0].text);
        EXPECT_EQ(c.uiFormat, look.m_texts[0].uiFormat);
        EXPECT_EQ(10, look.m_texts[0].nGlowSize);
        EXPECT_EQ(QelNoColor, look.m_texts[0].clrText);
    }
    g_bDrawOnGlass = FALSE;
    EXPECT_EQ(0, canvas.CountOther(Back)) << "the glass text is the look's to draw";
}

// A context category's caption: on one line with an ellipsis in the DC's
// colours; on glass through the glass text with a glow of 10, with no colour
// from Windows 7 on or without glass composition, else in white.
TEST_F(BaseLookRibbonCaption, ContextCaptionOnAndOffGlass) {
    GlassTextLook look;
    DibCanvas canvas(120, 20, Back);
    CDC* pDC = Dc(canvas);
    pDC->SetTextColor(RGB(200, 0, 0));
    look.OnDrawRibbonContextCategoryCaption(pDC, NULL, CRect(0, 0, 120, 20), _T("Tools"));
    EXPECT_TRUE(look.m_texts.empty());
    EXPECT_GT(canvas.Count(RGB(200, 0, 0)), 0);

    DisplayRecordScope display;
    struct Case {
        BOOL bWin7, bComposition;
        COLORREF clrText;
    };
    const Case cases[] = {{FALSE, TRUE, RGB(255, 255, 255)}, {TRUE, TRUE, QelNoColor}, {FALSE, FALSE, QelNoColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Windows 7 " << c.bWin7 << ", composition " << c.bComposition);
        display.SetWindows(c.bWin7 ? DisplayRecordScope::Windows::Win7 : DisplayRecordScope::Windows::Vista);
        DwmCompositionScope composition(c.bComposition);
        look.m_texts.clear();
        g_bDrawOnGlass = TRUE;
        canvas.Fill(Back);
        look.OnDrawRibbonContextCategoryCaption(pDC, NULL, CRect(0, 0, 120, 20), _T("Tools"));
        g_bDrawOnGlass = FALSE;
        ASSERT_EQ(1u, look.m_texts.size());
        EXPECT_EQ(L"Tools", look.m_texts[0].text);
        EXPECT_EQ(0x8825u, look.m_texts[0].uiFormat);
        EXPECT_EQ(10, look.m_texts[0].nGlowSize);
        EXPECT_EQ(c.clrText, look.m_texts[0].clrText);
    }
}

// A panel's caption: filled by the caption fill, the name in its text
// colour (the theme text in high contrast), stopping at the launch button.
TEST_F(BaseLookRibbonCaption, PanelCaptionStopsAtTheLaunchButton) {
    CQelPRibbonPanel panel(_T("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    const CRect rectCaption(0, 0, 120, 20);
    for (bool bLaunch : {false, true}) {
        SCOPED_TRACE(bLaunch ? "with a launch button at 60" : "without a launch button");
        panel.GetLaunchButton().SetRect(bLaunch ? CRect(60, 2, 76, 18) : CRect());
        DibCanvas canvas(120, 20, Back);
        m_pLook->OnDrawRibbonPanelCaption(Dc(canvas), &panel, rectCaption);
        const COLORREF clrText = g_QelGlobalData.clrInactiveCaptionText;
        ASSERT_NE(clrText, g_QelGlobalData.clrInactiveCaption);
        EXPECT_GT(canvas.Count(clrText), 0);
        EXPECT_GT(canvas.Count(g_QelGlobalData.clrInactiveCaption, RECT{0, 0, 120, 20}), 0);
        if (bLaunch) {
            EXPECT_EQ(0, canvas.Count(clrText, RECT{60, 0, 120, 20}));
        } else {
            EXPECT_GT(canvas.Count(clrText, RECT{60, 0, 117, 20}), 0);
            EXPECT_EQ(0, canvas.Count(clrText, RECT{117, 0, 120, 20})) << "right - 2 of the deflated caption";
        }
    }
    PinDisplay(32, TRUE);
    DibCanvas canvas(120, 20, Back);
    panel.GetLaunchButton().SetRect(CRect());
    m_pLook->OnDrawRibbonPanelCaption(Dc(canvas), &panel, rectCaption);
    EXPECT_GT(canvas.Count(g_QelGlobalData.clrThemeText), 0) << "high contrast: the theme text";
}

// A category drawn in a popup counts its tab active for the call: its
// outline is open under the tab, and the category is inactive afterwards.
TEST_F(BaseLookRibbonCaption, CategoryInAPopupLeavesItsTabOpen) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pHome = bar.AddCategory(_T("Home"));
    CQelPRibbonCategory* pTools = bar.AddCategory(_T("Tools"));
    pHome->GetTab().SetRect(CRect(10, 20, 60, 44));
    pTools->GetTab().SetRect(CRect(60, 20, 110, 44));
    bar.SetActiveCategory(pHome);
    ASSERT_FALSE(pTools->IsActive());
    const CRect rect(0, 44, 120, 80);

    DibCanvas onBar(124, 84, Back), inMenu(124, 84, Back);
    m_pLook->OnDrawRibbonCategory(Dc(onBar), pTools, rect);
    m_pLook->OnDrawRibbonCategoryInMenu(Dc(inMenu), pTools, rect);
    EXPECT_RGB(Shadow, onBar.Pixel(80, 44)) << "an inactive category is closed on the bar";
    EXPECT_RGB(Face, inMenu.Pixel(80, 44)) << "open under its tab in the popup";
    EXPECT_RGB(Shadow, inMenu.Pixel(60, 44)) << "up to the tab's left + 1";
    EXPECT_RGB(Shadow, inMenu.Pixel(108, 44)) << "from the tab's right - 2";
    EXPECT_RGB(Shadow, inMenu.Pixel(5, 44));
    EXPECT_FALSE(pTools->IsActive());
    EXPECT_TRUE(pHome->IsActive());
}

}  // namespace base_look_ribbon_caption
