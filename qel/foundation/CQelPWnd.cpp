// The library's window base: switches, font, right-to-left notification,
// gestures and accessibility answers.
#include "CQelPWnd.h"
#include "QelFoundationNeighbours.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPWnd, CWnd)

#ifndef WM_TABLET_QUERYSYSTEMGESTURESTATUS
#define WM_TABLET_QUERYSYSTEMGESTURESTATUS 0x2CC
#endif

BEGIN_MESSAGE_MAP(CQelPWnd, CWnd)
    ON_WM_STYLECHANGED()
    ON_MESSAGE(WM_GETOBJECT, &CQelPWnd::OnGetObjectMsg)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPWnd::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLAERO, &CQelPWnd::OnSetControlAero)
    ON_MESSAGE(WM_SETFONT, &CQelPWnd::OnSetFontMsg)
    ON_MESSAGE(WM_GETFONT, &CQelPWnd::OnGetFontMsg)
    ON_MESSAGE(WM_GESTURE, &CQelPWnd::OnGestureMsg)
    ON_MESSAGE(WM_TABLET_QUERYSYSTEMGESTURESTATUS, &CQelPWnd::OnTabletQuerySystemGestureStatus)
END_MESSAGE_MAP()

using namespace QelAccAnswer;

namespace {

CString WindowText(const CWnd* pWnd) {
    CString text;
    if (pWnd->GetSafeHwnd()) pWnd->GetWindowText(text);
    return text;
}
}  // namespace

CQelPWnd::CQelPWnd() : m_bVisualManagerStyle(FALSE), m_bOnGlass(FALSE), m_hFont(NULL) {
    EnableActiveAccessibility();
    m_pStdObject = NULL;
}

CQelPWnd::~CQelPWnd() {}

BOOL CQelPWnd::FillItem(long lVal) {
    m_AccData.Clear();
    return OnSetAccData(lVal);
}

BOOL CQelPWnd::OnSetAccData(long) { return TRUE; }

void CQelPWnd::InheritParentVisualStyle(CWnd* pHost) {
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL) return;
    // Library dialogs, property pages and dialog bars tell their drawing mode
    // (the neighbours read it); any other host leaves the flag alone.
    BOOL bStyle = FALSE;
    if (QelFoundationNeighbours::HostVisualStyle(pHost, bStyle)) m_bVisualManagerStyle = bStyle;
}

// ---- messages ------------------------------------------------------------

void CQelPWnd::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
    Default();
    if (nStyleType == GWL_EXSTYLE && lpStyleStruct != NULL &&
        ((lpStyleStruct->styleOld ^ lpStyleStruct->styleNew) & WS_EX_LAYOUTRTL))
        OnChangeRTL((lpStyleStruct->styleNew & WS_EX_LAYOUTRTL) != 0);
}

LRESULT CQelPWnd::OnGetObjectMsg(WPARAM wParam, LPARAM lParam) {
    if (!g_QelGlobalData.bAccessibilitySupport || !AcceptsAccObject()) return 0;
    return OnGetObject(wParam, lParam);
}

LRESULT CQelPWnd::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    return 0;
}

LRESULT CQelPWnd::OnSetControlAero(WPARAM wParam, LPARAM) {
    m_bOnGlass = (BOOL)wParam;
    return 0;
}

LRESULT CQelPWnd::OnSetFontMsg(WPARAM wParam, LPARAM lParam) {
    m_hFont = (HFONT)wParam;
    if (LOWORD(lParam) != 0) {
        Invalidate();
        UpdateWindow();
    }
    return 0;
}

LRESULT CQelPWnd::OnGetFontMsg(WPARAM, LPARAM) { return (LRESULT)m_hFont; }

LRESULT CQelPWnd::OnGestureMsg(WPARAM wParam, LPARAM lParam) {
    return ProcessGestureEvent(this, wParam, lParam) ? Default() : 0;
}

LRESULT CQelPWnd::OnTabletQuerySystemGestureStatus(WPARAM, LPARAM) { return 1; }

// ---- accessibility -------------------------------------------------------

HRESULT CQelPWnd::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    HWND hParent = GetSafeHwnd() ? ::GetParent(m_hWnd) : NULL;
    if (hParent == NULL) return E_INVALIDARG;
    HRESULT hr = ::AccessibleObjectFromWindow(hParent, (DWORD)OBJID_CLIENT, QEL_IID_IAccessible, (void**)ppdispParent);
    return SUCCEEDED(hr) && *ppdispParent != NULL ? S_OK : S_FALSE;
}

HRESULT CQelPWnd::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = 0;
    return S_OK;
}

HRESULT CQelPWnd::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    if (IsSelf(varChild)) return E_INVALIDARG;
    if (m_pStdObject != NULL) {
        *ppdispChild = m_pStdObject;
        m_pStdObject->AddRef();
        return S_OK;
    }
    // No standard object: S_FALSE, not S_OK with NULL, which clients that
    // trust S_OK would use as an object.
    return S_FALSE;
}

HRESULT CQelPWnd::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    *pszName = NULL;
    if (IsSelf(varChild)) return AnswerString(WindowText(this), pszName, FALSE);
    if (IsItem(varChild)) {
        FillItem(varChild.lVal);
        return AnswerString(m_AccData.m_strAccName, pszName, TRUE);
    }
    return S_OK;  // any other child: no name
}

HRESULT CQelPWnd::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    *pszValue = NULL;
    if (IsItem(varChild)) {
        FillItem(varChild.lVal);
        return AnswerString(m_AccData.m_strAccValue, pszValue, TRUE);
    }
    return S_FALSE;
}

HRESULT CQelPWnd::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
    if (pszDescription == NULL) return E_INVALIDARG;
    *pszDescription = NULL;
    if (IsSelf(varChild)) return AnswerString(WindowText(this), pszDescription, FALSE);
    if (IsItem(varChild)) {
        FillItem(varChild.lVal);
        return AnswerString(m_AccData.m_strDescription, pszDescription, TRUE);
    }
    return S_FALSE;
}

HRESULT CQelPWnd::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    ::VariantInit(pvarRole);
    if (IsSelf(varChild)) {
        SetI4(pvarRole, ROLE_SYSTEM_TOOLBAR);
        return S_OK;
    }
    if (IsItem(varChild)) {
        // The record's role, 0 when the fill described nothing.
        FillItem(varChild.lVal);
        SetI4(pvarRole, m_AccData.m_nAccRole);
        return S_OK;
    }
    if (IsForeign(varChild)) return E_INVALIDARG;
    SetI4(pvarRole, ROLE_SYSTEM_PUSHBUTTON);
    return S_OK;
}

HRESULT CQelPWnd::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    ::VariantInit(pvarState);
    if (IsSelf(varChild)) {
        SetI4(pvarState, STATE_SYSTEM_DEFAULT);
        return S_OK;
    }
    if (IsItem(varChild)) {
        FillItem(varChild.lVal);
        SetI4(pvarState, m_AccData.m_nAccHit);
        return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT CQelPWnd::get_accHelp(VARIANT varChild, BSTR* pszHelp) {
    if (pszHelp == NULL) return E_INVALIDARG;
    *pszHelp = NULL;
    if (IsSelf(varChild)) return AnswerString(_T("ControlPane"), pszHelp, FALSE);
    if (IsForeign(varChild)) return E_INVALIDARG;
    FillItem(varChild.vt == VT_I4 ? varChild.lVal : 0);
    return AnswerString(m_AccData.m_strAccHelp, pszHelp, TRUE);
}

HRESULT CQelPWnd::get_accHelpTopic(BSTR* pszHelpFile, VARIANT, long* pidTopic) {
    if (pszHelpFile == NULL || pidTopic == NULL) return E_INVALIDARG;
    *pszHelpFile = NULL;
    *pidTopic = 0;
    return S_FALSE;
}

HRESULT CQelPWnd::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) {
    if (pszKeyboardShortcut == NULL) return E_INVALIDARG;
    *pszKeyboardShortcut = NULL;
    if (IsSelf(varChild)) return AnswerString(_T(""), pszKeyboardShortcut, FALSE);
    if (IsItem(varChild)) {
        FillItem(varChild.lVal);
        return AnswerString(m_AccData.m_strAccKeys, pszKeyboardShortcut, TRUE);
    }
    return IsForeign(varChild) ? E_INVALIDARG : S_FALSE;
}

HRESULT CQelPWnd::get_accFocus(VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChild);
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CQelPWnd::get_accSelection(VARIANT* pvarChildren) {
    if (pvarChildren == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChildren);
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CQelPWnd::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction == NULL) return E_INVALIDARG;
    *pszDefaultAction = NULL;
    if (IsSelf(varChild)) return S_FALSE;
    if (IsForeign(varChild)) return E_INVALIDARG;
    FillItem(varChild.vt == VT_I4 ? varChild.lVal : 0);
    return AnswerString(m_AccData.m_strAccDefAction, pszDefaultAction, TRUE);
}

HRESULT CQelPWnd::accSelect(long, VARIANT) { return E_FAIL; }

HRESULT CQelPWnd::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    CRect rect;
    if (IsSelf(varChild)) {
        if (GetSafeHwnd() == NULL) return S_FALSE;
        GetWindowRect(&rect);
    } else if (IsItem(varChild)) {
        // The record's location, empty when the fill described nothing.
        FillItem(varChild.lVal);
        rect = m_AccData.m_rectAccLocation;
    } else {
        return S_OK;  // any other child: nothing
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CQelPWnd::accNavigate(long, VARIANT, VARIANT* pvarEndUpAt) {
    if (pvarEndUpAt == NULL) return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    return S_FALSE;
}

HRESULT CQelPWnd::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    m_AccData.Clear();
    long id = OnSetAccHitTest(CPoint(xLeft, yTop));
    SetI4(pvarChild, (m_AccData.m_bAccState && id > 0) ? id : CHILDID_SELF);
    return S_OK;
}

HRESULT CQelPWnd::accDoDefaultAction(VARIANT) { return S_FALSE; }
HRESULT CQelPWnd::put_accName(VARIANT, BSTR) { return S_FALSE; }
HRESULT CQelPWnd::put_accValue(VARIANT, BSTR) { return S_FALSE; }
