// CQelPDisableMenuAnimation: switches the library's popup-menu animation off
// for one scope (a menu opened from a key tip appears at once). The
// constructor saves the animation type, the system default (999) resolved
// to what it means now, and sets none; the destructor writes the saved type
// back, so nested guards restore in turn.
#pragma once
#include <afxwin.h>

class CQelPDisableMenuAnimation {
public:
    CQelPDisableMenuAnimation();
    ~CQelPDisableMenuAnimation();
    CQelPDisableMenuAnimation(const CQelPDisableMenuAnimation&) = delete;
    CQelPDisableMenuAnimation& operator=(const CQelPDisableMenuAnimation&) = delete;

    int GetSavedType() const { return m_nSavedType; }

protected:
    int m_nSavedType;  // the type in force before the guard
};
