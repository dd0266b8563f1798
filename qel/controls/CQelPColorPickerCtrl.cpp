// The colour picker control (see the header).
#include <math.h>

#include "CQelPColorDialog.h"
#include "CQelPColorPickerCtrl.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPCellObj, CObject)
IMPLEMENT_DYNAMIC(CQelPColorPickerCtrl, CButton)

BEGIN_MESSAGE_MAP(CQelPColorPickerCtrl, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SIZE()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
    ON_WM_ERASEBKGND()
    ON_WM_CANCELMODE()
    ON_WM_LBUTTONDBLCLK()
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPColorPickerCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

namespace {
const double kKeyStep = 0.05;

int Snap(int c, int t) {
    if (t == 0) return c;
    if (c < t) return 0;
    if (c > 255 - t) return 255;
    if (abs(c - 128) < t) return 128;
    if (abs(c - 192) < t) return 192;
    return c;
}

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

// ---- Cells -------------------------------------------------------------------------------------

CQelPCellObj::CQelPCellObj(CPalette* pPalette, COLORREF clr, int x, int y, int nSize, int nSnap)
    : m_x(x), m_y(y), m_nSize(nSize) {
    m_Color = RGB(Snap(GetRValue(clr), nSnap), Snap(GetGValue(clr), nSnap), Snap(GetBValue(clr), nSnap));
    m_DrawColor = m_Color;
    if (g_QelGlobalData.nBitsPerPixel == 8 && pPalette != NULL && pPalette->GetSafeHandle() != NULL)
        m_DrawColor = PALETTEINDEX(pPalette->GetNearestPaletteIndex(clr));
    MakePoints(m_Points, x, y, nSize);
}

void CQelPCellObj::MakePoints(POINT* pts, int x, int y, int nSize) {
    const int h = (int)((float)nSize * 0.57735026f) / 2;
    const int g = nSize / 2;
    pts[0] = {x - g, y - h};
    pts[1] = {x, y - g};
    pts[2] = {x + g, y - h};
    pts[3] = {x + g, y + h};
    pts[4] = {x, y + g};
    pts[5] = {x - g, y + h};
}

// ---- Control -----------------------------------------------------------------------------------

CQelPColorPickerCtrl::CQelPColorPickerCtrl()
    : m_bThemed(FALSE),
      m_COLORTYPE(PICKER),
      m_dblLum(0.5),
      m_dblSat(0),
      m_dblHue(0),
      m_colorNew(RGB(0, 0, 0)),
      m_colorOriginal(RGB(0, 0, 0)),
      m_nLumBarWidth(g_QelGlobalUtils.ScaleByDPI(20)),
      m_pPalette(NULL) {}

CQelPColorPickerCtrl::~CQelPColorPickerCtrl() {
    for (int i = 0; i < m_arCells.GetSize(); i++) delete m_arCells[i];
    m_arCells.RemoveAll();
}

void CQelPColorPickerCtrl::PreSubclassWindow() {
    ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

BOOL CQelPColorPickerCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style = (cs.style & ~BS_DEFPUSHBUTTON) | BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

void CQelPColorPickerCtrl::SetPalette(CPalette* pPalette) {
    m_pPalette = pPalette;
    if (m_bmpPicker.GetSafeHandle() != NULL) m_bmpPicker.DeleteObject();
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPColorPickerCtrl::SetColor(COLORREF color) {
    m_colorNew = color;
    CQelPDrawManager::RgbToHls(color, &m_dblHue, &m_dblSat, &m_dblLum);
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPColorPickerCtrl::SelectColor(COLORREF color) {
    m_colorNew = color;
    CQelPDrawManager::RgbToHls(color, &m_dblHue, &m_dblSat, &m_dblLum);
    if (GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
}

void CQelPColorPickerCtrl::SetHLS(double hue, double luminance, double saturation, BOOL bInvalidate) {
    if (hue != -1) m_dblHue = hue;
    if (luminance != -1) m_dblLum = luminance;
    if (saturation != -1) m_dblSat = saturation;
    m_colorNew = CQelPDrawManager::HlsToRgb(m_dblHue, m_dblLum, m_dblSat);
    if (bInvalidate && GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
}

void CQelPColorPickerCtrl::GetHLS(double* hue, double* luminance, double* saturation) const {
    if (hue != NULL) *hue = m_dblHue;
    if (luminance != NULL) *luminance = m_dblLum;
    if (saturation != NULL) *saturation = m_dblSat;
}

void CQelPColorPickerCtrl::SetLuminanceBarWidth(int w) {
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL) GetClientRect(&rect);
    m_nLumBarWidth = std::min(w, rect.Width() * 3 / 4);
    if (GetSafeHwnd() != NULL) Invalidate();
}

// ---- Geometry ------------------------------------------------------------------------------------

void CQelPColorPickerCtrl::GetLuminanceBarRect(CRect& rect) const {
    GetClientRect(&rect);
    const int m = g_QelGlobalUtils.ScaleByDPI(5);
    rect.DeflateRect(0, m);
}

double CQelPColorPickerCtrl::LuminanceFromY(int y) const {
    CRect rect;
    GetLuminanceBarRect(rect);
    // A bar without height between its margins has no lightness scale.
    if (rect.bottom <= rect.top) return m_dblLum;
    y = std::max<int>(rect.top, std::min<int>(y, rect.bottom));
    return (double)(rect.bottom - y) / (rect.bottom - rect.top);
}

CPoint CQelPColorPickerCtrl::GetCursorPos() {
    CRect rect;
    GetClientRect(&rect);
    switch (m_COLORTYPE) {
    case LUMINANCE: {
        CRect bar;
        GetLuminanceBarRect(bar);
        return CPoint(g_QelGlobalUtils.ScaleByDPI(6) + m_nLumBarWidth + rect.left,
                      bar.top - (int)((bar.bottom - bar.top) * (m_dblLum - 1)));
    }
    case PICKER: return CPoint((int)(rect.Width() * m_dblHue), (int)((1 - m_dblSat) * rect.Height()));
    case HUE: return CPoint((int)(rect.Width() * m_dblHue), rect.CenterPoint().y);
    default: return CPoint(0, 0);
    }
}

CRect CQelPColorPickerCtrl::GetCursorRect() {
    CPoint pt = GetCursorPos();
    CRect rect;
    switch (m_COLORTYPE) {
    case LUMINANCE:
    case PICKER: {
        const int n = g_QelGlobalUtils.ScaleByDPI(m_COLORTYPE == LUMINANCE ? 9 : 19);
        rect = CRect(pt, CSize(n, n));
        rect.OffsetRect(-n / 2, -n / 2);
        return rect;
    }
    case HUE: {
        CRect client;
        GetClientRect(&client);
        const int n = g_QelGlobalUtils.ScaleByDPI(9);
        return CRect(pt.x - n / 2, client.top, pt.x - n / 2 + n, client.bottom);
    }
    default: return CRect(0, 0, 0, 0);
    }
}

// ---- Cells of the palette surfaces ------------------------------------------------------------

void CQelPColorPickerCtrl::BuildCells() {
    if (m_arCells.GetSize() != 0) return;
    if (m_COLORTYPE == HEX)
        CreateHexagon();
    else if (m_COLORTYPE == HEX_GREYSCALE)
        CreateHexGreyScaleBar();
}

void CQelPColorPickerCtrl::CreateHexagon() {
    CRect rect;
    GetClientRect(&rect);
    if (rect.Width() > rect.Height())
        rect.DeflateRect((rect.Width() - rect.Height()) / 2, 0);
    else
        rect.DeflateRect(0, (rect.Height() - rect.Width()) / 2);
    const int s = rect.Width() / 13 + 1;
    const int cx = rect.CenterPoint().x, cy = rect.CenterPoint().y;
    m_arCells.Add(new CQelPCellObj(m_pPalette, RGB(255, 255, 255), cx, cy, s, 0));
    static const float kSteps[6][2] = {{-0.5f, 0.8660254f}, {-1.0f, 0.0f}, {-0.5f, -0.8660254f},
                                       {0.5f, -0.8660254f}, {1.0f, 0.0f},  {0.5f, 0.8660254f}};
    for (int r = 1; r <= 6; r++) {
        const double lum = (7.0 - r) / 7.0 + 0.1;
        int x = cx + r * s, y = cy;
        for (int side = 0; side < 6; side++) {
            for (int k = 0; k < r; k++) {
                int hue;
                if (y == cy)
                    hue = x < cx ? -180 : 0;
                else
                    hue = (int)(atan2((double)(y - cy), (double)(x - cx)) * 180 / QelPi);
                COLORREF clr = CQelPDrawManager::HlsToRgbDegrees(hue, lum, 1.0);
                m_arCells.Add(new CQelPCellObj(m_pPalette, clr, x, y, s, 16));
                x += (int)(kSteps[side][0] * (float)s);
                y += (int)(kSteps[side][1] * (float)s);
            }
        }
    }
}

void CQelPColorPickerCtrl::CreateHexGreyScaleBar() {
    CRect rect;
    GetClientRect(&rect);
    int s = std::min<int>(rect.Height() / 2 - 2, rect.Width() / 13);
    if (s % 2 != 0) s++;
    const int e = (int)(s * 0.57735026 * 1.5);
    const int cy = rect.CenterPoint().y;
    const int y1 = cy - e / 2, y2 = y1 + e;
    const int step = s / 2;
    // The row from the left edge gives its end, which centres it.
    const int xEnd = rect.left + 3 * s + 15 * step + step + s - 1;
    const int x0 = (rect.right - step - xEnd - 2 * s) / 2;
    m_arCells.Add(new CQelPCellObj(m_pPalette, RGB(255, 255, 255), x0 + s, cy, 2 * s, 0));
    int x = x0 + 3 * s;
    for (int k = 0; k < 15; k++) {
        const int level = 240 - 15 * k;
        m_arCells.Add(new CQelPCellObj(m_pPalette, RGB(level, level, level), x, k % 2 == 0 ? y1 : y2, s, 7));
        x += step;
    }
    m_arCells.Add(new CQelPCellObj(m_pPalette, RGB(0, 0, 0), x + step + s - 1, cy, 2 * s, 0));
}

int CQelPColorPickerCtrl::FindSelectedCell() const {
    for (int i = 0; i < m_arCells.GetSize(); i++)
        if (((CQelPCellObj*)m_arCells[i])->m_Color == m_colorNew) return i;
    return -1;
}

int CQelPColorPickerCtrl::FindCellAt(CPoint pt) const {
    for (int i = 0; i < m_arCells.GetSize(); i++) {
        CQelPCellObj* pCell = (CQelPCellObj*)m_arCells[i];
        CRgn rgn;
        rgn.CreatePolygonRgn(pCell->m_Points, 6, ALTERNATE);
        if (rgn.PtInRegion(pt)) return i;
    }
    return -1;
}

void CQelPColorPickerCtrl::SelectCell(int nIndex) {
    CQelPCellObj* pCell = (CQelPCellObj*)m_arCells[nIndex];
    m_colorNew = pCell->m_Color;
    CQelPDrawManager::RgbToHls(m_colorNew, &m_dblHue, &m_dblSat, &m_dblLum);
    Invalidate();
    UpdateWindow();
}

void CQelPColorPickerCtrl::SelectCellHexagon(int nIndex) {
    BuildCells();
    if (nIndex < 0 || nIndex >= m_arCells.GetSize()) return;
    SelectCell(nIndex);
    NotifyParent();
}

// ---- Painting --------------------------------------------------------------------------------------

void CQelPColorPickerCtrl::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    if (m_pPalette == NULL || m_pPalette->GetSafeHandle() == NULL) return;
    CDC* pDCItem = CDC::FromHandle(lpDIS->hDC);
    CRect rect = lpDIS->rcItem;
    CPalette* pOldPalItem = pDCItem->SelectPalette(m_pPalette, FALSE);
    pDCItem->RealizePalette();

    CDC dcMem;
    CBitmap bmp;
    CDC* pDC = pDCItem;
    CBitmap* pOldBmp = NULL;
    CPalette* pOldPalMem = NULL;
    // The library-wide bitmap option decides, as for every memory DC; without
    // a bitmap the control draws straight into the item DC.
    if (CQelPMemDC::m_bUseMemoryDC && dcMem.CreateCompatibleDC(pDCItem) &&
        bmp.CreateCompatibleBitmap(pDCItem, rect.Width(), rect.Height())) {
        pOldBmp = dcMem.SelectObject(&bmp);
        pOldPalMem = dcMem.SelectPalette(m_pPalette, FALSE);
        dcMem.RealizePalette();
        pDC = &dcMem;
    }
    g_QelGlobalData.PaintParentBackground(this, pDC);

    switch (m_COLORTYPE) {
    case CURRENT: {
        const int h = rect.Height() / 2;
        pDC->FillSolidRect(CRect(rect.left, rect.top, rect.right, rect.top + h), m_colorNew);
        pDC->FillSolidRect(CRect(rect.left, rect.top + h, rect.right, rect.top + 2 * h), m_colorOriginal);
        const COLORREF clr = m_bThemed ? g_QelGlobalData.clrThemeDkShadow : g_QelGlobalData.clrBtnDkShadow;
        pDC->Draw3dRect(rect, clr, clr);
        break;
    }
    case LUMINANCE: {
        DrawLuminanceBar(pDC);
        CRect rectRest(m_nLumBarWidth, rect.top, rect.Width() - m_nLumBarWidth, rect.bottom);
        if (rectRest.right > rectRest.left) {
            // Clipped to the area right of the bar; the DC's own clipping
            // comes back afterwards.
            const int nSaved = pDC->SaveDC();
            pDC->IntersectClipRect(rectRest);
            g_QelGlobalData.PaintParentBackground(this, pDC);
            pDC->RestoreDC(nSaved);
        }
        DrawCursor(pDC, GetCursorRect());
        break;
    }
    case PICKER:
    case HUE: {
        DrawPicker(pDC);
        DrawCursor(pDC, GetCursorRect());
        if (m_bThemed)
            pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeLight);
        else
            pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnDkShadow, g_QelGlobalData.clrBtnLight);
        break;
    }
    case HEX:
    case HEX_GREYSCALE:
        BuildCells();
        DrawHex(pDC);
        break;
    }

    if (pDC == &dcMem) {
        CRect rectClip;
        pDCItem->GetClipBox(&rectClip);
        pDCItem->BitBlt(rectClip.left, rectClip.top, rectClip.Width(), rectClip.Height(), &dcMem, rectClip.left,
                        rectClip.top, SRCCOPY);
        if (pOldPalMem != NULL) dcMem.SelectPalette(pOldPalMem, FALSE);
        dcMem.SelectObject(pOldBmp);
    }
    if (pOldPalItem != NULL) pDCItem->SelectPalette(pOldPalItem, FALSE);
}

void CQelPColorPickerCtrl::DrawPicker(CDC* pDC) {
    CRect rect;
    GetClientRect(&rect);
    const int w = rect.Width(), h = rect.Height();
    if (w <= 0 || h <= 0) return;
    if (m_bmpPicker.GetSafeHandle() == NULL) {
        CDC dc;
        if (!dc.CreateCompatibleDC(pDC) || !m_bmpPicker.CreateCompatibleBitmap(pDC, w, h)) return;
        CBitmap* pOld = dc.SelectObject(&m_bmpPicker);
        const int k = g_QelGlobalData.nBitsPerPixel < 9 ? 4 : 1;
        for (int j = 0; j < h; j += k) {
            const int y = h - k - j;
            const double sat = (double)j / h;
            for (int x = 0; x < w; x += k) {
                COLORREF clr = CQelPDrawManager::HlsToRgb((double)x / w, 0.5, sat);
                if (k == 1)
                    dc.SetPixelV(x, y, clr);
                else
                    dc.FillSolidRect(x, y, k, k, clr);
            }
        }
        dc.SelectObject(pOld);
    }
    pDC->DrawState(CPoint(0, 0), CSize(w, h), (HBITMAP)m_bmpPicker.GetSafeHandle(), DSS_NORMAL);
}

void CQelPColorPickerCtrl::DrawLuminanceBar(CDC* pDC) {
    CRect bar;
    GetLuminanceBarRect(bar);
    for (int y = bar.top; y <= bar.bottom; y++) {
        COLORREF clr = CQelPDrawManager::HlsToRgb(m_dblHue, LuminanceFromY(y), m_dblSat);
        pDC->FillSolidRect(0, y, m_nLumBarWidth, 1, clr);
    }
}

void CQelPColorPickerCtrl::DrawHex(CDC* pDC) {
    const int iSelected = FindSelectedCell();
    // A cell's hexagon filled and outlined in its colour.
    auto fillCell = [pDC](const CQelPCellObj* pCell) {
        CBrush br(pCell->m_DrawColor);
        CPen pen(PS_SOLID, 1, pCell->m_DrawColor);
        CBrush* pOldBrush = pDC->SelectObject(&br);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->Polygon(pCell->m_Points, 6);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    };
    for (int i = 0; i < m_arCells.GetSize(); i++) fillCell((CQelPCellObj*)m_arCells[i]);
    if (iSelected < 0) return;
    CQelPCellObj* pCell = (CQelPCellObj*)m_arCells[iSelected];
    fillCell(pCell);
    POINT pts[6];
    CRgn rgn;
    CQelPCellObj::MakePoints(pts, pCell->m_x, pCell->m_y - 1, pCell->m_nSize + 2);
    rgn.CreatePolygonRgn(pts, 6, ALTERNATE);
    const BOOL bFocused = ::GetFocus() == m_hWnd;
    pDC->FrameRgn(&rgn, CBrush::FromHandle((HBRUSH)::GetStockObject(bFocused ? WHITE_BRUSH : GRAY_BRUSH)), 2, 2);
    CBrush* pBlack = CBrush::FromHandle((HBRUSH)::GetStockObject(BLACK_BRUSH));
    CRgn rgn2;
    CQelPCellObj::MakePoints(pts, pCell->m_x, pCell->m_y, pCell->m_nSize + 2);
    rgn2.CreatePolygonRgn(pts, 6, ALTERNATE);
    pDC->FrameRgn(&rgn2, pBlack, 1, 1);
    CRgn rgn3;
    CQelPCellObj::MakePoints(pts, pCell->m_x, pCell->m_y, pCell->m_nSize - 1);
    rgn3.CreatePolygonRgn(pts, 6, ALTERNATE);
    pDC->FrameRgn(&rgn3, pBlack, 1, 1);
}

void CQelPColorPickerCtrl::DrawCursor(CDC* pDC, const CRect& r) {
    const BOOL bFocused = ::GetFocus() == m_hWnd;
    const int w = r.Width(), half = w / 2;
    switch (m_COLORTYPE) {
    case PICKER: {
        const COLORREF clr = bFocused ? RGB(0, 0, 0) : RGB(255, 255, 255);
        pDC->FillSolidRect(r.left + half - 1, r.top, 3, 5, clr);
        pDC->FillSolidRect(r.left + half - 1, r.bottom - 5, 3, 5, clr);
        pDC->FillSolidRect(r.left, r.top + half - 1, 5, 3, clr);
        pDC->FillSolidRect(r.right - 5, r.top + half - 1, 5, 3, clr);
        break;
    }
    case HUE: {
        const int third = r.Height() / 3;
        const int t = r.top + third, b = r.bottom - third;
        const int mid = r.left + w / 2;
        const int left = t + mid - b - 1, right = mid + b - t + 1;
        POINT pts[3] = {{left, t}, {right, t}, {left + (right - left) / 2, b + 1}};
        CBrush br(bFocused ? RGB(0, 0, 0) : RGB(255, 255, 255));
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush* pOldBrush = pDC->SelectObject(&br);
        CPen* pOldPen = pDC->SelectObject(&pen);
        int nOldMode = pDC->SetPolyFillMode(WINDING);
        pDC->Polygon(pts, 3);
        pDC->SetPolyFillMode(nOldMode);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        break;
    }
    case LUMINANCE: {
        const COLORREF clrText = m_bThemed ? g_QelGlobalData.clrThemeText : g_QelGlobalData.clrBtnText;
        const COLORREF clrFill =
            bFocused ? clrText : (m_bThemed ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrBtnShadow);
        POINT pts[3] = {{r.left, r.top + half}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}};
        CBrush br(clrFill);
        CPen pen(PS_SOLID, 1, clrText);
        CBrush* pOldBrush = pDC->SelectObject(&br);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->Polygon(pts, 3);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        break;
    }
    default: break;
    }
}

// ---- Mouse and keys ------------------------------------------------------------------------------------

void CQelPColorPickerCtrl::NotifyParent(UINT nCode) {
    CWnd* pParent = GetParent();
    if (pParent != NULL) pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), (LPARAM)m_hWnd);
}

void CQelPColorPickerCtrl::OnMarkerMoved(const CRect& rectOld) {
    m_colorNew = CQelPDrawManager::HlsToRgb(m_dblHue, m_dblLum, m_dblSat);
    CRect rectInvalidOld = rectOld;
    if (m_COLORTYPE == HUE)
        rectInvalidOld.InflateRect(rectOld.Width(), rectOld.Height());
    else
        rectInvalidOld.InflateRect(1, 1);
    InvalidateRect(rectInvalidOld);
    InvalidateRect(GetCursorRect());
    NotifyParent();
    UpdateWindow();
}

void CQelPColorPickerCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    SetCapture();
    SetFocus();
    OnMouseMove(nFlags, point);
}

void CQelPColorPickerCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    if (GetCapture() != this) return;
    CRect rect;
    GetClientRect(&rect);
    point.x = std::max<int>(rect.left, std::min<int>(point.x, rect.right));
    point.y = std::max<int>(rect.top, std::min<int>(point.y, rect.bottom));
    const CRect rectOld = GetCursorRect();
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0, bShift = ::GetKeyState(VK_SHIFT) < 0;
    switch (m_COLORTYPE) {
    case LUMINANCE: m_dblLum = LuminanceFromY(point.y); break;
    case PICKER: {
        CPoint ptMarker = GetCursorPos();
        if (bCtrl) point.x = ptMarker.x;
        if (bShift) point.y = ptMarker.y;
        if (rect.Width() > 0) m_dblHue = (double)point.x / rect.Width();
        if (rect.Height() > 0) m_dblSat = 1 - (double)point.y / rect.Height();
        break;
    }
    case HUE:
        if (bCtrl) point.x = GetCursorPos().x;
        if (rect.Width() > 0) m_dblHue = (double)point.x / rect.Width();
        break;
    case HEX:
    case HEX_GREYSCALE: {
        BuildCells();
        int i = FindCellAt(point);
        if (i >= 0) {
            SelectCell(i);
            NotifyParent();
        }
        return;
    }
    default: return;
    }
    OnMarkerMoved(rectOld);
}

void CQelPColorPickerCtrl::OnLButtonUp(UINT, CPoint) {
    if (GetCapture() == this) ReleaseCapture();
}

void CQelPColorPickerCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (m_COLORTYPE == CURRENT || m_COLORTYPE == LUMINANCE) {
        Default();
        return;
    }
    NotifyParent(BN_DOUBLECLICKED);
}

UINT CQelPColorPickerCtrl::OnGetDlgCode() { return DLGC_WANTARROWS; }

void CQelPColorPickerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    const CRect rectOld = GetCursorRect();
    double *pValue = NULL, dblDelta = 0;
    switch (m_COLORTYPE) {
    case LUMINANCE:
        if (nChar == VK_UP) pValue = &m_dblLum, dblDelta = kKeyStep;
        if (nChar == VK_DOWN) pValue = &m_dblLum, dblDelta = -kKeyStep;
        break;
    case PICKER:
        if (nChar == VK_LEFT) pValue = &m_dblHue, dblDelta = -kKeyStep;
        if (nChar == VK_RIGHT) pValue = &m_dblHue, dblDelta = kKeyStep;
        if (nChar == VK_UP) pValue = &m_dblSat, dblDelta = kKeyStep;
        if (nChar == VK_DOWN) pValue = &m_dblSat, dblDelta = -kKeyStep;
        break;
    case HUE:
        if (nChar == VK_LEFT) pValue = &m_dblHue, dblDelta = -kKeyStep;
        if (nChar == VK_RIGHT) pValue = &m_dblHue, dblDelta = kKeyStep;
        break;
    case HEX: {
        BuildCells();
        int iSel = FindSelectedCell();
        if (iSel < 0) break;
        CQelPCellObj* pCell = GetCell(iSel);
        const int s = pCell->m_nSize;
        CPoint pt(pCell->m_x, pCell->m_y);
        switch (nChar) {
        case VK_LEFT: pt.x -= s; break;
        case VK_RIGHT: pt.x += s; break;
        case VK_UP: pt.Offset(-s / 2, -s); break;
        case VK_DOWN: pt.Offset(s / 2, s); break;
        default: CButton::OnKeyDown(nChar, nRepCnt, nFlags); return;
        }
        int i = FindCellAt(pt);
        if (i >= 0) {
            SelectCell(i);
            NotifyParent();
        } else if (nChar == VK_DOWN) {
            // Below the hexagon the grey row of the standard page follows.
            if (CQelPColorPage1* pPage = DYNAMIC_DOWNCAST(CQelPColorPage1, GetParent())) {
                pPage->m_hexGreyScale.SetFocus();
                pPage->m_hexGreyScale.SelectCellHexagon(0);
            }
        }
        return;
    }
    case HEX_GREYSCALE: {
        BuildCells();
        int iSel = FindSelectedCell();
        if (nChar == VK_RIGHT || nChar == VK_DOWN) {
            if (iSel + 1 < GetCellCount()) {
                SelectCell(iSel + 1);
                NotifyParent();
            }
        } else if (nChar == VK_LEFT || nChar == VK_UP) {
            if (iSel > 0) {
                SelectCell(iSel - 1);
                NotifyParent();
            } else if (CQelPColorPage1* pPage = DYNAMIC_DOWNCAST(CQelPColorPage1, GetParent())) {
                // Before the first grey cell the hexagon palette follows.
                pPage->m_hexColors.SetFocus();
                pPage->m_hexColors.SelectCellHexagon(1);
            }
        } else {
            CButton::OnKeyDown(nChar, nRepCnt, nFlags);
        }
        return;
    }
    default: break;
    }
    if (pValue == NULL) {
        CButton::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const double dblNew = Clamp01(*pValue + dblDelta);
    if (dblNew == *pValue) return;
    *pValue = dblNew;
    OnMarkerMoved(rectOld);
}

void CQelPColorPickerCtrl::OnSize(UINT nType, int cx, int cy) {
    CButton::OnSize(nType, cx, cy);
    if (m_bmpPicker.GetSafeHandle() != NULL) m_bmpPicker.DeleteObject();
}

void CQelPColorPickerCtrl::OnSetFocus(CWnd* pOldWnd) {
    Default();
    Invalidate();
}

void CQelPColorPickerCtrl::OnKillFocus(CWnd* pNewWnd) {
    Default();
    Invalidate();
}

BOOL CQelPColorPickerCtrl::OnQueryNewPalette() {
    Invalidate();
    return (BOOL)Default();
}

void CQelPColorPickerCtrl::OnPaletteChanged(CWnd* pFocusWnd) {
    Default();
    if (pFocusWnd != this) Invalidate();
}

BOOL CQelPColorPickerCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPColorPickerCtrl::OnCancelMode() { Default(); }

LRESULT CQelPColorPickerCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bThemed = (BOOL)wParam;
    return 0;
}
