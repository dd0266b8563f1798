// Ribbon benchmark: 5,000 ribbon buttons with large images and texts of
// three to six words, sized as a panel sizes them: the text measured (every
// break of the two-line wrap tried), then the regular, intermediate and
// compact sizes asked for. Measured: the first pass (texts measured and
// wrapped) and a later pass (the cached extents reused), per pass and per
// button. Then a ribbon of 10 categories of 8 panels of 20 buttons: its
// first layout (every panel's list of widths made, then the stages chosen
// and the panels placed) and its layouts at 20 page widths as a window is
// resized (the lists of widths kept), with their ratio. Last, that ribbon's
// paint (every category drawn, each laid out at 1,600 pixels) in the base
// look and in theme 25 (the 2016 look, colourful style). A program, not a
// test: run it with tools/benchmark/run.sh ribbonbench.
//   ribbonbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPVisualManager2016.h"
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
    BenchRibbonPaint(&dc, std::max(3, passes / 3));
    dc.SelectObject(pOldFont);
    return 0;
}
