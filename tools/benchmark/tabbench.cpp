// Tab window benchmark: a tab window of 1,000 tabs (each with a page window,
// labels "Document NNN.txt" in an order of their own) in styles 0 (3D, the
// tabs share the width), 1 (flat, scrolled) and 4 (slanted, scrolled tab by
// tab). Measured per style: adding the tabs (the pages are sized once
// afterwards), one layout of the window (RecalcLayout: every tab measured
// and placed, the pages sized), the same two for 100 tabs in a window of
// their own (with the ratios of adding 1,000 to adding 100 and to one
// layout of 1,000), one paint of the window into a 32-bit DIB section
// (WM_PRINTCLIENT, the window's own paint path); the strip scrolled end to end
// by its buttons, each click laid out and painted on the screen: in style 4 by
// the right button to the last tab and back by the left button, in style 1 by
// the last and first buttons and, for the cost of one step, a run of clicks
// of the right button (its whole way, thousands of steps of 20 pixels, would
// take minutes under Wine); and the tab list menu of the 1,000 tabs built
// (its items escaped, sorted and given their icons), with a context menu
// manager that answers at once. A program, not a test: run it with
// tools/benchmark/run.sh tabbench.
//   tabbench [passes]
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchFrames.h"
#include "BenchSupport.h"
#include "CQelPContextMenuManager.h"
#include "CQelPTabWnd.h"
#include "DibCanvas.h"

namespace {

const int kTabs = 1000;
const CRect kTabRect(0, 0, 1000, 200);
// More clicks than any strip of kTabs tabs needs from one end to the other.
const int kMaxClicks = 100000;
// Clicks of the flat style's right button measured for the cost of one step.
const int kStepClicks = 200;

// A context menu manager that answers at once (nothing chosen) and keeps
// the number of items of the last menu.
class InstantMenus : public CQelPContextMenuManager {
public:
    int m_nItems = 0;
    UINT TrackPopupMenu(HMENU hMenu, int, int, CWnd*, BOOL) override {
        m_nItems = ::GetMenuItemCount(hMenu);
        return 0;
    }
};

// Mean and best of repeated timings, in milliseconds.
struct Timing {
    double total = 0, best = 1e9;
    int n = 0;
    void Add(double seconds) {
        total += seconds * 1000.0;
        best = std::min(best, seconds * 1000.0);
        n++;
    }
    double Mean() const { return n > 0 ? total / n : 0; }
};

// Clicks on a scroll button: how many, how long, and whether the strip
// reached its end.
struct ScrollRun {
    int clicks = 0;
    double ms = 0;
    bool reachedEnd = false;
};

void Click(CQelPTabWnd& tab, CWnd& button) {
    tab.SendMessage(WM_COMMAND, MAKEWPARAM(button.GetDlgCtrlID(), BN_CLICKED), (LPARAM)button.GetSafeHwnd());
}

// Whether the strip stands at the end (bForward) or at the start: the flat
// styles' buttons stay enabled, their offset tells.
bool AtEnd(CQelPTabWnd& tab, bool bForward) {
    if (tab.IsFlatTab())
        return bForward ? tab.GetScrollOffset() >= tab.GetMaxScrollOffset() : tab.GetScrollOffset() <= 0;
    return !(bForward ? tab.GetRightButton() : tab.GetLeftButton()).IsWindowEnabled();
}

// Clicks on a button until the strip stands at the end (bForward) or the
// start, or nMaxClicks were made.
ScrollRun ClickAcross(CQelPTabWnd& tab, CWnd& button, bool bForward, int nMaxClicks) {
    ScrollRun run;
    const double t0 = Now();
    while (!AtEnd(tab, bForward) && run.clicks < nMaxClicks) {
        Click(tab, button);
        run.clicks++;
    }
    Pump();
    run.ms = (Now() - t0) * 1000.0;
    run.reachedEnd = AtEnd(tab, bForward);
    return run;
}

void PrintScroll(const char* pszWay, const ScrollRun& run) {
    printf("  %s: %d clicks, %.1f ms, %.3f ms per click, %s\n", pszWay, run.clicks, run.ms,
           run.clicks > 0 ? run.ms / run.clicks : 0.0, run.reachedEnd ? "end reached" : "end not reached");
}

// The strip scrolled end to end by its buttons and back (see the top).
void MeasureScrolling(CQelPTabWnd& tab) {
    tab.UpdateWindow();
    if (tab.IsFlatTab()) {
        PrintScroll("to the end by the last button", ClickAcross(tab, tab.GetLastButton(), true, 1));
        PrintScroll("to the start by the first button", ClickAcross(tab, tab.GetFirstButton(), false, 1));
        PrintScroll("onwards by the right button", ClickAcross(tab, tab.GetRightButton(), true, kStepClicks));
        PrintScroll("back by the left button", ClickAcross(tab, tab.GetLeftButton(), false, kMaxClicks));
    } else {
        PrintScroll("to the end by the right button", ClickAcross(tab, tab.GetRightButton(), true, kMaxClicks));
        PrintScroll("to the start by the left button", ClickAcross(tab, tab.GetLeftButton(), false, kMaxClicks));
    }
}

// The tab list menu of every tab built, passes times.
void MeasureTabListMenu(CQelPTabWnd& tab, int passes, InstantMenus& menus) {
    tab.EnableTabListMenu(TRUE);
    Timing menu;
    for (int p = 0; p < passes; p++) {
        menus.m_nItems = 0;
        const double t0 = Now();
        tab.ShowTabListMenu(0, 0);
        menu.Add(Now() - t0);
    }
    printf("  tab list menu of %d items: %.3f ms mean, %.3f ms best\n", menus.m_nItems, menu.Mean(), menu.best);
}

// Adding nTabs tabs (with their pages, sized once afterwards) to a new
// window of a style, and one layout of them (the mean of passes); false
// when the window cannot be made.
bool MeasureAdding(CWnd& host, int nStyle, int nTabs, int passes, double& addMs, double& layoutMs) {
    CQelPTabWnd tab;
    if (!tab.Create(nStyle, kTabRect, &host, 101)) return false;
    std::vector<std::unique_ptr<CWnd>> pages;
    tab.m_bAutoSizeWindow = FALSE;
    double t0 = Now();
    for (int i = 0; i < nTabs; i++) {
        pages.push_back(std::make_unique<CWnd>());
        CString strLabel;
        strLabel.Format(L"Document %03d.txt", (i * 7919) % nTabs);
        pages.back()->Create(L"STATIC", strLabel, WS_CHILD, CRect(0, 0, 10, 10), &tab, 1000 + i);
        tab.AddTab(pages.back().get(), strLabel, (UINT)-1, FALSE);
    }
    addMs = (Now() - t0) * 1000.0;
    tab.m_bAutoSizeWindow = TRUE;
    Pump();
    Timing layout;
    for (int p = 0; p < passes; p++) {
        t0 = Now();
        tab.RecalcLayout();
        layout.Add(Now() - t0);
    }
    layoutMs = layout.Mean();
    tab.DestroyWindow();
    Pump();
    return true;
}

// One style: the window filled, laid out, painted and scrolled; false when
// it cannot be made.
bool MeasureStyle(CWnd& host, int nStyle, const char* pszName, int passes, InstantMenus& menus) {
    CQelPTabWnd tab;
    if (!tab.Create(nStyle, kTabRect, &host, 100)) {
        printf("tabbench: the tab window of style %d cannot be created\n", nStyle);
        return false;
    }
    std::vector<std::unique_ptr<CWnd>> pages;
    tab.m_bAutoSizeWindow = FALSE;
    double t0 = Now();
    for (int i = 0; i < kTabs; i++) {
        pages.push_back(std::make_unique<CWnd>());
        CString strLabel;
        strLabel.Format(L"Document %03d.txt", (i * 7919) % kTabs);
        pages.back()->Create(L"STATIC", strLabel, WS_CHILD, CRect(0, 0, 10, 10), &tab, 1000 + i);
        tab.AddTab(pages.back().get(), strLabel, (UINT)-1, FALSE);
    }
    const double addMs = (Now() - t0) * 1000.0;
    tab.m_bAutoSizeWindow = TRUE;
    Pump();
    if (tab.GetTabsNum() != kTabs) {
        printf("tabbench: style %d holds %d tabs\n", nStyle, tab.GetTabsNum());
        return false;
    }

    Timing layout, paint;
    for (int p = 0; p < passes; p++) {
        t0 = Now();
        tab.RecalcLayout();
        layout.Add(Now() - t0);
    }
    CRect rectClient;
    tab.GetClientRect(&rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    tab.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);  // fonts and pens made once
    for (int p = 0; p < passes; p++) {
        t0 = Now();
        tab.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        ::GdiFlush();
        paint.Add(Now() - t0);
    }
    printf("style %d (%s): add %d tabs %.1f ms; layout %.3f ms mean, %.3f ms best; paint %.3f ms mean, %.3f ms best\n",
           nStyle, pszName, kTabs, addMs, layout.Mean(), layout.best, paint.Mean(), paint.best);
    // The same for a tenth of the tabs: adding grows linearly when adding
    // ten times the tabs costs about ten times as much.
    double add100Ms = 0, layout100Ms = 0;
    if (MeasureAdding(host, nStyle, kTabs / 10, passes, add100Ms, layout100Ms)) {
        printf("style %d (%s): add %d tabs %.1f ms; layout %.3f ms mean\n", nStyle, pszName, kTabs / 10, add100Ms,
               layout100Ms);
        printf("  adding %d tabs: %.1fx adding %d (goal: within 15x), %.1fx one layout of %d (goal: within 20x)\n",
               kTabs, add100Ms > 0 ? addMs / add100Ms : 0.0, kTabs / 10,
               layout.Mean() > 0 ? addMs / layout.Mean() : 0.0, kTabs);
    }

    if (tab.GetRightButton().GetSafeHwnd() != NULL) MeasureScrolling(tab);
    MeasureTabListMenu(tab, passes, menus);
    tab.DestroyWindow();
    Pump();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_HIDE);
    CWnd host;
    if (!CreateBenchHost(host, "tabbench", CRect(0, 0, kTabRect.Width() + 40, kTabRect.Height() + 40),
                         WS_POPUP | WS_VISIBLE))
        return 1;
    InstantMenus menus;
    printf("tabbench: %d tabs in a %d x %d tab window, %d passes\n", kTabs, kTabRect.Width(), kTabRect.Height(),
           passes);
    const struct {
        int nStyle;
        const char* pszName;
    } styles[] = {
        {CQelPTabWnd::STYLE_3D, "3D"}, {CQelPTabWnd::STYLE_FLAT, "flat"}, {CQelPTabWnd::STYLE_3D_ONENOTE, "slanted"}};
    int nResult = 0;
    for (const auto& s : styles)
        if (!MeasureStyle(host, s.nStyle, s.pszName, passes, menus)) nResult = 1;
    host.DestroyWindow();
    return nResult;
}
