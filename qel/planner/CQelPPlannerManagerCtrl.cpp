// CQelPPlannerManagerCtrl: construction, the views, the storage, the images,
// the working hours and resources, painting and the messages routed to the
// current view.
#include <algorithm>

#include "CQelPAppointment.h"
#include "CQelPAppointmentBaseMultiStorage.h"
#include "CQelPAppointmentMultiStorage.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPPlannerClockIcons.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerPrint.h"
#include "CQelPPlannerView.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPPlannerViewMonth.h"
#include "CQelPPlannerViewMulti.h"
#include "CQelPPlannerViewWeek.h"
#include "CQelPPlannerViewWorkWeek.h"
#include "CQelPRecurrenceRuleDaily.h"
#include "CQelPRecurrenceRuleMonthly.h"
#include "CQelPRecurrenceRuleRegistrator.h"
#include "CQelPRecurrenceRuleWeekly.h"
#include "CQelPRecurrenceRuleYearly.h"
#include "CQelPToolBarImages.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelPlannerClock.h"
#include "QelPlannerDates.h"
#include "QelPlannerLocale.h"
#include "QelRegisteredMessages.h"
#include "QelStartup.h"
#include "qel/QelPlannerResources.h"

IMPLEMENT_DYNCREATE(CQelPPlannerManagerCtrl, CQelPWnd)

namespace {
const int kAppointmentIconWidth = 16;  // width of one shared appointment icon
const COLORREF kPlannerImagesTransparent = RGB(255, 0, 255);
const int kMinutesPerDay = 1440;
const int kPlannerTooltipWidth = 150;  // widest tooltip line, pixels

// What every planner shares: the appointment icons (no list until loaded)
// and the first day of the week plus one (0: not read yet).
struct SharedPlannerState {
    CImageList icons;
    int firstDayOfWeek = 0;
};
SharedPlannerState g_plannerShared QEL_STARTUP(QelStartupPlanner + 1);

// The minutes of an hour value in H.MM form.
int MinutesOfHourValue(double value) { return (int)((value - (int)value) * 100 + 0.05); }

// Loads a strip of images of cx pixels (0: two images side by side, each half
// the strip) into `list`; answers the size of one image, or an empty size.
CSize LoadPlannerImageStrip(UINT nResID, int cx, COLORREF clrTransparent, BOOL bAutoScale, CImageList& list) {
    CQelPLocalResource scope;
    CQelPToolBarImages images;
    images.SetTransparentColor(clrTransparent);
    if (!images.Load(nResID)) return CSize(0, 0);
    // The strip's own size first: the whole bitmap as one image.
    BITMAP bm = {};
    if (images.GetImageWell() == NULL || ::GetObject(images.GetImageWell(), sizeof(bm), &bm) == 0) return CSize(0, 0);
    CSize size(cx > 0 ? cx : bm.bmWidth / 2, bm.bmHeight);
    if (size.cx <= 0 || size.cy <= 0) return CSize(0, 0);
    images.SetImageSize(size, TRUE);
    if (bAutoScale && g_QelGlobalData.bDpiScaling && g_QelGlobalData.dblDpiScale != 1.0) {
        if (images.GetBitsPerPixel() < 32) images.ConvertTo32Bits(clrTransparent);
        g_QelGlobalUtils.ScaleImagesByDPI(images);
    }
    CImageList loaded;
    if (!images.ExportToImageList(loaded)) return CSize(0, 0);
    list.DeleteImageList();
    list.Attach(loaded.Detach());
    return images.GetImageSize();
}
}  // namespace

BEGIN_MESSAGE_MAP(CQelPPlannerManagerCtrl, CQelPWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPPlannerManagerCtrl::OnPrintClient)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETFONT, &CQelPPlannerManagerCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CQelPPlannerManagerCtrl::OnGetFont)
    ON_MESSAGE(WM_TIMECHANGE, &CQelPPlannerManagerCtrl::OnTimeChange)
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
    ON_WM_KEYDOWN()
    ON_WM_CONTEXTMENU()
    ON_NOTIFY_EX_RANGE(TTN_GETDISPINFOW, 0, 0xFFFF, &CQelPPlannerManagerCtrl::OnToolTipText)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPPlannerManagerCtrl::OnUpdateToolTipsMessage)
END_MESSAGE_MAP()

CQelPPlannerManagerCtrl::CQelPPlannerManagerCtrl(CRuntimeClass* pStorageClass, CRuntimeClass* pClockIconsClass)
    : m_bDragDrop(FALSE),
      m_dragEffect(DROPEFFECT_NONE),
      m_bReadOnly(FALSE),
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
      m_pAppsStorage(NULL),
      m_bMultiResourceStorage(FALSE),
      m_pClockIcons(NULL),
      m_bDrawFlagsFromVM(TRUE),
      m_dwDrawFlags(0),
      m_bUseMultiResourceStorage(FALSE),
      m_clrBackground(QelPlannerNoColor),
      m_nChangeOperation(QelPlannerOperationNone),
      m_bNotifyParent(TRUE),
      m_pWndNotify(NULL),
      m_pToolTip(NULL),
      m_nToolCount(0),
      m_bToolTipsEnabled(TRUE),
      m_bToolTipsAllPieces(FALSE),
      m_pPrint(NULL),
      m_bDropVetoed(FALSE),
      m_bDropPartial(FALSE),
      m_bKeepWeekSelection(FALSE),
      m_pWndCalendar(NULL) {
    for (CQelPPlannerView*& pView : m_pViews) pView = NULL;
    GetClipboardFormat();
    SetStorageRTC(pStorageClass, TRUE);
    SetClockIconsRTC(pClockIconsClass, TRUE);
    QelRecurrenceRuleRegistrator.AddRuleClass(RUNTIME_CLASS(CQelPRecurrenceRuleDaily));
    QelRecurrenceRuleRegistrator.AddRuleClass(RUNTIME_CLASS(CQelPRecurrenceRuleWeekly));
    QelRecurrenceRuleRegistrator.AddRuleClass(RUNTIME_CLASS(CQelPRecurrenceRuleMonthly));
    QelRecurrenceRuleRegistrator.AddRuleClass(RUNTIME_CLASS(CQelPRecurrenceRuleYearly));
    SetImages(0, kPlannerImagesTransparent, TRUE);
    ReadFirstDayOfWeek();
    m_wndScrollVert.m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleSystem;
    m_wndHeaderScrollVert.m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleSystem;
}

void CQelPPlannerManagerCtrl::ReadFirstDayOfWeek() {
    // The locale counts from Monday (0) to Sunday (6); the planner from Sunday.
    const CString value = QelPlannerLocaleInfo(LOCALE_IFIRSTDAYOFWEEK, 10);
    const int n = !value.IsEmpty() && value[0] >= L'0' && value[0] <= L'9' ? value[0] - L'0' : 0;
    g_plannerShared.firstDayOfWeek = (n + 8) % 7 + 1;
}

int CQelPPlannerManagerCtrl::GetFirstDayOfWeek() {
    if (g_plannerShared.firstDayOfWeek == 0) ReadFirstDayOfWeek();
    return g_plannerShared.firstDayOfWeek - 1;
}

CQelPPlannerManagerCtrl::~CQelPPlannerManagerCtrl() {
    SetCalendar(NULL);
    for (CQelPPlannerView*& pView : m_pViews) {
        delete pView;
        pView = NULL;
    }
    m_pCurrentView = NULL;
    ClearQuery();
    // The print job first: it resets the print records of the storage's appointments.
    delete m_pPrint;
    m_pPrint = NULL;
    delete m_pAppsStorage;
    delete m_pClockIcons;
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
}

// ---- creation -------------------------------------------------------------------

BOOL CQelPPlannerManagerCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    const CString className = g_QelGlobalData.RegisterWindowClass(_T("QelPPlannerManagerCtrl"));
    return CWnd::CreateEx(0, className, _T(""), dwStyle, rect, pParentWnd, nID);
}

CQelPPlannerView* CQelPPlannerManagerCtrl::CreateView(int nType) {
    switch (nType) {
    case QelPlannerViewDay: return new CQelPPlannerViewDay;
    case QelPlannerViewWorkWeek: return new CQelPPlannerViewWorkWeek;
    case QelPlannerViewWeek: return new CQelPPlannerViewWeek;
    case QelPlannerViewMonth: return new CQelPPlannerViewMonth;
    case QelPlannerViewMulti: return new CQelPPlannerViewMulti;
    default: return NULL;
    }
}

BOOL CQelPPlannerManagerCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    // An override may make a derived view, never a view of another kind.
    static CRuntimeClass* const kViewClasses[QelPlannerViewCount] = {
        RUNTIME_CLASS(CQelPPlannerViewDay), RUNTIME_CLASS(CQelPPlannerViewWorkWeek),
        RUNTIME_CLASS(CQelPPlannerViewWeek), RUNTIME_CLASS(CQelPPlannerViewMonth),
        RUNTIME_CLASS(CQelPPlannerViewMulti)};
    for (int type = 0; type < QelPlannerViewCount; type++) {
        if (m_pViews[type] == NULL) m_pViews[type] = CreateView(type);
        if (m_pViews[type] == NULL || !m_pViews[type]->IsKindOf(kViewClasses[type])) return FALSE;
    }
    m_pCurrentView = m_pViews[m_nType];
    m_pCurrentView->OnActivate(this, NULL);
    m_pCurrentView->SetDate(QelPlannerNow());
    const COleDateTime first = GetFirstWorkingSlot(m_pCurrentView->GetDate());
    m_pCurrentView->SetSelection(first, first, TRUE);
    return CQelPWnd::PreCreateWindow(cs);
}

int CQelPPlannerManagerCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPWnd::OnCreate(lpCreateStruct) == -1) return -1;
    const DWORD barStyle = WS_CHILD | WS_VISIBLE | SBS_VERT;
    m_wndScrollVert.Create(barStyle, CRect(0, 0, 0, 0), this, QelPlannerScrollBarID);
    m_wndHeaderScrollVert.Create(barStyle, CRect(0, 0, 0, 0), this, QelPlannerHeaderScrollBarID);
    m_DropTarget.Register(this);
    CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipPlanner);
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) {
        m_pToolTip->Activate(TRUE);
        m_pToolTip->SetMaxTipWidth(kPlannerTooltipWidth);
        ::SetWindowPos(m_pToolTip->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    }
    AdjustLayout(FALSE);
    return 0;
}

void CQelPPlannerManagerCtrl::OnDestroy() {
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    RemoveAllAppointments(FALSE);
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

COleDateTime CQelPPlannerManagerCtrl::GetDate() const {
    return m_pCurrentView != NULL ? m_pCurrentView->GetDate() : QelEmptyDate();
}

COleDateTime CQelPPlannerManagerCtrl::GetSelectionStart() const {
    return m_pCurrentView != NULL ? m_pCurrentView->GetSelectionStart() : QelEmptyDate();
}

COleDateTime CQelPPlannerManagerCtrl::GetSelectionEnd() const {
    return m_pCurrentView != NULL ? m_pCurrentView->GetSelectionEnd() : QelEmptyDate();
}

int CQelPPlannerManagerCtrl::GetViewDuration() const {
    return CQelPPlannerView::GetViewDuration(GetDateStart(), GetDateEnd());
}

BOOL CQelPPlannerManagerCtrl::IsCompressWeekend() const {
    return m_pCurrentView != NULL && m_pCurrentView->IsCompressWeekend();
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
    // The day views show whole hours of one day, at least one: hours outside
    // the day or the wrong way round would leave them without rows.
    if (dblFirst < 0.0 || dblLast < 0.0 || (int)dblFirst > 23 || (int)dblLast > 23 || dblFirst > dblLast) return;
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

// ---- images ------------------------------------------------------------------------------

BOOL CQelPPlannerManagerCtrl::SetImages(UINT nResID, COLORREF clrTransparent, BOOL bAutoScale) {
    if (nResID == 0) {
        nResID = IDB_QELP_PLANNER_MARKERS;
        clrTransparent = kPlannerImagesTransparent;
    }
    const CSize size = LoadPlannerImageStrip(nResID, 0, clrTransparent, bAutoScale, m_ilImages);
    if (size.cx <= 0) return FALSE;
    m_szImage = size;
    return TRUE;
}

BOOL CQelPPlannerManagerCtrl::LoadAppointmentIcons(UINT nResID, int cx, COLORREF clrTransparent, BOOL bAutoScale) {
    g_plannerShared.icons.DeleteImageList();
    if (nResID == 0 || cx <= 0) return FALSE;
    return LoadPlannerImageStrip(nResID, cx, clrTransparent, bAutoScale, g_plannerShared.icons).cx > 0;
}

void CQelPPlannerManagerCtrl::EnsureAppointmentIcons() {
    if (g_plannerShared.icons.GetSafeHandle() == NULL)
        LoadAppointmentIcons(IDB_QELP_PLANNER_ICONS, kAppointmentIconWidth, kPlannerImagesTransparent, TRUE);
}

CImageList& CQelPPlannerManagerCtrl::GetAppointmentIcons() { return g_plannerShared.icons; }

CSize CQelPPlannerManagerCtrl::GetAppointmentIconSize() {
    EnsureAppointmentIcons();
    int cx = 0;
    int cy = 0;
    const HIMAGELIST hList = g_plannerShared.icons.GetSafeHandle();
    if (hList != NULL) ImageList_GetIconSize(hList, &cx, &cy);
    return CSize(cx, cy);
}

void CQelPPlannerManagerCtrl::DrawAppointmentIcon(CDC* pDC, const CPoint& point, int index) {
    EnsureAppointmentIcons();
    const HIMAGELIST hList = g_plannerShared.icons.GetSafeHandle();
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || hList == NULL) return;
    if (index < 0 || index >= ImageList_GetImageCount(hList)) return;
    ImageList_Draw(hList, index, pDC->GetSafeHdc(), point.x, point.y, ILD_NORMAL);
}

// ---- storage and clock icons ---------------------------------------------------------

void CQelPPlannerManagerCtrl::SetStorageRTC(CRuntimeClass* pClass, BOOL bDelete) {
    // The query array and the selection point into the old storage, which
    // may go now: both are emptied before it does, without telling the owner.
    while (!m_lsSelectedApps.IsEmpty()) {
        CQelPAppointment* pApp = m_lsSelectedApps.RemoveTail();
        if (pApp != NULL) pApp->SetSelected(FALSE);
    }
    ClearQuery();
    if (m_pPrint != NULL) m_pPrint->ForgetStorageAppointments();
    if (bDelete) delete m_pAppsStorage;
    m_pAppsStorage = NULL;
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPAppointmentBaseStorage)))
        pClass = m_bUseMultiResourceStorage ? RUNTIME_CLASS(CQelPAppointmentMultiStorage)
                                            : RUNTIME_CLASS(CQelPAppointmentStorage);
    m_pAppsStorage = static_cast<CQelPAppointmentBaseStorage*>(pClass->CreateObject());
    if (m_pAppsStorage != NULL)
        m_bMultiResourceStorage = m_pAppsStorage->IsKindOf(RUNTIME_CLASS(CQelPAppointmentBaseMultiStorage));
    if (GetSafeHwnd() != NULL && m_pCurrentView != NULL) {
        QueryAppointments();
        AdjustLayout(TRUE);
    }
}

CQelPPlannerClockIcons* CQelPPlannerManagerCtrl::SetClockIconsRTC(CRuntimeClass* pClass, BOOL bDelete) {
    if (bDelete) delete m_pClockIcons;
    m_pClockIcons = NULL;
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPPlannerClockIcons)))
        pClass = RUNTIME_CLASS(CQelPPlannerClockIcons);
    m_pClockIcons = static_cast<CQelPPlannerClockIcons*>(pClass->CreateObject());
    return m_pClockIcons;
}

// ---- resources and working hours ---------------------------------------------------------

CQelPAppointmentBaseMultiStorage* CQelPPlannerManagerCtrl::GetMultiStorage() const {
    if (!m_bMultiResourceStorage || m_pAppsStorage == NULL) return NULL;
    return DYNAMIC_DOWNCAST(CQelPAppointmentBaseMultiStorage, m_pAppsStorage);
}

UINT CQelPPlannerManagerCtrl::GetCurrentResourceID() const {
    CQelPAppointmentBaseMultiStorage* pStorage = GetMultiStorage();
    if (pStorage == NULL) return 0;
    const UINT id = m_pCurrentView != NULL ? m_pCurrentView->GetCurrentResourceID() : 0;
    return id != 0 ? id : pStorage->GetCurrentResourceID();
}

BOOL CQelPPlannerManagerCtrl::SetCurrentResourceID(UINT id, BOOL bRedraw) {
    CQelPAppointmentBaseMultiStorage* pStorage = GetMultiStorage();
    if (pStorage == NULL || id == 0) return FALSE;
    const UINT oldID = pStorage->GetCurrentResourceID();
    if (!pStorage->SetCurrentResourceID(id)) return FALSE;
    if (m_pCurrentView == NULL) return TRUE;
    // A view that shows every resource side by side keeps the id itself.
    if (m_pCurrentView->SetCurrentResourceID(id, FALSE, FALSE)) pStorage->SetCurrentResourceID(0);
    if (pStorage->GetCurrentResourceID() != oldID || m_pCurrentView->UpdateResources() != 0) {
        QueryAppointments();
        AdjustLayout(bRedraw);
        UpdateCalendarsState();
    } else if (bRedraw && GetSafeHwnd() != NULL) {
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return TRUE;
}

CQelPAppointment* CQelPPlannerManagerCtrl::GetRecurrence(DWORD id) const {
    if (m_pAppsStorage == NULL) return NULL;
    CQelPAppointmentBaseMultiStorage* pStorage = GetMultiStorage();
    if (pStorage == NULL || pStorage->GetCurrentResourceID() != 0) return m_pAppsStorage->GetRecurrence(id);
    // The series lives with the current resource's appointments.
    pStorage->SetCurrentResourceID(GetCurrentResourceID());
    CQelPAppointment* pMaster = m_pAppsStorage->GetRecurrence(id);
    pStorage->SetCurrentResourceID(0);
    return pMaster;
}

BOOL CQelPPlannerManagerCtrl::GetResourceWorkingHours(COleDateTime& start, COleDateTime& finish) const {
    CQelPAppointmentBaseMultiStorage* pStorage = GetMultiStorage();
    if (pStorage == NULL) return FALSE;
    const CQelPAppointmentBaseMultiStorage::XResource* pResource = pStorage->GetResource(GetCurrentResourceID());
    if (pResource == NULL) return FALSE;
    start = pResource->GetWorkStart();
    finish = pResource->GetWorkEnd();
    return start.m_dt != 0 && finish.m_dt != 0 && start < finish;
}

int CQelPPlannerManagerCtrl::GetFirstWorkingHour(BOOL bDefault) const {
    COleDateTime start, finish;
    if (!bDefault && GetResourceWorkingHours(start, finish)) return start.GetHour();
    return (int)m_dblFirstWorkingHour;
}

int CQelPPlannerManagerCtrl::GetFirstWorkingMinute(BOOL bDefault) const {
    COleDateTime start, finish;
    if (!bDefault && GetResourceWorkingHours(start, finish)) return start.GetMinute();
    return MinutesOfHourValue(m_dblFirstWorkingHour);
}

int CQelPPlannerManagerCtrl::GetLastWorkingHour(BOOL bDefault) const {
    COleDateTime start, finish;
    if (!bDefault && GetResourceWorkingHours(start, finish)) return finish.GetHour();
    return (int)m_dblLastWorkingHour;
}

int CQelPPlannerManagerCtrl::GetLastWorkingMinute(BOOL bDefault) const {
    COleDateTime start, finish;
    if (!bDefault && GetResourceWorkingHours(start, finish)) return finish.GetMinute();
    return MinutesOfHourValue(m_dblLastWorkingHour);
}

int CQelPPlannerManagerCtrl::GetFirstViewWorkingHour() const {
    return (int)std::max(m_dblFirstViewHour, (double)GetFirstWorkingHour(FALSE));
}

int CQelPPlannerManagerCtrl::GetFirstViewWorkingMinute() const {
    return m_dblFirstViewHour > GetFirstWorkingHour(FALSE) ? MinutesOfHourValue(m_dblFirstViewHour)
                                                           : GetFirstWorkingMinute(FALSE);
}

int CQelPPlannerManagerCtrl::GetLastViewWorkingHour() const {
    const int last = GetLastWorkingHour(FALSE);
    return last > m_dblLastViewHour ? (int)(m_dblLastViewHour + 1.0) : last;
}

int CQelPPlannerManagerCtrl::GetLastViewWorkingMinute() const {
    return m_dblLastViewHour < GetLastWorkingHour(FALSE) ? MinutesOfHourValue(m_dblLastViewHour)
                                                         : GetLastWorkingMinute(FALSE);
}

COleDateTime CQelPPlannerManagerCtrl::GetFirstWorkingSlot(const COleDateTime& day) const {
    const int delta = CQelPPlannerView::GetTimeDeltaInMinutes(m_nTimeScale);
    return day + COleDateTimeSpan(GetFirstViewWorkingHour() / 24.0) +
           COleDateTimeSpan((double)(delta * (GetFirstViewWorkingMinute() / delta)) / kMinutesPerDay);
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

LRESULT CQelPPlannerManagerCtrl::OnTimeChange(WPARAM, LPARAM) {
    // Only the day-like views draw a current-time mark.
    if (m_pCurrentView != NULL &&
        (m_nType == QelPlannerViewDay || m_nType == QelPlannerViewWorkWeek || m_nType == QelPlannerViewMulti))
        m_pCurrentView->OnTimer(QelPlannerTimeLineTimerID);
    return 0;
}

// ---- drag events of the drop target -------------------------------------------------------

DROPEFFECT CQelPPlannerManagerCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CQelPPlannerManagerCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    if (m_pCurrentView == NULL || m_bReadOnly) return DROPEFFECT_NONE;
    const DROPEFFECT effect = m_pCurrentView->OnDragOver(pDataObject, dwKeyState, point);
    const BOOL bChanged = m_pCurrentView->IsDragChanged();
    // Our own drag resting on the same place keeps its answer and its
    // picture: the OLE loop asks many times a second.
    if (m_bDragDrop && !bChanged) return m_dragEffect;
    m_dragEffect = effect;
    if (GetSafeHwnd() != NULL) {
        // A change that concerns the all-day area may change its rows,
        // which the whole layout counts.
        if (bChanged == QelPlannerDragChanged)
            m_pCurrentView->AdjustAppointments();
        else
            m_pCurrentView->AdjustLayout(FALSE);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return effect;
}

void CQelPPlannerManagerCtrl::OnDragLeave() {
    m_dragEffect = DROPEFFECT_NONE;
    if (m_pCurrentView == NULL) return;
    // Only dragged copies on show need the view placed and drawn again.
    const BOOL bShown = m_pCurrentView->GetDragedAppointments().GetSize() > 0;
    m_pCurrentView->ClearDragAppointments();
    if (bShown && GetSafeHwnd() != NULL) {
        m_pCurrentView->AdjustAppointments();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

DROPEFFECT CQelPPlannerManagerCtrl::OnDragScroll(DWORD dwKeyState, CPoint point) {
    return m_pCurrentView != NULL ? m_pCurrentView->OnDragScroll(dwKeyState, point) : DROPEFFECT_NONE;
}
