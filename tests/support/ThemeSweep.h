// ThemeSweep: a window holding one element of each kind the looks draw that
// can stand in a window of its own here: flat and 3-D tab windows, a grid
// with a header and rows, a planner with an appointment, a calendar, a
// calculator and a default push button. The window is a visible popup host
// of its own, or (given a parent) a child filling the parent's client area,
// as inside a document of ThemeSweepFrame (ThemeSweepFrame.h), which puts
// the ribbon, bars, panes and the other elements around it. Paint prints
// the host and then each element (WM_PRINT with its non-client area,
// background and client area) into a canvas filled with a sentinel colour
// at the element's place, and names every area that kept a pixel of the
// sentinel; the looks' sweeps and the all-themes check run it after a theme
// switch.
#pragma once

#include <afxwin.h>

#include <memory>
#include <string>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPCalendar.h"
#include "CQelPGridCtrl.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPTabWnd.h"
#include "DibCanvas.h"
#include "TestWindow.h"

class ThemeSweep {
public:
    static constexpr int kWidth = 760;
    static constexpr int kHeight = 460;
    // A colour no look paints with.
    static constexpr COLORREF kSentinel = RGB(1, 254, 3);

    struct Element {
        const char* pszName;
        CWnd* pWnd;
    };

    ThemeSweep() : m_pHost(new PopupHost(0, 0, kWidth, kHeight)) { Build(); }
    // The host as a child of the parent over its client area.
    explicit ThemeSweep(CWnd* pParent) : m_pHost(new ChildHost(pParent)) { Build(); }

    // Paints the host and its elements over the sentinel; the names of the
    // areas (the host's own client area among them) that kept a pixel of it.
    std::vector<std::string> Paint(DibCanvas& canvas) {
        canvas.Fill(kSentinel);
        std::vector<std::string> kept;
        const DWORD dwFlags = PRF_NONCLIENT | PRF_ERASEBKGND | PRF_CLIENT;
        ::SendMessageW(m_pHost->GetSafeHwnd(), WM_PRINT, (WPARAM)canvas.dc(), dwFlags);
        for (const Element& area : m_areas) {
            const CRect rect = PlaceOf(area.pWnd);
            POINT ptOld;
            ::SetViewportOrgEx(canvas.dc(), rect.left, rect.top, &ptOld);
            ::SendMessageW(area.pWnd->GetSafeHwnd(), WM_PRINT, (WPARAM)canvas.dc(), dwFlags);
            ::SetViewportOrgEx(canvas.dc(), ptOld.x, ptOld.y, NULL);
        }
        ::GdiFlush();
        CRect rectHost;
        m_pHost->GetClientRect(rectHost);
        if (HostKeptSentinel(canvas, rectHost)) kept.push_back("host");
        for (const Element& area : m_areas)
            if (canvas.Count(kSentinel, PlaceOf(area.pWnd)) > 0) kept.push_back(area.pszName);
        return kept;
    }

    CWnd& Host() { return *m_pHost; }
    const std::vector<Element>& Elements() const { return m_areas; }
    CQelPTabWnd& FlatTabs() { return m_flatTabs; }
    CQelPTabWnd& Tabs3D() { return m_3dTabs; }
    CQelPGridCtrl& Grid() { return m_grid; }
    CQelPPlannerManagerCtrl& Planner() { return m_planner; }
    // The planner's appointment (on the day shown), NULL if none was added.
    CQelPAppointment* Appointment() const { return m_pAppointment; }

private:
    // The host inside a parent: a child window over the parent's client area.
    class ChildHost : public CWnd {
    public:
        explicit ChildHost(CWnd* pParent) {
            CRect rect;
            pParent->GetClientRect(rect);
            rect.right = rect.left + kWidth;
            rect.bottom = rect.top + kHeight;
            Create(AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_BTNFACE + 1)), L"sweep", WS_CHILD | WS_VISIBLE, rect,
                   pParent, 0x7001);
        }
        ~ChildHost() override {
            if (GetSafeHwnd() != NULL) DestroyWindow();
        }
    };

    void Build() {
        CWnd* pHost = m_pHost.get();
        const DWORD dwChild = WS_CHILD | WS_VISIBLE;
        m_flatTabs.Create(CQelPTabWnd::STYLE_FLAT, CRect(10, 10, 250, 110), pHost, 101,
                          CQelPBaseTabWnd::LOCATION_BOTTOM);
        m_3dTabs.Create(CQelPTabWnd::STYLE_3D, CRect(260, 10, 500, 110), pHost, 102, CQelPBaseTabWnd::LOCATION_TOP);
        for (CQelPTabWnd* pTabs : {&m_flatTabs, &m_3dTabs}) {
            for (LPCTSTR lpszLabel : {_T("One"), _T("Two"), _T("Three")})
                pTabs->InsertTab(NULL, lpszLabel, -1, (UINT)-1, FALSE);
            pTabs->SetActiveTab(0);
        }
        m_grid.Create(dwChild | WS_BORDER, CRect(10, 120, 250, 260), pHost, 103);
        m_grid.InsertColumn(0, _T("Name"), 110);
        m_grid.InsertColumn(1, _T("Value"), 110);
        for (int i = 0; i < 4; i++) m_grid.AddRow(m_grid.CreateRow(2), FALSE);
        m_grid.AdjustLayout();
        m_planner.Create(dwChild, CRect(260, 120, 500, 300), pHost, 104);
        // An appointment of two hours from the first hour the day shows.
        const COleDateTime day = m_planner.GetDate();
        const COleDateTime start(day.GetYear(), day.GetMonth(), day.GetDay(), (int)m_planner.GetFirstViewHourValue(), 0,
                                 0);
        m_pAppointment = new CQelPAppointment(start, start + COleDateTimeSpan(0, 2, 0, 0), _T("Review"));
        if (!m_planner.AddAppointment(m_pAppointment, TRUE, FALSE)) {
            delete m_pAppointment;
            m_pAppointment = nullptr;
        }
        m_planner.AdjustLayout(FALSE);
        m_calendar.Create(dwChild, CRect(510, 10, 750, 200), pHost, 105);
        m_calculator.Create(pHost, CRect(510, 210, 750, 450), 106);
        m_button.Create(_T("OK"), dwChild | BS_DEFPUSHBUTTON, CRect(10, 270, 110, 300), pHost, IDOK);
        m_areas = {
            {"flat tabs", &m_flatTabs}, {"3-D tabs", &m_3dTabs},   {"grid", &m_grid},
            {"planner", &m_planner},    {"calendar", &m_calendar}, {"calculator", &m_calculator},
            {"push button", &m_button},
        };
    }

    // The element's window rectangle in the host's client coordinates.
    CRect PlaceOf(CWnd* pWnd) const {
        CRect rect;
        pWnd->GetWindowRect(rect);
        ::MapWindowPoints(NULL, m_pHost->GetSafeHwnd(), (LPPOINT)&rect, 2);
        return rect;
    }

    // A sentinel pixel of the host's client area outside every element.
    bool HostKeptSentinel(const DibCanvas& canvas, const CRect& rectHost) const {
        for (int y = rectHost.top; y < rectHost.bottom && y < canvas.height(); y += 5)
            for (int x = rectHost.left; x < rectHost.right && x < canvas.width(); x += 5) {
                bool inside = false;
                for (const Element& area : m_areas) inside = inside || PlaceOf(area.pWnd).PtInRect(CPoint(x, y));
                if (!inside && canvas.Pixel(x, y) == kSentinel) return true;
            }
        return false;
    }

    std::unique_ptr<CWnd> m_pHost;
    CQelPTabWnd m_flatTabs;
    CQelPTabWnd m_3dTabs;
    CQelPGridCtrl m_grid;
    CQelPPlannerManagerCtrl m_planner;
    CQelPCalendar m_calendar;
    CQelPCalculator m_calculator;
    CQelPButton m_button;
    std::vector<Element> m_areas;
    CQelPAppointment* m_pAppointment = nullptr;  // owned by the planner
};
