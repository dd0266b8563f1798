// CQelPFormView: the library's form view, a view made from a dialog template
// that scrolls over its content. A resize layout bound to it
// (CQelPStaticLayout::Create) lays the controls out over the scrolled
// content: its container is moved by the view's scroll position.
#pragma once
#include <afxwin.h>

class CQelPFormView : public CFormView {
    DECLARE_DYNAMIC(CQelPFormView)
public:
    explicit CQelPFormView(UINT nIDTemplate) noexcept;
    explicit CQelPFormView(LPCTSTR lpszTemplateName) noexcept;
    ~CQelPFormView() override;
};
