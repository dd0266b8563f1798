// CQelPSpinButtonCtrl: the library's spin button.
//
// The looks read nothing of a spin button but its window (passed on to the
// fill of its halves); this header declares the class so that they can hand
// it on. The dialogs-and-controls subsystem completes the class (drawing
// through the visual manager, hot tracking, the flat option).
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

class CQelPSpinButtonCtrl : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CQelPSpinButtonCtrl)

public:
    CQelPSpinButtonCtrl();
    virtual ~CQelPSpinButtonCtrl();
};
