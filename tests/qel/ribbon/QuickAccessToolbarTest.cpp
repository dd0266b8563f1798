// The quick access toolbar: key tips by position, the commands without room
// in the customize button's list, its tooltip and glyph, and accessibility.
#include <gtest/gtest.h>

#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "RibbonBarKit.h"
#include "RibbonLook.h"
#include "TestRibbonBar.h"

namespace {

TEST(QuickAccessToolbarKeys, PositionsTakeNineDigitsThenNineCountingDownThenTheLetters) {
    const struct {
        int nPosition;
        LPCTSTR lpszKeys;
    } cases[] = {{0, L"1"},   {8, L"9"},   {9, L"09"},  {10, L"08"}, {11, L"07"}, {17, L"01"},
                 {18, L"0a"}, {19, L"0b"}, {43, L"0z"}, {44, L""},   {60, L""}};
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.lpszKeys), CQelPRibbonQuickAccessToolbar::KeysOfPosition(c.nPosition)) << c.nPosition;
}

TEST(QuickAccessToolbarKeys, TwelveCommandsEndWithZeroSevenAndTheFortyFifthHasNone) {
    CQelPRibbonBar bar;
    CQelPRibbonButton source(0x8001, L"Save");
    CQelPRibbonQuickAccessToolbar& toolbar = bar.GetQuickAccessToolbar();
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(toolbar.AddCommand(&source));
    EXPECT_EQ(12, toolbar.GetCommandCount());
    EXPECT_EQ(L"9", toolbar.GetButton(8)->GetKeys());
    EXPECT_EQ(L"09", toolbar.GetButton(9)->GetKeys());
    EXPECT_EQ(L"07", toolbar.GetButton(11)->GetKeys());
    for (int i = 12; i < 45; ++i) toolbar.AddCommand(&source);
    EXPECT_EQ(L"0z", toolbar.GetButton(43)->GetKeys());
    EXPECT_EQ(L"", toolbar.GetButton(44)->GetKeys());
    // The customize button stays last, and the copies point at their source.
    EXPECT_EQ(toolbar.GetCustomizeButton(), toolbar.GetButton(toolbar.GetCount() - 1));
    EXPECT_EQ(&source, toolbar.GetButton(0)->GetSourceElement());
    EXPECT_TRUE(toolbar.GetButton(0)->IsQATMode());
    toolbar.RemoveCommands();
}

TEST(QuickAccessToolbarKeys, AnElementAddedToTheToolbarIsPlacedAtOnce) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonPanel* pPanel = host.bar().AddCategory(L"Home")->AddPanel(L"File");
    CQelPRibbonButton* pSave = new CQelPRibbonButton(0x8001, L"Save");
    pPanel->Add(pSave);
    host.bar().RecalcLayout();
    CQelPRibbonQuickAccessToolbar& toolbar = host.bar().GetQuickAccessToolbar();
    ASSERT_TRUE(pSave->AddToQuickAccessToolbar(&toolbar));
    ASSERT_EQ(2, toolbar.GetCount());
    CQelPBaseRibbonElement* pCopy = toolbar.GetButton(0);
    EXPECT_EQ(pSave, pCopy->GetSourceElement());
    EXPECT_FALSE(pCopy->GetRect().IsRectEmpty());
    EXPECT_EQ(toolbar.GetCustomizeButton(), toolbar.GetButton(1));
    toolbar.RemoveCommands();
}

TEST(QuickAccessToolbarOverflow, TwoCommandsWithoutRoomAreListedThenTheCustomizeButton) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton source(0x8001, L"Save");
    CQelPRibbonQuickAccessToolbar& toolbar = host.bar().GetQuickAccessToolbar();
    CQelPRibbonQuickAccessCustomizeButton* pCustomize = toolbar.GetCustomizeButton();
    for (int i = 0; i < 4; ++i) toolbar.AddCommand(&source);
    FontDC dc;
    // Measured as the toolbar measures its elements.
    toolbar.GetRegularSize(dc.get());
    const CSize sizeCustomize = pCustomize->GetSize(dc.get());
    const CSize sizeCommand = toolbar.GetButton(0)->GetSize(dc.get());
    ASSERT_GT(sizeCommand.cx, 0);
    // Room for two of the four commands and the customize button.
    const int cx = 2 + 2 * sizeCommand.cx + sizeCustomize.cx + sizeCommand.cx / 2;
    toolbar.SetRect(CRect(10, 0, 10 + cx, 26));
    toolbar.OnAfterChangeRect(dc.get());

    EXPECT_FALSE(toolbar.GetButton(1)->GetRect().IsRectEmpty());
    ASSERT_TRUE(toolbar.GetButton(2)->GetRect().IsRectEmpty());
    const CQelPRibbonElementArray& hidden = pCustomize->GetHiddenElements();
    ASSERT_EQ(3, hidden.GetSize());
    EXPECT_EQ(toolbar.GetButton(2), hidden[0]);
    EXPECT_EQ(toolbar.GetButton(3), hidden[1]);
    EXPECT_EQ(pCustomize, hidden[2]);
    EXPECT_EQ(L"更多按钮", pCustomize->GetToolTipText());
    // The commands part ends where the button stood; below the ribbon the
    // button then moves 6 pixels right when the toolbar has that room.
    EXPECT_EQ(toolbar.GetCustomizeButton()->GetRect().left - 6, toolbar.GetCommandsRect().right);
    EXPECT_EQ((int)CQelPMenuImages::IdCustomizeMoreButtonsHorz, pCustomize->GetGlyph());
    EXPECT_EQ(31, pCustomize->GetGlyph());

    // Drawing gives it the key tip "00" while commands are hidden.
    DibCanvas canvas(200, 40);
    pCustomize->OnDraw(&canvas.cdc());
    EXPECT_EQ(L"00", pCustomize->GetKeys());
    const BOOL bRTL = g_QelGlobalData.bIsRTL;
    g_QelGlobalData.bIsRTL = TRUE;
    EXPECT_EQ(25, pCustomize->GetGlyph());
    g_QelGlobalData.bIsRTL = bRTL;

    // With room for all nothing is listed, and the glyph is the plain arrow.
    toolbar.SetRect(CRect(10, 0, 10 + cx + 4 * sizeCommand.cx, 26));
    toolbar.OnAfterChangeRect(dc.get());
    EXPECT_EQ(0, pCustomize->GetHiddenElements().GetSize());
    EXPECT_EQ(29, pCustomize->GetGlyph());
    EXPECT_NE(L"更多按钮", pCustomize->GetToolTipText());
    pCustomize->OnDraw(&canvas.cdc());
    EXPECT_EQ(L"", pCustomize->GetKeys());
    toolbar.RemoveCommands();
}

TEST(QuickAccessToolbarDrawing, CommandsLookDisabledWhileTheFrameIsInactive) {
    RibbonLookScope look;
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton source(0x8001, L"Save");
    CQelPRibbonQuickAccessToolbar& toolbar = host.bar().GetQuickAccessToolbar();
    toolbar.AddCommand(&source);
    FontDC dc;
    toolbar.SetRect(CRect(CPoint(10, 4), toolbar.GetRegularSize(dc.get())));
    toolbar.OnAfterChangeRect(dc.get());
    CQelPBaseRibbonElement* pCommand = toolbar.GetButton(0);
    ASSERT_FALSE(pCommand->GetRect().IsRectEmpty());
    for (BOOL bActive : {FALSE, TRUE}) {
        SCOPED_TRACE(bActive);
        host.bar().SetFrameActive(bActive);
        RibbonLook::Fills().clear();
        DibCanvas canvas(200, 40);
        toolbar.OnDraw(&canvas.cdc());
        ASSERT_FALSE(RibbonLook::Fills().empty());
        EXPECT_EQ(pCommand->GetRect(), RibbonLook::Fills()[0].rect);
        EXPECT_EQ(!bActive, RibbonLook::Fills()[0].disabled);
        EXPECT_FALSE(pCommand->IsDisabled()) << "its own state comes back";
        EXPECT_FALSE(pCommand->IsForcedDisabledLook());
    }
    toolbar.RemoveCommands();
}

TEST(QuickAccessToolbarAccessibility, AToolbarNamedByDefaultWhoseLeftIsTheApplicationButton) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonQuickAccessToolbar& toolbar = host.bar().GetQuickAccessToolbar();
    QelAccessibilityData data;
    toolbar.FillAccessibilityData(&host.bar(), data);
    EXPECT_EQ(L"Quick Access Toolbar", data.m_strAccName);
    EXPECT_EQ(L"Quick Access Toolbar", data.m_strAccValue);
    EXPECT_EQ(22, data.m_nAccRole);
    EXPECT_EQ(0, data.m_nAccHit) << "no state, not even focusable";
    toolbar.SetText(L"Mine");
    toolbar.FillAccessibilityData(&host.bar(), data);
    EXPECT_EQ(L"Mine", data.m_strAccName);

    CQelPRibbonButton appButton(0, L"");
    host.bar().SetApplicationButton(&appButton);
    VARIANT end;
    EXPECT_EQ(S_OK, toolbar.accNavigate(NAVDIR_LEFT, AccChild(CHILDID_SELF), &end));
    ASSERT_EQ(VT_DISPATCH, end.vt);
    EXPECT_EQ((IDispatch*)appButton.GetAccessible(), end.pdispVal);
    end.pdispVal->Release();
    EXPECT_EQ(S_FALSE, toolbar.accNavigate(NAVDIR_LEFT, AccChild(1), &end));
    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = NULL;
    EXPECT_EQ(E_INVALIDARG, toolbar.accNavigate(NAVDIR_LEFT, text, &end));
    EXPECT_EQ(E_INVALIDARG, toolbar.accDoDefaultAction(text));
    EXPECT_EQ(S_FALSE, toolbar.accDoDefaultAction(AccChild(CHILDID_SELF)));
    host.bar().SetApplicationButton(NULL);
}

TEST(QuickAccessToolbarAccessibility, NextFromTheToolbarIsTheFirstContextCaptionElseTheTabRow) {
    RibbonFrame plain;
    ASSERT_TRUE(plain.IsMade());
    VARIANT end;
    EXPECT_EQ(S_OK, plain.bar().GetQuickAccessToolbar().accNavigate(NAVDIR_NEXT, AccChild(CHILDID_SELF), &end));
    ASSERT_EQ(VT_DISPATCH, end.vt);
    EXPECT_EQ((IDispatch*)plain.bar().GetTabRow().GetAccessible(), end.pdispVal);
    end.pdispVal->Release();

    ContextRibbonFrame context;
    ASSERT_TRUE(context.IsMade());
    CArray<CQelPRibbonContextCaption*, CQelPRibbonContextCaption*> arCaptions;
    context.bar().GetVisibleContextCaptions(arCaptions);
    ASSERT_EQ(1, arCaptions.GetSize());
    EXPECT_EQ(S_OK, context.bar().GetQuickAccessToolbar().accNavigate(NAVDIR_RIGHT, AccChild(CHILDID_SELF), &end));
    ASSERT_EQ(VT_DISPATCH, end.vt);
    EXPECT_EQ((IDispatch*)context.caption()->GetAccessible(), end.pdispVal);
    end.pdispVal->Release();
}

TEST(QuickAccessToolbarAccessibility, TheHitTestFindsTheCommandUnderThePoint) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton source(0x8001, L"Save");
    CQelPRibbonQuickAccessToolbar& toolbar = host.bar().GetQuickAccessToolbar();
    toolbar.AddCommand(&source);
    toolbar.AddCommand(&source);
    FontDC dc;
    const CSize size = toolbar.GetRegularSize(dc.get());
    toolbar.SetRect(CRect(CPoint(10, 4), size));
    toolbar.OnAfterChangeRect(dc.get());
    CRect rectSecond = toolbar.GetButton(1)->GetRect();
    ASSERT_FALSE(rectSecond.IsRectEmpty());
    host.bar().ClientToScreen(&rectSecond);
    VARIANT hit;
    EXPECT_EQ(S_OK, toolbar.accHitTest(rectSecond.CenterPoint().x, rectSecond.CenterPoint().y, &hit));
    ASSERT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(2, hit.lVal);
    CRect rectBar;
    host.bar().GetWindowRect(&rectBar);
    EXPECT_EQ(S_FALSE, toolbar.accHitTest(rectBar.right - 2, rectBar.bottom - 2, &hit));
    EXPECT_EQ(E_INVALIDARG, toolbar.accHitTest(0, 0, NULL));
    toolbar.RemoveCommands();
}

// The toolbar keeps a default state for the ribbon bar's customization:
// the default commands and whether each is shown, empty at first.
TEST(QuickAccessToolbarState, TheDefaultStateHoldsTheCommandsAndTheirShownMarks) {
    CQelPRibbonQuickAccessToolbar toolbar;
    EXPECT_EQ(0, toolbar.GetDefaultState().arCommands.GetSize());
    EXPECT_EQ(0, toolbar.GetDefaultState().arVisible.GetSize());
    toolbar.GetDefaultState().arCommands.Add(0xE103);
    toolbar.GetDefaultState().arVisible.Add(FALSE);
    const CQelPRibbonQuickAccessToolbar& kept = toolbar;
    ASSERT_EQ(1, kept.GetDefaultState().arCommands.GetSize());
    EXPECT_EQ(0xE103u, kept.GetDefaultState().arCommands[0]);
    EXPECT_FALSE(kept.GetDefaultState().arVisible[0]);
    EXPECT_EQ(1, toolbar.GetCommandCount() + 1) << "the state is no command of the toolbar";
}

}  // namespace
