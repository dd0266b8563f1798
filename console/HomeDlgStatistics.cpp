// CHomeDlg::UpdateStatistics: the home page's work on one statistics record,
// on the UI thread (see StatisticsPoll.h): read the thresholds and boxes,
// take and apply the automatic protection decision (AutoProtection.h), show
// the traffic texts, feed the histogram and keep the history maxima.
#include <windows.h>

#include <cwctype>

#include "AutoProtection.h"
#include "DriverLink.h"
#include "HomeDlg.h"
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

// Reads the thresholds and check boxes into the members without the class
// library's prompt: a threshold whose text is not a number keeps its last
// value, so a half-typed edit neither stops the per-second work nor raises a
// box every second.
void ReadControlsSilently(CHomeDlg& page) {
    CString text;
    UINT value;
    page.GetDlgItemText(IDC_HOME_START_PPS, text);
    if (ReadUnsignedText(text, &value)) page.m_nStartPps = value;
    page.GetDlgItemText(IDC_HOME_STOP_PPS, text);
    if (ReadUnsignedText(text, &value)) page.m_nStopPps = value;
    page.m_bAutoProtection = page.IsDlgButtonChecked(IDC_HOME_AUTO_PROTECTION) == BST_CHECKED;
    page.m_bResetIis = page.IsDlgButtonChecked(IDC_HOME_RESET_IIS) == BST_CHECKED;
}

// Sets a control's text when it differs from the one shown: steady traffic
// gives the same texts every second, and each new text repaints the control.
void ShowText(CWnd& page, int id, const CString& text) {
    CString shown;
    page.GetDlgItemText(id, shown);
    if (shown != text) page.SetDlgItemText(id, text);
}

}  // namespace

void CHomeDlg::UpdateStatistics(const DriverStatistics* record) {
    if (record == NULL) return;
    const DriverStatistics& r = *record;
    if (GetSafeHwnd() != NULL) ReadControlsSilently(*this);

    // Automatic protection.
    AutoProtectionInput in;
    in.state = m_nProtectionState;
    in.runMode = g_nRunMode;
    in.startPps = m_nStartPps;
    in.stopPps = m_nStopPps;
    in.resetIis = m_bResetIis;
    in.lastEvalTick = m_dwLastEvalTick;
    in.lastFilterTick = m_dwLastFilterTick;
    in.now = ::GetTickCount();
    in.pps = r.pps;
    in.blocked = r.blockedPps;
    in.driverState = r.state;
    AutoProtectionDecision decision = DecideAutoProtection(in);
    for (const wchar_t* text : decision.debugTexts) ::OutputDebugStringW(text);
    HANDLE device = MainDevice();
    for (DWORD code : decision.commands) DriverCommand(device, code);
    switch (decision.caption) {
    case StoppedCaption: SetMainCaption(CaptionStopped); break;
    case ProtectingCaption: SetMainCaption(CaptionProtecting); break;
    case FilteringCaption: SetMainCaption(CaptionFiltering); break;
    case KeepCaption: break;
    }
    if (decision.resetIis) StartIisReset();
    m_nProtectionState = decision.state;
    m_dwLastEvalTick = decision.lastEvalTick;
    m_dwLastFilterTick = decision.lastFilterTick;

    // Traffic texts.
    if (GetSafeHwnd() != NULL) {
        ShowText(*this, IDC_HOME_TRAFFIC_BEFORE, BeforeFilteringText(r));
        ShowText(*this, IDC_HOME_TRAFFIC_AFTER, AfterFilteringText(r));
        ShowText(*this, IDC_HOME_LIST_COUNTS, ListCountsText(r));
    }

    // Histogram samples: the second series has none while more is blocked
    // than counted.
    m_histogram.AddSample(CHistogramCtrl::SeriesTotal, HistogramSample(r.pps));
    if (r.pps >= r.blockedPps)
        m_histogram.AddSample(CHistogramCtrl::SeriesFiltered, HistogramSample(r.pps - r.blockedPps));

    // History maxima.
    bool changed = false;
    if (r.pps > m_nMaxPps) {
        m_nMaxPps = r.pps;
        changed = true;
    }
    if (r.blockedPps > m_nMaxBlockedPps) {
        m_nMaxBlockedPps = r.blockedPps;
        changed = true;
    }
    if (changed) m_histogram.SetCaptionText(MaximaCaption(m_nMaxPps, m_nMaxBlockedPps));
}
