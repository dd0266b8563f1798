// CQelPVisualManagerCarbon: construction with the two link lists, the load
// of the skin's description over the 2007 black style, the style reset and
// the skin's section readers. The colourization is in
// CQelPVisualManagerCarbonColorize.cpp.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManagerCarbon.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelStyleReading.h"

IMPLEMENT_DYNCREATE(CQelPVisualManagerCarbon, CQelPVisualManager2007)

namespace {

const LPCTSTR kSkinStyleResource = _T("CARBON_IDX_Qel_STYLE");
const LPCTSTR kSkinStyleType = _T("STYLE_XML");

// The 2007 black style, loaded under the skin.
const int kBlackStyle2007 = 1;
// The version a description must give, and its type without one.
const int kSkinStyleNumber = 2007;
const int kSkinStyleTypeDefault = 20;
const int kSkinStyleTypeTens = 10;

// The toolbar separator derivation when the description gives none.
const int kCarbonSeparatorDarkPercent = 95;
const COLORREF kCarbonWhite = RGB(255, 255, 255);

// The "TABS" keys of a kind of tab window, in link order.
const LPCTSTR kCarbonTabColorKeys[CQelPVisualManagerCarbon::TabColorKeys] = {
    _T("Face"), _T("Black"), _T("Dark"), _T("DarkShadow"), _T("Light"), _T("Highlight")};

// The menu glyph variants "COLORS" may tint besides black (0) and black 2 (5).
struct CarbonMenuGlyphKey {
    LPCTSTR lpszKey;
    int nVariant;
};
const CarbonMenuGlyphKey kCarbonMenuGlyphKeys[] = {
    {_T("Gray"), 1}, {_T("LtGray"), 2}, {_T("White"), 3}, {_T("DkGray"), 4}};

// Sets the tag manager's hue translation to none (the skin's colours are read
// untranslated) and leaves it so on every path out.
class CarbonNoHueScope {
public:
    CarbonNoHueScope() { Clear(); }
    ~CarbonNoHueScope() { Clear(); }
    CarbonNoHueScope(const CarbonNoHueScope&) = delete;
    CarbonNoHueScope& operator=(const CarbonNoHueScope&) = delete;

private:
    static void Clear() {
        CQelPTagManager::m_clrHueSource = QelNoColor;
        CQelPTagManager::m_clrHueTarget = QelNoColor;
    }
};

// The caption glyph strips a "NORMAL" element loads, with their image ids.
struct CarbonCaptionGlyph {
    LPCTSTR lpszImageID;
    CQelPToolBarImages (CQelPVisualManager2007::*pStrips)[CQelPVisualManager2007::SysButtonsSets];
};
const CarbonCaptionGlyph kCarbonNormalGlyphs[] = {
    {_T("SYS_BTN_RESTORE"), &CQelPVisualManager2007::m_SysBtnRestore},
    {_T("SYS_BTN_MAXIMIZE"), &CQelPVisualManager2007::m_SysBtnMaximize},
    {_T("SYS_BTN_MINIMIZE"), &CQelPVisualManager2007::m_SysBtnMinimize},
    {_T("SYS_BTN_HELP"), &CQelPVisualManager2007::m_SysBtnHelp},
};

// Clears a glyph strip and loads it at the icon size from the image id.
void LoadCarbonCaptionGlyph(CQelPToolBarImages& strip, const SIZE& sizeIcon, const CString& strResource) {
    strip.Clear();
    strip.SetPreMultiplyAutoCheck(TRUE);
    strip.SetImageSize(sizeIcon);
    strip.LoadStr(strResource);
}

}  // namespace

CQelPVisualManagerCarbon::CQelPVisualManagerCarbon()
    : m_clrMenuGutterLight(QelStyleColorUnset),
      m_clrMenuGutterDark(QelStyleColorUnset),
      m_clrToolBarSeparatorLight(QelNoColor),
      m_clrToolBarSeparatorDark(QelNoColor),
      m_clrFloatToolBarBorder(QelNoColor),
      m_clrLinkText(QelStyleColorUnset),
      m_clrLinkHotText(QelStyleColorUnset),
      m_clrActionText(QelStyleColorUnset),
      m_bLoading(FALSE),
      m_dblHueShift(0.0),
      m_dblSaturationShift(0.0),
      m_nColorizations(0) {
    // The raw members start unread, as the reset leaves them: a key the
    // description omits then never reads memory that was not set.
    ResetRawMembers();
    FillLinks();
}

CQelPVisualManagerCarbon::~CQelPVisualManagerCarbon() {
    m_lstLinkImages.RemoveAll();
    m_lstLinkColors.RemoveAll();
}

CString CQelPVisualManagerCarbon::GetSkinStyleResourceName() const { return kSkinStyleResource; }

BOOL CQelPVisualManagerCarbon::LoadSkinStyleText(const CString& strName, CString& strText) {
    CQelPTagManager tm;
    if (!tm.LoadFromResource(strName, kSkinStyleType)) return FALSE;
    strText = tm.GetBuffer();
    return TRUE;
}

// ---------------------------------------------------------------------------
// The link lists, in the order the colourization walks them

void CQelPVisualManagerCarbon::FillLinks() {
    CQelPToolBarImages* const kImages[][2] = {
        {&m_ctrlRawFrame[RawMainCaption].GetImages(), &m_ctrlMainBorderCaption.GetImages()},
        {&m_ctrlRawFrame[RawMainLeft].GetImages(), &m_ctrlMainBorderL.GetImages()},
        {&m_ctrlRawFrame[RawMainRight].GetImages(), &m_ctrlMainBorderR.GetImages()},
        {&m_ctrlRawFrame[RawMainTopBottom].GetImages(), &m_ctrlMainBorderTB.GetImages()},
        {&m_ctrlRawFrame[RawMain].GetImages(), &m_ctrlMainBorder.GetImages()},
        {&m_ctrlRawFrame[RawMDIChild].GetImages(), &m_ctrlMDIChildBorder.GetImages()},
        {&m_ctrlRawFrame[RawMiniCaption].GetImages(), &m_ctrlMiniBorderCaption.GetImages()},
        {&m_ctrlRawFrame[RawMiniTopBottom].GetImages(), &m_ctrlMiniBorderTB.GetImages()},
        {&m_ctrlRawFrame[RawMini].GetImages(), &m_ctrlMiniBorder.GetImages()},
        {&m_ctrlRawFrame[RawDialog].GetImages(), &m_ctrlDialogBorder.GetImages()},
        {&m_RawSysBtnBack[SysButtonsNormal].GetImages(), &m_SysBtnBack[SysButtonsNormal].GetImages()},
        {&m_RawSysBtnBackClose[SysButtonsNormal].GetImages(), &m_SysBtnBackC[SysButtonsNormal].GetImages()},
        {&m_RawSysBtnBack[SysButtonsSmall].GetImages(), &m_SysBtnBack[SysButtonsSmall].GetImages()},
        {&m_RawSysBtnBackClose[SysButtonsSmall].GetImages(), &m_SysBtnBackC[SysButtonsSmall].GetImages()},
        {&m_ctrlRawStatusBack.GetImages(), &m_ctrlStatusBarBack.GetImages()},
        {&m_ctrlRawStatusBackExt.GetImages(), &m_ctrlStatusBarBack_Ext.GetImages()},
        {&m_ctrlRawMenuBarBtn.GetImages(), &m_ctrlMenuBarBtn.GetImages()},
        {&m_ctrlRawPopupBorder.GetImages(), &m_ctrlPopupBorder.GetImages()},
        {&m_RawToolBarGripper, &m_ToolBarGripper},
        {&m_RawToolBarTear, &m_ToolBarTear},
        {&m_RawStatusBarPaneBorder, &m_StatusBarPaneBorder},
        {&m_RawStatusBarSizeBox, &m_StatusBarSizeBox},
        {&m_ctrlRawToolBarBtn.GetImages(), &m_ctrlToolBarBtn.GetImages()},
        {&m_ctrlRawMenuItemBack.GetImages(), &m_ctrlMenuItemBack.GetImages()},
        {&m_RawMenuItemMarkerC, &m_MenuItemMarkerC},
        {&m_RawMenuItemMarkerR, &m_MenuItemMarkerR},
        {&m_ctrlRawRibbonBtnPush.GetImages(), &m_ctrlRibbonBtnPush.GetImages()},
    };
    static_assert(sizeof(kImages) / sizeof(kImages[0]) == 27, "the skin links 27 images");
    for (auto& pair : kImages) {
        XLinkImages link = {pair[0], pair[1]};
        m_lstLinkImages.Add(link);
    }

    QelGlobalData& gd = g_QelGlobalData;
    COLORREF* const kColors[][2] = {
        {&m_clrRawBarFace, &gd.clrThemeFace},
        {&m_clrRawActiveCaption, &gd.clrActiveCaption},
        {&m_clrRawInactiveCaption, &gd.clrInactiveCaption},
        {&m_clrRawBarShadow, &gd.clrThemeShadow},
        {&m_clrRawBarDkShadow, &gd.clrThemeDkShadow},
        {&m_clrRawBarLight, &gd.clrThemeLight},
        {&m_clrRawFloatToolBarBorder, &m_clrFloatToolBarBorder},
        {&m_clrRawHighlightGradientDark, &clrHighlightGradientDark},
        {&m_clrRawHighlightGradientLight, &clrHighlightGradientLight},
        {&m_clrRawHighlightDnGradientDark, &clrHighlightDnGradientDark},
        {&m_clrRawHighlightDnGradientLight, &clrHighlightDnGradientLight},
        {&m_clrRawHighlightCheckedGradientDark, &clrHighlightCheckedGradientDark},
        {&m_clrRawHighlightCheckedGradientLight, &clrHighlightCheckedGradientLight},
        {&m_clrRawPressedButtonBorder, &clrPressedButtonBorder},
        {&m_clrRawDlgBackColor, &m_clrDlgBackground},
        {&m_clrRawDlgButtonsAreaColor, &m_clrDlgButtonsArea},
        {&m_RawToolTipParams.clrFill, &m_ToolTipParams.clrFill},
        {&m_RawToolTipParams.clrFillGradient, &m_ToolTipParams.clrFillGradient},
        {&m_RawToolTipParams.clrBorder, &m_ToolTipParams.clrBorder},
        {&m_clrRawMainClientArea, &m_clrMainClientArea},
        {&m_clrRawMenuLight, &m_clrMenuLight},
        {&m_clrRawMenuBorder, &clrMenuBorder},
        {&m_clrRawMenuRarely, &m_clrMenuRarely},
        {&m_clrRawMenuItemBorder, &clrMenuItemBorder},
        {&m_clrRawMenuGutterLight, &m_clrMenuGutterLight},
        {&m_clrRawMenuGutterDark, &m_clrMenuGutterDark},
        {&m_clrRawMenuSeparator1, &m_clrMenuSeparator1},
        {&m_clrRawMenuSeparator2, &m_clrMenuSeparator2},
        {&m_clrRawSeparatorLight, &m_clrToolBarSeparatorLight},
        {&m_clrRawSeparatorDark, &m_clrToolBarSeparatorDark},
        {&m_clrRawBarBkgnd, &clrBarBackground},
        {&m_clrRawBarGradientLight, &clrBarGradientLight},
        {&m_clrRawBarGradientDark, &clrBarGradientDark},
        {&m_clrRawToolBarGradientLight, &clrToolBarGradientLight},
        {&m_clrRawToolBarGradientDark, &clrToolBarGradientDark},
        {&m_clrRawToolBarGradientMedium, &clrToolBarGradientMedium},
        {&m_clrRawToolBarGradientVertLight, &clrToolBarGradientVertLight},
        {&m_clrRawToolBarGradientVertDark, &clrToolBarGradientVertDark},
        {&m_clrRawCustomizeButtonGradientLight, &clrCustomizeButtonGradientLight},
        {&m_clrRawCustomizeButtonGradientDark, &clrCustomizeButtonGradientDark},
        {&m_clrRawToolBarBottomLine, &clrToolBarBottomLine},
        {&m_clrRawSeparatorLight, &m_clrToolBarSeparatorLight},
        {&m_clrRawSeparatorDark, &m_clrToolBarSeparatorDark},
        {&m_clrRawMenuBarGradientLight, &m_clrMenuBarGradientLight},
        {&m_clrRawMenuBarGradientDark, &m_clrMenuBarGradientDark},
        {&m_clrRawMenuBarGradientVertLight, &m_clrMenuBarGradientVertLight},
        {&m_clrRawMenuBarGradientVertDark, &m_clrMenuBarGradientVertDark},
        {&m_clrRawCaptionBarGradientLight, &m_clrCaptionBarGradientLight},
        {&m_clrRawCaptionBarGradientDark, &m_clrCaptionBarGradientDark},
        {&m_clrRawTab3D[0], &m_Tab3D.clrFace},
        {&m_clrRawTab3D[1], &m_Tab3D.clrBlack},
        {&m_clrRawTab3D[2], &m_Tab3D.clrDark},
        {&m_clrRawTab3D[3], &m_Tab3D.clrDarkShadow},
        {&m_clrRawTab3D[4], &m_Tab3D.clrLight},
        {&m_clrRawTab3D[5], &m_Tab3D.clrHighlight},
        {&m_clrRawTabFlat[0], &m_TabFlat.clrFace},
        {&m_clrRawTabFlat[1], &m_TabFlat.clrBlack},
        {&m_clrRawTabFlat[2], &m_TabFlat.clrDark},
        {&m_clrRawTabFlat[3], &m_TabFlat.clrDarkShadow},
        {&m_clrRawTabFlat[4], &m_TabFlat.clrLight},
        {&m_clrRawTabFlat[5], &m_TabFlat.clrHighlight},
        {&m_clrRawPopupGradientLight, &m_clrPopupGradientLight},
        {&m_clrRawPopupGradientDark, &m_clrPopupGradientDark},
    };
    static_assert(sizeof(kColors) / sizeof(kColors[0]) == 63, "the skin links 63 colours");
    for (auto& pair : kColors) {
        XLinkColors link = {pair[0], pair[1]};
        m_lstLinkColors.Add(link);
    }
}

// ---------------------------------------------------------------------------
// Style reset

void CQelPVisualManagerCarbon::ResetStyle() {
    // The 2007 set-up that reads the black style starts with this reset:
    // the skin's members stay as they are meanwhile.
    if (m_bLoading) return;
    CQelPVisualManager2007::ResetStyle();
    ResetRawMembers();
    m_pNcPaintWnd = NULL;
    m_bLoaded = FALSE;
}

void CQelPVisualManagerCarbon::ResetRawMembers() {
    for (CQelPControlRenderer& renderer : m_ctrlRawFrame) renderer.CleanUp();
    for (int i = 0; i < SysButtonsSets; i++) {
        m_RawSysBtnBack[i].CleanUp();
        m_RawSysBtnBackClose[i].CleanUp();
        m_SysBtnBackC[i].CleanUp();
        m_SysBtnBackH[i].CleanUp();
        m_SysBtnBackCH[i].CleanUp();
    }
    for (CQelPControlRenderer* pRenderer :
         {&m_ctrlRawStatusBack, &m_ctrlRawStatusBackExt, &m_ctrlRawMenuBarBtn, &m_ctrlRawPopupBorder,
          &m_ctrlRawToolBarBtn, &m_ctrlRawMenuItemBack, &m_ctrlMiniSysBtn})
        pRenderer->CleanUp();
    for (CQelPToolBarImages* pStrip : {&m_RawToolBarGripper, &m_RawToolBarTear, &m_RawStatusBarPaneBorder,
                                       &m_RawStatusBarSizeBox, &m_RawMenuItemMarkerC, &m_RawMenuItemMarkerR})
        pStrip->Clear();

    for (COLORREF* pColor : {&m_clrRawBarFace,
                             &m_clrRawActiveCaption,
                             &m_clrRawInactiveCaption,
                             &m_clrRawFloatToolBarBorder,
                             &m_clrRawDlgBackColor,
                             &m_clrRawDlgButtonsAreaColor,
                             &m_clrRawMainClientArea,
                             &m_clrRawBarBkgnd,
                             &m_clrRawBarGradientLight,
                             &m_clrRawBarGradientDark,
                             &m_clrRawToolBarGradientLight,
                             &m_clrRawToolBarGradientDark,
                             &m_clrRawToolBarGradientMedium,
                             &m_clrRawToolBarGradientVertLight,
                             &m_clrRawToolBarGradientVertDark,
                             &m_clrRawCustomizeButtonGradientLight,
                             &m_clrRawCustomizeButtonGradientDark,
                             &m_clrRawToolBarBottomLine,
                             &m_clrRawSeparatorLight,
                             &m_clrRawSeparatorDark,
                             &m_clrRawMenuBarGradientLight,
                             &m_clrRawMenuBarGradientDark,
                             &m_clrRawMenuBarGradientVertLight,
                             &m_clrRawMenuBarGradientVertDark})
        *pColor = QelNoColor;
    for (int i = 0; i < TabColorKeys; i++) m_clrRawTab3D[i] = m_clrRawTabFlat[i] = QelStyleColorUnset;
    m_clrLinkText = m_clrLinkHotText = m_clrActionText = QelStyleColorUnset;
    m_clrRawMenuGutterLight = m_clrRawMenuGutterDark = QelStyleColorUnset;
    m_RawToolTipParams = QelToolTipParams();
}

// ---------------------------------------------------------------------------
// The load

CQelPVisualManagerCarbon::SavedStyle2007 CQelPVisualManagerCarbon::SaveStyle2007() const {
    SavedStyle2007 saved;
    saved.nStyle = m_Style;
    saved.hinstRes = m_hinstRes;
    saved.strPrefix = m_strStylePrefix;
    saved.bAutoFreeRes = m_bAutoFreeRes;
    return saved;
}

void CQelPVisualManagerCarbon::RestoreStyle2007(const SavedStyle2007& saved) {
    // The free flag is off, so releasing frees nothing. The saved instance,
    // prefix and flag come back, then the saved style is selected again by
    // number: a style other than the released one (0) is selected afresh
    // from the resource handle, without the saved prefix, which the 2007
    // look reads again from that style when it next sets up its colours.
    ReleaseStyleResources();
    m_hinstRes = saved.hinstRes;
    m_strStylePrefix = saved.strPrefix;
    m_bAutoFreeRes = saved.bAutoFreeRes;
    SetStyle(saved.nStyle);
}

void CQelPVisualManagerCarbon::OnUpdateSystemColors() {
    if (m_bLoading || CQelPVisualManager::GetInstance() != this) return;

    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.bIsWin9x || !gd.bIsWin98Plus || gd.bIsHighContrastWhite || gd.bIsHighContrastBlack ||
        gd.nBitsPerPixel <= 8) {
        CQelPVisualManager2007::OnUpdateSystemColors();
        return;
    }

    m_bLoading = TRUE;
    const SavedStyle2007 saved = SaveStyle2007();
    m_bAutoFreeRes = FALSE;

    BOOL bLoaded = FALSE;
    if (CQelPVisualManager2007::SetStyle(kBlackStyle2007)) {
        CQelPVisualManager2007::OnUpdateSystemColors();
        bLoaded = LoadSkinStyle();
    }
    if (!bLoaded) {
        // Every stop puts the selection back and clears the guard, as the
        // end of a load does: a later colour set-up then runs again.
        RestoreStyle2007(saved);
        m_bLoading = FALSE;
        return;
    }

    RestoreStyle2007(saved);

    QelGlobalData& gdw = g_QelGlobalData;
    MakeSolidBrush(brToolBarGradientLight, gdw.clrThemeFace);
    // The XP look's idle tabs (the 2003 tab drawing the skin keeps) write in
    // the style's inactive 3-D tab text.
    clrIdleTabText = m_Tab3D.clrTextInactive;

    m_clrRibbonMainBack = m_clrMainClientArea;
    MakeSolidBrush(m_brRibbonMainBack, m_clrRibbonMainBack);

    ApplyColorization();
    m_bLoading = FALSE;
}

BOOL CQelPVisualManagerCarbon::LoadSkinStyle() {
    HINSTANCE hinst = AfxGetResourceHandle();
    const CString strName = GetSkinStyleResourceName();
    if (::FindResource(hinst, strName, kSkinStyleType) == NULL) return FALSE;
    // The re-entrant colour set-up this triggers returns at once.
    SetResourceInstance(hinst);

    CarbonNoHueScope noHue;
    CString strText;
    if (!LoadSkinStyleText(strName, strText)) return FALSE;
    CQelPTagManager tm(strText);
    CString strStyle;
    tm.ExtractTag(_T("STYLE"), strStyle);

    m_nType = kSkinStyleTypeDefault;
    CQelPTagManager tmStyle(strStyle);
    CString strVersion;
    if (!strStyle.IsEmpty() && tmStyle.ExtractTag(_T("VERSION"), strVersion)) {
        CQelPTagManager tmVersion(strVersion);
        int nNumber = 0;
        tmVersion.ReadInt(_T("NUMBER"), nNumber);
        if (nNumber == kSkinStyleNumber) {
            if (tmVersion.ReadInt(_T("TYPE"), m_nType) && m_nType < kSkinStyleTypeTens) m_nType *= kSkinStyleTypeTens;
            m_bLoaded = TRUE;
        }
        if (m_bLoaded) {
            CString strPrefix;
            if (tmVersion.ExtractTag(_T("ID_PREFIX"), strPrefix)) {
                strPrefix.Trim();
                m_strStylePrefix = strPrefix;
            }
        }
    }
    if (!m_bLoaded) return FALSE;

    m_SysBtnSize[SysButtonsNormal] = CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
    m_SysBtnSize[SysButtonsSmall] = CSize(::GetSystemMetrics(SM_CXSMSIZE), ::GetSystemMetrics(SM_CYSMSIZE));

    CString strItem;
    if (tmStyle.ExtractTag(_T("GLOBALS"), strItem)) ReadSkinGlobals(strItem);
    if (tmStyle.ExtractTag(_T("MAINWND"), strItem)) ReadSkinMainWnd(strItem);
    if (tmStyle.ExtractTag(_T("MINIWND"), strItem)) ReadSkinMiniWnd(strItem);
    if (tmStyle.ExtractTag(_T("MENU"), strItem)) ReadSkinMenu(strItem);
    if (tmStyle.ExtractTag(_T("BARS"), strItem)) ReadSkinBars(strItem);
    m_clrRawPopupGradientLight = m_clrRawBarGradientLight;
    m_clrRawPopupGradientDark = m_clrRawBarGradientDark;
    if (tmStyle.ExtractTag(_T("TABS"), strItem)) ReadSkinTabs(strItem);
    if (tmStyle.ExtractTag(_T("RIBBON"), strItem)) ReadSkinRibbon(strItem);

    // The outlook bar's texts follow the caption bar's; its background and
    // page buttons are the black style's no more (its splitter stays). The
    // skin's "OUTLOOK" gives texts only.
    m_clrOutlookCaptionText = m_clrCaptionBarText;
    for (COLORREF& clr : m_clrOutlookPageText) clr = m_clrCaptionBarText;
    m_ctrlOutlookBarBack.CleanUp();
    m_ctrlOutlookWndPageBtn.CleanUp();
    if (tmStyle.ExtractTag(_T("OUTLOOK"), strItem)) ReadStyleOutlookTexts(strItem);
    if (tmStyle.ExtractTag(_T("POPUP"), strItem)) {
        CQelPTagManager tmPopup(strItem);
        tmPopup.ReadColor(_T("GradientFillLight"), m_clrRawPopupGradientLight);
        tmPopup.ReadColor(_T("GradientFillDark"), m_clrRawPopupGradientDark);
    }

    if (m_clrRawMenuGutterLight == QelStyleColorUnset) m_clrRawMenuGutterLight = m_clrRawToolBarGradientLight;
    if (m_clrRawMenuGutterDark == QelStyleColorUnset) m_clrRawMenuGutterDark = m_clrRawToolBarGradientLight;

    MakeSolidBrush(m_brLight, m_clrRawToolBarGradientLight);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Section readers

BOOL CQelPVisualManagerCarbon::ReadLinkedRenderer(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPControlRenderer& raw,
                                                  CQelPControlRenderer& working, LPCTSTR lpszImageID) {
    if (!ReadStyleRenderer(tm, lpszTag, raw, lpszImageID)) return FALSE;
    raw.CopyFrom(working);
    return TRUE;
}

BOOL CQelPVisualManagerCarbon::ReadLinkedImages(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPToolBarImages& raw,
                                                CQelPToolBarImages& working, LPCTSTR lpszImageID) {
    if (!ReadStyleImages(tm, lpszTag, raw, lpszImageID)) return FALSE;
    raw.CopyTo(working);
    return TRUE;
}

void CQelPVisualManagerCarbon::ReadSkinGlobals(const CString& strItem) {
    CQelPTagManager tm(strItem);
    QelGlobalData& gd = g_QelGlobalData;

    tm.ReadColor(_T("BarText"), gd.clrThemeText);
    tm.ReadColor(_T("BarFace"), m_clrRawBarFace);
    tm.ReadColor(_T("ActiveCaption"), m_clrRawActiveCaption);
    if (tm.ReadColor(_T("CaptionText"), gd.clrCaptionText)) gd.clrInactiveCaptionText = gd.clrCaptionText;
    m_clrRawInactiveCaption = m_clrRawActiveCaption;
    tm.ReadColor(_T("InactiveCaption"), m_clrRawInactiveCaption);
    tm.ReadColor(_T("InactiveCaptionText"), gd.clrInactiveCaptionText);
    tm.ReadColor(_T("BarShadow"), m_clrRawBarShadow);
    tm.ReadColor(_T("BarDkShadow"), m_clrRawBarDkShadow);
    tm.ReadColor(_T("BarLight"), m_clrRawBarLight);
    tm.ReadColor(_T("FloatToolBarBorder"), m_clrRawFloatToolBarBorder);

    ReadHighlightGradients(tm, {m_clrRawHighlightGradientDark, m_clrRawHighlightGradientLight,
                                m_clrRawHighlightDnGradientDark, m_clrRawHighlightDnGradientLight,
                                m_clrRawHighlightCheckedGradientDark, m_clrRawHighlightCheckedGradientLight});
    tm.ReadColor(_T("PressedButtonBorder"), m_clrRawPressedButtonBorder);

    // The selection colours change only as a pair.
    QelReadStyleSelectionColors(tm);

    tm.ReadColor(_T("LinkText"), m_clrLinkText);
    tm.ReadColor(_T("LinkHotText"), m_clrLinkHotText);
    tm.ReadColor(_T("ActionText"), m_clrActionText);
    tm.ReadColor(_T("MenuShadowColor"), m_clrMenuShadowBase);

    m_clrRawDlgBackColor = m_clrRawBarLight;
    tm.ReadColor(_T("DlgBackColor"), m_clrRawDlgBackColor);
    m_clrRawDlgButtonsAreaColor = m_clrRawBarShadow;
    tm.ReadColor(_T("DlgButtonsAreaColor"), m_clrRawDlgButtonsAreaColor);

    m_RawToolTipParams = QelToolTipParams();
    m_bToolTipParams = tm.ReadToolTipParams(_T("TOOLTIP"), m_RawToolTipParams);
    m_ToolTipParams = m_RawToolTipParams;
}

void CQelPVisualManagerCarbon::ReadSkinMainWnd(const CString& strItem) {
    CQelPTagManager tm(strItem);
    CString strCaption;
    if (tm.ExtractTag(_T("CAPTION"), strCaption)) {
        CQelPTagManager tmCaption(strCaption);
        ReadCaptionTexts(tmCaption);
        ReadLinkedRenderer(tmCaption, _T("BORDER"), m_ctrlRawFrame[RawMainCaption], m_ctrlMainBorderCaption,
                           _T("MAINBRD_CAPTION"));
        CString strButtons;
        if (tmCaption.ExtractTag(_T("BUTTONS"), strButtons)) ReadSkinCaptionButtons(strButtons);
    }

    ReadLinkedRenderer(tm, _T("BORDER"), m_ctrlRawFrame[RawMain], m_ctrlMainBorder, _T("MAINBRD"));
    ReadLinkedRenderer(tm, _T("BORDER_L"), m_ctrlRawFrame[RawMainLeft], m_ctrlMainBorderL, _T("MAINBRD_L"));
    ReadLinkedRenderer(tm, _T("BORDER_R"), m_ctrlRawFrame[RawMainRight], m_ctrlMainBorderR, _T("MAINBRD_R"));
    ReadLinkedRenderer(tm, _T("BORDER_TB"), m_ctrlRawFrame[RawMainTopBottom], m_ctrlMainBorderTB, _T("MAINBRD_TB"));
    ReadLinkedRenderer(tm, _T("BORDER_MDICHILD"), m_ctrlRawFrame[RawMDIChild], m_ctrlMDIChildBorder, _T("MDICHILDBRD"));
    if (tm.ReadColor(_T("MainClientArea"), m_clrRawMainClientArea)) {
        m_clrMainClientArea = m_clrRawMainClientArea;
        MakeSolidBrush(m_brMainClientArea, m_clrMainClientArea);
    }
}

void CQelPVisualManagerCarbon::ReadSkinCaptionButtons(const CString& strItem) {
    CQelPTagManager tm(strItem);
    const LPCTSTR kNormal[SysButtonsSets] = {_T("NORMAL"), _T("NORMAL_SMALL")};
    const LPCTSTR kClose[SysButtonsSets] = {_T("CLOSE"), _T("CLOSE_SMALL")};
    const LPCTSTR kSuffixes[SysButtonsSets] = {_T(""), _T("_S")};
    for (int nSet = 0; nSet < SysButtonsSets; nSet++) {
        CString strSet;
        if (tm.ExtractTag(kNormal[nSet], strSet)) {
            CQelPTagManager tmSet(strSet);
            SIZE sizeIcon = {0, 0};
            if (tmSet.ReadSize(_T("IconSize"), sizeIcon)) {
                for (const CarbonCaptionGlyph& glyph : kCarbonNormalGlyphs)
                    LoadCarbonCaptionGlyph((this->*glyph.pStrips)[nSet], sizeIcon,
                                           MakeResourceID(CString(glyph.lpszImageID) + kSuffixes[nSet]));
            }
            // What remains of the element describes both backgrounds.
            const CString strGeometry = tmSet.GetBuffer();
            if (CQelPTagManager::ParseControlRenderer(strGeometry, m_RawSysBtnBack[nSet],
                                                      MakeResourceID(_T("SYS_BTN_BACK"))))
                m_RawSysBtnBack[nSet].CopyFrom(m_SysBtnBack[nSet]);
            CQelPTagManager::ParseControlRenderer(strGeometry, m_SysBtnBackH[nSet],
                                                  MakeResourceID(_T("SYS_BTN_BACK_H")));
        }
        if (tm.ExtractTag(kClose[nSet], strSet)) {
            CQelPTagManager tmSet(strSet);
            SIZE sizeIcon = {0, 0};
            if (tmSet.ReadSize(_T("IconSize"), sizeIcon))
                LoadCarbonCaptionGlyph(m_SysBtnClose[nSet], sizeIcon,
                                       MakeResourceID(CString(_T("SYS_BTN_CLOSE")) + kSuffixes[nSet]));
            const CString strGeometry = tmSet.GetBuffer();
            if (CQelPTagManager::ParseControlRenderer(strGeometry, m_RawSysBtnBackClose[nSet],
                                                      MakeResourceID(CString(_T("SYS_BTN_BACK_C")) + kSuffixes[nSet])))
                m_RawSysBtnBackClose[nSet].CopyFrom(m_SysBtnBackC[nSet]);
            CQelPTagManager::ParseControlRenderer(strGeometry, m_SysBtnBackCH[nSet],
                                                  MakeResourceID(CString(_T("SYS_BTN_BACK_C_H")) + kSuffixes[nSet]));
        }
    }
}

void CQelPVisualManagerCarbon::ReadSkinMiniWnd(const CString& strItem) {
    CQelPTagManager tm(strItem);
    CString strCaption;
    if (tm.ExtractTag(_T("CAPTION"), strCaption)) {
        CQelPTagManager tmCaption(strCaption);
        ReadLinkedRenderer(tmCaption, _T("BORDER"), m_ctrlRawFrame[RawMiniCaption], m_ctrlMiniBorderCaption,
                           _T("MINIBRD_CAPTION"));
        ReadStyleRenderer(tmCaption, _T("BUTTONS"), m_ctrlMiniSysBtn, _T("MINI_SYS_BTN"));
    }
    ReadLinkedRenderer(tm, _T("BORDER"), m_ctrlRawFrame[RawMini], m_ctrlMiniBorder, _T("MINIBRD"));
    ReadLinkedRenderer(tm, _T("BORDER_TB"), m_ctrlRawFrame[RawMiniTopBottom], m_ctrlMiniBorderTB, _T("MINIBRD_TB"));
}

void CQelPVisualManagerCarbon::ReadSkinMenu(const CString& strItem) {
    CQelPTagManager tm(strItem);
    tm.ReadColor(_T("Light"), m_clrRawMenuLight);
    tm.ReadColor(_T("GutterLight"), m_clrRawMenuGutterLight);
    tm.ReadColor(_T("GutterDark"), m_clrRawMenuGutterDark);
    tm.ReadColor(_T("Rarely"), m_clrRawMenuRarely);
    tm.ReadColor(_T("Border"), m_clrRawMenuBorder);
    tm.ReadColor(_T("Separator1"), m_clrRawMenuSeparator1);
    tm.ReadColor(_T("Separator2"), m_clrRawMenuSeparator2);
    COLORREF clrGroupBack = QelNoColor;
    if (tm.ReadColor(_T("GroupBackground"), clrGroupBack)) {
        m_clrMenuGroupBack = clrGroupBack;
        MakeSolidBrush(m_brMenuGroupBack, clrGroupBack);
    }
    tm.ReadColor(_T("GroupText"), m_clrMenuGroupText);
    tm.ReadColor(_T("ItemBorder"), m_clrRawMenuItemBorder);
    ReadLinkedRenderer(tm, _T("ItemBack"), m_ctrlRawMenuItemBack, m_ctrlMenuItemBack, _T("MENU_ITEM_BACK"));
    ReadLinkedImages(tm, _T("ItemCheck"), m_RawMenuItemMarkerC, m_MenuItemMarkerC, _T("MENU_ITEM_MARKER_C"));
    ReadLinkedImages(tm, _T("ItemRadio"), m_RawMenuItemMarkerR, m_MenuItemMarkerR, _T("MENU_ITEM_MARKER_R"));
    tm.ReadColor(_T("TextNormal"), m_clrMenuText);
    tm.ReadColor(_T("TextHighlighted"), m_clrMenuTextHighlighted);
    tm.ReadColor(_T("TextDisabled"), m_clrMenuTextDisabled);

    // One value serves every glyph colour read.
    COLORREF clr = m_clrMenuText;
    CString strColors;
    if (tm.ExtractTag(_T("COLORS"), strColors)) {
        CQelPTagManager tmColors(strColors);
        tmColors.ReadColor(_T("Black"), clr);
        TintMenuGlyphs(CQelPMenuImages::ImageBlack, clr);
        tmColors.ReadColor(_T("Black2"), clr);
        TintMenuGlyphs(CQelPMenuImages::ImageBlack2, clr);
        for (const CarbonMenuGlyphKey& key : kCarbonMenuGlyphKeys)
            if (tmColors.ReadColor(key.lpszKey, clr)) TintMenuGlyphs(key.nVariant, clr);
    } else {
        tm.ReadColor(_T("ImagesColor"), clr);
        TintMenuGlyphs(CQelPMenuImages::ImageBlack, clr);
        TintMenuGlyphs(CQelPMenuImages::ImageBlack2, clr);
    }
}

void CQelPVisualManagerCarbon::ReadSkinBars(const CString& strItem) {
    CQelPTagManager tm(strItem);
    CString strSection;

    if (tm.ExtractTag(_T("DEFAULT"), strSection)) {
        CQelPTagManager tmDefault(strSection);
        tmDefault.ReadColor(_T("Bkgnd"), m_clrRawBarBkgnd);
        tmDefault.ReadColor(_T("GradientLight"), m_clrRawBarGradientLight);
        m_clrRawBarGradientDark = m_clrRawBarGradientLight;
        tmDefault.ReadColor(_T("GradientDark"), m_clrRawBarGradientDark);
    }

    if (tm.ExtractTag(_T("TOOLBAR"), strSection)) {
        CQelPTagManager tmToolBar(strSection);
        ReadToolBarGradients(tmToolBar, m_clrRawBarGradientLight, m_clrRawBarGradientDark,
                             {m_clrRawToolBarGradientLight, m_clrRawToolBarGradientDark, m_clrRawToolBarGradientMedium,
                              m_clrRawToolBarGradientVertLight, m_clrRawToolBarGradientVertDark});
        tmToolBar.ReadColor(_T("CustomizeButtonGradientLight"), m_clrRawCustomizeButtonGradientLight);
        tmToolBar.ReadColor(_T("CustomizeButtonGradientDark"), m_clrRawCustomizeButtonGradientDark);
        ReadLinkedImages(tmToolBar, _T("GRIPPER"), m_RawToolBarGripper, m_ToolBarGripper, _T("GRIPPER"));
        ReadLinkedImages(tmToolBar, _T("TEAR"), m_RawToolBarTear, m_ToolBarTear, _T("TEAR"));
        ReadLinkedRenderer(tmToolBar, _T("BUTTON"), m_ctrlRawToolBarBtn, m_ctrlToolBarBtn, _T("TB_BTN"));
        m_clrToolBarBtnText = g_QelGlobalData.clrThemeText;
        m_clrToolBarBtnTextHighlighted = g_QelGlobalData.clrThemeText;
        tmToolBar.ReadColor(_T("TextNormal"), m_clrToolBarBtnText);
        tmToolBar.ReadColor(_T("TextHighlighted"), m_clrToolBarBtnTextHighlighted);
        tmToolBar.ReadColor(_T("TextDisabled"), m_clrToolBarBtnTextDisabled);
        tmToolBar.ReadColor(_T("BottomLineColor"), m_clrRawToolBarBottomLine);
        if (!tmToolBar.ReadColor(_T("SeparatorDark"), m_clrRawSeparatorDark))
            m_clrRawSeparatorDark =
                CQelPDrawManager::MixColors(m_clrRawToolBarBottomLine, kCarbonWhite, kCarbonSeparatorDarkPercent);
        if (!tmToolBar.ReadColor(_T("SeparatorLight"), m_clrRawSeparatorLight)) m_clrRawSeparatorLight = kCarbonWhite;
    }

    if (tm.ExtractTag(_T("MENUBAR"), strSection)) {
        CQelPTagManager tmMenuBar(strSection);
        m_clrRawMenuBarGradientLight = m_clrRawToolBarGradientLight;
        m_clrRawMenuBarGradientDark = m_clrRawToolBarGradientDark;
        tmMenuBar.ReadColor(_T("GradientLight"), m_clrRawMenuBarGradientLight);
        tmMenuBar.ReadColor(_T("GradientDark"), m_clrRawMenuBarGradientDark);
        m_clrRawMenuBarGradientVertLight = m_clrRawMenuBarGradientLight;
        m_clrRawMenuBarGradientVertDark = m_clrRawMenuBarGradientDark;
        tmMenuBar.ReadColor(_T("GradientVertLight"), m_clrRawMenuBarGradientVertLight);
        tmMenuBar.ReadColor(_T("GradientVertDark"), m_clrRawMenuBarGradientVertDark);
        m_clrMenuBarBtnText = m_clrToolBarBtnText;
        m_clrMenuBarBtnTextHighlighted = m_clrToolBarBtnTextHighlighted;
        m_clrMenuBarBtnTextDisabled = m_clrToolBarBtnTextDisabled;
        tmMenuBar.ReadColor(_T("TextNormal"), m_clrMenuBarBtnText);
        tmMenuBar.ReadColor(_T("TextHighlighted"), m_clrMenuBarBtnTextHighlighted);
        tmMenuBar.ReadColor(_T("TextDisabled"), m_clrMenuBarBtnTextDisabled);
        ReadLinkedRenderer(tmMenuBar, _T("BUTTON"), m_ctrlRawMenuBarBtn, m_ctrlMenuBarBtn, _T("MB_BTN"));
    }

    if (tm.ExtractTag(_T("POPUPBAR"), strSection)) {
        CQelPTagManager tmPopupBar(strSection);
        ReadLinkedRenderer(tmPopupBar, _T("BORDER"), m_ctrlRawPopupBorder, m_ctrlPopupBorder, _T("POPMENU_BRD"));
    }

    if (tm.ExtractTag(_T("STATUSBAR"), strSection)) {
        CQelPTagManager tmStatusBar(strSection);
        ReadLinkedRenderer(tmStatusBar, _T("BACK"), m_ctrlRawStatusBack, m_ctrlStatusBarBack, _T("SB_BACK"));
        ReadLinkedRenderer(tmStatusBar, _T("BACK_EXT"), m_ctrlRawStatusBackExt, m_ctrlStatusBarBack_Ext,
                           _T("SB_BACK_EXT"));
        ReadLinkedImages(tmStatusBar, _T("PANEBORDER"), m_RawStatusBarPaneBorder, m_StatusBarPaneBorder,
                         _T("SB_PANEBRD"));
        ReadLinkedImages(tmStatusBar, _T("SIZEBOX"), m_RawStatusBarSizeBox, m_StatusBarSizeBox, _T("SB_SIZEBOX"));
        m_clrStatusBarText = m_clrMenuBarBtnText;
        m_clrStatusBarTextDisabled = m_clrMenuBarBtnTextDisabled;
        m_clrExtenedStatusBarTextDisabled = m_clrMenuBarBtnTextDisabled;
        tmStatusBar.ReadColor(_T("TextNormal"), m_clrStatusBarText);
        tmStatusBar.ReadColor(_T("TextDisabled"), m_clrStatusBarTextDisabled);
        tmStatusBar.ReadColor(_T("TextExtendedDisabled"), m_clrExtenedStatusBarTextDisabled);
    }

    m_clrRawCaptionBarGradientLight = m_clrRawToolBarGradientLight;
    m_clrRawCaptionBarGradientDark = m_clrRawToolBarGradientDark;
    if (tm.ExtractTag(_T("CAPTIONBAR"), strSection)) {
        CQelPTagManager tmCaptionBar(strSection);
        tmCaptionBar.ReadColor(_T("GradientLight"), m_clrRawCaptionBarGradientLight);
        tmCaptionBar.ReadColor(_T("GradientDark"), m_clrRawCaptionBarGradientDark);
        tmCaptionBar.ReadColor(_T("TextNormal"), m_clrCaptionBarText);
        m_clrCaptionBarTextMsg = m_clrCaptionBarText;
        tmCaptionBar.ReadColor(_T("TextMessage"), m_clrCaptionBarTextMsg);
    }
}

void CQelPVisualManagerCarbon::ReadSkinTabs(const CString& strItem) {
    CQelPTagManager tm(strItem);
    tm.ReadColor(_T("TextColorActive"), m_clrTabTextActive);
    tm.ReadColor(_T("TextColorInactive"), m_clrTabTextInactive);
    const struct {
        LPCTSTR lpszKind;
        COLORREF* pRaw;
        TabColors* pColors;
    } kKinds[] = {{_T("3D"), m_clrRawTab3D, &m_Tab3D}, {_T("FLAT"), m_clrRawTabFlat, &m_TabFlat}};
    for (const auto& kind : kKinds) {
        CString strKind;
        if (!tm.ExtractTag(kind.lpszKind, strKind)) continue;
        CQelPTagManager tmKind(strKind);
        for (int i = 0; i < TabColorKeys; i++) tmKind.ReadColor(kCarbonTabColorKeys[i], kind.pRaw[i]);
        tmKind.ReadColor(_T("TextActive"), kind.pColors->clrTextActive);
        tmKind.ReadColor(_T("TextInactive"), kind.pColors->clrTextInactive);
    }
}

void CQelPVisualManagerCarbon::ReadSkinRibbon(const CString& strItem) {
    CQelPTagManager tm(strItem);
    CString strPanel;
    if (!tm.ExtractTag(_T("PANEL"), strPanel)) return;
    CQelPTagManager tmPanel(strPanel);
    CString strButtons;
    if (!tmPanel.ExtractTag(_T("BUTTONS"), strButtons)) return;
    CQelPTagManager tmButtons(strButtons);
    ReadStyleRenderer(tmButtons, _T("BUTTON_GROUP"), m_ctrlRibbonBtnGroupBox, _T("RB_BTN_GRP"));
    ReadLinkedRenderer(tmButtons, _T("BUTTON_PUSH"), m_ctrlRawRibbonBtnPush, m_ctrlRibbonBtnPush, _T("RB_BTN_PUSH"));
}
