// The list of recurrence rule classes, in registration order. One instance
// lives for the whole program (QelRecurrenceRuleRegistrator); each planner
// control registers the four rule classes when it is constructed.
#pragma once
#include <afxtempl.h>

class CQelPRecurrenceRuleRegistrator : public CObject {
    DECLARE_DYNCREATE(CQelPRecurrenceRuleRegistrator)
public:
    CQelPRecurrenceRuleRegistrator() = default;
    ~CQelPRecurrenceRuleRegistrator() override;

    // Appends a class derived from CQelPRecurrenceBaseRule (each registration,
    // a class already listed too) and answers the new number of classes,
    // except 0 for the first class into the empty list; 0, and nothing kept,
    // for another class or NULL.
    int Register(CRuntimeClass* pClass);
    // The form the planner control calls.
    void AddRuleClass(CRuntimeClass* pClass) { Register(pClass); }

    INT_PTR GetCount() const { return m_Classes.GetSize(); }
    CRuntimeClass* GetAt(INT_PTR index) const { return m_Classes[index]; }

private:
    CArray<CRuntimeClass*, CRuntimeClass*> m_Classes;  // registered rule classes
};

// The program's registrator.
extern CQelPRecurrenceRuleRegistrator QelRecurrenceRuleRegistrator;
