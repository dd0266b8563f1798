// The ribbon buttons group, check box, radio button and label.
#include <gtest/gtest.h>

#include "CQelPButton.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCheckBox.h"
#include "CQelPRibbonLabel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonRadioButton.h"
#include "CQelPRibbonSeparator.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RibbonLook.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

// Slots of the look the tests answer.
const int kSlotCheckBoxSize = 194;
const int kSlotGroupBorder = 382;

// A group of n compact buttons with small images of the category.
void AddCompactButtons(CQelPRibbonButtonsGroup& group, int n) {
    for (int i = 0; i < n; ++i) group.AddButton(new CQelPRibbonButton(100 + i, L"", 0, -1));
}

// --- buttons group ----------------------------------------------------------

TEST(RibbonButtonsGroup, ThreeCompactButtonsAreTheirSumPlusTwoBordersAtPlacesTwoFourThree) {
    RibbonLookScope look;
    look.Set(kSlotGroupBorder, 3);
    ImageCategory category;
    FontDC dc;
    CQelPRibbonButtonsGroup group;
    group.SetParentCategory(&category);
    AddCompactButtons(group, 3);
    CSize size = group.GetRegularSize(dc.get());
    int sum = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(group.GetButton(i)->IsCompactMode());
        sum += group.GetButton(i)->GetSize(dc.get()).cx;
    }
    EXPECT_EQ(sum + 2 * 3, size.cx);
    EXPECT_EQ(16 + 2 * 3, size.cy);

    group.SetRect(CRect(0, 0, 400, 30));
    group.OnAfterChangeRect(dc.get());
    EXPECT_EQ(2, group.GetButton(0)->GetLocationInGroup());
    EXPECT_EQ(4, group.GetButton(1)->GetLocationInGroup());
    EXPECT_EQ(3, group.GetButton(2)->GetLocationInGroup());
    // Side by side from the left border, as high as the group.
    EXPECT_EQ(3, group.GetButton(0)->GetRect().left);
    EXPECT_EQ(group.GetButton(0)->GetRect().right, group.GetButton(1)->GetRect().left);
    EXPECT_EQ(30, group.GetButton(2)->GetRect().Height());
}

TEST(RibbonButtonsGroup, TheOnlyChildIsAtPlaceOne) {
    ImageCategory category;
    FontDC dc;
    CQelPRibbonButtonsGroup group;
    group.SetParentCategory(&category);
    AddCompactButtons(group, 1);
    group.SetRect(CRect(0, 0, 100, 30));
    group.OnAfterChangeRect(dc.get());
    EXPECT_EQ(1, group.GetButton(0)->GetLocationInGroup());
}

TEST(RibbonButtonsGroup, TooNarrowDropsTrailingChildrenAndAFollowingSeparator) {
    ImageCategory category;
    FontDC dc;
    CQelPRibbonButtonsGroup group;
    group.SetParentCategory(&category);
    AddCompactButtons(group, 2);
    group.AddButton(new CQelPRibbonSeparator);
    AddCompactButtons(group, 1);
    group.GetRegularSize(dc.get());
    const int cxFirst = group.GetButton(0)->GetSize(dc.get()).cx;
    group.SetRect(CRect(0, 0, cxFirst + 5, 30));
    group.OnAfterChangeRect(dc.get());
    EXPECT_FALSE(group.GetButton(0)->GetRect().IsRectEmpty());
    EXPECT_TRUE(group.GetButton(1)->GetRect().IsRectEmpty());
    EXPECT_TRUE(group.GetButton(2)->GetRect().IsRectEmpty()) << "the separator after a dropped child";
    EXPECT_TRUE(group.GetButton(3)->GetRect().IsRectEmpty());
}

TEST(RibbonButtonsGroup, AnIndexOutsideTheListIsAnInvalidArgument) {
    CQelPRibbonButtonsGroup group;
    AddCompactButtons(group, 2);
    for (int index : {-1, 2}) {
        bool thrown = false;
        try {
            group.GetButton(index);
        } catch (CInvalidArgException* e) {
            thrown = true;
            e->Delete();
        }
        EXPECT_TRUE(thrown) << index;
    }
    EXPECT_EQ(1, group.GetButtonIndex(group.GetButton(1)));
    EXPECT_EQ(-1, group.GetButtonIndex(NULL));
}

TEST(RibbonButtonsGroup, ChildrenAreFoundAndCopied) {
    ImageCategory category;
    CQelPRibbonButtonsGroup group;
    group.SetParentCategory(&category);
    AddCompactButtons(group, 3);
    EXPECT_EQ(group.GetButton(2), group.FindByID(102));
    EXPECT_EQ(&group, group.Find(&group));
    EXPECT_EQ(&category, group.GetButton(1)->GetParentCategory());
    EXPECT_EQ(&group, group.GetButton(1)->GetParentGroup());
    CQelPRibbonButtonsGroup copy;
    copy.CopyFrom(group);
    ASSERT_EQ(3, copy.GetCount());
    EXPECT_NE(group.GetButton(0), copy.GetButton(0));
    EXPECT_EQ(101u, copy.GetButton(1)->GetID());
    copy.SetSourceElement(&group);
    EXPECT_EQ(group.GetButton(2), copy.GetButton(2)->GetSourceElement());
}

// Children take the group's mask unless they have their own, a new mask
// reaches them all; the tab stops skip hidden children; a child replaced by
// id is deleted and its replacement takes its content.
TEST(RibbonButtonsGroup, MasksTabStopsAndReplacement) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    host.bar().SetVisibilityMask(0x1);
    ImageCategory category;
    CQelPRibbonButtonsGroup group;
    group.SetParentCategory(&category);
    group.SetParentRibbonBar(&host.bar());
    group.SetVisibilityMask(0x1, TRUE);
    CQelPRibbonButton* pOwn = new CQelPRibbonButton(200, L"Own", 0);
    pOwn->SetVisibilityMask(0x2);
    group.AddButton(pOwn);
    group.AddButton(new CQelPRibbonButton(201, L"Middle", 0));
    group.AddButton(new CQelPRibbonButton(202, L"Last", 0));
    for (int i = 0; i < 3; ++i) {
        group.GetButton(i)->SetParentRibbonBar(&host.bar());
        group.GetButton(i)->SetRect(CRect(20 * i, 0, 20 * i + 18, 20));
    }
    EXPECT_EQ(0x2u, pOwn->GetVisibilityMask()) << "keeps its own";
    EXPECT_EQ(0x1u, group.GetButton(1)->GetVisibilityMask()) << "takes the group's mask";
    // The first child is hidden by the bar's mask.
    ASSERT_TRUE(pOwn->IsHidden());
    EXPECT_EQ(group.GetButton(1), group.GetFirstTabStop());
    EXPECT_EQ(group.GetButton(2), group.GetLastTabStop());
    group.GetButton(2)->SetVisibilityMask(0x2);
    EXPECT_EQ(group.GetButton(1), group.GetLastTabStop());
    group.GetButton(1)->SetVisibilityMask(0x2);
    EXPECT_EQ(nullptr, group.GetFirstTabStop()) << "every child hidden";
    EXPECT_EQ(nullptr, group.GetLastTabStop());
    group.SetVisibilityMask(0x1, TRUE);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0x1u, group.GetButton(i)->GetVisibilityMask()) << i;

    CQelPRibbonButton* pNew = new CQelPRibbonButton;
    EXPECT_TRUE(group.ReplaceByID(201, pNew));
    ASSERT_EQ(3, group.GetCount());
    EXPECT_EQ(pNew, group.GetButton(1));
    EXPECT_EQ(201u, pNew->GetID());
    EXPECT_EQ(L"Middle", pNew->GetText());
    EXPECT_EQ(&group, pNew->GetParentGroup());
    CQelPRibbonButton stranger;
    EXPECT_FALSE(group.ReplaceByID(999, &stranger));
}

// A group with normal images only, under a bar that asks for alternate
// images, makes grey disabled images of them once; one with a disabled list
// of its own keeps it.
TEST(RibbonButtonsGroup, TheBarsAlternateImagesMakeGreyDisabledImagesOnce) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    host.bar().SetAlternateImages(TRUE);
    CQelPRibbonButtonsGroup group;
    FillStrip(group.GetImages(), CSize(16, 16), 2);
    group.SetParentRibbonBar(&host.bar());
    ASSERT_EQ(2, group.GetDisabledImages().GetCount());
    // Grey: the red of the normal images has equal channels there.
    DibCanvas canvas(16, 16, RGB(255, 255, 255));
    QelImagePassState ps;
    ASSERT_TRUE(group.GetDisabledImages().PrepareDrawImage(ps));
    group.GetDisabledImages().Draw(&canvas.cdc(), 0, 0, 0);
    group.GetDisabledImages().EndDrawImage(ps);
    const COLORREF clr = canvas.Pixel(8, 8);
    EXPECT_NE(RGB(255, 255, 255), clr) << "nothing drawn";
    EXPECT_EQ(GetRValue(clr), GetGValue(clr));
    EXPECT_EQ(GetGValue(clr), GetBValue(clr));

    CQelPRibbonButtonsGroup own;
    FillStrip(own.GetImages(), CSize(16, 16), 2);
    FillStrip(own.GetDisabledImages(), CSize(16, 16), 1);
    own.SetParentRibbonBar(&host.bar());
    EXPECT_EQ(1, own.GetDisabledImages().GetCount()) << "its own disabled list stays";

    // Copies keep which lists were made here and which are the group's own.
    CQelPRibbonButtonsGroup copyOfGenerated, copyOfOwn;
    copyOfGenerated.CopyFrom(group);
    copyOfOwn.CopyFrom(own);
    EXPECT_TRUE(copyOfGenerated.AreDisabledImagesGenerated());
    EXPECT_FALSE(copyOfOwn.AreDisabledImagesGenerated());

    host.bar().SetAlternateImages(FALSE);
    CQelPRibbonButtonsGroup plain;
    FillStrip(plain.GetImages(), CSize(16, 16), 2);
    plain.SetParentRibbonBar(&host.bar());
    EXPECT_EQ(0, plain.GetDisabledImages().GetCount());
}

// A category that reports the alternate-images flag without a ribbon bar.
class AlternateCategory : public CQelPRibbonCategory {
public:
    BOOL IsAlternateImages() const override { return TRUE; }
};

// The category's report makes grey disabled images; a disabled child draws
// them with the disabled effect on top, one pixel in from the left at the
// top. A disabled list of the group's own is drawn as it is.
TEST(RibbonButtonsGroup, DisabledChildrenDrawGeneratedGreyImagesWithTheEffectAndOwnOnesWithout) {
    AlternateCategory category;
    for (BOOL bOwn : {FALSE, TRUE}) {
        SCOPED_TRACE(bOwn ? "a disabled list of its own" : "generated grey images");
        CQelPRibbonButtonsGroup group;
        FillStrip(group.GetImages(), CSize(16, 16), 2);
        if (bOwn) {
            CQelPToolBarImages& own = group.GetDisabledImages();
            own.SetImageSize(CSize(16, 16));
            for (int i = 0; i < 2; ++i) {
                HBITMAP hbmp = OpaqueBitmap(16, 16, [](int x, int) { return x < 8 ? RGB(40, 40, 200) : RGB(0, 0, 0); });
                own.AddImage(hbmp, TRUE);
                ::DeleteObject(hbmp);
            }
        }
        group.SetParentCategory(&category);
        ASSERT_EQ(!bOwn, group.AreDisabledImagesGenerated());
        CQelPRibbonButton* pChild = new CQelPRibbonButton(100, L"", 0, -1);
        group.AddButton(pChild);
        pChild->SetDisabled(TRUE);
        DibCanvas drawn(24, 20);
        group.DrawButtonImage(&drawn.cdc(), CRect(2, 2, 20, 18), pChild, 0);

        CQelPToolBarImages& list = group.GetDisabledImages();
        DibCanvas withEffect(24, 20), plain(24, 20);
        for (DibCanvas* pCanvas : {&withEffect, &plain}) {
            QelImagePassState ps;
            ASSERT_TRUE(list.PrepareDrawImage(ps, list.GetImageSize()));
            list.Draw(&pCanvas->cdc(), 3, 2, 0, FALSE, pCanvas == &withEffect);
            list.EndDrawImage(ps);
        }
        ASSERT_FALSE(withEffect.SameColors(plain)) << "the disabled effect cannot be told apart";
        EXPECT_TRUE(drawn.SameColors(bOwn ? plain : withEffect));
        if (!bOwn) {
            const COLORREF clr = plain.Pixel(10, 10);
            EXPECT_TRUE(GetRValue(clr) == GetGValue(clr) && GetGValue(clr) == GetBValue(clr)) << "not grey";
        }
    }
}

// The faded and shadow variants of a list follow the button-face colour
// (the strips' colour setting): a change of it since the list last drew
// rebuilds them before the next image is drawn. In a 24-bit strip the face
// colour is the colour the shadow variant leaves out.
TEST(RibbonButtonsGroup, AChangedFaceColourRebuildsTheListsVariantsBeforeItDraws) {
    const COLORREF clrFaceBefore = g_QelGlobalData.clrBtnFace;
    const COLORREF clrImage = RGB(120, 130, 140);
    CQelPRibbonButtonsGroup group;
    CQelPToolBarImages& images = group.GetImages();
    images.SetImageSize(CSize(16, 16));
    HBITMAP hbmp = SolidBitmap24(16, 16, clrImage);
    ASSERT_GE(images.AddImage(hbmp, TRUE), 0);
    ::DeleteObject(hbmp);
    CQelPRibbonButton* pChild = new CQelPRibbonButton(100, L"", 0, -1);
    group.AddButton(pChild);

    g_QelGlobalData.clrBtnFace = RGB(200, 200, 200);
    DibCanvas canvas(24, 20);
    group.DrawButtonImage(&canvas.cdc(), CRect(2, 2, 20, 18), pChild, 0);
    ASSERT_NE(nullptr, images.GetImageWellShadow());
    EXPECT_NE(clrImage, BitmapPixel(images.GetImageWellShadow(), 8, 8)) << "the image is shadowed";

    // The image's colour becomes the face colour: the shadow leaves it out.
    g_QelGlobalData.clrBtnFace = clrImage;
    group.DrawButtonImage(&canvas.cdc(), CRect(2, 2, 20, 18), pChild, 0);
    EXPECT_EQ(clrImage, BitmapPixel(images.GetImageWellShadow(), 8, 8));
    g_QelGlobalData.clrBtnFace = clrFaceBefore;
}

// --- check box and radio button ------------------------------------------------

TEST(RibbonCheckBox, SizeIsTheGlyphTheTextAndTwelvePixels) {
    RibbonLookScope look;
    look.Set(kSlotCheckBoxSize, CSize(13, 13));
    FontDC dc;
    CQelPRibbonCheckBox box(100, L"Ruler");
    box.OnCalcTextSize(dc.get());
    const CSize text = dc.Extent(L"Ruler");
    EXPECT_EQ(CSize(13 + text.cx + 2 + 10, std::max<int>(text.cy, 13 + 6)), box.GetSize(dc.get()));
    EXPECT_EQ(CSize(2, 3), box.GetMargins());
}

struct CheckDrawCase {
    int check;
    BOOL highlighted, pressed, disabled;
    CheckDrawRecord expected;
};

TEST(RibbonCheckBox, TheGlyphStateFollowsCheckPressAndHot) {
    const CheckDrawCase cases[] = {
        // Indeterminate.
        {2, FALSE, FALSE, FALSE, {2, FALSE, FALSE, TRUE, FALSE}},
        // Pressed while hot shows the mark until release.
        {0, TRUE, TRUE, FALSE, {1, TRUE, TRUE, TRUE, FALSE}},
        // Pressed but not hot: no mark.
        {0, FALSE, TRUE, FALSE, {0, FALSE, FALSE, TRUE, FALSE}},
        // Disabled is never hot.
        {1, TRUE, FALSE, TRUE, {1, FALSE, FALSE, FALSE, FALSE}},
    };
    for (const CheckDrawCase& c : cases) {
        RibbonLookScope look;
        look.Set(kSlotCheckBoxSize, CSize(13, 13));
        DibCanvas canvas(200, 40);
        CQelPRibbonCheckBox box(100, L"Ruler");
        box.SetChecked(c.check);
        box.SetHighlighted(c.highlighted);
        box.SetPressed(c.pressed);
        box.SetDisabled(c.disabled);
        box.SetRect(CRect(0, 0, 120, 24));
        box.OnDraw(&canvas.cdc());
        ASSERT_EQ(1u, RibbonLook::Checks().size());
        const CheckDrawRecord& got = RibbonLook::Checks()[0];
        EXPECT_EQ(c.expected.check, got.check);
        EXPECT_EQ(c.expected.highlighted, got.highlighted);
        EXPECT_EQ(c.expected.pressed, got.pressed);
        EXPECT_EQ(c.expected.enabled, got.enabled);
        EXPECT_FALSE(got.radio);
    }
}

// A focused check box frames its text: with the inverting focus rectangle
// on a plain surface, with a grey one on glass.
TEST(RibbonCheckBox, OnGlassTheFocusRectangleIsGrey) {
    const COLORREF grey = RGB(0x7F, 0x7F, 0x7F);
    for (BOOL bGlass : {FALSE, TRUE}) {
        RibbonLookScope look;
        look.Set(kSlotCheckBoxSize, CSize(13, 13));
        DibCanvas canvas(200, 40);
        CQelPRibbonCheckBox box(100, L"Ruler");
        box.SetRect(CRect(0, 0, 120, 24));
        box.SetFocusedFlag(TRUE);
        {
            CQelPDrawOnGlass glass(bGlass);
            box.OnDraw(&canvas.cdc());
        }
        // The focus rectangle's top edge, 2 pixels below the element's top.
        const CRect rectEdge(20, 2, 110, 3);
        if (bGlass) {
            EXPECT_GT(canvas.Count(grey, rectEdge), 10) << "no grey focus rectangle on glass";
        } else {
            EXPECT_EQ(0, canvas.Count(grey, rectEdge));
            EXPECT_GT(canvas.CountOther(RGB(255, 255, 255), rectEdge), 10) << "no focus rectangle";
        }
    }
}

// A look whose disabled element text is red and whose disabled quick access
// toolbar text is blue.
class DisabledTextLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(DisabledTextLook)
public:
    COLORREF GetRibbonElementTextColor(CQelPBaseRibbonElement*, BOOL bDisabled) override {
        return bDisabled ? RGB(255, 0, 0) : QelNoColor;
    }
    COLORREF GetRibbonQuickAccessToolbarTextColor(BOOL bDisabled) override {
        return bDisabled ? RGB(0, 0, 255) : QelNoColor;
    }
    // Text on glass is the look's to draw: the colour it was given.
    static COLORREF& GlassText() {
        static COLORREF clr = QelNoColor;
        return clr;
    }
    BOOL DrawTextOnGlass(CDC*, CString, CRect, UINT, int, COLORREF clrText) override {
        GlassText() = clrText;
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(DisabledTextLook, RecordingVisualManager)

// A disabled check box writes its text in the look's disabled element colour;
// a disabled quick access copy in the toolbar's disabled text colour, on a
// plain surface and on glass alike.
TEST(RibbonCheckBox, ADisabledQuickAccessCopyTakesTheToolbarsTextColour) {
    struct Case {
        BOOL quickAccess, glass;
        int channel;  // 0 red (element colour), 2 blue (toolbar colour)
    };
    const Case cases[] = {{FALSE, FALSE, 0}, {TRUE, FALSE, 2}, {FALSE, TRUE, 0}, {TRUE, TRUE, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quick access " << c.quickAccess << ", glass " << c.glass);
        RecordingLookScope look(RUNTIME_CLASS(DisabledTextLook));
        look.Set(kSlotCheckBoxSize, CSize(13, 13));
        DibCanvas canvas(200, 40, RGB(255, 255, 255));
        CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
        CQelPRibbonCheckBox box(100, L"WWWW");
        box.SetQuickAccessMode(c.quickAccess);
        box.SetDisabled(TRUE);
        box.SetRect(CRect(0, 0, 120, 24));
        DisabledTextLook::GlassText() = QelNoColor;
        {
            CQelPDrawOnGlass glass(c.glass);
            box.OnDraw(&canvas.cdc());
        }
        canvas.cdc().SelectObject(pOld);
        if (c.glass) {
            EXPECT_EQ(c.channel == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255), DisabledTextLook::GlassText());
        } else {
            EXPECT_GT(canvas.CountOfChannel(c.channel), 5);
            EXPECT_EQ(0, canvas.CountOfChannel(2 - c.channel));
        }
    }
}

TEST(RibbonCheckBox, TheRadioButtonDrawsTheRadioGlyph) {
    RibbonLookScope look;
    look.Set(kSlotCheckBoxSize, CSize(13, 13));
    DibCanvas canvas(200, 40);
    CQelPRibbonRadioButton radio(100, L"Left");
    radio.SetChecked(TRUE);
    radio.SetRect(CRect(0, 0, 120, 24));
    radio.OnDraw(&canvas.cdc());
    ASSERT_EQ(1u, RibbonLook::Checks().size());
    EXPECT_TRUE(RibbonLook::Checks()[0].radio);
    EXPECT_EQ(1, RibbonLook::Checks()[0].check);
}

TEST(RibbonCheckBox, AccessibleRolesAndActions) {
    QelAccessibilityData data;
    CQelPRibbonCheckBox box(100, L"Ruler");
    box.FillAccessibilityData(NULL, data);
    EXPECT_EQ(44, data.m_nAccRole);
    EXPECT_EQ(L"Check", data.m_strAccDefAction);
    box.SetChecked(TRUE);
    box.FillAccessibilityData(NULL, data);
    EXPECT_EQ(L"Uncheck", data.m_strAccDefAction);
    CQelPRibbonRadioButton radio(101, L"Left");
    radio.FillAccessibilityData(NULL, data);
    EXPECT_EQ(45, data.m_nAccRole);
}

// --- label ------------------------------------------------------------------------

TEST(RibbonLabel, AStaticTextThatIsNoTabStop) {
    CQelPRibbonLabel label(L"  Fonts\nF", FALSE);
    EXPECT_EQ(L"  Fonts\nF", label.GetText()) << "kept as given";
    EXPECT_FALSE(label.IsTabStop());
    QelAccessibilityData data;
    label.FillAccessibilityData(NULL, data);
    EXPECT_EQ(41, data.m_nAccRole);
    EXPECT_EQ(0, data.m_nAccHit);
    EXPECT_EQ(L"", data.m_strAccDefAction);
    CQelPRibbonLabel multi(L"Text", TRUE);
    EXPECT_TRUE(multi.IsAlwaysLarge());
}

TEST(RibbonLabel, AMultiLineLabelWrapsAtTheFirstWidthFittingTwoImageHeights) {
    ImageCategory category;  // large images 32 high: the text may take 64
    FontDC dc;
    const CString text = L"one two three four five six seven eight nine ten eleven twelve";
    CQelPRibbonLabel label(text, TRUE);
    label.SetParentCategory(&category);
    CSize size = label.GetRegularSize(dc.get());
    const int cx = size.cx - 2 * 2;
    const int cy = size.cy - 2 * 4;
    EXPECT_EQ(0, cx % 10);
    EXPECT_GE(cx, 10);
    EXPECT_LE(cx, 190);
    CRect rect(0, 0, cx, 10000);
    EXPECT_EQ(cy, dc->DrawText(text, rect, DT_CALCRECT | DT_WORDBREAK));
    EXPECT_LE(cy, 64);
    // Ten pixels less does not fit.
    CRect narrower(0, 0, cx - 10, 10000);
    int cyNarrower = dc->DrawText(text, narrower, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_TRUE(cyNarrower > 64 || narrower.Width() > cx - 10);
}

TEST(RibbonLabel, WithoutACategoryImageTheLabelKeepsOneLine) {
    FontDC dc;
    CQelPRibbonLabel label(L"one two three four five six", TRUE);
    const CSize text = dc.Extent(L"one two three four five six");
    EXPECT_EQ(CSize(text.cx + 2 * 2, text.cy + 2 * 4), label.GetRegularSize(dc.get()));
}

TEST(RibbonLabel, InAMenuTheLabelIsABoldHeading) {
    CQelPRibbonPanel panel(L"menu");
    panel.SetMenuMode(TRUE);
    CQelPRibbonPanelMenuBar bar(&panel);
    FontDC dc;
    CQelPRibbonLabel label(L"Recent", FALSE);
    label.SetParentMenu(&bar);
    CFont* pOld = dc->SelectObject(&g_QelGlobalData.fontBold);
    const CSize bold = dc.Extent(L"Recent");
    dc->SelectObject(pOld);
    EXPECT_EQ(CSize(bold.cx + 2 * 3, bold.cy + 2 * 3), label.GetRegularSize(dc.get()));
    EXPECT_FALSE(label.IsTabStop());
    label.SetParentMenu(NULL);
}

}  // namespace
