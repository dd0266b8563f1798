// CQelPVisualManager2007: the style reset and the reading of a style
// description's root, with its "VERSION" and "GLOBALS" sections.
#include "CQelPTagManager.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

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
    m_clrDlgBackground = QelNoColor;
    m_clrDlgButtonsArea = QelNoColor;
    m_clrMenuGroupText = QelNoColor;
    m_clrAppCaptionActiveStart = QelNoColor;
    m_clrAppCaptionActiveFinish = QelNoColor;

    CArray<CQelPControlRenderer*, CQelPControlRenderer*> renderers;
    CArray<CQelPToolBarImages*, CQelPToolBarImages*> images;
    GetStyleImages(renderers, images);
    for (INT_PTR i = 0; i < renderers.GetSize(); i++) renderers[i]->CleanUp();
    for (INT_PTR i = 0; i < images.GetSize(); i++) images[i]->Clear();

    CGdiObject* const objects[] = {
        &m_brDlgBackground, &m_brLight,          &m_brMainClientArea,  &m_AppCaptionFont,
        &m_brMenuLight,     &m_brMenuRarely,     &m_penMenuSeparator1, &m_penMenuSeparator2,
        &m_brMenuGroupBack, &m_penSeparatorDark, &m_penSeparatorLight,
    };
    for (CGdiObject* pObject : objects) DeleteStyleObject(*pObject);

    m_clrCaptionBarText = g_QelGlobalData.clrWindow;
    m_clrCaptionBarTextMsg = g_QelGlobalData.clrWindow;

    m_ToolTipParams = QelToolTipParams();
    m_bToolTipParams = FALSE;

    m_mapNcActiveState.RemoveAll();
    m_bLoaded = FALSE;
}

void CQelPVisualManager2007::GetStyleImages(CArray<CQelPControlRenderer*, CQelPControlRenderer*>& renderers,
                                            CArray<CQelPToolBarImages*, CQelPToolBarImages*>& images) {
    CQelPControlRenderer* const kRenderers[] = {
        &m_ctrlMainBorderCaption,  &m_ctrlMainBorderCaptionApp, &m_SysBtnBack[0],        &m_SysBtnBack[1],
        &m_SysBtnBackClose[0],     &m_SysBtnBackClose[1],       &m_ctrlMainBorder,       &m_ctrlMDIChildBorder,
        &m_ctrlDialogBorder,       &m_ctrlMenuItemBack,         &m_ctrlMenuItemShowAll,  &m_ctrlMenuHighlighted[0],
        &m_ctrlMenuHighlighted[1], &m_ctrlMenuButtonBorder,     &m_ctrlMenuScrollBtn[0], &m_ctrlMenuScrollBtn[1],
        &m_ctrlToolBarBtn,         &m_ctrlMenuBarBtn,           &m_ctrlPopupBorder,      &m_ctrlPopupResizeBar,
        &m_ctrlStatusBarBack,      &m_ctrlStatusBarBack_Ext,
    };
    CQelPToolBarImages* const kImages[] = {
        &m_SysBtnClose[0],    &m_SysBtnClose[1],     &m_SysBtnRestore[0],  &m_SysBtnRestore[1],    &m_SysBtnMaximize[0],
        &m_SysBtnMaximize[1], &m_SysBtnMinimize[0],  &m_SysBtnMinimize[1], &m_SysBtnHelp[0],       &m_SysBtnHelp[1],
        &m_MenuItemMarkerC,   &m_MenuItemMarkerR,    &m_MenuItemMarkerPin, &m_ToolBarGripper,      &m_ToolBarTear,
        &m_PopupResizeBar_HV, &m_PopupResizeBar_HVT, &m_PopupResizeBar_V,  &m_StatusBarPaneBorder, &m_StatusBarSizeBox,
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
    for (CQelPToolBarImages* pImages : kImages) images.Add(pImages);
}

BOOL CQelPVisualManager2007::ReadStyleRoot(CQelPTagManager& tm) {
    CString strItem;
    if (tm.ExtractTag(_T("VERSION"), strItem) && !ReadStyleVersion(strItem)) return FALSE;

    if (tm.ExtractTag(_T("GLOBALS"), strItem)) ReadStyleGlobals(strItem);
    if (tm.ExtractTag(_T("MAINWND"), strItem)) ReadStyleMainWnd(strItem);
    if (tm.ExtractTag(_T("MENU"), strItem)) ReadStyleMenu(strItem);
    if (tm.ExtractTag(_T("BARS"), strItem)) ReadStyleBars(strItem);

    // Rarely used menu items without a colour of their own: the bars' background.
    if (m_clrMenuRarely == QelStyleColorUnset) m_clrMenuRarely = clrBarBackground;
    MakeStyleBrush(m_brMenuRarely, m_clrMenuRarely);

    // The docking bars' scroll buttons.
    clrScrollButtonFace = g_QelGlobalData.clrInactiveCaption;
    clrScrollButtonBorder = clrToolBarBottomLine;
    return TRUE;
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
    if (tm.ReadColor(_T("BarFace"), gd.clrThemeFace)) {
        MakeSolidBrush(gd.brThemeFace, gd.clrThemeFace);
        m_clrMenuShadowBase = gd.clrThemeFace;
    }
    if (tm.ReadColor(_T("ActiveCaption"), gd.clrActiveCaption)) {
        gd.clrInactiveCaption = gd.clrActiveCaption;
        MakeSolidBrush(gd.brActiveCaption, gd.clrActiveCaption);
    }
    if (tm.ReadColor(_T("CaptionText"), gd.clrCaptionText)) gd.clrInactiveCaptionText = gd.clrCaptionText;
    tm.ReadColor(_T("InactiveCaption"), gd.clrInactiveCaption);
    MakeSolidBrush(gd.brInactiveCaption, gd.clrInactiveCaption);
    tm.ReadColor(_T("InactiveCaptionText"), gd.clrInactiveCaptionText);
    tm.ReadColor(_T("BarShadow"), gd.clrThemeShadow);
    tm.ReadColor(_T("BarDkShadow"), gd.clrThemeDkShadow);
    tm.ReadColor(_T("BarLight"), gd.clrThemeLight);
    tm.ReadColor(_T("BarHilite"), gd.clrThemeHilite);

    // Without a colour of its own the floating border keeps the 2003 look's.
    COLORREF clrFloatBorder = QelNoColor;
    if (tm.ReadColor(_T("FloatToolBarBorder"), clrFloatBorder)) MakeSolidBrush(brFloatingBorder, clrFloatBorder);

    tm.ReadColor(_T("HighlightGradientDark"), clrHighlightGradientDark);
    tm.ReadColor(_T("HighlightGradientLight"), clrHighlightGradientLight);
    clrHighlightDnGradientDark = clrHighlightGradientLight;
    tm.ReadColor(_T("HighlightDnGradientDark"), clrHighlightDnGradientDark);
    clrHighlightDnGradientLight = clrHighlightGradientDark;
    tm.ReadColor(_T("HighlightDnGradientLight"), clrHighlightDnGradientLight);
    clrHighlightCheckedGradientDark = clrHighlightDnGradientLight;
    tm.ReadColor(_T("HighlightCheckedGradientDark"), clrHighlightCheckedGradientDark);
    clrHighlightCheckedGradientLight = clrHighlightDnGradientDark;
    tm.ReadColor(_T("HighlightCheckedGradientLight"), clrHighlightCheckedGradientLight);

    tm.ReadColor(_T("PressedButtonBorder"), clrPressedButtonBorder);

    // The selection colours change only as a pair.
    COLORREF clrHilite = QelNoColor, clrTextHilite = QelNoColor;
    const BOOL bHilite = tm.ReadColor(_T("Highlight"), clrHilite);
    const BOOL bTextHilite = tm.ReadColor(_T("HighlightText"), clrTextHilite);
    if (bHilite && bTextHilite) {
        gd.clrHilite = clrHilite;
        MakeSolidBrush(gd.brHilite, clrHilite);
        gd.clrTextHilite = clrTextHilite;
    }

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
