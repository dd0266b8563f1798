// CQelPPlannerManagerCtrl: the print job's steps, which a hosting document
// view drives. The print object is chosen by the view type and lives from
// preparing the job to its end.
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerPrintDay.h"
#include "CQelPPlannerPrintDual.h"
#include "CQelPPlannerPrintMonth.h"
#include "CQelPPlannerPrintWeek.h"

CRuntimeClass* CQelPPlannerManagerCtrl::GetPrintClass(CRuntimeClass* pPrintClass) const {
    if (pPrintClass != NULL && pPrintClass->IsDerivedFrom(RUNTIME_CLASS(CQelPPlannerPrint))) return pPrintClass;
    switch (m_nType) {
    case QelPlannerViewDay:
        return GetViewDuration() == 1 ? RUNTIME_CLASS(CQelPPlannerPrintDay) : RUNTIME_CLASS(CQelPPlannerPrintDual);
    case QelPlannerViewWorkWeek:
    case QelPlannerViewWeek: return RUNTIME_CLASS(CQelPPlannerPrintWeek);
    case QelPlannerViewMonth: return RUNTIME_CLASS(CQelPPlannerPrintMonth);
    default: return NULL;  // the multi-resource view has no print
    }
}

void CQelPPlannerManagerCtrl::OnPreparePrinting(CPrintInfo* pInfo, CRuntimeClass* pPrintClass) {
    CRuntimeClass* pClass = GetPrintClass(pPrintClass);
    if (pClass == NULL) return;
    CQelPPlannerPrint* pPrint = static_cast<CQelPPlannerPrint*>(pClass->CreateObject());
    if (pPrint == NULL) return;
    delete m_pPrint;
    m_pPrint = pPrint;
    m_pPrint->OnPreparePrinting(pInfo);
}

void CQelPPlannerManagerCtrl::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CRuntimeClass* pPrintClass) {
    if (m_pPrint == NULL) OnPreparePrinting(pInfo, pPrintClass);
    if (m_pPrint != NULL) m_pPrint->OnBeginPrinting(pDC, pInfo, this);
}

void CQelPPlannerManagerCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (m_pPrint != NULL) m_pPrint->OnPrint(pDC, pInfo);
}

void CQelPPlannerManagerCtrl::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {
    delete m_pPrint;
    m_pPrint = NULL;
    AdjustLayout(TRUE);
}
