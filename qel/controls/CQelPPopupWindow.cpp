// Desktop-alert window: colours, tail and caption metrics (see the header).
#include "CQelPPopupWindow.h"

#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPPopupWindow, CWnd)

CQelPPopupWindow::CQelPPopupWindow()
    : SmallCaption(TRUE),
      CaptionGripper(TRUE),
      LargeCaption(FALSE),
      Transparency(255),
      CornerRadius(0),
      m_nCustomColors(0),
      m_nTail(QelPopupTail_None),
      m_nTailSize(g_QelGlobalUtils.ScaleByDPI(15)),
      m_nTailOffset(0),
      m_nFullWidth(0),
      m_nFullHeight(0) {}

CQelPPopupWindow::~CQelPPopupWindow() {}

void CQelPPopupWindow::SetCustomColors(const QelPopupWindowColors& colors) {
    if (g_QelGlobalData.IsHighContrastScheme() || colors.clrFill == QelNoColor || colors.clrText == QelNoColor) {
        m_Colors = QelPopupWindowColors();
        m_nCustomColors = 0;
        return;
    }
    m_nCustomColors = 999;
    m_Colors = colors;
    if (m_Colors.clrPressedButton == QelNoColor) {
        m_Colors.clrPressedButton = CQelPDrawManager::IsDarkColor(colors.clrFill)
                                        ? CQelPDrawManager::LightenColor(colors.clrFill, 3.0, FALSE)
                                        : CQelPDrawManager::DarkenColor(colors.clrFill, 0.1, FALSE);
    }
}

void CQelPPopupWindow::SetTail(int nKind, int nSize, int nOffset) {
    m_nTail = nKind;
    m_nTailOffset = nOffset;
    if (nSize > 0) m_nTailSize = nSize;
}

void CQelPPopupWindow::ClampTailSize() {
    if (m_nTailSize < 7) m_nTailSize = 7;
    int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
    if (m_nTailSize > nCaption) m_nTailSize = nCaption;
}

void CQelPPopupWindow::AdjustPositionForTail(CPoint& point, int nOffset) const {
    const int t = m_nTailSize, W = m_nFullWidth, H = m_nFullHeight, a = nOffset;
    switch (m_nTail) {
    case QelPopupTail_Left:
        point.Offset(a, -H / 2);
        break;
    case QelPopupTail_Right:
        point.Offset(-a - W, -H / 2);
        break;
    case QelPopupTail_TopLeft:
        point.Offset(-t, a);
        break;
    case QelPopupTail_TopCenter:
        point.Offset(-W / 2, a);
        break;
    case QelPopupTail_TopRight:
        point.Offset(t - W, a);
        break;
    case QelPopupTail_BottomLeft:
        point.Offset(-t, -a - H);
        break;
    case QelPopupTail_BottomCenter:
        point.Offset(-W / 2, -a - H);
        break;
    case QelPopupTail_BottomRight:
        point.Offset(t - W, -a - H);
        break;
    default:
        break;
    }
}

void CQelPPopupWindow::GetTailGeometry(CRect& rectInset, POINT points[3], BOOL bOutline) const {
    const int t = m_nTailSize, W = m_nFullWidth, H = m_nFullHeight;
    const int d = bOutline ? 1 : 0;
    const int e = CornerRadius == 0 ? 1 : 0;
    rectInset.SetRectEmpty();
    auto set = [points](int x0, int y0, int x1, int y1, int x2, int y2) {
        points[0] = {x0, y0};
        points[1] = {x1, y1};
        points[2] = {x2, y2};
    };
    switch (m_nTail) {
    case QelPopupTail_Left:
        set(t, H / 2 - t, 0, H / 2, t, H / 2 + t);
        rectInset.left = t;
        break;
    case QelPopupTail_Right:
        set(W - t - 1, H / 2 - t, W - d, H / 2, W - t - 1, H / 2 + t);
        rectInset.right = t + e;
        break;
    case QelPopupTail_TopLeft:
        set(t, t, t, d - 1, 2 * t, t);
        rectInset.top = t;
        break;
    case QelPopupTail_TopCenter:
        set(W / 2 - t, t, W / 2, d - 1, W / 2 + t, t);
        rectInset.top = t;
        break;
    case QelPopupTail_TopRight:
        set(W - t - d, t, W - t - d, d - 1, W - 2 * t - 1, t);
        rectInset.top = t;
        break;
    case QelPopupTail_BottomLeft:
        set(t, H - t - 1, t, H - d, 2 * t, H - t - 1);
        rectInset.bottom = t + e;
        break;
    case QelPopupTail_BottomCenter:
        set(W / 2 - t, H - t - 1, W / 2, H - d, W / 2 + t, H - t - 1);
        rectInset.bottom = t + e;
        break;
    case QelPopupTail_BottomRight:
        set(W - t - d, H - t - 1, W - t - d, H - d, W - 2 * t - 1, H - t - 1);
        rectInset.bottom = t + e;
        break;
    default:
        set(0, 0, 0, 0, 0, 0);
        break;
    }
}

int CQelPPopupWindow::ApplyWindowRegion() {
    const int W = m_nFullWidth, H = m_nFullHeight, r = CornerRadius;
    if (m_nTail != QelPopupTail_None) {
        CRect rectInset;
        POINT points[3];
        GetTailGeometry(rectInset, points, FALSE);
        CRect rectBody(rectInset.left, rectInset.top, W - rectInset.right + 1, H - rectInset.bottom + 1);
        HRGN hBody = r == 0 ? ::CreateRectRgnIndirect(rectBody)
                            : ::CreateRoundRectRgn(rectBody.left, rectBody.top, rectBody.right, rectBody.bottom, r, r);
        HRGN hTail = ::CreatePolygonRgn(points, 3, WINDING);
        ::CombineRgn(hBody, hBody, hTail, RGN_OR);
        ::DeleteObject(hTail);
        // The window owns the region from here on.
        if (!::SetWindowRgn(m_hWnd, hBody, FALSE)) ::DeleteObject(hBody);
        return rectInset.left;
    }
    if (r > 0) {
        HRGN hRgn = ::CreateRoundRectRgn(0, 0, W + 1, H + 1, r, r);
        if (!::SetWindowRgn(m_hWnd, hRgn, FALSE)) ::DeleteObject(hRgn);
    }
    return 0;
}

int CQelPPopupWindow::GetCaptionHeight() {
    if (SmallCaption) return g_QelGlobalUtils.ScaleByDPI(7);
    int nText = LargeCaption ? g_QelGlobalData.nTextHeightLarge : g_QelGlobalData.nTextHeightHorz;
    return g_QelGlobalUtils.ScaleByDPI(8) + std::max<int>(CQelPMenuImages::Size().cy, nText);
}

void CQelPPopupWindow::GetCaptionRect(CRect& rect) {
    GetClientRect(rect);
    rect.DeflateRect(1, 1);
    if (m_nTail == QelPopupTail_Left) rect.left += m_nTailSize;
    if (IsTopTail()) rect.top += m_nTailSize;
    rect.bottom = rect.top + GetCaptionHeight();
}
