// The decoration image of a backstage page: loaded as one image, put in the
// corner of the page's size or room, mirrored for a right-to-left page,
// recoloured for a look with a recolour colour, handed to the property pages
// of a property sheet page; and the line under those pages' headers.
#include <algorithm>
#include <gtest/gtest.h>

#include "BackstagePrintImage.h"
#include "CQelPBackstagePropertySheetCtrl.h"
#include "CQelPDialog.h"
#include "CQelPPropertySheet.h"
#include "CQelPRibbonBackstageViewItemForm.h"
#include "CQelPRibbonBackstageViewItemPropertySheet.h"
#include "CQelPVisualManager.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

// A look that does not set a list's rows apart.
class NoRowSeparatorLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(NoRowSeparatorLook)
public:
    BOOL HasListBoxItemSeparator(CQelPListBox*) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(NoRowSeparatorLook, CQelPVisualManager)

// A look whose large backstage labels (slot 436: the page captions) are
// green and its other backstage texts red.
class CaptionColourLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(CaptionColourLook)
public:
    COLORREF GetBackstageTextColor() override { return RGB(192, 0, 0); }
    COLORREF GetBackstageLargeLabelTextColor() override { return RGB(0, 128, 0); }
};
IMPLEMENT_DYNCREATE(CaptionColourLook, RecordingVisualManager)

namespace decoration {

// The tests' page template (RibbonDialogs.rc): 120 x 60 dialog units.
const UINT kPageTemplate = 2201;
// The active look's recolour colour for one test.
class RecolorScope {
public:
    explicit RecolorScope(COLORREF clr) : saved_(CQelPVisualManager::GetInstance()->m_clrImageRecolor) {
        CQelPVisualManager::GetInstance()->m_clrImageRecolor = clr;
    }
    ~RecolorScope() { CQelPVisualManager::GetInstance()->m_clrImageRecolor = saved_; }

private:
    COLORREF saved_;
};

class BackstageDecoration : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        ASSERT_TRUE(host_.IsMade());
    }
    void TearDown() override { host_.bar().ModifyStyleEx(WS_EX_LAYOUTRTL, 0); }
    void Layout(CQelPRibbonBackstageViewItemForm& form, CRect rect) {
        FontDC dc;
        form.SetRect(rect);
        form.OnAfterChangeRect(dc.get());
    }
    RibbonFrame host_;
};

TEST_F(BackstageDecoration, TheImageSitsInTheCornerOfTheLargerOfThePageAndItsRoom) {
    CQelPRibbonBackstageViewItemForm form(kPageTemplate, L"Info");
    form.SetParentRibbonBar(&host_.bar());
    ASSERT_TRUE(form.SetImage(kPrintImage));
    EXPECT_EQ(CSize(32, 32), form.GetImageSize()) << "the whole bitmap is one image";
    EXPECT_EQ(1, form.GetImage().GetCount());

    // A room larger than the page: the box at the room's bottom right.
    Layout(form, CRect(10, 20, 610, 520));
    CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, form.GetFormWnd());
    ASSERT_NE(nullptr, pDlg);
    const int cyRoom = 500 - form.GetCaptionHeight();
    ASSERT_LT(form.GetDialogSize().cx, 600);
    ASSERT_LT(form.GetDialogSize().cy, cyRoom);
    EXPECT_EQ(CRect(600 - 32, cyRoom - 32, 600, cyRoom), pDlg->OverlayRect);
    EXPECT_EQ(&form.GetImage(), pDlg->OverlayImage) << "no recolouring: the image as loaded";
    EXPECT_FALSE(form.IsImageMirrored());

    // A room smaller than the page: the box at the page's bottom right.
    Layout(form, CRect(0, 0, 100, 90));
    const CSize size = form.GetDialogSize();
    EXPECT_EQ(CRect(size.cx - 32, size.cy - 32, size.cx, size.cy), pDlg->OverlayRect);

    // A copy carries the image.
    CQelPRibbonBackstageViewItemForm copy;
    copy.CopyFrom(form);
    EXPECT_EQ(CSize(32, 32), copy.GetImageSize());
    EXPECT_TRUE(NearColor(kPrintImageAccent, StripImagePixel(copy.GetImage(), 6, 15), kPrintImageTolerance));
}

TEST_F(BackstageDecoration, APageWithoutAnImageHasNoCornerBox) {
    CQelPRibbonBackstageViewItemForm form(kPageTemplate, L"Info");
    form.SetParentRibbonBar(&host_.bar());
    EXPECT_FALSE(form.SetImage(0x7FF0)) << "no such bitmap";
    EXPECT_EQ(CSize(0, 0), form.GetImageSize());
    Layout(form, CRect(0, 0, 600, 500));
    CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, form.GetFormWnd());
    ASSERT_NE(nullptr, pDlg);
    EXPECT_TRUE(pDlg->OverlayRect.IsRectEmpty());
    EXPECT_EQ(nullptr, pDlg->OverlayImage);
}

TEST_F(BackstageDecoration, TheSourceColourTakesTheLooksRecolourColour) {
    RecolorScope look(RGB(255, 0, 0));
    CQelPRibbonBackstageViewItemForm form(kPageTemplate, L"Info");
    form.SetParentRibbonBar(&host_.bar());
    ASSERT_TRUE(form.SetImage(kPrintImage, kPrintImageAccent));
    Layout(form, CRect(0, 0, 600, 500));
    CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, form.GetFormWnd());
    ASSERT_NE(nullptr, pDlg);
    ASSERT_TRUE(form.GetRecoloredImage().IsValid());
    EXPECT_EQ(&form.GetRecoloredImage(), pDlg->OverlayImage) << "the page shows the recoloured copy";
    EXPECT_TRUE(NearColor(RGB(255, 0, 0), StripImagePixel(form.GetRecoloredImage(), 6, 15), kPrintImageTolerance))
        << std::hex << StripImagePixel(form.GetRecoloredImage(), 6, 15);
    EXPECT_TRUE(NearColor(kPrintImageBody, StripImagePixel(form.GetRecoloredImage(), 12, 15), kPrintImageTolerance))
        << "other colours stay";
    EXPECT_TRUE(NearColor(kPrintImageAccent, StripImagePixel(form.GetImage(), 6, 15), kPrintImageTolerance))
        << "the image itself is kept";

    // A look without a recolour colour: the page goes back to the image.
    CQelPVisualManager::GetInstance()->m_clrImageRecolor = QelNoColor;
    form.OnVisualManagerChanged();
    EXPECT_FALSE(form.GetRecoloredImage().IsValid());
    EXPECT_EQ(&form.GetImage(), pDlg->OverlayImage);
}

TEST_F(BackstageDecoration, AnImageWithoutSourceColourIsNeverRecoloured) {
    RecolorScope look(RGB(255, 0, 0));
    CQelPRibbonBackstageViewItemForm form(kPageTemplate, L"Info");
    form.SetParentRibbonBar(&host_.bar());
    ASSERT_TRUE(form.SetImage(kPrintImage));
    Layout(form, CRect(0, 0, 600, 500));
    EXPECT_FALSE(form.GetRecoloredImage().IsValid());
    CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, form.GetFormWnd());
    ASSERT_NE(nullptr, pDlg);
    EXPECT_EQ(&form.GetImage(), pDlg->OverlayImage);
}

TEST_F(BackstageDecoration, ARightToLeftPageMirrorsTheImageOnce) {
    host_.bar().ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    RecolorScope look(RGB(255, 0, 0));
    CQelPRibbonBackstageViewItemForm form(kPageTemplate, L"Info");
    form.SetParentRibbonBar(&host_.bar());
    ASSERT_TRUE(form.SetImage(kPrintImage, kPrintImageAccent));
    Layout(form, CRect(0, 0, 600, 500));
    EXPECT_TRUE(form.IsImageMirrored());
    // The accent bar, x 5 to 8, now runs from 23 to 26.
    EXPECT_TRUE(NearColor(kPrintImageAccent, StripImagePixel(form.GetImage(), 24, 15), kPrintImageTolerance));
    EXPECT_TRUE(NearColor(kPrintImageBody, StripImagePixel(form.GetImage(), 6, 15), kPrintImageTolerance));
    EXPECT_TRUE(NearColor(RGB(255, 0, 0), StripImagePixel(form.GetRecoloredImage(), 24, 15), kPrintImageTolerance))
        << "the copy is made from the mirrored image";
    // Later layouts leave it as it is.
    Layout(form, CRect(0, 0, 500, 400));
    EXPECT_TRUE(NearColor(kPrintImageAccent, StripImagePixel(form.GetImage(), 24, 15), kPrintImageTolerance));
}

// --- property sheet pages ---------------------------------------------------------------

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

class BackstageSheetDecoration : public BackstageDecoration {
protected:
    CQelPBackstagePropertySheetCtrl* Make(CQelPRibbonBackstageViewItemPropertySheet& item) {
        item.SetParentRibbonBar(&host_.bar());
        item.AddPage(&general_);
        item.AddPage(&save_);
        Layout(item, CRect(0, 0, 700, 500));
        return DYNAMIC_DOWNCAST(CQelPBackstagePropertySheetCtrl, item.GetFormWnd());
    }
    SheetPage general_{L"General", 2};
    SheetPage save_{L"Save", 60};
};

TEST_F(BackstageSheetDecoration, EveryPageGetsTheImageAndTheCornerBoxInItsOwnCoordinates) {
    CQelPRibbonBackstageViewItemPropertySheet item;
    ASSERT_TRUE(item.SetImage(kPrintImage));
    CQelPBackstagePropertySheetCtrl* pSheet = Make(item);
    ASSERT_NE(nullptr, pSheet);
    pSheet->SetActivePage(1);
    pSheet->SetActivePage(0);
    ASSERT_NE(nullptr, general_.GetSafeHwnd());
    EXPECT_EQ(&item.GetImage(), general_.BackgroundImages);
    EXPECT_EQ(&item.GetImage(), save_.BackgroundImages);

    // The next layout maps the sheet's box into each page.
    Layout(item, CRect(0, 0, 700, 500));
    CRect rectSheet;
    pSheet->GetClientRect(rectSheet);
    const CSize size(std::max((int)item.GetDialogSize().cx, 700), std::max((int)item.GetDialogSize().cy, 500));
    CRect rectBox(size.cx - 32, size.cy - 32, size.cx, size.cy);
    CRect rectPage;
    general_.GetWindowRect(rectPage);
    pSheet->ScreenToClient(rectPage);
    ASSERT_NE(CPoint(0, 0), rectPage.TopLeft()) << "the page stands beside the list, so the boxes differ";
    CRect expected = rectBox;
    expected.OffsetRect(-rectPage.left, -rectPage.top);
    EXPECT_EQ(expected, general_.BackgroundImageRect);
    EXPECT_EQ(expected, save_.BackgroundImageRect);
}

TEST_F(BackstageSheetDecoration, ThePagesShowTheRecolouredCopyWhileTheLookHasAColour) {
    CQelPRibbonBackstageViewItemPropertySheet item;
    ASSERT_TRUE(item.SetImage(kPrintImage, kPrintImageAccent));
    RecolorScope look(RGB(0, 160, 0));
    ASSERT_NE(nullptr, Make(item));
    EXPECT_EQ(&item.GetRecoloredImage(), general_.BackgroundImages);
    CQelPVisualManager::GetInstance()->m_clrImageRecolor = QelNoColor;
    item.OnVisualManagerChanged();
    EXPECT_EQ(&item.GetImage(), general_.BackgroundImages);
    EXPECT_EQ(&item.GetImage(), save_.BackgroundImages);
}

// The header of the first page drawn into a white canvas of the header's size.
class DecoratedPageHeader : public BackstageSheetDecoration {
protected:
    static constexpr int kWidth = 300, kHeight = 30;
    void Draw(DibCanvas& canvas) {
        CQelPRibbonBackstageViewItemPropertySheet item;
        CQelPBackstagePropertySheetCtrl* pSheet = Make(item);
        ASSERT_NE(nullptr, pSheet);
        pSheet->SetActivePage(0);
        ASSERT_NE(nullptr, general_.GetSafeHwnd());
        CQelPPropertySheet* pBase = pSheet;
        pBase->OnDrawPageHeader(&canvas.cdc(), 0, CRect(0, 0, kWidth, kHeight));
    }
    // The row under the header text: its vertical centre (one pixel below
    // the header's) plus half the bold font's height.
    int LineRow() {
        CWindowDC dc(NULL);
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontBold);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        const int cy = tm.tmHeight;
        dc.SelectObject(pOld);
        return (1 + kHeight + 1) / 2 + cy / 2;
    }
};

TEST_F(DecoratedPageHeader, ALineInTheShadowColourRunsUnderTheText) {
    DibCanvas canvas(kWidth, kHeight);
    Draw(canvas);
    const int y = LineRow();
    EXPECT_EQ(kWidth, canvas.Count(g_QelGlobalData.clrBtnShadow, CRect(0, y, kWidth, y + 1)))
        << "across the whole header at row " << y;
    EXPECT_EQ(0, canvas.CountOther(RGB(255, 255, 255), CRect(0, y + 1, kWidth, kHeight))) << "nothing below it";
}

TEST_F(DecoratedPageHeader, ALookThatDrawsSeparatorsDrawsTheLine) {
    RecordingLookScope look;
    look.Set(462, TRUE);  // UsesOwnerDrawSeparator
    DibCanvas canvas(kWidth, kHeight);
    Draw(canvas);
    EXPECT_EQ(1, look.Count(463)) << "OnDrawSeparatorLine";
    const int y = LineRow();
    EXPECT_EQ(0, canvas.Count(g_QelGlobalData.clrBtnShadow, CRect(0, y, kWidth, y + 1))) << "no line of its own";
}

TEST_F(DecoratedPageHeader, NoLineInHighContrastOrWhereTheLookSetsNoRowsApart) {
    const int y = LineRow();
    {
        g_QelGlobalData.bIsHighContrastWhite = TRUE;
        DibCanvas canvas(kWidth, kHeight);
        Draw(canvas);
        g_QelGlobalData.bIsHighContrastWhite = FALSE;
        EXPECT_LT(canvas.Count(g_QelGlobalData.clrBtnShadow, CRect(0, y, kWidth, y + 1)), kWidth / 2);
    }
    {
        RecordingLookScope look(RUNTIME_CLASS(NoRowSeparatorLook));
        DibCanvas canvas(kWidth, kHeight);
        Draw(canvas);
        EXPECT_LT(canvas.Count(g_QelGlobalData.clrBtnShadow, CRect(0, y, kWidth, y + 1)), kWidth / 2);
    }
}

// A page's header is written in the look's backstage caption colour.
TEST_F(DecoratedPageHeader, TheTextIsInTheLooksBackstageCaptionColour) {
    RecordingLookScope look(RUNTIME_CLASS(CaptionColourLook));
    DibCanvas canvas(kWidth, kHeight);
    Draw(canvas);
    EXPECT_GT(canvas.Count(RGB(0, 128, 0)), 0);
    EXPECT_EQ(0, canvas.Count(RGB(192, 0, 0)));
}

}  // namespace decoration
