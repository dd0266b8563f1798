// The drawing of one colour group of the grid's colour set.
#include "CQelPDrawManager.h"
#include "QelP_GRID_COLOR_DATA.h"

BOOL QelP_GRID_COLOR_DATA::ColorData::Draw(CDC* pDC, const RECT& rect, BOOL bNoBorder) const {
    if (!HasFill()) return FALSE;

    if (m_clrGradient == QelNoColor) {
        CBrush brush(m_clrBackground);
        pDC->FillRect(&rect, &brush);
    } else {
        CQelPDrawManager dm(*pDC);
        dm.FillGradientByAngle(rect, m_clrBackground, m_clrGradient, m_nGradientAngle);
    }
    if (!bNoBorder && m_clrBorder != QelNoColor) pDC->Draw3dRect(&rect, m_clrBorder, m_clrBorder);
    return TRUE;
}
