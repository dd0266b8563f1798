#include "CQelPFormView.h"

IMPLEMENT_DYNAMIC(CQelPFormView, CFormView)

CQelPFormView::CQelPFormView(UINT nIDTemplate) noexcept : CFormView(nIDTemplate) {}

CQelPFormView::CQelPFormView(LPCTSTR lpszTemplateName) noexcept : CFormView(lpszTemplateName) {}

CQelPFormView::~CQelPFormView() {}
