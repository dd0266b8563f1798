// CQelPPlannerManagerCtrl: construction, the views, storage, query and
// selection, painting and the messages routed to the current view.
#include <algorithm>

#include "CQelPAppointment.h"
#include "CQelPAppointmentBaseMultiStorage.h"
#include "CQelPAppointmentMultiStorage.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPPlannerClockIcons.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPRecurrenceRuleDaily.h"
#include "CQelPRecurrenceRuleMonthly.h"
#include "CQelPRecurrenceRuleRegistrator.h"
#include "CQelPRecurrenceRuleWeekly.h"
#include "CQelPRecurrenceRuleYearly.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelPlannerClock.h"
#include "QelPlannerDates.h"

IMPLEMENT_DYNCREATE(CQelPPlannerManagerCtrl, CQelPWnd)

namespace {
const int kAppointmentIconWidth = 16;  // width of one shared appointment icon
const int kMinutesPerDay = 1440;

// The shared appointment icons and the size of one.
CImageList& SharedAppointmentIcons() {
    static CImageList icons;
    return icons;
}

// The minutes of an hour value in H.MM form.
int MinutesOfHourValue(double value) { return (int)((value - (int)value) * 100 + 0.05); }
}  // namespace

BEGIN_MESSAGE_MAP(CQelPPlannerManagerCtrl, CQelPWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPPlannerManagerCtrl::OnPrintClient)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETFONT, &CQelPPlannerManagerCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CQelPPlannerManagerCtrl::OnGetFont)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETCURSOR()
    ON_WM_VSCROLL()
    ON_WM_TIMER()
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CQelPPlannerManagerCtrl::CQelPPlannerManagerCtrl(CRuntimeClass* pStorageClass, CRuntimeClass* pClockIconsClass)
    : m_bReadOnly(FALSE),
      m_bShowScrollBars(TRUE),
      m_bHeaderScrollingEnabled(TRUE),
      m_dblFirstWorkingHour(9.0),
      m_dblLastWorkingHour(18.0),
      m_dblFirstViewHour(0.0),
      m_dblLastViewHour(23.0),
      m_dblFirstPrintHour(0.0),
      m_dblLastPrintHour(23.0),
      m_nWorkWeekDays(5),
      m_nType(QelPlannerViewDay),
      m_nTimeScale(0),
      m_szImage(0, 0),
      m_pCurrentView(NULL),
      m_bCaptured(FALSE),
      m_pWndLastCapture(NULL),
      m_bDragDrop(FALSE),
      m_dragEffect(DROPEFFECT_NONE),
      m_pAppsStorage(NULL),
      m_bMultiResourceStorage(FALSE),
      m_pClockIcons(NULL),
      m_bDrawFlagsFromVM(TRUE),
      m_dwDrawFlags(0),
      m_bUseMultiResourceStorage(FALSE),
      m_clrBackground(QelPlannerNoColor) {
    for (CQelPPlannerView*& pView : m_pViews) pView = NULL;
    GetClipboardFormat();
    SetStorageRTC(pStorageClass, TRUE);
    SetClockIconsRTC(pClockIconsClass, TRUE);
    QelRecurrenceRuleRegistrator.AddRuleClass(RUNTIME_CLASS(CQelPRecurrenceRuleDaily));
    QelRecurrenceRuleRegistrator.AddRuleClass(RUNTIME_CLASS(CQelPRecurrenceRuleWeekly));
    QelRecurrenceRuleRegistrator.AddRuleClass(RUNTIME_CLASS(CQelPRecurrenceRuleMonthly));
    QelRecurrenceRuleRegistrator.AddRuleClass(RUNTIME_CLASS(CQelPRecurrenceRuleYearly));
    m_wndScrollVert.m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleSystem;
    m_wndHeaderScrollVert.m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleSystem;
}

CQelPPlannerManagerCtrl::~CQelPPlannerManagerCtrl() {
    for (CQelPPlannerView*& pView : m_pViews) {
        delete pView;
        pView = NULL;
    }
    m_pCurrentView = NULL;
    ClearQuery();
    delete m_pAppsStorage;
    delete m_pClockIcons;
}

// ---- creation -------------------------------------------------------------------

BOOL CQelPPlannerManagerCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    const CString className = g_QelGlobalData.RegisterWindowClass(_T("QelPPlannerManagerCtrl"));
    return CWnd::CreateEx(0, className, _T(""), dwStyle, rect, pParentWnd, nID);
}

CQelPPlannerView* CQelPPlannerManagerCtrl::CreateView(int /*nType*/) { return NULL; }

BOOL CQelPPlannerManagerCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    for (int type = 0; type < QelPlannerViewCount; type++) {
        if (m_pViews[type] == NULL) m_pViews[type] = CreateView(type);
        if (m_pViews[type] == NULL) return FALSE;
    }
    m_pCurrentView = m_pViews[m_nType];
    m_pCurrentView->OnActivate(this, NULL);
    m_pCurrentView->SetDate(QelPlannerNow());
    const int delta = CQelPPlannerView::GetTimeDeltaInMinutes(m_nTimeScale);
    const int firstHour = (int)std::max(m_dblFirstViewHour, m_dblFirstWorkingHour);
    const int firstMinute = m_dblFirstViewHour > (int)m_dblFirstWorkingHour ? MinutesOfHourValue(m_dblFirstViewHour)
                                                                            : MinutesOfHourValue(m_dblFirstWorkingHour);
    const COleDateTime first = m_pCurrentView->GetDate() + COleDateTimeSpan(firstHour / 24.0) +
                               COleDateTimeSpan((double)(delta * (firstMinute / delta)) / kMinutesPerDay);
    m_pCurrentView->SetSelection(first, first, TRUE);
    return CQelPWnd::PreCreateWindow(cs);
}

int CQelPPlannerManagerCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPWnd::OnCreate(lpCreateStruct) == -1) return -1;
    const DWORD barStyle = WS_CHILD | WS_VISIBLE | SBS_VERT;
    m_wndScrollVert.Create(barStyle, CRect(0, 0, 0, 0), this, QelPlannerScrollBarID);
    m_wndHeaderScrollVert.Create(barStyle, CRect(0, 0, 0, 0), this, QelPlannerHeaderScrollBarID);
    m_DropTarget.Register(this);
    AdjustLayout(FALSE);
    return 0;
}

void CQelPPlannerManagerCtrl::OnDestroy() {
    if (m_pCurrentView != NULL) m_pCurrentView->OnDeactivate(NULL);
    ClearAppointmentSelection(FALSE);
    ClearQuery();
    for (CQelPPlannerView*& pView : m_pViews) {
        delete pView;
        pView = NULL;
    }
    m_pCurrentView = NULL;
    m_DropTarget.Revoke();
    CQelPWnd::OnDestroy();
}

// ---- views ---------------------------------------------------------------------

CQelPPlannerView* CQelPPlannerManagerCtrl::GetView(int nType) const {
    return nType >= 0 && nType < QelPlannerViewCount ? m_pViews[nType] : NULL;
}

void CQelPPlannerManagerCtrl::AdjustLayout(BOOL bRedraw) {
    if (m_pCurrentView != NULL) m_pCurrentView->AdjustLayout(bRedraw);
}

int CQelPPlannerManagerCtrl::HitTest(const CPoint& point) const {
    return m_pCurrentView != NULL ? m_pCurrentView->HitTest(point) : QelPlannerHitNone;
}

int CQelPPlannerManagerCtrl::HitTestArea(const CPoint& point) const {
    return m_pCurrentView != NULL ? m_pCurrentView->HitTestArea(point) : QelPlannerHitNone;
}

int CQelPPlannerManagerCtrl::HitTestAppointment(const CPoint& point) const {
    return m_pCurrentView != NULL ? m_pCurrentView->HitTestAppointment(point) : QelPlannerHitNone;
}

void CQelPPlannerManagerCtrl::GetDragScrollRect(CRect& rect) {
    rect = m_pCurrentView != NULL ? m_pCurrentView->GetRect() : CRect();
}

BOOL CQelPPlannerManagerCtrl::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
    return m_pCurrentView != NULL && m_pCurrentView->OnScroll(nScrollCode, nPos, bDoScroll);
}

COleDateTime CQelPPlannerManagerCtrl::GetDateStart() const {
    return m_pCurrentView != NULL ? m_pCurrentView->GetDateStart() : QelEmptyDate();
}

COleDateTime CQelPPlannerManagerCtrl::GetDateEnd() const {
    return m_pCurrentView != NULL ? m_pCurrentView->GetDateEnd() : QelEmptyDate();
}

// ---- settings ---------------------------------------------------------------------

void CQelPPlannerManagerCtrl::SetWorkingHours(double dblFirst, double dblLast) {
    m_dblFirstWorkingHour = dblFirst;
    m_dblLastWorkingHour = dblLast;
}

void CQelPPlannerManagerCtrl::SetViewHours(double dblFirst, double dblLast) {
    m_dblFirstViewHour = dblFirst;
    m_dblLastViewHour = dblLast;
}

void CQelPPlannerManagerCtrl::SetPrintHours(double dblFirst, double dblLast) {
    m_dblFirstPrintHour = dblFirst;
    m_dblLastPrintHour = dblLast;
}

DWORD CQelPPlannerManagerCtrl::GetDrawFlags() const {
    return m_bDrawFlagsFromVM ? CQelPVisualManager::GetInstance()->GetPlannerDrawFlags() : m_dwDrawFlags;
}

HICON CQelPPlannerManagerCtrl::GetImageIcon(int nIndex) const {
    if (m_ilImages.GetSafeHandle() == NULL) return NULL;
    return ImageList_GetIcon(m_ilImages.GetSafeHandle(), nIndex, 0);
}

CScrollBar* CQelPPlannerManagerCtrl::GetScrollBarCtrl(int nBar) const {
    if (nBar == SB_HORZ || m_wndScrollVert.GetSafeHwnd() == NULL) return NULL;
    return const_cast<CQelPScrollBar*>(&m_wndScrollVert);
}

CScrollBar* CQelPPlannerManagerCtrl::GetHeaderScrollBarCtrl(int nBar) const {
    if (nBar == SB_HORZ || m_wndHeaderScrollVert.GetSafeHwnd() == NULL) return NULL;
    return const_cast<CQelPScrollBar*>(&m_wndHeaderScrollVert);
}

CImageList& CQelPPlannerManagerCtrl::GetAppointmentIcons() { return SharedAppointmentIcons(); }

CSize CQelPPlannerManagerCtrl::GetAppointmentIconSize() {
    int cx = 0;
    int cy = 0;
    const HIMAGELIST hList = SharedAppointmentIcons().GetSafeHandle();
    if (hList != NULL) ImageList_GetIconSize(hList, &cx, &cy);
    return CSize(cx, cy);
}

void CQelPPlannerManagerCtrl::DrawAppointmentIcon(CDC* pDC, const CPoint& point, int index) {
    const HIMAGELIST hList = SharedAppointmentIcons().GetSafeHandle();
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || hList == NULL) return;
    if (index < 0 || index >= ImageList_GetImageCount(hList)) return;
    ImageList_Draw(hList, index, pDC->GetSafeHdc(), point.x, point.y, ILD_NORMAL);
}

// ---- storage and clock icons ---------------------------------------------------------

void CQelPPlannerManagerCtrl::SetStorageRTC(CRuntimeClass* pClass, BOOL bDelete) {
    if (bDelete) {
        // The query array and the selection point into the old storage.
        ClearAppointmentSelection(FALSE);
        ClearQuery();
        delete m_pAppsStorage;
    }
    m_pAppsStorage = NULL;
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPAppointmentBaseStorage)))
        pClass = m_bUseMultiResourceStorage ? RUNTIME_CLASS(CQelPAppointmentMultiStorage)
                                            : RUNTIME_CLASS(CQelPAppointmentStorage);
    m_pAppsStorage = static_cast<CQelPAppointmentBaseStorage*>(pClass->CreateObject());
    if (m_pAppsStorage != NULL)
        m_bMultiResourceStorage = m_pAppsStorage->IsKindOf(RUNTIME_CLASS(CQelPAppointmentBaseMultiStorage));
}

CQelPPlannerClockIcons* CQelPPlannerManagerCtrl::SetClockIconsRTC(CRuntimeClass* pClass, BOOL bDelete) {
    if (bDelete) delete m_pClockIcons;
    m_pClockIcons = NULL;
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPPlannerClockIcons)))
        pClass = RUNTIME_CLASS(CQelPPlannerClockIcons);
    m_pClockIcons = static_cast<CQelPPlannerClockIcons*>(pClass->CreateObject());
    return m_pClockIcons;
}

UINT CQelPPlannerManagerCtrl::GetCurrentResourceID() const {
    if (!m_bMultiResourceStorage || m_pAppsStorage == NULL) return 0;
    const UINT id = m_pCurrentView != NULL ? m_pCurrentView->GetCurrentResourceID() : 0;
    if (id != 0) return id;
    return static_cast<CQelPAppointmentBaseMultiStorage*>(m_pAppsStorage)->GetCurrentResourceID();
}

// ---- query and selection --------------------------------------------------------------

void CQelPPlannerManagerCtrl::QueryAppointments(CQelPAppointmentArray& ar, const COleDateTime& date1,
                                                const COleDateTime& date2) {
    ar.RemoveAll();
    if (m_pAppsStorage != NULL) m_pAppsStorage->Query(ar, date1, date2);
}

void CQelPPlannerManagerCtrl::QueryAppointments() {
    if (m_pCurrentView == NULL) return;
    const COleDateTime first = m_pCurrentView->GetDateStart();
    const COleDateTime last = m_pCurrentView->GetDateEnd();
    ClearAppointmentSelection(FALSE);
    ClearQuery();
    QueryAppointments(m_arQueryApps, first, last);
}

void CQelPPlannerManagerCtrl::ClearQuery() {
    for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++) {
        CQelPAppointment* pApp = m_arQueryApps[i];
        if (pApp != NULL && pApp->IsRecurrenceClone()) delete pApp;
    }
    m_arQueryApps.RemoveAll();
}

void CQelPPlannerManagerCtrl::SelectAppointment(CQelPAppointment* pApp, BOOL bSelect, BOOL bRedraw) {
    if (pApp == NULL) return;
    const INT_PTR before = m_lsSelectedApps.GetCount();
    POSITION pos = m_lsSelectedApps.Find(pApp);
    if (bSelect && pos == NULL) {
        pApp->SetSelected(TRUE);
        m_lsSelectedApps.AddTail(pApp);
    } else if (!bSelect && pos != NULL) {
        pApp->SetSelected(FALSE);
        m_lsSelectedApps.RemoveAt(pos);
    }
    if (before != m_lsSelectedApps.GetCount() && bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CQelPPlannerManagerCtrl::ClearAppointmentSelection(BOOL bRedraw) {
    if (m_lsSelectedApps.IsEmpty()) return;
    while (!m_lsSelectedApps.IsEmpty()) {
        CQelPAppointment* pApp = m_lsSelectedApps.RemoveTail();
        if (pApp != NULL) pApp->SetSelected(FALSE);
    }
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

BOOL CQelPPlannerManagerCtrl::ChangesWholeLayout(const CQelPAppointment* pApp) const {
    return pApp->IsLong() &&
           (m_nType == QelPlannerViewDay || m_nType == QelPlannerViewWorkWeek || m_nType == QelPlannerViewMulti);
}

void CQelPPlannerManagerCtrl::AdjustAfterChange(BOOL bWhole, BOOL bRedraw) {
    if (!bRedraw || GetSafeHwnd() == NULL || m_pCurrentView == NULL) return;
    if (bWhole)
        m_pCurrentView->AdjustLayout(FALSE);
    else
        m_pCurrentView->AdjustAppointments();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

BOOL CQelPPlannerManagerCtrl::AddAppointment(CQelPAppointment* pApp, BOOL bQuery, BOOL bRedraw) {
    if (pApp == NULL || m_pAppsStorage == NULL) return FALSE;
    if (pApp->GetResourceID() == 0) pApp->SetResourceID(GetCurrentResourceID());
    if (!m_pAppsStorage->Add(pApp)) return FALSE;
    const BOOL bWhole = ChangesWholeLayout(pApp);
    if (bQuery) QueryAppointments();
    AdjustAfterChange(bWhole, bRedraw);
    return TRUE;
}

BOOL CQelPPlannerManagerCtrl::UpdateAppointment(CQelPAppointment* pApp, const COleDateTime& dtOld, BOOL bQuery,
                                                BOOL bRedraw) {
    if (pApp == NULL || m_pAppsStorage == NULL) return FALSE;
    if (!m_pAppsStorage->Update(pApp, dtOld, FALSE)) return FALSE;
    if (bQuery) {
        QueryAppointments();
    } else {
        CQelPAppointment::SortAppointments(m_arQueryApps, m_arQueryApps.GetSize());
        if (m_pCurrentView != NULL) m_pCurrentView->AdjustAppointments();
    }
    if (bRedraw && GetSafeHwnd() != NULL && m_pCurrentView != NULL) {
        m_pCurrentView->AdjustAppointments();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return TRUE;
}

// ---- painting ----------------------------------------------------------------------------

CRect CQelPPlannerManagerCtrl::GetPaintRect() const {
    CRect rect;
    GetClientRect(rect);
    if (m_pCurrentView != NULL) rect.right = m_pCurrentView->GetRect().right;
    return rect;
}

void CQelPPlannerManagerCtrl::OnPaint() {
    CPaintDC dc(this);
    DoPaint(&dc);
}

LRESULT CQelPPlannerManagerCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if (lParam & PRF_CLIENT) DoPaint(CDC::FromHandle((HDC)wParam));
    return 0;
}

void CQelPPlannerManagerCtrl::DoPaint(CDC* pDC) {
    if (pDC == NULL || m_pCurrentView == NULL) return;
    const CRect rect = GetPaintRect();
    CDC dcMem;
    CBitmap bitmap;
    CDC* pDraw = pDC;
    CBitmap* pOldBitmap = NULL;
    if (dcMem.CreateCompatibleDC(pDC)) {
        if (bitmap.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height())) {
            pOldBitmap = dcMem.SelectObject(&bitmap);
            dcMem.SetViewportOrg(-rect.left, -rect.top);
            pDraw = &dcMem;
        } else {
            dcMem.DeleteDC();
        }
    }
    pDraw->SetBkMode(TRANSPARENT);
    const HFONT hOldFont = m_pCurrentView->SelectFont(pDraw);
    OnDraw(pDraw);
    if (pDraw == &dcMem) {
        dcMem.SetViewportOrg(0, 0);
        pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &dcMem, 0, 0, SRCCOPY);
        dcMem.SelectObject(pOldBitmap);
    }
    if (hOldFont != NULL) ::SelectObject(pDraw->GetSafeHdc(), hOldFont);
}

void CQelPPlannerManagerCtrl::OnDraw(CDC* pDC) {
    if (m_pCurrentView != NULL) m_pCurrentView->OnPaint(pDC, GetPaintRect());
}

void CQelPPlannerManagerCtrl::OnSize(UINT nType, int cx, int cy) {
    CQelPWnd::OnSize(nType, cx, cy);
    AdjustLayout(TRUE);
}

LRESULT CQelPPlannerManagerCtrl::OnSetFont(WPARAM wParam, LPARAM /*lParam*/) {
    if (m_pCurrentView == NULL) return 0;
    // A font sent with WM_SETFONT stays its sender's: the view gets a copy of
    // its own, which it keeps and deletes.
    HFONT hCopy = NULL;
    LOGFONT lf = {};
    if (wParam != 0 && ::GetObject((HFONT)wParam, sizeof(lf), &lf) != 0) hCopy = ::CreateFontIndirect(&lf);
    const HFONT hOld = m_pCurrentView->SetFont(hCopy);
    if (hOld != NULL && hOld != hCopy) ::DeleteObject(hOld);
    AdjustLayout(TRUE);
    return 0;
}

LRESULT CQelPPlannerManagerCtrl::OnGetFont(WPARAM, LPARAM) {
    return m_pCurrentView != NULL ? (LRESULT)m_pCurrentView->GetFont(FALSE, FALSE) : 0;
}

// ---- input routed to the current view --------------------------------------------------

void CQelPPlannerManagerCtrl::StartMouseCapture() {
    m_pWndLastCapture = SetCapture();
    m_bCaptured = TRUE;
}

void CQelPPlannerManagerCtrl::ReleaseMouseCapture() {
    if (!m_bCaptured) return;
    m_bCaptured = FALSE;
    ::ReleaseCapture();
    if (m_pWndLastCapture != NULL && ::IsWindow(m_pWndLastCapture->GetSafeHwnd())) m_pWndLastCapture->SetCapture();
    m_pWndLastCapture = NULL;
}

void CQelPPlannerManagerCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    if (m_pCurrentView == NULL) return;
    m_pCurrentView->OnLButtonDown(nFlags, point);
    if (HitTestArea(point) != QelPlannerHitNone) {
        m_ptCaptureStart = m_ptCaptureLast = point;
        StartMouseCapture();
        m_pCurrentView->StartCapture();
    }
}

void CQelPPlannerManagerCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bCaptured) {
        ReleaseMouseCapture();
        if (m_pCurrentView != NULL) m_pCurrentView->StopCapture();
    }
    if (m_pCurrentView != NULL) m_pCurrentView->OnLButtonUp(nFlags, point);
}

void CQelPPlannerManagerCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (m_pCurrentView != NULL) m_pCurrentView->OnLButtonDblClk(nFlags, point);
}

void CQelPPlannerManagerCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    if (m_pCurrentView != NULL) m_pCurrentView->OnRButtonDown(nFlags, point);
}

void CQelPPlannerManagerCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    m_ptCaptureLast = point;
    if (m_pCurrentView != NULL) m_pCurrentView->OnMouseMove(nFlags, point);
}

BOOL CQelPPlannerManagerCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    return m_pCurrentView != NULL && m_pCurrentView->OnMouseWheel(nFlags, zDelta, pt);
}

BOOL CQelPPlannerManagerCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_pCurrentView != NULL && m_pCurrentView->OnSetCursor(pWnd, nHitTest, message)) return TRUE;
    return CQelPWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CQelPPlannerManagerCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (m_pCurrentView != NULL) m_pCurrentView->OnVScroll(nSBCode, nPos, pScrollBar);
}

void CQelPPlannerManagerCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (m_pCurrentView != NULL && m_pCurrentView->OnTimer(nIDEvent)) return;
    CQelPWnd::OnTimer(nIDEvent);
}

void CQelPPlannerManagerCtrl::OnCancelMode() {
    if (m_bCaptured) {
        ReleaseMouseCapture();
        if (m_pCurrentView != NULL) {
            m_pCurrentView->RestoreCapture();
            m_pCurrentView->StopCapture();
        }
    }
    CQelPWnd::OnCancelMode();
}

// ---- drag events of the drop target -------------------------------------------------------

DROPEFFECT CQelPPlannerManagerCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CQelPPlannerManagerCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    if (m_pCurrentView == NULL || m_bReadOnly) return DROPEFFECT_NONE;
    const DROPEFFECT effect = m_pCurrentView->OnDragOver(pDataObject, dwKeyState, point);
    const BOOL bChanged = m_pCurrentView->IsDragChanged();
    m_dragEffect = effect;
    if (bChanged && GetSafeHwnd() != NULL) {
        m_pCurrentView->AdjustAppointments();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return effect;
}

void CQelPPlannerManagerCtrl::OnDragLeave() {
    m_dragEffect = DROPEFFECT_NONE;
    if (m_pCurrentView == NULL) return;
    m_pCurrentView->ClearDragAppointments();
    if (GetSafeHwnd() != NULL) {
        m_pCurrentView->AdjustAppointments();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

DROPEFFECT CQelPPlannerManagerCtrl::OnDragScroll(DWORD dwKeyState, CPoint point) {
    return m_pCurrentView != NULL ? m_pCurrentView->OnDragScroll(dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL CQelPPlannerManagerCtrl::OnDrop(COleDataObject*, DROPEFFECT, CPoint) {
    OnDragLeave();
    return FALSE;
}
