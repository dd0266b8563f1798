// Definition and registration of the library's registered window messages.
// The identifiers are plain integers (0 until registered); each owner's group is
// registered by one object placed in that owner's start-up slot, which also
// records its place in the start-up trace.
#include <cstddef>

#include "QelRegisteredMessages.h"
#include "QelStartup.h"

#define QEL_DEFINE_REGISTERED_MESSAGE(id, name) UINT id;
QEL_REGISTERED_MESSAGES(QEL_DEFINE_REGISTERED_MESSAGE)
#undef QEL_DEFINE_REGISTERED_MESSAGE

namespace {

struct MessageName {
    UINT* id;             // the identifier to fill
    const wchar_t* name;  // the registered name
};

// Registers one owner's messages when built; traces its construction and
// destruction (the identifiers themselves stay valid until the process ends).
class MessageGroup {
public:
    template <std::size_t N>
    MessageGroup(const MessageName (&names)[N], const char* built, const char* gone) : m_gone(gone) {
        for (const MessageName& m : names) *m.id = RegisterWindowMessageW(m.name);
        QelStartupTrace(built);
    }
    ~MessageGroup() { QelStartupTrace(m_gone); }

private:
    const char* m_gone;
};

#define QEL_MESSAGE_NAME(id, name) {&id, name},

const MessageName kControls[] = {QEL_MESSAGES_CONTROLS(QEL_MESSAGE_NAME)};
const MessageName kContainer[] = {QEL_MESSAGES_CONTAINER(QEL_MESSAGE_NAME)};
const MessageName kDisplay[] = {QEL_MESSAGES_DISPLAY(QEL_MESSAGE_NAME)};
const MessageName kVisualManager[] = {QEL_MESSAGES_VISUALMANAGER(QEL_MESSAGE_NAME)};
const MessageName kFrames[] = {QEL_MESSAGES_FRAMES(QEL_MESSAGE_NAME)};
const MessageName kTooltips[] = {QEL_MESSAGES_TOOLTIPS(QEL_MESSAGE_NAME)};
const MessageName kToolbars[] = {QEL_MESSAGES_TOOLBARS(QEL_MESSAGE_NAME)};
const MessageName kGrid[] = {QEL_MESSAGES_GRID(QEL_MESSAGE_NAME)};
const MessageName kGauges[] = {QEL_MESSAGES_GAUGES(QEL_MESSAGE_NAME)};
const MessageName kTabs[] = {QEL_MESSAGES_TABS(QEL_MESSAGE_NAME)};
const MessageName kShell[] = {QEL_MESSAGES_SHELL(QEL_MESSAGE_NAME)};
const MessageName kRibbon[] = {QEL_MESSAGES_RIBBON(QEL_MESSAGE_NAME)};
const MessageName kApplication[] = {QEL_MESSAGES_APPLICATION(QEL_MESSAGE_NAME)};
const MessageName kDesktopBar[] = {QEL_MESSAGES_TABS_DESKTOP(QEL_MESSAGE_NAME)};
const MessageName kDesigner[] = {QEL_MESSAGES_DESIGNER(QEL_MESSAGE_NAME)};
const MessageName kCharts[] = {QEL_MESSAGES_CHARTS(QEL_MESSAGE_NAME)};
const MessageName kPlanner[] = {QEL_MESSAGES_PLANNER(QEL_MESSAGE_NAME)};
const MessageName kGanttStorage[] = {QEL_MESSAGES_GANTT_STORAGE(QEL_MESSAGE_NAME)};

#undef QEL_MESSAGE_NAME

MessageGroup g_controls QEL_STARTUP(QelStartupDialogImpl)(kControls, "+messages:controls", "-messages:controls");
MessageGroup g_container QEL_STARTUP(QelStartupVisualContainer)(kContainer, "+messages:container",
                                                                "-messages:container");
// The display record's message comes before its face names and the record.
MessageGroup g_display QEL_STARTUP(QelStartupDisplayRecord)(kDisplay, "+messages:display", "-messages:display");
MessageGroup g_visualManager QEL_STARTUP(QelStartupVisualManager)(kVisualManager, "+messages:visualmanager",
                                                                  "-messages:visualmanager");
MessageGroup g_frames QEL_STARTUP(QelStartupFrameMessages)(kFrames, "+messages:frames", "-messages:frames");
MessageGroup g_tooltips QEL_STARTUP(QelStartupTooltipManager)(kTooltips, "+messages:tooltips", "-messages:tooltips");
MessageGroup g_toolbars QEL_STARTUP(QelStartupToolbar)(kToolbars, "+messages:toolbars", "-messages:toolbars");
MessageGroup g_grid QEL_STARTUP(QelStartupGrid)(kGrid, "+messages:grid", "-messages:grid");
MessageGroup g_gauges QEL_STARTUP(QelStartupGauges)(kGauges, "+messages:gauges", "-messages:gauges");
MessageGroup g_tabs QEL_STARTUP(QelStartupTabWindow)(kTabs, "+messages:tabs", "-messages:tabs");
MessageGroup g_shell QEL_STARTUP(QelStartupShell)(kShell, "+messages:shell", "-messages:shell");
MessageGroup g_ribbon QEL_STARTUP(QelStartupRibbon)(kRibbon, "+messages:ribbon", "-messages:ribbon");
MessageGroup g_application QEL_STARTUP(QelStartupGantt)(kApplication, "+messages:application", "-messages:application");
MessageGroup g_desktopBar QEL_STARTUP(QelStartupDesktopBar)(kDesktopBar, "+messages:desktopbar",
                                                            "-messages:desktopbar");
MessageGroup g_designer QEL_STARTUP(QelStartupTiles)(kDesigner, "+messages:designer", "-messages:designer");
MessageGroup g_charts QEL_STARTUP(QelStartupChart)(kCharts, "+messages:charts", "-messages:charts");
MessageGroup g_planner QEL_STARTUP(QelStartupPlanner)(kPlanner, "+messages:planner", "-messages:planner");
MessageGroup g_ganttStorage QEL_STARTUP(QelStartupGanttStorage)(kGanttStorage, "+messages:ganttstorage",
                                                                "-messages:ganttstorage");

}  // namespace

static_assert(sizeof(kControls) / sizeof(kControls[0]) + sizeof(kContainer) / sizeof(kContainer[0]) +
                      sizeof(kDisplay) / sizeof(kDisplay[0]) + sizeof(kVisualManager) / sizeof(kVisualManager[0]) +
                      sizeof(kFrames) / sizeof(kFrames[0]) + sizeof(kTooltips) / sizeof(kTooltips[0]) +
                      sizeof(kToolbars) / sizeof(kToolbars[0]) + sizeof(kGrid) / sizeof(kGrid[0]) +
                      sizeof(kGauges) / sizeof(kGauges[0]) + sizeof(kTabs) / sizeof(kTabs[0]) +
                      sizeof(kShell) / sizeof(kShell[0]) + sizeof(kRibbon) / sizeof(kRibbon[0]) +
                      sizeof(kApplication) / sizeof(kApplication[0]) + sizeof(kDesktopBar) / sizeof(kDesktopBar[0]) +
                      sizeof(kDesigner) / sizeof(kDesigner[0]) + sizeof(kCharts) / sizeof(kCharts[0]) +
                      sizeof(kPlanner) / sizeof(kPlanner[0]) + sizeof(kGanttStorage) / sizeof(kGanttStorage[0]) ==
                  QelRegisteredMessageCount,
              "every registered name belongs to exactly one owner's group");
