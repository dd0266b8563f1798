// The visual container's load and save operations: the designer layer's
// loader and constructor fill it, its collector and writer store it.
#include <windows.h>

#include "CQelPInfoLoader.h"
#include "CQelPInfoWriter.h"
#include "CQelPVisualCollector.h"
#include "CQelPVisualConstructor.h"
#include "CQelPVisualContainer.h"

namespace {

enum LoadSource { FromResourceName, FromFile, FromBuffer };

// Reads the description first; only a description that reads replaces the
// container's objects, so a failed load leaves the container as it was and
// loading the same description twice gives its objects once.
BOOL LoadDescription(CQelPVisualContainer& container, LoadSource source, LPCTSTR lpsz) {
    CQelPVisualInfo info;
    CQelPVisualInfoLoader loader(info);
    BOOL bLoaded = FALSE;
    switch (source) {
    case FromResourceName: bLoaded = loader.LoadFromResource(lpsz, NULL, NULL); break;
    case FromFile: bLoaded = loader.LoadFromFile(lpsz); break;
    case FromBuffer: bLoaded = loader.LoadFromBuffer(lpsz); break;
    }
    if (!bLoaded) return FALSE;

    container.RemoveAll();
    CQelPVisualConstructor constructor(info);
    constructor.Construct(container);

    container.EnableCacheImage(container.IsCacheImage());  // drops the cached image
    container.SetDirty(TRUE);
    container.OnContentChanged();
    container.Redraw();
    return TRUE;
}

}  // namespace

BOOL CQelPVisualContainer::LoadFromResource(LPCTSTR lpszResourceName) {
    return LoadDescription(*this, FromResourceName, lpszResourceName);
}

BOOL CQelPVisualContainer::LoadFromResource(UINT uiResID) {
    return LoadDescription(*this, FromResourceName, MAKEINTRESOURCE(uiResID));
}

BOOL CQelPVisualContainer::LoadFromFile(LPCTSTR lpszPath) { return LoadDescription(*this, FromFile, lpszPath); }

BOOL CQelPVisualContainer::LoadFromBuffer(LPCTSTR lpszText) { return LoadDescription(*this, FromBuffer, lpszText); }

BOOL CQelPVisualContainer::SaveToFile(LPCTSTR lpszPath) {
    if (lpszPath == NULL) return FALSE;
    CQelPVisualInfo info;
    CQelPVisualCollector collector(info, 0x0F);
    collector.Collect(*this);
    CQelPVisualInfoWriter writer(info);
    return writer.Save(lpszPath);
}
