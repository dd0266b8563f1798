// The tiles control's picture on the clipboard and in a file: the surface as
// the control paints it, its steel-blue background and a tile's green fill.
#include <windows.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "AfxBoxRecorder.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPWinUITiles.h"
#include "ClipboardHolder.h"
#include "DibCanvas.h"
#include "ScratchFolder.h"
#include "TestWindow.h"

namespace {

const COLORREF kTilesBackground = RGB(70, 130, 180);  // the surface's default fill
const COLORREF kTileFill = RGB(0, 128, 0);            // a tile's default fill

// A visible 300 x 200 tiles control with one tile, drawn through GDI.
class TilesExport : public ::testing::Test {
protected:
    void SetUp() override {
        parent.reset(new TestWindow(0, true));
        ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI);
        ASSERT_TRUE(ctrl.Create(CRect(0, 0, 300, 200), parent->Wnd(), 51, WS_CHILD | WS_VISIBLE));
        ctrl.GetTiles()->SetSquareSize(CQelPSize(100, 80));
        ctrl.GetTiles()->AddTile(new CQelPWinUITile(L"t", 0));
        ::RedrawWindow(ctrl.GetSafeHwnd(), NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    void TearDown() override {
        if (ctrl.GetSafeHwnd() != NULL) ctrl.DestroyWindow();
    }
    // The picture's size and how many of its pixels have the two fills.
    static void ExpectThePicture(HBITMAP hbmp) {
        ASSERT_NE(nullptr, hbmp);
        BITMAP bm = {};
        ASSERT_TRUE(::GetObjectW(hbmp, sizeof(bm), &bm));
        EXPECT_EQ(300, bm.bmWidth);
        EXPECT_EQ(200, bm.bmHeight);
        DibCanvas canvas(bm.bmWidth, bm.bmHeight);
        HDC hdc = ::CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(hdc, hbmp);
        ::BitBlt(canvas.dc(), 0, 0, bm.bmWidth, bm.bmHeight, hdc, 0, 0, SRCCOPY);
        ::SelectObject(hdc, hOld);
        ::DeleteDC(hdc);
        const CRect all(0, 0, bm.bmWidth, bm.bmHeight);
        EXPECT_EQ(kTilesBackground, canvas.Pixel(bm.bmWidth - 2, bm.bmHeight - 2)) << "the background at the corner";
        EXPECT_GT(canvas.Count(kTileFill, all), 100 * 80 / 2) << "the tile's fill";
    }

    std::unique_ptr<TestWindow> parent;
    CQelPWinUITilesCtrl ctrl;
};

// The clipboard's bitmap, copied out (NULL when there is none).
HBITMAP ClipboardBitmapCopy() {
    if (!::OpenClipboard(NULL)) return NULL;
    HBITMAP hbmp = (HBITMAP)::GetClipboardData(CF_BITMAP);
    HBITMAP hCopy = hbmp != NULL ? (HBITMAP)::CopyImage(hbmp, IMAGE_BITMAP, 0, 0, 0) : NULL;
    ::CloseClipboard();
    return hCopy;
}

}  // namespace

TEST_F(TilesExport, CopyPutsThePaintedSurfaceOnTheClipboard) {
    ASSERT_TRUE(ctrl.CopyToClipboard());
    HBITMAP hbmp = ClipboardBitmapCopy();
    ExpectThePicture(hbmp);
    ::DeleteObject(hbmp);
}

// The failure is reported to the user in a box, as a copy of a visual control's is.
TEST_F(TilesExport, CopyFailsWhileAnotherProgramHoldsTheClipboard) {
    ClipboardHolder holder;
    ASSERT_TRUE(holder.holding());
    AfxBoxRecorder boxes;
    EXPECT_FALSE(ctrl.CopyToClipboard());
    EXPECT_EQ(1, boxes.count());
}

TEST_F(TilesExport, ExportWritesABitmapOrAPngByTheExtension) {
    ScratchFolder folder(L"tiles-export");
    const std::wstring bmp = folder.File(L"tiles.bmp");
    ASSERT_TRUE(ctrl.ExportToFile(bmp.c_str()));
    HBITMAP hbmp = (HBITMAP)::LoadImageW(NULL, bmp.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    ExpectThePicture(hbmp);
    ::DeleteObject(hbmp);

    const std::wstring png = folder.File(L"tiles.PNG");
    ASSERT_TRUE(ctrl.ExportToFile(png.c_str()));
    HANDLE h = ::CreateFileW(png.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    unsigned char head[8] = {};
    DWORD read = 0;
    ::ReadFile(h, head, sizeof(head), &read, NULL);
    ::CloseHandle(h);
    const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(0, memcmp(kPngSignature, head, sizeof(head)));
}

TEST_F(TilesExport, NothingIsExportedWithoutAWindowOrAPath) {
    ScratchFolder folder(L"tiles-export");
    EXPECT_FALSE(ctrl.ExportToFile(NULL));
    ctrl.DestroyWindow();
    EXPECT_FALSE(ctrl.CopyToClipboard());
    EXPECT_FALSE(ctrl.ExportToFile(folder.File(L"gone.bmp").c_str()));
}
