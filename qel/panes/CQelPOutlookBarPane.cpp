// One page of an outlook bar and its buttons.
#include "CQelPOutlookBarPane.h"

IMPLEMENT_SERIAL(CQelPOutlookBarPane, CQelPToolBar, 1)
IMPLEMENT_SERIAL(CQelPOutlookButton, CQelPToolbarButton, 1)

CQelPOutlookBarPane::CQelPOutlookBarPane() : m_bOwnLook(FALSE) {}

CQelPOutlookBarPane::~CQelPOutlookBarPane() {}

CQelPOutlookButton::CQelPOutlookButton() {}

CQelPOutlookButton::~CQelPOutlookButton() {}
