// The toolbar painting, with the recording look: which strip each button is
// drawn from, the strips following a new face colour, the look's faded
// option during a paint, the drop marker's pixels, the images on the canvas
// and the image strips' lock after a paint that works and one that fails.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "CQelPGlobalUtils.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

// What DrawButton was asked to draw each button with.
struct Drawn {
    CQelPToolBarImages* pImages;
    BOOL bDisabledImages;
};

// A toolbar that records its DrawButton calls and lets a test set the
// customize selection and the drop marker.
class CRecordingBar : public CQelPToolBar {
public:
    std::map<int, Drawn> drawn;
    BOOL DrawButton(CDC* pDC, CQelPToolbarButton* pButton, CQelPToolBarImages* pImages, BOOL bHighlighted,
                    BOOL bDrawDisabledImages) override {
        drawn[GetButtonIndex(pButton)] = {pImages, bDrawDisabledImages};
        return CQelPToolBar::DrawButton(pDC, pButton, pImages, bHighlighted, bDrawDisabledImages);
    }
    void SetHighlighted(int i) { m_iHighlighted = i; }
    void SetMarker(const CRect& rect) {
        m_iDragIndex = 0;
        m_rectDrag = rect;
    }
    void SetMenuMode(BOOL b) { m_bMenuMode = b; }
};

// A button that records the look's faded option while it is drawn.
class CFadeProbeButton : public CQelPToolbarButton {
public:
    using CQelPToolbarButton::CQelPToolbarButton;
    BOOL sawFaded = -1;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
                BOOL bHighlight, BOOL bDrawBorder, BOOL bGray) override {
        sawFaded = CQelPVisualManager::GetInstance()->m_bFadeInactiveImages;
        CQelPToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder, bGray);
    }
};

// Paints a bar into a canvas of its client size.
void Paint(CWnd& bar, DibCanvas& canvas) { bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT); }

struct PaintBar {
    TestWindow host{0, true};
    CRecordingBar bar;
    PaintBar(UINT uiCold, UINT uiMenu, UINT uiDisabled, UINT uiMenuDisabled) {
        EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
        EXPECT_TRUE(bar.LoadToolBar(30100, uiCold, uiMenu, FALSE, uiDisabled, uiMenuDisabled));
        bar.SetWindowPos(NULL, 0, 0, 200, 40, SWP_NOZORDER);
        bar.AdjustLocations();
    }
    CRect Client() {
        CRect rect;
        bar.GetClientRect(&rect);
        return rect;
    }
};

// Loads the strip of resource 30103 (16 by 15 images) as the toolbars' user images.
void UseAsUserImages(CQelPToolBarImages& userImages) {
    ASSERT_TRUE(userImages.Load(30103));
    userImages.SetImageSize(CSize(16, 15));
    ASSERT_TRUE(CQelPToolBar::SetUserImages(&userImages));
}

TEST(ToolBarPaint, EachButtonIsDrawnFromTheStripItsStateAsksFor) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPToolBarImages userImages;
    UseAsUserImages(userImages);
    PaintBar b(30101, 30103, 30102, 30102);
    // Buttons: 0 cold, 1 hot, 2 separator, 3 disabled; then a pressed one, a
    // user-image button and one that has no user image.
    b.bar.InsertButton(new CQelPToolbarButton(30201, 0));
    b.bar.GetButton(4)->m_nStyle |= TBBS_PRESSED;
    CQelPToolbarButton* pUser = new CQelPToolbarButton(0x9500, 1, NULL, TRUE);
    b.bar.InsertButton(pUser);
    CQelPToolbarButton* pNoUser = new CQelPToolbarButton(0x9501, 0, NULL, FALSE);
    pNoUser->m_bUserButton = TRUE;
    pNoUser->m_strText = _T("Plain");  // without an image it has width only through its text
    pNoUser->m_bText = TRUE;
    b.bar.InsertButton(pNoUser);
    b.bar.GetButton(3)->m_nStyle |= TBBS_DISABLED;
    b.bar.SetHighlighted(1);
    b.bar.AdjustLocations();
    DibCanvas canvas(b.Client().Width(), b.Client().Height());
    Paint(b.bar, canvas);

    CQelPToolBarImages* images = &CQelPToolBar::GetGlobalImages();
    CQelPToolBarImages* cold = &CQelPToolBar::GetGlobalColdImages();
    CQelPToolBarImages* disabled = &CQelPToolBar::GetGlobalDisabledImages();
    const struct {
        int index;
        CQelPToolBarImages* strip;
        BOOL disabledImages;
    } rows[] = {
        {0, cold, FALSE},         // neither hot nor pressed: the cold strip
        {1, images, FALSE},       // hot
        {3, disabled, TRUE},      // disabled, with a disabled strip
        {4, images, FALSE},       // pressed
        {5, &userImages, FALSE},  // a user image
        {6, &userImages, FALSE},  // a user-image button without one keeps the strip in use
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(b.bar.drawn.count(r.index)) << r.index;
        EXPECT_EQ(r.strip, b.bar.drawn[r.index].pImages) << r.index;
        EXPECT_EQ(r.disabledImages, b.bar.drawn[r.index].bDisabledImages) << r.index;
    }
    EXPECT_EQ(0u, b.bar.drawn.count(2)) << "separators are not buttons";
    // The images themselves: the cold light red, the hot green.
    EXPECT_EQ(RGB(255, 128, 128),
              canvas.Pixel(b.bar.GetButton(0)->Rect().CenterPoint().x, b.bar.GetButton(0)->Rect().CenterPoint().y));
    EXPECT_EQ(RGB(0, 160, 0),
              canvas.Pixel(b.bar.GetButton(1)->Rect().CenterPoint().x, b.bar.GetButton(1)->Rect().CenterPoint().y));

    // A text-only bar draws from the menu strips.
    b.bar.drawn.clear();
    b.bar.SetMenuMode(TRUE);
    Paint(b.bar, canvas);
    EXPECT_EQ(&CQelPToolBar::GetGlobalMenuImages(), b.bar.drawn[0].pImages);
    EXPECT_EQ(b.bar.GetDisabledMenuImages(), b.bar.drawn[3].pImages);
    EXPECT_TRUE(b.bar.drawn[3].bDisabledImages);
    // Customize mode draws disabled buttons as enabled.
    b.bar.SetMenuMode(FALSE);
    b.bar.drawn.clear();
    TestWindow sheet;
    QelCustomizeMode = sheet.Wnd();
    Paint(b.bar, canvas);
    QelCustomizeMode = NULL;
    EXPECT_NE(disabled, b.bar.drawn[3].pImages);
    ToolbarTestState::Reset();
}

TEST(ToolBarPaint, WithoutADisabledStripADisabledButtonIsGrayed) {
    ToolbarTestState state;
    RecordingLookScope look;
    PaintBar b(0, 0, 0, 0);
    b.bar.GetButton(0)->m_nStyle |= TBBS_DISABLED;
    DibCanvas canvas(b.Client().Width(), b.Client().Height());
    Paint(b.bar, canvas);
    EXPECT_EQ(&CQelPToolBar::GetGlobalImages(), b.bar.drawn[0].pImages);
    EXPECT_FALSE(b.bar.drawn[0].bDisabledImages);
    EXPECT_EQ(&CQelPToolBar::GetGlobalImages(), b.bar.drawn[1].pImages) << "no cold strip";
    const CPoint centre = b.bar.GetButton(0)->Rect().CenterPoint();
    const COLORREF grey = canvas.Pixel(centre.x, centre.y);
    EXPECT_EQ(GetRValue(grey), GetGValue(grey)) << "drawn grey, not red";
    EXPECT_EQ(GetGValue(grey), GetBValue(grey));
}

TEST(ToolBarPaint, ANewFaceColourRebuildsTheStripsStateImagesAtTheNextPaint) {
    ToolbarTestState state;
    RecordingLookScope look;
    PaintBar b(0, 0, 0, 0);
    CQelPToolBarImages& images = CQelPToolBar::GetGlobalImages();
    images.SetAlwaysLight(TRUE);
    DibCanvas canvas(b.Client().Width(), b.Client().Height());
    // The same face colour: the paint makes no state images.
    images.DeleteStateBitmaps();
    Paint(b.bar, canvas);
    EXPECT_EQ(nullptr, images.GetImageWellLight());
    EXPECT_EQ(nullptr, images.GetImageWellShadow());
    // A new one: the faded and the shadow images are made again for it.
    const COLORREF saved = g_QelGlobalData.clrBtnFace;
    g_QelGlobalData.clrBtnFace = RGB(10, 20, 30);
    Paint(b.bar, canvas);
    EXPECT_EQ(RGB(10, 20, 30), images.GetTransparentColor());
    EXPECT_NE(nullptr, images.GetImageWellLight());
    EXPECT_NE(nullptr, images.GetImageWellShadow());
    g_QelGlobalData.clrBtnFace = saved;
}

TEST(ToolBarPaint, TheFadedOptionIsOffWhileAColdStripPaintsAndComesBack) {
    ToolbarTestState state;
    RecordingLookScope look;
    look.Look()->m_bFadeInactiveImages = TRUE;
    for (UINT uiCold : {30101u, 0u}) {
        ToolbarTestState::Reset();
        PaintBar b(uiCold, 0, 0, 0);
        CFadeProbeButton* pProbe = new CFadeProbeButton(30201, 0);
        b.bar.InsertButton(pProbe, 0);
        b.bar.AdjustLocations();
        DibCanvas canvas(b.Client().Width(), b.Client().Height());
        Paint(b.bar, canvas);
        EXPECT_EQ(uiCold == 0, pProbe->sawFaded) << uiCold;
        EXPECT_TRUE(look.Look()->m_bFadeInactiveImages) << uiCold;
    }
}

TEST(ToolBarPaint, TheDropMarkerIsAnIBeamTwoPixelsThick) {
    ToolbarTestState state;
    RecordingLookScope look;
    const COLORREF savedText = g_QelGlobalData.clrThemeText;
    g_QelGlobalData.clrThemeText = RGB(255, 0, 0);
    PaintBar b(0, 0, 0, 0);
    const CRect marker(120, 2, 130, 20);  // left, top, right, bottom
    b.bar.SetMarker(marker);
    TestWindow sheet;
    QelCustomizeMode = sheet.Wnd();
    DibCanvas canvas(b.Client().Width(), b.Client().Height(), RGB(0, 0, 255));
    Paint(b.bar, canvas);
    QelCustomizeMode = NULL;
    g_QelGlobalData.clrThemeText = savedText;
    const COLORREF red = RGB(255, 0, 0);
    const int xMiddle = marker.left + marker.Width() / 2 - 1;  // 124 and 125
    for (int y : {marker.top + 3, marker.top + 9, marker.bottom - 3}) {
        EXPECT_EQ(red, canvas.Pixel(xMiddle, y)) << y;
        EXPECT_EQ(red, canvas.Pixel(xMiddle + 1, y)) << y;
        EXPECT_NE(red, canvas.Pixel(xMiddle + 2, y)) << y;
        EXPECT_NE(red, canvas.Pixel(xMiddle - 1, y)) << y;
    }
    // Serifs: the outer row spans the marker, the inner one a pixel less at each end.
    EXPECT_EQ(red, canvas.Pixel(marker.left, marker.top));
    EXPECT_EQ(red, canvas.Pixel(marker.right - 1, marker.top));
    EXPECT_EQ(red, canvas.Pixel(marker.left + 1, marker.top + 1));
    EXPECT_NE(red, canvas.Pixel(marker.left, marker.top + 1));
    EXPECT_EQ(red, canvas.Pixel(marker.left, marker.bottom - 1));
    EXPECT_EQ(red, canvas.Pixel(marker.left + 1, marker.bottom - 2));
    EXPECT_NE(red, canvas.Pixel(marker.left, marker.bottom - 2));
    EXPECT_NE(red, canvas.Pixel(marker.left - 1, marker.top));
}

// Whether another thread can take the image strips' lock.
bool LockIsFree() {
    HANDLE hThread = CreateThread(
        NULL, 0,
        [](LPVOID) -> DWORD {
            if (!TryEnterCriticalSection(&g_csImages)) return 0;
            LeaveCriticalSection(&g_csImages);
            return 1;
        },
        NULL, 0, NULL);
    WaitForSingleObject(hThread, 5000);
    DWORD code = 0;
    GetExitCodeThread(hThread, &code);
    CloseHandle(hThread);
    return code == 1;
}

TEST(ToolBarPaint, TheStripsLockIsFreeAfterEveryPaintAlsoAFailedOne) {
    ToolbarTestState state;
    RecordingLookScope look;
    const BOOL saved = g_bImagesThreadSafe;
    g_bImagesThreadSafe = TRUE;
    PaintBar b(30101, 0, 30102, 0);
    DibCanvas canvas(b.Client().Width(), b.Client().Height());
    Paint(b.bar, canvas);
    EXPECT_TRUE(LockIsFree());
    EXPECT_EQ(3u, b.bar.drawn.size());

    // The strip's bitmap held by another DC: the drawing pass cannot start.
    CDC other;
    other.CreateCompatibleDC(NULL);
    HGDIOBJ hOld = SelectObject(other.GetSafeHdc(), CQelPToolBar::GetGlobalImages().GetImageWell());
    ASSERT_NE(nullptr, hOld);
    b.bar.drawn.clear();
    Paint(b.bar, canvas);
    EXPECT_TRUE(LockIsFree());
    EXPECT_TRUE(b.bar.drawn.empty()) << "nothing is drawn after a failed start";
    SelectObject(other.GetSafeHdc(), hOld);
    g_bImagesThreadSafe = saved;
}

// A tooltip on a toolbar shows the image of the button under the cursor: a
// standard button's from the menu images when they hold images (this bar
// loads some), a user button's from the user images (their scaled copy is
// empty at this DPI).
TEST(ToolBarPaint, ATooltipShowsTheImageOfTheButtonUnderTheCursor) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPToolBarImages userImages;
    UseAsUserImages(userImages);
    PaintBar b(30101, 30103, 30102, 30102);
    b.bar.InsertButton(new CQelPToolbarButton(0x9500, 1, NULL, TRUE));
    b.bar.AdjustLocations();
    CQelPToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&b.bar));
    ASSERT_EQ(&b.bar, tip.m_pToolBar);
    auto pointAt = [&](CPoint pt) {
        b.bar.ClientToScreen(&pt);
        ::SetCursorPos(pt.x, pt.y);
        tip.SetDescription(L"d");  // locates the button under the cursor
    };
    const struct {
        int button;
        CQelPToolBarImages* strip;
    } rows[] = {{0, &CQelPToolBar::GetGlobalMenuImages()}, {4, &userImages}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        pointAt(b.bar.GetButton(r.button)->Rect().CenterPoint());
        EXPECT_EQ(b.bar.GetButton(r.button), tip.m_pHotButton);
        EXPECT_EQ(r.strip, tip.m_pHotImages);
        ASSERT_GT(r.strip->GetImageSize().cx, 0);
        EXPECT_EQ(g_QelGlobalUtils.ScaleSizeByDPI(r.strip->GetImageSize()), tip.MeasureImage());
        DibCanvas canvas(40, 40, RGB(255, 255, 255));
        EXPECT_TRUE(tip.PaintImage(&canvas.cdc(), CRect(0, 0, 40, 40)));
        EXPECT_GT(canvas.CountOther(RGB(255, 255, 255)), 0) << "the image is drawn";
        EXPECT_EQ(0u, b.bar.GetButton(r.button)->m_nStyle & TBBS_PRESSED) << "the button's style came back";
    }
    // Beside every button: no image.
    CRect client;
    b.bar.GetClientRect(&client);
    pointAt(CPoint(client.right - 2, client.bottom - 2));
    EXPECT_EQ(nullptr, tip.m_pHotButton);
    EXPECT_EQ(CSize(0, 0), tip.MeasureImage());
    DibCanvas canvas(40, 40, RGB(255, 255, 255));
    EXPECT_FALSE(tip.PaintImage(&canvas.cdc(), CRect(0, 0, 40, 40)));
    EXPECT_EQ(0, canvas.CountOther(RGB(255, 255, 255)));
    tip.DestroyWindow();
}

// A look that records the clip box its bar border operation is given.
class ClipBoxLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ClipBoxLook)
public:
    void OnDrawBarBorder(CDC* pDC, CQelPBaseControlBar* pBar, CRect& rect) override {
        RecordingVisualManager::OnDrawBarBorder(pDC, pBar, rect);
        pDC->GetClipBox(&s_clip);
    }
    static CRect s_clip;
};
IMPLEMENT_DYNCREATE(ClipBoxLook, RecordingVisualManager)
CRect ClipBoxLook::s_clip;

TEST(ToolBarPaint, TheNonClientUpdateRegionIsMirroredForARightToLeftBar) {
    // A bar turned right-to-left turns the process-wide flag on: later
    // dialogs would open right-to-left.
    DisplayRecordScope display;
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl);
        RecordingLookScope look(RUNTIME_CLASS(ClipBoxLook));
        ToolbarTestState state;
        TestWindow host{0, true};
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_ANY | CBRS_GRIPPER, 5));
        if (rtl) bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
        bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER | SWP_FRAMECHANGED);
        CRect rectWindow;
        bar.GetWindowRect(&rectWindow);
        // The update region: the left third of the bar on the screen.
        HRGN rgn = CreateRectRgn(rectWindow.left, rectWindow.top, rectWindow.left + 100, rectWindow.bottom);
        ClipBoxLook::s_clip = CRect(-1, -1, -1, -1);
        bar.SendMessage(WM_NCPAINT, (WPARAM)rgn);
        DeleteObject(rgn);
        ASSERT_NE(CRect(-1, -1, -1, -1), ClipBoxLook::s_clip);
        ASSERT_FALSE(ClipBoxLook::s_clip.IsRectEmpty());
        // A right-to-left DC counts x from the window's right edge.
        if (rtl) {
            EXPECT_GE(ClipBoxLook::s_clip.left, 200);
            EXPECT_LE(ClipBoxLook::s_clip.right, 300);
        } else {
            EXPECT_GE(ClipBoxLook::s_clip.left, 0);
            EXPECT_LE(ClipBoxLook::s_clip.right, 100);
        }
    }
}

}  // namespace
