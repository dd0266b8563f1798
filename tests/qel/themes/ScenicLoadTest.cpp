// The Scenic skin's colour update with FIX_SCENIC_MAIN: the settings the
// reader derives after "GLOBALS", "MENU" and "BARS", the caption font made
// at the end, the resource names and instance, and what the style reset
// empties.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "DibCanvas.h"
#include "QelNoColor.h"
#include "ScenicFixture.h"

namespace {

class ScenicLoad : public ScenicLookTest {
protected:
    ScenicLoad() : ScenicLookTest(L"MAIN") {}
};

COLORREF ScnLoadPenColor(CPen& pen) {
    LOGPEN lp = {};
    if (pen.GetSafeHandle() == NULL || ::GetObject(pen.GetSafeHandle(), sizeof(lp), &lp) != sizeof(lp))
        return QelNoColor;
    return lp.lopnColor;
}

COLORREF ScnLoadBrushColor(CBrush& br) {
    LOGBRUSH lb = {};
    if (br.GetSafeHandle() == NULL || br.GetLogBrush(&lb) == 0) return QelNoColor;
    return lb.lbColor;
}

}  // namespace

// The derived settings: after "GLOBALS" the face brush, the shadow brush and
// the darker face (91 per cent); after "MENU" both separator pens in
// "Separator1", the rarely-used brush, the edit defaults and the panel and
// button texts; after "BARS" the tab texts the description leaves out.
TEST_F(ScenicLoad, SettingsDerivedAfterTheSections) {
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF kBarText = RGB(11, 12, 13), kBarFace = RGB(21, 22, 23), kGrayed = RGB(41, 42, 43);
    const COLORREF kSeparator = RGB(61, 62, 63);
    ASSERT_EQ(kBarFace, gd.clrThemeFace);
    const struct {
        const char* pszName;
        COLORREF clrActual, clrExpected;
    } rows[] = {
        {"face brush", ScnLoadBrushColor(m_pLook->m_brFace), kBarFace},
        {"menu shadow from the face", m_pLook->m_clrMenuShadowBase, kBarFace},
        {"shadow brush", ScnLoadBrushColor(m_pLook->m_brThemeShadow), gd.clrThemeShadow},
        {"darker face", m_pLook->clrFaceDark, CQelPDrawManager::ScaleColorPercent(kBarFace, 91)},
        {"XP separator pen", ScnLoadPenColor(m_pLook->penSeparator), kSeparator},
        {"separator pen", ScnLoadPenColor(m_pLook->m_penSeparator), kSeparator},
        {"rarely-used brush", ScnLoadBrushColor(m_pLook->brMenuRarelyUsed), m_pLook->clrMenuRarelyUsed},
        {"edit normal", m_pLook->m_clrEdit[CQelPVisualManagerScenic::EditNormal], gd.clrWindow},
        {"edit highlighted", m_pLook->m_clrEdit[CQelPVisualManagerScenic::EditHighlighted], gd.clrWindow},
        {"edit pressed", m_pLook->m_clrEdit[CQelPVisualManagerScenic::EditPressed], gd.clrWindow},
        {"edit disabled", m_pLook->m_clrEdit[CQelPVisualManagerScenic::EditDisabled], gd.clrBtnFace},
        {"edit border", m_pLook->m_clrEdit[CQelPVisualManagerScenic::EditBorderNormal], gd.clrWindow},
        {"edit border disabled", m_pLook->m_clrEdit[CQelPVisualManagerScenic::EditBorderDisabled], gd.clrBtnShadow},
        {"edit border hot", m_pLook->m_clrEdit[CQelPVisualManagerScenic::EditBorderHighlighted],
         m_pLook->clrMenuItemBorder},
        {"edit border pressed", m_pLook->m_clrEdit[CQelPVisualManagerScenic::EditBorderPressed],
         m_pLook->clrMenuItemBorder},
        {"edit selection", m_pLook->m_clrEdit[CQelPVisualManagerScenic::EditSelection], gd.clrHilite},
        {"panel text", m_pLook->m_PanelText.clrNormal, kBarText},
        {"panel hot text", m_pLook->m_PanelText.clrHighlighted, kBarText},
        {"button text", m_pLook->m_ButtonText.clrNormal, kBarText},
        {"button hot text", m_pLook->m_ButtonText.clrHighlighted, kBarText},
        {"button disabled text", m_pLook->m_ButtonText.clrDisabled, kGrayed},
        {"tab text as given", m_pLook->m_CategoryTabText.clrNormal, RGB(91, 92, 93)},
        {"tab disabled text from the bar text", m_pLook->m_CategoryTabText.clrDisabled, kBarText},
    };
    for (const auto& row : rows) EXPECT_EQ(row.clrExpected, row.clrActual) << row.pszName;
    EXPECT_NE(nullptr, m_pLook->m_fontCaption.GetSafeHandle()) << "the caption font made at the end";
    EXPECT_TRUE(m_pLook->IsRibbonScenicLook());
    // The ribbon's style images are in force with the style only.
    EXPECT_TRUE(m_pLook->HasRibbonStyleImages());
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_FALSE(m_pLook->HasRibbonStyleImages());
    CQelPVisualManager plain(TRUE);
    EXPECT_FALSE(plain.HasRibbonStyleImages());
}

// Resource names: the stem behind the prefix (the stem alone without one);
// finding the resources answers TRUE at once while an instance is set, and
// setting the same instance again reads nothing.
TEST_F(ScenicLoad, ResourceNamesAndInstance) {
    EXPECT_EQ(CString(L"SN_RB_BTN_MAIN"), m_pLook->MakeResourceId(L"RB_BTN_MAIN"));
    const HINSTANCE hinst = m_pLook->GetStyleResourceInstance();
    ASSERT_NE(nullptr, hinst);
    CFixtureScenic::s_strResource = L"FIX_SCENIC_NO_SUCH_STYLE";
    EXPECT_TRUE(m_pLook->FindStyleResources(FALSE)) << "the instance is set";
    m_pLook->SetStyleResourceInstance(hinst);
    EXPECT_TRUE(m_pLook->IsStyleLoaded()) << "the same instance: no colour update";
    m_pLook->ReleaseStyleDll();
    EXPECT_EQ(nullptr, m_pLook->GetStyleResourceInstance());
    EXPECT_TRUE(m_pLook->GetResourcePrefix().IsEmpty());
    EXPECT_EQ(CString(L"RB_BTN_MAIN"), m_pLook->MakeResourceId(L"RB_BTN_MAIN"));
    EXPECT_FALSE(m_pLook->FindStyleResources(FALSE)) << "no such resource";
    EXPECT_EQ(nullptr, m_pLook->GetStyleResourceInstance());
}

// The reset empties the renderers and image strips, the key tip colours, the
// tooltip parameters, the caption font and the separator pens, keeps the
// face brush and clears the style flag.
TEST_F(ScenicLoad, ResetEmptiesTheStyle) {
    ASSERT_TRUE(m_pLook->m_ctrlKeyTipBack.IsValid());
    ASSERT_TRUE(m_pLook->m_ctrlCheckBox.IsValid());
    ASSERT_TRUE(m_pLook->m_ctrlMenuItemBack.IsValid());
    ASSERT_GT(m_pLook->m_MenuItemMarkerC.GetCount(), 0);
    ASSERT_NE(QelNoColor, m_pLook->m_clrKeyTipText);
    ASSERT_TRUE(m_pLook->HasFaceBrush());
    m_pLook->m_mapNcActiveState.SetAt(1234, 1);
    m_pLook->ResetStyle();
    EXPECT_FALSE(m_pLook->IsStyleLoaded());
    EXPECT_FALSE(m_pLook->m_ctrlKeyTipBack.IsValid());
    EXPECT_FALSE(m_pLook->m_ctrlCheckBox.IsValid());
    EXPECT_FALSE(m_pLook->m_ctrlMenuItemBack.IsValid());
    EXPECT_EQ(0, m_pLook->m_MenuItemMarkerC.GetCount());
    EXPECT_EQ(QelNoColor, m_pLook->m_clrKeyTipText);
    EXPECT_EQ(QelNoColor, m_pLook->m_clrKeyTipTextDisabled);
    EXPECT_EQ(nullptr, m_pLook->m_fontCaption.GetSafeHandle());
    EXPECT_EQ(nullptr, m_pLook->m_penSeparator.GetSafeHandle());
    EXPECT_TRUE(m_pLook->HasFaceBrush()) << "the face brush stays";
    EXPECT_EQ(0, m_pLook->m_mapNcActiveState.GetCount());
    EXPECT_EQ(QelToolTipParams().clrFill, m_pLook->m_ToolTipParams.clrFill);
}
