// afxrich.h: the rich edit view, a view that is a rich edit control.
#pragma once
#ifndef VARNHOLD_AFXRICH_H
#define VARNHOLD_AFXRICH_H

#include <afxwin.h>
#include <afxcmn.h>

class CRichEditView : public CCtrlView {
    DECLARE_DYNCREATE(CRichEditView)
public:
    CRichEditView() noexcept;
    ~CRichEditView() override;

    CRichEditCtrl& GetRichEditCtrl() const {
        return *reinterpret_cast<CRichEditCtrl*>(const_cast<CRichEditView*>(this));
    }
    // Loads the rich edit library before the control's class is used.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};

#endif
