// CQelPVisualManagerVS2008: construction, the Vista-look bar colours and the
// small queries. Its drawing lives in the VS2008 look's drawing sources.
#include "CQelPVisualManagerVS2008.h"

#include "CQelPDrawManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPVisualManagerVS2008, CQelPVisualManagerVS2005)

namespace {

const int kEdgeHighlightColor = 3805;
const int kGradientColor2 = 3811;

}  // namespace

CQelPVisualManagerVS2008::CQelPVisualManagerVS2008()
{
    bConnectMenuToParent = FALSE;
    bMenuButtonShadow = FALSE;
    bVistaLook = FALSE;
    CQelPVisualManagerVS2008::OnUpdateSystemColors();
}

CQelPVisualManagerVS2008::~CQelPVisualManagerVS2008()
{
}

void CQelPVisualManagerVS2008::OnUpdateSystemColors()
{
    typedef QelThemeColorSource TS;

    bVistaLook = g_QelGlobalData.bIsVistaPlus && IsThemeClassOpen(TS::ExplorerBar) && IsFlatColorDisplay();

    CQelPVisualManagerVS2005::OnUpdateSystemColors();

    if (!bVistaLook || (m_pThemeColorSource == NULL && m_pfGetThemeColor == NULL))
        return;

    clrMenuLight = ::GetSysColor(COLOR_MENU);
    MakeSolidBrush(brMenuLight, clrMenuLight);

    ThemeColor(TS::ExplorerBar, 0, 0, kEdgeHighlightColor, clrToolBarGradientLight);
    ThemeColor(TS::ExplorerBar, 0, 0, kGradientColor2, clrToolBarGradientDark);

    clrBarGradientDark = CQelPDrawManager::MixColorsWeighted(clrToolBarGradientDark, clrToolBarGradientLight, 1.0, 2, 1);
    clrBarGradientLight = clrToolBarGradientVertLight = clrToolBarGradientLight;
    clrToolBarGradientVertDark = CQelPDrawManager::ScaleColorPercent(clrToolBarGradientDark, 98);
    clrCustomizeButtonGradientDark = clrBarGradientDark;
    clrCustomizeButtonGradientLight = clrToolBarGradientDark;
    clrToolBarBottomLine = CQelPDrawManager::ScaleColorPercent(clrToolBarGradientDark, 85);
    clrToolBarGradientMedium =
        CQelPDrawManager::MixColorsWeighted(clrToolBarGradientDark, clrToolBarGradientLight, 0.92, 1, 1);

    MakeSolidBrush(brBarBackground, clrToolBarGradientLight);
    MakeSolidBrush(brToolBarGradientLight, clrToolBarGradientLight);
    MakeSolidPen(penBottomLine, clrToolBarBottomLine);
    MakeSolidPen(penGridExpandBoxLight, CQelPDrawManager::ScaleColorPercent(clrToolBarBottomLine, 210));
    MakeSolidPen(penGridExpandBoxDark, CQelPDrawManager::ScaleColorPercent(clrToolBarBottomLine, 75));
}

int CQelPVisualManagerVS2008::GetSmartDockingStyle()
{
    if (g_QelGlobalData.bIsVistaPlus && g_QelGlobalData.pfnSetLayeredWindowAttributes != NULL &&
        IsFlatColorDisplay())
    {
        return 2;
    }
    return 1;
}

CRect CQelPVisualManagerVS2008::GetMenuButtonMargins()
{
    return CRect(4, 2, 0, 2);
}
