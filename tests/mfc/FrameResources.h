// The ids of FrameResources.rc that the frame, document and view tests load.
#pragma once
#include <windows.h>

const UINT IDR_SDI = 31000;       // the SDI application: strings, menu, accelerators, icon
const UINT IDR_PLAIN = 31001;     // a frame with a title string only
const UINT IDR_MDIFRAME = 31010;  // the MDI frame with its Window menu
const UINT IDR_TEXT = 31011;      // the "Text" documents of the MDI tests
const UINT IDR_DRAW = 31012;      // the "Draw" documents
const UINT ID_NOBODY = 31200;     // the menu command nobody handles
