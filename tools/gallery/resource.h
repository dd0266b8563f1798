// Resource ids of the library gallery.
#pragma once

#define IDR_GALLERY_MENU     100
#define IDR_GALLERY_STANDARD 101
#define IDR_GALLERY_EDIT     102
#define IDB_GALLERY_SMALL    103
#define IDB_GALLERY_LARGE    104
#define IDD_GALLERY_INFO     110
#define IDD_GALLERY_PRINT    111

#define ID_GALLERY_NEW      0xE100
#define ID_GALLERY_OPEN     0xE101
#define ID_GALLERY_SAVE     0xE103
#define ID_GALLERY_SAVE_ALL 0x8001
#define ID_GALLERY_PRINT    0xE107
#define ID_GALLERY_EXIT     0xE141
#define ID_GALLERY_CUT      0xE123
#define ID_GALLERY_COPY     0xE122
#define ID_GALLERY_PASTE    0xE125
#define ID_GALLERY_UNDO     0xE12B
#define ID_GALLERY_REDO     0xE12C
#define ID_GALLERY_FIND     0xE124
#define ID_GALLERY_ABOUT    0xE140
