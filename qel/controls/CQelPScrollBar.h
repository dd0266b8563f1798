// CQelPScrollBar: the library's owner-drawn scroll bar.
//
// The looks read nothing of a scroll bar but its window (its right-to-left
// layout swaps the arrows of a horizontal bar); this header declares the
// class so that they can ask for it. The dialogs-and-controls subsystem
// completes the class (tracking, drawing through the visual manager).
#pragma once

#include <afxwin.h>

class CQelPScrollBar : public CScrollBar {
    DECLARE_DYNAMIC(CQelPScrollBar)

public:
    CQelPScrollBar();
    virtual ~CQelPScrollBar();
};
