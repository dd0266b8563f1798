// Base look: the two grid rows that hand their drawing to other parts of
// the look: the expanding box of a grid row goes to the look's expanding
// box, and the header sort arrow is the shared header arrow (without the
// header theme, menu glyph 24 for ascending and 13 for descending).
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPMenuImages.h"

using namespace baselook;

namespace base_look_grid_forwards {

namespace {

// A look that records the expanding boxes it is asked to draw.
class BoxRecordingLook : public CQelPVisualManager {
public:
    BoxRecordingLook() : CQelPVisualManager(TRUE) {}
    void OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) override {
        m_boxes.push_back({pDC, rect, bIsOpened, clrBox});
    }
    struct Box {
        CDC* pDC;
        CRect rect;
        BOOL bIsOpened;
        COLORREF clrBox;
    };
    std::vector<Box> m_boxes;
};

}  // namespace

class BaseLookGridForwards : public BaseLookTest {};

TEST_F(BaseLookGridForwards, ExpandingBoxIsTheLooksExpandingBox) {
    BoxRecordingLook look;
    DibCanvas canvas(20, 20, Back);
    look.OnDrawGridExpandingBox(Dc(canvas), CRect(2, 3, 13, 14), TRUE, RGB(1, 2, 3));
    look.OnDrawGridExpandingBox(Dc(canvas), CRect(4, 4, 9, 9), FALSE, QelNoColor);
    ASSERT_EQ(2u, look.m_boxes.size());
    EXPECT_EQ(Dc(canvas), look.m_boxes[0].pDC);
    EXPECT_EQ(CRect(2, 3, 13, 14), look.m_boxes[0].rect);
    EXPECT_TRUE(look.m_boxes[0].bIsOpened);
    EXPECT_EQ(RGB(1, 2, 3), look.m_boxes[0].clrBox);
    EXPECT_EQ(CRect(4, 4, 9, 9), look.m_boxes[1].rect);
    EXPECT_FALSE(look.m_boxes[1].bIsOpened);
    EXPECT_EQ(QelNoColor, look.m_boxes[1].clrBox);
    EXPECT_EQ(0, canvas.CountOther(Back)) << "the grid row draws nothing of its own";
}

TEST_F(BaseLookGridForwards, HeaderSortArrowIsTheMenuArrowGlyph) {
    const CRect rect(0, 0, 24, 20);
    struct Case {
        BOOL bAscending;
        int nGlyph;
    };
    for (const Case& c : {Case{TRUE, 24}, Case{FALSE, 13}}) {
        SCOPED_TRACE(c.nGlyph);
        DibCanvas canvas(24, 20, Back), expected(24, 20, Back);
        EXPECT_TRUE(m_pLook->OnDrawGridHeaderSortArrow(NULL, Dc(canvas), rect, c.bAscending, TRUE));
        CQelPMenuImages::DrawCentered(&expected.cdc(), c.nGlyph, rect, CQelPMenuImages::ImageBlack);
        ASSERT_GT(expected.CountOther(Back), 0);
        EXPECT_TRUE(canvas.SameColors(expected));
    }
}

}  // namespace base_look_grid_forwards
