// CQelPWinXPVisualManager: construction, the colour refresh and the small
// queries of the Windows-theme look.
#include "CQelPWinXPVisualManager.h"

#include "CQelPMenuImages.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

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
    : CQelPVisualManagerXP(bTemporary), m_clrGroupFill(QelNoColor), m_clrGroupText(QelNoColor)
{
    // The tasks pane keeps the plain look's metrics, which the XP look narrows.
    SetPlainTasksPaneMetrics();

    if (!bTemporary)
        g_QelGlobalData.RefreshSystemColors();

    CQelPWinXPVisualManager::OnUpdateSystemColors();
}

CQelPWinXPVisualManager::~CQelPWinXPVisualManager()
{
    // The hot-text glyphs were tinted for this look; leave them untinted.
    if (AfxGetResourceHandle() != NULL)
        CQelPMenuImages::SetColor(kHotTextGlyphs, QelNoColor);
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

    m_clrGroupFill = QelNoColor;
    m_clrGroupText = QelNoColor;

    if (m_pfGetThemeColor == NULL)
        return;

    // A colour the theme does not hold keeps its system value.
    auto read = [this](HTHEME hTheme, int nPart, int nProp, COLORREF& clr) {
        COLORREF clrTheme = 0;
        if (SUCCEEDED(m_pfGetThemeColor(hTheme, nPart, 0, nProp, &clrTheme)))
            clr = clrTheme;
    };

    // Which theme colour lands where: toolbar buttons give the theme colours
    // of the display record, push buttons its button colours.
    QelGlobalData& gd = g_QelGlobalData;
    const struct {
        int nProp;
        COLORREF* pToolBar;
        COLORREF* pButton;
    } kColors[] = {
        {kPropText, &gd.clrThemeText, &gd.clrBtnText},
        {kPropFill, &gd.clrThemeFace, &gd.clrBtnFace},
        {kPropSys3DLight, &gd.clrThemeLight, NULL},
        {kPropEdgeLight, NULL, &gd.clrBtnLight},
        {kPropEdgeHighlight, &gd.clrThemeHilite, &gd.clrBtnHilite},
        {kPropEdgeShadow, &gd.clrThemeShadow, &gd.clrBtnShadow},
        {kPropEdgeDkShadow, &gd.clrThemeDkShadow, &gd.clrBtnDkShadow},
    };
    for (const auto& c : kColors)
    {
        if (m_hThemeToolBar != NULL && c.pToolBar != NULL)
            read(m_hThemeToolBar, kToolBarButton, c.nProp, *c.pToolBar);
        if (m_hThemeButton != NULL && c.pButton != NULL)
            read(m_hThemeButton, kPushButton, c.nProp, *c.pButton);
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
