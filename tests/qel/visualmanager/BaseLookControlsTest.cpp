// Base look: standard controls and popup menu metrics (slots 443-482): push
// buttons, group boxes, sliders, tooltips, the information glyph, links,
// and the constants of menus and property-sheet images; themed branches
// checked by part and state through the spies.
#include "BaseLookFixture.h"
#include "CQelPButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGroup.h"
#include "CQelPMenuImages.h"
#include "CQelPSliderCtrl.h"
#include "CQelPURLLinkButton.h"
#include "TestWindow.h"

using namespace baselook;

namespace {}  // namespace

class BaseLookControls : public BaseLookTest {};

TEST_F(BaseLookControls, PushButtonFramesByState) {
    TestWindow host(0, true);
    CQelPButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), host.Wnd(), 1));

    struct Case {
        const char* name;
        BOOL bPushed, bHighlighted, bChecked, bDefault, bEnabled;
        COLORREF clrOuterTopLeft, clrInnerTopLeft;  // at x = 0 and x = 1 (x = 1 and 2 for a default button)
        COLORREF clrText;
    };
    const Case cases[] = {
        {"idle: raised", FALSE, FALSE, FALSE, FALSE, TRUE, Light, Hilite, Text},
        {"hot only: raised", FALSE, TRUE, FALSE, FALSE, TRUE, Light, Hilite, Text},
        {"pushed and hot: pressed", TRUE, TRUE, FALSE, FALSE, TRUE, DkShadow, Shadow, Text},
        {"pushed but not hot: raised", TRUE, FALSE, FALSE, FALSE, TRUE, Light, Hilite, Text},
        {"checked, not pushed: pressed", FALSE, FALSE, TRUE, FALSE, TRUE, DkShadow, Shadow, Text},
        {"default: extra dark frame", FALSE, FALSE, FALSE, TRUE, TRUE, Light, Hilite, Text},
        {"disabled: grey text", FALSE, FALSE, FALSE, FALSE, FALSE, Light, Hilite, GrayText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button.m_bPushed = c.bPushed;
        button.m_bHighlighted = c.bHighlighted;
        button.m_bChecked = c.bChecked;
        button.m_bDefaultButton = c.bDefault;
        button.EnableWindow(c.bEnabled);
        DibCanvas canvas(40, 20, Back);
        COLORREF clrText = RGB(9, 9, 9);
        EXPECT_TRUE(m_pLook->OnDrawPushButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 40, 20), &button, clrText));
        const int x0 = c.bDefault ? 1 : 0;
        if (c.bDefault) {
            EXPECT_EQ(DkShadow, canvas.Pixel(0, 10));
        }
        EXPECT_EQ(c.clrOuterTopLeft, canvas.Pixel(x0, 10));
        EXPECT_EQ(c.clrInnerTopLeft, canvas.Pixel(x0 + 1, 10));
        EXPECT_EQ(c.clrText, clrText);
        if (!c.bChecked) {
            EXPECT_EQ(Face, canvas.Pixel(20, 10));
        } else {
            EXPECT_NE(Face, canvas.Pixel(20, 10)) << "the checked fill is highlighted";
        }
    }

    // Without a button: the idle frames and the theme text colour.
    DibCanvas canvas(40, 20, Back);
    COLORREF clrText = QelNoColor;
    EXPECT_TRUE(m_pLook->OnDrawPushButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 40, 20), NULL, clrText));
    EXPECT_EQ(Light, canvas.Pixel(0, 10));
    EXPECT_EQ(Text, clrText);
    EXPECT_TRUE(m_pLook->DrawsButtonFocus(NULL));
    EXPECT_TRUE(m_pLook->UsesEmbossedDisabledText());
}

TEST_F(BaseLookControls, GroupBoxFrameAndCaption) {
    DibCanvas canvas(100, 60, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontRegular);
    CSize sizeA;
    ::GetTextExtentPoint32W(canvas.dc(), L"A", 1, &sizeA);
    CSize sizeCaption;
    ::GetTextExtentPoint32W(canvas.dc(), L"Group", 5, &sizeCaption);
    ASSERT_GT(sizeA.cy, 2);

    // Empty caption: the frame half an "A" down, nothing cut out of its top.
    m_pLook->OnDrawGroup(pDC, NULL, CRect(0, 0, 100, 60), CString());
    const int yEmpty = sizeA.cy / 2;
    EXPECT_EQ(DkShadow, canvas.Pixel(0, yEmpty + 5));
    for (int x = 0; x < 100; x++) ASSERT_EQ(DkShadow, canvas.Pixel(x, yEmpty)) << "top edge at x " << x;
    EXPECT_EQ(Back, canvas.Pixel(50, yEmpty - 1));
    EXPECT_EQ(Back, canvas.Pixel(50, 30));

    // With a caption: the caption's cell is left out of the frame's top edge.
    canvas.Fill(Back);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(200, 0, 0));
    m_pLook->OnDrawGroup(pDC, NULL, CRect(0, 0, 100, 60), CString(_T("Group")));
    const int nHalf = sizeCaption.cy / 2;
    EXPECT_EQ(DkShadow, canvas.Pixel(nHalf - 1, nHalf));
    EXPECT_NE(DkShadow, canvas.Pixel(nHalf + 1, nHalf)) << "under the caption";
    EXPECT_EQ(DkShadow, canvas.Pixel(nHalf + sizeCaption.cx + nHalf + 1, nHalf));
    EXPECT_GT(canvas.Count(RGB(200, 0, 0)), 0) << "the caption in the DC's colours";

    // The caller's clip region is given back (none here).
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(0, ::GetClipRgn(canvas.dc(), (HRGN)rgn.GetSafeHandle()));
    pDC->SelectObject(pOldFont);
}

TEST_F(BaseLookControls, GroupBoxThemedByEnabledState) {
    TestWindow host(0, true);
    CQelPGroup group;
    ASSERT_TRUE(group.Create(_T(""), WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(0, 0, 50, 50), host.Wnd(), 1));
    m_pLook->OpenSpyTheme(PlainLook::Button);
    DibCanvas canvas(50, 50, Back);

    struct Case {
        BOOL bEnabled, bOnGlass;
        int nState;  // 0: not themed
    };
    const Case cases[] = {{TRUE, FALSE, 1}, {FALSE, FALSE, 2}, {TRUE, TRUE, 0}};
    for (const Case& c : cases) {
        ThemeSpy::calls.clear();
        group.EnableWindow(c.bEnabled);
        group.m_bOnGlass = c.bOnGlass;
        m_pLook->OnDrawGroup(CDC::FromHandle(canvas.dc()), &group, CRect(0, 0, 50, 50), CString());
        if (c.nState == 0) {
            EXPECT_TRUE(ThemeSpy::calls.empty());
            continue;
        }
        ASSERT_EQ(1u, ThemeSpy::calls.size());
        EXPECT_EQ(4, ThemeSpy::calls[0].nPart);
        EXPECT_EQ(c.nState, ThemeSpy::calls[0].nState);
    }
}

TEST_F(BaseLookControls, SliderThumbPartsAndPlainShape) {
    m_pLook->OpenSpyTheme(PlainLook::TrackBar);
    struct Case {
        BOOL bVert, bLeftTop, bRightBottom;
        int nPart;
    };
    const Case cases[] = {{FALSE, TRUE, TRUE, 3},   {FALSE, TRUE, FALSE, 5}, {FALSE, FALSE, TRUE, 4},
                          {FALSE, FALSE, FALSE, 4}, {TRUE, TRUE, TRUE, 6},   {TRUE, TRUE, FALSE, 7},
                          {TRUE, FALSE, TRUE, 8}};
    DibCanvas canvas(30, 30, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    for (const Case& c : cases) {
        ThemeSpy::calls.clear();
        m_pLook->OnDrawSliderThumb(pDC, NULL, CRect(0, 0, 10, 20), FALSE, FALSE, FALSE, c.bVert, c.bLeftTop,
                                   c.bRightBottom, FALSE);
        ASSERT_EQ(1u, ThemeSpy::calls.size());
        EXPECT_EQ(c.nPart, ThemeSpy::calls[0].nPart) << "vert " << c.bVert << " lt " << c.bLeftTop;
    }
    struct StateCase {
        BOOL bHighlighted, bPressed, bDisabled;
        int nState;
    };
    const StateCase states[] = {
        {FALSE, FALSE, FALSE, 1}, {TRUE, FALSE, FALSE, 2}, {TRUE, TRUE, FALSE, 3}, {TRUE, TRUE, TRUE, 5}};
    for (const StateCase& s : states) {
        ThemeSpy::calls.clear();
        m_pLook->OnDrawSliderThumb(pDC, NULL, CRect(0, 0, 10, 20), s.bHighlighted, s.bPressed, s.bDisabled, FALSE, TRUE,
                                   TRUE, FALSE);
        ASSERT_EQ(1u, ThemeSpy::calls.size());
        EXPECT_EQ(s.nState, ThemeSpy::calls[0].nState);
    }
    // At 8 bits per pixel the theme is left alone.
    PinDisplay(8, FALSE);
    ThemeSpy::calls.clear();
    m_pLook->OnDrawSliderThumb(pDC, NULL, CRect(0, 0, 10, 20), FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, FALSE);
    EXPECT_TRUE(ThemeSpy::calls.empty());
}

TEST_F(BaseLookControls, SliderThumbWithoutTheme) {
    // Horizontal (10, 0, 20, 30): deflated to (11, 2, 19, 28), w = 8, made
    // 16 high around the centre 15: (11, 7, 19, 23).
    DibCanvas canvas(30, 30, Back);
    m_pLook->OnDrawSliderThumb(CDC::FromHandle(canvas.dc()), NULL, CRect(10, 0, 20, 30), TRUE, FALSE, FALSE, FALSE,
                               TRUE, TRUE, FALSE);
    EXPECT_EQ(DkShadow, canvas.Pixel(11, 15));
    EXPECT_EQ(DkShadow, canvas.Pixel(15, 7));
    EXPECT_EQ(DkShadow, canvas.Pixel(15, 22));
    EXPECT_EQ(Hilite, canvas.Pixel(15, 15)) << "highlighted fill";
    EXPECT_EQ(Back, canvas.Pixel(15, 6));
    EXPECT_EQ(Back, canvas.Pixel(15, 23));

    canvas.Fill(Back);
    m_pLook->OnDrawSliderThumb(CDC::FromHandle(canvas.dc()), NULL, CRect(10, 0, 20, 30), FALSE, FALSE, TRUE, FALSE,
                               TRUE, TRUE, FALSE);
    EXPECT_EQ(Shadow, canvas.Pixel(11, 15));
    EXPECT_EQ(Face, canvas.Pixel(15, 15));
}

TEST_F(BaseLookControls, SliderChannelTicAndSelection) {
    DibCanvas canvas(60, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    // A channel 2 high grows to 3.
    m_pLook->OnDrawSliderChannel(pDC, NULL, FALSE, CRect(5, 5, 55, 7), FALSE);
    EXPECT_EQ(Shadow, canvas.Pixel(20, 5));
    EXPECT_EQ(Hilite, canvas.Pixel(20, 7));
    EXPECT_EQ(Back, canvas.Pixel(20, 8));

    // A slider with a selection range: the part between start and end filled.
    TestWindow host(0, true);
    CQelPSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_ENABLESELRANGE, CRect(0, 0, 200, 30), host.Wnd(), 1));
    slider.SetRange(0, 100);
    slider.SetSelection(20, 60);
    slider.m_clrSelection = RGB(0, 200, 100);
    const CRect rectSel = slider.GetSelectionRect();
    ASSERT_FALSE(rectSel.IsRectEmpty());
    CRect rectChannel;
    slider.GetChannelRect(rectChannel);
    DibCanvas big(220, 40, Back);
    m_pLook->OnDrawSliderChannel(CDC::FromHandle(big.dc()), &slider, FALSE, rectChannel, FALSE);
    const int yMid = rectChannel.CenterPoint().y;
    EXPECT_EQ(RGB(0, 200, 100), big.Pixel(rectSel.CenterPoint().x, yMid));
    EXPECT_NE(RGB(0, 200, 100), big.Pixel(rectSel.left - 2, yMid));
    EXPECT_NE(RGB(0, 200, 100), big.Pixel(rectSel.right + 1, yMid));
    // A disabled slider shows its selection in the theme light colour.
    slider.EnableWindow(FALSE);
    m_pLook->OnDrawSliderChannel(CDC::FromHandle(big.dc()), &slider, FALSE, rectChannel, FALSE);
    EXPECT_EQ(Light, big.Pixel(rectSel.CenterPoint().x, yMid));

    // Tics: the tic colour, grey text for a disabled slider.
    canvas.Fill(Back);
    EXPECT_TRUE(m_pLook->OnDrawSliderTic(pDC, NULL, CRect(2, 2, 3, 6), FALSE, TRUE, FALSE));
    EXPECT_EQ(Shadow, canvas.Pixel(2, 3));
    EXPECT_TRUE(m_pLook->OnDrawSliderTic(pDC, &slider, CRect(4, 2, 5, 6), FALSE, TRUE, FALSE));
    EXPECT_EQ(GrayText, canvas.Pixel(4, 3));

    // Selection mark: a triangle in the focus colour, pens and brushes restored.
    canvas.Fill(Back);
    HGDIOBJ hPen = ::GetCurrentObject(canvas.dc(), OBJ_PEN);
    HGDIOBJ hBrush = ::GetCurrentObject(canvas.dc(), OBJ_BRUSH);
    m_pLook->OnDrawSliderSelectionMark(pDC, NULL, CRect(10, 2, 20, 12), TRUE, FALSE, TRUE, FALSE);
    EXPECT_EQ(Text, canvas.Pixel(18, 4)) << "inside (L, T), (R, B), (R, T)";
    EXPECT_EQ(Back, canvas.Pixel(11, 10)) << "the other half";
    EXPECT_EQ(hPen, ::GetCurrentObject(canvas.dc(), OBJ_PEN));
    EXPECT_EQ(hBrush, ::GetCurrentObject(canvas.dc(), OBJ_BRUSH));
}

TEST_F(BaseLookControls, InfoTipGlyph) {
    const CQelPGlobalUtils& gu = g_QelGlobalUtils;
    struct Case {
        const char* name;
        int nHeight;
        bool bStem;
    };
    const int nLimit = gu.ScaleByDPI(10);
    const Case cases[] = {{"tall", nLimit + 7, true}, {"at the limit", nLimit, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(40, 40, Back);
        m_pLook->OnDrawInfoTip(CDC::FromHandle(canvas.dc()), CRect(0, 0, c.nHeight, c.nHeight), NULL);
        const int x = c.nHeight / 2;
        const int y0 = gu.ScaleByDPI(1);
        if (c.bStem) {
            EXPECT_GT(canvas.Count(RGB(147, 175, 215)), 0) << "frame";
        }
        EXPECT_EQ(RGB(90, 127, 173), canvas.Pixel(x, y0 + gu.ScaleByDPI(2))) << "dot";
        const int yStem = y0 + gu.ScaleByDPI(5);
        EXPECT_EQ(c.bStem ? RGB(90, 127, 173) : RGB(255, 255, 255), canvas.Pixel(x, yStem)) << "stem";
    }
    // At 8 bits per pixel the button highlight and the main instruction colour.
    PinDisplay(8, FALSE);
    DibCanvas canvas(40, 40, Back);
    m_pLook->OnDrawInfoTip(CDC::FromHandle(canvas.dc()), CRect(0, 0, 21, 21), NULL);
    EXPECT_GT(canvas.Count(::GetSysColor(COLOR_HIGHLIGHT)), 0);
    EXPECT_EQ(Hilite, canvas.Pixel(4, 10));
}

TEST_F(BaseLookControls, ToolTipWithAndWithoutTheme) {
    DibCanvas canvas(20, 20, Back);
    COLORREF clrText = RGB(1, 1, 1), clrLine = RGB(2, 2, 2);
    m_pLook->OnFillToolTip(CDC::FromHandle(canvas.dc()), NULL, CRect(0, 0, 20, 20), clrText, clrLine);
    EXPECT_EQ(::GetSysColor(COLOR_INFOBK), canvas.Pixel(10, 10));
    EXPECT_EQ(RGB(1, 1, 1), clrText) << "the caller's colours stay";
    EXPECT_EQ(RGB(2, 2, 2), clrLine);

    m_pLook->OpenSpyTheme(PlainLook::ToolTip);
    ThemeSpy::clrThemeColor = RGB(3, 3, 3);
    m_pLook->OnFillToolTip(CDC::FromHandle(canvas.dc()), NULL, CRect(0, 0, 20, 20), clrText, clrLine);
    ASSERT_EQ(1u, ThemeSpy::calls.size());
    EXPECT_EQ(1, ThemeSpy::calls[0].nPart);
    EXPECT_EQ(0, ThemeSpy::calls[0].nState);
    EXPECT_EQ(RGB(3, 3, 3), clrText);
    EXPECT_EQ(RGB(3, 3, 3), clrLine);

    QelToolTipParams params;
    params.bBalloon = TRUE;
    EXPECT_TRUE(m_pLook->GetToolTipInfo(params, 0));
    EXPECT_FALSE(params.bBalloon) << "reset to the defaults";
}

TEST_F(BaseLookControls, LinksFramesAndMenuMetrics) {
    TestWindow host(0, true);
    CQelPURLLinkButton link;
    ASSERT_TRUE(link.Create(_T("x"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), host.Wnd(), 1));
    EXPECT_EQ(g_QelGlobalData.clrHotText, m_pLook->GetURLLinkColor(&link, FALSE));
    EXPECT_EQ(g_QelGlobalData.clrHotLinkText, m_pLook->GetURLLinkColor(&link, TRUE));
    link.EnableWindow(FALSE);
    EXPECT_EQ(GrayText, m_pLook->GetURLLinkColor(&link, TRUE));
    EXPECT_EQ(g_QelGlobalData.clrHotText, m_pLook->GetURLLinkColor(NULL, FALSE));

    EXPECT_EQ(Highlight, m_pLook->GetControlFrameColor(TRUE));
    EXPECT_EQ(DkShadow, m_pLook->GetControlFrameColor(FALSE));
    EXPECT_EQ(1, m_pLook->GetControlFrameWidth(NULL, TRUE));
    EXPECT_EQ(0, m_pLook->GetControlFrameWidth(NULL, FALSE));
    EXPECT_EQ(Face, m_pLook->GetMDIClientBackColor(NULL));
    EXPECT_FALSE(m_pLook->OnEraseMDIClientArea(NULL, CRect()));
    EXPECT_TRUE(m_pLook->UsesPrintPreviewPageShadow());
    EXPECT_EQ(CSize(0, 0), m_pLook->GetThemedWindowBorderSize(host.Wnd())) << "no GetWindowTheme bound";
    EXPECT_FALSE(m_pLook->IsOwnerDrawScrollBar());
    EXPECT_FALSE(m_pLook->UsesOwnerDrawSeparator(NULL));
    EXPECT_FALSE(m_pLook->DrawIconOnGlass(NULL, NULL, CRect()));

    EXPECT_EQ(17110u, m_pLook->GetPropSheetImagesResId(FALSE));
    EXPECT_EQ(17114u, m_pLook->GetPropSheetImagesResId(TRUE));
    EXPECT_EQ(17111u, m_pLook->GetPropSheetHotImagesResId(FALSE));
    EXPECT_EQ(17115u, m_pLook->GetPropSheetHotImagesResId(TRUE));
    EXPECT_EQ(2, m_pLook->GetMenuImageMargin());
    EXPECT_EQ(QelNoColor, m_pLook->GetMenuShadowColor());
    EXPECT_EQ(QelNoColor, m_pLook->GetFrameShadowColor(FALSE));
    EXPECT_EQ(CRect(2, 1, 0, 2), m_pLook->GetMenuButtonMargins());
    EXPECT_EQ(1, m_pLook->GetMenuPopupOffset());
    EXPECT_TRUE(m_pLook->AllowsCustomizeMenuOption());
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(2), m_pLook->GetCustomizeButtonMargin());
    EXPECT_TRUE(m_pLook->ShiftsPressedButtonContent());
    EXPECT_FALSE(m_pLook->GetMenuItemFlag());
    EXPECT_EQ(2, m_pLook->GetPopupMenuBorderSize());
    EXPECT_EQ(2 * g_QelGlobalUtils.ScaleByDPI(3) + CQelPMenuImages::Size().cy,
              m_pLook->GetShowAllMenuItemsHeight(NULL, CSize(5, 5)));
}

TEST_F(BaseLookControls, SliderChannelThemedParts) {
    m_pLook->OpenSpyTheme(PlainLook::TrackBar);
    DibCanvas canvas(60, 60, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    struct Case {
        BOOL bVert;
        int nPart;
    };
    const Case cases[] = {{FALSE, 1}, {TRUE, 2}};
    for (const Case& c : cases) {
        ThemeSpy::calls.clear();
        m_pLook->OnDrawSliderChannel(pDC, NULL, c.bVert, CRect(5, 5, 50, 10), FALSE);
        ASSERT_EQ(1u, ThemeSpy::calls.size());
        EXPECT_EQ(c.nPart, ThemeSpy::calls[0].nPart);
        EXPECT_EQ(1, ThemeSpy::calls[0].nState);
    }
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 60, 60})) << "the spy draws, the plain frame does not";
    // In high contrast the plain frame.
    PinDisplay(32, TRUE);
    ThemeSpy::calls.clear();
    m_pLook->OnDrawSliderChannel(pDC, NULL, FALSE, CRect(5, 5, 50, 10), FALSE);
    EXPECT_TRUE(ThemeSpy::calls.empty());
    EXPECT_EQ(g_QelGlobalData.clrThemeShadow, canvas.Pixel(20, 5));
}
