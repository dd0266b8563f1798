// The show-all item of a short menu (declared with the menu button).
#include "CQelPKeyHelper.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_DYNCREATE(CQelPShowAllButton, CQelPToolbarMenuButton)

namespace {
// Not scaled: the item is as wide at every DPI.
const int kShowAllWidth = 50;
}  // namespace

CQelPShowAllButton::CQelPShowAllButton() {}

CSize CQelPShowAllButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL) {
    return CSize(kShowAllWidth, CQelPVisualManager::GetInstance()->GetShowAllMenuItemsHeight(pDC, sizeDefault));
}

void CQelPShowAllButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages*, BOOL, BOOL, BOOL bHighlight, BOOL,
                                BOOL) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    FillBackground(pDC, rect, bHighlight);
    CRect rectInner = rect;
    rectInner.DeflateRect(1, 1);
    const BOOL bPressed = (m_nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
    pVM->OnDrawShowAllMenuItems(pDC, rectInner, bHighlight ? 2 : (bPressed ? 1 : 0));
    if (bPressed)
        pVM->OnDrawButtonBorder(pDC, this, rectInner, CQelPVisualManager::ButtonsIsPressed);
    else if (bHighlight)
        pVM->OnDrawButtonBorder(pDC, this, rectInner, CQelPVisualManager::ButtonsIsHighlighted);
}

BOOL CQelPShowAllButton::OnClick(CWnd* pWnd, BOOL bDelay) {
    CQelPPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, m_pWndParent);
    if (pBar == NULL) return FALSE;
    if (!bDelay) {
        if (CQelPPopupMenu* pMenu = pBar->GetPopupMenu()) pMenu->ExpandToAllCommands();
    } else if (QelShowAllMenusAfterDelay) {
        pBar->ScheduleSubMenu(this, 2);
    }
    return TRUE;
}

BOOL CQelPShowAllButton::OpenPopupMenu(CWnd* pWnd) { return OnClick(pWnd != NULL ? pWnd : m_pWndParent, FALSE); }

int CQelPShowAllButton::OnToolHitTest(const CWnd*, TOOLINFO* pTI) {
    if (pTI == NULL) return FALSE;
    ACCEL accel = {};
    accel.fVirt = FVIRTKEY | FCONTROL;  // 9
    accel.key = VK_DOWN;
    CString strKey;
    CQelPKeyHelper(&accel).Format(strKey);
    CString strFormat, strText;
    strFormat.LoadString(IDS_QELP_SHOW_ALL_ITEMS);
    // The string's "%Ts" is a string of the build's character size.
    strFormat.Replace(_T("%Ts"), _T("%s"));
    strText.Format(strFormat, (LPCTSTR)strKey);
    pTI->lpszText = (LPTSTR)::calloc(strText.GetLength() + 1, sizeof(TCHAR));
    if (pTI->lpszText == NULL) return FALSE;
    ::lstrcpy(pTI->lpszText, strText);
    pTI->uId = 0;
    return TRUE;
}
