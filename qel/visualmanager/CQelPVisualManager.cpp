// CQelPVisualManager: construction and destruction, the process-wide active
// instance and the class to create, the theme switch that re-skins every
// window, the colour update of the base look (slot 14), the core queries
// (slots 13-19) and the shared helpers.
//
// Ownership: GetInstance owns the instance it creates (DestroyInstance with
// TRUE deletes only that one); an instance the program constructs itself is
// the program's. Deleting any instance that is not temporary clears the
// active pointer, whichever instance it holds; the next GetInstance then
// makes the look anew.
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "QelVisualManagerNeighbours.h"

IMPLEMENT_DYNCREATE(CQelPVisualManager, CQelPWinXPThemeManager)

CQelPVisualManager* g_pActiveVisualManager = NULL;
CRuntimeClass* g_pVisualManagerClass = NULL;
BOOL g_bOwnerDrawnCaptionOption = TRUE;

CQelPVisualManager::CQelPVisualManager(BOOL bTemporary) {
    // Few frames keep a non-client state: a small hash table serves them.
    m_mapNcActiveState.InitHashTable(10);
    m_bAutoCreated = FALSE;
    m_bAllowsFrameRibbonImage = FALSE;
    m_bScaledCheckBoxes = FALSE;
    m_dblDrawScale = 1.0;
    m_bTemporary = bTemporary;
    if (!bTemporary && g_pActiveVisualManager == NULL) g_pActiveVisualManager = this;

    m_bLook2000 = FALSE;
    m_nMenuShadowDepth = 6;
    m_bMenuFlatLook = FALSE;
    m_bImageShadowOnHighlight = FALSE;
    m_bEmbossDisabledImages = TRUE;
    m_bFadeInactiveImages = FALSE;
    m_bFrameAllCheckedButtons = TRUE;
    m_bRibbonSliderFlag = FALSE;
    m_bRibbonEffects = TRUE;

    SetPlainTasksPaneMetrics();
    m_clrGridHighlight = QelNoColor;
    m_bMenuItemFlag = FALSE;
    m_nPopupMenuBorderSize = 2;
    m_bAlwaysFillTabs = FALSE;
    m_b3DTabOutline = TRUE;
    m_bLookFlag = FALSE;
    m_clrMenuShadowBase = QelNoColor;
    m_clrFrameShadowActive = QelNoColor;
    m_clrFrameShadowInactive = QelNoColor;
    m_clrPlannerToday = QelNoColor;
    m_clrPlannerGrey = QelNoColor;
    m_nPlannerDrawState1 = 0;
    m_nPlannerDrawState2 = 0;
    m_nPlannerView = 0;
    m_nRibbonImageOffsetX = 0;
    m_nRibbonImageOffsetY = 0;
    m_clrSelection = QelNoColor;
    m_clrSelectionText = QelNoColor;
    m_clrSelectionLight = QelNoColor;
    m_clrSelectionTextLight = QelNoColor;
    m_nBackstageMode = -1;
    m_bRibbonCategoryFlag1 = FALSE;
    m_bRibbonCategoryFlag2 = TRUE;
    m_nDrawnTab = -1;
    m_dblDisabledImageLuminance = 1.0;
    m_clrSliderTic = QelNoColor;
    m_clrSliderFocus = QelNoColor;
    m_clrImageRecolor = QelNoColor;
    m_pRibbonZoomImages = NULL;
    m_clrMainButton = QelNoColor;

    if (!bTemporary) {
        QelVisualManagerNeighbours::ResetDockingLookOptions();
        g_QelGlobalData.RefreshSystemColors();
    }

    // This class's own colour update: a derived look's constructor runs its
    // own one after this, and GetInstance the most derived one.
    CQelPVisualManager::OnUpdateSystemColors();
}

CQelPVisualManager::~CQelPVisualManager() {
    if (!m_bTemporary) g_pActiveVisualManager = NULL;
    delete m_pRibbonZoomImages;
    m_pRibbonZoomImages = NULL;
}

// ---------------------------------------------------------------------------
// The active instance

CQelPVisualManager* CQelPVisualManager::GetInstance() {
    if (g_pActiveVisualManager != NULL) return g_pActiveVisualManager;

    CQelPVisualManager* pManager = NULL;
    if (g_pVisualManagerClass != NULL) {
        CObject* pObject = g_pVisualManagerClass->CreateObject();
        if (pObject != NULL && pObject->IsKindOf(RUNTIME_CLASS(CQelPVisualManager)))
            pManager = static_cast<CQelPVisualManager*>(pObject);
        else
            delete pObject;
    }
    // Every caller expects a manager: a class whose creator makes nothing
    // falls back to the plain look.
    if (pManager == NULL) pManager = new CQelPVisualManager(FALSE);

    g_pActiveVisualManager = pManager;
    pManager->m_bAutoCreated = TRUE;
    pManager->OnUpdateSystemColors();
    return pManager;
}

void CQelPVisualManager::DestroyInstance(BOOL bAutoCreatedOnly) {
    CQelPVisualManager* pManager = g_pActiveVisualManager;
    if (pManager == NULL) return;
    if (bAutoCreatedOnly && !pManager->m_bAutoCreated) return;
    delete pManager;
    g_pActiveVisualManager = NULL;
}

void CQelPVisualManager::SetDefaultManager(CRuntimeClass* pClass) {
    if (pClass != NULL && !pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPVisualManager))) return;

    g_pVisualManagerClass = pClass;

    if (g_pActiveVisualManager != NULL) {
        CQelPVisualManager* pOld = g_pActiveVisualManager;
        delete pOld;
        g_pActiveVisualManager = NULL;
    }

    g_QelGlobalData.RefreshSystemColors();
    QelVisualManagerNeighbours::ResetDockingMode();
    QelVisualManagerNeighbours::ResetTabs();

    SendChangeToFrames();
    ResetToolbarsLook();

    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL && pMainWnd->GetSafeHwnd() != NULL &&
        (pMainWnd->IsKindOf(RUNTIME_CLASS(CDialog)) || QelVisualManagerNeighbours::IsPropertySheet(pMainWnd) ||
         QelVisualManagerNeighbours::IsAppBarWnd(pMainWnd))) {
        pMainWnd->SendMessage(QelM_CHANGEVISUALMANAGER, 0, 0);
    }

    RedrawAll();

    if (g_pTooltipManager != NULL) g_pTooltipManager->UpdateTooltips();
}

void CQelPVisualManager::SendChangeToFrames() {
    CArray<HWND, HWND> frames;
    QelVisualManagerNeighbours::GetFrameWindows(frames);
    for (INT_PTR i = 0; i < frames.GetSize(); i++) {
        if (CWnd::FromHandlePermanent(frames[i]) != NULL) ::SendMessage(frames[i], QelM_CHANGEVISUALMANAGER, 0, 0);
    }
}

void CQelPVisualManager::ResetToolbarsLook() { QelVisualManagerNeighbours::ResetToolbarsLook(); }

void CQelPVisualManager::RedrawAll() {
    const UINT uiFrameFlags = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;  // 0x585
    const UINT uiBarFlags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;                // 0x185

    CWnd* pMainWnd = AfxGetMainWnd();
    HWND hWndMain = pMainWnd != NULL ? pMainWnd->GetSafeHwnd() : NULL;
    BOOL bMainRedrawn = FALSE;

    CArray<HWND, HWND> windows;
    QelVisualManagerNeighbours::GetFrameWindows(windows);
    for (INT_PTR i = 0; i < windows.GetSize(); i++) {
        if (CWnd::FromHandlePermanent(windows[i]) == NULL) continue;
        ::RedrawWindow(windows[i], NULL, NULL, uiFrameFlags);
        if (windows[i] == hWndMain) bMainRedrawn = TRUE;
    }

    if (!bMainRedrawn && hWndMain != NULL && CWnd::FromHandlePermanent(hWndMain) != NULL)
        ::RedrawWindow(hWndMain, NULL, NULL, uiFrameFlags);

    windows.RemoveAll();
    QelVisualManagerNeighbours::GetControlBarWindows(windows);
    for (INT_PTR i = 0; i < windows.GetSize(); i++) {
        if (CWnd::FromHandlePermanent(windows[i]) != NULL) ::RedrawWindow(windows[i], NULL, NULL, uiBarFlags);
    }

    windows.RemoveAll();
    QelVisualManagerNeighbours::GetMiniFrameWindows(windows);
    for (INT_PTR i = 0; i < windows.GetSize(); i++) {
        if (CWnd::FromHandlePermanent(windows[i]) != NULL) ::RedrawWindow(windows[i], NULL, NULL, uiFrameFlags);
    }
}

void CQelPVisualManager::SetLook2000(BOOL bLook2000) {
    m_bLook2000 = bLook2000;

    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL && pMainWnd->GetSafeHwnd() != NULL) {
        pMainWnd->RedrawWindow(NULL, NULL,
                               RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW | RDW_FRAME);  // 0x781
    }
    RedrawAll();
}

// ---------------------------------------------------------------------------
// Helpers

BOOL CQelPVisualManager::GetNcActiveState(CWnd* pWnd) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return FALSE;
    int nState = 0;
    if (m_mapNcActiveState.Lookup((UINT)(UINT_PTR)pWnd->GetSafeHwnd(), nState)) return nState;
    return TRUE;
}

CQelPRibbonBar* CQelPVisualManager::GetFrameRibbonBar(CWnd* pWnd) {
    if (pWnd == NULL) pWnd = AfxGetMainWnd();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return NULL;
    return QelVisualManagerNeighbours::GetFrameRibbonBar(pWnd);
}

void CQelPVisualManager::DrawSmallTick(CDC* pDC, int x, int y) {
    if (pDC == NULL) return;
    POINT pts[3] = {{x, y - 2}, {x - 2, y}, {x + 1, y + 3}};
    pDC->Polyline(pts, 3);
}

void CQelPVisualManager::GetChartThemeColors(QelPChartThemeColors& colors) {
    if (IsKindOf(RUNTIME_CLASS(CQelPVisualManagerVS2012)) &&
        static_cast<CQelPVisualManagerVS2012*>(this)->GetFlatChartThemeColors(colors))
        return;
    colors.accent = CQelPColor(g_QelGlobalData.clrHilite);
    colors.background = CQelPColor(g_QelGlobalData.clrWindow);
}

// ---------------------------------------------------------------------------
// Slot 14 and the core queries (slots 13-19)

void CQelPVisualManager::OnUpdateSystemColors() {
    const QelGlobalData& gd = g_QelGlobalData;

    m_clrPlannerToday = RGB(255, 255, 0);
    m_clrPlannerGrey = RGB(128, 128, 128);
    m_clrGridHighlight = gd.clrHilite;
    m_clrSelection = gd.clrHilite;
    m_clrSelectionLight = gd.clrHilite;
    m_clrSelectionText = gd.clrTextHilite;
    m_clrSelectionTextLight = gd.clrTextHilite;

    if (gd.nBitsPerPixel > 8 && !gd.IsHighContrastScheme()) {
        double H, S, L;
        CQelPDrawManager::RgbToHls(gd.clrHilite, &H, &S, &L);
        m_clrSelectionLight = CQelPDrawManager::HlsToRgb(H, std::min(1.0, L * 1.1), std::min(1.0, S * 1.1));
        m_clrSelectionTextLight = CQelPDrawManager::ScaleColorPercent(gd.clrTextHilite, 110);
    }

    m_brThemeShadow.DeleteObject();
    m_brThemeShadow.CreateSolidBrush(gd.clrThemeShadow);

    m_clrSliderTic = gd.clrThemeShadow;
    m_clrSliderFocus = gd.clrThemeText;

    delete m_pRibbonZoomImages;
    m_pRibbonZoomImages = NULL;
}

void CQelPVisualManager::SetPlainTasksPaneMetrics() {
    m_nVertMargin = g_QelGlobalUtils.ScaleByDPI(12);
    m_nHorzMargin = g_QelGlobalUtils.ScaleByDPI(12);
    m_nGroupVertOffset = g_QelGlobalUtils.ScaleByDPI(15);
    m_nGroupCaptionHeight = g_QelGlobalUtils.ScaleByDPI(25);
    m_nGroupCaptionHorzOffset = g_QelGlobalUtils.ScaleByDPI(13);
    m_nGroupCaptionVertOffset = g_QelGlobalUtils.ScaleByDPI(7);
    m_nTasksHorzOffset = g_QelGlobalUtils.ScaleByDPI(0);
    m_nTasksVertOffset = g_QelGlobalUtils.ScaleByDPI(0);
    m_nTasksIconHorzOffset = g_QelGlobalUtils.ScaleByDPI(12);
    m_nTasksIconVertOffset = g_QelGlobalUtils.ScaleByDPI(5);
    m_nTaskVertOffset = g_QelGlobalUtils.ScaleByDPI(4);
    m_bRibbonAppButtonFlag = TRUE;
}

BOOL CQelPVisualManager::IsWindowsThemeUsed() { return FALSE; }

BOOL CQelPVisualManager::IsDarkTheme() { return FALSE; }

BOOL CQelPVisualManager::IsThemeAware() { return TRUE; }

BOOL CQelPVisualManager::IsDwmCompositionEnabled() { return g_QelGlobalData.IsDwmCompositionEnabled(); }

BOOL CQelPVisualManager::IsOwnerDrawnCaption() { return FALSE; }

BOOL CQelPVisualManager::UsesOwnerDrawnCaption() {
    return g_bOwnerDrawnCaptionOption && IsOwnerDrawnCaption() && !g_QelGlobalData.bIsRemoteSession;
}

// ---- Grid operations without a slot of their own ----------------------------------------------

COLORREF CQelPVisualManager::GetGridGroupTextColor(CQelPGridCtrl*, BOOL) { return QelNoColor; }

COLORREF CQelPVisualManager::GetGridNoItemsTextColor(CQelPGridCtrl*) { return g_QelGlobalData.clrThemeDkShadow; }

COLORREF CQelPVisualManager::GetGridDragHeaderTextColor(CQelPGridCtrl*) { return g_QelGlobalData.clrThemeText; }

COLORREF CQelPVisualManager::GetGrayedTextColor() { return g_QelGlobalData.clrGrayedText; }

void CQelPVisualManager::OnDrawGridHeaderMenuButton(CQelPGridCtrl*, CDC* pDC, CRect rect, BOOL bHighlighted, BOOL,
                                                    BOOL) {
    rect.DeflateRect(1, 1);
    if (bHighlighted) pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnHilite, g_QelGlobalData.clrBtnDkShadow);
}

// ---- Two fills without a slot of their own ------------------------------------------------------

void CQelPVisualManager::OnFillTwoToneGradient(CDC* pDC, CRect rect, COLORREF clr, double) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    pDC->FillSolidRect(rect, clr);
}

void CQelPVisualManager::OnFillBarFramedRect(CDC* pDC, CRect rect) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
    pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnShadow, g_QelGlobalData.clrBtnShadow);
}

// ---- A custom-drawn item's mark -----------------------------------------------------------------

void CQelPVisualManager::OnHighlightCustomDrawItem(CDC* pDC, CRect rect, UINT nState) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    if (nState != 1 && nState != 64 && nState != 2048) return;
    pDC->Draw3dRect(rect, g_QelGlobalData.clrHilite, g_QelGlobalData.clrHilite);
}

void CQelPVisualManager::OnHighlightCustomDrawItemLeft(CDC* pDC, CRect rect, UINT nState) {
    rect.right--;
    OnHighlightCustomDrawItem(pDC, rect, nState);
}

void CQelPVisualManager::OnHighlightCustomDrawItemRight(CDC* pDC, CRect rect, UINT nState) {
    rect.left++;
    OnHighlightCustomDrawItem(pDC, rect, nState);
}

// ---- The placeholder image of an element that has none ------------------------------------------

void CQelPVisualManager::OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL, BOOL, BOOL) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    const int nRadius = g_QelGlobalUtils.ScaleByDPI(5);
    const CPoint ptCenter = rect.CenterPoint();
    CBrush brush(g_QelGlobalData.clrBtnText);
    CPen pen(PS_SOLID, 1, g_QelGlobalData.clrBtnText);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Ellipse(ptCenter.x - nRadius, ptCenter.y - nRadius, ptCenter.x + nRadius, ptCenter.y + nRadius);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}
