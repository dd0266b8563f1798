// Ribbon benchmark: 5,000 ribbon buttons with large images and texts of
// three to six words, sized as a panel sizes them: the text measured (every
// break of the two-line wrap tried), then the regular, intermediate and
// compact sizes asked for. Measured: the first pass (texts measured and
// wrapped) and a later pass (the cached extents reused), per pass and per
// button. A program, not a test: run it with tools/benchmark/run.sh ribbonbench.
//   ribbonbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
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
    return 0;
}
