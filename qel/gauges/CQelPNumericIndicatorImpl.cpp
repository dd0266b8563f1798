// The numeric indicator: value formatting, cell layout from the right, text
// and seven-segment drawing.
#include <windows.h>

#include <afxwin.h>

#include <limits.h>
#include <math.h>
#include <oleacc.h>

#include "CQelPNumericIndicatorImpl.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"

namespace {
inline BOOL Overlaps(const CQelPRect& a, const CQelPRect& b) {
    return QelMin(a.right, b.right) - QelMax(a.left, b.left) > 0.0 &&
           QelMin(a.bottom, b.bottom) - QelMax(a.top, b.top) > 0.0;
}
}  // namespace

CQelPNumericIndicatorColors::CQelPNumericIndicatorColors(int nStyle) {
    if (nStyle == 0) {
        brFill.SetColors(CQelPColor(RGB(255, 255, 255)), CQelPColor(RGB(211, 211, 211)),
                         CQelPBrush::GradientCenterTopBottom, 1.0);
        brOutline.SetColor(CQelPColor(RGB(169, 169, 169)));
        brSeparator.SetColor(CQelPColor(RGB(192, 192, 192)));
        brDigit.SetColor(CQelPColor(RGB(70, 130, 180)));
        brDecimal.SetColor(CQelPColor(RGB(139, 0, 0)));
        brSign.SetColor(CQelPColor(RGB(70, 130, 180)));
        brDot.SetColor(CQelPColor(RGB(70, 130, 180)));
    } else {
        brFill.SetColors(CQelPColor(RGB(189, 183, 107), 0.8), CQelPColor(RGB(238, 232, 170)),
                         CQelPBrush::GradientDiagonalTopLeft, 1.0);
        brOutline.SetColor(CQelPColor(RGB(169, 169, 169)));
        const CQelPColor clr(RGB(47, 79, 79));
        brSeparator.SetColor(clr);
        brDigit.SetColor(clr);
        brDecimal.SetColor(clr);
        brSign.SetColor(clr);
        brDot.SetColor(clr);
    }
}

IMPLEMENT_DYNCREATE(CQelPNumericIndicatorImpl, CQelPGaugeImpl)

CQelPNumericIndicatorImpl::CQelPNumericIndicatorImpl(int nStyle, CQelPVisualContainer* pContainer)
    : CQelPGaugeImpl(pContainer),
      cells(7),
      decimals(1),
      separatorWidth(1),
      drawSign(FALSE),
      drawDecimalPoint(FALSE),
      drawLeadingZeros(TRUE),
      colors(0),
      style(StyleText),
      digit(NULL),
      marginX(0.0),
      marginY(0.0) {
    frameSize = 1;
    InitLabelFormat(textFormat, TRUE);
    digit = new CQelPDigit8;
    digit->Build(0.0);
    AddData(new CQelPGaugeDataObject);
    SetStyle(nStyle);
}

CQelPNumericIndicatorImpl::~CQelPNumericIndicatorImpl() { delete digit; }

void CQelPNumericIndicatorImpl::SetStyle(int nStyle) {
    if (nStyle == style) return;
    style = nStyle;
    colors = CQelPNumericIndicatorColors(nStyle);
    SetDirty(TRUE, FALSE);
    marginX = nStyle == 1 ? 1.0 : 2.0;
    marginY = 2.0;
    SetDirty(TRUE, FALSE);
}

BOOL CQelPNumericIndicatorImpl::SetValue(double dblValue, BOOL bRedraw) {
    CQelPVisualDataObject* p = GetData(0);
    if (p != NULL && p->GetValue() != dblValue) {
        p->SetValue(dblValue);
        if (bRedraw) Redraw();
    }
    return TRUE;
}

void CQelPNumericIndicatorImpl::SetTextFormat(const CQelPTextFormat& tf) {
    textFormat.Destroy();
    textFormat = tf;
    SetDirty(TRUE, FALSE);
}

void CQelPNumericIndicatorImpl::SetCells(int n) {
    cells = n;
    SetDirty(TRUE, FALSE);
}

void CQelPNumericIndicatorImpl::SetDecimals(int n) {
    decimals = n;
    SetDirty(TRUE, FALSE);
}

void CQelPNumericIndicatorImpl::SetSeparatorWidth(int n) {
    separatorWidth = n;
    SetDirty(TRUE, FALSE);
}

void CQelPNumericIndicatorImpl::SetDrawSign(BOOL b) {
    drawSign = b;
    SetDirty(TRUE, FALSE);
}

void CQelPNumericIndicatorImpl::SetDrawDecimalPoint(BOOL b) {
    drawDecimalPoint = b;
    SetDirty(TRUE, FALSE);
}

void CQelPNumericIndicatorImpl::SetDrawLeadingZeros(BOOL b) {
    drawLeadingZeros = b;
    SetDirty(TRUE, FALSE);
}

void CQelPNumericIndicatorImpl::FormatValue(CString& strFormat, CString& strText, BOOL& bOverflow) const {
    double v = GetValue(0);
    if (!drawSign) v = fabs(v);
    const int nDecimals = decimals < 0 ? 0 : decimals;
    const LPCTSTR lpszFlag = drawLeadingZeros ? _T("0") : _T("");
    const BOOL bPointShown = nDecimals > 0 && drawDecimalPoint;
    if (nDecimals == 0) {
        strFormat.Format(_T("%%%s%dd"), lpszFlag, cells - (drawSign ? 1 : 0));
        // Out of the int range the text overflows the cells anyway.
        const double t = QelMax((double)INT_MIN, QelMin((double)INT_MAX, v));
        strText.Format(strFormat, (int)t);
    } else {
        strFormat.Format(_T("%%%s%d.%df"), lpszFlag,
                         cells + 1 - (drawSign ? 1 : 0) - (!IsDigital() && drawDecimalPoint ? 1 : 0), nDecimals);
        strText.Format(strFormat, v);
    }
    if (!bPointShown) {
        strText.Remove(_T('.'));
        strText.Remove(_T(','));
    }
    strText.Trim();
    bOverflow = FALSE;
    const int nNeeded = strText.GetLength() - (IsDigital() && bPointShown ? 1 : 0);
    if (nNeeded > cells) {
        strText = cells < 5 ? CString(_T('-'), cells < 0 ? 0 : cells) : CString(_T("Error"));
        bOverflow = TRUE;
    }
}

HRESULT CQelPNumericIndicatorImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    const HRESULT hr = CQelPGaugeImpl::get_accRole(varChild, pvarRole);
    if (hr == S_OK) {
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_STATICTEXT;
    }
    return hr;
}

const CQelPBrush& CQelPNumericIndicatorImpl::BrushOfKind(int nKind) const {
    switch (nKind) {
    case KindDecimal: return colors.brDecimal;
    case KindPoint: return colors.brDot;
    case KindSign: return colors.brSign;
    default: return colors.brDigit;
    }
}

void CQelPNumericIndicatorImpl::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (pGM == NULL || m_rect.IsRectEmpty() || !m_bIsVisible || !(dwFlags & 0x2)) return;
    const CQelPRect rect = isSubGauge ? QelShiftedRect(m_rect, -m_ptScrollOffset.x, -m_ptScrollOffset.y) : m_rect;
    pGM->FillRectangle(rect, colors.brFill);
    if (cells >= 1) {
        CString strFormat, strText;
        BOOL bOverflow = FALSE;
        FormatValue(strFormat, strText, bOverflow);
        const double mx = marginX * m_sizeScaleRatio.width, my = marginY * m_sizeScaleRatio.height;
        const double sw = separatorWidth * m_sizeScaleRatio.width;
        const double cw = (rect.Width() - 2.0 * mx) / cells;
        CQelPRect rectCell(rect.right - mx - cw + sw, rect.top, rect.right - mx, rect.bottom);
        CQelPRect rectSep(rect.right - mx - cw - sw / 2.0, rect.top + my, rect.right - mx - cw + sw / 2.0,
                          rect.bottom - my);
        const int nDecimals = decimals < 0 ? 0 : decimals;
        const BOOL bPointShown = nDecimals > 0 && drawDecimalPoint;
        if (IsDigital() && digit != NULL)
            rectCell = digit->SelectSize(
                pGM, CQelPRect(rectCell.left + mx, rectCell.top + my, rectCell.right - mx, rectCell.bottom - my),
                bPointShown);
        int nChar = strText.GetLength() - 1;
        for (int i = 0; i < cells; i++) {
            for (;;) {
                const TCHAR ch = nChar >= 0 ? strText[nChar--] : 0;
                int nKind = KindDigit;
                if (bOverflow)
                    nKind = KindOverflow;
                else if (ch == _T('.') || ch == _T(','))
                    nKind = KindPoint;
                else if (ch == _T('+') || ch == _T('-'))
                    nKind = KindSign;
                else if (i < nDecimals)
                    nKind = KindDecimal;
                CQelPRect rectHit;
                if (ch != 0 && rectHit.IntersectRect(rectCell, rectClip) && !rectHit.IsRectEmpty())
                    DrawChar(pGM, textFormat, rectCell, ch, i, nKind);
                // A digital point shares the cell of the digit left of it.
                if (!(IsDigital() && nKind == KindPoint)) break;
            }
            if (sw > 0.0 && i < cells - 1) {
                if (Overlaps(rectSep, rectClip)) DrawSeparator(pGM, rectSep);
                rectSep = QelShiftedRect(rectSep, -cw, 0.0);
            }
            rectCell = QelShiftedRect(rectCell, -cw, 0.0);
        }
    }
    DrawFrame(pGM, rect);
    SetDirty(FALSE, FALSE);
}

void CQelPNumericIndicatorImpl::DrawFrame(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    pGM->DrawRectangle(rect, colors.brOutline, GetScaleRatioMid());
}

void CQelPNumericIndicatorImpl::DrawSeparator(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    pGM->FillRectangle(rect, colors.brSeparator);
}

void CQelPNumericIndicatorImpl::DrawChar(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf,
                                         const CQelPRect& rectCell, TCHAR ch, int, int nKind) {
    if (IsDigital()) {
        if (digit == NULL) return;
        if (nKind == KindPoint)
            digit->DrawDot(pGM, BrushOfKind(nKind), rectCell);
        else
            digit->DrawChar(pGM, BrushOfKind(nKind), ch, rectCell, 0.0);
        return;
    }
    pGM->DrawText(CString(ch), rectCell, tf, BrushOfKind(nKind));
}

void CQelPNumericIndicatorImpl::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPGaugeImpl::CopyFrom(src);
    const CQelPNumericIndicatorImpl* p =
        DYNAMIC_DOWNCAST(CQelPNumericIndicatorImpl, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    cells = p->cells;
    decimals = p->decimals;
    separatorWidth = p->separatorWidth;
    drawSign = p->drawSign;
    drawDecimalPoint = p->drawDecimalPoint;
    drawLeadingZeros = p->drawLeadingZeros;
    colors = p->colors;
    style = p->style;
    textFormat.Destroy();
    textFormat = p->textFormat;
    marginX = p->marginX;
    marginY = p->marginY;
}

void CQelPNumericIndicatorImpl::OnScaleRatioChanged(const CQelPSize&) {
    textFormat.Scale(GetScaleRatioMid());
    SetDirty(TRUE, FALSE);
}

CQelPSize CQelPNumericIndicatorImpl::GetDefaultSize(CQelPGraphicsManager* pGM) {
    const double mx = marginX * m_sizeScaleRatio.width, my = marginY * m_sizeScaleRatio.height;
    const double sw = separatorWidth * m_sizeScaleRatio.width;
    CQelPSize size;
    if (IsDigital()) {
        if (digit != NULL) size = digit->GetCellSize(pGM, decimals > 0 && drawDecimalPoint);
        size.width += 2.0 * mx;
    } else if (pGM != NULL) {
        size = pGM->GetTextSize(_T("W"), textFormat);
    }
    if (size.width > 0.0 && sw > 0.0) size.width = (size.width + sw) * cells - sw;
    size.width += 2.0 * mx;
    size.height += 2.0 * my;
    return size;
}
