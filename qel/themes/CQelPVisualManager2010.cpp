// CQelPVisualManager2010: the style selection, the lifecycle and colour
// set-up, the reading of the 2010 members, the main-button colour and the
// backstage separator.
#include "CQelPControlRendererInfo.h"
#include "CQelPDrawManager.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManager2010.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

IMPLEMENT_DYNCREATE(CQelPVisualManager2010, CQelPVisualManager2007)

int CQelPVisualManager2010::m_Style2010 = 1;

namespace {

const LPCTSTR kStyleResourceType2010 = _T("STYLE_XML");
const LPCTSTR kStyleResourceBase2010 = _T("IDX_Qel_OFFICE2010_STYLE");

// The version number a 2010 description carries, and the style type of one
// that gives none.
const int kStyleVersionNumber2010 = 2010;
const int kStyleTypeDefault2010 = 30;
const int kStyleTypeTens2010 = 10;

// The colour of the style images a main-button colour replaces.
const COLORREF kMainButtonTintSource2010 = RGB(0x00, 0x00, 0xC0);

// The image-name part of each context colour, red to violet.
const LPCTSTR kContextColorPrefixes2010[CQelPVisualManager2007::RibbonContextColors] = {
    _T("RB_CTX_R_"), _T("RB_CTX_O_"), _T("RB_CTX_Y_"), _T("RB_CTX_G_"),
    _T("RB_CTX_B_"), _T("RB_CTX_I_"), _T("RB_CTX_V_"),
};

BOOL IsLoadedStyleModule2010(HINSTANCE hinst) { return (UINT_PTR)hinst > 32; }

// A renderer made from shared geometry and its own image; none for a
// geometry that was not given.
void CreateContextRenderer2010(CQelPControlRenderer& renderer, CQelPControlRendererInfo& params,
                               const CString& strImage) {
    if (params.m_rectImage.IsRectEmpty()) return;
    params.SetResourceID(strImage);
    renderer.Create(params, FALSE);
}

}  // namespace

CQelPVisualManager2010::CQelPVisualManager2010()
    : m_clrBackstageText(QelNoColor),
      m_clrBackstageTextHighlighted(QelNoColor),
      m_clrBackstageTextActive(QelNoColor),
      m_clrBackstageTextDisabled(QelNoColor) {
    // Panel captions of the 2010 ribbon keep the caption band's colours.
    m_bScenicPanelCaptionText = FALSE;
}

CQelPVisualManager2010::~CQelPVisualManager2010() {
    // Both looks' style numbers survive the manager.
    const int nStyle2007 = CQelPVisualManager2007::GetStyle();
    const int nStyle2010 = m_Style2010;
    ReleaseStyleResources();
    m_Style = nStyle2007;
    m_Style2010 = nStyle2010;
}

// ---------------------------------------------------------------------------
// Class-wide style selection

BOOL CQelPVisualManager2010::SetStyle(int nStyle, HINSTANCE /*hinstRes*/) {
    CQelPVisualManager* pActive = CQelPVisualManager::GetInstance();
    if (pActive == NULL || !pActive->IsKindOf(RUNTIME_CLASS(CQelPVisualManager2010))) {
        m_Style2010 = nStyle;
        return TRUE;
    }
    if (nStyle == m_Style2010 && IsLoadedStyleModule2010(m_hinstRes)) return TRUE;

    HINSTANCE hinst = AfxGetResourceHandle();
    if (::FindResource(hinst, GetStyleResourceName(nStyle), kStyleResourceType2010) == NULL) return FALSE;

    ReleaseStyleResources();
    m_Style2010 = nStyle;
    SetResourceInstance(hinst);
    return TRUE;
}

CString CQelPVisualManager2010::GetStyleResourceName(int nStyle) {
    static const LPCTSTR kPrefixes[] = {_T("BLUE_"), _T("SILVER_"), _T("BLACK_")};
    CString strName;
    if (nStyle >= 0 && nStyle < (int)(sizeof(kPrefixes) / sizeof(kPrefixes[0]))) strName = kPrefixes[nStyle];
    return strName + kStyleResourceBase2010;
}

void CQelPVisualManager2010::SetResourceInstance(HINSTANCE hinstRes) {
    m_bAutoFreeRes = FALSE;
    if (hinstRes == m_hinstRes) return;
    m_hinstRes = hinstRes;

    CQelPVisualManager* pActive = CQelPVisualManager::GetInstance();
    if (pActive != NULL && pActive->IsKindOf(RUNTIME_CLASS(CQelPVisualManager2010))) pActive->OnUpdateSystemColors();
}

void CQelPVisualManager2010::ReleaseStyleResources() {
    CQelPVisualManager2007::ReleaseStyleResources();
    m_Style2010 = 1;
}

// ---------------------------------------------------------------------------
// Colour set-up

void CQelPVisualManager2010::OnUpdateSystemColors() {
    ResetStyle();
    CQelPVisualManager2003::OnUpdateSystemColors();

    QelGlobalData& gd = g_QelGlobalData;
    if (gd.bIsWin9x || !gd.bIsWin98Plus || gd.bIsHighContrastWhite || gd.bIsHighContrastBlack || gd.nBitsPerPixel <= 8)
        return;

    m_nPopupMenuBorderSize = 1;

    if (m_hinstRes == NULL) {
        // Storing the module found runs the active look's set-up once more.
        // When this look is the active one that run has read the style into
        // it; any other look reads it here.
        const int nReads = m_nStyleReads;
        CQelPVisualManager2010::SetStyle(m_Style2010);
        if (m_nStyleReads != nReads && CQelPVisualManager::GetInstance() == this) return;
    }
    BOOL bFound = FALSE;
    LoadStyle(GetStyleResourceName(m_Style2010), kStyleTypeDefault2010, &bFound);
    if (!bFound) return;

    // The light brush follows the toolbar's light gradient, the slider's
    // ticks the theme's shadow.
    MakeSolidBrush(m_brLight, clrToolBarGradientLight);
    m_clrSliderTic = gd.clrThemeShadow;
}

void CQelPVisualManager2010::ResetStyle() {
    CQelPControlRenderer* const renderers[] = {
        &m_ctrlRibbonCategoryTabFrame, &m_ctrlRibbonPanelBack,     &m_ctrlRibbonBtnGroupSeparator,
        &m_ctrlBackstageBtn,           &m_ctrlBackstageBtnView,    &m_ctrlBackstagePanel,
        &m_ctrlBackstagePushBtn,       &m_ctrlRibbonBtnMainTinted, &m_ctrlBackstageBtnTinted,
        &m_ctrlBackstageBtnViewTinted, &m_ctrlOutlookWndBar,
    };
    for (CQelPControlRenderer* pRenderer : renderers) pRenderer->CleanUp();
    CQelPToolBarImages* const images[] = {&m_BackstageViewIcon, &m_BackstageListIcon, &m_BackstageSeparatorH,
                                          &m_BackstageSeparatorV, &m_RibbonBtnMinimizeIcon};
    for (CQelPToolBarImages* pImages : images) pImages->Clear();
    for (CContextColorSet2010& set : m_ContextColors2010) {
        set.m_ctrlSeparator.CleanUp();
        set.m_ctrlPanel.CleanUp();
        set.m_ctrlTabGlow.CleanUp();
        set.m_cachePanel.Clear();
    }
    m_cacheRibbonPanelBack.Clear();
    m_clrBackstageText = m_clrBackstageTextHighlighted = QelNoColor;
    m_clrBackstageTextActive = m_clrBackstageTextDisabled = QelNoColor;
    CQelPVisualManager2007::ResetStyle();
}

// ---------------------------------------------------------------------------
// Reading

BOOL CQelPVisualManager2010::ReadStyleVersion(const CString& strItem) {
    if (strItem.IsEmpty()) return FALSE;
    CQelPTagManager tm(strItem);

    int nNumber = 0;
    tm.ReadInt(_T("NUMBER"), nNumber);
    if (nNumber != kStyleVersionNumber2010) return FALSE;

    if (tm.ReadInt(_T("TYPE"), m_nType) && m_nType < kStyleTypeTens2010) m_nType *= kStyleTypeTens2010;

    CString strPrefix;
    if (tm.ExtractTag(_T("ID_PREFIX"), strPrefix)) {
        strPrefix.Trim();
        m_strStylePrefix = strPrefix;
    }
    return TRUE;
}

BOOL CQelPVisualManager2010::ReadStyleRibbon(const CString& strItem) {
    if (!CQelPVisualManager2007::ReadStyleRibbon(strItem)) return FALSE;
    // The 2010 panel has one background over its whole height.
    m_ctrlRibbonPanelBackTop.CleanUp();
    m_ctrlRibbonPanelBackBottom.CleanUp();

    CQelPTagManager tm(strItem);
    CString strPart;
    if (tm.ExtractTag(_T("CATEGORY"), strPart)) {
        CQelPTagManager tmCategory(strPart);
        ReadStyleRenderer(tmCategory, _T("TAB_FRAME"), m_ctrlRibbonCategoryTabFrame, _T("RB_CAT_TAB_FRAME"));
    }
    if (tm.ExtractTag(_T("PANEL"), strPart)) {
        CQelPTagManager tmPanel(strPart);
        CString strSub;
        if (tmPanel.ExtractTag(_T("BACK"), strSub)) {
            CQelPTagManager tmBack(strSub);
            ReadStyleRenderer(tmBack, _T("FULL"), m_ctrlRibbonPanelBack, _T("RB_PNL_BACK"));
        }
        if (tmPanel.ExtractTag(_T("BUTTONS"), strSub)) {
            CQelPTagManager tmButtons(strSub);
            ReadStyleImages(tmButtons, _T("BUTTON_MINIMIZE_ICON"), m_RibbonBtnMinimizeIcon, _T("RB_BTN_MINIMIZE_ICON"));
            ReadStyleRenderer(tmButtons, _T("BUTTON_GROUP_SEPARATOR"), m_ctrlRibbonBtnGroupSeparator,
                              _T("RB_BTN_GRP_SEPARATOR"));
        }
    }
    if (tm.ExtractTag(_T("CONTEXT"), strPart)) {
        CQelPTagManager tmContext(strPart);
        CString strCategory;
        if (tmContext.ExtractTag(_T("CATEGORY"), strCategory)) {
            CQelPTagManager tmCategory(strCategory);
            CQelPControlRendererInfo paramsGlow, paramsSeparator, paramsPanel;
            CString strTab;
            if (tmCategory.ExtractTag(_T("TAB"), strTab)) {
                CQelPTagManager tmTab(strTab);
                tmTab.ReadControlRendererInfo(_T("GLOW"), paramsGlow);
            }
            tmCategory.ReadControlRendererInfo(_T("SEPARATOR"), paramsSeparator);
            tmCategory.ReadControlRendererInfo(_T("PANEL"), paramsPanel);
            for (int nColor = 0; nColor < RibbonContextColors; nColor++) {
                const CString strPrefix = MakeResourceID(kContextColorPrefixes2010[nColor]);
                CContextColorSet2010& set = m_ContextColors2010[nColor];
                CreateContextRenderer2010(set.m_ctrlSeparator, paramsSeparator, strPrefix + _T("CAT_SEPARATOR"));
                CreateContextRenderer2010(set.m_ctrlPanel, paramsPanel, strPrefix + _T("CAT_PANEL"));
                CreateContextRenderer2010(set.m_ctrlTabGlow, paramsGlow, strPrefix + _T("CAT_TAB_GLOW"));
            }
        }
    }

    // The backstage view writes like the toolbars unless it says otherwise.
    m_clrBackstageText = m_clrToolBarBtnText;
    m_clrBackstageTextHighlighted = m_clrToolBarBtnTextHighlighted;
    m_clrBackstageTextActive = m_clrToolBarBtnTextHighlighted;
    m_clrBackstageTextDisabled = m_clrToolBarBtnTextDisabled;
    if (tm.ExtractTag(_T("BACKSTAGE"), strPart)) {
        CQelPTagManager tmBackstage(strPart);
        ReadStyleRenderer(tmBackstage, _T("PANEL_BACK"), m_ctrlBackstagePanel, _T("RB_BS_PNL_BACK"));
        ReadStyleRenderer(tmBackstage, _T("BUTTON_NORMAL"), m_ctrlBackstageBtn, _T("RB_BS_BTN_NORMAL"));
        ReadStyleRenderer(tmBackstage, _T("BUTTON_VIEW"), m_ctrlBackstageBtnView, _T("RB_BS_BTN_VIEW"));
        ReadStyleImages(tmBackstage, _T("BUTTON_VIEW_ICON"), m_BackstageViewIcon, _T("RB_BS_BTN_VIEW_ICON"));
        ReadStyleImages(tmBackstage, _T("BUTTON_LIST_ICON"), m_BackstageListIcon, _T("RB_BS_BTN_LIST_ICON"));
        ReadStyleImages(tmBackstage, _T("SEPARATOR_HORZ"), m_BackstageSeparatorH, _T("RB_BS_SEP_H"));
        ReadStyleImages(tmBackstage, _T("SEPARATOR_VERT"), m_BackstageSeparatorV, _T("RB_BS_SEP_V"));
        ReadStyleRenderer(tmBackstage, _T("BUTTON_PUSH"), m_ctrlBackstagePushBtn, _T("RB_BS_BTN_PUSH"));
        if (tmBackstage.ReadColor(_T("TextNormal"), m_clrBackstageText))
            m_clrBackstageTextHighlighted = m_clrBackstageText;
        tmBackstage.ReadColor(_T("TextHighlighted"), m_clrBackstageTextHighlighted);
        tmBackstage.ReadColor(_T("TextActive"), m_clrBackstageTextActive);
        tmBackstage.ReadColor(_T("TextDisabled"), m_clrBackstageTextDisabled);
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// The main-button colour and the backstage separator

void CQelPVisualManager2010::SetMainButtonColor(COLORREF clr) {
    CQelPVisualManager::SetMainButtonColor(clr);
    m_ctrlRibbonBtnMainTinted.CleanUp();
    m_ctrlBackstageBtnTinted.CleanUp();
    m_ctrlBackstageBtnViewTinted.CleanUp();
}

CQelPControlRenderer& CQelPVisualManager2010::GetTintedRenderer(CQelPControlRenderer& style,
                                                                CQelPControlRenderer& tinted) {
    if (m_clrMainButton == QelNoColor || !style.IsValid()) return style;
    if (!tinted.IsValid()) {
        if (!style.CopyFrom(tinted)) {
            tinted.CleanUp();
            return style;
        }
        tinted.GetImages().RecolorImages(kMainButtonTintSource2010, m_clrMainButton);
    }
    return tinted;
}

void CQelPVisualManager2010::DrawBackstageSeparator(CDC* pDC, CRect rect, BOOL bHorz) {
    if (!IsBitmapLookActive() || !bHorz || pDC == NULL) {
        if (pDC != NULL) CQelPVisualManager2007::DrawSeparator(pDC, rect, bHorz);
        return;
    }
    if (g_bDrawOnGlass) {
        CQelPDrawManager(*pDC).DrawRect(rect, m_clrMenuSeparator2, QelNoColor);
    } else {
        CBrush brush(m_clrMenuSeparator2);
        pDC->FillRect(rect, &brush);
    }

    CRect rectBand = rect;
    rectBand.top += rect.Height() / 2 - 1;
    rectBand.bottom = rectBand.top + 1;
    const int cxTile = m_BackstageSeparatorH.GetImageSize().cx;
    if (m_BackstageSeparatorH.GetCount() == 0 || cxTile <= 0) return;

    const int cyTile = m_BackstageSeparatorH.GetImageSize().cy;
    CRect rectTile(rectBand.left, rectBand.top, rectBand.left + cxTile, rectBand.top + cyTile);
    for (; rectTile.right <= rectBand.right; rectTile.OffsetRect(cxTile, 0))
        m_BackstageSeparatorH.DrawEx(pDC, rectTile, 0);
    if (rectTile.left < rectBand.right) {
        // The remainder narrower than a tile, clipped to the band.
        const int nSaved = pDC->SaveDC();
        pDC->IntersectClipRect(rectBand);
        m_BackstageSeparatorH.DrawEx(pDC, rectTile, 0);
        pDC->RestoreDC(nSaved);
    }
}
