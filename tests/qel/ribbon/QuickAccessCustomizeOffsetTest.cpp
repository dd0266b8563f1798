// The quick access toolbar's customize button in the caption under a look
// that raises it, and the accessible locations of the toolbar and its
// commands.
#include <gtest/gtest.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "RecordingVisualManager.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

// A look that raises the customize button of a toolbar in the caption.
class RaisedCustomizeLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(RaisedCustomizeLook)
public:
    int GetRibbonQuickAccessToolbarTopOffset() override { return 3; }
};
IMPLEMENT_DYNCREATE(RaisedCustomizeLook, RecordingVisualManager)

namespace {

// Lays the toolbar out at its own size at (10, 4); the customize button's rectangle.
CRect LayOutToolbar(CQelPRibbonQuickAccessToolbar& toolbar) {
    FontDC dc;
    const CSize size = toolbar.GetRegularSize(dc.get());
    toolbar.SetRect(CRect(CPoint(10, 4), size));
    toolbar.OnAfterChangeRect(dc.get());
    return toolbar.GetCustomizeButton()->GetRect();
}

// The customize button's rectangle under the plain look and under the raising one.
void PlainAndRaised(CQelPRibbonQuickAccessToolbar& toolbar, CRect& rectPlain, CRect& rectRaised) {
    {
        RecordingLookScope look(RUNTIME_CLASS(RecordingVisualManager));
        rectPlain = LayOutToolbar(toolbar);
    }
    {
        RecordingLookScope look(RUNTIME_CLASS(RaisedCustomizeLook));
        rectRaised = LayOutToolbar(toolbar);
    }
}

TEST(QuickAccessToolbarPlacement, ALookWithATopOffsetRaisesTheCustomizeButtonOnlyInTheCaption) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton source(0x8001, L"Save");
    CQelPRibbonQuickAccessToolbar& toolbar = host.bar().GetQuickAccessToolbar();
    toolbar.AddCommand(&source);
    toolbar.AddCommand(&source);

    CRect rectPlain, rectRaised;
    // In the caption: the bar draws the caption and the toolbar is placed on top.
    host.bar().SetReplaceFrameCaption(TRUE);
    host.bar().SetQuickAccessToolbarOnTop(TRUE);
    PlainAndRaised(toolbar, rectPlain, rectRaised);
    ASSERT_FALSE(rectPlain.IsRectEmpty());
    EXPECT_EQ(rectPlain.top - 2, rectRaised.top);
    EXPECT_EQ(rectPlain.bottom - 1, rectRaised.bottom);
    EXPECT_EQ(rectPlain.left, rectRaised.left);
    EXPECT_EQ(rectPlain.right, rectRaised.right);

    // Below the ribbon the look's answer moves nothing.
    host.bar().SetQuickAccessToolbarOnTop(FALSE);
    PlainAndRaised(toolbar, rectPlain, rectRaised);
    EXPECT_EQ(rectPlain, rectRaised);
    toolbar.RemoveCommands();
}

TEST(QuickAccessToolbarPlacement, AToolbarWithOnlyItsCustomizeButtonKeepsItWhereItStands) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonQuickAccessToolbar& toolbar = host.bar().GetQuickAccessToolbar();
    host.bar().SetQuickAccessToolbarOnTop(TRUE);
    CRect rectPlain, rectRaised;
    PlainAndRaised(toolbar, rectPlain, rectRaised);
    EXPECT_EQ(rectPlain, rectRaised);
    host.bar().SetQuickAccessToolbarOnTop(FALSE);
}

TEST(QuickAccessToolbarAccessibility, LocationsOfTheToolbarAndItsCommandsOnTheScreen) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton source(0x8001, L"Save");
    CQelPRibbonQuickAccessToolbar& toolbar = host.bar().GetQuickAccessToolbar();
    toolbar.AddCommand(&source);
    toolbar.AddCommand(&source);
    LayOutToolbar(toolbar);

    long x = 7, y = 8, cx = 9, cy = 10;
    // A child that is not a number: the answer is left as it stands.
    VARIANT text;
    ::VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = NULL;
    EXPECT_EQ(S_OK, toolbar.accLocation(&x, &y, &cx, &cy, text));
    EXPECT_EQ(7, x);
    EXPECT_EQ(8, y);
    EXPECT_EQ(9, cx);
    EXPECT_EQ(10, cy);

    // Child 0: the toolbar on the screen.
    CRect rectToolbar = toolbar.GetRect();
    host.bar().ClientToScreen(&rectToolbar);
    EXPECT_EQ(S_OK, toolbar.accLocation(&x, &y, &cx, &cy, AccChild(CHILDID_SELF)));
    EXPECT_EQ(CRect(CPoint(x, y), CSize(cx, cy)), rectToolbar);

    // Child 2: the second command on the screen.
    CRect rectSecond = toolbar.GetButton(1)->GetRect();
    ASSERT_FALSE(rectSecond.IsRectEmpty());
    host.bar().ClientToScreen(&rectSecond);
    EXPECT_EQ(S_OK, toolbar.accLocation(&x, &y, &cx, &cy, AccChild(2)));
    EXPECT_EQ(CRect(CPoint(x, y), CSize(cx, cy)), rectSecond);

    // The parent: the ribbon bar window's accessible object.
    IDispatch* pParent = NULL;
    EXPECT_EQ(S_OK, toolbar.get_accParent(&pParent));
    EXPECT_NE(nullptr, pParent);
    if (pParent != NULL) pParent->Release();

    EXPECT_EQ(E_INVALIDARG, toolbar.accLocation(NULL, &y, &cx, &cy, AccChild(1)));
    EXPECT_EQ(E_INVALIDARG, toolbar.accLocation(&x, &y, &cx, NULL, text));
    toolbar.RemoveCommands();
}

}  // namespace
