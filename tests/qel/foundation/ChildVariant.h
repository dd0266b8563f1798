// The VARIANT by which the accessibility calls name a child (CHILDID_SELF:
// the object itself), for the foundation's accessible-object tests.
#pragma once
#include <windows.h>

#include <oleauto.h>

inline VARIANT Child(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}
