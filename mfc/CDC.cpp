// CDC.cpp: device contexts: ownership and temporary wrappers, object
// selection returning the previous object, the rectangle helpers of
// owner-drawn controls, and the scoped paint, client and window DCs.
#include "afxwinstate.h"

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CDC::~CDC() {
    if (m_hDC != NULL) ::DeleteDC(Detach());
}

CDC* PASCAL CDC::FromHandle(HDC hDC) {
    if (hDC == NULL) return NULL;
    AfxWinThreadState* st = AfxGetWinThreadState();
    auto it = st->tempDC.find(hDC);
    if (it != st->tempDC.end()) return it->second;
    CDC* p = new CDC;
    p->m_hDC = p->m_hAttribDC = hDC;
    st->tempDC[hDC] = p;
    return p;
}

void PASCAL CDC::DeleteTempMap() {
    AfxWinThreadState* st = AfxGetWinThreadState();
    CAfxHashMap<HDC, CDC*> temps;
    temps.swap(st->tempDC);
    for (auto& e : temps) {
        e.second->m_hDC = e.second->m_hAttribDC = NULL;
        delete e.second;
    }
}

BOOL CDC::Attach(HDC hDC) {
    if (hDC == NULL || m_hDC != NULL) return FALSE;
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    HDC hDC = m_hDC;
    m_hDC = m_hAttribDC = NULL;
    return hDC;
}

BOOL CDC::DeleteDC() {
    if (m_hDC == NULL) return FALSE;
    return ::DeleteDC(Detach());
}

CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

CGdiObject* CDC::SelectStockObject(int nIndex) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
}
CPen* CDC::SelectObject(CPen* pPen) { return CPen::FromHandle((HPEN)::SelectObject(m_hDC, pPen->GetSafeHandle())); }
CBrush* CDC::SelectObject(CBrush* pBrush) {
    return CBrush::FromHandle((HBRUSH)::SelectObject(m_hDC, pBrush->GetSafeHandle()));
}
CFont* CDC::SelectObject(CFont* pFont) {
    return CFont::FromHandle((HFONT)::SelectObject(m_hDC, pFont->GetSafeHandle()));
}
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return CBitmap::FromHandle((HBITMAP)::SelectObject(m_hDC, pBitmap->GetSafeHandle()));
}
CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject->GetSafeHandle()));
}
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    return CPalette::FromHandle(::SelectPalette(m_hDC, (HPALETTE)pPalette->GetSafeHandle(), bForceBackground));
}

void CDC::DPtoLP(LPSIZE lpSize) const {
    POINT pts[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::DPtoLP(m_hAttribDC, pts, 2);
    lpSize->cx = pts[1].x - pts[0].x;
    lpSize->cy = pts[1].y - pts[0].y;
}

void CDC::LPtoDP(LPSIZE lpSize) const {
    POINT pts[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::LPtoDP(m_hAttribDC, pts, 2);
    lpSize->cx = pts[1].x - pts[0].x;
    lpSize->cy = pts[1].y - pts[0].y;
}

int CDC::ExcludeUpdateRgn(CWnd* pWnd) { return ::ExcludeUpdateRgn(m_hDC, pWnd->GetSafeHwnd()); }

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    // ExtTextOut with an opaque rectangle fills without a brush.
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    RECT rc = {x, y, x + cx, y + cy};
    FillSolidRect(&rc, clr);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

namespace {
// The halftone brush dragged outlines are drawn with (created once).
HBRUSH HalftoneBrush() {
    static HBRUSH s_brush = [] {
        WORD pattern[8];
        for (int i = 0; i < 8; i++) pattern[i] = (WORD)(0x5555 << (i & 1));
        HBITMAP hbm = ::CreateBitmap(8, 8, 1, 1, pattern);
        HBRUSH hbr = ::CreatePatternBrush(hbm);
        ::DeleteObject(hbm);
        return hbr;
    }();
    return s_brush;
}

// Region of a frame: the rectangle minus its interior shrunk by size.
HRGN FrameRegion(LPCRECT lpRect, SIZE size) {
    HRGN hOuter = ::CreateRectRgnIndirect(lpRect);
    RECT inner = *lpRect;
    ::InflateRect(&inner, -size.cx, -size.cy);
    ::IntersectRect(&inner, &inner, lpRect);
    HRGN hInner = ::CreateRectRgnIndirect(&inner);
    ::CombineRgn(hOuter, hOuter, hInner, RGN_XOR);
    ::DeleteObject(hInner);
    return hOuter;
}
}  // namespace

void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast) {
    HBRUSH hbr = pBrush ? (HBRUSH)pBrush->GetSafeHandle() : HalftoneBrush();
    HBRUSH hbrLast = pBrushLast ? (HBRUSH)pBrushLast->GetSafeHandle() : hbr;
    HRGN hNew = FrameRegion(lpRect, size);
    HRGN hUpdate = ::CreateRectRgn(0, 0, 0, 0);
    if (lpRectLast != NULL) {
        // XOR away the old frame and draw the new one; where both overlap
        // with the same brush nothing needs to change.
        HRGN hLast = FrameRegion(lpRectLast, sizeLast);
        if (hbr == hbrLast) {
            ::CombineRgn(hUpdate, hLast, hNew, RGN_XOR);
        } else {
            ::SelectClipRgn(m_hDC, hLast);
            RECT rc;
            ::GetClipBox(m_hDC, &rc);
            HGDIOBJ old = ::SelectObject(m_hDC, hbrLast);
            ::PatBlt(m_hDC, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, PATINVERT);
            ::SelectObject(m_hDC, old);
            ::CombineRgn(hUpdate, hNew, NULL, RGN_COPY);
        }
        ::DeleteObject(hLast);
    } else {
        ::CombineRgn(hUpdate, hNew, NULL, RGN_COPY);
    }
    ::SelectClipRgn(m_hDC, hUpdate);
    RECT rc;
    ::GetClipBox(m_hDC, &rc);
    HGDIOBJ old = ::SelectObject(m_hDC, hbr);
    ::PatBlt(m_hDC, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, PATINVERT);
    ::SelectObject(m_hDC, old);
    ::SelectClipRgn(m_hDC, NULL);
    ::DeleteObject(hUpdate);
    ::DeleteObject(hNew);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                         int nSrcWidth, int nSrcHeight, UINT clrTransparent) {
    return ::TransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth,
                            nSrcHeight, clrTransparent);
}

BOOL CDC::AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend) {
    return ::AlphaBlend(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth,
                        nSrcHeight, blend);
}

BOOL CDC::GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements, DWORD dwMode) {
    return ::GradientFill(m_hDC, pVertices, nVertices, pMesh, nMeshElements, dwMode);
}

int CDC::DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams) {
    // DrawTextEx may write into the text (DT_MODIFYSTRING): work on a copy.
    CString copy(str);
    int n = ::DrawTextExW(m_hDC, copy.GetBuffer(copy.GetLength() + 4), copy.GetLength(), lpRect,
                          nFormat & ~DT_MODIFYSTRING, lpDTParams);
    copy.ReleaseBuffer();
    return n;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    SIZE size = {0, 0};
    if (nCount < 0) nCount = lstrlenW(lpszString);
    ::GetTextExtentPoint32W(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const {
    SIZE size = {0, 0};
    if (nCount < 0) nCount = lstrlenW(lpszString);
    ::GetTextExtentPoint32W(m_hDC, lpszString, nCount, &size);
    return size;
}

int CDC::GetTextFace(CString& rString) const {
    int nLen = ::GetTextFaceW(m_hAttribDC, 0, NULL);
    if (nLen <= 0) {
        rString.Empty();
        return 0;
    }
    int nGot = ::GetTextFaceW(m_hAttribDC, nLen, rString.GetBufferSetLength(nLen));
    rString.ReleaseBuffer();
    return nGot;
}

int CDC::StartDoc(LPCTSTR lpszDocName) {
    DOCINFOW di = {};
    di.cbSize = sizeof(di);
    di.lpszDocName = lpszDocName;
    return ::StartDocW(m_hDC, &di);
}

// ---- Scoped DCs ------------------------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) {
    if (!Attach(::GetDC(m_hWnd))) AfxThrowResourceException();
}

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) {
    if (!Attach(::GetWindowDC(m_hWnd))) AfxThrowResourceException();
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
