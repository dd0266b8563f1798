// The tool box, its pages and its grouped variant.
#include "CQelPToolBox.h"

IMPLEMENT_DYNCREATE(CQelPToolBoxPage, CQelPControlBar)
IMPLEMENT_DYNCREATE(CQelPToolBox, CQelPControlBar)
IMPLEMENT_DYNCREATE(CQelPToolBoxEx, CQelPControlBar)

CQelPToolBoxPage::CQelPToolBoxPage() {}

CQelPToolBoxPage::~CQelPToolBoxPage() {}

CQelPToolBox::CQelPToolBox() {}

CQelPToolBox::~CQelPToolBox() {}

CQelPToolBoxEx::CQelPToolBoxEx() {}

CQelPToolBoxEx::~CQelPToolBoxEx() {}
