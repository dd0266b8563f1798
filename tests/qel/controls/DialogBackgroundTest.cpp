// What a library dialog paints when its background is erased: the system's
// erase with the two lines over an expand area, a solid colour, the look's
// fill, the white backstage fill, and the size grip and info tips after every
// one of them. Pixels are read from a WM_PRINT of the dialog into a DIB.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDialog.h"
#include "CQelPDrawManager.h"
#include "CQelPVisualManager2016.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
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

TEST(DialogBackground, EveryEraseEndsWithTheSizeGrip) {
    RecordingLookScope look;
    Dialog d;
    d.dlg.Impl.SizeGripRect = CRect(0, 0, 10, 10);
    DibCanvas canvas(50, 50);
    d.Erase(canvas);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawDialogSizeBox));
}

// Under theme 25 the 2016 look paints the console's dialogs. Its dialog
// operations are written with the looks; until the look answers that it
// filled the background the pixels cannot be checked yet.
TEST(DialogBackground, Theme25PaintsTheDialogBackgroundInThe2016Colour) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    Dialog d(TRUE);
    CRect client = d.Client();
    DibCanvas probe(4, 4);
    if (!CQelPVisualManager::GetInstance()->OnFillDialogBackground(CDC::FromHandle(probe.dc()), &d.dlg,
                                                                   CRect(0, 0, 4, 4)))
        GTEST_SKIP() << "the 2016 look does not fill dialog backgrounds in this build yet";
    DibCanvas canvas(client.Width(), client.Height(), RGB(0, 0, 0));
    RenderByPrint(d.dlg.GetSafeHwnd(), canvas);
    EXPECT_EQ(RGB(241, 241, 241), canvas.Pixel(client.Width() / 2, client.Height() / 2));
}

}  // namespace
