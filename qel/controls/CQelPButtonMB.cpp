// Message box push button (see the header).
#include "CQelPButtonMB.h"

IMPLEMENT_DYNCREATE(CQelPButtonMB, CQelPButton)

BEGIN_MESSAGE_MAP(CQelPButtonMB, CQelPButton)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CQelPButtonMB::CQelPButtonMB() {}

CQelPButtonMB::~CQelPButtonMB() {}

void CQelPButtonMB::OnSetFocus(CWnd* pOldWnd) {
    CQelPButton::OnSetFocus(pOldWnd);
    CWnd* pParent = GetParent();
    if (pParent != NULL) pParent->SendMessage(DM_SETDEFID, (WPARAM)GetDlgCtrlID());
}
