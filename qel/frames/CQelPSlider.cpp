// The splitter bar of the docking layout and its drag feedback (see the header).
#include <algorithm>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPControlBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPSlider.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

// ---- CQelPTrackingWnd ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CQelPTrackingWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CQelPTrackingWnd::Create(const CRect& rect, CWnd* pOwner) {
    CWnd* pParent = pOwner != NULL ? pOwner : AfxGetMainWnd();
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPTrackingWnd"));
    if (!CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, strClass, _T(""), 0x80000100, rect, pParent, 0)) return FALSE;
    if (pOwner != NULL) SetOwner(pOwner);
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

void CQelPTrackingWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    ::FillRect(dc.GetSafeHdc(), &rect, g_QelGlobalData.hbrBtnShadow);
}

// ---- CQelPSlider --------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CQelPSlider, CQelPBaseControlBar)

int CQelPSlider::DefaultWidth = 6;
int CQelPSlider::NextSliderId = 1;
int CQelPSlider::MoveMargin = 4;
int CQelPSlider::DragInset = 25;
CRuntimeClass* CQelPSlider::SliderClass = RUNTIME_CLASS(CQelPSlider);
CRuntimeClass* CQelPSlider::ContainerManagerClass = RUNTIME_CLASS(CQelPBarContainerManager);
HCURSOR CQelPSlider::CursorHorzSplit = NULL;
HCURSOR CQelPSlider::CursorVertSplit = NULL;

BEGIN_MESSAGE_MAP(CQelPSlider, CQelPBaseControlBar)
    ON_WM_CREATE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CQelPSlider::CQelPSlider(BOOL bDefault, CWnd* pParent) : TrackingWnd(NULL), ContainerManager(NULL) {
    Init(bDefault, pParent);
}

CQelPSlider::~CQelPSlider() {
    if (IsDefault) delete ContainerManager;
    ContainerManager = NULL;
}

void CQelPSlider::Init(BOOL bDefault, CWnd* pParent) {
    SliderId = -1;
    SliderStyle = 0;
    Width = 0;
    Captured = FALSE;
    IsDefault = bDefault;
    AutoHideMode = FALSE;
    MinOffset = MaxOffset = 0;
    Step = -1;
    LastDragRect.SetRectEmpty();
    DragBounds.SetRectEmpty();
    ParentForLoading = pParent;
}

BOOL CQelPSlider::IsParentRTL() const {
    CWnd* pParent = GetParent();
    return pParent != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

BOOL CQelPSlider::IsInsertBeforeTarget() const {
    return ContainerManager == NULL || ContainerManager->IsInsertBeforeTarget();
}

CSize CQelPSlider::CalcFixedLayout(BOOL, BOOL) {
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL) GetWindowRect(&rect);
    CSize size = rect.Size();
    if (ContainerManager != NULL) {
        CRect rectRoot;
        ContainerManager->GetWindowRect(rectRoot);
        size += rectRoot.Size();
    }
    return size;
}

// ---- Creation -----------------------------------------------------------------------------------

BOOL CQelPSlider::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    return CreateEx(0, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CQelPSlider::CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                           CCreateContext* pContext) {
    SliderId = (int)nID;
    SliderStyle = dwStyle;
    const CRect rectCreate(rect);
    Width = (dwStyle & QelSS_VERT) ? rectCreate.Width() : rectCreate.Height();
    if (IsDefault && ContainerManager == NULL) {
        ContainerManager = DYNAMIC_DOWNCAST(CQelPBarContainerManager, ContainerManagerClass->CreateObject());
        if (ContainerManager != NULL) ContainerManager->Create(pParentWnd, this, NULL);
    }
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPSlider"));
    return CQelPBaseControlBar::CreateEx(dwStyleEx, strClass, NULL,
                                         dwStyle | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd, nID,
                                         0, pContext);
}

int CQelPSlider::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPBaseControlBar::OnCreate(lpCreateStruct) == -1) return -1;
    if (CursorHorzSplit == NULL) {
        HINSTANCE hInst = AfxGetResourceHandle();
        CursorHorzSplit = ::LoadCursorW(hInst, MAKEINTRESOURCEW(30980));
        CursorVertSplit = ::LoadCursorW(hInst, MAKEINTRESOURCEW(30981));
    }
    return 0;
}

void CQelPSlider::OnDestroy() {
    // The dock manager's lists never keep a slider that is gone.
    if (CQelPDockManager* pDockManager = GetDockSiteManager()) {
        pDockManager->RemoveBarFromDockList(this, FALSE, FALSE, FALSE);
        pDockManager->RemoveBarFromDockList(this, FALSE, FALSE, TRUE);
    }
    if (TrackingWnd != NULL) {
        if (TrackingWnd->GetSafeHwnd() != NULL) TrackingWnd->DestroyWindow();
        delete TrackingWnd;
        TrackingWnd = NULL;
    }
    CQelPBaseControlBar::OnDestroy();
}

void CQelPSlider::OnNcDestroy() {
    if (ContainerManager != NULL) {
        if (IsDefault) {
            CQelPBarContainerManager* pManager = ContainerManager;
            ContainerManager = NULL;
            pManager->DefaultSlider = NULL;
            pManager->RemoveSlider(this);
            delete pManager;
        } else {
            ContainerManager->RemoveSlider(this);
        }
    }
    CQelPBaseControlBar::OnNcDestroy();
    delete this;
}

// ---- Messages -----------------------------------------------------------------------------------

BOOL CQelPSlider::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (nHitTest == HTCLIENT) {
        HCURSOR hCursor = IsHorizontal() ? CursorVertSplit : CursorHorzSplit;
        if (hCursor != NULL) {
            ::SetCursor(hCursor);
            return TRUE;
        }
    }
    return CQelPBaseControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void CQelPSlider::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!Captured) {
        Captured = TRUE;
        SetCapture();
        CRect rect;
        GetWindowRect(&rect);
        TrackingWnd = new CQelPTrackingWnd;
        if (!TrackingWnd->Create(rect, this)) {
            delete TrackingWnd;
            TrackingWnd = NULL;
        }
        LastDragRect = DragBounds = rect;
        if (ContainerManager != NULL) {
            ContainerManager->GetMinMaxOffset(this, MinOffset, MaxOffset, Step);
            if (IsHorizontal()) {
                DragBounds.top = rect.top + MinOffset;
                DragBounds.bottom = rect.bottom + MaxOffset;
            } else {
                DragBounds.left = rect.left + MinOffset;
                DragBounds.right = rect.right + MaxOffset;
            }
            ContainerManager->SetResizeMode(TRUE);
        }
    }
    CQelPBaseControlBar::OnLButtonDown(nFlags, point);
}

void CQelPSlider::OnMouseMove(UINT nFlags, CPoint point) {
    if (Captured) {
        const int nInset = std::max(0, g_QelGlobalUtils.ScaleByDPI(DragInset));
        CRect rectBounds = DragBounds;
        rectBounds.DeflateRect(nInset, nInset);
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        CRect rectNew = LastDragRect;
        const int nLength = LastDragRect.Width();
        if (!IsHorizontal()) {
            rectNew.left = ptCursor.x - Width / 2;
            rectNew.right = rectNew.left + Width;
            if (rectNew.left < rectBounds.left) {
                rectNew.left = rectBounds.left;
                rectNew.right = rectBounds.left + nLength;
            }
            if (rectNew.right > rectBounds.right) {
                rectNew.right = rectBounds.right;
                rectNew.left = rectBounds.right - nLength;
            }
        } else {
            rectNew.top = ptCursor.y - Width / 2;
            if (rectNew.top < rectBounds.top) rectNew.top = rectBounds.top;
            rectNew.bottom = rectNew.top + Width;
            if (rectNew.bottom > rectBounds.bottom) {
                rectNew.bottom = rectBounds.bottom;
                rectNew.top = rectNew.bottom - Width;
            }
        }
        if (TrackingWnd != NULL && TrackingWnd->GetSafeHwnd() != NULL)
            ::SetWindowPos(TrackingWnd->GetSafeHwnd(), HWND_TOPMOST, rectNew.left, rectNew.top, 0, 0,
                           SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        LastDragRect = rectNew;
    }
    CQelPBaseControlBar::OnMouseMove(nFlags, point);
}

void CQelPSlider::OnLButtonUp(UINT nFlags, CPoint point) {
    StopTracking(TRUE);
    ::Sleep(20);
    CQelPBaseControlBar::OnLButtonUp(nFlags, point);
    if (GetSafeHwnd() == NULL) return;
    Invalidate();
    UpdateWindow();
}

void CQelPSlider::OnCancelMode() {
    StopTracking(FALSE);
    CQelPBaseControlBar::OnCancelMode();
    Invalidate();
    UpdateWindow();
}

void CQelPSlider::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    CQelPMemDC memDC(dc, this);
    CQelPVisualManager::GetInstance()->OnDrawSlider(&memDC.GetDC(), this, rect, AutoHideMode);
}

// ---- Dragging -----------------------------------------------------------------------------------

void CQelPSlider::StopTracking(BOOL bMoveSlider) {
    if (!Captured) return;
    CRect rect;
    GetWindowRect(&rect);
    CSize sizeOffset(LastDragRect.left - rect.left, LastDragRect.top - rect.top);
    if (TrackingWnd != NULL) {
        if (TrackingWnd->GetSafeHwnd() != NULL) TrackingWnd->DestroyWindow();
        delete TrackingWnd;
        TrackingWnd = NULL;
    }
    if (bMoveSlider) MoveSlider(sizeOffset);
    LastDragRect.SetRectEmpty();
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    Captured = FALSE;
    if (ContainerManager != NULL) ContainerManager->SetResizeMode(FALSE);
}

void CQelPSlider::MoveSlider(CSize& sizeOffset, BOOL) {
    const BOOL bRTL = IsParentRTL();
    CRect rect;
    GetWindowRect(&rect);
    GetParent()->ScreenToClient(&rect);
    int nOffset;
    if (SliderStyle & QelSS_VERT) {
        nOffset = bRTL ? -sizeOffset.cx : sizeOffset.cx;
        rect.OffsetRect(nOffset, 0);
    } else if (SliderStyle & QelSS_HORZ) {
        nOffset = sizeOffset.cy;
        rect.OffsetRect(0, nOffset);
    } else {
        return;
    }
    HDWP hdwp = ::BeginDeferWindowPos(50);
    if (ContainerManager != NULL) ContainerManager->OnSliderMove(this, 0, nOffset, hdwp);
    if (hdwp != NULL) ::EndDeferWindowPos(hdwp);
    AdjustLayout();
    CWnd::SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- The group ----------------------------------------------------------------------------------

void CQelPSlider::AddControlBar(CQelPDockingControlBar* pBar) {
    if (ContainerManager == NULL) return;
    ContainerManager->AddControlBar(pBar);
    CheckVisibility();
}

CQelPDockingControlBar* CQelPSlider::AddRecentControlBar(CQelPDockingControlBar* pBar) {
    if (ContainerManager == NULL || pBar == NULL) return NULL;
    CQelPBarContainer* pRecent = pBar->m_recentDockInfo.GetRecentContainer(TRUE);
    if (pRecent == NULL) pRecent = pBar->m_recentDockInfo.GetRecentTabbedBar(TRUE);
    if (pRecent == NULL) return NULL;
    CQelPDockingControlBar* pResult = ContainerManager->AddControlBarToRecentContainer(pBar, pRecent);
    CheckVisibility();
    return pResult;
}

BOOL CQelPSlider::InsertControlBar(CQelPDockingControlBar* pBar, CQelPDockingControlBar* pTarget, DWORD dwAlignment,
                                   LPCRECT lpRect) {
    if (ContainerManager == NULL) return FALSE;
    const BOOL bResult = ContainerManager->InsertControlBar(pBar, pTarget, dwAlignment, lpRect);
    CheckVisibility();
    return bResult;
}

BOOL CQelPSlider::ReplaceControlBar(CQelPDockingControlBar* pBarOld, CQelPDockingControlBar* pBarNew) {
    if (ContainerManager == NULL) return FALSE;
    pBarNew->SetDefaultSlider(GetSafeHwnd());
    const BOOL bResult = ContainerManager->ReplaceControlBar(pBarOld, pBarNew);
    CheckVisibility();
    return bResult;
}

void CQelPSlider::RemoveControlBar(CQelPDockingControlBar* pBar) {
    if (ContainerManager == NULL) return;
    ContainerManager->RemoveControlBarFromContainer(pBar);
    RemoveControlBarFromDockManager(pBar, FALSE, FALSE, AutoHideMode);
    if (ContainerManager->ControlBars.IsEmpty() && ContainerManager->GetRefCountTotal() == 0 &&
        pBar->m_recentDockInfo.m_hRecentDefaultSlider != GetSafeHwnd()) {
        RemoveControlBarFromDockManager(this, TRUE, FALSE, AutoHideMode);
        return;  // the slider is gone
    }
    if (!CheckVisibility()) ShowWindow(SW_HIDE);
}

void CQelPSlider::RepositionBars(CRect& rect, HDWP& hdwp) {
    CRect rectSlider = rect, rectArea = rect;
    switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_LEFT:
        rectSlider.left = rect.right - Width;
        rectArea.right = rectSlider.left;
        break;
    case CBRS_ALIGN_TOP:
        rectSlider.top = rect.bottom - Width;
        rectArea.bottom = rectSlider.top;
        break;
    case CBRS_ALIGN_RIGHT:
        rectSlider.right = rect.left + Width;
        rectArea.left = rectSlider.right;
        break;
    case CBRS_ALIGN_BOTTOM:
        rectSlider.bottom = rect.top + Width;
        rectArea.top = rectSlider.bottom;
        break;
    }
    CWnd* pParent = GetParent();
    pParent->ScreenToClient(&rectSlider);
    pParent->ScreenToClient(&rectArea);
    hdwp = MoveWindow(rectSlider, TRUE, hdwp);
    if (ContainerManager == NULL) return;
    ContainerManager->ResizeBarContainers(rectArea, hdwp);
    CSize sizeMin(0, 0);
    ContainerManager->GetMinSize(sizeMin);
    // While minimum sizes are kept the group may stand out of its area: its
    // panes are cut at the area's right and bottom edges and its sliders go
    // behind the neighbouring windows.
    if (!CQelPControlBar::RespectMinSize) return;
    CObList lstBars, lstSliders;
    ContainerManager->CollectVisibleBarsAndSliders(&lstBars, &lstSliders);
    const BOOL bTooSmall = rectArea.Width() < sizeMin.cx || rectArea.Height() < sizeMin.cy;
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CWnd* pBar = (CWnd*)lstBars.GetNext(pos);
        if (!bTooSmall) {
            pBar->SetWindowRgn(NULL, TRUE);
            continue;
        }
        CRect rectBar;
        pBar->GetWindowRect(&rectBar);
        pParent->ScreenToClient(&rectBar);
        const int cx = std::max(0, (int)std::min(rectBar.right, rectArea.right) - (int)rectBar.left);
        const int cy = std::max(0, (int)std::min(rectBar.bottom, rectArea.bottom) - (int)rectBar.top);
        pBar->SetWindowRgn(::CreateRectRgn(0, 0, cx, cy), TRUE);
    }
    if (!bTooSmall) return;
    for (POSITION pos = lstSliders.GetHeadPosition(); pos != NULL;)
        ((CWnd*)lstSliders.GetNext(pos))
            ->SetWindowPos(CWnd::FromHandle(HWND_BOTTOM), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL CQelPSlider::AddContainerManagerNextToBar(CQelPDockingControlBar* pTarget, CQelPBarContainerManager& srcManager,
                                               DWORD dwAlignment) {
    if (ContainerManager == NULL) return FALSE;
    const BOOL bResult = ContainerManager->AddContainerManagerNextToBar(pTarget, dwAlignment, srcManager, TRUE);
    CheckVisibility();
    return bResult;
}

BOOL CQelPSlider::AddContainerManager(CQelPBarContainerManager& srcManager, BOOL bOuterEdge) {
    if (ContainerManager == NULL) return FALSE;
    const BOOL bResult = ContainerManager->AddContainerManager(srcManager, bOuterEdge);
    CheckVisibility();
    return bResult;
}

BOOL CQelPSlider::CheckVisibility() {
    if (!IsDefault || AutoHideMode || ContainerManager == NULL || GetSafeHwnd() == NULL) return FALSE;
    const BOOL bVisible = ContainerManager->IsRootContainerVisible();
    ShowWindow(bVisible ? SW_SHOW : SW_HIDE);
    return bVisible;
}

void CQelPSlider::ShowControlBar(CQelPDockingControlBar* pBar, BOOL bShow) {
    if (ContainerManager == NULL || AutoHideMode) return;
    const BOOL bVisible = ContainerManager->OnShowControlBar(pBar, bShow);
    if (bShow) {
        ShowWindow(SW_SHOW);
        return;
    }
    ShowWindow(bVisible ? SW_SHOW : SW_HIDE);
    BOOL bLeftBar = FALSE;
    if (CQelPBarContainer* pNode = ContainerManager->FindContainer(pBar, bLeftBar)) pNode->ExpandOtherSide(pBar);
}

BOOL CQelPSlider::CanFloat() const { return ContainerManager != NULL && ContainerManager->CanFloat(); }

void CQelPSlider::DestroyIfEmpty() {
    if (ContainerManager == NULL || !ContainerManager->ControlBars.IsEmpty() ||
        ContainerManager->GetRefCountTotal() != 0)
        return;
    RemoveControlBarFromDockManager(this, TRUE, FALSE, AutoHideMode);
}

// ---- Forwarders ---------------------------------------------------------------------------------

CQelPDockingControlBar* CQelPSlider::FindBarByTabId(UINT nID) {
    return ContainerManager != NULL ? ContainerManager->FindBarByTabId(nID) : NULL;
}

void CQelPSlider::CollectVisibleBars(CObList& lstBars) const {
    if (ContainerManager != NULL) ContainerManager->CollectVisibleBarsAndSliders(&lstBars, NULL);
}

BOOL CQelPSlider::GetDockingTargetRect(CWnd* pDragged, CPoint point, CRect& rect, DWORD& dwAlignment,
                                       CQelPDockingControlBar*& pTarget, BOOL& bDrawTab) {
    if (ContainerManager == NULL) {
        rect.SetRectEmpty();
        pTarget = NULL;
        return FALSE;
    }
    return g_QelGlobalUtils.GetDockingTargetRect(ContainerManager, pDragged, point, rect, dwAlignment, pTarget,
                                                 bDrawTab);
}

void CQelPSlider::GetRootContainerRect(CRect& rect) const {
    rect.SetRectEmpty();
    if (ContainerManager != NULL) ContainerManager->GetWindowRect(rect);
}

void CQelPSlider::StoreRecentDockInfo(CQelPDockingControlBar* pBar) {
    if (ContainerManager != NULL) ContainerManager->StoreRecentDockInfo(pBar);
}

CQelPBarContainer* CQelPSlider::FindContainer(CQelPDockingControlBar* pBar, BOOL& bLeftBar) {
    return ContainerManager != NULL ? ContainerManager->FindContainer(pBar, bLeftBar) : NULL;
}

// ---- Persistence ----------------------------------------------------------------------------------

void CQelPSlider::Serialize(CArchive& ar) {
    CQelPBaseControlBar::Serialize(ar);
    if (ar.IsStoring()) {
        CRect rect;
        GetWindowRect(&rect);
        GetParent()->ScreenToClient(&rect);
        ar << (int)SliderId << (int)Step;
        ar << (int)rect.left << (int)rect.top << (int)rect.right << (int)rect.bottom;
        ar << (int)IsWindowVisible() << (DWORD)SliderStyle << (int)Width << (int)IsDefault << (int)MinOffset
           << (int)MaxOffset;
        if (IsDefault && ContainerManager != NULL) ContainerManager->Serialize(ar);
        return;
    }
    int nValue = 0;
    ar >> nValue;
    SliderId = nValue;
    ar >> nValue;
    Step = nValue;
    int l = 0, t = 0, r = 0, b = 0;
    ar >> l >> t >> r >> b;
    int bVisible = 0, bDefault = 0;
    DWORD dwStyle = 0;
    ar >> bVisible >> dwStyle >> Width >> bDefault >> MinOffset >> MaxOffset;
    IsDefault = bDefault;
    SliderStyle = bVisible ? (dwStyle | WS_VISIBLE) : (dwStyle & ~WS_VISIBLE);
    const int nWidth = Width;
    if (!CreateEx(0, SliderStyle, CRect(l, t, r, b), ParentForLoading, (UINT)SliderId, NULL)) return;
    Width = nWidth;
    if (IsDefault && ContainerManager != NULL) ContainerManager->Serialize(ar);
}
