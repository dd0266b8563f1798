// CQelPGroup: the library's group box.
//
// This header carries only what the visual manager reads of a group box: its
// on-glass flag. The dialogs-and-controls subsystem completes the class
// (painting through the visual manager, the glass message).
#pragma once

#include <afxwin.h>

class CQelPGroup : public CButton
{
    DECLARE_DYNAMIC(CQelPGroup)

public:
    CQelPGroup();
    virtual ~CQelPGroup();

public:
    BOOL m_bOnGlass;  // drawn on a glass area; set from the glass message's wParam
};
