// Ribbon benchmark: 5,000 ribbon buttons with large images and texts of
// three to six words, sized as a panel sizes them: the text measured (every
// break of the two-line wrap tried), then the regular, intermediate and
// compact sizes asked for. Measured: the first pass (texts measured and
// wrapped) and a later pass (the cached extents reused), per pass and per
// button. Then a ribbon of 10 categories of 8 panels of 20 buttons: its
// first layout (every panel's list of widths made, then the stages chosen
// and the panels placed) and its layouts at 20 page widths as a window is
// resized (the lists of widths kept), with their ratio. Then a gallery of
// 2,000 items: made (its item elements created), laid out in the ribbon,
// scrolled there row by row to the last, its popup's copies made and laid
// out, and the popup scrolled row by row to the end. Then the ribbon's
// paint (every category drawn, each laid out at 1,600 pixels) in the base
// look and in theme 25 (the 2016 look, colourful style). A program, not a
// test: run it with tools/benchmark/run.sh ribbonbench.
// Then the ribbon bar's key tips: entering the key-tip level of a category
// of 8 panels of 20 buttons (160 elements, each a key tip window placed and
// shown) in a shown frame, first and again (the windows made each time),
// and leaving it (the windows destroyed). Then the application menu's search: a
// word typed letter by letter over the 1,600 elements of the ribbon above.
// Then the backstage view's recent files list filled with 500 recent and
// 20 pinned files, and its folders list from the same paths. Last, the
// backstage view opened and closed over a library frame of 30 child
// windows (each hidden and given back), and a plain page switch in it.
//   ribbonbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "CQelPDialog.h"
#include "CQelPFrameWnd.h"
#include "CQelPRecentFilesListBox.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBackstageViewItemForm.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager2016.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"

namespace {

const int kButtons = 5000;
const LPCTSTR kWords[] = {L"Insert", L"page", L"break", L"table", L"of", L"contents", L"format", L"cells"};

// Fills a strip with n opaque images of the size.
void FillImages(CQelPToolBarImages& strip, CSize size, int n) {
    strip.SetImageSize(size);
    for (int i = 0; i < n; ++i) {
        HBITMAP hbmp = OpaqueBitmap(size.cx, size.cy, [](int, int) { return RGB(60, 120, 200); });
        strip.AddImage(hbmp, TRUE);
        ::DeleteObject(hbmp);
    }
}

// A text of 3 to 6 words for button i.
CString ButtonText(int i) {
    CString str;
    const int nWords = 3 + i % 4;
    for (int w = 0; w < nWords; ++w) {
        if (w > 0) str += L" ";
        str += kWords[(i + w * 3) % (sizeof(kWords) / sizeof(kWords[0]))];
    }
    return str;
}

// One sizing pass over every button; milliseconds.
double SizeAll(std::vector<std::unique_ptr<CQelPRibbonButton>>& buttons, CDC* pDC, bool bFresh) {
    const double t0 = Now();
    for (auto& b : buttons) {
        if (bFresh) b->CleanUpSizes();
        b->OnCalcTextSize(pDC);
        b->GetRegularSize(pDC);
        b->GetIntermediateSize(pDC);
        b->GetCompactSize(pDC);
    }
    return (Now() - t0) * 1000.0;
}

const int kCategories = 10;
const int kPanels = 8;
const int kPanelButtons = 20;
const int kResizeWidths = 20;

// A bar of kCategories categories of kPanels panels of kPanelButtons buttons:
// per panel two large buttons, the others small ones of one or two words.
void FillRibbon(CQelPRibbonBar& bar) {
    for (int c = 0; c < kCategories; ++c) {
        CString strName;
        strName.Format(L"Category %d", c);
        CQelPRibbonCategory* pCategory = bar.AddCategory(strName);
        FillImages(pCategory->GetSmallImages(), CSize(16, 16), 1);
        FillImages(pCategory->GetLargeImages(), CSize(32, 32), 1);
        for (int p = 0; p < kPanels; ++p) {
            strName.Format(L"Panel %d", p);
            CQelPRibbonPanel* pPanel = pCategory->AddPanel(strName);
            for (int i = 0; i < kPanelButtons; ++i) {
                const BOOL bLarge = i < 2;
                const UINT nID = 2000 + (c * kPanels + p) * kPanelButtons + i;
                pPanel->Add(new CQelPRibbonButton(nID, kWords[i % 8], 0, bLarge ? 0 : -1));
            }
        }
    }
}

// Lays every category out in a page of the width; milliseconds.
double LayOutRibbon(CQelPRibbonBar& bar, CDC* pDC, int nWidth) {
    const double t0 = Now();
    for (int c = 0; c < bar.GetCategoryCount(); ++c) {
        CQelPRibbonCategory* pCategory = bar.GetCategory(c);
        pCategory->SetRect(CRect(0, 0, nWidth, 100));
        pCategory->RecalcLayout(pDC);
    }
    return (Now() - t0) * 1000.0;
}

// The first layout of a fresh ribbon and the mean of its layouts at
// kResizeWidths widths from 1,600 down, best of the passes.
void BenchRibbonLayout(CDC* pDC, int passes) {
    double first = 1e9, resize = 1e9;
    int nCollapsed = 0;
    for (int p = 0; p < passes; ++p) {
        CQelPRibbonBar bar;
        FillRibbon(bar);
        first = std::min(first, LayOutRibbon(bar, pDC, 1600));
        double total = 0;
        for (int w = 0; w < kResizeWidths; ++w) total += LayOutRibbon(bar, pDC, 1600 - 70 * (w + 1));
        resize = std::min(resize, total / kResizeWidths);
        nCollapsed = 0;
        for (int c = 0; c < bar.GetCategoryCount(); ++c)
            for (int i = 0; i < bar.GetCategory(c)->GetPanelCount(); ++i)
                nCollapsed += bar.GetCategory(c)->GetPanel(i)->IsCollapsed() ? 1 : 0;
    }
    printf("a ribbon of %d categories x %d panels x %d buttons, best of %d passes\n", kCategories, kPanels,
           kPanelButtons, passes);
    printf("first layout (widths made)                %10.1f ms\n", first);
    printf("relayout at a new width (%d widths)       %10.1f ms\n", kResizeWidths, resize);
    printf("relayout / first layout                   %10.3f\n", resize / first);
    printf("panels shown collapsed at 200 pixels      %10d of %d\n", nCollapsed, kCategories * kPanels);
}

const int kGalleryItems = 2000;

// A gallery of 2,000 owner-drawn 32 x 32 items: made, laid out and scrolled
// in the ribbon, then its popup made, laid out and scrolled; best of the
// passes, milliseconds.
void BenchGallery(CDC* pDC, int passes) {
    double create = 1e9, layout = 1e9, scrollRibbon = 1e9, popup = 1e9, scrollPopup = 1e9;
    int nRibbonRows = 0, nPopupRows = 0;
    for (int p = 0; p < passes; ++p) {
        QelPaletteSelectionMap.RemoveAll();
        double t0 = Now();
        CQelPRibbonPaletteButton gallery(900, L"Styles");
        gallery.SetOwnerDraw(TRUE);
        gallery.GetImages().SetImageSize(CSize(32, 32));
        gallery.SetItemCount(kGalleryItems);
        gallery.GetRegularSize(pDC);
        create = std::min(create, (Now() - t0) * 1000.0);

        t0 = Now();
        gallery.SetRect(CRect(0, 0, 6 * 40 + 30, 2 * 40 + 8));
        gallery.OnAfterChangeRect(pDC);
        layout = std::min(layout, (Now() - t0) * 1000.0);

        CQelPRibbonPaletteIcon* pDown = gallery.GetNavElement(QelPaletteNav::ScrollDown);
        t0 = Now();
        nRibbonRows = 0;
        while (gallery.GetFirstVisibleRow() < gallery.GetScrollMax()) {
            gallery.OnClickItem(pDown);
            ++nRibbonRows;
        }
        scrollRibbon = std::min(scrollRibbon, (Now() - t0) * 1000.0);

        t0 = Now();
        CQelPRibbonPanelMenuBar bar(&gallery);
        CQelPRibbonPanel* pPanel = bar.GetPanel();
        pPanel->RepositionPalette(pDC, CRect(0, 0, 10 * 40, 0));
        popup = std::min(popup, (Now() - t0) * 1000.0);

        const int nRow = gallery.GetMenuRowHeight();
        t0 = Now();
        nPopupRows = 0;
        for (int y = nRow; y <= pPanel->GetRect().Height(); y += nRow, ++nPopupRows) pPanel->ScrollPalette(y, FALSE);
        scrollPopup = std::min(scrollPopup, (Now() - t0) * 1000.0);
    }
    QelPaletteSelectionMap.RemoveAll();
    printf("a gallery of %d items (32 x 32), best of %d passes\n", kGalleryItems, passes);
    printf("made, item elements created               %10.2f ms\n", create);
    printf("laid out in the ribbon (6 x 2)            %10.2f ms\n", layout);
    printf("scrolled in the ribbon, %4d rows          %10.2f ms (%.2f us a row)\n", nRibbonRows, scrollRibbon,
           scrollRibbon * 1000.0 / std::max(1, nRibbonRows));
    printf("popup copies made and laid out (10 wide)  %10.2f ms\n", popup);
    printf("scrolled in the popup, %4d rows           %10.2f ms (%.2f us a row)\n", nPopupRows, scrollPopup,
           scrollPopup * 1000.0 / std::max(1, nPopupRows));
}

// --- the ribbon bar's key tips ----------------------------------------------------

// Enters the key-tip level of a 160-element category and leaves it, best of
// the passes, in a frame that holds the keyboard focus.
void BenchKeyTipLevel(int passes) {
    CFrameWnd* pFrame = new CFrameWnd;  // deletes itself with its window
    if (!pFrame->Create(NULL, L"ribbonbench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1400, 400))) return;
    pFrame->SetForegroundWindow();
    pFrame->SetFocus();
    CQelPRibbonBar bar;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    if (!bar.CWnd::Create(lpszClass, L"ribbon", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1400, 160), pFrame, 0xE803)) {
        pFrame->DestroyWindow();
        return;
    }
    bar.SetFont(&g_QelGlobalData.fontRegular, FALSE);
    CQelPRibbonCategory* pCategory = bar.AddCategory(L"Home");
    pCategory->SetKeys(L"H");
    FillImages(pCategory->GetSmallImages(), CSize(16, 16), 1);
    FillImages(pCategory->GetLargeImages(), CSize(32, 32), 1);
    int nKey = 0;
    for (int p = 0; p < kPanels; ++p) {
        CQelPRibbonPanel* pPanel = pCategory->AddPanel(L"Panel");
        for (int i = 0; i < kPanelButtons; ++i, ++nKey) {
            CQelPRibbonButton* pButton = new CQelPRibbonButton(5000 + nKey, kWords[i % 8], 0, -1);
            CString strKeys;
            strKeys.Format(L"%c%c", L'A' + nKey / 26 % 26, L'A' + nKey % 26);
            pButton->SetKeys(strKeys);
            pPanel->Add(pButton);
        }
    }
    bar.RecalcLayout();
    // Each entry makes the tip windows; leaving destroys them.
    double first = 0, best = 1e9, leave = 1e9;
    int nTips = 0;
    for (int p = 0; p < passes; ++p) {
        const double t0 = Now();
        bar.EnterKeyTipLevel(pCategory, TRUE);
        const double t1 = Now();
        nTips = (int)bar.GetKeyTips().GetSize();
        bar.DeactivateKeyboardFocus(TRUE);
        const double t2 = Now();
        if (p == 0)
            first = (t1 - t0) * 1000.0;
        else
            best = std::min(best, (t1 - t0) * 1000.0);
        leave = std::min(leave, (t2 - t1) * 1000.0);
    }
    int nShown = 0;
    bar.EnterKeyTipLevel(pCategory, TRUE);
    for (INT_PTR i = 0; i < bar.GetKeyTips().GetSize(); ++i)
        nShown += bar.GetKeyTips()[i]->GetSafeHwnd() != NULL && bar.GetKeyTips()[i]->IsWindowVisible() ? 1 : 0;
    bar.DeactivateKeyboardFocus(TRUE);
    printf("key tips of a category of %d elements, best of %d passes\n", kPanels * kPanelButtons, passes);
    printf("enter its key-tip level (%d tips, %d shown), windows made  %8.1f ms\n", nTips, nShown, first);
    printf("enter it again, the tip windows made anew             %8.1f ms\n", best);
    printf("leave it (the tip windows destroyed)                  %8.1f ms\n", leave);
    bar.DestroyWindow();
    pFrame->DestroyWindow();
}

// --- the application menu's search -------------------------------------------------

// Types a word letter by letter into the open application menu of a ribbon
// of 1,600 elements (each letter a search from the second on); best of the
// passes, milliseconds for the whole word.
void BenchSearch(int passes) {
    CFrameWnd* pFrame = new CFrameWnd;  // deletes itself with its window
    if (!pFrame->Create(NULL, L"ribbonbench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1400, 600))) return;
    CQelPRibbonBar bar;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    if (!bar.CWnd::Create(lpszClass, L"ribbon", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1400, 160), pFrame, 0xE803)) {
        pFrame->DestroyWindow();
        return;
    }
    bar.SetFont(&g_QelGlobalData.fontRegular, FALSE);
    FillRibbon(bar);
    CQelPRibbonMainButton button;
    bar.SetApplicationButton(&button);
    CQelPRibbonMainPanel* pMain = bar.AddMainCategory(L"File");
    pMain->Add(new CQelPRibbonButton(1001, L"Open"));
    pMain->Add(new CQelPRibbonButton(1002, L"Save"));
    pMain->EnableCommandSearch(L"Search");
    bar.RecalcLayout();
    if (!button.ShowMainPanel()) {
        printf("search: the application menu did not open\n");
        bar.DestroyWindow();
        pFrame->DestroyWindow();
        return;
    }
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu());
    CQelPRibbonMainPanel* pShown = DYNAMIC_DOWNCAST(CQelPRibbonMainPanel, pMenu->GetPanelMenuBar()->GetPanel());
    const CString strWord = L"contents";
    double best = 1e9;
    int nResults = 0;
    for (int p = 0; p < passes; ++p) {
        const double t0 = Now();
        for (int n = 1; n <= strWord.GetLength(); ++n) pShown->Search(strWord.Left(n));
        best = std::min(best, (Now() - t0) * 1000.0);
        nResults = pShown->GetSearchResultCount();
        pShown->Search(L"");
    }
    printf("search typed letter by letter (\"%ls\", %d of %d elements found), best of %d passes\n", (LPCTSTR)strWord,
           nResults, kCategories * kPanels * kPanelButtons, passes);
    printf("the whole word, %d searches                %10.1f ms (%.1f ms a letter)\n", strWord.GetLength() - 1, best,
           best / strWord.GetLength());
    button.ClosePopupMenu();
    bar.DestroyWindow();
    pFrame->DestroyWindow();
}

// One paint of every category of the ribbon in the active look, best of the
// passes; milliseconds.
double PaintRibbon(CDC* pDC, int passes) {
    CQelPRibbonBar bar;
    FillRibbon(bar);
    LayOutRibbon(bar, pDC, 1600);
    DibCanvas canvas(1600, 120);
    CFont* pOldFont = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
    double best = 1e9;
    for (int p = 0; p < passes; ++p) {
        const double t0 = Now();
        for (int c = 0; c < bar.GetCategoryCount(); ++c) bar.GetCategory(c)->OnDraw(&canvas.cdc());
        best = std::min(best, (Now() - t0) * 1000.0);
    }
    canvas.cdc().SelectObject(pOldFont);
    return best;
}

// The ribbon's paint in the base look and in theme 25.
void BenchRibbonPaint(CDC* pDC, int passes) {
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager::GetInstance();
    const double base = PaintRibbon(pDC, passes);
    CQelPVisualManager2016::SetStyle(0);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));
    CQelPVisualManager::GetInstance();
    const double theme25 = PaintRibbon(pDC, passes);
    printf("paint of the %d categories, base look          %10.1f ms\n", kCategories, base);
    printf("paint of the %d categories, theme 25           %10.1f ms\n", kCategories, theme25);
}

}  // namespace

// --- the backstage view's recent files list ---------------------------------------

// Fills the files and the folders list with 500 recent files in 50 folders
// and 20 pinned ones, best of the passes.
void BenchRecentList(int passes) {
    CFrameWnd* pFrame = new CFrameWnd;
    if (!pFrame->Create(NULL, L"recent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 800))) return;
    CQelPRecentFilesListBox files, folders;
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY;
    files.Create(dwStyle, CRect(0, 0, 300, 700), pFrame, 17236);
    folders.Create(dwStyle, CRect(300, 0, 600, 700), pFrame, 17237);
    folders.SetFoldersMode(TRUE);
    CStringArray arRecent, arPinned;
    for (int i = 0; i < 500; ++i) {
        CString strPath;
        strPath.Format(L"C:\\Projects\\Folder %02d\\Document %03d.vnh", i % 50, i);
        arRecent.Add(strPath);
        if (i % 25 == 0) arPinned.Add(strPath);
    }
    double fill = 1e9, fillFolders = 1e9;
    for (int p = 0; p < passes; ++p) {
        double t0 = Now();
        files.FillList(arRecent, arPinned, arRecent[250]);
        fill = std::min(fill, (Now() - t0) * 1000.0);
        t0 = Now();
        folders.FillList(arRecent, arPinned);
        fillFolders = std::min(fillFolders, (Now() - t0) * 1000.0);
    }
    printf("recent files list, best of %d passes\n", passes);
    printf("500 recent and %d pinned files, %3d rows    %10.2f ms\n", (int)arPinned.GetSize(), files.GetCount(), fill);
    printf("their folders, %3d rows                    %10.2f ms\n", folders.GetCount(), fillFolders);
    pFrame->DestroyWindow();
}

// --- the backstage view -------------------------------------------------------------

// A backstage page whose dialog comes from a template made in memory.
class BenchPage : public CQelPRibbonBackstageViewItemForm {
public:
    CWnd* CreateForm() override {
        CWnd* pOwner = m_pParentMenu != NULL ? (CWnd*)m_pParentMenu : GetParentWnd();
        if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return NULL;
        DialogTemplate t(L"", 300, 200, DS_CONTROL | WS_CHILD);
        for (int i = 0; i < 10; ++i) t.Add(L"Static", (WORD)(1000 + i), L"label", 0, 5, (short)(5 + 15 * i), 100, 10);
        CQelPDialog* pDlg = new CQelPDialog;
        pDlg->EnableThemedDrawing(TRUE);
        if (!pDlg->CreateIndirect(t.get(), pOwner)) {
            delete pDlg;
            return NULL;
        }
        CRect rect;
        pDlg->GetWindowRect(rect);
        m_sizeDlg = CSize(rect.Width(), rect.Height() + GetCaptionHeight());
        return pDlg;
    }
};

// A category whose one panel is a backstage view panel of four pages.
class BenchBackstageCategory : public CQelPRibbonCategory {
public:
    explicit BenchBackstageCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, L"File") {
        pPanel = new CQelPRibbonBackstageViewPanel;
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
        const LPCTSTR texts[] = {L"Info", L"Recent", L"Print", L"Options"};
        for (int i = 0; i < 4; ++i) pPanel->AddView(2000 + i, texts[i], new BenchPage);
    }
    CQelPRibbonBackstageViewPanel* pPanel;
};

// Opens and closes the backstage view over a frame of 30 child windows, and
// switches between two of its pages; best of the passes, milliseconds.
void BenchBackstageView(int passes) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    if (!pFrame->Create(NULL, L"ribbonbench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 800))) return;
    CQelPRibbonBar bar;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    if (!bar.CWnd::Create(lpszClass, L"ribbon", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 140), pFrame, 0xE803)) {
        pFrame->DestroyWindow();
        return;
    }
    bar.SetFont(&g_QelGlobalData.fontRegular, FALSE);
    std::vector<std::unique_ptr<CWnd>> children;
    for (int i = 0; i < 30; ++i) {
        children.emplace_back(new CWnd);
        children.back()->Create(L"STATIC", L"child", WS_CHILD | WS_VISIBLE, CRect(10 * i, 150, 10 * i + 100, 300),
                                pFrame, 0x7000 + i);
    }
    BenchBackstageCategory category(&bar);
    bar.SetSecondApplicationCategory(&category);
    double open = 1e9, close = 1e9, pageSwitch = 1e9;
    int nHidden = 0;
    for (int p = 0; p < passes; ++p) {
        const double t0 = Now();
        if (!bar.ShowBackstageView()) {
            printf("backstage view: not opened\n");
            break;
        }
        open = std::min(open, (Now() - t0) * 1000.0);
        CQelPRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, bar.GetBackstageView());
        nHidden = (int)pView->GetHiddenWindows().GetCount();
        CQelPRibbonBackstageViewPanel* pPanel = pView->GetBackstagePanel();
        CQelPBaseRibbonElement* arButtons[2] = {pPanel->GetElement(0), pPanel->GetElement(1)};
        const double t1 = Now();
        pPanel->OnSelectBackstageElement(arButtons[1]);
        pageSwitch = std::min(pageSwitch, (Now() - t1) * 1000.0);
        const double t2 = Now();
        pView->SendMessage(WM_CLOSE);
        close = std::min(close, (Now() - t2) * 1000.0);
    }
    bar.SetSecondApplicationCategory(NULL);
    printf("backstage view over a frame of %d children (%d hidden), best of %d passes\n", (int)children.size(), nHidden,
           passes);
    printf("opened (first page made)                  %10.2f ms\n", open);
    printf("a page switch (its page made)             %10.2f ms\n", pageSwitch);
    printf("closed (the children given back)          %10.2f ms\n", close);
    bar.DestroyWindow();
    pFrame->DestroyWindow();
}

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(3, atoi(argv[1])) : 10;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CQelPRibbonCategory category;
    FillImages(category.GetSmallImages(), CSize(16, 16), 1);
    FillImages(category.GetLargeImages(), CSize(32, 32), 1);
    std::vector<std::unique_ptr<CQelPRibbonButton>> buttons;
    int nBreaks = 0;
    for (int i = 0; i < kButtons; ++i) {
        buttons.emplace_back(new CQelPRibbonButton(1000 + i, ButtonText(i), 0, 0));
        buttons.back()->SetParentCategory(&category);
        nBreaks += (int)buttons.back()->GetWordBreaks().GetSize();
    }
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);

    double fresh = 1e9, cached = 1e9;
    for (int p = 0; p < passes; ++p) {
        fresh = std::min(fresh, SizeAll(buttons, &dc, true));
        cached = std::min(cached, SizeAll(buttons, &dc, false));
    }
    int nWrapped = 0;
    for (auto& b : buttons) nWrapped += b->GetChosenBreak() >= 0 ? 1 : 0;
    dc.SelectObject(pOldFont);

    printf("%d ribbon buttons, %d word breaks, %d wrapped on two lines, best of %d passes\n", kButtons, nBreaks,
           nWrapped, passes);
    printf("texts measured and wrapped, three sizes   %10.1f ms (%.2f us a button)\n", fresh,
           fresh * 1000.0 / kButtons);
    printf("cached extents, three sizes               %10.1f ms (%.2f us a button)\n", cached,
           cached * 1000.0 / kButtons);

    pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);
    BenchRibbonLayout(&dc, std::max(3, passes / 3));
    BenchGallery(&dc, std::max(3, passes / 3));
    BenchRibbonPaint(&dc, std::max(3, passes / 3));
    dc.SelectObject(pOldFont);
    BenchKeyTipLevel(std::max(3, passes / 3));
    BenchSearch(std::max(3, passes / 3));
    BenchRecentList(std::max(3, passes / 3));
    BenchBackstageView(std::max(3, passes / 3));
    return 0;
}
