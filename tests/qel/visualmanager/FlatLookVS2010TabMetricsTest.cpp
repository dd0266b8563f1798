// The VS2010 look's tab metrics: the frame colours of 3-D tab windows (the
// face on the patterned ramp), the extra heights of document-tab strips and
// the border of document tabs.
#include "CQelPButton.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2008.h"
#include "CQelPVisualManagerVS2010.h"
#include "FlatLookFixture.h"
#include "TabWndHost.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

// A tab window whose visual-manager flag a test sets.
class MetricsTabWnd : public CQelPTabWnd {
public:
    using CQelPTabWnd::m_bVisualManagerStyle;
};

// A tab window of a style with two tabs.
class MetricsTabHost : public TabWndHost<MetricsTabWnd> {
public:
    explicit MetricsTabHost(int nStyle, BOOL bDocuments = TRUE)
        : TabWndHost<MetricsTabWnd>(nStyle, CQelPBaseTabWnd::LOCATION_TOP, L"Tab", 2) {
        tab.m_bIsMDITabs = bDocuments;
    }
};

// A strip button whose hot state a test sets.
class MetricsStripButton : public CQelPButton {
public:
    explicit MetricsStripButton(BOOL bHot) { m_bHighlighted = bHot; }
};

struct VS2010FrameColors {
    COLORREF clr[6];
    CBrush* pbrFace;
    CBrush* pbrBlack;
};

VS2010FrameColors VS2010FrameColorsOf(CQelPVisualManager& look, CQelPBaseTabWnd* pTabWnd) {
    VS2010FrameColors f = {};
    look.GetTabFrameColors(pTabWnd, f.clr[0], f.clr[1], f.clr[2], f.clr[3], f.clr[4], f.clr[5], f.pbrFace, f.pbrBlack);
    return f;
}

}  // namespace

class FlatLookVS2010TabMetrics : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook = static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
        ASSERT_TRUE(m_pLook != NULL);
    }
    CQelPVisualManagerVS2010* m_pLook = NULL;
};

// A 3-D tab window's face is the patterned ramp and its face colour the
// second colour; the others stay the VS2008 look's. Property-sheet and flat
// tabs, and every tab window in the XP fallback, keep the VS2008 colours.
TEST_F(FlatLookVS2010TabMetrics, FrameColoursOfThreeDTabs) {
    MetricsTabHost host(CQelPTabWnd::STYLE_3D, FALSE);
    CQelPVisualManagerVS2008 below;
    below.OnUpdateSystemColors();
    const VS2010FrameColors f = VS2010FrameColorsOf(*m_pLook, &host.tab);
    const VS2010FrameColors b = VS2010FrameColorsOf(below, &host.tab);
    EXPECT_EQ(&m_pLook->brBackPattern, f.pbrFace);
    EXPECT_RGB(b.clr[1], f.clr[3]);
    for (int i : {0, 1, 2, 4, 5}) EXPECT_RGB(b.clr[i], f.clr[i]) << "colour " << i + 1;
    EXPECT_EQ(b.pbrBlack, f.pbrBlack);

    MetricsTabHost sheet(CQelPTabWnd::STYLE_3D, FALSE);
    sheet.tab.m_bPropSheetTabs = TRUE;
    MetricsTabHost flat(CQelPTabWnd::STYLE_FLAT, FALSE);
    for (MetricsTabWnd* pTab : {&sheet.tab, &flat.tab}) {
        const VS2010FrameColors g = VS2010FrameColorsOf(*m_pLook, pTab);
        const VS2010FrameColors v = VS2010FrameColorsOf(below, pTab);
        EXPECT_EQ(v.pbrFace, g.pbrFace);
        for (int i = 0; i < 6; i++) EXPECT_RGB(v.clr[i], g.clr[i]) << "colour " << i + 1;
    }

    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    below.OnUpdateSystemColors();
    const VS2010FrameColors g = VS2010FrameColorsOf(*m_pLook, &host.tab);
    const VS2010FrameColors v = VS2010FrameColorsOf(below, &host.tab);
    EXPECT_EQ(v.pbrFace, g.pbrFace);
    for (int i = 0; i < 6; i++) EXPECT_RGB(v.clr[i], g.clr[i]) << "colour " << i + 1;
}

// Document-tab strips of the 3-D styles are taller by the border size plus
// one, their active tab by twice the text margin less two; every other strip
// (property sheets, strips without document tabs, flat, overlapped and
// sloped ones) and every strip in the XP fallback by nothing.
TEST_F(FlatLookVS2010TabMetrics, ExtraHeightsOfDocumentStrips) {
    MetricsTabHost documents(CQelPTabWnd::STYLE_3D_SCROLLED);
    ASSERT_EQ(2, documents.tab.GetTabBorderSize());
    EXPECT_EQ(3, m_pLook->GetTabExtraHeight(&documents.tab));
    EXPECT_EQ(2 * g_QelGlobalData.nTextMarginsHorz - 2, m_pLook->GetActiveTabExtraHeight(&documents.tab));

    MetricsTabHost plain(CQelPTabWnd::STYLE_3D, FALSE);
    MetricsTabHost sheet(CQelPTabWnd::STYLE_3D);
    sheet.tab.m_bPropSheetTabs = TRUE;
    sheet.tab.m_bVisualManagerStyle = TRUE;
    MetricsTabHost flat(CQelPTabWnd::STYLE_FLAT);
    MetricsTabHost overlapped(CQelPTabWnd::STYLE_3D_ONENOTE);
    MetricsTabHost sloped(CQelPTabWnd::STYLE_3D_VS2005);
    for (MetricsTabWnd* pTab : {&plain.tab, &sheet.tab, &flat.tab, &overlapped.tab, &sloped.tab}) {
        EXPECT_EQ(0, m_pLook->GetTabExtraHeight(pTab));
        EXPECT_EQ(0, m_pLook->GetActiveTabExtraHeight(pTab));
    }
    for (BOOL bHighContrast : {FALSE, TRUE}) {
        ScopedDisplay display(bHighContrast ? 32 : 8, bHighContrast);
        EXPECT_EQ(0, m_pLook->GetTabExtraHeight(&documents.tab));
        EXPECT_EQ(0, m_pLook->GetActiveTabExtraHeight(&documents.tab));
    }
}

// Document tabs sit on a border of 3; a hot strip button, no tab window,
// property-sheet tabs in the dialog look, the shapeless style and the XP
// fallback keep the base answer -1.
TEST_F(FlatLookVS2010TabMetrics, DocumentTabBorder) {
    MetricsTabHost documents(CQelPTabWnd::STYLE_3D);
    MetricsStripButton idle(FALSE), hot(TRUE);
    EXPECT_EQ(3, m_pLook->GetMDITabsBorderSize(&documents.tab, NULL));
    EXPECT_EQ(3, m_pLook->GetMDITabsBorderSize(&documents.tab, &idle));
    EXPECT_EQ(-1, m_pLook->GetMDITabsBorderSize(&documents.tab, &hot));
    EXPECT_EQ(-1, m_pLook->GetMDITabsBorderSize(NULL, NULL));

    MetricsTabHost dialog(CQelPTabWnd::STYLE_3D);
    dialog.tab.m_bPropSheetTabs = TRUE;
    EXPECT_EQ(-1, m_pLook->GetMDITabsBorderSize(&dialog.tab, NULL));
    dialog.tab.m_bVisualManagerStyle = TRUE;
    EXPECT_EQ(3, m_pLook->GetMDITabsBorderSize(&dialog.tab, NULL));
    MetricsTabHost shapeless(CQelPTabWnd::STYLE_POINTER);
    EXPECT_EQ(-1, m_pLook->GetMDITabsBorderSize(&shapeless.tab, NULL));

    ScopedDisplay display(8, FALSE);
    EXPECT_EQ(-1, m_pLook->GetMDITabsBorderSize(&documents.tab, NULL));
}
