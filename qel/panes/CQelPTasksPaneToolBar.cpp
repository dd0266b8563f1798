// The navigation toolbar of the tasks pane (see the header).
#include <algorithm>

#include "CQelPLocalResource.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneHistoryButton.h"
#include "CQelPTasksPaneMenuButton.h"
#include "CQelPTasksPaneNavigateButton.h"
#include "CQelPTasksPaneToolBar.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_SERIAL(CQelPTasksPaneToolBar, CQelPToolBar, 1)

namespace {
// The image of the Close button in the toolbar's strip.
const int kTasksToolbarCloseImage = 3;
}  // namespace

BEGIN_MESSAGE_MAP(CQelPTasksPaneToolBar, CQelPToolBar)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPTasksPaneToolBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CQelPTasksPaneToolBar::CQelPTasksPaneToolBar() : m_pBtnBack(NULL), m_pBtnForward(NULL), m_bInLayout(FALSE) {}

CQelPTasksPaneToolBar::~CQelPTasksPaneToolBar() {}

void CQelPTasksPaneToolBar::UpdateHistoryMenus() {
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;)
        if (CQelPTasksPaneHistoryButton* pButton =
                DYNAMIC_DOWNCAST(CQelPTasksPaneHistoryButton, m_Buttons.GetNext(pos)))
            pButton->RebuildMenu();
}

void CQelPTasksPaneToolBar::SetMenuButtonText(LPCTSTR lpszName) {
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;)
        if (CQelPTasksPaneMenuButton* pButton = DYNAMIC_DOWNCAST(CQelPTasksPaneMenuButton, m_Buttons.GetNext(pos)))
            pButton->m_strText = lpszName != NULL ? lpszName : _T("");
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPTasksPaneToolBar::AdjustLayout() {
    CQelPToolBar::AdjustLayout();
    // The pane places the bar again; that must not come back here.
    if (m_bInLayout) return;
    m_bInLayout = TRUE;
    if (CQelPTasksPane* pPane = DYNAMIC_DOWNCAST(CQelPTasksPane, GetParent())) pPane->RecalcAll(TRUE);
    m_bInLayout = FALSE;
}

void CQelPTasksPaneToolBar::AdjustLocations() {
    CQelPToolBar::AdjustLocations();
    if (GetSafeHwnd() == NULL) return;
    CQelPTasksPaneMenuButton* pMenuButton = NULL;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;)
        if (CQelPTasksPaneMenuButton* pButton = DYNAMIC_DOWNCAST(CQelPTasksPaneMenuButton, m_Buttons.GetNext(pos)))
            pMenuButton = pButton;
    if (pMenuButton != NULL) {
        // The menu button takes the rest of the row, at least three times its height.
        CRect rectClient;
        GetClientRect(&rectClient);
        CRect rect = pMenuButton->Rect();
        const int nRight = std::max((int)rectClient.right - 1, (int)rect.left + 3 * rect.Height());
        if (rect.right != nRight) {
            rect.right = nRight;
            pMenuButton->SetRect(rect);
        }
        // Close never shows beside it.
        for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
            CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
            if (!pButton->IsKindOf(RUNTIME_CLASS(CQelPTasksPaneNavigateButton)) ||
                pButton->GetImage() != kTasksToolbarCloseImage || pButton->m_bIsHidden)
                continue;
            pButton->m_bIsHidden = TRUE;
            pButton->OnShow(FALSE);
        }
    }
    UpdateTooltips();
}

BOOL CQelPTasksPaneToolBar::OnUserToolTip(CQelPToolbarButton* pButton, CString& strTTText) const {
    if (pButton->IsKindOf(RUNTIME_CLASS(CQelPTasksPaneMenuButton))) {
        CQelPLocalResource locRes;
        strTTText.LoadString(IDS_QELP_TASKS_OTHER_PANES);
        return TRUE;
    }
    if (pButton->IsKindOf(RUNTIME_CLASS(CQelPTasksPaneNavigateButton)) ||
        pButton->IsKindOf(RUNTIME_CLASS(CQelPTasksPaneHistoryButton))) {
        strTTText = pButton->m_strText;
        return TRUE;
    }
    return CQelPToolBar::OnUserToolTip(pButton, strTTText);
}

LRESULT CQelPTasksPaneToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (!IsWindowVisible()) return 0;
    CWnd* pTarget = GetOwner();
    if (pTarget == NULL) pTarget = GetParent();
    if (pTarget != NULL) OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}
