// Customize mode and the floating frames of the frame being customized: a
// floating pane is disabled while the sheet is open, a floating toolbar stays
// usable (the user drags its buttons), and closing the sheet enables both.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDockingControlBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarCustomize.h"
#include "RecordingVisualManager.h"
#include "ToolbarTestState.h"

namespace customize_mode_floating {

// A docking pane whose window goes while the object is still a pane.
class FloatingPane : public CQelPDockingControlBar {
public:
    ~FloatingPane() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }
};

}  // namespace customize_mode_floating

using namespace customize_mode_floating;

TEST(CustomizeModeFloating, AFloatingPaneIsDisabledWhileTheSheetIsOpenAFloatingToolbarIsNot) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPFrameWnd* frame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640)));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->RecalcLayout();

    FloatingPane pane;
    ASSERT_TRUE(pane.Create(L"Pane", frame, CRect(0, 0, 200, 300), TRUE, 701, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    pane.SetEnabledAlignment(CBRS_ALIGN_ANY);
    ASSERT_TRUE(pane.FloatControlBar(CRect(500, 100, 700, 300), 0, true));
    CQelPMiniFrameWnd* paneFrame = pane.GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, paneFrame);

    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 702));
    bar.InsertButton(CQelPToolbarButton(31001, -1, L"One"));
    bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
    ASSERT_TRUE(bar.FloatControlBar(CRect(300, 300, 400, 340), 0, true));
    CQelPMiniFrameWnd* barFrame = bar.GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, barFrame);
    ASSERT_NE(paneFrame, barFrame);
    ASSERT_TRUE(paneFrame->IsWindowEnabled());

    CQelPToolbarCustomize* sheet = new CQelPToolbarCustomize(frame, FALSE, 0, NULL);
    ASSERT_TRUE(sheet->Create());
    EXPECT_FALSE(paneFrame->IsWindowEnabled());
    EXPECT_TRUE(barFrame->IsWindowEnabled());

    sheet->DestroyWindow();  // the sheet deletes itself
    EXPECT_TRUE(paneFrame->IsWindowEnabled());
    EXPECT_TRUE(barFrame->IsWindowEnabled());

    bar.DestroyWindow();
    pane.DestroyWindow();
    frame->DestroyWindow();
}
