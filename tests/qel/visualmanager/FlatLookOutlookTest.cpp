// The flat looks' outlook bar: theme 25 fills the scroll buttons without a
// frame (hot, pressed and idle greys), the caption in the face, and answers
// the theme text grey for scroll buttons, caption and caption buttons; the
// window frame is left out. Without the flat colours each row draws as the
// VS2010 look.
#include "CQelPVisualManagerVS2010.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace {

const COLORREF OutlookFace = RGB(230, 230, 230);
const COLORREF OutlookText = RGB(70, 70, 70);

class FlatLookOutlook : public Theme25Test {};

}  // namespace

TEST_F(FlatLookOutlook, Theme25ScrollButtonsAreFilledWithoutAFrame) {
    struct Case {
        BOOL bHot;
        BOOL bPressed;
        COLORREF clrFill;
    };
    const Case cases[] = {
        {TRUE, FALSE, RGB(224, 224, 224)},
        {TRUE, TRUE, RGB(224, 224, 224)},
        {FALSE, TRUE, RGB(222, 222, 222)},
        {FALSE, FALSE, RGB(241, 241, 241)},
    };
    const CRect rect(4, 4, 36, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hot " << c.bHot << " pressed " << c.bPressed);
        DibCanvas canvas(40, 24, kUntouched);
        COLORREF clrText = kUntouched;
        EXPECT_RGB(OutlookText, m_pLook->OnFillOutlookScrollButton(&canvas.cdc(), rect, c.bHot, c.bPressed, clrText));
        EXPECT_RGB(OutlookText, clrText);
        CRect rectBorder = rect;
        m_pLook->OnDrawOutlookScrollButtonBorder(&canvas.cdc(), rectBorder, c.bHot, c.bPressed);
        EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(c.clrFill, rect));
        EXPECT_EQ(40 * 24 - rect.Width() * rect.Height(), canvas.Count(kUntouched));
    }
}

TEST_F(FlatLookOutlook, Theme25CaptionFrameAndCaptionButtons) {
    const CRect rect(4, 4, 36, 20);
    DibCanvas canvas(40, 24, kUntouched);
    COLORREF clrText = kUntouched;
    m_pLook->OnFillOutlookCaption(&canvas.cdc(), rect, clrText);
    EXPECT_RGB(OutlookText, clrText);
    EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(OutlookFace, rect));
    EXPECT_EQ(40 * 24 - rect.Width() * rect.Height(), canvas.Count(kUntouched));

    DibCanvas frame(40, 24, kUntouched);
    m_pLook->OnDrawOutlookWndBorder(&frame.cdc(), rect);
    EXPECT_EQ(40 * 24, frame.Count(kUntouched));

    for (BOOL bPressed : {FALSE, TRUE}) {
        DibCanvas button(40, 24, kUntouched);
        EXPECT_RGB(OutlookText, m_pLook->OnDrawOutlookCaptionButton(&button.cdc(), rect, TRUE, bPressed, TRUE));
    }
}

// At 8 bits per pixel and in high contrast every outlook row draws and
// answers as the VS2010 look.
TEST_F(FlatLookOutlook, WithoutFlatColoursRowsDrawAsVS2010) {
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "8 bits per pixel" : "high contrast");
        ScopedDisplay display(nCase == 0 ? 8 : 32, nCase == 1);
        m_pLook->OnUpdateSystemColors();
        CQelPVisualManagerVS2010 below;
        const CRect rect(4, 4, 36, 20);
        for (int nState = 0; nState < 4; nState++) {
            const BOOL bHot = (nState & 1) != 0, bPressed = (nState & 2) != 0;
            DibCanvas flat(40, 24, kUntouched), plain(40, 24, kUntouched);
            COLORREF clrFlat = 0, clrPlain = 0;
            EXPECT_EQ(below.OnFillOutlookScrollButton(&plain.cdc(), rect, bHot, bPressed, clrPlain),
                      m_pLook->OnFillOutlookScrollButton(&flat.cdc(), rect, bHot, bPressed, clrFlat));
            EXPECT_EQ(clrPlain, clrFlat);
            CRect rectFlat = rect, rectPlain = rect;
            below.OnDrawOutlookScrollButtonBorder(&plain.cdc(), rectPlain, bHot, bPressed);
            m_pLook->OnDrawOutlookScrollButtonBorder(&flat.cdc(), rectFlat, bHot, bPressed);
            EXPECT_EQ(rectPlain, rectFlat);
            EXPECT_EQ(below.OnDrawOutlookCaptionButton(&plain.cdc(), CRect(0, 0, 10, 10), bHot, bPressed, TRUE),
                      m_pLook->OnDrawOutlookCaptionButton(&flat.cdc(), CRect(0, 0, 10, 10), bHot, bPressed, TRUE));
            EXPECT_TRUE(flat.SameColors(plain)) << "state " << nState;
        }
        DibCanvas flat(40, 24, kUntouched), plain(40, 24, kUntouched);
        COLORREF clrFlat = 0, clrPlain = 0;
        below.OnFillOutlookCaption(&plain.cdc(), rect, clrPlain);
        m_pLook->OnFillOutlookCaption(&flat.cdc(), rect, clrFlat);
        below.OnDrawOutlookWndBorder(&plain.cdc(), CRect(0, 0, 40, 24));
        m_pLook->OnDrawOutlookWndBorder(&flat.cdc(), CRect(0, 0, 40, 24));
        EXPECT_EQ(clrPlain, clrFlat);
        EXPECT_TRUE(flat.SameColors(plain));
    }
    m_pLook->OnUpdateSystemColors();
}
