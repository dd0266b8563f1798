// The toolbars' class-wide state for tests (see the header).
#include "CQelPCommandManager.h"
#include "ToolbarTestState.h"

ToolbarTestState::ToolbarTestState() { Reset(); }

ToolbarTestState::~ToolbarTestState() { Reset(); }

void ToolbarTestState::Reset() { GetCommandManager()->ClearAll(); }
