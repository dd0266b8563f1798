// The visual constructor's objects that host windows: edits, grids and any
// window.
#include <windows.h>

#include "CQelPEdit.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridVisualObject.h"
#include "CQelPVisualConstructor.h"
#include "CQelPWndHostVisualObject.h"

namespace {

// The class the element names when it derives from the kind's standard
// class; otherwise the standard class.
CRuntimeClass* ControlClass(const CQelPVisualInfo::XControlElement& element, CRuntimeClass* pStandard) {
    if (element.m_strRTCName.IsEmpty()) return pStandard;
    CRuntimeClass* pClass = CRuntimeClass::FromName((LPCTSTR)element.m_strRTCName);
    return pClass != NULL && pClass->IsDerivedFrom(pStandard) ? pClass : pStandard;
}

}  // namespace

CQelPBaseVisualObject* CQelPVisualConstructor::CreateControl(const CQelPVisualInfo::XElement& element) const {
    const CQelPVisualInfo::XControlElement* pControl = dynamic_cast<const CQelPVisualInfo::XControlElement*>(&element);
    if (pControl == NULL) return NULL;
    const CString& strName = element.GetElementName();
    if (strName == _T("ControlEdit"))
        return new CQelPEditVisualObject(NULL, ControlClass(*pControl, RUNTIME_CLASS(CQelPEdit)));
    if (strName == _T("ControlGrid"))
        return new CQelPGridVisualObject(NULL, ControlClass(*pControl, RUNTIME_CLASS(CQelPGridCtrl)));
    if (strName == _T("ControlHost"))
        return new CQelPWndHostVisualObject(NULL, ControlClass(*pControl, RUNTIME_CLASS(CWnd)));
    return NULL;
}

void CQelPVisualConstructor::FillControl(CQelPBaseVisualObject& object,
                                         const CQelPVisualInfo::XElement& element) const {
    FillBaseElement(object, element);
    CQelPWndHostVisualObject* pHost = DYNAMIC_DOWNCAST(CQelPWndHostVisualObject, &object);
    const CQelPVisualInfo::XControlElement* pControl = dynamic_cast<const CQelPVisualInfo::XControlElement*>(&element);
    if (pHost == NULL || pControl == NULL) return;
    // A format without a family leaves the window's default font.
    if (!pControl->m_TextFormat.GetFontFamily().IsEmpty() && pControl->m_TextFormat.GetFontSize() != 0.0f)
        pHost->SetTextFormat(pControl->m_TextFormat);

    if (CQelPEditVisualObject* pEdit = DYNAMIC_DOWNCAST(CQelPEditVisualObject, pHost)) {
        const CQelPVisualInfo::XElementControlEdit* p =
            dynamic_cast<const CQelPVisualInfo::XElementControlEdit*>(&element);
        if (p == NULL) return;
        pEdit->SetColorTheme(p->m_clrBackground, p->m_clrText, p->m_clrPrompt, p->m_clrBorder, p->m_clrBorderFocused);
        pEdit->SetText(p->m_strText);
        return;
    }
    if (CQelPGridVisualObject* pGrid = DYNAMIC_DOWNCAST(CQelPGridVisualObject, pHost)) {
        const CQelPVisualInfo::XElementControlGrid* p =
            dynamic_cast<const CQelPVisualInfo::XElementControlGrid*>(&element);
        if (p == NULL) return;
        pGrid->SetColorTheme(p->m_ColorData);
        QelGridObjectHeader header;
        header.bEnable = p->m_Header.m_bEnable;
        header.bSelectAllMarker = p->m_Header.m_bSelectAllMarker;
        header.bDragItems = p->m_Header.m_bDragItems;
        header.dwFlags = p->m_Header.m_dwFlags;
        pGrid->SetHeader(header);
        return;
    }
    const CQelPVisualInfo::XElementControlHost* p = dynamic_cast<const CQelPVisualInfo::XElementControlHost*>(&element);
    if (p == NULL) return;
    pHost->SetColorTheme(p->m_clrBackground, p->m_clrText, p->m_clrBorder, p->m_clrHighlighted,
                         p->m_clrTextHighlighted);
}
