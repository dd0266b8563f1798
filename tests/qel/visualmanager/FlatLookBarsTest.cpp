// Bars, menus, toolbar buttons, docking captions and caption buttons, mini
// frames, the status bar and the desktop alert of the console's theme 25
// (the 2016 look, style 0), drawn with objects of the real classes.
#include "CQelPCaptionButton.h"
#include "CQelPControlBar.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPPopupWindow.h"
#include "CQelPPopupWndButton.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

// The buttons and bars a look is asked about (objects only: the looks ask
// for the class of a button's bar, not for its window).
struct Bars {
    CQelPToolBar toolbar;
    CQelPPopupMenuBar menuBar;
    CQelPStatusBar statusBar;
    CQelPControlBar otherBar;
    CQelPToolbarButton plain{100, 0, NULL, FALSE, TRUE};
    CQelPToolbarMenuButton item;
    CQelPToolbarMenuButton itemWithImage{101, NULL, 3, _T("Item")};

    Bars() {
        plain.OnParentChanged(&toolbar);
        item.OnParentChanged(&menuBar);
        itemWithImage.OnParentChanged(&menuBar);
        plain.m_bHorz = item.m_bHorz = itemWithImage.m_bHorz = TRUE;
    }
};

// A caption button of the given hit code at the origin.
struct CaptionButton : CQelPCaptionButton {
    CaptionButton(UINT nHit, BOOL bPushed, BOOL bFocused) : CQelPCaptionButton(nHit) {
        m_bPushed = bPushed;
        m_bFocused = bFocused;
        Move(CPoint(0, 0));
    }
};

// A bar the looks take for the frame's menu bar: they know it by its class
// name, which this stand-in carries without the menu bar's own state.
class MenuBarStandIn : public CQelPToolBar {
public:
    CRuntimeClass* GetRuntimeClass() const override { return &s_class; }
    static CRuntimeClass s_class;
};

CRuntimeClass MenuBarStandIn::s_class = {
    "CQelPMenuBar", sizeof(MenuBarStandIn), 0xFFFF, NULL, RUNTIME_CLASS(CQelPToolBar), NULL, NULL};

int CountDots(const DibCanvas& canvas, COLORREF clr) { return canvas.Count(clr) / 4; }

class Theme25Bars : public Theme25Test {
protected:
    void SetUp() override {
        Theme25Test::SetUp();
        if (HasFatalFailure()) return;
        // The first menu glyph after the strips were loaded again leaves no
        // pixel under Wine; one drawn here keeps the glyph checks honest.
        DibCanvas canvas(16, 16);
        CQelPMenuImages::DrawCentered(&canvas.cdc(), CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16));
    }
};

}  // namespace

// Menus: face, border, hot and disabled hot items, texts, label, separator
// and the checked image of an item.
TEST_F(Theme25Bars, MenusDrawInTheLightGreys) {
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
    Bars b;
    const CRect rect(0, 0, 40, 20);

    DibCanvas face(40, 20, kUntouched);
    m_pLook->OnFillBarBackground(&face.cdc(), &b.menuBar, rect, CRect(0, 0, 0, 0), FALSE);
    EXPECT_EQ(40 * 20, face.Count(RGB(253, 253, 253)));

    DibCanvas border(40, 20, kUntouched);
    m_pLook->OnDrawMenuBorder(&border.cdc(), NULL, rect);
    EXPECT_RGB(RGB(188, 188, 188), border.Pixel(0, 10));
    EXPECT_RGB(RGB(188, 188, 188), border.Pixel(20, 0));
    EXPECT_RGB(RGB(188, 188, 188), border.Pixel(39, 19));
    EXPECT_RGB(RGB(253, 253, 253), border.Pixel(20, 1));
    EXPECT_RGB(kUntouched, border.Pixel(20, 10));

    // A hot item is narrowed by 2 on each side; a disabled one only framed.
    DibCanvas hot(40, 20, kUntouched);
    COLORREF clrText = QelNoColor;
    m_pLook->OnHighlightMenuItem(&hot.cdc(), &b.item, rect, clrText);
    EXPECT_EQ(36 * 20, hot.Count(RGB(224, 224, 224)));
    EXPECT_RGB(kUntouched, hot.Pixel(1, 10));
    EXPECT_RGB(RGB(224, 224, 224), hot.Pixel(2, 10));
    EXPECT_RGB(RGB(70, 70, 70), clrText);

    b.item.m_nStyle |= TBBS_DISABLED;
    DibCanvas disabledHot(40, 20, kUntouched);
    m_pLook->OnHighlightMenuItem(&disabledHot.cdc(), &b.item, rect, clrText);
    EXPECT_RGB(RGB(212, 212, 212), disabledHot.Pixel(1, 10));
    EXPECT_RGB(RGB(212, 212, 212), disabledHot.Pixel(20, 0));
    EXPECT_RGB(kUntouched, disabledHot.Pixel(0, 10));
    EXPECT_RGB(kUntouched, disabledHot.Pixel(20, 10));
    b.item.m_nStyle &= ~TBBS_DISABLED;

    EXPECT_RGB(RGB(70, 70, 70), m_pLook->GetMenuItemTextColor(&b.item, FALSE, FALSE));
    EXPECT_RGB(RGB(70, 70, 70), m_pLook->GetMenuItemTextColor(&b.item, TRUE, FALSE));
    EXPECT_RGB(RGB(171, 171, 171), m_pLook->GetMenuItemTextColor(&b.item, FALSE, TRUE));

    DibCanvas label(40, 20, kUntouched);
    EXPECT_RGB(RGB(70, 70, 70), m_pLook->OnDrawMenuLabel(&label.cdc(), rect));
    EXPECT_EQ(40 * 20, label.Count(RGB(235, 235, 235)));

    DibCanvas separator(40, 8, kUntouched);
    m_pLook->OnDrawSeparator(&separator.cdc(), &b.menuBar, CRect(0, 0, 40, 8), FALSE);
    EXPECT_GT(separator.Count(RGB(212, 212, 212), CRect(0, 4, 40, 5)), 0);
    EXPECT_EQ(0, separator.CountOther(kUntouched, CRect(0, 0, 40, 4)));

    // A checked item with an image: filled hot, framed pressed; unchecked: nothing.
    DibCanvas image(20, 20, kUntouched);
    m_pLook->OnFillMenuImageRect(&image.cdc(), &b.itemWithImage, CRect(0, 0, 20, 20),
                                 CQelPVisualManager::ButtonsIsRegular);
    m_pLook->OnDrawMenuImageRectBorder(&image.cdc(), &b.itemWithImage, CRect(0, 0, 20, 20),
                                       CQelPVisualManager::ButtonsIsRegular);
    EXPECT_EQ(20 * 20, image.Count(kUntouched));
    b.itemWithImage.m_nStyle |= TBBS_CHECKED;
    m_pLook->OnFillMenuImageRect(&image.cdc(), &b.itemWithImage, CRect(0, 0, 20, 20),
                                 CQelPVisualManager::ButtonsIsRegular);
    m_pLook->OnDrawMenuImageRectBorder(&image.cdc(), &b.itemWithImage, CRect(0, 0, 20, 20),
                                       CQelPVisualManager::ButtonsIsRegular);
    EXPECT_RGB(RGB(197, 197, 197), image.Pixel(0, 0));
    EXPECT_RGB(RGB(197, 197, 197), image.Pixel(19, 10));
    EXPECT_EQ(18 * 18, image.Count(RGB(224, 224, 224)));

    // Bars other than toolbars and menus sit on the face colour.
    DibCanvas other(40, 20, kUntouched);
    m_pLook->OnFillBarBackground(&other.cdc(), &b.otherBar, rect, CRect(0, 0, 0, 0), FALSE);
    EXPECT_EQ(40 * 20, other.Count(RGB(230, 230, 230)));
}

// Toolbars: face, hot, pressed and checked buttons inset by 1, only a checked
// one framed, texts.
TEST_F(Theme25Bars, ToolbarButtonsFillInsideTheirEdge) {
    Bars b;
    const CRect rect(0, 0, 24, 22);

    DibCanvas face(24, 22, kUntouched);
    m_pLook->OnFillBarBackground(&face.cdc(), &b.toolbar, rect, CRect(0, 0, 0, 0), FALSE);
    EXPECT_EQ(24 * 22, face.Count(RGB(239, 239, 239)));

    struct Case {
        const char* name;
        UINT nStyle;
        CQelPVisualManager::QelButtonState state;
        COLORREF clrFill;
        COLORREF clrFrame;  // kUntouched: no frame
    };
    const Case cases[] = {
        {"hot", 0, CQelPVisualManager::ButtonsIsHighlighted, RGB(224, 224, 224), kUntouched},
        {"pressed", TBBS_PRESSED, CQelPVisualManager::ButtonsIsPressed, RGB(197, 197, 197), kUntouched},
        {"checked", TBBS_CHECKED, CQelPVisualManager::ButtonsIsPressed, RGB(222, 222, 222), RGB(222, 222, 222)},
    };
    for (const Case& c : cases) {
        b.plain.m_nStyle = c.nStyle;
        DibCanvas canvas(24, 22, kUntouched);
        m_pLook->OnFillButtonInterior(&canvas.cdc(), &b.plain, rect, c.state);
        m_pLook->OnDrawButtonBorder(&canvas.cdc(), &b.plain, rect, c.state);
        EXPECT_RGB(kUntouched, canvas.Pixel(0, 0)) << c.name;
        EXPECT_RGB(kUntouched, canvas.Pixel(23, 21)) << c.name;
        EXPECT_RGB(c.clrFrame == kUntouched ? c.clrFill : c.clrFrame, canvas.Pixel(1, 1)) << c.name;
        EXPECT_RGB(c.clrFill, canvas.Pixel(12, 11)) << c.name;
        EXPECT_EQ(22 * 20, canvas.Count(c.clrFill)) << c.name;
    }
    b.plain.m_nStyle = 0;
    EXPECT_RGB(RGB(70, 70, 70), m_pLook->GetToolbarButtonTextColor(&b.plain, CQelPVisualManager::ButtonsIsRegular));
    EXPECT_RGB(RGB(70, 70, 70), m_pLook->GetToolbarButtonTextColor(&b.plain, CQelPVisualManager::ButtonsIsHighlighted));
    b.plain.m_nStyle = TBBS_DISABLED;
    EXPECT_RGB(RGB(171, 171, 171), m_pLook->GetToolbarButtonTextColor(&b.plain, CQelPVisualManager::ButtonsIsRegular));
}

// The dotted gripper: 2 x 2 dots every 4 pixels, n = (L - 4) / 4 of them,
// the first (L - 4n) / 2 pixels in.
TEST_F(Theme25Bars, GripperDotsAreCentredOnTheGrip) {
    const COLORREF clrDot = RGB(171, 171, 171);
    struct Case {
        int nLength;
        int nDots;
        int nFirst;
    };
    for (const Case& c : {Case{7, 0, 0}, Case{11, 1, 3}, Case{16, 3, 2}, Case{30, 6, 3}}) {
        DibCanvas canvas(10, c.nLength, kUntouched);
        m_pLook->OnDrawBarGripper(&canvas.cdc(), CRect(0, 0, 10, c.nLength), TRUE, NULL);
        EXPECT_EQ(c.nDots, CountDots(canvas, clrDot)) << "length " << c.nLength;
        if (c.nDots == 0) continue;
        // The grip is the right-most 4 pixels; the dots sit in its first two columns.
        EXPECT_RGB(clrDot, canvas.Pixel(6, c.nFirst)) << "length " << c.nLength;
        EXPECT_RGB(clrDot, canvas.Pixel(7, c.nFirst + 1)) << "length " << c.nLength;
        EXPECT_RGB(kUntouched, canvas.Pixel(6, c.nFirst - 1)) << "length " << c.nLength;
        if (c.nDots > 1) EXPECT_RGB(clrDot, canvas.Pixel(6, c.nFirst + 4)) << "length " << c.nLength;
        EXPECT_EQ(0, canvas.CountOther(kUntouched, CRect(0, 0, 6, c.nLength))) << "length " << c.nLength;
    }
}

// Docking captions: one pixel taller in the face colour, the title in the
// accent text colour when active, text only.
TEST_F(Theme25Bars, DockingCaptionIsFaceColouredWithAnAccentTitle) {
    for (BOOL bActive : {TRUE, FALSE}) {
        DibCanvas canvas(60, 20, kUntouched);
        const COLORREF clrText =
            m_pLook->OnFillDockingBarCaption(&canvas.cdc(), NULL, bActive, CRect(0, 0, 60, 16), CRect(0, 0, 0, 0));
        EXPECT_RGB(bActive ? RGB(13, 100, 200) : RGB(70, 70, 70), clrText);
        EXPECT_EQ(60 * 17, canvas.Count(RGB(230, 230, 230)));
        EXPECT_EQ(60 * 3, canvas.Count(kUntouched));
    }
    // The title is text alone: no gripper dots right of it.
    DibCanvas canvas(120, 16, RGB(230, 230, 230));
    canvas.cdc().SetBkMode(TRANSPARENT);
    canvas.cdc().SetTextColor(RGB(13, 100, 200));
    m_pLook->OnDrawCaptionText(&canvas.cdc(), NULL, TRUE, _T("A"), CRect(0, 0, 120, 16));
    EXPECT_EQ(0, canvas.CountOther(RGB(230, 230, 230), CRect(30, 0, 120, 16)));
    EXPECT_GT(canvas.CountOther(RGB(230, 230, 230), CRect(0, 0, 30, 16)), 0);
    EXPECT_EQ(3, m_pLook->GetDockingCaptionExtraHeight());
}

// Caption buttons: the close button turns red with a white cross; the others
// are lit in the light accent, pushed and lit a tenth darker, and show their
// glyph in the accent text colour while pushed, under the mouse or dropped.
TEST_F(Theme25Bars, CaptionButtonsOfTheDockingCaption) {
    struct Case {
        const char* name;
        UINT nHit;
        BOOL bPushed;
        BOOL bFocused;
        COLORREF clrFill;  // kUntouched: no fill
        COLORREF clrGlyph;
    };
    const COLORREF clrAccentLight = RGB(215, 226, 243);
    const COLORREF clrPushedLit = CQelPDrawManager::DarkenColor(clrAccentLight, 0.1);
    const Case cases[] = {
        {"close hot", HTCLOSE, FALSE, TRUE, RGB(232, 17, 35), RGB(255, 255, 255)},
        {"close pressed", HTCLOSE, TRUE, TRUE, RGB(241, 112, 122), RGB(255, 255, 255)},
        {"close idle", HTCLOSE, FALSE, FALSE, kUntouched, RGB(119, 119, 119)},
        {"pin hot", HTMAXBUTTON, FALSE, TRUE, clrAccentLight, RGB(13, 100, 200)},
        {"pin pushed, lit", HTMAXBUTTON, TRUE, TRUE, clrPushedLit, RGB(13, 100, 200)},
        {"pin pushed", HTMAXBUTTON, TRUE, FALSE, clrAccentLight, RGB(13, 100, 200)},
        {"pin idle", HTMAXBUTTON, FALSE, FALSE, kUntouched, RGB(119, 119, 119)},
    };
    EXPECT_RGB(clrAccentLight, m_pLook->m_clrAccentLight);
    for (const Case& c : cases) {
        CaptionButton button(c.nHit, c.bPushed, c.bFocused);
        const CRect rect = button.GetRect();
        DibCanvas canvas(rect.Width(), rect.Height(), kUntouched);
        m_pLook->OnDrawCaptionButton(&canvas.cdc(), &button, TRUE, TRUE, FALSE, FALSE, -1);
        EXPECT_RGB(c.clrFill, canvas.Pixel(0, 0)) << c.name;
        EXPECT_RGB(c.clrFill, canvas.Pixel(rect.Width() - 1, rect.Height() - 1)) << c.name;
        EXPECT_GT(canvas.Count(c.clrGlyph), 0) << c.name;
    }
}

// Mini frames: the caption in the face colour, the title in the accent text
// colour when active; the border rectangle in the face colour framed in the
// accent while active, else in the menu border colour, the clip region
// removed afterwards.
TEST_F(Theme25Bars, MiniFrameCaptionAndBorder) {
    CQelPMiniFrameWnd frame;
    DibCanvas caption(40, 16, kUntouched);
    EXPECT_RGB(RGB(13, 100, 200), m_pLook->OnFillMiniFrameCaption(&caption.cdc(), CRect(0, 0, 40, 16), &frame, TRUE));
    EXPECT_EQ(40 * 16, caption.Count(RGB(230, 230, 230)));
    EXPECT_RGB(RGB(70, 70, 70), m_pLook->OnFillMiniFrameCaption(&caption.cdc(), CRect(0, 0, 40, 16), &frame, FALSE));

    ASSERT_TRUE(frame.CreateEx(0, _T("STATIC"), _T(""), WS_POPUP, CRect(0, 0, 40, 30), NULL, 0));
    for (BOOL bActive : {TRUE, FALSE}) {
        frame.m_bActive = bActive;
        DibCanvas canvas(40, 30, kUntouched);
        HRGN hClip = ::CreateRectRgn(0, 0, 40, 30);
        ::SelectClipRgn(canvas.dc(), hClip);
        m_pLook->OnDrawMiniFrameBorder(&canvas.cdc(), &frame, CRect(0, 0, 40, 30), CRect(3, 3, 3, 3));
        const COLORREF clrFrame = bActive ? RGB(43, 87, 154) : RGB(188, 188, 188);
        EXPECT_RGB(clrFrame, canvas.Pixel(0, 0));
        EXPECT_RGB(clrFrame, canvas.Pixel(39, 15));
        EXPECT_RGB(RGB(230, 230, 230), canvas.Pixel(1, 15));
        EXPECT_RGB(RGB(230, 230, 230), canvas.Pixel(20, 2));
        // The whole rectangle inside the frame line is the face (the frame
        // paints its caption and client over it), and the clip region is
        // removed.
        EXPECT_EQ(38 * 28, canvas.Count(RGB(230, 230, 230), CRect(1, 1, 39, 29)));
        HRGN hAfter = ::CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(0, ::GetClipRgn(canvas.dc(), hAfter)) << "no clip region";
        ::DeleteObject(hAfter);
        ::DeleteObject(hClip);
    }
    frame.DestroyWindow();
}

// The status bar: light grey, pane texts in the text colour, disabled panes
// grey, no pane border.
TEST_F(Theme25Bars, StatusBarIsLightGreyWithoutPaneBorders) {
    Bars b;
    DibCanvas canvas(60, 20, kUntouched);
    m_pLook->OnFillBarBackground(&canvas.cdc(), &b.statusBar, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0), FALSE);
    EXPECT_EQ(60 * 20, canvas.Count(RGB(241, 241, 241)));

    QelStatusBarPaneInfo pane;
    EXPECT_RGB(RGB(70, 70, 70), m_pLook->GetStatusBarPaneTextColor(&b.statusBar, &pane));
    pane.nStyle = QelPaneDisabled;
    EXPECT_RGB(RGB(171, 171, 171), m_pLook->GetStatusBarPaneTextColor(&b.statusBar, &pane));

    DibCanvas border(30, 20, kUntouched);
    m_pLook->OnDrawStatusBarPaneBorder(&border.cdc(), &b.statusBar, CRect(0, 0, 30, 20), 0, 0);
    EXPECT_EQ(30 * 20, border.Count(kUntouched));
}

// The desktop alert: back and caption light grey, border and the gripper
// dots of a thin caption in the accent, texts and links, caption buttons.
TEST_F(Theme25Bars, DesktopAlertRows) {
    CQelPPopupWindow popup;
    const CRect rect(0, 0, 80, 7);

    DibCanvas back(80, 40, kUntouched);
    m_pLook->OnFillPopupWindowBackground(&back.cdc(), CRect(0, 0, 80, 40));
    EXPECT_EQ(80 * 40, back.Count(RGB(241, 241, 241)));
    m_pLook->OnDrawPopupWindowBorder(&back.cdc(), CRect(0, 0, 80, 40));
    EXPECT_RGB(RGB(43, 87, 154), back.Pixel(0, 20));
    EXPECT_RGB(RGB(43, 87, 154), back.Pixel(79, 39));
    EXPECT_RGB(RGB(43, 87, 154), m_pLook->GetPopupWindowBorderColor());

    popup.SmallCaption = popup.CaptionGripper = FALSE;
    DibCanvas caption(80, 7, kUntouched);
    EXPECT_RGB(RGB(70, 70, 70), m_pLook->OnFillPopupWindowCaption(&caption.cdc(), rect, &popup));
    EXPECT_EQ(80 * 7, caption.Count(RGB(241, 241, 241)));

    popup.SmallCaption = popup.CaptionGripper = TRUE;
    DibCanvas gripper(80, 7, kUntouched);
    m_pLook->OnFillPopupWindowCaption(&gripper.cdc(), rect, &popup);
    EXPECT_GT(gripper.Count(RGB(43, 87, 154)), 0);
    // Seven dots in a row along the middle line.
    int nRuns = 0;
    for (int x = 0; x < 80; x++) {
        const BOOL bDot = gripper.Pixel(x, 3) != RGB(241, 241, 241);
        const BOOL bBefore = x > 0 && gripper.Pixel(x - 1, 3) != RGB(241, 241, 241);
        nRuns += bDot && !bBefore;
    }
    EXPECT_EQ(7, nRuns);

    EXPECT_RGB(RGB(70, 70, 70), m_pLook->GetPopupWindowTextColor(&popup));
    EXPECT_RGB(RGB(70, 70, 70), m_pLook->GetPopupWindowCaptionTextColor(&popup, TRUE));
    EXPECT_RGB(RGB(43, 87, 154), m_pLook->GetPopupWindowLinkTextColor(&popup, FALSE));
    EXPECT_RGB(RGB(13, 100, 200), m_pLook->GetPopupWindowLinkTextColor(&popup, TRUE));

    CQelPPopupWndButton button;
    button.m_bHighlighted = TRUE;
    DibCanvas hot(16, 16, kUntouched);
    EXPECT_TRUE(m_pLook->OnErasePopupWindowButton(&hot.cdc(), CRect(0, 0, 16, 16), &button));
    EXPECT_EQ(16 * 16, hot.Count(RGB(224, 224, 224)));
    button.m_bPushed = TRUE;
    DibCanvas pushed(16, 16, kUntouched);
    EXPECT_TRUE(m_pLook->OnErasePopupWindowButton(&pushed.cdc(), CRect(0, 0, 16, 16), &button));
    EXPECT_EQ(16 * 16, pushed.Count(RGB(197, 197, 197)));
}

// The menu bar: the face colour; a hot or open item in the menu colour inside
// a menu-border frame that stays open towards its menu (here below it).
TEST_F(Theme25Bars, MenuBarItemsOpenTowardsTheirMenu) {
    MenuBarStandIn menuBar;
    const CRect rect(0, 0, 40, 20);
    DibCanvas face(40, 20, kUntouched);
    m_pLook->OnFillBarBackground(&face.cdc(), &menuBar, rect, CRect(0, 0, 0, 0), FALSE);
    EXPECT_EQ(40 * 20, face.Count(RGB(230, 230, 230)));

    CQelPToolbarMenuButton item;
    item.OnParentChanged(&menuBar);
    item.m_bHorz = TRUE;
    CQelPPopupMenu menu;
    menu.m_iDropDirection = 1;
    for (BOOL bOpen : {FALSE, TRUE}) {
        item.m_pPopupMenu = bOpen ? &menu : NULL;
        DibCanvas canvas(40, 20, kUntouched);
        m_pLook->OnFillButtonInterior(&canvas.cdc(), &item, rect, CQelPVisualManager::ButtonsIsHighlighted);
        EXPECT_RGB(RGB(188, 188, 188), canvas.Pixel(0, 10)) << (bOpen ? "open" : "hot");
        EXPECT_RGB(RGB(188, 188, 188), canvas.Pixel(20, 0)) << (bOpen ? "open" : "hot");
        EXPECT_RGB(RGB(253, 253, 253), canvas.Pixel(20, 10)) << (bOpen ? "open" : "hot");
        // Open: the bottom row towards the menu is the menu colour, not the frame.
        EXPECT_RGB(bOpen ? RGB(253, 253, 253) : RGB(188, 188, 188), canvas.Pixel(20, 19)) << (bOpen ? "open" : "hot");
    }
    item.m_pPopupMenu = NULL;
}

// A library frame painted once by the non-client slot: beside a visible
// status bar (control id 0xE801) the border ring takes the status bar's
// colour inside the outline, above it the face colour.
TEST_F(Theme25Bars, FrameBorderBesideAVisibleStatusBar) {
    TestWindow window(0, true);
    HWND hWnd = window.Hwnd();
    CRect rectClient;
    ::GetClientRect(hWnd, &rectClient);
    CQelPStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE,
                                 CRect(0, rectClient.bottom - 20, rectClient.right, rectClient.bottom), window.Wnd(),
                                 0xE801));
    CRect rectWindow, rectStatus;
    ::GetWindowRect(hWnd, &rectWindow);
    statusBar.GetWindowRect(&rectStatus);
    rectStatus.OffsetRect(-rectWindow.TopLeft());
    CRect rectInner = rectClient;
    window.Wnd()->ClientToScreen(rectInner);
    rectInner.OffsetRect(-rectWindow.TopLeft());
    ASSERT_GE(rectInner.left, 2) << "the ring must be visible beside the client area";

    CObList none;
    ASSERT_TRUE(m_pLook->OnNcPaint(window.Wnd(), none, CRect(0, 0, 0, 0)));
    HDC hdc = ::GetWindowDC(hWnd);
    ASSERT_TRUE(hdc != NULL);
    const int yBeside = rectStatus.top + rectStatus.Height() / 2;
    const int yAbove = rectStatus.top - 5;
    EXPECT_RGB(RGB(13, 100, 200), ::GetPixel(hdc, 0, yBeside));
    EXPECT_RGB(RGB(241, 241, 241), ::GetPixel(hdc, 1, yBeside));
    EXPECT_RGB(RGB(241, 241, 241), ::GetPixel(hdc, rectWindow.Width() - 2, yBeside));
    EXPECT_RGB(RGB(230, 230, 230), ::GetPixel(hdc, 1, yAbove));
    EXPECT_RGB(RGB(13, 100, 200), ::GetPixel(hdc, rectWindow.Width() / 2, rectWindow.Height() - 1));
    ::ReleaseDC(hWnd, hdc);
    statusBar.DestroyWindow();
}

namespace {

// The menu titles of themes 25 (the 2016 look, style 0) and 17 (the VS2012
// look, dark style), installed as the application's theme switch does.
class MenuTitleTest : public FlatLookTest {
protected:
    static CQelPVisualManager* SelectTheme(int nTheme) {
        if (nTheme == 25) return SelectTheme2016(0);
        CQelPVisualManagerVS2012::SetStyle(QelVS2012Dark);
        return Install(RUNTIME_CLASS(CQelPVisualManagerVS2012));
    }
};

}  // namespace

// A plain menu-bar title (command 0, opening a menu) at rest: no box around
// it and no drop-down arrow beside it. Its text is empty, so that every
// pixel drawn would be a box or an arrow.
TEST_F(MenuTitleTest, APlainTitleAtRestHasNoBoxAndNoArrowInThemes25And17) {
    for (int nTheme : {25, 17}) {
        SCOPED_TRACE(::testing::Message() << "theme " << nTheme);
        Reset();
        ASSERT_NE(nullptr, SelectTheme(nTheme));
        CQelPMenuBar menuBar;
        HMENU hFile = ::CreatePopupMenu();
        ::AppendMenuW(hFile, MF_STRING, 0xE100, L"New");
        CQelPToolbarMenuButton title(0, hFile, -1, L"");
        ::DestroyMenu(hFile);
        title.OnParentChanged(&menuBar);
        title.m_bHorz = TRUE;
        const CRect rect(0, 0, 40, 20);
        title.SetRect(rect);
        DibCanvas canvas(40, 20, kUntouched);
        title.OnDraw(&canvas.cdc(), rect, NULL, TRUE, FALSE, FALSE, TRUE, TRUE);
        EXPECT_EQ(40 * 20, canvas.Count(kUntouched)) << "a box or an arrow was drawn";
    }
}
