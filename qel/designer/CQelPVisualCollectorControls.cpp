// The visual collector's elements of objects that host windows.
#include <windows.h>

#include "CQelPEdit.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridVisualObject.h"
#include "CQelPVisualCollector.h"
#include "CQelPWndHostVisualObject.h"

namespace {

// The class of the hosted window: the live window's own, else the class the
// object will create.
CRuntimeClass* HostedClass(CQelPWndHostVisualObject& host, CRuntimeClass* pStandard) {
    CWnd* pWnd = host.GetLiveWnd();
    if (pWnd != NULL) return pWnd->GetRuntimeClass();
    return host.GetWndClass() != NULL ? host.GetWndClass() : pStandard;
}

// The class name, empty for the kind's standard class.
CString ClassName(CRuntimeClass* pClass, CRuntimeClass* pStandard) {
    if (pClass == NULL || pClass == pStandard) return CString();
    return CString(pClass->m_lpszClassName);
}

}  // namespace

// An edit, a grid and any other hosted window; each keeps its window's class name
// when that is not the kind's standard class, so that loading it again
// builds the same class.
CQelPVisualInfo::XElement* CQelPVisualCollector::CollectControl(const CQelPBaseVisualObject& object) {
    CQelPWndHostVisualObject* pHost =
        DYNAMIC_DOWNCAST(CQelPWndHostVisualObject, const_cast<CQelPBaseVisualObject*>(&object));
    if (pHost == NULL) return NULL;

    if (CQelPEditVisualObject* pEdit = DYNAMIC_DOWNCAST(CQelPEditVisualObject, pHost)) {
        CQelPVisualInfo::XElementControlEdit* p = new CQelPVisualInfo::XElementControlEdit;
        CollectControlBase(*pHost, *p);
        p->m_strRTCName = ClassName(HostedClass(*pHost, RUNTIME_CLASS(CQelPEdit)), RUNTIME_CLASS(CQelPEdit));
        p->m_clrBackground = pEdit->GetEditColor(0);
        p->m_clrText = pEdit->GetEditColor(1);
        p->m_clrPrompt = pEdit->GetEditColor(2);
        p->m_clrBorder = pEdit->GetEditColor(3);
        p->m_clrBorderFocused = pEdit->GetEditColor(4);
        // What the user typed is what is kept.
        CWnd* pWnd = pEdit->GetLiveWnd();
        if (pWnd != NULL)
            pWnd->GetWindowText(p->m_strText);
        else
            p->m_strText = pEdit->GetText();
        return p;
    }

    if (CQelPGridVisualObject* pGrid = DYNAMIC_DOWNCAST(CQelPGridVisualObject, pHost)) {
        CQelPVisualInfo::XElementControlGrid* p = new CQelPVisualInfo::XElementControlGrid;
        CollectControlBase(*pHost, *p);
        p->m_strRTCName = ClassName(HostedClass(*pHost, RUNTIME_CLASS(CQelPGridCtrl)), RUNTIME_CLASS(CQelPGridCtrl));
        p->m_ColorData = pGrid->GetColorTheme();
        const QelGridObjectHeader& header = pGrid->GetHeader();
        p->m_Header.m_bEnable = header.bEnable;
        p->m_Header.m_bSelectAllMarker = header.bSelectAllMarker;
        p->m_Header.m_bDragItems = header.bDragItems;
        p->m_Header.m_dwFlags = header.dwFlags;
        return p;
    }

    CQelPVisualInfo::XElementControlHost* p = new CQelPVisualInfo::XElementControlHost;
    CollectControlBase(*pHost, *p);
    p->m_strRTCName = ClassName(HostedClass(*pHost, RUNTIME_CLASS(CWnd)), RUNTIME_CLASS(CWnd));
    p->m_clrBackground = pHost->GetThemeColor(0);
    p->m_clrText = pHost->GetThemeColor(1);
    p->m_clrBorder = pHost->GetThemeColor(2);
    p->m_clrHighlighted = pHost->GetThemeColor(3);
    p->m_clrTextHighlighted = pHost->GetThemeColor(4);
    return p;
}

void CQelPVisualCollector::CollectControlBase(const CQelPBaseVisualObject& object, CQelPVisualInfo::XElement& element) {
    CollectBaseElement(object, element);
    const CQelPWndHostVisualObject* pHost =
        DYNAMIC_DOWNCAST(CQelPWndHostVisualObject, const_cast<CQelPBaseVisualObject*>(&object));
    CQelPVisualInfo::XControlElement* pControl = dynamic_cast<CQelPVisualInfo::XControlElement*>(&element);
    if (pHost != NULL && pControl != NULL) pControl->m_TextFormat = pHost->GetTextFormat();
}
