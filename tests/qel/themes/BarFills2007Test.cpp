// The Office 2007 look's bar backgrounds and separators from a fixture style
// (FIX_BARFILLS): the menu bar's split gradients across and upright, popup
// menus with their image column and its separator, the status bar's image
// by its frame's active state, toolbar separators; bars placed in dialogs
// and the inherited drawing outside the bitmap look.
#include <afxwin.h>

#include <cstdlib>
#include <gtest/gtest.h>

#include "CQelPFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBar.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"

namespace {

const int kStatusBackBf = 80;  // two frames 2 high

const COLORREF kBarBackBf = RGB(94, 0, 0);
const COLORREF kMenuLightBf = RGB(95, 0, 0);
const COLORREF kSeparator1Bf = RGB(96, 0, 0);
const COLORREF kSeparator2Bf = RGB(97, 0, 0);
const COLORREF kSentinelBf = RGB(1, 2, 3);

bool NearBf(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 8 && std::abs(GetGValue(a) - GetGValue(b)) <= 8 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}

// A library frame with a caption, destroyed with the object.
class BarHostFrameBf : public CQelPFrameWnd {
public:
    BarHostFrameBf() {
        EXPECT_TRUE(CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE,
                             CRect(20, 20, 340, 260), NULL, 0));
    }
    ~BarHostFrameBf() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }

protected:
    void PostNcDestroy() override {}
};

// A bar whose placement in a dialog a test sets.
template <class T>
class PlacedBarBf : public T {
public:
    void SetInDialog(BOOL bInDialog) { this->m_bInDialog = bInDialog; }
};

}  // namespace

class BarFills2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    BarFills2007() : FixtureStyle2007Test(L"FIX_BARFILLS") {}
};

// The menu bar: across, the split gradient of "GradientDark" and
// "GradientLight" (dark, light, light, dark), so that its ends match; upright
// the same of "GradientVertLight" and "GradientVertDark".
TEST_F(BarFills2007, MenuBarSplitGradients) {
    CQelPMenuBar menuBar;
    menuBar.SetBarStyle(CBRS_ALIGN_TOP);
    DibCanvas across(200, 20, kSentinelBf);
    m_look.OnFillBarBackground(&across.cdc(), &menuBar, CRect(0, 0, 200, 20), CRect(0, 0, 0, 0), FALSE);
    EXPECT_EQ(0, across.Count(kSentinelBf));
    for (int x = 0; x < 200; x += 7) {
        const COLORREF clr = across.Pixel(x, 10);
        EXPECT_TRUE(GetRValue(clr) == 0 && GetGValue(clr) == 0 && GetBValue(clr) >= 100 && GetBValue(clr) <= 200) << x;
    }
    EXPECT_TRUE(NearBf(across.Pixel(0, 10), across.Pixel(199, 10)));
    EXPECT_GT(std::abs(GetBValue(across.Pixel(0, 10)) - GetBValue(across.Pixel(100, 10))), 80)
        << "one colour at the ends, the other at the split";

    menuBar.SetBarStyle(CBRS_ALIGN_LEFT);
    DibCanvas upright(20, 200, kSentinelBf);
    m_look.OnFillBarBackground(&upright.cdc(), &menuBar, CRect(0, 0, 20, 200), CRect(0, 0, 0, 0), FALSE);
    for (int y = 0; y < 200; y += 7) {
        const COLORREF clr = upright.Pixel(10, y);
        EXPECT_TRUE(GetBValue(clr) == 0 && GetGValue(clr) == 0 && GetRValue(clr) >= 100 && GetRValue(clr) <= 200) << y;
    }
    EXPECT_TRUE(NearBf(upright.Pixel(10, 0), upright.Pixel(10, 199)));
    EXPECT_GT(std::abs(GetRValue(upright.Pixel(10, 0)) - GetRValue(upright.Pixel(10, 100))), 80);
}

// A popup menu: the menu's light colour and its image column in the bars'
// background with the two menu separator lines at its edge. By default the
// column is a pixel short at the top and bottom and the lines lie right of
// it; a bar that asks for a full-height column gets it whole, the lines in
// its last two pixels.
TEST_F(BarFills2007, PopupMenuImageColumn) {
    const struct {
        const char* pszName;
        BOOL bFullHeight;
        int nShift;             // where the lines start, from the column's right edge
        COLORREF clrTopBottom;  // the column's first and last rows
    } cases[] = {
        {"a pixel short, lines right of it", FALSE, 0, kMenuLightBf},
        {"full height, lines inside it", TRUE, -2, kBarBackBf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQelPPopupMenuBar menuBar;
        EXPECT_FALSE(menuBar.IsFullHeightImageColumn()) << "clear by default";
        menuBar.SetFullHeightImageColumn(c.bFullHeight);
        const int nColumn = menuBar.GetImageColumnWidth();
        ASSERT_GT(nColumn, 4);
        const int xLines = nColumn + c.nShift;
        DibCanvas canvas(120, 40, kSentinelBf);
        m_look.OnFillBarBackground(&canvas.cdc(), &menuBar, CRect(0, 0, 120, 40), CRect(0, 0, 0, 0), FALSE);
        EXPECT_EQ(kBarBackBf, canvas.Pixel(1, 20));
        EXPECT_EQ(kBarBackBf, canvas.Pixel(xLines - 1, 20));
        EXPECT_EQ(c.clrTopBottom, canvas.Pixel(1, 0));
        EXPECT_EQ(c.clrTopBottom, canvas.Pixel(1, 39));
        EXPECT_EQ(kSeparator1Bf, canvas.Pixel(xLines, 20));
        EXPECT_EQ(kSeparator2Bf, canvas.Pixel(xLines + 1, 20));
        EXPECT_EQ(kMenuLightBf, canvas.Pixel(xLines + 2, 20));
        EXPECT_EQ(kMenuLightBf, canvas.Pixel(119, 20));
        // The lines run as long as the column.
        EXPECT_EQ(c.bFullHeight ? kSeparator1Bf : kMenuLightBf, canvas.Pixel(xLines, 0));
        EXPECT_EQ(c.bFullHeight ? kSeparator2Bf : kMenuLightBf, canvas.Pixel(xLines + 1, 39));
        EXPECT_EQ(kSeparator1Bf, canvas.Pixel(xLines, 1));
        EXPECT_EQ(kSeparator2Bf, canvas.Pixel(xLines + 1, 38));
    }
}

// The status bar: "STATUSBAR"/"BACK" over the bar, image 0 while its frame
// is active, 1 while it is not.
TEST_F(BarFills2007, StatusBarImageByTheFramesState) {
    BarHostFrameBf frame;
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    CQelPStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE,
                                 CRect(0, rectClient.bottom - 20, rectClient.right, rectClient.bottom), &frame,
                                 0xE801));
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        frame.m_nFlags &= ~WF_STAYACTIVE;
        m_look.OnNcActivate(&frame, bActive);
        DibCanvas canvas(rectClient.Width(), 20, kSentinelBf);
        m_look.OnFillBarBackground(&canvas.cdc(), &statusBar, CRect(0, 0, rectClient.Width(), 20), CRect(0, 0, 0, 0),
                                   FALSE);
        EXPECT_EQ(bActive ? 0 : 1, FixtureFrameOf(kStatusBackBf, 1, canvas.Pixel(rectClient.Width() / 2, 10)));
        EXPECT_EQ(0, canvas.Count(kSentinelBf));
    }
}

// A toolbar's separator: the two toolbar pens (the bottom line mixed with
// white, then white) through the middle of the rectangle, a fifth of its
// length off each end.
TEST_F(BarFills2007, ToolbarSeparatorLines) {
    CQelPToolBar toolBar;
    DibCanvas canvas(10, 30, kSentinelBf);
    m_look.OnDrawSeparator(&canvas.cdc(), &toolBar, CRect(0, 0, 10, 30), TRUE);
    const COLORREF clrDark = canvas.Pixel(4, 15);
    EXPECT_NE(kSentinelBf, clrDark);
    EXPECT_GT(GetGValue(clrDark), GetRValue(clrDark)) << "the bottom line's green";
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(5, 15));
    EXPECT_EQ(kSentinelBf, canvas.Pixel(5, 5)) << "a fifth off the top";
    EXPECT_EQ(kSentinelBf, canvas.Pixel(5, 24)) << "a fifth off the bottom";
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(5, 6));
    EXPECT_EQ(kSentinelBf, canvas.Pixel(3, 15));
    EXPECT_EQ(kSentinelBf, canvas.Pixel(6, 15));
}

// Bars placed in dialogs, and every bar outside the bitmap look, are the
// 2003 look's.
TEST_F(BarFills2007, DialogBarsAndOutsideTheBitmapLookThe2003Look) {
    PlacedBarBf<CQelPMenuBar> menuBar;
    menuBar.SetBarStyle(CBRS_ALIGN_TOP);
    PlacedBarBf<CQelPPopupMenuBar> popupBar;
    PlacedBarBf<CQelPToolBar> toolBar;
    for (int nCase = -1; nCase < OutsideBitmapLookCases; nCase++) {
        SCOPED_TRACE(nCase < 0 ? "bitmap look, bars in a dialog" : OutsideBitmapLookName(nCase));
        CQelPVisualManager2007::ReleaseStyleResources();
        DisplayRecordScope display;
        CFixtureLook2007 look;
        if (nCase < 0)
            ASSERT_TRUE(look.ReadFixture(L"FIX_BARFILLS"));
        else
            ASSERT_TRUE(EnterOutsideBitmapLook(look, nCase, L"FIX_BARFILLS"));
        menuBar.SetInDialog(nCase < 0);
        popupBar.SetInDialog(nCase < 0);
        for (CQelPBaseControlBar* pBar : {(CQelPBaseControlBar*)&menuBar, (CQelPBaseControlBar*)&popupBar}) {
            DibCanvas own(60, 20, kSentinelBf), inherited(60, 20, kSentinelBf);
            look.OnFillBarBackground(&own.cdc(), pBar, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0), FALSE);
            look.CQelPVisualManager2003::OnFillBarBackground(&inherited.cdc(), pBar, CRect(0, 0, 60, 20),
                                                             CRect(0, 0, 0, 0), FALSE);
            EXPECT_TRUE(own.SameColors(inherited));
        }
        toolBar.SetInDialog(nCase < 0);
        DibCanvas own(10, 30, kSentinelBf), inherited(10, 30, kSentinelBf);
        look.OnDrawSeparator(&own.cdc(), &toolBar, CRect(0, 0, 10, 30), TRUE);
        look.CQelPVisualManager2003::OnDrawSeparator(&inherited.cdc(), &toolBar, CRect(0, 0, 10, 30), TRUE);
        EXPECT_TRUE(own.SameColors(inherited));
    }
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}
