// A backstage view page of property pages: the list-navigation sheet it
// makes as a child of the element's window, group captions from the NULL
// entries, the navigation size, and where its page headers start.
#include <gtest/gtest.h>

#include "CQelPBackstagePropertySheetCtrl.h"
#include "CQelPPropertySheet.h"
#include "CQelPRibbonBackstageViewItemPropertySheet.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

// A page with one edit at x dialog units from its left edge.
class SheetPage : public CQelPPropertyPage {
public:
    SheetPage(const wchar_t* caption, short x) : tmpl_(caption, 160, 80, WS_CHILD | DS_CONTROL) {
        tmpl_.Add(L"Edit", 1001, L"", WS_BORDER | WS_TABSTOP | WS_VISIBLE, x, 10, 60, 14);
        ConstructIndirect(tmpl_.get(), caption);
    }

private:
    DialogTemplate tmpl_;
};

class BackstageSheet : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        ASSERT_TRUE(host_.IsMade());
    }
    RibbonFrame host_;
    SheetPage general_{L"General", 2};
    SheetPage save_{L"Save", 60};
    SheetPage advanced_{L"Advanced", 4};
};

TEST_F(BackstageSheet, ItsSheetIsAChildListSheetWithTheGroupCaptions) {
    CQelPRibbonBackstageViewItemPropertySheet item;
    item.SetText(L"Options");
    item.SetParentRibbonBar(&host_.bar());
    item.AddGroup(L"Common");
    item.AddPage(&general_);
    item.AddPage(&save_);
    item.AddGroup(L"More");
    item.AddPage(&advanced_);
    FontDC dc;
    item.SetRect(CRect(0, 0, 600, 400));
    item.OnAfterChangeRect(dc.get());

    CQelPBackstagePropertySheetCtrl* pSheet = DYNAMIC_DOWNCAST(CQelPBackstagePropertySheetCtrl, item.GetFormWnd());
    ASSERT_NE(nullptr, pSheet);
    EXPECT_EQ(host_.bar().GetSafeHwnd(), ::GetParent(pSheet->GetSafeHwnd()));
    const DWORD dwStyle = (DWORD)::GetWindowLongW(pSheet->GetSafeHwnd(), GWL_STYLE);
    EXPECT_EQ(0x46000000u, dwStyle & 0x46000000u) << "child, clip siblings, clip children";
    EXPECT_EQ(0u, dwStyle & (WS_POPUP | WS_CAPTION));
    EXPECT_EQ(4, pSheet->GetLook()) << "a navigation list";
    EXPECT_EQ(3, pSheet->GetPageCount());

    // The list: a caption row before each group's pages.
    ASSERT_NE(nullptr, pSheet->List.GetSafeHwnd());
    ASSERT_EQ(5, pSheet->List.GetCount());
    const bool captions[] = {true, false, false, true, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(captions[i], !!pSheet->List.IsCaptionItem(i)) << i;
    CString str;
    pSheet->List.GetText(3, str);
    EXPECT_EQ(CString(L"More"), str);
}

TEST_F(BackstageSheet, AHeaderStartsAtTheLeftmostControlOrAt20Pixels) {
    CQelPRibbonBackstageViewItemPropertySheet item;
    item.SetParentRibbonBar(&host_.bar());
    item.AddPage(&general_);
    item.AddPage(&save_);
    FontDC dc;
    item.SetRect(CRect(0, 0, 600, 400));
    item.OnAfterChangeRect(dc.get());
    CQelPBackstagePropertySheetCtrl* pSheet = DYNAMIC_DOWNCAST(CQelPBackstagePropertySheetCtrl, item.GetFormWnd());
    ASSERT_NE(nullptr, pSheet);
    pSheet->SetActivePage(1);
    pSheet->SetActivePage(0);
    ASSERT_NE(nullptr, general_.GetSafeHwnd());
    ASSERT_NE(nullptr, save_.GetSafeHwnd());
    auto editLeft = [](CPropertyPage& page) {
        CRect rect;
        page.GetDlgItem(1001)->GetWindowRect(rect);
        page.ScreenToClient(rect);
        return (int)rect.left;
    };
    ASSERT_LT(editLeft(general_), 20);
    EXPECT_EQ(editLeft(general_), pSheet->GetPageTextOffset(&general_));
    ASSERT_GT(editLeft(save_), 20);
    EXPECT_EQ(20, pSheet->GetPageTextOffset(&save_));
    // Kept per page window: a control moved later does not move the header.
    general_.GetDlgItem(1001)->SetWindowPos(NULL, 40, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(20, pSheet->GetPageTextOffset(&save_));
    EXPECT_LT(pSheet->GetPageTextOffset(&general_), 20);
    EXPECT_EQ(0, pSheet->GetPageTextOffset(&advanced_)) << "no window";
}

TEST_F(BackstageSheet, TheListTakesTheRibbonsBackstageListSizeOrItsOwn) {
    host_.bar().SetBackstageListSize(CSize(180, 240));
    CQelPRibbonBackstageViewItemPropertySheet item;
    item.SetParentRibbonBar(&host_.bar());
    item.AddPage(&general_);
    FontDC dc;
    item.SetRect(CRect(0, 0, 600, 400));
    item.OnAfterChangeRect(dc.get());
    CQelPBackstagePropertySheetCtrl* pSheet = DYNAMIC_DOWNCAST(CQelPBackstagePropertySheetCtrl, item.GetFormWnd());
    ASSERT_NE(nullptr, pSheet);
    EXPECT_EQ(180, pSheet->NavigationWidth);

    CQelPRibbonBackstageViewItemPropertySheet own;
    own.SetParentRibbonBar(&host_.bar());
    own.SetNavigationSize(150, 300);
    own.AddPage(&advanced_);
    own.SetRect(CRect(0, 0, 600, 400));
    own.OnAfterChangeRect(dc.get());
    CQelPBackstagePropertySheetCtrl* pOwn = DYNAMIC_DOWNCAST(CQelPBackstagePropertySheetCtrl, own.GetFormWnd());
    ASSERT_NE(nullptr, pOwn);
    EXPECT_EQ(150, pOwn->NavigationWidth);
    host_.bar().SetBackstageListSize(CSize(0, 0));
}

// The sheet hears whether the page shows it and takes the navigation size;
// a resizable page makes a resizable sheet whose list height reserve is the
// page's extra height. The sheet follows the page's size (its automatic
// layout is on).
TEST_F(BackstageSheet, TheSheetIsToldItIsShownItsListSizeAndWhetherItIsResizable) {
    CQelPRibbonBackstageViewItemPropertySheet item;
    item.SetParentRibbonBar(&host_.bar());
    item.SetNavigationSize(150, 600);
    item.AddPage(&general_);
    EXPECT_FALSE(item.IsResizable()) << "not resizable at first";
    EXPECT_EQ(0, item.GetExtraHeight()) << "no sheet yet";
    item.SetResizable(TRUE);
    FontDC dc;
    item.SetRect(CRect(0, 0, 600, 400));
    item.OnAfterChangeRect(dc.get());
    CQelPBackstagePropertySheetCtrl* pSheet = DYNAMIC_DOWNCAST(CQelPBackstagePropertySheetCtrl, item.GetFormWnd());
    ASSERT_NE(nullptr, pSheet);
    EXPECT_TRUE(pSheet->Shown);
    EXPECT_EQ(CSize(150, 600), pSheet->NavigationListSize);
    EXPECT_EQ(150, pSheet->NavigationWidth);
    EXPECT_TRUE(pSheet->Resizable);
    EXPECT_NE(nullptr, pSheet->GetLayout()) << "its automatic layout is on";
    ASSERT_LT(pSheet->InitialClientSize.cy, 600);
    EXPECT_EQ(600 - pSheet->InitialClientSize.cy, item.GetExtraHeight());
    item.OnShowForm(FALSE);
    EXPECT_FALSE(pSheet->Shown);

    CQelPRibbonBackstageViewItemPropertySheet copy;
    copy.CopyFrom(item);
    EXPECT_TRUE(copy.IsResizable());
    item.SetResizable(FALSE);
    EXPECT_EQ(0, item.GetExtraHeight()) << "a page that is not resizable keeps no room";
}

// A width of 0 leaves the list the width it measured from its captions: a
// list of no width would hide every page's entry.
TEST_F(BackstageSheet, ANavigationWidthOfZeroKeepsTheMeasuredWidth) {
    CQelPRibbonBackstageViewItemPropertySheet item;
    item.SetParentRibbonBar(&host_.bar());
    item.SetNavigationSize(0, 300);
    item.AddPage(&general_);
    FontDC dc;
    item.SetRect(CRect(0, 0, 600, 400));
    item.OnAfterChangeRect(dc.get());
    CQelPBackstagePropertySheetCtrl* pSheet = DYNAMIC_DOWNCAST(CQelPBackstagePropertySheetCtrl, item.GetFormWnd());
    ASSERT_NE(nullptr, pSheet);
    EXPECT_GT(pSheet->NavigationWidth, 0);
    EXPECT_EQ(CSize(0, 300), pSheet->NavigationListSize);
}

// The line under a page header runs just below the header text: a line
// through the text's middle would strike the page's title out.
TEST_F(BackstageSheet, TheHeaderLineRunsBelowTheTextNotThroughIt) {
    CQelPRibbonBackstageViewItemPropertySheet item;
    item.SetParentRibbonBar(&host_.bar());
    item.AddPage(&general_);
    FontDC dc;
    item.SetRect(CRect(0, 0, 600, 400));
    item.OnAfterChangeRect(dc.get());
    CQelPBackstagePropertySheetCtrl* pSheet = DYNAMIC_DOWNCAST(CQelPBackstagePropertySheetCtrl, item.GetFormWnd());
    ASSERT_NE(nullptr, pSheet);
    ASSERT_NE(nullptr, general_.GetSafeHwnd());
    const COLORREF clrBack = RGB(255, 255, 255);
    DibCanvas canvas(300, 60, clrBack);
    CQelPPropertySheet* pAsSheet = pSheet;
    pAsSheet->OnDrawPageHeader(&canvas.cdc(), 0, CRect(0, 0, 300, 60));
    // The line: the row drawn at the right end, beyond the text.
    int yLine = -1;
    for (int y = 0; y < 60 && yLine < 0; ++y)
        if (canvas.Pixel(295, y) != clrBack) yLine = y;
    ASSERT_GE(yLine, 0) << "the look sets rows apart: a line";
    CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontBold);
    TEXTMETRIC tm = {};
    canvas.cdc().GetTextMetrics(&tm);
    canvas.cdc().SelectObject(pOld);
    const int yCentre = CRect(0, 1, 300, 61).CenterPoint().y;
    EXPECT_GE(yLine, yCentre + tm.tmHeight / 2 - 1) << "at the text's bottom";
}

}  // namespace
