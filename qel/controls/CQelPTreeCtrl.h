// CQelPTreeCtrl: the library's tree control.
//
// The looks read nothing of a tree but its window (a selected item without
// the focus takes the text colour of the tree's dialog); this header declares
// the class so that they can ask for it. The dialogs-and-controls subsystem
// completes the class (custom drawing through the visual manager).
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

class CQelPTreeCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CQelPTreeCtrl)

public:
    CQelPTreeCtrl();
    virtual ~CQelPTreeCtrl();
};
