// One column of the grid's column table.
#include "CQelPGridColumnsItem.h"

CQelPGridColumnsItem::CQelPGridColumnsItem(LPCTSTR lpszName, int nWidth, int iImage, int nItemAlign, int nHeaderAlign,
                                           BOOL bVisible, BOOL bFixedWidth, BOOL bMultiLineHeader, BOOL bOwnWidth)
    : m_bOwnWidth(bOwnWidth),
      m_nWidth(nWidth),
      m_strName(lpszName != NULL ? lpszName : _T("")),
      m_bTextHidden(FALSE),
      m_nItemAlign(nItemAlign),
      m_nHeaderAlign(nHeaderAlign),
      m_bVisible(bVisible),
      m_iImage(iImage),
      m_bFixedWidth(bFixedWidth),
      m_bMultiLineHeader(bMultiLineHeader),
      m_bTextCut(FALSE),
      m_nComputedWidth(nWidth),
      m_pFilterEdit(NULL) {}

CQelPGridColumnsItem::~CQelPGridColumnsItem() {
    if (m_pFilterEdit == NULL) return;
    if (m_pFilterEdit->GetSafeHwnd() != NULL) m_pFilterEdit->DestroyWindow();
    delete m_pFilterEdit;
}
