// CQelPAnimationManager: a mix-in base that animates one double value from a
// start to an end and reports every new value to its owner through
// OnAnimationValueChanged. With a transition curve (1-5) and the Windows
// Animation Manager available it runs a UI Animation storyboard; otherwise
// (transition 0, or UI Animation missing) a thread timer moves the value in
// ten equal steps of 10 ms, after an optional delay. StartTimer instead
// toggles the value between 0 and 1 at a fixed interval (flashing).
//
// Thread timers of all managers are found through one process-wide map
// (timer id -> manager) guarded by its own lock; the lock is held only
// around insertions, removals and look-ups, never while an owner is called.
#pragma once
#include <afxwin.h>

#include <objbase.h>

struct IUIAnimationManager;
struct IUIAnimationTransitionLibrary;
struct IUIAnimationVariable;
struct IUIAnimationTimer;
class IQelPAnimationTimerEventHandler;

// Transition curves of StartAnimation.
enum QelAnimationTransition {
    QelAnimationTimer = 0,  // ten timer steps
    QelAnimationAccelerateDecelerate = 1,
    QelAnimationCubic = 2,
    QelAnimationLinear = 3,
    QelAnimationSmoothStop = 4,
    QelAnimationParabolic = 5,
};

// Parameters of a transition curve.
struct QelAnimationTransitionParams {
    double dblAccelerationRatio;  // accelerate-decelerate
    double dblDecelerationRatio;
    double dblFinalVelocity;  // cubic and parabolic; 0 derives it
    double dblAcceleration;   // parabolic; 0 derives it
};

class CQelPAnimationManager {
public:
    CQelPAnimationManager();
    virtual ~CQelPAnimationManager();

    virtual void OnAnimationValueChanged(double dblOldValue, double dblNewValue) {}
    virtual void OnAnimationFinished() {}
    virtual void OnAnimationTick() {}

    BOOL StartAnimation(double dblStart, double dblEnd, double dblDuration, int nTransition = QelAnimationTimer,
                        const QelAnimationTransitionParams* pParams = NULL, double dblDelay = 0.0);
    // Flash mode: the value toggles 1, 0, 1 ... every interval until stopped.
    BOOL StartTimer(double dblInterval);
    void StopAnimation(BOOL bNotify);
    // Gives the UI Animation objects back; a later start creates them again.
    void ReleaseObjects();
    BOOL IsRunning() const { return m_bIsRunning; }
    double GetAnimationValue() const { return m_dblCurrValue; }

    // Whether UI Animation can be used in this process.
    static BOOL IsAnimationSupported();
    // Tests and hosts without UI Animation: -1 probe on demand, 0 never use
    // it, 1 available. Answers the previous state.
    static int SetAnimationSupport(int nState);
    // How the UI Animation objects are created: CoCreateInstance unless a
    // host or a test puts another function in its place (NULL restores
    // CoCreateInstance). Answers the previous function.
    typedef HRESULT(STDAPICALLTYPE* CreateInstanceProc)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    static CreateInstanceProc SetCreateInstanceProc(CreateInstanceProc pfnCreate);

    // The timer procedure of timer mode and flash mode.
    static void CALLBACK AnimationTimerProc(HWND, UINT, UINT_PTR idEvent, DWORD);
    // One step of the UI Animation storyboard (from the timer event handler).
    void OnUIAnimationUpdate();

protected:
    BOOL CreateAnimationObjects();
    void ReleaseAnimationObjects();
    void OnTimerTick();
    // Creates a thread timer of the period and registers it in the map.
    void StartThreadTimer(UINT nElapse);
    void KillThreadTimer();

    BOOL m_bIsRunning;        // an animation is in progress
    double m_dblEndValue;     // the value to reach
    double m_dblCurrValue;    // the last value given to the owner
    double m_dblDuration;     // seconds
    int m_nTransition;        // QelAnimationTransition
    BOOL m_bFlashMode;        // toggles between 0 and 1 on every tick
    BOOL m_bInTickHook;       // re-entrancy guard around OnAnimationTick
    BOOL m_bDelayPending;     // timer mode: the first tick ends the start delay
    HRESULT m_hrLast;         // result of the last UI Animation call
    int m_nUIAnimationState;  // -1 not tried, 0 not available, 1 objects created
    IUIAnimationManager* m_pAnimationManager;
    IUIAnimationTransitionLibrary* m_pTransitionLibrary;
    IQelPAnimationTimerEventHandler* m_pTimerEventHandler;  // owned
    IUIAnimationVariable* m_pAnimationVariable;
    IUIAnimationTimer* m_pAnimationTimer;
    UINT_PTR m_nTimerID;  // thread timer, 0 when none
    double m_dblStep;     // timer mode: (end - start) / 10
};
