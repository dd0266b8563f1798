// afxext.h: the extensions of the window layer the programs include by
// this name; everything they use of it is in the window layer and the
// common dialogs.
#pragma once
#ifndef VARNHOLD_AFXEXT_H
#define VARNHOLD_AFXEXT_H

#include <afxwin.h>
#include <afxdlgs.h>

#endif
