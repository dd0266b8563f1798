#include <afxdialog.h>

#include <algorithm>

#include "CQelPAppointment.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPBaseVisualCtrl.h"
#include "CQelPCaptionBar.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPCircularGaugeImpl.h"
#include "CQelPDialog.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGridRow.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPOutlookWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupWindow.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPTabWnd.h"
#include "CQelPTasksPane.h"
#include "CQelPToolBar.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPToolbarButton.h"
#include "DialogTemplate.h"
#include "MDITestFrames.h"
#include "TestRibbonBar.h"
#include "ThemeSweep.h"
#include "ThemeSweepFrame.h"

namespace {

// A docking pane of the frame; its window goes while the object is still a
// pane.
class SweepPane : public CQelPDockingControlBar {
public:
    ~SweepPane() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }
};

// A dialog with every control, its children drawn by the look.
class SweepDialog : public CQelPDialog {
public:
    SweepDialog() { EnableThemedDrawing(TRUE, TRUE); }
};

// A chart that draws the markers of one series highlighted while asked. The
// chart keeps no hot or selected series of its own: an application marks one
// through the marker drawing's highlighted flag, as this one does.
class SweepChart : public CQelPChartVisualObject {
public:
    void OnDrawMarker(CQelPGraphicsManager* pGM, const CQelPPoint& pt, const QelPChartFormatMarker& marker,
                      CQelPChartSeries* pSeries, int nIndex, BOOL bHighlighted) override {
        CQelPChartVisualObject::OnDrawMarker(pGM, pt, marker, pSeries, nIndex,
                                             bHighlighted || (m_pHot != NULL && pSeries == m_pHot));
    }
    CQelPChartSeries* m_pHot = NULL;
};

// A desktop alert that stays until the frame goes (no timer closes it).
class SweepAlert : public CQelPPopupWindow {};

}  // namespace

struct ThemeSweepFrame::Parts {
    MDIFrameHolder<DocumentFrame<>> frame{CRect(0, 0, 1000, 720)};
    std::unique_ptr<ThemeSweep> sweep;
    TestRibbonBar ribbon;
    CQelPRibbonMainButton mainButton;
    CQelPRibbonStatusBar status;
    CQelPToolBar toolbar;
    CQelPMenuBar menuBar;
    SweepPane panes[4];
    CQelPOutlookBar outlook;
    CQelPOutlookBarPane outlookPages[2];
    CQelPTasksPane tasks;
    CQelPCaptionBar caption;
    CQelPVisualContainerCtrl chartCtrl;
    CQelPVisualContainerCtrl gaugeCtrl;
    SweepDialog dialog;
    CQelPToolTipCtrl tooltip;
    HMENU hPopupMenu = NULL;
    HWND hwndPopupMenu = NULL;
    HWND hwndAlert = NULL;
    CQelPBaseRibbonElement* pRuleButton = NULL;
    CQelPDockingControlBar* pTabbedPanes = NULL;
    SweepChart* pChart = NULL;  // owned by the chart's container

    ~Parts() {
        if (::IsWindow(hwndPopupMenu)) ::DestroyWindow(hwndPopupMenu);
        if (::IsWindow(hwndAlert)) ::DestroyWindow(hwndAlert);
        if (hPopupMenu != NULL) ::DestroyMenu(hPopupMenu);
        if (tooltip.GetSafeHwnd() != NULL) tooltip.DestroyWindow();
        if (dialog.GetSafeHwnd() != NULL) dialog.DestroyWindow();
        mainButton.ClosePopupMenu();
        ribbon.SetApplicationButton(NULL);
        sweep.reset();
    }
};

ThemeSweepFrame::ThemeSweepFrame() : m_parts(new Parts) {
    Parts& p = *m_parts;
    if (!p.frame.IsMade()) {
        m_missing.push_back("MDI frame");
        return;
    }
    DocumentFrame<>* pFrame = p.frame.get();
    m_pFrame = pFrame;
    Add("MDI frame", pFrame);
    const DWORD dwChild = WS_CHILD | WS_VISIBLE;

    // The documents, the first holding the sweep, and their MDI tabs.
    CQelPMDIChildWnd* pFirst = pFrame->Make(L"one");
    pFrame->Make(L"two");
    if (pFirst == NULL) {
        m_missing.push_back("documents");
    } else {
        pFirst->MDIActivate();
        p.sweep.reset(new ThemeSweep(pFirst));
        Add("document with the sweep", pFirst);
        for (const ThemeSweep::Element& element : p.sweep->Elements()) Add(element.pszName, element.pWnd);
    }
    if (CQelPTabWnd* pTabs = MDITabGroup(pFrame, 0))
        Add("MDI tabs", pTabs);
    else
        m_missing.push_back("MDI tabs");

    // The ribbon: Home and a context category under its caption, the
    // application button with its menu, the quick access toolbar, key tips.
    if (p.ribbon.CreateIn(pFrame, CRect(0, 0, 980, 150))) {
        TestRibbonBar& ribbon = p.ribbon;
        ribbon.SetApplicationButton(&p.mainButton);
        p.mainButton.SetRect(CRect(0, 0, 40, 40));
        CQelPRibbonMainPanel* pMain = ribbon.AddMainCategory(L"File");
        pMain->Add(new CQelPRibbonButton(0x7101, L"Open"));
        pMain->Add(new CQelPRibbonButton(0x7102, L"Save"));
        CQelPRibbonCategory* pHome = ribbon.AddCategory(L"Home");
        pHome->SetKeys(L"H");
        CQelPRibbonPanel* pPanel = pHome->AddPanel(L"Rules");
        for (int i = 0; i < 3; i++) {
            CQelPRibbonButton* pButton = new CQelPRibbonButton(0x7110 + i, L"Rule");
            pButton->SetKeys(CString((wchar_t)(L'A' + i)));
            pPanel->Add(pButton);
            if (i == 0) p.pRuleButton = pButton;
        }
        ribbon.AddContextCaption(L"Table Tools", 5, 1);
        CQelPRibbonCategory* pDesign = ribbon.AddCategory(L"Design");
        pDesign->SetContextID(5);
        pDesign->SetVisible(TRUE);
        CList<UINT, UINT> lstQuick;
        lstQuick.AddTail(0x7110);
        lstQuick.AddTail(0x7111);
        ribbon.SetQuickAccessCommands(lstQuick);
        ribbon.RecalcLayout();
        Add("ribbon", &ribbon);
        if (ribbon.EnterKeyTipLevel(pHome, FALSE)) {
            int n = 0;
            for (INT_PTR i = 0; i < ribbon.GetKeyTips().GetSize(); i++) {
                CQelPRibbonKeyTip* pTip = ribbon.GetKeyTips()[i];
                if (pTip->GetSafeHwnd() == NULL || n++ > 0) continue;
                Add("key tip", pTip);
            }
            if (n == 0) m_missing.push_back("key tips");
        } else {
            m_missing.push_back("key tips");
        }
    } else {
        m_missing.push_back("ribbon");
    }
    if (p.status.CreateEx(0, AfxRegisterWndClass(0), _T(""), dwChild, 0, 640, 980, 22, pFrame->GetSafeHwnd(),
                          (HMENU)(UINT_PTR)0xE801))
        Add("ribbon status bar", &p.status);
    else
        m_missing.push_back("ribbon status bar");

    // A toolbar and a menu bar.
    if (p.toolbar.Create(pFrame, dwChild | CBRS_TOP, 0xE800)) {
        p.toolbar.InsertButton(new CQelPToolbarButton(0x7201, 0, L"New"));
        p.toolbar.InsertButton(new CQelPToolbarButton(0x7202, 1, L"Open"));
        p.toolbar.SetWindowPos(NULL, 0, 150, 300, 28, SWP_NOZORDER | SWP_NOACTIVATE);
        Add("toolbar", &p.toolbar);
    } else {
        m_missing.push_back("toolbar");
    }
    p.hPopupMenu = ::CreatePopupMenu();
    ::AppendMenuW(p.hPopupMenu, MF_STRING, 0x7301, L"&Copy");
    ::AppendMenuW(p.hPopupMenu, MF_SEPARATOR, 0, NULL);
    ::AppendMenuW(p.hPopupMenu, MF_STRING | MF_CHECKED, 0x7302, L"&Paste");
    if (p.menuBar.Create(pFrame, dwChild | CBRS_TOP, 0xE806)) {
        HMENU hBar = ::CreateMenu();
        HMENU hSub = ::CreatePopupMenu();
        ::AppendMenuW(hSub, MF_STRING, 0x7303, L"&Exit");
        ::AppendMenuW(hBar, MF_POPUP, (UINT_PTR)hSub, L"&File");
        ::AppendMenuW(hBar, MF_STRING, 0x7304, L"&Help");
        p.menuBar.CreateFromMenu(hBar, TRUE, TRUE);
        ::DestroyMenu(hBar);
        p.menuBar.SetWindowPos(NULL, 300, 150, 300, 24, SWP_NOZORDER | SWP_NOACTIVATE);
        Add("menu bar", &p.menuBar);
    } else {
        m_missing.push_back("menu bar");
    }

    // Docking panes: two joined as tabs at the left, one pinned into the
    // auto-hide strip at the right, one floating in a mini frame.
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->GetDockManager()->EnableAutoHidePanes(CBRS_ALIGN_ANY);
    static const wchar_t* const kPaneNames[] = {L"Rules", L"Hosts", L"Log", L"Watch"};
    bool bPanes = true;
    for (int i = 0; i < 4; i++) {
        bPanes = bPanes && p.panes[i].Create(kPaneNames[i], pFrame, CRect(0, 0, 160, 240), TRUE, 0x7400 + i,
                                             dwChild | CBRS_LEFT) != FALSE;
        if (bPanes) p.panes[i].SetEnabledAlignment(CBRS_ALIGN_ANY);
    }
    if (bPanes) {
        p.panes[0].DockToFrameWindow(CBRS_ALIGN_LEFT);
        CQelPDockingControlBar* pTabbed = NULL;
        p.panes[1].AttachToTabWnd(&p.panes[0], 0, TRUE, &pTabbed);
        p.pTabbedPanes = pTabbed;
        if (pTabbed != NULL)
            Add("tabbed panes", pTabbed);
        else
            m_missing.push_back("tabbed panes");
        p.panes[2].DockToFrameWindow(CBRS_ALIGN_RIGHT);
        if (CQelPAutoHideToolBar* pStrip = p.panes[2].SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE))
            Add("auto-hide strip", pStrip);
        else
            m_missing.push_back("auto-hide strip");
        p.panes[3].DockToFrameWindow(CBRS_ALIGN_BOTTOM);
        if (p.panes[3].FloatControlBar(CRect(600, 400, 800, 560), 0, true) && p.panes[3].GetParent() != NULL &&
            p.panes[3].GetParent() != pFrame)
            Add("mini frame", p.panes[3].GetParent());
        else
            m_missing.push_back("mini frame");
        pFrame->RecalcLayout();
    } else {
        m_missing.push_back("docking panes");
    }

    // An outlook bar, a tasks pane, a caption bar.
    if (p.outlook.Create(L"Shortcuts", pFrame, CRect(0, 180, 160, 420), (UINT)0x7500, dwChild | CBRS_LEFT, (DWORD)0)) {
        static const wchar_t* const kPages[] = {L"Mail", L"Notes"};
        for (int i = 0; i < 2; i++) {
            p.outlookPages[i].Create(p.outlook.GetOutlookWnd(), dwChild | CBRS_ALIGN_LEFT, 0x7510 + i);
            p.outlook.GetOutlookWnd()->AddTab(&p.outlookPages[i], kPages[i], (UINT)-1, FALSE);
        }
        Add("outlook bar", &p.outlook);
    } else {
        m_missing.push_back("outlook bar");
    }
    if (p.tasks.Create(L"Tasks", pFrame, CRect(170, 180, 400, 420), FALSE, 0x7600, dwChild | CBRS_LEFT)) {
        const int nGroup = p.tasks.AddGroup(0, L"Shortcuts");
        p.tasks.AddTask(nGroup, L"Open the log", -1, 0x7601);
        p.tasks.AddTask(nGroup, L"Block a host", -1, 0x7602);
        Add("tasks pane", &p.tasks);
    } else {
        m_missing.push_back("tasks pane");
    }
    if (p.caption.Create(dwChild, pFrame, 0x7700, -1, TRUE)) {
        p.caption.SetText(L"Rules changed", CQelPCaptionBar::ALIGN_LEFT);
        p.caption.RecalcLayout();
        p.caption.SetWindowPos(NULL, 410, 180, 400, p.caption.GetBarHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
        p.caption.RecalcLayout();
        Add("caption bar", &p.caption);
    } else {
        m_missing.push_back("caption bar");
    }

    // A chart of two series and a circular gauge.
    if (p.chartCtrl.Create(CRect(410, 230, 710, 430), pFrame, 0x7800)) {
        SweepChart* pChart = new SweepChart;
        pChart->SetRect(CQelPRect(0.0, 0.0, 300.0, 200.0));
        p.chartCtrl.GetVisualContainer()->Add(pChart);
        pChart->SetChartType(1, 1);
        for (int s = 0; s < 2; s++) {
            CQelPChartSeries* pSeries = pChart->CreateSeries(1, 1);
            pChart->AddSeries(pSeries);
            for (int i = 0; i < 6; i++) pSeries->AddDataPoint((s == 0 ? 10.0 : 40.0) + i * 3);
            QelPChartFormatMarker marker;
            marker.show = TRUE;
            marker.size = 9;
            pSeries->SetMarkerOptions(marker);
        }
        p.pChart = pChart;
        Add("chart", &p.chartCtrl);
    } else {
        m_missing.push_back("chart");
    }
    if (p.gaugeCtrl.Create(CRect(720, 230, 920, 430), pFrame, 0x7801)) {
        CQelPCircularGaugeImpl* pGauge = new CQelPCircularGaugeImpl;
        pGauge->SetRect(CQelPRect(0.0, 0.0, 200.0, 200.0));
        p.gaugeCtrl.GetVisualContainer()->Add(pGauge);
        Add("gauge", &p.gaugeCtrl);
    } else {
        m_missing.push_back("gauge");
    }

    // A dialog with every control.
    DialogTemplate t(L"Settings", 200, 130, WS_CHILD | WS_VISIBLE | DS_CONTROL);
    t.Add(L"Button", 0x7901, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 5, 50, 14);
    t.Add(L"Button", 0x7902, L"Log", BS_AUTOCHECKBOX | WS_TABSTOP, 60, 5, 50, 12);
    t.Add(L"Button", 0x7903, L"Allow", BS_AUTORADIOBUTTON | WS_TABSTOP, 115, 5, 50, 12);
    t.Add(L"Button", 0x7904, L"Group", BS_GROUPBOX, 5, 22, 190, 100);
    t.Add(L"Edit", 0x7905, L"text", WS_BORDER | WS_TABSTOP, 10, 32, 80, 12);
    t.Add(L"ComboBox", 0x7906, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 100, 32, 80, 60);
    t.Add(L"ListBox", 0x7907, L"", WS_BORDER | LBS_NOTIFY | WS_TABSTOP, 10, 50, 80, 40);
    t.Add(L"msctls_trackbar32", 0x7908, L"", WS_TABSTOP, 100, 50, 80, 16);
    t.Add(L"msctls_progress32", 0x7909, L"", 0, 100, 70, 80, 10);
    t.Add(L"msctls_updown32", 0x790A, L"", 0, 100, 85, 12, 14);
    if (p.dialog.CreateIndirect(t.get(), pFrame)) {
        p.dialog.SetWindowPos(NULL, 600, 440, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendDlgItemMessageW(p.dialog.GetSafeHwnd(), 0x7906, CB_ADDSTRING, 0, (LPARAM)L"One");
        ::SendDlgItemMessageW(p.dialog.GetSafeHwnd(), 0x7906, CB_SETCURSEL, 0, 0);
        ::SendDlgItemMessageW(p.dialog.GetSafeHwnd(), 0x7907, LB_ADDSTRING, 0, (LPARAM)L"Line");
        ::SendDlgItemMessageW(p.dialog.GetSafeHwnd(), 0x7909, PBM_SETPOS, 40, 0);
        Add("dialog", &p.dialog);
    } else {
        m_missing.push_back("dialog");
    }

    // Windows of their own: the application menu, a popup menu, a tooltip,
    // a desktop alert.
    if (p.mainButton.ShowMainPanel() && p.mainButton.GetPopupMenu() != NULL)
        Add("application menu", p.mainButton.GetPopupMenu());
    else
        m_missing.push_back("application menu");
    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    if (pMenu->Create(pFrame, 700, 100, p.hPopupMenu, FALSE, TRUE)) {
        p.hwndPopupMenu = pMenu->GetSafeHwnd();
        Add("popup menu", pMenu);
    } else {
        m_missing.push_back("popup menu");
    }
    if (p.tooltip.Create(pFrame)) {
        p.tooltip.AddTool(pFrame, L"Blocks the host", CRect(0, 0, 40, 40), 1);
        ::SetWindowPos(p.tooltip.GetSafeHwnd(), HWND_TOPMOST, 700, 20, 140, 24, SWP_NOACTIVATE | SWP_SHOWWINDOW);
        Add("tooltip", &p.tooltip);
    } else {
        m_missing.push_back("tooltip");
    }
    SweepAlert* pAlert = new SweepAlert;
    QelPopupWndParams params;
    params.strText = L"Host 10.0.0.7 blocked";
    if (pAlert->ShowWithParams(pFrame, &params, NULL, CPoint(640, 460))) {
        p.hwndAlert = pAlert->GetSafeHwnd();
        Add("desktop alert", pAlert);
    } else {
        m_missing.push_back("desktop alert");
    }
    AddProbes();
}

void ThemeSweepFrame::AddProbes() {
    Parts& p = *m_parts;
    // A ribbon button, hot.
    CQelPBaseRibbonElement* pButton = p.pRuleButton;
    if (pButton != NULL) {
        HWND hwnd = p.ribbon.GetSafeHwnd();
        m_probes.push_back({"ribbon button", hwnd, [hwnd, pButton] { return InWindow(hwnd, pButton->GetRect()); },
                            [pButton](bool bHot) { pButton->SetHighlighted(bHot); }});
    }
    // The tabbed panes' caption, active (the focus in one of its panes).
    if (CQelPDockingControlBar* pPanes = p.pTabbedPanes) {
        HWND hwnd = pPanes->GetSafeHwnd();
        CWnd* pFrame = m_pFrame;
        CWnd* pInner = &p.panes[0];
        m_probes.push_back({"pane caption", hwnd,
                            [hwnd, pPanes] {
                                CRect rect;
                                ::GetWindowRect(hwnd, rect);
                                return CRect(0, 1, rect.Width(), pPanes->GetCaptionHeight() - 1);
                            },
                            [pPanes, pFrame, pInner](bool bHot) {
                                if (bHot)
                                    pInner->SetFocus();
                                else
                                    pFrame->SetFocus();
                                pPanes->OnUpdateCmdUI(pFrame, FALSE);
                            }});
    }
    // The first chart series, its markers highlighted.
    if (SweepChart* pChart = p.pChart) {
        HWND hwnd = p.chartCtrl.GetSafeHwnd();
        m_probes.push_back({"chart series", hwnd, [hwnd] { return InWindow(hwnd, CRect(0, 0, 300, 200)); },
                            [pChart](bool bHot) {
                                pChart->m_pHot = bHot ? pChart->GetSeries(0) : NULL;
                                pChart->SetDirty(TRUE, FALSE);
                            }});
    }
    if (p.sweep == nullptr) return;
    // The second tab of each sweep tab window, selected.
    for (CQelPTabWnd* pTabs : {&p.sweep->FlatTabs(), &p.sweep->Tabs3D()}) {
        HWND hwnd = pTabs->GetSafeHwnd();
        m_probes.push_back({pTabs == &p.sweep->FlatTabs() ? "flat tab" : "3-D tab", hwnd,
                            [hwnd, pTabs] {
                                CRect rect;
                                pTabs->GetTabRect(1, rect);
                                return InWindow(hwnd, rect);
                            },
                            [pTabs](bool bHot) { pTabs->SetActiveTab(bHot ? 1 : 0); }});
    }
    // The grid's second row, selected (the last row selected when idle).
    CQelPGridCtrl* pGrid = &p.sweep->Grid();
    HWND hwndGrid = pGrid->GetSafeHwnd();
    m_probes.push_back({"grid cell", hwndGrid,
                        [hwndGrid, pGrid] {
                            CQelPGridRow* pRow = pGrid->GetRow(1);
                            return pRow != NULL ? InWindow(hwndGrid, pRow->GetRect()) : CRect();
                        },
                        [pGrid](bool bHot) {
                            pGrid->SetFocus();
                            // A new whole-row range needs a routing bit (as
                            // a key selects): without one SetCurSel does nothing.
                            pGrid->SetCurSel(CQelPGridCellId(bHot ? 1 : 3, 0),
                                             GRID_SEL_NEW | GRID_SEL_BY_KEY | GRID_SEL_ROW);
                        }});
    // The planner's appointment, selected.
    CQelPPlannerManagerCtrl* pPlanner = &p.sweep->Planner();
    CQelPAppointment* pApp = p.sweep->Appointment();
    if (pApp != NULL) {
        HWND hwnd = pPlanner->GetSafeHwnd();
        m_probes.push_back({"appointment", hwnd,
                            [hwnd, pApp] { return InWindow(hwnd, pApp->GetVisibleRectDraw(TRUE)); },
                            [pPlanner, pApp](bool bHot) { pPlanner->SelectAppointment(pApp, bHot, FALSE); }});
    }
}

// A rectangle of the window's client area in its window's coordinates.
CRect ThemeSweepFrame::InWindow(HWND hwnd, const CRect& rectClient) {
    CRect rectWindow;
    ::GetWindowRect(hwnd, rectWindow);
    POINT pt = {0, 0};
    ::ClientToScreen(hwnd, &pt);
    CRect rect = rectClient;
    rect.OffsetRect(pt.x - rectWindow.left, pt.y - rectWindow.top);
    return rect;
}

ThemeSweepFrame::~ThemeSweepFrame() { m_parts.reset(); }

void ThemeSweepFrame::Add(const char* pszName, CWnd* pWnd) { AddHwnd(pszName, pWnd->GetSafeHwnd()); }

void ThemeSweepFrame::AddHwnd(const char* pszName, HWND hwnd) {
    if (hwnd == NULL) {
        m_missing.push_back(pszName);
        return;
    }
    m_windows.push_back({pszName, hwnd});
}

std::vector<ThemeSweepFrame::Window> ThemeSweepFrame::Windows() const { return m_windows; }

namespace {

// Prints the window at the origin of the canvas's DC, then its visible
// children over it, bottom first, each clipped to its parent's client area
// (Wine's WM_PRINT leaves children out). The window areas of MDI tab groups
// (the documents there are the client's children, not the group's) are
// added to the rectangles nothing paints.
void PrintTree(HWND hwnd, HDC hdc, POINT origin, std::vector<CRect>& unpainted, const std::vector<HWND>& skipped) {
    const int nSaved = ::SaveDC(hdc);
    ::SetViewportOrgEx(hdc, origin.x, origin.y, NULL);
    ::SendMessageW(hwnd, WM_PRINT, (WPARAM)hdc, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    ::RestoreDC(hdc, nSaved);
    CRect rectWindow;
    ::GetWindowRect(hwnd, rectWindow);
    CRect rectClient;
    ::GetClientRect(hwnd, rectClient);
    ::MapWindowPoints(hwnd, NULL, (LPPOINT)&rectClient, 2);
    rectClient.OffsetRect(origin.x - rectWindow.left, origin.y - rectWindow.top);
    if (CQelPTabWnd* pTabs = DYNAMIC_DOWNCAST(CQelPTabWnd, CWnd::FromHandlePermanent(hwnd))) {
        if (DYNAMIC_DOWNCAST(CQelPMainClientAreaWnd, pTabs->GetParent()) != NULL) {
            CRect rectArea;
            pTabs->GetWndArea(rectArea);
            ::MapWindowPoints(hwnd, NULL, (LPPOINT)&rectArea, 2);
            rectArea.OffsetRect(origin.x - rectWindow.left, origin.y - rectWindow.top);
            unpainted.push_back(rectArea);
        }
    }
    std::vector<HWND> children;
    for (HWND h = ::GetWindow(hwnd, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) children.push_back(h);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // Shown children, whether or not the window itself is shown.
        if ((::GetWindowLongW(*it, GWL_STYLE) & WS_VISIBLE) == 0) continue;
        CRect rectChild;
        ::GetWindowRect(*it, rectChild);
        const POINT ptChild = {origin.x + rectChild.left - rectWindow.left, origin.y + rectChild.top - rectWindow.top};
        if (std::find(skipped.begin(), skipped.end(), *it) != skipped.end()) {
            unpainted.push_back(CRect(ptChild, rectChild.Size()));
            continue;
        }
        const int nChildSaved = ::SaveDC(hdc);
        ::IntersectClipRect(hdc, rectClient.left, rectClient.top, rectClient.right, rectClient.bottom);
        PrintTree(*it, hdc, ptChild, unpainted, skipped);
        ::RestoreDC(hdc, nChildSaved);
    }
}

}  // namespace

void ThemeSweepFrame::Print(HWND hwnd, DibCanvas& canvas) {
    std::vector<CRect> unpainted;
    PrintTree(hwnd, canvas.dc(), POINT{0, 0}, unpainted, std::vector<HWND>());
    ::GdiFlush();
}

int ThemeSweepFrame::PrintKeeping(HWND hwnd, COLORREF fill) const {
    CRect rect;
    ::GetWindowRect(hwnd, rect);
    if (rect.IsRectEmpty()) return 0;
    DibCanvas canvas(rect.Width(), rect.Height(), fill);
    std::vector<CRect> unpainted;
    std::vector<HWND> listed;
    for (const Window& window : m_windows)
        if (window.hwnd != hwnd) listed.push_back(window.hwnd);
    PrintTree(hwnd, canvas.dc(), POINT{0, 0}, unpainted, listed);
    ::GdiFlush();
    int nKept = 0;
    for (int y = 0; y < canvas.height(); y++)
        for (int x = 0; x < canvas.width(); x++) {
            if (canvas.Pixel(x, y) != fill) continue;
            bool bUnpainted = false;
            for (const CRect& r : unpainted) bUnpainted = bUnpainted || r.PtInRect(CPoint(x, y));
            if (!bUnpainted) nKept++;
        }
    return nKept;
}
