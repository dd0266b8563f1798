// CQelPPlannerManagerCtrl: the accessibility answers. The control is
// "Calendar" with the current view's name; its one child stands for the
// first selected appointment.
#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "QelAccessibilityData.h"

using namespace QelAccAnswer;

namespace {
const wchar_t kPlannerAccName[] = L"Calendar";
const wchar_t kPlannerAccSeparator[] = L" - ";

// A text answer: S_FALSE for an empty text, else a new string.
HRESULT PlannerAccText(const CString& text, BSTR* pOut) {
    *pOut = NULL;
    if (text.IsEmpty()) return S_FALSE;
    *pOut = text.AllocSysString();
    return S_OK;
}
}  // namespace

CString CQelPPlannerManagerCtrl::GetAccText(const VARIANT& varChild, int nField) const {
    const CQelPPlannerView* pView = m_pCurrentView;
    if (IsSelf(varChild)) {
        switch (nField) {
        case AccName: {
            CString name = kPlannerAccName;
            const CString viewName = pView->GetAccName();
            if (!viewName.IsEmpty()) name += kPlannerAccSeparator + viewName;
            return name;
        }
        case AccValue: return pView->GetAccValue();
        default: return pView->GetAccDescription();
        }
    }
    const CQelPAppointment* pApp = GetSelectedAppointment();
    if (pApp == NULL) return CString();
    switch (nField) {
    case AccName: return pApp->GetAccName();
    case AccValue: return pApp->GetAccValue();
    default: return pApp->GetAccDescription();
    }
}

HRESULT CQelPPlannerManagerCtrl::AnswerAccText(const VARIANT& varChild, int nField, BSTR* pOut) const {
    if (pOut == NULL) return E_INVALIDARG;
    *pOut = NULL;
    if (m_pCurrentView == NULL) return S_FALSE;
    return PlannerAccText(GetAccText(varChild, nField), pOut);
}

HRESULT CQelPPlannerManagerCtrl::get_accName(VARIANT varChild, BSTR* pszName) {
    return AnswerAccText(varChild, AccName, pszName);
}

HRESULT CQelPPlannerManagerCtrl::get_accValue(VARIANT varChild, BSTR* pszValue) {
    return AnswerAccText(varChild, AccValue, pszValue);
}

HRESULT CQelPPlannerManagerCtrl::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
    return AnswerAccText(varChild, AccDescription, pszDescription);
}

HRESULT CQelPPlannerManagerCtrl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL || IsForeign(varChild)) return E_INVALIDARG;
    SetI4(pvarRole, ROLE_SYSTEM_STATICTEXT);
    return S_OK;
}

HRESULT CQelPPlannerManagerCtrl::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL || IsForeign(varChild)) return E_INVALIDARG;
    SetI4(pvarState, STATE_SYSTEM_FOCUSED | STATE_SYSTEM_READONLY);
    return S_OK;
}

HRESULT CQelPPlannerManagerCtrl::get_accChild(VARIANT /*varChild*/, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    const HRESULT hr = EnsureStdObj();
    if (FAILED(hr)) return hr;
    *ppdispChild = m_pStdObject;
    m_pStdObject->AddRef();
    return S_OK;
}

HRESULT CQelPPlannerManagerCtrl::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                             VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    if (m_pCurrentView == NULL) return S_FALSE;
    if (IsSelf(varChild)) {
        CRect rect;
        GetWindowRect(&rect);
        *pxLeft = rect.left;
        *pyTop = rect.top;
        *pcxWidth = rect.Width();
        *pcyHeight = rect.Height();
        return S_OK;
    }
    return GetSelectedAppointment() != NULL ? E_NOTIMPL : S_OK;
}

HRESULT CQelPPlannerManagerCtrl::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    if (m_pCurrentView == NULL) return S_FALSE;
    CPoint point(xLeft, yTop);
    ScreenToClient(&point);
    SetI4(pvarChild, GetSelectedAppointment() != NULL ? MAKELONG(point.x, point.y) : CHILDID_SELF);
    return S_OK;
}

HRESULT CQelPPlannerManagerCtrl::accSelect(long flagsSelect, VARIANT varChild) {
    if (FAILED(EnsureStdObj()) || m_pStdObject == NULL) return E_INVALIDARG;
    return m_pStdObject->accSelect(flagsSelect, varChild);
}

HRESULT CQelPPlannerManagerCtrl::get_accDefaultAction(VARIANT, BSTR*) { return DISP_E_MEMBERNOTFOUND; }

HRESULT CQelPPlannerManagerCtrl::get_accFocus(VARIANT* pvarChild) {
    return pvarChild == NULL ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT CQelPPlannerManagerCtrl::get_accSelection(VARIANT* pvarChildren) {
    return pvarChildren == NULL ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT CQelPPlannerManagerCtrl::get_accHelp(VARIANT, BSTR*) { return S_FALSE; }

HRESULT CQelPPlannerManagerCtrl::get_accHelpTopic(BSTR*, VARIANT, long*) { return S_FALSE; }

HRESULT CQelPPlannerManagerCtrl::get_accKeyboardShortcut(VARIANT, BSTR*) { return S_FALSE; }

HRESULT CQelPPlannerManagerCtrl::accNavigate(long, VARIANT, VARIANT*) { return S_FALSE; }

HRESULT CQelPPlannerManagerCtrl::accDoDefaultAction(VARIANT) { return S_FALSE; }

HRESULT CQelPPlannerManagerCtrl::put_accName(VARIANT, BSTR) { return S_FALSE; }

HRESULT CQelPPlannerManagerCtrl::put_accValue(VARIANT, BSTR) { return S_FALSE; }
