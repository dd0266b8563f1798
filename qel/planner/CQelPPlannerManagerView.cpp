// CQelPPlannerManagerView: the control it owns, the commands and printing
// steps it routes to it, and the notifications it turns into operations.
#include <afxres.h>

#include "CQelPPlannerManagerView.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPPlannerManagerView, CView)

namespace {
const UINT kManagerViewPlannerID = 0;    // child id of the control
const WPARAM kManagerViewUpIconHit = 9;  // the hit code of an up icon
}  // namespace

BEGIN_MESSAGE_MAP(CQelPPlannerManagerView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_TIMECHANGE, &CQelPPlannerManagerView::OnTimeChange)
    ON_COMMAND(ID_EDIT_COPY, &CQelPPlannerManagerView::OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT, &CQelPPlannerManagerView::OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, &CQelPPlannerManagerView::OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CQelPPlannerManagerView::OnUpdateEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CQelPPlannerManagerView::OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CQelPPlannerManagerView::OnUpdateEditPaste)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_ADD_APPOINTMENT, &CQelPPlannerManagerView::OnNotifyAdd)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT, &CQelPPlannerManagerView::OnNotifyBeforeUpdate)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_UPDATE_APPOINTMENT, &CQelPPlannerManagerView::OnNotifyUpdate)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_UPDATED_ALL_APPOINTMENTS, &CQelPPlannerManagerView::OnNotifyUpdateAll)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_REMOVE_APPOINTMENT, &CQelPPlannerManagerView::OnNotifyRemove)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_REMOVE_ALL_APPOINTMENTS, &CQelPPlannerManagerView::OnNotifyRemoveAll)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_BEFORE_SELECT_APPOINTMENT, &CQelPPlannerManagerView::OnNotifyBeforeSelect)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_SELECT_APPOINTMENT, &CQelPPlannerManagerView::OnNotifySelect)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_DROP_APPOINTMENTS, &CQelPPlannerManagerView::OnNotifyDrop)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_DRAG_APPOINTMENTS, &CQelPPlannerManagerView::OnNotifyDrag)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_BEGIN_CHANGE_OPERATION, &CQelPPlannerManagerView::OnNotifyBeginChange)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_END_CHANGE_OPERATION, &CQelPPlannerManagerView::OnNotifyEndChange)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_LBUTTONDBLCLK, &CQelPPlannerManagerView::OnNotifyDblClk)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_KEYDOWN, &CQelPPlannerManagerView::OnNotifyKeyDown)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_ICONUPDOWN_CLICK, &CQelPPlannerManagerView::OnNotifyIconUpDown)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_DAYCAPTION_CLICK, &CQelPPlannerManagerView::OnNotifyDayCaption)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_WEEKCAPTION_CLICK, &CQelPPlannerManagerView::OnNotifyWeekCaption)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_TYPE_CHANGED, &CQelPPlannerManagerView::OnNotifyTypeChanged)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_DATE_CHANGED, &CQelPPlannerManagerView::OnNotifyDateChanged)
    ON_REGISTERED_MESSAGE(QelP_PLANNER_RESOURCEID_CHANGED, &CQelPPlannerManagerView::OnNotifyResourceIDChanged)
END_MESSAGE_MAP()

CQelPPlannerManagerView::~CQelPPlannerManagerView() {
    if (m_pWndPlannerCustom != NULL) {
        if (m_pWndPlannerCustom->GetSafeHwnd() != NULL) m_pWndPlannerCustom->DestroyWindow();
        delete m_pWndPlannerCustom;
        m_pWndPlannerCustom = NULL;
    }
    if (m_wndPlanner.GetSafeHwnd() != NULL) m_wndPlanner.DestroyWindow();
}

int CQelPPlannerManagerView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    if (m_pCustomControlClass != NULL && m_pCustomControlClass->IsDerivedFrom(RUNTIME_CLASS(CQelPPlannerManagerCtrl))) {
        CObject* pObject = m_pCustomControlClass->CreateObject();
        m_pWndPlannerCustom = pObject != NULL ? DYNAMIC_DOWNCAST(CQelPPlannerManagerCtrl, pObject) : NULL;
        if (m_pWndPlannerCustom == NULL) {
            delete pObject;
            return -1;
        }
    }
    if (!GetManagerCtrl().Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kManagerViewPlannerID)) return -1;
    m_DropTarget.Register(this);
    return 0;
}

// The drop target goes with the window it was registered on.
void CQelPPlannerManagerView::OnDestroy() {
    m_DropTarget.Revoke();
    CView::OnDestroy();
}

void CQelPPlannerManagerView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (!HasControlWindow()) return;
    GetManagerCtrl().SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    GetManagerCtrl().RedrawWindow();
}

void CQelPPlannerManagerView::OnSetFocus(CWnd* pOldWnd) {
    CView::OnSetFocus(pOldWnd);
    if (HasControlWindow()) GetManagerCtrl().SetFocus();
}

LRESULT CQelPPlannerManagerView::OnTimeChange(WPARAM, LPARAM) {
    if (HasControlWindow()) GetManagerCtrl().SendMessage(WM_TIMECHANGE, 0, 0);
    return 0;
}

void CQelPPlannerManagerView::OnDraw(CDC* /*pDC*/) {}

// ---- Printing --------------------------------------------------------------

BOOL CQelPPlannerManagerView::OnPreparePrinting(CPrintInfo* pInfo) {
    if (HasControlWindow()) GetManagerCtrl().OnPreparePrinting(pInfo, NULL);
    return DoPreparePrinting(pInfo);
}

void CQelPPlannerManagerView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    if (HasControlWindow()) GetManagerCtrl().OnBeginPrinting(pDC, pInfo, NULL);
}

void CQelPPlannerManagerView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (HasControlWindow()) GetManagerCtrl().OnPrint(pDC, pInfo);
}

void CQelPPlannerManagerView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    if (HasControlWindow()) GetManagerCtrl().OnEndPrinting(pDC, pInfo);
}

// ---- Edit commands ----------------------------------------------------------

void CQelPPlannerManagerView::OnEditCopy() {
    if (HasControlWindow() && GetManagerCtrl().CanCopy()) GetManagerCtrl().Copy();
}

void CQelPPlannerManagerView::OnEditCut() {
    if (HasControlWindow() && GetManagerCtrl().CanCut()) GetManagerCtrl().Cut();
}

void CQelPPlannerManagerView::OnEditPaste() {
    if (HasControlWindow() && GetManagerCtrl().CanPaste()) GetManagerCtrl().Paste(COleDateTime());
}

void CQelPPlannerManagerView::OnUpdateEditCopy(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasControlWindow() && GetManagerCtrl().CanCopy());
}

void CQelPPlannerManagerView::OnUpdateEditCut(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasControlWindow() && GetManagerCtrl().CanCut());
}

void CQelPPlannerManagerView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasControlWindow() && GetManagerCtrl().CanPaste());
}

// ---- Operations and their defaults -------------------------------------------

int CQelPPlannerManagerView::HitTest(const CPoint& point) const { return GetManagerCtrl().HitTest(point); }

void CQelPPlannerManagerView::OnAppointmentAdded(CQelPAppointment*) {}

LRESULT CQelPPlannerManagerView::OnAddAppointment(LPARAM lParam) {
    OnAppointmentAdded((CQelPAppointment*)lParam);
    return 0;
}

LRESULT CQelPPlannerManagerView::OnBeforeUpdateAppointment(LPARAM) { return 0; }
void CQelPPlannerManagerView::OnUpdateAppointment(LPARAM) {}
void CQelPPlannerManagerView::OnUpdateAllAppointments() {}
LRESULT CQelPPlannerManagerView::OnRemoveAppointment(LPARAM) { return 0; }
void CQelPPlannerManagerView::OnRemoveAllAppointments() {}
BOOL CQelPPlannerManagerView::OnBeforeSelectAppointment(LPARAM, WPARAM) { return TRUE; }
void CQelPPlannerManagerView::OnSelectAppointment(LPARAM, WPARAM) {}
void CQelPPlannerManagerView::OnDropAppointments() {}
void CQelPPlannerManagerView::OnDragAppointments(WPARAM) {}
BOOL CQelPPlannerManagerView::OnBeginChangeOperation(WPARAM) { return TRUE; }
void CQelPPlannerManagerView::OnEndChangeOperation(WPARAM, LPARAM) {}
void CQelPPlannerManagerView::OnPlannerLButtonDblClk(UINT, int, int) {}
void CQelPPlannerManagerView::OnPlannerKeyDown(UINT, UINT, UINT) {}
void CQelPPlannerManagerView::OnMouseSelection(COleDateTime, COleDateTime) {}
BOOL CQelPPlannerManagerView::OnIconUpDownClick(BOOL) { return FALSE; }
BOOL CQelPPlannerManagerView::OnDayCaptionClick() { return FALSE; }
BOOL CQelPPlannerManagerView::OnWeekCaptionClick() { return FALSE; }
void CQelPPlannerManagerView::OnTypeChanged(WPARAM, LPARAM) {}
void CQelPPlannerManagerView::OnDateChanged() {}
void CQelPPlannerManagerView::OnResourceIDChanged() {}

int CQelPPlannerManagerView::OnControlHook(UINT, const COleDateTime&, const COleDateTime&, QelPlannerTimeCellInfo*) {
    return 0;
}

// ---- Notification handlers ---------------------------------------------------
// A refusal travels back to the control as -1; a click the view took as 1.

LRESULT CQelPPlannerManagerView::OnNotifyAdd(WPARAM, LPARAM lParam) { return OnAddAppointment(lParam); }

LRESULT CQelPPlannerManagerView::OnNotifyBeforeUpdate(WPARAM, LPARAM lParam) {
    return OnBeforeUpdateAppointment(lParam);
}

LRESULT CQelPPlannerManagerView::OnNotifyUpdate(WPARAM, LPARAM lParam) {
    OnUpdateAppointment(lParam);
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyUpdateAll(WPARAM, LPARAM) {
    OnUpdateAllAppointments();
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyRemove(WPARAM, LPARAM lParam) { return OnRemoveAppointment(lParam); }

LRESULT CQelPPlannerManagerView::OnNotifyRemoveAll(WPARAM, LPARAM) {
    OnRemoveAllAppointments();
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyBeforeSelect(WPARAM wParam, LPARAM lParam) {
    return OnBeforeSelectAppointment(lParam, wParam) ? 0 : -1;
}

LRESULT CQelPPlannerManagerView::OnNotifySelect(WPARAM wParam, LPARAM lParam) {
    OnSelectAppointment(lParam, wParam);
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyDrop(WPARAM, LPARAM) {
    OnDropAppointments();
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyDrag(WPARAM wParam, LPARAM) {
    OnDragAppointments(wParam);
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyBeginChange(WPARAM wParam, LPARAM) {
    return OnBeginChangeOperation(wParam) ? 0 : -1;
}

LRESULT CQelPPlannerManagerView::OnNotifyEndChange(WPARAM wParam, LPARAM lParam) {
    OnEndChangeOperation(wParam, lParam);
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyDblClk(WPARAM wParam, LPARAM lParam) {
    OnPlannerLButtonDblClk((UINT)wParam, (short)LOWORD(lParam), (short)HIWORD(lParam));
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyKeyDown(WPARAM wParam, LPARAM lParam) {
    OnPlannerKeyDown((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyIconUpDown(WPARAM wParam, LPARAM) {
    return OnIconUpDownClick(wParam == kManagerViewUpIconHit) ? 1 : 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyDayCaption(WPARAM, LPARAM) { return OnDayCaptionClick() ? 1 : 0; }

LRESULT CQelPPlannerManagerView::OnNotifyWeekCaption(WPARAM, LPARAM) { return OnWeekCaptionClick() ? 1 : 0; }

LRESULT CQelPPlannerManagerView::OnNotifyTypeChanged(WPARAM wParam, LPARAM lParam) {
    OnTypeChanged(wParam, lParam);
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyDateChanged(WPARAM, LPARAM) {
    OnDateChanged();
    return 0;
}

LRESULT CQelPPlannerManagerView::OnNotifyResourceIDChanged(WPARAM, LPARAM) {
    OnResourceIDChanged();
    return 0;
}
