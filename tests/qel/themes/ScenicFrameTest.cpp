// The Scenic skin's non-client drawing of a frame whose caption a ribbon bar
// replaces, against the played WINDOW class: nothing for a maximized frame,
// nothing under desktop composition, the recorded state of a disabled or
// stay-active frame, the caption buttons' parts and states, and the system's
// own caption buttons without the WINDOW class.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "ScenicFixture.h"
#include "TestRibbonBar.h"

namespace {

// A visible frame with a ribbon bar that replaces its caption.
class ScenicRibbonFrame {
public:
    explicit ScenicRibbonFrame(DWORD dwExtraStyle = 0) {
        EXPECT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), _T("frame"),
                                   WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_VISIBLE | dwExtraStyle,
                                   CRect(30, 30, 330, 250), NULL, 0));
        EXPECT_TRUE(bar.CreateIn(&frame, CRect(0, 0, 200, 60)));
        bar.SetReplaceFrameCaption(TRUE);
        pImpl = CQelPFrameImpl::FromFrame(&frame);
        if (pImpl != NULL) pImpl->m_pRibbonBar = &bar;
    }
    ~ScenicRibbonFrame() {
        if (pImpl != NULL) pImpl->m_pRibbonBar = NULL;
        bar.DestroyWindow();
        frame.DestroyWindow();
    }
    class Frame : public CQelPFrameWnd {
    protected:
        void PostNcDestroy() override {}
    } frame;
    TestRibbonBar bar;
    CQelPFrameImpl* pImpl = NULL;
};

// The WINDOW parts drawn, with their states.
std::vector<std::pair<int, int>> WindowParts(const FakeThemeData& fake) {
    std::vector<std::pair<int, int>> parts;
    for (const FakeThemeData::Draw& draw : fake.Draws())
        if (draw.part.cls == L"WINDOW") parts.push_back({draw.part.nPart, draw.part.nState});
    return parts;
}

}  // namespace

class ScenicFrame : public ::testing::Test {
protected:
    ScenicFrame() : m_fake({L"WINDOW"}) {
        m_display.SetWindows(DisplayRecordScope::Windows::Win7);
        m_pLook = InstallFixtureScenic(L"MAIN");
    }
    ScenicScope m_scope;
    DisplayRecordScope m_display;
    FakeThemeData m_fake;
    CFixtureScenic* m_pLook = NULL;
};

// Caption band (part 1) and the left, right and bottom borders (7, 8, 9) in
// the recorded state; a maximized frame draws nothing and answers TRUE.
TEST_F(ScenicFrame, FrameBandAndBordersUnlessMaximized) {
    ASSERT_NE(nullptr, m_pLook);
    ScenicRibbonFrame host;
    ASSERT_NE(nullptr, host.pImpl);
    CObList none;
    m_fake.ClearDraws();
    ASSERT_TRUE(m_pLook->OnNcPaint(&host.frame, none, CRect(0, 0, 0, 0)));
    const auto parts = WindowParts(m_fake);
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {9, 1}, {7, 1}, {8, 1}};
    EXPECT_EQ(expected, parts);

    host.frame.ModifyStyle(0, WS_MAXIMIZE);
    m_fake.ClearDraws();
    EXPECT_TRUE(m_pLook->OnNcPaint(&host.frame, none, CRect(0, 0, 0, 0)));
    EXPECT_TRUE(WindowParts(m_fake).empty());
    host.frame.ModifyStyle(WS_MAXIMIZE, 0);
}

// Under desktop composition none of the three operations draws; both
// answers are FALSE.
TEST_F(ScenicFrame, CompositionOnDrawsNothing) {
    ASSERT_NE(nullptr, m_pLook);
    ScenicRibbonFrame host;
    auto* const pfnOld = g_QelGlobalData.pfnDwmIsCompositionEnabled;
    const BOOL bOldOff = g_QelGlobalData.bCompositionOff;
    g_QelGlobalData.pfnDwmIsCompositionEnabled = [](BOOL* pb) -> HRESULT {
        *pb = TRUE;
        return S_OK;
    };
    g_QelGlobalData.bCompositionOff = FALSE;
    m_fake.ClearDraws();
    CObList none;
    EXPECT_FALSE(m_pLook->OnNcPaint(&host.frame, none, CRect(0, 0, 0, 0)));
    EXPECT_FALSE(m_pLook->OnNcActivate(&host.frame, TRUE));
    m_pLook->OnActivateApp(&host.frame, TRUE);
    EXPECT_TRUE(WindowParts(m_fake).empty());
    g_QelGlobalData.pfnDwmIsCompositionEnabled = pfnOld;
    g_QelGlobalData.bCompositionOff = bOldOff;
}

// A disabled frame activated is recorded and painted inactive (caption
// state 2); a stay-active frame deactivated stays active (state 1).
TEST_F(ScenicFrame, DisabledAndStayActiveFrames) {
    ASSERT_NE(nullptr, m_pLook);
    ScenicRibbonFrame host;
    CObList none;

    host.frame.EnableWindow(FALSE);
    EXPECT_TRUE(m_pLook->OnNcActivate(&host.frame, TRUE));
    EXPECT_FALSE(m_pLook->GetNcActiveState(&host.frame));
    m_fake.ClearDraws();
    ASSERT_TRUE(m_pLook->OnNcPaint(&host.frame, none, CRect(0, 0, 0, 0)));
    ASSERT_FALSE(WindowParts(m_fake).empty());
    EXPECT_EQ(std::make_pair(1, 2), WindowParts(m_fake).front());
    host.frame.EnableWindow(TRUE);

    host.frame.m_nFlags |= 0x20;  // WF_STAYACTIVE
    EXPECT_TRUE(m_pLook->OnNcActivate(&host.frame, FALSE));
    EXPECT_TRUE(m_pLook->GetNcActiveState(&host.frame));
    m_fake.ClearDraws();
    ASSERT_TRUE(m_pLook->OnNcPaint(&host.frame, none, CRect(0, 0, 0, 0)));
    ASSERT_FALSE(WindowParts(m_fake).empty());
    EXPECT_EQ(std::make_pair(1, 1), WindowParts(m_fake).front());
    host.frame.m_nFlags &= ~0x20;
}

// The themed caption buttons by command, size and kind of caption; the
// state: help 1 active, 4 inactive; others 4 disabled, 1 active, 5
// inactive; pressed 3 and hot 2 over all.
TEST_F(ScenicFrame, ThemedCaptionButtonParts) {
    ASSERT_NE(nullptr, m_pLook);
    struct Case {
        UINT nCommand;
        BOOL bSmall, bMDI, bActive, bEnabled;
        int nState;
        int nPart, nPartState;  // part 0: nothing drawn
    };
    const Case cases[] = {
        // A small caption outside an MDI child: close and restore only.
        {SC_CLOSE, TRUE, FALSE, TRUE, TRUE, 0, 19, 1},
        {SC_RESTORE, TRUE, FALSE, TRUE, TRUE, 0, 21, 1},
        {SC_MINIMIZE, TRUE, FALSE, TRUE, TRUE, 0, 0, 0},
        {SC_MAXIMIZE, TRUE, FALSE, TRUE, TRUE, 0, 0, 0},
        {SC_CONTEXTHELP, TRUE, FALSE, TRUE, TRUE, 0, 0, 0},
        // The normal caption and the MDI child's.
        {SC_CLOSE, FALSE, FALSE, TRUE, TRUE, 0, 18, 1},
        {SC_MINIMIZE, FALSE, FALSE, TRUE, TRUE, 0, 15, 1},
        {SC_MAXIMIZE, FALSE, FALSE, TRUE, TRUE, 0, 17, 1},
        {SC_CONTEXTHELP, FALSE, FALSE, TRUE, TRUE, 0, 23, 1},
        {SC_CLOSE, FALSE, TRUE, TRUE, TRUE, 0, 20, 1},
        {SC_MINIMIZE, FALSE, TRUE, TRUE, TRUE, 0, 16, 1},
        {SC_MAXIMIZE, FALSE, TRUE, TRUE, TRUE, 0, 0, 0},
        {SC_RESTORE, FALSE, TRUE, TRUE, TRUE, 0, 22, 1},
        {SC_CONTEXTHELP, FALSE, TRUE, TRUE, TRUE, 0, 24, 1},
        {SC_MOVE, FALSE, FALSE, TRUE, TRUE, 0, 0, 0},
        // States.
        {SC_CONTEXTHELP, FALSE, FALSE, FALSE, TRUE, 0, 23, 4},
        {SC_CLOSE, FALSE, FALSE, FALSE, TRUE, 0, 18, 5},
        {SC_CLOSE, FALSE, FALSE, TRUE, FALSE, 0, 18, 4},
        {SC_CLOSE, FALSE, FALSE, FALSE, FALSE, 1, 18, 3},
        {SC_MINIMIZE, FALSE, FALSE, TRUE, TRUE, 2, 15, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "command " << c.nCommand << " small " << c.bSmall << " mdi " << c.bMDI << " active "
                     << c.bActive << " enabled " << c.bEnabled << " state " << c.nState);
        DibCanvas canvas(30, 30, RGB(1, 2, 3));
        m_fake.ClearDraws();
        m_pLook->DrawNcButtonThemed(&canvas.cdc(), CRect(2, 2, 26, 24), c.nCommand, c.nState, c.bSmall, c.bActive,
                                    c.bMDI, c.bEnabled);
        const auto parts = WindowParts(m_fake);
        if (c.nPart == 0) {
            EXPECT_TRUE(parts.empty());
            EXPECT_EQ(30 * 30, canvas.Count(RGB(1, 2, 3)));
        } else {
            ASSERT_EQ(1u, parts.size());
            EXPECT_EQ(std::make_pair(c.nPart, c.nPartState), parts[0]);
        }
    }
}

// Without the WINDOW class the buttons are the system's DrawFrameControl
// captions: pixel for pixel, small and MDI changing nothing.
TEST(ScenicFrameClassic, CaptionButtonsWithoutWindowClassAreTheSystems) {
    ScenicScope scope;
    DisplayRecordScope display;
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    FakeThemeData fake({});
    CFixtureScenic* pLook = InstallFixtureScenic(L"MAIN");
    ASSERT_NE(nullptr, pLook);
    struct Case {
        UINT nCommand;
        BOOL bActive, bEnabled;
        int nState;
        UINT nExpected;
    };
    const Case cases[] = {
        {SC_CLOSE, TRUE, TRUE, 0, DFCS_CAPTIONCLOSE},
        {SC_MINIMIZE, FALSE, TRUE, 0, DFCS_CAPTIONMIN | DFCS_INACTIVE},
        {SC_MAXIMIZE, TRUE, TRUE, 1, DFCS_CAPTIONMAX | DFCS_PUSHED},
        {SC_RESTORE, TRUE, TRUE, 2, DFCS_CAPTIONRESTORE | DFCS_HOT},
        {SC_CONTEXTHELP, TRUE, FALSE, 0, DFCS_CAPTIONHELP | DFCS_INACTIVE},
    };
    for (const Case& c : cases)
        for (BOOL bSmall : {FALSE, TRUE})
            for (BOOL bMDI : {FALSE, TRUE}) {
                SCOPED_TRACE(::testing::Message()
                             << "command " << c.nCommand << " small " << bSmall << " mdi " << bMDI);
                DibCanvas drawn(30, 30, RGB(1, 2, 3)), expected(30, 30, RGB(1, 2, 3));
                pLook->DrawNcButtonThemed(&drawn.cdc(), CRect(2, 2, 26, 24), c.nCommand, c.nState, bSmall, c.bActive,
                                          bMDI, c.bEnabled);
                RECT rect = {2, 2, 26, 24};
                ::DrawFrameControl(expected.dc(), &rect, DFC_CAPTION, c.nExpected);
                ::GdiFlush();
                EXPECT_TRUE(drawn.SameColors(expected));
                EXPECT_GT(drawn.CountOther(RGB(1, 2, 3)), 0);
            }
}

// The ribbon caption's title: a short title asked to centre moves to the
// middle of the text rectangle, which ends with the title; a title wider
// than the rectangle keeps the rectangle's right edge and draws nothing past
// it. The title is in the caption text colour while active, the inactive
// caption text colour otherwise; the DC's colour and mode come back.
TEST_F(ScenicFrame, CaptionTitleCentredOrCutAtTheRight) {
    const COLORREF kBack = RGB(1, 2, 3);
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_EQ(gd.clrCaptionText, m_pLook->GetCaptionTextColor(TRUE, TRUE));
    EXPECT_EQ(gd.clrInactiveCaptionText, m_pLook->GetCaptionTextColor(FALSE, TRUE));
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        const COLORREF clrText = bActive ? gd.clrCaptionText : gd.clrInactiveCaptionText;
        ASSERT_NE(kBack, clrText);
        DibCanvas canvas(200, 20, kBack);
        canvas.cdc().SetTextColor(RGB(7, 8, 9));
        canvas.cdc().SetBkMode(OPAQUE);
        const CString strTitle(L"Title");
        const CSize sizeTitle = canvas.cdc().GetTextExtent(strTitle);
        CRect rectText(0, 0, 200, 20);
        m_pLook->DrawNcText(&canvas.cdc(), rectText, strTitle, bActive, FALSE, TRUE, FALSE, 10, QelNoColor);
        EXPECT_EQ((200 - sizeTitle.cx) / 2, rectText.left);
        EXPECT_EQ(rectText.left + sizeTitle.cx, rectText.right);
        EXPECT_GT(canvas.Count(clrText), 0);
        for (int y = 0; y < 20; y++) {
            for (int x = 0; x < rectText.left; x++) ASSERT_EQ(kBack, canvas.Pixel(x, y)) << x << "," << y;
            for (int x = rectText.right; x < 200; x++) ASSERT_EQ(kBack, canvas.Pixel(x, y)) << x << "," << y;
        }
        EXPECT_EQ(RGB(7, 8, 9), canvas.cdc().GetTextColor());
        EXPECT_EQ(OPAQUE, canvas.cdc().GetBkMode());

        DibCanvas narrow(200, 20, kBack);
        CRect rectNarrow(10, 0, 30, 20);
        m_pLook->DrawNcText(&narrow.cdc(), rectNarrow, CString(L"A much longer title"), bActive, FALSE, TRUE, FALSE, 10,
                            QelNoColor);
        EXPECT_EQ(CRect(10, 0, 30, 20), rectNarrow);
        EXPECT_GT(narrow.Count(clrText), 0);
        for (int y = 0; y < 20; y++)
            for (int x = 30; x < 200; x++) ASSERT_EQ(kBack, narrow.Pixel(x, y)) << x << "," << y;
    }
}
