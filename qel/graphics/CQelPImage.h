// CQelPImage: a device-independent picture: a program resource (id and type),
// an image file, an icon or a bitmap (the back end takes the first source that
// is set, in its own order), with an effect (1 none; 0..1 darken by that
// amount; 1..2 lighten by effect - 1; 2..3 lightness effect - 2), 3-D colour
// mapping, a colour theme that re-tints the picture and a destination size.
// A graphics manager realises it as its own picture object.
//
// The resource type is either an integer type (MAKEINTRESOURCE) or a name; a
// name is kept as the image's own copy, so callers may pass a temporary string.
#pragma once
#include <afxwin.h>

#include "CQelPColor.h"
#include "CQelPGraphicsResource.h"
#include "CQelPSize.h"

class CQelPImage : public CQelPGraphicsResource {
    DECLARE_DYNAMIC(CQelPImage)

public:
    explicit CQelPImage(UINT uiResID = 0, LPCTSTR lpszResType = NULL);
    CQelPImage(HBITMAP hBitmap, BOOL bIgnoreAlpha);
    CQelPImage(const CQelPImage& other);
    CQelPImage& operator=(const CQelPImage& other) {
        CopyFrom(other);
        return *this;
    }
    virtual ~CQelPImage();

    void Destroy(BOOL bDetach = TRUE) override;
    // No resource id, icon or bitmap and no path.
    virtual BOOL IsEmpty() const;

    BOOL IsEqual(const CQelPImage& other) const;
    // Copies every field; a realised source is copied by its manager into this
    // image (which is then realised too).
    void CopyFrom(const CQelPImage& other);
    // Back to the empty image (releases the realised picture).
    void Clear();
    // effect = 1 and no colour theme; nothing is released.
    void ResetEffects();

    void SetResource(UINT uiResID, LPCTSTR lpszResType = NULL);
    void SetPath(const CString& strPath);
    void SetIcon(HICON hIcon, CSize sizeIcon, BOOL bAlpha);
    void SetBitmap(HBITMAP hBitmap, BOOL bIgnoreAlpha);
    void SetColorTheme(const CQelPColor& clr);
    void SetDestSize(const CQelPSize& size);
    void SetMap3D(BOOL bMap3D);
    // effect = ratio clamped to 0..1.
    void MakeDarker(double dblRatio);
    // effect = 1 + ratio clamped to 1..2.
    void MakeLighter(double dblRatio);
    // effect = 2 + value clamped to 2..3.
    void SetLightness(double dblValue);

    // The picture's size in pixels through the given manager, else the one that
    // realised it; 0 x 0 without either.
    CQelPSize GetSize(CQelPGraphicsManager* pManager = NULL);

    UINT GetResourceID() const { return resourceId; }
    LPCTSTR GetResourceTypePtr() const { return resourceType; }
    // The type as text: the name, "#n" for an integer type, empty for none.
    CString GetResourceType() const;
    const CString& GetPath() const { return path; }
    HICON GetIcon() const { return icon; }
    CSize GetIconSize() const { return CSize(iconSize.cx, iconSize.cy); }
    BOOL IsAlphaIcon() const { return alphaIcon; }
    HBITMAP GetBitmap() const { return bitmap; }
    BOOL IsIgnoreAlpha() const { return ignoreAlpha; }
    double GetEffect() const { return effect; }
    BOOL IsMap3D() const { return mapTo3D; }
    const CQelPColor& GetColorTheme() const { return colorTheme; }
    const CQelPSize& GetDestSize() const { return sizeDest; }

protected:
    void SetEffect(double dblEffect);
    void SetResourceType(LPCTSTR lpszResType);

    UINT resourceId;        // program resource, 0 = none
    LPCTSTR resourceType;   // integer type or strResType's text; NULL: "PNG" then bitmap
    CString path;           // image file
    HICON icon;             // icon source (not owned)
    SIZE iconSize;          // size the icon is drawn at
    BOOL alphaIcon;         // the icon carries alpha
    HBITMAP bitmap;         // bitmap source (not owned)
    BOOL ignoreAlpha;       // treat 32-bit pixels as opaque
    double effect;          // 1 none, see above
    BOOL mapTo3D;           // recolour to the 3-D system colours when loaded
    CQelPColor colorTheme;  // re-tint colour, empty = none
    CQelPSize sizeDest;     // scaled to this size when realised, 0 x 0 = own size

private:
    CString strResType;  // owned text of a named resource type
};
