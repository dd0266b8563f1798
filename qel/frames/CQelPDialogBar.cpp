// A docking pane that hosts a dialog template.
#include "CQelPDialogBar.h"

// Archives name this class with the versionable schema 1.
IMPLEMENT_SERIAL(CQelPDialogBar, CQelPControlBar, VERSIONABLE_SCHEMA | 1)

CQelPDialogBar::CQelPDialogBar() : m_bHasOwnBackground(FALSE) {}

CQelPDialogBar::~CQelPDialogBar() {}
