// The commands of the customization tests, as CustomizeResources.rc names
// them in its menus, accelerators and strings.
#pragma once
#include <windows.h>

const UINT kOpen = 31501;       // File Open, Ctrl+O
const UINT kSave = 31502;       // File Save, Ctrl+S
const UINT kCopy = 31503;       // Edit Copy
const UINT kSelectAll = 31504;  // Edit Select All
const UINT kMacro = 31530;      // a command with its prompt and tip string
