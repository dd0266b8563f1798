// Shared pieces of the toolbox tests: a toolbox (outlook-style) or a toolbox
// ex (tasks pane) as a visible child of a test window (made large enough to
// show the whole container, so that the tools can be hit), which owns it and
// receives its WM_COMMAND, under the recording look; pages built from plain
// labels without images (their image size given), so that the measures are
// those of the layout alone.
#pragma once
#include <afxwin.h>

#include <gtest/gtest.h>
#include <initializer_list>

#include "CQelPAnimationManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPToolBox.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace toolboxtest {

const UINT kToolBoxId = 0x321;

// S: the layout unit, 4 pixels at 96 dpi.
inline int Unit() { return g_QelGlobalUtils.ScaleByDPI(4); }
// T: the display record's horizontal text height.
inline int TextHeight() { return g_QelGlobalData.nTextHeightHorz; }

inline CStringArray* Labels(std::initializer_list<LPCTSTR> labels, CStringArray& array) {
    array.RemoveAll();
    for (LPCTSTR label : labels) array.Add(label);
    return &array;
}

// n labels "Tool 1" .. "Tool n".
inline void NumberedLabels(int n, CStringArray& array) {
    array.RemoveAll();
    for (int i = 1; i <= n; i++) {
        CString strLabel;
        strLabel.Format(L"Tool %d", i);
        array.Add(strLabel);
    }
}

// A WM_COMMAND the container posted to the host, taken off the queue.
inline bool TakeCommand(HWND hwndHost, MSG& msg) {
    return ::PeekMessageW(&msg, hwndHost, WM_COMMAND, WM_COMMAND, PM_REMOVE) != FALSE;
}

// Takes every WM_COMMAND the container posted off the queue.
inline void DrainCommands(HWND hwndHost) {
    MSG msg;
    while (TakeCommand(hwndHost, msg)) {}
}

// The test window's size: the containers fit in its client area.
const int kHostWidth = 300;
const int kHostHeight = 420;

inline void EnlargeHost(const TestWindow& host) {
    ::SetWindowPos(host.Hwnd(), NULL, 0, 0, kHostWidth, kHostHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The client centre of a tool in the page's coordinates, as an lParam.
inline LPARAM ToolPoint(CQelPToolBoxPage* pPage, int nTool) {
    const CPoint pt = pPage->GetButton(nTool)->m_Rect.CenterPoint();
    return MAKELPARAM(pt.x, pt.y);
}

// A click of the left button on a tool.
inline void LeftClickTool(CQelPToolBoxPage* pPage, int nTool) {
    pPage->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ToolPoint(pPage, nTool));
    pPage->SendMessage(WM_LBUTTONUP, 0, ToolPoint(pPage, nTool));
}

// The context menu key or right button over a tool (screen point).
inline void RightClickTool(CQelPToolBoxPage* pPage, int nTool) {
    CPoint pt = pPage->GetButton(nTool)->m_Rect.CenterPoint();
    pPage->ClientToScreen(&pt);
    pPage->SendMessage(WM_CONTEXTMENU, (WPARAM)pPage->GetSafeHwnd(), MAKELPARAM(pt.x, pt.y));
}

class ToolBoxFixture : public ::testing::Test {
protected:
    ToolBoxFixture() : host(0, true) {}
    ~ToolBoxFixture() override {
        if (toolbox.GetSafeHwnd() != NULL) toolbox.DestroyWindow();
        DrainCommands(host.Hwnd());
    }
    void SetUp() override {
        EnlargeHost(host);
        ASSERT_TRUE(toolbox.Create(L"Toolbox", host.Wnd(), CRect(0, 0, 220, 320), FALSE, kToolBoxId,
                                   WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    }
    // A page of the labels in a mode with images of a size (no bitmap).
    CQelPToolBoxPage* AddPage(LPCTSTR lpszTitle, const CStringArray& tools, int nMode, CSize sizeImage) {
        const int nPage = toolbox.AddToolsPage(lpszTitle, 0, sizeImage, tools, nMode);
        EXPECT_GE(nPage, 0);
        return toolbox.GetPage(nPage);
    }

    RecordingLookScope look;
    TestWindow host;
    CQelPToolBox toolbox;
};

class ToolBoxExFixture : public ::testing::Test {
protected:
    ToolBoxExFixture() : host(0, true) { savedAnimation_ = CQelPAnimationManager::SetAnimationSupport(0); }
    ~ToolBoxExFixture() override {
        if (pane.GetSafeHwnd() != NULL) pane.DestroyWindow();
        CQelPAnimationManager::SetAnimationSupport(savedAnimation_);
        DrainCommands(host.Hwnd());
    }
    void SetUp() override {
        EnlargeHost(host);
        ASSERT_TRUE(pane.Create(L"Toolbox", host.Wnd(), CRect(0, 0, 220, 360), FALSE, kToolBoxId,
                                WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    }
    CQelPToolBoxPage* AddPage(LPCTSTR lpszTitle, const CStringArray& tools, int nMode = QelToolBoxModeList,
                              CSize sizeImage = CSize(16, 16)) {
        const int nPage = pane.AddToolsPage(lpszTitle, 0, sizeImage, tools, nMode);
        EXPECT_GE(nPage, 0);
        return pane.GetPage(nPage);
    }

    RecordingLookScope look;
    TestWindow host;
    CQelPToolBoxEx pane;

private:
    int savedAnimation_ = -1;
};

}  // namespace toolboxtest
