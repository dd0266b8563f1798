// The property sheet's outlook look (look 1): an outlook bar left of the
// pages holding one page pane with a large button per page; a click on a
// button switches the page, the active page's button is checked and kept in
// view, the sheet may draw the buttons' images, a click beside the buttons
// drags the sheet.
#include <afxdlgs.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPOutlookBar.h"
#include "CQelPOutlookWnd.h"
#include "CQelPPropSheetPane.h"
#include "CQelPPropertySheet.h"
#include "CQelPToolbarButton.h"
#include "DialogTemplate.h"
#include "MessagePump.h"

namespace {

const UINT kOutlookBarId = 0xE800;
const UINT kPagePaneId = 1;
// A strip of two 16 x 16 images of the test resources.
const UINT kPageIconsId = 30103;

class OutlookPage : public CQelPPropertyPage {
public:
    explicit OutlookPage(const wchar_t* caption) : tmpl_(caption, 150, 80, WS_CHILD | DS_CONTROL) {
        tmpl_.Add(L"Edit", 1001, L"", WS_BORDER | WS_TABSTOP, 10, 10, 80, 14);
        ConstructIndirect(tmpl_.get(), caption);
    }

private:
    DialogTemplate tmpl_;
};

// A sheet that records the page buttons it is asked to draw and the
// commands and caption drags it receives.
class OutlookSheet : public CQelPPropertySheet {
public:
    OutlookSheet() : CQelPPropertySheet(L"Outlook") {}
    std::vector<int> drawnPages;
    int commands = 0;
    int captionClicks = 0;
    BOOL OnDrawPageButton(CDC*, int nPage, CQelPToolBarImages*, int, CRect) override {
        drawnPages.push_back(nPage);
        return FALSE;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && lParam == 0) commands++;
        if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
            captionClicks++;
            return 0;
        }
        return CQelPPropertySheet::WindowProc(message, wParam, lParam);
    }
};

// nPages pages on a look-1 sheet with page icons.
struct OutlookLookSheet {
    std::vector<std::unique_ptr<OutlookPage>> pages;
    OutlookSheet sheet;
    explicit OutlookLookSheet(int nPages, bool themed = false) {
        sheet.SetLook(1, 120);
        if (themed) sheet.EnableThemedDrawing(TRUE);
        sheet.SetIconsList(kPageIconsId, 16, RGB(255, 0, 255), FALSE);
        for (int i = 0; i < nPages; i++) {
            CString caption;
            caption.Format(L"Page %d", i + 1);
            pages.push_back(std::make_unique<OutlookPage>(caption));
            sheet.AddPage(pages.back().get());
        }
    }
    ~OutlookLookSheet() {
        if (sheet.GetSafeHwnd() != NULL) sheet.DestroyWindow();
    }
    CQelPPropSheetPane& Pane() { return sheet.PagePane; }
    CPoint ButtonCentre(int i) { return Pane().GetButton(i)->Rect().CenterPoint(); }
    // A press and release of the left button over button i of the pane.
    void Click(int i) {
        const CPoint pt = ButtonCentre(i);
        Pane().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        Pane().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        Pane().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        FlushEvents();
    }
    bool Checked(int i) { return (Pane().GetButton(i)->m_nStyle & TBBS_CHECKED) != 0; }
};

}  // namespace

TEST(QelPropertySheetOutlookTest, EveryPageGetsALargeButtonInThePaneOfTheOutlookBar) {
    OutlookLookSheet t(3);
    ASSERT_TRUE(t.sheet.Create());
    FlushEvents();
    CWnd* pBar = t.sheet.GetDlgItem(kOutlookBarId);
    ASSERT_NE(nullptr, pBar);
    EXPECT_EQ(t.sheet.OutlookBar.GetSafeHwnd(), pBar->GetSafeHwnd());
    EXPECT_EQ(&t.sheet.OutlookBar, t.sheet.GetNavigationWnd());
    EXPECT_EQ(120, t.sheet.GetNavigationWidth());
    // The pane is the bar's only page, and its page button is not shown.
    CQelPOutlookWnd* pOutlook = t.sheet.OutlookBar.GetOutlookWnd();
    ASSERT_NE(nullptr, pOutlook);
    ASSERT_EQ(1, pOutlook->GetTabsNum());
    EXPECT_EQ(&t.Pane(), pOutlook->GetTabWnd(0));
    EXPECT_EQ((UINT)kPagePaneId, (UINT)t.Pane().GetDlgCtrlID());
    CRect rectPageButton;
    pOutlook->GetTabRect(0, rectPageButton);
    EXPECT_TRUE(rectPageButton.IsRectEmpty());
    // One button per page, labelled with its caption, with its own image;
    // the third page has none in the strip of two and gets a button without.
    ASSERT_EQ(3, t.Pane().GetCount());
    const int images[] = {0, 1, -1};
    for (int i = 0; i < 3; i++) {
        CString caption;
        caption.Format(L"Page %d", i + 1);
        EXPECT_EQ(caption, t.Pane().GetButton(i)->m_strText) << i;
        EXPECT_EQ(images[i], t.Pane().GetButton(i)->GetImage()) << i;
        EXPECT_EQ(0u, t.Pane().GetButton(i)->m_nID) << i;
    }
    EXPECT_TRUE(t.Pane().IsLocalImages());
    EXPECT_EQ(2, t.Pane().GetPaneImages()->GetCount());
    EXPECT_EQ(CSize(16, 16), t.Pane().GetPaneImageSize());
    // The first page's button is checked; the page stands right of the bar.
    EXPECT_EQ(0, t.sheet.LastOutlookButton);
    EXPECT_TRUE(t.Checked(0));
    EXPECT_FALSE(t.Checked(1));
    CRect rectBar, rectPage;
    pBar->GetWindowRect(&rectBar);
    t.pages[0]->GetWindowRect(&rectPage);
    EXPECT_LE(rectBar.right, rectPage.left);
    EXPECT_TRUE(t.pages[0]->IsWindowVisible());
}

TEST(QelPropertySheetOutlookTest, AClickOnAButtonActivatesItsPageAndChecksItsButton) {
    OutlookLookSheet t(3);
    ASSERT_TRUE(t.sheet.Create());
    FlushEvents();
    t.Click(2);
    EXPECT_EQ(2, t.sheet.GetActiveIndex());
    EXPECT_EQ(2, t.sheet.LastOutlookButton);
    EXPECT_TRUE(t.Checked(2));
    EXPECT_FALSE(t.Checked(0));
    ASSERT_NE(nullptr, t.pages[2]->GetSafeHwnd());
    EXPECT_TRUE(t.pages[2]->IsWindowVisible());
    EXPECT_EQ(0, t.sheet.commands) << "a page button sends no command";
    // The active page's button changes nothing.
    t.Click(2);
    EXPECT_EQ(2, t.sheet.GetActiveIndex());
    EXPECT_TRUE(t.Checked(2));
    // A page chosen elsewhere moves the check.
    t.sheet.SetActivePage(1);
    FlushEvents();
    EXPECT_EQ(1, t.sheet.LastOutlookButton);
    EXPECT_TRUE(t.Checked(1));
    EXPECT_FALSE(t.Checked(2));
}

TEST(QelPropertySheetOutlookTest, TheActivePagesButtonIsScrolledIntoView) {
    OutlookLookSheet t(12);
    ASSERT_TRUE(t.sheet.Create());
    FlushEvents();
    CRect rectClient;
    t.Pane().GetClientRect(rectClient);
    ASSERT_GT(t.Pane().GetButton(11)->Rect().bottom, rectClient.bottom) << "the last button starts out of view";
    t.sheet.SetActivePage(11);
    FlushEvents();
    EXPECT_GT(t.Pane().GetFirstVisibleButton(), 0);
    EXPECT_LE(t.Pane().GetButton(11)->Rect().bottom, rectClient.bottom);
    EXPECT_TRUE(t.Checked(11));
    // And back up to the first.
    t.sheet.SetActivePage(0);
    FlushEvents();
    EXPECT_EQ(0, t.Pane().GetFirstVisibleButton());
    EXPECT_EQ(0, t.Pane().GetScrollOffset());
    EXPECT_GE(t.Pane().GetButton(0)->Rect().top, rectClient.top);
}

TEST(QelPropertySheetOutlookTest, TheSheetIsAskedToDrawEveryPagesImage) {
    OutlookLookSheet t(3);
    ASSERT_TRUE(t.sheet.Create());
    FlushEvents();
    t.sheet.drawnPages.clear();
    t.Pane().RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    std::vector<int> drawn = t.sheet.drawnPages;
    std::sort(drawn.begin(), drawn.end());
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    // The third page's button has no image to draw.
    EXPECT_EQ((std::vector<int>{0, 1}), drawn);
}

TEST(QelPropertySheetOutlookTest, APageButtonWithATransitionEffectSlidesThePageIn) {
    OutlookLookSheet t(3, true);
    t.sheet.SetPageTransitionEffect(CQelPPageTransitionManager::EffectSlide, 200);
    ASSERT_TRUE(t.sheet.Create());
    FlushEvents();
    const CPoint pt = t.ButtonCentre(1);
    t.Pane().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    t.Pane().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(1, t.sheet.PendingPage);
    EXPECT_NE(t.Pane().GetSafeHwnd(), ::GetCapture());
    ASSERT_TRUE(PumpUntil([&] { return t.sheet.PendingPage == -1; }));
    FlushEvents();
    EXPECT_EQ(1, t.sheet.GetActiveIndex());
    EXPECT_TRUE(t.Checked(1));
}

TEST(QelPropertySheetOutlookTest, AClickBesideTheButtonsDragsTheSheet) {
    OutlookLookSheet t(2);
    ASSERT_TRUE(t.sheet.Create());
    FlushEvents();
    CRect rectClient;
    t.Pane().GetClientRect(rectClient);
    const CPoint free(rectClient.left + 2, rectClient.bottom - 3);
    ASSERT_LT(t.Pane().HitTest(free), 0);
    t.sheet.Impl.DragClientArea = TRUE;
    MSG onFree = {t.Pane().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(free.x, free.y)};
    EXPECT_TRUE(t.sheet.PreTranslateMessage(&onFree));
    EXPECT_EQ(1, t.sheet.captionClicks);
    const CPoint onButton = t.ButtonCentre(1);
    MSG onItem = {t.Pane().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onButton.x, onButton.y)};
    t.sheet.PreTranslateMessage(&onItem);
    EXPECT_EQ(1, t.sheet.captionClicks) << "a click on a button is the button's";
}
