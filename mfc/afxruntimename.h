// Run-time class information under a name other than the C++ class name: the
// name reported by GetRuntimeClass()->m_lpszClassName (and written to
// archives) is the given string. Used like IMPLEMENT_DYNAMIC with a
// DECLARE_DYNAMIC in the class.
#pragma once
#include <afx.h>

#define IMPLEMENT_DYNAMIC_NAMED(class_name, base_class_name, runtime_name) \
    CRuntimeClass class_name::class##class_name = { \
        runtime_name, sizeof(class class_name), 0xFFFF, NULL, RUNTIME_CLASS(base_class_name), NULL, NULL}; \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }
