// The tasks pane's painting as the look is asked for it: the background
// filled from where the scrolled content starts, every task drawn under a
// clip of its own rectangle, and the scroll buttons drawn only at the ends
// that can still scroll, with their arrows and the held button highlighted.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "DibCanvas.h"
#include "RecordingVisualManager.h"
#include "TasksPaneFixture.h"

using namespace taskstest;

namespace {

// One scroll button as the look was asked to draw it.
struct DrawnScrollButton {
    CRect rect;
    int image;
    BOOL highlighted;
};

// A recording look that keeps the background's rectangle, the clip box under
// which each task is drawn and the scroll buttons.
class TasksPaintLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(TasksPaintLook)
public:
    static CRect background;
    static std::vector<std::pair<CQelPTasksPaneTask*, CRect>> taskClips;
    static std::vector<DrawnScrollButton> scrollButtons;
    static std::vector<CRect> borders;
    static void Clear() {
        background.SetRectEmpty();
        taskClips.clear();
        scrollButtons.clear();
        borders.clear();
    }
    void OnDrawTasksPaneBorder(CDC* pDC, const RECT* pRect) override {
        borders.push_back(pRect != NULL ? CRect(*pRect) : CRect(-1, -1, -1, -1));
        RecordingVisualManager::OnDrawTasksPaneBorder(pDC, pRect);
    }
    void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override {
        background = rect;
        RecordingVisualManager::OnFillTasksPaneBackground(pDC, rect);
    }
    void OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                    BOOL bSelected) override {
        CRect rectClip;
        const int nKind = pDC->GetClipBox(rectClip);
        taskClips.emplace_back(pTask, nKind == NULLREGION ? CRect(0, 0, 0, 0) : rectClip);
        RecordingVisualManager::OnDrawTask(pDC, pTask, pIcons, bHighlighted, bSelected);
    }
    void OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nBorderSize, int nImageId,
                                     BOOL bHighlighted) override {
        scrollButtons.push_back(DrawnScrollButton{CRect(*pRect), nImageId, bHighlighted});
        RecordingVisualManager::OnDrawTasksPaneScrollButton(pDC, pRect, nBorderSize, nImageId, bHighlighted);
    }
};
IMPLEMENT_DYNCREATE(TasksPaintLook, RecordingVisualManager)
CRect TasksPaintLook::background;
std::vector<std::pair<CQelPTasksPaneTask*, CRect>> TasksPaintLook::taskClips;
std::vector<DrawnScrollButton> TasksPaintLook::scrollButtons;
std::vector<CRect> TasksPaintLook::borders;

// The menu images of the arrows the look draws on the scroll buttons.
const int kArrowUpImage = 7, kArrowDownImage = 0;

void PaintTasksPane(TestTasksPane& pane) {
    CRect rect;
    pane.GetClientRect(rect);
    DibCanvas canvas(rect.Width(), rect.Height());
    TasksPaintLook::Clear();
    pane.DoPaint(&canvas.cdc());
}

}  // namespace

// Each visible text task is drawn under a clip of exactly its rectangle; the
// background starts where the unscrolled content starts.
TEST(TasksPanePaint, EveryTaskIsDrawnUnderItsOwnClipAndTheBackgroundFollowsTheScroll) {
    TasksPaneFixture f;
    RecordingLookScope look(RUNTIME_CLASS(TasksPaintLook));
    ASSERT_TRUE(f.Create(L"Tasks", CRect(0, 0, 260, 220)));
    const int g = f.AddLinks(L"Group", 12);
    f.pane.GetTask(g, 3)->m_bVisible = FALSE;
    f.pane.RecalcAll(TRUE);
    ASSERT_GT(f.pane.GetScrollMax(), 0) << "the content must scroll";

    PaintTasksPane(f.pane);
    EXPECT_EQ(f.pane.GetTasksArea(), TasksPaintLook::background);
    ASSERT_EQ(11u, TasksPaintLook::taskClips.size()) << "the hidden task is not drawn";
    CRect rectClient;
    f.pane.GetClientRect(rectClient);
    for (const auto& drawn : TasksPaintLook::taskClips) {
        CRect rectVisible;
        rectVisible.IntersectRect(drawn.first->m_rect, rectClient);
        EXPECT_EQ(rectVisible, drawn.second) << drawn.first->m_rect.top;
    }

    // Scrolled by two rows: the fill starts two rows above the tasks area.
    f.pane.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2));
    ASSERT_EQ(2, f.pane.m_nScrollOffset);
    PaintTasksPane(f.pane);
    CRect rectExpected = f.pane.GetTasksArea();
    rectExpected.top -= 2 * f.pane.GetRowHeight();
    EXPECT_EQ(rectExpected, TasksPaintLook::background);
}

// At the top only the down button is drawn, in the middle both, at the end
// only the up one; the up button shows arrow image 7, the down button image
// 0, and the button the cursor holds is drawn highlighted.
TEST(TasksPanePaint, TheScrollButtonsAreDrawnAtTheEndsThatCanScroll) {
    TasksPaneFixture f;
    RecordingLookScope look(RUNTIME_CLASS(TasksPaintLook));
    ASSERT_TRUE(f.Create(L"Tasks", CRect(0, 0, 260, 220)));
    f.AddLinks(L"Group", 20);
    f.pane.RecalcAll(TRUE);
    const int nLast = f.pane.GetScrollMax() - f.pane.GetScrollPage() + 1;
    ASSERT_GT(nLast, 1);

    struct Case {
        int offset;
        bool up, down;
    } const cases[] = {{0, false, true}, {1, true, true}, {nLast, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        f.pane.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, c.offset));
        ASSERT_EQ(c.offset, f.pane.m_nScrollOffset);
        PaintTasksPane(f.pane);
        std::vector<DrawnScrollButton> expected;
        if (c.up) expected.push_back(DrawnScrollButton{f.pane.GetScrollUpRect(), kArrowUpImage, FALSE});
        if (c.down) expected.push_back(DrawnScrollButton{f.pane.GetScrollDownRect(), kArrowDownImage, FALSE});
        ASSERT_EQ(expected.size(), TasksPaintLook::scrollButtons.size());
        for (size_t i = 0; i < expected.size(); i++) {
            EXPECT_FALSE(expected[i].rect.IsRectEmpty()) << i;
            EXPECT_EQ(expected[i].rect, TasksPaintLook::scrollButtons[i].rect) << i;
            EXPECT_EQ(expected[i].image, TasksPaintLook::scrollButtons[i].image) << i;
            EXPECT_FALSE(TasksPaintLook::scrollButtons[i].highlighted) << i;
        }
    }

    // The cursor on the down button holds it: it is drawn highlighted.
    f.pane.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1));
    const CPoint ptDown = f.pane.GetScrollDownRect().CenterPoint();
    f.pane.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptDown.x, ptDown.y));
    PaintTasksPane(f.pane);
    ASSERT_EQ(2u, TasksPaintLook::scrollButtons.size());
    EXPECT_FALSE(TasksPaintLook::scrollButtons[0].highlighted) << "up";
    EXPECT_TRUE(TasksPaintLook::scrollButtons[1].highlighted) << "down";
    f.pane.KillTimer(5);
}

// A plain tasks pane asks the look for its border on every paint too, with
// an empty rectangle (only the toolbox frames its area).
TEST(TasksPanePaint, EveryPaintAsksTheLookForTheBorderWithAnEmptyRectangle) {
    TasksPaneFixture f;
    RecordingLookScope look(RUNTIME_CLASS(TasksPaintLook));
    ASSERT_TRUE(f.Create(L"Home"));
    PaintTasksPane(f.pane);
    ASSERT_EQ(1u, TasksPaintLook::borders.size());
    EXPECT_TRUE(TasksPaintLook::borders[0].IsRectEmpty());
    EXPECT_NE(CRect(-1, -1, -1, -1), TasksPaintLook::borders[0]) << "a border rectangle is given";
}
