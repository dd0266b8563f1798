// CQelPVisualManager2007: the style reset and the reading of a style
// description's root, with its "VERSION" and "GLOBALS" sections.
#include "CQelPDrawManager.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelStyleReading.h"

namespace {

// The version number a description of this look carries.
const int kStyleVersionNumber = 2007;

// A style type below this is given in tens.
const int kStyleTypeTens = 10;

// Deletes a brush's, pen's or font's object, if any.
void DeleteStyleObject(CGdiObject& object) {
    if (object.GetSafeHandle() != NULL) object.DeleteObject();
}

// A solid brush of the colour, none for no colour.
void MakeStyleBrush(CBrush& brush, COLORREF clr) {
    DeleteStyleObject(brush);
    if (clr != QelNoColor) brush.CreateSolidBrush(clr);
}

}  // namespace

void CQelPVisualManager2007::ResetStyle() {
    const QelGlobalData& gd = g_QelGlobalData;

    // Colours that read "none" until a style gives them.
    COLORREF* const kNoColors[] = {
        &m_clrEditBorder,
        &m_clrEditBorderHighlighted,
        &m_clrEditBorderDisabled,
        &m_clrEditSelection,
        &m_clrComboBorder,
        &m_clrComboBorderHighlighted,
        &m_clrComboBorderDisabled,
        &m_clrComboBorderPressed,
        &m_clrComboSelection,
        &m_Header[HeaderNormal].clrText,
        &m_Header[HeaderHighlighted].clrText,
        &m_Header[HeaderPressed].clrText,
        &m_clrMenuGroupText,
        &m_clrTabTextActive,
        &m_clrTabTextInactive,
        &m_clrTabTextHighlighted,
        &m_Tab3D.clrTextActive,
        &m_Tab3D.clrTextInactive,
        &m_Tab3D.clrTextHighlighted,
        &m_TabFlat.clrTextActive,
        &m_TabFlat.clrTextInactive,
        &m_TabFlat.clrTextHighlighted,
        &m_clrRibbonKeyTipText,
        &m_clrRibbonKeyTipTextDisabled,
        &m_clrRibbonCategoryTabTextActive,
        &m_clrRibbonHyperlink[0],
        &m_clrRibbonHyperlink[1],
        &m_clrRibbonStatusbarHyperlink[0],
        &m_clrRibbonStatusbarHyperlink[1],
        &m_clrDlgBackground,
        &m_clrDlgButtonsArea,
        &m_clrAppCaptionActiveStart,
        &m_clrAppCaptionActiveFinish,
    };
    for (COLORREF* pColor : kNoColors) *pColor = QelNoColor;
    m_ComboBtn = DropButtonColors();
    // The ribbon edit's drop button takes the combo's colours at each
    // reading, but its disabled border only from the style being read: a
    // style that gives none draws none, whatever the previous style gave.
    m_RibbonEditBtn = DropButtonColors();
    for (CContextColorSet& set : m_ContextColors) {
        set.m_clrCaptionText = QelNoColor;
        set.m_clrText = QelNoColor;
        set.m_clrTextHighlighted = QelNoColor;
        set.m_clrTextActive = QelNoColor;
    }

    // Colours the style may leave unset, told apart from "none".
    TabColors* const kTabSets[] = {&m_Tab3D, &m_TabFlat};
    for (TabColors* pSet : kTabSets) {
        pSet->clrFace = pSet->clrBlack = pSet->clrDark = QelStyleColorUnset;
        pSet->clrDarkShadow = pSet->clrLight = pSet->clrHighlight = QelStyleColorUnset;
    }
    m_clrRibbonMainBack = QelStyleColorUnset;

    CArray<CQelPControlRenderer*, CQelPControlRenderer*> renderers;
    CArray<CQelPToolBarImages*, CQelPToolBarImages*> images;
    GetStyleImages(renderers, images);
    for (INT_PTR i = 0; i < renderers.GetSize(); i++) renderers[i]->CleanUp();
    for (INT_PTR i = 0; i < images.GetSize(); i++) images[i]->Clear();
    CArray<CQelPBitmapCache*, CQelPBitmapCache*> caches;
    GetStyleCaches(caches);
    for (INT_PTR i = 0; i < caches.GetSize(); i++) caches[i]->Clear();

    CGdiObject* const objects[] = {
        &m_brDlgBackground,    &m_brLight,
        &m_brMainClientArea,   &m_AppCaptionFont,
        &m_brMenuLight,        &m_brMenuRarely,
        &m_penMenuSeparator1,  &m_penMenuSeparator2,
        &m_brMenuGroupBack,    &m_penSeparatorDark,
        &m_penSeparatorLight,  &m_penTabFlatInner[0],
        &m_penTabFlatInner[1], &m_penTabFlatOuter[0],
        &m_penTabFlatOuter[1], &m_brRibbonMainBack,
        &m_brPlannerWork,
    };
    for (CGdiObject* pObject : objects) DeleteStyleObject(*pObject);

    // The fixed defaults of the parts a style need not describe.
    const COLORREF kTodayCaption[] = {RGB(0xF7, 0xD0, 0x70), RGB(0xFB, 0xE6, 0x94), RGB(0xEF, 0x9B, 0x1E),
                                      RGB(0xFA, 0xE0, 0x8B)};
    for (int i = 0; i < 4; i++) m_clrPlannerTodayCaption[i] = kTodayCaption[i];
    m_clrPlannerTodayBorder = RGB(0xEE, 0x93, 0x11);
    m_clrPlannerNcArea = gd.clrBtnFace;
    m_clrPlannerNcLine = gd.clrBtnShadow;
    m_clrPlannerNcText = gd.clrBtnText;
    m_clrCaptionBarText = gd.clrWindow;
    m_clrCaptionBarTextMsg = gd.clrWindow;
    m_clrGridHeaderSeparator = gd.clrThemeShadow;
    MakeSolidPen(m_penGridHeaderSeparator, m_clrGridHeaderSeparator);
    m_clrGridLeftOffset = gd.clrThemeFace;
    for (COLORREF& clr : m_clrCalculatorText) clr = gd.clrBtnFace;

    m_ToolTipParams = QelToolTipParams();
    m_bToolTipParams = FALSE;
    m_GridColors = QelP_GRID_COLOR_DATA();

    m_mapNcActiveState.RemoveAll();
    m_bLoaded = FALSE;
}

void CQelPVisualManager2007::GetStyleImages(CArray<CQelPControlRenderer*, CQelPControlRenderer*>& renderers,
                                            CArray<CQelPToolBarImages*, CQelPToolBarImages*>& images) {
    CQelPControlRenderer* const kRenderers[] = {
        &m_ctrlMainBorderCaption,
        &m_ctrlMainBorderCaptionApp,
        &m_SysBtnBack[0],
        &m_SysBtnBack[1],
        &m_SysBtnBackClose[0],
        &m_SysBtnBackClose[1],
        &m_ctrlMainBorder,
        &m_ctrlMDIChildBorder,
        &m_ctrlDialogBorder,
        &m_ctrlMenuItemBack,
        &m_ctrlMenuItemShowAll,
        &m_ctrlMenuHighlighted[0],
        &m_ctrlMenuHighlighted[1],
        &m_ctrlMenuButtonBorder,
        &m_ctrlMenuScrollBtn[0],
        &m_ctrlMenuScrollBtn[1],
        &m_ctrlToolBarBtn,
        &m_ctrlMenuBarBtn,
        &m_ctrlPopupBorder,
        &m_ctrlPopupResizeBar,
        &m_ctrlStatusBarBack,
        &m_ctrlStatusBarBack_Ext,
        &m_ctrlComboBoxBtn,
        &m_ctrlTaskScrollBtn,
        &m_ctrlTab3D[0],
        &m_ctrlTab3D[1],
        &m_ctrlTabFlat[0],
        &m_ctrlTabFlat[1],
        &m_ctrlTabDot[TabDotEllipse],
        &m_ctrlTabDot[TabDotRectangle],
        &m_ctrlRibbonCategoryBack,
        &m_ctrlRibbonCategoryTab,
        &m_ctrlRibbonCategoryTabSep,
        &m_ctrlRibbonCategoryBtnPage[0],
        &m_ctrlRibbonCategoryBtnPage[1],
        &m_ctrlRibbonPanelBackTop,
        &m_ctrlRibbonPanelBackBottom,
        &m_ctrlRibbonBtnLaunch,
        &m_ctrlRibbonPanelQAT,
        &m_ctrlRibbonBtnNormal[0],
        &m_ctrlRibbonBtnNormal[1],
        &m_ctrlRibbonBtnDefault,
        &m_ctrlRibbonBtnDefaultIcon,
        &m_ctrlRibbonBtnDefaultQAT,
        &m_ctrlRibbonBtnDefaultQATIcon,
        &m_ctrlRibbonBtnMenuH[0],
        &m_ctrlRibbonBtnMenuH[1],
        &m_ctrlRibbonBtnMenuV[0],
        &m_ctrlRibbonBtnMenuV[1],
        &m_ctrlRibbonBtnCheck,
        &m_ctrlRibbonBtnRadio,
        &m_ctrlRibbonBtnPush,
        &m_ctrlRibbonBtnGroupBox,
        &m_ctrlRibbonBtnPalette[0],
        &m_ctrlRibbonBtnPalette[1],
        &m_ctrlRibbonBtnPalette[2],
        &m_ctrlRibbonComboBoxBtn,
        &m_ctrlRibbonContextPanelBackTop,
        &m_ctrlRibbonContextPanelBackBottom,
        &m_ctrlRibbonContextSeparator,
        &m_ctrlRibbonBtnMain,
        &m_ctrlRibbonMainPanel,
        &m_ctrlRibbonMainPanelBorder,
        &m_ctrlRibbonBtnMainPanel,
        &m_ctrlRibbonCaptionQA,
        &m_ctrlRibbonCaptionQAGlass,
        &m_ctrlRibbonBtnStatusPane,
        &m_ctrlRibbonSliderBtnPlus,
        &m_ctrlRibbonSliderBtnMinus,
        &m_ctrlRibbonBorderQAT,
        &m_ctrlRibbonBorderFloaty,
        &m_ctrlRibbonBorderPanel,
        &m_ctrlRibbonKeyTip,
        &m_ctrlOutlookWndPageBtn,
        &m_ctrlOutlookWndBar,
        &m_ctrlOutlookBarBack,
        &m_ctrlCalculatorBtn,
    };
    CQelPToolBarImages* const kImages[] = {
        &m_SysBtnClose[0],      &m_SysBtnClose[1],       &m_SysBtnRestore[0],      &m_SysBtnRestore[1],
        &m_SysBtnMaximize[0],   &m_SysBtnMaximize[1],    &m_SysBtnMinimize[0],     &m_SysBtnMinimize[1],
        &m_SysBtnHelp[0],       &m_SysBtnHelp[1],        &m_MenuItemMarkerC,       &m_MenuItemMarkerR,
        &m_MenuItemMarkerPin,   &m_ToolBarGripper,       &m_ToolBarTear,           &m_PopupResizeBar_HV,
        &m_PopupResizeBar_HVT,  &m_PopupResizeBar_V,     &m_StatusBarPaneBorder,   &m_StatusBarSizeBox,
        &m_RibbonBtnLaunchIcon, &m_RibbonPanelSeparator, &m_RibbonBtnDefaultImage,
    };
    renderers.RemoveAll();
    images.RemoveAll();
    for (CQelPControlRenderer* pRenderer : kRenderers) renderers.Add(pRenderer);
    for (int nDir = 0; nDir < ScrollBarDirections; nDir++)
        for (int nVariant = 0; nVariant < ScrollBarVariants; nVariant++) {
            renderers.Add(&m_ctrlScrollBar_Back[nDir][nVariant]);
            renderers.Add(&m_ctrlScrollBar_Item[nDir][nVariant]);
            renderers.Add(&m_ctrlScrollBar_ThumbBack[nDir][nVariant]);
            renderers.Add(&m_ctrlScrollBar_ThumbIcon[nDir][nVariant]);
        }
    for (CQelPControlRenderer& renderer : m_ctrlRibbonBtnGroup) renderers.Add(&renderer);
    for (auto& place : m_ctrlRibbonBtnGroupMenu)
        for (CQelPControlRenderer& renderer : place) renderers.Add(&renderer);
    for (CQelPControlRenderer& renderer : m_ctrlRibbonSliderThumb) renderers.Add(&renderer);
    for (CQelPControlRenderer& renderer : m_ctrlRibbonProgress) renderers.Add(&renderer);
    for (CQelPControlRenderer& renderer : m_ctrlRibbonProgressVert) renderers.Add(&renderer);
    for (CContextColorSet& set : m_ContextColors) {
        renderers.Add(&set.m_ctrlCaption);
        renderers.Add(&set.m_ctrlBack);
        renderers.Add(&set.m_ctrlTab);
        renderers.Add(&set.m_ctrlBtnDefault);
    }
    for (CQelPControlRenderer& renderer : m_ctrlSliderThumb) renderers.Add(&renderer);
    for (CQelPToolBarImages* pImages : kImages) images.Add(pImages);
}

void CQelPVisualManager2007::GetStyleCaches(CArray<CQelPBitmapCache*, CQelPBitmapCache*>& caches) {
    caches.RemoveAll();
    for (CQelPBitmapCache& cache : m_cacheRibbonBtnGroup) caches.Add(&cache);
    for (auto& place : m_cacheRibbonBtnGroupMenu)
        for (CQelPBitmapCache& cache : place) caches.Add(&cache);
    caches.Add(&m_cacheRibbonBtnDefault);
    caches.Add(&m_cacheRibbonCategoryBack);
    for (CQelPBitmapCache& cache : m_cacheRibbonPanelBack) caches.Add(&cache);
    for (CQelPBitmapCache& cache : m_cacheRibbonContextPanelBack) caches.Add(&cache);
    for (CContextColorSet& set : m_ContextColors) {
        caches.Add(&set.m_cacheBack);
        caches.Add(&set.m_cacheBtnDefault);
    }
}

BOOL CQelPVisualManager2007::ReadStyleRoot(CQelPTagManager& tm) {
    const QelGlobalData& gd = g_QelGlobalData;
    CString strItem;
    if (tm.ExtractTag(_T("VERSION"), strItem) && !ReadStyleVersion(strItem)) return FALSE;

    if (tm.ExtractTag(_T("GLOBALS"), strItem)) ReadStyleGlobals(strItem);
    if (tm.ExtractTag(_T("MAINWND"), strItem)) ReadStyleMainWnd(strItem);
    if (tm.ExtractTag(_T("MENU"), strItem)) ReadStyleMenu(strItem);
    if (tm.ExtractTag(_T("BARS"), strItem)) ReadStyleBars(strItem);

    // Rarely used menu items without a colour of their own: the bars' background.
    if (m_clrMenuRarely == QelStyleColorUnset) m_clrMenuRarely = clrBarBackground;
    MakeStyleBrush(m_brMenuRarely, m_clrMenuRarely);

    SetEditComboDefaults();
    if (tm.ExtractTag(_T("EDIT"), strItem)) ReadStyleEdit(strItem);
    if (tm.ExtractTag(_T("COMBO"), strItem)) ReadStyleCombo(strItem);

    clrTaskPaneGradientDark = clrBarGradientLight;
    clrTaskPaneGradientLight = clrBarGradientLight;
    if (tm.ExtractTag(_T("TASK"), strItem)) ReadStyleTaskPane(strItem);
    if (tm.ExtractTag(_T("TABS"), strItem)) ReadStyleTabs(strItem);
    SetTabTextFallbacks();
    if (tm.ExtractTag(_T("HEADER"), strItem)) ReadStyleHeader(strItem);

    SetRibbonDefaults();
    if (tm.ExtractTag(_T("RIBBON"), strItem)) ReadStyleRibbon(strItem);
    // The application menu without a background of its own: the bars'.
    if (m_clrRibbonMainBack == QelStyleColorUnset) m_clrRibbonMainBack = clrBarBackground;
    MakeStyleBrush(m_brRibbonMainBack, m_clrRibbonMainBack);

    if (tm.ExtractTag(_T("PLANNER"), strItem)) ReadStylePlanner(strItem);
    SetGridDefaults();
    if (tm.ExtractTag(_T("GRID"), strItem)) ReadStyleGrid(strItem);

    m_clrOutlookCaptionText = m_clrCaptionBarText;
    for (COLORREF& clr : m_clrOutlookPageText) clr = m_clrCaptionBarText;
    if (tm.ExtractTag(_T("OUTLOOK"), strItem)) ReadStyleOutlook(strItem);

    m_clrPopupGradientLight = clrBarGradientLight;
    m_clrPopupGradientDark = clrBarGradientDark;
    if (tm.ExtractTag(_T("POPUP"), strItem)) ReadStylePopup(strItem);
    if (tm.ExtractTag(_T("SLIDER"), strItem)) ReadStyleSlider(strItem);

    for (COLORREF& clr : m_clrCalculatorText) clr = m_RibbonPanelText.clrNormal;
    // The docking bars' scroll buttons.
    clrScrollButtonFace = gd.clrInactiveCaption;
    clrScrollButtonBorder = clrToolBarBottomLine;
    if (tm.ExtractTag(_T("CALCULATOR"), strItem)) ReadStyleCalculator(strItem);
    return TRUE;
}

void CQelPVisualManager2007::SetEditComboDefaults() {
    const QelGlobalData& gd = g_QelGlobalData;
    m_clrEditBorder = gd.clrWindow;
    m_clrEditBorderDisabled = gd.clrBtnShadow;
    m_clrEditBorderHighlighted = clrMenuItemBorder;
    m_clrEditSelection = gd.clrHilite;

    m_clrComboBorder = gd.clrWindow;
    m_clrComboBorderDisabled = gd.clrBtnShadow;
    m_clrComboBorderHighlighted = clrMenuItemBorder;
    m_clrComboBorderPressed = clrMenuItemBorder;
    m_clrComboSelection = gd.clrHilite;
    m_ComboBtn.clrBorderNormal = m_clrComboBorder;
    m_ComboBtn.clrBorderHighlighted = clrMenuItemBorder;
    m_ComboBtn.clrBorderPressed = clrMenuItemBorder;
    m_ComboBtn.clrStartNormal = clrToolBarGradientDark;
    m_ComboBtn.clrFinishNormal = clrToolBarGradientLight;
    m_ComboBtn.clrStartDisabled = gd.clrBtnFace;
    m_ComboBtn.clrFinishDisabled = gd.clrBtnFace;
    m_ComboBtn.clrStartHighlighted = clrHighlightGradientDark;
    m_ComboBtn.clrFinishHighlighted = clrHighlightGradientLight;
    m_ComboBtn.clrStartPressed = clrHighlightDnGradientDark;
    m_ComboBtn.clrFinishPressed = clrHighlightDnGradientLight;
}

void CQelPVisualManager2007::SetTabTextFallbacks() {
    // Tabs without text colours of their own write like the menu bar.
    if (m_Tab3D.clrTextInactive == QelNoColor) m_Tab3D.clrTextInactive = m_clrMenuBarBtnText;
    if (m_Tab3D.clrTextActive == QelNoColor) m_Tab3D.clrTextActive = m_clrMenuBarBtnTextHighlighted;
    if (m_Tab3D.clrTextHighlighted == QelNoColor) m_Tab3D.clrTextHighlighted = m_Tab3D.clrTextInactive;
    if (m_TabFlat.clrTextInactive == QelNoColor) m_TabFlat.clrTextInactive = m_clrMenuBarBtnTextHighlighted;
    if (m_TabFlat.clrTextActive == QelNoColor) m_TabFlat.clrTextActive = m_clrMenuBarBtnTextHighlighted;
    if (m_TabFlat.clrTextHighlighted == QelNoColor) m_TabFlat.clrTextHighlighted = m_TabFlat.clrTextActive;
}

void CQelPVisualManager2007::SetRibbonDefaults() {
    const QelGlobalData& gd = g_QelGlobalData;
    m_RibbonBtnText.clrNormal = m_clrToolBarBtnText;
    m_RibbonBtnText.clrHighlighted = m_clrToolBarBtnTextHighlighted;
    m_RibbonBtnText.clrDisabled = m_clrToolBarBtnTextDisabled;

    m_clrRibbonEdit[0] = gd.clrThemeLight;  // normal
    m_clrRibbonEdit[1] = gd.clrWindow;      // highlighted
    m_clrRibbonEdit[2] = gd.clrBtnFace;     // disabled
    m_clrRibbonEdit[3] = gd.clrWindow;      // pressed
    m_clrRibbonEditBorder = m_clrEditBorder;
    m_clrRibbonEditBorderDisabled = m_clrEditBorderDisabled;
    m_clrRibbonEditBorderHighlighted = m_clrEditBorderHighlighted;
    m_clrRibbonEditBorderPressed = m_clrEditBorderHighlighted;
    m_clrRibbonEditSelection = m_clrEditSelection;
    // The ribbon's drop button follows the combo's, all but its disabled border.
    const COLORREF clrBorderDisabled = m_RibbonEditBtn.clrBorderDisabled;
    m_RibbonEditBtn = m_ComboBtn;
    m_RibbonEditBtn.clrBorderDisabled = clrBorderDisabled;

    m_RibbonCategoryTabText.clrNormal = m_clrMenuBarBtnText;
    m_RibbonCategoryTabText.clrHighlighted = m_clrMenuBarBtnTextHighlighted;
    m_RibbonCategoryTabText.clrDisabled = m_clrMenuBarBtnTextDisabled;
    m_RibbonPanelText.clrNormal = m_clrToolBarBtnText;
    m_RibbonPanelText.clrHighlighted = m_clrToolBarBtnTextHighlighted;
    m_RibbonPanelCaptionText.clrNormal = m_clrToolBarBtnText;
    m_RibbonPanelCaptionText.clrHighlighted = m_clrToolBarBtnTextHighlighted;
}

void CQelPVisualManager2007::SetGridDefaults() {
    const QelGlobalData& gd = g_QelGlobalData;
    m_clrGridLeftOffset = gd.clrThemeFace;
    m_clrGridGroupLine = gd.clrThemeShadow;

    const HeaderColors& normal = m_Header[HeaderNormal];
    const HeaderColors& pressed = m_Header[HeaderPressed];
    for (int nState = 0; nState < 2; nState++) {
        const HeaderColors& source = nState == 0 ? normal : pressed;
        m_GridHeader[nState].clrStart = source.clrStart;
        m_GridHeader[nState].clrFinish = source.clrFinish;
        m_GridHeader[nState].clrBorder = source.clrBorder;
    }
    const COLORREF clrNormalBack = CQelPDrawManager::InterpolateColor(normal.clrStart, normal.clrBorder, 0.5);
    m_GridAllArea[0].clrBackStart = m_GridAllArea[0].clrBackFinish = clrNormalBack;
    m_GridAllArea[1].clrBackStart = m_GridAllArea[1].clrBackFinish = pressed.clrBorder;
    for (GridAllAreaColors& area : m_GridAllArea) {
        area.clrBorderHighlighted = normal.clrStart;
        area.clrSignStart = normal.clrStart;
        area.clrBorderShadow = normal.clrFinish;
        area.clrSignFinish = normal.clrFinish;
    }
}

BOOL CQelPVisualManager2007::ReadStyleVersion(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);

    int nNumber = 0;
    tm.ReadInt(_T("NUMBER"), nNumber);
    if (nNumber != kStyleVersionNumber) return FALSE;

    if (tm.ReadInt(_T("TYPE"), m_nType) && m_nType < kStyleTypeTens) m_nType *= kStyleTypeTens;

    CString strPrefix;
    if (tm.ExtractTag(_T("ID_PREFIX"), strPrefix)) {
        strPrefix.Trim();
        m_strStylePrefix = strPrefix;
    }
    return TRUE;
}

BOOL CQelPVisualManager2007::ReadStyleGlobals(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);
    QelGlobalData& gd = g_QelGlobalData;

    tm.ReadColor(_T("BarText"), gd.clrThemeText);
    // Without a colour of its own the floating border keeps the 2003 look's.
    QelReadStyleThemeColors(tm, m_clrMenuShadowBase, brFloatingBorder);

    ReadHighlightGradients(
        tm, {clrHighlightGradientDark, clrHighlightGradientLight, clrHighlightDnGradientDark,
             clrHighlightDnGradientLight, clrHighlightCheckedGradientDark, clrHighlightCheckedGradientLight});

    tm.ReadColor(_T("PressedButtonBorder"), clrPressedButtonBorder);

    QelReadStyleSelectionColors(tm);

    tm.ReadColor(_T("MenuShadowColor"), m_clrMenuShadowBase);

    m_clrDlgBackground = gd.clrThemeLight;
    tm.ReadColor(_T("DlgBackColor"), m_clrDlgBackground);
    MakeSolidBrush(m_brDlgBackground, m_clrDlgBackground);

    m_clrDlgButtonsArea = gd.clrThemeShadow;
    tm.ReadColor(_T("DlgButtonsAreaColor"), m_clrDlgButtonsArea);
    MakeSolidBrush(m_brThemeShadow, m_clrDlgButtonsArea);

    m_ToolTipParams = QelToolTipParams();
    m_bToolTipParams = tm.ReadToolTipParams(_T("TOOLTIP"), m_ToolTipParams);

    MakeSolidBrush(m_brLight, gd.clrThemeLight);
    return TRUE;
}

void CQelPVisualManager2007::ReadHighlightGradients(CQelPTagManager& tm, const HighlightGradientTargets& targets) {
    tm.ReadColor(_T("HighlightGradientDark"), targets.clrDark);
    tm.ReadColor(_T("HighlightGradientLight"), targets.clrLight);
    targets.clrDnDark = targets.clrLight;
    tm.ReadColor(_T("HighlightDnGradientDark"), targets.clrDnDark);
    targets.clrDnLight = targets.clrDark;
    tm.ReadColor(_T("HighlightDnGradientLight"), targets.clrDnLight);
    targets.clrCheckedDark = targets.clrDnLight;
    tm.ReadColor(_T("HighlightCheckedGradientDark"), targets.clrCheckedDark);
    targets.clrCheckedLight = targets.clrDnDark;
    tm.ReadColor(_T("HighlightCheckedGradientLight"), targets.clrCheckedLight);
}
