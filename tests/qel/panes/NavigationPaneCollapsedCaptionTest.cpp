// The collapsed navigation pane's vertical caption: where it lies (under the
// collapse button, as long as its text and cut short above the splitter),
// how its text is drawn (written upwards in the turned font, centred across
// the strip and along it when shorter, from the bottom when longer) and
// what a click on it opens.
#include <afxwin.h>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookPopupButton.h"
#include "CQelPOutlookPopupWnd.h"
#include "CQelPOutlookWnd.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"

namespace {

const COLORREF kStripUntouched = RGB(1, 2, 3);

// The page buttons' height is the font's; the tests fix it.
struct StripTabsHeight : CQelPOutlookWnd {
    static void Set(CQelPOutlookWnd* pWnd, int nHeight) {
        int CQelPBaseTabWnd::*pHeight = &StripTabsHeight::m_nTabsHeight;
        pWnd->*pHeight = nHeight;
    }
};

// The length of a text written in the regular font turned by 90 degrees.
int StripTextLength(const CString& strText) {
    LOGFONT lf = {};
    g_QelGlobalData.fontRegular.GetLogFont(&lf);
    lf.lfEscapement = lf.lfOrientation = 900;
    CFont font;
    font.CreateFontIndirect(&lf);
    CClientDC dc(NULL);
    CFont* pOld = dc.SelectObject(&font);
    const int cx = dc.GetTextExtent(strText).cx;
    dc.SelectObject(pOld);
    return cx;
}

// The bounding box of the pixels of one colour in a rectangle (empty when none).
CRect StripColourBox(const DibCanvas& canvas, COLORREF clr, const CRect& rect) {
    CRect box(0, 0, 0, 0);
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (canvas.Pixel(x, y) == clr) box |= CRect(x, y, x + 1, y + 1);
    return box;
}

}  // namespace

// A collapsible navigation pane of three pages (the second active) in a
// frame, drawn by the base look, its window 402 px high and narrowed to a
// 25 px strip.
class CollapsedStripFixture : public ::testing::Test {
protected:
    CollapsedStripFixture() : look(RUNTIME_CLASS(CQelPVisualManager)) {}
    void SetUp() override {
        frame = new CQelPFrameWnd;
        ASSERT_TRUE(frame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 620)));
        ASSERT_TRUE(
            bar.Create(L"Navigation", frame, CRect(0, 0, 200, 500), (UINT)0x7D, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0));
        bar.SetNavigationPaneMode(TRUE);
        wnd = bar.GetOutlookWnd();
        ASSERT_NE(nullptr, wnd);
        for (int i = 0; i < 3; i++) {
            pages.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(pages.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), wnd, 320 + i));
            CString strLabel;
            strLabel.Format(L"Page %d", i + 1);
            wnd->AddTab(pages.back().get(), strLabel, (UINT)-1, FALSE);
        }
        StripTabsHeight::Set(wnd, 30);
        wnd->SetWindowPos(NULL, 0, 0, 200, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        ASSERT_TRUE(wnd->SetActiveTab(1));
        wnd->SetCollapsible(TRUE);
        ASSERT_EQ(2, wnd->GetCaptionButtonCount());
        Collapse(402);
    }
    void TearDown() override {
        if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
        for (auto& page : pages)
            if (page->GetSafeHwnd() != NULL) page->DestroyWindow();
        if (frame != nullptr && frame->GetSafeHwnd() != NULL) frame->DestroyWindow();
    }
    void Collapse(int cy) {
        wnd->SetWindowPos(NULL, 0, 0, 25, cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        ASSERT_TRUE(wnd->IsCollapsed());
    }
    CQelPOutlookPopupButton* Collapser() { return wnd->GetCaptionButton(0); }
    CQelPOutlookPopupButton* Strip() { return wnd->GetCaptionButton(1); }
    std::unique_ptr<DibCanvas> Print() {
        CRect rect;
        wnd->GetClientRect(rect);
        auto canvas = std::make_unique<DibCanvas>(rect.Width(), rect.Height(), kStripUntouched);
        wnd->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas->dc(), PRF_CLIENT);
        return canvas;
    }

    RecordingLookScope look;
    CQelPFrameWnd* frame = nullptr;
    CQelPOutlookBar bar;
    CQelPOutlookWnd* wnd = nullptr;
    std::vector<std::unique_ptr<CWnd>> pages;
};

// The caption spans the client width from 10 px under the collapse button
// for the text's length + 20 px; a longer text is cut 5 px above the
// splitter, and where nothing remains the caption is empty.
// A page chosen while the window is collapsed stays hidden and as it was:
// it is neither shown nor resized to the page area.
TEST_F(CollapsedStripFixture, APageChosenWhileCollapsedIsNeitherShownNorResized) {
    CWnd* pPage = pages[2].get();
    CRect rectBefore;
    pPage->GetWindowRect(rectBefore);
    MessageRecorder recorder(pPage->GetSafeHwnd());
    ASSERT_TRUE(wnd->SetActiveTab(2));
    EXPECT_FALSE(pPage->IsWindowVisible());
    CRect rectAfter;
    pPage->GetWindowRect(rectAfter);
    EXPECT_EQ(rectBefore.Size(), rectAfter.Size());
    EXPECT_EQ(0, recorder.Count(WM_SIZE)) << "the hidden page was sized";
}

TEST_F(CollapsedStripFixture, TheVerticalCaptionLiesUnderTheCollapseButtonAsLongAsItsText) {
    CRect rectClient;
    wnd->GetClientRect(rectClient);
    const int top = Collapser()->m_rect.bottom + g_QelGlobalUtils.ScaleByDPI(10);
    EXPECT_EQ(CQelPOutlookPopupButton::KindCaption, Strip()->m_nKind);
    EXPECT_EQ(L"Page 2", Strip()->m_strText);
    EXPECT_EQ(CRect(rectClient.left, top, rectClient.right, top + StripTextLength(L"Page 2") + 20), Strip()->m_rect);

    const CString strLong(L'W', 80);
    ASSERT_TRUE(wnd->SetTabLabel(1, strLong));
    wnd->RecalcLayout();
    ASSERT_GT(top + StripTextLength(strLong) + 20, wnd->GetSplitterRect().top - 5);
    EXPECT_EQ(strLong, Strip()->m_strText);
    EXPECT_EQ(CRect(rectClient.left, top, rectClient.right, wnd->GetSplitterRect().top - 5), Strip()->m_rect);

    // A window so low that the splitter lies at the collapse button.
    Collapse(70);
    ASSERT_LE(wnd->GetSplitterRect().top - 5, Collapser()->m_rect.bottom + 10);
    EXPECT_TRUE(Strip()->m_rect.IsRectEmpty());
}

// The base look fills the caption with the face and frames it; the label is
// drawn in the theme text colour with the turned font: a column of ink
// centred across the strip, as long as the text, centred along the strip
// when shorter and, when longer, starting at its bottom (2 px in) and cut at
// its top.
TEST_F(CollapsedStripFixture, TheVerticalCaptionIsWrittenUpwardsCentredOrFromTheBottom) {
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect r = Strip()->m_rect;
    ASSERT_FALSE(r.IsRectEmpty());
    auto canvas = Print();
    EXPECT_EQ(gd.clrThemeHilite, canvas->Pixel(r.left, r.top)) << "framed raised";
    CRect inner = r;
    inner.DeflateRect(1, 1);
    const CRect ink = StripColourBox(*canvas, gd.clrThemeText, inner);
    ASSERT_FALSE(ink.IsRectEmpty());
    const int nLength = StripTextLength(L"Page 2");
    EXPECT_GT(ink.Height(), 2 * ink.Width()) << "written along the strip";
    EXPECT_GE(ink.Height(), nLength - 6);
    EXPECT_LE(ink.Height(), nLength);
    EXPECT_LE(std::abs(ink.CenterPoint().x - r.CenterPoint().x), 3) << "centred across";
    EXPECT_LE(std::abs(ink.CenterPoint().y - r.CenterPoint().y), 4) << "centred along";

    ASSERT_TRUE(wnd->SetTabLabel(1, CString(L'W', 80)));
    wnd->RecalcLayout();
    const CRect rLong = Strip()->m_rect;
    ASSERT_FALSE(rLong.IsRectEmpty());
    canvas = Print();
    const CRect inkLong = StripColourBox(*canvas, gd.clrThemeText, rLong);
    ASSERT_FALSE(inkLong.IsRectEmpty());
    EXPECT_GE(inkLong.bottom, rLong.bottom - 2 - 3) << "from the bottom";
    EXPECT_LE(inkLong.bottom, rLong.bottom - 2);
    EXPECT_GE(inkLong.top, rLong.top + 2) << "cut at the top";
    EXPECT_LE(inkLong.top, rLong.top + 2 + 3);
}

// A click on the vertical caption of the collapsed window opens the
// collapsed page in a popup, once; a click on the collapse button expands
// the window again, which shows no vertical caption.
TEST_F(CollapsedStripFixture, AClickOnTheVerticalCaptionOpensThePageOnce) {
    const CPoint pt = Strip()->m_rect.CenterPoint();
    const LPARAM lParam = MAKELPARAM(pt.x, pt.y);
    wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    wnd->SendMessage(WM_LBUTTONUP, 0, lParam);
    ASSERT_TRUE(wnd->IsPopupOpen());
    CWnd* pPopup = pages[1]->GetParent();
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPOutlookPopupWnd, pPopup));
    const HWND hwndPopup = pPopup->GetSafeHwnd();
    // A second click while it is open opens nothing more.
    wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    wnd->SendMessage(WM_LBUTTONUP, 0, lParam);
    EXPECT_EQ(hwndPopup, pages[1]->GetParent()->GetSafeHwnd());
    MSG msg = {hwndPopup, WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(pPopup->PreTranslateMessage(&msg));
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hwndPopup); }, 2000));
    EXPECT_FALSE(wnd->IsPopupOpen());

    const CPoint ptCollapser = Collapser()->m_rect.CenterPoint();
    wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptCollapser.x, ptCollapser.y));
    wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptCollapser.x, ptCollapser.y));
    EXPECT_FALSE(wnd->IsCollapsed());
    EXPECT_TRUE(Strip()->m_rect.IsRectEmpty());
    EXPECT_TRUE(pages[1]->IsWindowVisible());
}

// The caption buttons follow the mouse: hot under the cursor, pressed while
// the left button is held there; the cancel mode clears the pressed flag
// and the leaving mouse the hot one. Over the splitter the cursor is the
// vertical sizing arrow.
TEST_F(CollapsedStripFixture, TheCaptionButtonsFollowTheMouseAndTheSplitterShowsTheSizingCursor) {
    const CPoint pt = Strip()->m_rect.CenterPoint();
    wnd->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_TRUE(Strip()->m_bHot);
    EXPECT_FALSE(Strip()->m_bPressed);
    EXPECT_FALSE(Collapser()->m_bHot);
    wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_TRUE(Strip()->m_bPressed);
    wnd->SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(Strip()->m_bPressed);
    EXPECT_TRUE(Strip()->m_bHot);
    wnd->SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(Strip()->m_bHot);
    const CPoint ptCollapser = Collapser()->m_rect.CenterPoint();
    wnd->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptCollapser.x, ptCollapser.y));
    EXPECT_TRUE(Collapser()->m_bHot);
    EXPECT_FALSE(Strip()->m_bHot);

    const CRect rectSplitter = wnd->GetSplitterRect();
    ASSERT_FALSE(rectSplitter.IsRectEmpty());
    CPoint ptSplitter = rectSplitter.CenterPoint();
    wnd->ClientToScreen(&ptSplitter);
    ASSERT_TRUE(::SetCursorPos(ptSplitter.x, ptSplitter.y));
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    wnd->SendMessage(WM_SETCURSOR, (WPARAM)wnd->GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::LoadCursor(NULL, IDC_SIZENS), ::GetCursor());
}

// Docked at the frame's left edge, collapsing moves the bar's slider so
// that the window takes the collapsed width and is collapsed (its page
// hidden, its vertical caption shown), and expanding moves it back to the
// width the window had, with its page shown. (The slider resizes the window
// at once; the state must not flip a second time.)
TEST(CollapsibleDockedPane, CollapsingMovesTheSliderToTheCollapsedWidthAndBack) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager));
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 820, 620)));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->RecalcLayout();
    CQelPOutlookBar bar;
    ASSERT_TRUE(bar.Create(L"Navigation", frame, CRect(0, 0, 200, 500), (UINT)0x7E, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    bar.SetNavigationPaneMode(TRUE);
    bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
    ASSERT_TRUE(bar.DockToFrameWindow(CBRS_ALIGN_LEFT));
    frame->RecalcLayout();
    CQelPOutlookWnd* wnd = bar.GetOutlookWnd();
    ASSERT_NE(nullptr, wnd);
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), wnd, 330));
    wnd->AddTab(&page, L"Mail", (UINT)-1, FALSE);
    wnd->SetCollapsible(TRUE);
    ASSERT_NE(nullptr, bar.GetDefaultSlider());
    ASSERT_FALSE(wnd->IsCollapsed());
    CRect rect;
    wnd->GetWindowRect(rect);
    const int nExpanded = rect.Width();
    ASSERT_GT(nExpanded, wnd->GetCollapsedWidth() + 10);

    EXPECT_FALSE(wnd->ToggleCollapsed(TRUE)) << "not collapsed yet";
    ASSERT_TRUE(wnd->ToggleCollapsed(FALSE));
    EXPECT_TRUE(wnd->IsCollapsed());
    wnd->GetWindowRect(rect);
    EXPECT_EQ(wnd->GetCollapsedWidth(), rect.Width());
    EXPECT_FALSE(page.IsWindowVisible());
    ASSERT_EQ(2, wnd->GetCaptionButtonCount());
    EXPECT_FALSE(wnd->GetCaptionButton(1)->m_rect.IsRectEmpty()) << "the vertical caption";

    ASSERT_TRUE(wnd->ToggleCollapsed(TRUE));
    EXPECT_FALSE(wnd->IsCollapsed());
    wnd->GetWindowRect(rect);
    EXPECT_EQ(nExpanded, rect.Width());
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_TRUE(wnd->GetCaptionButton(1)->m_rect.IsRectEmpty());
    bar.DestroyWindow();
    page.DestroyWindow();
    frame->DestroyWindow();
}
