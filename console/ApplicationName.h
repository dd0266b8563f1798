// The application's name as the console's message boxes show it in their
// caption: the program file's base name ("varnhold").
#pragma once
#include <afx.h>

// The class library's application name when there is one, else the base
// name of the running program file without its extension.
CString ApplicationName();
