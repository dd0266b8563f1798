// Base look, tab content: a tab window that shows close buttons on its tabs
// gets the button drawn in its state, and the label ends where the button
// begins; an empty button rectangle draws no button.
#include "BaseLookFixture.h"
#include "CQelPTabWnd.h"
#include "TabWndHost.h"

using namespace baselook;

namespace {

constexpr COLORREF CloseTabLabel = RGB(160, 0, 160);

// A tab window with close buttons on its tabs at a rectangle a test gives.
class CloseButtonTabWnd : public CQelPTabWnd {
public:
    BOOL HasTabCloseButtons() const override { return TRUE; }
    BOOL GetTabCloseButton(int /*iTab*/, CRect& rect, BOOL* pbHighlighted, BOOL* pbPressed) const override {
        rect = m_rectClose;
        if (pbHighlighted != NULL) *pbHighlighted = m_bHot;
        if (pbPressed != NULL) *pbPressed = m_bPressed;
        return TRUE;
    }
    CRect m_rectClose;
    BOOL m_bHot = FALSE;
    BOOL m_bPressed = FALSE;
};

int LastColumnOf(const DibCanvas& canvas, COLORREF clr) {
    int last = -1;
    for (int x = 0; x < canvas.width(); x++)
        if (canvas.Count(clr, CRect(x, 0, x + 1, canvas.height())) > 0) last = x;
    return last;
}

}  // namespace

class BaseLookTabCloseButtonContent : public BaseLookTest {};

TEST_F(BaseLookTabCloseButtonContent, CloseButtonInItsStateAndTheLabelBeforeIt) {
    struct Case {
        const char* name;
        CRect rectClose;
        BOOL bHot, bPressed;
        COLORREF clrTopLeft, clrBottomRight;  // Back: no frame
        int xLabelEnd;                        // the label's columns end before this
    };
    const Case cases[] = {
        {"hot", CRect(100, 15, 112, 27), TRUE, FALSE, Hilite, DkShadow, 100},
        {"hot and pressed", CRect(100, 15, 112, 27), TRUE, TRUE, DkShadow, Hilite, 100},
        {"at rest", CRect(100, 15, 112, 27), FALSE, FALSE, Back, Back, 100},
        {"no button rectangle", CRect(0, 0, 0, 0), TRUE, FALSE, Back, Back, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabWndHost<CloseButtonTabWnd> host(0, CQelPBaseTabWnd::LOCATION_TOP, L"WWWWWWWWWWWWWWWWWWWW");
        host.tab.m_rectClose = c.rectClose;
        host.tab.m_bHot = c.bHot;
        host.tab.m_bPressed = c.bPressed;
        DibCanvas canvas(140, 50, Back);
        canvas.cdc().SetBkMode(TRANSPARENT);
        m_pLook->OnDrawTabContent(&canvas.cdc(), CRect(20, 10, 120, 40), 0, FALSE, &host.tab, CloseTabLabel);
        if (!c.rectClose.IsRectEmpty()) {
            EXPECT_RGB(c.clrTopLeft, canvas.Pixel(c.rectClose.left, 20));
            EXPECT_RGB(c.clrBottomRight, canvas.Pixel(c.rectClose.right - 1, 20));
            EXPECT_GT(canvas.CountOther(c.bHot ? Face : Back, CRect(101, 16, 111, 26)), 0) << "the close glyph";
        }
        const int xLast = LastColumnOf(canvas, CloseTabLabel);
        ASSERT_GE(xLast, 0);
        EXPECT_LT(xLast, c.xLabelEnd);
        EXPECT_GT(xLast, c.xLabelEnd - 15) << "the label reaches close to the end (an ellipsis)";
    }
}
