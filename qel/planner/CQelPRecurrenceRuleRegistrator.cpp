#include "CQelPRecurrenceBaseRule.h"
#include "CQelPRecurrenceRuleRegistrator.h"
#include "QelStartup.h"

IMPLEMENT_DYNCREATE(CQelPRecurrenceRuleRegistrator, CObject)

CQelPRecurrenceRuleRegistrator QelRecurrenceRuleRegistrator QEL_STARTUP(QelStartupRecurrence);

CQelPRecurrenceRuleRegistrator::~CQelPRecurrenceRuleRegistrator() { m_Classes.RemoveAll(); }

int CQelPRecurrenceRuleRegistrator::Register(CRuntimeClass* pClass) {
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPRecurrenceBaseRule))) return 0;
    // Every planner control registers the four rules when it is made: a class
    // already listed is kept once, so the list does not grow with each control.
    for (INT_PTR i = 0; i < m_Classes.GetSize(); ++i) {
        if (m_Classes[i] == pClass) return static_cast<int>(m_Classes.GetSize());
    }
    // The first class answers 0, as a registration into an empty list always has.
    const BOOL bFirst = m_Classes.GetSize() == 0;
    m_Classes.Add(pClass);
    return bFirst ? 0 : static_cast<int>(m_Classes.GetSize());
}
