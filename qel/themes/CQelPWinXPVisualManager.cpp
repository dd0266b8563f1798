// CQelPWinXPVisualManager: construction, the colour refresh and the small
// queries of the Windows-theme look.
#include "CQelPWinXPVisualManager.h"

#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPWinXPVisualManager, CQelPVisualManagerXP)

BOOL CQelPWinXPVisualManager::s_bThemedTabs = FALSE;

namespace {

// Colour properties of the visual-styles schema.
const int kPropFill = 3802;
const int kPropText = 3803;
const int kPropEdgeLight = 3804;
const int kPropEdgeHighlight = 3805;
const int kPropEdgeShadow = 3806;
const int kPropEdgeDkShadow = 3807;
const int kPropSys3DLight = 1623;  // the system colour of the light 3-D edge

// Parts read by the colour refresh.
const int kToolBarButton = 1;
const int kPushButton = 1;
const int kExplorerNormalGroupBackground = 5;

// The menu-glyph variant tinted with the hot-text colour.
const int kHotTextGlyphs = 5;

}  // namespace

CQelPWinXPVisualManager::CQelPWinXPVisualManager(BOOL bTemporary)
    : CQelPVisualManagerXP(bTemporary), m_clrGroupFill((COLORREF)-1), m_clrGroupText((COLORREF)-1)
{
    // The tasks pane keeps the plain look's metrics, which the XP look narrows.
    m_nVertMargin = g_QelGlobalUtils.ScaleByDPI(12);
    m_nHorzMargin = g_QelGlobalUtils.ScaleByDPI(12);
    m_nGroupVertOffset = g_QelGlobalUtils.ScaleByDPI(15);
    m_nGroupCaptionHeight = g_QelGlobalUtils.ScaleByDPI(25);
    m_nGroupCaptionHorzOffset = g_QelGlobalUtils.ScaleByDPI(13);
    m_nGroupCaptionVertOffset = g_QelGlobalUtils.ScaleByDPI(7);
    m_nTasksIconHorzOffset = g_QelGlobalUtils.ScaleByDPI(12);
    m_nTasksIconVertOffset = g_QelGlobalUtils.ScaleByDPI(5);
    m_nTaskVertOffset = g_QelGlobalUtils.ScaleByDPI(4);
    m_bRibbonAppButtonFlag = TRUE;

    if (!bTemporary)
        g_QelGlobalData.RefreshSystemColors();

    CQelPWinXPVisualManager::OnUpdateSystemColors();
}

CQelPWinXPVisualManager::~CQelPWinXPVisualManager()
{
    // The hot-text glyphs were tinted for this look; leave them untinted.
    if (AfxGetResourceHandle() != NULL)
        CQelPMenuImages::SetColor(kHotTextGlyphs, (COLORREF)-1);
}

void CQelPWinXPVisualManager::OnUpdateSystemColors()
{
    CQelPVisualManagerXP::OnUpdateSystemColors();

    // Highlighted images are shadowed only while no Windows theme draws them.
    m_bImageShadowOnHighlight = TRUE;

    OpenThemes();

    if (AfxGetResourceHandle() != NULL)
        CQelPMenuImages::SetColor(kHotTextGlyphs, g_QelGlobalData.clrHotText);

    if (m_hThemeWindow != NULL)
        m_bImageShadowOnHighlight = FALSE;

    m_clrGroupFill = (COLORREF)-1;
    m_clrGroupText = (COLORREF)-1;

    if (m_pfGetThemeColor == NULL)
        return;

    // A colour the theme does not hold keeps its system value.
    auto read = [this](HTHEME hTheme, int nPart, int nProp, COLORREF& clr) {
        COLORREF clrTheme = 0;
        if (SUCCEEDED(m_pfGetThemeColor(hTheme, nPart, 0, nProp, &clrTheme)))
            clr = clrTheme;
    };

    QelGlobalData& gd = g_QelGlobalData;
    if (m_hThemeToolBar != NULL)
    {
        read(m_hThemeToolBar, kToolBarButton, kPropText, gd.clrThemeText);
        read(m_hThemeToolBar, kToolBarButton, kPropFill, gd.clrThemeFace);
        read(m_hThemeToolBar, kToolBarButton, kPropSys3DLight, gd.clrThemeLight);
        read(m_hThemeToolBar, kToolBarButton, kPropEdgeHighlight, gd.clrThemeHilite);
        read(m_hThemeToolBar, kToolBarButton, kPropEdgeShadow, gd.clrThemeShadow);
        read(m_hThemeToolBar, kToolBarButton, kPropEdgeDkShadow, gd.clrThemeDkShadow);
    }
    if (m_hThemeButton != NULL)
    {
        read(m_hThemeButton, kPushButton, kPropText, gd.clrBtnText);
        read(m_hThemeButton, kPushButton, kPropFill, gd.clrBtnFace);
        read(m_hThemeButton, kPushButton, kPropEdgeLight, gd.clrBtnLight);
        read(m_hThemeButton, kPushButton, kPropEdgeHighlight, gd.clrBtnHilite);
        read(m_hThemeButton, kPushButton, kPropEdgeShadow, gd.clrBtnShadow);
        read(m_hThemeButton, kPushButton, kPropEdgeDkShadow, gd.clrBtnDkShadow);
    }
    if (m_hThemeExplorerBar != NULL)
    {
        read(m_hThemeExplorerBar, kExplorerNormalGroupBackground, kPropFill, m_clrGroupFill);
        read(m_hThemeExplorerBar, kExplorerNormalGroupBackground, kPropText, m_clrGroupText);
    }
}

BOOL CQelPWinXPVisualManager::IsWindowsThemeUsed()
{
    return m_hThemeWindow != NULL;
}

COLORREF CQelPWinXPVisualManager::GetMenuBackgroundColor()
{
    return ::GetSysColor(COLOR_MENU);
}

BOOL CQelPWinXPVisualManager::UsesMenuGutter()
{
    return m_hThemeMenu != NULL;
}

int CQelPWinXPVisualManager::GetDockingCaptionExtraHeight()
{
    return g_QelGlobalData.bIsVistaPlus ? 0 : 3;
}

CSize CQelPWinXPVisualManager::GetCaptionButtonExtraBorder()
{
    if (m_hThemeWindow == NULL)
        return CSize(0, 0);
    const int n = g_QelGlobalData.bIsWin8Plus ? 5 : 1;
    return CSize(n, n);
}

CSize CQelPWinXPVisualManager::GetButtonExtraBorder()
{
    return m_hThemeWindow != NULL ? CSize(2, 2) : CSize(0, 0);
}

void CQelPWinXPVisualManager::OnFillPopupMenuBackground(CDC* pDC, CRect rect)
{
    if (pDC == NULL)
        return;
    ::FillRect(pDC->GetSafeHdc(), &rect, ::GetSysColorBrush(COLOR_MENU));
}
