// CQelPVisualManager2007: the class-wide style selection, construction and
// destruction, the colour set-up that loads the style's description, the
// bitmap-look predicates and the planner colour derivations.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPScrollBar.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

IMPLEMENT_DYNCREATE(CQelPVisualManager2007, CQelPVisualManager2003)

int CQelPVisualManager2007::m_Style = 0;
HINSTANCE CQelPVisualManager2007::m_hinstRes = NULL;
BOOL CQelPVisualManager2007::m_bAutoFreeRes = FALSE;
CString CQelPVisualManager2007::m_strStylePrefix;
COLORREF CQelPVisualManager2007::m_clrBase = QelNoColor;
COLORREF CQelPVisualManager2007::m_clrTarget = QelNoColor;
int CQelPVisualManager2007::m_nStyleReads = 0;

namespace {

// The type of the style descriptions and their common name part.
const LPCTSTR kStyleResourceType = _T("STYLE_XML");
const LPCTSTR kStyleResourceBase = _T("IDX_Qel_OFFICE2007_STYLE");

// The style type of a description that gives none.
const int kStyleTypeDefault = 20;

// The variants of the shared menu glyphs (0 base ... 5 black).
const int kMenuGlyphVariants = 6;

// A module handle of a loaded module (values up to 32 are load errors).
BOOL IsLoadedStyleModule(HINSTANCE hinst) { return (UINT_PTR)hinst > 32; }

// Makes the style's module the resource handle for a scope and puts the
// previous one back on every path out of it.
class StyleResourceHandleScope {
public:
    explicit StyleResourceHandleScope(HINSTANCE hinstStyle) : m_hinstOld(AfxGetResourceHandle()) {
        if (hinstStyle != NULL) AfxSetResourceHandle(hinstStyle);
    }
    ~StyleResourceHandleScope() { AfxSetResourceHandle(m_hinstOld); }
    StyleResourceHandleScope(const StyleResourceHandleScope&) = delete;
    StyleResourceHandleScope& operator=(const StyleResourceHandleScope&) = delete;

private:
    HINSTANCE m_hinstOld;
};

// The tag manager's hue translation set for a scope, -1 and -1 after it.
class StyleHueScope {
public:
    StyleHueScope(COLORREF clrSource, COLORREF clrTarget) {
        CQelPTagManager::m_clrHueSource = clrSource;
        CQelPTagManager::m_clrHueTarget = clrTarget;
    }
    ~StyleHueScope() {
        CQelPTagManager::m_clrHueSource = QelNoColor;
        CQelPTagManager::m_clrHueTarget = QelNoColor;
    }
    StyleHueScope(const StyleHueScope&) = delete;
    StyleHueScope& operator=(const StyleHueScope&) = delete;
};

// A colour with its HSV saturation and value scaled, the hue kept; both at
// most 1.0.
COLORREF ScalePlannerSaturationValue(COLORREF clr, double dblSaturation, double dblValue) {
    double H = 0, S = 0, V = 0;
    CQelPDrawManager::RgbToHsv(clr, &H, &S, &V);
    return CQelPDrawManager::HsvToRgb(H, std::min(1.0, S * dblSaturation), std::min(1.0, V * dblValue));
}

}  // namespace

CQelPVisualManager2007::CQelPVisualManager2007()
    : m_clrDlgBackground(QelNoColor),
      m_clrDlgButtonsArea(QelNoColor),
      m_bToolTipParams(FALSE),
      m_clrAppCaptionActiveStart(QelNoColor),
      m_clrAppCaptionActiveFinish(QelNoColor),
      m_clrAppCaptionInactiveStart(QelNoColor),
      m_clrAppCaptionInactiveFinish(QelNoColor),
      m_clrAppCaptionActiveText(QelNoColor),
      m_clrAppCaptionInactiveText(QelNoColor),
      m_clrAppCaptionActiveTitleText(QelNoColor),
      m_clrAppCaptionInactiveTitleText(QelNoColor),
      m_bNcTextCenter(FALSE),
      m_clrMainClientArea(QelNoColor),
      m_clrMenuLight(QelNoColor),
      m_clrMenuRarely(QelNoColor),
      m_clrMenuSeparator1(QelNoColor),
      m_clrMenuSeparator2(QelNoColor),
      m_clrMenuGroupBack(QelNoColor),
      m_clrMenuGroupText(QelNoColor),
      m_clrMenuText(QelNoColor),
      m_clrMenuTextHighlighted(QelNoColor),
      m_clrMenuTextDisabled(QelNoColor),
      m_clrToolBarBtnText(QelNoColor),
      m_clrToolBarBtnTextHighlighted(QelNoColor),
      m_clrToolBarBtnTextDisabled(QelNoColor),
      m_clrMenuBarGradientLight(QelNoColor),
      m_clrMenuBarGradientDark(QelNoColor),
      m_clrMenuBarGradientVertLight(QelNoColor),
      m_clrMenuBarGradientVertDark(QelNoColor),
      m_clrMenuBarBtnText(QelNoColor),
      m_clrMenuBarBtnTextHighlighted(QelNoColor),
      m_clrMenuBarBtnTextDisabled(QelNoColor),
      m_clrStatusBarText(QelNoColor),
      m_clrStatusBarTextDisabled(QelNoColor),
      m_clrExtenedStatusBarTextDisabled(QelNoColor),
      m_clrCaptionBarGradientLight(QelNoColor),
      m_clrCaptionBarGradientDark(QelNoColor),
      m_clrCaptionBarText(QelNoColor),
      m_clrCaptionBarTextMsg(QelNoColor),
      m_clrEditBorder(QelNoColor),
      m_clrEditBorderHighlighted(QelNoColor),
      m_clrEditBorderDisabled(QelNoColor),
      m_clrEditSelection(QelNoColor),
      m_clrComboBorder(QelNoColor),
      m_clrComboBorderHighlighted(QelNoColor),
      m_clrComboBorderDisabled(QelNoColor),
      m_clrComboBorderPressed(QelNoColor),
      m_clrComboSelection(QelNoColor),
      m_clrTabTextActive(QelNoColor),
      m_clrTabTextInactive(QelNoColor),
      m_clrTabTextHighlighted(QelNoColor),
      m_clrRibbonCategoryTabTextActive(QelNoColor),
      m_clrRibbonEditBorder(QelNoColor),
      m_clrRibbonEditBorderHighlighted(QelNoColor),
      m_clrRibbonEditBorderDisabled(QelNoColor),
      m_clrRibbonEditBorderPressed(QelNoColor),
      m_clrRibbonEditSelection(QelNoColor),
      m_clrRibbonMainBack(QelStyleColorUnset),
      m_clrRibbonKeyTipText(QelNoColor),
      m_clrRibbonKeyTipTextDisabled(QelNoColor),
      m_clrPlannerNcArea(QelNoColor),
      m_clrPlannerNcLine(QelNoColor),
      m_clrPlannerNcText(QelNoColor),
      m_clrPlannerTodayBorder(QelNoColor),
      m_clrGridHeaderSeparator(QelNoColor),
      m_clrGridLeftOffset(QelNoColor),
      m_clrGridGroupLine(QelNoColor),
      m_clrGridGroupSubLine(QelNoColor),
      m_clrOutlookCaptionText(QelNoColor),
      m_clrPopupGradientLight(QelNoColor),
      m_clrPopupGradientDark(QelNoColor),
      m_pNcPaintWnd(NULL),
      m_bLoaded(FALSE),
      m_nType(kStyleTypeDefault),
      m_nTintedGlyphs(0) {
    for (int i = 0; i < TaskGroupKinds; i++) {
        m_clrTaskCaptionHighlightedDark[i] = m_clrTaskCaptionHighlightedLight[i] = QelNoColor;
        m_clrTaskCaptionText[i] = m_clrTaskCaptionTextHighlighted[i] = QelNoColor;
    }
    COLORREF* const kColorArrays[][2] = {
        {m_clrRibbonEdit, m_clrRibbonEdit + 4},
        {m_clrRibbonHyperlink, m_clrRibbonHyperlink + 2},
        {m_clrRibbonStatusbarHyperlink, m_clrRibbonStatusbarHyperlink + 2},
        {m_clrPlannerTodayCaption, m_clrPlannerTodayCaption + 4},
        {m_clrOutlookPageText, m_clrOutlookPageText + 3},
        {m_clrCalculatorText, m_clrCalculatorText + 3},
    };
    for (const auto& range : kColorArrays) std::fill(range[0], range[1], QelNoColor);
    // The style is loaded by the colour set-up the creator of the active look
    // runs on the finished object, not here.
}

CQelPVisualManager2007::~CQelPVisualManager2007() {
    // The style selection survives the manager; its module and prefix do not.
    const int nStyle = m_Style;
    ReleaseStyleResources();
    m_Style = nStyle;

    // The shared menu glyphs lose the tints of this look's style: each
    // variant it tinted gets its own tint back (variant 0 in any case).
    if (AfxGetResourceHandle() != NULL) {
        for (int nVariant = 0; nVariant < kMenuGlyphVariants; nVariant++)
            if (nVariant == 0 || (m_nTintedGlyphs & (1u << nVariant)) != 0) CQelPMenuImages::ResetColor(nVariant);
    }
}

// ---------------------------------------------------------------------------
// Class-wide style selection

BOOL CQelPVisualManager2007::SetStyle(int nStyle, HINSTANCE /*hinstRes*/) {
    CQelPVisualManager* pActive = CQelPVisualManager::GetInstance();
    if (pActive == NULL || !pActive->IsKindOf(RUNTIME_CLASS(CQelPVisualManager2007))) {
        // Kept for a 2007 look installed later.
        m_Style = nStyle;
        return TRUE;
    }
    if (nStyle == m_Style && IsLoadedStyleModule(m_hinstRes)) return TRUE;

    HINSTANCE hinst = AfxGetResourceHandle();
    if (::FindResource(hinst, GetStyleResourceName(nStyle), kStyleResourceType) == NULL) return FALSE;

    ReleaseStyleResources();
    m_Style = nStyle;
    SetResourceInstance(hinst);
    return TRUE;
}

CString CQelPVisualManager2007::GetStyleResourceName(int nStyle) {
    static const LPCTSTR kPrefixes[] = {_T("BLUE_"), _T("BLACK_"), _T("AQUA_"), _T("SILVER_")};
    CString strName;
    if (nStyle >= 0 && nStyle < (int)(sizeof(kPrefixes) / sizeof(kPrefixes[0]))) strName = kPrefixes[nStyle];
    return strName + kStyleResourceBase;
}

void CQelPVisualManager2007::SetResourceInstance(HINSTANCE hinstRes) {
    m_bAutoFreeRes = FALSE;
    if (hinstRes == m_hinstRes) return;
    m_hinstRes = hinstRes;

    CQelPVisualManager* pActive = CQelPVisualManager::GetInstance();
    if (pActive != NULL && pActive->IsKindOf(RUNTIME_CLASS(CQelPVisualManager2007))) pActive->OnUpdateSystemColors();
}

void CQelPVisualManager2007::ReleaseStyleResources() {
    if (m_bAutoFreeRes && IsLoadedStyleModule(m_hinstRes)) ::FreeLibrary(m_hinstRes);
    m_bAutoFreeRes = FALSE;
    m_hinstRes = NULL;
    m_Style = 0;
    m_strStylePrefix.Empty();
}

CString CQelPVisualManager2007::MakeResourceID(LPCTSTR lpszID) {
    CString strID(lpszID);
    return m_strStylePrefix.IsEmpty() ? strID : m_strStylePrefix + strID;
}

// ---------------------------------------------------------------------------
// Colour set-up

void CQelPVisualManager2007::OnUpdateSystemColors() {
    ResetStyle();
    CQelPVisualManager2003::OnUpdateSystemColors();

    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.bIsWin9x || !gd.bIsWin98Plus || gd.bIsHighContrastWhite || gd.bIsHighContrastBlack || gd.nBitsPerPixel <= 8)
        return;

    m_nPopupMenuBorderSize = 1;

    if (m_hinstRes == NULL) {
        // Finding the style in the module's own resources stores its handle,
        // and storing it runs the active look's set-up once more. When this
        // look is the active one that run has read the style into it and the
        // description is not read a second time; any other look reads it here.
        const int nReads = m_nStyleReads;
        SetStyle(m_Style);
        if (m_nStyleReads != nReads && CQelPVisualManager::GetInstance() == this) return;
    }
    LoadStyle(GetStyleResourceName(m_Style));
}

BOOL CQelPVisualManager2007::LoadStyle(LPCTSTR lpszResourceName, int nDefaultType, BOOL* pbFound) {
    m_nStyleReads++;
    if (pbFound != NULL) *pbFound = FALSE;

    StyleResourceHandleScope resources(m_hinstRes);
    StyleHueScope hue(m_clrBase, m_clrTarget);

    CQelPTagManager tm;
    if (!tm.LoadFromResource(lpszResourceName, kStyleResourceType)) return m_bLoaded;
    if (pbFound != NULL) *pbFound = TRUE;

    m_nType = nDefaultType;
    CString strStyle;
    if (!tm.ExtractTag(_T("STYLE"), strStyle)) return m_bLoaded;
    tm.SetBuffer(strStyle);
    m_bLoaded = ReadStyleRoot(tm);
    return m_bLoaded;
}

// ---------------------------------------------------------------------------
// Predicates

BOOL CQelPVisualManager2007::IsBitmapLookActive() const {
    const QelGlobalData& gd = g_QelGlobalData;
    return gd.nBitsPerPixel > 8 && !gd.bIsHighContrastBlack && !gd.bIsHighContrastWhite && m_bLoaded;
}

BOOL CQelPVisualManager2007::IsOwnerDrawScrollBar() { return IsBitmapLookActive(); }

BOOL CQelPVisualManager2007::IsOwnerDrawnFrame() {
    return IsBitmapLookActive() && !g_QelGlobalData.IsDwmCompositionEnabled();
}

BOOL CQelPVisualManager2007::IsOwnerDrawnChildCaption() { return IsOwnerDrawnFrame(); }

BOOL CQelPVisualManager2007::UsesOwnerDrawSeparator(CWnd* /*pWndStatic*/) { return IsBitmapLookActive(); }

BOOL CQelPVisualManager2007::IsSmallSystemButtons() { return FALSE; }

void CQelPVisualManager2007::SetPlannerCellState(BOOL bIsToday, BOOL bIsSelected) {
    m_nPlannerDrawState1 = bIsToday;
    m_nPlannerDrawState2 = bIsSelected;
}

BOOL CQelPVisualManager2007::ScrollBarHasOwnColors(const CQelPScrollBar* pScrollBar) {
    if (pScrollBar == NULL) return FALSE;
    const CQelPScrollBarColorTheme& colors = pScrollBar->m_ColorTheme;
    return colors.m_clrFace != QelNoColor || colors.m_clrButton != QelNoColor;
}

// ---------------------------------------------------------------------------
// Planner colours

COLORREF CQelPVisualManager2007::MakePlannerColor(COLORREF clr, BOOL bFlagA, BOOL bFlagB) {
    if (bFlagB) return ScalePlannerSaturationValue(clr, 0.77, 1.03);
    if (bFlagA) return ScalePlannerSaturationValue(clr, 0.2, 1.14);
    return ScalePlannerSaturationValue(clr, 0.34, 1.12);
}

COLORREF CQelPVisualManager2007::MakePlannerSelectedColor(COLORREF clr, BOOL bFlag) {
    return bFlag ? MakePlannerColor(clr, TRUE, FALSE) : MakePlannerColor(clr, FALSE, TRUE);
}

COLORREF CQelPVisualManager2007::MakePlannerDarkColor(COLORREF clr) {
    return ScalePlannerSaturationValue(clr, 1.88, 0.56);
}

COLORREF CQelPVisualManager2007::MakePlannerSeparatorColor(COLORREF clr) {
    return ScalePlannerSaturationValue(clr, 1.6, 0.85);
}

COLORREF CQelPVisualManager2007::MakePlannerWhite(COLORREF /*clr*/) { return RGB(255, 255, 255); }

COLORREF CQelPVisualManager2007::ScalePlannerColor(COLORREF clr, double dblSaturation, double dblValue) {
    return ScalePlannerSaturationValue(clr, dblSaturation, dblValue);
}
