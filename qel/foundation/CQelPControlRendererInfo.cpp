#include "CQelPControlRendererInfo.h"
#include "QelNoColor.h"

CQelPControlRendererInfo::CQelPControlRendererInfo()
    : m_uiResID(0),
      m_hBitmap(NULL),
      m_clrTransparent(0xFF000000),
      m_bPreMultiplyCheck(TRUE),
      m_bMap3dColors(FALSE),
      m_clrHueSource(QelNoColor),
      m_clrHueTarget(QelNoColor) {}

CQelPControlRendererInfo::CQelPControlRendererInfo(UINT uiResID, const CRect& rtImage, const CRect& rtCorners,
                                                   const CRect& rtSides, const CRect& rtInner)
    : CQelPControlRendererInfo() {
    m_uiResID = uiResID;
    m_rectImage = rtImage, m_rectCorners = rtCorners, m_rectSides = rtSides, m_rectInter = rtInner;
}

CQelPControlRendererInfo::CQelPControlRendererInfo(LPCTSTR lpszResID, const CRect& rtImage, const CRect& rtCorners,
                                                   const CRect& rtSides, const CRect& rtInner)
    : CQelPControlRendererInfo() {
    SetResourceID(lpszResID);
    m_rectImage = rtImage, m_rectCorners = rtCorners, m_rectSides = rtSides, m_rectInter = rtInner;
}

CQelPControlRendererInfo::CQelPControlRendererInfo(HBITMAP hBitmap, COLORREF clrTransparent, const CRect& rtImage,
                                                   const CRect& rtCorners, const CRect& rtSides, const CRect& rtInner,
                                                   BOOL bPreMultiplyCheck)
    : CQelPControlRendererInfo() {
    m_hBitmap = hBitmap;
    m_clrTransparent = clrTransparent;
    m_rectImage = rtImage, m_rectCorners = rtCorners, m_rectSides = rtSides, m_rectInter = rtInner;
    m_bPreMultiplyCheck = bPreMultiplyCheck;
}

CQelPControlRendererInfo& CQelPControlRendererInfo::operator=(const CQelPControlRendererInfo& src) {
    if (this == &src) return *this;
    m_uiResID = src.m_uiResID;
    m_strResName = src.m_strResName;
    m_hBitmap = src.m_hBitmap;
    m_rectImage = src.m_rectImage;
    m_rectCorners = src.m_rectCorners;
    m_rectSides = src.m_rectSides;
    m_rectInter = src.m_rectInter;
    m_clrTransparent = src.m_clrTransparent;
    m_bPreMultiplyCheck = src.m_bPreMultiplyCheck;
    m_bMap3dColors = src.m_bMap3dColors;
    m_clrHueSource = src.m_clrHueSource;
    m_clrHueTarget = src.m_clrHueTarget;
    return *this;
}

void CQelPControlRendererInfo::SetResourceID(LPCTSTR lpszResID) {
    if (lpszResID == NULL) {
        m_strResName.Empty();
    } else if (IS_INTRESOURCE(lpszResID)) {
        m_uiResID = (UINT)(UINT_PTR)lpszResID;
        m_strResName.Empty();
    } else {
        m_strResName = lpszResID;
    }
}

LPCTSTR CQelPControlRendererInfo::GetResourceID() const {
    if (!m_strResName.IsEmpty()) return m_strResName;
    return m_uiResID == 0 ? NULL : MAKEINTRESOURCEW(m_uiResID);
}

// One rectangle's components moved by a quarter turn.
static CRect RotateComponents(const CRect& r, BOOL bClockwise) {
    return bClockwise ? CRect(r.bottom, r.left, r.top, r.right) : CRect(r.top, r.right, r.bottom, r.left);
}

void CQelPControlRendererInfo::Rotate(BOOL bClockwise) {
    m_rectImage = RotateComponents(m_rectImage, bClockwise);
    m_rectCorners = RotateComponents(m_rectCorners, bClockwise);
    m_rectSides = RotateComponents(m_rectSides, bClockwise);
    m_rectInter = RotateComponents(m_rectInter, bClockwise);
    m_rectImage.NormalizeRect();
    m_rectInter.NormalizeRect();
}
