// CHistogramCtrl: see HistogramCtrl.h.
#include <cwchar>

#include "ConsoleSeams.h"
#include "HistogramCtrl.h"
#include "varnhold/resource.h"

namespace {

const COLORREF kSeries1Colour = RGB(0, 128, 255);
const COLORREF kSeries2Colour = RGB(128, 0, 255);
const COLORREF kCaptionColour = RGB(53, 73, 106);
const wchar_t kInitialCaption[] = L"历史最高流量: 0 PPS 历史最高拦截: 0 PPS";

// Holds a critical section for a scope.
class Lock {
public:
    explicit Lock(CRITICAL_SECTION& section) : section_(section) { ::EnterCriticalSection(&section_); }
    ~Lock() { ::LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION& section_;
};

// Writes `text` and the local time into `caption` (256 characters with the
// terminator); the time part is kept whole by cutting the text first.
void ComposeCaption(wchar_t* caption, const wchar_t* text) {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    wchar_t time[64];
    std::swprintf(time, 64, L" 发生时间:%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    const size_t capacity = 255;
    size_t timeLength = std::wcslen(time);
    size_t textLength = text != NULL ? std::wcslen(text) : 0;
    if (textLength > capacity - timeLength) textLength = capacity - timeLength;
    if (textLength > 0) std::wmemcpy(caption, text, textLength);
    std::wmemcpy(caption + textLength, time, timeLength);
    caption[textLength + timeLength] = L'\0';
}

void DrawLine(HDC dc, int x0, int y0, int x1, int y1) {
    ::MoveToEx(dc, x0, y0, NULL);
    ::LineTo(dc, x1, y1);
}

}  // namespace

BEGIN_MESSAGE_MAP(CHistogramCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

CHistogramCtrl::CHistogramCtrl()
    : m_nCurY1(0),
      m_nCurY2(0),
      m_nPrevY1(0),
      m_nPrevY2(0),
      m_pMemDC(NULL),
      m_nTopValue(100),
      m_rectClient(0, 0, 0, 0),
      m_nGridPhase(GridSpacing),
      m_crBackground(RGB(255, 255, 255)),
      m_crGrid(RGB(233, 233, 236)),
      m_pSeries1(NULL),
      m_pSeries2(NULL),
      m_hOldBitmap(NULL) {
    m_redrawThread.SetName("histogram redraw");
    m_pen1.CreatePen(PS_SOLID, 1, kSeries1Colour);
    m_pen2.CreatePen(PS_SOLID, 1, kSeries2Colour);
    ::InitializeCriticalSection(&m_lock);
    ComposeCaption(m_szCaption, kInitialCaption);
}

CHistogramCtrl::~CHistogramCtrl() {
    // The redraw thread uses everything below: it ends first.
    StopRedrawThread();
    if (m_pMemDC != NULL) {
        if (m_pMemDC->GetSafeHdc() != NULL && m_hOldBitmap != NULL)
            ::SelectObject(m_pMemDC->GetSafeHdc(), m_hOldBitmap);
        delete m_pMemDC;
    }
    delete m_pSeries1;
    delete m_pSeries2;
    ::DeleteCriticalSection(&m_lock);
}

BOOL CHistogramCtrl::Create(const RECT& rect, CWnd* pParent) {
    LPCTSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, NULL, NULL, NULL);
    if (!CreateEx(WS_EX_CLIENTEDGE, windowClass, NULL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pParent,
                  IDC_HISTOGRAM))
        return FALSE;
    {
        Lock lock(m_lock);
        if (m_pMemDC == NULL) m_pMemDC = new CDC;
        if (m_pSeries1 == NULL) m_pSeries1 = new CList<UINT, UINT>(10);
        if (m_pSeries2 == NULL) m_pSeries2 = new CList<UINT, UINT>(10);
    }
    GetClientRect(&m_rectClient);
    return InitBackground();
}

BOOL CHistogramCtrl::InitBackground() {
    Lock lock(m_lock);
    if (m_pMemDC == NULL || m_pMemDC->GetSafeHdc() != NULL) return FALSE;
    CClientDC clientDC(this);
    if (!m_pMemDC->CreateCompatibleDC(&clientDC)) return FALSE;
    if (!m_bitmap.CreateCompatibleBitmap(&clientDC, m_rectClient.Width(), m_rectClient.Height())) return FALSE;
    HDC dc = m_pMemDC->GetSafeHdc();
    m_hOldBitmap = ::SelectObject(dc, m_bitmap.m_hObject);

    ::SetBkColor(dc, m_crBackground);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &m_rectClient, NULL, 0, NULL);

    CPen gridPen(PS_SOLID, 1, m_crGrid);
    HGDIOBJ oldPen = ::SelectObject(dc, gridPen.m_hObject);
    const CRect& r = m_rectClient;
    for (int x = r.left - 1; x < r.right; x += GridSpacing) DrawLine(dc, x, r.top, x, r.bottom);
    for (int y = r.top - 1; y < r.bottom; y += GridSpacing) DrawLine(dc, r.left, y, r.right, y);
    ::SelectObject(dc, oldPen);

    m_nCurY1 = m_nCurY2 = m_nPrevY1 = m_nPrevY2 = r.bottom + 1;
    if (m_hWnd != NULL) ::InvalidateRect(m_hWnd, NULL, TRUE);
    return TRUE;
}

void CHistogramCtrl::SetTopValue(UINT value) { m_nTopValue = value == 0 ? 1 : value; }

void CHistogramCtrl::AddSample(Series series, UINT value) {
    Lock lock(m_lock);
    CList<UINT, UINT>* samples = series == SeriesTotal ? m_pSeries1 : m_pSeries2;
    if (samples != NULL) samples->AddTail(value);
}

int CHistogramCtrl::GetQueuedSampleCount(Series series) {
    Lock lock(m_lock);
    CList<UINT, UINT>* samples = series == SeriesTotal ? m_pSeries1 : m_pSeries2;
    return samples != NULL ? (int)samples->GetCount() : 0;
}

void CHistogramCtrl::SetCaptionText(LPCTSTR text) {
    Lock lock(m_lock);
    ComposeCaption(m_szCaption, text);
}

CString CHistogramCtrl::GetCaptionText() {
    Lock lock(m_lock);
    return CString(m_szCaption);
}

BOOL CHistogramCtrl::StartRedrawThread() {
    if (m_redrawThread.IsRunning()) return TRUE;
    return m_redrawThread.Start(&CHistogramCtrl::RedrawLoop, this);
}

bool CHistogramCtrl::StopRedrawThread() { return m_redrawThread.StopAndJoin(); }

void CHistogramCtrl::RedrawLoop(const CWorkerStop& stop, void* param) {
    CHistogramCtrl* self = static_cast<CHistogramCtrl*>(param);
    do {
        try {
            self->DrawHistogram();
        } catch (...) {
            // A failed step leaves the picture as it was; the next one runs.
        }
    } while (!stop.WaitForStop(Seams().histogramStepMs));
}

void CHistogramCtrl::DrawHistogram() {
    {
        Lock lock(m_lock);
        HDC dc = m_pMemDC != NULL ? m_pMemDC->GetSafeHdc() : NULL;
        if (dc == NULL) return;
        ScrollPicture(dc);
        DrawGridColumn(dc);
        DrawSeries(dc, m_pSeries1, m_nCurY1, m_nPrevY1, m_pen1);
        DrawSeries(dc, m_pSeries2, m_nCurY2, m_nPrevY2, m_pen2);
    }
    if (m_hWnd != NULL && ::IsWindow(m_hWnd)) ::InvalidateRect(m_hWnd, NULL, TRUE);
}

void CHistogramCtrl::ScrollPicture(HDC dc) {
    const CRect& r = m_rectClient;
    CRect column(r.right - StepWidth, r.top, r.right, r.bottom);
    ::SetBkColor(dc, m_crBackground);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &column, NULL, 0, NULL);
    // The copy stops where the source ends, so the rightmost columns keep
    // the background just drawn (a source beyond the bitmap is not read).
    ::BitBlt(dc, 0, 0, r.right - r.left - StepWidth, r.bottom - r.top, dc, StepWidth, 0, SRCCOPY);
}

void CHistogramCtrl::DrawGridColumn(HDC dc) {
    const CRect& r = m_rectClient;
    CPen gridPen(PS_SOLID, 1, m_crGrid);
    HGDIOBJ oldPen = ::SelectObject(dc, gridPen.m_hObject);
    m_nGridPhase -= StepWidth;
    if (m_nGridPhase < 0) m_nGridPhase += GridSpacing;
    int x = r.right - ((r.right - m_nGridPhase) % GridSpacing) - 1;
    DrawLine(dc, x, r.top, x, r.bottom);
    for (int y = r.top - 1; y < r.bottom; y += GridSpacing) DrawLine(dc, r.right - 6, y, r.right, y);
    ::SelectObject(dc, oldPen);
}

int CHistogramCtrl::TakeAverage(CList<UINT, UINT>* samples, UINT& average) {
    if (samples == NULL) return 0;
    UINT sum = 0;
    int count = 0;
    while (!samples->IsEmpty()) {
        sum += samples->RemoveTail();
        ++count;
    }
    if (count > 0) average = sum / (UINT)count;
    return count;
}

int CHistogramCtrl::SampleToY(UINT value) const {
    UINT bottom = (UINT)m_rectClient.bottom;
    return (int)(bottom - (bottom * value) / m_nTopValue);
}

void CHistogramCtrl::DrawSeries(HDC dc, CList<UINT, UINT>* samples, int& currentY, int& previousY, CPen& pen) {
    UINT average = 0;
    if (TakeAverage(samples, average) > 0) currentY = SampleToY(average);
    // Without samples the current y stays: the line continues level.
    if (previousY == m_rectClient.bottom + 1) previousY = currentY;  // the first segment starts at its own end
    HGDIOBJ oldPen = ::SelectObject(dc, pen.m_hObject);
    DrawLine(dc, m_rectClient.right - 14, previousY, m_rectClient.right - 11, currentY);
    ::SelectObject(dc, oldPen);
    previousY = currentY;
}

void CHistogramCtrl::OnPaint() {
    CPaintDC paintDC(this);
    HDC dc = paintDC.GetSafeHdc();
    ::SetTextColor(dc, kCaptionColour);
    ::SetBkMode(dc, TRANSPARENT);
    Lock lock(m_lock);
    if (m_pMemDC != NULL && m_pMemDC->GetSafeHdc() != NULL)
        ::BitBlt(dc, 0, 0, m_rectClient.Width(), m_rectClient.Height(), m_pMemDC->GetSafeHdc(), 0, 0, SRCCOPY);
    HFONT font = ::CreateFontW(12, 0, 0, 0, 900, FALSE, FALSE, FALSE, 0, 4, 0, 0, 0x22, L"宋体");
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    ::TextOutW(dc, 0, 0, m_szCaption, (int)std::wcslen(m_szCaption));
    ::SelectObject(dc, oldFont);
    ::DeleteObject(font);
}

void CHistogramCtrl::OnNcPaint() {
    CWindowDC windowDC(this);
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(-rect.left, -rect.top);
    ::DrawEdge(windowDC.GetSafeHdc(), &rect, EDGE_SUNKEN, BF_RECT | BF_FLAT);
}
