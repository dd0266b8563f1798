// ThemeSweepFrame: a visible MDI frame holding one element of every kind the
// looks draw, built once and kept while themes are switched on it:
//   - a ribbon with a context category under its caption, the quick access
//     toolbar, the application button and its key tips shown, and a ribbon
//     status bar;
//   - a toolbar and a menu bar;
//   - docking panes joined as tabs, a pane pinned into the auto-hide strip
//     and a pane floating in a mini frame;
//   - MDI tabs over two documents; inside the first document the theme
//     sweep (ThemeSweep.h: flat and 3-D tab windows, grid, planner with an
//     appointment, calendar, calculator, push button);
//   - an outlook bar with two pages, a tasks pane, a caption bar, a chart
//     with two series and a circular gauge;
//   - a dialog with a push button, check box, radio button, group box,
//     edit, combo box, list box, slider, progress bar and spin button;
//   - an open popup menu, a tooltip and a desktop alert, windows of their own.
// Windows() lists each window with its name; PrintKeeping prints one by
// WM_PRINT (non-client area, background and client area, then each shown
// child that is not a listed window the same way over it) over a fill colour
// and counts the pixels that kept it, but for the listed children's places
// and an MDI tab group's document area, which the documents cover. The probes (Probes())
// print an inner element idle and hot or selected, for the check that the
// two differ in its rectangle: a ribbon button (hot), the tabbed panes'
// caption (active), the chart's first series (its markers highlighted), the
// second tab of the flat and 3-D tab windows, a grid row and the planner's
// appointment (selected). The library has no property list control; the
// frame holds none.
#pragma once
#include <afxwin.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DibCanvas.h"

class CQelPMDIFrameWnd;
class ThemeSweep;

class ThemeSweepFrame {
public:
    struct Window {
        std::string name;
        HWND hwnd;
    };
    // An inner element: the window it lies in, its rectangle in that
    // window's coordinates (as WM_PRINT paints it), and how to put it into
    // its hot or selected state and back.
    struct Probe {
        std::string name;
        HWND hwnd;
        std::function<CRect()> rect;
        std::function<void(bool)> setHot;
    };

    ThemeSweepFrame();
    ~ThemeSweepFrame();
    ThemeSweepFrame(const ThemeSweepFrame&) = delete;
    ThemeSweepFrame& operator=(const ThemeSweepFrame&) = delete;

    // What could not be made (empty when every element was made).
    const std::vector<std::string>& Missing() const { return m_missing; }
    CQelPMDIFrameWnd* Frame() const { return m_pFrame; }
    // Every window of the frame's elements, the frame first; the windows of
    // the popup menu, tooltip and desktop alert are top-level.
    std::vector<Window> Windows() const;
    const std::vector<Probe>& Probes() const { return m_probes; }

    // Prints one of the windows and its children into a canvas of its size
    // filled with the colour; the pixels that kept it. Children that are
    // windows of the list themselves are left out, with their places: each
    // is printed and counted on its own.
    int PrintKeeping(HWND hwnd, COLORREF fill) const;
    // Prints the window into the canvas (of the window's size).
    static void Print(HWND hwnd, DibCanvas& canvas);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
    CQelPMDIFrameWnd* m_pFrame = nullptr;
    std::vector<Window> m_windows;
    std::vector<Probe> m_probes;
    std::vector<std::string> m_missing;
    void Add(const char* pszName, CWnd* pWnd);
    void AddProbes();
    static CRect InWindow(HWND hwnd, const CRect& rectClient);
    void AddHwnd(const char* pszName, HWND hwnd);
};
