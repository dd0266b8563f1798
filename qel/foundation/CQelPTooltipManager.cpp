// CQelPTooltipManager: tooltip control class and appearance per kind, the
// list of windows that own a tooltip made here, and their notification.
#include "CQelPToolTipCtrl.h"
#include "CQelPTooltipManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

CQelPTooltipManager* g_pTooltipManager = NULL;

CQelPTooltipManager::CQelPTooltipManager() : m_lstOwners(10) {
    for (int i = 0; i < KindCount; i++) m_pToolTipClasses[i] = NULL;
    g_pTooltipManager = this;
}

CQelPTooltipManager::~CQelPTooltipManager() {
    if (g_pTooltipManager == this) g_pTooltipManager = NULL;
}

int CQelPTooltipManager::KindIndex(UINT nType) {
    if (nType == 0 || (nType & (nType - 1)) != 0 || nType > 0x2000) return -1;
    int nIndex = 0;
    while ((1u << nIndex) != nType) nIndex++;
    return nIndex;
}

BOOL CQelPTooltipManager::CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pWndOwner, UINT nType) {
    const int nIndex = KindIndex(nType);
    if (nIndex < 0) return FALSE;

    DeleteToolTip(pToolTip);

    CToolTipCtrl* pNew = NULL;
    CQelPTooltipManager* pManager = g_pTooltipManager;
    if (pManager == NULL) {
        pNew = new CToolTipCtrl;
    } else {
        CRuntimeClass* pRTC = pManager->m_pToolTipClasses[nIndex];
        if (pRTC != NULL) {
            CObject* pObject = pRTC->CreateObject();
            if (pObject != NULL && pObject->IsKindOf(RUNTIME_CLASS(CToolTipCtrl)))
                pNew = static_cast<CToolTipCtrl*>(pObject);
            else
                delete pObject;
        }
        // A class that makes no tooltip control (not creatable, or not a
        // tooltip) still leaves the owner with a plain one.
        if (pNew == NULL) pNew = new CToolTipCtrl;
        if (pNew != NULL && pNew->IsKindOf(RUNTIME_CLASS(CQelPToolTipCtrl)))
            static_cast<CQelPToolTipCtrl*>(pNew)->SetParams(&pManager->m_Params[nIndex]);
    }
    if (pNew == NULL) return FALSE;

    if (!pNew->Create(pWndOwner, TTS_ALWAYSTIP | TTS_NOPREFIX)) {
        delete pNew;
        return FALSE;
    }

    if (pWndOwner != NULL && pWndOwner->GetSafeHwnd() != NULL && (pWndOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
        pNew->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    }
    pNew->SendMessage(TTM_ACTIVATE, TRUE, 0);
    if (g_QelGlobalData.nMaxToolTipWidth != -1)
        pNew->SendMessage(TTM_SETMAXTIPWIDTH, 0, g_QelGlobalData.nMaxToolTipWidth);

    if (pWndOwner != NULL && pWndOwner->GetSafeHwnd() != NULL && pManager != NULL)
        pManager->AddOwner(pWndOwner->GetSafeHwnd());

    pToolTip = pNew;
    return TRUE;
}

void CQelPTooltipManager::DeleteToolTip(CToolTipCtrl*& pToolTip) {
    if (pToolTip == NULL) return;
    if (pToolTip->GetSafeHwnd() != NULL) {
        if (g_pTooltipManager != NULL) {
            HWND hWndParent = ::GetParent(pToolTip->GetSafeHwnd());
            if (hWndParent != NULL) g_pTooltipManager->RemoveOwner(hWndParent);
        }
        pToolTip->DestroyWindow();
    }
    delete pToolTip;
    pToolTip = NULL;
}

BOOL CQelPTooltipManager::IsRelayedMessage(UINT nMsg) {
    switch (nMsg) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return TRUE;
    default: return FALSE;
    }
}

void CQelPTooltipManager::RelayEvent(CToolTipCtrl* pToolTip, MSG* pMsg) {
    if (pToolTip != NULL && pToolTip->GetSafeHwnd() != NULL && IsRelayedMessage(pMsg->message))
        pToolTip->RelayEvent(pMsg);
}

void CQelPTooltipManager::SetTooltipText(TOOLINFO* pTI, CToolTipCtrl* pToolTip, UINT nType, const CString& strLabel,
                                         LPCTSTR lpszDescr) {
    const int nIndex = KindIndex(nType);
    if (nIndex < 0 || pTI == NULL) return;

    CString strText = strLabel;
    CString strDescr = lpszDescr != NULL ? lpszDescr : _T("");

    if (g_pTooltipManager != NULL && g_pTooltipManager->m_Params[nIndex].bBalloon && pToolTip != NULL &&
        pToolTip->GetSafeHwnd() != NULL) {
        if (!strDescr.IsEmpty()) {
            pToolTip->SendMessage(TTM_SETTITLE, TTI_INFO, (LPARAM)(LPCTSTR)strLabel);
            strText = strDescr;
        } else {
            pToolTip->SendMessage(TTM_SETTITLE, TTI_NONE, (LPARAM)(LPCTSTR)strDescr);
        }
    }

    pTI->lpszText = _tcsdup(strText);

    if (pToolTip != NULL && pToolTip->IsKindOf(RUNTIME_CLASS(CQelPToolTipCtrl)))
        static_cast<CQelPToolTipCtrl*>(pToolTip)->SetDescription(strDescr);
}

void CQelPTooltipManager::SetTooltipParams(UINT nTypes, CRuntimeClass* pRTC, const QelToolTipParams* pParams) {
    QelToolTipParams paramsDefault;
    const QelToolTipParams* pUsed = &paramsDefault;
    if (pRTC != NULL && pRTC->IsDerivedFrom(RUNTIME_CLASS(CQelPToolTipCtrl)) && pParams != NULL) pUsed = pParams;

    for (int i = 0; i < KindCount; i++) {
        if ((nTypes & (1u << i)) != 0) {
            m_Params[i] = *pUsed;
            m_pToolTipClasses[i] = pRTC;
        }
    }
    NotifyOwners(nTypes);
}

void CQelPTooltipManager::UpdateTooltips() { NotifyOwners(0xFFFF); }

void CQelPTooltipManager::AddOwner(HWND hWnd) {
    // Windows destroyed since they were added are forgotten here too, so the
    // list never grows with dead handles.
    for (POSITION pos = m_lstOwners.GetHeadPosition(); pos != NULL;) {
        POSITION posCur = pos;
        if (!::IsWindow(m_lstOwners.GetNext(pos))) m_lstOwners.RemoveAt(posCur);
    }
    if (hWnd != NULL && m_lstOwners.Find(hWnd) == NULL) m_lstOwners.AddTail(hWnd);
}

void CQelPTooltipManager::RemoveOwner(HWND hWnd) {
    POSITION pos = m_lstOwners.Find(hWnd);
    if (pos != NULL) m_lstOwners.RemoveAt(pos);
}

void CQelPTooltipManager::NotifyOwners(WPARAM wParam) {
    // Owners re-create their tooltips while being told, which changes the
    // list: walk a copy, and forget the windows that are gone.
    CArray<HWND, HWND> owners;
    for (POSITION pos = m_lstOwners.GetHeadPosition(); pos != NULL;) {
        POSITION posCur = pos;
        HWND hWnd = m_lstOwners.GetNext(pos);
        if (::IsWindow(hWnd))
            owners.Add(hWnd);
        else
            m_lstOwners.RemoveAt(posCur);
    }
    for (INT_PTR i = 0; i < owners.GetSize(); i++) {
        if (::IsWindow(owners[i])) ::SendMessage(owners[i], QelM_UPDATETOOLTIPS, wParam, 0);
    }
}
