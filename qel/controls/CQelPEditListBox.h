// CQelPEditListBox: the library's editable list box (a list with a caption
// bar of add, remove and move buttons).
//
// The visual manager reads nothing of it but its window (its caption is
// filled with the dialog background of the list's parent); this header
// declares the class with its window base so that the looks can ask for
// the parent. The dialogs-and-controls subsystem completes the class.
#pragma once

#include <afxwin.h>

class CQelPEditListBox : public CStatic {
    DECLARE_DYNAMIC(CQelPEditListBox)

public:
    CQelPEditListBox();
    virtual ~CQelPEditListBox();
};
