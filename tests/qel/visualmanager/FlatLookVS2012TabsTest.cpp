// The VS2012 look's tab rows drawn by the VS2012 class itself: sloped tab
// windows keep the XP look's tabs, the frame erase of the strips it does not
// draw is the VS2008 look's, and the MDI tabs' border size.
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2008.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerXP.h"
#include "FlatLookFixture.h"
#include "TabWndHost.h"

using namespace flatlook;

namespace {

// A tab window whose hot tab and document-tab flag a test can set.
class VS2012TabWnd : public CQelPTabWnd {
public:
    void SetHotTab(int iTab) { m_iHighlighted = iTab; }
    void SetDocumentTabs(BOOL bSet) { m_bIsMDITabs = bSet; }
};

class VS2012TabHost : public TabWndHost<VS2012TabWnd> {
public:
    explicit VS2012TabHost(int nStyle) : TabWndHost<VS2012TabWnd>(nStyle) { tab.RecalcLayout(); }
};

const CRect kTabRect(20, 30, 120, 60);

class FlatLookVS2012Tabs : public FlatLookTest {
protected:
    static CQelPVisualManagerVS2012* InstallVS2012(int nStyle) {
        CQelPVisualManagerVS2012::m_Style = nStyle;
        return static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    }
};

}  // namespace

// A sloped (VS2005-style) tab window's tabs are the XP look's, in every style,
// for the active, the hot and an idle tab; the VS2010 look draws them
// otherwise.
TEST_F(FlatLookVS2012Tabs, SlopedTabsAreTheXPLooks) {
    BOOL bDiffersFromVS2010 = FALSE;
    for (int nStyle : {0, 1, 2}) {
        Reset();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        VS2012TabHost host(CQelPTabWnd::STYLE_3D_VS2005);
        ASSERT_TRUE(host.bCreated);
        host.tab.SetHotTab(1);
        for (int iTab : {0, 1, 2}) {
            const BOOL bActive = iTab == 0;
            DibCanvas own(140, 80, kUntouched), xp(140, 80, kUntouched), vs2010(140, 80, kUntouched);
            pLook->OnDrawTab(&own.cdc(), kTabRect, iTab, bActive, &host.tab);
            pLook->CQelPVisualManagerXP::OnDrawTab(&xp.cdc(), kTabRect, iTab, bActive, &host.tab);
            pLook->CQelPVisualManagerVS2010::OnDrawTab(&vs2010.cdc(), kTabRect, iTab, bActive, &host.tab);
            EXPECT_TRUE(own.SameColors(xp)) << "style " << nStyle << " tab " << iTab;
            EXPECT_LT(own.Count(kUntouched), 140 * 80) << "the tab is drawn, style " << nStyle << " tab " << iTab;
            bDiffersFromVS2010 = bDiffersFromVS2010 || !own.SameColors(vs2010);
        }
    }
    EXPECT_TRUE(bDiffersFromVS2010) << "the XP and VS2010 tabs must differ somewhere for this test to tell";
}

// The frame under the tabs of a strip the look does not erase itself (a
// dialog-like, flat, overlapped, sloped or shapeless strip) is erased by the
// VS2008 look's rule, also for a shapeless strip of document tabs, which the
// VS2010 look would fill with its workspace pattern.
TEST_F(FlatLookVS2012Tabs, FrameEraseOfStripsItLeavesIsTheVS2008Looks) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    for (int nStyle : {CQelPTabWnd::STYLE_FLAT, CQelPTabWnd::STYLE_3D_ONENOTE, CQelPTabWnd::STYLE_3D_VS2005,
                       CQelPTabWnd::STYLE_POINTER}) {
        for (BOOL bDocument : {FALSE, TRUE}) {
            VS2012TabHost host(nStyle);
            ASSERT_TRUE(host.bCreated);
            host.tab.SetDocumentTabs(bDocument);
            DibCanvas own(40, 40, kUntouched), vs2008(40, 40, kUntouched);
            const BOOL bOwn = pLook->OnEraseTabsFrame(&own.cdc(), CRect(0, 0, 40, 40), &host.tab);
            const BOOL bVS2008 =
                pLook->CQelPVisualManagerVS2008::OnEraseTabsFrame(&vs2008.cdc(), CRect(0, 0, 40, 40), &host.tab);
            EXPECT_EQ(bVS2008, bOwn) << "style " << nStyle << " document " << bDocument;
            EXPECT_TRUE(own.SameColors(vs2008)) << "style " << nStyle << " document " << bDocument;
            if (nStyle == CQelPTabWnd::STYLE_POINTER && bDocument) {
                EXPECT_NE(Rgb(pLook->m_clrWorkspace), Rgb(own.Pixel(20, 20))) << "not the workspace pattern";
            }
        }
    }
    // A plain strip is erased in the theme face.
    VS2012TabHost plain(CQelPTabWnd::STYLE_3D);
    DibCanvas canvas(40, 40, kUntouched);
    EXPECT_TRUE(pLook->OnEraseTabsFrame(&canvas.cdc(), CRect(0, 0, 40, 40), &plain.tab));
    EXPECT_EQ(40 * 40, canvas.Count(g_QelGlobalData.clrThemeFace));
}

// The MDI tabs' border is 3 pixels in the dark style and 0 otherwise for a
// tab window that is not a frame's framed MDI tabs.
TEST_F(FlatLookVS2012Tabs, MDITabsBorderSize) {
    for (int nStyle : {0, 1}) {
        Reset();
        CQelPVisualManagerVS2012* pLook = InstallVS2012(nStyle);
        ASSERT_TRUE(pLook != NULL);
        VS2012TabHost host(CQelPTabWnd::STYLE_3D);
        EXPECT_EQ(nStyle == 1 ? 3 : 0, pLook->GetMDITabsBorderSize(&host.tab, NULL)) << "style " << nStyle;
    }
}
