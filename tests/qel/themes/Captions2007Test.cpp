// The Office 2007 look's captions from a fixture style (FIX_CAPTIONS):
// docking captions in the system's caption colours, caption bars and their
// buttons' texts, the outlook bar's scroll buttons, their frames and its
// caption's text, the tasks pane's scroll buttons; and the inherited drawing
// outside the bitmap look.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>

#include "CQelPCaptionBar.h"
#include "CQelPDockingControlBar.h"
#include "CQelPDrawManager.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPToolBar.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

const int kOutlookPageCp = 81;  // four frames 2 high
const int kTaskScrollCp = 82;   // two frames

const COLORREF kCaptionBarTextCp = RGB(110, 0, 0);
const COLORREF kCaptionBarTextMessageCp = RGB(111, 0, 0);
const COLORREF kBottomLineCp = RGB(113, 0, 0);
const COLORREF kOutlookCaptionTextCp = RGB(114, 0, 0);
const COLORREF kPageTextCp[3] = {RGB(115, 0, 0), RGB(116, 0, 0), RGB(117, 0, 0)};
const COLORREF kMenuTextCp = RGB(118, 0, 0);
const COLORREF kMenuBarTextCp = RGB(119, 0, 0);
const COLORREF kSentinelCp = RGB(1, 2, 3);

// A caption bar whose message-bar mode a test sets.
class ModeCaptionBarCp : public CQelPCaptionBar {
public:
    void SetMessageBarMode(BOOL bSet) { m_bIsMessageBarMode = bSet; }
};

// A mini frame holding the bar a test gives it.
class BarMiniFrameCp : public CQelPMiniFrameWnd {
public:
    explicit BarMiniFrameCp(CQelPBaseControlBar* pBar) : m_pBar(pBar) {}
    CQelPBaseControlBar* GetControlBar() const override { return m_pBar; }

private:
    CQelPBaseControlBar* m_pBar;
};

}  // namespace

class Captions2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    Captions2007() : FixtureStyle2007Test(L"FIX_CAPTIONS") {}
};

// A docking caption: an outline in the face colour open at the bottom, and
// inside it, two pixels further down, the active caption colour darkening to
// 95 % of it, or the inactive one from 115 % of it; the caption text colour
// of the state.
TEST_F(Captions2007, DockingCaptionOutlineAndGradient) {
    DisplayRecordScope display;
    QelGlobalData& gd = g_QelGlobalData;
    gd.clrThemeFace = RGB(10, 20, 30);
    gd.clrActiveCaption = RGB(200, 100, 0);
    gd.clrInactiveCaption = RGB(100, 50, 0);
    gd.clrCaptionText = RGB(1, 1, 1);
    gd.clrInactiveCaptionText = RGB(2, 2, 2);
    CQelPDockingControlBar bar;
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        DibCanvas canvas(40, 24, kSentinelCp);
        EXPECT_EQ(bActive ? RGB(1, 1, 1) : RGB(2, 2, 2),
                  m_look.OnFillDockingBarCaption(&canvas.cdc(), &bar, bActive, CRect(0, 0, 40, 16), CRect()));
        EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(0, 8)) << "left edge";
        EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(20, 0)) << "top edge";
        EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(39, 8)) << "right edge";
        EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(0, 17)) << "two pixels below";
        EXPECT_EQ(kSentinelCp, canvas.Pixel(0, 19));
        EXPECT_EQ(kSentinelCp, canvas.Pixel(20, 18)) << "open at the bottom";
        // The gradient runs up from (a step short of) its start colour at the
        // bottom row to its finish colour at the top: active from 200 to 190
        // (95 %), inactive from 115 (115 %) to 100; never back.
        const int nBottom = bActive ? 200 : 115, nTop = bActive ? 190 : 100;
        EXPECT_NEAR(nBottom, GetRValue(canvas.Pixel(20, 17)), 1);
        EXPECT_NEAR(nTop, GetRValue(canvas.Pixel(20, 1)), 1);
        for (int y = 1; y < 17; y++) {
            const COLORREF clr = canvas.Pixel(20, y), clrBelow = canvas.Pixel(20, y + 1);
            EXPECT_EQ(0, GetBValue(clr)) << y;
            EXPECT_LE(GetRValue(clr), GetRValue(clrBelow)) << y;
        }
    }
}

// Caption bars: the message bar's text colour or the normal one; a message
// bar's button that is not highlighted answers the menu bar's text colour
// for a system button, else the menu's.
TEST_F(Captions2007, CaptionBarTexts) {
    ModeCaptionBarCp bar;
    bar.SetMessageBarMode(FALSE);
    EXPECT_EQ(kCaptionBarTextCp, m_look.GetCaptionBarTextColor(&bar));
    bar.SetMessageBarMode(TRUE);
    EXPECT_EQ(kCaptionBarTextMessageCp, m_look.GetCaptionBarTextColor(&bar));

    DibCanvas canvas(20, 20, kSentinelCp);
    EXPECT_EQ(kMenuBarTextCp, m_look.OnFillCaptionBarButton(&canvas.cdc(), &bar, CRect(0, 0, 20, 20), FALSE, FALSE,
                                                            FALSE, FALSE, TRUE));
    EXPECT_EQ(kMenuTextCp, m_look.OnFillCaptionBarButton(&canvas.cdc(), &bar, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE,
                                                         FALSE, FALSE));
    DibCanvas own(20, 20, kSentinelCp), inherited(20, 20, kSentinelCp);
    EXPECT_EQ(m_look.CQelPVisualManagerXP::OnFillCaptionBarButton(&inherited.cdc(), &bar, CRect(0, 0, 20, 20), FALSE,
                                                                  TRUE, FALSE, FALSE, TRUE),
              m_look.OnFillCaptionBarButton(&own.cdc(), &bar, CRect(0, 0, 20, 20), FALSE, TRUE, FALSE, FALSE, TRUE));
    EXPECT_TRUE(own.SameColors(inherited)) << "a highlighted button is the XP one";
}

// A caption bar without a colour of its own: framed in the theme's dark
// shadow, filled upwards from the face colour to white.
TEST_F(Captions2007, CaptionBarBackgroundWithoutItsOwnColour) {
    DisplayRecordScope display;
    g_QelGlobalData.clrThemeFace = RGB(0, 0, 100);
    g_QelGlobalData.clrThemeDkShadow = RGB(7, 8, 9);
    ModeCaptionBarCp bar;
    bar.m_clrBarBackground = QelNoColor;
    DibCanvas canvas(40, 40, kSentinelCp);
    m_look.OnDrawCaptionBarBackground(&canvas.cdc(), &bar, CRect(0, 0, 40, 40));
    for (const CPoint& pt : {CPoint(0, 20), CPoint(39, 20), CPoint(20, 0), CPoint(20, 39)})
        EXPECT_EQ(RGB(7, 8, 9), canvas.Pixel(pt.x, pt.y)) << pt.x << ", " << pt.y;
    // From the face colour at the bottom up to white at the top.
    const COLORREF clrTop = canvas.Pixel(20, 1), clrBottom = canvas.Pixel(20, 38);
    EXPECT_LT(GetRValue(clrBottom), 40) << "the face colour below";
    EXPECT_GT(GetRValue(clrTop), 215) << "white above";
}

// The outlook bar's scroll buttons: the page button image by state (3
// pressed and highlighted, 2 pressed, 1 highlighted, 0), the text colour
// pressed, highlighted or normal; the frame in the button highlight and the
// bottom line colours; the caption's text colour.
TEST_F(Captions2007, OutlookScrollButtonsAndCaption) {
    struct Case {
        BOOL bHighlighted, bPressed;
        int nFrame, nText;
    };
    const Case cases[] = {{FALSE, FALSE, 0, 0}, {TRUE, FALSE, 1, 1}, {FALSE, TRUE, 2, 2}, {TRUE, TRUE, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nFrame);
        DibCanvas canvas(20, 10, kSentinelCp);
        COLORREF clrText = QelNoColor;
        EXPECT_EQ(kPageTextCp[c.nText], m_look.OnFillOutlookScrollButton(&canvas.cdc(), CRect(0, 0, 20, 10),
                                                                         c.bHighlighted, c.bPressed, clrText));
        EXPECT_EQ(kPageTextCp[c.nText], clrText);
        EXPECT_EQ(c.nFrame, FixtureFrameOf(kOutlookPageCp, 1, canvas.Pixel(10, 5)));
    }

    DibCanvas frame(20, 10, kSentinelCp);
    CRect rect(0, 0, 20, 10);
    m_look.OnDrawOutlookScrollButtonBorder(&frame.cdc(), rect, FALSE, FALSE);
    EXPECT_EQ(g_QelGlobalData.clrBtnHilite, frame.Pixel(0, 5));
    EXPECT_EQ(g_QelGlobalData.clrBtnHilite, frame.Pixel(10, 0));
    EXPECT_EQ(kBottomLineCp, frame.Pixel(19, 5));
    EXPECT_EQ(kBottomLineCp, frame.Pixel(10, 9));

    DibCanvas caption(20, 10, kSentinelCp);
    COLORREF clrCaption = QelNoColor;
    m_look.OnFillOutlookCaption(&caption.cdc(), CRect(0, 0, 20, 10), clrCaption);
    EXPECT_EQ(kOutlookCaptionTextCp, clrCaption);
}

// The tasks pane's scroll button: its image one pixel higher than the
// rectangle, frame 1 when highlighted, else 0.
TEST_F(Captions2007, TasksPaneScrollButton) {
    for (BOOL bHighlighted : {FALSE, TRUE}) {
        SCOPED_TRACE(bHighlighted ? "highlighted" : "normal");
        DibCanvas canvas(20, 20, kSentinelCp);
        const RECT rect = {0, 5, 20, 15};
        m_look.OnDrawTasksPaneScrollButton(&canvas.cdc(), &rect, 1, 0, bHighlighted);
        EXPECT_EQ(bHighlighted ? 1 : 0, FixtureFrameOf(kTaskScrollCp, 1, canvas.Pixel(1, 4)));
        EXPECT_EQ(kSentinelCp, canvas.Pixel(1, 3));
        EXPECT_EQ(kSentinelCp, canvas.Pixel(1, 15));
    }
}

// The grid's header strips and group-by box in the theme's face colour (the
// row header's from one pixel down), the box and its title answering the
// theme's text colour; the alert window's caption text in the outlook bar's
// caption colour.
TEST_F(Captions2007, GridStripsAndAlertCaptionText) {
    DisplayRecordScope display;
    g_QelGlobalData.clrThemeFace = RGB(0, 90, 0);
    g_QelGlobalData.brThemeFace.DeleteObject();
    g_QelGlobalData.brThemeFace.CreateSolidBrush(RGB(0, 90, 0));
    g_QelGlobalData.clrThemeText = RGB(0, 0, 90);

    DibCanvas header(20, 10, kSentinelCp);
    m_look.OnFillGridHeaderBackground(NULL, &header.cdc(), CRect(0, 0, 20, 10));
    EXPECT_EQ(200, header.Count(RGB(0, 90, 0)));
    DibCanvas rowHeader(20, 10, kSentinelCp);
    m_look.OnFillGridRowHeaderBackground(NULL, &rowHeader.cdc(), CRect(0, 0, 20, 10));
    EXPECT_EQ(kSentinelCp, rowHeader.Pixel(5, 0));
    EXPECT_EQ(180, rowHeader.Count(RGB(0, 90, 0)));
    DibCanvas box(20, 10, kSentinelCp);
    EXPECT_EQ(RGB(0, 0, 90), m_look.OnFillGridGroupByBoxBackground(&box.cdc(), CRect(0, 0, 20, 10)));
    EXPECT_EQ(200, box.Count(RGB(0, 90, 0)));
    DibCanvas title(20, 10, kSentinelCp);
    EXPECT_EQ(RGB(0, 0, 90), m_look.OnFillGridGroupByBoxTitleBackground(&title.cdc(), CRect(0, 0, 20, 10)));
    EXPECT_EQ(0, title.CountOther(kSentinelCp));

    EXPECT_EQ(kOutlookCaptionTextCp, m_look.GetPopupWindowCaptionTextColor(NULL, TRUE));
}

// Outside the bitmap look each row is the inherited drawing.
TEST(Captions2007Fallback, OutsideTheBitmapLookTheInheritedDrawing) {
    CQelPDockingControlBar dockingBar;
    ModeCaptionBarCp captionBar;
    captionBar.SetMessageBarMode(TRUE);
    using Draw = std::function<COLORREF(CQelPVisualManager2003&, CDC*, BOOL)>;
    struct Row {
        const char* pszName;
        Draw draw;
    };
    const CRect rect(0, 0, 20, 20);
    const Row rows[] = {
        {"docking caption",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnFillDockingBarCaption(pDC, &dockingBar, TRUE, CRect(0, 0, 20, 14), CRect())
                         : look.CQelPVisualManager2003::OnFillDockingBarCaption(pDC, &dockingBar, TRUE,
                                                                                CRect(0, 0, 20, 14), CRect());
         }},
        {"caption bar text",
         [&](CQelPVisualManager2003& look, CDC*, BOOL bOwn) {
             return bOwn ? look.GetCaptionBarTextColor(&captionBar)
                         : look.CQelPVisualManager2003::GetCaptionBarTextColor(&captionBar);
         }},
        {"caption bar background",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawCaptionBarBackground(pDC, &captionBar, rect)
                  : look.CQelPVisualManagerXP::OnDrawCaptionBarBackground(pDC, &captionBar, rect);
             return QelNoColor;
         }},
        {"caption bar button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnFillCaptionBarButton(pDC, &captionBar, rect, FALSE, FALSE, FALSE, FALSE, TRUE)
                         : look.CQelPVisualManagerXP::OnFillCaptionBarButton(pDC, &captionBar, rect, FALSE, FALSE,
                                                                             FALSE, FALSE, TRUE);
         }},
        {"outlook scroll button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             COLORREF clrText = QelNoColor;
             return bOwn ? look.OnFillOutlookScrollButton(pDC, rect, TRUE, FALSE, clrText)
                         : look.CQelPVisualManager2003::OnFillOutlookScrollButton(pDC, rect, TRUE, FALSE, clrText);
         }},
        {"outlook scroll border",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             CRect r = rect;
             bOwn ? look.OnDrawOutlookScrollButtonBorder(pDC, r, TRUE, FALSE)
                  : look.CQelPVisualManager2003::OnDrawOutlookScrollButtonBorder(pDC, r, TRUE, FALSE);
             return QelNoColor;
         }},
        {"outlook splitter",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawOutlookBarSplitter(pDC, rect)
                  : look.CQelPVisualManager2003::OnDrawOutlookBarSplitter(pDC, rect);
             return QelNoColor;
         }},
        {"outlook caption",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             COLORREF clrText = QelNoColor;
             bOwn ? look.OnFillOutlookCaption(pDC, rect, clrText)
                  : look.CQelPVisualManager2003::OnFillOutlookCaption(pDC, rect, clrText);
             return clrText;
         }},
        {"grid header strip",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnFillGridHeaderBackground(NULL, pDC, rect)
                  : look.CQelPVisualManager2003::OnFillGridHeaderBackground(NULL, pDC, rect);
             return QelNoColor;
         }},
        {"grid row header strip",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnFillGridRowHeaderBackground(NULL, pDC, rect)
                  : look.CQelPVisualManager2003::OnFillGridRowHeaderBackground(NULL, pDC, rect);
             return QelNoColor;
         }},
        {"group-by box",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnFillGridGroupByBoxBackground(pDC, rect)
                         : look.CQelPVisualManager2003::OnFillGridGroupByBoxBackground(pDC, rect);
         }},
        {"group-by box title",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnFillGridGroupByBoxTitleBackground(pDC, rect)
                         : look.CQelPVisualManager2003::OnFillGridGroupByBoxTitleBackground(pDC, rect);
         }},
        {"alert caption text",
         [&](CQelPVisualManager2003& look, CDC*, BOOL bOwn) {
             return bOwn ? look.GetPopupWindowCaptionTextColor(NULL, TRUE)
                         : look.CQelPVisualManager2003::GetPopupWindowCaptionTextColor(NULL, TRUE);
         }},
        {"tasks pane scroll button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             const RECT r = {0, 0, 20, 20};
             bOwn ? look.OnDrawTasksPaneScrollButton(pDC, &r, 1, 0, TRUE)
                  : look.CQelPVisualManager2003::OnDrawTasksPaneScrollButton(pDC, &r, 1, 0, TRUE);
             return QelNoColor;
         }},
    };

    ExpectInheritedDrawingOutsideBitmapLook(rows, L"FIX_CAPTIONS", kSentinelCp);
}

// A mini frame's caption: a floating toolbar's in the inactive caption
// colour with its text, active or not; another's like a docking caption (the
// active caption colour darkening to 95 % of it, or the inactive one from
// 115 % of it) with the caption text colour of the state.
TEST_F(Captions2007, MiniFrameCaptionsOfToolbarsAndOtherBars) {
    DisplayRecordScope display;
    QelGlobalData& gd = g_QelGlobalData;
    gd.clrActiveCaption = RGB(200, 100, 0);
    gd.clrInactiveCaption = RGB(100, 50, 0);
    gd.clrCaptionText = RGB(1, 1, 1);
    gd.clrInactiveCaptionText = RGB(2, 2, 2);
    gd.brInactiveCaption.DeleteObject();
    gd.brInactiveCaption.CreateSolidBrush(gd.clrInactiveCaption);
    CQelPToolBar toolBar;
    CQelPDockingControlBar pane;
    BarMiniFrameCp toolFrame(&toolBar), paneFrame(&pane);
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        DibCanvas tool(30, 20, kSentinelCp);
        EXPECT_EQ(RGB(2, 2, 2), m_look.OnFillMiniFrameCaption(&tool.cdc(), CRect(0, 0, 30, 20), &toolFrame, bActive));
        EXPECT_EQ(600, tool.Count(RGB(100, 50, 0)));

        DibCanvas other(30, 20, kSentinelCp);
        EXPECT_EQ(bActive ? RGB(1, 1, 1) : RGB(2, 2, 2),
                  m_look.OnFillMiniFrameCaption(&other.cdc(), CRect(0, 0, 30, 20), &paneFrame, bActive));
        // The vertical gradient between the two colours, in that order.
        DibCanvas expected(30, 20, kSentinelCp);
        const COLORREF clrFirst =
            bActive ? RGB(200, 100, 0) : CQelPDrawManager::ScaleColorPercent(RGB(100, 50, 0), 115);
        const COLORREF clrSecond =
            bActive ? CQelPDrawManager::ScaleColorPercent(RGB(200, 100, 0), 95) : RGB(100, 50, 0);
        CQelPDrawManager(expected.cdc()).FillGradient(CRect(0, 0, 30, 20), clrFirst, clrSecond, TRUE);
        EXPECT_TRUE(other.SameColors(expected));
        EXPECT_NE(other.Pixel(15, 0), other.Pixel(15, 19));
    }
}
