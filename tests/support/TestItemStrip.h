// TestItemStrip: a small window that plays an item strip (or a row chart) for the looks'
// item-strip slots: it answers QelM_ITEMSTRIP_GETBKCOLOR with the colour a
// test gives it (QelNoColor by default) and reports the visual-manager and
// alpha flags a test sets. The library has no item strip control of its own.
#pragma once

#include <afxwin.h>

#include "QelNoColor.h"
#include "QelOwnLook.h"
#include "QelVisualManagerRecords.h"

class TestItemStrip : public CWnd, public QelOwnLook {
public:
    explicit TestItemStrip(COLORREF clrBack = QelNoColor) : m_clrBack(clrBack) {
        CreateEx(0, AfxRegisterWndClass(0), L"strip", WS_POPUP, 0, 0, 200, 24, NULL, NULL);
    }
    ~TestItemStrip() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }

    BOOL IsVisualManagerStyle() const override { return m_bVisualManagerStyle; }
    BOOL IsAlphaDrawing() const override { return m_bAlphaDrawing; }

    COLORREF m_clrBack;                  // the answer to QelM_ITEMSTRIP_GETBKCOLOR
    BOOL m_bVisualManagerStyle = FALSE;  // drawn in the look's colours
    BOOL m_bAlphaDrawing = FALSE;        // paints with alpha

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelM_ITEMSTRIP_GETBKCOLOR) return (LRESULT)m_clrBack;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
