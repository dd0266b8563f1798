// What a library dialog paints when its background is erased: the system's
// erase with the two lines over an expand area, a solid colour, the look's
// fill, the white backstage fill, and the size grip and info tips after every
// one of them. Pixels are read from a WM_PRINT of the dialog into a DIB.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDialog.h"
#include "CQelPDrawManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPRibbonBar.h"
#include "CQelPVisualManager2016.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "PrintRender.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "RecordingVisualManager.h"

namespace {

struct Dialog {
    DialogTemplate t{L"background", 200, 120};
    CQelPDialog dlg;
    explicit Dialog(BOOL themed = FALSE) {
        if (themed) dlg.EnableThemedDrawing(TRUE, FALSE);
        EXPECT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    }
    ~Dialog() {
        if (dlg.GetSafeHwnd()) dlg.DestroyWindow();
    }
    CRect Client() {
        CRect r;
        dlg.GetClientRect(&r);
        return r;
    }
    LRESULT Erase(DibCanvas& canvas) { return dlg.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc()); }
};

TEST(DialogBackground, TheExpandBandOfTheSystemEraseHasTwoLines) {
    RecordingLookScope look;
    Dialog d;
    d.dlg.ExpandHeight = 40;
    d.dlg.ExpandAreaHeight = 30;
    d.dlg.ExpandWindows.AddTail(d.dlg.GetSafeHwnd());  // any window: the band only needs the sizes
    CRect client = d.Client();
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 1, 1));
    d.Erase(canvas);
    const int top = client.bottom - (30 + 2 * 8 + 40);  // 86 px at 96 DPI
    COLORREF face = g_QelGlobalData.clrBtnFace;
    EXPECT_EQ(CQelPDrawManager::DarkenColor(face, 0.1), canvas.Pixel(5, top));
    EXPECT_EQ(CQelPDrawManager::LightenColor(face, 0.1), canvas.Pixel(5, top + 1));
    EXPECT_NE(canvas.Pixel(5, top - 1), canvas.Pixel(5, top)) << "the band starts exactly there";
    EXPECT_EQ(0, look.Count(QelVMSlot_OnFillDialogBackground)) << "no theming: the system erases";

    d.dlg.IsExpanded = FALSE;
    canvas.Fill(RGB(1, 1, 1));
    d.Erase(canvas);
    EXPECT_EQ(CQelPDrawManager::DarkenColor(face, 0.1), canvas.Pixel(5, client.bottom - 46)) << "collapsed: 30 + 16";
}

TEST(DialogBackground, ASolidColourFillsEveryFreeClientPixel) {
    RecordingLookScope look;
    Dialog d;
    d.dlg.SetBackgroundColor(RGB(10, 20, 30));
    CRect client = d.Client();
    DibCanvas canvas(client.Width(), client.Height(), RGB(255, 255, 255));
    RenderByPrint(d.dlg.GetSafeHwnd(), canvas);
    for (CPoint pt : {CPoint(0, 0), CPoint(client.right - 1, client.bottom - 1), client.CenterPoint()})
        EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(pt.x, pt.y));
    d.dlg.SetBackgroundColor(QelNoColor);
    EXPECT_EQ(nullptr, d.dlg.BackgroundBrush.GetSafeHandle());
}

TEST(DialogBackground, ThemedDialogsAskTheLookOrFillWhiteInBackstage) {
    RecordingLookScope look;
    look.Set(QelVMSlot_OnFillDialogBackground, TRUE);
    Dialog d(TRUE);
    CRect client = d.Client();
    DibCanvas canvas(client.Width(), client.Height(), RGB(3, 3, 3));
    look.ClearLog();
    EXPECT_TRUE(d.Erase(canvas));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnFillDialogBackground));
    EXPECT_EQ(RGB(3, 3, 3), canvas.Pixel(5, 5)) << "the recording look paints nothing";

    d.dlg.Impl.WhiteBackground = TRUE;
    look.ClearLog();
    d.Erase(canvas);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnFillDialogBackground));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(5, 5));
}

// A tiled background image covers the whole client area, so the background
// is not filled under it; at any other place the fill runs first and the
// image is drawn once, at its corner.
TEST(DialogBackground, OnlyATiledImageLeavesOutTheBackgroundFill) {
    RecordingLookScope look;
    look.Set(QelVMSlot_OnFillDialogBackground, TRUE);
    Dialog d(TRUE);
    CDC dcScreen;
    dcScreen.Attach(::GetDC(NULL));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&dcScreen, 16, 16));
    {
        CDC dcMem;
        dcMem.CreateCompatibleDC(&dcScreen);
        CBitmap* pOld = dcMem.SelectObject(&bmp);
        dcMem.FillSolidRect(0, 0, 16, 16, RGB(200, 0, 0));
        dcMem.SelectObject(pOld);
    }
    ::ReleaseDC(NULL, dcScreen.Detach());
    d.dlg.Impl.BackgroundImage.SetImageSize(CSize(16, 16));
    ASSERT_EQ(0, d.dlg.Impl.BackgroundImage.AddImage((HBITMAP)bmp.GetSafeHandle()));
    const CRect client = d.Client();
    struct Case {
        int location;
        int fills;
        CPoint imagePixel;  // a pixel the image must cover
    } cases[] = {
        {0, 0, CPoint(client.right - 1, client.bottom - 1)},  // tiled: everywhere
        {1, 1, CPoint(2, 2)},                                 // top left
        {2, 1, CPoint(client.right - 2, 2)},                  // top right
        {3, 1, CPoint(2, client.bottom - 2)},                 // bottom left
        {4, 1, CPoint(client.right - 2, client.bottom - 2)},  // bottom right
    };
    for (const Case& c : cases) {
        d.dlg.Impl.BackgroundImageLocation = c.location;
        DibCanvas canvas(client.Width(), client.Height(), RGB(3, 3, 3));
        look.ClearLog();
        d.Erase(canvas);
        EXPECT_EQ(c.fills, look.Count(QelVMSlot_OnFillDialogBackground)) << "location " << c.location;
        EXPECT_EQ(RGB(200, 0, 0), canvas.Pixel(c.imagePixel.x, c.imagePixel.y)) << "location " << c.location;
        if (c.location != 0)
            EXPECT_EQ(RGB(3, 3, 3), canvas.Pixel(client.CenterPoint().x, client.CenterPoint().y))
                << "location " << c.location << ": the image is drawn once";
    }
}

TEST(DialogBackground, EveryEraseEndsWithTheSizeGrip) {
    RecordingLookScope look;
    Dialog d;
    d.dlg.Impl.SizeGripRect = CRect(0, 0, 10, 10);
    DibCanvas canvas(50, 50);
    d.Erase(canvas);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawDialogSizeBox));
}

// Under theme 25 the 2016 look paints the console's dialogs: it answers that
// it filled the background, and the whole client area is its dialog colour.
TEST(DialogBackground, Theme25PaintsTheDialogBackgroundInThe2016Colour) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    Dialog d(TRUE);
    CRect client = d.Client();
    DibCanvas probe(4, 4, RGB(0, 0, 0));
    ASSERT_TRUE(CQelPVisualManager::GetInstance()->OnFillDialogBackground(CDC::FromHandle(probe.dc()), &d.dlg,
                                                                          CRect(0, 0, 4, 4)));
    EXPECT_EQ(RGB(241, 241, 241), probe.Pixel(2, 2));
    DibCanvas canvas(client.Width(), client.Height(), RGB(0, 0, 0));
    RenderByPrint(d.dlg.GetSafeHwnd(), canvas);
    for (CPoint pt : {CPoint(0, 0), CPoint(client.right - 1, client.bottom - 1), client.CenterPoint()})
        EXPECT_EQ(RGB(241, 241, 241), canvas.Pixel(pt.x, pt.y));
}

}  // namespace

namespace {

// The dialog's own erase with a recording look that keeps the footer band.
class FooterLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(FooterLook)
public:
    static CRect footer;
    void OnDrawDialogExpandArea(CDC* pDC, CWnd* pDlg, CRect rect) override {
        footer = rect;
        RecordingVisualManager::OnDrawDialogExpandArea(pDC, pDlg, rect);
    }
};
IMPLEMENT_DYNCREATE(FooterLook, RecordingVisualManager)
CRect FooterLook::footer;

}  // namespace

TEST(DialogBackground, TheExpandAreaOfAThemedDialogIsTheLooksFooterBand) {
    RecordingLookScope look(RUNTIME_CLASS(FooterLook));
    Dialog d(TRUE);
    d.dlg.ExpandHeight = 40;
    d.dlg.ExpandAreaHeight = 30;
    CRect client = d.Client();
    DibCanvas canvas(client.Width(), client.Height());
    look.ClearLog();
    d.Erase(canvas);
    ASSERT_EQ(1, look.Count(QelVMSlot_OnDrawDialogExpandArea));
    EXPECT_EQ(CRect(0, client.bottom - 86, client.right, client.bottom), FooterLook::footer);
    d.dlg.DrawExpandArea = FALSE;
    look.ClearLog();
    d.Erase(canvas);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawDialogExpandArea));
}

// Under theme 25 a static text of a themed dialog is written in the 2016
// look's dialog text colour.
TEST(DialogBackground, Theme25WritesDialogTextsInThe2016TextColour) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    DialogTemplate t{L"texts", 200, 80};
    t.Add(L"Static", 1001, L"WWWW MMMM", SS_LEFT, 10, 10, 120, 12);
    CQelPDialog dlg;
    dlg.EnableThemedDrawing(TRUE, TRUE);
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    EXPECT_EQ(RGB(70, 70, 70), CQelPVisualManager::GetInstance()->GetDlgTextColor(&dlg));
    CWnd* pStatic = dlg.GetDlgItem(1001);
    CRect rect;
    pStatic->GetClientRect(&rect);
    DibCanvas canvas(rect.Width(), rect.Height(), RGB(1, 2, 3));
    RenderByPrint(pStatic->GetSafeHwnd(), canvas, PRF_CLIENT | PRF_ERASEBKGND);
    EXPECT_GT(canvas.Count(RGB(70, 70, 70), rect), 0);
    dlg.DestroyWindow();
}

// Under theme 25 the owner-drawn caption of a themed dialog is the 2016
// look's accent colour.
TEST(DialogBackground, Theme25PaintsTheCaptionInTheAccentColour) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    DialogTemplate t{L"caption", 200, 80};
    CQelPDialog dlg;
    dlg.EnableThemedDrawing(TRUE, TRUE);
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    EXPECT_TRUE(CQelPVisualManager::GetInstance()->IsOwnerDrawnFrame());
    // The look paints the caption on the window DC: read it back from there.
    dlg.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FlushEvents();
    EXPECT_TRUE(dlg.Impl.OnNcPaint());
    CRect window;
    dlg.GetWindowRect(&window);
    DibCanvas canvas(window.Width(), window.Height(), RGB(1, 2, 3));
    CopyWindowArea(dlg.GetSafeHwnd(), canvas);
    CRect client;
    dlg.GetClientRect(&client);
    dlg.ClientToScreen(&client);
    const int captionBottom = client.top - window.top;
    EXPECT_GT(canvas.Count(RGB(43, 87, 154), CRect(0, 0, window.Width(), captionBottom)), 0)
        << std::hex << canvas.Pixel(window.Width() / 2, captionBottom / 2);
    dlg.DestroyWindow();
}

// A backstage dialog of a frame with a ribbon draws the ribbon's frame image
// at the top right of the ribbon's client area mapped into the dialog, as
// high as the given rectangle; only a look that allows it draws anything.
TEST(DialogBackground, TheFrameRibbonImageStandsAtTheRibbonsTopRight) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    CQelPRibbonBar ribbon;
    ASSERT_TRUE(ribbon.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 40), pFrame, 1));
    pFrame->m_Impl.m_pRibbonBar = &ribbon;
    HBITMAP hbmp = OpaqueBitmap(16, 16, [](int, int) { return RGB(255, 0, 0); });
    ribbon.GetFrameImages().SetImageSize(CSize(16, 16));
    ribbon.GetFrameImages().AddImage(hbmp, TRUE);
    ::DeleteObject(hbmp);

    DialogTemplate t(L"backstage", 250, 60, WS_CHILD | WS_VISIBLE);
    CQelPDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), pFrame));
    dlg.SetWindowPos(NULL, 20, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect client;
    dlg.GetClientRect(&client);
    ASSERT_GE(client.right, 300);
    for (BOOL allowed : {TRUE, FALSE}) {
        SCOPED_TRACE(allowed);
        RecordingLookScope look(allowed ? RUNTIME_CLASS(CQelPVisualManager2016)
                                        : RUNTIME_CLASS(RecordingVisualManager));
        ASSERT_EQ(allowed, CQelPVisualManager::GetInstance()->AllowsFrameRibbonImage());
        DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
        dlg.OnDrawFrameRibbonImage(&canvas.cdc(), CRect(0, 0, client.Width(), 30));
        // The ribbon's (0, 0, 300, 40) is (-20, -10, 280, 30) in the dialog,
        // cut to 30 high: the image covers x 264 .. 279 and y -10 .. 5.
        const COLORREF expected = allowed ? RGB(255, 0, 0) : RGB(1, 2, 3);
        EXPECT_EQ(expected, canvas.Pixel(264, 0));
        EXPECT_EQ(expected, canvas.Pixel(279, 5));
        EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(263, 0));
        EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(280, 0));
        EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(270, 6));
    }
    dlg.DestroyWindow();
    pFrame->m_Impl.m_pRibbonBar = NULL;
    ribbon.DestroyWindow();
    pFrame->DestroyWindow();
}
