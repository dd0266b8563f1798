// The library font combo box: the fonts found (each face once, each with
// its descriptor), the shared list's order and duplicates, the image index
// of each font kind, item height and collation order, the image column of
// the drawing and the two image strips. Wine's fonts are taken as found.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <wchar.h>

#include "CQelPFontComboBox.h"
#include "CQelPFontDesc.h"
#include "CQelPGlobalUtils.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarFontCombo.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

struct FontComboFixture {
    CWnd parent;
    CQelPFontComboBox combo;
    FontComboFixture() {
        parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, NULL, NULL);
        combo.CreateEx(
            0, L"COMBOBOX", L"",
            WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT,
            CRect(10, 10, 210, 250), &parent, 80);
    }
    ~FontComboFixture() {
        combo.DestroyWindow();
        parent.DestroyWindow();
    }
};

ENUMLOGFONTEX FakeFont(const wchar_t* face, const wchar_t* script = L"Western") {
    ENUMLOGFONTEX elf = {};
    wcsncpy(elf.elfLogFont.lfFaceName, face, LF_FACESIZE - 1);
    wcsncpy((wchar_t*)elf.elfScript, script, LF_FACESIZE - 1);
    elf.elfLogFont.lfCharSet = ANSI_CHARSET;
    return elf;
}

// The first column (from the left) that differs from the background, -1 none.
int FirstInk(const DibCanvas& canvas, COLORREF background) {
    for (int x = 0; x < canvas.width(); x++)
        for (int y = 0; y < canvas.height(); y++)
            if (canvas.Pixel(x, y) != background) return x;
    return -1;
}

}  // namespace

TEST(FontComboBox, ListsEveryFaceOnceWithItsDescriptor) {
    RecordingLookScope look;
    FontComboFixture f;
    ASSERT_GT(f.combo.GetCount(), 0) << "Wine has fonts";
    std::set<CString> names;
    for (int i = 0; i < f.combo.GetCount(); i++) {
        CString text;
        f.combo.GetLBText(i, text);
        EXPECT_TRUE(names.insert(text).second) << "listed twice: " << text;
        const CQelPFontDesc* pDesc = (const CQelPFontDesc*)f.combo.GetItemData(i);
        ASSERT_NE(nullptr, pDesc);
        EXPECT_EQ(pDesc->m_strName, text);
    }
    EXPECT_EQ(f.combo.GetCount(), f.combo.GetItemRecordCount());
}

TEST(FontComboBox, TheSharedListKeepsAFaceOnceInOrdinalOrder) {
    CQelPToolbarFontCombo combo;  // counts itself; frees the list as the last one
    ENUMLOGFONTEX zeta = FakeFont(L"Zeta Test"), alpha = FakeFont(L"Alpha Test"),
                  zeta2 = FakeFont(L"Zeta Test", L"Greek");
    ENUMLOGFONTEX mac = FakeFont(L"Mac Test");
    mac.elfLogFont.lfCharSet = MAC_CHARSET;
    const int before = (int)CQelPToolbarFontCombo::GetSharedList().GetCount();
    EXPECT_TRUE(combo.AddFont(&zeta, TRUETYPE_FONTTYPE, L"Western"));
    EXPECT_TRUE(combo.AddFont(&alpha, TRUETYPE_FONTTYPE, L"Western"));
    EXPECT_FALSE(combo.AddFont(&zeta2, TRUETYPE_FONTTYPE, L"Greek")) << "a face reported twice is kept once";
    EXPECT_FALSE(combo.AddFont(&mac, TRUETYPE_FONTTYPE, L"Mac"));
    const auto& list = CQelPToolbarFontCombo::GetSharedList();
    EXPECT_EQ(before + 2, (int)list.GetCount());
    CString previous;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
        const CQelPFontDesc* pDesc = list.GetNext(pos);
        EXPECT_LT(wcscmp(previous, pDesc->m_strName), 0) << "sorted: " << pDesc->m_strName;
        previous = pDesc->m_strName;
    }
}

TEST(FontComboBox, ImageIndexByFontKind) {
    struct Case {
        int type;
        int index;
    } cases[] = {
        {DEVICE_FONTTYPE, 0},
        {RASTER_FONTTYPE, -1},
        {TRUETYPE_FONTTYPE, 1},
        {TRUETYPE_FONTTYPE | CQelPFontDesc::PostScriptOpenType, 2},
        {TRUETYPE_FONTTYPE | CQelPFontDesc::TrueTypeOpenType, 3},
        {TRUETYPE_FONTTYPE | CQelPFontDesc::Type1, 4},
    };
    for (const Case& c : cases) {
        CQelPFontDesc desc(L"F", L"", ANSI_CHARSET, 0, c.type);
        EXPECT_EQ(c.index, desc.GetImageIndex()) << c.type;
    }
    CQelPFontDesc scripted(L"Face", L"Greek", GREEK_CHARSET, 0, TRUETYPE_FONTTYPE);
    EXPECT_EQ(CString(L"Face (Greek)"), scripted.GetFullName());
}

TEST(FontComboBox, ItemHeightAndCollation) {
    RecordingLookScope look;
    FontComboFixture f;
    MEASUREITEMSTRUCT mis = {ODT_COMBOBOX, 80, 0, 0, 1};
    f.combo.MeasureItem(&mis);
    EXPECT_EQ((UINT)std::max(g_QelGlobalUtils.ScaleByDPI(15), g_QelGlobalData.nTextHeightHorz), mis.itemHeight);
    ASSERT_GE(f.combo.GetCount(), 2);
    COMPAREITEMSTRUCT cis = {ODT_COMBOBOX, 80, f.combo.GetSafeHwnd(), 0, 0, 1, 0, 0};
    CString a, b;
    f.combo.GetLBText(0, a);
    f.combo.GetLBText(1, b);
    int expected = wcscoll(a, b);
    int got = f.combo.CompareItem(&cis);
    EXPECT_EQ(expected < 0, got < 0);
    EXPECT_EQ(expected > 0, got > 0);
}

TEST(FontComboBox, RasterFontsHaveNoImageButTheirTextStandsInTheColumn) {
    RecordingLookScope look;
    FontComboFixture f;
    const COLORREF background = ::GetSysColor(COLOR_WINDOW);
    struct Case {
        int type;
        bool image;
    } cases[] = {{RASTER_FONTTYPE, false}, {TRUETYPE_FONTTYPE, true}, {DEVICE_FONTTYPE, true}};
    for (const Case& c : cases) {
        int nIndex = f.combo.AddString(L"WWWW");
        f.combo.SetItemData(nIndex, (DWORD_PTR) new CQelPFontDesc(L"WWWW", L"", ANSI_CHARSET, 0, c.type));
        DibCanvas canvas(150, 18, RGB(1, 2, 3));
        DRAWITEMSTRUCT dis = {ODT_COMBOBOX, 80, (UINT)nIndex, ODA_DRAWENTIRE, 0, f.combo.GetSafeHwnd(), canvas.dc()};
        dis.rcItem = CRect(0, 0, 150, 18);
        f.combo.DrawItem(&dis);
        int ink = FirstInk(canvas, background);
        if (c.image)
            EXPECT_LT(ink, CQelPFontComboBox::TextOffset()) << c.type;
        else
            EXPECT_GE(ink, CQelPFontComboBox::TextOffset()) << "text after 16 + 6 px";
        EXPECT_LT(ink, 40) << "the text follows";
    }
}

TEST(FontComboBox, ImagesComeFrom17294OrIn256ColoursFrom17000) {
    RecordingLookScope look;
    const int savedBpp = g_QelGlobalData.nBitsPerPixel;
    const BOOL savedEffects = g_QelGlobalData.bHighColorEffects;
    for (int bpp : {32, 8}) {
        g_QelGlobalData.nBitsPerPixel = bpp;
        g_QelGlobalData.bHighColorEffects = TRUE;
        FontComboFixture f;
        int nIndex = f.combo.AddString(L"T");
        f.combo.SetItemData(nIndex, (DWORD_PTR) new CQelPFontDesc(L"T", L"", ANSI_CHARSET, 0, TRUETYPE_FONTTYPE));
        DibCanvas canvas(40, 18, RGB(1, 2, 3));
        DRAWITEMSTRUCT dis = {ODT_COMBOBOX, 80, (UINT)nIndex, ODA_DRAWENTIRE, 0, f.combo.GetSafeHwnd(), canvas.dc()};
        dis.rcItem = CRect(0, 0, 40, 18);
        f.combo.DrawItem(&dis);
        EXPECT_EQ(5, f.combo.m_Images.GetCount()) << bpp;
        // 17294 is a 32-bit strip with its own alpha; 17000 a 24-bit strip
        // whose white is transparent.
        EXPECT_EQ(bpp == 32 ? 32 : 24, f.combo.m_Images.GetBitsPerPixel()) << bpp;
        if (bpp == 8) {
            EXPECT_EQ(RGB(255, 255, 255), f.combo.m_Images.GetTransparentColor());
        }
        const COLORREF background = ::GetSysColor(COLOR_WINDOW);
        EXPECT_EQ(background, canvas.Pixel(0, 1)) << "transparent around the glyph, " << bpp;
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(8, 6)) << "the black T of TrueType, " << bpp;
    }
    g_QelGlobalData.nBitsPerPixel = savedBpp;
    g_QelGlobalData.bHighColorEffects = savedEffects;
}

TEST(FontComboBox, AnItemWithoutADescriptorStillShowsItsName) {
    RecordingLookScope look;
    FontComboFixture f;
    const COLORREF background = ::GetSysColor(COLOR_WINDOW);
    int nIndex = f.combo.AddString(L"WWWW");
    f.combo.SetItemData(nIndex, 0);
    DibCanvas canvas(150, 18, RGB(1, 2, 3));
    DRAWITEMSTRUCT dis = {ODT_COMBOBOX, 80, (UINT)nIndex, ODA_DRAWENTIRE, 0, f.combo.GetSafeHwnd(), canvas.dc()};
    dis.rcItem = CRect(0, 0, 150, 18);
    f.combo.DrawItem(&dis);
    int ink = FirstInk(canvas, background);
    EXPECT_GE(ink, 0) << "the name is drawn";
    EXPECT_LT(ink, CQelPFontComboBox::TextOffset()) << "no image column without a descriptor";
}

// The two library-wide toolbar-combo options are on from the start.
TEST(FontComboBox, ToolbarCombosAreFlatAndThemedFromTheStart) {
    EXPECT_TRUE(QelFlatToolbarCombos);
    EXPECT_TRUE(QelThemedToolbarCombos);
}

namespace {
// Sets the flat toolbar-combo option for a scope.
struct FlatCombosScope {
    BOOL saved = QelFlatToolbarCombos;
    explicit FlatCombosScope(BOOL bFlat) { QelFlatToolbarCombos = bFlat; }
    ~FlatCombosScope() { QelFlatToolbarCombos = saved; }
};
}  // namespace

// On a toolbar whose combo boxes are not flat the font combo takes Tab (the
// focus moves on to the toolbar's next tab item), Esc (the focus goes back to
// the window the toolbar returns it to) and Up or Down (a closed list drops
// down; an open one keeps its keys). With flat toolbar combos, as in this
// system, it takes none of them.
TEST(FontComboBox, OnAToolbarWithoutFlatCombosItTakesTabEscAndTheArrows) {
    RecordingLookScope look;
    PopupHost host(0, 0, 400, 200);
    TestWindow away{0, true};
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(&host, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0x7300));
    bar.SetWindowPos(NULL, 0, 0, 380, 40, SWP_NOZORDER);
    CQelPFontComboBox combo;
    ASSERT_TRUE(combo.CreateEx(
        0, L"COMBOBOX", L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
        CRect(2, 2, 200, 200), &bar, 0x7301));
    ASSERT_TRUE(combo.IsToolBarMode());
    combo.AddString(L"Face");
    CWnd next;
    ASSERT_TRUE(
        next.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(210, 2, 300, 22), &bar, 0x7302));
    auto Key = [&](UINT vk) {
        MSG msg = {combo.GetSafeHwnd(), WM_KEYDOWN, vk, 0};
        return combo.PreTranslateMessage(&msg);
    };
    {
        FlatCombosScope flat(TRUE);
        combo.SetFocus();
        for (UINT vk : {(UINT)VK_TAB, (UINT)VK_ESCAPE, (UINT)VK_DOWN}) EXPECT_FALSE(Key(vk)) << vk;
        EXPECT_FALSE(combo.GetDroppedState());
    }
    FlatCombosScope flat(FALSE);
    combo.SetFocus();
    EXPECT_TRUE(Key(VK_DOWN));
    EXPECT_TRUE(combo.GetDroppedState());
    EXPECT_FALSE(Key(VK_DOWN)) << "the open list keeps its keys";
    combo.ShowDropDown(FALSE);
    EXPECT_TRUE(Key(VK_UP));
    EXPECT_TRUE(combo.GetDroppedState());
    combo.ShowDropDown(FALSE);
    combo.SetFocus();
    EXPECT_TRUE(Key(VK_TAB));
    EXPECT_EQ(next.GetSafeHwnd(), ::GetFocus());
    combo.SetFocus();
    bar.m_hwndLastFocus = away.Hwnd();
    EXPECT_TRUE(Key(VK_ESCAPE));
    EXPECT_EQ(away.Hwnd(), ::GetFocus());
    EXPECT_FALSE(Key(VK_RETURN)) << "other keys are not the combo's";
    next.DestroyWindow();
    combo.DestroyWindow();
    bar.DestroyWindow();
}

// With the font preview (off in this system) a name is drawn in its own face,
// 4 pixels taller, and items are 4 pixels taller; a symbol font's name keeps
// the regular font.
TEST(FontComboBox, ThePreviewDrawsANameInItsOwnFace) {
    RecordingLookScope look;
    FontComboFixture f;
    ASSERT_FALSE(CQelPFontComboBox::m_bDrawUsingFont);
    MEASUREITEMSTRUCT plain = {ODT_COMBOBOX, 80, 0, 0, 1};
    f.combo.MeasureItem(&plain);
    auto Draw = [&](BYTE charset) {
        const int nIndex = f.combo.AddString(L"WWWW");
        f.combo.SetItemData(nIndex, (DWORD_PTR) new CQelPFontDesc(L"Courier New", L"", charset, 0, RASTER_FONTTYPE));
        auto canvas = std::make_unique<DibCanvas>(150, 30, RGB(1, 2, 3));
        DRAWITEMSTRUCT dis = {ODT_COMBOBOX, 80, (UINT)nIndex, ODA_DRAWENTIRE, 0, f.combo.GetSafeHwnd(), canvas->dc()};
        dis.rcItem = CRect(0, 0, 150, 30);
        f.combo.DrawItem(&dis);
        return canvas;
    };
    auto off = Draw(ANSI_CHARSET);
    auto symbolOff = Draw(SYMBOL_CHARSET);
    CQelPFontComboBox::m_bDrawUsingFont = TRUE;
    MEASUREITEMSTRUCT preview = {ODT_COMBOBOX, 80, 0, 0, 1};
    f.combo.MeasureItem(&preview);
    auto on = Draw(ANSI_CHARSET);
    auto symbolOn = Draw(SYMBOL_CHARSET);
    CQelPFontComboBox::m_bDrawUsingFont = FALSE;
    EXPECT_EQ(plain.itemHeight + 4, preview.itemHeight);
    EXPECT_FALSE(on->SameColors(*off)) << "the name in its own face";
    EXPECT_TRUE(symbolOn->SameColors(*symbolOff)) << "a symbol font keeps the regular font";
}
