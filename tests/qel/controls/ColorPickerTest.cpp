// The colour picker control: the cells of the hexagon and grey palettes, the
// arrow keys' steps, the lightness bar (its marker, and a bar without height
// that keeps its lightness), notifications and painting.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPColorPickerCtrl.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "TestWindow.h"

namespace {

// A palette for the pickers (they paint nothing without one).
struct AnyPalette {
    CPalette palette;
    AnyPalette() {
        std::vector<BYTE> buffer(sizeof(LOGPALETTE) + 15 * sizeof(PALETTEENTRY));
        LOGPALETTE* lp = (LOGPALETTE*)buffer.data();
        lp->palVersion = 0x300;
        lp->palNumEntries = 16;
        PALETTEENTRY* entries = lp->palPalEntry;
        for (int i = 0; i < 16; i++) entries[i].peRed = (BYTE)(i * 16);
        palette.CreatePalette(lp);
    }
};

// Counts the BN_CLICKED and BN_DOUBLECLICKED notifications to a window.
struct Notes {
    HWND hwnd;
    int clicked = 0, doubled = 0;
    explicit Notes(HWND h) : hwnd(h) { SetWindowSubclass(h, Proc, 0xB0B, (DWORD_PTR)this); }
    ~Notes() { RemoveWindowSubclass(hwnd, Proc, 0xB0B); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_COMMAND && HIWORD(w) == BN_CLICKED) ((Notes*)ref)->clicked++;
        if (m == WM_COMMAND && HIWORD(w) == BN_DOUBLECLICKED) ((Notes*)ref)->doubled++;
        return DefSubclassProc(h, m, w, l);
    }
};

// The control with its owner-draw entry open to the tests.
struct ExposedPicker : CQelPColorPickerCtrl {
    using CQelPColorPickerCtrl::DrawItem;
};

struct Picker {
    TestWindow host{0, true};
    AnyPalette pal;
    ExposedPicker ctrl;
    Picker(CQelPColorPickerCtrl::COLORTYPE type, int cx, int cy) {
        EXPECT_TRUE(ctrl.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), host.Wnd(), 321));
        ctrl.SetType(type);
        ctrl.SetPalette(&pal.palette);
    }
    void Key(UINT vk) { ctrl.SendMessage(WM_KEYDOWN, vk, 0); }
};

TEST(ColorPicker, HexagonHas127CellsAroundAWhiteCentre) {
    Picker p(CQelPColorPickerCtrl::HEX, 286, 214);
    p.ctrl.BuildCells();
    ASSERT_EQ(127, p.ctrl.GetCellCount());
    CQelPCellObj* centre = p.ctrl.GetCell(0);
    EXPECT_EQ(RGB(255, 255, 255), centre->m_Color);
    EXPECT_EQ(143, centre->m_x);
    EXPECT_EQ(107, centre->m_y);
    const int s = 214 / 13 + 1;
    EXPECT_EQ(s, centre->m_nSize);
    // Ring 1 starts right of the centre with hue 0 (red) at lightness 6/7 + 0.1.
    CQelPCellObj* first = p.ctrl.GetCell(1);
    EXPECT_EQ(143 + s, first->m_x);
    EXPECT_EQ(107, first->m_y);
    EXPECT_EQ(255, GetRValue(first->m_Color));
    EXPECT_LT(GetGValue(first->m_Color), 255);
    EXPECT_EQ(GetGValue(first->m_Color), GetBValue(first->m_Color));
    // Snapping: every channel of a ring cell is 0, 255, 128 or 192 when it
    // lies within 16 of them.
    for (int i = 1; i < 127; i++) {
        COLORREF c = p.ctrl.GetCell(i)->m_Color;
        for (int ch : {GetRValue(c), GetGValue(c), GetBValue(c)}) {
            EXPECT_FALSE(ch > 0 && ch < 16) << i;
            EXPECT_FALSE(ch > 239 && ch < 255) << i;
        }
    }
}

TEST(ColorPicker, GreyRowOf150By26) {
    Picker p(CQelPColorPickerCtrl::HEX_GREYSCALE, 150, 26);
    p.ctrl.BuildCells();
    ASSERT_EQ(17, p.ctrl.GetCellCount());
    EXPECT_EQ(RGB(255, 255, 255), p.ctrl.GetCell(0)->m_Color);
    EXPECT_EQ(24, p.ctrl.GetCell(0)->m_nSize);                       // 2s
    EXPECT_EQ(12, p.ctrl.GetCell(1)->m_nSize);                       // s = 12
    EXPECT_EQ(10, p.ctrl.GetCell(2)->m_y - p.ctrl.GetCell(1)->m_y);  // e = 10
    EXPECT_EQ(6, p.ctrl.GetCell(2)->m_x - p.ctrl.GetCell(1)->m_x);   // step s / 2
    EXPECT_EQ(RGB(240, 240, 240), p.ctrl.GetCell(1)->m_Color);
    EXPECT_EQ(RGB(0, 0, 0), p.ctrl.GetCell(16)->m_Color);
    EXPECT_EQ(RGB(30, 30, 30), p.ctrl.GetCell(15)->m_Color);
    // Snapped within 7: 195 becomes 192; 135 lies 7 away and stays.
    EXPECT_EQ(RGB(192, 192, 192), p.ctrl.GetCell(4)->m_Color);
    EXPECT_EQ(RGB(135, 135, 135), p.ctrl.GetCell(8)->m_Color);
}

TEST(ColorPicker, KeysStepByFiveHundredthsWithinZeroAndOne) {
    struct Case {
        CQelPColorPickerCtrl::COLORTYPE type;
        double hue, lum, sat;
        UINT key;
        double wantHue, wantLum, wantSat;
        bool notified;
    } cases[] = {
        {CQelPColorPickerCtrl::PICKER, 0.5, 0.5, 0.5, VK_RIGHT, 0.55, 0.5, 0.5, true},
        {CQelPColorPickerCtrl::PICKER, 0.5, 0.5, 0.5, VK_UP, 0.5, 0.5, 0.55, true},
        {CQelPColorPickerCtrl::PICKER, 0.5, 0.5, 0.5, VK_DOWN, 0.5, 0.5, 0.45, true},
        {CQelPColorPickerCtrl::PICKER, 0.0, 0.5, 0.5, VK_LEFT, 0.0, 0.5, 0.5, false},
        {CQelPColorPickerCtrl::PICKER, 0.98, 0.5, 0.5, VK_RIGHT, 1.0, 0.5, 0.5, true},
        {CQelPColorPickerCtrl::LUMINANCE, 0.2, 0.98, 0.5, VK_UP, 0.2, 1.0, 0.5, true},
        {CQelPColorPickerCtrl::LUMINANCE, 0.2, 0.0, 0.5, VK_DOWN, 0.2, 0.0, 0.5, false},
        {CQelPColorPickerCtrl::LUMINANCE, 0.2, 0.5, 0.5, VK_LEFT, 0.2, 0.5, 0.5, false},
        {CQelPColorPickerCtrl::HUE, 0.3, 0.5, 0.5, VK_LEFT, 0.25, 0.5, 0.5, true},
    };
    for (const Case& c : cases) {
        Picker p(c.type, 120, 80);
        Notes notes(p.host.Hwnd());
        p.ctrl.SetHLS(c.hue, c.lum, c.sat, FALSE);
        p.Key(c.key);
        double h, l, s;
        p.ctrl.GetHLS(&h, &l, &s);
        EXPECT_NEAR(c.wantHue, h, 1e-9) << c.type << " " << c.key;
        EXPECT_NEAR(c.wantLum, l, 1e-9) << c.type << " " << c.key;
        EXPECT_NEAR(c.wantSat, s, 1e-9) << c.type << " " << c.key;
        EXPECT_EQ(c.notified ? 1 : 0, notes.clicked) << c.type << " " << c.key;
        if (c.notified) {
            EXPECT_EQ(CQelPDrawManager::HlsToRgb(h, l, s), p.ctrl.GetColor());
        }
    }
}

TEST(ColorPicker, LightnessMarkerAtTopForOneAndBottomForZero) {
    Picker p(CQelPColorPickerCtrl::LUMINANCE, 40, 100);
    const int m = g_QelGlobalUtils.ScaleByDPI(5);
    p.ctrl.SetHLS(-1, 1.0, -1, FALSE);
    EXPECT_EQ(m, p.ctrl.GetCursorRect().CenterPoint().y);
    p.ctrl.SetHLS(-1, 0.0, -1, FALSE);
    EXPECT_EQ(100 - m, p.ctrl.GetCursorRect().CenterPoint().y);
}

TEST(ColorPicker, MouseOnTheLightnessBarAndABarWithoutHeight) {
    Picker p(CQelPColorPickerCtrl::LUMINANCE, 40, 100);
    Notes notes(p.host.Hwnd());
    const int m = g_QelGlobalUtils.ScaleByDPI(5);
    p.ctrl.SetHLS(0.3, 0.5, 0.6, FALSE);
    p.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, m));
    p.ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, m));
    EXPECT_NEAR(1.0, p.ctrl.GetLuminance(), 1e-9);
    EXPECT_EQ(1, notes.clicked);

    // Between the margins there is no height: the lightness stays.
    Picker flat(CQelPColorPickerCtrl::LUMINANCE, 40, 2 * m);
    flat.ctrl.SetHLS(0.3, 0.4, 0.6, FALSE);
    flat.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 3));
    flat.ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 3));
    EXPECT_NEAR(0.4, flat.ctrl.GetLuminance(), 1e-9);
    flat.ctrl.Invalidate();
    flat.ctrl.UpdateWindow();  // paints without dividing by zero
}

TEST(ColorPicker, ClickOnAHexagonCellSelectsItAndDoubleClickNotifies) {
    Picker p(CQelPColorPickerCtrl::HEX, 286, 214);
    Notes notes(p.host.Hwnd());
    p.ctrl.BuildCells();
    CQelPCellObj* cell = p.ctrl.GetCell(5);
    p.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell->m_x, cell->m_y));
    p.ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cell->m_x, cell->m_y));
    EXPECT_EQ(cell->m_Color, p.ctrl.GetColor());
    EXPECT_EQ(1, notes.clicked);
    // Right moves one cell size to the right, onto the next cell of the ring.
    CQelPCellObj* centre = p.ctrl.GetCell(0);
    p.ctrl.SelectColor(centre->m_Color);
    p.Key(VK_RIGHT);
    EXPECT_EQ(p.ctrl.GetCell(1)->m_Color, p.ctrl.GetColor());
    p.ctrl.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell->m_x, cell->m_y));
    EXPECT_EQ(1, notes.doubled);
}

TEST(ColorPicker, PreviewPaintsNewAboveCurrentAndNothingWithoutAPalette) {
    Picker p(CQelPColorPickerCtrl::CURRENT, 40, 60);
    p.ctrl.SetColor(RGB(200, 30, 30));
    p.ctrl.SetOriginalColor(RGB(30, 30, 200));
    DibCanvas canvas(40, 60, RGB(1, 2, 3));
    DRAWITEMSTRUCT dis = {ODT_BUTTON, 321, 0, ODA_DRAWENTIRE, 0, p.ctrl.GetSafeHwnd(), canvas.dc(), {0, 0, 40, 60}, 0};
    p.ctrl.DrawItem(&dis);
    EXPECT_EQ(RGB(200, 30, 30), canvas.Pixel(20, 10));
    EXPECT_EQ(RGB(30, 30, 200), canvas.Pixel(20, 50));
    p.ctrl.SetPalette(NULL);
    DibCanvas empty(40, 60, RGB(1, 2, 3));
    dis.hDC = empty.dc();
    p.ctrl.DrawItem(&dis);
    EXPECT_EQ(RGB(1, 2, 3), empty.Pixel(20, 10));
}

TEST(ColorPicker, ArrowKeysAtThePalettesEdgesKeepTheSelection) {
    {
        Picker p(CQelPColorPickerCtrl::HEX, 286, 214);
        Notes notes(p.host.Hwnd());
        p.ctrl.BuildCells();
        // The outer ring starts at the hexagon's right corner.
        CQelPCellObj* corner = p.ctrl.GetCell(91);
        ASSERT_EQ(143 + 6 * corner->m_nSize, corner->m_x);
        p.ctrl.SelectColor(corner->m_Color);
        for (UINT key : {VK_RIGHT, VK_DOWN}) {
            p.Key(key);
            EXPECT_EQ(corner->m_Color, p.ctrl.GetColor()) << key;
        }
        EXPECT_EQ(0, notes.clicked) << "outside the standard page nothing follows the bottom edge";
        p.Key(VK_LEFT);
        EXPECT_NE(corner->m_Color, p.ctrl.GetColor()) << "inside, the next cell is taken";
        EXPECT_EQ(1, notes.clicked);
    }
    {
        Picker p(CQelPColorPickerCtrl::HEX_GREYSCALE, 150, 26);
        Notes notes(p.host.Hwnd());
        p.ctrl.BuildCells();
        p.ctrl.SelectColor(p.ctrl.GetCell(16)->m_Color);
        p.Key(VK_RIGHT);
        p.Key(VK_DOWN);
        EXPECT_EQ(RGB(0, 0, 0), p.ctrl.GetColor()) << "black ends the row";
        p.ctrl.SelectColor(p.ctrl.GetCell(0)->m_Color);
        p.Key(VK_LEFT);
        p.Key(VK_UP);
        EXPECT_EQ(RGB(255, 255, 255), p.ctrl.GetColor()) << "white starts it";
        EXPECT_EQ(0, notes.clicked);
        p.Key(VK_RIGHT);
        EXPECT_EQ(RGB(240, 240, 240), p.ctrl.GetColor());
        EXPECT_EQ(1, notes.clicked);
    }
}

}  // namespace

// Drawn straight into the item DC (the library's memory-DC option off), the
// pickers paint the parent's background as they do through a bitmap.
TEST(ColorPicker, WithoutAMemoryBitmapTheParentBackgroundIsPaintedAsWell) {
    for (auto type : {CQelPColorPickerCtrl::HEX, CQelPColorPickerCtrl::LUMINANCE}) {
        Picker p(type, 120, 120);
        DRAWITEMSTRUCT dis = {ODT_BUTTON, 321, 0, ODA_DRAWENTIRE, 0, p.ctrl.GetSafeHwnd(), NULL, {0, 0, 120, 120}, 0};
        DibCanvas buffered(120, 120, RGB(1, 2, 3));
        dis.hDC = buffered.dc();
        p.ctrl.DrawItem(&dis);
        const BOOL bSaved = CQelPMemDC::m_bUseMemoryDC;
        CQelPMemDC::m_bUseMemoryDC = FALSE;
        DibCanvas direct(120, 120, RGB(1, 2, 3));
        dis.hDC = direct.dc();
        p.ctrl.DrawItem(&dis);
        CQelPMemDC::m_bUseMemoryDC = bSaved;
        // A corner the hexagon leaves free, and a point right of the lightness bar.
        for (CPoint pt : {CPoint(1, 1), CPoint(110, 60)}) {
            EXPECT_NE(RGB(1, 2, 3), direct.Pixel(pt.x, pt.y)) << type << " at " << pt.x;
            EXPECT_EQ(buffered.Pixel(pt.x, pt.y), direct.Pixel(pt.x, pt.y)) << type << " at " << pt.x;
        }
    }
}
