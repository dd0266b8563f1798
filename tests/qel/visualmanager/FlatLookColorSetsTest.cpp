// The colour sets the flat looks hand to the calendar, visual objects,
// gauges and tiles, the frame border of the 2013 look's dark-gray style and
// the separator a property sheet draws under its header band: the console's
// theme 25 (the 2016 look, style 0) with a real calendar and property sheet,
// the 2016 black style, the 2003 look under a themed Windows scheme, and the
// low-colour and high-contrast fallbacks.
#include <afxdlgs.h>

#include <algorithm>

#include "CQelPCalendar.h"
#include "CQelPPropertySheet.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2010.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelCalendarColors.h"
#include "QelGaugeColorScheme.h"
#include "QelPWinUITilesColors.h"
#include "QelVisualObjectColors.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

const COLORREF kFace25 = RGB(230, 230, 230);
const COLORREF kText25 = RGB(70, 70, 70);
const COLORREF kHilite25 = RGB(253, 253, 253);
const COLORREF kDkShadow25 = RGB(171, 171, 171);
const COLORREF kShadow25 = RGB(205, 205, 205);
const COLORREF kLight25 = RGB(241, 241, 241);
const COLORREF kAccent25 = RGB(43, 87, 154);
const COLORREF kAccentText25 = RGB(13, 100, 200);

// A calendar window in a visible host.
struct CalendarHost {
    CalendarHost() : host(0, 0, 400, 300) { calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1); }
    QelCalendarColors Colors() {
        QelCalendarColors colors;
        CQelPVisualManager::GetInstance()->GetCalendarColors(&calendar, colors);
        return colors;
    }
    PopupHost host;
    CQelPCalendar calendar;
};

// A Windows XP blue visual style: Wine has none.
class CalendarBlueScheme : public QelThemeColorSource {
public:
    int GetColorScheme() override { return 1; }
    BOOL IsThemeOpen(ThemeClass) override { return TRUE; }
    BOOL GetThemeColor(ThemeClass, int, int, int, COLORREF& clr) override {
        clr = RGB(120, 150, 200);
        return TRUE;
    }
    COLORREF GetThemeSysColor(ThemeClass, int nIndex) override { return ::GetSysColor(nIndex); }
};

#define EXPECT_SOLID(expected, brush) \
    do { \
        EXPECT_RGB(expected, (COLORREF)(brush).GetColor()); \
        EXPECT_EQ(0, (brush).GetGradientType()); \
    } while (0)

#define EXPECT_FACE_GRADIENT(brush) \
    do { \
        EXPECT_RGB(kFace25, (COLORREF)(brush).GetColor()); \
        EXPECT_RGB(kHilite25, (COLORREF)(brush).GetGradientColor()); \
        EXPECT_EQ(3, (brush).GetGradientType()); \
    } while (0)

TEST_F(Theme25Test, CalendarColours) {
    CalendarHost host;
    QelCalendarColors colors = host.Colors();
    EXPECT_RGB(kFace25, colors.clrCaption);
    EXPECT_RGB(kText25, colors.clrCaptionText);
    EXPECT_RGB(RGB(215, 226, 243), colors.clrSelected);
    EXPECT_RGB(RGB(0, 0, 0), colors.clrSelectedText);
    EXPECT_RGB(kAccentText25, colors.clrTodayBorder);
    EXPECT_EQ(QelNoColor, colors.clrBackground);  // no inner area of its own

    host.calendar.EnableVisualManagerStyle(TRUE);
    colors = host.Colors();
    EXPECT_RGB(kHilite25, colors.clrBackground);
    EXPECT_RGB(kText25, colors.clrText);
    EXPECT_RGB(RGB(213, 213, 213), colors.clrLine);

    host.calendar.EnableWindow(FALSE);
    colors = host.Colors();
    EXPECT_RGB(g_QelGlobalData.clrGrayedText, colors.clrCaptionText);
    EXPECT_RGB(g_QelGlobalData.clrGrayedText, colors.clrSelectedText);
    EXPECT_RGB(g_QelGlobalData.clrGrayedText, colors.clrText);
    EXPECT_RGB(kShadow25, colors.clrLine);
    EXPECT_RGB(kFace25, colors.clrCaption);
}

TEST_F(FlatLookTest, TheBlackStyleSelectsCalendarDaysInTheAccent) {
    ASSERT_TRUE(SelectTheme2016(3) != NULL);
    CalendarHost host;
    const QelCalendarColors colors = host.Colors();
    EXPECT_RGB(RGB(0, 122, 204), colors.clrSelected);
    EXPECT_RGB(RGB(255, 255, 255), colors.clrSelectedText);
}

TEST_F(FlatLookTest, The2003CalendarUnderAThemedScheme) {
    CalendarBlueScheme scheme;
    CQelPVisualManager2003::m_pThemeColorSource = &scheme;
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ASSERT_TRUE(pLook != NULL);
    ASSERT_TRUE(pLook->bThemedColorScheme);
    CalendarHost host;
    QelCalendarColors colors = host.Colors();
    EXPECT_RGB(pLook->clrBarGradientDark, colors.clrCaption);
    EXPECT_RGB(g_QelGlobalData.clrThemeText, colors.clrCaptionText);
    EXPECT_RGB(RGB(251, 230, 148), colors.clrSelected);
    EXPECT_RGB(g_QelGlobalData.clrThemeText, colors.clrSelectedText);
    EXPECT_RGB(RGB(187, 85, 3), colors.clrTodayBorder);
    EXPECT_EQ(QelNoColor, colors.clrLine);

    // A disabled calendar keeps its caption fill, its texts turn grey.
    host.calendar.EnableVisualManagerStyle(TRUE);
    host.calendar.EnableWindow(FALSE);
    colors = host.Colors();
    EXPECT_RGB(pLook->clrBarGradientDark, colors.clrCaption);
    EXPECT_RGB(g_QelGlobalData.clrGrayedText, colors.clrCaptionText);
    EXPECT_RGB(g_QelGlobalData.clrGrayedText, colors.clrSelectedText);
    EXPECT_RGB(g_QelGlobalData.clrGrayedText, colors.clrText);
    EXPECT_RGB(g_QelGlobalData.clrBtnLight, colors.clrLine);
    EXPECT_RGB(g_QelGlobalData.clrThemeFace, colors.clrBackground);
}

TEST_F(Theme25Test, VisualObjectColours) {
    QelVisualObjectColors colors;
    m_pLook->GetVisualObjectColors(colors);
    EXPECT_EQ(CQelPColor(kText25), colors.clrForeground);
    EXPECT_EQ(CQelPColor(kHilite25), colors.clrBackground);
    EXPECT_EQ(CQelPColor(kDkShadow25), colors.clrText);
    EXPECT_EQ(CQelPColor(kHilite25), colors.clrBackgroundSolid);
    EXPECT_NEAR(253.0 / 255.0, colors.clrBackground.r, 1e-6);
    EXPECT_DOUBLE_EQ(1.0, colors.clrForeground.a);
    EXPECT_DOUBLE_EQ(0.08, colors.dblShade);
}

TEST_F(Theme25Test, GaugeColourSchemes) {
    QelGaugeColorScheme circular(5);
    m_pLook->GetGaugeColorScheme(circular);
    EXPECT_SOLID(kAccent25, circular.brPointer);
    EXPECT_SOLID(kAccentText25, circular.brPointerOutline);
    EXPECT_SOLID(kText25, circular.brText);
    EXPECT_FACE_GRADIENT(circular.brFrame);
    EXPECT_SOLID(kDkShadow25, circular.brFrameOutline);
    EXPECT_SOLID(kHilite25, circular.brFill);
    EXPECT_SOLID(kLight25, circular.brCap);
    EXPECT_SOLID(kDkShadow25, circular.brCapOutline);
    EXPECT_FACE_GRADIENT(circular.brTickMark);
    EXPECT_SOLID(kDkShadow25, circular.brTickMarkOutline);

    QelLinearGaugeColorScheme linear(5);
    m_pLook->GetLinearGaugeColorScheme(linear);
    EXPECT_SOLID(kAccent25, linear.brPointer);
    EXPECT_SOLID(kAccentText25, linear.brPointerOutline);
    EXPECT_SOLID(kText25, linear.brText);
    EXPECT_FACE_GRADIENT(linear.brFrame);
    EXPECT_SOLID(kDkShadow25, linear.brFrameOutline);
    EXPECT_SOLID(kHilite25, linear.brFill);
    EXPECT_FACE_GRADIENT(linear.brTickMark);
    EXPECT_SOLID(kDkShadow25, linear.brTickMarkOutline);
}

TEST_F(Theme25Test, TilesColours) {
    QelPWinUITilesColors colors;
    m_pLook->GetWinUITilesColors(colors);
    EXPECT_RGB(kLight25, (COLORREF)colors.brBackground.GetColor());
    EXPECT_RGB(kShadow25, (COLORREF)colors.brOutline.GetColor());
    EXPECT_RGB(kFace25, (COLORREF)colors.brTileFill.GetColor());
    EXPECT_RGB(kShadow25, (COLORREF)colors.clrTileBorder);
    EXPECT_RGB(kText25, (COLORREF)colors.clrTileText);
    EXPECT_RGB(m_pLook->clrHighlightBorder, (COLORREF)colors.clrTileBorderHot);
    EXPECT_RGB(m_pLook->clrHighlightGradientDark, (COLORREF)colors.brTileHotFill.GetColor());
    EXPECT_RGB(m_pLook->clrHighlightGradientLight, (COLORREF)colors.brTileHotFill.GetGradientColor());
    EXPECT_EQ(1, colors.brTileHotFill.GetGradientType());
    // The caption texts: the backstage large-label colour, the accent.
    EXPECT_RGB(kAccent25, (COLORREF)colors.clrCaptionText);
}

// The 2013 look's dark-gray style (theme 21) frames active windows in the
// dark shadow.
TEST_F(FlatLookTest, TheDarkGrayStyleFrameBorder) {
    CQelPVisualManager2013::m_Style2013 = Qel2013DarkGray;
    CQelPVisualManager2013* pLook =
        static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    ASSERT_TRUE(pLook != NULL);
    EXPECT_RGB(RGB(171, 171, 171), pLook->GetFrameBorderColor(TRUE));
    EXPECT_RGB(RGB(131, 131, 131), pLook->GetFrameBorderColor(FALSE));
    // The white style keeps the VS2012 answer: the accent text.
    CQelPVisualManager2013::SetStyle(Qel2013White);
    EXPECT_RGB(pLook->m_clrAccentText, pLook->GetFrameBorderColor(TRUE));
}

class SheetPage : public CQelPPropertyPage {
public:
    explicit SheetPage(const wchar_t* caption) : tmpl_(caption, 160, 90, WS_CHILD | DS_CONTROL) {
        ConstructIndirect(tmpl_.get(), caption);
    }

private:
    DialogTemplate tmpl_;
};

// The rows below the header band of a wizard sheet drawn in the look: the
// row just below the band and the one after it.
struct SheetSeparator {
    COLORREF first;
    COLORREF second;
};

SheetSeparator DrawSheetSeparator() {
    SheetPage p0(L"One"), p1(L"Two");
    CQelPPropertySheet sheet(L"Wizard");
    sheet.SetLook(6);
    sheet.EnableThemedDrawing(TRUE);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    if (!sheet.Create()) return {QelNoColor, QelNoColor};
    CRect rectClient;
    sheet.GetClientRect(&rectClient);
    DibCanvas canvas(rectClient.Width(), std::max((int)rectClient.Height(), sheet.HeaderHeight + 4), kUntouched);
    sheet.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
    const int x = rectClient.Width() / 2;
    const SheetSeparator lines = {canvas.Pixel(x, sheet.HeaderHeight), canvas.Pixel(x, sheet.HeaderHeight + 1)};
    sheet.DestroyWindow();
    return lines;
}

TEST_F(Theme25Test, APropertySheetDrawsOneSeparatorUnderItsHeader) {
    int nKind = 1;
    DibCanvas canvas(20, 10, kUntouched);
    m_pLook->OnErasePropertySheetBackground(&canvas.cdc(), NULL, CRect(0, 0, 20, 10), nKind);
    EXPECT_EQ(2, nKind);
    const SheetSeparator lines = DrawSheetSeparator();
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, lines.second);
    EXPECT_NE(g_QelGlobalData.clrThemeShadow, lines.first);
}

TEST_F(FlatLookTest, TheVS2010LookAsksForOneSeparatorAndTheBaseLookForTwo) {
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2010));
    ASSERT_TRUE(pLook != NULL);
    int nKind = 1;
    DibCanvas canvas(20, 10, kUntouched);
    pLook->OnErasePropertySheetBackground(&canvas.cdc(), NULL, CRect(0, 0, 20, 10), nKind);
    EXPECT_EQ(2, nKind);
    EXPECT_EQ(20 * 10, canvas.Count(g_QelGlobalData.clrThemeFace));

    pLook = Install(RUNTIME_CLASS(CQelPVisualManager));
    ASSERT_TRUE(pLook != NULL);
    const SheetSeparator lines = DrawSheetSeparator();
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, lines.first);
    EXPECT_RGB(g_QelGlobalData.clrThemeLight, lines.second);
}

// At 8 bits per pixel and in high contrast every colour set is the VS2010
// look's, the 2003 tiles set the XP look's.
class FlatLookColorSetsFallback : public FlatLookTest {
protected:
    void ExpectFallbacks(int nBitsPerPixel, BOOL bHighContrast) {
        ScopedDisplay display(nBitsPerPixel, bHighContrast);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        ASSERT_TRUE(pLook != NULL);
        typedef CQelPVisualManagerVS2010 Below;
        CalendarHost host;
        for (BOOL bInner : {FALSE, TRUE}) {
            host.calendar.EnableVisualManagerStyle(bInner);
            QelCalendarColors a, b;
            pLook->GetCalendarColors(&host.calendar, a);
            pLook->Below::GetCalendarColors(&host.calendar, b);
            EXPECT_EQ(0, memcmp(&a, &b, sizeof(a))) << "calendar " << bInner;
        }
        QelVisualObjectColors oa, ob;
        pLook->GetVisualObjectColors(oa);
        pLook->Below::GetVisualObjectColors(ob);
        EXPECT_EQ(ob.clrForeground, oa.clrForeground);
        EXPECT_EQ(ob.clrBackground, oa.clrBackground);
        EXPECT_EQ(ob.clrText, oa.clrText);
        EXPECT_EQ(ob.clrBackgroundSolid, oa.clrBackgroundSolid);
        EXPECT_EQ(ob.dblShade, oa.dblShade);

        QelGaugeColorScheme ga(5), gb(5);
        pLook->GetGaugeColorScheme(ga);
        pLook->Below::GetGaugeColorScheme(gb);
        const CQelPBrush* pa[] = {&ga.brPointer,      &ga.brPointerOutline, &ga.brText, &ga.brFrame,
                                  &ga.brFrameOutline, &ga.brFill,           &ga.brCap,  &ga.brCapOutline,
                                  &ga.brTickMark,     &ga.brTickMarkOutline};
        const CQelPBrush* pb[] = {&gb.brPointer,      &gb.brPointerOutline, &gb.brText, &gb.brFrame,
                                  &gb.brFrameOutline, &gb.brFill,           &gb.brCap,  &gb.brCapOutline,
                                  &gb.brTickMark,     &gb.brTickMarkOutline};
        for (size_t i = 0; i < sizeof(pa) / sizeof(pa[0]); i++) {
            EXPECT_EQ(pb[i]->GetColor(), pa[i]->GetColor()) << "gauge brush " << i;
            EXPECT_EQ(pb[i]->GetGradientColor(), pa[i]->GetGradientColor()) << "gauge brush " << i;
        }
        QelLinearGaugeColorScheme la(5), lb(5);
        pLook->GetLinearGaugeColorScheme(la);
        pLook->Below::GetLinearGaugeColorScheme(lb);
        EXPECT_EQ(lb.brPointer.GetColor(), la.brPointer.GetColor());
        EXPECT_EQ(lb.brFill.GetColor(), la.brFill.GetColor());
        EXPECT_EQ(lb.brTickMarkOutline.GetColor(), la.brTickMarkOutline.GetColor());

        QelPWinUITilesColors ta, tb;
        pLook->GetWinUITilesColors(ta);
        pLook->CQelPVisualManagerXP::GetWinUITilesColors(tb);
        EXPECT_EQ(tb.brBackground.GetColor(), ta.brBackground.GetColor());
        EXPECT_EQ(tb.brTileHotFill.GetColor(), ta.brTileHotFill.GetColor());
        EXPECT_EQ(tb.clrTileBorderHot, ta.clrTileBorderHot);
        EXPECT_EQ(pLook->CQelPVisualManagerVS2012::GetFrameBorderColor(TRUE), pLook->GetFrameBorderColor(TRUE));
    }
};

TEST_F(FlatLookColorSetsFallback, AtEightBits) { ExpectFallbacks(8, FALSE); }

TEST_F(FlatLookColorSetsFallback, InHighContrast) { ExpectFallbacks(32, TRUE); }

}  // namespace
