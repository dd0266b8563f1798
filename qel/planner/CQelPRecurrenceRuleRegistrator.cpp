#include "CQelPRecurrenceBaseRule.h"
#include "CQelPRecurrenceRuleRegistrator.h"
#include "QelStartup.h"

IMPLEMENT_DYNCREATE(CQelPRecurrenceRuleRegistrator, CObject)

CQelPRecurrenceRuleRegistrator QelRecurrenceRuleRegistrator QEL_STARTUP(QelStartupRecurrence);

CQelPRecurrenceRuleRegistrator::~CQelPRecurrenceRuleRegistrator() { m_Classes.RemoveAll(); }

int CQelPRecurrenceRuleRegistrator::Register(CRuntimeClass* pClass) {
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPRecurrenceBaseRule))) return 0;
    m_Classes.Add(pClass);
    return static_cast<int>(m_Classes.GetSize());
}
