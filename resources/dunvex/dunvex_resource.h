// Resource and control ids of the installer dunvex: its dialogs, icon,
// strings and the system-menu command of its about box.
#pragma once

#define IDD_ABOUTBOX      100  // about box
#define IDS_ABOUTBOX      101  // text of the system-menu item that opens it
#define IDD_DUNVEX_DIALOG 102  // the installer's one dialog
#define IDR_MAINFRAME     128  // application icon

#define IDC_PROGRESS  1000  // install / uninstall progress bar
#define IDC_INSTALL   1001  // "安装"
#define IDC_UNINSTALL 1002  // "卸载"
#define IDC_STATUS    1003  // status line

#define IDM_ABOUTBOX 0x0010  // system-menu command of the about box

#ifndef IDC_STATIC
#define IDC_STATIC (-1)  // labels that code never addresses
#endif
