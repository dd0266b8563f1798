// Base look: the tasks pane (slots 157-164) drawn into a DIB with the display
// pinned: the background, group captions with their icon and collapse glyph,
// a toolbox's captions with the expanding box, group borders, tasks, scroll
// buttons and the toolbox's frame.
#include <algorithm>

#include "BaseLookFixture.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPanePage.h"
#include "CQelPTasksPaneTask.h"

using namespace baselook;

namespace {

constexpr COLORREF IconColor = RGB(200, 30, 60);

// A square icon of one colour, destroyed with the object.
class SolidIcon {
public:
    SolidIcon(int cx, int cy) {
        HDC hdc = ::GetDC(NULL);
        m_hColor = ::CreateCompatibleBitmap(hdc, cx, cy);
        ::ReleaseDC(NULL, hdc);
        m_hMask = ::CreateBitmap(cx, cy, 1, 1, NULL);
        HDC hMem = ::CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(hMem, m_hColor);
        HBRUSH hBrush = ::CreateSolidBrush(IconColor);
        RECT rect = {0, 0, cx, cy};
        ::FillRect(hMem, &rect, hBrush);
        ::SelectObject(hMem, m_hMask);
        ::PatBlt(hMem, 0, 0, cx, cy, BLACKNESS);  // opaque everywhere
        ::SelectObject(hMem, hOld);
        ::DeleteObject(hBrush);
        ::DeleteDC(hMem);
        ICONINFO info = {TRUE, 0, 0, m_hMask, m_hColor};
        m_hIcon = ::CreateIconIndirect(&info);
    }
    ~SolidIcon() {
        ::DestroyIcon(m_hIcon);
        ::DeleteObject(m_hColor);
        ::DeleteObject(m_hMask);
    }
    HICON Handle() const { return m_hIcon; }

private:
    HBITMAP m_hColor;
    HBITMAP m_hMask;
    HICON m_hIcon;
};

// A tasks pane that calls itself a toolbox; no window is needed for the drawing.
class ToolBoxTasksPane : public CQelPTasksPane {
public:
    BOOL IsToolBox() const override { return TRUE; }
};

const CRect CaptionRect(10, 10, 210, 34);

}  // namespace

class BaseLookTasksPane : public BaseLookTest {};

TEST_F(BaseLookTasksPane, BackgroundIsTheWindowColour) {
    DibCanvas canvas(40, 40, Back);
    m_pLook->OnFillTasksPaneBackground(Dc(canvas), CRect(5, 5, 35, 35));
    EXPECT_EQ(30 * 30, canvas.Count(Window));
    EXPECT_EQ(40 * 40 - 30 * 30, canvas.Count(Back));
}

// An icon taller than the caption ends at the caption's bottom (the centring
// offset is taken as 0); a short one is centred in the caption below its
// vertical offset.
TEST_F(BaseLookTasksPane, TallGroupIconIsBottomAligned) {
    const int v = m_pLook->m_nGroupCaptionVertOffset;
    struct Case {
        int cy;
        int nBottomGap;  // rows between the icon's last row and the caption's bottom
    };
    const Case cases[] = {{40, 0}, {24, 0}, {8, (CaptionRect.Height() - 8 - v) / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "icon height " << c.cy);
        SolidIcon icon(8, c.cy);
        CQelPTasksPaneGroup group(L"Group", NULL);
        group.SetIcon(icon.Handle());
        group.m_rect = CaptionRect;
        DibCanvas canvas(220, 80, Back);
        m_pLook->OnDrawTasksGroupIcon(Dc(canvas), &group, 5, FALSE, FALSE, FALSE);
        const int yLast = CaptionRect.bottom - 1 - c.nBottomGap;
        EXPECT_RGB(IconColor, canvas.Pixel(CaptionRect.left + 5, yLast));
        EXPECT_RGB(IconColor, canvas.Pixel(CaptionRect.left + 12, yLast));
        EXPECT_RGB(Back, canvas.Pixel(CaptionRect.left + 5, yLast + 1));
        EXPECT_RGB(Back, canvas.Pixel(CaptionRect.left + 4, yLast));
        // Rows above the canvas are cut off.
        EXPECT_EQ(8 * std::min(c.cy, yLast + 1), canvas.Count(IconColor));
    }
}

// A group that can collapse shows the collapse glyph (framed while hot) only
// when it has a name: a nameless caption is the face alone.
TEST_F(BaseLookTasksPane, NamelessGroupGetsNoCollapseGlyph) {
    for (BOOL bNamed : {TRUE, FALSE}) {
        SCOPED_TRACE(bNamed ? "named" : "nameless");
        CQelPTasksPaneGroup group(bNamed ? L"G" : L"", NULL);
        group.m_rect = CaptionRect;
        DibCanvas canvas(220, 80, Back);
        m_pLook->OnDrawTasksGroupCaption(Dc(canvas), &group, TRUE, FALSE, TRUE);
        const int nArea = CaptionRect.Width() * CaptionRect.Height();
        // The glyph's cell at the caption's right, framed in the shadow.
        const CRect rectRight(CaptionRect.right - CaptionRect.Height(), CaptionRect.top, CaptionRect.right,
                              CaptionRect.bottom);
        if (bNamed) {
            EXPECT_GT(canvas.Count(Shadow, rectRight), 0);
            EXPECT_LT(canvas.Count(Face, CaptionRect), nArea);
        } else {
            EXPECT_EQ(nArea, canvas.Count(Face, CaptionRect));
        }
        EXPECT_EQ(220 * 80 - nArea, canvas.Count(Back));
    }
}

// A toolbox's caption: the shadow one pixel in at the left, right and
// bottom, with the expanding box (9 x 9, 6 pixels in, on the face, framed in
// the theme text) and no collapse glyph at the right.
TEST_F(BaseLookTasksPane, ToolBoxGroupShowsTheExpandingBox) {
    ToolBoxTasksPane pane;
    CQelPTasksPanePage page(L"Page", &pane);
    for (BOOL bCollapsed : {FALSE, TRUE}) {
        SCOPED_TRACE(bCollapsed ? "collapsed" : "open");
        CQelPTasksPaneGroup group(L"", &page);
        group.m_rect = CaptionRect;
        group.m_bIsCollapsed = bCollapsed;
        DibCanvas canvas(220, 80, Back);
        m_pLook->OnDrawTasksGroupCaption(Dc(canvas), &group, TRUE, FALSE, TRUE);
        const CRect& r = CaptionRect;
        EXPECT_RGB(Back, canvas.Pixel(r.left, r.top + 2));
        EXPECT_RGB(Back, canvas.Pixel(r.right - 1, r.top + 2));
        EXPECT_RGB(Back, canvas.Pixel(r.left + 50, r.bottom - 1));
        EXPECT_RGB(Shadow, canvas.Pixel(r.left + 1, r.top));
        EXPECT_RGB(Shadow, canvas.Pixel(r.right - 2, r.bottom - 2));
        // The box: the fill area is 23 rows high, the box starts (23 - 9) / 2 = 7 rows down.
        const CRect rectBox(r.left + 1 + 6, r.top + 7, r.left + 1 + 6 + 9, r.top + 16);
        EXPECT_RGB(Text, canvas.Pixel(rectBox.left, rectBox.top));
        EXPECT_RGB(Text, canvas.Pixel(rectBox.right - 1, rectBox.bottom - 1));
        EXPECT_RGB(Shadow, canvas.Pixel(rectBox.left - 1, rectBox.top));
        EXPECT_RGB(Shadow, canvas.Pixel(rectBox.right, rectBox.top));
        // A horizontal stroke always, a vertical one only for a collapsed group.
        const int xMid = (rectBox.left + 2 + rectBox.right - 2) / 2;
        EXPECT_RGB(Text, canvas.Pixel(rectBox.left + 3, (rectBox.top + 2 + rectBox.bottom - 2) / 2));
        EXPECT_RGB(bCollapsed ? Text : Face, canvas.Pixel(xMid, rectBox.top + 3));
        // Nothing but the shadow at the caption's right: no glyph.
        const CRect rectRight(r.right - r.Height(), r.top, r.right - 1, r.bottom - 1);
        EXPECT_EQ(rectRight.Width() * rectRight.Height(), canvas.Count(Shadow, rectRight));
    }
}

// A separator task is its line across the middle in the face colour, and
// nothing of its icon or name.
TEST_F(BaseLookTasksPane, SeparatorTaskDrawsOnlyItsLine) {
    CImageList images;
    images.Create(16, 16, ILC_COLOR32, 1, 1);
    SolidIcon icon(16, 16);
    images.Add(icon.Handle());
    CQelPTasksPaneTask task(NULL, L"Separator", 0, 0);
    task.m_bIsSeparator = TRUE;
    task.m_rect = CRect(10, 10, 110, 30);
    DibCanvas canvas(120, 40, Back);
    m_pLook->OnDrawTask(Dc(canvas), &task, &images, TRUE, FALSE);
    EXPECT_EQ(100, canvas.Count(Face, CRect(10, 20, 110, 21)));
    EXPECT_EQ(120 * 40 - 100, canvas.Count(Back));
}

// A link: its icon at the rectangle's top-left, its text after the icon and
// the gap, in the hot text colour given while hot; a disabled link in the
// grey text colour.
TEST_F(BaseLookTasksPane, TaskIconAndTextColours) {
    CImageList images;
    images.Create(16, 16, ILC_COLOR32, 1, 1);
    SolidIcon icon(16, 16);
    images.Add(icon.Handle());
    struct Case {
        BOOL bEnabled;
        BOOL bHot;
        COLORREF clrText;
    };
    const Case cases[] = {{TRUE, FALSE, RGB(0, 90, 0)}, {TRUE, TRUE, RGB(0, 0, 200)}, {FALSE, TRUE, GrayText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.bEnabled << " hot " << c.bHot);
        CQelPTasksPaneTask task(NULL, L"WWWW", 0, 100);
        task.m_rect = CRect(10, 10, 200, 30);
        task.m_bEnabled = c.bEnabled;
        task.m_clrText = RGB(0, 90, 0);
        task.m_clrTextHot = RGB(0, 0, 200);
        DibCanvas canvas(220, 40, Back);
        m_pLook->OnDrawTask(Dc(canvas), &task, &images, c.bHot, FALSE);
        EXPECT_RGB(IconColor, canvas.Pixel(10, 10));
        EXPECT_RGB(IconColor, canvas.Pixel(25, 25));
        const int xText = 10 + 16 + m_pLook->m_nTasksIconVertOffset;
        EXPECT_GT(canvas.Count(c.clrText, CRect(xText, 10, 200, 30)), 0);
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(26, 10, xText, 30)));
    }
}

// The group border: down, along and up in the face (the highlight for a
// special group), closed along the top without a title.
TEST_F(BaseLookTasksPane, GroupAreaBorder) {
    for (BOOL bNoTitle : {TRUE, FALSE}) {
        SCOPED_TRACE(bNoTitle ? "no title" : "title");
        DibCanvas canvas(60, 60, Back);
        m_pLook->OnDrawTasksGroupAreaBorder(Dc(canvas), 10, 10, 50, 50, FALSE, bNoTitle);
        EXPECT_RGB(Face, canvas.Pixel(10, 30));
        EXPECT_RGB(Face, canvas.Pixel(30, 49));
        EXPECT_RGB(Face, canvas.Pixel(49, 30));
        EXPECT_RGB(bNoTitle ? Face : Back, canvas.Pixel(30, 10));
        EXPECT_RGB(Face, canvas.Pixel(49, 10));
        EXPECT_RGB(Back, canvas.Pixel(49, 9));
    }
    DibCanvas canvas(60, 60, Back);
    m_pLook->OnDrawTasksGroupAreaBorder(Dc(canvas), 10, 10, 50, 50, TRUE, TRUE);
    EXPECT_RGB(Highlight, canvas.Pixel(10, 30));
}

// The scroll button: the face over the button and the border above it; a
// hot one framed raised. The toolbox frame: the face on all sides.
TEST_F(BaseLookTasksPane, ScrollButtonAndToolBoxBorder) {
    const CRect rect(10, 10, 40, 24);
    {
        DibCanvas canvas(50, 30, Back);
        m_pLook->OnDrawTasksPaneScrollButton(Dc(canvas), &rect, 2, CQelPMenuImages::IdArrowDown, FALSE);
        EXPECT_RGB(Face, canvas.Pixel(11, 8));
        EXPECT_RGB(Back, canvas.Pixel(11, 7));
        EXPECT_RGB(Face, canvas.Pixel(11, 11));
    }
    {
        DibCanvas canvas(50, 30, Back);
        m_pLook->OnDrawTasksPaneScrollButton(Dc(canvas), &rect, 2, CQelPMenuImages::IdArrowDown, TRUE);
        EXPECT_RGB(Hilite, canvas.Pixel(10, 15));
        EXPECT_RGB(DkShadow, canvas.Pixel(39, 15));
        EXPECT_RGB(DkShadow, canvas.Pixel(20, 23));
    }
    DibCanvas canvas(50, 30, Back);
    m_pLook->OnDrawTasksPaneBorder(Dc(canvas), &rect);
    EXPECT_EQ(2 * 30 + 2 * 12, canvas.Count(Face));
    EXPECT_RGB(Back, canvas.Pixel(20, 15));
}
