// The month picker of the calendar (see the header).
#include <windows.h>

#include <algorithm>

#include "CQelPCalendar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPMonthPickerWnd.h"
#include "QelGlobalData.h"

namespace {
const UINT kSlowInterval = 200;
const UINT kFastestInterval = 50;
}  // namespace

BEGIN_MESSAGE_MAP(CQelPMonthPickerWnd, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEACTIVATE()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CQelPMonthPickerWnd::CQelPMonthPickerWnd(CQelPCalendar* pCalendar, int nClickedIndex)
    : m_pCalendar(pCalendar),
      m_nTopMonth(pCalendar->m_nFirstMonth),
      m_nTopYear(pCalendar->m_nFirstYear),
      m_nRowHeight(0),
      m_nHovered(MiddleRow),
      m_nClickedIndex(nClickedIndex),
      m_nInterval(kSlowInterval),
      m_nTimerId(ScrollTimerId) {
    for (int i = 0; i < nClickedIndex; i++) StepForward(FALSE);
    for (int i = 0; i < MiddleRow; i++) StepBack(FALSE);
}

CQelPMonthPickerWnd::~CQelPMonthPickerWnd() {
    if (m_pCalendar != NULL) m_pCalendar->m_hWndMonthPicker = NULL;
}

BOOL CQelPMonthPickerWnd::Create(int x, int y) {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW), NULL, NULL);
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, lpszClass, L"", WS_POPUP | 0x100,
                    CRect(x, y, x, y), NULL, 0);
}

void CQelPMonthPickerWnd::StepForward(BOOL bLimits) {
    if (++m_nTopMonth > 12) m_nTopMonth = 1, m_nTopYear++;
    if (!bLimits) return;
    const COleDateTime& max = m_pCalendar->m_MaxDate;
    int nMonth = max.GetMonth() - 6, nYear = max.GetYear();
    if (nMonth < 1) nMonth += 12, nYear--;
    if (m_nTopYear > nYear)
        m_nTopYear = nYear, m_nTopMonth = nMonth;
    else if (m_nTopYear == nYear && m_nTopMonth > nMonth)
        m_nTopMonth = nMonth;
}

void CQelPMonthPickerWnd::StepBack(BOOL bLimits) {
    if (--m_nTopMonth < 1) m_nTopMonth = 12, m_nTopYear--;
    if (!bLimits) return;
    const COleDateTime& min = m_pCalendar->m_MinDate;
    if (m_nTopYear < min.GetYear())
        m_nTopYear = min.GetYear(), m_nTopMonth = min.GetMonth();
    else if (m_nTopYear == min.GetYear() && m_nTopMonth < min.GetMonth())
        m_nTopMonth = min.GetMonth();
}

int CQelPMonthPickerWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_pCalendar->m_hWndMonthPicker = GetSafeHwnd();
    SetCapture();
    CClientDC dc(this);
    HFONT hFont = (HFONT)m_pCalendar->SendMessage(WM_GETFONT);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont);
    CSize name(0, 0);
    {
        CQelPCalendarLocaleScope locale;
        const int nYear = COleDateTime::GetCurrentTime().GetYear();
        for (int m = 1; m <= 12; m++) {
            m_arMonthNames[m - 1] = COleDateTime(nYear, m, 1, 0, 0, 0).Format(L"%B");
            CSize size = dc.GetTextExtent(m_arMonthNames[m - 1]);
            name.cx = std::max(name.cx, size.cx);
            name.cy = std::max(name.cy, size.cy);
        }
    }
    const int w9 = dc.GetTextExtent(L" 9999").cx;
    ::SelectObject(dc.GetSafeHdc(), hOld);
    m_nRowHeight = name.cy + 4;
    CRect rect;
    GetWindowRect(rect);
    const int width = name.cx + w9 + 20, height = Rows * m_nRowHeight + 2;
    SetWindowPos(NULL, rect.left - width / 2, rect.top - height / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOW);
    SetTimer(ScrollTimerId, kSlowInterval, NULL);
    return 0;
}

void CQelPMonthPickerWnd::OnPaint() {
    CPaintDC paint(this);
    CQelPMemDC memDC(paint, this);
    CDC* pDC = &memDC.GetDC();
    HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), (HFONT)m_pCalendar->SendMessage(WM_GETFONT));
    pDC->SetBkMode(TRANSPARENT);
    CRect client;
    GetClientRect(client);
    pDC->FillRect(client, &g_QelGlobalData.brWindow);
    pDC->Draw3dRect(client, g_QelGlobalData.clrWindowText, g_QelGlobalData.clrWindowText);
    CRect row = client;
    row.DeflateRect(1, 1);
    row.bottom = row.top + m_nRowHeight;
    const COleDateTime& max = m_pCalendar->m_MaxDate;
    const COleDateTime& min = m_pCalendar->m_MinDate;
    int nMonth = m_nTopMonth, nYear = m_nTopYear;
    for (int i = 0; i < Rows; i++) {
        const int key = nYear * 12 + nMonth;
        if (max.GetYear() > 0 && max.GetMonth() > 0 && key > max.GetYear() * 12 + max.GetMonth()) break;
        if (key >= min.GetYear() * 12 + min.GetMonth()) {
            if (i == m_nHovered) {
                pDC->FillSolidRect(row, g_QelGlobalData.clrWindowText);
                pDC->SetTextColor(g_QelGlobalData.clrWindow);
            } else {
                pDC->SetTextColor(g_QelGlobalData.clrWindowText);
            }
            CString strText;
            strText.Format(L"%s %04d", (LPCWSTR)m_arMonthNames[nMonth - 1], nYear);
            pDC->DrawText(strText, row, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        row.OffsetRect(0, m_nRowHeight);
        if (++nMonth > 12) nMonth = 1, nYear++;
    }
    ::SelectObject(pDC->GetSafeHdc(), hOld);
}

BOOL CQelPMonthPickerWnd::OnEraseBkgnd(CDC*) { return TRUE; }

int CQelPMonthPickerWnd::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

void CQelPMonthPickerWnd::OnMouseMove(UINT, CPoint point) {
    CRect client;
    GetClientRect(client);
    if (!client.PtInRect(point)) {
        if (m_nHovered == -1) return;
        m_nHovered = -1;
        SetTimer(ScrollTimerId, kSlowInterval, NULL);
        RedrawWindow(NULL, NULL, QelRedrawNow);
        return;
    }
    KillTimer(ScrollTimerId);
    const int nRow = m_nRowHeight > 0 ? std::min(Rows - 1, std::max(0, (int)(point.y - 1) / m_nRowHeight)) : -1;
    if (nRow != m_nHovered) {
        m_nHovered = nRow;
        RedrawWindow(NULL, NULL, QelRedrawNow);
    }
}

void CQelPMonthPickerWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != ScrollTimerId) return;
    KillTimer(ScrollTimerId);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CRect client;
    GetClientRect(client);
    UINT nInterval = kSlowInterval;
    if (point.y < client.top) {
        StepBack(TRUE);
        RedrawWindow(NULL, NULL, QelRedrawNow);
        nInterval = std::max<UINT>(kFastestInterval, kSlowInterval * m_nRowHeight / (client.top - point.y));
    } else if (point.y >= client.bottom) {
        StepForward(TRUE);
        RedrawWindow(NULL, NULL, QelRedrawNow);
        nInterval = std::max<UINT>(kFastestInterval, kSlowInterval * m_nRowHeight / (point.y - client.bottom + 1));
    }
    m_nInterval = nInterval;
    SetTimer(ScrollTimerId, nInterval, NULL);
}

void CQelPMonthPickerWnd::ChooseAndClose() {
    KillTimer(ScrollTimerId);
    if (GetCapture() == this) ReleaseCapture();
    if (m_nHovered >= 0) {
        int nSavedMonth = m_nTopMonth, nSavedYear = m_nTopYear;
        for (int i = 0; i < m_nHovered; i++) StepForward(FALSE);
        for (int i = 0; i < m_nClickedIndex; i++) StepBack(FALSE);
        if (m_nTopMonth != m_pCalendar->m_nFirstMonth || m_nTopYear != m_pCalendar->m_nFirstYear) {
            m_pCalendar->m_nFirstMonth = m_nTopMonth;
            m_pCalendar->m_nFirstYear = m_nTopYear;
            m_pCalendar->m_bScrolling = TRUE;
            m_pCalendar->RecalcLayout(TRUE);
            m_pCalendar->m_bScrolling = FALSE;
        }
        m_nTopMonth = nSavedMonth;
        m_nTopYear = nSavedYear;
    }
    SendMessage(WM_CLOSE);
}

void CQelPMonthPickerWnd::OnLButtonUp(UINT, CPoint) { ChooseAndClose(); }

void CQelPMonthPickerWnd::OnCancelMode() {
    CMiniFrameWnd::OnCancelMode();
    KillTimer(ScrollTimerId);
    if (GetCapture() == this) ReleaseCapture();
    SendMessage(WM_CLOSE);
}

BOOL CQelPMonthPickerWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        KillTimer(ScrollTimerId);
        if (GetCapture() == this) ReleaseCapture();
        SendMessage(WM_CLOSE);
        return TRUE;
    }
    return CMiniFrameWnd::PreTranslateMessage(pMsg);
}

void CQelPMonthPickerWnd::PostNcDestroy() { delete this; }
