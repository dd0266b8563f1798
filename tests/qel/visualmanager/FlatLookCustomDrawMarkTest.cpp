// The mark of a custom-drawn item (whole item, its left part, its right part)
// in the base look, the XP look and the VS2010 look: the base frames the
// rectangle in the highlight colour, the XP line fills it with its highlight
// brush; only states 1, 64 and 2048 are marked.
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace customdrawmark {

enum Part { Whole, LeftPart, RightPart };

void Mark(CQelPVisualManager* pLook, CDC* pDC, CRect rect, UINT nState, Part part) {
    switch (part) {
    case Whole: pLook->OnHighlightCustomDrawItem(pDC, rect, nState); break;
    case LeftPart: pLook->OnHighlightCustomDrawItemLeft(pDC, rect, nState); break;
    case RightPart: pLook->OnHighlightCustomDrawItemRight(pDC, rect, nState); break;
    }
}

// The rectangle each part marks: the left part leaves out the last column,
// the right part starts one pixel right of the left edge.
CRect MarkedRect(CRect rect, Part part) {
    if (part == LeftPart) rect.right--;
    if (part == RightPart) rect.left++;
    return rect;
}

COLORREF BrushColor(CBrush& brush) {
    LOGBRUSH lb = {};
    brush.GetLogBrush(&lb);
    return lb.lbColor;
}

const CRect kItem(4, 4, 30, 14);
const Part kParts[] = {Whole, LeftPart, RightPart};
const UINT kMarkedStates[] = {1, 64, 2048};

class CustomDrawMark : public FlatLookTest {};

TEST_F(CustomDrawMark, TheBaseLookFramesTheMarkedRectangleInTheHighlightColour) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManager));
    ASSERT_TRUE(pLook != NULL);
    const COLORREF clr = g_QelGlobalData.clrHilite;
    for (Part part : kParts) {
        for (UINT nState : kMarkedStates) {
            SCOPED_TRACE(testing::Message() << "part " << part << " state " << nState);
            DibCanvas canvas(40, 20, kUntouched);
            Mark(pLook, &canvas.cdc(), kItem, nState, part);
            const CRect marked = MarkedRect(kItem, part);
            EXPECT_RGB(clr, canvas.Pixel(marked.left, marked.top));
            EXPECT_RGB(clr, canvas.Pixel(marked.right - 1, marked.bottom - 1));
            EXPECT_RGB(clr, canvas.Pixel(marked.left, marked.bottom - 1));
            EXPECT_RGB(clr, canvas.Pixel(marked.right - 1, marked.top));
            EXPECT_RGB(kUntouched, canvas.Pixel(marked.CenterPoint().x, marked.CenterPoint().y));
            const int nFrame = 2 * marked.Width() + 2 * marked.Height() - 4;
            EXPECT_EQ(nFrame, canvas.Count(clr));
        }
    }
}

TEST_F(CustomDrawMark, TheFlatLookLineFillsTheMarkedRectangleWithItsHighlightBrush) {
    const struct {
        const char* pszName;
        CRuntimeClass* pClass;
    } looks[] = {{"XP", RUNTIME_CLASS(CQelPVisualManagerXP)}, {"VS2010", RUNTIME_CLASS(CQelPVisualManagerVS2010)}};
    for (const auto& look : looks) {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerXP* pLook = static_cast<CQelPVisualManagerXP*>(Install(look.pClass));
        ASSERT_TRUE(pLook != NULL);
        const COLORREF clr = BrushColor(pLook->brHighlight);
        for (Part part : kParts) {
            for (UINT nState : kMarkedStates) {
                SCOPED_TRACE(testing::Message() << look.pszName << " part " << part << " state " << nState);
                DibCanvas canvas(40, 20, kUntouched);
                // Through the base class, as a control reaches the look.
                Mark(pLook, &canvas.cdc(), kItem, nState, part);
                const CRect marked = MarkedRect(kItem, part);
                EXPECT_EQ(marked.Width() * marked.Height(), canvas.Count(clr, marked));
                EXPECT_EQ(40 * 20 - marked.Width() * marked.Height(), canvas.Count(kUntouched));
            }
        }
    }
}

TEST_F(CustomDrawMark, OtherStatesAreNotMarked) {
    const CRuntimeClass* classes[] = {RUNTIME_CLASS(CQelPVisualManager), RUNTIME_CLASS(CQelPVisualManagerXP),
                                      RUNTIME_CLASS(CQelPVisualManagerVS2010)};
    for (const CRuntimeClass* pClass : classes) {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager* pLook = Install(const_cast<CRuntimeClass*>(pClass));
        ASSERT_TRUE(pLook != NULL);
        for (Part part : kParts) {
            for (UINT nState : {0u, 8u, 128u}) {
                SCOPED_TRACE(testing::Message() << pClass->m_lpszClassName << " part " << part << " state " << nState);
                DibCanvas canvas(40, 20, kUntouched);
                Mark(pLook, &canvas.cdc(), kItem, nState, part);
                EXPECT_EQ(40 * 20, canvas.Count(kUntouched));
            }
        }
    }
}

}  // namespace customdrawmark
