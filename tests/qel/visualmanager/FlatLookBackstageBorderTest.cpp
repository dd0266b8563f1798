// The flat looks' non-client paint of a frame whose ribbon bar shows its
// backstage view without drawing the frame caption: the border beside the
// status bar keeps the face colour while the backstage view is shown, and
// the left border beside the backstage's command column takes the ribbon
// background, as under a ribbon caption.
#include "CQelPFrameWnd.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPStatusBar.h"
#include "FlatLookFixture.h"
#include "TestWindow.h"

using namespace flatlook;

namespace flatbackstageborder {

const COLORREF kFace = RGB(230, 230, 230);
const COLORREF kRibbonBack = RGB(43, 87, 154);

// A visible library frame with a caption in a visible host window.
class CaptionFrame : public CQelPFrameWnd {
public:
    explicit CaptionFrame(CWnd* pHost) {
        EXPECT_TRUE(CreateEx(0, AfxRegisterWndClass(0), _T("frame"),
                             WS_CHILD | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_VISIBLE, CRect(10, 10, 310, 210),
                             pHost, 0));
    }
    ~CaptionFrame() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }

protected:
    void PostNcDestroy() override {}
};

// The ribbon's backstage category: its first panel is a backstage view panel.
class FileCategory : public CQelPRibbonCategory {
public:
    explicit FileCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, L"File") {
        CQelPRibbonBackstageViewPanel* pPanel = new CQelPRibbonBackstageViewPanel;
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
    }
};

class FlatLookBackstageBorder : public Theme25Test {};

TEST_F(FlatLookBackstageBorder, FrameWithoutRibbonCaption) {
    PopupHost host(0, 0, 400, 300);
    CaptionFrame frame(&host);
    HWND hWnd = frame.GetSafeHwnd();
    ASSERT_TRUE(hWnd != NULL && ::IsWindowVisible(hWnd));
    CQelPRibbonBar ribbon;
    ribbon.SetReplaceFrameCaption(FALSE);
    ASSERT_TRUE(ribbon.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 40), &frame, 1));
    FileCategory file(&ribbon);
    ribbon.SetSecondApplicationCategory(&file);
    ribbon.SetBackstageViewOpen(TRUE);
    frame.m_Impl.m_pRibbonBar = &ribbon;
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    CQelPStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE,
                                 CRect(0, rectClient.bottom - 20, rectClient.right, rectClient.bottom), &frame,
                                 0xE801));
    CRect rectWindow, rectStatus;
    ::GetWindowRect(hWnd, &rectWindow);
    statusBar.GetWindowRect(&rectStatus);
    rectStatus.OffsetRect(-rectWindow.TopLeft());
    const int cx = rectWindow.Width();
    const int yBeside = rectStatus.top + rectStatus.Height() / 2;
    const int yMiddle = rectWindow.Height() / 2;

    const struct {
        const char* name;
        BOOL bBackstage;
        int nCommands;
        BOOL bStatusColourBeside;  // the border beside the status bar in its colour
        COLORREF clrLeftMiddle;    // the left border halfway down
    } cases[] = {
        {"ribbon", FALSE, 40, TRUE, kFace},
        {"backstage, no command column", TRUE, 0, FALSE, kFace},
        {"backstage with its command column", TRUE, 40, FALSE, kRibbonBack},
    };
    CObList none;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ribbon.SetBackstageCommandsWidth(c.nCommands);
        ribbon.OnBackstageViewShow(c.bBackstage);
        ASSERT_EQ(c.bBackstage, ribbon.IsBackstageViewShown());
        ASSERT_TRUE(m_pLook->OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
        HDC hdc = ::GetWindowDC(hWnd);
        ASSERT_TRUE(hdc != NULL);
        if (c.bStatusColourBeside) {
            EXPECT_NE(Rgb(kFace), Rgb(::GetPixel(hdc, cx - 2, yBeside)));
        } else {
            EXPECT_RGB(kFace, ::GetPixel(hdc, cx - 2, yBeside));
        }
        EXPECT_RGB(c.clrLeftMiddle, ::GetPixel(hdc, 1, yMiddle));
        EXPECT_RGB(kFace, ::GetPixel(hdc, cx - 2, yMiddle));
        ::ReleaseDC(hWnd, hdc);
    }
    ribbon.OnBackstageViewShow(FALSE);
    ribbon.SetBackstageViewOpen(FALSE);
    ribbon.SetSecondApplicationCategory(NULL);
    frame.m_Impl.m_pRibbonBar = NULL;
    statusBar.DestroyWindow();
    ribbon.DestroyWindow();
}

}  // namespace flatbackstageborder
