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

// The IAccessible interface id, kept here: two system libraries define the
// symbol, so the library does not link against either.
extern const IID QEL_IID_IAccessible;
