// CQelPBitmapCache: pre-rendered copies of nine-grid images for the wide
// elements of the bitmap looks (ribbon category and panel backgrounds, button
// groups, collapsed panel buttons). Stretching a nine-grid for every paint is
// slow, so for one renderer and one target size the cache keeps one 32-bit
// bitmap per frame of the renderer, already drawn at that size; a paint then
// only cuts a cached frame into a left cap, a stretched middle and a right
// cap.
//
// Entries are keyed by their size; a key is stored once and entries are only
// dropped all together (Clear), which the owning look does whenever its
// style is reset. An entry whose frames could not all be made is not kept:
// a short or empty strip stored under its key would leave that element
// blank (or missing some of its states) for the rest of the style, so the
// caller draws the renderer directly and a later paint tries again.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPToolBarImages.h"

class CQelPControlRenderer;

class CQelPBitmapCache {
public:
    // One key's frames: an image strip whose image size is the key.
    class CBitmapCacheItem {
    public:
        CBitmapCacheItem();
        virtual ~CBitmapCacheItem();

        // Fills the strip with every frame of the renderer drawn at `size`.
        // FALSE when the renderer's frames cannot be counted or one of them
        // could not be made (the strip then holds the frames made before).
        BOOL Cache(const CSize& size, CQelPControlRenderer& renderer);
        // Appends a bitmap, taking over its colour depth.
        void AddImage(HBITMAP hBitmap);

        // The frame at the rectangle's top-left corner, at the entry's size.
        void Draw(CDC* pDC, CRect rect, int iImageIndex = 0, BYTE alphaSrc = 255);
        // The frame across the rectangle: a left cap sizeSides.cx wide, a
        // right cap sizeSides.cy wide and the middle stretched between.
        void DrawThreePart(CDC* pDC, CRect rect, CSize sizeSides, int iImageIndex = 0, BYTE alphaSrc = 255);

        int GetCount() const { return m_Images.GetCount(); }
        CSize GetSize() const { return m_Images.GetImageSize(); }
        BOOL IsMirror() const { return m_bMirror; }

    protected:
        CQelPToolBarImages m_Images;  // the frames, one image each
        BOOL m_bMirror;               // the renderer was mirrored when the frames were made
    };

    CQelPBitmapCache();
    virtual ~CQelPBitmapCache();

    // Makes and stores the entry of `size`; its index, or -1 when the key is
    // stored already or the frames could not all be made (nothing stored).
    int Cache(const CSize& size, CQelPControlRenderer& renderer);
    // Cache with the key (width of the renderer's image, nHeight).
    int AddCachedSize(int nHeight, CQelPControlRenderer& renderer);
    // The index of the entry with this key, -1 when there is none.
    int FindSize(const CSize& size) const;
    // The entry at nIndex, NULL for an index out of range.
    CBitmapCacheItem* GetItem(int nIndex);
    int GetCount() const { return (int)m_Cache.GetSize(); }
    // Drops every entry.
    void Clear();

    // Makes the 32-bit frame bitmaps (tests replace it to play an exhausted
    // display driver); NULL when it fails.
    static HBITMAP(WINAPI* s_pfnCreateDIBSection)(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                                                  HANDLE hSection, DWORD offset);

protected:
    CArray<CBitmapCacheItem*, CBitmapCacheItem*> m_Cache;  // the entries, owned
    CArray<CSize, const CSize&> m_Sizes;                   // the key of each entry, same index
};
