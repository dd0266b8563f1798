// The desktop-alert window's painting: custom background, caption and
// gripper, border (square and rounded), the tail coloured like the caption
// and its outline, the look's operations under high contrast, the caption
// buttons' custom fill, and the frames of the unfold and fade animations.
#include <windows.h>

#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPopupWindow.h"
#include "CQelPPopupWndButton.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"

namespace {

const COLORREF kFill = RGB(20, 40, 160), kText = RGB(250, 240, 0), kBorder = RGB(255, 0, 0);

// A window of W x H with custom colours, drawn as a finished popup.
struct DrawnPopup {
    CQelPPopupWindow popup;
    DrawnPopup(int w, int h, int tail = 0, int corner = 0) {
        QelPopupWindowColors colors;
        colors.clrFill = kFill;
        colors.clrText = kText;
        colors.clrBorder = kBorder;
        popup.SetCustomColors(colors);
        popup.SetTail(tail, 10, 0);
        popup.CornerRadius = corner;
        popup.m_nFullWidth = w;
        popup.m_nFullHeight = h;
        popup.m_bShown = TRUE;
        popup.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, 0, 0, w, h, NULL, 0);
    }
    ~DrawnPopup() { popup.DestroyWindow(); }
};

bool NoHighContrast() { return !g_QelGlobalData.IsHighContrastScheme(); }

}  // namespace

TEST(PopupWindowDraw, CustomCaptionGripperAndSquareBorder) {
    if (!NoHighContrast()) GTEST_SKIP() << "custom colours are off under high contrast";
    DrawnPopup d(200, 100);
    DibCanvas canvas(200, 100);
    d.popup.OnDraw(&canvas.cdc());
    CRect C;
    d.popup.GetCaptionRect(C);
    const int s = C.Height(), m = (C.left + C.right) / 2, cy = (C.top + C.bottom) / 2;
    EXPECT_EQ(kFill, canvas.Pixel(C.left + 2, C.top + 1)) << "caption fill";
    // Seven dots in the text colour, from m - 3s to m + 3s.
    for (int i = -3; i <= 3; i++) EXPECT_EQ(kText, canvas.Pixel(m + i * s + s / 2, cy)) << "dot " << i;
    EXPECT_EQ(kFill, canvas.Pixel(m + 4 * s + s / 2, cy)) << "no eighth dot";
    EXPECT_EQ(kFill, canvas.Pixel(m - 4 * s + s / 2, cy));
    EXPECT_EQ(kFill, canvas.Pixel(m + s, cy)) << "gaps between the dots";
    // Border on every side; the body is left to the dialog.
    EXPECT_EQ(kBorder, canvas.Pixel(0, 50));
    EXPECT_EQ(kBorder, canvas.Pixel(199, 50));
    EXPECT_EQ(kBorder, canvas.Pixel(100, 0));
    EXPECT_EQ(kBorder, canvas.Pixel(100, 99));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(100, 50));
}

TEST(PopupWindowDraw, ATopTailIsColouredLikeTheCaptionAndOutlined) {
    if (!NoHighContrast()) GTEST_SKIP() << "custom colours are off under high contrast";
    DrawnPopup d(200, 100, QelPopupTail_TopCenter);
    DibCanvas canvas(200, 100);
    d.popup.OnDraw(&canvas.cdc());
    const int t = 10, c = 100;
    EXPECT_EQ(kFill, canvas.Pixel(c, 6)) << "inside the tail";
    EXPECT_EQ(kBorder, canvas.Pixel(c - 5, t - 5)) << "the tail's outline";
    EXPECT_EQ(kBorder, canvas.Pixel(c + 5, t - 5));
    EXPECT_EQ(kBorder, canvas.Pixel(40, t)) << "the border's top edge under the tail band";
    EXPECT_NE(kBorder, canvas.Pixel(c, t)) << "the gap where the tail joins";
    EXPECT_EQ(kBorder, canvas.Pixel(0, 50));
}

TEST(PopupWindowDraw, RoundedBorderLeavesTheCornersAndFillsTheBottomStrip) {
    if (!NoHighContrast()) GTEST_SKIP() << "custom colours are off under high contrast";
    DrawnPopup d(200, 100, 0, 8);
    DibCanvas canvas(200, 100);
    d.popup.OnDraw(&canvas.cdc());
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(0, 0)) << "a rounded corner";
    EXPECT_EQ(kBorder, canvas.Pixel(100, 0));
    EXPECT_EQ(kBorder, canvas.Pixel(0, 50));
    EXPECT_EQ(kFill, canvas.Pixel(100, 95)) << "the strip under the rounded bottom corners";
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(100, 50));
}

TEST(PopupWindowDraw, HighContrastAsksTheLook) {
    RecordingLookScope look;
    look.Look();  // made now: making it refreshes the display record
    DrawnPopup d(200, 100, QelPopupTail_BottomLeft);
    BOOL saved = g_QelGlobalData.bIsHighContrastBlack;
    g_QelGlobalData.bIsHighContrastBlack = TRUE;
    DibCanvas canvas(200, 100);
    d.popup.OnDraw(&canvas.cdc());
    EXPECT_EQ(1, look.Count(QelVMSlot_OnFillPopupWindowCaption));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawPopupWindowBorder));
    EXPECT_EQ(1, look.Count(QelVMSlot_GetPopupWindowBorderColor)) << "tail outline";
    EXPECT_GE(look.Count(QelVMSlot_OnFillPopupWindowBackground), 1) << "band beside the bottom tail";
    look.ClearLog();
    d.popup.GetTextColor(NULL, TRUE, TRUE);
    d.popup.GetLinkColor(NULL, TRUE);
    EXPECT_EQ(1, look.Count(QelVMSlot_GetPopupWindowCaptionTextColor));
    EXPECT_EQ(1, look.Count(QelVMSlot_GetPopupWindowLinkTextColor));
    DibCanvas small(10, 10);
    EXPECT_FALSE(d.popup.OnFillDialog(&small.cdc(), NULL, CRect(0, 0, 10, 10)));
    g_QelGlobalData.bIsHighContrastBlack = saved;
    // Rounded corners without a custom border go to the look's caption border.
    d.popup.m_Colors.clrBorder = QelNoColor;
    d.popup.CornerRadius = 6;
    look.ClearLog();
    d.popup.OnDraw(&canvas.cdc());
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawPopupWindowCaption));
}

TEST(PopupWindowDraw, AFullCaptionShowsTheSmallIconAndTheTitle) {
    if (!NoHighContrast()) GTEST_SKIP() << "custom colours are off under high contrast";
    DrawnPopup d(200, 100);
    d.popup.SmallCaption = FALSE;
    CRect C;
    d.popup.GetCaptionRect(C);
    const RECT caption = {C.left + 1, C.top + 1, C.right - 1, C.bottom - 1};
    {
        DibCanvas canvas(200, 100);
        d.popup.OnDraw(&canvas.cdc());
        EXPECT_EQ(0, canvas.CountOther(kFill, caption)) << "no icon, no title: nothing but the fill";
    }
    const int textLeft = C.left + C.Height() / 4;
    d.popup.SetWindowText(L"WWWW");
    int titleInk = 0;
    {
        DibCanvas canvas(200, 100);
        d.popup.OnDraw(&canvas.cdc());
        titleInk = canvas.CountOther(kFill, caption);
        EXPECT_GT(titleInk, 0) << "the title";
        EXPECT_EQ(0, canvas.CountOther(kFill, RECT{C.left + 1, C.top + 1, textLeft, C.bottom - 1}))
            << "the title starts a quarter of the caption height in";
        EXPECT_GT(canvas.Count(kText, caption), 0) << "in the text colour";
    }
    // A small icon of one colour goes before the title, which moves right.
    const int cx = g_QelGlobalData.cxSmIcon, cy = g_QelGlobalData.cySmIcon;
    const COLORREF kIcon = RGB(0, 200, 0);
    DibCanvas colour(cx, cy, kIcon);
    HBITMAP mask = ::CreateBitmap(cx, cy, 1, 1, NULL);
    HBITMAP bits = ::CreateCompatibleBitmap(colour.dc(), cx, cy);
    HDC mem = ::CreateCompatibleDC(colour.dc());
    HGDIOBJ old = ::SelectObject(mem, bits);
    ::BitBlt(mem, 0, 0, cx, cy, colour.dc(), 0, 0, SRCCOPY);
    ::SelectObject(mem, mask);
    ::PatBlt(mem, 0, 0, cx, cy, BLACKNESS);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    ICONINFO info = {TRUE, 0, 0, mask, bits};
    HICON icon = ::CreateIconIndirect(&info);
    ASSERT_NE(nullptr, icon);
    d.popup.SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)icon);
    {
        DibCanvas canvas(200, 100);
        d.popup.OnDraw(&canvas.cdc());
        const int q = g_QelGlobalUtils.ScaleByDPI(g_QelGlobalUtils.ScaleByDPI(4));
        const int y = C.top + std::max(0, (int)((C.Height() - cy) * 0.5 + 0.5));
        EXPECT_EQ(kIcon, canvas.Pixel(C.left + q, std::max(y, (int)C.top + 1))) << "the icon's first column";
        EXPECT_EQ(kIcon, canvas.Pixel(C.left + q + cx - 1, std::max(y, (int)C.top + 1))) << "its last";
        EXPECT_NE(kIcon, canvas.Pixel(C.left + q - 1, std::max(y, (int)C.top + 1)));
        const int afterIcon = C.left + q + cx + q;
        EXPECT_EQ(0, canvas.CountOther(kFill, RECT{C.left + q + cx, C.top + 1, afterIcon, C.bottom - 1}))
            << "the title follows the icon and its margin";
        EXPECT_GT(canvas.CountOther(kFill, RECT{afterIcon, C.top + 1, C.right - 1, C.bottom - 1}), 0);
    }
    d.popup.SendMessage(WM_SETICON, ICON_SMALL, 0);
    ::DestroyIcon(icon);
    ::DeleteObject(mask);
    ::DeleteObject(bits);
}

TEST(PopupWindowDraw, CaptionButtonsFillWithTheBackgroundOrThePressedColour) {
    if (!NoHighContrast()) GTEST_SKIP() << "custom colours are off under high contrast";
    DrawnPopup d(200, 100);
    CQelPPopupWndButton button;
    DibCanvas canvas(20, 20);
    ASSERT_TRUE(d.popup.OnFillButton(&canvas.cdc(), &button, CRect(0, 0, 20, 20)));
    EXPECT_EQ(kFill, canvas.Pixel(10, 10));
    button.m_bPushed = TRUE;
    button.m_bHighlighted = TRUE;
    d.popup.OnFillButton(&canvas.cdc(), &button, CRect(0, 0, 20, 20));
    EXPECT_EQ(d.popup.m_Colors.clrPressedButton, canvas.Pixel(10, 10));
    d.popup.OnDrawButtonBorder(&canvas.cdc(), &button, CRect(0, 0, 20, 20), 0);
    EXPECT_EQ(kBorder, canvas.Pixel(0, 10)) << "a highlighted button is framed in the border colour";
    button.m_bHighlighted = FALSE;
    d.popup.OnDrawButtonBorder(&canvas.cdc(), &button, CRect(0, 0, 20, 20), 0);
    EXPECT_EQ(kFill, canvas.Pixel(0, 10));
    EXPECT_TRUE(d.popup.OnFillDialog(&canvas.cdc(), NULL, CRect(0, 0, 20, 20)));
    EXPECT_EQ(kFill, canvas.Pixel(3, 3));
}

TEST(PopupWindowDraw, AnimationFramesUnfoldFromTheAnchorAndFadeOverTheScreen) {
    if (!NoHighContrast()) GTEST_SKIP() << "custom colours are off under high contrast";
    const COLORREF screen = RGB(0, 120, 0);
    const struct {
        int type;
        BOOL anchorLeft;
    } cases[] = {{CQelPPopupWindow::AnimationUnfold, TRUE},
                 {CQelPPopupWindow::AnimationUnfold, FALSE},
                 {CQelPPopupWindow::AnimationFade, TRUE}};
    for (const auto& c : cases) {
        DrawnPopup d(60, 40);
        d.popup.m_bShown = FALSE;
        d.popup.AnimationType = c.type;
        d.popup.m_bAnchorLeft = c.anchorLeft;
        d.popup.m_bAnchorTop = TRUE;
        d.popup.m_nCurrWidth = 20;
        d.popup.m_nCurrHeight = 10;
        d.popup.m_nFadePercent = 40;
        DibCanvas canvas(60, 40, screen);
        d.popup.DrawAnimationFrame(&canvas.cdc());
        CRect C;
        d.popup.GetCaptionRect(C);
        const int y = C.top + 1;
        if (c.type == CQelPPopupWindow::AnimationFade) {
            EXPECT_EQ(CQelPDrawManager::MixColors(screen, kFill, 60), canvas.Pixel(3, y)) << "caption at 40 %";
            EXPECT_EQ(CQelPDrawManager::MixColors(screen, kBorder, 60), canvas.Pixel(0, 20)) << "border at 40 %";
        } else if (c.anchorLeft) {
            EXPECT_EQ(kFill, canvas.Pixel(3, y)) << "the shown part, from the left";
            EXPECT_EQ(screen, canvas.Pixel(40, y)) << "the rest keeps the screen";
        } else {
            EXPECT_EQ(kFill, canvas.Pixel(60 - 20 + 3, y)) << "the shown part, at the right";
            EXPECT_EQ(screen, canvas.Pixel(10, y));
        }
    }
}
