// Resource ids of the hardware-installation prompt stand-in.
#pragma once

#define IDD_HWPROMPT    100
#define IDC_HW_CONTINUE 1000
#define IDC_HW_STOP     1001
#define IDC_HW_TEXT     1002
