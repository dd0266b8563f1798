// Customization benchmark: the button image editor's grid repainted for a
// 32 x 32 image (DrawItem into a 32-bit DIB, every cell read from the bitmap
// and filled), the keyboard page filled from a 500-entry accelerator table
// of 500 commands (the page created in a modeless sheet: categories, the
// table's copy and the first command's keys; then the table selected again
// and every command selected in turn), and the customization sheet's
// catalogue built from a menu tree of 2,000 commands (20 menus of 100, every
// tenth command in a sub-menu) with its lists filled: the categories, the
// all-commands list and the commands page showing every command sorted. A
// program, not a test: run it with tools/benchmark/run.sh customizebench.
//   customizebench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CImagePaintArea.h"
#include "CQelPCustomizePage.h"
#include "CQelPKeyboardManager.h"
#include "CQelPKeyboardPage.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "DibCanvas.h"

namespace {

// The keyboard page reads the application's main window and templates.
CWinApp g_application(L"customizebench");

class CBenchArea : public CImagePaintArea {
public:
    using CImagePaintArea::DrawItem;
};

class CBenchFrame : public CFrameWnd {
    void PostNcDestroy() override {}
};

double GridRepaint(CWnd* pHost, int passes) {
    CBenchArea area;
    area.Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 322, 322), pHost, 16513);
    CBitmap bitmap;
    bitmap.Attach(OpaqueBitmap(32, 32, [](int x, int y) { return RGB(x * 8, y * 8, (x + y) * 4); }));
    area.SetBitmap(&bitmap);
    DibCanvas canvas(322, 322);
    DRAWITEMSTRUCT dis = {ODT_BUTTON,       16513, 0, ODA_DRAWENTIRE, 0, area.GetSafeHwnd(), canvas.dc(),
                          {0, 0, 322, 322}, 0};
    area.DrawItem(&dis);
    const double t0 = Now();
    for (int i = 0; i < passes; i++) area.DrawItem(&dis);
    const double ms = (Now() - t0) * 1000.0 / passes;
    area.DestroyWindow();
    return ms;
}

struct PageTimes {
    double create = 0, table = 0, commands = 0;
};

PageTimes KeyboardPage(int passes) {
    CBenchFrame frame;
    frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), NULL, 0);
    std::vector<ACCEL> entries;
    for (int i = 0; i < 500; i++)
        entries.push_back({(BYTE)(FVIRTKEY | (i % 2 ? FCONTROL : FALT) | (i % 3 ? 0 : FSHIFT)), (WORD)('A' + i % 26),
                           (WORD)(40000 + i)});
    frame.m_hAccelTable = ::CreateAcceleratorTableW(entries.data(), (int)entries.size());
    CWinThread* pThread = AfxGetThread();
    CWnd* pSavedMain = pThread->m_pMainWnd;
    pThread->m_pMainWnd = &frame;
    CQelPKeyboardManager manager;
    PageTimes t;
    for (int pass = 0; pass < passes; pass++) {
        // The sheet deletes itself when its window goes.
        CQelPToolbarCustomize* sheet = new CQelPToolbarCustomize(&frame);
        for (int i = 0; i < 500; i++) {
            CString text;
            text.Format(L"命令 %03d", i);
            CQelPToolbarButton button(40000 + i, -1, text);
            sheet->AddButton(i % 2 ? L"文件" : L"编辑", button);
        }
        CQelPKeyboardPage& page = *sheet->GetKeyboardPage();
        sheet->SetActivePage(&page);
        double t0 = Now();
        sheet->Create();
        t.create += Now() - t0;
        // Hidden, as the page was measured before the sheet showed itself:
        // the figures are of the page's work, not of Xvfb repainting it.
        sheet->ShowWindow(SW_HIDE);
        t0 = Now();
        page.OnSelchangeViewType();
        t.table += Now() - t0;
        const int iAll = page.m_wndCategoryList.GetCount() - 1;
        page.m_wndCategoryList.SetCurSel(iAll);
        page.OnSelchangeCategory();
        t0 = Now();
        for (int i = 0; i < page.m_wndCommandsList.GetCount(); i++) {
            page.m_wndCommandsList.SetCurSel(i);
            page.OnSelchangeCommandsList();
        }
        t.commands += Now() - t0;
        sheet->DestroyWindow();
    }
    t.create = t.create * 1000.0 / passes;
    t.table = t.table * 1000.0 / passes;
    t.commands = t.commands * 1000.0 / passes;
    pThread->m_pMainWnd = pSavedMain;
    ::DestroyAcceleratorTable(frame.m_hAccelTable);
    frame.m_hAccelTable = NULL;
    frame.DestroyWindow();
    return t;
}

struct CatalogueTimes {
    double build = 0, lists = 0, page = 0;
};

// 20 menus of 100 commands; every tenth command sits in a sub-menu.
HMENU MenuTree() {
    HMENU hMenu = ::CreateMenu();
    for (int m = 0; m < 20; m++) {
        HMENU hPopup = ::CreatePopupMenu();
        HMENU hSub = ::CreatePopupMenu();
        for (int i = 0; i < 100; i++) {
            CString text;
            text.Format(L"&Command %02d %02d\tCtrl+%d", m, i, i % 10);
            ::AppendMenuW(i % 10 == 9 ? hSub : hPopup, MF_STRING, 30000 + m * 100 + i, text);
        }
        ::AppendMenuW(hPopup, MF_POPUP, (UINT_PTR)hSub, L"&More");
        CString name;
        name.Format(L"&Menu %02d", m);
        ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hPopup, name);
    }
    return hMenu;
}

CatalogueTimes Catalogue(int passes) {
    CBenchFrame frame;
    frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), NULL, 0);
    HMENU hMenu = MenuTree();
    CatalogueTimes t;
    for (int pass = 0; pass < passes; pass++) {
        double t0 = Now();
        CQelPToolbarCustomize* sheet = new CQelPToolbarCustomize(&frame, TRUE);
        sheet->AddMenuCommands(CMenu::FromHandle(hMenu), TRUE);
        t.build += Now() - t0;

        CListBox categories, all;
        categories.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &frame, 1);
        all.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &frame, 2);
        t0 = Now();
        sheet->FillCategoriesListBox(categories, TRUE);
        sheet->FillAllCommandsList(all);
        t.lists += Now() - t0;
        categories.DestroyWindow();
        all.DestroyWindow();

        // The commands page on the all-commands category (sorted insertion).
        sheet->Create();
        CQelPCustomizePage* page = sheet->GetCommandsPage();
        page->m_wndCategory.SetCurSel(page->m_wndCategory.GetCount() - 1);
        t0 = Now();
        page->OnSelChangeCategory();
        t.page += Now() - t0;
        sheet->DestroyWindow();
    }
    ::DestroyMenu(hMenu);
    frame.DestroyWindow();
    t.build = t.build * 1000.0 / passes;
    t.lists = t.lists * 1000.0 / passes;
    t.page = t.page * 1000.0 / passes;
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(3, atoi(argv[1])) : 20;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    if (!CreateBenchHost(host, "customizebench", CRect(0, 0, 400, 400))) return 1;
    printf("image editor grid, 32 x 32 image, cells of 10 pixels: %.3f ms per repaint (%d passes)\n",
           GridRepaint(&host, passes * 10), passes * 10);
    const PageTimes t = KeyboardPage(passes);
    printf(
        "keyboard page, 500 commands, 500-entry table (%d passes), ms: page created %.2f, table selected %.2f, "
        "all 500 commands selected %.2f\n",
        passes, t.create, t.table, t.commands);
    const CatalogueTimes c = Catalogue(std::max(3, passes / 4));
    printf(
        "catalogue of a 2,000-command menu tree (%d passes), ms: sheet made and menus added %.2f, categories and "
        "all-commands list filled %.2f, commands page on all commands %.2f\n",
        std::max(3, passes / 4), c.build, c.lists, c.page);
    host.DestroyWindow();
    return 0;
}
