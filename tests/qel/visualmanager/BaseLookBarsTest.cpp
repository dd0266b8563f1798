// Base look: bars, grippers, separators, docking captions and caption
// buttons, the docking slider, mini frames and floating toolbars (slots
// 20-22, 25-27, 29-33, 76-78, 131-135, 168), drawn into a DIB with the
// display pinned and objects of the real bar classes.
#include <afxext.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPCaptionBar.h"
#include "CQelPCaptionButton.h"
#include "CQelPDialogBar.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPSlider.h"
#include "CQelPToolBar.h"
#include "PrintRender.h"
#include "TestWindow.h"

using namespace baselook;

namespace {

constexpr COLORREF OwnBarColor = RGB(10, 120, 30);

// A control bar whose dialog look and glass flag a test sets.
class TestBar : public CQelPControlBar {
public:
    void SetDialogLook(BOOL b) { m_bInDialog = b; }
    void SetGlass(BOOL b) { m_bOnGlass = b; }
    BOOL CreateIn(CWnd* pParent, const CRect& rect, DWORD dwStyle, DWORD dwBarStyle = QelCBRS_FLOAT) {
        return Create(NULL, WS_CHILD | WS_VISIBLE | dwStyle, rect, pParent, 100, dwBarStyle);
    }
};

// A floating frame window (a pop-up) for the bars that float in it.
class MiniFrame : public CQelPMiniFrameWnd {
public:
    MiniFrame() {
        EXPECT_TRUE(CreateEx(0, AfxRegisterWndClass(0), _T("mini"), WS_POPUP, CRect(0, 0, 120, 60), NULL, 0));
    }
    ~MiniFrame() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }
};

// The bounding box of the pixels in `area` that are not `clr`; empty when none.
CRect BoxOfOther(const DibCanvas& canvas, const CRect& area, COLORREF clr) {
    CRect box(0, 0, 0, 0);
    for (int y = area.top; y < area.bottom; y++) {
        for (int x = area.left; x < area.right; x++) {
            if (canvas.Pixel(x, y) == clr) continue;
            box = box.IsRectEmpty() ? CRect(x, y, x + 1, y + 1)
                                    : CRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                                            std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
        }
    }
    return box;
}

}  // namespace

class BaseLookBars : public BaseLookTest {};

// ---- Bar border (22) ---------------------------------------------------------------

TEST_F(BaseLookBars, DockedBarBorderTakesOnePixelPerSide) {
    TestWindow host;
    TestBar bar;
    ASSERT_TRUE(bar.CreateIn(host.Wnd(), CRect(0, 0, 40, 20), CBRS_BORDER_ANY | CBRS_TOP));
    DibCanvas canvas(40, 20, Back);
    CRect rect(0, 0, 40, 20);
    m_pLook->OnDrawBarBorder(Dc(canvas), &bar, rect);

    EXPECT_EQ(CRect(1, 1, 39, 19), rect);
    EXPECT_RGB(Hilite, canvas.Pixel(0, 0));
    EXPECT_RGB(Hilite, canvas.Pixel(0, 10));
    EXPECT_RGB(Hilite, canvas.Pixel(20, 0));
    EXPECT_RGB(Shadow, canvas.Pixel(39, 0)) << "the right column runs the full height";
    EXPECT_RGB(Shadow, canvas.Pixel(39, 10));
    EXPECT_RGB(Shadow, canvas.Pixel(20, 19));
    EXPECT_RGB(Shadow, canvas.Pixel(0, 19)) << "the left column stops above the bottom row";
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(1, 1, 39, 19)));
}

TEST_F(BaseLookBars, BarBorderByStyleAndPlace) {
    TestWindow host;
    MiniFrame frame;
    const COLORREF Black = RGB(0, 0, 0);
    struct Pixel {
        int x, y;
        COLORREF clr;
    };
    struct Case {
        const char* name;
        bool bFloating, bGlass;
        DWORD dwStyle, dwBarStyle;
        CRect rectAfter;
        std::vector<Pixel> pixels;  // with nothing else drawn when empty
    } cases[] = {
        {"left bit only",
         false,
         false,
         CBRS_BORDER_LEFT,
         QelCBRS_FLOAT,
         CRect(1, 0, 40, 20),
         {{0, 0, Hilite}, {0, 18, Hilite}, {0, 19, Back}, {1, 0, Back}}},
        {"cannot float: etched top line",
         false,
         false,
         CBRS_BORDER_ANY,
         0,
         CRect(1, 1, 39, 19),
         {{0, 0, Shadow}, {20, 0, Shadow}, {39, 0, Shadow}, {0, 1, Hilite}, {20, 1, Hilite}, {39, 1, Hilite}}},
        {"no border bits", false, false, CBRS_ALIGN_TOP, 0, CRect(0, 0, 40, 20), {}},
        {"floating", true, false, CBRS_BORDER_ANY, QelCBRS_FLOAT, CRect(0, 0, 40, 20), {}},
        {"on glass",
         false,
         true,
         CBRS_BORDER_ANY,
         QelCBRS_FLOAT,
         CRect(1, 1, 39, 19),
         {{0, 10, Black}, {39, 10, Black}, {20, 0, Black}, {20, 19, Black}}},
    };
    for (const Case& c : cases) {
        TestBar bar;
        ASSERT_TRUE(
            bar.CreateIn(c.bFloating ? (CWnd*)&frame : host.Wnd(), CRect(0, 0, 40, 20), c.dwStyle, c.dwBarStyle));
        if (c.bFloating) frame.AddControlBar(&bar);  // the frame's one bar: floating
        ASSERT_EQ(c.bFloating, bar.IsFloating() != FALSE) << c.name;
        bar.SetGlass(c.bGlass);
        DibCanvas canvas(40, 20, Back);
        canvas.cdc().SetBkColor(OwnBarColor);
        CRect rect(0, 0, 40, 20);
        m_pLook->OnDrawBarBorder(Dc(canvas), &bar, rect);
        EXPECT_EQ(c.rectAfter, rect) << c.name;
        for (const Pixel& p : c.pixels) EXPECT_RGB(p.clr, canvas.Pixel(p.x, p.y)) << c.name << " " << p.x << "," << p.y;
        if (c.pixels.empty()) {
            EXPECT_EQ(0, canvas.CountOther(Back)) << c.name;
        }
        EXPECT_RGB(OwnBarColor, canvas.cdc().GetBkColor()) << "the DC's background colour comes back, " << c.name;
        bar.DestroyWindow();
    }
}

// ---- Gripper (25) and separator (26) -----------------------------------------------

TEST_F(BaseLookBars, GripperIsTwoLinesOrOneInLook2000) {
    // A horizontal bar's gripper: vertical lines across a 20 x 30 rectangle.
    DibCanvas plain(20, 30, Back);
    m_pLook->OnDrawBarGripper(Dc(plain), CRect(0, 0, 20, 30), TRUE, NULL);
    // First line x 8..10 from y 2 to 27, the second 4 pixels to the right.
    for (int x0 : {8, 12}) {
        EXPECT_RGB(Hilite, plain.Pixel(x0, 10)) << x0;
        EXPECT_RGB(Back, plain.Pixel(x0 + 1, 10)) << x0;
        EXPECT_RGB(Shadow, plain.Pixel(x0 + 2, 10)) << x0;
        EXPECT_RGB(Hilite, plain.Pixel(x0, 27)) << "the extra highlight pixel, line " << x0;
        EXPECT_RGB(Shadow, plain.Pixel(x0 + 1, 27)) << x0;
    }
    EXPECT_EQ(0, plain.CountOther(Back, CRect(0, 0, 20, 2)));
    EXPECT_EQ(0, plain.CountOther(Back, CRect(0, 28, 20, 30)));
    EXPECT_EQ(0, plain.CountOther(Back, CRect(11, 0, 12, 30)));
    EXPECT_EQ(0, plain.CountOther(Back, CRect(15, 0, 20, 30)));

    m_pLook->SetLook2000(TRUE);
    DibCanvas look2000(20, 30, Back);
    m_pLook->OnDrawBarGripper(Dc(look2000), CRect(0, 0, 20, 30), TRUE, NULL);
    // One line x 9..11 from y 3 to 26, no extra pixel.
    EXPECT_EQ(CRect(9, 3, 12, 27), BoxOfOther(look2000, CRect(0, 0, 20, 30), Back));
    EXPECT_RGB(Hilite, look2000.Pixel(9, 10));
    EXPECT_RGB(Shadow, look2000.Pixel(11, 10));
    EXPECT_RGB(Shadow, look2000.Pixel(9, 26)) << "no extra highlight pixel";

    // A vertical bar's gripper: horizontal lines, the extra pixel at the right end.
    m_pLook->SetLook2000(FALSE);
    DibCanvas vertical(30, 20, Back);
    m_pLook->OnDrawBarGripper(Dc(vertical), CRect(0, 0, 30, 20), FALSE, NULL);
    // top 1, left 2, right 28; first line y (1 + 20) / 2 - 2 = 8.
    for (int y0 : {8, 12}) {
        EXPECT_RGB(Hilite, vertical.Pixel(10, y0)) << y0;
        EXPECT_RGB(Shadow, vertical.Pixel(10, y0 + 2)) << y0;
        EXPECT_RGB(Hilite, vertical.Pixel(27, y0)) << y0;
    }
    EXPECT_EQ(0, vertical.CountOther(Back, CRect(0, 0, 2, 20)));
}

TEST_F(BaseLookBars, GripperOfADialogLookBarUsesTheButtonColours) {
    const COLORREF ThemeHilite = RGB(240, 200, 200);
    g_QelGlobalData.clrThemeHilite = ThemeHilite;
    TestBar bar;
    DibCanvas theme(20, 30, Back);
    m_pLook->OnDrawBarGripper(Dc(theme), CRect(0, 0, 20, 30), TRUE, &bar);
    EXPECT_RGB(ThemeHilite, theme.Pixel(8, 10));

    bar.SetDialogLook(TRUE);
    DibCanvas dialog(20, 30, Back);
    m_pLook->OnDrawBarGripper(Dc(dialog), CRect(0, 0, 20, 30), TRUE, &bar);
    EXPECT_RGB(Hilite, dialog.Pixel(8, 10));
}

TEST_F(BaseLookBars, SeparatorIsATwoPixelStripAtTheMiddle) {
    DibCanvas horizontal(16, 20, Back);
    m_pLook->OnDrawSeparator(Dc(horizontal), NULL, CRect(3, 0, 13, 20), TRUE);
    // (3 + 13) / 2 - 1 = 7: columns 7 and 8.
    EXPECT_EQ(CRect(7, 0, 9, 20), BoxOfOther(horizontal, CRect(0, 0, 16, 20), Back));
    EXPECT_RGB(Shadow, horizontal.Pixel(7, 10));
    EXPECT_RGB(Hilite, horizontal.Pixel(8, 10));

    DibCanvas vertical(20, 16, Back);
    m_pLook->OnDrawSeparator(Dc(vertical), NULL, CRect(0, 4, 20, 13), FALSE);
    // 4 + 9 / 2 - 1 = 7: rows 7 and 8.
    EXPECT_EQ(CRect(0, 7, 20, 9), BoxOfOther(vertical, CRect(0, 0, 20, 16), Back));
    EXPECT_RGB(Shadow, vertical.Pixel(10, 7));
    EXPECT_RGB(Hilite, vertical.Pixel(10, 8));

    // On glass: one shadow line through the middle.
    TestBar bar;
    bar.SetGlass(TRUE);
    DibCanvas glass(16, 20, Back);
    m_pLook->OnDrawSeparator(Dc(glass), &bar, CRect(3, 0, 13, 20), TRUE);
    EXPECT_EQ(CRect(8, 0, 9, 20), BoxOfOther(glass, CRect(0, 0, 16, 20), Back));
    EXPECT_EQ(20, glass.Count(Shadow));
    EXPECT_RGB(Shadow, m_pLook->GetImageEditorGridColor());
}

// ---- Bar background (20) and the background of a bar's children (21) --------------

TEST_F(BaseLookBars, BarBackgroundByKindOfBar) {
    const COLORREF ThemeFace = RGB(222, 210, 200);
    const COLORREF ThemeShadow = RGB(150, 140, 130);
    g_QelGlobalData.clrThemeFace = ThemeFace;
    g_QelGlobalData.clrThemeShadow = ThemeShadow;
    g_QelGlobalData.brThemeFace.DeleteObject();
    g_QelGlobalData.brThemeFace.CreateSolidBrush(ThemeFace);

    TestBar plain, dialog, glass;
    dialog.SetDialogLook(TRUE);
    glass.SetGlass(TRUE);
    CQelPOutlookBarPane outlook;
    CQelPCaptionBar caption, captionOwn, message;
    captionOwn.m_clrBarBackground = OwnBarColor;
    message.m_bIsMessageBarMode = TRUE;
    message.m_clrBarBackground = OwnBarColor;
    CQelPPopupMenuBar menuBar, menuBarWindow;
    menuBarWindow.m_bWindowBackground = TRUE;

    struct Case {
        const char* name;
        CQelPBaseControlBar* pBar;
        COLORREF clrFill;
    } cases[] = {
        {"no bar", NULL, ThemeFace},
        {"plain bar", &plain, ThemeFace},
        {"dialog look", &dialog, Face},
        {"on glass", &glass, RGB(0, 0, 0)},
        {"outlook pane", &outlook, Shadow},
        {"caption bar", &caption, ThemeShadow},
        {"caption bar with its own colour", &captionOwn, OwnBarColor},
        {"message bar", &message, ThemeFace},
        {"popup menu bar", &menuBar, ThemeFace},
        {"popup menu bar on the window brush", &menuBarWindow, Window},
    };
    for (const Case& c : cases) {
        // The clip rectangle is filled; glass and outlook panes fill the client rectangle.
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnFillBarBackground(Dc(canvas), c.pBar, CRect(0, 0, 30, 20), CRect(5, 5, 15, 10), FALSE);
        EXPECT_RGB(c.clrFill, canvas.Pixel(7, 7)) << c.name;
        const bool bWhole = c.pBar == &glass || c.pBar == &outlook;
        EXPECT_RGB(bWhole ? c.clrFill : Back, canvas.Pixel(20, 15)) << c.name;

        // An empty clip rectangle fills the client rectangle, for caption bars
        // and popup menu bars too: a control bar's non-client painting passes
        // an empty clip, and a bar that filled only that empty rectangle would
        // leave its non-client band unpainted (stale pixels).
        DibCanvas whole(30, 20, Back);
        m_pLook->OnFillBarBackground(Dc(whole), c.pBar, CRect(0, 0, 30, 20), CRect(0, 0, 0, 0), FALSE);
        EXPECT_EQ(0, whole.CountOther(c.clrFill)) << c.name;
    }

    // Under high contrast the outlook pane and the caption bar take the face brush.
    PinDisplay(32, TRUE);
    for (CQelPBaseControlBar* pBar : {(CQelPBaseControlBar*)&outlook, (CQelPBaseControlBar*)&captionOwn}) {
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnFillBarBackground(Dc(canvas), pBar, CRect(0, 0, 30, 20), CRect(0, 0, 0, 0), FALSE);
        EXPECT_EQ(0, canvas.CountOther(g_QelGlobalData.clrThemeFace)) << pBar->GetRuntimeClass()->m_lpszClassName;
    }
}

TEST_F(BaseLookBars, BarInAClassLibraryReBarTakesTheThemedFill) {
    TestWindow host;
    CReBar rebar;
    ASSERT_TRUE(
        rebar.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 40), host.Wnd(), 1));
    TestBar bar;
    ASSERT_TRUE(bar.CreateIn(&rebar, CRect(0, 0, 40, 20), CBRS_TOP));

    // Without the rebar theme the themed fill is the face brush.
    DibCanvas canvas(40, 20, Back);
    m_pLook->OnFillBarBackground(Dc(canvas), &bar, CRect(0, 0, 40, 20), CRect(0, 0, 10, 10), FALSE);
    EXPECT_EQ(0, canvas.CountOther(Face)) << "the client rectangle, not the clip";

    // With the theme the rebar background is drawn by part.
    const HTHEME hRebar = m_pLook->OpenSpyTheme(PlainLook::Rebar);
    m_pLook->OnFillBarBackground(Dc(canvas), &bar, CRect(0, 0, 40, 20), CRect(0, 0, 10, 10), FALSE);
    ASSERT_FALSE(ThemeSpy::calls.empty());
    EXPECT_EQ(hRebar, ThemeSpy::calls.back().hTheme);

    // A plain bar beside it does not ask the theme.
    ThemeSpy::calls.clear();
    TestBar other;
    ASSERT_TRUE(other.CreateIn(host.Wnd(), CRect(0, 50, 40, 70), CBRS_TOP));
    m_pLook->OnFillBarBackground(Dc(canvas), &other, CRect(0, 0, 40, 20), CRect(0, 0, 0, 0), FALSE);
    EXPECT_TRUE(ThemeSpy::calls.empty());
}

TEST_F(BaseLookBars, ChildOfABarShowsTheBarsBackgroundAligned) {
    TestWindow host;
    CQelPCaptionBar bar;
    bar.m_clrBarBackground = OwnBarColor;
    ASSERT_TRUE(bar.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), host.Wnd(), 100));
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(10, 5, 30, 15), &bar, 1));

    // The canvas stands for the child's DC; a clip region and an origin of the caller's own.
    DibCanvas canvas(40, 20, Back);
    CDC* pDC = Dc(canvas);
    CRgn callerClip;
    callerClip.CreateRectRgn(0, 0, 35, 18);
    pDC->SelectClipRgn(&callerClip);
    ASSERT_TRUE(m_pLook->OnFillReBarChildBackground(&child, pDC, NULL));

    // The caption bar keeps a border strip of 4 pixels above and below its
    // client area, which is (0, 0, 40, 12) and lies at (-10, -5, 30, 7) in the child.
    CRect rectBarClient;
    bar.GetClientRect(rectBarClient);
    ASSERT_EQ(CRect(0, 0, 40, 12), rectBarClient);
    EXPECT_EQ(0, canvas.CountOther(OwnBarColor, CRect(0, 0, 30, 7)));
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(30, 0, 40, 20)));
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 7, 40, 20)));
    CPoint ptOrg;
    ::GetWindowOrgEx(canvas.dc(), &ptOrg);
    EXPECT_EQ(CPoint(0, 0), ptOrg);
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    EXPECT_EQ(CRect(0, 0, 35, 18), rectClip);

    // A clip rectangle narrows the fill and the caller's clip comes back.
    DibCanvas clipped(40, 20, Back);
    const RECT rectNarrow = {0, 0, 8, 6};
    ASSERT_TRUE(m_pLook->OnFillReBarChildBackground(&child, Dc(clipped), &rectNarrow));
    EXPECT_EQ(8 * 6, clipped.Count(OwnBarColor));
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(0, ::GetClipRgn(clipped.dc(), hRgn)) << "the caller had no clip region";
    ::DeleteObject(hRgn);

    // Beside a window that is no bar, or in a dialog bar with its own background: FALSE.
    CWnd stray;
    ASSERT_TRUE(stray.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD, CRect(0, 0, 10, 10), host.Wnd(), 2));
    DibCanvas untouched(40, 20, Back);
    EXPECT_FALSE(m_pLook->OnFillReBarChildBackground(&stray, Dc(untouched), NULL));
    CQelPDialogBar dialogBar;
    dialogBar.m_bHasOwnBackground = TRUE;
    ASSERT_TRUE(dialogBar.Create(NULL, WS_CHILD, CRect(0, 30, 40, 50), host.Wnd(), 101));
    CWnd inDialogBar;
    ASSERT_TRUE(inDialogBar.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD, CRect(0, 0, 10, 10), &dialogBar, 3));
    EXPECT_FALSE(m_pLook->OnFillReBarChildBackground(&inDialogBar, Dc(untouched), NULL));
    dialogBar.m_bHasOwnBackground = FALSE;
    EXPECT_TRUE(m_pLook->OnFillReBarChildBackground(&inDialogBar, Dc(untouched), NULL));
    EXPECT_EQ(0, untouched.CountOther(Face, CRect(0, 0, 40, 20)));
    inDialogBar.DestroyWindow();
    stray.DestroyWindow();
    child.DestroyWindow();
}

// ---- Docking captions and caption buttons (29-33, 76-78) ---------------------------

TEST_F(BaseLookBars, DockingCaptionFillAndTitle) {
    QelGlobalData& gd = g_QelGlobalData;
    DibCanvas canvas(40, 16, Back);
    EXPECT_RGB(gd.clrCaptionText,
               m_pLook->OnFillDockingBarCaption(Dc(canvas), NULL, TRUE, CRect(0, 0, 40, 16), CRect(30, 0, 40, 16)));
    EXPECT_EQ(0, canvas.CountOther(gd.clrActiveCaption));
    EXPECT_RGB(gd.clrInactiveCaptionText,
               m_pLook->OnFillDockingBarCaption(Dc(canvas), NULL, FALSE, CRect(0, 0, 40, 16), CRect(30, 0, 40, 16)));
    EXPECT_EQ(0, canvas.CountOther(gd.clrInactiveCaption));

    EXPECT_TRUE(m_pLook->QueryCaptionLook(0));
    EXPECT_EQ(0, m_pLook->GetDockingCaptionExtraHeight());
    EXPECT_RGB(gd.clrActiveCaptionGradient, m_pLook->GetActiveCaptionGradientColor(0));
    EXPECT_EQ(CSize(0, 0), m_pLook->GetButtonExtraBorder());
    EXPECT_EQ(CSize(0, 0), m_pLook->GetCaptionButtonExtraBorder());

    // The title is cut with an ellipsis on one line.
    DibCanvas title(40, 16, Face);
    title.cdc().SetTextColor(Text);
    title.cdc().SetBkMode(TRANSPARENT);
    m_pLook->OnDrawCaptionText(Dc(title), NULL, TRUE, _T("A very long pane title"), CRect(0, 0, 40, 16));
    DibCanvas reference(40, 16, Face);
    reference.cdc().SetTextColor(Text);
    reference.cdc().SetBkMode(TRANSPARENT);
    CRect rect(0, 0, 40, 16);
    reference.cdc().DrawText(_T("A very long pane title"), rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    EXPECT_TRUE(title.SameColors(reference));
    EXPECT_GT(title.CountOther(Face), 0);
}

TEST_F(BaseLookBars, CaptionButtonFramesAndGlyphByState) {
    // A black button text, so that the grey, black and white glyphs differ.
    PinDisplayWithBlackButtonText();
    CQelPCaptionButton idle(HTCLOSE);
    const CRect rect = idle.GetRect();
    ASSERT_EQ(CPoint(0, 0), rect.TopLeft());
    const int r = rect.right - 1, b = rect.bottom - 1;
    const CRect inside(2, 2, r - 1, b - 1);
    auto draw = [&](CQelPCaptionButton& button, BOOL bDisabled, int nImageId = -1) {
        auto canvas = std::make_unique<DibCanvas>(rect.Width(), rect.Height(), Back);
        m_pLook->OnDrawCaptionButton(&canvas->cdc(), &button, TRUE, TRUE, FALSE, bDisabled, nImageId);
        return canvas;
    };

    auto raised = draw(idle, FALSE);
    EXPECT_RGB(Light, raised->Pixel(0, 0));
    EXPECT_RGB(DkShadow, raised->Pixel(r, b));
    EXPECT_RGB(Hilite, raised->Pixel(1, 1));
    EXPECT_RGB(Shadow, raised->Pixel(r - 1, b - 1));
    const CRect glyph = BoxOfOther(*raised, inside, Face);
    ASSERT_FALSE(glyph.IsRectEmpty()) << "the close glyph";

    // Pushed and focused (or dropped): sunken frames, the glyph one pixel down and right.
    for (int nCase = 0; nCase < 2; nCase++) {
        CQelPCaptionButton pushed(HTCLOSE);
        pushed.m_bPushed = TRUE;
        (nCase == 0 ? pushed.m_bFocused : pushed.m_bDroppedDown) = TRUE;
        auto sunken = draw(pushed, FALSE);
        EXPECT_RGB(DkShadow, sunken->Pixel(0, 0)) << nCase;
        EXPECT_RGB(Light, sunken->Pixel(r, b)) << nCase;
        EXPECT_RGB(DkShadow, sunken->Pixel(1, 1)) << nCase;
        EXPECT_RGB(Hilite, sunken->Pixel(r - 1, b - 1)) << nCase;
        CRect moved = glyph;
        moved.OffsetRect(1, 1);
        EXPECT_EQ(moved, BoxOfOther(*sunken, inside, Face)) << nCase;
    }

    // Pushed only: the raised frames, the glyph in place.
    CQelPCaptionButton pushedOnly(HTCLOSE);
    pushedOnly.m_bPushed = TRUE;
    EXPECT_TRUE(draw(pushedOnly, FALSE)->SameColors(*raised));

    // Disabled: the grey glyph, no frames.
    auto disabled = draw(idle, TRUE);
    EXPECT_RGB(Back, disabled->Pixel(0, 0));
    EXPECT_RGB(Face, disabled->Pixel(1, 1));
    DibCanvas grey(rect.Width(), rect.Height(), Back);
    grey.cdc().FillRect(CRect(1, 1, r, b), &g_QelGlobalData.brThemeFace);
    CQelPMenuImages::DrawCentered(&grey.cdc(), CQelPMenuImages::IdClose, rect, CQelPMenuImages::ImageGray);
    EXPECT_TRUE(disabled->SameColors(grey));
    // Enabled on the light face: the black glyph, not the grey or the white one.
    auto glyphOnly = [&](int nVariant) {
        auto canvas = std::make_unique<DibCanvas>(rect.Width(), rect.Height(), Face);
        CQelPMenuImages::DrawCentered(&canvas->cdc(), CQelPMenuImages::IdClose, rect, nVariant);
        return canvas;
    };
    auto black = glyphOnly(CQelPMenuImages::ImageBlack);
    auto sameInside = [&](const DibCanvas& a, const DibCanvas& b) {
        for (int y = inside.top; y < inside.bottom; y++)
            for (int x = inside.left; x < inside.right; x++)
                if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        return true;
    };
    ASSERT_FALSE(sameInside(*black, *glyphOnly(CQelPMenuImages::ImageGray)));
    ASSERT_FALSE(sameInside(*black, *glyphOnly(CQelPMenuImages::ImageWhite)));
    EXPECT_TRUE(sameInside(*raised, *black));

    // No glyph when the button has none (-1): fill and frames stay.
    CQelPCaptionButton noGlyph(HTNOWHERE);
    ASSERT_EQ(-1, noGlyph.GetIconID(TRUE, FALSE));
    auto empty = draw(noGlyph, FALSE);
    EXPECT_EQ(0, empty->CountOther(Face, inside));
    EXPECT_RGB(Light, empty->Pixel(0, 0));
    // An explicit glyph overrides the button's own.
    auto pinned = draw(noGlyph, FALSE, CQelPMenuImages::IdPinHorz);
    EXPECT_GT(pinned->CountOther(Face, inside), 0);

    // Look2000: no frame while idle, one raised frame when focused.
    m_pLook->SetLook2000(TRUE);
    auto flat = draw(idle, FALSE);
    EXPECT_RGB(Back, flat->Pixel(0, 0));
    EXPECT_RGB(Face, flat->Pixel(1, 1));
    CQelPCaptionButton focused(HTCLOSE);
    focused.m_bFocused = TRUE;
    auto hot = draw(focused, FALSE);
    EXPECT_RGB(Hilite, hot->Pixel(0, 0));
    EXPECT_RGB(Shadow, hot->Pixel(r, b));
    EXPECT_RGB(Face, hot->Pixel(1, 1));
    m_pLook->SetLook2000(FALSE);

    // On a dark face the glyph turns white.
    const COLORREF darkFace = RGB(40, 40, 40);
    std::vector<int> darkColors;
    for (const int* p = PinnedSysColors(); p[0] >= 0; p += 2) {
        darkColors.push_back(p[0]);
        darkColors.push_back(p[0] == COLOR_BTNTEXT ? (int)RGB(0, 0, 0) : p[0] == COLOR_BTNFACE ? (int)darkFace : p[1]);
    }
    darkColors.push_back(-1);
    m_pDisplay.reset();
    m_pDisplay.reset(new flatlook::ScopedDisplay(32, FALSE, darkColors.data()));
    m_pLook->OnUpdateSystemColors();
    WarmUpMenuGlyphs();
    ASSERT_EQ(flatlook::Rgb(darkFace), flatlook::Rgb(g_QelGlobalData.clrThemeFace));
    auto onDark = draw(idle, FALSE);
    DibCanvas white(rect.Width(), rect.Height(), darkFace);
    CQelPMenuImages::DrawCentered(&white.cdc(), CQelPMenuImages::IdClose, rect, CQelPMenuImages::ImageWhite);
    DibCanvas blackOnDark(rect.Width(), rect.Height(), darkFace);
    CQelPMenuImages::DrawCentered(&blackOnDark.cdc(), CQelPMenuImages::IdClose, rect, CQelPMenuImages::ImageBlack);
    ASSERT_FALSE(sameInside(white, blackOnDark));
    EXPECT_TRUE(sameInside(*onDark, white));
}

TEST_F(BaseLookBars, DockingScrollButtonIsAnIdleCaptionButton) {
    CQelPCaptionButton button(HTMINBUTTON);
    const CRect rect = button.GetRect();
    const CRect inside(2, 2, rect.right - 2, rect.bottom - 2);
    DibCanvas scroll(rect.Width(), rect.Height(), Back);
    m_pLook->OnDrawDockingBarScrollButton(Dc(scroll), &button);
    DibCanvas caption(rect.Width(), rect.Height(), Back);
    m_pLook->OnDrawCaptionButton(Dc(caption), &button, FALSE, FALSE, FALSE, FALSE, -1);
    EXPECT_TRUE(scroll.SameColors(caption));
    EXPECT_GT(scroll.CountOther(Face, inside), 0);

    CQelPCaptionButton noGlyph(HTNOWHERE);
    DibCanvas empty(rect.Width(), rect.Height(), Back);
    m_pLook->OnDrawDockingBarScrollButton(Dc(empty), &noGlyph);
    EXPECT_EQ(0, empty.CountOther(Face, inside));
}

TEST_F(BaseLookBars, MenuSystemButtonIsTheSystemsCaptionButton) {
    const CRect rect(0, 0, 18, 16);
    struct Case {
        UINT uiCommand;
        UINT nStyle;
        bool bDrawn;
        UINT uiState;
    } cases[] = {
        {SC_CLOSE, 0, true, DFCS_CAPTIONCLOSE},
        {SC_MINIMIZE, TBBS_DISABLED, true, DFCS_CAPTIONMIN | DFCS_INACTIVE},
        {SC_RESTORE, TBBS_PRESSED, true, DFCS_CAPTIONRESTORE | DFCS_PUSHED},
        {SC_MAXIMIZE, 0, false, 0},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(18, 16, Back);
        m_pLook->OnDrawMenuSystemButton(Dc(canvas), rect, c.uiCommand, c.nStyle, FALSE);
        DibCanvas reference(18, 16, Back);
        if (c.bDrawn) {
            CRect r = rect;
            reference.cdc().DrawFrameControl(r, DFC_CAPTION, c.uiState);
            EXPECT_GT(canvas.CountOther(Back), 0) << std::hex << c.uiCommand;
        }
        EXPECT_TRUE(canvas.SameColors(reference)) << std::hex << c.uiCommand;
    }
}

// ---- Slider (168) --------------------------------------------------------------------

TEST_F(BaseLookBars, SliderFrameFacesTheContentInAutoHideMode) {
    TestWindow host;
    struct Case {
        DWORD dwAlign;
        CRect line;  // in the 10 x 40 slider; empty: none
        COLORREF clr;
    } cases[] = {
        {CBRS_ALIGN_LEFT, CRect(9, 0, 10, 40), DkShadow},
        {CBRS_ALIGN_RIGHT, CRect(0, 0, 1, 40), Hilite},
        {CBRS_ALIGN_TOP, CRect(0, 39, 10, 40), DkShadow},
        {CBRS_ALIGN_BOTTOM, CRect(0, 0, 10, 1), Hilite},
        {0, CRect(0, 0, 0, 0), Face},
    };
    for (const Case& c : cases) {
        CQelPSlider slider;
        ASSERT_TRUE(slider.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 40),
                                    host.Wnd(), 5));
        slider.SetBarStyle(c.dwAlign);
        DibCanvas canvas(10, 40, Back);
        m_pLook->OnDrawSlider(Dc(canvas), &slider, CRect(0, 0, 10, 40), TRUE);
        EXPECT_EQ(c.line.Width() * c.line.Height(), canvas.Count(c.clr, c.line)) << c.dwAlign;
        EXPECT_EQ(10 * 40 - c.line.Width() * c.line.Height(), canvas.Count(Face)) << c.dwAlign;

        DibCanvas docked(10, 40, Back);
        m_pLook->OnDrawSlider(Dc(docked), &slider, CRect(0, 0, 10, 40), FALSE);
        EXPECT_EQ(0, docked.CountOther(Face)) << "no frame outside the auto-hide mode";
        slider.DestroyWindow();
    }
}

// ---- Mini frames and floating toolbars (133-135) -----------------------------------

TEST_F(BaseLookBars, MiniFrameCaptionIsActiveWithAToolbar) {
    QelGlobalData& gd = g_QelGlobalData;
    ASSERT_NE(gd.clrActiveCaption, gd.clrInactiveCaption);
    MiniFrame empty;
    DibCanvas canvas(40, 16, Back);
    EXPECT_RGB(gd.clrInactiveCaptionText,
               m_pLook->OnFillMiniFrameCaption(Dc(canvas), CRect(0, 0, 40, 16), &empty, FALSE));
    EXPECT_EQ(0, canvas.CountOther(gd.clrInactiveCaption));
    EXPECT_RGB(gd.clrCaptionText, m_pLook->OnFillMiniFrameCaption(Dc(canvas), CRect(0, 0, 40, 16), &empty, TRUE));
    EXPECT_EQ(0, canvas.CountOther(gd.clrActiveCaption));

    // A frame that holds a toolbar takes the active colours even when inactive.
    MiniFrame holder;
    CQelPToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&holder, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    holder.AddControlBar(&toolBar);
    ASSERT_EQ(&toolBar, holder.GetControlBar());
    EXPECT_RGB(gd.clrCaptionText, m_pLook->OnFillMiniFrameCaption(Dc(canvas), CRect(0, 0, 40, 16), &holder, FALSE));
    EXPECT_EQ(0, canvas.CountOther(gd.clrActiveCaption));

    // Another bar does not.
    MiniFrame paneHolder;
    TestBar pane;
    ASSERT_TRUE(pane.CreateIn(&paneHolder, CRect(0, 0, 40, 20), CBRS_TOP));
    paneHolder.AddControlBar(&pane);
    EXPECT_RGB(gd.clrInactiveCaptionText,
               m_pLook->OnFillMiniFrameCaption(Dc(canvas), CRect(0, 0, 40, 16), &paneHolder, FALSE));
}

TEST_F(BaseLookBars, MiniFrameBorderMarksItsHighlightState) {
    struct Case {
        int nState;
        COLORREF clrOuterTopLeft, clrInnerBottomRight;
    } cases[] = {
        {0, Face, Shadow},
        {1, RGB(127, 0, 0), RGB(127, 0, 0)},
        {2, RGB(0, 0, 127), RGB(0, 0, 127)},
    };
    for (const Case& c : cases) {
        CQelPMiniFrameWnd frame;
        frame.m_nHighlightState = c.nState;
        DibCanvas canvas(30, 30, Back);
        m_pLook->OnDrawMiniFrameBorder(Dc(canvas), &frame, CRect(0, 0, 30, 30), CRect(4, 4, 4, 4));
        EXPECT_RGB(c.clrOuterTopLeft, canvas.Pixel(0, 10)) << c.nState;
        EXPECT_RGB(c.clrOuterTopLeft, canvas.Pixel(10, 0)) << c.nState;
        EXPECT_RGB(DkShadow, canvas.Pixel(29, 10)) << c.nState;
        EXPECT_RGB(Hilite, canvas.Pixel(1, 10)) << c.nState;
        EXPECT_RGB(c.clrInnerBottomRight, canvas.Pixel(28, 10)) << c.nState;
        EXPECT_RGB(c.clrInnerBottomRight, canvas.Pixel(10, 28)) << c.nState;
        // The rest of the 4-pixel band in the face colour; the interior untouched.
        for (int d : {2, 3}) {
            EXPECT_RGB(Face, canvas.Pixel(d, 10)) << c.nState << " " << d;
            EXPECT_RGB(Face, canvas.Pixel(29 - d, 10)) << c.nState << " " << d;
        }
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(4, 4, 26, 26))) << c.nState;
    }
}

TEST_F(BaseLookBars, FloatingToolbarBorderIsThreeFrames) {
    DibCanvas canvas(30, 20, Back);
    m_pLook->OnDrawFloatingToolbarBorder(Dc(canvas), NULL, CRect(0, 0, 30, 20), CRect(3, 3, 3, 3));
    EXPECT_RGB(Face, canvas.Pixel(0, 10));
    EXPECT_RGB(DkShadow, canvas.Pixel(29, 10));
    EXPECT_RGB(Hilite, canvas.Pixel(1, 10));
    EXPECT_RGB(Shadow, canvas.Pixel(28, 10));
    EXPECT_RGB(Face, canvas.Pixel(2, 10));
    EXPECT_RGB(Face, canvas.Pixel(27, 10));
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(3, 3, 27, 17)));
}

// ---- A real toolbar printed under the base look ---------------------------------------

TEST_F(BaseLookBars, PrintedDockedToolbarShowsItsBorderAndGripper) {
    TestWindow host;
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_ANY | CBRS_GRIPPER, 7));
    bar.SetControlBarStyle(QelCBRS_FLOAT);
    bar.SetWindowPos(NULL, 0, 0, 120, 30, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    CRect rectWindow;
    bar.GetWindowRect(rectWindow);
    ASSERT_EQ(CSize(120, 30), rectWindow.Size());

    DibCanvas canvas(120, 30, Back);
    RenderByPrint(bar.GetSafeHwnd(), canvas, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_RGB(gd.clrThemeHilite, canvas.Pixel(0, 15)) << "left border";
    EXPECT_RGB(gd.clrThemeHilite, canvas.Pixel(60, 0)) << "top border";
    EXPECT_RGB(gd.clrThemeShadow, canvas.Pixel(119, 15)) << "right border";
    EXPECT_RGB(gd.clrThemeShadow, canvas.Pixel(60, 29)) << "bottom border";
    EXPECT_EQ(0, canvas.Count(Back)) << "the whole window is painted";

    // The gripper's lines sit in the non-client strip at the bar's start.
    const CRect rectGripper = CRect(1, 1, 9, 29);
    EXPECT_GT(canvas.Count(gd.clrThemeShadow, rectGripper), 0);
    EXPECT_GT(canvas.Count(gd.clrThemeHilite, rectGripper), 0);
}
