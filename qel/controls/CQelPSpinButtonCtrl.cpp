// The library's spin button (see the header).
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPSpinButtonCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CQelPSpinButtonCtrl, CSpinButtonCtrl)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPSpinButtonCtrl::OnPrintClient)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CANCELMODE()
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPSpinButtonCtrl::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLAERO, &CQelPSpinButtonCtrl::OnSetControlAero)
END_MESSAGE_MAP()

namespace {
// RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE.
const UINT kRedraw = RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE;
}  // namespace

CQelPSpinButtonCtrl::CQelPSpinButtonCtrl()
    : m_bOnGlass(FALSE),
      m_bVisualManagerStyle(FALSE),
      m_bIsDateTimeControl(FALSE),
      m_bIsButtonPressedUp(FALSE),
      m_bIsButtonPressedDown(FALSE),
      m_bIsButtonHighligtedUp(FALSE),
      m_bIsButtonHighligtedDown(FALSE),
      m_bTracked(FALSE) {}

CQelPSpinButtonCtrl::~CQelPSpinButtonCtrl() {}

void CQelPSpinButtonCtrl::GetHalves(CRect& rectFirst, CRect& rectSecond) const {
    CRect rect;
    GetClientRect(rect);
    rectFirst = rectSecond = rect;
    if (GetStyle() & UDS_HORZ) {
        int mid = (rect.left + rect.right) / 2;
        rectFirst.left = mid;  // the right half counts first
        rectSecond.right = mid;
    } else {
        int mid = (rect.top + rect.bottom) / 2;
        rectFirst.bottom = mid;
        rectSecond.top = mid;
    }
}

int CQelPSpinButtonCtrl::GetStateBits() const {
    int nState = 0;
    if (m_bIsButtonPressedUp) nState |= StateFirstPressed;
    if (m_bIsButtonPressedDown) nState |= StateSecondPressed;
    if (m_bIsButtonHighligtedUp) nState |= StateFirstHot;
    if (m_bIsButtonHighligtedDown) nState |= StateSecondHot;
    if (GetSafeHwnd() != NULL && !IsWindowEnabled()) nState |= StateDisabled;
    return nState;
}

void CQelPSpinButtonCtrl::OnDraw(CDC* pDC) {
    CRect rect;
    GetClientRect(rect);
    const BOOL bGlass = m_bOnGlass || g_bDrawOnGlass;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (GetBuddy() != NULL && (bGlass || m_bVisualManagerStyle)) {
        CRect rectBorder(0, 0, 0, 0);
        if (GetStyle() & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) {
            rectBorder = rect;
            rect.DeflateRect(1, 1);
        }
        if (!rectBorder.IsRectEmpty()) pVM->OnDrawControlBorder(pDC, rectBorder, this, bGlass);
    }
    if (bGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, g_QelGlobalData.clrWindow, QelNoColor);
    } else {
        pDC->FillRect(rect, &g_QelGlobalData.brWindow);
    }
    CQelPDrawOnGlass glass(bGlass);
    pVM->OnDrawSpinButtons(pDC, rect, GetStateBits(), (GetStyle() & UDS_HORZ) != 0, this);
}

void CQelPSpinButtonCtrl::OnPaint() {
    CPaintDC dc(this);
    CQelPMemDC memDC(dc, this);
    OnDraw(&memDC.GetDC());
}

LRESULT CQelPSpinButtonCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if (lParam & PRF_CLIENT) OnDraw(CDC::FromHandle((HDC)wParam));
    return 0;
}

BOOL CQelPSpinButtonCtrl::OnEraseBkgnd(CDC*) {
    CWnd* pBuddy = GetBuddy();
    CQelPEdit* pEdit =
        pBuddy != NULL ? DYNAMIC_DOWNCAST(CQelPEdit, CWnd::FromHandlePermanent(pBuddy->GetSafeHwnd())) : NULL;
    if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL && !pEdit->m_bHasSpinButton) {
        pEdit->m_bHasSpinButton = TRUE;
        pEdit->SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeFlags);
    }
    return TRUE;
}

void CQelPSpinButtonCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    CRect rectFirst, rectSecond;
    GetHalves(rectFirst, rectSecond);
    m_bIsButtonPressedUp = rectFirst.PtInRect(point);
    m_bIsButtonPressedDown = rectSecond.PtInRect(point);
    CSpinButtonCtrl::OnLButtonDown(nFlags, point);
}

void CQelPSpinButtonCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    m_bIsButtonPressedUp = m_bIsButtonPressedDown = FALSE;
    m_bIsButtonHighligtedUp = m_bIsButtonHighligtedDown = FALSE;
    CSpinButtonCtrl::OnLButtonUp(nFlags, point);
}

void CQelPSpinButtonCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    CRect rectFirst, rectSecond;
    GetHalves(rectFirst, rectSecond);
    BOOL bWasUp = m_bIsButtonHighligtedUp, bWasDown = m_bIsButtonHighligtedDown;
    m_bIsButtonHighligtedUp = rectFirst.PtInRect(point);
    m_bIsButtonHighligtedDown = rectSecond.PtInRect(point);
    if (nFlags & MK_LBUTTON) {
        m_bIsButtonPressedUp = m_bIsButtonHighligtedUp;
        m_bIsButtonPressedDown = m_bIsButtonHighligtedDown;
    }
    CSpinButtonCtrl::OnMouseMove(nFlags, point);
    if (bWasUp != m_bIsButtonHighligtedUp || bWasDown != m_bIsButtonHighligtedDown) RedrawWindow(NULL, NULL, kRedraw);
    if (!m_bTracked) {
        m_bTracked = TRUE;
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        ::TrackMouseEvent(&tme);
    }
}

void CQelPSpinButtonCtrl::OnMouseLeave() {
    m_bTracked = FALSE;
    if (m_bIsButtonPressedUp || m_bIsButtonPressedDown || m_bIsButtonHighligtedUp || m_bIsButtonHighligtedDown) {
        // The pressed half keeps its look until the button is released.
        m_bIsButtonHighligtedUp = m_bIsButtonHighligtedDown = FALSE;
        RedrawWindow(NULL, NULL, kRedraw);
    }
}

void CQelPSpinButtonCtrl::OnCancelMode() {
    CSpinButtonCtrl::OnCancelMode();
    m_bIsButtonPressedUp = m_bIsButtonPressedDown = FALSE;
    m_bIsButtonHighligtedUp = m_bIsButtonHighligtedDown = FALSE;
}

LRESULT CQelPSpinButtonCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    return 0;
}

LRESULT CQelPSpinButtonCtrl::OnSetControlAero(WPARAM wParam, LPARAM) {
    m_bOnGlass = (BOOL)wParam;
    return 0;
}
