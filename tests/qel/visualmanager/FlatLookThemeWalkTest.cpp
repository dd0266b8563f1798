// The planner views, the calendar, a gauge, the tiles' colours and a
// property sheet's header in every theme of the flat line, selected as the
// application selects them (its theme number): each element changes pixels
// of a canvas filled with RGB(1,2,3), at 32 bits per pixel, at 8 and in
// high contrast.
#include <afxdlgs.h>
#include <afxwin.h>
#include <afxwinstate.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CQelPCalendar.h"
#include "CQelPCircularGaugeImpl.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPPropertySheet.h"
#include "CQelPWinApp.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelPWinUITilesColors.h"
#include "TestWindow.h"

using namespace flatlook;

void AfxSetAppObject(CWinApp* pApp);

namespace {

// The flat themes and the looks below them, by the application's numbers.
const int kWalkThemes[] = {1, 2, 3, 4, 10, 11, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

// Gives the process its application and thread objects back.
struct WalkAppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    ~WalkAppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
    }
};

class WalkApp : public CQelPWinApp {
public:
    WalkApp() : CQelPWinApp(TRUE) {}
};

class WalkPage : public CQelPPropertyPage {
public:
    explicit WalkPage(const wchar_t* caption) : tmpl_(caption, 160, 90, WS_CHILD | DS_CONTROL) {
        ConstructIndirect(tmpl_.get(), caption);
    }

private:
    DialogTemplate tmpl_;
};

// How many pixels of a fresh canvas an element changed.
template <class Draw>
int ChangedPixels(int cx, int cy, Draw draw) {
    DibCanvas canvas(cx, cy, kUntouched);
    draw(&canvas.cdc());
    ::GdiFlush();
    return canvas.CountOther(kUntouched);
}

class FlatLookThemeWalk : public FlatLookTest {
protected:
    void WalkAt(int nBitsPerPixel, BOOL bHighContrast) {
        ScopedDisplay display(nBitsPerPixel, bHighContrast);
        WalkAppScope appScope;
        WalkApp app;
        PopupHost host(0, 0, 640, 480);
        CQelPPlannerManagerCtrl planner;
        ASSERT_TRUE(planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 1));
        CQelPCalendar calendar;
        ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 300, 300, 480), &host, 2));
        calendar.EnableVisualManagerStyle(TRUE);
        for (int nTheme : kWalkThemes) {
            app.ApplyThemeByNumber(nTheme);
            CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
            ASSERT_TRUE(pLook != NULL);
            const std::string at = "theme " + std::to_string(nTheme) + ", " + std::to_string(nBitsPerPixel) + " bpp" +
                                   (bHighContrast ? ", high contrast" : "");
            for (int nType : {QelPlannerViewDay, QelPlannerViewWeek, QelPlannerViewMonth}) {
                CQelPPlannerView* pView = planner.GetView(nType);
                if (pView->GetPlanner() == NULL) pView->OnActivate(&planner, NULL);
                const CRect rect(0, 0, 40, 20);
                EXPECT_GT(ChangedPixels(40, 20,
                                        [&](CDC* pDC) {
                                            pLook->OnFillPlannerCaption(pDC, pView, rect, TRUE, TRUE, FALSE, TRUE);
                                        }),
                          0)
                    << "caption of view " << nType << ", " << at;
                EXPECT_GT(ChangedPixels(40, 20, [&](CDC* pDC) { pLook->OnFillPlannerCell(pDC, pView, rect, TRUE); }), 0)
                    << "cell of view " << nType << ", " << at;
                EXPECT_GT(ChangedPixels(40, 20, [&](CDC* pDC) { pLook->OnDrawPlannerHeader(pDC, pView, rect); }), 0)
                    << "header of view " << nType << ", " << at;
            }
            EXPECT_GT(ChangedPixels(300, 180,
                                    [&](CDC* pDC) {
                                        calendar.SendMessage(WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), PRF_CLIENT);
                                    }),
                      0)
                << "calendar, " << at;
            EXPECT_GT(ChangedPixels(120, 120,
                                    [&](CDC* pDC) {
                                        CQelPCircularGaugeImpl gauge;
                                        gauge.SetRect(CQelPRect(0, 0, 120, 120));
                                        gauge.SetColors(5);
                                        CQelPGraphicsManagerGDI gm(pDC, FALSE);
                                        gauge.OnDraw(&gm, gauge.GetRect(), 3);
                                        gm.EndDraw();
                                    }),
                      0)
                << "gauge, " << at;
            EXPECT_GT(ChangedPixels(40, 40,
                                    [&](CDC* pDC) {
                                        QelPWinUITilesColors colors;
                                        pLook->GetWinUITilesColors(colors);
                                        CQelPGraphicsManagerGDI gm(pDC, FALSE);
                                        gm.FillRectangle(CQelPRect(0, 0, 40, 40), colors.brBackground);
                                        gm.FillRectangle(CQelPRect(10, 10, 30, 30), colors.brTileFill);
                                        gm.EndDraw();
                                    }),
                      0)
                << "tiles, " << at;
            WalkPage p0(L"One"), p1(L"Two");
            CQelPPropertySheet sheet(L"Wizard");
            sheet.SetLook(6);
            sheet.EnableThemedDrawing(TRUE);
            sheet.AddPage(&p0);
            sheet.AddPage(&p1);
            ASSERT_TRUE(sheet.Create());
            CRect rectClient;
            sheet.GetClientRect(&rectClient);
            EXPECT_GT(ChangedPixels(rectClient.Width(), sheet.HeaderHeight + 4,
                                    [&](CDC* pDC) { sheet.SendMessage(WM_ERASEBKGND, (WPARAM)pDC->GetSafeHdc(), 0); }),
                      0)
                << "property sheet header, " << at;
            sheet.DestroyWindow();
        }
        calendar.DestroyWindow();
        planner.DestroyWindow();
    }
};

TEST_F(FlatLookThemeWalk, AtThirtyTwoBits) { WalkAt(32, FALSE); }

TEST_F(FlatLookThemeWalk, AtEightBits) { WalkAt(8, FALSE); }

TEST_F(FlatLookThemeWalk, InHighContrast) { WalkAt(32, TRUE); }

}  // namespace
