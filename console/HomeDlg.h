// CHomeDlg: the home page ("监视服务器流量", template 132), the first of the
// main dialog's five pages and the one shown at start. It shows the live
// traffic before and after filtering (two text lines and the histogram), the
// sizes of the driver's white and black lists, the history maxima and the
// version line; it holds the settings of automatic protection (start and stop
// thresholds, automatic start, smart or strict mode, IIS reset) and the
// manual start/stop button.
//
// The per-second work on a statistics record lives in HomeDlgStatistics.cpp:
// UpdateStatistics runs on the statistics poll thread and decides the
// automatic protection there; ShowStatistics shows the outcome on the UI
// thread. The settings the decision reads and the protection state live in
// the shared record m_protection (ProtectionShared.h); the handlers here
// write it, the poll thread reads no control.
//
// The version line is drawn by the text gauge of designer description 141
// (ShowVersionLine), through Direct2D. The first Direct2D drawing of a
// process loads the drawing factories, sets up a device and loads the font,
// which can take the better part of a second, and several under load; the
// page does all of that on its graphics worker (PrepareVersionGraphics),
// which the main dialog starts once its window has painted. From the time the
// main dialog says the graphics will come (ExpectVersionGraphics) the version
// control stays hidden until the worker's manager is handed to it
// (AdoptVersionGraphics, when the worker tells the main dialog it is done),
// so the first paint of the console neither waits for it nor draws the gauge
// another way first; the gauge then shows with the line it was given
// meanwhile.
#pragma once
#include <afxwin.h>

#include <cstdint>
#include <list>

#include "AutoProtection.h"
#include "CQelPBaseVisualCtrl.h"
#include "CQelPDialog.h"
#include "DriverRecords.h"
#include "HistogramCtrl.h"
#include "ProtectionShared.h"
#include "WorkerThread.h"

// The run mode (RunMode of AutoProtection.h), process-wide.
extern int g_nRunMode;

class CQelPGraphicsManager;
class CQelPTextGaugeImpl;
struct StatisticsDisplay;

class CHomeDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CHomeDlg)
public:
    CHomeDlg();
    ~CHomeDlg() override;

    // The per-record handler of the statistics poll, on the poll thread
    // (HomeDlgStatistics.cpp): decides and sends the automatic protection's
    // commands, feeds the histogram and the maxima, and fills `display`
    // (optional) with what the UI thread is to show.
    void UpdateStatistics(const DriverStatistics* record, StatisticsDisplay* display);
    // Shows a display update of the poll (UI thread): the traffic texts, the
    // maxima, the caption, the driver's silence and a refused command; starts
    // an IIS reset asked for.
    void ShowStatistics(const StatisticsDisplay& display);
    // The three traffic texts of a record (set only where they changed).
    void ShowTrafficTexts(const DriverStatistics& record);

    // Starts RunIisReset on a worker of its own, also while an earlier reset
    // still runs; FALSE when the thread cannot be started.
    BOOL StartIisReset();
    // The IIS reset workers still running.
    int RunningIisResets() const;

    // Stops and joins the page's threads (the histogram's redraw loop, an
    // IIS reset and the graphics preparation); the main dialog calls it
    // before any page is destroyed.
    void StopWorkers();

    // Starts making the version control's graphics manager on the graphics
    // worker: the drawing factories, then the default kind of manager
    // (Direct2D where it works), with description 141 drawn once off-screen
    // so that the device and the font are ready; the calling (UI) thread
    // does none of it. When the manager is ready the worker posts
    // `readyMessage` to `notify` (when `notify` is NULL, to the window
    // ExpectVersionGraphics named, if any). Nothing when a preparation has
    // been started already.
    void PrepareVersionGraphics(HWND notify = NULL, UINT readyMessage = 0);
    // Says that a preparation will start later and whom its worker will
    // tell: the version control stays hidden (from OnInitDialog on, or at
    // once when the page exists) until AdoptVersionGraphics. Nothing when a
    // preparation has been started already.
    void ExpectVersionGraphics(HWND notify, UINT readyMessage);
    // Waits (at most `maxMs`) for the preparation, gives its manager to the
    // version control and shows the control. When it is not ready in time
    // the version control draws through GDI, so that it never uses the
    // drawing factories while the worker still does. Nothing when no
    // preparation was started.
    void AdoptVersionGraphics(DWORD maxMs = CWorkerThread::DefaultJoinTimeout);

    // Says that the automatic-protection settings are to be sent to the
    // driver only when ArmAutoProtection is called, not when the page is
    // made: the main dialog first has the stored rules sent, so that the
    // driver never protects without them.
    void ArmLater() { m_bArmLater = true; }
    // Sends the automatic-protection settings (the thresholds and whether it
    // is on) to the driver, as the page does when it is made.
    BOOL ArmAutoProtection() { return SendAutoProtection(); }

    // The version line for a driver version and a rule version.
    static CString FormatVersionLine(uint32_t driverVersion, UINT ruleVersion);
    // The rule version: [SETTING] VERSION of "setting.ini" in the current
    // directory, 0 when absent.
    static UINT ReadRuleVersion();
    // The text gauge (id 1000) of description 141 in the version control,
    // loading the description on first use; NULL when the description
    // cannot be loaded or its element 1000 is not a text gauge.
    CQelPTextGaugeImpl* FindVersionGauge();

    CHistogramCtrl m_histogram;              // the traffic histogram over static 1015
    CProtectionShared m_protection;          // state and settings of the automatic protection
    UINT m_nMaxPps;                          // highest packet rate shown (UI thread)
    UINT m_nMaxBlockedPps;                   // highest blocked packet rate shown (UI thread)
    UINT m_nStartPps;                        // start threshold (edit 1036)
    UINT m_nStopPps;                         // stop threshold (edit 1037)
    int m_bAutoProtection;                   // check box 1010 "自动启动"
    int m_bResetIis;                         // check box 1013 "自动重启IIS"
    CQelPVisualContainerCtrl m_versionCtrl;  // the version gauge's container on static 1045
    std::list<CWorkerThread> m_iisResets;    // one per IIS reset started; ended ones dropped at the next start
    CWorkerThread m_graphicsThread;          // prepares the version control's graphics manager

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSmartMode();
    afx_msg void OnStrictMode();
    afx_msg void OnAutoProtection();
    afx_msg void OnIisResetOption();
    afx_msg void OnStartStop();
    afx_msg void OnThresholdChange();
    DECLARE_MESSAGE_MAP()

private:
    // Steps of OnInitDialog.
    void CreateHistogram();
    void LoadStoredSettings();
    // Copies the run mode, the thresholds and the IIS reset box into the
    // shared record the poll thread decides with.
    void PublishSettings();
    BOOL SendAutoProtection();
    // Shows `text` in the version gauge of description 141.
    void ShowVersionLine(const CString& text);
    // Sets the start/stop button and the main caption from the driver's
    // state byte (1 or 3: protecting, 0: stopped).
    void ShowProtectionState(bool protecting);
    static void PrepareGraphicsBody(const CWorkerStop& stop, void* param);

    // The manager the graphics worker made, until the version control takes
    // it; written by the worker as its last step.
    CQelPGraphicsManager* volatile m_pPreparedGraphics;
    bool m_bGraphicsExpected;  // a preparation was started or announced: the version control waits
    bool m_bArmLater;          // OnInitDialog leaves the sending of the settings to ArmAutoProtection
    HWND m_hGraphicsNotify;    // told when the manager is ready (set before the worker starts)
    UINT m_nGraphicsReadyMessage;
};

// Runs "cmd.exe /c iisreset" hidden, in the system directory, and waits until
// it ends or `stop` is requested (NULL: until it ends). FALSE when the
// command could not be started.
BOOL RunIisReset(const CWorkerStop* stop = NULL);
