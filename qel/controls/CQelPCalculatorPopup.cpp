// The calculator's popup window (see the header).
#include "CQelPCalculatorPopup.h"
#include "CQelPGlobalUtils.h"

IMPLEMENT_DYNAMIC(CQelPCalculatorPopup, CQelPPopupMenu)

BEGIN_MESSAGE_MAP(CQelPCalculatorPopup, CQelPPopupMenu)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {
// The calculator's control id inside the popup.
const UINT kCalculatorId = 1;
// WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE.
const DWORD kCalculatorBarStyle = 0x50402808;
}  // namespace

CQelPCalculatorPopup::CQelPCalculatorPopup(double dblValue, UINT uiCmdID, CQelPEdit* pParentEdit)
    : m_wndCalculator(dblValue, uiCmdID, pParentEdit) {}

CQelPCalculatorPopup::~CQelPCalculatorPopup() {}

int CQelPCalculatorPopup::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    CWnd* pParent = GetParent();
    if (pParent != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL)) ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    // Without an animation (or in customize mode) the bar is visible at
    // once; otherwise the animation reveals it.
    DWORD dwStyle = kCalculatorBarStyle;
    if (GetAnimationType() != 0 && QelCustomizeMode == NULL) dwStyle &= ~WS_VISIBLE;
    if (!m_wndCalculator.CQelPToolBar::Create(this, dwStyle | CBRS_TOOLTIPS | CBRS_FLYBY, kCalculatorId)) return -1;
    m_wndCalculator.m_pOwnerWnd = pParent;
    m_wndCalculator.SetBarStyle(m_wndCalculator.GetBarStyle() | CBRS_TOOLTIPS);
    ActivatePopupMenu(GetTopLevelFrameOrOverride(pParent), this);
    PlaceOnScreen(TRUE);
    return 0;
}

CQelPToolBar* CQelPCalculatorPopup::BuildTearOffBar(CWnd* pFrame, UINT uiID, LPCTSTR lpszName) {
    if (pFrame == NULL) return NULL;
    CQelPCalculator* pBar = new CQelPCalculator;
    const BOOL bCreated = pBar->CQelPToolBar::Create(pFrame, kCalculatorBarStyle, uiID);
    if (bCreated) {
        pBar->m_uiCmdID = kCalculatorId;
        pBar->CopyStateFrom(m_wndCalculator);
        // The keys follow the copied commands.
        pBar->BuildKeys();
        pBar->LayoutButtons();
        pBar->UpdateDisplay();
    }
    CQelPToolBar* pResult = FinishCopiedTearOffBar(pBar, bCreated, lpszName);
    // A torn-off calculator only floats.
    if (pResult != NULL) pResult->SetEnabledAlignment(0);
    return pResult;
}
