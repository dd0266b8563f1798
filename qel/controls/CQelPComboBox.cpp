// CQelPComboBox: the window the looks read.
#include "CQelPComboBox.h"

IMPLEMENT_DYNAMIC(CQelPComboBox, CComboBox)

CQelPComboBox::CQelPComboBox() {}

CQelPComboBox::~CQelPComboBox() {}
