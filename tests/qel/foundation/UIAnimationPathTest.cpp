// The animation manager on the Windows Animation Manager path: the objects
// it creates, the transition it builds for each curve, the storyboard it
// schedules, how timer events move the value, stopping and releasing. The
// system objects are replaced by small recording objects through the
// manager's creation function; only the calls the manager makes do work.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <uianimation.h>
#include <utility>
#include <vector>

#include "CQelPAnimationManager.h"
#include "QelGlobalData.h"

namespace {

// Class and interface ids of the system's animation objects.
const GUID kUiaManagerClass = {0x4C1FC63A, 0x695C, 0x47E8, {0xA3, 0x39, 0x1A, 0x19, 0x4B, 0xE3, 0xD0, 0xB8}};
const GUID kUiaManagerIface = {0x9169896C, 0xAC8D, 0x4E7D, {0x94, 0xE5, 0x67, 0xFA, 0x4D, 0xC2, 0xF2, 0xE8}};
const GUID kUiaLibraryClass = {0x1D6322AD, 0xAA85, 0x4EF5, {0xA8, 0x28, 0x86, 0xD7, 0x10, 0x67, 0xD1, 0x45}};
const GUID kUiaLibraryIface = {0xCA5A14B1, 0xD24F, 0x48B8, {0x8F, 0xE4, 0xC7, 0x81, 0x69, 0xBA, 0x95, 0x4E}};
const GUID kUiaTimerClass = {0xBFCD4A0C, 0x06B6, 0x4384, {0xB7, 0x68, 0x0D, 0xAA, 0x79, 0x2C, 0x38, 0x0E}};
const GUID kUiaTimerIface = {0x6B0EFAD1, 0xA053, 0x41D6, {0x90, 0x85, 0x33, 0xA6, 0x89, 0x14, 0x46, 0x65}};
const GUID kUiaUpdateHandlerIface = {0x195509B7, 0x5D5E, 0x4E3E, {0xB2, 0x78, 0xEE, 0x37, 0x59, 0xB3, 0x67, 0xAD}};
const GUID kUiaEventHandlerIface = {0x274A7DEA, 0xD771, 0x4095, {0xAB, 0xBD, 0x8D, 0xF7, 0xAB, 0xD2, 0x3C, 0xE3}};

// A reference-counted recording object; the recorder owns and deletes it.
struct UiaCounted {
    explicit UiaCounted(const char* n) : name(n) {}
    virtual ~UiaCounted() {}
    std::string name;
    LONG refs = 1;
};

// One creation request handed to the creation function.
struct UiaCreateCall {
    GUID clsid;
    GUID iid;
    DWORD context;
    IUnknown* outer;
};

// One transition built by the library: its function and arguments.
struct UiaTransitionCall {
    std::string function;
    std::vector<double> args;
};

class UiaFakeEventTimer;

// Everything the recording objects saw, and what they answer.
struct UiaRecorder {
    std::vector<UiaCounted*> objects;
    std::vector<UiaCreateCall> creations;
    std::vector<std::string> calls;  // every other call, in order
    std::vector<UiaTransitionCall> transitions;
    std::vector<double> variableStarts;
    std::vector<double> scheduledAt;
    std::vector<double> updatedTo;
    std::vector<double> finishDeadlines;
    std::vector<std::pair<IUnknown*, IUnknown*>> added;  // variable, transition
    std::string failing;                                 // the call that fails
    UI_ANIMATION_IDLE_BEHAVIOR idle = UI_ANIMATION_IDLE_BEHAVIOR_CONTINUE;
    IUnknown* updateHandlerGiven = NULL;
    IUnknown* updateHandlerMade = NULL;
    IUIAnimationTimerEventHandler* eventHandler = NULL;
    double now = 0.0;
    double value = 0.0;
    UI_ANIMATION_MANAGER_STATUS status = UI_ANIMATION_MANAGER_BUSY;

    ~UiaRecorder() {
        for (UiaCounted* o : objects) delete o;
    }
    HRESULT Call(const char* name) {
        calls.push_back(name);
        return failing == name ? E_FAIL : S_OK;
    }
    int Count(const char* name) const {
        int n = 0;
        for (const std::string& c : calls) n += c == name ? 1 : 0;
        return n;
    }
    int IndexOf(const char* name) const {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == name) return (int)i;
        return -1;
    }
    // Objects still referenced (or released once too often).
    std::string Unbalanced() const {
        std::string s;
        for (UiaCounted* o : objects)
            if (o->refs != 0) s += o->name + "=" + std::to_string(o->refs) + " ";
        return s;
    }
};

UiaRecorder* g_uiaRecorder = NULL;
UiaRecorder& UiaRec() { return *g_uiaRecorder; }

// IUnknown of a recording object answering its own interface.
template <class I>
class UiaFake : public I, public UiaCounted {
public:
    UiaFake(const char* n, const GUID& iid) : UiaCounted(n), m_iid(iid) { UiaRec().objects.push_back(this); }
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, m_iid)) {
            *ppv = static_cast<I*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)++refs; }
    STDMETHODIMP_(ULONG) Release() override {
        --refs;
        if (refs == 0) OnLastRelease();
        return (ULONG)refs;
    }
    virtual void OnLastRelease() {}

private:
    GUID m_iid;
};

class UiaFakeTransition : public UiaFake<IUIAnimationTransition> {
public:
    UiaFakeTransition() : UiaFake("transition", __uuidof(IUIAnimationTransition)) {}
    STDMETHODIMP SetInitialValue(double) override { return E_NOTIMPL; }
    STDMETHODIMP SetInitialVelocity(double) override { return E_NOTIMPL; }
    STDMETHODIMP IsDurationKnown() override { return E_NOTIMPL; }
    STDMETHODIMP GetDuration(double*) override { return E_NOTIMPL; }
};

class UiaFakeVariable : public UiaFake<IUIAnimationVariable> {
public:
    UiaFakeVariable() : UiaFake("variable", __uuidof(IUIAnimationVariable)) {}
    STDMETHODIMP GetValue(double* value) override {
        *value = UiaRec().value;
        return UiaRec().Call("GetValue");
    }
    STDMETHODIMP GetFinalValue(double*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPreviousValue(double*) override { return E_NOTIMPL; }
    STDMETHODIMP GetIntegerValue(int*) override { return E_NOTIMPL; }
    STDMETHODIMP GetFinalIntegerValue(int*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPreviousIntegerValue(int*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCurrentStoryboard(IUIAnimationStoryboard**) override { return E_NOTIMPL; }
    STDMETHODIMP SetLowerBound(double) override { return E_NOTIMPL; }
    STDMETHODIMP SetUpperBound(double) override { return E_NOTIMPL; }
    STDMETHODIMP SetRoundingMode(UI_ANIMATION_ROUNDING_MODE) override { return E_NOTIMPL; }
    STDMETHODIMP SetTag(IUnknown*, unsigned int) override { return E_NOTIMPL; }
    STDMETHODIMP GetTag(IUnknown**, unsigned int*) override { return E_NOTIMPL; }
    STDMETHODIMP SetVariableChangeHandler(IUIAnimationVariableChangeHandler*) override { return E_NOTIMPL; }
    STDMETHODIMP SetVariableIntegerChangeHandler(IUIAnimationVariableIntegerChangeHandler*) override {
        return E_NOTIMPL;
    }
};

// Holds what was added to it until its last release, as a storyboard does.
class UiaFakeStoryboard : public UiaFake<IUIAnimationStoryboard> {
public:
    UiaFakeStoryboard() : UiaFake("storyboard", __uuidof(IUIAnimationStoryboard)) {}
    void OnLastRelease() override {
        for (IUnknown* p : m_held) p->Release();
        m_held.clear();
    }
    STDMETHODIMP AddTransition(IUIAnimationVariable* variable, IUIAnimationTransition* transition) override {
        HRESULT hr = UiaRec().Call("AddTransition");
        if (FAILED(hr)) return hr;
        UiaRec().added.push_back({variable, transition});
        variable->AddRef();
        transition->AddRef();
        m_held.push_back(variable);
        m_held.push_back(transition);
        return S_OK;
    }
    STDMETHODIMP Schedule(double timeNow, UI_ANIMATION_SCHEDULING_RESULT*) override {
        UiaRec().scheduledAt.push_back(timeNow);
        return UiaRec().Call("Schedule");
    }
    STDMETHODIMP AddKeyframeAtOffset(UI_ANIMATION_KEYFRAME, double, UI_ANIMATION_KEYFRAME*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP AddKeyframeAfterTransition(IUIAnimationTransition*, UI_ANIMATION_KEYFRAME*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP AddTransitionAtKeyframe(IUIAnimationVariable*, IUIAnimationTransition*,
                                         UI_ANIMATION_KEYFRAME) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP AddTransitionBetweenKeyframes(IUIAnimationVariable*, IUIAnimationTransition*, UI_ANIMATION_KEYFRAME,
                                               UI_ANIMATION_KEYFRAME) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP RepeatBetweenKeyframes(UI_ANIMATION_KEYFRAME, UI_ANIMATION_KEYFRAME, int) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP HoldVariable(IUIAnimationVariable*) override { return E_NOTIMPL; }
    STDMETHODIMP SetLongestAcceptableDelay(double) override { return E_NOTIMPL; }
    STDMETHODIMP Conclude() override { return E_NOTIMPL; }
    STDMETHODIMP Finish(double) override { return E_NOTIMPL; }
    STDMETHODIMP Abandon() override { return E_NOTIMPL; }
    STDMETHODIMP SetTag(IUnknown*, unsigned int) override { return E_NOTIMPL; }
    STDMETHODIMP GetTag(IUnknown**, unsigned int*) override { return E_NOTIMPL; }
    STDMETHODIMP GetStatus(UI_ANIMATION_STORYBOARD_STATUS*) override { return E_NOTIMPL; }
    STDMETHODIMP GetElapsedTime(double*) override { return E_NOTIMPL; }
    STDMETHODIMP SetStoryboardEventHandler(IUIAnimationStoryboardEventHandler*) override { return E_NOTIMPL; }

private:
    std::vector<IUnknown*> m_held;
};

class UiaFakeUpdateHandler : public UiaFake<IUIAnimationTimerUpdateHandler> {
public:
    UiaFakeUpdateHandler() : UiaFake("update handler", kUiaUpdateHandlerIface) {}
    STDMETHODIMP OnUpdate(double, UI_ANIMATION_UPDATE_RESULT*) override { return E_NOTIMPL; }
    STDMETHODIMP SetTimerClientEventHandler(IUIAnimationTimerClientEventHandler*) override { return E_NOTIMPL; }
    STDMETHODIMP ClearTimerClientEventHandler() override { return E_NOTIMPL; }
};

class UiaFakeManager : public UiaFake<IUIAnimationManager> {
public:
    UiaFakeManager() : UiaFake("manager", kUiaManagerIface) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        if (!IsEqualIID(riid, kUiaUpdateHandlerIface)) return UiaFake::QueryInterface(riid, ppv);
        *ppv = NULL;
        HRESULT hr = UiaRec().Call("QueryUpdateHandler");
        if (FAILED(hr)) return hr;
        UiaFakeUpdateHandler* h = new UiaFakeUpdateHandler;
        UiaRec().updateHandlerMade = h;
        *ppv = static_cast<IUIAnimationTimerUpdateHandler*>(h);
        return S_OK;
    }
    STDMETHODIMP CreateAnimationVariable(double initialValue, IUIAnimationVariable** variable) override {
        *variable = NULL;
        UiaRec().variableStarts.push_back(initialValue);
        HRESULT hr = UiaRec().Call("CreateAnimationVariable");
        if (SUCCEEDED(hr)) *variable = new UiaFakeVariable;
        return hr;
    }
    STDMETHODIMP CreateStoryboard(IUIAnimationStoryboard** storyboard) override {
        *storyboard = NULL;
        HRESULT hr = UiaRec().Call("CreateStoryboard");
        if (SUCCEEDED(hr)) *storyboard = new UiaFakeStoryboard;
        return hr;
    }
    STDMETHODIMP FinishAllStoryboards(double completionDeadline) override {
        UiaRec().finishDeadlines.push_back(completionDeadline);
        return UiaRec().Call("FinishAllStoryboards");
    }
    STDMETHODIMP Update(double timeNow, UI_ANIMATION_UPDATE_RESULT*) override {
        UiaRec().updatedTo.push_back(timeNow);
        return UiaRec().Call("Update");
    }
    STDMETHODIMP GetStatus(UI_ANIMATION_MANAGER_STATUS* status) override {
        *status = UiaRec().status;
        return UiaRec().Call("GetStatus");
    }
    STDMETHODIMP Shutdown() override { return UiaRec().Call("Shutdown"); }
    STDMETHODIMP ScheduleTransition(IUIAnimationVariable*, IUIAnimationTransition*, double) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP AbandonAllStoryboards() override { return E_NOTIMPL; }
    STDMETHODIMP GetVariableFromTag(IUnknown*, UINT32, IUIAnimationVariable**) override { return E_NOTIMPL; }
    STDMETHODIMP GetStoryboardFromTag(IUnknown*, UINT32, IUIAnimationStoryboard**) override { return E_NOTIMPL; }
    STDMETHODIMP SetAnimationMode(UI_ANIMATION_MODE) override { return E_NOTIMPL; }
    STDMETHODIMP Pause() override { return E_NOTIMPL; }
    STDMETHODIMP Resume() override { return E_NOTIMPL; }
    STDMETHODIMP SetManagerEventHandler(IUIAnimationManagerEventHandler*) override { return E_NOTIMPL; }
    STDMETHODIMP SetCancelPriorityComparison(IUIAnimationPriorityComparison*) override { return E_NOTIMPL; }
    STDMETHODIMP SetTrimPriorityComparison(IUIAnimationPriorityComparison*) override { return E_NOTIMPL; }
    STDMETHODIMP SetCompressPriorityComparison(IUIAnimationPriorityComparison*) override { return E_NOTIMPL; }
    STDMETHODIMP SetConcludePriorityComparison(IUIAnimationPriorityComparison*) override { return E_NOTIMPL; }
    STDMETHODIMP SetDefaultLongestAcceptableDelay(double) override { return E_NOTIMPL; }
};

class UiaFakeLibrary : public UiaFake<IUIAnimationTransitionLibrary> {
public:
    UiaFakeLibrary() : UiaFake("library", kUiaLibraryIface) {}
    HRESULT Make(const char* function, std::vector<double> args, IUIAnimationTransition** transition) {
        *transition = NULL;
        UiaRec().transitions.push_back({function, args});
        HRESULT hr = UiaRec().Call("CreateTransition");
        if (SUCCEEDED(hr)) *transition = new UiaFakeTransition;
        return hr;
    }
    STDMETHODIMP CreateLinearTransition(double duration, double finalValue, IUIAnimationTransition** t) override {
        return Make("linear", {duration, finalValue}, t);
    }
    STDMETHODIMP CreateAccelerateDecelerateTransition(double duration, double finalValue, double accelerationRatio,
                                                      double decelerationRatio, IUIAnimationTransition** t) override {
        return Make("accelerate-decelerate", {duration, finalValue, accelerationRatio, decelerationRatio}, t);
    }
    STDMETHODIMP CreateCubicTransition(double duration, double finalValue, double finalVelocity,
                                       IUIAnimationTransition** t) override {
        return Make("cubic", {duration, finalValue, finalVelocity}, t);
    }
    STDMETHODIMP CreateSmoothStopTransition(double maximumDuration, double finalValue,
                                            IUIAnimationTransition** t) override {
        return Make("smooth stop", {maximumDuration, finalValue}, t);
    }
    STDMETHODIMP CreateParabolicTransitionFromAcceleration(double finalValue, double finalVelocity, double acceleration,
                                                           IUIAnimationTransition** t) override {
        return Make("parabolic", {finalValue, finalVelocity, acceleration}, t);
    }
    STDMETHODIMP CreateInstantaneousTransition(double, IUIAnimationTransition**) override { return E_NOTIMPL; }
    STDMETHODIMP CreateConstantTransition(double, IUIAnimationTransition**) override { return E_NOTIMPL; }
    STDMETHODIMP CreateDiscreteTransition(double, double, double, IUIAnimationTransition**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP CreateLinearTransitionFromSpeed(double, double, IUIAnimationTransition**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP CreateSinusoidalTransitionFromVelocity(double, double, IUIAnimationTransition**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP CreateSinusoidalTransitionFromRange(double, double, double, double, UI_ANIMATION_SLOPE,
                                                     IUIAnimationTransition**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP CreateReversalTransition(double, IUIAnimationTransition**) override { return E_NOTIMPL; }
};

// Keeps the handlers given to it referenced, as the system's timer does.
class UiaFakeEventTimer : public UiaFake<IUIAnimationTimer> {
public:
    UiaFakeEventTimer() : UiaFake("timer", kUiaTimerIface) {}
    STDMETHODIMP SetTimerUpdateHandler(IUIAnimationTimerUpdateHandler* handler,
                                       UI_ANIMATION_IDLE_BEHAVIOR idleBehavior) override {
        HRESULT hr = UiaRec().Call("SetTimerUpdateHandler");
        if (FAILED(hr)) return hr;
        if (handler) handler->AddRef();
        if (m_update) m_update->Release();
        m_update = handler;
        UiaRec().updateHandlerGiven = handler;
        UiaRec().idle = idleBehavior;
        return S_OK;
    }
    STDMETHODIMP SetTimerEventHandler(IUIAnimationTimerEventHandler* handler) override {
        HRESULT hr = UiaRec().Call(handler ? "SetTimerEventHandler" : "ClearTimerEventHandler");
        if (FAILED(hr)) return hr;
        if (handler) handler->AddRef();
        if (m_event) m_event->Release();
        m_event = handler;
        UiaRec().eventHandler = handler;
        return S_OK;
    }
    void OnLastRelease() override {
        if (m_update) m_update->Release();
        if (m_event) m_event->Release();
        m_update = NULL;
        m_event = NULL;
    }
    STDMETHODIMP Enable() override { return UiaRec().Call("Enable"); }
    STDMETHODIMP Disable() override { return UiaRec().Call("Disable"); }
    STDMETHODIMP GetTime(double* seconds) override {
        *seconds = UiaRec().now;
        return UiaRec().Call("GetTime");
    }
    STDMETHODIMP IsEnabled() override { return E_NOTIMPL; }
    STDMETHODIMP SetFrameRateThreshold(unsigned int) override { return E_NOTIMPL; }

private:
    IUIAnimationTimerUpdateHandler* m_update = NULL;
    IUIAnimationTimerEventHandler* m_event = NULL;
};

HRESULT STDAPICALLTYPE UiaFakeCreate(REFCLSID clsid, LPUNKNOWN outer, DWORD context, REFIID iid, LPVOID* ppv) {
    *ppv = NULL;
    UiaRec().creations.push_back({clsid, iid, context, outer});
    std::string failing = UiaRec().failing;
    size_t n = UiaRec().creations.size();
    if (failing == "create" + std::to_string(n)) return REGDB_E_CLASSNOTREG;
    if (IsEqualGUID(clsid, kUiaManagerClass) && IsEqualIID(iid, kUiaManagerIface))
        *ppv = static_cast<IUIAnimationManager*>(new UiaFakeManager);
    else if (IsEqualGUID(clsid, kUiaLibraryClass) && IsEqualIID(iid, kUiaLibraryIface))
        *ppv = static_cast<IUIAnimationTransitionLibrary*>(new UiaFakeLibrary);
    else if (IsEqualGUID(clsid, kUiaTimerClass) && IsEqualIID(iid, kUiaTimerIface))
        *ppv = static_cast<IUIAnimationTimer*>(new UiaFakeEventTimer);
    return *ppv ? S_OK : REGDB_E_CLASSNOTREG;
}

class UiaOwner : public CQelPAnimationManager {
public:
    void OnAnimationValueChanged(double dblOld, double dblNew) override { changes.push_back({dblOld, dblNew}); }
    void OnAnimationFinished() override { ++finished; }
    void OnAnimationTick() override {
        ++ticks;
        // A timer event arriving while the owner is in its tick.
        if (reenter && UiaRec().eventHandler) {
            reenter = false;
            UiaRec().eventHandler->OnPreUpdate();
        }
    }
    std::vector<std::pair<double, double>> changes;
    int finished = 0;
    int ticks = 0;
    bool reenter = false;
};

struct UIAnimationPath : ::testing::Test {
    UiaRecorder recorder;
    int savedState = 0;
    CQelPAnimationManager::CreateInstanceProc savedCreate = NULL;
    BOOL comStarted = FALSE;
    void SetUp() override {
        comStarted = g_QelGlobalData.bComInitialized;
        g_uiaRecorder = &recorder;
        savedState = CQelPAnimationManager::SetAnimationSupport(-1);
        savedCreate = CQelPAnimationManager::SetCreateInstanceProc(UiaFakeCreate);
    }
    void TearDown() override {
        CQelPAnimationManager::SetCreateInstanceProc(savedCreate);
        CQelPAnimationManager::SetAnimationSupport(savedState);
        // Undo the COM start of the library, as its clean-up would.
        if (g_QelGlobalData.bComInitialized && !comStarted) {
            ::CoUninitialize();
            g_QelGlobalData.bComInitialized = FALSE;
        }
    }
};

// The manager, the transition library and the timer, in this order, in
// process; the manager's update handler drives the timer, which disables
// itself when idle and calls this manager's event handler.
TEST_F(UIAnimationPath, CreatesTheThreeObjectsInOrderAndWiresTheTimer) {
    UiaOwner a;
    ASSERT_TRUE(a.StartAnimation(0, 100, 0.5, QelAnimationLinear));
    const GUID classes[] = {kUiaManagerClass, kUiaLibraryClass, kUiaTimerClass};
    const GUID ifaces[] = {kUiaManagerIface, kUiaLibraryIface, kUiaTimerIface};
    ASSERT_EQ(3u, recorder.creations.size());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(IsEqualGUID(classes[i], recorder.creations[i].clsid));
        EXPECT_TRUE(IsEqualIID(ifaces[i], recorder.creations[i].iid));
        EXPECT_EQ((DWORD)CLSCTX_INPROC_SERVER, recorder.creations[i].context);
        EXPECT_EQ(NULL, recorder.creations[i].outer);
    }
    ASSERT_NE(nullptr, recorder.updateHandlerMade);
    EXPECT_EQ(recorder.updateHandlerMade, recorder.updateHandlerGiven);
    EXPECT_EQ(UI_ANIMATION_IDLE_BEHAVIOR_DISABLE, recorder.idle);
    // Held by the timer only: the manager gave its own reference back.
    for (UiaCounted* o : recorder.objects)
        if (o->name == "update handler") {
            EXPECT_EQ(1, o->refs);
        }
    EXPECT_LT(recorder.IndexOf("SetTimerUpdateHandler"), recorder.IndexOf("SetTimerEventHandler"));
    ASSERT_NE(nullptr, recorder.eventHandler);
    EXPECT_TRUE(CQelPAnimationManager::IsAnimationSupported());
    EXPECT_TRUE(g_QelGlobalData.bComInitialized);

    // A second animation of the same manager uses the objects it has.
    ASSERT_TRUE(a.StartAnimation(100, 0, 0.5, QelAnimationLinear));
    EXPECT_EQ(3u, recorder.creations.size());
}

// The event handler answers its two interfaces with itself, counts
// references from 1 and leaves rendering-too-slow unimplemented.
TEST_F(UIAnimationPath, TimerEventHandlerAnswersItsInterfaces) {
    UiaOwner a;
    ASSERT_TRUE(a.StartAnimation(0, 100, 0.5, QelAnimationLinear));
    IUIAnimationTimerEventHandler* h = recorder.eventHandler;
    ASSERT_NE(nullptr, h);
    // 1 of its own and 1 of the timer that holds it.
    EXPECT_EQ(3u, h->AddRef());
    EXPECT_EQ(2u, h->Release());
    void* p = NULL;
    ASSERT_EQ(S_OK, h->QueryInterface(IID_IUnknown, &p));
    EXPECT_EQ((void*)h, p);
    ASSERT_EQ(S_OK, h->QueryInterface(kUiaEventHandlerIface, &p));
    EXPECT_EQ((void*)h, p);
    EXPECT_EQ(3u, h->Release());
    EXPECT_EQ(2u, h->Release());
    p = &p;
    EXPECT_EQ(E_NOINTERFACE, h->QueryInterface(IID_IDispatch, &p));
    EXPECT_EQ(NULL, p);
    EXPECT_EQ(S_OK, h->OnPostUpdate());
    EXPECT_EQ(E_NOTIMPL, h->OnRenderingTooSlow(10));
}

// Whatever step of the creation fails, what was made is released, the
// animation runs in timer mode instead, and no manager of the process
// tries again.
TEST_F(UIAnimationPath, AnyFailedCreationFallsBackToTimerModeForTheProcess) {
    const char* failures[] = {
        "create1", "create2", "create3", "QueryUpdateHandler", "SetTimerUpdateHandler", "SetTimerEventHandler"};
    for (const char* failing : failures) {
        SCOPED_TRACE(failing);
        UiaRecorder r;
        g_uiaRecorder = &r;
        r.failing = failing;
        CQelPAnimationManager::SetAnimationSupport(-1);
        {
            UiaOwner a;
            ASSERT_TRUE(a.StartAnimation(0, 100, 0.5, QelAnimationAccelerateDecelerate));
            EXPECT_TRUE(a.IsRunning());
            EXPECT_TRUE(r.variableStarts.empty());
            EXPECT_TRUE(r.transitions.empty());
            EXPECT_TRUE(a.changes.empty());  // timer mode reports on its first tick
            EXPECT_EQ("", r.Unbalanced());
            const size_t made = r.creations.size();
            UiaOwner b;
            ASSERT_TRUE(b.StartAnimation(0, 100, 0.5, QelAnimationCubic));
            EXPECT_EQ(made, r.creations.size());
            EXPECT_FALSE(CQelPAnimationManager::IsAnimationSupported());
            EXPECT_EQ(made, r.creations.size());
        }
        EXPECT_EQ("", r.Unbalanced());
        g_uiaRecorder = &recorder;
    }
}

// Asking whether UI Animation can be used creates the objects on a
// temporary manager, releases them and remembers the answer.
TEST_F(UIAnimationPath, SupportIsProbedOnceWithATemporaryManager) {
    EXPECT_TRUE(CQelPAnimationManager::IsAnimationSupported());
    EXPECT_EQ(3u, recorder.creations.size());
    EXPECT_EQ("", recorder.Unbalanced());
    EXPECT_TRUE(CQelPAnimationManager::IsAnimationSupported());
    EXPECT_EQ(3u, recorder.creations.size());
}

// The transition of each curve, with the parameters or their defaults;
// cubic and parabolic derive a missing final velocity from the distance and
// the duration (against the direction of travel), parabolic a missing
// acceleration from the velocity.
TEST_F(UIAnimationPath, EachCurveBuildsItsTransition) {
    const QelAnimationTransitionParams ratios = {0.2, 0.4, 0.0, 0.0};
    const QelAnimationTransitionParams given = {0.3, 0.7, -3.0, 9.0};
    struct Case {
        int transition;
        const QelAnimationTransitionParams* params;
        double start, end, duration;
        const char* function;
        std::vector<double> args;
    } cases[] = {
        {1, NULL, 0, 100, 0.5, "accelerate-decelerate", {0.5, 100, 0.3, 0.7}},
        {1, &ratios, 0, 100, 0.5, "accelerate-decelerate", {0.5, 100, 0.2, 0.4}},
        {3, NULL, 10, 30, 2.0, "linear", {2.0, 30}},
        {4, NULL, 30, 10, 1.5, "smooth stop", {1.5, 10}},
        {2, NULL, 0, 100, 0.5, "cubic", {0.5, 100, -288}},
        {2, NULL, 100, 0, 0.5, "cubic", {0.5, 0, 288}},
        {2, &given, 0, 100, 0.5, "cubic", {0.5, 100, -3}},
        {5, NULL, 0, 100, 0.5, "parabolic", {100, -140, 2800}},
        {5, NULL, 100, 20, 2.0, "parabolic", {20, 28, 140}},
        {5, &given, 0, 100, 0.5, "parabolic", {100, -3, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function + std::string(" ") + std::to_string(c.start) + "->" + std::to_string(c.end));
        UiaRecorder r;
        g_uiaRecorder = &r;
        {
            UiaOwner a;
            ASSERT_TRUE(a.StartAnimation(c.start, c.end, c.duration, c.transition, c.params));
            ASSERT_EQ(1u, r.transitions.size());
            EXPECT_EQ(c.function, r.transitions[0].function);
            ASSERT_EQ(c.args.size(), r.transitions[0].args.size());
            for (size_t i = 0; i < c.args.size(); ++i) EXPECT_NEAR(c.args[i], r.transitions[0].args[i], 1e-9) << i;
        }
        g_uiaRecorder = &recorder;
    }
}

// The variable starts at the start value; the storyboard gets the
// transition for it after the timer is enabled and is scheduled at the
// timer's time plus the delay; storyboard and transition are given back.
TEST_F(UIAnimationPath, StoryboardIsScheduledAfterTheDelay) {
    UiaOwner a;
    recorder.now = 12.5;
    ASSERT_TRUE(a.StartAnimation(40, 60, 1.0, QelAnimationLinear, NULL, 0.25));
    ASSERT_EQ(std::vector<double>{40.0}, recorder.variableStarts);
    ASSERT_EQ(1u, recorder.added.size());
    EXPECT_EQ(std::vector<double>{12.75}, recorder.scheduledAt);
    const char* order[] = {"CreateAnimationVariable", "CreateStoryboard", "CreateTransition", "Enable",
                           "AddTransition",           "GetTime",          "Schedule"};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_LT(recorder.IndexOf(order[i - 1]), recorder.IndexOf(order[i]));
    }
    for (UiaCounted* o : recorder.objects) {
        SCOPED_TRACE(o->name);
        if (o->name == "storyboard" || o->name == "transition") {
            EXPECT_EQ(0, o->refs);
        }
        if (o->name == "variable") {
            EXPECT_EQ(1, o->refs);
            IUIAnimationVariable* v = static_cast<UiaFakeVariable*>(o);
            EXPECT_EQ(static_cast<IUnknown*>(v), recorder.added[0].first);
        }
    }
    EXPECT_TRUE(a.IsRunning());
    EXPECT_EQ((std::vector<std::pair<double, double>>{{40.0, 40.0}}), a.changes);
}

// A failed step answers FALSE: nothing runs, nobody is told, and the
// storyboard and transition made so far are given back.
TEST_F(UIAnimationPath, AnyFailedStepOfAStartAnswersFalse) {
    const char* failures[] = {"CreateAnimationVariable", "CreateStoryboard", "CreateTransition", "Enable",
                              "AddTransition",           "GetTime",          "Schedule"};
    for (const char* failing : failures) {
        SCOPED_TRACE(failing);
        UiaRecorder r;
        g_uiaRecorder = &r;
        {
            UiaOwner a;
            r.failing = failing;
            EXPECT_FALSE(a.StartAnimation(0, 100, 0.5, QelAnimationSmoothStop));
            EXPECT_FALSE(a.IsRunning());
            EXPECT_TRUE(a.changes.empty());
            EXPECT_EQ(0, a.finished);
            for (UiaCounted* o : r.objects)
                if (o->name == "storyboard" || o->name == "transition") {
                    EXPECT_EQ(0, o->refs) << o->name;
                }
            // The objects stay this manager's: the next start uses them.
            r.failing.clear();
            EXPECT_TRUE(a.StartAnimation(0, 100, 0.5, QelAnimationSmoothStop));
            EXPECT_EQ(3u, r.creations.size());
        }
        EXPECT_EQ("", r.Unbalanced());
        g_uiaRecorder = &recorder;
    }
}

// Each timer event updates the manager to the timer's time and hands on a
// changed value; a busy manager ticks, an idle one ends the animation.
TEST_F(UIAnimationPath, TimerEventsMoveTheValueAndFinish) {
    UiaOwner a;
    ASSERT_TRUE(a.StartAnimation(0, 100, 0.5, QelAnimationAccelerateDecelerate));
    IUIAnimationTimerEventHandler* h = recorder.eventHandler;
    ASSERT_NE(nullptr, h);
    a.changes.clear();

    recorder.now = 3.0;
    recorder.value = 40.0;
    EXPECT_EQ(S_OK, h->OnPreUpdate());
    EXPECT_EQ(std::vector<double>{3.0}, recorder.updatedTo);
    EXPECT_EQ((std::vector<std::pair<double, double>>{{0.0, 40.0}}), a.changes);
    EXPECT_EQ(1, a.ticks);
    EXPECT_DOUBLE_EQ(40.0, a.GetAnimationValue());

    recorder.now = 3.1;
    EXPECT_EQ(S_OK, h->OnPreUpdate());  // same value: no change
    EXPECT_EQ(1u, a.changes.size());
    EXPECT_EQ(2, a.ticks);
    EXPECT_TRUE(a.IsRunning());
    EXPECT_EQ(0, a.finished);

    recorder.now = 3.5;
    recorder.value = 100.0;
    recorder.status = UI_ANIMATION_MANAGER_IDLE;
    EXPECT_EQ(S_OK, h->OnPreUpdate());
    EXPECT_EQ((std::vector<double>{3.0, 3.1, 3.5}), recorder.updatedTo);
    EXPECT_EQ((std::vector<std::pair<double, double>>{{0.0, 40.0}, {40.0, 100.0}}), a.changes);
    EXPECT_EQ(2, a.ticks);
    EXPECT_EQ(1, a.finished);
    EXPECT_FALSE(a.IsRunning());

    // A late event of the ended animation does not end it a second time.
    EXPECT_EQ(S_OK, h->OnPreUpdate());
    EXPECT_EQ(1, a.finished);
}

// A timer event during the owner's tick does not tick again.
TEST_F(UIAnimationPath, TickIsNotReentered) {
    UiaOwner a;
    ASSERT_TRUE(a.StartAnimation(0, 100, 0.5, QelAnimationLinear));
    a.reenter = true;
    recorder.value = 10.0;
    ASSERT_EQ(S_OK, recorder.eventHandler->OnPreUpdate());
    EXPECT_EQ(1, a.ticks);
    EXPECT_EQ(2u, recorder.updatedTo.size());
}

// Stopping finishes the storyboards within a second when the status can be
// read, gives the variable back and disables the timer; the next start
// makes a new variable from its start value.
TEST_F(UIAnimationPath, StoppingFinishesReleasesTheVariableAndDisablesTheTimer) {
    for (bool statusFails : {false, true}) {
        SCOPED_TRACE(statusFails);
        UiaRecorder r;
        g_uiaRecorder = &r;
        {
            UiaOwner a;
            ASSERT_TRUE(a.StartAnimation(0, 100, 0.5, QelAnimationLinear));
            IUIAnimationTimerEventHandler* h = r.eventHandler;
            if (statusFails) r.failing = "GetStatus";
            a.StopAnimation(TRUE);
            EXPECT_EQ(statusFails ? std::vector<double>{} : std::vector<double>{1.0}, r.finishDeadlines);
            EXPECT_EQ(1, r.Count("Disable"));
            EXPECT_EQ(1, a.finished);
            EXPECT_FALSE(a.IsRunning());
            for (UiaCounted* o : r.objects)
                if (o->name == "variable") {
                    EXPECT_EQ(0, o->refs);
                }
            // Without a variable a timer event does nothing.
            r.failing.clear();
            a.changes.clear();
            EXPECT_EQ(S_OK, h->OnPreUpdate());
            EXPECT_TRUE(r.updatedTo.empty());
            EXPECT_TRUE(a.changes.empty());
            EXPECT_EQ(1, a.finished);

            ASSERT_TRUE(a.StartAnimation(70, 80, 0.5, QelAnimationLinear));
            EXPECT_EQ((std::vector<double>{0.0, 70.0}), r.variableStarts);
            EXPECT_EQ(3u, r.creations.size());
        }
        g_uiaRecorder = &recorder;
    }
}

// Destroying a running manager gives every object back: the three system
// objects, the update handler, the variable, storyboards and transitions.
TEST_F(UIAnimationPath, DestroyingReleasesEverything) {
    {
        UiaOwner a;
        ASSERT_TRUE(a.StartAnimation(0, 100, 0.5, QelAnimationCubic));
        ASSERT_TRUE(a.StartAnimation(100, 0, 0.5, QelAnimationParabolic));
        EXPECT_EQ(0, a.finished);  // the restart stops silently
    }
    EXPECT_EQ(10u, recorder.objects.size());
    EXPECT_EQ("", recorder.Unbalanced());
}

}  // namespace
