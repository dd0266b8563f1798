// The process-wide command manager: command images of menus and toolbars.
// This build carries only the interface the global clean-up calls: no manager
// is created yet (GetCommandManager answers NULL) and ClearAll has nothing to
// empty. The toolbars subsystem completes it with the image maps themselves.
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
