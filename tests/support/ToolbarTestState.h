// ToolbarTestState: the toolbars' class-wide state at its start-up values for
// the life of the scope, and again afterwards. Toolbars, buttons and the
// command manager share process-wide maps, lists, image strips, sizes and
// options; tests that touch them run inside one of these so that no case sees
// what another left behind.
#pragma once

class ToolbarTestState {
public:
    ToolbarTestState();
    ~ToolbarTestState();
    ToolbarTestState(const ToolbarTestState&) = delete;
    ToolbarTestState& operator=(const ToolbarTestState&) = delete;

    // Puts every class-wide value back to its start-up value.
    static void Reset();
};
