// The home page's work on the statistics records (see StatisticsPoll.h):
// UpdateStatistics on the poll thread takes and applies the automatic
// protection decision (AutoProtection.h, through the shared record of
// ProtectionShared.h), feeds the histogram and keeps the history maxima;
// ShowStatistics on the UI thread shows what came of it. The thresholds reach
// the shared record as they are typed (OnThresholdChange), read without the
// class library's prompt: a threshold whose text is not a number keeps its
// last value, so a half-typed edit raises no box.
#include <windows.h>

#include <cwctype>

#include "AutoProtection.h"
#include "DriverLink.h"
#include "HomeDlg.h"
#include "StatisticsPoll.h"
#include "TrafficTexts.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

// The unsigned decimal number of an edit's text (blanks around it allowed);
// false for anything else, an empty text or a value beyond 32 bits.
bool ReadUnsignedText(const CString& text, UINT* value) {
    int i = 0, n = text.GetLength();
    while (i < n && std::iswspace(text[i])) ++i;
    while (n > i && std::iswspace(text[n - 1])) --n;
    if (i == n) return false;
    unsigned long long v = 0;
    for (; i < n; ++i) {
        wchar_t c = text[i];
        if (c < L'0' || c > L'9') return false;
        v = v * 10 + static_cast<unsigned>(c - L'0');
        if (v > 0xFFFFFFFFull) return false;
    }
    *value = static_cast<UINT>(v);
    return true;
}

// Sets a control's text when it differs from the one shown: steady traffic
// gives the same texts every second, and each new text repaints the control.
void ShowText(CWnd& page, int id, const CString& text) {
    CString shown;
    page.GetDlgItemText(id, shown);
    if (shown != text) page.SetDlgItemText(id, text);
}

}  // namespace

void CHomeDlg::UpdateStatistics(const DriverStatistics* record, StatisticsDisplay* display) {
    if (record == NULL) return;
    const DriverStatistics& r = *record;

    // Automatic protection: decided and sent here, as the record arrives.
    bool maximaChanged = false;
    AutoProtectionDecision decision = m_protection.Decide(r, ::GetTickCount(), &maximaChanged);
    for (const wchar_t* text : decision.debugTexts) ::OutputDebugStringW(text);
    HANDLE device = MainDevice();
    DWORD refused = 0;
    for (DWORD code : decision.commands)
        if (!DriverCommand(device, code) && refused == 0) refused = code;

    // Histogram samples (the histogram has its own lock): the second series
    // has none while more is blocked than counted.
    m_histogram.AddSample(CHistogramCtrl::SeriesTotal, HistogramSample(r.pps));
    if (r.pps >= r.blockedPps)
        m_histogram.AddSample(CHistogramCtrl::SeriesFiltered, HistogramSample(r.pps - r.blockedPps));
    if (maximaChanged) {
        uint32_t maxPps = 0, maxBlocked = 0;
        m_protection.GetMaxima(&maxPps, &maxBlocked);
        m_histogram.SetCaptionText(MaximaCaption(maxPps, maxBlocked));
    }

    if (display == NULL) return;
    display->hasRecord = true;
    display->record = r;
    // A refused command leaves the driver as it was: the caption follows
    // what the driver reports next, not what was asked of it.
    if (refused == 0) display->caption = decision.caption;
    display->refusedCode = refused;
    display->resetIis = decision.resetIis && refused == 0;
}

void CHomeDlg::ShowStatistics(const StatisticsDisplay& display) {
    if (display.hasRecord) {
        ShowTrafficTexts(display.record);
        UINT maxPps = 0, maxBlocked = 0;
        m_protection.GetMaxima(&maxPps, &maxBlocked);
        m_nMaxPps = maxPps;
        m_nMaxBlockedPps = maxBlocked;
    }
    switch (display.caption) {
    case StoppedCaption: SetMainCaption(CaptionStopped); break;
    case ProtectingCaption: SetMainCaption(CaptionProtecting); break;
    case FilteringCaption: SetMainCaption(CaptionFiltering); break;
    case KeepCaption: break;
    }
    if (display.resetIis) StartIisReset();
    if (display.answer == DriverAnswerSilent) SetDriverAnswering(false);
    if (display.answer == DriverAnswerBack) SetDriverAnswering(true);
    if (display.answer == DriverAnswerWasSilent) TellDriverWasSilent();
    if (display.refusedCode != 0) ReportRefusedCommand(GetSafeHwnd(), display.refusedCode);
}

void CHomeDlg::ShowTrafficTexts(const DriverStatistics& r) {
    if (GetSafeHwnd() == NULL) return;
    ShowText(*this, IDC_HOME_TRAFFIC_BEFORE, BeforeFilteringText(r));
    ShowText(*this, IDC_HOME_TRAFFIC_AFTER, AfterFilteringText(r));
    ShowText(*this, IDC_HOME_LIST_COUNTS, ListCountsText(r));
}

void CHomeDlg::OnThresholdChange() {
    CString text;
    UINT value;
    GetDlgItemText(IDC_HOME_START_PPS, text);
    if (ReadUnsignedText(text, &value)) m_nStartPps = value;
    GetDlgItemText(IDC_HOME_STOP_PPS, text);
    if (ReadUnsignedText(text, &value)) m_nStopPps = value;
    m_protection.SetThresholds(m_nStartPps, m_nStopPps);
}
