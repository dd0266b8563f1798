// CvarnholdDlg: the console's main dialog (template 102), which owns
// everything else: the driver device handle, the five pages (home, port
// protection, URL pass, IP list, help) switched by five page buttons, the IP
// location lookup, the two driver poll threads, the notification-area icon
// and the hidden update dialog. It asks before the console exits.
//
// Every worker thread of the console belongs to the dialog or one of its
// pages; before any of them is destroyed the dialog stops and joins them all
// (StopAllWorkers: on the confirmed close, when the window is destroyed, and
// in the destructor).
//
// Start-up shows the window first: the location database is read on a worker
// (lookups wait for it), the page buttons' images are decoded on another
// while the home page is made, and what the first paint does not need (the
// version gauge's graphics, prepared on a worker and adopted when ready; the
// four hidden pages, the notification icon, the update dialog's window) comes
// once the dialog has painted (FinishStart). The driver is opened, the poll
// threads started (events wait in the IP list page until the page's window
// exists) and the home page made before the window shows. The driver is armed
// (the home page's automatic-protection settings) and the statistics poll,
// whose decisions start and stop the protection, begins only once the pages
// have sent the stored rules (port rules, URL pass rules, IP lists), so that
// the driver never protects without them; a start or a setting the operator
// gives on the home page before that runs those steps first. The page frame
// takes its size from the pages' dialog templates, so the window does not
// change when the hidden pages come; a page button pressed before its page
// exists creates it at once.
//
// g_pMainDlg is the one pointer to the dialog, set at the start of
// OnInitDialog before any worker starts; threads reach the device, the pages
// and the lookup through it.
#pragma once
#include <windows.h>

#include <afxwin.h>

#include <shellapi.h>

#include "CQelPButton.h"
#include "CQelPDialog.h"
#include "ConsoleDatabase.h"
#include "DDOSDlg.h"
#include "GBIPListDlg.h"
#include "HelpDlg.h"
#include "HomeDlg.h"
#include "Ost_QQwry.h"
#include "PassUrlDlg.h"
#include "UpdateDlg.h"
#include "WorkerThread.h"

// The protection state the main caption tells.
enum MainCaptionState { CaptionStopped, CaptionProtecting, CaptionFiltering };

class CvarnholdDlg : public CQelPDialog {
public:
    // The pages in the order of the page buttons.
    enum Page { PageHome, PagePort, PageUrlPass, PageIpList, PageHelp, PageCount };

    explicit CvarnholdDlg(CWnd* pParent = NULL);
    ~CvarnholdDlg() override;

    // Ends every worker thread of the console and waits for them: the poll
    // threads first (they call into the pages), then the pages' threads and
    // the update dialog's. Safe to call more than once.
    void StopAllWorkers();

    // The page window of a page button.
    CQelPDialog* GetPage(Page page);

    // Removes the notification icon (once; nothing when it is not there).
    void RemoveTrayIcon();

    // At the confirmed exit, after the workers ended: when writes are still
    // kept for a locked database, tells the operator that they wait in the
    // kept file for the next start; when that file could not be written,
    // offers to try again (the database and the file) before they are lost.
    void TellKeptWritesAtExit();

    // The start-up work the first paint does not need: starts the home
    // page's version graphics worker, creates the hidden pages (port
    // protection, help, URL pass, IP list: each reads its stored
    // rules and sends them to the driver), adds the notification icon,
    // creates the port page's connection list dialog (which starts the
    // connection monitor) and the update dialog's window (which starts the
    // update check), and last, once the IP list page's worker has sent the
    // stored lists, arms the driver and lets the statistics poll begin. The
    // first paint posts these steps one message at a time; FinishStart runs
    // those not yet run (later calls do nothing).
    void FinishStart();

    // Creates the window of a page when it has none yet, in the place of the
    // pages, hidden; answers whether the page has its window.
    bool CreatePage(Page page);

    // Runs the start steps up to the one that arms the driver and lets the
    // statistics poll begin, waiting for the IP list page's worker a bounded
    // time; nothing once that step ran. For the home page, before anything
    // it sends makes the driver protect.
    void SendStoredRulesFirst();

    HANDLE m_hDevice;                // the driver device; NULL until start-up opens it
    CHomeDlg m_homePage;             // template 132
    CHelpDlg m_helpPage;             // template 134
    CDDOSDlg m_portPage;             // template 135
    CPassUrlDlg m_urlPassPage;       // template 136
    CGBIPListDlg m_ipListPage;       // template 137
    CUpdateDlg* m_pUpdateDlg;        // the update dialog (owned), template 146
    Ost_QQwry m_location;            // the IP location lookup
    HICON m_hIcon;                   // application icon 128
    CQelPButton m_homeButton;        // 1000
    CQelPButton m_portButton;        // 1007
    CQelPButton m_urlPassButton;     // 1008
    CQelPButton m_ipListButton;      // 1010
    CQelPButton m_helpButton;        // 1011
    NOTIFYICONDATAW m_trayIcon;      // the notification icon's record, kept to remove it
    BOOL m_bTrayIconAdded;           // NIM_ADD was sent and no NIM_DELETE yet
    CWorkerThread m_statisticsPoll;  // the statistics poll thread
    CWorkerThread m_eventPoll;       // the event poll thread
    CWorkerThread m_locationLoad;    // reads the location database at start
    CWorkerThread m_imageLoad;       // decodes the page buttons' images at start
    HBITMAP m_hImages[PageCount];    // the buttons' images m_imageLoad decoded, until taken
    HBITMAP m_hWideBanner;           // the banner widened to the frame (owned), or NULL
    CRect m_pageRect;                // where the pages lie (client coordinates), set at start
    bool m_bStartFinishPosted;       // the first paint has posted the first start step
    int m_nStartStep;                // the next step of FinishStart
    bool m_bHoldProtection;          // the stored rules are not all sent: nothing may arm the driver
    bool m_bSendingStoredRules;      // SendStoredRulesFirst runs
    bool m_bStoredRulesWaitBegun;    // the start began to wait for the IP lists
    DWORD m_dwStoredRulesWaitStart;  // ... at this tick
    // Set once the stored rules are in the driver and the driver is armed:
    // the statistics poll, whose decisions start and stop the protection,
    // waits for it (manual reset; never reset).
    HANDLE m_hStoredRulesSent;
    MainCaptionState m_captionState;  // the protection state the caption tells
    bool m_bDriverSilent;             // the driver does not answer: the caption says so
    bool m_bCloseConfirmed;           // the operator answered Yes to the close question

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The dialog has no OK button: Enter, wherever it is typed (the dialog
    // manager hands it to this dialog also from a page's box), ends nothing.
    void OnOK() override;
    // Escape ends nothing either: the console ends only after the close
    // question, whose default handling sends this command once answered Yes.
    void OnCancel() override;

    // Starts reading the location database on a worker, opens the driver and
    // starts the poll threads (the statistics poll begins once the stored
    // rules are sent). Without a driver the operator is told and the process
    // ends.
    void OpenDriverAndStartThreads();
    // Sizes the page frame, creates and places the home page and sets the
    // button images; the hidden pages, the notification icon and the update
    // dialog's window follow the first paint (FinishStart).
    void CreatePagesAndTrayIcon();
    // Starts decoding the page buttons' images (PNG) on m_imageLoad:
    // the first decoding of a process starts the image decoder, which takes
    // longer than making the home page, so the worker does it meanwhile.
    void StartButtonImagesLoad();
    // Gives the page buttons their images before the window shows: those the
    // worker decoded (waiting for it a bounded time), each other one decoded
    // here.
    void SetButtonImages();
    // The pages use a dialog font of their own, so how large they are against
    // the page frame depends on the fonts the machine has. When the largest
    // page (the size its template gives, measured before the pages exist) is
    // larger than `pageRect` (the place inside the frame, client
    // coordinates), the frame and the dialog grow by the difference, the
    // controls below the frame move down and spread over the new width, and
    // `pageRect` grows with the frame. Where every page fits, nothing changes.
    void FitPageFrameToPages(CRect& pageRect);
    // The banner (the picture static of bitmap 130) shows its bitmap at the
    // bitmap's size. Where the page frame is wider, the banner gets a copy as
    // wide as the frame: the emblem at the left (a square as high as the
    // bitmap) as it is, the band to its right stretched. Nothing where the
    // bitmap is as wide as the frame.
    void FitBannerToFrame();

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void ShowHomePage();
    afx_msg void ShowPortPage();
    afx_msg void ShowUrlPassPage();
    afx_msg void ShowIpListPage();
    afx_msg void ShowHelpPage();
    afx_msg LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnEndSession(BOOL bEnding);
    afx_msg LRESULT OnDatabaseFault(WPARAM fault, LPARAM);
    afx_msg LRESULT OnFinishStart(WPARAM, LPARAM);
    afx_msg LRESULT OnVersionGraphicsReady(WPARAM, LPARAM);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // Shows one page (creating it first when it has no window yet) and hides
    // the four others.
    void ShowOnly(Page page);
    // The banner's picture static, or NULL.
    CWnd* FindBanner();
    bool IsPageWindow(HWND window);
    void AddTrayIcon();
    // The database's fault reporter while the dialog's window exists: posts
    // the fault to the dialog, which tells the operator on its UI thread.
    static void PostDatabaseFault(DatabaseFault fault);
    static void LoadLocationBody(const CWorkerStop& stop, void* param);
    static void LoadButtonImagesBody(const CWorkerStop& stop, void* param);
    // The page button of a page.
    CQelPButton& PageButton(Page page);
    // Deletes the decoded images no button took.
    void DropButtonImages();
    enum StartStep {
        StartMore,     // a step ran, another follows
        StartWaiting,  // the next step waits for the stored IP lists
        StartDone      // nothing is left
    };
    // Runs the next step of FinishStart. The step after the pages waits
    // until the IP list page's worker has sent the stored lists: with `wait`
    // a bounded time, else not at all (it answers StartWaiting while they
    // are not sent, for the longest wait).
    StartStep RunNextStartStep(bool wait);
    // Whether the step after the pages may run (see RunNextStartStep).
    bool StoredRulesSent(bool wait);
    // The stored rules are in the driver: the home page's settings arm it
    // and the statistics poll begins (m_hStoredRulesSent).
    void StartProtection();
};

extern CvarnholdDlg* g_pMainDlg;

// What the operator reads at exit about writes still kept for a locked
// database (printf format, the count of writes): kept in the kept file for
// the next start, or, when that file cannot be written, lost unless tried
// again.
extern const wchar_t kKeptWritesSavedText[];
extern const wchar_t kKeptWritesLostText[];

// The main caption of a protection state.
LPCTSTR MainCaptionText(MainCaptionState state);
// Sets the main dialog's caption (UI thread); nothing without a main dialog.
// While the driver does not answer, the caption says so instead, and the
// state set meanwhile is shown once it answers again.
void SetMainCaption(MainCaptionState state);
// The caption while the driver does not answer statistics reads.
extern const wchar_t kDriverSilentCaption[];
// The warning shown once when the driver stops answering.
extern const wchar_t kDriverSilentWarning[];
// The driver stopped answering (false) or answers again (true), UI thread:
// the first silence is told in a box owned by the main dialog, and the
// caption says that the driver does not answer until it does again.
void SetDriverAnswering(bool answering);
// The warning of a silence of the driver that ended before the UI thread
// could show it.
extern const wchar_t kDriverWasSilentWarning[];
// The driver stopped answering and answers again, both while the UI thread
// was busy (UI thread): the operator is told in a box owned by the main
// dialog, and the caption keeps the protection state. When the silence was
// shown already, it only ends it (SetDriverAnswering(true)).
void TellDriverWasSilent();
// The driver device of the main dialog, or INVALID_HANDLE_VALUE without one.
HANDLE MainDevice();
