// Ids of the library's own dialog templates (dialogs.rc).
#pragma once
#define IDD_QELP_MESSAGEBOX   17302  // empty modal box with caption and system menu; content made at run time
#define IDD_QELP_POPUP_DIALOG 17058  // content of the desktop-alert window; laid out at run time
