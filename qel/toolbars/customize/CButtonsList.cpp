// The box of image buttons.
#include <algorithm>

#include "CButtonsList.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "QelGlobalData.h"
#include "QelImagePassState.h"

BEGIN_MESSAGE_MAP(CButtonsList, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CButtonsList::CButtonsList() : m_pImages(NULL), m_pSelButton(NULL) {}

CButtonsList::~CButtonsList() {}

void CButtonsList::SetImages(CQelPToolBarImages* pImages) {
    m_pImages = pImages;
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CButtonsList::AddButton(CQelPToolbarButton* pButton) {
    if (pButton == NULL) return;
    m_Buttons.AddTail(pButton);
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CButtonsList::RemoveButtons() {
    m_Buttons.RemoveAll();
    m_pSelButton = NULL;
    if (GetSafeHwnd() != NULL) Invalidate();
}

BOOL CButtonsList::SelectButton(int iImage) {
    m_pSelButton = NULL;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL && iImage >= 0;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (pButton->GetImage() == iImage) {
            m_pSelButton = pButton;
            break;
        }
    }
    if (GetSafeHwnd() != NULL) Invalidate();
    return m_pSelButton != NULL;
}

CSize CButtonsList::CellSize() const {
    CSize size = m_pImages != NULL ? m_pImages->GetImageSize() : CSize(16, 15);
    if (size.cx <= 0 || size.cy <= 0) size = CSize(16, 15);
    return CSize(size.cx + 6, size.cy + 6);
}

CRect CButtonsList::ButtonRect(int iIndex) const {
    CRect rectClient(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL) GetClientRect(&rectClient);
    const CSize cell = CellSize();
    const int nColumns = std::max(1, (int)((rectClient.Width() - 4) / cell.cx));
    const int x = 2 + (iIndex % nColumns) * cell.cx;
    const int y = 2 + (iIndex / nColumns) * cell.cy;
    return CRect(x, y, x + cell.cx, y + cell.cy);
}

CQelPToolbarButton* CButtonsList::HitTest(CPoint point) const {
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; ++i) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (ButtonRect(i).PtInRect(point)) return pButton;
    }
    return NULL;
}

void CButtonsList::SelectAndNotify(CQelPToolbarButton* pButton) {
    m_pSelButton = pButton;
    Invalidate();
    CWnd* pParent = GetParent();
    if (pParent != NULL) pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)m_hWnd);
}

void CButtonsList::OnLButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    CQelPToolbarButton* pButton = HitTest(point);
    if (pButton != NULL) SelectAndNotify(pButton);
}

void CButtonsList::OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

BOOL CButtonsList::OnEraseBkgnd(CDC*) { return TRUE; }

void CButtonsList::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rectClient = lpDIS->rcItem;
    pDC->FillSolidRect(rectClient, IsWindowEnabled() ? g_QelGlobalData.clrWindow : g_QelGlobalData.clrBtnFace);
    pDC->Draw3dRect(rectClient, g_QelGlobalData.clrBtnShadow, g_QelGlobalData.clrBtnHilite);
    if (m_pImages == NULL) return;
    QelImagePassState ps;
    if (!m_pImages->PrepareDrawImage(ps)) return;
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; ++i) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        const CRect rect = ButtonRect(i);
        if (pButton == m_pSelButton) pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnShadow, g_QelGlobalData.clrBtnHilite);
        m_pImages->Draw(pDC, rect.left + 3, rect.top + 3, pButton->GetImage());
    }
    m_pImages->EndDrawImage(ps);
}
