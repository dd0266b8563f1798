// The themed group box (see the header).
#include "CQelPGroup.h"
#include "CQelPMemDC.h"
#include "CQelPStatic.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPGroup, CButton)

BEGIN_MESSAGE_MAP(CQelPGroup, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPGroup::OnPrintClient)
    ON_WM_ENABLE()
    ON_MESSAGE(WM_SETTEXT, &CQelPGroup::OnSetText)
    ON_MESSAGE(WM_SETFONT, &CQelPGroup::OnSetFont)
    ON_MESSAGE(WM_UPDATEUISTATE, &CQelPGroup::OnUpdateUIState)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLAERO, &CQelPGroup::OnSetControlAero)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPGroup::OnSetControlVMMode)
END_MESSAGE_MAP()

CQelPGroup::CQelPGroup() : m_bOnGlass(FALSE), m_bVisualManagerStyle(FALSE), m_hFont(NULL), m_clrText(QelNoColor) {}

CQelPGroup::~CQelPGroup() {}

BOOL CQelPGroup::OnEraseBkgnd(CDC*) {
    if (g_QelGlobalData.bIsWin9x) return (BOOL)Default();
    return TRUE;
}

void CQelPGroup::OnPaint() {
    if (g_QelGlobalData.bIsWin9x || (!m_bVisualManagerStyle && !m_bOnGlass && m_clrText == QelNoColor)) {
        Default();
        return;
    }
    CPaintDC dc(this);
    OnDraw(&dc);
}

LRESULT CQelPGroup::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_CLIENT) == 0) return 0;
    if (!m_bVisualManagerStyle && !m_bOnGlass) return Default();
    OnDraw(CDC::FromHandle((HDC)wParam));
    return 0;
}

void CQelPGroup::OnDraw(CDC* pDC) {
    if (m_bOnGlass) {
        CQelPMemDC memDC(*pDC, this, 0, 1.0);
        g_QelGlobalData.PaintParentBackground(this, &memDC.GetDC());
        DrawGroup(&memDC.GetDC());
    } else {
        DrawGroup(pDC);
    }
}

void CQelPGroup::DrawGroup(CDC* pDC) {
    CRect rect;
    GetClientRect(&rect);
    CString strCaption;
    GetWindowText(strCaption);
    if (m_hFont != NULL && ::GetObjectType(m_hFont) != OBJ_FONT) m_hFont = NULL;
    HGDIOBJ hOldFont =
        ::SelectObject(pDC->GetSafeHdc(), m_hFont != NULL ? m_hFont : ::GetStockObject(DEFAULT_GUI_FONT));
    pDC->SetBkMode(TRANSPARENT);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM != NULL) {
        COLORREF clr = m_clrText;
        if (m_bVisualManagerStyle) {
            if (clr == QelNoColor) clr = pVM->GetDlgTextColor(GetParent());
            pDC->SetTextColor(clr);
            pVM->OnDrawGroup(pDC, this, rect, strCaption);
        } else {
            // The base look's own bodies, not the current theme's overrides.
            if (clr == QelNoColor) clr = pVM->CQelPVisualManager::GetDlgTextColor(GetParent());
            pDC->SetTextColor(clr);
            pVM->CQelPVisualManager::OnDrawGroup(pDC, this, rect, strCaption);
        }
    }
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

void CQelPGroup::RedrawInParent() {
    CWnd* pParent = GetParent();
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return;
    CRect rect;
    GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    pParent->RedrawWindow(&rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPGroup::OnEnable(BOOL) {
    Default();
    RedrawInParent();
}

LRESULT CQelPGroup::OnSetText(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    RedrawInParent();
    return lResult;
}

LRESULT CQelPGroup::OnSetFont(WPARAM wParam, LPARAM) {
    m_hFont = (HFONT)wParam;
    return Default();
}

// Keyboard-cue changes would make the system repaint the box over the look.
LRESULT CQelPGroup::OnUpdateUIState(WPARAM, LPARAM) { return 0; }

LRESULT CQelPGroup::OnSetControlAero(WPARAM wParam, LPARAM) { return QelStoreControlFlag(m_bOnGlass, wParam); }

LRESULT CQelPGroup::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    return QelStoreControlFlag(m_bVisualManagerStyle, wParam);
}
