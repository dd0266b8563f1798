// The undo button's label line.
#include "CQelPRibbonUndoLabel.h"

IMPLEMENT_DYNCREATE(CQelPRibbonUndoLabel, CQelPRibbonButton)

namespace {
const int kUndoLabelInset = 5;  // the text's distance from the left and right edges
}  // namespace

CQelPRibbonUndoLabel::CQelPRibbonUndoLabel(LPCTSTR lpszText) : CQelPRibbonButton(0, lpszText) {
    SetMargins(CSize(0, 0));
}

void CQelPRibbonUndoLabel::OnDraw(CDC* pDC) {
    if (pDC == NULL || m_rect.IsRectEmpty()) return;
    CRect rectText = m_rect;
    rectText.DeflateRect(kUndoLabelInset, 0);
    DoDrawText(pDC, m_strText, rectText, DT_SINGLELINE | DT_VCENTER);
}
