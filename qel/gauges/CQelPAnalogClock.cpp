// The analog clock: hands from the local time, the window-less timer and its
// process-wide map.
#include <windows.h>

#include <afxtempl.h>
#include <afxwin.h>

#include <oleacc.h>
#include <oleauto.h>

#include "CQelPAnalogClock.h"
#include "QelStartup.h"

namespace {

// The process-wide map from timer id to clock and its lock; both live from
// program start to exit.
class ClockTimerMap {
public:
    ClockTimerMap() : map(10) {
        // A lock that cannot be made ends the start-up with the system's reason.
        QelInitStartupLock(&lock);
        map.InitHashTable(17);
    }
    ~ClockTimerMap() { ::DeleteCriticalSection(&lock); }

    void Add(UINT id, CQelPAnalogClock* p) {
        ::EnterCriticalSection(&lock);
        map.SetAt(id, p);
        ::LeaveCriticalSection(&lock);
    }
    void Remove(UINT id) {
        ::EnterCriticalSection(&lock);
        map.RemoveKey(id);
        ::LeaveCriticalSection(&lock);
    }
    CQelPAnalogClock* Find(UINT id) {
        CQelPAnalogClock* p = NULL;
        ::EnterCriticalSection(&lock);
        if (!map.Lookup(id, p)) p = NULL;
        ::LeaveCriticalSection(&lock);
        return p;
    }

private:
    CRITICAL_SECTION lock;
    CMap<UINT, UINT, CQelPAnalogClock*, CQelPAnalogClock*> map;
};

ClockTimerMap g_clockTimers;

}  // namespace

IMPLEMENT_DYNCREATE(CQelPAnalogClock, CQelPCircularGaugeImpl)

CQelPAnalogClock::CQelPAnalogClock(CQelPVisualContainer* pContainer)
    : CQelPCircularGaugeImpl(pContainer), timerId(0), secondHand(TRUE), dateGauge(NULL) {
    colors.SetTheme(4);
    SetDirty();
    frameSize = 6;
    SetDirty();
    SetClosedRange(0.0, 12.0, 90.0, TRUE, TRUE, 0);
    SetScaleStepAbs(0.2, 0);
    SetScaleTickField(5.0, 0);
    SetScaleTickMarks(3, TRUE, 7.0, 0);
    SetScaleTickMarkSize(3.0, FALSE, 0);
    AddPointer(CQelPCircularGaugePointer(CQelPBrush(), CQelPBrush(), CQelPCircularGaugePointer::Needle, 0.6), 0);
    AddSecondHand();
}

CQelPAnalogClock::~CQelPAnalogClock() {
    if (timerId != 0) {
        ::KillTimer(NULL, timerId);
        g_clockTimers.Remove(timerId);
    }
}

void CQelPAnalogClock::AddSecondHand() {
    AddPointer(CQelPCircularGaugePointer(CQelPBrush(), CQelPBrush(), CQelPCircularGaugePointer::Bar, 0.0, 1.0, TRUE),
               0);
}

BOOL CQelPAnalogClock::EnableSecondHand(BOOL bEnable) {
    if ((bEnable != FALSE) == (secondHand != FALSE)) return FALSE;
    if (bEnable)
        AddSecondHand();
    else
        RemovePointer(2, FALSE);
    secondHand = bEnable;
    UpdateTime(TRUE);
    return TRUE;
}

CQelPAnalogClock* CQelPAnalogClock::FindByTimer(UINT nTimerId) { return g_clockTimers.Find(nTimerId); }

COleDateTime CQelPAnalogClock::Now() const { return COleDateTime::GetCurrentTime() + timeOffset; }

void CQelPAnalogClock::UpdateTime(BOOL bRedraw) {
    const COleDateTime now = Now();
    SYSTEMTIME st = {};
    const BOOL bOk = now.GetAsSystemTime(st);
    const int nHour = bOk ? st.wHour : -1, nMinute = bOk ? st.wMinute : -1, nSecond = bOk ? st.wSecond : -1;
    if (dateGauge != NULL) {
        const int nDay = bOk ? st.wDay : -1;
        dateGauge->SetDrawLeadingZeros(nDay < 10);
        dateGauge->SetDirty(TRUE, FALSE);
        dateGauge->SetValue((double)nDay, FALSE);
        SetDirty(FALSE, FALSE);
    }
    SetValue(nHour % 12 + nMinute / 60.0, 1, 0, FALSE);
    SetValue(nMinute * 0.2, 0, 0, FALSE);
    if (secondHand) SetValue(nSecond / 5.0, 2, 0, FALSE);
    if (bRedraw) Redraw();
}

void CALLBACK CQelPAnalogClock::TimerProc(HWND, UINT, UINT_PTR idEvent, DWORD) {
    CQelPAnalogClock* p = g_clockTimers.Find((UINT)idEvent);
    if (p != NULL) p->UpdateTime(TRUE);
}

HRESULT CQelPAnalogClock::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return S_FALSE;
    BSTR bstr = NULL;
    if (FAILED(::VarBstrFromDate((DATE)Now(), LOCALE_USER_DEFAULT, 0, &bstr))) return S_FALSE;
    *pszValue = bstr;
    return S_OK;
}

HRESULT CQelPAnalogClock::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    const HRESULT hr = CQelPCircularGaugeImpl::get_accRole(varChild, pvarRole);
    if (hr == S_OK) pvarRole->lVal = ROLE_SYSTEM_CLOCK;
    return hr;
}

void CQelPAnalogClock::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (timerId == 0) {
        timerId = (UINT)::SetTimer(NULL, 0, 1000, &CQelPAnalogClock::TimerProc);
        if (timerId != 0) g_clockTimers.Add(timerId, this);
        UpdateTime(FALSE);
    }
    CQelPCircularGaugeImpl::OnDraw(pGM, rectClip, dwFlags);
}

void CQelPAnalogClock::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPCircularGaugeImpl::CopyFrom(src);
    const CQelPAnalogClock* p = DYNAMIC_DOWNCAST(CQelPAnalogClock, const_cast<CQelPBaseVisualObject*>(&src));
    if (p != NULL && p != this) secondHand = p->secondHand;
}
