// CQelPWinXPVisualManager: construction, the colour refresh and the small
// queries of the Windows-theme look.
#include "CQelPMenuImages.h"
#include "CQelPWinXPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"

IMPLEMENT_DYNCREATE(CQelPWinXPVisualManager, CQelPVisualManagerXP)

BOOL CQelPWinXPVisualManager::s_bThemedTabs = FALSE;

namespace {

// The menu-glyph variant tinted with the hot-text colour.
const int kHotTextGlyphs = 5;

}  // namespace

CQelPWinXPVisualManager::CQelPWinXPVisualManager(BOOL bTemporary)
    : CQelPVisualManagerXP(bTemporary), m_clrGroupFill(QelNoColor), m_clrGroupText(QelNoColor) {
    // The tasks pane keeps the plain look's metrics, which the XP look narrows.
    SetPlainTasksPaneMetrics();

    if (!bTemporary) g_QelGlobalData.RefreshSystemColors();

    CQelPWinXPVisualManager::OnUpdateSystemColors();
}

CQelPWinXPVisualManager::~CQelPWinXPVisualManager() {
    // The hot-text glyphs were tinted for this look; leave them untinted.
    if (AfxGetResourceHandle() != NULL) CQelPMenuImages::SetColor(kHotTextGlyphs, QelNoColor);
}

void CQelPWinXPVisualManager::OnUpdateSystemColors() {
    CQelPVisualManagerXP::OnUpdateSystemColors();

    // Highlighted images are shadowed only while no Windows theme draws them.
    m_bImageShadowOnHighlight = TRUE;

    OpenThemes();

    if (AfxGetResourceHandle() != NULL) CQelPMenuImages::SetColor(kHotTextGlyphs, g_QelGlobalData.clrHotText);

    if (m_hThemeWindow != NULL) m_bImageShadowOnHighlight = FALSE;

    m_clrGroupFill = QelNoColor;
    m_clrGroupText = QelNoColor;

    if (m_pfGetThemeColor == NULL) return;

    // A colour the theme does not hold keeps its system value.
    auto read = [this](HTHEME hTheme, int nPart, int nProp, COLORREF& clr) {
        COLORREF clrTheme = 0;
        if (SUCCEEDED(m_pfGetThemeColor(hTheme, nPart, QelThemeAnyState, nProp, &clrTheme))) clr = clrTheme;
    };

    // Which theme colour lands where: toolbar buttons give the theme colours
    // of the display record, push buttons its button colours.
    QelGlobalData& gd = g_QelGlobalData;
    const struct {
        int nProp;
        COLORREF* pToolBar;
        COLORREF* pButton;
    } kColors[] = {
        {TMT_TEXTCOLOR, &gd.clrThemeText, &gd.clrBtnText},
        {TMT_FILLCOLOR, &gd.clrThemeFace, &gd.clrBtnFace},
        {TMT_LIGHT3D, &gd.clrThemeLight, NULL},  // the system colour of the light 3-D edge
        {TMT_EDGELIGHTCOLOR, NULL, &gd.clrBtnLight},
        {TMT_EDGEHIGHLIGHTCOLOR, &gd.clrThemeHilite, &gd.clrBtnHilite},
        {TMT_EDGESHADOWCOLOR, &gd.clrThemeShadow, &gd.clrBtnShadow},
        {TMT_EDGEDKSHADOWCOLOR, &gd.clrThemeDkShadow, &gd.clrBtnDkShadow},
    };
    for (const auto& c : kColors) {
        if (m_hThemeToolBar != NULL && c.pToolBar != NULL) read(m_hThemeToolBar, TP_BUTTON, c.nProp, *c.pToolBar);
        if (m_hThemeButton != NULL && c.pButton != NULL) read(m_hThemeButton, BP_PUSHBUTTON, c.nProp, *c.pButton);
    }
    if (m_hThemeExplorerBar != NULL) {
        read(m_hThemeExplorerBar, EBP_NORMALGROUPBACKGROUND, TMT_FILLCOLOR, m_clrGroupFill);
        read(m_hThemeExplorerBar, EBP_NORMALGROUPBACKGROUND, TMT_TEXTCOLOR, m_clrGroupText);
    }
}

BOOL CQelPWinXPVisualManager::IsWindowsThemeUsed() { return m_hThemeWindow != NULL; }

COLORREF CQelPWinXPVisualManager::GetMenuBackgroundColor() { return ::GetSysColor(COLOR_MENU); }

BOOL CQelPWinXPVisualManager::UsesMenuGutter() { return m_hThemeMenu != NULL; }

int CQelPWinXPVisualManager::GetDockingCaptionExtraHeight() { return g_QelGlobalData.bIsVistaPlus ? 0 : 3; }

CSize CQelPWinXPVisualManager::GetCaptionButtonExtraBorder() {
    if (m_hThemeWindow == NULL) return CSize(0, 0);
    const int n = g_QelGlobalData.bIsWin8Plus ? 5 : 1;
    return CSize(n, n);
}

CSize CQelPWinXPVisualManager::GetButtonExtraBorder() { return m_hThemeWindow != NULL ? CSize(2, 2) : CSize(0, 0); }

BOOL CQelPWinXPVisualManager::DrawThemePartChecked(HTHEME hTheme, CDC* pDC, int nPart, int nState, const RECT* pRect) {
    if (hTheme == NULL || m_pfDrawThemeBackground == NULL) return FALSE;
    return SUCCEEDED(
        m_pfDrawThemeBackground(hTheme, pDC != NULL ? pDC->GetSafeHdc() : NULL, nPart, nState, pRect, NULL));
}

void CQelPWinXPVisualManager::OnFillPopupMenuBackground(CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    ::FillRect(pDC->GetSafeHdc(), &rect, ::GetSysColorBrush(COLOR_MENU));
}
