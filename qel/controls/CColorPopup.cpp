// The colour popup (see the header).
#include "CColorPopup.h"
#include "CQelPColorMenuButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CColorPopup, CQelPPopupMenu)

BEGIN_MESSAGE_MAP(CColorPopup, CQelPPopupMenu)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {
// WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE.
const DWORD kBarStyle = 0x50402808;
}  // namespace

CColorPopup::CColorPopup(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor,
                         LPCTSTR lpszOtherColor, LPCTSTR lpszDocColors, CList<COLORREF, COLORREF>& lstDocColors,
                         int nColumns, int nRowsDockHorz, int nColDockVert, COLORREF colorAutomatic, UINT uiCommandID)
    : m_wndColorBar(colors, color, lpszAutoColor, lpszOtherColor, lpszDocColors, lstDocColors, nColumns, nRowsDockHorz,
                    nColDockVert, colorAutomatic, uiCommandID),
      m_bEnabledInCustomizeMode(FALSE) {}

CColorPopup::~CColorPopup() {}

int CColorPopup::OnCreate(LPCREATESTRUCT) {
    if (QelCustomizeMode != NULL && !m_bEnabledInCustomizeMode) return -1;
    if (Default() == -1) return -1;

    CWnd* pParent = GetParent();
    DWORD dwStyle = kBarStyle;
    if (pParent != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL)) {
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    } else if (GetAnimationType() != 0 && QelCustomizeMode == NULL) {
        // The opening animation reveals the bar.
        dwStyle &= ~WS_VISIBLE;
    }
    if (!m_wndColorBar.Create(this, dwStyle | CBRS_TOOLTIPS | CBRS_FLYBY, 1, NULL, 0, 0, 0)) return -1;
    m_wndColorBar.m_pOwnerWnd = pParent;
    m_wndColorBar.SetBarStyle(m_wndColorBar.GetBarStyle() | CBRS_TOOLTIPS);
    ActivatePopupMenu(GetTopLevelFrameOrOverride(pParent), this);
    PlaceOnScreen(TRUE);
    return 0;
}

CQelPToolBar* CColorPopup::BuildTearOffBar(CWnd* pFrame, UINT uiID, LPCTSTR lpszName) {
    CQelPColorMenuButton* pButton = DYNAMIC_DOWNCAST(CQelPColorMenuButton, m_pParentBtn);
    if (pButton == NULL || pFrame == NULL) return NULL;
    CQelPColorBar* pBar = new CQelPColorBar(m_wndColorBar, pButton->m_nID);
    const BOOL bCreated = pBar->Create(pFrame, kBarStyle, uiID, NULL, 0, 0, 0);
    return FinishCopiedTearOffBar(pBar, bCreated, lpszName);
}

CWnd* CColorPopup::GetOwnerArea(CRect& rect) {
    CQelPGridCtrl* pGrid = m_wndColorBar.GetOwnerGrid();
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return CQelPPopupMenu::GetOwnerArea(rect);
    CQelPGridItem* pItem = pGrid->GetCurSelItem();
    rect = pItem != NULL ? pItem->GetRect() : CRect();
    return pGrid;
}
