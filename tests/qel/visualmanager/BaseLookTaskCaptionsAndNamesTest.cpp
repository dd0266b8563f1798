// Base look, tasks pane: a group caption's fill and text colour by kind of
// group and state, where its text starts beside an icon, the collapse glyph
// by state with its hot frame, task names wrapped by the pane's options, the
// scroll button's glyph and lightening, and the group interior left alone.
#include "BaseLookFixture.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPanePage.h"
#include "CQelPTasksPaneTask.h"

using namespace baselook;

namespace {

constexpr COLORREF GroupText = RGB(0, 90, 0);
constexpr COLORREF GroupHotText = RGB(0, 0, 200);

const CRect GroupCaption(10, 10, 210, 34);

// A tasks pane that calls itself a toolbox; no window is needed for the drawing.
class CaptionToolBoxPane : public CQelPTasksPane {
public:
    BOOL IsToolBox() const override { return TRUE; }
};

// The rows of a rectangle that hold a colour.
int TaskRowsWith(const DibCanvas& canvas, COLORREF clr, const CRect& rect) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; y++) n += canvas.Count(clr, CRect(rect.left, y, rect.right, y + 1)) > 0;
    return n;
}

// The first column of a rectangle that holds anything but the ground (-1: none).
int CaptionFirstColumnOtherThan(const DibCanvas& canvas, COLORREF clrGround, const CRect& rect) {
    for (int x = rect.left; x < rect.right; x++)
        if (canvas.CountOther(clrGround, CRect(x, rect.top, x + 1, rect.bottom)) > 0) return x;
    return -1;
}

}  // namespace

class BaseLookTaskCaptionsAndNames : public BaseLookTest {};

TEST_F(BaseLookTaskCaptionsAndNames, CaptionFillAndTextColourByGroupAndState) {
    CaptionToolBoxPane toolBox;
    CQelPTasksPanePage toolBoxPage(L"Page", &toolBox);
    struct Case {
        const char* name;
        bool bToolBox, bSpecial, bOwnColours;
        BOOL bHighlighted, bCanCollapse;
        COLORREF clrFill, clrText;
    };
    const Case cases[] = {
        {"plain", false, false, false, FALSE, FALSE, Face, WindowText},
        {"special", false, true, false, FALSE, FALSE, Highlight, Window},
        {"special, hot without a hot colour", false, true, false, TRUE, TRUE, Highlight, Window},
        {"own colours", false, false, true, FALSE, TRUE, Face, GroupText},
        {"own colours, hot and collapsible", false, false, true, TRUE, TRUE, Face, GroupHotText},
        {"own colours, hot but not collapsible", false, false, true, TRUE, FALSE, Face, GroupText},
        {"toolbox", true, false, true, TRUE, FALSE, Shadow, Window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPTasksPaneGroup group(L"WWWW", c.bToolBox ? &toolBoxPage : NULL, FALSE, c.bSpecial);
        group.m_rect = GroupCaption;
        if (c.bOwnColours) {
            group.m_clrText = GroupText;
            group.m_clrTextHot = GroupHotText;
        }
        DibCanvas canvas(220, 50, Back);
        m_pLook->OnDrawTasksGroupCaption(Dc(canvas), &group, c.bHighlighted, FALSE, c.bCanCollapse);
        EXPECT_RGB(c.clrFill, canvas.Pixel(GroupCaption.left + 2, GroupCaption.top + 1));
        EXPECT_GT(canvas.Count(c.clrText, CRect(GroupCaption.left, GroupCaption.top, 120, GroupCaption.bottom)), 0);
        for (COLORREF clrOther : {WindowText, Window, GroupText, GroupHotText})
            if (clrOther != c.clrText && clrOther != c.clrFill)
                EXPECT_EQ(0,
                          canvas.Count(clrOther, CRect(GroupCaption.left, GroupCaption.top, 120, GroupCaption.bottom)))
                    << std::hex << clrOther;
    }
}

TEST_F(BaseLookTaskCaptionsAndNames, TextStartsAfterAnIconThatLeavesRoom) {
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    const int nHorz = m_pLook->m_nGroupCaptionHorzOffset;
    struct Case {
        const char* name;
        bool bIcon;
        CRect rect;
        int xText;  // where the text may start
    };
    // 200 x 40: an icon 32 wide leaves room (32 < 200 - 40); in 70 x 40 it does not (32 >= 30).
    const Case cases[] = {{"no icon", false, CRect(10, 5, 210, 45), 10 + nHorz},
                          {"icon", true, CRect(10, 5, 210, 45), 10 + 5 + 32 + 5},
                          {"icon too wide for the caption", true, CRect(10, 5, 80, 45), 10 + nHorz}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPTasksPaneGroup group(L"WWWW", NULL);
        if (c.bIcon) group.SetIcon(hIcon);
        ASSERT_TRUE(!c.bIcon || group.m_sizeIcon.cx == 32);
        group.m_rect = c.rect;
        group.m_clrText = GroupText;
        DibCanvas canvas(220, 50, Back);
        m_pLook->OnDrawTasksGroupCaption(Dc(canvas), &group, FALSE, FALSE, FALSE);
        // The text is the only colour right of the icon.
        const CRect rectText(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        int xFirst = -1;
        for (int x = rectText.left; x < rectText.right && xFirst < 0; x++)
            if (canvas.Count(GroupText, CRect(x, rectText.top, x + 1, rectText.bottom)) > 0) xFirst = x;
        EXPECT_GE(xFirst, c.xText);
        EXPECT_LT(xFirst, c.xText + 4);
        if (!c.bIcon || c.rect.Width() < 100)
            EXPECT_EQ(-1,
                      CaptionFirstColumnOtherThan(canvas, Face, CRect(c.rect.left, c.rect.top, c.xText, c.rect.bottom)))
                << "no icon drawn";
    }
}

TEST_F(BaseLookTaskCaptionsAndNames, CollapseGlyphByStateWithAFrameWhileHot) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    const CSize size = CQelPMenuImages::Size();
    const int nHalf = GroupCaption.Height() / 2;
    const CPoint ptCell(GroupCaption.right - (size.cx + 1) / 2 - nHalf, GroupCaption.top + nHalf - (size.cy + 1) / 2);
    const CRect rectCell(ptCell, size);
    const CRect inner(rectCell.left + 1, rectCell.top + 1, rectCell.right - 1, rectCell.bottom - 1);
    for (BOOL bCollapsed : {FALSE, TRUE}) {
        for (BOOL bHot : {FALSE, TRUE}) {
            SCOPED_TRACE(testing::Message() << "collapsed " << bCollapsed << " hot " << bHot);
            CQelPTasksPaneGroup group(L"G", NULL);
            group.m_rect = GroupCaption;
            group.m_bIsCollapsed = bCollapsed;
            DibCanvas canvas(220, 50, Back);
            m_pLook->OnDrawTasksGroupCaption(Dc(canvas), &group, bHot, FALSE, TRUE);
            DibCanvas reference(220, 50, Face);
            CQelPMenuImages::Draw(&reference.cdc(), bCollapsed ? 0 : 7, ptCell);
            // Without the frame the whole cell is the glyph on the face, with it the inside.
            const CRect& compared = bHot ? inner : rectCell;
            int nDiffer = 0;
            for (int y = compared.top; y < compared.bottom; y++)
                for (int x = compared.left; x < compared.right; x++)
                    nDiffer += canvas.Pixel(x, y) != reference.Pixel(x, y);
            EXPECT_EQ(0, nDiffer);
            EXPECT_GT(canvas.CountOther(Face, inner), 0);
            if (bHot) {
                EXPECT_RGB(Window, canvas.Pixel(rectCell.left, rectCell.top + size.cy / 2));
                EXPECT_RGB(Window, canvas.Pixel(rectCell.left + size.cx / 2, rectCell.top));
                EXPECT_RGB(Shadow, canvas.Pixel(rectCell.right - 1, rectCell.top + size.cy / 2));
                EXPECT_RGB(Shadow, canvas.Pixel(rectCell.left + size.cx / 2, rectCell.bottom - 1));
            }
        }
    }
}

TEST_F(BaseLookTaskCaptionsAndNames, NamesWrapOnlyByThePanesOptionForTheirKind) {
    CQelPTasksPane pane;
    CQelPTasksPanePage page(L"Page", &pane);
    CQelPTasksPaneGroup group(L"Group", &page);
    struct Case {
        const char* name;
        UINT uiCommand;  // 0: a label
        BOOL bWrapTasks, bWrapLabels;
        bool bWrapped;
    };
    const Case cases[] = {
        {"link, tasks wrap", 100, TRUE, FALSE, true},      {"link, labels wrap", 100, FALSE, TRUE, false},
        {"label, labels wrap", 0, FALSE, TRUE, true},      {"label, tasks wrap", 0, TRUE, FALSE, false},
        {"link, nothing wraps", 100, FALSE, FALSE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pane.EnableWrapTasks(c.bWrapTasks);
        pane.EnableWrapLabels(c.bWrapLabels);
        CQelPTasksPaneTask task(&group, L"WW WW WW WW WW WW", -1, c.uiCommand);
        task.m_rect = CRect(10, 10, 70, 90);
        task.m_clrText = GroupText;
        DibCanvas canvas(100, 100, Back);
        m_pLook->OnDrawTask(Dc(canvas), &task, NULL, FALSE, FALSE);
        const int nRows = TaskRowsWith(canvas, GroupText, task.m_rect);
        ASSERT_GT(nRows, 0);
        const int nLine = g_QelGlobalData.nTextHeightHorz;
        if (c.bWrapped) {
            EXPECT_GT(nRows, nLine) << "more than one line";
            EXPECT_GT(canvas.Count(GroupText, CRect(10, 10, 70, 10 + nLine)), 0) << "from the top";
        } else {
            EXPECT_LE(nRows, nLine);
            EXPECT_EQ(0, canvas.Count(GroupText, CRect(10, 10, 70, 40))) << "one line in the middle";
            EXPECT_GT(canvas.Count(GroupText, CRect(10, 40, 70, 60)), 0);
        }
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(70, 0, 100, 100)));
    }
}

TEST_F(BaseLookTaskCaptionsAndNames, ScrollButtonGlyphAndLighteningAndNoInteriorFill) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    const CRect rect(10, 10, 40, 24);
    for (int nGlyph : {CQelPMenuImages::IdArrowDown, CQelPMenuImages::IdArrowUp}) {
        SCOPED_TRACE(nGlyph);
        DibCanvas canvas(50, 30, Back);
        m_pLook->OnDrawTasksPaneScrollButton(Dc(canvas), &rect, 2, nGlyph, FALSE);
        DibCanvas reference(50, 30, Face);
        CQelPMenuImages::DrawCentered(&reference.cdc(), nGlyph, rect, CQelPMenuImages::ImageBlack);
        int nDiffer = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++) nDiffer += canvas.Pixel(x, y) != reference.Pixel(x, y);
        EXPECT_EQ(0, nDiffer);
        EXPECT_GT(canvas.CountOther(Face, rect), 0);
    }
    // Hot: the face lightened the way the draw manager lightens a highlighted area.
    DibCanvas hot(50, 30, Back);
    m_pLook->OnDrawTasksPaneScrollButton(Dc(hot), &rect, 2, CQelPMenuImages::IdArrowDown, TRUE);
    DibCanvas lightened(50, 30, Face);
    {
        CQelPDrawManager dm(lightened.cdc());
        dm.HighlightRect(rect, -1, QelNoColor, 0, QelNoColor);
    }
    ASSERT_NE(Face, lightened.Pixel(12, 12));
    EXPECT_RGB(lightened.Pixel(12, 12), hot.Pixel(12, 12));
    EXPECT_RGB(lightened.Pixel(38, 22), hot.Pixel(38, 22));

    DibCanvas interior(50, 30, Back);
    for (BOOL bSpecial : {FALSE, TRUE})
        m_pLook->OnFillTasksGroupInterior(Dc(interior), CRect(0, 0, 50, 30), bSpecial, !bSpecial, 0, 0, NULL);
    EXPECT_EQ(0, interior.CountOther(Back));
}
