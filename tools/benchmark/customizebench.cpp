// Customization benchmark: the button image editor's grid repainted for a
// 32 x 32 image (DrawItem into a 32-bit DIB, every cell read from the bitmap
// and filled), and the keyboard page filled from a 500-entry accelerator table
// of 500 commands (the page created in a modeless sheet: categories, the
// table's copy and the first command's keys; then the table selected again
// and every command selected in turn). A program, not a test: run it with
// tools/benchmark/run.sh customizebench.
//   customizebench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchSupport.h"
#include "CImagePaintArea.h"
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

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(3, atoi(argv[1])) : 20;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    if (!host.CreateEx(0, AfxRegisterWndClass(0), L"customizebench", WS_POPUP, CRect(0, 0, 400, 400), NULL, 0)) {
        printf("customizebench: the host window cannot be created\n");
        return 1;
    }
    printf("image editor grid, 32 x 32 image, cells of 10 pixels: %.3f ms per repaint (%d passes)\n",
           GridRepaint(&host, passes * 10), passes * 10);
    const PageTimes t = KeyboardPage(passes);
    printf(
        "keyboard page, 500 commands, 500-entry table (%d passes), ms: page created %.2f, table selected %.2f, "
        "all 500 commands selected %.2f\n",
        passes, t.create, t.table, t.commands);
    host.DestroyWindow();
    return 0;
}
