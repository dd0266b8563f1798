// CQelPPlannerManagerView: the control it owns and the hooks the control
// forwards.
#include "CQelPPlannerManagerView.h"

IMPLEMENT_DYNCREATE(CQelPPlannerManagerView, CView)

namespace {
const UINT kManagerViewPlannerID = 1;  // child id of the control
}  // namespace

BEGIN_MESSAGE_MAP(CQelPPlannerManagerView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CQelPPlannerManagerView::~CQelPPlannerManagerView() {
    if (m_wndPlanner.GetSafeHwnd() != NULL) m_wndPlanner.DestroyWindow();
}

int CQelPPlannerManagerView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    CRect rect;
    GetClientRect(&rect);
    if (!m_wndPlanner.Create(WS_CHILD | WS_VISIBLE, rect, this, kManagerViewPlannerID)) return -1;
    return 0;
}

void CQelPPlannerManagerView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (m_wndPlanner.GetSafeHwnd() != NULL)
        m_wndPlanner.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQelPPlannerManagerView::OnDraw(CDC* /*pDC*/) {}

int CQelPPlannerManagerView::OnGetTimeCellInfo(UINT, const COleDateTime&, const COleDateTime&,
                                               QelPlannerTimeCellInfo*) {
    return 0;
}

void CQelPPlannerManagerView::OnSelectTimeInterval(COleDateTime, COleDateTime) {}
