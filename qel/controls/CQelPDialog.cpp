// The library dialog (see the header).
#include "CQelPDialog.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPMemDC.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPShadowManager.h"
#include "CQelPToolBarImages.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPDialog, CDialog)

BEGIN_MESSAGE_MAP(CQelPDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ACTIVATE()
    ON_WM_ENABLE()
    ON_WM_NCACTIVATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_GETMINMAXINFO()
    ON_WM_SETCURSOR()
    ON_WM_SHOWWINDOW()
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SYSCOMMAND()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_SETTEXT, &CQelPDialog::OnSetText)
    ON_WM_SETTINGCHANGE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_POWERBROADCAST()
    ON_WM_STYLECHANGED()
    ON_WM_THEMECHANGED()
    ON_WM_DPICHANGED()
    ON_WM_DWMCOMPOSITIONCHANGED()
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPDialog::OnChangeVisualManager)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPDialog::OnUpdateToolTips)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPDialog::OnNeedToolTipText)
END_MESSAGE_MAP()

CQelPDialog::CQelPDialog() : CDialog(), Impl(this) { CommonConstruct(); }

CQelPDialog::CQelPDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd), Impl(this) {
    CommonConstruct();
}

CQelPDialog::CQelPDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd), Impl(this) {
    CommonConstruct();
}

void CQelPDialog::CommonConstruct() {
    WasMaximized = FALSE;
    UseLibraryResources = FALSE;
    ResourceScope = NULL;
    OverlayRect.SetRectEmpty();
    OverlayImage = NULL;
    PopupOwner = NULL;
    PopupClosed = FALSE;
    IsExpanded = TRUE;
    ExpandButton = NULL;
    ExpandHeight = -1;
    ExpandAreaHeight = -1;
    DrawExpandArea = TRUE;
    BackstageDecoration = FALSE;
    CancelCaptureOnInit = FALSE;
    KeepShadow = FALSE;
}

CQelPDialog::~CQelPDialog() {
    delete ResourceScope;
    delete PopupOwner;
}

BOOL CQelPDialog::IsMainWindow() const {
    CWnd* pMain = AfxGetMainWnd();
    return pMain != NULL && m_hWnd != NULL && pMain->GetSafeHwnd() == m_hWnd;
}

// ---- Set-up ---------------------------------------------------------------------------

void CQelPDialog::EnableThemedDrawing(BOOL bEnable, BOOL bNonClientArea, const CList<UINT, UINT>* pExcludedIds) {
    Impl.EnableThemedDrawing(bEnable, bEnable && bNonClientArea, pExcludedIds);
    if (bEnable && bNonClientArea) Impl.UpdateThemedFrame();
}

void CQelPDialog::EnableLayout(BOOL bEnable, CRuntimeClass* pLayoutClass, BOOL bSizeGrip) {
    Impl.EnableLayout(bEnable, pLayoutClass, bSizeGrip);
}

void CQelPDialog::SetBackgroundColor(COLORREF color, BOOL bRedraw) {
    if (BackgroundBrush.GetSafeHandle() != NULL) BackgroundBrush.DeleteObject();
    if (color != QelNoColor) BackgroundBrush.CreateSolidBrush(color);
    if (bRedraw && GetSafeHwnd() != NULL) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

BOOL CQelPDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    if (UseLibraryResources && ResourceScope == NULL) ResourceScope = new CQelPLocalResource;
    return CDialog::Create(nIDTemplate, pParentWnd);
}

BOOL CQelPDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
    if (UseLibraryResources && ResourceScope == NULL) ResourceScope = new CQelPLocalResource;
    return CDialog::Create(lpszTemplateName, pParentWnd);
}

INT_PTR CQelPDialog::DoModal() {
    if (UseLibraryResources && ResourceScope == NULL) ResourceScope = new CQelPLocalResource;
    return CDialog::DoModal();
}

void CQelPDialog::PreInitDialog() {
    delete ResourceScope;
    ResourceScope = NULL;
}

BOOL CQelPDialog::OnInitDialog() {
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    if (pMenu != NULL && pMenu->IsMiniToolbar()) pMenu->SendMessage(WM_CLOSE);
    if (IsMainWindow()) {
        g_QelGlobalData.bIsRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        CQelPToolBarImages::EnableRTL(g_QelGlobalData.bIsRTL);
    }
    if (CancelCaptureOnInit) {
        HWND hCapture = ::GetCapture();
        if (hCapture != NULL && ::IsWindow(hCapture)) ::SendMessage(hCapture, WM_CANCELMODE, 0, 0);
    }
    CDialog::OnInitDialog();

    DWORD dwStyle = GetStyle();
    Impl.HadBorder = (dwStyle & WS_BORDER) != 0;
    Impl.HadCaption = (dwStyle & WS_CAPTION) == WS_CAPTION;
    if (Impl.ThemedDrawing) {
        Impl.EnableThemedDrawing(TRUE, Impl.ThemedCaption, NULL);
        const MARGINS& m = Impl.AeroMargins;
        if (m.cxLeftWidth || m.cxRightWidth || m.cyTopHeight || m.cyBottomHeight) Impl.EnableAero(m);
        if (Impl.BackstageMode) Impl.EnableBackstageMode();
    }
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (GetMenu() == NULL && Impl.ThemedDrawing && Impl.ThemedCaption && pVM != NULL && pVM->IsOwnerDrawnFrame() &&
        (!(dwStyle & WS_BORDER) || (dwStyle & WS_CAPTION) != WS_CAPTION))
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    Impl.UpdateToolTips();
    return TRUE;
}

// ---- OK, Cancel, commands and keys ---------------------------------------------------------

void CQelPDialog::OnOK() {
    if (PopupOwner != NULL && !PopupClosed) {
        PopupClosed = TRUE;
        PopupOwner->ClosePopup(NULL, TRUE, 0);
        return;
    }
    if (Impl.BackstageMode) return;
    CDialog::OnOK();
}

void CQelPDialog::OnCancel() {
    if (Impl.ToolTip != NULL && Impl.ToolTip->GetSafeHwnd() != NULL) Impl.ToolTip->SendMessage(TTM_POP);
    if (PopupOwner != NULL && !PopupClosed) {
        PopupClosed = TRUE;
        PopupOwner->ClosePopup(NULL, FALSE, 0);
        return;
    }
    if (Impl.BackstageMode) {
        if (CWnd* pParent = GetParent()) pParent->SendMessage(WM_CLOSE);
        return;
    }
    CDialog::OnCancel();
}

BOOL CQelPDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (ExpandButton != NULL && (HWND)lParam == ExpandButton && HIWORD(wParam) == 0) {
        Expand(!IsExpanded);
        return TRUE;
    }
    if (Impl.OnCommand(wParam, lParam)) return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CQelPDialog::PreTranslateMessage(MSG* pMsg) {
    if (Impl.PreTranslateMessage(pMsg)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

// ---- Expanding -------------------------------------------------------------------------------

BOOL CQelPDialog::Expand(BOOL bExpand) {
    if (ExpandWindows.IsEmpty() || ExpandHeight <= 0) return FALSE;
    if (IsExpanded == bExpand) return TRUE;
    OnBeforeExpand();
    CRect rect;
    GetWindowRect(&rect);
    SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height() + (bExpand ? ExpandHeight : -ExpandHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (POSITION pos = ExpandWindows.GetHeadPosition(); pos != NULL;) {
        HWND hWnd = ExpandWindows.GetNext(pos);
        if (!bExpand && ::GetFocus() == hWnd && ExpandButton != NULL) ::SetFocus(ExpandButton);
        ::ShowWindow(hWnd, bExpand ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
    IsExpanded = bExpand;
    if (ExpandButton != NULL) {
        ::SendMessage(ExpandButton, BM_SETCHECK, IsExpanded, 0);
        const CString& strCaption = IsExpanded ? ExpandedCaption : CollapsedCaption;
        if (!strCaption.IsEmpty()) {
            ::SetWindowText(ExpandButton, strCaption);
            if (CQelPButton* pButton = DYNAMIC_DOWNCAST(CQelPButton, CWnd::FromHandlePermanent(ExpandButton)))
                pButton->SizeToContent();
        }
    }
    RedrawWindow(NULL, NULL, QelRedrawAllNow);
    OnAfterExpand();
    return TRUE;
}

// ---- Creation and destruction -------------------------------------------------------------------

int CQelPDialog::OnCreate(LPCREATESTRUCT) {
    Impl.KeepShadow = KeepShadow;
    if (Default() == -1) return -1;
    return Impl.OnCreate();
}

void CQelPDialog::OnDestroy() {
    if (PopupOwner != NULL) {
        if (!PopupClosed) {
            PopupClosed = TRUE;
            PopupOwner->ClosePopup(NULL, FALSE, 0);
        }
        delete PopupOwner;
        PopupOwner = NULL;
    }
    Impl.OnDestroy();
    Default();
}

// ---- Activation and the non-client area ---------------------------------------------------------

void CQelPDialog::OnActivate(UINT nState, CWnd* pWndOther, BOOL) {
    Default();
    Impl.OnActivate(nState, pWndOther);
}

void CQelPDialog::OnEnable(BOOL bEnable) {
    Default();
    Impl.OnNcActivate(bEnable);
}

BOOL CQelPDialog::OnNcActivate(BOOL bActive) {
    LRESULT lResult = DefWindowProc(WM_NCACTIVATE, bActive, 0);
    if (lResult != 0) Impl.OnNcActivate(bActive);
    return (BOOL)lResult;
}

void CQelPDialog::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    if (!Impl.OnNcCalcSize(bCalcValidRects, lpncsp)) Default();
}

LRESULT CQelPDialog::OnNcHitTest(CPoint point) {
    UINT nHit = Impl.OnNcHitTest(point);
    return nHit != 0 ? nHit : Default();
}

void CQelPDialog::OnNcMouseMove(UINT nHitTest, CPoint point) {
    Impl.OnNcMouseMove(nHitTest, point);
    Default();
}

void CQelPDialog::OnNcPaint() {
    if (!Impl.OnNcPaint()) Default();
}

void CQelPDialog::OnLButtonDown(UINT, CPoint point) {
    Impl.OnLButtonDown(point);
    Default();
}

void CQelPDialog::OnLButtonUp(UINT, CPoint point) {
    Impl.OnLButtonUp(point);
    Default();
}

void CQelPDialog::OnMouseMove(UINT, CPoint point) {
    Impl.OnMouseMove(point);
    Default();
}

void CQelPDialog::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    Impl.OnGetMinMaxInfo(lpMMI);
    Default();
}

BOOL CQelPDialog::OnSetCursor(CWnd*, UINT, UINT) {
    if (Impl.OnSetCursor()) return TRUE;
    return (BOOL)Default();
}

void CQelPDialog::OnShowWindow(BOOL, UINT) {
    Impl.LoadPlacement(NULL);
    Default();
}

void CQelPDialog::OnSize(UINT nType, int, int) {
    Impl.OnOwnerResized();
    Impl.UpdateCaptionButtons();
    Impl.UpdateToolTipRect();
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || WasMaximized) {
        Default();
        WasMaximized = nType == SIZE_MAXIMIZED;
    }
    AdjustControlsLayout();
}

void CQelPDialog::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    if (lpwndpos != NULL && (lpwndpos->flags & SWP_FRAMECHANGED)) Impl.OnWindowPosChanged(lpwndpos);
    Default();
    if (Impl.ShadowManager != NULL) Impl.ShadowManager->Reposition();
}

void CQelPDialog::OnSysCommand(UINT nID, LPARAM) {
    Impl.OnSysCommand(nID);
    Default();
}

LRESULT CQelPDialog::OnSetText(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    if (lResult && Impl.ThemedDrawing && Impl.ThemedCaption)
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    return lResult;
}

// ---- Background and control colours ---------------------------------------------------------------

BOOL CQelPDialog::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rectExpand(0, 0, 0, 0);
    if (ExpandHeight > 0 && ExpandAreaHeight > 0 && DrawExpandArea) {
        int h = ExpandAreaHeight + 2 * g_QelGlobalUtils.ScaleByDPI(8) + (IsExpanded ? ExpandHeight : 0);
        rectExpand = rectClient;
        rectExpand.top = rectClient.bottom - h;
    }
    BOOL bImage = Impl.BackgroundImage.GetCount() > 0;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    BOOL bResult = TRUE;

    if (BackgroundBrush.GetSafeHandle() == NULL && !bImage && !Impl.ThemedDrawing) {
        bResult = (BOOL)Default();
        if (!rectExpand.IsRectEmpty() && !g_QelGlobalData.IsHighContrastScheme()) {
            COLORREF clrFace = g_QelGlobalData.clrBtnFace;
            pDC->FillSolidRect(CRect(rectExpand.left, rectExpand.top, rectExpand.right, rectExpand.top + 1),
                               CQelPDrawManager::DarkenColor(clrFace, 0.1));
            pDC->FillSolidRect(CRect(rectExpand.left, rectExpand.top + 1, rectExpand.right, rectExpand.top + 2),
                               CQelPDrawManager::LightenColor(clrFace, 0.1));
        }
    } else {
        if (!(bImage && Impl.BackgroundImageLocation == 0)) {
            if (BackgroundBrush.GetSafeHandle() != NULL) {
                pDC->FillRect(rectClient, &BackgroundBrush);
            } else if (Impl.ThemedDrawing && Impl.BackstageMode && pVM != NULL) {
                // No constant alpha: the memory DC copies itself opaque.
                CQelPMemDC memDC(*pDC, this, 0, 1.0);
                CDC* pMemDC = &memDC.GetDC();
                pVM->OnEraseDialogBackground(pMemDC, this, rectClient);
                if (BackstageDecoration) {
                    OnDrawFrameRibbonImage(pMemDC, rectClient);
                    int w = GetLeftStripWidth();
                    if (w > 0)
                        pVM->OnFillRibbonBackground(
                            pMemDC, this,
                            CRect(rectClient.left, rectClient.top, rectClient.left + w, rectClient.bottom));
                }
                if (!OverlayRect.IsRectEmpty() && !g_QelGlobalData.IsHighContrastScheme()) {
                    if (OverlayImage != NULL)
                        OverlayImage->DrawEx(pMemDC, OverlayRect, 0, 0, 0, CRect(0, 0, 0, 0), 255);
                    else
                        OnDrawOverlay(pMemDC, OverlayRect);
                }
            } else if (Impl.ThemedDrawing && pVM != NULL) {
                if (Impl.WhiteBackground && !g_QelGlobalData.IsHighContrastScheme() && !pVM->IsDarkTheme())
                    pDC->FillSolidRect(rectClient, RGB(255, 255, 255));
                else if (!pVM->OnFillDialogBackground(pDC, this, rectClient))
                    Default();
            } else {
                Default();
            }
        }
        // The expand area is the look's footer band.
        if (!rectExpand.IsRectEmpty() && pVM != NULL) pVM->OnDrawDialogExpandArea(pDC, this, rectExpand);
        Impl.DrawBackgroundImage(pDC, rectClient);
    }
    Impl.DrawSizeGrip(pDC);
    Impl.FillAeroMargins(pDC);
    Impl.DrawInfoTips(pDC);
    return bResult;
}

HBRUSH CQelPDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (BackgroundBrush.GetSafeHandle() != NULL || Impl.BackgroundImage.GetCount() > 0 || Impl.ThemedDrawing) {
        HBRUSH hBrush = Impl.OnCtlColor(pDC, pWnd, nCtlColor);
        if (hBrush != NULL) return hBrush;
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

// ---- System notifications -------------------------------------------------------------------------

void CQelPDialog::OnSettingChange(UINT, LPCTSTR) {
    Default();
    if (IsMainWindow()) g_QelGlobalData.UpdateSysMetrics();
}

void CQelPDialog::OnSysColorChange() {
    Default();
    if (!IsMainWindow()) return;
    g_QelGlobalData.RefreshSystemColors();
    if (CQelPVisualManager* pVM = CQelPVisualManager::GetInstance()) pVM->OnUpdateSystemColors();
}

UINT CQelPDialog::OnPowerBroadcast(UINT nPowerEvent, LPARAM) {
    UINT nResult = (UINT)Default();
    if (nPowerEvent == PBT_APMRESUMESUSPEND && IsMainWindow()) g_QelGlobalData.Resume();
    return nResult;
}

void CQelPDialog::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
    Default();
    if (nStyleType == GWL_EXSTYLE && lpStyleStruct != NULL &&
        ((lpStyleStruct->styleOld ^ lpStyleStruct->styleNew) & WS_EX_LAYOUTRTL))
        OnChangeRTL((lpStyleStruct->styleNew & WS_EX_LAYOUTRTL) != 0);
}

void CQelPDialog::OnChangeRTL(BOOL bRTL) {
    if (!IsMainWindow()) return;
    g_QelGlobalData.bIsRTL = bRTL;
    CQelPToolBarImages::EnableRTL(bRTL);
}

LRESULT CQelPDialog::OnThemeChanged() {
    LRESULT lResult = Default();
    if (CQelPVisualManager* pVM = CQelPVisualManager::GetInstance()) pVM->OnUpdateSystemColors();
    Impl.UpdateThemedFrame();
    return lResult;
}

LRESULT CQelPDialog::OnDpiChanged(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    Impl.UpdateThemedFrame();
    return lResult;
}

void CQelPDialog::OnCompositionChanged() { Impl.OnDwmCompositionChanged(); }

LRESULT CQelPDialog::OnChangeVisualManager(WPARAM, LPARAM) {
    Impl.UpdateThemedFrame();
    return 0;
}

LRESULT CQelPDialog::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if (wParam & QelTooltipDialog) Impl.UpdateToolTips();
    return 0;
}

BOOL CQelPDialog::OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult) {
    return Impl.OnNeedToolTipText(id, pNMH, pResult);
}

// The ribbon image that the parent frame's ribbon bar shows, and where this
// dialog draws it: none in a high-contrast scheme or without such a frame.
BOOL CQelPDialog::GetFrameRibbonImageRect(CRect rect, CRect& rectImage, CQelPToolBarImages*& pImages) const {
    pImages = NULL;
    CWnd* pParent = GetParent();
    if (pParent == NULL || g_QelGlobalData.IsHighContrastScheme()) return FALSE;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM == NULL || !pVM->AllowsFrameRibbonImage()) return FALSE;
    CQelPRibbonBar* pRibbon = CQelPVisualManager::GetFrameRibbonBar(pParent);
    if (pRibbon == NULL || pRibbon->GetSafeHwnd() == NULL || pRibbon->GetFrameImages().GetCount() == 0) return FALSE;
    // The ribbon's client rectangle in the dialog, as high as the given one.
    pRibbon->GetClientRect(&rectImage);
    pRibbon->MapWindowPoints(const_cast<CQelPDialog*>(this), &rectImage);
    rectImage.bottom = rectImage.top + rect.Height();
    pImages = &pRibbon->GetFrameImages();
    return TRUE;
}

void CQelPDialog::OnDrawFrameRibbonImage(CDC* pDC, CRect rect) {
    CRect rectImage;
    CQelPToolBarImages* pImages = NULL;
    if (pDC == NULL || !GetFrameRibbonImageRect(rect, rectImage, pImages)) return;
    const int kAlignRight = 2, kAlignTop = 0;  // DrawEx's alignments
    pImages->DrawEx(pDC, rectImage, 0, kAlignRight, kAlignTop, CRect(0, 0, 0, 0), 255);
}
