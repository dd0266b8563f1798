// The library's serializable classes: archives name them, so each must be
// found by name with the schema that earlier archives carry.
#include <afx.h>
#include <afxwin.h>

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "CQelPAppointment.h"
#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyImages.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPGanttItem.h"
#include "CQelPGanttItemStorageBase.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPRecurrence.h"
#include "CQelPRecurrenceRuleDaily.h"
#include "CQelPRecurrenceRuleMonthly.h"
#include "CQelPRecurrenceRuleWeekly.h"
#include "CQelPRecurrenceRuleYearly.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPUserTool.h"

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
    {"CQelPRecurrenceRuleYearly", 0x80000002},
};

TEST(SerialClasses, ClassesFoundByNameCarryTheirSchemas) {
    ASSERT_EQ(70u, sizeof(kSerialClasses) / sizeof(kSerialClasses[0]));
    int found = 0;
    for (const auto& c : kSerialClasses) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(c.name);
        EXPECT_NE(nullptr, pClass) << c.name << " cannot be created by name";
        if (!pClass) continue;
        ++found;
        EXPECT_EQ(c.schema, pClass->m_wSchema) << c.name;
        EXPECT_STREQ(c.name, pClass->m_lpszClassName);
        EXPECT_NE(nullptr, pClass->m_pfnCreateObject) << c.name;
    }
    EXPECT_EQ(70, found);
}

// The planner's serial classes: named here, so that this program links them,
// and each found by name with the schema of the table.
TEST(SerialClasses, PlannerClassesAreFoundWithTheirSchemas) {
    const CRuntimeClass* const planner[] = {
        RUNTIME_CLASS(CQelPAppointment),
        RUNTIME_CLASS(CQelPAppointmentBaseProperty),
        RUNTIME_CLASS(CQelPAppointmentProperty),
        RUNTIME_CLASS(CQelPAppointmentPropertyImages),
        RUNTIME_CLASS(CQelPAppointmentPropertyList),
        RUNTIME_CLASS(CQelPRecurrence),
        RUNTIME_CLASS(CQelPRecurrenceBaseRule),
        RUNTIME_CLASS(CQelPRecurrenceRuleDaily),
        RUNTIME_CLASS(CQelPRecurrenceRuleMonthly),
        RUNTIME_CLASS(CQelPRecurrenceRuleWeekly),
        RUNTIME_CLASS(CQelPRecurrenceRuleYearly),
        RUNTIME_CLASS(CQelPGanttItem),
        RUNTIME_CLASS(CQelPGanttItemStorageBase),
    };
    for (const CRuntimeClass* pLinked : planner) {
        const char* name = pLinked->m_lpszClassName;
        const auto* entry = std::find_if(std::begin(kSerialClasses), std::end(kSerialClasses),
                                         [&](const auto& c) { return strcmp(c.name, name) == 0; });
        ASSERT_NE(std::end(kSerialClasses), entry) << name;
        CRuntimeClass* pClass = CRuntimeClass::FromName(name);
        ASSERT_NE(nullptr, pClass) << name;
        EXPECT_EQ(entry->schema, pClass->m_wSchema) << name;
        EXPECT_NE(nullptr, pClass->m_pfnCreateObject) << name;
    }
}

// The bytes of an archive holding one object.
std::vector<BYTE> Store(const CObject* pObject) {
    return StoreBytes([&](CArchive& ar) { ar.WriteObject(pObject); });
}

// The object an archive of `bytes` holds, of any class the archive names.
CObject* Load(const std::vector<BYTE>& bytes) {
    CObject* pObject = NULL;
    LoadBytes(bytes, [&](CArchive& ar) { pObject = ar.ReadObject(NULL); });
    return pObject;
}

// An archive names the class and stores its schema without the versionable
// flag; reading it back re-creates an object of that class by name.
TEST(SerialClasses, ArchivedObjectsAreRecreatedByClassNameAndSchema) {
    const struct {
        CObject* object;
        const char* name;
        WORD schema;
    } cases[] = {
        {new CQelPTabbedControlBar, "CQelPTabbedControlBar", 2},
        {new CQelPMiniFrameWnd, "CQelPMiniFrameWnd", 2},
        {new CQelPUserTool, "CQelPUserTool", 1},
    };
    for (const auto& c : cases) {
        std::vector<BYTE> bytes = Store(c.object);
        const size_t nameLength = strlen(c.name);
        ASSERT_GE(bytes.size(), 6 + nameLength) << c.name;
        EXPECT_EQ(0xFFFF, bytes[0] | bytes[1] << 8) << c.name << ": a new class";
        EXPECT_EQ(c.schema, bytes[2] | bytes[3] << 8) << c.name;
        EXPECT_EQ(nameLength, (size_t)(bytes[4] | bytes[5] << 8)) << c.name;
        EXPECT_EQ(std::string(c.name), std::string(bytes.begin() + 6, bytes.begin() + 6 + nameLength));
        CObject* back = Load(bytes);
        ASSERT_NE(nullptr, back) << c.name;
        EXPECT_STREQ(c.name, back->GetRuntimeClass()->m_lpszClassName);
        delete back;
        delete c.object;
    }
}

}  // namespace
