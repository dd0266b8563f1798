// The owner-drawn caption and border of frames and dialogs as the console's
// theme 25 (2016 look, style 0) paints them: the caption drawn off-screen,
// its buttons and title, the non-client painting of a visible window and of
// a property sheet with its header band in the frame, the non-client active
// state, and the gates at low colour and high contrast.
#include <string>

#include "CQelPFrameCaptionButton.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuImages.h"
#include "CQelPPropertySheet.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

const COLORREF kCaption = RGB(43, 87, 154);
const COLORREF kBorderActive = RGB(13, 100, 200);
const COLORREF kBorderInactive = RGB(131, 131, 131);
const COLORREF kTitleActive = RGB(253, 253, 253);
const COLORREF kTitleInactive = RGB(205, 205, 205);

// The caption buttons of a caption list; the list owns nothing.
struct ButtonList {
    ~ButtonList() {
        for (POSITION pos = list.GetHeadPosition(); pos != NULL;) delete list.GetNext(pos);
    }
    CQelPFrameCaptionButton* Add(UINT nHit, const CRect& rect) {
        CQelPFrameCaptionButton* pButton = new CQelPFrameCaptionButton(nHit);
        pButton->SetRect(rect);
        list.AddTail(pButton);
        return pButton;
    }
    CObList list;
};

// A visible library frame of class T with a caption, placed in a visible
// host window (so that its non-client area can be painted and read back),
// destroyed with the object.
template <class T>
class VisibleFrame : public T {
public:
    explicit VisibleFrame(CWnd* pHost) {
        EXPECT_TRUE(this->CreateEx(0, AfxRegisterWndClass(0), _T("frame"),
                                   WS_CHILD | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_VISIBLE,
                                   CRect(10, 10, 310, 210), pHost, 0));
    }
    ~VisibleFrame() override {
        if (this->GetSafeHwnd() != NULL) this->DestroyWindow();
    }

protected:
    void PostNcDestroy() override {}
};

// A ribbon bar (a plain child window) that replaces its frame's caption,
// with a caption height and hide flags the test sets.
class CaptionRibbon : public CQelPRibbonBar {
public:
    CaptionRibbon(CWnd* pFrame, int nCaptionHeight) {
        SetReplaceFrameCaption(TRUE);
        EXPECT_TRUE(CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 40), pFrame, 1));
        m_nCaptionHeight = nCaptionHeight;
    }
};

// A backstage category: its first panel is a backstage view panel.
class BackstageCategory : public CQelPRibbonCategory {
public:
    explicit BackstageCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, L"File") {
        CQelPRibbonBackstageViewPanel* pPanel = new CQelPRibbonBackstageViewPanel;
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
    }
};

// A ribbon status bar whose extended area the test sets (empty: none).
class ExtendedStatusBar : public CQelPRibbonStatusBar {
public:
    BOOL GetExtendedArea(CRect& rect) const override {
        rect = m_rectExtended;
        return !m_rectExtended.IsRectEmpty();
    }
    CRect m_rectExtended;
};

}  // namespace

class FlatLookCaption : public Theme25Test {
protected:
    void SetUp() override {
        Theme25Test::SetUp();
        if (HasFatalFailure()) return;
        // The first menu glyph after the strips were loaded again leaves no
        // pixel under Wine; one drawn here keeps the glyph checks honest.
        DibCanvas canvas(16, 16);
        CQelPMenuImages::DrawCentered(&canvas.cdc(), CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16));
        m_nCaption = ::GetSystemMetrics(SM_CYCAPTION);
    }

    int m_nCaption = 0;
};

TEST_F(FlatLookCaption, CaptionFillAndBorderActiveAndInactive) {
    struct Case {
        BOOL bActive;
        COLORREF clrBorder;
    };
    const Case cases[] = {{TRUE, kBorderActive}, {FALSE, kBorderInactive}};
    const int cy = m_nCaption + 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bActive ? "active" : "inactive");
        DibCanvas canvas(200, cy, RGB(0, 0, 0));
        CObList none;
        m_pLook->OnDrawFrameCaption(&canvas.cdc(), CRect(0, 0, 200, cy), WS_CAPTION, 0, CString(), NULL, c.bActive,
                                    none, CSize(3, 3));
        EXPECT_RGB(kCaption, canvas.Pixel(100, cy / 2));
        EXPECT_RGB(kCaption, canvas.Pixel(100, 0)) << "the frame starts one pixel down";
        EXPECT_RGB(c.clrBorder, canvas.Pixel(100, 1));
        EXPECT_RGB(c.clrBorder, canvas.Pixel(0, cy / 2));
        EXPECT_RGB(c.clrBorder, canvas.Pixel(199, cy / 2));
        EXPECT_RGB(c.clrBorder, canvas.Pixel(100, cy - 1));
    }
}

// The caption is copied to the target at the rectangle's position and
// touches nothing else.
TEST_F(FlatLookCaption, CaptionIsCopiedAtItsRectangle) {
    const int cy = m_nCaption + 4;
    DibCanvas canvas(220, cy + 20, RGB(0, 0, 0));
    CObList none;
    m_pLook->OnDrawFrameCaption(&canvas.cdc(), CRect(10, 20, 210, 20 + cy), WS_CAPTION, 0, CString(), NULL, TRUE, none,
                                CSize(3, 3));
    EXPECT_RGB(RGB(0, 0, 0), canvas.Pixel(5, 25));
    EXPECT_RGB(RGB(0, 0, 0), canvas.Pixel(100, 10));
    EXPECT_RGB(kBorderActive, canvas.Pixel(10, 20 + cy / 2));
    EXPECT_RGB(kCaption, canvas.Pixel(100, 20 + cy / 2));
}

TEST_F(FlatLookCaption, CaptionButtonsByState) {
    struct Case {
        UINT nHit;
        BOOL bPressed;
        BOOL bHighlighted;
        COLORREF clrFill;
        const char* pszName;
    };
    const Case cases[] = {
        {QelCaptionHitClose, FALSE, TRUE, RGB(232, 17, 35), "close hot"},
        {QelCaptionHitClose, TRUE, TRUE, RGB(241, 112, 122), "close pressed"},
        {QelCaptionHitMinimize, FALSE, TRUE, RGB(49, 100, 177), "minimize hot"},
        {QelCaptionHitMinimize, TRUE, TRUE, RGB(43, 79, 133), "minimize pressed"},
        {QelCaptionHitMaximize, FALSE, TRUE, RGB(49, 100, 177), "maximize hot"},
        {QelCaptionHitMaximize, FALSE, FALSE, kCaption, "maximize idle"},
        {QelCaptionHitMinimize, TRUE, FALSE, kCaption, "pressed but not under the mouse"},
    };
    const int cy = m_nCaption + 4;
    const CRect rectButton(160, 3, 196, cy - 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ButtonList buttons;
        CQelPFrameCaptionButton* pButton = buttons.Add(c.nHit, rectButton);
        pButton->m_bPressed = c.bPressed;
        pButton->m_bHighlighted = c.bHighlighted;
        DibCanvas canvas(200, cy, RGB(0, 0, 0));
        m_pLook->OnDrawFrameCaption(&canvas.cdc(), CRect(0, 0, 200, cy), WS_CAPTION, 0, CString(), NULL, TRUE,
                                    buttons.list, CSize(3, 3));
        EXPECT_RGB(c.clrFill, canvas.Pixel(rectButton.left, rectButton.top));
        EXPECT_RGB(c.clrFill, canvas.Pixel(rectButton.right - 1, rectButton.bottom - 1));
        // Every glyph of theme 25's active caption is white.
        EXPECT_GT(canvas.Count(RGB(255, 255, 255), rectButton), 0);
    }
}

TEST_F(FlatLookCaption, TitleColoursAndPlace) {
    struct Case {
        BOOL bActive;
        COLORREF clrTitle;
        COLORREF clrOther;
    };
    const Case cases[] = {{TRUE, kTitleActive, kTitleInactive}, {FALSE, kTitleInactive, kTitleActive}};
    const int cy = m_nCaption + 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bActive ? "active" : "inactive");
        ButtonList buttons;
        buttons.Add(QelCaptionHitClose, CRect(160, 3, 196, cy - 1));
        DibCanvas canvas(200, cy, RGB(0, 0, 0));
        m_pLook->OnDrawFrameCaption(&canvas.cdc(), CRect(0, 0, 200, cy), WS_CAPTION, 0,
                                    CString(_T("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW")), NULL, c.bActive, buttons.list,
                                    CSize(3, 3));
        // The title starts 4 pixels after the border and ends before the
        // leftmost button.
        EXPECT_GT(canvas.Count(c.clrTitle, CRect(7, 0, 159, cy)), 0);
        EXPECT_EQ(0, canvas.Count(c.clrTitle, CRect(0, 0, 7, cy)));
        EXPECT_EQ(0, canvas.Count(c.clrTitle, CRect(159, 0, 200, cy)));
        EXPECT_EQ(0, canvas.Count(c.clrOther, CRect(0, 0, 200, cy)));
    }
    EXPECT_RGB(kTitleActive, m_pLook->GetDialogTextColor(TRUE, TRUE));
    EXPECT_RGB(kTitleInactive, m_pLook->GetDialogTextColor(FALSE, TRUE));
}

TEST_F(FlatLookCaption, CaptionTextOverridesAndTheHelpButton) {
    CQelPVisualManagerVS2012::m_clrCaptionTextOverride = RGB(1, 2, 3);
    CQelPVisualManagerVS2012::m_clrCaptionTextInactiveOverride = QelNoColor;
    EXPECT_RGB(RGB(1, 2, 3), m_pLook->GetDialogTextColor(TRUE, FALSE));
    EXPECT_RGB(RGB(1, 2, 3), m_pLook->GetDialogTextColor(FALSE, FALSE));
    CQelPVisualManagerVS2012::m_clrCaptionTextInactiveOverride = RGB(4, 5, 6);
    EXPECT_RGB(RGB(4, 5, 6), m_pLook->GetDialogTextColor(FALSE, FALSE));
    CQelPVisualManagerVS2012::m_clrCaptionTextOverride = QelNoColor;
    CQelPVisualManagerVS2012::m_clrCaptionTextInactiveOverride = QelNoColor;

    // The help button of an inactive caption shows a light grey "?".
    DibCanvas canvas(30, 30, kCaption);
    m_pLook->OnDrawFrameCaptionButton(&canvas.cdc(), CRect(0, 0, 30, 30), SC_CONTEXTHELP, 0, FALSE, FALSE, FALSE, TRUE);
    EXPECT_GT(canvas.Count(RGB(192, 192, 192), CRect(0, 0, 30, 30)), 0);
}

// The non-client area of a visible window painted once by slot 331: the
// caption band in the caption colour and the one-pixel frame around it.
TEST_F(FlatLookCaption, NonClientPaintOfAVisibleWindow) {
    TestWindow window(0, true);
    HWND hWnd = window.Hwnd();
    ASSERT_TRUE(::IsWindowVisible(hWnd));
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    const int cx = rectWindow.Width();
    const int cy = rectWindow.Height();
    ASSERT_GT(cy, m_nCaption + 10);

    CObList none;
    ASSERT_TRUE(m_pLook->OnNcPaint(window.Wnd(), none, CRect(0, 0, 0, 0)));
    HDC hdc = ::GetWindowDC(hWnd);
    ASSERT_TRUE(hdc != NULL);
    // The window is active by default (no state stored yet).
    EXPECT_RGB(kCaption, ::GetPixel(hdc, cx - 20, 2 + m_nCaption / 2));
    EXPECT_RGB(kBorderActive, ::GetPixel(hdc, 0, cy / 2));
    EXPECT_RGB(kBorderActive, ::GetPixel(hdc, cx - 1, cy / 2));
    EXPECT_RGB(kBorderActive, ::GetPixel(hdc, cx / 2, cy - 1));
    ::ReleaseDC(hWnd, hdc);

    // Inactive: the border turns grey; the caption keeps its fill.
    EXPECT_TRUE(m_pLook->OnNcActivate(window.Wnd(), FALSE));
    ASSERT_TRUE(m_pLook->OnNcPaint(window.Wnd(), none, CRect(0, 0, 0, 0)));
    hdc = ::GetWindowDC(hWnd);
    EXPECT_RGB(kCaption, ::GetPixel(hdc, cx - 20, 2 + m_nCaption / 2));
    EXPECT_RGB(kBorderInactive, ::GetPixel(hdc, 0, cy / 2));
    ::ReleaseDC(hWnd, hdc);
}

// A property sheet whose header band lies in the frame gets the band below
// the caption filled as the sheet's background (slot 166: the theme face,
// (230)) inside the outline; without that header the border ring keeps the
// dialog colour (241).
TEST_F(FlatLookCaption, PropertySheetHeaderBandInTheFrame) {
    DialogTemplate tmpl(L"Page", 120, 60, WS_CHILD | DS_CONTROL);
    CQelPPropertyPage page;
    page.ConstructIndirect(tmpl.get(), L"Page");
    CQelPPropertySheet sheet(L"Sheet");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    HWND hWnd = sheet.GetSafeHwnd();
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(&sheet);
    const int yBand = m_nCaption + sizeBorder.cy + 3;
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    ASSERT_GT(rectWindow.Height(), yBand + 10);
    ASSERT_GE(sizeBorder.cx, 2) << "the ring must be visible beside the client area";

    struct Case {
        BOOL bHeader;
        COLORREF clrRing;
        const char* pszName;
    };
    const Case cases[] = {{FALSE, RGB(241, 241, 241), "no header"}, {TRUE, RGB(230, 230, 230), "header in the frame"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        sheet.HeaderHeight = c.bHeader ? 20 : 0;
        sheet.HeaderOnGlass = c.bHeader;
        CObList none;
        ASSERT_TRUE(m_pLook->OnNcPaint(&sheet, none, CRect(0, 0, 0, 0)));
        HDC hdc = ::GetWindowDC(hWnd);
        ASSERT_TRUE(hdc != NULL);
        EXPECT_RGB(c.clrRing, ::GetPixel(hdc, 1, yBand));
        EXPECT_RGB(kBorderActive, ::GetPixel(hdc, 0, yBand));
        EXPECT_RGB(RGB(241, 241, 241), ::GetPixel(hdc, 1, yBand + 20)) << "below the band";
        ::ReleaseDC(hWnd, hdc);
    }
    sheet.HeaderHeight = 0;
    sheet.HeaderOnGlass = FALSE;
    sheet.DestroyWindow();
}

// Slots 330 and 332 keep the non-client state: a disabled window is never
// active, a window flagged to stay active always is.
TEST_F(FlatLookCaption, NonClientActiveState) {
    TestWindow window;
    CWnd* pWnd = window.Wnd();
    EXPECT_FALSE(m_pLook->OnNcActivate(NULL, TRUE));

    EXPECT_TRUE(m_pLook->OnNcActivate(pWnd, FALSE));
    EXPECT_FALSE(m_pLook->GetNcActiveState(pWnd));
    EXPECT_TRUE(m_pLook->OnNcActivate(pWnd, TRUE));
    EXPECT_TRUE(m_pLook->GetNcActiveState(pWnd));

    pWnd->m_nFlags |= WF_STAYACTIVE;
    EXPECT_TRUE(m_pLook->OnNcActivate(pWnd, FALSE));
    EXPECT_TRUE(m_pLook->GetNcActiveState(pWnd));
    pWnd->m_nFlags &= ~WF_STAYACTIVE;

    ::EnableWindow(window.Hwnd(), FALSE);
    EXPECT_TRUE(m_pLook->OnNcActivate(pWnd, TRUE));
    EXPECT_FALSE(m_pLook->GetNcActiveState(pWnd));
    m_pLook->OnActivateApp(pWnd, TRUE);
    EXPECT_FALSE(m_pLook->GetNcActiveState(pWnd));
    ::EnableWindow(window.Hwnd(), TRUE);
    m_pLook->OnActivateApp(pWnd, TRUE);
    EXPECT_TRUE(m_pLook->GetNcActiveState(pWnd));
    m_pLook->OnActivateApp(pWnd, FALSE);
    EXPECT_FALSE(m_pLook->GetNcActiveState(pWnd));
}

// At 8 bits per pixel and under high contrast the frame is the system's:
// nothing is owner-drawn and the caption text takes the base colour.
TEST_F(FlatLookCaption, GatesFailAtLowColourAndHighContrast) {
    TestWindow window(0, true);
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "8 bpp" : "high contrast");
        ScopedDisplay display(nCase == 0 ? 8 : 32, nCase == 1);
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        ASSERT_FALSE(CQelPVisualManagerXP::IsFlatColorDisplay());
        EXPECT_FALSE(pLook->IsOwnerDrawnFrame());
        CObList none;
        EXPECT_FALSE(pLook->OnNcPaint(window.Wnd(), none, CRect(0, 0, 0, 0)));
        EXPECT_RGB(g_QelGlobalData.clrWindowText, pLook->GetDialogTextColor(TRUE, TRUE));
        CQelPVisualManager::DestroyInstance();
    }
}

// A frame whose caption its ribbon bar draws gets the status bar's colour
// in the border beside a visible status bar too, except while the ribbon
// shows its backstage view.
TEST_F(FlatLookCaption, RibbonFramesArePaintedWithTheirStatusBar) {
    PopupHost host(0, 0, 400, 300);
    VisibleFrame<CQelPFrameWnd> frame(&host);
    HWND hWnd = frame.GetSafeHwnd();
    ASSERT_TRUE(hWnd != NULL && ::IsWindowVisible(hWnd));
    CQelPRibbonBar ribbon;
    ribbon.SetReplaceFrameCaption(TRUE);
    ASSERT_TRUE(ribbon.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 40), &frame, 1));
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
    const int yAbove = rectStatus.top - 5;

    CObList none;
    for (BOOL bBackstage : {FALSE, TRUE}) {
        SCOPED_TRACE(bBackstage ? "backstage" : "ribbon");
        ribbon.OnBackstageViewShow(bBackstage);
        ASSERT_TRUE(m_pLook->OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
        HDC hdc = ::GetWindowDC(hWnd);
        ASSERT_TRUE(hdc != NULL);
        const COLORREF clrBeside = bBackstage ? RGB(230, 230, 230) : RGB(241, 241, 241);
        EXPECT_RGB(RGB(230, 230, 230), ::GetPixel(hdc, 1, yAbove));
        EXPECT_RGB(clrBeside, ::GetPixel(hdc, 1, yBeside));
        EXPECT_RGB(clrBeside, ::GetPixel(hdc, cx - 2, yBeside));
        EXPECT_RGB(kBorderActive, ::GetPixel(hdc, 0, yBeside));
        ::ReleaseDC(hWnd, hdc);
    }
    ribbon.OnBackstageViewShow(FALSE);
    frame.m_Impl.m_pRibbonBar = NULL;
    statusBar.DestroyWindow();
    ribbon.DestroyWindow();
}

// The library's own frames, SDI and MDI, painted by the non-client slot:
// caption, outline, the 3 x 3 border ring in the face colour and, beside a
// visible status bar, the status bar's colour inside the outline; once
// deactivated the outline turns grey.
TEST_F(FlatLookCaption, LibraryFramesArePaintedWithTheirStatusBar) {
    PopupHost host(0, 0, 400, 300);
    VisibleFrame<CQelPFrameWnd> sdi(&host);
    VisibleFrame<CQelPMDIFrameWnd> mdi(&host);
    for (CWnd* pFrame : {(CWnd*)&sdi, (CWnd*)&mdi}) {
        SCOPED_TRACE(pFrame->GetRuntimeClass()->m_lpszClassName);
        HWND hWnd = pFrame->GetSafeHwnd();
        ASSERT_TRUE(hWnd != NULL && ::IsWindowVisible(hWnd));
        CRect rectClient;
        pFrame->GetClientRect(&rectClient);
        CQelPStatusBar statusBar;
        ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE,
                                     CRect(0, rectClient.bottom - 20, rectClient.right, rectClient.bottom), pFrame,
                                     0xE801));
        CRect rectWindow, rectStatus;
        ::GetWindowRect(hWnd, &rectWindow);
        statusBar.GetWindowRect(&rectStatus);
        rectStatus.OffsetRect(-rectWindow.TopLeft());
        const int cx = rectWindow.Width(), cy = rectWindow.Height();

        CObList none;
        ASSERT_TRUE(m_pLook->OnNcPaint(pFrame, none, CRect(0, 0, 0, 0)));
        HDC hdc = ::GetWindowDC(hWnd);
        ASSERT_TRUE(hdc != NULL);
        const int yBeside = rectStatus.top + rectStatus.Height() / 2;
        const int yAbove = rectStatus.top - 5;
        EXPECT_RGB(kCaption, ::GetPixel(hdc, cx - 20, 2 + m_nCaption / 2));
        EXPECT_RGB(kBorderActive, ::GetPixel(hdc, 0, yAbove));
        EXPECT_RGB(kBorderActive, ::GetPixel(hdc, cx - 1, yAbove));
        EXPECT_RGB(kBorderActive, ::GetPixel(hdc, cx / 2, cy - 1));
        EXPECT_RGB(RGB(230, 230, 230), ::GetPixel(hdc, 1, yAbove));
        EXPECT_RGB(RGB(230, 230, 230), ::GetPixel(hdc, 2, yAbove));
        EXPECT_RGB(RGB(241, 241, 241), ::GetPixel(hdc, 1, yBeside));
        EXPECT_RGB(RGB(241, 241, 241), ::GetPixel(hdc, cx - 2, yBeside));
        EXPECT_RGB(kBorderActive, ::GetPixel(hdc, 0, yBeside));
        ::ReleaseDC(hWnd, hdc);

        // Deactivated (an MDI frame also redraws its children): grey outline.
        EXPECT_TRUE(m_pLook->OnNcActivate(pFrame, FALSE));
        ASSERT_TRUE(m_pLook->OnNcPaint(pFrame, none, CRect(0, 0, 0, 0)));
        hdc = ::GetWindowDC(hWnd);
        EXPECT_RGB(kBorderInactive, ::GetPixel(hdc, 0, yAbove));
        EXPECT_RGB(kBorderInactive, ::GetPixel(hdc, 0, yBeside));
        EXPECT_RGB(RGB(241, 241, 241), ::GetPixel(hdc, 1, yBeside));
        ::ReleaseDC(hWnd, hdc);
        EXPECT_TRUE(m_pLook->OnNcActivate(pFrame, TRUE));
        statusBar.DestroyWindow();
    }
}

// A frame whose caption its ribbon draws: the caption band is the vertical
// border (3) plus the ribbon's caption height, in the ribbon's caption colour
// (the accent); below it the border ring in the face colour. While the
// ribbon hides everything (hide flag 0x2) the band is left out and only a
// band of the ribbon's own caption height takes the ribbon colour. With the
// backstage view shown the band takes the face, except over the border and
// the backstage's command column (the ribbon background, the accent), and
// the left border beside the column takes the ribbon background too.
TEST_F(FlatLookCaption, RibbonCaptionBandAndBackstageColumn) {
    const int kRibbonCaption = 6;  // the band: rows 0..8
    const int kCommands = 40;      // the backstage's command column
    const COLORREF kFace = RGB(230, 230, 230);
    struct Case {
        const char* name;
        DWORD dwHideFlags;
        BOOL bBackstage;
        COLORREF clrMiddleRow5;  // x = middle, y = 5: inside both bands
        COLORREF clrMiddleRow7;  // x = middle, y = 7: the band of border + caption only
        COLORREF clrColumnRow7;  // x = 3 + 20, y = 7: over the command column
        COLORREF clrBelowBand;   // x = middle, y = 11
        COLORREF clrLeftBorder;  // x = 1, low in the left border
    };
    const Case cases[] = {
        {"ribbon", 0, FALSE, kCaption, kCaption, kCaption, kFace, kFace},
        {"hidden ribbon", 0x2, FALSE, kCaption, kFace, kFace, kFace, kFace},
        {"backstage", 0, TRUE, kFace, kFace, kCaption, kFace, kCaption},
        {"hidden ribbon, backstage", 0x2, TRUE, kFace, kFace, kCaption, kFace, kCaption},
    };
    PopupHost host(0, 0, 400, 300);
    VisibleFrame<CQelPFrameWnd> frame(&host);
    HWND hWnd = frame.GetSafeHwnd();
    ASSERT_TRUE(hWnd != NULL && ::IsWindowVisible(hWnd));
    CaptionRibbon ribbon(&frame, kRibbonCaption);
    BackstageCategory backstage(&ribbon);
    ribbon.SetSecondApplicationCategory(&backstage);
    ribbon.SetBackstageViewOpen(TRUE);
    ribbon.SetBackstageCommandsWidth(kCommands);
    ASSERT_EQ(kCommands, ribbon.GetBackstageCommandsWidth());
    frame.m_Impl.m_pRibbonBar = &ribbon;
    CRect rectWindow, rectClient;
    ::GetWindowRect(hWnd, &rectWindow);
    ::GetClientRect(hWnd, &rectClient);
    ::MapWindowPoints(hWnd, NULL, (LPPOINT)&rectClient, 2);
    ASSERT_GT(rectClient.top - rectWindow.top, 12) << "the rows read lie above the client area";
    const int cx = rectWindow.Width(), cy = rectWindow.Height();

    CObList none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ribbon.SetHideFlags(c.dwHideFlags);
        ribbon.OnBackstageViewShow(c.bBackstage);
        ASSERT_TRUE(m_pLook->OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
        HDC hdc = ::GetWindowDC(hWnd);
        ASSERT_TRUE(hdc != NULL);
        EXPECT_RGB(c.clrMiddleRow5, ::GetPixel(hdc, cx / 2, 5));
        EXPECT_RGB(c.clrMiddleRow7, ::GetPixel(hdc, cx / 2, 7));
        EXPECT_RGB(c.clrColumnRow7, ::GetPixel(hdc, 3 + 20, 7));
        EXPECT_RGB(c.clrBelowBand, ::GetPixel(hdc, cx / 2, 11));
        EXPECT_RGB(c.clrLeftBorder, ::GetPixel(hdc, 1, cy - 20));
        EXPECT_RGB(kFace, ::GetPixel(hdc, cx - 2, cy - 20));
        EXPECT_RGB(kBorderActive, ::GetPixel(hdc, cx - 1, cy / 2));
        ::ReleaseDC(hWnd, hdc);
    }
    ribbon.OnBackstageViewShow(FALSE);
    ribbon.SetBackstageViewOpen(FALSE);
    ribbon.SetSecondApplicationCategory(NULL);
    frame.m_Impl.m_pRibbonBar = NULL;
    ribbon.DestroyWindow();
}

// A ribbon status bar is a status bar for the border beside it: the border
// takes the status bar's colour from its top, or, when it has an extended
// area, over that area's height up from its bottom edge.
TEST_F(FlatLookCaption, RibbonStatusBarBorderCountsItsExtension) {
    const COLORREF kFace = RGB(230, 230, 230);
    const COLORREF kStatus = RGB(241, 241, 241);
    struct Case {
        const char* name;
        CRect rectExtended;  // client coordinates of a 20-pixel bar
        COLORREF clrUpper;   // beside the bar, 3 pixels below its top
        COLORREF clrLower;   // beside the bar, 3 pixels above its bottom
    };
    const Case cases[] = {
        {"no extended area", CRect(), kStatus, kStatus},
        {"extended area 8 high", CRect(100, 12, 200, 20), kFace, kStatus},
        {"extended area the bar's height", CRect(100, 0, 200, 20), kStatus, kStatus},
    };
    PopupHost host(0, 0, 400, 300);
    VisibleFrame<CQelPFrameWnd> frame(&host);
    HWND hWnd = frame.GetSafeHwnd();
    ASSERT_TRUE(hWnd != NULL && ::IsWindowVisible(hWnd));
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    ExtendedStatusBar statusBar;
    ASSERT_TRUE(statusBar.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE,
                                   CRect(0, rectClient.bottom - 20, rectClient.right, rectClient.bottom), &frame,
                                   0xE801));
    CRect rectWindow, rectStatus;
    ::GetWindowRect(hWnd, &rectWindow);
    statusBar.GetWindowRect(&rectStatus);
    rectStatus.OffsetRect(-rectWindow.TopLeft());
    ASSERT_EQ(20, rectStatus.Height());
    const int cx = rectWindow.Width();

    CObList none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        statusBar.m_rectExtended = c.rectExtended;
        ASSERT_TRUE(m_pLook->OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
        HDC hdc = ::GetWindowDC(hWnd);
        ASSERT_TRUE(hdc != NULL);
        EXPECT_RGB(c.clrUpper, ::GetPixel(hdc, 1, rectStatus.top + 3));
        EXPECT_RGB(c.clrUpper, ::GetPixel(hdc, cx - 2, rectStatus.top + 3));
        EXPECT_RGB(c.clrLower, ::GetPixel(hdc, 1, rectStatus.bottom - 3));
        ::ReleaseDC(hWnd, hdc);
    }
    statusBar.DestroyWindow();
}
