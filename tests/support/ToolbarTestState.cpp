// The toolbars' class-wide state for tests (see the header).
#include "ToolbarTestState.h"

#include "CQelPCommandManager.h"

ToolbarTestState::ToolbarTestState() { Reset(); }

ToolbarTestState::~ToolbarTestState() { Reset(); }

void ToolbarTestState::Reset() { GetCommandManager()->ClearAll(); }
