// The ribbon undo button: its actions, row measure, rows, label and clicks.
#include <algorithm>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonUndoButton.h"
#include "CQelPRibbonUndoLabel.h"
#include "QelTextColorScope.h"
#include "qel/QelRibbonResources.h"

IMPLEMENT_DYNCREATE(CQelPRibbonUndoButton, CQelPRibbonPaletteButton)

namespace {
// A row is the widest text plus this; its text is inset by 5 on each side.
const int kUndoRowExtra = 10;
const int kUndoRowInset = 5;
const UINT kUndoRowTextFlags = DT_SINGLELINE | DT_VCENTER;
}  // namespace

CQelPRibbonUndoButton::CQelPRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex)
    : CQelPRibbonPaletteButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex),
      m_nActionNumber(-1),
      m_sizeItem(0, 0) {
    SetMenuOnly(TRUE);
    SetMenuColumns(1);
    SetSplit(TRUE);
    SetOwnerDraw(TRUE);
    m_strCancel.LoadString(IDS_QELP_RIBBON_UNDO_CANCEL);
    m_strUndoOne.LoadString(IDS_QELP_RIBBON_UNDO_ONE);
    m_strUndoFmt.LoadString(IDS_QELP_RIBBON_UNDO_ACTIONS);
    AddSubItem(new CQelPRibbonUndoLabel(m_strCancel), -1, FALSE);
}

void CQelPRibbonUndoButton::AddUndoAction(LPCTSTR lpszLabel) {
    m_arLabels.Add(lpszLabel != NULL ? lpszLabel : L"");
    SetItemCount((int)m_arLabels.GetSize());
    RemoveAllIcons();
}

void CQelPRibbonUndoButton::CleanUpUndoList() {
    m_arLabels.RemoveAll();
    RemoveAll();
}

CString CQelPRibbonUndoButton::LabelText(int nActions) const {
    if (nActions <= 0) return m_strCancel;
    if (nActions == 1) return m_strUndoOne;
    CString str;
    str.Format(m_strUndoFmt, nActions);
    return str;
}

void CQelPRibbonUndoButton::MeasureActions() {
    if (m_sizeItem != CSize(0, 0)) return;
    CWnd* pWnd = GetParentWnd();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return;
    CClientDC dc(pWnd);
    CFont* pFont = CFont::FromHandle((HFONT)pWnd->SendMessage(WM_GETFONT));
    CFont* pOld = pFont != NULL && pFont->GetSafeHandle() != NULL ? dc.SelectObject(pFont) : NULL;
    CSize size(0, 0);
    for (INT_PTR i = 0; i < m_arLabels.GetSize(); ++i) {
        const CSize sizeText = dc.GetTextExtent(m_arLabels[i]);
        size.cx = std::max<int>(size.cx, sizeText.cx);
        size.cy = std::max<int>(size.cy, sizeText.cy);
    }
    const CString arFixed[] = {m_strCancel, m_strUndoOne, m_strUndoFmt};
    for (const CString& str : arFixed) size.cx = std::max<int>(size.cx, dc.GetTextExtent(str).cx);
    if (pOld != NULL) dc.SelectObject(pOld);
    m_sizeItem = CSize(size.cx + kUndoRowExtra, size.cy);
}

void CQelPRibbonUndoButton::EnableMenuListMode(CQelPRibbonPanelMenuBar* /*pMenuBar*/, BOOL /*bImageOnlyCheck*/) {
    CQelPRibbonPaletteButton::EnableMenuListMode(NULL, FALSE);
}

void CQelPRibbonUndoButton::DrawItem(CDC* pDC, CRect rect, int nIndex, CQelPRibbonPaletteIcon* pIcon,
                                     COLORREF clrText) {
    if (pDC == NULL || pIcon == NULL || nIndex < 0 || nIndex >= m_arLabels.GetSize()) return;
    const BOOL bChecked = pIcon->IsChecked();
    const BOOL bHighlighted = pIcon->IsHighlighted();
    pIcon->SetChecked(FALSE);
    pIcon->SetHighlighted(nIndex < m_nActionNumber);
    const COLORREF clrFill = pIcon->OnFillBackground(pDC);
    CRect rectText = rect;
    rectText.DeflateRect(kUndoRowInset, 0);
    COLORREF clr = clrText;
    if (clr == QelNoColor && pIcon->IsHighlighted()) clr = clrFill;
    {
        QelTextColorScope color(pDC, clr);
        pDC->DrawText(m_arLabels[nIndex], rectText, kUndoRowTextFlags);
    }
    pIcon->OnDrawBorder(pDC);
    pIcon->SetChecked(bChecked);
    pIcon->SetHighlighted(bHighlighted);
}

BOOL CQelPRibbonUndoButton::OnClickMenuElement(CQelPBaseRibbonElement* pElement,
                                               CQelPRibbonPanelMenuBar* /*pMenuBar*/) {
    CQelPBaseRibbonElement* pSource =
        pElement != NULL && pElement->GetSourceElement() != NULL ? pElement->GetSourceElement() : pElement;
    if (DYNAMIC_DOWNCAST(CQelPRibbonUndoLabel, pSource) == NULL) return FALSE;
    ClosePopupMenu();
    return TRUE;
}

void CQelPRibbonUndoButton::OnClick(CPoint point) {
    m_nActionNumber = -1;
    CQelPRibbonPaletteButton::OnClick(point);
}

void CQelPRibbonUndoButton::CopyFrom(const CQelPBaseRibbonElement& s) {
    CQelPRibbonPaletteButton::CopyFrom(s);
    const CQelPRibbonUndoButton* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonUndoButton, &s);
    if (pSrc == NULL) return;
    m_nActionNumber = pSrc->m_nActionNumber;
    m_arLabels.Copy(pSrc->m_arLabels);
    SetItemCount(pSrc->GetCount());
    m_sizeItem = pSrc->m_sizeItem;
}

BOOL CQelPRibbonUndoButton::OnShowPopupMenu() {
    // The application may fill the actions when it is told the list opens,
    // so they are measured after that notification (sent once per opening).
    CQelPBaseRibbonElement::OnShowPopupMenu();
    m_bSmallIcons = FALSE;
    MeasureActions();
    m_nActionNumber = -1;
    return CQelPRibbonPaletteButton::OnShowPopupMenu();
}

void CQelPRibbonUndoButton::NotifyHighlightListItem(int nIndex) {
    if (m_bIsDisabled) return;
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, m_pPopupMenu);
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) {
        m_nActionNumber = nIndex + 1;
        CQelPRibbonPanel* pPanel = pMenu->GetPanelMenuBar()->GetPanel();
        for (int i = 0; pPanel != NULL && i < pPanel->GetCount(); ++i) {
            CQelPRibbonUndoLabel* pLabel = DYNAMIC_DOWNCAST(CQelPRibbonUndoLabel, pPanel->GetElement(i));
            if (pLabel == NULL) continue;
            pLabel->SetText(LabelText(m_nActionNumber));
            pLabel->Redraw();
        }
        RedrawIcons();
    }
    CQelPRibbonPaletteButton::NotifyHighlightListItem(nIndex);
}
