// The process-wide command manager: command images of menus and toolbars.
#pragma once
#include <afxwin.h>

class CQelPCommandManager {
public:
    virtual ~CQelPCommandManager() {}
    // Empties both command-image maps, the list of commands without images
    // and the menu user-image map.
    void ClearAll();
};

// The process-wide command manager; NULL before it exists.
CQelPCommandManager* GetCommandManager();
