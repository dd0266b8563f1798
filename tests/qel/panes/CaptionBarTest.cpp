// The caption bar's layout and painting: its height, the two geometry rules
// as tables, the close button's place, a bar too narrow for its button, the
// parts of a message and their hyperlink rectangles, the ellipsis of a long
// message, the drop-down arrow and the non-client border strips.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMenuImages.h"
#include "CaptionBarFixture.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"

using namespace captiontest;

namespace {

int TextHeightOf(CFont& font) {
    DibCanvas canvas(4, 4);
    CFont* pOld = canvas.cdc().SelectObject(&font);
    TEXTMETRIC tm = {};
    canvas.cdc().GetTextMetrics(&tm);
    canvas.cdc().SelectObject(pOld);
    return tm.tmHeight;
}

int TextWidthOf(CFont& font, const CString& str) {
    DibCanvas canvas(4, 4);
    CFont* pOld = canvas.cdc().SelectObject(&font);
    const int cx = canvas.cdc().GetTextExtent(str).cx;
    canvas.cdc().SelectObject(pOld);
    return cx;
}

}  // namespace

TEST(CaptionBar, HeightFollowsTheFontImageModeAndFixedHeight) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    const int tm = TextHeightOf(g_QelGlobalData.fontRegular);
    const int tmLarge = TextHeightOf(g_QelGlobalData.fontLarge);
    HICON hIcon = (HICON)::LoadImage(NULL, IDI_APPLICATION, IMAGE_ICON, 48, 48, LR_SHARED);
    ASSERT_NE(nullptr, hIcon);
    const struct {
        const char* what;
        BOOL bMessage;
        int nFixed;
        BOOL bLarge;
        bool bButton;
        bool bIcon;
        int expected;
    } cases[] = {
        {"empty bar: tmHeight + S(2) + border + 2M", FALSE, -1, FALSE, false, false, tm + 14},
        {"large font", FALSE, -1, TRUE, false, false, tmLarge + 14},
        {"an image taller than the text", FALSE, -1, FALSE, false, true, 48 + 4 + 8},
        {"message bar: no border strip, 2A more", TRUE, -1, FALSE, false, false, tm + 2 + 8 + 8},
        {"message bar with a button: 2A more again", TRUE, -1, FALSE, true, false, tm + 2 + 8 + 8 + 8},
        {"fixed height", FALSE, 30, FALSE, true, false, 30},
        {"fixed height of a message bar grows by 2A", TRUE, 30, FALSE, true, false, 38},
    };
    for (const auto& c : cases) {
        CaptionFixture f;
        ASSERT_TRUE(f.Create(400, c.bMessage, c.nFixed)) << c.what;
        f.bar.SetLargeFont(c.bLarge);
        if (c.bButton) f.bar.SetButton(L"Options", 100);
        if (c.bIcon) f.bar.SetIcon(hIcon);
        f.bar.RecalcLayout();
        EXPECT_EQ(c.expected, f.bar.GetBarHeight()) << c.what;
        EXPECT_EQ(CSize(32767, c.expected), f.bar.CalcFixedLayout(FALSE, TRUE)) << c.what;
    }
}

TEST(CaptionBar, ClampHorizontallyKeepsARectangleInsideTheMargins) {
    const CRect bounds(0, 0, 100, 10);
    const struct {
        CRect r;
        BOOL bKeepSize;
        CRect expected;
    } cases[] = {
        {{2, 0, 50, 10}, FALSE, {5, 0, 50, 10}},   {{2, 0, 50, 10}, TRUE, {5, 0, 53, 10}},
        {{60, 0, 98, 10}, FALSE, {60, 0, 95, 10}}, {{60, 0, 98, 10}, TRUE, {57, 0, 95, 10}},
        {{2, 0, 98, 10}, FALSE, {5, 0, 95, 10}},   {{2, 0, 98, 10}, TRUE, {5, 0, 98, 10}},
        {{10, 0, 90, 10}, TRUE, {10, 0, 90, 10}},
    };
    for (const auto& c : cases) {
        CRect r = c.r;
        CQelPCaptionBar::ClampHorizontally(r, bounds, 5, c.bKeepSize);
        EXPECT_EQ(c.expected, r) << c.r.left << ".." << c.r.right << " keep " << c.bKeepSize;
    }
}

TEST(CaptionBar, AvoidOverlapTakesARectangleOffAnotherWidenedByTheSpacing) {
    CQelPCaptionBar bar;
    bar.m_nHorzElementOffset = 4;
    const CRect other(40, 0, 60, 10);  // widened: 36..64
    const struct {
        CRect r;
        BOOL bLeft;
        CRect expected;
    } cases[] = {
        {{0, 0, 30, 10}, TRUE, {0, 0, 30, 10}},      // clear of it
        {{0, 0, 50, 10}, TRUE, {0, 0, 36, 10}},      // right edge inside: cut at its left
        {{50, 0, 90, 10}, FALSE, {64, 0, 90, 10}},   // left edge inside: starts after it
        {{50, 0, 90, 10}, TRUE, {90, 0, 90, 10}},    // ... but it must stay left: empty
        {{0, 0, 100, 10}, TRUE, {0, 0, 36, 10}},     // spans it, stays left
        {{0, 0, 100, 10}, FALSE, {64, 0, 100, 10}},  // spans it, goes right
        {{45, 0, 55, 10}, TRUE, {64, 0, 64, 10}},    // inside: empty
        {{70, 0, 90, 10}, TRUE, {90, 0, 90, 10}},    // wholly right of what it must stay left of
        {{70, 0, 90, 10}, FALSE, {70, 0, 90, 10}},
    };
    for (const auto& c : cases) {
        CRect r = c.r;
        bar.AvoidOverlap(r, other, c.bLeft);
        EXPECT_EQ(c.expected, r) << c.r.left << ".." << c.r.right << " left " << c.bLeft;
    }
    CRect r(0, 0, 50, 10);
    bar.AvoidOverlap(r, CRect(), TRUE);
    EXPECT_EQ(CRect(0, 0, 50, 10), r) << "nothing to avoid";
}

TEST(CaptionBar, TheCloseButtonOfAMessageBarSitsAtTheTopRight) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    const CSize sizeGlyph = CQelPMenuImages::Size();
    for (BOOL bOutside : {TRUE, FALSE}) {
        look.Set(QelVMSlot_IsMessageBarCloseButtonOutside, bOutside);
        CaptionFixture f;
        ASSERT_TRUE(f.Create(300, TRUE, 40));
        CRect rectClient;
        f.bar.GetClientRect(rectClient);
        const CSize size = sizeGlyph + CSize(8, 8);
        const int nTop = bOutside ? 4 : std::max(0, ((int)rectClient.Height() - (int)size.cy) / 2);
        const int nLeft = rectClient.right - (bOutside ? 0 : 4) - size.cx - 4;
        EXPECT_EQ(CRect(CPoint(nLeft, nTop), size), f.bar.GetCloseButtonRect()) << "outside " << bOutside;
    }
    CaptionFixture plain;
    ASSERT_TRUE(plain.Create(300));
    EXPECT_TRUE(plain.bar.GetCloseButtonRect().IsRectEmpty()) << "only a message bar has one";
}

TEST(CaptionBar, ABarTooNarrowLosesItsButtonButTheTextKeepsClearOfIt) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    HICON hIcon = (HICON)::LoadImage(NULL, IDI_APPLICATION, IMAGE_ICON, 32, 32, LR_SHARED);
    CaptionFixture f;
    ASSERT_TRUE(f.Create(400));
    f.bar.SetIcon(hIcon);
    f.bar.SetButton(L"Options", 100, CQelPCaptionBar::ALIGN_RIGHT);
    f.bar.SetText(L"A message that is long enough to reach the button");
    ASSERT_FALSE(f.bar.GetButtonRect().IsRectEmpty()) << "400 pixels hold everything";

    // M = G = 4; the button is its label + 2G + S(10) for the arrow.
    const int nButton = TextWidthOf(g_QelGlobalData.fontRegular, L"Options") + 8 + 10;
    const int cx = 32 + nButton + 8 - 1;  // one pixel short of image + button + 2M
    f.Resize(cx);
    EXPECT_TRUE(f.bar.GetButtonRect().IsRectEmpty());
    EXPECT_FALSE(f.bar.GetImageRect().IsRectEmpty());
    // The button would have stood from right - M - its width; widened by G it
    // reaches back over the whole room after the image, so the text keeps
    // no width at all and is marked clipped.
    EXPECT_EQ(0, f.bar.GetDrawnTextRect().Width());
    EXPECT_TRUE(f.bar.IsTextClipped());
}

TEST(CaptionBar, TheMessageSplitsIntoPartsAndEveryHyperlinkGetsItsRectangle) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    CaptionFixture f;
    ASSERT_TRUE(f.Create(500));
    f.bar.SetText(L"Press \x07here\x07 or \x07there\x07 and \x08mind\x08 it");
    const struct {
        const wchar_t* text;
        int kind;
    } parts[] = {{L"Press ", 0}, {L"here", 1}, {L" or ", 0}, {L"there", 1}, {L" and ", 0}, {L"mind", 2}, {L" it", 0}};
    ASSERT_EQ((int)std::size(parts), f.bar.GetPartCount());
    for (int i = 0; i < f.bar.GetPartCount(); i++) {
        EXPECT_EQ(CString(parts[i].text), f.bar.GetPart(i)) << i;
        EXPECT_EQ(parts[i].kind, f.bar.GetPartKind(i)) << i;
    }

    DibCanvas canvas(500, f.bar.GetBarHeight());
    f.Print(canvas.dc());
    ASSERT_EQ(2, f.bar.GetLinkCount());
    const CRect rectText = f.bar.GetDrawnTextRect();
    const int x0 = rectText.left + TextWidthOf(g_QelGlobalData.fontRegular, L"Press ");
    EXPECT_EQ(CRect(x0, rectText.top, x0 + TextWidthOf(g_QelGlobalData.fontUnderline, L"here"), rectText.bottom),
              f.bar.GetLinkRect(0));
    EXPECT_GT(f.bar.GetLinkRect(1).left, f.bar.GetLinkRect(0).right) << "in text order, \" or \" between them";
    EXPECT_EQ(TextWidthOf(g_QelGlobalData.fontUnderline, L"there"), f.bar.GetLinkRect(1).Width());
    EXPECT_EQ(L"there", f.bar.GetHyperlinkText(1));
    EXPECT_EQ(L"", f.bar.GetHyperlinkText(2));
}

TEST(CaptionBar, OnlyAnUndelimitedMessageIsDrawnWholeWithoutHyperlinks) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    const struct {
        const wchar_t* text;
        int nLinks;
    } cases[] = {
        {L"Plain message", 0},
        {L"\x07Only a link\x07", 1},  // one part, but a hyperlink: it stays clickable
        {L"\x08Only bold\x08", 0},
    };
    for (const auto& c : cases) {
        CaptionFixture f;
        ASSERT_TRUE(f.Create(400));
        f.bar.SetText(c.text);
        ASSERT_EQ(1, f.bar.GetPartCount());
        DibCanvas canvas(400, f.bar.GetBarHeight());
        f.Print(canvas.dc());
        EXPECT_EQ(c.nLinks, f.bar.GetLinkCount()) << CString(c.text);
    }
}

TEST(CaptionBar, ALongMessageEndsInAnEllipsisAndIsMarkedClipped) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    const CString strText = L"This message is much too long for a bar of one hundred and fifty pixels";
    CaptionFixture f;
    ASSERT_TRUE(f.Create(150));
    f.bar.SetText(strText);
    EXPECT_TRUE(f.bar.IsTextClipped());
    EXPECT_LT(f.bar.GetDrawnTextRect().Width(), TextWidthOf(g_QelGlobalData.fontRegular, strText));

    // The bar draws what GDI draws with an end ellipsis in that rectangle.
    const CRect rect(0, 0, f.bar.GetDrawnTextRect().Width(), 20);
    auto draw = [&](DibCanvas& canvas, UINT uFormat, bool bBar) {
        CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
        canvas.cdc().SetBkMode(TRANSPARENT);
        canvas.cdc().SetTextColor(RGB(0, 0, 0));
        CRect r = rect;
        if (bBar)
            f.bar.OnDrawText(&canvas.cdc(), r, strText);
        else
            canvas.cdc().DrawText(strText, r, uFormat);
        canvas.cdc().SelectObject(pOld);
    };
    DibCanvas byBar(rect.Width(), 20), withEllipsis(rect.Width(), 20), cutOff(rect.Width(), 20);
    draw(byBar, 0, true);
    draw(withEllipsis, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, false);
    draw(cutOff, DT_SINGLELINE | DT_VCENTER, false);
    EXPECT_TRUE(byBar.SameColors(withEllipsis));
    EXPECT_FALSE(byBar.SameColors(cutOff));

    f.Resize(1000);
    EXPECT_FALSE(f.bar.IsTextClipped());
}

TEST(CaptionBar, TheDropDownArrowIsATriangleUnderTheLabelsRightEnd) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    const COLORREF Arrow = RGB(200, 0, 0), Back = RGB(255, 255, 255);
    look.Set<COLORREF>(QelVMSlot_OnFillCaptionBarButton, Arrow);
    CaptionFixture f;
    ASSERT_TRUE(f.Create(300));
    f.bar.SetButton(L"Go", 100, CQelPCaptionBar::ALIGN_LEFT, TRUE);

    // A button of 80 x 20 at scale 1: cx = 80 - 7; points (cx - 3, 9), (cx + 3, 9), (cx, 12).
    DibCanvas canvas(80, 20, Back);
    look.ClearLog();
    f.bar.OnDrawButton(&canvas.cdc(), CRect(0, 0, 80, 20), L"Go", TRUE);
    const int cx = 73;
    EXPECT_EQ(Arrow, canvas.Pixel(cx, 10));
    EXPECT_EQ(Arrow, canvas.Pixel(cx - 3, 9));
    EXPECT_EQ(Back, canvas.Pixel(cx + 4, 9));
    EXPECT_EQ(Back, canvas.Pixel(cx, 8));
    EXPECT_EQ(Back, canvas.Pixel(cx, 13));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawCaptionBarButtonBorder));

    // Disabled, or without a command: no arrow and no border.
    for (int i = 0; i < 2; i++) {
        if (i == 1) {
            f.bar.EnableButton(TRUE);
            f.bar.SetButton(L"Go", 0, CQelPCaptionBar::ALIGN_LEFT, TRUE);
        } else {
            f.bar.EnableButton(FALSE);
        }
        DibCanvas plain(80, 20, Back);
        look.ClearLog();
        f.bar.OnDrawButton(&plain.cdc(), CRect(0, 0, 80, 20), L"Go", i == 0 ? FALSE : TRUE);
        EXPECT_EQ(0, plain.CountOther(Back, CRect(60, 0, 80, 20))) << i;
        EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawCaptionBarButtonBorder)) << i;
    }
}

TEST(CaptionBar, BorderStripsAreNonClientOutsideMessageBarMode) {
    RecordingLookScope look;
    AnswerLikeTheBaseLook(look);
    for (BOOL bMessage : {FALSE, TRUE}) {
        CaptionFixture f;
        ASSERT_TRUE(f.Create(300, bMessage));
        CRect rectWindow, rectClient;
        f.bar.GetWindowRect(rectWindow);
        f.bar.GetClientRect(rectClient);
        EXPECT_EQ(rectWindow.Height() - (bMessage ? 0 : 8), rectClient.Height()) << bMessage;

        // An empty bar paints its background, and its two strips when it has them.
        look.ClearLog();
        DibCanvas canvas(300, 60);
        f.Print(canvas.dc());
        f.bar.SendMessage(WM_NCPAINT, 1);
        EXPECT_EQ(1, look.Count(QelVMSlot_OnFillBarBackground)) << bMessage;
        EXPECT_EQ(2, look.Count(QelVMSlot_OnDrawCaptionBarBorder)) << "both strips (0 high in a message bar)";
        // A message bar adds its panel and its close button; a plain bar draws nothing else.
        const int nMessageParts = bMessage ? 1 : 0;
        EXPECT_EQ(nMessageParts, look.Count(QelVMSlot_OnDrawCaptionBarBackground)) << bMessage;
        EXPECT_EQ(nMessageParts, look.Count(QelVMSlot_OnFillCaptionBarButton)) << bMessage;
        EXPECT_EQ(nMessageParts, look.Count(QelVMSlot_OnDrawCaptionBarCloseButton)) << bMessage;
        EXPECT_EQ(nMessageParts, look.Count(QelVMSlot_OnDrawCaptionBarButtonBorder)) << bMessage;
    }
}
