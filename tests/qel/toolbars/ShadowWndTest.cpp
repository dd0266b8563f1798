// The layered shadow window: its styles, where it follows its owner (to the
// left on a right-to-left owner), its image handed to UpdateLayeredWindow
// (read through the bound entry point), the alpha that repaints only when it
// changes, and the owner's shape kept out of the shadow.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPShadowWnd.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

struct LayeredCall {
    int count = 0;
    SIZE size = {0, 0};
    BLENDFUNCTION blend = {};
    DWORD flags = 0;
};
LayeredCall g_call;

BOOL WINAPI FakeUpdateLayeredWindow(HWND, HDC, POINT*, SIZE* psize, HDC, POINT*, COLORREF, BLENDFUNCTION* pblend,
                                    DWORD dwFlags) {
    g_call.count++;
    g_call.size = *psize;
    g_call.blend = *pblend;
    g_call.flags = dwFlags;
    return TRUE;
}

struct LayeredScope {
    decltype(g_QelGlobalData.pfnUpdateLayeredWindow) saved = g_QelGlobalData.pfnUpdateLayeredWindow;
    int bpp = g_QelGlobalData.nBitsPerPixel;
    LayeredScope() {
        g_QelGlobalData.pfnUpdateLayeredWindow = &FakeUpdateLayeredWindow;
        g_QelGlobalData.nBitsPerPixel = 32;
        g_call = LayeredCall();
    }
    ~LayeredScope() {
        g_QelGlobalData.pfnUpdateLayeredWindow = saved;
        g_QelGlobalData.nBitsPerPixel = bpp;
    }
};

TEST(ShadowWnd, FollowsItsOwnerAsALayeredNonActivatingToolWindow) {
    RecordingLookScope look;
    LayeredScope layered;
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl);
        PopupHost owner(100, 100, 200, 80);
        if (rtl) owner.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
        CQelPShadowWnd* shadow = new CQelPShadowWnd(&owner, 6);
        ASSERT_TRUE(shadow->Create());
        EXPECT_EQ(0x80080u, (UINT)shadow->GetExStyle() & 0x80080u);
        EXPECT_FALSE(shadow->IsWindowVisible()) << "the first Reposition shows it";
        EXPECT_EQ(MA_NOACTIVATE, shadow->SendMessage(WM_MOUSEACTIVATE));
        shadow->Reposition();
        EXPECT_TRUE(shadow->IsWindowVisible());
        CRect rect;
        shadow->GetWindowRect(&rect);
        EXPECT_EQ(CRect(100, 100, 300, 180) + CPoint(rtl ? -6 : 6, 6), rect);
        EXPECT_GE(g_call.count, 1);
        EXPECT_EQ(200, g_call.size.cx);
        EXPECT_EQ(80, g_call.size.cy);
        EXPECT_EQ((DWORD)ULW_ALPHA, g_call.flags);
        EXPECT_EQ(255, g_call.blend.SourceConstantAlpha);
        EXPECT_EQ(AC_SRC_ALPHA, g_call.blend.AlphaFormat);
        // The same alpha again: no repaint; another: one.
        const int calls = g_call.count;
        shadow->SetTransparency(255);
        EXPECT_EQ(calls, g_call.count);
        shadow->SetTransparency(120);
        EXPECT_EQ(calls + 1, g_call.count);
        shadow->DestroyWindow();
    }
}

TEST(ShadowWnd, TheOwnersShapeIsMovedIntoShadowCoordinates) {
    RecordingLookScope look;
    LayeredScope layered;
    PopupHost owner(100, 100, 200, 80);
    CQelPShadowWnd* shadow = new CQelPShadowWnd(&owner, 5);
    ASSERT_TRUE(shadow->Create());
    const POINT triangle[] = {{20, 20}, {60, 20}, {40, 50}};
    shadow->SetShadowRegion(triangle, 3);
    CRect box;
    ASSERT_NE(ERROR, shadow->m_rgnExclude.GetRgnBox(&box));
    EXPECT_EQ(CPoint(20 - 5, 20 - 7), box.TopLeft());
    shadow->DestroyWindow();
}

TEST(ShadowWnd, NoWindowWithoutLayeredWindowsOrAtEightBits) {
    RecordingLookScope look;
    LayeredScope layered;
    PopupHost owner(100, 100, 200, 80);
    g_QelGlobalData.nBitsPerPixel = 8;
    CQelPShadowWnd* shadow = new CQelPShadowWnd(&owner, 6);
    EXPECT_FALSE(shadow->Create());
    g_QelGlobalData.nBitsPerPixel = 32;
    g_QelGlobalData.pfnUpdateLayeredWindow = NULL;
    EXPECT_FALSE(shadow->Create());
    EXPECT_EQ(nullptr, shadow->GetSafeHwnd());
    delete shadow;
}

}  // namespace
