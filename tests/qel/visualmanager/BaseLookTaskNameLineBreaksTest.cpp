// Base look, tasks pane: a task name drawn on one line loses its carriage
// returns and line feeds; a name the pane wraps keeps them, so it breaks
// into lines there. The strings handed to GDI are read back from an
// enhanced metafile the task is drawn into.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPanePage.h"
#include "CQelPTasksPaneTask.h"

using namespace baselook;

namespace {

// One string written to the metafile and the y of its reference point.
struct TaskNameRun {
    std::wstring text;
    int y;
};

int CALLBACK CollectTaskNameRuns(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam) {
    if (pRecord->iType != EMR_EXTTEXTOUTW) return 1;
    const EMREXTTEXTOUTW* pText = reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
    // Solid fills are text records without characters.
    if (pText->emrtext.nChars == 0) return 1;
    const wchar_t* chars =
        reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(pRecord) + pText->emrtext.offString);
    reinterpret_cast<std::vector<TaskNameRun>*>(lParam)->push_back(
        TaskNameRun{std::wstring(chars, pText->emrtext.nChars), (int)pText->emrtext.ptlReference.y});
    return 1;
}

// The strings the look hands to GDI while it draws the task.
std::vector<TaskNameRun> TaskNameRunsOf(CQelPVisualManager* pLook, CQelPTasksPaneTask& task) {
    std::vector<TaskNameRun> runs;
    HDC hScreen = ::GetDC(NULL);
    HDC hMeta = ::CreateEnhMetaFileW(hScreen, NULL, NULL, NULL);
    ::ReleaseDC(NULL, hScreen);
    if (hMeta == NULL) return runs;
    {
        CDC dc;
        dc.Attach(hMeta);
        pLook->OnDrawTask(&dc, &task, NULL, FALSE, FALSE);
        dc.Detach();
    }
    HENHMETAFILE hFile = ::CloseEnhMetaFile(hMeta);
    if (hFile == NULL) return runs;
    ::EnumEnhMetaFile(NULL, hFile, CollectTaskNameRuns, &runs, NULL);
    ::DeleteEnhMetaFile(hFile);
    return runs;
}

}  // namespace

class BaseLookTaskNameLineBreaks : public BaseLookTest {};

TEST_F(BaseLookTaskNameLineBreaks, OneLineNamesLoseTheirBreaksWrappedNamesBreakAtThem) {
    CQelPTasksPane pane;
    CQelPTasksPanePage page(L"Page", &pane);
    CQelPTasksPaneGroup paneGroup(L"Group", &page);
    CQelPTasksPaneGroup loneGroup(L"Group", NULL);
    struct Case {
        const char* name;
        bool bInPane;
        UINT uiCommand;  // 0: a label
        BOOL bWrapTasks, bWrapLabels;
        bool bOneLine;
    };
    const Case cases[] = {
        {"link without a pane", false, 100, FALSE, FALSE, true},
        {"link, the pane wraps labels", true, 100, FALSE, TRUE, true},
        {"label, the pane wraps links", true, 0, TRUE, FALSE, true},
        {"link, the pane wraps links", true, 100, TRUE, FALSE, false},
        {"label, the pane wraps labels", true, 0, FALSE, TRUE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pane.EnableWrapTasks(c.bWrapTasks);
        pane.EnableWrapLabels(c.bWrapLabels);
        CQelPTasksPaneTask task(c.bInPane ? &paneGroup : &loneGroup, L"Open\r\nthe\nfile", -1, c.uiCommand);
        task.m_rect = CRect(10, 10, 400, 110);
        const std::vector<TaskNameRun> runs = TaskNameRunsOf(m_pLook.get(), task);
        ASSERT_FALSE(runs.empty());
        std::wstring all;
        for (const TaskNameRun& run : runs) all += run.text;
        EXPECT_EQ(std::wstring::npos, all.find_first_of(L"\r\n")) << "no break reaches GDI";
        if (c.bOneLine) {
            ASSERT_EQ(1u, runs.size());
            EXPECT_EQ(L"Openthefile", runs[0].text);
        } else {
            ASSERT_EQ(3u, runs.size());
            EXPECT_EQ(L"Open", runs[0].text);
            EXPECT_EQ(L"the", runs[1].text);
            EXPECT_EQ(L"file", runs[2].text);
            EXPECT_LT(runs[0].y, runs[1].y);
            EXPECT_LT(runs[1].y, runs[2].y);
        }
    }
}
