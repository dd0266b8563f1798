// PaintRegionLog: keeps the update region of every WM_PAINT a window gets
// while the log lives, so that a test can ask which points a change
// repainted (and that it repainted at once, without a message pump).
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <vector>

class PaintRegionLog {
public:
    explicit PaintRegionLog(HWND hwnd) : hwnd_(hwnd) { SetWindowSubclass(hwnd_, Proc, kSubclassId, (DWORD_PTR)this); }
    ~PaintRegionLog() {
        RemoveWindowSubclass(hwnd_, Proc, kSubclassId);
        Clear();
    }
    PaintRegionLog(const PaintRegionLog&) = delete;
    PaintRegionLog& operator=(const PaintRegionLog&) = delete;

    void Clear() {
        for (HRGN r : regions_) DeleteObject(r);
        regions_.clear();
    }
    // The number of paints seen.
    size_t Paints() const { return regions_.size(); }
    // Whether a paint seen covered the point (client coordinates).
    bool Painted(POINT pt) const {
        for (HRGN r : regions_)
            if (PtInRegion(r, pt.x, pt.y)) return true;
        return false;
    }

private:
    static const UINT_PTR kSubclassId = 0x5052;
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_PAINT) {
            HRGN r = CreateRectRgn(0, 0, 0, 0);
            GetUpdateRgn(h, r, FALSE);
            ((PaintRegionLog*)ref)->regions_.push_back(r);
        }
        return DefSubclassProc(h, m, w, l);
    }
    HWND hwnd_;
    std::vector<HRGN> regions_;
};
