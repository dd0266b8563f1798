// CQelPEditListBox: the editable list box as the looks see it.
#include "CQelPEditListBox.h"

IMPLEMENT_DYNAMIC(CQelPEditListBox, CStatic)

CQelPEditListBox::CQelPEditListBox() {}

CQelPEditListBox::~CQelPEditListBox() {}
