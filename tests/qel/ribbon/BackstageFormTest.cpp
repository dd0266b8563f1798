// A backstage view page that owns a dialog: made on first layout as a child
// of the element's window, placed below its caption, hidden with an empty
// rectangle, its size and its accessibility.
#include <gtest/gtest.h>

#include "CQelPDialog.h"
#include "CQelPRibbonBackstagePagePrint.h"
#include "CQelPRibbonBackstageViewItemForm.h"
#include "QelGlobalData.h"
#include "RibbonLook.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

// The tests' page template (RibbonDialogs.rc): 120 x 60 dialog units.
const UINT kPageTemplate = 2201;

int HugeTextHeight() {
    CWindowDC dc(NULL);
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontHuge);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    return tm.tmHeight;
}

class BackstageForm : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        ASSERT_TRUE(host_.IsMade());
    }
    RibbonFrame host_;
};

TEST_F(BackstageForm, ItsDialogIsMadeOnFirstLayoutAndPlacedBelowTheCaption) {
    CQelPRibbonBackstageViewItemForm form(kPageTemplate, L"Info");
    form.SetParentRibbonBar(&host_.bar());
    EXPECT_EQ(nullptr, form.GetFormWnd()) << "not before its first layout";
    FontDC dc;
    form.SetRect(CRect(10, 20, 400, 300));
    form.OnAfterChangeRect(dc.get());
    CWnd* pWnd = form.GetFormWnd();
    ASSERT_NE(nullptr, pWnd);
    ASSERT_TRUE(pWnd->IsKindOf(RUNTIME_CLASS(CQelPDialog)));
    EXPECT_EQ(host_.bar().GetSafeHwnd(), ::GetParent(pWnd->GetSafeHwnd()));
    EXPECT_TRUE(pWnd->IsWindowVisible());

    const int cyCaption = HugeTextHeight() + 10;
    EXPECT_EQ(cyCaption, form.GetCaptionHeight());
    EXPECT_EQ(CRect(10, 20, 400, 20 + cyCaption), form.GetCaptionRect());
    CRect rectWnd;
    pWnd->GetWindowRect(rectWnd);
    host_.bar().ScreenToClient(rectWnd);
    EXPECT_EQ(CRect(10, 20 + cyCaption, 400, 300 + 1), rectWnd) << "below the caption, one pixel more";

    // Its size: the template's, and the caption.
    CRect rectTemplate(0, 0, 120, 60);
    ::MapDialogRect(pWnd->GetSafeHwnd(), rectTemplate);
    EXPECT_EQ(CSize(rectTemplate.Width(), rectTemplate.Height() + cyCaption), form.GetRegularSize(dc.get()));
    EXPECT_FALSE(form.CanBeAddedToQuickAccessToolbar());

    // An empty rectangle hides it; the next layout shows the same window.
    form.SetRect(CRect(0, 0, 0, 0));
    form.OnAfterChangeRect(dc.get());
    EXPECT_FALSE(pWnd->IsWindowVisible());
    EXPECT_TRUE(form.GetCaptionRect().IsRectEmpty());
    form.SetRect(CRect(0, 0, 300, 200));
    form.OnAfterChangeRect(dc.get());
    EXPECT_EQ(pWnd, form.GetFormWnd());
    EXPECT_TRUE(pWnd->IsWindowVisible());

    // The page goes with the element.
    HWND hwndOther = NULL;
    {
        CQelPRibbonBackstageViewItemForm other(kPageTemplate, L"");
        other.SetParentRibbonBar(&host_.bar());
        other.SetRect(CRect(0, 0, 300, 200));
        other.OnAfterChangeRect(dc.get());
        ASSERT_NE(nullptr, other.GetFormWnd());
        EXPECT_TRUE(other.GetCaptionRect().IsRectEmpty()) << "no text, no caption";
        CRect r;
        other.GetFormWnd()->GetWindowRect(r);
        host_.bar().ScreenToClient(r);
        EXPECT_EQ(0, r.top);
        hwndOther = other.GetFormWnd()->GetSafeHwnd();
    }
    EXPECT_FALSE(::IsWindow(hwndOther));
}

TEST_F(BackstageForm, ItsCaptionBoxIsErasedAsTheDialogBackgroundBeforeItsText) {
    RibbonLookScope look;
    CQelPRibbonBackstageViewItemForm form(kPageTemplate, L"Info");
    form.SetParentRibbonBar(&host_.bar());
    FontDC dc;
    form.SetRect(CRect(0, 0, 300, 200));
    form.OnAfterChangeRect(dc.get());
    const CRect rectCaption = form.GetCaptionRect();
    ASSERT_FALSE(rectCaption.IsRectEmpty());
    DibCanvas canvas(320, 220);
    canvas.cdc().FillSolidRect(0, 0, 320, 220, RGB(255, 0, 255));
    form.OnDraw(&canvas.cdc());
    EXPECT_EQ(1, look.Count(QelVMSlot_OnEraseDialogBackground));
    EXPECT_EQ(0, canvas.Count(RGB(255, 0, 255), rectCaption)) << "nothing of what lay there shows";
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas.Pixel(rectCaption.right - 2, rectCaption.top + 1));
    EXPECT_EQ(220 * 320 - rectCaption.Width() * rectCaption.Height(), canvas.Count(RGB(255, 0, 255)));
}

TEST_F(BackstageForm, APrintPageMadeHereTakesTheLargestZoom) {
    CQelPRibbonBackstageViewItemForm form(kPageTemplate, L"Print", RUNTIME_CLASS(CQelPRibbonBackstagePagePrint));
    form.SetParentRibbonBar(&host_.bar());
    form.SetPrintPageMaxZoom(250);
    FontDC dc;
    form.SetRect(CRect(0, 0, 300, 200));
    form.OnAfterChangeRect(dc.get());
    CQelPRibbonBackstagePagePrint* pPage = DYNAMIC_DOWNCAST(CQelPRibbonBackstagePagePrint, form.GetFormWnd());
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(250, pPage->GetMaxZoom());

    // A copy makes the same kind of page.
    CQelPRibbonBackstageViewItemForm copy;
    copy.CopyFrom(form);
    EXPECT_EQ(250, copy.GetPrintPageMaxZoom());
    EXPECT_EQ(CString(L"Print"), copy.GetText());
}

TEST_F(BackstageForm, WithoutAWindowNothingIsMadeAndTheNextLayoutTriesAgain) {
    CQelPRibbonBackstageViewItemForm form(kPageTemplate, L"Info");
    FontDC dc;
    form.SetRect(CRect(0, 0, 300, 200));
    form.OnAfterChangeRect(dc.get());
    EXPECT_EQ(nullptr, form.GetFormWnd());
    form.SetParentRibbonBar(&host_.bar());
    form.OnAfterChangeRect(dc.get());
    EXPECT_NE(nullptr, form.GetFormWnd());
}

TEST_F(BackstageForm, ItIsAReadOnlyPaneNamedByItsText) {
    struct {
        const wchar_t* text;
        const wchar_t* name;
    } cases[] = {{L"Info", L"Info"}, {L"", L"Ribbon Backstage View"}};
    for (const auto& c : cases) {
        CQelPRibbonBackstageViewItemForm form(kPageTemplate, c.text);
        form.SetParentRibbonBar(&host_.bar());
        form.SetRect(CRect(5, 6, 105, 56));
        QelAccessibilityData data;
        ASSERT_TRUE(form.FillAccessibilityData(NULL, data));
        EXPECT_EQ(CString(c.name), data.m_strAccName);
        EXPECT_EQ(16, data.m_nAccRole);
        EXPECT_EQ(64, data.m_nAccHit);
        CRect rect(5, 6, 105, 56);
        host_.bar().ClientToScreen(rect);
        EXPECT_EQ(rect, data.m_rectAccLocation);
    }
}

}  // namespace
