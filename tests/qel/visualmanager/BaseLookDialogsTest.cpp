// Base look: frames, non-client area and dialogs (slots 328-346): the window
// region of a frame with a caption-replacing ribbon, the non-client state,
// dialog backgrounds, the buttons area, the footer band and the main
// instruction colour.
#include "BaseLookFixture.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPRibbonBar.h"
#include "TestWindow.h"

using namespace baselook;

namespace {

HRESULT WINAPI CompositionOn(BOOL* pbEnabled) {
    *pbEnabled = TRUE;
    return S_OK;
}

// Desktop composition reported on for the scope.
class ScopedComposition {
public:
    ScopedComposition()
        : m_pfSaved(g_QelGlobalData.pfnDwmIsCompositionEnabled), m_bSavedOff(g_QelGlobalData.bCompositionOff) {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = CompositionOn;
        g_QelGlobalData.bCompositionOff = FALSE;
    }
    ~ScopedComposition() {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = m_pfSaved;
        g_QelGlobalData.bCompositionOff = m_bSavedOff;
    }

private:
    decltype(g_QelGlobalData.pfnDwmIsCompositionEnabled) m_pfSaved;
    BOOL m_bSavedOff;
};

// The region a window holds; FALSE when it holds none.
BOOL WindowRegion(HWND hwnd, CRgn& rgn) {
    rgn.CreateRectRgn(0, 0, 0, 0);
    return ::GetWindowRgn(hwnd, (HRGN)rgn.GetSafeHandle()) != ERROR;
}

// A look that asks for no dialog brush, and one with a dark look and a brush of its own.
class NoBrushLook : public CQelPVisualManager {
public:
    NoBrushLook() : CQelPVisualManager(TRUE) {}
    CBrush* GetDlgBackBrush(CWnd*) override { return NULL; }
    CBrush* GetDialogButtonsAreaBrush(CWnd*, COLORREF*) override { return NULL; }
};

class DarkLook : public CQelPVisualManager {
public:
    DarkLook() : CQelPVisualManager(TRUE), m_brBack(RGB(100, 100, 100)) {}
    BOOL IsDarkTheme() override { return m_bDark; }
    CBrush* GetDlgBackBrush(CWnd*) override { return &m_brBack; }
    BOOL UsesWhiteDialogBackground() override { return m_bWhite; }
    BOOL m_bDark = TRUE;
    BOOL m_bWhite = TRUE;
    CBrush m_brBack;
};

// A hidden library frame of class T on the stack, destroyed with the object.
template <class T>
class StackFrame : public T {
public:
    StackFrame() {
        EXPECT_TRUE(this->CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200),
                                   NULL, 0));
    }
    ~StackFrame() override {
        if (this->GetSafeHwnd() != NULL) this->DestroyWindow();
    }

protected:
    void PostNcDestroy() override {}
};

}  // namespace

class BaseLookDialogs : public BaseLookTest {};

TEST_F(BaseLookDialogs, WindowRegionOfAFrameWithACaptionRibbon) {
    StackFrame<CQelPFrameWnd> frameWindow;
    CWnd* pFrame = &frameWindow;
    CQelPFrameImpl& impl = frameWindow.m_Impl;
    CRgn rgn;

    // No ribbon: FALSE, region untouched.
    EXPECT_FALSE(m_pLook->OnSetWindowRegion(pFrame, 300, 200));
    EXPECT_FALSE(WindowRegion(frameWindow.GetSafeHwnd(), rgn));

    // A visible ribbon that replaces the caption: both top corners rounded.
    TestWindow host(0, true);
    CQelPRibbonBar ribbon;
    ASSERT_TRUE(ribbon.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), host.Wnd(), 1));
    impl.m_pRibbonBar = &ribbon;
    EXPECT_FALSE(m_pLook->OnSetWindowRegion(pFrame, 300, 200)) << "the ribbon keeps the system caption";
    EXPECT_FALSE(WindowRegion(frameWindow.GetSafeHwnd(), rgn));

    ribbon.SetReplaceFrameCaption(TRUE);
    {
        ScopedComposition composition;
        EXPECT_FALSE(m_pLook->OnSetWindowRegion(pFrame, 300, 200)) << "composition on";
        EXPECT_FALSE(WindowRegion(frameWindow.GetSafeHwnd(), rgn));
    }

    EXPECT_TRUE(m_pLook->OnSetWindowRegion(pFrame, 300, 200));
    CRgn region;
    ASSERT_TRUE(WindowRegion(frameWindow.GetSafeHwnd(), region));
    struct Probe {
        int x, y;
        bool bInside;
    };
    const Probe probes[] = {{0, 0, false},  {1, 1, false},  {299, 0, false}, {298, 1, false},
                            {5, 5, true},   {150, 0, true}, {0, 100, true},  {299, 199, true},
                            {0, 199, true}, {294, 5, true}, {0, 10, true},   {300, 100, false}};
    for (const Probe& p : probes) EXPECT_EQ(p.bInside, region.PtInRegion(p.x, p.y) != FALSE) << p.x << ", " << p.y;

    // Maximised (the style bit IsZoomed reads): no region, TRUE.
    const LONG lStyle = ::GetWindowLongW(frameWindow.GetSafeHwnd(), GWL_STYLE);
    ::SetWindowLongW(frameWindow.GetSafeHwnd(), GWL_STYLE, lStyle | WS_MAXIMIZE);
    ASSERT_TRUE(::IsZoomed(frameWindow.GetSafeHwnd()));
    EXPECT_TRUE(m_pLook->OnSetWindowRegion(pFrame, 300, 200));
    EXPECT_FALSE(WindowRegion(frameWindow.GetSafeHwnd(), rgn));
    ::SetWindowLongW(frameWindow.GetSafeHwnd(), GWL_STYLE, lStyle);

    // The no-region flag removes the region and answers FALSE.
    EXPECT_TRUE(m_pLook->OnSetWindowRegion(pFrame, 300, 200));
    impl.m_bNoRegion = TRUE;
    EXPECT_FALSE(m_pLook->OnSetWindowRegion(pFrame, 300, 200));
    EXPECT_FALSE(WindowRegion(frameWindow.GetSafeHwnd(), rgn));

    // A window that is no library frame, or a frame of the class library: FALSE.
    EXPECT_FALSE(m_pLook->OnSetWindowRegion(host.Wnd(), 300, 200));
    impl.m_bNoRegion = FALSE;
    StackFrame<CFrameWnd> plainFrame;
    EXPECT_FALSE(m_pLook->OnSetWindowRegion(&plainFrame, 300, 200));
    EXPECT_FALSE(WindowRegion(plainFrame.GetSafeHwnd(), rgn));
    impl.m_pRibbonBar = NULL;

    // A library frame keeps the system caption and its buttons.
    EXPECT_FALSE(m_pLook->IsOwnerDrawnFrame());
    EXPECT_EQ(CSize(0, 0), m_pLook->GetNcButtonSize(FALSE));
}

TEST_F(BaseLookDialogs, WindowRegionOfAnMdiFrameWithACaptionRibbon) {
    StackFrame<CQelPMDIFrameWnd> frame;
    TestWindow host(0, true);
    CQelPRibbonBar ribbon;
    ASSERT_TRUE(ribbon.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), host.Wnd(), 1));
    ribbon.SetReplaceFrameCaption(TRUE);
    frame.m_Impl.m_pRibbonBar = &ribbon;
    EXPECT_TRUE(m_pLook->OnSetWindowRegion(&frame, 300, 200));
    CRgn region;
    ASSERT_TRUE(WindowRegion(frame.GetSafeHwnd(), region));
    EXPECT_FALSE(region.PtInRegion(0, 0));
    EXPECT_TRUE(region.PtInRegion(150, 100));
    frame.m_Impl.m_pRibbonBar = NULL;
}

TEST_F(BaseLookDialogs, NonClientQueriesAndState) {
    TestWindow window;
    CWnd* pWnd = window.Wnd();
    EXPECT_FALSE(m_pLook->IsOwnerDrawnFrame());
    EXPECT_EQ(CSize(0, 0), m_pLook->GetNcButtonSize(TRUE));
    CObList buttons;
    EXPECT_FALSE(m_pLook->OnNcPaint(pWnd, buttons, CRect(0, 0, 10, 10)));
    EXPECT_FALSE(m_pLook->OnUpdateNcButtons(pWnd, buttons, CRect(0, 0, 10, 10)));
    EXPECT_FALSE(m_pLook->OnNcActivate(pWnd, TRUE));

    // A stored non-zero state turns 0; a missing one stays missing.
    m_pLook->ResetNcActiveState(pWnd);
    EXPECT_TRUE(m_pLook->GetNcActiveState(pWnd)) << "nothing stored: TRUE";
    m_pLook->m_mapNcActiveState.SetAt((UINT)(UINT_PTR)window.Hwnd(), 1);
    m_pLook->ResetNcActiveState(pWnd);
    EXPECT_FALSE(m_pLook->GetNcActiveState(pWnd));
    m_pLook->ResetNcActiveState(NULL);
}

TEST_F(BaseLookDialogs, DialogBackgrounds) {
    DibCanvas canvas(20, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    EXPECT_EQ(&g_QelGlobalData.brThemeFace, m_pLook->GetDlgBackBrush(NULL));
    EXPECT_EQ(Text, m_pLook->GetDlgTextColor(NULL));
    EXPECT_EQ(WindowText, m_pLook->GetDialogTextColor(FALSE, FALSE));
    EXPECT_EQ(&g_QelGlobalData.fontBold, m_pLook->GetRibbonCaptionFont());

    EXPECT_TRUE(m_pLook->OnFillDialogBackground(pDC, NULL, CRect(0, 0, 20, 20)));
    EXPECT_EQ(Face, canvas.Pixel(10, 10));

    // No brush from slot 337: nothing drawn, FALSE, so the dialog erases itself.
    NoBrushLook noBrush;
    canvas.Fill(Back);
    EXPECT_FALSE(noBrush.OnFillDialogBackground(pDC, NULL, CRect(0, 0, 20, 20)));
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20}));
    noBrush.OnDrawDialogButtonsArea(pDC, NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20}));
    noBrush.OnDrawDialogExpandArea(pDC, NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20}));

    // Erase: white when slot 437 says so, the window brush in high contrast.
    DarkLook look;
    look.m_bWhite = TRUE;
    EXPECT_TRUE(look.OnEraseDialogBackground(pDC, NULL, CRect(0, 0, 20, 20)));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(10, 10));
    look.m_bWhite = FALSE;
    EXPECT_TRUE(look.OnEraseDialogBackground(pDC, NULL, CRect(0, 0, 20, 20)));
    EXPECT_EQ(Face, canvas.Pixel(10, 10));
    look.m_bWhite = TRUE;
    PinDisplay(32, TRUE);
    EXPECT_TRUE(look.OnEraseDialogBackground(pDC, NULL, CRect(0, 0, 20, 20)));
    EXPECT_EQ(g_QelGlobalData.clrWindow, canvas.Pixel(10, 10));
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 10)) << "the black window of high contrast black, not white";
}

TEST_F(BaseLookDialogs, ButtonsAreaAndItsLine) {
    COLORREF clrLine = RGB(9, 9, 9);
    EXPECT_EQ(&m_pLook->m_brThemeShadow, m_pLook->GetDialogButtonsAreaBrush(NULL, &clrLine));
    EXPECT_EQ(DkShadow, clrLine);
    EXPECT_EQ(&m_pLook->m_brThemeShadow, m_pLook->GetDialogButtonsAreaBrush(NULL, NULL)) << "NULL writes nothing";

    DibCanvas canvas(20, 20, Back);
    m_pLook->OnDrawDialogButtonsArea(CDC::FromHandle(canvas.dc()), NULL, CRect(0, 5, 20, 20));
    EXPECT_EQ(DkShadow, canvas.Pixel(10, 5));
    EXPECT_EQ(Shadow, canvas.Pixel(10, 6));
    EXPECT_EQ(Back, canvas.Pixel(10, 4));
}

TEST_F(BaseLookDialogs, FooterBand) {
    struct Case {
        const char* name;
        int nBitsPerPixel;
        BOOL bHighContrast, bDark;
        bool bDrawn;
    };
    const Case cases[] = {{"light look", 32, FALSE, FALSE, true},
                          {"dark look", 32, FALSE, TRUE, true},
                          {"8 bits per pixel", 8, FALSE, FALSE, false},
                          {"high contrast", 32, TRUE, FALSE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinDisplay(c.nBitsPerPixel, c.bHighContrast);
        DarkLook look;
        look.m_bDark = c.bDark;
        DibCanvas canvas(20, 20, Back);
        look.OnDrawDialogExpandArea(CDC::FromHandle(canvas.dc()), NULL, CRect(0, 5, 20, 20));
        if (!c.bDrawn) {
            EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20}));
            continue;
        }
        const COLORREF clrBack = RGB(100, 100, 100);
        const COLORREF clrFill =
            c.bDark ? CQelPDrawManager::LightenColor(clrBack, 0.05) : CQelPDrawManager::DarkenColor(clrBack, 0.05);
        const COLORREF clrLine =
            c.bDark ? CQelPDrawManager::LightenColor(clrBack, 0.1) : CQelPDrawManager::DarkenColor(clrBack, 0.1);
        EXPECT_EQ(clrLine, canvas.Pixel(10, 5));
        EXPECT_EQ(clrFill, canvas.Pixel(10, 12));
        EXPECT_EQ(Back, canvas.Pixel(10, 4));
    }
}

TEST_F(BaseLookDialogs, MainInstructionColourAndSizeBox) {
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), m_pLook->GetMainInstructionTextColor(NULL));
    m_pLook->OpenSpyTheme(PlainLook::TextStyle);
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), m_pLook->GetMainInstructionTextColor(NULL))
        << "the theme gives no colour";
    ThemeSpy::clrThemeColor = RGB(0, 51, 153);
    EXPECT_EQ(RGB(0, 51, 153), m_pLook->GetMainInstructionTextColor(NULL));

    // The dialog size box is the status bar grip on a transparent background.
    DibCanvas canvas(20, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    pDC->SetBkColor(RGB(255, 0, 0));
    m_pLook->OnDrawDialogSizeBox(pDC, NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ(0, canvas.Count(RGB(255, 0, 0)));
    EXPECT_GT(canvas.CountOther(Back), 0);  // the grip is drawn (its smoothed edges blend with the back)
    EXPECT_EQ(OPAQUE, pDC->GetBkMode());
}
