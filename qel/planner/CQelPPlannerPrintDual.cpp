// CQelPPlannerPrintDual: a day print and a week print on one page.
#include <afxdlgs.h>

#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerPrintDay.h"
#include "CQelPPlannerPrintDual.h"
#include "CQelPPlannerPrintWeek.h"

IMPLEMENT_DYNCREATE(CQelPPlannerPrintDual, CQelPPlannerPrint)

namespace {
const int kDualPrintHalfGap = 3;  // units each half keeps from the page's middle
}  // namespace

CQelPPlannerPrintDual::CQelPPlannerPrintDual()
    : m_pDayPart(static_cast<CQelPPlannerPrintDay*>(RUNTIME_CLASS(CQelPPlannerPrintDay)->CreateObject())),
      m_pWeekPart(static_cast<CQelPPlannerPrintWeek*>(RUNTIME_CLASS(CQelPPlannerPrintWeek)->CreateObject())) {
    // Appointments the control drops from the job leave the parts' lists too.
    if (m_pDayPart != NULL) m_arParts.Add(m_pDayPart);
    if (m_pWeekPart != NULL) m_arParts.Add(m_pWeekPart);
}

CQelPPlannerPrintDual::~CQelPPlannerPrintDual() {
    m_arParts.RemoveAll();
    delete m_pDayPart;
    m_pDayPart = NULL;
    delete m_pWeekPart;
    m_pWeekPart = NULL;
}

void CQelPPlannerPrintDual::SetViewOption(BOOL bOption) {
    if (m_pWeekPart != NULL) m_pWeekPart->SetViewOption(bOption);
}

BOOL CQelPPlannerPrintDual::GetViewOption() const { return m_pWeekPart != NULL ? m_pWeekPart->GetViewOption() : TRUE; }

void CQelPPlannerPrintDual::SetDrawPageHeader(BOOL bDraw) {
    CQelPPlannerPrint::SetDrawPageHeader(bDraw);
    if (m_pDayPart != NULL) m_pDayPart->SetDrawPageHeader(bDraw);
    if (m_pWeekPart != NULL) m_pWeekPart->SetDrawPageHeader(bDraw);
}

void CQelPPlannerPrintDual::CalcPageHeaderRect(CDC* /*pDC*/) { m_rectPageHeader.SetRectEmpty(); }

void CQelPPlannerPrintDual::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CQelPPlannerManagerCtrl* pPlanner) {
    if (pPlanner == NULL || pPlanner->GetSafeHwnd() == NULL) return;
    CQelPPlannerPrint::OnBeginPrinting(pDC, pInfo, pPlanner);
    CQelPPlannerPrint* parts[] = {m_pDayPart, m_pWeekPart};
    for (CQelPPlannerPrint* pPart : parts) {
        if (pPart == NULL) continue;
        pPart->SetDrawPageFooter(FALSE);
        pPart->OnBeginPrinting(pDC, pInfo, pPlanner);
    }
}

void CQelPPlannerPrintDual::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pInfo == NULL) return;
    const CRect draw = pInfo->m_rectDraw;
    CQelPPlannerPrint::OnPrint(pDC, pInfo);
    const int ux = m_szPixelUnit.cx;
    CRect half = m_rectBody;
    half.right = half.left + m_rectBody.Width() / 2 - kDualPrintHalfGap * ux;
    if (m_pDayPart != NULL) {
        pInfo->m_rectDraw = half;
        // The parts share the appointments: each places them again first.
        m_pDayPart->AdjustAppointments();
        m_pDayPart->OnPrint(pDC, pInfo);
    }
    half.left = half.right + 2 * kDualPrintHalfGap * ux;
    half.right = m_rectBody.right;
    if (m_pWeekPart != NULL) {
        pInfo->m_rectDraw = half;
        m_pWeekPart->AdjustAppointments();
        m_pWeekPart->OnPrint(pDC, pInfo);
    }
    pInfo->m_rectDraw = draw;
}
