// The in-place label edit of the editable list box (see the header).
#include "CQelPEditListBase.h"
#include "CQelPEditListEdit.h"

IMPLEMENT_DYNAMIC(CQelPEditListEdit, CQelPEdit)

BEGIN_MESSAGE_MAP(CQelPEditListEdit, CQelPEdit)
    ON_WM_NCCALCSIZE()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

CQelPEditListEdit::CQelPEditListEdit() : m_bInPlace(FALSE), m_pParentList(NULL) {}

CQelPEditListEdit::~CQelPEditListEdit() {}

void CQelPEditListEdit::OnBrowse() {
    if (m_pParentList == NULL) return;
    HWND hList = m_pParentList->GetSafeHwnd();
    m_pParentList->OnBrowse();
    if (::IsWindow(hList)) ::SetFocus(hList);
}

void CQelPEditListEdit::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    if (m_bInPlace) return;  // no frame in place
    CQelPEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CQelPEditListEdit::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    if (m_bInPlace) lpwndpos->flags |= SWP_NOSIZE;
    Default();
}
