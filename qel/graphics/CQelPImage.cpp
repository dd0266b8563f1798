// CQelPImage: sources, effects, comparison and copying.
#include <windows.h>

#include <algorithm>

#include "CQelPGraphicsManager.h"
#include "CQelPImage.h"

IMPLEMENT_DYNAMIC(CQelPImage, CQelPGraphicsResource)

CQelPImage::CQelPImage(UINT uiResID, LPCTSTR lpszResType)
    : resourceId(uiResID),
      resourceType(NULL),
      icon(NULL),
      alphaIcon(FALSE),
      bitmap(NULL),
      ignoreAlpha(FALSE),
      effect(1.0),
      mapTo3D(FALSE) {
    iconSize.cx = iconSize.cy = 0;
    SetResourceType(lpszResType);
}

CQelPImage::CQelPImage(HBITMAP hBitmap, BOOL bIgnoreAlpha) : CQelPImage() {
    bitmap = hBitmap;
    ignoreAlpha = bIgnoreAlpha;
}

CQelPImage::CQelPImage(const CQelPImage& other) : CQelPGraphicsResource(other) {
    resourceId = 0;
    resourceType = NULL;
    icon = NULL;
    iconSize.cx = iconSize.cy = 0;
    alphaIcon = FALSE;
    bitmap = NULL;
    ignoreAlpha = FALSE;
    effect = 1.0;
    mapTo3D = FALSE;
    CopyFrom(other);
}

CQelPImage::~CQelPImage() { Destroy(TRUE); }

void CQelPImage::Destroy(BOOL bDetach) {
    if (CQelPGraphicsManager* pManager = BeginDestroy(bDetach)) pManager->DestroyImage(*this);
}

BOOL CQelPImage::IsEmpty() const { return resourceId == 0 && icon == NULL && bitmap == NULL && path.IsEmpty(); }

void CQelPImage::SetResourceType(LPCTSTR lpszResType) {
    if (lpszResType == NULL || IS_INTRESOURCE(lpszResType)) {
        strResType.Empty();
        resourceType = lpszResType;
        return;
    }
    strResType = lpszResType;
    resourceType = strResType;
}

CString CQelPImage::GetResourceType() const {
    CString str;
    if (resourceType != NULL && IS_INTRESOURCE(resourceType))
        str.Format(_T("#%u"), (UINT)(UINT_PTR)resourceType);
    else if (resourceType != NULL)
        str = strResType;
    return str;
}

namespace {

// Integer types compare by value, named ones by text (each image owns its copy).
BOOL SameResourceType(LPCTSTR a, LPCTSTR b) {
    if (a == NULL || b == NULL || IS_INTRESOURCE(a) || IS_INTRESOURCE(b)) return a == b;
    return lstrcmp(a, b) == 0;
}

}  // namespace

BOOL CQelPImage::IsEqual(const CQelPImage& other) const {
    return resourceId == other.resourceId && SameResourceType(resourceType, other.resourceType) && path == other.path &&
           icon == other.icon && alphaIcon == other.alphaIcon && bitmap == other.bitmap &&
           ignoreAlpha == other.ignoreAlpha && effect == other.effect && colorTheme == other.colorTheme &&
           sizeDest == other.sizeDest;
}

void CQelPImage::CopyFrom(const CQelPImage& other) {
    if (this == &other) return;
    if (handle != NULL && manager != NULL && CQelPGraphicsManager::IsLiveManager(manager)) manager->DestroyImage(*this);

    resourceId = other.resourceId;
    SetResourceType(other.resourceType);
    path = other.path;
    icon = other.icon;
    iconSize = other.iconSize;
    alphaIcon = other.alphaIcon;
    bitmap = other.bitmap;
    ignoreAlpha = other.ignoreAlpha;
    effect = other.effect;
    mapTo3D = other.mapTo3D;
    colorTheme = other.colorTheme;
    sizeDest = other.sizeDest;

    if (other.handle != NULL && CQelPGraphicsManager::IsLiveManager(other.manager)) {
        if (!CQelPGraphicsManager::IsLiveManager(manager)) manager = other.manager;
        manager->CopyImage(const_cast<CQelPImage&>(other), *this, CQelPRect());
    } else {
        handle = NULL;
    }
}

void CQelPImage::Clear() { CopyFrom(CQelPImage()); }

void CQelPImage::ResetEffects() {
    effect = 1.0;
    colorTheme = CQelPColor();
}

void CQelPImage::SetResource(UINT uiResID, LPCTSTR lpszResType) {
    Destroy(FALSE);
    resourceId = uiResID;
    SetResourceType(lpszResType);
}

void CQelPImage::SetPath(const CString& strPath) {
    if (path == strPath) return;
    ReleaseKeepManager();
    path = strPath;
}

void CQelPImage::SetIcon(HICON hIcon, CSize sizeIcon, BOOL bAlpha) {
    ReleaseKeepManager();
    icon = hIcon;
    iconSize.cx = sizeIcon.cx;
    iconSize.cy = sizeIcon.cy;
    alphaIcon = bAlpha;
}

void CQelPImage::SetBitmap(HBITMAP hBitmap, BOOL bIgnoreAlpha) {
    ReleaseKeepManager();
    bitmap = hBitmap;
    ignoreAlpha = bIgnoreAlpha;
}

void CQelPImage::SetColorTheme(const CQelPColor& clr) {
    if (colorTheme == clr) return;
    ReleaseKeepManager();
    colorTheme = clr;
}

void CQelPImage::SetDestSize(const CQelPSize& size) {
    if (sizeDest == size) return;
    sizeDest = size;
    Destroy(FALSE);
}

void CQelPImage::SetMap3D(BOOL bMap3D) { mapTo3D = bMap3D; }

// The effect is applied when a picture is realised, so a realised one keeps
// showing the old effect until it is realised again; callers that change the
// effect of a drawn image release it (the brush's setters do).
void CQelPImage::SetEffect(double dblEffect) { effect = dblEffect; }

void CQelPImage::MakeDarker(double dblRatio) { SetEffect(std::max(0.0, std::min(1.0, dblRatio))); }

void CQelPImage::MakeLighter(double dblRatio) { SetEffect(std::max(1.0, std::min(2.0, 1.0 + dblRatio))); }

void CQelPImage::SetLightness(double dblValue) { SetEffect(std::max(2.0, std::min(3.0, 2.0 + dblValue))); }

CQelPSize CQelPImage::GetSize(CQelPGraphicsManager* pManager) {
    if (pManager == NULL) pManager = manager;
    if (pManager == NULL || !CQelPGraphicsManager::IsLiveManager(pManager)) return CQelPSize();
    return pManager->GetImageSize(*this);
}
