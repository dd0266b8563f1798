// The VS2012 look's blue style (2) where it differs from the other styles:
// the workspace fill of the patterned areas is the workspace brush (dark
// blue RGB(41,58,86), not the workspace colour), the auto-hide strips take
// the VS2010 rule and so that fill, and the docking caption glyphs are the
// XP look's; and the image column of quick customize list items.
#include "CCustomizeButton.h"
#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPCaptionButton.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPMenuImages.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelLookStyles.h"
#include "QelNoColor.h"
#include "ToolbarTestState.h"

using namespace flatlook;

namespace vs2012blue {

class FlatLookVS2012Blue : public FlatLookTest {
protected:
    CQelPVisualManagerVS2012* InstallStyle(int nStyle) {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012::m_Style = nStyle;
        return static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    }
};

// The workspace behind the MDI area, tab areas and sliders is the workspace
// brush: RGB(41,58,86) in the blue style, whatever the workspace colour (the
// mini-frame border colour there), and the workspace colour in the others.
TEST_F(FlatLookVS2012Blue, WorkspaceIsTheWorkspaceBrush) {
    for (int nStyle : {QelVS2012Light, QelVS2012Dark, QelVS2012Blue}) {
        SCOPED_TRACE(nStyle);
        CQelPVisualManagerVS2012* pLook = InstallStyle(nStyle);
        ASSERT_TRUE(pLook != NULL);
        const COLORREF clrExpected = nStyle == QelVS2012Blue ? RGB(41, 58, 86) : pLook->m_clrWorkspace;
        if (nStyle == QelVS2012Blue) ASSERT_NE(Rgb(clrExpected), Rgb(pLook->m_clrWorkspace));
        DibCanvas canvas(30, 20, kUntouched);
        pLook->OnFillPatternBackground(&canvas.cdc(), CRect(0, 0, 30, 20), NULL);
        EXPECT_EQ(30 * 20, canvas.Count(clrExpected)) << Rgb(canvas.Pixel(5, 5));
    }
}

// The strips that hold auto-hide buttons: in the blue style the VS2010 rule,
// which fills them through the workspace fill, so they are the workspace
// brush; in the other styles the theme face of the bars.
TEST_F(FlatLookVS2012Blue, AutoHideStripsOfTheBlueStyleAreTheWorkspace) {
    CQelPAutoHideDockBar dockBar;
    CQelPAutoHideToolBar toolBar;
    CQelPBaseControlBar* bars[] = {&dockBar, &toolBar};
    const CRect rect(0, 0, 40, 24);
    for (int nStyle : {QelVS2012Light, QelVS2012Blue}) {
        CQelPVisualManagerVS2012* pLook = InstallStyle(nStyle);
        ASSERT_TRUE(pLook != NULL);
        const COLORREF clrExpected =
            nStyle == QelVS2012Blue ? RGB(41, 58, 86) : BrushColor(g_QelGlobalData.brThemeFace);
        for (CQelPBaseControlBar* pBar : bars) {
            SCOPED_TRACE(testing::Message() << "style " << nStyle << ", " << pBar->GetRuntimeClass()->m_lpszClassName);
            DibCanvas canvas(40, 24, kUntouched);
            pLook->OnFillBarBackground(&canvas.cdc(), pBar, rect, rect, FALSE);
            EXPECT_EQ(40 * 24, canvas.Count(clrExpected)) << Rgb(canvas.Pixel(20, 12));
        }
    }
}

// The glyph of a docking caption button: in the blue style the XP look's
// (its variant by the button's fill: a hot pushed button's glyph for the
// pressed highlight, dark on the blue style's pale yellow), in the other
// styles the look's own (white on an active caption and for a hot pushed
// button of a light style).
TEST_F(FlatLookVS2012Blue, CaptionButtonGlyphsOfTheBlueStyleAreTheXPLooks) {
    for (int nStyle : {QelVS2012Light, QelVS2012Blue}) {
        CQelPVisualManagerVS2012* pLook = InstallStyle(nStyle);
        ASSERT_TRUE(pLook != NULL);
        for (BOOL bActive : {TRUE, FALSE}) {
            for (BOOL bPushed : {FALSE, TRUE}) {
                SCOPED_TRACE(testing::Message() << "style " << nStyle << (bActive ? ", active" : ", inactive")
                                                << (bPushed ? ", hot and pushed" : ""));
                CQelPCaptionButton button(HTCLOSE);
                button.m_bPushed = button.m_bFocused = bPushed;
                DibCanvas look(30, 30, kUntouched), xp(30, 30, kUntouched);
                pLook->OnDrawCaptionButtonIcon(&look.cdc(), &button, CQelPMenuImages::IdClose, bActive, FALSE,
                                               CPoint(5, 5));
                pLook->CQelPVisualManagerXP::OnDrawCaptionButtonIcon(&xp.cdc(), &button, CQelPMenuImages::IdClose,
                                                                     bActive, FALSE, CPoint(5, 5));
                ASSERT_GT(look.CountOther(kUntouched), 0);
                DibCanvas own(30, 30, kUntouched);
                CQelPMenuImages::Draw(&own.cdc(), CQelPMenuImages::IdClose, CPoint(5, 5),
                                      bActive || bPushed ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageBlack);
                EXPECT_TRUE(look.SameColors(nStyle == QelVS2012Blue ? xp : own));
                if (nStyle == QelVS2012Blue && bPushed && !bActive) EXPECT_FALSE(xp.SameColors(own));
            }
        }
    }
}

// The image column of a checked item with an image: an item of the quick
// customize list (a customize-menu button) is framed twice in grey and, in
// the blue style, not filled; an ordinary item, and the toolbar's chevron,
// framed once in the pressed highlight (the border highlight in the blue
// style), and filled by the button interior in the blue style.
TEST_F(FlatLookVS2012Blue, QuickCustomizeListItemsHaveTheGreyDoubleFrame) {
    // The buttons' images are recorded in the command manager for the scope.
    ToolbarTestState state;
    const CRect rect(0, 0, 20, 20);
    for (int nStyle : {QelVS2012Light, QelVS2012Blue}) {
        CQelPVisualManagerVS2012* pLook = InstallStyle(nStyle);
        ASSERT_TRUE(pLook != NULL);
        CQelPCustomizeMenuButton listItem(100, NULL, 0, _T("Item"));
        CQelPToolbarMenuButton menuItem(101, NULL, 0, _T("Item"));
        CCustomizeButton chevron;
        chevron.SetImage(0);
        CQelPToolbarButton* buttons[] = {&listItem, &menuItem, &chevron};
        for (CQelPToolbarButton* pButton : buttons) {
            const BOOL bListItem = pButton == &listItem;
            SCOPED_TRACE(testing::Message()
                         << "style " << nStyle << ", " << pButton->GetRuntimeClass()->m_lpszClassName);
            pButton->m_nStyle = TBBS_CHECKED;
            ASSERT_GE(pButton->GetImage(), 0);
            DibCanvas frame(20, 20, kUntouched);
            pLook->OnDrawMenuImageRectBorder(&frame.cdc(), pButton, rect, CQelPVisualManager::ButtonsIsRegular);
            const COLORREF clrSingle = nStyle == QelVS2012Blue ? pLook->clrHighlightBorder : pLook->clrHighlightPressed;
            EXPECT_RGB(bListItem ? RGB(113, 113, 113) : clrSingle, frame.Pixel(0, 10));
            EXPECT_RGB(bListItem ? RGB(113, 113, 113) : kUntouched, frame.Pixel(1, 10));

            DibCanvas fill(20, 20, kUntouched);
            pLook->OnFillMenuImageRect(&fill.cdc(), pButton, rect, CQelPVisualManager::ButtonsIsRegular);
            if (nStyle == QelVS2012Blue && !bListItem) {
                EXPECT_GT(fill.CountOther(kUntouched), 0) << "filled by the button interior";
            } else {
                EXPECT_EQ(0, fill.CountOther(kUntouched)) << "not filled";
            }
        }
    }
}

}  // namespace vs2012blue
