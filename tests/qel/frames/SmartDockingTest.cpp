// Smart docking: the marker style, the side markers and where they stand,
// which edges a drag offers, highlighting under the cursor, the central group
// (sizes, centre marker, repositioning), the place marker (plain and tab
// shaped, layered or inverted) and the images handed to UpdateLayeredWindow.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDockManager.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPSDCentralGroup.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPSmartDockingMarker.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "PaneFixture.h"
#include "QelGlobalData.h"
#include "QelThemeTable.h"
#include "RecordingVisualManager.h"

namespace {

const int kSlotSmartDockingStyle = 231;

// What UpdateLayeredWindow was handed: the constant alpha and the image.
struct LayeredCall {
    HWND hwnd;
    BYTE constantAlpha;
    int cx, cy;
    std::vector<DWORD> pixels;  // 0xAARRGGBB, top-down
};
std::vector<LayeredCall>& LayeredCalls() {
    static std::vector<LayeredCall> calls;
    return calls;
}

BOOL WINAPI FakeUpdateLayeredWindow(HWND hwnd, HDC, POINT*, SIZE* psize, HDC hdcSrc, POINT*, COLORREF,
                                    BLENDFUNCTION* pblend, DWORD) {
    LayeredCall call = {hwnd, pblend != NULL ? pblend->SourceConstantAlpha : (BYTE)0, psize->cx, psize->cy, {}};
    HBITMAP hbmp = (HBITMAP)::GetCurrentObject(hdcSrc, OBJ_BITMAP);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = psize->cx;
    bmi.bmiHeader.biHeight = -psize->cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    call.pixels.resize((size_t)psize->cx * psize->cy);
    ::GetDIBits(hdcSrc, hbmp, 0, psize->cy, call.pixels.data(), &bmi, DIB_RGB_COLORS);
    LayeredCalls().push_back(call);
    return TRUE;
}

// Plays the layered-window entry points: the real ones, fakes that record
// the images, or none at all.
class LayeredScope {
public:
    enum Mode { Real, Recording, Absent };
    explicit LayeredScope(Mode mode) {
        LayeredCalls().clear();
        if (mode == Recording) g_QelGlobalData.pfnUpdateLayeredWindow = &FakeUpdateLayeredWindow;
        if (mode == Absent) {
            g_QelGlobalData.pfnUpdateLayeredWindow = NULL;
            g_QelGlobalData.pfnSetLayeredWindowAttributes = NULL;
        }
    }
    ~LayeredScope() {
        g_QelGlobalData.pfnUpdateLayeredWindow = update_;
        g_QelGlobalData.pfnSetLayeredWindowAttributes = attributes_;
    }

private:
    decltype(g_QelGlobalData.pfnUpdateLayeredWindow) update_ = g_QelGlobalData.pfnUpdateLayeredWindow;
    decltype(g_QelGlobalData.pfnSetLayeredWindowAttributes) attributes_ = g_QelGlobalData.pfnSetLayeredWindowAttributes;
};

// A floating frame holding one pane of the given enabled alignment.
class FloatingPane {
public:
    FloatingPane(CWnd* pOwner, DWORD dwEnabled) {
        frame.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Floating", WS_POPUP | WS_CAPTION,
                       CRect(500, 500, 700, 700), pOwner, 0);
        pane.Make(&frame, 700, CRect(0, 0, 150, 150));
        pane.SetEnabledAlignment(dwEnabled);
        frame.AddControlBar(&pane);
    }
    ~FloatingPane() {
        pane.DestroyWindow();
        frame.DestroyWindow();
    }
    CQelPMiniFrameWnd frame;
    TestPane pane;
};

class SmartDockingTest : public ::testing::Test {
protected:
    SmartDockingTest()
        : savedMode(CQelPDockManager::GetDockingMode()), savedStyle(CQelPDockManager::GetSmartDockingStyle()) {}
    void SetUp() override {
        frame.Frame()->ShowWindow(SW_SHOWNOACTIVATE);
        frame.Frame()->RecalcLayout();
    }
    void TearDown() override {
        smart.Destroy();
        CQelPDockManager::SetDockingMode(QelDockingSmart, savedStyle);
        if (savedMode != QelDockingSmartStored) CQelPDockManager::SetDockingMode(savedMode);
        QelSmartDockingParams.m_uiMarkerBmpResID[0] = 0;
        QelSmartDockingParams.m_nReserved2 = 0;
    }
    // Markers of a style over the test frame.
    void CreateWithStyle(int nStyle) {
        CQelPDockManager::SetDockingMode(QelDockingSmart, nStyle);
        smart.Create(frame.Frame());
    }
    // A drag of a pane of the enabled alignment over the frame's client area.
    void StartDrag(FloatingPane& floating) {
        smart.SetDockingArea(frame.Client());
        smart.Start(&floating.frame);
    }
    static CRect WindowRect(CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }
    static BOOL Shown(CQelPSmartDockingMarker* pMarker) { return pMarker->GetWindow().IsWindowVisible(); }
    static CPoint CentreOf(CWnd& wnd) { return WindowRect(wnd).CenterPoint(); }

    int savedMode, savedStyle;
    DockingFrame frame;
    CQelPSmartDockingManager smart;
};

// ---- Style ----------------------------------------------------------------------------------------------------

TEST_F(SmartDockingTest, TheMarkerStyleComesFromTheImagesTheManagerOrTheLook) {
    RecordingLookScope look;
    look.Set(kSlotSmartDockingStyle, 4);
    CQelPDockManager::SetDockingMode(QelDockingSmart, 0);
    EXPECT_EQ(4, CQelPSmartDockingManager::GetMarkerStyle());
    CQelPDockManager::SetDockingMode(QelDockingSmart, 2);
    EXPECT_EQ(2, CQelPSmartDockingManager::GetMarkerStyle());
    QelSmartDockingParams.m_uiMarkerBmpResID[0] = 17035;
    EXPECT_EQ(0, CQelPSmartDockingManager::GetMarkerStyle());
    QelSmartDockingParams.m_uiMarkerBmpResID[0] = 0;

    const struct {
        int nStyle;
        BOOL bAlpha;
    } cases[] = {{1, FALSE}, {2, TRUE}, {3, TRUE}, {4, TRUE}};
    for (const auto& c : cases) {
        CQelPDockManager::SetDockingMode(QelDockingSmart, c.nStyle);
        EXPECT_EQ(c.bAlpha, CQelPSmartDockingManager::IsAlphaMode()) << c.nStyle;
    }
    CQelPDockManager::SetDockingMode(QelDockingSmart, 1);
    QelSmartDockingParams.m_nReserved2 = 1;
    EXPECT_TRUE(CQelPSmartDockingManager::IsAlphaMode());
}

// ---- Side markers ---------------------------------------------------------------------------------------------

TEST_F(SmartDockingTest, PlainSideMarkersStandSixteenPixelsInsideTheEdges) {
    CreateWithStyle(1);
    const CSize sizes[4] = {CSize(31, 29), CSize(31, 29), CSize(29, 31), CSize(29, 31)};
    for (int i = 0; i < 4; i++) EXPECT_EQ(sizes[i], smart.GetSideMarker(i)->GetSize()) << i;

    // A docking area with negative screen coordinates and odd sums: halving
    // rounds down.
    CRect rectClient(-241, -333, 160, 120);
    smart.SetDockingArea(rectClient);
    smart.Start(NULL);
    CRect r = rectClient;
    frame.Frame()->ClientToScreen(&r);
    ASSERT_LT(r.top + r.bottom, 0);
    const int yMid = ((r.top + r.bottom) >> 1) - (29 >> 1);
    const int xMid = ((r.left + r.right) >> 1) - (29 >> 1);
    EXPECT_EQ(CPoint(r.left + 16, yMid), WindowRect(smart.GetSideMarker(0)->GetWindow()).TopLeft());
    EXPECT_EQ(CPoint(r.right - 31 - 16, yMid), WindowRect(smart.GetSideMarker(1)->GetWindow()).TopLeft());
    EXPECT_EQ(CPoint(xMid, r.top + 16), WindowRect(smart.GetSideMarker(2)->GetWindow()).TopLeft());
    EXPECT_EQ(CPoint(xMid, r.bottom - 31 - 16), WindowRect(smart.GetSideMarker(3)->GetWindow()).TopLeft());
    for (int i = 0; i < 4; i++) {
        EXPECT_TRUE(Shown(smart.GetSideMarker(i))) << i;
        EXPECT_TRUE(smart.GetSideMarker(i)->GetWindow().GetExStyle() & WS_EX_TOPMOST) << i;
    }
    smart.Stop();
    for (int i = 0; i < 4; i++) EXPECT_FALSE(Shown(smart.GetSideMarker(i))) << i;
    EXPECT_FALSE(smart.IsStarted());
}

TEST_F(SmartDockingTest, ADragOffersOnlyTheEdgesThePaneMayDockTo) {
    CreateWithStyle(1);
    FloatingPane floating(frame.Frame(), CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP);
    StartDrag(floating);
    EXPECT_EQ((DWORD)(CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP), smart.GetEnabledAlignment());
    const BOOL expected[4] = {TRUE, FALSE, TRUE, FALSE};
    for (int i = 0; i < 4; i++) EXPECT_EQ(expected[i], Shown(smart.GetSideMarker(i))) << i;

    // The central group shows no marker for a refused edge.
    smart.ShowCentralGroup(TRUE, smart.GetEnabledAlignment());
    CQelPSDCentralGroup* pGroup = smart.GetCentralGroup();
    EXPECT_TRUE(pGroup->GetMarker(4)->IsVisible());
    EXPECT_FALSE(pGroup->GetMarker(5)->IsVisible());
    EXPECT_TRUE(pGroup->GetMarker(6)->IsVisible());
    EXPECT_FALSE(pGroup->GetMarker(7)->IsVisible());
}

TEST_F(SmartDockingTest, SetDockingAreaDuringADragShowsOnlyTheEnabledEdges) {
    CreateWithStyle(1);
    FloatingPane floating(frame.Frame(), CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM);
    StartDrag(floating);
    const CRect rectBefore = WindowRect(smart.GetSideMarker(1)->GetWindow());
    smart.SetDockingArea(CRect(20, 20, 300, 240));
    const BOOL expected[4] = {FALSE, TRUE, FALSE, TRUE};
    for (int i = 0; i < 4; i++) EXPECT_EQ(expected[i], Shown(smart.GetSideMarker(i))) << i;
    EXPECT_NE(rectBefore, WindowRect(smart.GetSideMarker(1)->GetWindow()));
    // Hiding and showing the markers again keeps to the same edges.
    smart.Show(FALSE);
    smart.Show(TRUE);
    for (int i = 0; i < 4; i++) EXPECT_EQ(expected[i], Shown(smart.GetSideMarker(i))) << i;
}

TEST_F(SmartDockingTest, NothingButTheSetupWorksOutsideADrag) {
    CreateWithStyle(1);
    smart.ShowCentralGroup(TRUE);
    smart.OnMouseMove(CentreOf(smart.GetSideMarker(0)->GetWindow()));
    smart.ShowTabPlaceMarker(CRect(100, 100, 200, 200), 10, 40, 20);
    EXPECT_FALSE(smart.GetCentralGroup()->GetWindow().IsWindowVisible());
    EXPECT_EQ(QelSDNone, smart.GetHighlightedMarker());
    EXPECT_FALSE(smart.GetPlaceMarker().IsShown());
}

// ---- Highlighting -------------------------------------------------------------------------------------------

TEST_F(SmartDockingTest, TheCentralGroupWinsOverASideMarkerUnderIt) {
    CreateWithStyle(1);
    smart.SetDockingArea(frame.Client());
    smart.Start(NULL);
    const CPoint ptSide = CentreOf(smart.GetSideMarker(0)->GetWindow());
    smart.OnMouseMove(ptSide);
    EXPECT_EQ(QelSDLeft, smart.GetHighlightedMarker());
    EXPECT_TRUE(smart.GetSideMarker(0)->IsHighlighted());

    smart.ShowCentralGroup(TRUE);
    smart.PositionCentralGroup(CRect(ptSide.x - 100, ptSide.y - 100, ptSide.x + 100, ptSide.y + 100), 1,
                               CBRS_ALIGN_ANY);
    ASSERT_EQ(ptSide, CentreOf(smart.GetCentralGroup()->GetWindow()));
    smart.OnMouseMove(ptSide);
    EXPECT_EQ(QelSDCentralCentre, smart.GetHighlightedMarker());
    EXPECT_FALSE(smart.GetSideMarker(0)->IsHighlighted());

    // The same centre again moves nothing and keeps the highlight.
    EXPECT_FALSE(
        smart.GetCentralGroup()->Reposition(CRect(ptSide.x - 50, ptSide.y - 50, ptSide.x + 50, ptSide.y + 50)));
    smart.PositionCentralGroup(CRect(ptSide.x - 60, ptSide.y - 60, ptSide.x + 60, ptSide.y + 60), -1, CBRS_ALIGN_ANY);
    EXPECT_EQ(QelSDCentralCentre, smart.GetHighlightedMarker());

    // With the centre marker off the centre highlights nothing of the group.
    smart.PositionCentralGroup(CRect(ptSide.x - 60, ptSide.y - 60, ptSide.x + 60, ptSide.y + 60), 0, CBRS_ALIGN_ANY);
    EXPECT_FALSE(smart.GetCentralGroup()->IsCentreOn());
    smart.OnMouseMove(ptSide);
    EXPECT_NE(QelSDCentralCentre, smart.GetHighlightedMarker());
    EXPECT_FALSE(smart.GetCentralGroup()->GetMarker(8)->IsHighlighted());
}

TEST_F(SmartDockingTest, AHiddenGroupMarkerIsNeverHighlighted) {
    CreateWithStyle(1);
    smart.SetDockingArea(frame.Client());
    smart.Start(NULL);
    smart.ShowCentralGroup(TRUE, CBRS_ALIGN_LEFT);
    smart.PositionCentralGroup(CRect(300, 300, 500, 500), 1, CBRS_ALIGN_LEFT);
    CQelPSDCentralGroupMarker* pRight = smart.GetCentralGroup()->GetMarker(5);
    ASSERT_FALSE(pRight->IsVisible());
    CRect rectBox;
    ::GetRgnBox(pRight->GetRegion(), &rectBox);
    CPoint pt = rectBox.CenterPoint();
    smart.GetCentralGroup()->GetWindow().ClientToScreen(&pt);
    smart.OnMouseMove(pt);
    EXPECT_NE(QelSDCentralRight, smart.GetHighlightedMarker());
    EXPECT_FALSE(pRight->ContainsPoint(pt));
}

TEST_F(SmartDockingTest, WithTheCentreMarkerOffItsPlaceHighlightsNothing) {
    CreateWithStyle(1);
    smart.SetDockingArea(frame.Client());
    smart.Start(NULL);
    smart.ShowCentralGroup(TRUE, CBRS_ALIGN_ANY);
    smart.PositionCentralGroup(CRect(300, 300, 500, 500), 0, CBRS_ALIGN_ANY);
    CQelPSDCentralGroupMarker* pCentre = smart.GetCentralGroup()->GetMarker(QelSDCentralCentre);
    ASSERT_NE(nullptr, pCentre);
    CRect rectBox;
    ::GetRgnBox(pCentre->GetRegion(), &rectBox);
    CPoint pt = rectBox.CenterPoint();
    smart.GetCentralGroup()->GetWindow().ClientToScreen(&pt);
    smart.OnMouseMove(pt);
    EXPECT_EQ(QelSDNone, smart.GetHighlightedMarker());
    // With the centre on, the same point highlights it.
    smart.PositionCentralGroup(CRect(302, 302, 502, 502), 1, CBRS_ALIGN_ANY);
    pt = rectBox.CenterPoint();
    smart.GetCentralGroup()->GetWindow().ClientToScreen(&pt);
    smart.OnMouseMove(pt);
    EXPECT_EQ(QelSDCentralCentre, smart.GetHighlightedMarker());
}

// ---- The place marker --------------------------------------------------------------------------------------

TEST_F(SmartDockingTest, ThePlaceMarkerNeedsAHighlightUnlessTabShaped) {
    CreateWithStyle(1);
    smart.SetDockingArea(frame.Client());
    smart.Start(NULL);
    const CRect rect(200, 200, 400, 350);
    smart.ShowPlaceMarker(rect);
    EXPECT_FALSE(smart.GetPlaceMarker().IsShown());
    smart.OnMouseMove(CentreOf(smart.GetSideMarker(2)->GetWindow()));
    ASSERT_EQ(QelSDTop, smart.GetHighlightedMarker());
    smart.ShowPlaceMarker(rect);
    EXPECT_TRUE(smart.GetPlaceMarker().IsShown());
    EXPECT_EQ(rect, WindowRect(smart.GetPlaceMarker()));
    // Hiding the markers hides a plain place marker.
    smart.Show(FALSE);
    EXPECT_FALSE(smart.GetPlaceMarker().IsShown());
    smart.Show(TRUE);

    // Tabs at the bottom: the body, then a tab from offset 10, 40 wide.
    smart.OnMouseMove(CPoint(-5000, -5000));
    smart.ShowTabPlaceMarker(rect, 10, 40, 20);
    CQelPSDPlaceMarkerWnd& place = smart.GetPlaceMarker();
    ASSERT_TRUE(place.IsShown());
    EXPECT_TRUE(place.IsTabbed());
    EXPECT_EQ(CRect(200, 200, 400, 370), WindowRect(place));
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, place.GetWindowRgn((HRGN)rgn.GetSafeHandle()));
    EXPECT_TRUE(rgn.PtInRegion(100, 75));    // body
    EXPECT_TRUE(rgn.PtInRegion(25, 160));    // tab
    EXPECT_FALSE(rgn.PtInRegion(100, 160));  // beside the tab
    // Hiding the markers keeps a tab-shaped place marker.
    smart.Show(FALSE);
    EXPECT_TRUE(place.IsShown());
    smart.HidePlaceMarker();
    EXPECT_FALSE(place.IsShown());
}

TEST_F(SmartDockingTest, ThePlaceMarkerIsTranslucentAboveEightBitsElseInverted) {
    DisplayRecordScope display;
    g_QelGlobalData.nBitsPerPixel = 32;
    CreateWithStyle(1);
    CQelPSDPlaceMarkerWnd& place = smart.GetPlaceMarker();
    EXPECT_TRUE(place.GetExStyle() & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD dwFlags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(place.GetSafeHwnd(), NULL, &alpha, &dwFlags));
    EXPECT_EQ(100, alpha);
    EXPECT_TRUE(dwFlags & LWA_ALPHA);
    DibCanvas layered(8, 8);
    place.DrawMarker(&layered.cdc(), CRect(0, 0, 8, 8));
    EXPECT_EQ(RGB(49, 108, 199), layered.Pixel(3, 3));  // 0xBE672F at 105 %

    g_QelGlobalData.nBitsPerPixel = 8;
    CQelPSDPlaceMarkerWnd flat;
    ASSERT_TRUE(flat.Create(frame.Frame()));
    EXPECT_FALSE(flat.GetExStyle() & WS_EX_LAYERED);
    DibCanvas inverted(8, 8, RGB(255, 255, 255));
    flat.DrawMarker(&inverted.cdc(), CRect(0, 0, 8, 8));
    // White inverted by the complement (208, 152, 65) at 50 %.
    EXPECT_EQ(RGB(255 ^ 104, 255 ^ 76, 255 ^ 32), inverted.Pixel(3, 3));
}

// ---- Marker windows ----------------------------------------------------------------------------------------

TEST_F(SmartDockingTest, PlainMarkersAreColourKeyedOrShapedByTheirRegion) {
    {
        CreateWithStyle(1);
        CQelPSmartDockingMarker* pLeft = smart.GetSideMarker(0);
        ASSERT_TRUE(pLeft->IsLayered());
        EXPECT_TRUE(pLeft->GetWindow().GetExStyle() & WS_EX_LAYERED);
        COLORREF clrKey = 0;
        DWORD dwFlags = 0;
        ASSERT_TRUE(::GetLayeredWindowAttributes(pLeft->GetWindow().GetSafeHwnd(), &clrKey, NULL, &dwFlags));
        EXPECT_EQ(RGB(255, 0, 255), clrKey);
        EXPECT_TRUE(dwFlags & LWA_COLORKEY);
        smart.Destroy();
    }
    LayeredScope none(LayeredScope::Absent);
    CreateWithStyle(1);
    CQelPSmartDockingMarker* pLeft = smart.GetSideMarker(0);
    EXPECT_FALSE(pLeft->IsLayered());
    EXPECT_FALSE(pLeft->GetWindow().GetExStyle() & WS_EX_LAYERED);
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, pLeft->GetWindow().GetWindowRgn((HRGN)rgn.GetSafeHandle()));
    smart.SetDockingArea(frame.Client());
    smart.Start(NULL);
    const CRect rect = WindowRect(pLeft->GetWindow());
    EXPECT_TRUE(pLeft->ContainsPoint(rect.CenterPoint()));
    EXPECT_FALSE(pLeft->ContainsPoint(rect.TopLeft()));  // a cut corner
    EXPECT_FALSE(smart.GetCentralGroup()->IsLayered());
}

TEST_F(SmartDockingTest, APlainMarkerIsFramedAndShadowed) {
    CreateWithStyle(1);
    CQelPMarkerBmpWnd& wnd = smart.GetSideMarker(0)->GetWindow();
    for (BOOL bHighlighted : {FALSE, TRUE}) {
        wnd.SetHighlighted(bHighlighted);
        DibCanvas canvas(31, 29);
        wnd.Paint(canvas.cdc());
        EXPECT_EQ(bHighlighted ? RGB(0x41, 0x70, 0xCA) : wnd.GetBorderColor(), canvas.Pixel(0, 0)) << bHighlighted;
        EXPECT_EQ(RGB(0xC6, 0xC6, 0xC6), canvas.Pixel(10, 1));
        EXPECT_EQ(RGB(0xCE, 0xCE, 0xCE), canvas.Pixel(10, 2));
    }
    // Top and bottom markers carry the shadow down their left edge.
    DibCanvas canvas(29, 31);
    smart.GetSideMarker(2)->GetWindow().Paint(canvas.cdc());
    EXPECT_EQ(RGB(0xC6, 0xC6, 0xC6), canvas.Pixel(1, 10));
    EXPECT_EQ(RGB(0xCE, 0xCE, 0xCE), canvas.Pixel(2, 10));
}

TEST_F(SmartDockingTest, AlphaMarkersHandTheirImageToTheLayeredWindow) {
    LayeredScope recording(LayeredScope::Recording);
    CreateWithStyle(3);
    CQelPSmartDockingMarker* pLeft = smart.GetSideMarker(0);
    const HWND hwnd = pLeft->GetWindow().GetSafeHwnd();
    LayeredCalls().clear();
    pLeft->Highlight(TRUE);
    ASSERT_FALSE(LayeredCalls().empty());
    EXPECT_EQ(hwnd, LayeredCalls().back().hwnd);
    EXPECT_EQ(255, LayeredCalls().back().constantAlpha);
    pLeft->Highlight(FALSE);
    const LayeredCall& call = LayeredCalls().back();
    EXPECT_EQ(192, call.constantAlpha);
    const CSize size = pLeft->GetSize();
    ASSERT_EQ(size.cx, call.cx);
    // The outline of the outlined style (0x716863), opaque; the middle opaque too.
    EXPECT_EQ(0xFF636871u, call.pixels[0]);
    EXPECT_EQ(0xFFu, call.pixels[(size.cy / 2) * size.cx + size.cx / 2] >> 24);
}

TEST_F(SmartDockingTest, AlphaCentralGroupsShowTransparentCornersAndDimMarkers) {
    LayeredScope recording(LayeredScope::Recording);
    CreateWithStyle(2);
    smart.SetDockingArea(frame.Client());
    smart.Start(NULL);
    smart.ShowCentralGroup(TRUE);
    CQelPSDCentralGroup* pGroup = smart.GetCentralGroup();
    LayeredCalls().clear();
    pGroup->GetWindow().Refresh();
    ASSERT_FALSE(LayeredCalls().empty());
    const LayeredCall& call = LayeredCalls().back();
    EXPECT_EQ(110, call.cx);
    EXPECT_EQ(255, call.constantAlpha);
    EXPECT_EQ(0u, call.pixels[0]);  // outside the diamond
    const CPoint ptCentre = pGroup->GetMarker(8)->GetOrigin() + CSize(8, 8);
    // A marker at 192 over the background at 192.
    const DWORD dim = call.pixels[ptCentre.y * 110 + ptCentre.x] >> 24;
    EXPECT_EQ(192u + 192u * 63u / 255u, dim);
    pGroup->GetMarker(8)->Highlight(TRUE);
    const LayeredCall& hot = LayeredCalls().back();
    EXPECT_EQ(255u, hot.pixels[ptCentre.y * 110 + ptCentre.x] >> 24);
}

// ---- The central group ------------------------------------------------------------------------------------

TEST_F(SmartDockingTest, TheCentralGroupSizeAndInsetFollowTheStyle) {
    const struct {
        int nStyle;
        int nSize;
        int nInset;
    } cases[] = {{1, 88, 9}, {2, 110, 5}, {3, 114, 5}, {4, 114, 5}};
    for (const auto& c : cases) {
        CreateWithStyle(c.nStyle);
        const CRect rect = WindowRect(smart.GetCentralGroup()->GetWindow());
        EXPECT_EQ(CSize(c.nSize, c.nSize), rect.Size()) << c.nStyle;
        EXPECT_EQ(c.nInset, QelSmartDockingParams.m_nCentralGroupOffset) << c.nStyle;
        smart.Destroy();
    }
}

TEST_F(SmartDockingTest, OpacityStylesFillWhiteAndPullTheSideMarkersIn) {
    LayeredScope none(LayeredScope::Absent);
    for (int nStyle : {3, 4}) {
        CreateWithStyle(nStyle);
        CQelPCentralGroupWnd& wnd = smart.GetCentralGroup()->GetWindow();
        LOGBRUSH lb;
        wnd.GetFillBrush().GetLogBrush(&lb);
        EXPECT_EQ(RGB(255, 255, 255), lb.lbColor) << nStyle;
        EXPECT_EQ(nStyle == 4 ? 3 : 0, smart.GetCentralGroup()->GetMarker(4)->GetImageInset()) << nStyle;
        smart.Destroy();
    }
    CreateWithStyle(1);
    LOGBRUSH lb;
    smart.GetCentralGroup()->GetWindow().GetFillBrush().GetLogBrush(&lb);
    EXPECT_NE(RGB(255, 255, 255), lb.lbColor);
}

TEST_F(SmartDockingTest, PlainGroupMarkerOutlinesStayOpenTowardTheCentre) {
    LayeredScope none(LayeredScope::Absent);
    CreateWithStyle(1);
    CQelPSDCentralGroup* pGroup = smart.GetCentralGroup();
    CQelPSDCentralGroupMarker* pLeft = pGroup->GetMarker(4);
    DibCanvas canvas(88, 88);
    CQelPCentralGroupWnd& wnd = pGroup->GetWindow();
    pGroup->Draw(canvas.cdc(), wnd.GetFillBrush(), wnd.GetBorderBrush(), CRect(0, 0, 88, 88));
    CRect box;
    ::GetRgnBox(pLeft->GetRegion(), &box);
    const COLORREF clrBorder = smart.GetSideMarker(0)->GetWindow().GetBorderColor();
    EXPECT_EQ(clrBorder, canvas.Pixel(box.left, box.top + 10));  // the far side
    EXPECT_EQ(clrBorder, canvas.Pixel(box.right - 8, box.top));  // the top, up to 7 short
    EXPECT_NE(clrBorder, canvas.Pixel(box.right - 3, box.top));  // open toward the centre
}

}  // namespace

// The markers and the central group show without activation: the dragged
// floating frame keeps the activation and the keyboard focus, so that Esc
// still reaches it and cancels the drag.
TEST_F(SmartDockingTest, ShowingTheMarkersLeavesTheDraggedFrameActive) {
    CreateWithStyle(1);
    FloatingPane floating(frame.Frame(), CBRS_ALIGN_ANY);
    floating.frame.ShowWindow(SW_SHOW);
    floating.frame.SetActiveWindow();
    floating.frame.SetFocus();
    ASSERT_EQ(floating.frame.GetSafeHwnd(), ::GetActiveWindow());
    StartDrag(floating);
    smart.ShowCentralGroup(TRUE);
    smart.PositionCentralGroup(CRect(300, 300, 500, 500), 1, CBRS_ALIGN_ANY);
    ASSERT_TRUE(smart.GetCentralGroup()->GetWindow().IsWindowVisible());
    EXPECT_EQ(floating.frame.GetSafeHwnd(), ::GetActiveWindow());
    const HWND hwndFocus = ::GetFocus();
    EXPECT_TRUE(hwndFocus == floating.frame.GetSafeHwnd() || ::IsChild(floating.frame.GetSafeHwnd(), hwndFocus));
}
