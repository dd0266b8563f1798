// CQelPCalendar: the library's month calendar.
//
// The visual manager reads nothing of a calendar but its window (a disabled
// one takes grey colours); this header declares the class with its window
// base so that the looks can ask for it. The dialogs-and-controls subsystem
// completes the class (months, selection, drawing, the inner-area and
// wheel flags).
#pragma once

#include <afxwin.h>

class CQelPCalendar : public CWnd {
    DECLARE_DYNAMIC(CQelPCalendar)

public:
    CQelPCalendar();
    virtual ~CQelPCalendar();
};
