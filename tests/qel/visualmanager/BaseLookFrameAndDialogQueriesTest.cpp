// Base look: the frame region when the ribbon is not there to take the
// caption or the look itself declines composition, the main instruction
// colour's theme query, dialog fills that go through the look's own brush
// queries, and the white high-contrast scheme for dialog backgrounds.
#include <memory>
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPRibbonBar.h"
#include "TestWindow.h"

using namespace baselook;

namespace base_look_frame_and_dialog_queries {

namespace {

HRESULT WINAPI CompositionReportedOn(BOOL* pbEnabled) {
    *pbEnabled = TRUE;
    return S_OK;
}

// Desktop composition reported on for the scope.
class CompositionOn {
public:
    CompositionOn()
        : m_pfSaved(g_QelGlobalData.pfnDwmIsCompositionEnabled), m_bSavedOff(g_QelGlobalData.bCompositionOff) {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = CompositionReportedOn;
        g_QelGlobalData.bCompositionOff = FALSE;
    }
    ~CompositionOn() {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = m_pfSaved;
        g_QelGlobalData.bCompositionOff = m_bSavedOff;
    }

private:
    decltype(g_QelGlobalData.pfnDwmIsCompositionEnabled) m_pfSaved;
    BOOL m_bSavedOff;
};

// A look that declines desktop composition for itself.
class NoCompositionLook : public CQelPVisualManager {
public:
    NoCompositionLook() : CQelPVisualManager(TRUE) {}
    BOOL IsDwmCompositionEnabled() override { return FALSE; }
};

// A look with its own dialog brush and its own buttons-area brush and line.
class OwnBrushesLook : public CQelPVisualManager {
public:
    OwnBrushesLook() : CQelPVisualManager(TRUE), m_brDialog(RGB(10, 120, 30)), m_brButtons(RGB(140, 20, 90)) {}
    CBrush* GetDlgBackBrush(CWnd*) override { return &m_brDialog; }
    CBrush* GetDialogButtonsAreaBrush(CWnd*, COLORREF* pclrLine) override {
        if (pclrLine != NULL) *pclrLine = RGB(33, 66, 99);
        return &m_brButtons;
    }
    CBrush m_brDialog;
    CBrush m_brButtons;
};

// One GetThemeColor call as the recorder saw it.
struct ColorQuery {
    HTHEME hTheme;
    int nPart, nState, nProp;
    COLORREF clrIn;  // the colour the caller started from
};
std::vector<ColorQuery> g_colorQueries;

HRESULT WINAPI RecordColorQuery(HTHEME hTheme, int nPart, int nState, int nProp, COLORREF* pColor) {
    g_colorQueries.push_back({hTheme, nPart, nState, nProp, *pColor});
    *pColor = RGB(0, 51, 153);
    return S_OK;
}

// The plain look (UxTheme absent) with the text-style theme opened on a
// made-up handle and GetThemeColor bound to the recorder or left unbound.
class TextStyleLook : public CQelPVisualManager {
public:
    static std::unique_ptr<TextStyleLook> Make() {
        LPCTSTR saved = m_lpszUxThemeModule;
        m_lpszUxThemeModule = _T("qel-no-such-uxtheme.dll");
        std::unique_ptr<TextStyleLook> p(new TextStyleLook);
        m_lpszUxThemeModule = saved;
        return p;
    }
    ~TextStyleLook() override { m_hThemeTextStyle = NULL; }
    void Open(bool bBindColor) {
        m_hThemeTextStyle = Handle();
        m_pfGetThemeColor = bBindColor ? RecordColorQuery : NULL;
    }
    static HTHEME Handle() { return (HTHEME)(UINT_PTR)0x7333; }

private:
    TextStyleLook() : CQelPVisualManager(TRUE) {}
};

// A hidden library frame on the stack, destroyed with the object.
class StackFrame : public CQelPFrameWnd {
public:
    StackFrame() {
        EXPECT_TRUE(
            CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), NULL, 0));
    }
    ~StackFrame() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }

protected:
    void PostNcDestroy() override {}
};

// The frame holds a window region.
bool HoldsRegion(HWND hwnd) {
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    return ::GetWindowRgn(hwnd, (HRGN)rgn.GetSafeHandle()) != ERROR;
}

}  // namespace

class BaseLookFrameAndDialogQueries : public BaseLookTest {};

// Only a ribbon that is shown and takes the caption rounds the frame; a
// hidden one, or one whose window is gone, leaves the region alone.
TEST_F(BaseLookFrameAndDialogQueries, RibbonMustBeShownToRoundTheFrame) {
    StackFrame frame;
    TestWindow host(0, true);
    CQelPRibbonBar ribbon;
    ASSERT_TRUE(ribbon.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), host.Wnd(), 1));
    ribbon.SetReplaceFrameCaption(TRUE);
    frame.m_Impl.m_pRibbonBar = &ribbon;

    ribbon.ShowWindow(SW_HIDE);
    EXPECT_FALSE(m_pLook->OnSetWindowRegion(&frame, 300, 200)) << "hidden ribbon";
    EXPECT_FALSE(HoldsRegion(frame.GetSafeHwnd()));

    ribbon.ShowWindow(SW_SHOWNA);
    EXPECT_TRUE(m_pLook->OnSetWindowRegion(&frame, 300, 200)) << "shown again";
    EXPECT_TRUE(HoldsRegion(frame.GetSafeHwnd()));

    // (The frame may round itself again while the ribbon goes.)
    ribbon.DestroyWindow();
    ::SetWindowRgn(frame.GetSafeHwnd(), NULL, FALSE);
    EXPECT_FALSE(m_pLook->OnSetWindowRegion(&frame, 300, 200)) << "the ribbon's window is gone";
    EXPECT_FALSE(HoldsRegion(frame.GetSafeHwnd()));
    frame.m_Impl.m_pRibbonBar = NULL;
}

// Composition keeps the region alone only while the look itself takes it
// too; a look that declines composition rounds the frame as without it.
TEST_F(BaseLookFrameAndDialogQueries, CompositionLeavesTheRegionOnlyWhenTheLookTakesIt) {
    StackFrame frame;
    TestWindow host(0, true);
    CQelPRibbonBar ribbon;
    ASSERT_TRUE(ribbon.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), host.Wnd(), 1));
    ribbon.SetReplaceFrameCaption(TRUE);
    frame.m_Impl.m_pRibbonBar = &ribbon;

    CompositionOn composition;
    EXPECT_FALSE(m_pLook->OnSetWindowRegion(&frame, 300, 200)) << "the base look takes composition";
    EXPECT_FALSE(HoldsRegion(frame.GetSafeHwnd()));

    NoCompositionLook look;
    EXPECT_TRUE(look.OnSetWindowRegion(&frame, 300, 200));
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, ::GetWindowRgn(frame.GetSafeHwnd(), (HRGN)region.GetSafeHandle()));
    EXPECT_FALSE(region.PtInRegion(0, 0)) << "top-left corner rounded";
    EXPECT_FALSE(region.PtInRegion(299, 0)) << "top-right corner rounded";
    EXPECT_TRUE(region.PtInRegion(0, 199)) << "bottom corners square";
    frame.m_Impl.m_pRibbonBar = NULL;
}

// The main instruction colour is the text-style theme's text colour of its
// first part and state, asked starting from "no colour"; without the colour
// entry point the highlight colour.
TEST_F(BaseLookFrameAndDialogQueries, MainInstructionColourAsksTheTextStyleTheme) {
    g_colorQueries.clear();
    std::unique_ptr<TextStyleLook> look = TextStyleLook::Make();
    look->Open(true);
    EXPECT_EQ(RGB(0, 51, 153), look->GetMainInstructionTextColor(NULL));
    ASSERT_EQ(1u, g_colorQueries.size());
    EXPECT_EQ(TextStyleLook::Handle(), g_colorQueries[0].hTheme);
    EXPECT_EQ(1, g_colorQueries[0].nPart);
    EXPECT_EQ(1, g_colorQueries[0].nState);
    EXPECT_EQ(3803, g_colorQueries[0].nProp);
    EXPECT_EQ(QelNoColor, g_colorQueries[0].clrIn);

    look->Open(false);
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), look->GetMainInstructionTextColor(NULL)) << "no colour entry point";
    EXPECT_EQ(1u, g_colorQueries.size());
}

// The dialog background and the buttons area take the brushes and the line
// colour that the look's own queries give, not the base look's.
TEST_F(BaseLookFrameAndDialogQueries, DialogFillsGoThroughTheLooksBrushQueries) {
    OwnBrushesLook look;
    DibCanvas canvas(20, 20, Back);
    CDC* pDC = Dc(canvas);
    EXPECT_TRUE(look.OnFillDialogBackground(pDC, NULL, CRect(0, 0, 20, 20)));
    EXPECT_EQ(RGB(10, 120, 30), canvas.Pixel(10, 10));

    canvas.Fill(Back);
    look.OnDrawDialogButtonsArea(pDC, NULL, CRect(2, 5, 18, 15));
    EXPECT_EQ(RGB(33, 66, 99), canvas.Pixel(2, 5)) << "line from the left";
    EXPECT_EQ(RGB(33, 66, 99), canvas.Pixel(17, 5)) << "to the right";
    EXPECT_EQ(RGB(140, 20, 90), canvas.Pixel(10, 6));
    EXPECT_EQ(RGB(140, 20, 90), canvas.Pixel(10, 14));
    EXPECT_EQ(Back, canvas.Pixel(10, 15));
    EXPECT_EQ(Back, canvas.Pixel(1, 10));

    // The footer band is derived from the look's dialog brush (a light look: darkened).
    canvas.Fill(Back);
    look.OnDrawDialogExpandArea(pDC, NULL, CRect(0, 5, 20, 20));
    EXPECT_EQ(CQelPDrawManager::DarkenColor(RGB(10, 120, 30), 0.1), canvas.Pixel(10, 5));
    EXPECT_EQ(CQelPDrawManager::DarkenColor(RGB(10, 120, 30), 0.05), canvas.Pixel(10, 12));
}

// The white high-contrast scheme counts as high contrast as the black one
// does: the window brush for the erase and no footer band.
TEST_F(BaseLookFrameAndDialogQueries, WhiteHighContrastSchemeForDialogs) {
    struct ScopedWhite {
        ScopedWhite() { g_QelGlobalData.bIsHighContrastWhite = TRUE; }
        ~ScopedWhite() { g_QelGlobalData.bIsHighContrastWhite = FALSE; }
    } white;
    ASSERT_FALSE(g_QelGlobalData.bIsHighContrastBlack);
    ASSERT_TRUE(m_pLook->UsesWhiteDialogBackground());
    DibCanvas canvas(20, 20, Back);
    EXPECT_TRUE(m_pLook->OnEraseDialogBackground(Dc(canvas), NULL, CRect(0, 0, 20, 20)));
    EXPECT_EQ(Window, canvas.Pixel(10, 10)) << "the window colour, not white";

    canvas.Fill(Back);
    m_pLook->OnDrawDialogExpandArea(Dc(canvas), NULL, CRect(0, 5, 20, 20));
    EXPECT_EQ(0, canvas.CountOther(Back));
}

}  // namespace base_look_frame_and_dialog_queries
