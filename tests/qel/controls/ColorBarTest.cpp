// The colour bar and the colour popup: grid sizes, the order and marks of the
// cells, which cell shows the current colour, tooltips, the archive form, the
// choice of a colour in an embedded bar, customize mode, palettes at 8 bits
// per pixel, cell drawing and the hidden bar of an animated popup; the
// embedded bar's columns, status prompts and Enter, the automatic swatch, a
// grid's bar closing and leaving, palette changes and the other-colours
// dialog.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "CColorPopup.h"
#include "CQelPColorBar.h"
#include "CQelPColorMenuButton.h"
#include "CQelPGridCtrl.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelColorNameMap.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestWindow.h"

namespace {

CArray<COLORREF, COLORREF>& Palette(int n) {
    static CArray<COLORREF, COLORREF> colors;
    colors.RemoveAll();
    for (int i = 0; i < n; i++) colors.Add(RGB(i * 5, 255 - i * 5, (i * 37) & 0xFF));
    return colors;
}

// A colour bar made with the main constructor and created in a visible host.
struct Bar {
    TestWindow host{0, true};
    CList<COLORREF, COLORREF> docs;
    std::unique_ptr<CQelPColorBar> bar;
    Bar(int n, COLORREF selected, LPCTSTR autoText, LPCTSTR otherText, LPCTSTR docText,
        std::vector<COLORREF> docColors = {}, int columns = 0) {
        for (COLORREF c : docColors) docs.AddTail(c);
        bar.reset(new CQelPColorBar(Palette(n), selected, autoText, otherText, docText, docs, columns, 0, 0,
                                    RGB(1, 2, 3), 4242));
        EXPECT_TRUE(bar->Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 9));
        CSize size = bar->CalcBarSize(FALSE);
        bar->MoveWindow(0, 0, size.cx, size.cy);
        bar->AdjustLayout();
    }
    CQelPToolBarColorButton* Cell(int i) { return DYNAMIC_DOWNCAST(CQelPToolBarColorButton, bar->GetButton(i)); }
    // One letter per button: A automatic, P palette, S separator, L caption,
    // D document colour, O other, C current colour; lower case = highlighted.
    std::string Kinds() {
        std::string s;
        for (int i = 0; i < bar->GetCount(); i++) {
            if (bar->GetButton(i)->IsSeparator()) {
                s += 'S';
                continue;
            }
            CQelPToolBarColorButton* c = Cell(i);
            char k = c->m_bIsAutomatic      ? 'A'
                     : c->m_bIsOther        ? 'O'
                     : c->m_bIsLabel        ? 'L'
                     : c->m_bIsCurrentColor ? 'C'
                     : c->m_bIsDocument     ? 'D'
                                            : 'P';
            s += c->m_bHighlight ? (char)(k + 32) : k;
        }
        return s;
    }
    CQelPToolBarColorButton* Current() { return Cell(bar->GetCount() - 1); }
};

// A command target that enables or disables the bar's command, or has no
// handler at all.
class ColorCommandTarget : public CWnd {
public:
    BOOL enable = TRUE;
    bool handles = true;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override {
        if (handles && nID == 4242 && nCode == CN_UPDATE_COMMAND_UI && pExtra != NULL) {
            ((CCmdUI*)pExtra)->Enable(enable);
            return TRUE;
        }
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pInfo);
    }
};

TEST(ColorBar, GridSizes) {
    struct Case {
        int n, columns, rowsHorz, colsVert;
        BOOL tearOff, vertical;
        CSize grid;
    } cases[] = {
        {40, 0, 0, 0, FALSE, FALSE, CSize(7, 6)},  // (int)sqrt(40) + 1 columns
        {40, 8, 0, 0, FALSE, FALSE, CSize(8, 5)},  // the columns field
        {40, 0, 3, 0, TRUE, FALSE, CSize(14, 3)},  // docked horizontally with 3 rows
        {40, 0, 3, 5, TRUE, TRUE, CSize(5, 8)},    // docked vertically with 5 columns
        {40, 0, 3, 0, FALSE, FALSE, CSize(7, 6)},  // a popup's bar ignores the docked values
        {1, 0, 0, 0, FALSE, FALSE, CSize(2, 1)},
    };
    for (const Case& c : cases) {
        CList<COLORREF, COLORREF> docs;
        CQelPColorBar popupBar(Palette(c.n), QelNoColor, NULL, NULL, NULL, docs, c.columns, c.rowsHorz, c.colsVert,
                               QelNoColor, 1);
        CQelPColorBar bar(popupBar, 1);
        CQelPColorBar& b = c.tearOff ? bar : popupBar;
        EXPECT_EQ(c.grid, b.GetGridSize(c.vertical)) << c.n << " " << c.columns << " " << c.rowsHorz;
    }
}

TEST(ColorBar, BuildsCellsInOrderAndMarksTheSelectedColour) {
    struct Case {
        COLORREF selected;
        LPCTSTR autoText;
        const char* kinds;
        bool currentShown;
    } cases[] = {
        // The selected colour in the palette hides the current-colour cell.
        {RGB(5, 250, 37), _T("Auto"), "APpPSLDDSOC", false},
        // Automatic selected: the automatic cell is marked, current hidden.
        {QelNoColor, _T("Auto"), "aPPPSLDDSOC", false},
        // Only among the document colours: that cell and the current cell.
        {RGB(9, 9, 9), _T("Auto"), "APPPSLdDSOc", false},
        // Nowhere: the current cell shows it.
        {RGB(7, 7, 7), _T("Auto"), "APPPSLDDSOc", true},
        // No automatic text: the current cell shows even "no colour".
        {QelNoColor, NULL, "PPPSLDDSOc", true},
    };
    for (const Case& c : cases) {
        Bar b(3, c.selected, c.autoText, _T("More"), _T("Document"), {RGB(9, 9, 9), RGB(8, 8, 8)});
        EXPECT_EQ(std::string(c.kinds), b.Kinds()) << c.kinds;
        EXPECT_EQ(c.currentShown, !b.Current()->m_rect.IsRectEmpty()) << c.kinds;
        // The other button spans the row when the current cell is hidden.
        CQelPToolBarColorButton* other = b.Cell(b.bar->GetCount() - 2);
        CRect client;
        b.bar->GetClientRect(&client);
        const int reach = other->m_rect.right + b.bar->GetHorzMargin() + b.bar->GetHorzMargin() / 2;
        EXPECT_EQ(!c.currentShown, reach == client.right) << c.kinds;
    }
}

TEST(ColorBar, WithoutDocumentOrOtherTextNoSuchCells) {
    Bar b(4, QelNoColor, NULL, NULL, _T("Document"));
    EXPECT_EQ(std::string("PPPP"), b.Kinds());  // a caption without document colours shows no block
    Bar c(2, QelNoColor, NULL, NULL, NULL, {RGB(1, 1, 1)});
    EXPECT_EQ(std::string("PP"), c.Kinds());  // colours without a caption neither
}

TEST(ColorBar, SetColorMovesTheMarkAndTheCurrentCell) {
    Bar b(3, RGB(5, 250, 37), _T("Auto"), _T("More"), NULL);
    EXPECT_EQ(std::string("APpPSOC"), b.Kinds());
    EXPECT_TRUE(b.Current()->m_rect.IsRectEmpty());
    b.bar->SetColor(RGB(100, 100, 100));
    EXPECT_EQ(std::string("APPPSOc"), b.Kinds());
    EXPECT_FALSE(b.Current()->m_rect.IsRectEmpty());
    EXPECT_EQ(RGB(100, 100, 100), b.Current()->m_Color);
    b.bar->SetColor(RGB(0, 255, 0));
    EXPECT_EQ(std::string("ApPPSOc"), b.Kinds());
    EXPECT_EQ(0, b.bar->GetHighlightedIndex() - 1);
    EXPECT_TRUE(b.Current()->m_rect.IsRectEmpty());
}

// A colour both in the palette and among the document colours: the cells are
// built with the palette cell marked only (a document cell is marked when no
// palette cell was); a colour set later marks every cell of that colour, and
// the last of them becomes the highlighted cell.
TEST(ColorBar, AColourInThePaletteAndTheDocumentMarksEveryCellOfItWhenSet) {
    Bar b(3, RGB(5, 250, 37), _T("Auto"), _T("More"), _T("Document"), {RGB(5, 250, 37), RGB(9, 9, 9)});
    EXPECT_EQ(std::string("APpPSLDDSOC"), b.Kinds());
    b.bar->SetColor(RGB(9, 9, 9));
    EXPECT_EQ(std::string("APPPSLDdSOc"), b.Kinds());
    EXPECT_EQ(7, b.bar->GetHighlightedIndex());
    b.bar->SetColor(RGB(5, 250, 37));
    EXPECT_EQ(std::string("APpPSLdDSOc"), b.Kinds());
    EXPECT_EQ(6, b.bar->GetHighlightedIndex());
}

TEST(ColorBar, TooltipTexts) {
    Bar b(1, QelNoColor, _T("Auto"), NULL, NULL);
    CQelPToolBarColorButton cell(RGB(0xFF, 0x00, 0x80));
    auto Tip = [](CQelPToolBarColorButton& c) -> CString {
        TTTOOLINFOW ti = {sizeof(ti)};
        if (!c.OnToolHitTest(NULL, &ti)) return _T("<none>");
        CString s = ti.lpszText;
        free(ti.lpszText);
        return s;
    };
    EXPECT_EQ(CString(_T("Hex={FF,00,80}")), Tip(cell));
    QelColorNameMap.SetAt(RGB(0xFF, 0x00, 0x80), _T("Rose"));
    EXPECT_EQ(CString(_T("Rose")), Tip(cell));
    QelColorNameMap.RemoveKey(RGB(0xFF, 0x00, 0x80));
    EXPECT_EQ(CString(_T("Auto")), Tip(*b.Cell(0)));  // a text cell shows its text
    cell.m_nStyle |= TBBS_DISABLED;
    EXPECT_EQ(CString(_T("<none>")), Tip(cell));
    cell.m_nStyle &= ~TBBS_DISABLED;
    CQelPToolBar::ShowTooltips = FALSE;
    EXPECT_EQ(CString(_T("<none>")), Tip(cell));
    CQelPToolBar::ShowTooltips = TRUE;
}

TEST(ColorBar, ArchiveRoundTripKeepsTheArchivedFieldsOnly) {
    Bar b(5, RGB(10, 245, 74), _T("Auto"), _T("More"), _T("Doc"), {RGB(1, 1, 1)}, 3);
    b.bar->m_bStdColorDlg = TRUE;
    b.bar->SetWindowText(_T("调色板"));
    auto bytes = StoreBytes([&](CArchive& ar) { b.bar->Serialize(ar); });
    // The toolbar's own part comes first: a bar with a window takes its name.
    Bar named(1, QelNoColor, NULL, NULL, NULL);
    LoadBytes(bytes, [&](CArchive& ar) { named.bar->Serialize(ar); });
    CString strName;
    named.bar->GetWindowText(strName);
    EXPECT_EQ(CString(_T("调色板")), strName);
    EXPECT_EQ(CString(_T("Auto")), named.bar->m_strAutoColor);
    EXPECT_EQ(5, (int)named.bar->m_colors.GetSize());
    CQelPColorBar copy;
    LoadBytes(bytes, [&](CArchive& ar) { copy.Serialize(ar); });
    EXPECT_EQ(3, copy.m_nNumColumns);
    EXPECT_EQ(RGB(1, 2, 3), copy.m_ColorAutomatic);
    EXPECT_EQ(CString(_T("Auto")), copy.m_strAutoColor);
    EXPECT_EQ(CString(_T("More")), copy.m_strOtherColor);
    EXPECT_EQ(CString(_T("Doc")), copy.m_strDocColors);
    EXPECT_FALSE(copy.m_bIsTearOff);
    EXPECT_EQ(4242u, copy.m_nCommandID);
    EXPECT_TRUE(copy.m_bStdColorDlg);
    ASSERT_EQ(5, (int)copy.m_colors.GetSize());
    for (int i = 0; i < 5; i++) EXPECT_EQ(b.bar->m_colors[i], copy.m_colors[i]);
    // Not archived: the selected colour and the document colours.
    EXPECT_EQ(QelNoColor, copy.GetColor());
    EXPECT_TRUE(copy.m_lstDocColors.IsEmpty());
    // A cut archive raises the end-of-file exception.
    bytes.resize(bytes.size() - 3);
    CQelPColorBar cut;
    bool thrown = false;
    try {
        LoadBytes(bytes, [&](CArchive& ar) { cut.Serialize(ar); });
    } catch (CArchiveException* e) {
        thrown = e->m_cause == CArchiveException::endOfFile;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

// Records the commands a window receives.
struct Commands {
    HWND hwnd;
    std::vector<std::pair<WPARAM, LPARAM>> got;
    explicit Commands(HWND h) : hwnd(h) { SetWindowSubclass(h, Proc, 0xC01, (DWORD_PTR)this); }
    ~Commands() { RemoveWindowSubclass(hwnd, Proc, 0xC01); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_COMMAND) ((Commands*)ref)->got.push_back({w, l});
        return DefSubclassProc(h, m, w, l);
    }
};

struct Embedded {
    TestWindow host{0, true};
    CQelPColorBar bar;
    Embedded() { EXPECT_TRUE(bar.CreateControl(host.Wnd(), CRect(0, 0, 160, 90), 555, 5)); }
    void Click(int i) {
        CPoint pt = bar.GetButton(i)->m_rect.CenterPoint();
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
};

TEST(ColorBar, EmbeddedChoiceStoresTheColourAndSendsTheCommand) {
    Embedded e;
    ASSERT_EQ(20, e.bar.GetCount());  // the default palette
    Commands log(e.host.Hwnd());
    QelColorsByCommand.RemoveKey(555);
    e.Click(3);
    const COLORREF chosen = e.bar.m_colors[3];
    ASSERT_EQ(1u, log.got.size());
    EXPECT_EQ(555u, log.got[0].first);
    EXPECT_EQ(0, log.got[0].second);
    COLORREF stored = 0;
    EXPECT_TRUE(QelColorsByCommand.Lookup(555, stored));
    EXPECT_EQ(chosen, stored);
    EXPECT_EQ(chosen, e.bar.GetColor());
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPToolBarColorButton, e.bar.GetButton(3))->m_bHighlight);
}

// A colour chosen on an embedded bar reaches the toolbars' colour buttons of
// the bar's command, and no other.
TEST(ColorBar, AnEmbeddedChoiceReachesTheColourButtonsOfItsCommand) {
    Embedded e;
    CQelPToolBar toolbar;
    ASSERT_TRUE(toolbar.Create(e.host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0x7100));
    toolbar.InsertButton(new CQelPColorMenuButton(555, _T("Colour")));
    toolbar.InsertButton(new CQelPColorMenuButton(556, _T("Other")));
    CQelPColorMenuButton* pSame = DYNAMIC_DOWNCAST(CQelPColorMenuButton, toolbar.GetButton(0));
    CQelPColorMenuButton* pOther = DYNAMIC_DOWNCAST(CQelPColorMenuButton, toolbar.GetButton(1));
    ASSERT_TRUE(pSame != NULL && pOther != NULL);
    pSame->SetColor(RGB(9, 9, 9), FALSE);
    pOther->SetColor(RGB(9, 9, 9), FALSE);
    e.Click(3);
    EXPECT_EQ(e.bar.m_colors[3], pSame->GetColor());
    EXPECT_EQ(RGB(9, 9, 9), pOther->GetColor());
    toolbar.DestroyWindow();
}

TEST(ColorBar, EmbeddedCellsAreSquareAndCentred) {
    Embedded e;
    CSize cell = e.bar.GetCellSize();
    EXPECT_EQ(cell.cx, cell.cy);
    EXPECT_EQ(CSize(5, 4), e.bar.GetGridSize(TRUE));
    CRect first = e.bar.GetButton(0)->m_rect, last = e.bar.GetButton(19)->m_rect;
    // The grid's left and right gaps differ by at most a pixel.
    EXPECT_LE(abs(first.left - (160 - last.right)), 1);
    EXPECT_LE(abs(first.top - (90 - last.bottom)), 1);
}

TEST(ColorBar, CustomizeModeIgnoresTheMouseAndRefusesThePopup) {
    Embedded e;
    Commands log(e.host.Hwnd());
    CWnd customize;
    QelCustomizeMode = &customize;
    e.Click(2);
    EXPECT_TRUE(log.got.empty());
    CList<COLORREF, COLORREF> docs;
    CColorPopup* popup = new CColorPopup(Palette(10), QelNoColor, NULL, NULL, NULL, docs, 0, 0, 0, QelNoColor, 77);
    EXPECT_FALSE(popup->Create(e.host.Wnd(), 100, 100, NULL, FALSE, FALSE));
    delete popup;
    // A bar kept active in customize mode (the image editor's) still chooses.
    e.bar.m_bActiveInCustomizeMode = TRUE;
    e.Click(2);
    EXPECT_EQ(1u, log.got.size());
    e.bar.m_bActiveInCustomizeMode = FALSE;
    QelCustomizeMode = NULL;
    e.Click(3);
    EXPECT_EQ(2u, log.got.size());
}

TEST(ColorBar, PaletteOfAtMostHundredColoursOnlyAtEightBits) {
    const int saved = g_QelGlobalData.nBitsPerPixel;
    CPalette palette;
    g_QelGlobalData.nBitsPerPixel = 32;
    EXPECT_FALSE(CQelPColorBar::CreatePaletteFromColors(Palette(40), palette));
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_TRUE(CQelPColorBar::CreatePaletteFromColors(Palette(40), palette));
    EXPECT_EQ(40, palette.GetEntryCount());
    EXPECT_TRUE(CQelPColorBar::CreatePaletteFromColors(Palette(130), palette));
    EXPECT_EQ(100, palette.GetEntryCount());
    CArray<COLORREF, COLORREF> none;
    EXPECT_FALSE(CQelPColorBar::CreatePaletteFromColors(none, palette));
    EXPECT_EQ(nullptr, palette.GetSafeHandle());
    g_QelGlobalData.nBitsPerPixel = saved;

    CArray<COLORREF, COLORREF> colors;
    CQelPColorBar::FillColorsFromPalette(NULL, colors);
    EXPECT_EQ(20, (int)colors.GetSize());
    EXPECT_EQ(RGB(0, 0, 0), colors[0]);
}

TEST(ColorBar, DisabledCellHasNoSwatch) {
    const COLORREF red = RGB(220, 10, 10);
    for (bool disabled : {false, true}) {
        CQelPToolBarColorButton cell(red);
        if (disabled) cell.m_nStyle |= TBBS_DISABLED;
        DibCanvas canvas(20, 20, RGB(255, 255, 255));
        cell.OnDraw(&canvas.cdc(), CRect(0, 0, 20, 20), NULL, TRUE, FALSE, FALSE);
        EXPECT_EQ(!disabled, canvas.Pixel(9, 9) == red) << disabled;
    }
}

// The style the popup's bar window was created with.
DWORD g_barCreateStyle = 0;
HHOOK g_hook = NULL;
LRESULT CALLBACK CbtProc(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_CREATEWND) {
        CBT_CREATEWND* p = (CBT_CREATEWND*)l;
        if ((p->lpcs->style & WS_CHILD) && p->lpcs->hMenu == (HMENU)1) g_barCreateStyle = p->lpcs->style;
    }
    return CallNextHookEx(g_hook, code, w, l);
}

TEST(ColorPopup, AnimatedPopupCreatesItsBarHiddenThenShowsIt) {
    TestWindow owner;
    for (int anim : {0, 3}) {
        CQelPPopupMenu::m_nAnimationType = anim;
        g_hook = SetWindowsHookEx(WH_CBT, CbtProc, NULL, GetCurrentThreadId());
        g_barCreateStyle = 0;
        CList<COLORREF, COLORREF> docs;
        CColorPopup* popup =
            new CColorPopup(Palette(12), QelNoColor, _T("Auto"), NULL, NULL, docs, 0, 0, 0, QelNoColor, 78);
        ASSERT_TRUE(popup->Create(owner.Wnd(), 50, 50, NULL, FALSE, FALSE));
        UnhookWindowsHookEx(g_hook);
        HWND hwnd = popup->GetSafeHwnd();
        EXPECT_EQ(anim == 0, (g_barCreateStyle & WS_VISIBLE) != 0) << anim;
        EXPECT_NE(0u, g_barCreateStyle & WS_CHILD);
        // The opening animation shows the bar when it ends (a fade: ten steps at most).
        for (int i = 0; i < 20 && !popup->m_bAnimationComplete; i++) popup->SendMessage(WM_TIMER, 1);
        EXPECT_TRUE(popup->m_bAnimationComplete);
        EXPECT_TRUE(popup->m_wndColorBar.IsWindowVisible());
        EXPECT_EQ(&popup->m_wndColorBar, popup->GetMenuBar());
        // The popup is sized around its bar.
        CRect rectBar;
        popup->m_wndColorBar.GetWindowRect(&rectBar);
        EXPECT_EQ(popup->m_wndColorBar.CalcBarSize(FALSE), rectBar.Size());
        DestroyWindow(hwnd);
    }
    CQelPPopupMenu::m_nAnimationType = 999;
}

TEST(ColorPopup, ARightToLeftOwnerGetsAMirroredPopupWithItsBarShownAtOnce) {
    TestWindow owner(WS_EX_LAYOUTRTL);
    CQelPPopupMenu::m_nAnimationType = 3;
    g_hook = SetWindowsHookEx(WH_CBT, CbtProc, NULL, GetCurrentThreadId());
    g_barCreateStyle = 0;
    CList<COLORREF, COLORREF> docs;
    CColorPopup* popup =
        new CColorPopup(Palette(12), QelNoColor, _T("Auto"), NULL, NULL, docs, 0, 0, 0, QelNoColor, 77);
    const BOOL created = popup->Create(owner.Wnd(), 50, 50, NULL, FALSE, FALSE);
    UnhookWindowsHookEx(g_hook);
    CQelPPopupMenu::m_nAnimationType = 999;
    ASSERT_TRUE(created);
    HWND hwnd = popup->GetSafeHwnd();
    EXPECT_NE(0u, g_barCreateStyle & WS_VISIBLE) << "no animation reveals it";
    EXPECT_NE(0u, popup->GetExStyle() & WS_EX_LAYOUTRTL);
    DestroyWindow(hwnd);
}

TEST(ColorPopup, ChoiceInThePopupReportsAndCloses) {
    TestWindow owner;
    Commands log(owner.Hwnd());
    CList<COLORREF, COLORREF> docs;
    CColorPopup* popup =
        new CColorPopup(Palette(12), QelNoColor, _T("Auto"), NULL, NULL, docs, 0, 0, 0, QelNoColor, 79);
    ASSERT_TRUE(popup->Create(owner.Wnd(), 50, 50, NULL, FALSE, FALSE));
    HWND hwnd = popup->GetSafeHwnd();
    CQelPColorBar& bar = popup->m_wndColorBar;
    bar.OnChangeHot(0);  // the automatic cell
    EXPECT_TRUE(bar.ProcessKey(VK_RETURN));
    EXPECT_FALSE(IsWindow(hwnd));
    ASSERT_EQ(1u, log.got.size());
    EXPECT_EQ(79u, log.got[0].first);
    COLORREF stored = 0;
    EXPECT_TRUE(QelColorsByCommand.Lookup(79, stored));
    EXPECT_EQ(QelNoColor, stored);
}

TEST(ColorBar, TheCommandsUpdateEnablesOrDisablesEveryCell) {
    Bar b(3, QelNoColor, _T("Auto"), _T("More"), NULL);
    ColorCommandTarget target;
    auto disabledCells = [&b]() {
        int n = 0;
        for (int i = 0; i < b.bar->GetCount(); i++)
            if (b.Cell(i) != NULL && (b.Cell(i)->m_nStyle & TBBS_DISABLED)) n++;
        return n;
    };
    const int cells = 6;  // automatic, three colours, other, current
    target.enable = FALSE;
    b.bar->OnUpdateCmdUI(&target, FALSE);
    EXPECT_EQ(cells, disabledCells()) << "the handler disables the command";
    target.enable = TRUE;
    b.bar->OnUpdateCmdUI(&target, FALSE);
    EXPECT_EQ(0, disabledCells());
    target.handles = false;
    b.bar->OnUpdateCmdUI(&target, TRUE);
    EXPECT_EQ(cells, disabledCells()) << "no handler and no command: disabled";
}

}  // namespace

// The bar is the grid plus the margins plus the rows of the automatic, other
// and document blocks: a text row for the automatic button (else the vertical
// margin above an other button), a text row for the other button, and for the
// document block its rows of cells, a margin, its caption row and 4 pixels.
TEST(ColorBar, BarSizeIsTheGridPlusTheTextRowsAndTheDocumentBlock) {
    struct Case {
        const char* name;
        LPCTSTR autoText;
        LPCTSTR otherText;
        std::vector<COLORREF> docs;
        int (*extra)(int row, int cell, int vm);
    } cases[] = {
        {"grid only", NULL, NULL, {}, [](int, int, int) { return 0; }},
        {"automatic", _T("Auto"), NULL, {}, [](int row, int, int) { return row; }},
        {"other", NULL, _T("More"), {}, [](int row, int, int vm) { return vm + row; }},
        {"automatic and other", _T("Auto"), _T("More"), {}, [](int row, int, int) { return 2 * row; }},
        {"automatic and four document colours",
         _T("Auto"),
         NULL,
         {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4)},
         [](int row, int cell, int vm) { return row + 2 * cell + vm + row + 4; }},  // 4 colours in 3 columns: 2 rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bar b(9, QelNoColor, c.autoText, c.otherText, c.docs.empty() ? NULL : _T("Document"), c.docs, 3);
        const CSize cell = b.bar->GetCellSize();
        ASSERT_GT(cell.cy, 0);
        const int row = cell.cy * 3 / 2, vm = b.bar->GetVertMargin(), hm = b.bar->GetHorzMargin();
        const CSize size = b.bar->CalcBarSize(FALSE);
        EXPECT_EQ(3 * cell.cx + 2 * hm, size.cx);
        EXPECT_EQ(3 * cell.cy + c.extra(row, cell.cy, vm) + 2 * vm, size.cy);
    }
}

namespace {

// Logs the status prompts, commands and close requests a bar's parent gets;
// WM_CLOSE is taken so that the parent stays.
struct ParentLog {
    HWND hwnd;
    std::vector<WPARAM> prompts;
    std::vector<WPARAM> commands;
    int closes = 0;
    explicit ParentLog(HWND h) : hwnd(h) { SetWindowSubclass(h, Proc, 0xC02, (DWORD_PTR)this); }
    ~ParentLog() { RemoveWindowSubclass(hwnd, Proc, 0xC02); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        ParentLog* self = (ParentLog*)ref;
        if (m == WM_SETMESSAGESTRING) self->prompts.push_back(w);
        if (m == WM_COMMAND) self->commands.push_back(w);
        if (m == WM_CLOSE) {
            self->closes++;
            return 0;
        }
        return DefSubclassProc(h, m, w, l);
    }
};

// A bar whose other-colours dialog answers a set result without showing.
class ScriptedDialogBar : public CQelPColorBar {
public:
    BOOL answer = FALSE;
    COLORREF answerColor = RGB(0, 0, 0);
    std::vector<COLORREF> asked;
    BOOL OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes) override {
        asked.push_back(colorDefault);
        if (answer) colorRes = answerColor;
        return answer;
    }
};

// Counts the WM_PAINT messages of a window.
struct PaintCount {
    HWND hwnd;
    int paints = 0;
    explicit PaintCount(HWND h) : hwnd(h) { SetWindowSubclass(h, Proc, 0xC03, (DWORD_PTR)this); }
    ~PaintCount() { RemoveWindowSubclass(hwnd, Proc, 0xC03); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_PAINT) ((PaintCount*)ref)->paints++;
        return DefSubclassProc(h, m, w, l);
    }
};

}  // namespace

// Without a column count the embedded bar takes one more column than the
// widest count c (from the 20 default colours down) whose (20 / c) rows of
// cells W / c wide would stand higher than the rectangle, W and H being the
// rectangle less the margins of 4.
TEST(ColorBar, AnEmbeddedBarFindsItsColumnsFromItsRectangle) {
    const struct {
        CRect rect;
        CSize grid;  // columns, rows
    } cases[] = {
        {CRect(0, 0, 160, 90), CSize(6, 4)},   // c = 5: 4 x 30 > 82
        {CRect(0, 0, 300, 40), CSize(11, 2)},  // c = 10: 2 x 29 > 32
        {CRect(0, 0, 40, 300), CSize(2, 10)},  // c = 1: 20 x 32 > 292
    };
    for (const auto& c : cases) {
        TestWindow host{0, true};
        CQelPColorBar bar;
        ASSERT_TRUE(bar.CreateControl(host.Wnd(), c.rect, 556, 0));
        EXPECT_EQ(c.grid, bar.GetGridSize(TRUE)) << c.rect.Width() << " x " << c.rect.Height();
    }
}

// The status prompt names the bar's command, or the idle prompt for a bar
// without one; Enter on a highlighted cell shows the idle prompt and chooses
// the cell, and without a highlight it is not taken.
TEST(ColorBar, StatusPromptsAndEnter) {
    Embedded e;
    ParentLog log(e.host.Hwnd());
    e.bar.ShowCommandPrompt(0);
    ASSERT_EQ(1u, log.prompts.size());
    EXPECT_EQ(555u, log.prompts[0]);
    e.bar.m_nCommandID = (UINT)-1;
    e.bar.ShowCommandPrompt(0);
    ASSERT_EQ(2u, log.prompts.size());
    EXPECT_EQ((WPARAM)AFX_IDS_IDLEMESSAGE, log.prompts[1]);
    e.bar.m_nCommandID = 555;

    log.prompts.clear();
    e.bar.OnChangeHot(-1);
    ASSERT_EQ(-1, e.bar.GetHighlightedIndex());
    EXPECT_FALSE(e.bar.ProcessKey(VK_RETURN));
    EXPECT_TRUE(log.commands.empty());
    e.bar.OnChangeHot(4);
    ASSERT_EQ(4, e.bar.GetHighlightedIndex());
    log.prompts.clear();
    EXPECT_TRUE(e.bar.ProcessKey(VK_RETURN));
    ASSERT_FALSE(log.prompts.empty());
    EXPECT_EQ((WPARAM)AFX_IDS_IDLEMESSAGE, log.prompts[0]);
    ASSERT_EQ(1u, log.commands.size());
    EXPECT_EQ(555u, log.commands[0]);
    EXPECT_EQ(e.bar.m_colors[4], e.bar.GetColor());
}

// Keys other than Enter are the popup menu bar's as they are: Down and Tab
// move the highlight to the next cell, Up back; Left and Right are not the
// bar's (a popup menu takes them to leave the menu) and move nothing.
TEST(ColorBar, KeysOtherThanEnterAreThePopupMenuBarsAsTheyAre) {
    Embedded e;
    e.bar.OnChangeHot(4);
    ASSERT_EQ(4, e.bar.GetHighlightedIndex());
    EXPECT_TRUE(e.bar.ProcessKey(VK_DOWN));
    EXPECT_EQ(5, e.bar.GetHighlightedIndex());
    EXPECT_TRUE(e.bar.ProcessKey(VK_UP));
    EXPECT_EQ(4, e.bar.GetHighlightedIndex());
    EXPECT_TRUE(e.bar.ProcessKey(VK_TAB));
    EXPECT_EQ(5, e.bar.GetHighlightedIndex());
    for (UINT key : {(UINT)VK_LEFT, (UINT)VK_RIGHT}) {
        EXPECT_FALSE(e.bar.ProcessKey(key)) << key;
        EXPECT_EQ(5, e.bar.GetHighlightedIndex()) << key;
    }
}

// The automatic button draws its square swatch only for a colour other than
// -1, and a disabled one draws it engraved, not in its colour.
TEST(ColorBar, TheAutomaticButtonsSwatchFollowsItsColour) {
    const COLORREF red = RGB(220, 10, 10);
    const struct {
        COLORREF color;
        bool disabled;
        bool swatch;
    } cases[] = {{red, false, true}, {QelNoColor, false, false}, {red, true, false}};
    for (const auto& c : cases) {
        CQelPToolBarColorButton cell(c.color, TRUE, FALSE, L"");
        if (c.disabled) cell.m_nStyle |= TBBS_DISABLED;
        DibCanvas canvas(120, 24, RGB(77, 66, 55));
        cell.OnDraw(&canvas.cdc(), CRect(0, 0, 120, 24), NULL, TRUE, FALSE, FALSE);
        // The box: the cell less 2 and 3 more on every side, as wide as high.
        const CRect box(5, 5, 5 + 14, 19);
        EXPECT_EQ(c.swatch ? 1 : 0, canvas.Pixel(box.CenterPoint().x, box.CenterPoint().y) == red ? 1 : 0)
            << "colour " << std::hex << c.color << " disabled " << c.disabled;
        if (!c.swatch) EXPECT_EQ(0, canvas.Count(red));
        // The box's left edge: the swatch's outline, an engraved edge, or nothing.
        const COLORREF edge = canvas.Pixel(box.left, box.CenterPoint().y);
        if (c.swatch) EXPECT_EQ(g_QelGlobalData.clrThemeShadow, edge);
        if (c.disabled) EXPECT_EQ(g_QelGlobalData.clrThemeHilite, edge);
        if (!c.swatch && !c.disabled) {
            EXPECT_NE(g_QelGlobalData.clrThemeShadow, edge);
            EXPECT_NE(g_QelGlobalData.clrThemeHilite, edge);
        }
    }
}

// A bar opened by a grid closes its popup on a context menu, a system key,
// Escape or a press outside its client area, unless it is locked; leaving it
// drops the highlight and shows the idle prompt.
TEST(ColorBar, AGridOpenedBarClosesOnOutsideInputAndDropsItsHighlightOnLeave) {
    Embedded e;
    ParentLog log(e.host.Hwnd());
    CQelPGridCtrl grid;
    e.bar.SetOwnerGrid(&grid);
    CRect client;
    e.bar.GetClientRect(client);
    const HWND bar = e.bar.GetSafeHwnd();
    const struct {
        UINT message;
        WPARAM wParam;
        CPoint point;
        bool closes;
    } cases[] = {
        {WM_KEYDOWN, VK_ESCAPE, CPoint(0, 0), true},
        {WM_KEYDOWN, VK_DOWN, CPoint(0, 0), false},
        {WM_SYSKEYDOWN, VK_MENU, CPoint(0, 0), true},
        {WM_CONTEXTMENU, 0, CPoint(0, 0), true},
        {WM_LBUTTONDOWN, MK_LBUTTON, CPoint(client.right + 5, 5), true},
        {WM_RBUTTONDOWN, MK_RBUTTON, CPoint(5, client.bottom + 5), true},
        {WM_MBUTTONDOWN, MK_MBUTTON, CPoint(-3, 5), true},
        {WM_LBUTTONDOWN, MK_LBUTTON, CPoint(5, 5), false},
    };
    for (const auto& c : cases) {
        log.closes = 0;
        MSG msg = {bar, c.message, c.wParam, MAKELPARAM(c.point.x, c.point.y)};
        const BOOL eaten = e.bar.PreTranslateMessage(&msg);
        EXPECT_EQ(c.closes ? 1 : 0, log.closes) << "message 0x" << std::hex << c.message;
        if (c.closes) EXPECT_TRUE(eaten) << "message 0x" << std::hex << c.message;
    }
    e.bar.SetLocked(TRUE);
    log.closes = 0;
    MSG escape = {bar, WM_KEYDOWN, VK_ESCAPE, 0};
    e.bar.PreTranslateMessage(&escape);
    EXPECT_EQ(0, log.closes) << "a locked bar stays";
    e.bar.SetLocked(FALSE);

    e.bar.OnChangeHot(2);
    ASSERT_EQ(2, e.bar.GetHighlightedIndex());
    log.prompts.clear();
    e.bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(-1, e.bar.GetHighlightedIndex());
    ASSERT_FALSE(log.prompts.empty());
    EXPECT_EQ((WPARAM)AFX_IDS_IDLEMESSAGE, log.prompts.back()) << "the idle prompt comes last";
    log.prompts.clear();
    e.bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_TRUE(log.prompts.empty()) << "nothing highlighted, no prompt";
    e.bar.SetOwnerGrid(NULL);
}

// A palette another window realized repaints the bar; its own does not.
TEST(ColorBar, APaletteChangedByAnotherWindowRepaintsTheBar) {
    Embedded e;
    e.bar.UpdateWindow();
    PaintCount count(e.bar.GetSafeHwnd());
    e.bar.SendMessage(WM_PALETTECHANGED, (WPARAM)e.bar.GetSafeHwnd());
    EXPECT_EQ(0, count.paints);
    e.bar.SendMessage(WM_PALETTECHANGED, (WPARAM)e.host.Hwnd());
    EXPECT_EQ(1, count.paints);
}

// The other-colours dialog starts from the selected colour (the automatic
// colour while "automatic" is selected); cancelling it keeps the colour and
// sends nothing (a grid's popup closes), and its OK chooses its colour.
TEST(ColorBar, TheOtherColoursDialogStartsFromTheColourAndItsCancelChangesNothing) {
    TestWindow host{0, true};
    ParentLog log(host.Hwnd());
    ScriptedDialogBar bar;
    bar.ShowOtherButton(L"Other", TRUE);
    bar.ShowAutomaticButton(L"Auto", RGB(9, 8, 7));
    ASSERT_TRUE(bar.CreateControl(host.Wnd(), CRect(0, 0, 160, 140), 557, 5));
    auto clickOther = [&bar]() {
        for (int i = 0; i < bar.GetCount(); i++) {
            CQelPToolBarColorButton* cell = DYNAMIC_DOWNCAST(CQelPToolBarColorButton, bar.GetButton(i));
            if (cell != NULL && cell->m_bIsOther) return bar.OnChooseButton(cell);
        }
        return FALSE;
    };
    const COLORREF first = bar.m_colors[1];
    bar.SetColor(first);
    EXPECT_TRUE(clickOther());
    ASSERT_EQ(1u, bar.asked.size());
    EXPECT_EQ(first, bar.asked[0]);
    EXPECT_EQ(first, bar.GetColor()) << "a cancel keeps the colour";
    EXPECT_TRUE(log.commands.empty());
    EXPECT_EQ(0, log.closes);

    bar.SetColor(QelNoColor);
    clickOther();
    ASSERT_EQ(2u, bar.asked.size());
    EXPECT_EQ(RGB(9, 8, 7), bar.asked[1]) << "automatic starts from the automatic colour";

    CQelPGridCtrl grid;
    bar.SetOwnerGrid(&grid);
    clickOther();
    EXPECT_EQ(1, log.closes) << "a grid's popup closes on a cancel";
    EXPECT_TRUE(log.commands.empty());
    bar.SetOwnerGrid(NULL);

    bar.answer = TRUE;
    bar.answerColor = RGB(12, 34, 56);
    clickOther();
    EXPECT_EQ(RGB(12, 34, 56), bar.GetColor());
    ASSERT_EQ(1u, log.commands.size());
    EXPECT_EQ(557u, log.commands[0]);
}
