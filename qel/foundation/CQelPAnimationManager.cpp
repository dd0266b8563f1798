// The animation manager: timer mode, flash mode and UI Animation storyboards.
#include <windows.h>

#include <cmath>
#include <uianimation.h>

#include "CQelPAnimationManager.h"
#include "QelGlobalData.h"
#include "QelStartup.h"

namespace {

// Timer id -> manager, for the timer procedure.
struct AnimationTimerMap {
    CRITICAL_SECTION lock;
    CMap<UINT_PTR, UINT_PTR, CQelPAnimationManager*, CQelPAnimationManager*> map;
    AnimationTimerMap() {
        // Built before the entry point: a lock that cannot be made ends the
        // start-up with the system's reason.
        QelInitStartupLock(&lock);
        QelStartupTrace("+animationtimers");
    }
    ~AnimationTimerMap() {
        ::DeleteCriticalSection(&lock);
        QelStartupTrace("-animationtimers");
    }
    void Add(UINT_PTR id, CQelPAnimationManager* p) {
        ::EnterCriticalSection(&lock);
        map.SetAt(id, p);
        ::LeaveCriticalSection(&lock);
    }
    void Remove(UINT_PTR id) {
        ::EnterCriticalSection(&lock);
        map.RemoveKey(id);
        ::LeaveCriticalSection(&lock);
    }
    CQelPAnimationManager* Find(UINT_PTR id) {
        CQelPAnimationManager* p = NULL;
        ::EnterCriticalSection(&lock);
        if (!map.Lookup(id, p)) p = NULL;
        ::LeaveCriticalSection(&lock);
        return p;
    }
};
AnimationTimerMap g_animationTimerMap QEL_STARTUP(QelStartupAnimationTimers);

// Whether UI Animation is available: -1 not probed, 0 no, 1 yes.
int g_nUIAnimationState = -1;

// Creates the UI Animation objects; NULL: CoCreateInstance.
CQelPAnimationManager::CreateInstanceProc g_pfnCreateAnimationObject = NULL;

HRESULT CreateAnimationObject(REFCLSID clsid, REFIID iid, void** ppv) {
    return g_pfnCreateAnimationObject != NULL ? g_pfnCreateAnimationObject(clsid, NULL, CLSCTX_INPROC_SERVER, iid, ppv)
                                              : ::CoCreateInstance(clsid, NULL, CLSCTX_INPROC_SERVER, iid, ppv);
}

const QelAnimationTransitionParams kDefaultParams = {0.3, 0.7, 0.0, 0.0};

}  // namespace

// The timer event handler that UI Animation calls before each update.
class IQelPAnimationTimerEventHandler : public IUIAnimationTimerEventHandler {
public:
    explicit IQelPAnimationTimerEventHandler(CQelPAnimationManager* pOwner) : m_pOwner(pOwner), m_nRef(1) {}
    virtual ~IQelPAnimationTimerEventHandler() {}
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == NULL) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, __uuidof(IUIAnimationTimerEventHandler))) {
            *ppv = static_cast<IUIAnimationTimerEventHandler*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    // The manager deletes the object: the count is only kept.
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)::InterlockedIncrement(&m_nRef); }
    STDMETHODIMP_(ULONG) Release() override { return (ULONG)::InterlockedDecrement(&m_nRef); }
    STDMETHODIMP OnPreUpdate() override {
        if (m_pOwner) m_pOwner->OnUIAnimationUpdate();
        return S_OK;
    }
    STDMETHODIMP OnPostUpdate() override { return S_OK; }
    STDMETHODIMP OnRenderingTooSlow(UINT32) override { return E_NOTIMPL; }

private:
    CQelPAnimationManager* m_pOwner;
    LONG m_nRef;
};

CQelPAnimationManager::CQelPAnimationManager()
    : m_bIsRunning(FALSE),
      m_dblEndValue(0),
      m_dblCurrValue(0),
      m_dblDuration(0),
      m_nTransition(0),
      m_bFlashMode(FALSE),
      m_bInTickHook(FALSE),
      m_bDelayPending(FALSE),
      m_hrLast(S_OK),
      m_nUIAnimationState(-1),
      m_pAnimationManager(NULL),
      m_pTransitionLibrary(NULL),
      m_pTimerEventHandler(NULL),
      m_pAnimationVariable(NULL),
      m_pAnimationTimer(NULL),
      m_nTimerID(0),
      m_dblStep(0) {}

CQelPAnimationManager::~CQelPAnimationManager() {
    StopAnimation(FALSE);
    ReleaseAnimationObjects();
}

int CQelPAnimationManager::SetAnimationSupport(int nState) {
    int old = g_nUIAnimationState;
    g_nUIAnimationState = nState;
    return old;
}

CQelPAnimationManager::CreateInstanceProc CQelPAnimationManager::SetCreateInstanceProc(CreateInstanceProc pfnCreate) {
    CreateInstanceProc old = g_pfnCreateAnimationObject;
    g_pfnCreateAnimationObject = pfnCreate;
    return old != NULL ? old : ::CoCreateInstance;
}

BOOL CQelPAnimationManager::IsAnimationSupported() {
    if (g_nUIAnimationState == -1) {
        CQelPAnimationManager probe;
        probe.CreateAnimationObjects();
    }
    return g_nUIAnimationState == 1;
}

void CQelPAnimationManager::ReleaseAnimationObjects() {
    if (m_pAnimationTimer) {
        m_pAnimationTimer->SetTimerEventHandler(NULL);
        m_pAnimationTimer->Release();
        m_pAnimationTimer = NULL;
    }
    if (m_pAnimationVariable) {
        m_pAnimationVariable->Release();
        m_pAnimationVariable = NULL;
    }
    if (m_pTransitionLibrary) {
        m_pTransitionLibrary->Release();
        m_pTransitionLibrary = NULL;
    }
    if (m_pAnimationManager) {
        m_pAnimationManager->Shutdown();
        m_pAnimationManager->Release();
        m_pAnimationManager = NULL;
    }
    delete m_pTimerEventHandler;
    m_pTimerEventHandler = NULL;
}

void CQelPAnimationManager::ReleaseObjects() {
    ReleaseAnimationObjects();
    m_nUIAnimationState = -1;
}

BOOL CQelPAnimationManager::CreateAnimationObjects() {
    if (g_nUIAnimationState == 0) return FALSE;
    if (m_nUIAnimationState != -1) return m_nUIAnimationState == 1;
    if (!g_QelGlobalData.bComInitialized) {
        if (FAILED(::CoInitialize(NULL))) return FALSE;
        g_QelGlobalData.bComInitialized = TRUE;
    }
    g_nUIAnimationState = 0;
    m_nUIAnimationState = 0;
    HRESULT hr = CreateAnimationObject(__uuidof(UIAnimationManager), __uuidof(IUIAnimationManager),
                                       (void**)&m_pAnimationManager);
    if (SUCCEEDED(hr))
        hr = CreateAnimationObject(__uuidof(UIAnimationTransitionLibrary), __uuidof(IUIAnimationTransitionLibrary),
                                   (void**)&m_pTransitionLibrary);
    if (SUCCEEDED(hr))
        hr = CreateAnimationObject(__uuidof(UIAnimationTimer), __uuidof(IUIAnimationTimer), (void**)&m_pAnimationTimer);
    IUIAnimationTimerUpdateHandler* pUpdateHandler = NULL;
    if (SUCCEEDED(hr))
        hr = m_pAnimationManager->QueryInterface(__uuidof(IUIAnimationTimerUpdateHandler), (void**)&pUpdateHandler);
    if (SUCCEEDED(hr)) {
        hr = m_pAnimationTimer->SetTimerUpdateHandler(pUpdateHandler, UI_ANIMATION_IDLE_BEHAVIOR_DISABLE);
        pUpdateHandler->Release();
    }
    if (SUCCEEDED(hr)) {
        m_pTimerEventHandler = new IQelPAnimationTimerEventHandler(this);
        hr = m_pAnimationTimer->SetTimerEventHandler(m_pTimerEventHandler);
    }
    m_hrLast = hr;
    if (FAILED(hr)) {
        ReleaseAnimationObjects();
        return FALSE;
    }
    m_nUIAnimationState = 1;
    g_nUIAnimationState = 1;
    return TRUE;
}

BOOL CQelPAnimationManager::StartAnimation(double dblStart, double dblEnd, double dblDuration, int nTransition,
                                           const QelAnimationTransitionParams* pParams, double dblDelay) {
    StopAnimation(FALSE);
    m_hrLast = S_OK;
    m_bDelayPending = FALSE;
    if (dblDuration <= 0.0 || dblStart == dblEnd) return FALSE;
    m_bFlashMode = FALSE;
    m_dblCurrValue = dblStart;
    m_dblEndValue = dblEnd;
    m_dblDuration = dblDuration;
    m_nTransition = nTransition;

    if (nTransition != QelAnimationTimer && CreateAnimationObjects()) {
        const QelAnimationTransitionParams& p = pParams ? *pParams : kDefaultParams;
        HRESULT hr = S_OK;
        if (m_pAnimationVariable == NULL)
            hr = m_pAnimationManager->CreateAnimationVariable(dblStart, &m_pAnimationVariable);
        if (FAILED(hr)) {
            m_hrLast = hr;
            return FALSE;
        }
        IUIAnimationStoryboard* pStoryboard = NULL;
        IUIAnimationTransition* pTransition = NULL;
        hr = m_pAnimationManager->CreateStoryboard(&pStoryboard);
        double velocity = p.dblFinalVelocity;
        if (velocity == 0.0 && (nTransition == QelAnimationCubic || nTransition == QelAnimationParabolic)) {
            double k = nTransition == QelAnimationCubic ? 1.44 : 0.7;
            velocity = std::fabs(dblEnd - dblStart) * k / dblDuration;
            if (dblEnd > dblStart) velocity = -velocity;
        }
        if (SUCCEEDED(hr)) {
            switch (nTransition) {
            case QelAnimationAccelerateDecelerate:
                hr = m_pTransitionLibrary->CreateAccelerateDecelerateTransition(
                    dblDuration, dblEnd, p.dblAccelerationRatio, p.dblDecelerationRatio, &pTransition);
                break;
            case QelAnimationLinear:
                hr = m_pTransitionLibrary->CreateLinearTransition(dblDuration, dblEnd, &pTransition);
                break;
            case QelAnimationSmoothStop:
                hr = m_pTransitionLibrary->CreateSmoothStopTransition(dblDuration, dblEnd, &pTransition);
                break;
            case QelAnimationCubic:
                hr = m_pTransitionLibrary->CreateCubicTransition(dblDuration, dblEnd, velocity, &pTransition);
                break;
            case QelAnimationParabolic: {
                double accel = p.dblAcceleration != 0.0 ? p.dblAcceleration : std::fabs(velocity / dblDuration) * 10.0;
                hr = m_pTransitionLibrary->CreateParabolicTransitionFromAcceleration(dblEnd, velocity, accel,
                                                                                     &pTransition);
                break;
            }
            default: hr = E_INVALIDARG; break;
            }
        }
        if (SUCCEEDED(hr)) hr = m_pAnimationTimer->Enable();
        if (SUCCEEDED(hr)) hr = pStoryboard->AddTransition(m_pAnimationVariable, pTransition);
        UI_ANIMATION_SECONDS now = 0;
        if (SUCCEEDED(hr)) hr = m_pAnimationTimer->GetTime(&now);
        if (SUCCEEDED(hr)) hr = pStoryboard->Schedule(now + dblDelay, NULL);
        if (pTransition) pTransition->Release();
        if (pStoryboard) pStoryboard->Release();
        m_hrLast = hr;
        if (FAILED(hr)) return FALSE;
        m_bIsRunning = TRUE;
        OnAnimationValueChanged(dblStart, dblStart);
        return TRUE;
    }

    m_bIsRunning = TRUE;
    m_bDelayPending = dblDelay > 0.0;
    m_dblStep = (dblEnd - dblStart) / 10.0;
    StartThreadTimer(m_bDelayPending ? (UINT)(dblDelay * 1000.0) : 10);
    return TRUE;
}

BOOL CQelPAnimationManager::StartTimer(double dblInterval) {
    StopAnimation(FALSE);
    if (dblInterval <= 0.0) return FALSE;
    m_nTransition = QelAnimationTimer;
    m_dblCurrValue = m_dblEndValue = 0.0;
    m_bIsRunning = TRUE;
    m_bFlashMode = TRUE;
    m_dblDuration = 0.0;
    m_dblStep = 0.0;
    StartThreadTimer((UINT)(dblInterval * 1000.0));
    return TRUE;
}

void CQelPAnimationManager::StartThreadTimer(UINT nElapse) {
    m_nTimerID = ::SetTimer(NULL, 0, nElapse, AnimationTimerProc);
    if (m_nTimerID != 0) g_animationTimerMap.Add(m_nTimerID, this);
}

void CQelPAnimationManager::KillThreadTimer() {
    if (m_nTimerID == 0) return;
    ::KillTimer(NULL, m_nTimerID);
    g_animationTimerMap.Remove(m_nTimerID);
    m_nTimerID = 0;
}

void CQelPAnimationManager::StopAnimation(BOOL bNotify) {
    KillThreadTimer();
    if (m_nUIAnimationState == 1 && m_pAnimationManager != NULL) {
        UI_ANIMATION_MANAGER_STATUS status;
        if (SUCCEEDED(m_pAnimationManager->GetStatus(&status))) m_pAnimationManager->FinishAllStoryboards(1.0);
        if (m_pAnimationVariable) {
            m_pAnimationVariable->Release();
            m_pAnimationVariable = NULL;
        }
        if (m_pAnimationTimer) m_pAnimationTimer->Disable();
    }
    m_bIsRunning = FALSE;
    if (bNotify) OnAnimationFinished();
}

void CALLBACK CQelPAnimationManager::AnimationTimerProc(HWND, UINT, UINT_PTR idEvent, DWORD) {
    CQelPAnimationManager* p = g_animationTimerMap.Find(idEvent);
    if (p != NULL) p->OnTimerTick();
}

void CQelPAnimationManager::OnTimerTick() {
    if (m_nTimerID == 0) return;
    if (m_bIsRunning && !m_bInTickHook) {
        m_bInTickHook = TRUE;
        OnAnimationTick();
        m_bInTickHook = FALSE;
    }
    if (m_bFlashMode) {
        double old = m_dblCurrValue;
        m_dblCurrValue = old == 0.0 ? 1.0 : 0.0;
        OnAnimationValueChanged(old, m_dblCurrValue);
        return;
    }
    if (m_bDelayPending) {
        m_bDelayPending = FALSE;
        KillThreadTimer();
        StartThreadTimer(10);
        return;
    }
    double old = m_dblCurrValue;
    double next = old + m_dblStep;
    // Steps of a tenth of the range add up with rounding errors; the last
    // value is the end value itself, never beyond it.
    bool reached = m_dblStep < 0 ? next <= m_dblEndValue + std::fabs(m_dblStep) * 1e-9
                                 : next >= m_dblEndValue - std::fabs(m_dblStep) * 1e-9;
    if (reached) next = m_dblEndValue;
    m_dblCurrValue = next;
    OnAnimationValueChanged(old, next);
    if (reached) StopAnimation(TRUE);
}

void CQelPAnimationManager::OnUIAnimationUpdate() {
    if (m_pAnimationVariable == NULL || m_pAnimationTimer == NULL || m_pAnimationManager == NULL) return;
    UI_ANIMATION_SECONDS now = 0;
    if (FAILED(m_pAnimationTimer->GetTime(&now))) return;
    m_pAnimationManager->Update(now, NULL);
    double value = m_dblCurrValue;
    if (SUCCEEDED(m_pAnimationVariable->GetValue(&value)) && value != m_dblCurrValue) {
        double old = m_dblCurrValue;
        m_dblCurrValue = value;
        OnAnimationValueChanged(old, value);
    }
    UI_ANIMATION_MANAGER_STATUS status;
    if (FAILED(m_pAnimationManager->GetStatus(&status))) return;
    if (status == UI_ANIMATION_MANAGER_BUSY) {
        if (!m_bInTickHook) {
            m_bInTickHook = TRUE;
            OnAnimationTick();
            m_bInTickHook = FALSE;
        }
    } else if (m_bIsRunning) {
        m_bIsRunning = FALSE;
        OnAnimationFinished();
    }
}
