// A property sheet's strip that its sheet asked to be drawn as visual-manager
// tabs is not in the dialog look for the flat looks (VS2012, VS2013, 2013,
// 2016): it gets their own tab colours, as a tool-window strip does; with
// the request clear the strip stays in the dialog look.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2012.h"
#include "CQelPVisualManagerVS2013.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"
#include "TabWndHost.h"

using namespace flatlook;

namespace themedsheetstrip {

class SheetStrip : public CQelPTabWnd {
public:
    void SetPropSheetTabs(BOOL bSet) { m_bPropSheetTabs = bSet; }
    void SetVisualManagerStyle(BOOL bSet) { m_bVisualManagerStyle = bSet; }
};

// The active tab's back colour: the VS2012 dark style answers the dialog
// background, the 2016 look (the 2013 rule, style 0) the theme face; a strip
// in the dialog look gets the VS2010 answer (-1) in both.
TEST_F(FlatLookTest, AThemedSheetStripTakesTheFlatLooksActiveTabColour) {
    for (int nLook = 0; nLook < 2; ++nLook) {
        for (BOOL bThemed : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << (nLook == 0 ? "VS2012 dark" : "2016 style 0")
                                            << (bThemed ? ", themed sheet" : ", dialog look"));
            CQelPVisualManager::DestroyInstance();
            CQelPVisualManagerVS2012* pLook = NULL;
            COLORREF clrOwn = QelNoColor;
            if (nLook == 0) {
                CQelPVisualManagerVS2012::m_Style = QelVS2012Dark;
                pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
                ASSERT_TRUE(pLook != NULL);
                clrOwn = pLook->m_clrDlgBack;
            } else {
                pLook = SelectTheme2016(0);
                ASSERT_TRUE(pLook != NULL);
                clrOwn = g_QelGlobalData.clrThemeFace;
            }
            TabWndHost<SheetStrip> host(CQelPTabWnd::STYLE_3D);
            ASSERT_TRUE(host.bCreated);
            host.tab.SetPropSheetTabs(TRUE);
            host.tab.m_bThemedSheetTabs = bThemed;
            EXPECT_EQ(bThemed ? clrOwn : QelNoColor, pLook->GetActiveTabBackColor(&host.tab));
        }
    }
}

// The buttons on the tabs of a property sheet's strip outside visual-manager
// mode are the XP look's in the 2016 look, also when the sheet asks for its
// strip to be drawn as visual-manager tabs; a strip in visual-manager mode
// gets the look's own (narrowed by a pixel at each side).
TEST_F(FlatLookTest, ASheetStripKeepsTheXPTabButtonsThemedOrNot) {
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    ASSERT_TRUE(pLook != NULL);
    const CRect rect(10, 10, 30, 30);
    for (BOOL bThemed : {FALSE, TRUE}) {
        for (BOOL bVisualManagerMode : {FALSE, TRUE}) {
            SCOPED_TRACE(testing::Message() << (bThemed ? "themed sheet" : "dialog look")
                                            << (bVisualManagerMode ? ", visual-manager mode" : ""));
            TabWndHost<SheetStrip> host(CQelPTabWnd::STYLE_3D);
            ASSERT_TRUE(host.bCreated);
            host.tab.SetPropSheetTabs(TRUE);
            host.tab.m_bThemedSheetTabs = bThemed;
            host.tab.SetVisualManagerStyle(bVisualManagerMode);
            DibCanvas byLook(40, 40, kUntouched), byXP(40, 40, kUntouched);
            pLook->OnDrawTabButtonImage(&byLook.cdc(), rect, &host.tab, CQelPMenuImages::IdClose, TRUE, FALSE, FALSE);
            pLook->CQelPVisualManagerXP::OnDrawTabButtonImage(&byXP.cdc(), rect, &host.tab, CQelPMenuImages::IdClose,
                                                              TRUE, FALSE, FALSE);
            ASSERT_GT(byXP.CountOther(kUntouched), 0);
            EXPECT_EQ(!bVisualManagerMode, byLook.SameColors(byXP));
        }
    }
}

// The VS2013 blue style erases a tool-window strip with the mini-frame
// gradient; a themed sheet strip too, a strip in the dialog look not.
TEST_F(FlatLookTest, AThemedSheetStripGetsTheVS2013BlueGradient) {
    CQelPVisualManagerVS2012::m_Style = QelVS2012Blue;
    auto* pLook = static_cast<CQelPVisualManagerVS2013*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2013)));
    ASSERT_TRUE(pLook != NULL);
    const CRect rect(0, 0, 200, 30);
    DibCanvas gradient(200, 30, kUntouched);
    CQelPDrawManager dm(gradient.cdc());
    dm.FillGradient(rect, pLook->m_clrMiniFrameCaption, pLook->m_clrMiniFrameBorder, TRUE);
    for (BOOL bThemed : {TRUE, FALSE}) {
        SCOPED_TRACE(bThemed ? "themed sheet" : "dialog look");
        TabWndHost<SheetStrip> host(CQelPTabWnd::STYLE_3D);
        ASSERT_TRUE(host.bCreated);
        host.tab.SetPropSheetTabs(TRUE);
        host.tab.m_bThemedSheetTabs = bThemed;
        DibCanvas erased(200, 30, kUntouched);
        pLook->OnEraseTabsArea(&erased.cdc(), rect, &host.tab);
        EXPECT_EQ(bThemed, erased.SameColors(gradient));
    }
}

}  // namespace themedsheetstrip
