// A bitmap that loads itself from a PNG resource, a memory buffer or a file
// and saves itself as PNG, through GDI+.
//
// A loaded bitmap is a DIB section of the image's depth: 32 bits with straight
// (not premultiplied) alpha for images with transparency, 24 bits otherwise.
// Image strips premultiply what they load, once. Saving a 32-bit bitmap keeps
// its alpha channel as it is stored.
#pragma once
#include <afxwin.h>

class CQelPPngImage : public CBitmap {
public:
    CQelPPngImage() {}

    BOOL Load(UINT uiResID, HINSTANCE hinstRes = NULL);
    BOOL LoadFromResource(LPCTSTR lpszResourceName, HINSTANCE hinstRes = NULL);
    BOOL LoadFromBuffer(LPBYTE lpBuffer, UINT uiSize);
    BOOL LoadFromFile(LPCTSTR lpszPath);

    BOOL SaveToFile(LPCTSTR lpszPath);
    BOOL Save(CFile& file);
    // The PNG bytes in a new[] buffer the caller deletes; the size, 0 on failure.
    DWORD SaveToBuffer(BYTE*& lpBuffer);

    // The resource type of PNG images: "PNG".
    static LPCTSTR ResourceType() { return L"PNG"; }
};
