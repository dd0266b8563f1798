// The Office 2007 look's combo drop buttons, list-box and combo items, spin
// buttons, popup menu bars' borders, group boxes, slider thumbs and scroll
// bars, drawn from the FIX_CONTROLPARTS fixture (whose images are other
// fixture images loaded under the control's names, one band of colour per
// frame) or from small descriptions of solid colours; and the inherited
// drawing outside the bitmap look.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>

#include "CQelPListBox.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPScrollBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestWindow.h"

namespace {

// The fixture images of FIX_CONTROLPARTS, by their number in the colour rule.
const int kCtlPartsComboButton = 56;  // seven 4 x 2 frames
const int kCtlPartsSmallButton = 4;   // three 8 x 4 frames of four rows, corners of 1
const int kCtlPartsGroupBox = 125;    // one 4 x 4 frame of one colour, corners of 1
const int kCtlPartsScrollHBack1 = 25;
const int kCtlPartsScrollHBack2 = 26;
const int kCtlPartsScrollHItem2 = 27;
const int kCtlPartsScrollHThumb2 = 28;
const int kCtlPartsScrollHGrip2 = 33;
const int kCtlPartsScrollVBack2 = 35;

const COLORREF kCtlPartsSentinel = RGB(1, 2, 3);

// Drop buttons and spin buttons of solid colours: each state's gradient of
// one colour, its border another.
const wchar_t kCtlPartsDropButtonStyle[] =
    L"<STYLE><COMBO><BUTTON>"
    L"<GradientStartNormal>10,0,0</GradientStartNormal><GradientFinishNormal>10,0,0</GradientFinishNormal>"
    L"<BtnBorderNormal>11,0,0</BtnBorderNormal>"
    L"<GradientStartHighlighted>20,0,0</GradientStartHighlighted>"
    L"<GradientFinishHighlighted>20,0,0</GradientFinishHighlighted>"
    L"<GradientStartDisabled>40,0,0</GradientStartDisabled>"
    L"<GradientFinishDisabled>40,0,0</GradientFinishDisabled>"
    L"<GradientStartPressed>30,0,0</GradientStartPressed><GradientFinishPressed>30,0,0</GradientFinishPressed>"
    L"<BtnBorderHighlighted>21,0,0</BtnBorderHighlighted><BtnBorderDisabled>41,0,0</BtnBorderDisabled>"
    L"<BtnBorderPressed>31,0,0</BtnBorderPressed>"
    L"</BUTTON></COMBO></STYLE>";

// Inside rectCompare, the canvas shows what a glyph drawn centred into
// rectGlyph in the variant gives over a plain background of clrBack.
void ExpectGlyphOver(const DibCanvas& canvas, COLORREF clrBack, int nGlyph, const CRect& rectGlyph, int nVariant,
                     const CRect& rectCompare) {
    DibCanvas expected(canvas.width(), canvas.height(), clrBack);
    CQelPMenuImages::DrawCentered(&expected.cdc(), nGlyph, rectGlyph, nVariant);
    EXPECT_GT(expected.CountOther(clrBack, rectCompare), 0);
    int nDiffering = 0;
    for (int y = rectCompare.top; y < rectCompare.bottom; y++)
        for (int x = rectCompare.left; x < rectCompare.right; x++)
            if (canvas.Pixel(x, y) != expected.Pixel(x, y)) nDiffering++;
    EXPECT_EQ(0, nDiffering);
}

// A scroll bar of a style and, when bOwnColors, a face colour of its own.
struct CtlPartsScrollBar : public CQelPScrollBar {
    CtlPartsScrollBar(int nStyle, BOOL bOwnColors) {
        m_ScrollBarStyle = nStyle;
        if (bOwnColors) m_ColorTheme.m_clrFace = RGB(200, 0, 0);
    }
};

void ReleaseCtlPartsStyle() {
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

}  // namespace

class ControlParts2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    ControlParts2007() : FixtureStyle2007Test(L"FIX_CONTROLPARTS") {}
};

// A combo drop button with the style's image: image 3 disabled, 2 dropped,
// 1 hot, else 0, a pixel larger at the top, right and bottom; the down
// arrow centred above the bottom two pixels, grey when disabled.
TEST_F(ControlParts2007, ComboDropButtonImageByState) {
    struct Case {
        BOOL bDisabled, bDropped, bHot;
        int nImage;
    };
    const Case cases[] = {
        {FALSE, FALSE, FALSE, 0}, {FALSE, FALSE, TRUE, 1}, {FALSE, TRUE, TRUE, 2}, {TRUE, TRUE, TRUE, 3}};
    const CRect rect(10, 10, 30, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bDisabled << c.bDropped << c.bHot);
        DibCanvas canvas(40, 40, kCtlPartsSentinel);
        m_look.OnDrawComboDropButton(&canvas.cdc(), rect, c.bDisabled, c.bDropped, c.bHot, NULL);
        const COLORREF clrImage = FixtureRow(kCtlPartsComboButton, c.nImage);
        for (const CPoint& pt : {CPoint(10, 9), CPoint(30, 9), CPoint(30, 30), CPoint(10, 30), CPoint(11, 12)})
            EXPECT_EQ(clrImage, canvas.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
        EXPECT_EQ(40 * 40 - 21 * 22, canvas.Count(kCtlPartsSentinel));
        ExpectGlyphOver(canvas, clrImage, CQelPMenuImages::IdArrowDown, CRect(10, 10, 30, 28),
                        c.bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack, rect);
    }
}

// A combo hosted in a ribbon takes the ribbon edit's drop button: here no
// image but its highlighted gradient (145 to 146), where a dialog combo
// shows the combo's image; with the ribbon image given, a ribbon combo that
// only drops its list down shows its image 5 when idle, others 0.
TEST_F(ControlParts2007, RibbonComboTakesTheRibbonEditsDropButton) {
    const CRect rect(10, 10, 30, 30);
    CQelPToolbarComboBoxButton ribbonCombo, dialogCombo;
    ribbonCombo.m_bInRibbon = TRUE;
    DibCanvas ribbon(40, 40, kCtlPartsSentinel), dialog(40, 40, kCtlPartsSentinel);
    m_look.OnDrawComboDropButton(&ribbon.cdc(), rect, FALSE, FALSE, TRUE, &ribbonCombo);
    m_look.OnDrawComboDropButton(&dialog.cdc(), rect, FALSE, FALSE, TRUE, &dialogCombo);
    EXPECT_EQ(FixtureRow(kCtlPartsComboButton, 1), dialog.Pixel(11, 12));
    const COLORREF clrRibbon = ribbon.Pixel(12, 12);
    EXPECT_TRUE(GetGValue(clrRibbon) == 0 && GetBValue(clrRibbon) == 0 && GetRValue(clrRibbon) >= 145 &&
                GetRValue(clrRibbon) <= 146)
        << std::hex << clrRibbon;
    EXPECT_EQ(-1, FixtureRowOf(kCtlPartsComboButton, clrRibbon));

    ASSERT_TRUE(m_look.m_ctrlComboBoxBtn.CopyFrom(m_look.m_ctrlRibbonComboBoxBtn));
    for (BOOL bDropDownOnly : {FALSE, TRUE}) {
        SCOPED_TRACE(bDropDownOnly);
        ribbonCombo.m_bDropDownOnly = bDropDownOnly;
        DibCanvas idle(40, 40, kCtlPartsSentinel), hot(40, 40, kCtlPartsSentinel);
        m_look.OnDrawComboDropButton(&idle.cdc(), rect, FALSE, FALSE, FALSE, &ribbonCombo);
        m_look.OnDrawComboDropButton(&hot.cdc(), rect, FALSE, FALSE, TRUE, &ribbonCombo);
        EXPECT_EQ(bDropDownOnly ? 5 : 0, FixtureRowOf(kCtlPartsComboButton, idle.Pixel(11, 12)));
        EXPECT_EQ(1, FixtureRowOf(kCtlPartsComboButton, hot.Pixel(11, 12)));
    }
}

// A combo drawn as a push button: the ribbon's push button (here the combo
// image under that name) with image 6 disabled, 2 dropped, 1 hot, else 0,
// over the rectangle itself, and the arrow centred in the whole rectangle.
TEST(Look2007ControlParts, PushButtonComboByState) {
    DisplayRecordScope display;
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_CONTROLPARTS"));
    ASSERT_TRUE(look.m_ctrlComboBoxBtn.CopyFrom(look.m_ctrlRibbonBtnPush));
    CQelPToolbarComboBoxButton combo;
    combo.m_bPushButtonLook = TRUE;
    struct Case {
        BOOL bDisabled, bDropped, bHot;
        int nImage;
    };
    const Case cases[] = {
        {FALSE, FALSE, FALSE, 0}, {FALSE, FALSE, TRUE, 1}, {FALSE, TRUE, TRUE, 2}, {TRUE, TRUE, TRUE, 6}};
    const CRect rect(10, 10, 30, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nImage);
        DibCanvas canvas(40, 40, kCtlPartsSentinel);
        look.OnDrawComboDropButton(&canvas.cdc(), rect, c.bDisabled, c.bDropped, c.bHot, &combo);
        const COLORREF clrImage = FixtureRow(kCtlPartsComboButton, c.nImage);
        EXPECT_EQ(clrImage, canvas.Pixel(10, 10));
        EXPECT_EQ(clrImage, canvas.Pixel(29, 29));
        EXPECT_EQ(kCtlPartsSentinel, canvas.Pixel(10, 9)) << "not over the combo's frame";
        EXPECT_EQ(kCtlPartsSentinel, canvas.Pixel(30, 30));
        ExpectGlyphOver(canvas, clrImage, CQelPMenuImages::IdArrowDown, rect,
                        c.bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack, rect);
    }
    CQelPVisualManager2007::ReleaseStyleResources();
}

// Without the image: the state's gradient and border. An enabled button's
// border lies a pixel outside at the top, right and bottom, and its fill
// covers the left border line unless the button is dropped or hot; a
// disabled button's border is the rectangle's own edge, its fill a pixel
// short at the top, right and bottom. A disabled button without a border
// colour has none.
TEST(Look2007ControlParts, ComboDropButtonGradientsByState) {
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(kCtlPartsDropButtonStyle));
        struct Case {
            BOOL bDisabled, bDropped, bHot;
            COLORREF clrFill, clrBorder, clrLeft;
        };
        const Case cases[] = {
            {FALSE, FALSE, FALSE, RGB(10, 0, 0), RGB(11, 0, 0), RGB(10, 0, 0)},
            {FALSE, FALSE, TRUE, RGB(20, 0, 0), RGB(21, 0, 0), RGB(21, 0, 0)},
            {FALSE, TRUE, TRUE, RGB(30, 0, 0), RGB(31, 0, 0), RGB(31, 0, 0)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.bDropped << c.bHot);
            DibCanvas canvas(40, 40, kCtlPartsSentinel);
            look.OnDrawComboDropButton(&canvas.cdc(), CRect(10, 10, 30, 30), FALSE, c.bDropped, c.bHot, NULL);
            EXPECT_EQ(c.clrBorder, canvas.Pixel(20, 9));
            EXPECT_EQ(c.clrBorder, canvas.Pixel(30, 20));
            EXPECT_EQ(c.clrBorder, canvas.Pixel(20, 30));
            EXPECT_EQ(c.clrLeft, canvas.Pixel(10, 20));
            EXPECT_EQ(c.clrFill, canvas.Pixel(11, 12));
            EXPECT_EQ(c.clrFill, canvas.Pixel(29, 29));
            EXPECT_EQ(kCtlPartsSentinel, canvas.Pixel(9, 20));
            EXPECT_EQ(kCtlPartsSentinel, canvas.Pixel(31, 20));
        }
        DibCanvas disabled(40, 40, kCtlPartsSentinel);
        look.OnDrawComboDropButton(&disabled.cdc(), CRect(10, 10, 30, 30), TRUE, FALSE, FALSE, NULL);
        EXPECT_EQ(RGB(41, 0, 0), disabled.Pixel(20, 10));
        EXPECT_EQ(RGB(41, 0, 0), disabled.Pixel(29, 20));
        EXPECT_EQ(RGB(41, 0, 0), disabled.Pixel(20, 29));
        EXPECT_EQ(RGB(40, 0, 0), disabled.Pixel(10, 20));
        EXPECT_EQ(RGB(40, 0, 0), disabled.Pixel(28, 28));
        EXPECT_EQ(kCtlPartsSentinel, disabled.Pixel(20, 9));
        EXPECT_EQ(kCtlPartsSentinel, disabled.Pixel(30, 20));
        EXPECT_EQ(0, disabled.Count(RGB(0, 0, 0)));
    }
    ReleaseCtlPartsStyle();
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(
            look.ReadText(L"<STYLE><COMBO><BUTTON><GradientStartDisabled>40,0,0</GradientStartDisabled>"
                          L"<GradientFinishDisabled>40,0,0</GradientFinishDisabled></BUTTON></COMBO></STYLE>"));
        DibCanvas canvas(40, 40, kCtlPartsSentinel);
        look.OnDrawComboDropButton(&canvas.cdc(), CRect(10, 10, 30, 30), TRUE, FALSE, FALSE, NULL);
        EXPECT_EQ(kCtlPartsSentinel, canvas.Pixel(20, 10));
        EXPECT_EQ(kCtlPartsSentinel, canvas.Pixel(29, 20));
        EXPECT_EQ(RGB(40, 0, 0), canvas.Pixel(10, 20));
    }
    ReleaseCtlPartsStyle();
}

// List-box and combo items: the small button image 1 selected and hot, 2
// selected, 0 hot only; list-box items a pixel lower at the top and the
// bottom. Items lower than the image (combo) or than its two corners (list
// box, after that) are plain rectangles: selected in the ribbon edit
// button's highlighted start colour framed in the combo button's pressed
// border, else in its highlighted finish colour framed in the start colour.
// The text answered is the toolbar's highlighted text.
TEST_F(ControlParts2007, ListAndComboItemsByStateAndHeight) {
    struct Case {
        BOOL bList;
        int nHeight;
        BOOL bHot, bSelected;
        int nImage;  // -1: plain rectangles
    };
    const Case cases[] = {
        {FALSE, 10, TRUE, TRUE, 1}, {FALSE, 10, FALSE, TRUE, 2}, {FALSE, 10, TRUE, FALSE, 0},
        {TRUE, 10, TRUE, TRUE, 1},  {TRUE, 10, FALSE, TRUE, 2},  {TRUE, 10, TRUE, FALSE, 0},
        {FALSE, 4, FALSE, TRUE, 2}, {FALSE, 3, FALSE, TRUE, -1}, {FALSE, 3, TRUE, FALSE, -1},
        {TRUE, 4, FALSE, TRUE, 2},  {TRUE, 3, FALSE, TRUE, -1},  {TRUE, 3, TRUE, FALSE, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.bList ? "list " : "combo ") << c.nHeight << " hot " << c.bHot
                                          << " selected " << c.bSelected);
        DibCanvas canvas(20, 12, kCtlPartsSentinel);
        const CRect rect(0, 0, 20, c.nHeight);
        const COLORREF clrText = c.bList ? m_look.OnFillListBoxItem(&canvas.cdc(), NULL, 0, rect, c.bHot, c.bSelected)
                                         : m_look.OnFillComboBoxItem(&canvas.cdc(), NULL, 0, rect, c.bHot, c.bSelected);
        EXPECT_EQ(RGB(141, 0, 0), clrText);
        const int nTop = c.bList ? 1 : 0, nBottom = c.bList ? c.nHeight - 1 : c.nHeight;
        EXPECT_EQ(20 * (12 - (nBottom - nTop)), canvas.Count(kCtlPartsSentinel));
        if (c.nImage >= 0) {
            EXPECT_EQ(c.nImage, FixtureFrameOf(kCtlPartsSmallButton, 4, canvas.Pixel(10, nTop)));
            EXPECT_EQ(c.nImage, FixtureFrameOf(kCtlPartsSmallButton, 4, canvas.Pixel(10, nBottom - 1)));
        } else {
            EXPECT_EQ(c.bSelected ? RGB(144, 0, 0) : RGB(145, 0, 0), canvas.Pixel(0, nTop));
            EXPECT_EQ(c.bSelected ? RGB(144, 0, 0) : RGB(145, 0, 0), canvas.Pixel(19, nBottom - 1));
            if (nBottom - nTop > 2)
                EXPECT_EQ(c.bSelected ? RGB(145, 0, 0) : RGB(146, 0, 0), canvas.Pixel(10, nTop + 1));
        }
    }
    // A combo item neither hot nor selected: the window colours.
    DibCanvas canvas(20, 12, kCtlPartsSentinel);
    EXPECT_EQ(g_QelGlobalData.clrWindowText,
              m_look.OnFillComboBoxItem(&canvas.cdc(), NULL, 0, CRect(0, 0, 20, 10), FALSE, FALSE));
    EXPECT_EQ(200, canvas.Count(g_QelGlobalData.clrWindow));
}

// A disabled list-box item: the ribbon edit button's disabled colours, the
// toolbar's disabled text; its enabled neighbour keeps the image.
TEST_F(ControlParts2007, DisabledListBoxItem) {
    PopupHost host(0, 0, 200, 100);
    CQelPListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                            CRect(0, 0, 150, 80), &host, 100));
    list.AddString(_T("one"));
    list.AddString(_T("two"));
    list.EnableItem(1, FALSE, FALSE);
    ASSERT_FALSE(list.IsItemEnabled(1));
    DibCanvas canvas(20, 24, kCtlPartsSentinel);
    EXPECT_EQ(RGB(142, 0, 0), m_look.OnFillListBoxItem(&canvas.cdc(), &list, 1, CRect(0, 12, 20, 24), TRUE, TRUE));
    EXPECT_EQ(RGB(148, 0, 0), canvas.Pixel(0, 13));
    EXPECT_EQ(RGB(148, 0, 0), canvas.Pixel(19, 22));
    EXPECT_EQ(RGB(147, 0, 0), canvas.Pixel(10, 17));
    EXPECT_EQ(RGB(141, 0, 0), m_look.OnFillListBoxItem(&canvas.cdc(), &list, 0, CRect(0, 0, 20, 12), TRUE, TRUE));
    EXPECT_EQ(1, FixtureFrameOf(kCtlPartsSmallButton, 4, canvas.Pixel(10, 6)));
}

// Spin buttons: bits 0-1 give the pressed part + 1, bits 2 and 3 the hot
// upper (right) and lower (left) parts, bit 4 disables both. A pressed or
// hot part takes the combo button's gradient and border of that state, the
// others the check-mark box (the normal or disabled colours with their
// border); the arrows up and down, or right and left, grey when disabled.
TEST(Look2007ControlParts, SpinButtonsByPartAndState) {
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(kCtlPartsDropButtonStyle));
        struct Case {
            BOOL bHorz;
            int nState;
            COLORREF clrFill[2], clrBorder[2];  // part 0 (upper, right), part 1
        };
        const COLORREF n = RGB(10, 0, 0), nb = RGB(11, 0, 0), h = RGB(20, 0, 0), hb = RGB(21, 0, 0), p = RGB(30, 0, 0),
                       pb = RGB(31, 0, 0), d = RGB(40, 0, 0), db = RGB(41, 0, 0);
        const Case cases[] = {
            {FALSE, 0, {n, n}, {nb, nb}}, {FALSE, 1, {p, n}, {pb, nb}}, {FALSE, 2, {n, p}, {nb, pb}},
            {FALSE, 4, {h, n}, {hb, nb}}, {FALSE, 8, {n, h}, {nb, hb}}, {FALSE, 0x10 | 2 | 4, {d, d}, {db, db}},
            {TRUE, 1, {p, n}, {pb, nb}},  {TRUE, 2, {n, p}, {nb, pb}},  {TRUE, 8 | 1, {p, h}, {pb, hb}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << (c.bHorz ? "horizontal " : "vertical ") << c.nState);
            DibCanvas canvas(20, 20, kCtlPartsSentinel);
            look.OnDrawSpinButtons(&canvas.cdc(), CRect(0, 0, 20, 20), c.nState, c.bHorz, NULL);
            const CRect rectParts[2] = {c.bHorz ? CRect(10, 0, 20, 20) : CRect(0, 0, 20, 10),
                                        c.bHorz ? CRect(0, 0, 10, 20) : CRect(0, 10, 20, 20)};
            const BOOL bDisabled = (c.nState & 0x10) != 0;
            static const int kGlyphs[2][2] = {{CQelPMenuImages::IdArrowUp, CQelPMenuImages::IdArrowDown},
                                              {CQelPMenuImages::IdArrowRight, CQelPMenuImages::IdArrowLeft}};
            for (int nPart = 0; nPart < 2; nPart++) {
                SCOPED_TRACE(nPart);
                const CRect& r = rectParts[nPart];
                EXPECT_EQ(c.clrBorder[nPart], canvas.Pixel(r.left, r.top));
                EXPECT_EQ(c.clrBorder[nPart], canvas.Pixel(r.right - 1, r.bottom - 1));
                EXPECT_EQ(c.clrFill[nPart], canvas.Pixel(r.left + 1, r.top + 1));
                CRect rectInside = r;
                rectInside.DeflateRect(1, 1);
                ExpectGlyphOver(canvas, c.clrFill[nPart], kGlyphs[c.bHorz ? 1 : 0][nPart], r,
                                bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack, rectInside);
            }
        }
    }
    ReleaseCtlPartsStyle();
}

// A popup menu bar's control border is the group box image's frame; other
// windows keep the inherited border.
TEST_F(ControlParts2007, ControlBorderOfPopupMenuBars) {
    CQelPPopupMenuBar bar;
    DibCanvas canvas(20, 20, kCtlPartsSentinel);
    m_look.OnDrawControlBorder(&canvas.cdc(), CRect(0, 0, 20, 20), &bar, FALSE);
    const COLORREF clrFrame = FixtureRow(kCtlPartsGroupBox, 0);
    EXPECT_EQ(clrFrame, canvas.Pixel(0, 0));
    EXPECT_EQ(clrFrame, canvas.Pixel(19, 10));
    EXPECT_EQ(clrFrame, canvas.Pixel(10, 19));
    EXPECT_EQ(18 * 18, canvas.Count(kCtlPartsSentinel));

    CWnd wnd;
    DibCanvas own(20, 20, kCtlPartsSentinel), inherited(20, 20, kCtlPartsSentinel);
    m_look.OnDrawControlBorder(&own.cdc(), CRect(0, 0, 20, 20), &wnd, FALSE);
    m_look.CQelPVisualManager2003::OnDrawControlBorder(&inherited.cdc(), CRect(0, 0, 20, 20), &wnd, FALSE);
    EXPECT_TRUE(own.SameColors(inherited));
    EXPECT_EQ(0, own.Count(clrFrame));
}

// A group box: the group box image's frame from half the caption's height
// down, cut where the caption stands (half a text height from the left, as
// wide as the text and another half height); an empty caption cuts nothing
// and sets the frame half the height of "A" lower.
TEST_F(ControlParts2007, GroupBoxFrameAroundTheCaption) {
    const COLORREF clrFrame = FixtureRow(kCtlPartsGroupBox, 0);
    for (const wchar_t* pszCaption : {L"Ab", L""}) {
        SCOPED_TRACE(pszCaption);
        DibCanvas canvas(80, 50, kCtlPartsSentinel);
        CDC& dc = canvas.cdc();
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SetBkMode(TRANSPARENT);
        const CSize sizeA = dc.GetTextExtent(_T("A"));
        const CSize sizeText = *pszCaption != 0 ? dc.GetTextExtent(CString(pszCaption)) : CSize(0, sizeA.cy);
        ASSERT_GT(sizeText.cy, 4);
        m_look.OnDrawGroup(&dc, NULL, CRect(0, 0, 80, 50), CString(pszCaption));
        const int nHalf = sizeText.cy / 2;
        const int nCaptionEnd = nHalf + sizeText.cx + nHalf;
        ASSERT_LT(nCaptionEnd, 70);
        EXPECT_EQ(clrFrame, canvas.Pixel(0, nHalf));
        EXPECT_EQ(clrFrame, canvas.Pixel(75, nHalf));
        EXPECT_EQ(clrFrame, canvas.Pixel(79, 30));
        EXPECT_EQ(clrFrame, canvas.Pixel(40, 49));
        EXPECT_EQ(kCtlPartsSentinel, canvas.Pixel(0, nHalf - 1));
        EXPECT_EQ(kCtlPartsSentinel, canvas.Pixel(40, 30));
        if (*pszCaption != 0) {
            // The top line is cut under the caption, which is drawn there.
            EXPECT_EQ(0, canvas.Count(clrFrame, CRect(nHalf, nHalf, nCaptionEnd, nHalf + 1)));
            EXPECT_EQ(clrFrame, canvas.Pixel(nHalf - 1, nHalf));
            EXPECT_EQ(clrFrame, canvas.Pixel(nCaptionEnd, nHalf));
            EXPECT_GT(canvas.Count(RGB(0, 0, 0), CRect(nHalf, 0, nCaptionEnd, sizeText.cy)), 0);
        } else {
            EXPECT_EQ(nCaptionEnd - nHalf, canvas.Count(clrFrame, CRect(nHalf, nHalf, nCaptionEnd, nHalf + 1)));
            EXPECT_EQ(0, canvas.Count(RGB(0, 0, 0)));
        }
    }
}

// Slider thumbs: the image of the orientation and the tick sides (bottom,
// both, top; right, both, left), image 3 disabled, 2 pressed, 1 hot, else
// 0; nothing in a rectangle no larger than the image's side margins.
TEST_F(ControlParts2007, SliderThumbByShapeAndState) {
    struct Shape {
        BOOL bVert, bLeftTop, bRightBottom;
        int nImage;
    };
    const Shape shapes[] = {{FALSE, FALSE, FALSE, 29}, {FALSE, FALSE, TRUE, 29}, {FALSE, TRUE, TRUE, 30},
                            {FALSE, TRUE, FALSE, 31},  {TRUE, FALSE, TRUE, 32},  {TRUE, TRUE, TRUE, 96}};
    struct State {
        BOOL bHot, bPressed, bDisabled;
        int nIndex;
    };
    const State states[] = {
        {FALSE, FALSE, FALSE, 0}, {TRUE, FALSE, FALSE, 1}, {TRUE, TRUE, FALSE, 2}, {TRUE, TRUE, TRUE, 3}};
    for (const Shape& s : shapes)
        for (const State& st : states) {
            SCOPED_TRACE(::testing::Message() << s.bVert << s.bLeftTop << s.bRightBottom << " state " << st.nIndex);
            DibCanvas canvas(12, 12, kCtlPartsSentinel);
            m_look.OnDrawSliderThumb(&canvas.cdc(), NULL, CRect(2, 2, 10, 10), st.bHot, st.bPressed, st.bDisabled,
                                     s.bVert, s.bLeftTop, s.bRightBottom, FALSE);
            EXPECT_EQ(st.nIndex, FixtureRowOf(s.nImage, canvas.Pixel(5, 5)));
            EXPECT_EQ(144 - 64, canvas.Count(kCtlPartsSentinel));
        }
    // The left-pointing thumb's image has sides of 1: two pixels are too few.
    for (const CRect& rect : {CRect(2, 2, 4, 10), CRect(2, 2, 10, 4), CRect(2, 2, 5, 5)}) {
        SCOPED_TRACE(::testing::Message() << rect.Width() << "x" << rect.Height());
        DibCanvas canvas(12, 12, kCtlPartsSentinel);
        m_look.OnDrawSliderThumb(&canvas.cdc(), NULL, rect, FALSE, FALSE, FALSE, TRUE, TRUE, FALSE, FALSE);
        EXPECT_EQ(rect.Width() > 2 && rect.Height() > 2, canvas.Count(kCtlPartsSentinel) < 144);
    }
}

// The scroll bar's track: the set's back image, 1 while pressed; set 1 for
// scroll bars of style 2, else set 2; the direction's images.
TEST_F(ControlParts2007, ScrollBarTrackBySetAndDirection) {
    CtlPartsScrollBar style2(2, FALSE), style1(1, FALSE);
    struct Case {
        CQelPScrollBar* pBar;
        BOOL bHorz, bPressed;
        int nImage, nIndex;
    };
    const Case cases[] = {
        {NULL, TRUE, FALSE, kCtlPartsScrollHBack2, 0},   {NULL, TRUE, TRUE, kCtlPartsScrollHBack2, 1},
        {&style1, TRUE, TRUE, kCtlPartsScrollHBack2, 1}, {&style2, TRUE, FALSE, kCtlPartsScrollHBack1, 0},
        {&style2, TRUE, TRUE, kCtlPartsScrollHBack1, 1}, {NULL, FALSE, TRUE, kCtlPartsScrollVBack2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nImage << " pressed " << c.bPressed);
        DibCanvas canvas(20, 12, kCtlPartsSentinel);
        m_look.OnScrollBarFillBackground(&canvas.cdc(), c.pBar, CRect(0, 0, 20, 12), c.bHorz, FALSE, c.bPressed, FALSE,
                                         FALSE);
        EXPECT_EQ(240, canvas.Count(FixtureRow(c.nImage, c.nIndex)));
    }
}

// The thumb: the back image, then (enabled) the thumb image 2 pressed, 1
// hot, else 0 a pixel inside the track's edges from style type 20 on, and
// its grip in the same state; disabled only the back image.
TEST_F(ControlParts2007, ScrollBarThumbByStateAndStyleType) {
    const COLORREF clrBack = FixtureRow(kCtlPartsScrollHBack2, 0);
    struct Case {
        BOOL bHot, bPressed;
        int nIndex;
    };
    for (int nType : {20, 10}) {
        m_look.SetStyleType(nType);
        for (const Case& c : {Case{FALSE, FALSE, 0}, Case{TRUE, FALSE, 1}, Case{TRUE, TRUE, 2}}) {
            SCOPED_TRACE(::testing::Message() << "type " << nType << " state " << c.nIndex);
            DibCanvas canvas(20, 12, kCtlPartsSentinel);
            m_look.OnScrollBarDrawThumb(&canvas.cdc(), NULL, CRect(0, 0, 20, 12), TRUE, c.bHot, c.bPressed, FALSE);
            const COLORREF clrThumb = FixtureRow(kCtlPartsScrollHThumb2, c.nIndex);
            EXPECT_EQ(nType > 19 ? clrBack : clrThumb, canvas.Pixel(10, 0));
            EXPECT_EQ(nType > 19 ? clrBack : clrThumb, canvas.Pixel(3, 11));
            EXPECT_EQ(clrThumb, canvas.Pixel(1, 2));
            EXPECT_EQ(0, canvas.Count(kCtlPartsSentinel));
            // The grip: some of its pixels, all of the state's row.
            int nGrip = 0, nGripOfState = 0;
            for (int y = 0; y < 12; y++)
                for (int x = 0; x < 20; x++) {
                    const int r = FixtureRowOf(kCtlPartsScrollHGrip2, canvas.Pixel(x, y));
                    if (r >= 0) nGrip++;
                    if (r == c.nIndex) nGripOfState++;
                }
            EXPECT_GT(nGrip, 0);
            EXPECT_EQ(nGrip, nGripOfState);
        }
    }
    m_look.SetStyleType(20);
    DibCanvas canvas(20, 12, kCtlPartsSentinel);
    m_look.OnScrollBarDrawThumb(&canvas.cdc(), NULL, CRect(0, 0, 20, 12), TRUE, TRUE, TRUE, TRUE);
    EXPECT_EQ(240, canvas.Count(clrBack));
    // A thumb too short for its grip (the grip image is 2 high) shows none.
    DibCanvas shortThumb(20, 8, kCtlPartsSentinel);
    m_look.OnScrollBarDrawThumb(&shortThumb.cdc(), NULL, CRect(0, 0, 20, 8), TRUE, FALSE, FALSE, FALSE);
    EXPECT_EQ(20 * 6, shortThumb.Count(FixtureRow(kCtlPartsScrollHThumb2, 0)));
}

// An arrow button: the back image, then (enabled) the item image 3 pressed,
// 2 hot, 1 for a scroll bar of its own colours, else 0, a pixel inside the
// track's edges; the arrow left for the first button, right for the last,
// black, grey when disabled, light grey for a style-2 scroll bar without
// colours of its own under the black style.
TEST_F(ControlParts2007, ScrollBarButtonsByState) {
    CtlPartsScrollBar own(1, TRUE), plain(1, FALSE);
    const COLORREF clrBack = FixtureRow(kCtlPartsScrollHBack2, 0);
    struct Case {
        CQelPScrollBar* pBar;
        BOOL bHot, bPressed, bFirst, bDisabled;
        int nIndex;  // -1: no item image
        int nVariant;
    };
    const Case cases[] = {
        {&plain, FALSE, FALSE, TRUE, FALSE, 0, CQelPMenuImages::ImageBlack2},
        {&own, FALSE, FALSE, FALSE, FALSE, 1, CQelPMenuImages::ImageBlack2},
        {&own, TRUE, FALSE, TRUE, FALSE, 2, CQelPMenuImages::ImageBlack2},
        {&plain, TRUE, TRUE, FALSE, FALSE, 3, CQelPMenuImages::ImageBlack2},
        {&plain, TRUE, TRUE, TRUE, TRUE, -1, CQelPMenuImages::ImageGray},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "first " << c.bFirst << " state " << c.nIndex);
        DibCanvas canvas(20, 12, kCtlPartsSentinel);
        m_look.OnScrollBarDrawButton(&canvas.cdc(), c.pBar, CRect(0, 0, 20, 12), TRUE, c.bHot, c.bPressed, c.bFirst,
                                     c.bDisabled);
        EXPECT_EQ(clrBack, canvas.Pixel(10, 0));
        EXPECT_EQ(clrBack, canvas.Pixel(10, 11));
        EXPECT_EQ(0, canvas.Count(kCtlPartsSentinel));
        const COLORREF clrItem = c.nIndex >= 0 ? FixtureRow(kCtlPartsScrollHItem2, c.nIndex) : clrBack;
        EXPECT_EQ(clrItem, canvas.Pixel(1, 2));
        const CRect rectArrow = c.bDisabled ? CRect(0, 0, 20, 12) : CRect(0, 1, 20, 11);
        ExpectGlyphOver(canvas, clrItem,
                        c.bFirst ? CQelPMenuImages::IdArrowLeftTab3d : CQelPMenuImages::IdArrowRightTab3d, rectArrow,
                        c.nVariant, CRect(0, 1, 20, 11));
    }
    // The first set under the black style: the light grey arrow unless the
    // scroll bar has colours of its own.
    CtlPartsScrollBar style2(2, FALSE), style2Own(2, TRUE);
    CFixtureLook2007::SetStyleNumber(1);
    for (CQelPScrollBar* pBar : {static_cast<CQelPScrollBar*>(&style2), static_cast<CQelPScrollBar*>(&style2Own)}) {
        const BOOL bOwn = pBar == &style2Own;
        SCOPED_TRACE(bOwn);
        DibCanvas canvas(20, 12, kCtlPartsSentinel);
        m_look.OnScrollBarDrawButton(&canvas.cdc(), pBar, CRect(0, 0, 20, 12), TRUE, FALSE, FALSE, TRUE, FALSE);
        // The first set has no item image: the back image shows through.
        const COLORREF clrBack1 = FixtureRow(kCtlPartsScrollHBack1, 0);
        ExpectGlyphOver(canvas, clrBack1, CQelPMenuImages::IdArrowLeftTab3d, CRect(0, 1, 20, 11),
                        bOwn ? CQelPMenuImages::ImageBlack2 : CQelPMenuImages::ImageLtGray, CRect(0, 1, 20, 11));
    }
    CFixtureLook2007::SetStyleNumber(0);
}

// Outside the bitmap look every operation draws as the inherited look.
TEST(Look2007ControlParts, OutsideTheBitmapLookTheInheritedDrawing) {
    struct Row {
        const char* pszName;
        std::function<COLORREF(CFixtureLook2007&, CDC*, BOOL)> draw;
    };
    const CRect r(0, 0, 20, 20);
    const Row rows[] = {
        {"combo drop button",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) -> COLORREF {
             if (bOwn)
                 look.OnDrawComboDropButton(pDC, r, FALSE, FALSE, TRUE, NULL);
             else
                 look.CQelPVisualManager2003::OnDrawComboDropButton(pDC, r, FALSE, FALSE, TRUE, NULL);
             return 0;
         }},
        {"list item",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnFillListBoxItem(pDC, NULL, 0, r, TRUE, TRUE)
                         : look.CQelPVisualManagerXP::OnFillListBoxItem(pDC, NULL, 0, r, TRUE, TRUE);
         }},
        {"combo item",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnFillComboBoxItem(pDC, NULL, 0, r, TRUE, TRUE)
                         : look.CQelPVisualManagerXP::OnFillComboBoxItem(pDC, NULL, 0, r, TRUE, TRUE);
         }},
        {"spin buttons",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) -> COLORREF {
             if (bOwn)
                 look.OnDrawSpinButtons(pDC, r, 1 | 8, FALSE, NULL);
             else
                 look.CQelPVisualManager2003::OnDrawSpinButtons(pDC, r, 1 | 8, FALSE, NULL);
             return 0;
         }},
        {"group box",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) -> COLORREF {
             if (bOwn)
                 look.OnDrawGroup(pDC, NULL, r, _T("A"));
             else
                 look.CQelPVisualManager2003::OnDrawGroup(pDC, NULL, r, _T("A"));
             return 0;
         }},
        {"slider thumb",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) -> COLORREF {
             if (bOwn)
                 look.OnDrawSliderThumb(pDC, NULL, r, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE);
             else
                 look.CQelPVisualManager2003::OnDrawSliderThumb(pDC, NULL, r, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE,
                                                                FALSE);
             return 0;
         }},
        {"scroll bar parts",
         [&](CFixtureLook2007& look, CDC* pDC, BOOL bOwn) -> COLORREF {
             if (bOwn) {
                 look.OnScrollBarFillBackground(pDC, NULL, r, TRUE, FALSE, TRUE, FALSE, FALSE);
                 look.OnScrollBarDrawButton(pDC, NULL, r, TRUE, TRUE, FALSE, TRUE, FALSE);
                 look.OnScrollBarDrawThumb(pDC, NULL, r, TRUE, TRUE, FALSE, FALSE);
             } else {
                 look.CQelPVisualManager2003::OnScrollBarFillBackground(pDC, NULL, r, TRUE, FALSE, TRUE, FALSE, FALSE);
                 look.CQelPVisualManager2003::OnScrollBarDrawButton(pDC, NULL, r, TRUE, TRUE, FALSE, TRUE, FALSE);
                 look.CQelPVisualManager2003::OnScrollBarDrawThumb(pDC, NULL, r, TRUE, TRUE, FALSE, FALSE);
             }
             return 0;
         }},
    };
    ExpectInheritedDrawingOutsideBitmapLook(rows, L"FIX_CONTROLPARTS", kCtlPartsSentinel);
    // The inherited scroll bar draws nothing at all.
    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_CONTROLPARTS", [&](CFixtureLook2007& look) {
        DibCanvas canvas(20, 20, kCtlPartsSentinel);
        look.OnScrollBarFillBackground(&canvas.cdc(), NULL, r, TRUE, FALSE, TRUE, FALSE, FALSE);
        look.OnScrollBarDrawButton(&canvas.cdc(), NULL, r, TRUE, TRUE, FALSE, TRUE, FALSE);
        look.OnScrollBarDrawThumb(&canvas.cdc(), NULL, r, TRUE, TRUE, FALSE, FALSE);
        EXPECT_EQ(400, canvas.Count(kCtlPartsSentinel));
    });
    ReleaseCtlPartsStyle();
}
