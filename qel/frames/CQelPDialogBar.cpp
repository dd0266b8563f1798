// A docking pane that hosts a dialog template.
#include "CQelPDialogBar.h"

IMPLEMENT_DYNCREATE(CQelPDialogBar, CQelPControlBar)

CQelPDialogBar::CQelPDialogBar() : m_bHasOwnBackground(FALSE) {}

CQelPDialogBar::~CQelPDialogBar() {}
