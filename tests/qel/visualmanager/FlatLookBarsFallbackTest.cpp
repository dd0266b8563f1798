// The bar, menu, docking-caption, mini-frame and alert rows of the console's
// look at 8 bits per pixel and under high contrast, where each draws as the
// look it falls back to; and the rows of the other looks of the line that
// the theme table selects (VS2012 grippers, 2003 dots, XP menu buttons, the
// red close button of every 2016 style).
#include <functional>
#include <string>
#include <vector>

#include "CQelPCaptionButton.h"
#include "CQelPControlBar.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPPopupWindow.h"
#include "CQelPStatusBar.h"
#include "CQelPTaskPaneMiniFrameWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2008.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

const CRect kFallbackRect(0, 0, 40, 20);

typedef CQelPVisualManager VM;

struct FallbackCaptionButton : CQelPCaptionButton {
    FallbackCaptionButton(UINT nHit, BOOL bPushed, BOOL bFocused) : CQelPCaptionButton(nHit) {
        m_bPushed = bPushed;
        m_bFocused = bFocused;
        Move(CPoint(0, 0));
    }
};

// The first menu glyph after the strips were loaded again leaves no pixel
// under Wine; one drawn first keeps the glyph checks honest.
void WarmGlyphs() {
    DibCanvas canvas(16, 16);
    CQelPMenuImages::DrawCentered(&canvas.cdc(), CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16));
}

// The frame's menu bar comes with a later step of the toolbar library; the
// looks know it by its class name, which this stand-in carries.
class FallbackMenuBarStandIn : public CQelPToolBar {
public:
    CRuntimeClass* GetRuntimeClass() const override { return &s_class; }
    static CRuntimeClass s_class;
};

CRuntimeClass FallbackMenuBarStandIn::s_class = {
    "CQelPMenuBar", sizeof(FallbackMenuBarStandIn), 0xFFFF, NULL, RUNTIME_CLASS(CQelPToolBar), NULL, NULL};

// One element drawn by the look and by the body it falls back to.
struct Fallback {
    std::string name;
    std::function<void(CQelPVisualManager2016*, CDC*)> draw;
    std::function<void(CQelPVisualManager2016*, CDC*)> expected;
};

class FlatLookBarsFallback : public FlatLookTest {
protected:
    // Draws every element both ways under the display condition and expects
    // the same pixels.
    void ExpectFallbacks(const std::vector<Fallback>& cases, int nBitsPerPixel, BOOL bHighContrast) {
        ScopedDisplay display(nBitsPerPixel, bHighContrast);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        ASSERT_TRUE(pLook != NULL);
        ASSERT_FALSE(CQelPVisualManagerXP::IsFlatColorDisplay());
        WarmGlyphs();
        for (const Fallback& c : cases) {
            DibCanvas canvas(kFallbackRect.Width(), kFallbackRect.Height(), kUntouched);
            DibCanvas expected(kFallbackRect.Width(), kFallbackRect.Height(), kUntouched);
            c.draw(pLook, &canvas.cdc());
            c.expected(pLook, &expected.cdc());
            EXPECT_TRUE(canvas.SameColors(expected))
                << c.name << " at " << nBitsPerPixel << " bpp" << (bHighContrast ? ", high contrast" : "");
            EXPECT_GT(expected.CountOther(kUntouched), 0) << c.name << ": the fallback draws something";
        }
    }
};

}  // namespace

// The bars, menus, docking captions and buttons, mini frames, the status bar
// and the alert of theme 25 fall back to the looks they name; an active
// docking caption is XP's corner-2 round rectangle in the active caption
// brush, caption buttons are the base look's frames.
TEST_F(FlatLookBarsFallback, Theme25RowsDrawTheirNamedFallbacks) {
    CQelPToolBar toolbar;
    CQelPPopupMenuBar menuBar;
    CQelPStatusBar statusBar;
    CQelPMiniFrameWnd frame;
    CQelPPopupWindow popup;
    CQelPToolbarButton plain(100, 0, NULL, FALSE, TRUE);
    CQelPToolbarMenuButton item;
    plain.OnParentChanged(&toolbar);
    item.OnParentChanged(&menuBar);
    plain.m_bHorz = item.m_bHorz = TRUE;
    const CRect rectNone(0, 0, 0, 0);

    const std::vector<Fallback> cases = {
        {"docking caption, active",
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->OnFillDockingBarCaption(pDC, NULL, TRUE, kFallbackRect, rectNone);
         },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManagerXP::OnFillDockingBarCaption(pDC, NULL, TRUE, kFallbackRect, rectNone);
         }},
        {"docking caption, inactive",
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->OnFillDockingBarCaption(pDC, NULL, FALSE, kFallbackRect, rectNone);
         },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManagerXP::OnFillDockingBarCaption(pDC, NULL, FALSE, kFallbackRect, rectNone);
         }},
        {"close caption button, hot",
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             FallbackCaptionButton button(HTCLOSE, FALSE, TRUE);
             p->OnDrawCaptionButton(pDC, &button, TRUE, TRUE, FALSE, FALSE, -1);
         },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             FallbackCaptionButton button(HTCLOSE, FALSE, TRUE);
             p->CQelPVisualManager::OnDrawCaptionButton(pDC, &button, TRUE, TRUE, FALSE, FALSE, -1);
         }},
        {"pin caption button, pushed",
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             FallbackCaptionButton button(HTMAXBUTTON, TRUE, TRUE);
             p->OnDrawCaptionButton(pDC, &button, TRUE, TRUE, FALSE, FALSE, -1);
         },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             FallbackCaptionButton button(HTMAXBUTTON, TRUE, TRUE);
             p->CQelPVisualManager::OnDrawCaptionButton(pDC, &button, TRUE, TRUE, FALSE, FALSE, -1);
         }},
        {"menu face",
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->OnFillBarBackground(pDC, &menuBar, kFallbackRect, rectNone, FALSE);
         },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManagerXP::OnFillBarBackground(pDC, &menuBar, kFallbackRect, rectNone, FALSE);
         }},
        {"menu border", [&](CQelPVisualManager2016* p, CDC* pDC) { p->OnDrawMenuBorder(pDC, NULL, kFallbackRect); },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManagerXP::OnDrawMenuBorder(pDC, NULL, kFallbackRect);
         }},
        {"hot menu item",
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             COLORREF clr = 0;
             p->OnHighlightMenuItem(pDC, &item, kFallbackRect, clr);
         },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             COLORREF clr = 0;
             p->CQelPVisualManagerXP::OnHighlightMenuItem(pDC, &item, kFallbackRect, clr);
         }},
        {"menu label", [&](CQelPVisualManager2016* p, CDC* pDC) { p->OnDrawMenuLabel(pDC, kFallbackRect); },
         [&](CQelPVisualManager2016* p, CDC* pDC) { p->CQelPVisualManagerXP::OnDrawMenuLabel(pDC, kFallbackRect); }},
        {"toolbar face",
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->OnFillBarBackground(pDC, &toolbar, kFallbackRect, rectNone, FALSE);
         },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManagerXP::OnFillBarBackground(pDC, &toolbar, kFallbackRect, rectNone, FALSE);
         }},
        {"hot toolbar button",
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->OnFillButtonInterior(pDC, &plain, kFallbackRect, VM::ButtonsIsHighlighted);
             p->OnDrawButtonBorder(pDC, &plain, kFallbackRect, VM::ButtonsIsHighlighted);
         },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManagerXP::OnFillButtonInterior(pDC, &plain, kFallbackRect, VM::ButtonsIsHighlighted);
             p->CQelPVisualManagerXP::OnDrawButtonBorder(pDC, &plain, kFallbackRect, VM::ButtonsIsHighlighted);
         }},
        {"mini frame caption",
         [&](CQelPVisualManager2016* p, CDC* pDC) { p->OnFillMiniFrameCaption(pDC, kFallbackRect, &frame, TRUE); },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManagerXP::OnFillMiniFrameCaption(pDC, kFallbackRect, &frame, TRUE);
         }},
        {"mini frame border",
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->OnDrawMiniFrameBorder(pDC, &frame, kFallbackRect, CRect(3, 3, 3, 3));
         },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManager::OnDrawMiniFrameBorder(pDC, &frame, kFallbackRect, CRect(3, 3, 3, 3));
         }},
        {"status bar",
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->OnFillBarBackground(pDC, &statusBar, kFallbackRect, rectNone, FALSE);
         },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManager::OnFillBarBackground(pDC, &statusBar, kFallbackRect, rectNone, FALSE);
         }},
        {"alert back", [&](CQelPVisualManager2016* p, CDC* pDC) { p->OnFillPopupWindowBackground(pDC, kFallbackRect); },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManager::OnFillPopupWindowBackground(pDC, kFallbackRect);
         }},
        {"alert caption",
         [&](CQelPVisualManager2016* p, CDC* pDC) { p->OnFillPopupWindowCaption(pDC, kFallbackRect, &popup); },
         [&](CQelPVisualManager2016* p, CDC* pDC) {
             p->CQelPVisualManager::OnFillPopupWindowCaption(pDC, kFallbackRect, &popup);
         }},
    };
    ExpectFallbacks(cases, 8, FALSE);
    ExpectFallbacks(cases, 32, TRUE);
}

// The dotted gripper is switched by the colour depth alone: under high
// contrast at 32 bits per pixel it keeps its dots, at 8 bits it is XP's.
TEST_F(FlatLookBarsFallback, TheDottedGripperFollowsTheColourDepthOnly) {
    CQelPToolBar toolbar;
    const CRect rect(0, 0, 10, 30);
    {
        ScopedDisplay display(32, TRUE);
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        DibCanvas canvas(10, 30, kUntouched), expected(10, 30, kUntouched);
        pLook->OnDrawBarGripper(&canvas.cdc(), rect, TRUE, NULL);
        pLook->CQelPVisualManager2003::OnDrawBarGripper(&expected.cdc(), rect, TRUE, NULL);
        EXPECT_TRUE(canvas.SameColors(expected));
        // Six 2 x 2 dots along the 30-pixel grip.
        EXPECT_EQ(6 * 4, canvas.CountOther(kUntouched));
    }
    CQelPVisualManager::DestroyInstance();
    {
        ScopedDisplay display(8, FALSE);
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        DibCanvas canvas(10, 30, kUntouched), expected(10, 30, kUntouched);
        pLook->OnDrawBarGripper(&canvas.cdc(), rect, TRUE, &toolbar);
        pLook->CQelPVisualManagerXP::OnDrawBarGripper(&expected.cdc(), rect, TRUE, &toolbar);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_GT(expected.CountOther(kUntouched), 0);
    }
}

// Every 2016 style turns the close button under the mouse red with a white cross.
TEST_F(FlatLookBarsFallback, EveryStyle2016HasTheRedCloseButton) {
    for (int nStyle = 0; nStyle <= 3; nStyle++) {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2016* pLook = SelectTheme2016(nStyle);
        ASSERT_TRUE(pLook != NULL);
        WarmGlyphs();
        FallbackCaptionButton button(HTCLOSE, FALSE, TRUE);
        const CRect rect = button.GetRect();
        DibCanvas canvas(rect.Width(), rect.Height(), kUntouched);
        pLook->OnDrawCaptionButton(&canvas.cdc(), &button, TRUE, TRUE, FALSE, FALSE, -1);
        EXPECT_RGB(RGB(232, 17, 35), canvas.Pixel(0, 0)) << "style " << nStyle;
        EXPECT_GT(canvas.Count(RGB(255, 255, 255)), 0) << "style " << nStyle;
    }
}

// The VS2012 gripper strip keeps lengths of 4n + 1: 13 pixels stay whole,
// 12 become 9 (one pixel off the start, two off the end).
TEST_F(FlatLookBarsFallback, VS2012GripperStripsAreTrimmedToFourNPlusOne) {
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    struct Case {
        int nLength;
        int nFirst;
        int nDrawn;
    };
    for (const Case& c : {Case{13, 0, 13}, Case{12, 1, 9}}) {
        DibCanvas canvas(c.nLength, 10, kUntouched);
        pLook->OnDrawBarGripper(&canvas.cdc(), CRect(0, 0, c.nLength, 10), TRUE, NULL);
        const int y = 5 - 2 + 1;  // a row of the five-pixel strip around the centre
        int nFirst = -1, nDrawn = 0;
        for (int x = 0; x < c.nLength; x++) {
            if (canvas.Pixel(x, y) == kUntouched) continue;
            if (nFirst < 0) nFirst = x;
            nDrawn++;
        }
        EXPECT_EQ(c.nFirst, nFirst) << "length " << c.nLength;
        EXPECT_EQ(c.nDrawn, nDrawn) << "length " << c.nLength;
    }
}

// The 2003 look's dots: grippers of 7, 11 and 16 pixels show 0, 1 and 3.
TEST_F(FlatLookBarsFallback, The2003GripperDots) {
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    struct Case {
        int nLength;
        int nDots;
    };
    for (const Case& c : {Case{7, 0}, Case{11, 1}, Case{16, 3}}) {
        DibCanvas canvas(8, c.nLength, kUntouched);
        pLook->OnDrawBarGripper(&canvas.cdc(), CRect(0, 0, 8, c.nLength), TRUE, NULL);
        EXPECT_EQ(c.nDots * 4, canvas.Count(pLook->clrGripper)) << "length " << c.nLength;
    }
}

// The XP look never highlights a disabled menu button: it gets the menu's
// own background, an enabled one the hot colour.
TEST_F(FlatLookBarsFallback, XPNeverHighlightsADisabledMenuButton) {
    CQelPVisualManagerXP* pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
    ASSERT_TRUE(pLook != NULL);
    CQelPToolBar bar;
    CQelPToolbarMenuButton button;
    button.OnParentChanged(&bar);
    ASSERT_NE(pLook->clrHighlight, pLook->clrMenuLight);
    for (BOOL bDisabled : {FALSE, TRUE}) {
        button.m_nStyle = bDisabled ? TBBS_DISABLED : 0;
        DibCanvas canvas(kFallbackRect.Width(), kFallbackRect.Height(), kUntouched);
        pLook->OnFillButtonInterior(&canvas.cdc(), &button, kFallbackRect, VM::ButtonsIsHighlighted);
        const COLORREF clr = bDisabled ? pLook->clrMenuLight : pLook->clrHighlight;
        EXPECT_RGB(clr, canvas.Pixel(20, 10)) << (bDisabled ? "disabled" : "enabled");
        if (bDisabled) EXPECT_EQ(0, canvas.Count(pLook->clrHighlight));
    }
}

// The VS2010 look's dropped menu-bar button: with the gap-line option on its
// frame reaches 2 pixels below the button towards the menu opening below;
// with the option off it stays inside the button.
TEST_F(FlatLookBarsFallback, VS2010DroppedMenuBarButtonReachesTowardsItsMenu) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    FallbackMenuBarStandIn menuBar;
    CQelPToolbarMenuButton button;
    button.OnParentChanged(&menuBar);
    CQelPPopupMenu menu;
    menu.m_iDropDirection = 1;
    button.m_pPopupMenu = &menu;
    const CRect rect(0, 0, 40, 20);
    for (BOOL bGapLine : {TRUE, FALSE}) {
        pLook->bConnectMenuToParent = bGapLine;
        DibCanvas canvas(40, 26, kUntouched);
        pLook->OnDrawButtonBorder(&canvas.cdc(), &button, rect, VM::ButtonsIsHighlighted);
        EXPECT_GT(canvas.CountOther(kUntouched, CRect(0, 0, 40, 20)), 0) << "gap line " << bGapLine;
        if (bGapLine) {
            EXPECT_GT(canvas.Count(pLook->clrMenuBorder, CRect(0, 21, 40, 22)), 0);
            EXPECT_EQ(0, canvas.CountOther(kUntouched, CRect(0, 22, 40, 26)));
        } else {
            EXPECT_EQ(0, canvas.CountOther(kUntouched, CRect(0, 20, 40, 26)));
        }
    }
    button.m_pPopupMenu = NULL;
}

// Rows that clip while they draw give the caller's clip region back: the
// VS2008 and VS2010 menu highlights, the VS2010 menu-bar button, the mini-frame
// borders of VS2010 and VS2012 and the 2003 customize button.
TEST_F(FlatLookBarsFallback, ClippingRowsGiveTheCallersClipRegionBack) {
    FallbackMenuBarStandIn menuBar;
    CQelPToolbarMenuButton barButton;
    barButton.OnParentChanged(&menuBar);
    CQelPToolBar toolbar;
    CQelPToolbarMenuButton item;
    item.OnParentChanged(&toolbar);
    struct Case {
        const char* name;
        CRuntimeClass* pClass;
        std::function<void(CQelPVisualManager*, CDC*)> draw;
    };
    const Case cases[] = {
        {"VS2008 menu item", RUNTIME_CLASS(CQelPVisualManagerVS2008),
         [&](CQelPVisualManager* p, CDC* pDC) {
             COLORREF clr = 0;
             p->OnHighlightMenuItem(pDC, &item, kFallbackRect, clr);
         }},
        {"VS2010 menu item", RUNTIME_CLASS(CQelPVisualManagerVS2010),
         [&](CQelPVisualManager* p, CDC* pDC) {
             COLORREF clr = 0;
             p->OnHighlightMenuItem(pDC, &item, kFallbackRect, clr);
         }},
        {"VS2010 menu-bar button", RUNTIME_CLASS(CQelPVisualManagerVS2010),
         [&](CQelPVisualManager* p, CDC* pDC) {
             p->OnDrawButtonBorder(pDC, &barButton, kFallbackRect, VM::ButtonsIsHighlighted);
         }},
        {"VS2010 mini frame", RUNTIME_CLASS(CQelPVisualManagerVS2010),
         [&](CQelPVisualManager* p, CDC* pDC) {
             p->OnDrawMiniFrameBorder(pDC, NULL, kFallbackRect, CRect(3, 3, 3, 3));
         }},
        {"VS2012 mini frame", RUNTIME_CLASS(CQelPVisualManagerVS2012),
         [&](CQelPVisualManager* p, CDC* pDC) {
             p->OnDrawMiniFrameBorder(pDC, NULL, kFallbackRect, CRect(3, 3, 3, 3));
         }},
        {"2003 customize button", RUNTIME_CLASS(CQelPVisualManager2003),
         [&](CQelPVisualManager* p, CDC* pDC) {
             static_cast<CQelPVisualManager2003*>(p)->OnDrawCustomizeButton(pDC, kFallbackRect, TRUE, TRUE, TRUE, TRUE);
         }},
    };
    for (const Case& c : cases) {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager* pLook = Install(c.pClass);
        ASSERT_TRUE(pLook != NULL) << c.name;
        DibCanvas canvas(kFallbackRect.Width(), kFallbackRect.Height() + 6, kUntouched);
        HRGN hClip = ::CreateRectRgn(2, 2, 38, 24);
        ::SelectClipRgn(canvas.dc(), hClip);
        c.draw(pLook, &canvas.cdc());
        EXPECT_GT(canvas.CountOther(kUntouched), 0) << c.name << " draws";
        HRGN hAfter = ::CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(1, ::GetClipRgn(canvas.dc(), hAfter)) << c.name;
        EXPECT_TRUE(::EqualRgn(hAfter, hClip)) << c.name;
        ::DeleteObject(hAfter);
        ::DeleteObject(hClip);
    }
}

// The XP look's floating toolbar and task-pane mini frame: border bands of
// the given thicknesses in the floating border brush, two pixels inside them
// bands in the face colour (toolbar) or the light brush (task pane); the
// task pane's caption is the face colour with the text colour.
TEST_F(FlatLookBarsFallback, XPFloatingBordersAreDoubleBands) {
    CQelPVisualManagerXP* pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
    ASSERT_TRUE(pLook != NULL);
    const COLORREF clrOuter = BrushColor(pLook->brFloatingBorder);
    const CRect rectSize(4, 4, 4, 4);

    DibCanvas toolbar(40, 30, kUntouched);
    pLook->OnDrawFloatingToolbarBorder(&toolbar.cdc(), NULL, CRect(0, 0, 40, 30), rectSize);
    EXPECT_RGB(clrOuter, toolbar.Pixel(0, 15));
    EXPECT_RGB(clrOuter, toolbar.Pixel(1, 15));
    EXPECT_RGB(g_QelGlobalData.clrThemeFace, toolbar.Pixel(2, 15));
    EXPECT_RGB(g_QelGlobalData.clrThemeFace, toolbar.Pixel(3, 15));
    EXPECT_RGB(kUntouched, toolbar.Pixel(4, 15));
    EXPECT_RGB(kUntouched, toolbar.Pixel(20, 15));

    CQelPTaskPaneMiniFrameWnd frame;
    DibCanvas caption(40, 16, kUntouched);
    EXPECT_RGB(g_QelGlobalData.clrThemeText,
               pLook->OnFillMiniFrameCaption(&caption.cdc(), CRect(0, 0, 40, 16), &frame, TRUE));
    EXPECT_EQ(40 * 16, caption.Count(g_QelGlobalData.clrThemeFace));
    DibCanvas border(40, 30, kUntouched);
    pLook->OnDrawMiniFrameBorder(&border.cdc(), &frame, CRect(0, 0, 40, 30), rectSize);
    EXPECT_RGB(clrOuter, border.Pixel(20, 0));
    EXPECT_RGB(kUntouched, border.Pixel(20, 15));
    EXPECT_NE(kUntouched, border.Pixel(20, 2));
}
