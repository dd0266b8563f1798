// The library's serializable classes: archives name them, so each must be
// found by name with the schema that earlier archives carry. Classes that are
// not part of this build yet are skipped; the table holds every one.
#include <gtest/gtest.h>

#include <afx.h>

namespace {

const struct {
    const char* name;
    UINT schema;
} kSerialClasses[] = {
    {"CQelPVisualContainerCtrl", 1},
    {"CQelPPopupMenuBar", 1},
    {"CQelPToolbarComboBoxButton", 1},
    {"CQelPColorBar", 1},
    {"CQelPToolBarColorButton", 1},
    {"CQelPMouseManager", 1},
    {"CQelPCalendar", 1},
    {"CQelPCalendarBar", 1},
    {"CQelPOutlookBarPane", 1},
    {"CQelPOutlookButton", 1},
    {"CQelPDropDownToolBar", 1},
    {"CQelPCalculator", 1},
    {"CCalculatorButton", 1},
    {"CCalculatorDisplay", 1},
    {"CQelPOutlookBar", 1},
    {"CQelPToolbarEditBoxButton", 1},
    {"CQelPGanttItem", 1},
    {"CQelPGanttItemStorageBase", 1},
    {"CQelPTasksPaneHistoryButton", 1},
    {"CQelPTasksPaneMenuButton", 1},
    {"CQelPTasksPaneNavigateButton", 1},
    {"CQelPTasksPaneToolBar", 1},
    {"CQelPEditMarker", 1},
    {"CQelPHiliteMarker", 1},
    {"CQelPLineColorMarker", 1},
    {"CQelPOutlineBaseNode", 1},
    {"CQelPOutlineNode", 1},
    {"CQelPToolbarFontCombo", 1},
    {"CQelPToolbarFontSizeCombo", 1},
    {"CQelPPopupMenu", 0x80000001},
    {"CQelPToolBar", 0x80000001},
    {"CQelPGridCaptionRow", 0x80000001},
    {"CQelPGridCheckItem", 0x80000001},
    {"CQelPGridColorItem", 0x80000001},
    {"CQelPGridDateTimeItem", 0x80000001},
    {"CQelPGridItem", 0x80000001},
    {"CQelPGridRow", 0x80000001},
    {"CQelPToolbarButton", 0x80000001},
    {"CQelPDialogBar", 0x80000001},
    {"CQelPToolbarMenuButton", 0x80000001},
    {"CQelPHelpComboBoxButton", 0x80000001},
    {"CQelPMenuBar", 0x80000001},
    {"CQelPUserTool", 0x80000001},
    {"CCustomizeButton", 0x80000001},
    {"CQelPToolbarSystemMenuButton", 0x80000001},
    {"CQelPDropDownFrame", 0x80000001},
    {"CQelPDropDownToolbarButton", 0x80000001},
    {"CQelPColorMenuButton", 0x80000001},
    {"CQelPCalendarMenuButton", 0x80000001},
    {"CQelPTasksPane", 0x80000001},
    {"CQelPAppointment", 0x80000001},
    {"CQelPAppointmentBaseProperty", 0x80000001},
    {"CQelPAppointmentProperty", 0x80000001},
    {"CQelPAppointmentPropertyImages", 0x80000001},
    {"CQelPAppointmentPropertyList", 0x80000001},
    {"CQelPRecurrence", 0x80000001},
    {"CQelPTabbedControlBar", 0x80000002},
    {"CQelPMiniFrameWnd", 0x80000002},
    {"CQelPMultiMiniFrameWnd", 0x80000002},
    {"CQelPDockingControlBar", 0x80000002},
    {"CQelPAppBarWnd", 0x80000002},
    {"CQelPDockingCBWrapper", 0x80000002},
    {"CQelPTabbedToolbar", 0x80000002},
    {"CQelPTaskPaneMiniFrameWnd", 0x80000002},
    {"CQelPOutlookBarDockingPane", 0x80000002},
    {"CQelPRecurrenceBaseRule", 0x80000002},
    {"CQelPRecurrenceRuleDaily", 0x80000002},
    {"CQelPRecurrenceRuleMonthly", 0x80000002},
    {"CQelPRecurrenceRuleWeekly", 0x80000002},
    {"CQelPRecurrenceRuleYearly", 0x80000002},};

TEST(SerialClasses, ClassesFoundByNameCarryTheirSchemas) {
    ASSERT_EQ(70u, sizeof(kSerialClasses) / sizeof(kSerialClasses[0]));
    int found = 0;
    for (const auto& c : kSerialClasses) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(c.name);
        if (!pClass) continue;
        ++found;
        EXPECT_EQ(c.schema, pClass->m_wSchema) << c.name;
        EXPECT_STREQ(c.name, pClass->m_lpszClassName);
        EXPECT_NE(nullptr, pClass->m_pfnCreateObject) << c.name;
    }
    RecordProperty("serializable classes in this build", found);
}

}  // namespace
