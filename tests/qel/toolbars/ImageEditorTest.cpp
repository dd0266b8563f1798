// The button image editor: the pixel grid's geometry and tools on a bitmap,
// and the dialog's colour bar, copy, paste and clear.
#include <gtest/gtest.h>
#include <ole2.h>
#include <shlobj.h>

#include "AfxBoxRecorder.h"
#include "CImagePaintArea.h"
#include "CQelPImageEditDlg.h"
#include "ClipboardHolder.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

const COLORREF kSilver = RGB(192, 192, 192), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// Paints a rectangle of a bitmap.
void FillPart(HBITMAP h, RECT r, COLORREF c) {
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, h);
    HBRUSH br = ::CreateSolidBrush(c);
    ::FillRect(dc, &r, br);
    ::DeleteObject(br);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
}

// The grid with its drawing open to the test.
class Area : public CImagePaintArea {
public:
    using CImagePaintArea::CImagePaintArea;
    using CImagePaintArea::DrawItem;
};

// A paint area of the given client size in a visible host, and a bitmap of
// w x h white pixels.
struct Grid {
    PopupHost host{0, 0, 400, 400};
    Area area;
    CBitmap bitmap;
    Grid(int cx, int cy, int w, int h) {
        EXPECT_TRUE(
            area.Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 10 + cx, 10 + cy), &host, 16513));
        bitmap.Attach(SolidBitmap24(w, h, kWhite));
    }
    COLORREF At(int x, int y) { return BitmapPixel((HBITMAP)bitmap.GetSafeHandle(), x, y); }
    // The client point in the middle of a pixel's cell.
    CPoint Centre(int x, int y) {
        const CSize c = area.GetCellSize();
        return CPoint(1 + x * c.cx + c.cx / 2, 1 + y * c.cy + c.cy / 2);
    }
    void Mouse(UINT msg, CPoint p, WPARAM keys = 0) { area.SendMessage(msg, keys, MAKELPARAM((short)p.x, (short)p.y)); }
    void Click(CPoint p) {
        Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, p);
    }
    void Drag(CPoint from, CPoint to) {
        Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, to, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, to);
    }
};

TEST(ImagePaintArea, CellsPointsAndPixelRectangles) {
    Grid g(162, 122, 16, 12);
    ASSERT_TRUE(g.area.SetBitmap(&g.bitmap));
    EXPECT_EQ(CSize(10, 10), g.area.GetCellSize());
    struct Case {
        CPoint point, pixel;
    } cases[] = {{{1, 1}, {0, 0}},   {{10, 10}, {0, 0}},     {{11, 1}, {1, 0}},      {{0, 0}, {0, 0}},
                 {{-30, 5}, {0, 0}}, {{500, 500}, {15, 11}}, {{160, 120}, {15, 11}}, {{61, 31}, {6, 3}}};
    for (const Case& c : cases) EXPECT_EQ(c.pixel, g.area.PixelFromPoint(c.point)) << c.point.x << "," << c.point.y;
    EXPECT_EQ(CRect(22, 32, 30, 40), g.area.PixelRect(CPoint(2, 3)));
    // Non-square cells: the width and the height divide on their own.
    Grid tall(66, 122, 16, 12);
    ASSERT_TRUE(tall.area.SetBitmap(&tall.bitmap));
    EXPECT_EQ(CSize(4, 10), tall.area.GetCellSize());
}

TEST(ImagePaintArea, AnImageLargerThanTheAreaIsRefused) {
    Grid g(30, 30, 32, 32);
    EXPECT_FALSE(g.area.SetBitmap(&g.bitmap));
    EXPECT_EQ(nullptr, g.area.GetBitmap());
    EXPECT_EQ(CSize(0, 0), g.area.GetCellSize());
    g.Click(CPoint(5, 5));  // ignored, no division by zero
    EXPECT_EQ(kWhite, g.At(0, 0));
    DibCanvas canvas(30, 30);
    DRAWITEMSTRUCT dis = {ODT_BUTTON,  16513,          0, ODA_DRAWENTIRE, 0, g.area.GetSafeHwnd(),
                          canvas.dc(), {0, 0, 30, 30}, 0};
    g.area.DrawItem(&dis);
}

// The face colour of the system set to a blue for the scope.
struct BlueFace {
    COLORREF saved = ::GetSysColor(COLOR_BTNFACE);
    BlueFace() { Set(RGB(200, 220, 240)); }
    ~BlueFace() { Set(saved); }
    static void Set(COLORREF c) {
        const int element = COLOR_BTNFACE;
        ::SetSysColors(1, &element, &c);
        g_QelGlobalData.RefreshSystemColors();
    }
};

TEST(ImagePaintArea, ThePencilStoresSilverAsTheFaceColourAndTheGridShowsSilver) {
    BlueFace face;
    ASSERT_EQ(RGB(200, 220, 240), g_QelGlobalData.clrBtnFace);
    Grid g(162, 162, 16, 16);
    ASSERT_TRUE(g.area.SetBitmap(&g.bitmap));
    g.area.SetColor(kSilver);
    g.Click(g.Centre(3, 4));
    EXPECT_EQ(RGB(200, 220, 240), g.At(3, 4)) << "stored as the system face colour";
    g.area.SetColor(kRed);
    g.Click(g.Centre(5, 4));
    EXPECT_EQ(kRed, g.At(5, 4)) << "other colours are stored as they are";

    DibCanvas canvas(162, 162);
    DRAWITEMSTRUCT dis = {ODT_BUTTON,       16513, 0, ODA_DRAWENTIRE, 0, g.area.GetSafeHwnd(), canvas.dc(),
                          {0, 0, 162, 162}, 0};
    g.area.DrawItem(&dis);
    const CPoint silverCell = g.area.PixelRect(CPoint(3, 4)).CenterPoint();
    EXPECT_EQ(kSilver, canvas.Pixel(silverCell.x, silverCell.y)) << "read back as silver";
    const CPoint redCell = g.area.PixelRect(CPoint(5, 4)).CenterPoint();
    EXPECT_EQ(kRed, canvas.Pixel(redCell.x, redCell.y));
    // A grid line between two cells is grey.
    EXPECT_EQ(RGB(128, 128, 128), canvas.Pixel(1 + 10, 5));
}

TEST(ImagePaintArea, DraggingThePencilOutOfTheGridPaintsTheEdgePixels) {
    Grid g(162, 162, 16, 16);
    ASSERT_TRUE(g.area.SetBitmap(&g.bitmap));
    g.area.SetColor(kBlue);
    g.Mouse(WM_LBUTTONDOWN, g.Centre(14, 7), MK_LBUTTON);
    g.Mouse(WM_MOUSEMOVE, CPoint(900, g.Centre(14, 7).y), MK_LBUTTON);
    g.Mouse(WM_MOUSEMOVE, CPoint(g.Centre(3, 0).x, -50), MK_LBUTTON);
    g.Mouse(WM_LBUTTONUP, CPoint(g.Centre(3, 0).x, -50));
    EXPECT_EQ(kBlue, g.At(14, 7));
    EXPECT_EQ(kBlue, g.At(15, 7)) << "the right edge";
    EXPECT_EQ(kBlue, g.At(3, 0)) << "the top edge";
}

TEST(ImagePaintArea, FiguresOfOnePointPaintThatPixelAndOthersTheirOutline) {
    for (int tool : {CImagePaintArea::ToolRectangle, CImagePaintArea::ToolEllipse, CImagePaintArea::ToolLine}) {
        Grid g(162, 162, 16, 16);
        ASSERT_TRUE(g.area.SetBitmap(&g.bitmap));
        g.area.SetColor(kRed);
        g.area.SetMode(tool);
        g.Click(g.Centre(6, 6));
        EXPECT_EQ(kRed, g.At(6, 6)) << tool;
        g.Drag(g.Centre(2, 2), g.Centre(9, 9));
        EXPECT_EQ(kWhite, g.At(12, 12)) << tool;
        if (tool == CImagePaintArea::ToolRectangle) {
            for (CPoint p : {CPoint(2, 2), CPoint(9, 2), CPoint(2, 9), CPoint(9, 9), CPoint(5, 2)})
                EXPECT_EQ(kRed, g.At(p.x, p.y)) << "corner or side " << p.x << "," << p.y;
            EXPECT_EQ(kWhite, g.At(5, 5)) << "hollow";
        } else if (tool == CImagePaintArea::ToolLine) {
            for (int i = 2; i <= 9; ++i) EXPECT_EQ(kRed, g.At(i, i)) << "the line and its end " << i;
        } else {
            EXPECT_EQ(kRed, g.At(2, 5)) << "the ellipse's left side";
            EXPECT_EQ(kWhite, g.At(5, 5)) << "hollow";
        }
    }
}

TEST(ImagePaintArea, FillFloodsTheSurfaceOfThePixelsColour) {
    Grid g(162, 162, 16, 16);
    ASSERT_TRUE(g.area.SetBitmap(&g.bitmap));
    g.area.SetColor(RGB(0, 0, 0));
    g.area.SetMode(CImagePaintArea::ToolRectangle);
    g.Drag(g.Centre(2, 2), g.Centre(8, 8));
    g.area.SetColor(kBlue);
    g.area.SetMode(CImagePaintArea::ToolFill);
    g.Click(g.Centre(5, 5));
    EXPECT_EQ(kBlue, g.At(5, 5));
    EXPECT_EQ(kBlue, g.At(3, 7));
    EXPECT_EQ(RGB(0, 0, 0), g.At(2, 5)) << "the border stops it";
    EXPECT_EQ(kWhite, g.At(12, 12)) << "outside";
}

TEST(ImagePaintArea, ThePickToolTakesTheColourAndReturnsToThePencil) {
    Grid g(162, 162, 16, 16);
    ASSERT_TRUE(g.area.SetBitmap(&g.bitmap));
    g.area.SetColor(kRed);
    g.Click(g.Centre(1, 1));
    g.area.SetColor(kBlue);
    g.area.SetMode(CImagePaintArea::ToolPickColor);
    g.Click(g.Centre(1, 1));
    EXPECT_EQ(kRed, g.area.GetColor());
    EXPECT_EQ(CImagePaintArea::ToolPencil, g.area.GetMode());
}

// The editor as a modeless dialog over a 16 x 16 image of the given depth.
struct Editor {
    PopupHost host{0, 0, 600, 500};
    CBitmap bitmap;
    CQelPImageEditDlg* dlg = nullptr;
    explicit Editor(int bits = -1, COLORREF fill = kWhite) {
        bitmap.Attach(bits == 8 ? SolidBitmap24(16, 16, fill)
                                : OpaqueBitmap(16, 16, [fill](int, int) { return fill; }));
        dlg = new CQelPImageEditDlg(&bitmap, &host, bits);
        EXPECT_TRUE(dlg->Create(16133, &host));
    }
    ~Editor() {
        dlg->DestroyWindow();
        delete dlg;
    }
    COLORREF At(int x, int y) { return BitmapPixel((HBITMAP)bitmap.GetSafeHandle(), x, y); }
    bool HasOtherButton() {
        for (int i = 0; i < dlg->m_wndColorBar.GetCount(); ++i) {
            auto* b = DYNAMIC_DOWNCAST(CQelPToolBarColorButton, dlg->m_wndColorBar.GetButton(i));
            if (b != nullptr && b->m_bIsOther) return true;
        }
        return false;
    }
};

TEST(ImageEditor, TheColourBarHasSixteenColoursInFourColumnsUpToEightBits) {
    Editor small(8);
    EXPECT_EQ(8, small.dlg->GetBitsPerPixel());
    EXPECT_EQ(4, small.dlg->m_wndColorBar.GetGridSize(FALSE).cx);
    EXPECT_FALSE(small.HasOtherButton());
    Editor deep;
    EXPECT_EQ(32, deep.dlg->GetBitsPerPixel());
    EXPECT_EQ(5, deep.dlg->m_wndColorBar.GetGridSize(FALSE).cx);
    EXPECT_TRUE(deep.HasOtherButton());
    EXPECT_EQ(1, deep.dlg->m_wndColorBar.GetHorzMargin());
}

TEST(ImageEditor, ThePaletteHasThreeRowsAndTheBordersOfItsPlace) {
    Editor e;
    EXPECT_EQ(10, e.dlg->m_wndPaletteBar.GetCount()) << "nine tools and a separator";
    EXPECT_EQ(CRect(10, 5, 10, 5), e.dlg->m_wndPaletteBar.GetBorders());
    int rows = 1;
    for (int i = 0; i < e.dlg->m_wndPaletteBar.GetCount(); ++i)
        if (e.dlg->m_wndPaletteBar.GetButton(i)->m_bWrap) ++rows;
    EXPECT_EQ(3, rows);
    e.dlg->SendMessage(WM_COMMAND, 16905);
    e.dlg->SendMessage(WM_COMMAND, MAKEWPARAM(16516, 0));
    EXPECT_EQ(CImagePaintArea::ToolRectangle, e.dlg->m_wndLargeDrawArea.GetMode());
}

// A look that adds an extra border to the buttons of the bars that allow it.
class ExtraBorderLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ExtraBorderLook)
public:
    CSize GetButtonExtraBorder() override { return CSize(6, 6); }
};
IMPLEMENT_DYNCREATE(ExtraBorderLook, RecordingVisualManager)

// The palette's buttons and rows keep their size whatever extra border the
// look gives the buttons of other bars.
TEST(ImageEditor, ThePalettesButtonsTakeNoExtraBorderOfTheLook) {
    CSize sizePlain;
    {
        RecordingLookScope look;
        Editor e;
        sizePlain = e.dlg->m_wndPaletteBar.GetButton(0)->Rect().Size();
    }
    RecordingLookScope look(RUNTIME_CLASS(ExtraBorderLook));
    Editor e;
    CQelPImageEditorPaletteBar& bar = e.dlg->m_wndPaletteBar;
    EXPECT_FALSE(bar.AllowsExtraButtonSize());
    EXPECT_EQ(sizePlain, bar.GetButton(0)->Rect().Size());
    EXPECT_EQ(bar.GetButton(0)->Rect().Height(), bar.GetRowHeight());
    for (int i = 0; i < bar.GetCount(); i++)
        if (!bar.GetButton(i)->IsSeparator()) {
            EXPECT_FALSE(bar.GetButton(i)->UsesExtraSize()) << i;
        }
}

TEST(ImageEditor, CopyPutsABitmapOnTheClipboardOrSaysWhyNot) {
    Editor e(-1, kRed);
    e.dlg->OnToolCopy();
    ASSERT_TRUE(::IsClipboardFormatAvailable(CF_BITMAP));
    ASSERT_TRUE(::OpenClipboard(NULL));
    HBITMAP h = (HBITMAP)::GetClipboardData(CF_BITMAP);
    EXPECT_EQ(kRed, BitmapPixel(h, 3, 3));
    ::EmptyClipboard();
    ::CloseClipboard();

    ClipboardHolder holder;
    ASSERT_TRUE(holder.holding());
    AfxBoxRecorder boxes;
    e.dlg->OnToolCopy();
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ(CString(L"无法将位图图像复制到剪贴板!"), boxes.last());
}

TEST(ImageEditor, PasteCentresLeavesSilverOutAndCutsALargerBitmap) {
    Editor e;
    // A larger bitmap: red on the left half, silver on the right.
    HBITMAP big = SolidBitmap24(40, 40, kSilver);
    FillPart(big, {0, 0, 8, 40}, kRed);
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    ::SetClipboardData(CF_BITMAP, big);
    ::CloseClipboard();
    e.dlg->OnToolPaste();
    EXPECT_EQ(kRed, e.At(0, 0)) << "its top-left part";
    EXPECT_EQ(kRed, e.At(7, 15));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, e.At(8, 0)) << "silver leaves the face colour";
    // A smaller one is centred.
    HBITMAP small = SolidBitmap24(4, 4, kBlue);
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    ::SetClipboardData(CF_BITMAP, small);
    ::CloseClipboard();
    e.dlg->OnToolPaste();
    EXPECT_EQ(kBlue, e.At(6, 6));
    EXPECT_EQ(kBlue, e.At(9, 9));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, e.At(5, 6));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, e.At(10, 9));
    // Nothing to paste: a message, the image unchanged.
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    ::CloseClipboard();
    AfxBoxRecorder boxes;
    e.dlg->OnToolPaste();
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ(CString(L"无法从剪贴板粘贴位图图像!"), boxes.last());
    EXPECT_EQ(kBlue, e.At(6, 6));
}

// An OLE clipboard owner that renders its bitmap (CF_BITMAP as a GDI
// object) only when asked for it.
class BitmapOnDemand final : public IDataObject {
public:
    explicit BitmapOnDemand(COLORREF clr) : m_clr(clr) {}
    int asked = 0;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == NULL) return E_POINTER;
        *ppv = riid == IID_IUnknown || riid == IID_IDataObject ? static_cast<IDataObject*>(this) : NULL;
        if (*ppv == NULL) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ::InterlockedIncrement(&m_cRef); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG n = ::InterlockedDecrement(&m_cRef);
        if (n == 0) delete this;
        return n;
    }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pfe, STGMEDIUM* pstg) override {
        if (QueryGetData(pfe) != S_OK || pstg == NULL) return DV_E_FORMATETC;
        asked++;
        pstg->tymed = TYMED_GDI;
        pstg->hBitmap = SolidBitmap24(4, 4, m_clr);
        pstg->pUnkForRelease = NULL;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pfe) override {
        return pfe != NULL && pfe->cfFormat == CF_BITMAP && (pfe->tymed & TYMED_GDI) ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut) override {
        if (pOut != NULL) pOut->ptd = NULL;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) override {
        if (ppEnum == NULL) return E_INVALIDARG;
        *ppEnum = NULL;
        if (dwDirection != DATADIR_GET) return E_NOTIMPL;
        FORMATETC fe = {CF_BITMAP, NULL, DVASPECT_CONTENT, -1, TYMED_GDI};
        return ::SHCreateStdEnumFmtEtc(1, &fe, ppEnum);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    ~BitmapOnDemand() = default;
    LONG m_cRef = 1;
    COLORREF m_clr;
};

// Paste reads the clipboard through an OLE data object: a bitmap that an OLE
// clipboard owner renders on demand is pasted as any other.
TEST(ImageEditor, PasteTakesABitmapAnOleClipboardOwnerRendersOnDemand) {
    Editor e;
    BitmapOnDemand* pSource = new BitmapOnDemand(kBlue);
    ASSERT_EQ(S_OK, ::OleSetClipboard(pSource));
    e.dlg->OnToolPaste();
    EXPECT_GE(pSource->asked, 1);
    EXPECT_EQ(kBlue, e.At(6, 6));
    EXPECT_EQ(kBlue, e.At(9, 9));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, e.At(5, 6));
    ::OleSetClipboard(NULL);
    pSource->Release();
}

TEST(ImageEditor, ThePreviewFrameAndTheOutlinesTakeTheThemesColoursWhenThemed) {
    RecordingLookScope look;
    const COLORREF kGrid = RGB(200, 10, 30), kThemeHilite = RGB(10, 200, 30);
    look.Set<COLORREF>(QelVMSlot_GetImageEditorGridColor, kGrid);
    const BOOL savedThemed = g_QelGlobalData.bThemedBuiltInDialogs;
    const COLORREF savedHilite = g_QelGlobalData.clrThemeHilite;
    for (BOOL bThemed : {FALSE, TRUE}) {
        SCOPED_TRACE(bThemed);
        g_QelGlobalData.bThemedBuiltInDialogs = bThemed;
        Editor e;
        // (Set after the dialog's start, which may refresh the colours.)
        g_QelGlobalData.clrThemeHilite = kThemeHilite;
        DibCanvas canvas(700, 700, RGB(255, 0, 255));
        e.dlg->DrawPreviewAndOutlines(&canvas.cdc());
        CRect frame = e.dlg->GetPreviewRect();
        frame.InflateRect(4, 4);
        EXPECT_EQ(bThemed ? kThemeHilite : g_QelGlobalData.clrBtnHilite, canvas.Pixel(frame.left, frame.top));
        CRect palette;
        e.dlg->m_wndPaletteBar.GetWindowRect(&palette);
        e.dlg->ScreenToClient(&palette);
        palette.InflateRect(1, 1);
        EXPECT_EQ(bThemed ? kGrid : g_QelGlobalData.clrBtnShadow, canvas.Pixel(palette.left, palette.top));
        CRect colors;
        e.dlg->m_wndColorBar.GetWindowRect(&colors);
        e.dlg->ScreenToClient(&colors);
        colors.InflateRect(1, 1);
        EXPECT_EQ(bThemed ? kGrid : g_QelGlobalData.clrBtnShadow, canvas.Pixel(colors.right - 1, colors.bottom - 1));
    }
    g_QelGlobalData.bThemedBuiltInDialogs = savedThemed;
    g_QelGlobalData.clrThemeHilite = savedHilite;
}

TEST(ImageEditor, ClearFillsTheFaceColourAndPickReturnsToThePencil) {
    Editor e(-1, kRed);
    e.dlg->OnToolClear();
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, e.At(0, 0));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, e.At(15, 15));
    e.dlg->m_wndLargeDrawArea.SetMode(CImagePaintArea::ToolPickColor);
    e.dlg->OnPickColor(kBlue);
    EXPECT_EQ(kBlue, e.dlg->m_wndColorBar.GetColor());
    EXPECT_EQ(kBlue, e.dlg->m_wndLargeDrawArea.GetColor());
    EXPECT_EQ(CImagePaintArea::ToolPencil, e.dlg->m_wndLargeDrawArea.GetMode());
}

}  // namespace
