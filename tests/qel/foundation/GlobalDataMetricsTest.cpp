// The display record's text metrics from its fonts, and its bound system
// entry points: accessibility events and combo box information.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "QelGlobalData.h"

namespace {

TEXTMETRIC MetricsOf(CFont& font) {
    HDC dc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, font.GetSafeHandle());
    TEXTMETRIC tm = {};
    ::GetTextMetrics(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
    return tm;
}

TEST(GlobalDataMetrics, TextMetricsFollowTheFontsWithTheirMargins) {
    g_QelGlobalData.UpdateTextMetrics();
    const TEXTMETRIC regular = MetricsOf(g_QelGlobalData.fontRegular);
    const int m = regular.tmHeight < 15 ? 2 : 5;
    EXPECT_EQ(m, g_QelGlobalData.nTextMarginsHorz);
    EXPECT_EQ(regular.tmHeight + m, g_QelGlobalData.nTextHeightHorz);
    EXPECT_EQ(regular.tmMaxCharWidth + m, g_QelGlobalData.nTextWidthHorz);
    const TEXTMETRIC vert = MetricsOf(g_QelGlobalData.fontVert270);
    const int mv = vert.tmHeight < 15 ? 2 : 5;
    EXPECT_EQ(mv, g_QelGlobalData.nTextMarginsVert);
    EXPECT_EQ(vert.tmHeight + mv, g_QelGlobalData.nTextHeightVert);
    EXPECT_EQ(vert.tmMaxCharWidth + mv, g_QelGlobalData.nTextWidthVert);
    const TEXTMETRIC large = MetricsOf(g_QelGlobalData.fontLarge);
    EXPECT_EQ(large.tmHeight + m, g_QelGlobalData.nTextHeightLarge) << "the large font takes the regular margin";
    EXPECT_EQ(large.tmMaxCharWidth + m, g_QelGlobalData.nTextWidthLarge);
}

// Accessibility events raised through the record, seen by an in-process hook.
std::vector<DWORD> g_events;
HWND g_eventWindow;
void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG, LONG, DWORD, DWORD) {
    if (hwnd == g_eventWindow) g_events.push_back(event);
}

// Events go through the bound entry point; switching the support off clears
// the flag (windows then offer no accessible object) but keeps the entry
// point, through which the record still raises events.
TEST(GlobalDataMetrics, AccessibilityEventsGoThroughTheBoundEntryPointWhichDisablingKeeps) {
    ASSERT_TRUE(g_QelGlobalData.bAccessibilitySupport);
    ASSERT_NE(nullptr, (void*)g_QelGlobalData.pfnNotifyWinEvent);
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), L"events", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    g_eventWindow = wnd.GetSafeHwnd();
    g_events.clear();
    HWINEVENTHOOK hook = ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, NULL, RecordEvent,
                                           ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(nullptr, hook);
    auto raiseAndCount = [&]() {
        g_events.clear();
        g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, wnd.GetSafeHwnd(), OBJID_CLIENT, 3);
        MSG msg;
        for (int i = 0; i < 20 && g_events.empty(); ++i)
            while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
        return g_events.size();
    };
    EXPECT_EQ(1u, raiseAndCount()) << "the event was raised";

    void(WINAPI * pfnBound)(DWORD, HWND, LONG, LONG) = g_QelGlobalData.pfnNotifyWinEvent;
    g_QelGlobalData.EnableAccessibilitySupport(FALSE);
    EXPECT_FALSE(g_QelGlobalData.bAccessibilitySupport);
    EXPECT_EQ(pfnBound, g_QelGlobalData.pfnNotifyWinEvent) << "disabling keeps the entry point";
    EXPECT_EQ(1u, raiseAndCount()) << "and the record still raises events through it";
    g_QelGlobalData.EnableAccessibilitySupport(TRUE);
    EXPECT_TRUE(g_QelGlobalData.bAccessibilitySupport);
    ::UnhookWinEvent(hook);
    wnd.DestroyWindow();
}

TEST(GlobalDataMetrics, ComboBoxInformationComesFromTheSystem) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"combo", WS_POPUP, 0, 0, 200, 200, NULL, NULL));
    HWND combo = ::CreateWindowW(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 0, 0, 120, 100,
                                 parent.GetSafeHwnd(), (HMENU)1, ::GetModuleHandleW(NULL), NULL);
    ASSERT_NE(nullptr, combo);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(g_QelGlobalData.GetComboBoxInfo(combo, &info));
    EXPECT_EQ(combo, info.hwndCombo);
    EXPECT_NE(nullptr, info.hwndItem) << "a drop-down combo has an edit";
    EXPECT_FALSE(::IsRectEmpty(&info.rcButton));
    EXPECT_FALSE(g_QelGlobalData.GetComboBoxInfo(NULL, &info));
    parent.DestroyWindow();
}

}  // namespace
