// The Scenic skin's ribbon caption row in a frame without borders (as a
// ribbon inside an in-place frame has): the caption's fill reaches over the
// borders of the active in-place frame when one is recorded, else it keeps
// to the caption rectangle.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPOleFrames.h"
#include "DibCanvas.h"
#include "ScenicFixture.h"
#include "TestRibbonBar.h"

namespace scenic_caption_borders {

const COLORREF kSentinel = RGB(1, 200, 3);

class ScenicCaptionBorders : public ScenicLookTest {
protected:
    ScenicCaptionBorders() : ScenicLookTest(L"MAIN") {}
    void TearDown() override { QelActiveInPlaceFrame = m_pOldInPlace; }
    CFrameWnd* m_pOldInPlace = QelActiveInPlaceFrame;
};

// A frame window of the style, destroyed at the end of the scope.
class CaptionBordersFrame {
public:
    explicit CaptionBordersFrame(DWORD dwStyle) : m_pFrame(new CFrameWnd) {
        if (m_pFrame->Create(NULL, L"", dwStyle, CRect(50, 50, 450, 300))) m_hwnd = m_pFrame->GetSafeHwnd();
    }
    ~CaptionBordersFrame() {
        if (::IsWindow(m_hwnd)) m_pFrame->DestroyWindow();
    }
    CaptionBordersFrame(const CaptionBordersFrame&) = delete;
    CaptionBordersFrame& operator=(const CaptionBordersFrame&) = delete;
    CFrameWnd* get() const { return m_hwnd != NULL ? m_pFrame : NULL; }

private:
    CFrameWnd* m_pFrame;  // deletes itself with its window
    HWND m_hwnd = NULL;
};

// The caption band grown by the in-place frame's borders at the left, the
// right and the top; without an in-place frame the borderless parent's
// borders (none) leave the caption rectangle as it is.
TEST_F(ScenicCaptionBorders, BorderlessParentTakesTheActiveInPlaceFramesBorders) {
    CaptionBordersFrame host(WS_POPUP | WS_VISIBLE);
    ASSERT_NE(nullptr, host.get());
    ASSERT_EQ(CSize(0, 0), g_QelGlobalUtils.GetWindowBorders(host.get()));
    TestRibbonBar bar;
    ASSERT_TRUE(bar.CreateIn(host.get(), CRect(0, 0, 300, 60)));
    CaptionBordersFrame inPlace(WS_OVERLAPPEDWINDOW);
    ASSERT_NE(nullptr, inPlace.get());
    const CSize sizeInPlace = g_QelGlobalUtils.GetWindowBorders(inPlace.get());
    ASSERT_GT(sizeInPlace.cx, 0);
    ASSERT_GT(sizeInPlace.cy, 0);

    const CRect rectCaption(20, 20, 200, 40);
    const struct {
        const char* pszName;
        CFrameWnd* pInPlace;
        CSize sizeGrown;
    } cases[] = {
        {"an active in-place frame", inPlace.get(), sizeInPlace},
        {"no in-place frame", NULL, CSize(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        QelActiveInPlaceFrame = c.pInPlace;
        DibCanvas canvas(240, 60, kSentinel);
        m_pLook->OnDrawRibbonCaption(&canvas.cdc(), &bar, rectCaption, CRect(120, 20, 200, 40));
        const int xLeft = rectCaption.left - c.sizeGrown.cx, xRight = rectCaption.right + c.sizeGrown.cx - 1;
        const int yTop = rectCaption.top - c.sizeGrown.cy;
        EXPECT_NE(kSentinel, canvas.Pixel(xLeft, 30));
        EXPECT_EQ(kSentinel, canvas.Pixel(xLeft - 1, 30));
        EXPECT_NE(kSentinel, canvas.Pixel(xRight, 30));
        EXPECT_EQ(kSentinel, canvas.Pixel(xRight + 1, 30));
        EXPECT_NE(kSentinel, canvas.Pixel(150, yTop));
        EXPECT_EQ(kSentinel, canvas.Pixel(150, yTop - 1));
        EXPECT_EQ(kSentinel, canvas.Pixel(150, rectCaption.bottom)) << "nothing below the caption";
    }
    bar.DestroyWindow();
}

}  // namespace scenic_caption_borders
