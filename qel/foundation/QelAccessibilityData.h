// QelAccessibilityData: the record from which a library window or windowless
// element answers accessibility queries. The owner fills it on demand for
// the element asked about (every fill starts with Clear), then the base class
// reads the answer from it.
#pragma once
#include <afxwin.h>

struct QelAccessibilityData {
    QelAccessibilityData() { Clear(); }

    // Empties the texts and zeroes the numbers and the location.
    void Clear() {
        m_strAccName.Empty();
        m_strAccValue.Empty();
        m_bAccState = 0;
        m_strDescription.Empty();
        m_nAccRole = 0;
        m_nAccHit = 0;
        m_strAccKeys.Empty();
        m_strAccHelp.Empty();
        m_strAccDefAction.Empty();
        m_rectAccLocation.SetRectEmpty();
        m_nReserved1 = m_nReserved2 = 0;
    }

    CString m_strAccName;       // label, mnemonic ampersands removed
    CString m_strAccValue;      // current value
    int m_bAccState;            // 1 when the last fill described an item of the owner
    CString m_strDescription;   // longer description (the command's prompt)
    int m_nAccRole;             // IAccessible role (43 push button ...)
    int m_nAccHit;              // IAccessible state bits
    CString m_strAccKeys;       // keyboard shortcut
    CString m_strAccHelp;       // help text
    CString m_strAccDefAction;  // default action ("Press")
    CRect m_rectAccLocation;    // location in screen coordinates
    int m_nReserved1;           // zeroed with the location
    int m_nReserved2;
};

// Reading the child argument of an accessibility query and writing answers,
// shared by the library's windows and its windowless elements.
namespace QelAccAnswer {

// The element itself (CHILDID_SELF).
inline bool IsSelf(const VARIANT& v) { return v.vt == VT_I4 && v.lVal == 0; }
// One of the element's children, numbered from 1.
inline bool IsItem(const VARIANT& v) { return v.vt == VT_I4 && v.lVal > 0; }
// A child given with another type than VT_I4 and a non-zero value.
inline bool IsForeign(const VARIANT& v) { return v.vt != VT_I4 && v.llVal != 0; }

inline void SetI4(VARIANT* p, long value) {
    ::VariantInit(p);
    p->vt = VT_I4;
    p->lVal = value;
}

// A string answer: S_FALSE with NULL for an empty field when bEmptyIsFalse,
// else a copy of the field.
inline HRESULT AnswerString(const CString& str, BSTR* pOut, BOOL bEmptyIsFalse) {
    *pOut = NULL;
    if (str.IsEmpty() && bEmptyIsFalse) return S_FALSE;
    *pOut = ::SysAllocString(str);
    return *pOut != NULL || str.IsEmpty() ? S_OK : E_OUTOFMEMORY;
}

// A location answer: the rectangle's left, top, width and height; S_OK, or
// E_INVALIDARG for a NULL output.
inline HRESULT AnswerLocation(const CRect& rect, long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

}  // namespace QelAccAnswer

// The IAccessible interface id, kept here: two system libraries define the
// symbol, so the library does not link against either.
extern const IID QEL_IID_IAccessible;
