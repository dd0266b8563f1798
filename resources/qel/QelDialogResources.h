// Ids of the library's own dialog templates (dialogs.rc).
#pragma once
#define IDD_QELP_MESSAGEBOX 17302  // empty modal box with caption and system menu; content made at run time
