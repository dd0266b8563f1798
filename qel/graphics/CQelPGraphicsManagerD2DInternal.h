// Shared by the two sources of the Direct2D graphics manager: the process-wide
// factories, colour conversion and the rotation matrix (built by hand: the
// helper classes of the platform headers import from d2d1.dll).
#pragma once
#include <windows.h>

#include <d2d1.h>
#include <dwrite.h>
#include <wincodec.h>

#include "CQelPColor.h"

struct QelD2DFactories {
    static QelD2DFactories& Get();

    BOOL bLoaded = FALSE;
    BOOL bCoInitialized = FALSE;
    HMODULE hD2D1 = NULL;
    HMODULE hDWrite = NULL;
    ID2D1Factory* pD2D = NULL;
    IDWriteFactory* pDWrite = NULL;
    IWICImagingFactory* pWIC = NULL;
    IUnknown* pGdiInterop = NULL;  // never made by this build; released with the others
    FLOAT dpiX = 96.0f;
    FLOAT dpiY = 96.0f;
};

// CLSID_WICImagingFactory and GUID_WICPixelFormat32bppPBGRA, spelled out so
// that no import library has to supply them.
const CLSID kClsidWICImagingFactory = {0xcacaf262, 0x9370, 0x4615, {0xa1, 0x3b, 0x9f, 0x55, 0x39, 0xda, 0x4c, 0x0a}};
const GUID kWICPixelFormat32bppPBGRA = {0x6fddc324, 0x4e03, 0x4bfe, {0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9, 0x10}};

inline D2D1_COLOR_F QelD2DColor(const CQelPColor& clr) {
    D2D1_COLOR_F c;
    c.r = (FLOAT)clr.r;
    c.g = (FLOAT)clr.g;
    c.b = (FLOAT)clr.b;
    c.a = (FLOAT)clr.a;
    return c;
}

// Rotation by the angle (radians) about (cx, cy); whole quarter turns get
// exact sines and cosines so that rotated pixels stay on the grid.
D2D1_MATRIX_3X2_F QelD2DMakeRotation(double dblRadians, double cx, double cy);
