// CQelPListBox: the flags the looks read.
#include "CQelPListBox.h"

IMPLEMENT_DYNAMIC(CQelPListBox, CListBox)

CQelPListBox::CQelPListBox() : m_bBackstageMode(FALSE), m_bPageList(FALSE) {}

CQelPListBox::~CQelPListBox() {}
