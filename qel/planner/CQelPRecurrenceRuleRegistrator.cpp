#include "CQelPRecurrenceBaseRule.h"
#include "CQelPRecurrenceRuleRegistrator.h"
#include "QelStartup.h"

IMPLEMENT_DYNCREATE(CQelPRecurrenceRuleRegistrator, CObject)

CQelPRecurrenceRuleRegistrator QelRecurrenceRuleRegistrator QEL_STARTUP(QelStartupRecurrence);

CQelPRecurrenceRuleRegistrator::~CQelPRecurrenceRuleRegistrator() { m_Classes.RemoveAll(); }

int CQelPRecurrenceRuleRegistrator::Register(CRuntimeClass* pClass) {
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPRecurrenceBaseRule))) return 0;
    // The first class answers 0, as a registration into an empty list always has.
    const BOOL bFirst = m_Classes.GetSize() == 0;
    m_Classes.Add(pClass);
    return bFirst ? 0 : static_cast<int>(m_Classes.GetSize());
}
