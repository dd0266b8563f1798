// Base look: the caption (message) bar, the outlook bar, auto-hide buttons,
// smart-docking colours, application desktop bars and desktop-alert pop-up
// windows (slots 79, 80, 82, 83, 90-96, 206-211, 221, 222, 229-240), drawn
// into a DIB with the display pinned.
#include "BaseLookFixture.h"
#include "CQelPCaptionBar.h"
#include "CQelPDrawManager.h"
#include "CQelPPopupWindow.h"
#include "TestWindow.h"

using namespace baselook;

namespace {

constexpr COLORREF OwnPaneColor = RGB(60, 160, 220);

// Theme colours of another look for the scope (as the flat looks set them);
// the display record's own come back afterwards.
class ThemeColoursScope {
public:
    ThemeColoursScope() {
        QelGlobalData& gd = g_QelGlobalData;
        gd.clrThemeText = RGB(70, 70, 70);
        gd.clrThemeFace = RGB(239, 239, 239);
        gd.brThemeFace.DeleteObject();
        gd.brThemeFace.CreateSolidBrush(gd.clrThemeFace);
    }
    ~ThemeColoursScope() { g_QelGlobalData.RefreshSystemColors(); }
};

}  // namespace

class BaseLookPanes : public BaseLookTest {};

// ---- Caption bar (79, 80, 82, 83) ---------------------------------------------------

TEST_F(BaseLookPanes, CaptionBarTextColour) {
    CQelPCaptionBar bar, message;
    message.m_bIsMessageBarMode = TRUE;
    EXPECT_RGB(Window, m_pLook->GetCaptionBarTextColor(&bar));
    EXPECT_RGB(::GetSysColor(COLOR_INFOTEXT), m_pLook->GetCaptionBarTextColor(&message));
    {
        ThemeColoursScope theme;
        EXPECT_RGB(::GetSysColor(COLOR_INFOTEXT), m_pLook->GetCaptionBarTextColor(&message))
            << "the system's info text whatever the theme colours";
        EXPECT_RGB(Window, m_pLook->GetCaptionBarTextColor(&bar));
    }
    PinDisplay(32, TRUE);
    EXPECT_RGB(g_QelGlobalData.clrThemeText, m_pLook->GetCaptionBarTextColor(&message));
    EXPECT_RGB(g_QelGlobalData.clrThemeText, m_pLook->GetCaptionBarTextColor(&bar));
}

TEST_F(BaseLookPanes, CaptionBarBackground) {
    CQelPCaptionBar bar;
    DibCanvas info(40, 20, Back);
    m_pLook->OnDrawCaptionBarBackground(Dc(info), &bar, CRect(0, 0, 40, 20));
    const COLORREF InfoBk = ::GetSysColor(COLOR_INFOBK);
    EXPECT_EQ(0, info.CountOther(InfoBk, CRect(2, 2, 38, 18)));
    EXPECT_RGB(Shadow, info.Pixel(0, 10));
    EXPECT_RGB(Hilite, info.Pixel(39, 10));
    EXPECT_RGB(Hilite, info.Pixel(1, 10));
    EXPECT_RGB(Shadow, info.Pixel(38, 10));

    bar.m_clrBarBackground = OwnPaneColor;
    DibCanvas own(40, 20, Back);
    m_pLook->OnDrawCaptionBarBackground(Dc(own), &bar, CRect(0, 0, 40, 20));
    const COLORREF Frame = CQelPDrawManager::ScaleColorPercent(OwnPaneColor, 80);
    EXPECT_EQ(0, own.CountOther(OwnPaneColor, CRect(1, 1, 39, 19)));
    EXPECT_EQ(2 * 40 + 2 * 18, own.Count(Frame));
}

TEST_F(BaseLookPanes, CaptionBarButtonsOfAMessageBar) {
    CQelPCaptionBar bar, message;
    message.m_bIsMessageBarMode = TRUE;
    const CRect rect(0, 0, 20, 12);

    DibCanvas canvas(20, 12, Back);
    EXPECT_EQ(QelNoColor, m_pLook->OnFillCaptionBarButton(Dc(canvas), &bar, rect, FALSE, TRUE, FALSE, FALSE, FALSE));
    EXPECT_EQ(0, canvas.CountOther(Back));
    EXPECT_RGB(g_QelGlobalData.clrThemeText,
               m_pLook->OnFillCaptionBarButton(Dc(canvas), &message, rect, FALSE, FALSE, FALSE, FALSE, FALSE));
    EXPECT_EQ(0, canvas.CountOther(Face));
    EXPECT_RGB(GrayText, m_pLook->OnFillCaptionBarButton(Dc(canvas), &message, rect, FALSE, FALSE, TRUE, FALSE, TRUE));

    struct Case {
        CQelPCaptionBar* pBar;
        BOOL bPressed, bHighlighted;
        COLORREF clrTopLeft, clrBottomRight;
    } cases[] = {
        {&bar, TRUE, FALSE, DkShadow, Hilite},    {&bar, FALSE, TRUE, Hilite, DkShadow},
        {&bar, FALSE, FALSE, Back, Back},         {&message, FALSE, FALSE, Hilite, DkShadow},
        {&message, TRUE, TRUE, DkShadow, Hilite},
    };
    for (const Case& c : cases) {
        DibCanvas border(20, 12, Back);
        m_pLook->OnDrawCaptionBarButtonBorder(Dc(border), c.pBar, rect, c.bPressed, c.bHighlighted, FALSE, FALSE,
                                              FALSE);
        EXPECT_RGB(c.clrTopLeft, border.Pixel(0, 5)) << c.bPressed << c.bHighlighted;
        EXPECT_RGB(c.clrBottomRight, border.Pixel(19, 5)) << c.bPressed << c.bHighlighted;
    }
}

// ---- Outlook bar (90-96) ---------------------------------------------------------------

TEST_F(BaseLookPanes, OutlookBarParts) {
    COLORREF clrText = 0;
    DibCanvas scroll(20, 12, Back);
    EXPECT_RGB(Text, m_pLook->OnFillOutlookScrollButton(Dc(scroll), CRect(0, 0, 20, 12), TRUE, FALSE, clrText));
    EXPECT_RGB(Text, clrText);
    EXPECT_EQ(0, scroll.CountOther(Face));

    struct Case {
        BOOL bHighlighted, bPressed;
        COLORREF outer[2], inner[2];  // top-left, bottom-right; inner Back: one frame only
    } cases[] = {
        {TRUE, TRUE, {DkShadow, Face}, {Shadow, Hilite}},
        {TRUE, FALSE, {Face, DkShadow}, {Hilite, Shadow}},
        {FALSE, TRUE, {Face, DkShadow}, {Hilite, Shadow}},
        {FALSE, FALSE, {Hilite, Shadow}, {Back, Back}},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(20, 12, Back);
        CRect rect(0, 0, 20, 12);
        m_pLook->OnDrawOutlookScrollButtonBorder(Dc(canvas), rect, c.bHighlighted, c.bPressed);
        EXPECT_RGB(c.outer[0], canvas.Pixel(0, 5)) << c.bHighlighted << c.bPressed;
        EXPECT_RGB(c.outer[1], canvas.Pixel(19, 5)) << c.bHighlighted << c.bPressed;
        EXPECT_RGB(c.inner[0], canvas.Pixel(1, 5)) << c.bHighlighted << c.bPressed;
        EXPECT_RGB(c.inner[1], canvas.Pixel(18, 5)) << c.bHighlighted << c.bPressed;
        const int nFrames = c.inner[0] == Back ? 1 : 2;
        EXPECT_EQ(CRect(nFrames, nFrames, 20 - nFrames, 12 - nFrames), rect) << "the rectangle ends inside";
    }

    // The caption: one pixel wider on both sides, a shadow frame; the text colour out.
    DibCanvas caption(30, 12, Back);
    COLORREF clrCaption = 0;
    m_pLook->OnFillOutlookCaption(Dc(caption), CRect(5, 0, 25, 12), clrCaption);
    EXPECT_RGB(Text, clrCaption);
    EXPECT_RGB(Shadow, caption.Pixel(4, 5));
    EXPECT_RGB(Shadow, caption.Pixel(25, 5));
    EXPECT_RGB(Back, caption.Pixel(3, 5));
    EXPECT_EQ(0, caption.CountOther(Face, CRect(5, 1, 25, 11)));

    // The splitter: a face band in a raised frame.
    DibCanvas splitter(20, 8, Back);
    m_pLook->OnDrawOutlookBarSplitter(Dc(splitter), CRect(0, 0, 20, 8));
    EXPECT_RGB(Hilite, splitter.Pixel(0, 4));
    EXPECT_RGB(Shadow, splitter.Pixel(19, 4));
    EXPECT_EQ(0, splitter.CountOther(Face, CRect(1, 1, 19, 7)));

    // The window frame: one shadow line round the rectangle, nothing inside.
    DibCanvas frame(20, 12, Back);
    m_pLook->OnDrawOutlookWndBorder(Dc(frame), CRect(0, 0, 20, 12));
    EXPECT_RGB(Shadow, frame.Pixel(0, 5));
    EXPECT_RGB(Shadow, frame.Pixel(19, 5));
    EXPECT_EQ(0, frame.CountOther(Back, CRect(1, 1, 19, 11)));

    // A caption button: raised, sunken while pressed; the text colour back.
    for (BOOL bPressed : {FALSE, TRUE}) {
        DibCanvas button(20, 6, Back);
        EXPECT_RGB(Text, m_pLook->OnDrawOutlookCaptionButton(Dc(button), CRect(0, 0, 20, 6), FALSE, bPressed, TRUE));
        EXPECT_RGB(bPressed ? Shadow : Hilite, button.Pixel(0, 3));
        EXPECT_RGB(bPressed ? Hilite : Shadow, button.Pixel(19, 3));
    }
    EXPECT_TRUE(m_pLook->HasOutlookWndBorder());
}

// ---- Auto-hide buttons and smart docking (206-211, 229-231) -------------------------

TEST_F(BaseLookPanes, AutoHideButtonBorderStripsInsideTheBounds) {
    struct Case {
        CRect size;
        CRect strips[4];
    } cases[] = {
        {CRect(1, 0, 0, 0), {CRect(10, 5, 11, 25)}},
        {CRect(0, 2, 0, 0), {CRect(10, 5, 40, 7)}},
        {CRect(0, 0, 3, 0), {CRect(37, 5, 40, 25)}},
        {CRect(0, 0, 0, 1), {CRect(10, 24, 40, 25)}},
        {CRect(1, 1, 1, 1), {CRect(10, 5, 11, 25), CRect(10, 5, 40, 6), CRect(39, 5, 40, 25), CRect(10, 24, 40, 25)}},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(50, 30, Back);
        canvas.cdc().SetTextColor(OwnPaneColor);
        m_pLook->OnDrawAutoHideButtonBorder(Dc(canvas), CRect(10, 5, 40, 25), c.size, NULL);
        CRgn expected;
        expected.CreateRectRgn(0, 0, 0, 0);
        for (const CRect& r : c.strips) {
            if (r.IsRectEmpty()) continue;
            CRgn strip;
            strip.CreateRectRgnIndirect(r);
            expected.CombineRgn(&expected, &strip, RGN_OR);
        }
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 50; x++)
                ASSERT_EQ(expected.PtInRegion(x, y) ? Shadow : Back, canvas.Pixel(x, y)) << x << "," << y;
        EXPECT_RGB(OwnPaneColor, canvas.cdc().GetTextColor());
    }

    DibCanvas fill(10, 10, Back);
    m_pLook->OnFillAutoHideButton(Dc(fill), CRect(0, 0, 10, 10), NULL);
    EXPECT_EQ(0, fill.CountOther(Face));
    EXPECT_FALSE(m_pLook->QueryAutoHideLook());
    EXPECT_RGB(Text, m_pLook->GetAutoHideButtonTextColor(NULL));
    EXPECT_RGB(Shadow, m_pLook->GetAutoHideButtonBorderColor(NULL));
    EXPECT_EQ(0, m_pLook->GetAutoHideButtonMargin());

    COLORREF clrBase = 0, clrBorder = 0;
    m_pLook->GetSmartDockingColors(clrBase, clrBorder);
    EXPECT_RGB(Face, clrBase);
    EXPECT_RGB(Shadow, clrBorder);
    EXPECT_RGB(g_QelGlobalData.clrActiveCaption, m_pLook->GetSmartDockingHighlightColor(NULL));
    EXPECT_EQ(1, m_pLook->GetSmartDockingStyle());
}

// ---- Application desktop bar (221, 222) ----------------------------------------------

TEST_F(BaseLookPanes, AppBarBorderInnerStripsLeaveTheCorners) {
    const COLORREF LightFill = flatlook::BrushColor(g_QelGlobalData.brLight);
    ASSERT_NE(CLR_INVALID, LightFill);
    DibCanvas canvas(40, 30, Back);
    // A band of 4 pixels on every side: 2 outer in the face colour, 2 inner in the light colour.
    m_pLook->OnDrawAppBarBorder(Dc(canvas), NULL, CRect(0, 0, 40, 30), CRect(4, 4, 4, 4));
    for (int d : {0, 1}) {
        EXPECT_RGB(Face, canvas.Pixel(d, 15)) << d;
        EXPECT_RGB(Face, canvas.Pixel(39 - d, 15)) << d;
        EXPECT_RGB(Face, canvas.Pixel(20, d)) << d;
        EXPECT_RGB(Face, canvas.Pixel(20, 29 - d)) << d;
    }
    for (int d : {2, 3}) {
        EXPECT_RGB(LightFill, canvas.Pixel(d, 15)) << d;
        EXPECT_RGB(LightFill, canvas.Pixel(39 - d, 15)) << d;
        EXPECT_RGB(LightFill, canvas.Pixel(20, d)) << d;
        EXPECT_RGB(LightFill, canvas.Pixel(20, 29 - d)) << d;
    }
    // The inner band's corner pixels keep the face colour.
    for (CPoint pt : {CPoint(2, 2), CPoint(37, 2), CPoint(2, 27), CPoint(37, 27)})
        EXPECT_RGB(Face, canvas.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(4, 4, 36, 26)));
}

TEST_F(BaseLookPanes, AppBarCaptionInTheThemeText) {
    DibCanvas canvas(60, 16, Back);
    canvas.cdc().SetTextColor(OwnPaneColor);
    canvas.cdc().SetBkMode(OPAQUE);
    m_pLook->OnDrawAppBarCaption(Dc(canvas), NULL, CRect(0, 0, 60, 16), _T("Bar"));
    EXPECT_GT(canvas.CountOther(Face), 0);
    EXPECT_EQ(0, canvas.CountOther(Face, CRect(0, 0, 4, 16))) << "the text starts 4 pixels in";
    EXPECT_RGB(OwnPaneColor, canvas.cdc().GetTextColor());
    EXPECT_EQ(OPAQUE, canvas.cdc().GetBkMode());
}

// ---- Desktop-alert pop-up windows (232-240) -------------------------------------------

TEST_F(BaseLookPanes, PopupWindowBackgroundBorderAndColours) {
    QelGlobalData& gd = g_QelGlobalData;
    DibCanvas canvas(30, 20, Back);
    m_pLook->OnFillPopupWindowBackground(Dc(canvas), CRect(0, 0, 30, 20));
    EXPECT_EQ(0, canvas.CountOther(Face));
    m_pLook->OnDrawPopupWindowBorder(Dc(canvas), CRect(0, 0, 30, 20));
    EXPECT_RGB(DkShadow, canvas.Pixel(0, 10));
    EXPECT_RGB(DkShadow, canvas.Pixel(29, 10));
    EXPECT_RGB(Hilite, canvas.Pixel(1, 10));
    EXPECT_RGB(Shadow, canvas.Pixel(28, 10));
    EXPECT_RGB(DkShadow, m_pLook->GetPopupWindowBorderColor());
    EXPECT_RGB(gd.clrCaptionText, m_pLook->GetPopupWindowCaptionTextColor(NULL, TRUE));
    EXPECT_RGB(Text, m_pLook->GetPopupWindowTextColor(NULL));
    EXPECT_RGB(gd.clrHotLinkText, m_pLook->GetPopupWindowLinkTextColor(NULL, TRUE));
    EXPECT_RGB(gd.clrHotText, m_pLook->GetPopupWindowLinkTextColor(NULL, FALSE));
}

TEST_F(BaseLookPanes, PopupWindowCaptionRoundedOutlines) {
    for (int n : {4, 8}) {
        DibCanvas canvas(40, 20, Back);
        ::SelectObject(canvas.dc(), ::GetStockObject(WHITE_BRUSH));
        m_pLook->OnDrawPopupWindowCaption(Dc(canvas), CRect(0, 0, 40, 20), NULL, n);
        DibCanvas reference(40, 20, Back);
        CPen outer(PS_SOLID, 1, Shadow), inner(PS_SOLID, 1, Light);
        ::SelectObject(reference.dc(), ::GetStockObject(NULL_BRUSH));
        ::SelectObject(reference.dc(), outer.GetSafeHandle());
        ::RoundRect(reference.dc(), 0, 0, 40, 20, n + 1, n + 1);
        ::SelectObject(reference.dc(), inner.GetSafeHandle());
        ::RoundRect(reference.dc(), 1, 1, 39, 19, n, n);
        ::SelectObject(reference.dc(), ::GetStockObject(BLACK_PEN));
        EXPECT_TRUE(canvas.SameColors(reference)) << n;
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(3, 3, 37, 17))) << "outlines only, " << n;
        EXPECT_EQ(::GetStockObject(WHITE_BRUSH), ::GetCurrentObject(canvas.dc(), OBJ_BRUSH));
    }
}

TEST_F(BaseLookPanes, PopupWindowCaptionFillReachesUnderTheTail) {
    QelGlobalData& gd = g_QelGlobalData;
    const COLORREF Caption = flatlook::BrushColor(gd.brActiveCaption);
    CQelPPopupWindow* pPopup = new CQelPPopupWindow;
    pPopup->m_nTailSize = 5;
    struct Case {
        int nTail;
        CRect filled;
    } cases[] = {
        {QelPopupTail_None, CRect(10, 10, 40, 20)},         {QelPopupTail_Left, CRect(5, 10, 40, 20)},
        {QelPopupTail_Right, CRect(10, 10, 40, 20)},        {QelPopupTail_TopLeft, CRect(10, 5, 40, 20)},
        {QelPopupTail_TopCenter, CRect(10, 5, 40, 20)},     {QelPopupTail_TopRight, CRect(10, 5, 40, 20)},
        {QelPopupTail_BottomCenter, CRect(10, 10, 40, 20)},
    };
    for (const Case& c : cases) {
        pPopup->m_nTail = c.nTail;
        DibCanvas canvas(50, 30, Back);
        EXPECT_RGB(gd.clrCaptionText, m_pLook->OnFillPopupWindowCaption(Dc(canvas), CRect(10, 10, 40, 20), pPopup));
        EXPECT_EQ(c.filled.Width() * c.filled.Height(), canvas.Count(Caption)) << c.nTail;
        EXPECT_EQ(0, canvas.CountOther(Caption, c.filled)) << c.nTail;
    }

    // A full caption with its gripper takes the window's background and the theme text.
    pPopup->m_nTail = QelPopupTail_None;
    pPopup->SmallCaption = FALSE;
    DibCanvas full(50, 30, Back);
    EXPECT_RGB(Text, m_pLook->OnFillPopupWindowCaption(Dc(full), CRect(10, 10, 40, 20), pPopup));
    EXPECT_EQ(30 * 10, full.Count(Face));
    pPopup->CaptionGripper = FALSE;
    EXPECT_RGB(gd.clrCaptionText, m_pLook->OnFillPopupWindowCaption(Dc(full), CRect(10, 10, 40, 20), pPopup));
    delete pPopup;
}

TEST_F(BaseLookPanes, PopupWindowButtonShowsItsParentsBackground) {
    // A parent whose class erases in grey, a button 5 pixels into it.
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)::GetStockObject(GRAY_BRUSH)), _T(""), WS_POPUP,
                                CRect(0, 0, 60, 40), NULL, 0));
    CWnd button;
    ASSERT_TRUE(button.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(5, 5, 25, 15), &parent, 1));
    DibCanvas canvas(20, 10, Back);
    EXPECT_TRUE(m_pLook->OnErasePopupWindowButton(Dc(canvas), CRect(0, 0, 20, 10), &button));
    EXPECT_EQ(0, canvas.CountOther(RGB(128, 128, 128)));
    CPoint ptOrg;
    ::GetWindowOrgEx(canvas.dc(), &ptOrg);
    EXPECT_EQ(CPoint(0, 0), ptOrg);
    EXPECT_FALSE(m_pLook->OnErasePopupWindowButton(Dc(canvas), CRect(0, 0, 20, 10), NULL));
    button.DestroyWindow();
    parent.DestroyWindow();
}
