// CQelPVisualManagerScenic: construction, the style selection and resources,
// the colour update that reads the style description, the Windows 8
// colours, the reset and the separators.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManagerScenic.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelStyleReading.h"

IMPLEMENT_DYNCREATE(CQelPVisualManagerScenic, CQelPWinXPVisualManager)

int CQelPVisualManagerScenic::m_nStyle = 0;

namespace {

const LPCTSTR kScenicResourceType = _T("STYLE_XML");
// The only version of the description the skin reads.
const int kScenicVersion = 2007;
// The variants of the shared menu glyphs (0 base ... 5 black).
const int kScenicGlyphVariants = 6;
const int kScenicGlyphsBlack = 0;
const int kScenicGlyphsBlack2 = 5;
// The rarely-used colour before "MENU"/"Rarely" is read.
const COLORREF kScenicRarelyUnset = 0xFF000000;

// A module handle of a loaded module (values up to 32 are load errors).
BOOL IsScenicModule(HINSTANCE hinst) { return (UINT_PTR)hinst > 32; }

// Puts the module's resource handle back when the scope ends.
class ScenicResourceScope {
public:
    explicit ScenicResourceScope(HINSTANCE hinst) : m_hinstOld(AfxGetResourceHandle()) { AfxSetResourceHandle(hinst); }
    ~ScenicResourceScope() { Restore(); }
    void Restore() {
        if (m_hinstOld != NULL) AfxSetResourceHandle(m_hinstOld);
        m_hinstOld = NULL;
    }
    ScenicResourceScope(const ScenicResourceScope&) = delete;
    ScenicResourceScope& operator=(const ScenicResourceScope&) = delete;

private:
    HINSTANCE m_hinstOld;
};

// The image-name stems of the context colours, red to violet.
const LPCTSTR kScenicContextStems[7] = {_T("RB_CTX_R_"), _T("RB_CTX_O_"), _T("RB_CTX_Y_"), _T("RB_CTX_G_"),
                                        _T("RB_CTX_B_"), _T("RB_CTX_I_"), _T("RB_CTX_V_")};

}  // namespace

// ---------------------------------------------------------------------------
// Construction

void CQelPVisualManagerScenic::XContextCategory::CleanUp() {
    m_ctrlBtnDefault.CleanUp();
    m_ctrlCaption.CleanUp();
    m_ctrlBack.CleanUp();
    m_ctrlTab.CleanUp();
    m_ctrlSeparator.CleanUp();
    m_ctrlPanel.CleanUp();
    m_cacheBack.Clear();
    m_cacheBtnDefault.Clear();
    m_cachePanel.Clear();
}

CQelPVisualManagerScenic::CQelPVisualManagerScenic()
    : CQelPWinXPVisualManager(FALSE),
      m_bStyleLoaded(FALSE),
      m_nCaptionOption(0),
      m_clrBarGradientLight(QelNoColor),
      m_clrBarGradientDark(QelNoColor),
      m_clrKeyTipText(QelNoColor),
      m_clrKeyTipTextDisabled(QelNoColor),
      m_hinstRes(NULL),
      m_bOwnInstance(FALSE),
      m_bToolTipParams(FALSE),
      m_clrSeparator2(QelNoColor),
      m_nTintedGlyphs(0) {
    for (COLORREF& clr : m_clrEdit) clr = QelNoColor;
    // Ribbon categories cast no shadow, and their frames take their context colour.
    m_bRibbonCategoryFlag1 = TRUE;
    m_bRibbonCategoryFlag2 = FALSE;
}

CQelPVisualManagerScenic::~CQelPVisualManagerScenic() {
    // The glyph variants tinted for this skin go back to their own colours
    // for the next look.
    if (AfxGetResourceHandle() != NULL)
        for (int i = 0; i < kScenicGlyphVariants; i++)
            if ((m_nTintedGlyphs & (1u << i)) != 0) CQelPMenuImages::SetColor(i, QelNoColor);
}

// ---------------------------------------------------------------------------
// The style and its resources

int CQelPVisualManagerScenic::GetStyle() {
    if (m_nStyle != 0) return m_nStyle;
    return g_QelGlobalData.bIsWin8Plus ? 2 : 1;
}

BOOL CQelPVisualManagerScenic::IsStyleActive() const {
    const QelGlobalData& gd = g_QelGlobalData;
    return gd.nBitsPerPixel > 8 && !gd.bIsHighContrastBlack && !gd.bIsHighContrastWhite && m_bStyleLoaded;
}

BOOL CQelPVisualManagerScenic::FindStyleResources(BOOL /*bUnused*/) {
    if (IsScenicModule(m_hinstRes)) return TRUE;
    HINSTANCE hinst = AfxGetResourceHandle();
    if (hinst == NULL) return FALSE;
    const CString strName = GetStyleResourceId();
    if (::FindResource(hinst, strName, kScenicResourceType) == NULL) return FALSE;
    ReleaseStyleDll();
    SetStyleResourceInstance(hinst);
    return TRUE;
}

BOOL CQelPVisualManagerScenic::SetStyle(int nStyle, BOOL bFlag) {
    m_nStyle = nStyle;
    if (GetStyle() == 1) return FindStyleResources(bFlag);

    ReleaseStyleDll();
    ResetStyle();
    CQelPWinXPVisualManager::OnUpdateSystemColors();
    if (GetStyle() != 2) return TRUE;
    ApplyWindows8Colors();
    return TRUE;
}

void CQelPVisualManagerScenic::SetStyleResourceInstance(HINSTANCE hinstRes) {
    m_bOwnInstance = FALSE;
    if (hinstRes == m_hinstRes) return;
    m_hinstRes = hinstRes;
    // Only the active manager reads again (asking for the instance would
    // create one while none is active).
    CQelPVisualManagerScenic* pActive = DYNAMIC_DOWNCAST(CQelPVisualManagerScenic, g_pActiveVisualManager);
    if (pActive != NULL) pActive->OnUpdateSystemColors();
}

void CQelPVisualManagerScenic::ReleaseStyleDll() {
    if (m_bOwnInstance && IsScenicModule(m_hinstRes)) ::FreeLibrary(m_hinstRes);
    m_bOwnInstance = FALSE;
    m_hinstRes = NULL;
    m_strPrefix.Empty();
}

CString CQelPVisualManagerScenic::MakeResourceId(const CString& strStem) {
    return m_strPrefix.IsEmpty() ? strStem : m_strPrefix + strStem;
}

CString CQelPVisualManagerScenic::GetStyleDllName() {
    CString strName;
    strName.Format(_T("QelPStyleScenic%d%d.dll"), 25, 10);
    return strName;
}

CString CQelPVisualManagerScenic::GetStyleResourceId() { return CString(_T("SCENIC_")) + _T("IDX_Qel_STYLE"); }

void CQelPVisualManagerScenic::SetMainButtonColor(COLORREF clr) {
    CQelPVisualManager::SetMainButtonColor(clr);
    m_ctrlAppButtonColored.CleanUp();
}

CQelPVisualManagerScenic::XContextCategory* CQelPVisualManagerScenic::GetContextCategory(int nColor) {
    return nColor >= 1 && nColor <= 7 ? &m_ContextCategories[nColor - 1] : NULL;
}

// ---------------------------------------------------------------------------
// The reset

void CQelPVisualManagerScenic::ResetStyle() {
    m_fontCaption.DeleteObject();
    m_penSeparator.DeleteObject();
    m_penSeparator2.DeleteObject();

    CQelPControlRenderer* const renderers[] = {
        &m_ctrlMenuBorder,         &m_ctrlMenuResizeBar,      &m_ctrlComboBoxBtn,      &m_ctrlMenuItemBack,
        &m_ctrlMenuHighlighted[0], &m_ctrlMenuHighlighted[1], &m_ctrlRibbonCaptionQA,  &m_ctrlCategoryBack,
        &m_ctrlCategoryTab,        &m_ctrlCategoryTabSep,     &m_ctrlCategoryTabFrame, &m_ctrlPageButton[0],
        &m_ctrlPageButton[1],      &m_ctrlPanelBack,          &m_ctrlPanelBackSep,     &m_ctrlPanelQAT,
        &m_ctrlMainBack,           &m_ctrlMainButton,         &m_ctrlLaunchBtn,        &m_ctrlAppButton,
        &m_ctrlAppButtonColored,   &m_ctrlZoomPlus,           &m_ctrlZoomMinus,        &m_ctrlBtnDefault,
        &m_ctrlBtnDefaultIcon,     &m_ctrlBtnDefaultQAT,      &m_ctrlCheckBox,         &m_ctrlRadioButton,
        &m_ctrlStatusPaneBtn,      &m_ctrlPaletteBtn[0],      &m_ctrlPaletteBtn[1],    &m_ctrlPaletteBtn[2],
        &m_ctrlBorderQAT,          &m_ctrlBorderFloaty,       &m_ctrlBorderPanel,      &m_ctrlKeyTipBack,
        &m_ctrlContextSeparator,   &m_ctrlBtnNormal[0],       &m_ctrlBtnNormal[1],
    };
    for (CQelPControlRenderer* pRenderer : renderers) pRenderer->CleanUp();
    for (CQelPControlRenderer& renderer : m_ctrlBtnGroup) renderer.CleanUp();
    for (auto& pair : m_ctrlBtnGroupMenu)
        for (CQelPControlRenderer& renderer : pair) renderer.CleanUp();
    for (auto& pair : m_ctrlBtnMenu)
        for (CQelPControlRenderer& renderer : pair) renderer.CleanUp();

    CQelPToolBarImages* const strips[] = {&m_MenuResizeGripHV, &m_MenuResizeGripHVT, &m_MenuResizeGripV,
                                          &m_MenuItemMarkerC,  &m_MenuItemMarkerR,   &m_PanelSeparator,
                                          &m_LaunchIcon,       &m_DropDownArrow};
    for (CQelPToolBarImages* pStrip : strips) pStrip->Clear();

    m_clrKeyTipText = QelNoColor;
    m_clrKeyTipTextDisabled = QelNoColor;

    for (XContextCategory& record : m_ContextCategories) record.CleanUp();

    m_cacheCategoryBack.Clear();
    m_cachePanelBack.Clear();
    for (CQelPBitmapCache& cache : m_cacheBtnGroup) cache.Clear();
    for (auto& pair : m_cacheBtnGroupMenu)
        for (CQelPBitmapCache& cache : pair) cache.Clear();
    m_cacheBtnDefault.Clear();

    m_bToolTipParams = FALSE;
    m_ToolTipParams = QelToolTipParams();
    m_mapNcActiveState.RemoveAll();
    m_bStyleLoaded = FALSE;
}

// ---------------------------------------------------------------------------
// The colour update

void CQelPVisualManagerScenic::OnUpdateSystemColors() {
    if (!IsDisplayCapable()) {
        CQelPWinXPVisualManager::OnUpdateSystemColors();
        return;
    }
    if (m_hinstRes == NULL) {
        SetStyle(m_nStyle, FALSE);
        return;
    }

    ScenicResourceScope resources(m_hinstRes);
    ResetStyle();
    CQelPWinXPVisualManager::OnUpdateSystemColors();
    if (g_QelGlobalData.bIsWin9x) return;

    m_bImageShadowOnHighlight = FALSE;
    bMenuButtonShadow = FALSE;

    CQelPTagManager tm;
    if (!tm.LoadFromResource(GetStyleResourceId(), kScenicResourceType)) return;
    CString strStyle;
    if (!tm.ExtractTag(_T("STYLE"), strStyle) || strStyle.IsEmpty()) return;
    tm.SetBuffer(strStyle);

    CString strVersion;
    if (tm.ExtractTag(_T("VERSION"), strVersion)) {
        CQelPTagManager tmVersion(strVersion);
        int nNumber = 0;
        tmVersion.ReadInt(_T("NUMBER"), nNumber);
        if (nNumber == kScenicVersion) {
            int nType = 0;
            tmVersion.ReadInt(_T("TYPE"), nType);
            m_bStyleLoaded = TRUE;
            CString strPrefix;
            if (tmVersion.ExtractTag(_T("ID_PREFIX"), strPrefix)) {
                strPrefix.Trim();
                m_strPrefix = strPrefix;
            }
        }
    }
    if (!m_bStyleLoaded) return;

    ReadGlobals(tm, m_hThemeWindow != NULL);
    SetMenuDefaults();
    ReadMenu(tm);
    ReadBars(tm);
    ReadRibbon(tm);

    resources.Restore();
    NONCLIENTMETRICS ncm = {};
    ncm.cbSize = sizeof(ncm);
    if (g_QelGlobalData.GetNonClientMetrics(ncm)) m_fontCaption.CreateFontIndirect(&ncm.lfCaptionFont);
}

BOOL CQelPVisualManagerScenic::ReadRenderer(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPControlRenderer& renderer,
                                            LPCTSTR lpszStem) {
    return tm.ReadControlRenderer(lpszTag, renderer, MakeResourceId(lpszStem));
}

BOOL CQelPVisualManagerScenic::ReadImages(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPToolBarImages& images,
                                          LPCTSTR lpszStem) {
    return tm.ReadToolBarImages(lpszTag, images, MakeResourceId(lpszStem));
}

void CQelPVisualManagerScenic::TintMenuGlyphs(int nVariant, COLORREF clr) {
    CQelPMenuImages::SetColor(nVariant, clr);
    m_nTintedGlyphs |= 1u << nVariant;
}

void CQelPVisualManagerScenic::ReadGlobals(CQelPTagManager& tmRoot, BOOL bWindowOpen) {
    CString strItem;
    if (!tmRoot.ExtractTag(_T("GLOBALS"), strItem)) return;
    CQelPTagManager tm(strItem);
    QelGlobalData& gd = g_QelGlobalData;

    tm.ReadColor(_T("BarText"), gd.clrThemeText);
    m_bToolTipParams = tm.ReadToolTipParams(_T("TOOLTIP"), m_ToolTipParams);
    // With visual styles on, the Windows theme's colours stand.
    if (bWindowOpen) return;

    tm.ReadColor(_T("GrayedText"), gd.clrGrayedText);
    // Without a colour of its own the floating border keeps the Windows-theme look's.
    QelReadStyleThemeColors(tm, m_clrMenuShadowBase, brFloatingBorder);
    if (tm.ReadColor(_T("HighlightNormal"), clrHighlight)) MakeSolidBrush(brHighlight, clrHighlight);
    if (tm.ReadColor(_T("HighlightDown"), clrHighlightPressed)) MakeSolidBrush(brHighlightPressed, clrHighlightPressed);
    if (tm.ReadColor(_T("HighlightChecked"), clrHighlightChecked))
        MakeSolidBrush(brHighlightChecked, clrHighlightChecked);
    tm.ReadColor(_T("PressedButtonBorder"), clrPressedButtonBorder);

    QelReadStyleSelectionColors(tm);
    tm.ReadColor(_T("MenuShadowColor"), m_clrMenuShadowBase);

    // The colours the XP look derives from the bar colours follow them: the
    // status panes' and scroll buttons' frames take the shadow, the grippers
    // the shadow at 110 per cent.
    MakeSolidBrush(m_brFace, gd.clrThemeFace);
    MakeSolidBrush(m_brThemeShadow, gd.clrThemeShadow);
    clrFaceDark = CQelPDrawManager::ScaleColorPercent(gd.clrThemeFace, 91);
    clrPaneBorder = gd.clrThemeShadow;
    clrScrollButtonBorder = gd.clrThemeShadow;
    clrGripper = CQelPDrawManager::ScaleColorPercent(gd.clrThemeShadow, 110);
}

void CQelPVisualManagerScenic::SetMenuDefaults() {
    const QelGlobalData& gd = g_QelGlobalData;
    m_MenuText.clrNormal = gd.clrThemeText;
    m_MenuText.clrHighlighted = gd.clrThemeText;
    m_MenuText.clrDisabled = gd.clrGrayedText;
}

void CQelPVisualManagerScenic::ReadMenu(CQelPTagManager& tmRoot) {
    const QelGlobalData& gd = g_QelGlobalData;
    CString strItem;
    if (tmRoot.ExtractTag(_T("MENU"), strItem)) {
        CQelPTagManager tm(strItem);
        if (tm.ReadColor(_T("Light"), clrMenuLight)) MakeSolidBrush(brMenuLight, clrMenuLight);
        clrMenuRarelyUsed = kScenicRarelyUnset;
        tm.ReadColor(_T("Rarely"), clrMenuRarelyUsed);
        tm.ReadColor(_T("Border"), clrMenuBorder);
        if (tm.ReadColor(_T("Separator1"), clrSeparator)) m_clrSeparator2 = clrSeparator;
        if (tm.ReadColor(_T("Separator2"), m_clrSeparator2)) MakeSolidPen(m_penSeparator2, m_clrSeparator2);
        if (tm.ReadColor(_T("ItemBorder"), clrHighlightBorder)) MakeSolidPen(penHighlightBorder, clrHighlightBorder);
        tm.ReadInt(_T("BorderSize"), m_nPopupMenuBorderSize);

        ReadRenderer(tm, _T("ItemBack"), m_ctrlMenuItemBack, _T("MENU_ITEM_BACK"));
        ReadImages(tm, _T("ItemCheck"), m_MenuItemMarkerC, _T("MENU_ITEM_MARKER_C"));
        ReadImages(tm, _T("ItemRadio"), m_MenuItemMarkerR, _T("MENU_ITEM_MARKER_R"));
        ReadRenderer(tm, _T("Highlighted"), m_ctrlMenuHighlighted[0], _T("MENU_BTN"));
        ReadRenderer(tm, _T("HighlightedDisabled"), m_ctrlMenuHighlighted[1], _T("MENU_BTN_DISABLED"));

        tm.ReadColor(_T("TextNormal"), m_MenuText.clrNormal);
        tm.ReadColor(_T("TextHighlighted"), m_MenuText.clrHighlighted);
        tm.ReadColor(_T("TextDisabled"), m_MenuText.clrDisabled);

        CString strColors;
        if (tm.ExtractTag(_T("COLORS"), strColors)) {
            CQelPTagManager tmColors(strColors);
            COLORREF clr = m_MenuText.clrNormal;
            tmColors.ReadColor(_T("Black"), clr);
            TintMenuGlyphs(kScenicGlyphsBlack, clr);
            tmColors.ReadColor(_T("Black2"), clr);
            TintMenuGlyphs(kScenicGlyphsBlack2, clr);
            const struct {
                LPCTSTR lpszKey;
                int nVariant;
            } kKeys[] = {{_T("Gray"), 1}, {_T("LtGray"), 2}, {_T("White"), 3}, {_T("DkGray"), 4}};
            for (const auto& key : kKeys) {
                COLORREF clrKey = QelNoColor;
                if (tmColors.ReadColor(key.lpszKey, clrKey)) TintMenuGlyphs(key.nVariant, clrKey);
            }
        } else {
            COLORREF clrImages = m_MenuText.clrNormal;
            tm.ReadColor(_T("ImagesColor"), clrImages);
            TintMenuGlyphs(kScenicGlyphsBlack, clrImages);
            TintMenuGlyphs(kScenicGlyphsBlack2, clrImages);
        }
    }

    // The settings that follow the menu's colours.
    MakeSolidPen(penSeparator, clrSeparator);
    MakeSolidPen(m_penSeparator, clrSeparator);
    MakeSolidBrush(brMenuRarelyUsed, clrMenuRarelyUsed);
    m_clrEdit[EditNormal] = gd.clrWindow;
    m_clrEdit[EditHighlighted] = gd.clrWindow;
    m_clrEdit[EditPressed] = gd.clrWindow;
    m_clrEdit[EditDisabled] = gd.clrBtnFace;
    m_clrEdit[EditBorderNormal] = gd.clrWindow;
    m_clrEdit[EditBorderDisabled] = gd.clrBtnShadow;
    m_clrEdit[EditBorderHighlighted] = clrHighlightBorder;
    m_clrEdit[EditBorderPressed] = clrHighlightBorder;
    m_clrEdit[EditSelection] = gd.clrHilite;
    m_PanelText.clrNormal = gd.clrThemeText;
    m_PanelText.clrHighlighted = gd.clrThemeText;
    m_ButtonText.clrNormal = gd.clrThemeText;
    m_ButtonText.clrHighlighted = gd.clrThemeText;
    m_ButtonText.clrDisabled = gd.clrGrayedText;
}

void CQelPVisualManagerScenic::ReadBars(CQelPTagManager& tmRoot) {
    CString strItem;
    if (tmRoot.ExtractTag(_T("BARS"), strItem)) {
        CQelPTagManager tm(strItem);
        CString strDefault;
        if (tm.ExtractTag(_T("DEFAULT"), strDefault)) {
            CQelPTagManager tmDefault(strDefault);
            if (tmDefault.ReadColor(_T("Bkgnd"), clrBarBackground)) {
                MakeSolidBrush(brBarBackground, clrBarBackground);
                MakeSolidBrush(brBarBackgroundAlt, clrBarBackground);
            }
            if (tmDefault.ReadColor(_T("GradientLight"), m_clrBarGradientLight))
                m_clrBarGradientDark = m_clrBarGradientLight;
            tmDefault.ReadColor(_T("GradientDark"), m_clrBarGradientDark);
        }
        CString strPopup;
        if (tm.ExtractTag(_T("POPUPBAR"), strPopup)) {
            CQelPTagManager tmPopup(strPopup);
            ReadRenderer(tmPopup, _T("BORDER"), m_ctrlMenuBorder, _T("POPMENU_BRD"));
            CString strResize;
            if (tmPopup.ExtractTag(_T("RESIZEBAR"), strResize)) {
                CQelPTagManager tmResize(strResize);
                ReadRenderer(tmResize, _T("BACK"), m_ctrlMenuResizeBar, _T("POPMENU_RSB"));
                ReadImages(tmResize, _T("ICON_HV"), m_MenuResizeGripHV, _T("POPMENU_RSB_ICON_HV"));
                ReadImages(tmResize, _T("ICON_HVT"), m_MenuResizeGripHVT, _T("POPMENU_RSB_ICON_HVT"));
                ReadImages(tmResize, _T("ICON_V"), m_MenuResizeGripV, _T("POPMENU_RSB_ICON_V"));
            }
        }
    }
    const COLORREF clrText = g_QelGlobalData.clrThemeText;
    m_CategoryTabText.clrNormal = clrText;
    m_CategoryTabText.clrHighlighted = clrText;
    m_CategoryTabText.clrDisabled = clrText;
}

void CQelPVisualManagerScenic::ReadRibbon(CQelPTagManager& tmRoot) {
    CString strItem;
    if (tmRoot.ExtractTag(_T("RIBBON"), strItem)) {
        CQelPTagManager tm(strItem);
        CString strSection;
        const double dblScale = g_QelGlobalData.GetRibbonImageScale();

        if (tm.ExtractTag(_T("CATEGORY"), strSection)) {
            CQelPTagManager tmCat(strSection);
            ReadRenderer(tmCat, _T("BACK"), m_ctrlCategoryBack, _T("RB_CAT_BACK"));
            CString strTab;
            if (tmCat.ExtractTag(_T("TAB"), strTab)) {
                CQelPTagManager tmTab(strTab);
                ReadRenderer(tmTab, _T("BUTTON"), m_ctrlCategoryTab, _T("RB_CAT_TAB"));
                tmTab.ReadColor(_T("TextNormal"), m_CategoryTabText.clrNormal);
                tmTab.ReadColor(_T("TextHighlighted"), m_CategoryTabText.clrHighlighted);
                tmTab.ReadColor(_T("TextDisabled"), m_CategoryTabText.clrDisabled);
            }
            ReadRenderer(tmCat, _T("TAB_SEPARATOR"), m_ctrlCategoryTabSep, _T("RB_CAT_TAB_SEP"));
            ReadRenderer(tmCat, _T("TAB_FRAME"), m_ctrlCategoryTabFrame, _T("RB_CAT_TAB_FRAME"));
            ReadRenderer(tmCat, _T("BUTTON_PAGE_L"), m_ctrlPageButton[0], _T("RB_BTN_PAGE_L"));
            ReadRenderer(tmCat, _T("BUTTON_PAGE_R"), m_ctrlPageButton[1], _T("RB_BTN_PAGE_R"));
        }

        if (tm.ExtractTag(_T("PANEL"), strSection)) {
            CQelPTagManager tmPanel(strSection);
            CString strSub;
            if (tmPanel.ExtractTag(_T("BACK"), strSub)) {
                CQelPTagManager tmBack(strSub);
                ReadRenderer(tmBack, _T("FULL"), m_ctrlPanelBack, _T("RB_PNL_BACK"));
                ReadRenderer(tmBack, _T("SEPARATOR"), m_ctrlPanelBackSep, _T("RB_PNL_BACK_SEP"));
            }
            if (tmPanel.ExtractTag(_T("CAPTION"), strSub)) {
                CQelPTagManager tmCaption(strSub);
                ReadRenderer(tmCaption, _T("LAUNCH_BTN"), m_ctrlLaunchBtn, _T("RB_BTN_LAUNCH"));
                ReadImages(tmCaption, _T("LAUNCH_ICON"), m_LaunchIcon, _T("RB_BTN_LAUNCH_ICON"));
                tmCaption.ReadColor(_T("TextNormal"), m_PanelCaptionText.clrNormal);
                tmCaption.ReadColor(_T("TextHighlighted"), m_PanelCaptionText.clrHighlighted);
            }
            ReadImages(tmPanel, _T("SEPARATOR"), m_PanelSeparator, _T("RB_PNL_SEPARATOR"));
            ReadRenderer(tmPanel, _T("QAT"), m_ctrlPanelQAT, _T("RB_PNL_QAT"));
            if (tmPanel.ExtractTag(_T("BUTTONS"), strSub)) {
                CQelPTagManager tmButtons(strSub);
                ReadRenderer(tmButtons, _T("BUTTON_GROUP_F"), m_ctrlBtnGroup[GroupFirst], _T("RB_BTN_GRP_F"));
                ReadRenderer(tmButtons, _T("BUTTON_GROUP_M"), m_ctrlBtnGroup[GroupMiddle], _T("RB_BTN_GRP_M"));
                ReadRenderer(tmButtons, _T("BUTTON_GROUP_L"), m_ctrlBtnGroup[GroupLast], _T("RB_BTN_GRP_L"));
                ReadRenderer(tmButtons, _T("BUTTON_GROUP_S"), m_ctrlBtnGroup[GroupSingle], _T("RB_BTN_GRP_S"));
                const LPCTSTR kGroupMenu[3][2][2] = {
                    {{_T("BUTTON_GROUPMENU_F_C"), _T("RB_BTN_GRPMENU_F_C")},
                     {_T("BUTTON_GROUPMENU_F_M"), _T("RB_BTN_GRPMENU_F_M")}},
                    {{_T("BUTTON_GROUPMENU_M_C"), _T("RB_BTN_GRPMENU_M_C")},
                     {_T("BUTTON_GROUPMENU_M_M"), _T("RB_BTN_GRPMENU_M_M")}},
                    {{_T("BUTTON_GROUPMENU_L_C"), _T("RB_BTN_GRPMENU_L_C")},
                     {_T("BUTTON_GROUPMENU_L_M"), _T("RB_BTN_GRPMENU_L_M")}},
                };
                for (int i = 0; i < 3; i++)
                    for (int j = 0; j < 2; j++)
                        ReadRenderer(tmButtons, kGroupMenu[i][j][0], m_ctrlBtnGroupMenu[i][j], kGroupMenu[i][j][1]);
                ReadRenderer(tmButtons, _T("BUTTON_NORMAL_S"), m_ctrlBtnNormal[0], _T("RB_BTN_NORMAL_S"));
                ReadRenderer(tmButtons, _T("BUTTON_NORMAL_B"), m_ctrlBtnNormal[1], _T("RB_BTN_NORMAL_B"));
                ReadRenderer(tmButtons, _T("BUTTON_DEFAULT"), m_ctrlBtnDefault, _T("RB_BTN_DEF"));
                ReadRenderer(tmButtons, _T("BUTTON_DEFAULT_ICON"), m_ctrlBtnDefaultIcon, _T("RB_BTN_DEF_ICON"));
                ReadImages(tmButtons, _T("BUTTON_DEFAULT_IMAGE"), m_DropDownArrow, _T("RB_BTN_DEF_IMAGE"));
                ReadRenderer(tmButtons, _T("BUTTON_DEFAULT_QAT"), m_ctrlBtnDefaultQAT, _T("RB_BTN_DEF_QAT"));
                ReadRenderer(tmButtons, _T("BUTTON_MENU_H_C"), m_ctrlBtnMenu[0][0], _T("RB_BTN_MENU_H_C"));
                ReadRenderer(tmButtons, _T("BUTTON_MENU_H_M"), m_ctrlBtnMenu[0][1], _T("RB_BTN_MENU_H_M"));
                ReadRenderer(tmButtons, _T("BUTTON_MENU_V_C"), m_ctrlBtnMenu[1][0], _T("RB_BTN_MENU_V_C"));
                ReadRenderer(tmButtons, _T("BUTTON_MENU_V_M"), m_ctrlBtnMenu[1][1], _T("RB_BTN_MENU_V_M"));
                if (ReadRenderer(tmButtons, _T("BUTTON_CHECK"), m_ctrlCheckBox, _T("RB_BTN_CHECK")) && dblScale != 1.0)
                    m_ctrlCheckBox.SmoothResize(dblScale);
                if (ReadRenderer(tmButtons, _T("BUTTON_RADIO"), m_ctrlRadioButton, _T("RB_BTN_RADIO")) &&
                    dblScale != 1.0)
                    m_ctrlRadioButton.SmoothResize(dblScale);
                ReadRenderer(tmButtons, _T("BUTTON_PNL_T"), m_ctrlPaletteBtn[0], _T("RB_BTN_PALETTE_T"));
                ReadRenderer(tmButtons, _T("BUTTON_PNL_M"), m_ctrlPaletteBtn[1], _T("RB_BTN_PALETTE_M"));
                ReadRenderer(tmButtons, _T("BUTTON_PNL_B"), m_ctrlPaletteBtn[2], _T("RB_BTN_PALETTE_B"));
                tmButtons.ReadColor(_T("TextNormal"), m_ButtonText.clrNormal);
                tmButtons.ReadColor(_T("TextHighlighted"), m_ButtonText.clrHighlighted);
                tmButtons.ReadColor(_T("TextDisabled"), m_ButtonText.clrDisabled);
            }
            if (tmPanel.ExtractTag(_T("EDIT"), strSub)) {
                CQelPTagManager tmEdit(strSub);
                const LPCTSTR kEditKeys[EditColorCount] = {
                    _T("Normal"),       _T("Disabled"),       _T("Highlighted"),       _T("Pressed"),
                    _T("BorderNormal"), _T("BorderDisabled"), _T("BorderHighlighted"), _T("BorderPressed"),
                    _T("Selection")};
                for (int i = 0; i < EditColorCount; i++) tmEdit.ReadColor(kEditKeys[i], m_clrEdit[i]);
                CString strButton;
                if (tmEdit.ExtractTag(_T("BUTTON"), strButton)) {
                    CQelPTagManager tmButton(strButton);
                    ReadRenderer(tmButton, _T("IMAGE"), m_ctrlComboBoxBtn, _T("COMBOBOX_BTN"));
                }
            }
            tmPanel.ReadColor(_T("TextNormal"), m_PanelText.clrNormal);
            tmPanel.ReadColor(_T("TextHighlighted"), m_PanelText.clrHighlighted);
        }

        if (tm.ExtractTag(_T("CONTEXT"), strSection)) {
            CQelPTagManager tmContext(strSection);
            ReadContextColors(tmContext);
            ReadRenderer(tmContext, _T("SEPARATOR"), m_ctrlContextSeparator, _T("RB_CTX_SEPARATOR"));
        }

        ReadRenderer(tm, _T("MAIN_BUTTON"), m_ctrlAppButton, _T("RB_BTN_MAIN"));
        if (tm.ExtractTag(_T("MAIN"), strSection)) {
            CQelPTagManager tmMain(strSection);
            ReadRenderer(tmMain, _T("BACK"), m_ctrlMainBack, _T("RB_PNL_MAIN"));
            ReadRenderer(tmMain, _T("BUTTON"), m_ctrlMainButton, _T("RB_BTN_PNL_MAIN"));
        }
        if (tm.ExtractTag(_T("CAPTION"), strSection)) {
            CQelPTagManager tmCaption(strSection);
            ReadRenderer(tmCaption, _T("QA"), m_ctrlRibbonCaptionQA, _T("RB_CAPTION_QA"));
        }
        if (tm.ExtractTag(_T("STATUS"), strSection)) {
            CQelPTagManager tmStatus(strSection);
            ReadRenderer(tmStatus, _T("PANE_BUTTON"), m_ctrlStatusPaneBtn, _T("RB_BTN_STATUS_PANE"));
            CString strSlider;
            if (tmStatus.ExtractTag(_T("SLIDER"), strSlider)) {
                CQelPTagManager tmSlider(strSlider);
                if (ReadRenderer(tmSlider, _T("PLUS"), m_ctrlZoomPlus, _T("RB_SLIDER_BTN_PLUS")) && dblScale != 1.0)
                    m_ctrlZoomPlus.SmoothResize(dblScale);
                if (ReadRenderer(tmSlider, _T("MINUS"), m_ctrlZoomMinus, _T("RB_SLIDER_BTN_MINUS")) && dblScale != 1.0)
                    m_ctrlZoomMinus.SmoothResize(dblScale);
            }
        }
        if (tm.ExtractTag(_T("BORDERS"), strSection)) {
            CQelPTagManager tmBorders(strSection);
            ReadRenderer(tmBorders, _T("QAT"), m_ctrlBorderQAT, _T("RB_BRD_QAT"));
            ReadRenderer(tmBorders, _T("FLOATY"), m_ctrlBorderFloaty, _T("RB_BRD_FLOATY"));
            ReadRenderer(tmBorders, _T("PANEL"), m_ctrlBorderPanel, _T("RB_BRD_PANEL"));
        }
        if (tm.ExtractTag(_T("KEYTIP"), strSection)) {
            CQelPTagManager tmKeyTip(strSection);
            ReadRenderer(tmKeyTip, _T("BACK"), m_ctrlKeyTipBack, _T("RB_KEYTIP_BACK"));
            tmKeyTip.ReadColor(_T("TextNormal"), m_clrKeyTipText);
            tmKeyTip.ReadColor(_T("TextDisabled"), m_clrKeyTipTextDisabled);
        }
    }
    SetKeyTipFallbacks();
}

void CQelPVisualManagerScenic::SetKeyTipFallbacks() {
    const QelGlobalData& gd = g_QelGlobalData;
    BOOL bSystem = FALSE;
    if (m_clrKeyTipText == QelNoColor) {
        if (m_bToolTipParams && m_ToolTipParams.clrText != QelNoColor) {
            m_clrKeyTipText = m_ToolTipParams.clrText;
        } else {
            m_clrKeyTipText = ::GetSysColor(COLOR_INFOTEXT);
            bSystem = TRUE;
        }
    }
    if (m_clrKeyTipTextDisabled == QelNoColor)
        m_clrKeyTipTextDisabled =
            bSystem ? gd.clrGrayedText : CQelPDrawManager::MixColors(m_clrKeyTipText, gd.clrWindow, 50);
}

void CQelPVisualManagerScenic::ReadContextColors(CQelPTagManager& tmContext) {
    COLORREF clrCaptionText = m_CategoryTabText.clrNormal;
    COLORREF clrText = m_CategoryTabText.clrNormal;
    COLORREF clrTextHighlighted = m_CategoryTabText.clrHighlighted;

    CString strCategory;
    if (!tmContext.ExtractTag(_T("CATEGORY"), strCategory)) return;
    CQelPTagManager tm(strCategory);
    QelStyleContextParts parts;
    parts.clrText = clrText;
    parts.clrTextHighlighted = clrTextHighlighted;
    parts.clrCaptionText = clrCaptionText;
    QelReadStyleContextParts(tm, parts);
    CQelPControlRendererInfo separator, panel;
    tm.ReadControlRendererInfo(_T("SEPARATOR"), separator);
    tm.ReadControlRendererInfo(_T("PANEL"), panel);

    for (int i = 0; i < 7; i++) {
        XContextCategory& record = m_ContextCategories[i];
        const CString strPrefix = MakeResourceId(kScenicContextStems[i]);
        const struct {
            CQelPControlRendererInfo* pInfo;
            LPCTSTR lpszStem;
            CQelPControlRenderer* pRenderer;
        } kParts[] = {{&parts.btnDefault, _T("BTN_DEF"), &record.m_ctrlBtnDefault},
                      {&parts.caption, _T("CAT_CAPTION"), &record.m_ctrlCaption},
                      {&parts.tab, _T("CAT_TAB"), &record.m_ctrlTab},
                      {&parts.back, _T("CAT_BACK"), &record.m_ctrlBack},
                      {&separator, _T("CAT_SEPARATOR"), &record.m_ctrlSeparator},
                      {&panel, _T("CAT_PANEL"), &record.m_ctrlPanel}};
        for (const auto& part : kParts)
            QelCreateStyleContextRenderer(*part.pRenderer, *part.pInfo, strPrefix + part.lpszStem);
        record.m_clrCaptionText = parts.clrCaptionText;
        record.m_clrText = parts.clrText;
        record.m_clrTextHighlighted = parts.clrTextHighlighted;
    }
}

// ---------------------------------------------------------------------------
// Windows 8

void CQelPVisualManagerScenic::ApplyWindows8Colors() {
    QelGlobalData& gd = g_QelGlobalData;
    gd.clrThemeFace = CQelPDrawManager::LightenColor(gd.clrThemeFace, 0.03);
    MakeSolidBrush(gd.brThemeFace, gd.clrThemeFace);
    gd.clrThemeShadow = CQelPDrawManager::LightenColor(gd.clrThemeShadow, 0.2);
    gd.clrThemeDkShadow = CQelPDrawManager::LightenColor(gd.clrThemeDkShadow, 0.03);
    gd.clrThemeLight = CQelPDrawManager::LightenColor(gd.clrThemeLight, 0.03);
    gd.clrThemeHilite = CQelPDrawManager::LightenColor(gd.clrThemeHilite, 0.03);
    gd.clrThemeText = CQelPDrawManager::LightenColor(gd.clrThemeText, 0.1);

    clrHighlightPressed = clrHighlight;
    clrHighlight = CQelPDrawManager::LightenColor(clrHighlight, 0.09);
    MakeSolidBrush(brHighlight, clrHighlight);
    MakeSolidBrush(brHighlightPressed, clrHighlightPressed);
    clrHighlightChecked = CQelPDrawManager::DarkenColor(clrHighlight, 0.05);
    MakeSolidBrush(brHighlightChecked, clrHighlightChecked);
    clrHighlightBorder = CQelPDrawManager::LightenColor(clrHighlightBorder, 0.3);
    MakeSolidPen(penHighlightBorder, clrHighlightBorder);
    clrMenuLight = gd.clrThemeHilite;
    MakeSolidBrush(brMenuLight, clrMenuLight);
}

// ---------------------------------------------------------------------------
// Separators

void CQelPVisualManagerScenic::DrawSeparatorLines(CDC* pDC, const CRect& rect, CPen* pPen1, CPen* pPen2, BOOL bHorz) {
    if (pDC == NULL) return;
    CPoint pt1, pt2;
    if (bHorz) {
        const int y = rect.top + rect.Height() / 2 - 1;
        pt1 = CPoint(rect.left, y);
        pt2 = CPoint(rect.right, y);
    } else {
        const int x = rect.left + rect.Width() / 2 - 1;
        pt1 = CPoint(x, rect.top);
        pt2 = CPoint(x, rect.bottom);
    }
    const CSize sizeNext = bHorz ? CSize(0, 1) : CSize(1, 0);
    CPen* const pens[2] = {pPen1, pPen2};
    for (int i = 0; i < 2; i++) {
        CPen* pPen = pens[i];
        // A pen never created (a style without its colour) draws nothing,
        // rather than a line in whatever pen the DC holds.
        if (pPen == NULL || pPen->GetSafeHandle() == NULL) continue;
        const CPoint from = pt1 + CSize(sizeNext.cx * i, sizeNext.cy * i);
        const CPoint to = pt2 + CSize(sizeNext.cx * i, sizeNext.cy * i);
        if (g_bDrawOnGlass) {
            LOGPEN lp = {};
            if (::GetObject((HPEN)pPen->GetSafeHandle(), sizeof(lp), &lp) == 0) continue;
            // The draw manager's lines include their last pixel.
            const CPoint last = to - (bHorz ? CSize(1, 0) : CSize(0, 1));
            CQelPDrawManager(*pDC).DrawLine(from.x, from.y, last.x, last.y, lp.lopnColor);
        } else {
            CPen* pOldPen = pDC->SelectObject(pPen);
            pDC->MoveTo(from);
            pDC->LineTo(to);
            pDC->SelectObject(pOldPen);
        }
    }
}

void CQelPVisualManagerScenic::DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz) {
    DrawSeparatorLines(pDC, rect, &penSeparator, &m_penSeparator2, bHorz);
}

// ---------------------------------------------------------------------------
// Cached drawing

void CQelPVisualManagerScenic::DrawCached(CDC* pDC, CQelPControlRenderer& renderer, CQelPBitmapCache& cache,
                                          const CRect& rect, int nImage) {
    if (pDC == NULL || rect.IsRectEmpty() || !renderer.IsValid() || nImage < 0) return;
    int nIndex = cache.FindSize(rect.Size());
    if (nIndex < 0) nIndex = cache.Cache(rect.Size(), renderer);
    CQelPBitmapCache::CBitmapCacheItem* pItem = cache.GetItem(nIndex);
    if (pItem != NULL)
        pItem->Draw(pDC, rect, nImage);
    else
        renderer.Draw(pDC, rect, nImage);
}

void CQelPVisualManagerScenic::DrawCachedThreePart(CDC* pDC, CQelPControlRenderer& renderer, CQelPBitmapCache& cache,
                                                   const CRect& rect, int nImage) {
    if (pDC == NULL || rect.IsRectEmpty() || !renderer.IsValid() || nImage < 0) return;
    const CQelPControlRendererInfo& params = renderer.GetParams();
    const CSize size(params.m_rectImage.Width(), rect.Height());
    int nIndex = cache.FindSize(size);
    if (nIndex < 0) nIndex = cache.AddCachedSize(rect.Height(), renderer);
    CQelPBitmapCache::CBitmapCacheItem* pItem = cache.GetItem(nIndex);
    if (pItem == NULL) {
        renderer.Draw(pDC, rect, nImage);
        return;
    }
    // The caps: the interior's left edge, and the image right of the interior.
    CRect rectInter = params.m_rectInter;
    if (rectInter.IsRectEmpty())
        rectInter = CRect(params.m_rectCorners.left, 0, params.m_rectImage.Width() - params.m_rectCorners.right, 0);
    pItem->DrawThreePart(pDC, rect, CSize(rectInter.left, params.m_rectImage.Width() - rectInter.right), nImage);
}

CQelPControlRenderer& CQelPVisualManagerScenic::MainButtonRenderer() {
    if (m_clrMainButton == QelNoColor || !m_ctrlAppButton.IsValid()) return m_ctrlAppButton;
    if (!m_ctrlAppButtonColored.IsValid()) {
        if (!m_ctrlAppButton.CopyFrom(m_ctrlAppButtonColored)) {
            m_ctrlAppButtonColored.CleanUp();
            return m_ctrlAppButton;
        }
        m_ctrlAppButtonColored.GetImages().RecolorImages(RGB(0, 0, 0xC0), m_clrMainButton);
    }
    return m_ctrlAppButtonColored;
}

CQelPVisualManagerScenic::XContextCategory* CQelPVisualManagerScenic::ContextRecord(
    CQelPRibbonBar* pBar, int nColor, CQelPControlRenderer XContextCategory::*pPart) {
    if (pBar != NULL && pBar->IsContextColorSuppressed()) return NULL;
    XContextCategory* pRecord = GetContextCategory(nColor);
    if (pRecord == NULL || !(pRecord->*pPart).IsValid()) return NULL;
    return pRecord;
}
