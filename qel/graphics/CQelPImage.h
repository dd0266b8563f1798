// CQelPImage: a device-independent image description: a resource (id and
// type) or a file path, an effect value (0..1 darker by that ratio, 1..2
// lighter by value - 1, 2..3 lightness value - 2; 1 is none), 3-D colour
// mapping, a colour theme to recolour it and a destination size.
#pragma once

#include <afx.h>

#include "CQelPColor.h"
#include "CQelPSize.h"

class CQelPImage
{
public:
    CQelPImage();

    // No resource id, no path (and nothing realised).
    BOOL IsEmpty() const { return m_uiResID == 0 && m_strPath.IsEmpty(); }

    void MakeDarker(double dblRatio);
    void MakeLighter(double dblRatio);
    void SetLightness(double dblValue);
    void SetColorTheme(const CQelPColor& clr) { m_clrTheme = clr; }
    void SetDestSize(const CQelPSize& size) { m_sizeDest = size; }
    void SetResource(UINT uiResID, LPCTSTR lpszResType);
    void SetPath(const CString& strPath) { m_strPath = strPath; }
    void SetMap3D(BOOL bMap3D) { m_bMap3D = bMap3D; }

    UINT GetResourceID() const { return m_uiResID; }
    const CString& GetResourceType() const { return m_strResType; }
    const CString& GetPath() const { return m_strPath; }
    double GetEffect() const { return m_dblEffect; }
    BOOL IsMap3D() const { return m_bMap3D; }
    const CQelPColor& GetColorTheme() const { return m_clrTheme; }
    const CQelPSize& GetDestSize() const { return m_sizeDest; }

protected:
    UINT m_uiResID;        // resource id, 0 = none
    CString m_strResType;  // resource type name, empty = none
    CString m_strPath;     // image file path
    double m_dblEffect;    // effect value 0..3, 1 = none
    BOOL m_bMap3D;         // map the classic 3-D colours
    CQelPColor m_clrTheme; // colour to recolour the image with, empty = none
    CQelPSize m_sizeDest;  // destination size, (0, 0) = the image's own
};
