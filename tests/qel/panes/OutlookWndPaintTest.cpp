// The outlook window's painting, checked on pixels drawn by the base look:
// the background (left alone while printing with an active page), the face
// border, the shadow line under the page area, the page buttons in their
// hot and pressed states with their images and labels, the frame, the face
// strip under the page area beside the scroll-down button, the bar's
// background and caption font when an outlook bar holds the window, and in
// navigation-pane mode the caption, the pressed active page and the
// collapse button.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookPopupButton.h"
#include "CQelPOutlookWnd.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

const COLORREF kPaintUntouched = RGB(1, 2, 3);  // the canvas before the window paints
const int kPaintButtonHeight = 24;

// An outlook window whose button height, hot and pressed page a test sets.
class PaintedOutlookWnd : public CQelPOutlookWnd {
public:
    void SetPageButtonHeight(int nHeight) { m_nTabsHeight = nHeight; }
    void SetHotAndPressed(int iHot, int iPressed) {
        m_iHighlighted = iHot;
        m_iPressed = iPressed;
    }
};

// The client area as WM_PRINTCLIENT paints it over the untouched colour.
std::unique_ptr<DibCanvas> PrintOutlookClient(CWnd& wnd) {
    CRect rect;
    wnd.GetClientRect(rect);
    auto canvas = std::make_unique<DibCanvas>(rect.Width(), rect.Height(), kPaintUntouched);
    wnd.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas->dc(), PRF_CLIENT);
    return canvas;
}

// The bounding box of the pixels of one colour in a rectangle (empty when none).
CRect ColourBox(const DibCanvas& canvas, COLORREF clr, const CRect& rect) {
    CRect box(0, 0, 0, 0);
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (canvas.Pixel(x, y) == clr) box |= CRect(x, y, x + 1, y + 1);
    return box;
}

}  // namespace

// A 150 x 200 outlook window of three pages in a visible host, drawn by the
// base look. With the second page active its layout rectangle is (1, 1, 149,
// 199), the buttons lie at y = 1, 25 and 176 and the page area runs from
// 49 to 175.
class OutlookWndPaintFixture : public ::testing::Test {
protected:
    OutlookWndPaintFixture() : look(RUNTIME_CLASS(CQelPVisualManager)), host(0, true) {}
    void SetUp() override {
        gd = &g_QelGlobalData;
        // The checks tell the theme colours apart.
        const COLORREF colours[] = {gd->clrThemeFace,     gd->clrThemeShadow, gd->clrThemeHilite,
                                    gd->clrThemeDkShadow, gd->clrThemeText,   kPaintUntouched};
        for (size_t i = 0; i < 6; i++)
            for (size_t j = i + 1; j < 6; j++) ASSERT_NE(colours[i], colours[j]) << i << " " << j;
    }
    void TearDown() override {
        if (wnd.GetSafeHwnd() != NULL) wnd.DestroyWindow();
        for (auto& page : pages)
            if (page->GetSafeHwnd() != NULL) page->DestroyWindow();
    }
    void Make(int nPages, int cx = 150, int cy = 200) {
        ASSERT_TRUE(wnd.Create(CRect(0, 0, cx, cy), host.Wnd(), 102));
        wnd.SetPageButtonHeight(kPaintButtonHeight);
        for (int i = 0; i < nPages; i++) {
            pages.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(pages.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), &wnd, 200 + i));
            CString strLabel;
            strLabel.Format(L"Page %d", i + 1);
            wnd.AddTab(pages.back().get(), strLabel, (UINT)-1, FALSE);
        }
        wnd.RecalcLayout();
    }
    CRect PageButton(int i) {
        CRect rect;
        wnd.GetTabRect(i, rect);
        return rect;
    }

    RecordingLookScope look;
    TestWindow host;
    PaintedOutlookWnd wnd;
    std::vector<std::unique_ptr<CWnd>> pages;
    QelGlobalData* gd = nullptr;
};

// One print, step by step: no background under an active page, the page
// buttons filled with the face and framed raised, the shadow line under the
// page area one pixel wider than it on each side, the shadow frame around
// the layout rectangle, the labels centred in the theme text colour.
TEST_F(OutlookWndPaintFixture, APrintDrawsButtonsSeparatorAndFrameOverAnUntouchedPage) {
    Make(3);
    ASSERT_TRUE(wnd.SetActiveTab(1));
    ASSERT_EQ(CRect(1, 49, 149, 175), wnd.GetPageArea());
    auto canvas = PrintOutlookClient(wnd);
    const DibCanvas& c = *canvas;

    EXPECT_EQ(kPaintUntouched, c.Pixel(75, 100)) << "the page paints itself";
    EXPECT_EQ(kPaintUntouched, c.Pixel(0, 100)) << "no background while printing a page";
    // The frame around the layout rectangle (1, 1, 149, 199).
    EXPECT_EQ(gd->clrThemeShadow, c.Pixel(1, 100));
    EXPECT_EQ(gd->clrThemeShadow, c.Pixel(148, 100));
    EXPECT_EQ(gd->clrThemeShadow, c.Pixel(75, 198));
    // The line under the page area, from x = 0 to 149.
    for (int x : {0, 75, 149}) EXPECT_EQ(gd->clrThemeShadow, c.Pixel(x, 175)) << x;
    EXPECT_EQ(kPaintUntouched, c.Pixel(0, 174));
    // The second button (1, 25, 150, 49): raised, filled with the face.
    EXPECT_EQ(gd->clrThemeHilite, c.Pixel(75, 25));
    EXPECT_EQ(gd->clrThemeShadow, c.Pixel(75, 48));
    EXPECT_EQ(gd->clrThemeShadow, c.Pixel(149, 37));
    EXPECT_EQ(gd->clrThemeFace, c.Pixel(5, 30));
    // Every label in the theme text colour, centred in its text rectangle
    // (the button less 8 px on each side).
    for (int i = 0; i < 3; i++) {
        const CRect box = ColourBox(c, gd->clrThemeText, PageButton(i));
        ASSERT_FALSE(box.IsRectEmpty()) << i;
        EXPECT_NEAR((9 + 142) / 2.0, (box.left + box.right) / 2.0, 2.0) << i;
        EXPECT_NEAR(PageButton(i).CenterPoint().y, box.CenterPoint().y, 3) << i;
    }
}

// Without an active page a print fills the whole client area with the face.
TEST_F(OutlookWndPaintFixture, APrintWithoutAPageFillsTheFace) {
    Make(0);
    auto canvas = PrintOutlookClient(wnd);
    EXPECT_EQ(gd->clrThemeFace, canvas->Pixel(75, 100));
    EXPECT_EQ(gd->clrThemeFace, canvas->Pixel(0, 100));
    EXPECT_EQ(gd->clrThemeShadow, canvas->Pixel(1, 100)) << "the frame";
}

// The window's own paint fills the background with the face where no page
// and no button lies (its left column here; the host shows its top part).
TEST_F(OutlookWndPaintFixture, TheOwnPaintFillsTheBackgroundWithTheFace) {
    Make(3);
    ASSERT_TRUE(wnd.SetActiveTab(1));
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    DibCanvas shown(150, 200, kPaintUntouched);
    CopyWindowArea(wnd.GetSafeHwnd(), shown);
    EXPECT_EQ(gd->clrThemeFace, shown.Pixel(0, 5));
    EXPECT_EQ(gd->clrThemeFace, shown.Pixel(0, 60));
    EXPECT_EQ(gd->clrThemeShadow, shown.Pixel(1, 30)) << "the frame over the first button";
}

// The button's border follows its hot and pressed states; a button drawn
// without pressed allowed (a slide step) is never drawn pressed. Checked on
// the third button (1, 176, 150, 200): its outer top row, its first inner
// row and its outer bottom row.
TEST_F(OutlookWndPaintFixture, APageButtonIsRaisedHotAndSunkenWhenHotAndPressed) {
    Make(3);
    ASSERT_TRUE(wnd.SetActiveTab(1));
    const COLORREF face = gd->clrThemeFace, hilite = gd->clrThemeHilite, shadow = gd->clrThemeShadow,
                   dark = gd->clrThemeDkShadow;
    struct Case {
        int hot, pressed;
        BOOL allowPressed;
        COLORREF outerTop, innerTop, outerBottom;
    } const cases[] = {
        {-1, -1, TRUE, hilite, face, shadow},  // plain: one raised frame
        {2, -1, TRUE, face, hilite, dark},     // hot
        {-1, 2, TRUE, face, hilite, dark},     // pressed, the mouse elsewhere
        {2, 2, TRUE, dark, shadow, face},      // hot and pressed: sunken
        {2, 2, FALSE, face, hilite, dark},     // pressed not allowed: hot only
        {0, 0, TRUE, hilite, face, shadow},    // another button's states
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "hot " << k.hot << " pressed " << k.pressed << " allowed "
                                        << k.allowPressed);
        wnd.SetHotAndPressed(k.hot, k.pressed);
        DibCanvas canvas(150, 200, kPaintUntouched);
        wnd.DrawPageButton(&canvas.cdc(), 2, k.allowPressed);
        EXPECT_EQ(k.outerTop, canvas.Pixel(75, 176));
        EXPECT_EQ(k.innerTop, canvas.Pixel(75, 177));
        EXPECT_EQ(k.outerBottom, canvas.Pixel(75, 199));
    }
    wnd.SetHotAndPressed(-1, -1);
}

// Labels are aligned left (0), right (2) or centred (any other value) in the
// text rectangle, which leaves 2 x 4 px on each side of the button.
TEST_F(OutlookWndPaintFixture, TheLabelAlignmentPlacesTheTextInItsRectangle) {
    Make(3);
    ASSERT_TRUE(wnd.SetActiveTab(1));
    const CRect rectButton = PageButton(0);  // (1, 1, 150, 25)
    const int nLeft = rectButton.left + 8, nRight = rectButton.right - 8;
    for (const int nAlign : {0, 2, 6, 1}) {
        SCOPED_TRACE(nAlign);
        wnd.SetPageButtonTextAlign(nAlign);
        DibCanvas canvas(150, 200, kPaintUntouched);
        CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
        canvas.cdc().SetBkMode(TRANSPARENT);
        wnd.DrawPageButton(&canvas.cdc(), 0, TRUE);
        canvas.cdc().SelectObject(pOld);
        const CRect box = ColourBox(canvas, gd->clrThemeText, rectButton);
        ASSERT_FALSE(box.IsRectEmpty());
        EXPECT_GE(box.left, nLeft);
        EXPECT_LE(box.right, nRight);
        if (nAlign == 0)
            EXPECT_LE(box.left, nLeft + 2);
        else if (nAlign == 2)
            EXPECT_GE(box.right, nRight - 2);
        else
            EXPECT_NEAR((nLeft + nRight) / 2.0, (box.left + box.right) / 2.0, 2.0);
    }
}

// A detachable page's label ends 3 px earlier, and a gripper fills the room
// right of it (less the 4 px margin); other pages have only the face there.
TEST_F(OutlookWndPaintFixture, ADetachablePageShowsAGripperRightOfItsLabel) {
    Make(3);
    ASSERT_TRUE(wnd.SetActiveTab(1));
    wnd.SetPageButtonTextAlign(2);
    const CRect rectButton = PageButton(0);  // (1, 1, 150, 25)
    for (const BOOL bDetachable : {FALSE, TRUE}) {
        SCOPED_TRACE(bDetachable);
        wnd.GetTabInfo(0)->m_bIsDetachable = bDetachable;
        DibCanvas canvas(150, 200, kPaintUntouched);
        CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
        wnd.DrawPageButton(&canvas.cdc(), 0, TRUE);
        canvas.cdc().SelectObject(pOld);
        const int nTextRight = rectButton.right - 8 - (bDetachable ? 3 : 0);
        const CRect text = ColourBox(canvas, gd->clrThemeText, rectButton);
        ASSERT_FALSE(text.IsRectEmpty());
        EXPECT_LE(text.right, nTextRight);
        EXPECT_GE(text.right, nTextRight - 2);
        // Between the label and the button's right border, inside its top and bottom borders.
        const CRect rectRoom(nTextRight, rectButton.top + 3, rectButton.right - 1, rectButton.bottom - 3);
        const int nGrip = canvas.CountOther(gd->clrThemeFace, rectRoom);
        if (bDetachable)
            EXPECT_GT(nGrip, 0);
        else
            EXPECT_EQ(0, nGrip);
    }
    wnd.GetTabInfo(0)->m_bIsDetachable = FALSE;
}

namespace {

// The base look, keeping what the last gripper was drawn for.
class GripperLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(GripperLook)
public:
    static int grippers;
    static bool forBar;
    static BOOL horizontal;
    static CRect rect;
    void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal, CQelPBaseControlBar* pBar) override {
        grippers++;
        forBar = pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPBaseControlBar));
        horizontal = bHorizontal;
        rect = rectGripper;
        CQelPVisualManager::OnDrawBarGripper(pDC, rectGripper, bHorizontal, pBar);
    }
};
IMPLEMENT_DYNCREATE(GripperLook, CQelPVisualManager)
int GripperLook::grippers = 0;
bool GripperLook::forBar = false;
BOOL GripperLook::horizontal = FALSE;
CRect GripperLook::rect;

}  // namespace

// The gripper of a detachable page is a horizontal bar gripper drawn for a
// bar object, right of the label, inside the margin and 2 px from the
// button's top and bottom.
TEST_F(OutlookWndPaintFixture, ADetachablePagesGripperIsDrawnForABar) {
    Make(3);
    ASSERT_TRUE(wnd.SetActiveTab(1));
    RecordingLookScope gripperLook(RUNTIME_CLASS(GripperLook));
    GripperLook::grippers = 0;
    const CRect rectButton = PageButton(0);  // (1, 1, 150, 25)
    wnd.GetTabInfo(0)->m_bIsDetachable = TRUE;
    DibCanvas canvas(150, 200, kPaintUntouched);
    wnd.DrawPageButton(&canvas.cdc(), 0, TRUE);
    wnd.GetTabInfo(0)->m_bIsDetachable = FALSE;
    ASSERT_EQ(1, GripperLook::grippers);
    EXPECT_TRUE(GripperLook::forBar) << "drawn for a bar object, not for none";
    EXPECT_TRUE(GripperLook::horizontal);
    const int nMargin = g_QelGlobalUtils.ScaleByDPI(4);
    const int nTextRight = rectButton.right - 2 * nMargin - 3;
    EXPECT_EQ(CRect(nTextRight + nMargin, rectButton.top + 2, rectButton.right - nMargin, rectButton.bottom - 2),
              GripperLook::rect);
}

// A page with an image shows it 4 px from the button's left edge, centred
// in the height, and its label starts after it; a button narrower than the
// margin and the image shows no image.
TEST_F(OutlookWndPaintFixture, APageImageSitsAtTheMarginAndMovesTheLabel) {
    const COLORREF kImageColour = RGB(0, 0, 250);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 1, 0));
    HBITMAP hbm = OpaqueBitmap(16, 16, [&](int, int) { return kImageColour; });
    ASSERT_GE(images.Add(CBitmap::FromHandle(hbm), (CBitmap*)NULL), 0);
    ::DeleteObject(hbm);

    struct Case {
        int cx;
        bool image;
    } const cases[] = {{150, true}, {20, false}};  // button widths 149 and 19 (less than 4 + 16)
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cx);
        PaintedOutlookWnd other;
        ASSERT_TRUE(other.Create(CRect(0, 0, k.cx, 200), host.Wnd(), 103));
        ASSERT_TRUE(other.SetImageList(images.GetSafeHandle()));
        other.SetPageButtonHeight(kPaintButtonHeight);
        CWnd page;
        ASSERT_TRUE(page.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), &other, 210));
        other.AddTab(&page, L"Inbox", 0, FALSE);
        other.RecalcLayout();
        other.SetPageButtonTextAlign(0);
        CRect rectButton;
        other.GetTabRect(0, rectButton);
        ASSERT_EQ(k.cx - 1, rectButton.Width());
        DibCanvas canvas(k.cx, 200, kPaintUntouched);
        CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
        other.DrawPageButton(&canvas.cdc(), 0, TRUE);
        canvas.cdc().SelectObject(pOld);
        const CRect box = ColourBox(canvas, kImageColour, rectButton);
        if (k.image) {
            const int y = rectButton.top + (rectButton.Height() - 16) / 2;
            EXPECT_EQ(CRect(rectButton.left + 4, y, rectButton.left + 20, y + 16), box);
            const CRect text = ColourBox(canvas, gd->clrThemeText, rectButton);
            ASSERT_FALSE(text.IsRectEmpty());
            EXPECT_GE(text.left, rectButton.left + 16 + 8);
            EXPECT_LE(text.left, rectButton.left + 16 + 8 + 2);
        } else {
            EXPECT_TRUE(box.IsRectEmpty()) << box.left << "," << box.top;
        }
        page.DestroyWindow();
        other.DestroyWindow();
    }
}

// The face border of the border size, the frame and the separator moved
// inside it; with the frame and the separator off neither is drawn.
TEST_F(OutlookWndPaintFixture, TheBorderFrameAndSeparatorFollowTheirSettings) {
    struct Case {
        int border;
        BOOL frame, separator;
    } const cases[] = {{0, TRUE, TRUE}, {3, TRUE, TRUE}, {0, FALSE, FALSE}, {3, FALSE, TRUE}};
    Make(3);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "border " << k.border << " frame " << k.frame << " separator "
                                        << k.separator);
        wnd.SetBorderSize(k.border);
        wnd.EnableFrame(k.frame);
        wnd.EnableSeparator(k.separator);
        wnd.SetActiveTab(0);
        wnd.SetActiveTab(1);
        wnd.RecalcLayout();
        const int b = k.border;
        const CRect area = wnd.GetPageArea();
        ASSERT_EQ(CRect(b + 1, b + 1 + 2 * kPaintButtonHeight, 149 - b, 199 - b - kPaintButtonHeight), area);
        auto canvas = PrintOutlookClient(wnd);
        for (int x = 0; x < b; x++) {
            EXPECT_EQ(gd->clrThemeFace, canvas->Pixel(x, 100)) << x;
            EXPECT_EQ(gd->clrThemeFace, canvas->Pixel(149 - x, 100)) << x;
            EXPECT_EQ(gd->clrThemeFace, canvas->Pixel(75, x)) << x;
            EXPECT_EQ(gd->clrThemeFace, canvas->Pixel(75, 199 - x)) << x;
        }
        EXPECT_EQ(k.frame ? gd->clrThemeShadow : kPaintUntouched, canvas->Pixel(b + 1, 100));
        EXPECT_EQ(k.frame ? gd->clrThemeShadow : kPaintUntouched, canvas->Pixel(148 - b, 100));
        EXPECT_EQ(k.separator ? gd->clrThemeShadow : kPaintUntouched, canvas->Pixel(area.left - 1, area.bottom));
        EXPECT_EQ(k.separator ? gd->clrThemeShadow : kPaintUntouched, canvas->Pixel(area.right, area.bottom));
        EXPECT_EQ(kPaintUntouched, canvas->Pixel(area.left - 1, area.bottom - 1));
    }
}

// With the scroll buttons shown and the last page active, the strip of a
// button's height at the bottom of the layout rectangle, beside the
// scroll-down button, is painted with the face over the frame.
TEST_F(OutlookWndPaintFixture, TheStripBesideTheDownButtonOfTheLastPageIsFace) {
    Make(3);
    struct Case {
        int active;
        BOOL scroll;
        COLORREF inStrip, onFrame;
    } const cases[] = {{2, TRUE, gd->clrThemeFace, gd->clrThemeFace},
                       {2, FALSE, kPaintUntouched, gd->clrThemeShadow},
                       {1, TRUE, gd->clrThemeFace, gd->clrThemeShadow}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "active " << k.active << " scroll " << k.scroll);
        wnd.EnableScrollButtons(k.scroll, TRUE, TRUE);
        ASSERT_TRUE(wnd.SetActiveTab(k.active));
        wnd.RecalcLayout();
        auto canvas = PrintOutlookClient(wnd);
        // (75, 185) lies in the strip of the last page, in the third
        // button of the second; (1, 185) on the frame's left column.
        EXPECT_EQ(k.inStrip, canvas->Pixel(k.active == 2 ? 75 : 20, 185));
        EXPECT_EQ(k.onFrame, canvas->Pixel(1, 185));
        if (k.active == 2 && k.scroll) EXPECT_EQ(gd->clrThemeFace, canvas->Pixel(148, 185));
    }
    wnd.EnableScrollButtons(FALSE);
}

namespace {

// The base look, keeping the bar background's rectangle and the font of the
// page buttons.
class OutlookPaintLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(OutlookPaintLook)
public:
    static CRect barRect;
    static int barFills;
    static HFONT buttonFont;
    void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                             BOOL bNCArea) override {
        barRect = rectClient;
        barFills++;
        CQelPVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    }
    COLORREF OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                       COLORREF& clrText) override {
        buttonFont = (HFONT)::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT);
        return CQelPVisualManager::OnFillOutlookScrollButton(pDC, rect, bHighlighted, bPressed, clrText);
    }
};
IMPLEMENT_DYNCREATE(OutlookPaintLook, CQelPVisualManager)
CRect OutlookPaintLook::barRect;
int OutlookPaintLook::barFills = 0;
HFONT OutlookPaintLook::buttonFont = NULL;

}  // namespace

// In an outlook bar the window's background is the bar's, filled over the
// client area stretched left to the work area's left edge; the page buttons
// take the bar's caption font when it has one, else the regular font.
TEST(OutlookWndPaintInBar, TheBarFillsTheBackgroundAndGivesItsCaptionFont) {
    RecordingLookScope look(RUNTIME_CLASS(OutlookPaintLook));
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 30, 440, 530)));
    CQelPOutlookBar bar;
    ASSERT_TRUE(bar.Create(L"Paint", frame, CRect(0, 0, 150, 300), (UINT)0x7A, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0));
    CQelPOutlookWnd* pWnd = bar.GetOutlookWnd();
    ASSERT_NE(nullptr, pWnd);
    std::vector<std::unique_ptr<CWnd>> pages;
    for (int i = 0; i < 2; i++) {
        pages.push_back(std::make_unique<CWnd>());
        ASSERT_TRUE(pages.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), pWnd, 300 + i));
        pWnd->AddTab(pages.back().get(), i == 0 ? L"Mail" : L"Notes", (UINT)-1, FALSE);
    }
    pWnd->RecalcLayout();

    CRect rectWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    CPoint ptWork(rectWork.left, 0);
    pWnd->ScreenToClient(&ptWork);
    ASSERT_NE(0, ptWork.x) << "the window must not start at the work area's left edge";
    CRect rectClient;
    pWnd->GetClientRect(rectClient);

    CFont fontCaption;
    fontCaption.CreatePointFont(140, L"Arial");
    for (CFont* pCaption : {(CFont*)NULL, &fontCaption}) {
        SCOPED_TRACE(pCaption != NULL ? "caption font" : "no caption font");
        bar.SetCaptionFont(pCaption);
        OutlookPaintLook::barFills = 0;
        OutlookPaintLook::buttonFont = NULL;
        pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        ASSERT_GE(OutlookPaintLook::barFills, 1);
        EXPECT_EQ(CRect(ptWork.x, rectClient.top, rectClient.right, rectClient.bottom), OutlookPaintLook::barRect);
        const CFont* pExpected = pCaption != NULL ? pCaption : &g_QelGlobalData.fontRegular;
        EXPECT_EQ((HFONT)pExpected->GetSafeHandle(), OutlookPaintLook::buttonFont);
    }
    bar.SetCaptionFont(NULL);
    bar.DestroyWindow();
    for (auto& page : pages)
        if (page->GetSafeHwnd() != NULL) page->DestroyWindow();
    frame->DestroyWindow();
}

namespace {

// The page buttons' height is the font's; the test fixes it.
struct NavigationTabsHeight : CQelPOutlookWnd {
    static void Set(CQelPOutlookWnd* pWnd, int nHeight) {
        int CQelPBaseTabWnd::*pHeight = &NavigationTabsHeight::m_nTabsHeight;
        pWnd->*pHeight = nHeight;
    }
};

}  // namespace

// In navigation-pane mode, drawn by the base look (which has an outlook
// window border): a face band of 5 px over the caption, the caption filled
// with the face one pixel wider on each side and framed in the shadow, the
// active page's name in it from the text margin, and under the splitter the
// large page buttons with left-aligned labels, the active page's pressed.
TEST(OutlookWndPaintInBar, ANavigationPaneDrawsItsCaptionAndTheActivePagePressed) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 620)));
    CQelPOutlookBar bar;
    ASSERT_TRUE(
        bar.Create(L"Navigation", frame, CRect(0, 0, 200, 500), (UINT)0x7B, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0));
    bar.SetNavigationPaneMode(TRUE);
    CQelPOutlookWnd* pWnd = bar.GetOutlookWnd();
    ASSERT_NE(nullptr, pWnd);
    std::vector<std::unique_ptr<CWnd>> pages;
    for (int i = 0; i < 3; i++) {
        pages.push_back(std::make_unique<CWnd>());
        ASSERT_TRUE(pages.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), pWnd, 300 + i));
        CString strLabel;
        strLabel.Format(L"Page %d", i + 1);
        pWnd->AddTab(pages.back().get(), strLabel, (UINT)-1, FALSE);
    }
    NavigationTabsHeight::Set(pWnd, 30);
    pWnd->SetWindowPos(NULL, 0, 0, 200, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    ASSERT_TRUE(pWnd->SetActiveTab(1));
    pWnd->RecalcLayout();
    const CRect rectCaption = pWnd->GetCaptionRect();
    // Layout rectangle (1, 1, 199, 401); the caption 3 px below its top.
    ASSERT_EQ(4, rectCaption.top);
    ASSERT_EQ(CRect(1, 4, 199, 4 + gd.nTextHeightHorz + 8), rectCaption);

    auto canvas = PrintOutlookClient(*pWnd);
    // The band over the caption, one pixel wider on the right (row 1 is
    // also the frame's).
    for (int y : {0, 2, 3}) {
        EXPECT_EQ(gd.clrThemeFace, canvas->Pixel(100, y)) << y;
        EXPECT_EQ(gd.clrThemeFace, canvas->Pixel(199, y)) << y;
    }
    // The caption (0, 4, 200, bottom): framed in the shadow, filled with the face.
    EXPECT_EQ(gd.clrThemeShadow, canvas->Pixel(0, rectCaption.CenterPoint().y));
    EXPECT_EQ(gd.clrThemeShadow, canvas->Pixel(199, rectCaption.CenterPoint().y));
    EXPECT_EQ(gd.clrThemeShadow, canvas->Pixel(100, rectCaption.top));
    EXPECT_EQ(gd.clrThemeShadow, canvas->Pixel(100, rectCaption.bottom - 1));
    EXPECT_EQ(gd.clrThemeFace, canvas->Pixel(2, rectCaption.top + 1));
    const CRect caption = ColourBox(*canvas, gd.clrThemeText, rectCaption);
    ASSERT_FALSE(caption.IsRectEmpty()) << "the active page's name";
    EXPECT_GE(caption.left, rectCaption.left + 4);
    EXPECT_LE(caption.left, rectCaption.left + 4 + 2);
    EXPECT_LT(caption.right, 100) << "written from the left";

    // Three large buttons under the splitter; the second, the active page's, pressed.
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        CRect rectButton;
        pWnd->GetTabRect(i, rectButton);
        ASSERT_FALSE(rectButton.IsRectEmpty());
        const bool bActive = i == 1;
        EXPECT_EQ(bActive ? gd.clrThemeFace : gd.clrThemeHilite, canvas->Pixel(100, rectButton.top));
        EXPECT_EQ(bActive ? gd.clrThemeHilite : gd.clrThemeFace, canvas->Pixel(100, rectButton.top + 1));
        const CRect label = ColourBox(*canvas, gd.clrThemeText, rectButton);
        ASSERT_FALSE(label.IsRectEmpty());
        EXPECT_GE(label.left, rectButton.left + 8);
        EXPECT_LE(label.left, rectButton.left + 8 + 2) << "left-aligned";
    }
    bar.DestroyWindow();
    for (auto& page : pages)
        if (page->GetSafeHwnd() != NULL) page->DestroyWindow();
    frame->DestroyWindow();
}

// A collapsible navigation pane draws its collapse button through the look:
// a face square framed raised, sunken while pressed, with its glyph inside.
TEST(OutlookWndPaintInBar, TheCollapseButtonIsRaisedOrSunkenWithItsGlyph) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 620)));
    CQelPOutlookBar bar;
    ASSERT_TRUE(
        bar.Create(L"Navigation", frame, CRect(0, 0, 200, 500), (UINT)0x7C, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0));
    bar.SetNavigationPaneMode(TRUE);
    CQelPOutlookWnd* pWnd = bar.GetOutlookWnd();
    ASSERT_NE(nullptr, pWnd);
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), pWnd, 310));
    pWnd->AddTab(&page, L"Mail", (UINT)-1, FALSE);
    NavigationTabsHeight::Set(pWnd, 30);
    pWnd->SetWindowPos(NULL, 0, 0, 200, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    pWnd->SetCollapsible(TRUE);
    ASSERT_GE(pWnd->GetCaptionButtonCount(), 1);
    CQelPOutlookPopupButton* pButton = pWnd->GetCaptionButton(0);
    const CRect r = pButton->m_rect;
    ASSERT_FALSE(r.IsRectEmpty());
    for (const BOOL bPressed : {FALSE, TRUE}) {
        SCOPED_TRACE(bPressed);
        pButton->m_bPressed = bPressed;
        auto canvas = PrintOutlookClient(*pWnd);
        EXPECT_EQ(bPressed ? gd.clrThemeShadow : gd.clrThemeHilite, canvas->Pixel(r.left, r.top));
        EXPECT_EQ(bPressed ? gd.clrThemeHilite : gd.clrThemeShadow, canvas->Pixel(r.right - 1, r.bottom - 1));
        CRect inner = r;
        inner.DeflateRect(1, 1);
        EXPECT_GT(inner.Width() * inner.Height(), canvas->Count(gd.clrThemeFace, inner)) << "the glyph";
        EXPECT_GT(canvas->Count(gd.clrThemeFace, inner), 0) << "on the face";
    }
    pButton->m_bPressed = FALSE;
    bar.DestroyWindow();
    page.DestroyWindow();
    frame->DestroyWindow();
}
