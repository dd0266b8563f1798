// CQelPComboBox: the library's combo box.
//
// The looks read nothing of a combo box but its window (current selection,
// item texts, font, focus); this header declares the class so that they can
// ask for it. The dialogs-and-controls subsystem completes the class (the
// drop button and border drawn through the visual manager, auto-completion).
#pragma once

#include <afxwin.h>

class CQelPComboBox : public CComboBox {
    DECLARE_DYNAMIC(CQelPComboBox)

public:
    CQelPComboBox();
    virtual ~CQelPComboBox();
};
