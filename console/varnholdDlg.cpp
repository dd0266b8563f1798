// CvarnholdDlg and the about box: see varnholdDlg.h.
#include <algorithm>
#include <cstring>
#include <cwchar>

#include "CQelPPngImage.h"
#include "ConsoleSeams.h"
#include "DialogTemplateSize.h"
#include "DriverLink.h"
#include "ShutdownTrace.h"
#include "StatisticsPoll.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

CvarnholdDlg* g_pMainDlg = NULL;

namespace {

const wchar_t* const kCaptions[] = {
    L"TavrikZumbrel服务器防火墙Marlo(轻端) - 未启动",
    L"TavrikZumbrel服务器防火墙Marlo(轻端) - 已启动(防护)",
    L"TavrikZumbrel服务器防火墙Marlo(轻端) - 已启动(过滤)",
};

const wchar_t kTrayTip[] = L"TavrikZumbrel服务器防火墙V3";
// Posted to the main dialog with a DatabaseFault in wParam.
const UINT kDatabaseFaultMessage = WM_APP + 0x105;
// Posted by the first paint: the rest of the start-up (FinishStart).
const UINT kFinishStartMessage = WM_APP + 0x106;
// Posted by the home page's graphics worker when the version gauge's
// graphics manager is ready.
const UINT kVersionGraphicsReadyMessage = WM_APP + 0x107;
const wchar_t kLocationDatabasePath[] = L"./IPList.dll";
// The window PostDatabaseFault posts to (read by any thread).
HWND volatile g_hFaultWindow = NULL;
const UINT kTrayIconId = 128;

// The template of each page, in the order of CvarnholdDlg::Page.
const UINT kPageTemplates[] = {IDD_HOME_PAGE, IDD_PORT_PAGE, IDD_URL_PAGE, IDD_IPLIST_PAGE, IDD_HELP_PAGE};
static_assert(sizeof(kPageTemplates) / sizeof(kPageTemplates[0]) == CvarnholdDlg::PageCount, "one template a page");

// The hidden pages in the order they are created after the first paint.
const CvarnholdDlg::Page kDeferredPages[] = {CvarnholdDlg::PagePort, CvarnholdDlg::PageHelp, CvarnholdDlg::PageUrlPass,
                                             CvarnholdDlg::PageIpList};
const int kDeferredPageCount = sizeof(kDeferredPages) / sizeof(kDeferredPages[0]);

// The image of each page button (PNG), in the order of CvarnholdDlg::Page.
const UINT kPageButtonImages[] = {IDR_PNG_HOME, IDR_PNG_PORT, IDR_PNG_URL, IDR_PNG_IPLIST, IDR_PNG_HELP};
static_assert(sizeof(kPageButtonImages) / sizeof(kPageButtonImages[0]) == CvarnholdDlg::PageCount,
              "one button image a page");
// How long the window waits for the worker's button images before it
// decodes them itself (ms).
const DWORD kButtonImagesWaitMs = 5000;
// While the IP list page's worker sends the stored lists, the start looks
// again this often (ms) whether it is done; after the longest wait it goes on
// without it, so that a worker that cannot finish never keeps the statistics
// poll from starting.
const UINT_PTR kStoredRulesTimer = 0x7A11;
const UINT kStoredRulesCheckMs = 20;
const DWORD kStoredRulesLongestWaitMs = 60000;

// The about box (template 100).
class CAboutDlg : public CQelPDialog {
public:
    CAboutDlg() : CQelPDialog(IDD_ABOUTBOX, NULL) { EnableThemedDrawing(TRUE, TRUE); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAboutDlg, CQelPDialog)
END_MESSAGE_MAP()

}  // namespace

const wchar_t kDriverSilentCaption[] = L"TavrikZumbrel服务器防火墙Marlo(轻端) - 驱动无响应";
const wchar_t kDriverSilentWarning[] =
    L"防火墙驱动程序没有响应,无法读取流量统计,防护状态未知。\r\n驱动恢复响应后界面将自动更新。";

const wchar_t kKeptWritesSavedText[] =
    L"数据库文件 korl7.sqlite 仍被其他程序锁定,%u 项更改尚未写入。\r\n"
    L"这些更改已保存在 korl7.sqlite.kept 中,下次启动控制台时将首先写入数据库。";
const wchar_t kKeptWritesLostText[] =
    L"数据库文件 korl7.sqlite 仍被其他程序锁定,%u 项更改尚未写入,"
    L"且无法保存到 korl7.sqlite.kept:现在退出,这些更改将丢失。\r\n"
    L"请解除锁定或使程序目录可写后点\"重试\";点\"取消\"放弃这些更改并退出。";

LPCTSTR MainCaptionText(MainCaptionState state) { return kCaptions[state]; }

void SetMainCaption(MainCaptionState state) {
    if (g_pMainDlg == NULL) return;
    g_pMainDlg->m_captionState = state;
    if (g_pMainDlg->GetSafeHwnd() != NULL && !g_pMainDlg->m_bDriverSilent)
        g_pMainDlg->SetWindowText(MainCaptionText(state));
}

void SetDriverAnswering(bool answering) {
    CvarnholdDlg* dialog = g_pMainDlg;
    if (dialog == NULL || dialog->m_bDriverSilent == !answering) return;
    dialog->m_bDriverSilent = !answering;
    if (dialog->GetSafeHwnd() == NULL) return;
    dialog->SetWindowText(answering ? MainCaptionText(dialog->m_captionState) : kDriverSilentCaption);
    if (!answering) dialog->MessageBox(kDriverSilentWarning, L"警告", MB_OK | MB_ICONWARNING);
}

const wchar_t kDriverWasSilentWarning[] = L"防火墙驱动程序曾有一段时间没有响应,其间无法读取流量统计;现已恢复响应。";

void TellDriverWasSilent() {
    CvarnholdDlg* dialog = g_pMainDlg;
    if (dialog == NULL) return;
    if (dialog->m_bDriverSilent) {
        SetDriverAnswering(true);
        return;
    }
    if (dialog->GetSafeHwnd() != NULL) dialog->MessageBox(kDriverWasSilentWarning, L"警告", MB_OK | MB_ICONWARNING);
}

HANDLE MainDevice() {
    if (g_pMainDlg == NULL || g_pMainDlg->m_hDevice == NULL) return INVALID_HANDLE_VALUE;
    return g_pMainDlg->m_hDevice;
}

BEGIN_MESSAGE_MAP(CvarnholdDlg, CQelPDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_MAIN_HOME_BUTTON, &CvarnholdDlg::ShowHomePage)
    ON_BN_CLICKED(IDC_MAIN_PORT_BUTTON, &CvarnholdDlg::ShowPortPage)
    ON_BN_CLICKED(IDC_MAIN_URL_BUTTON, &CvarnholdDlg::ShowUrlPassPage)
    ON_BN_CLICKED(IDC_MAIN_IPLIST_BUTTON, &CvarnholdDlg::ShowIpListPage)
    ON_BN_CLICKED(IDC_MAIN_HELP_BUTTON, &CvarnholdDlg::ShowHelpPage)
    ON_MESSAGE(WM_VARNHOLD_TRAY, &CvarnholdDlg::OnTrayNotify)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_ENDSESSION()
    ON_MESSAGE(kDatabaseFaultMessage, &CvarnholdDlg::OnDatabaseFault)
    ON_MESSAGE(kFinishStartMessage, &CvarnholdDlg::OnFinishStart)
    ON_MESSAGE(kVersionGraphicsReadyMessage, &CvarnholdDlg::OnVersionGraphicsReady)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CvarnholdDlg::CvarnholdDlg(CWnd* pParent)
    : CQelPDialog(IDD_VARNHOLD_DIALOG, pParent),
      m_hDevice(NULL),
      m_pUpdateDlg(NULL),
      m_bTrayIconAdded(FALSE),
      m_hWideBanner(NULL),
      m_bStartFinishPosted(false),
      m_nStartStep(0),
      m_bHoldProtection(false),
      m_bSendingStoredRules(false),
      m_bStoredRulesWaitBegun(false),
      m_dwStoredRulesWaitStart(0),
      m_hStoredRulesSent(::CreateEventW(NULL, TRUE, FALSE, NULL)),
      m_captionState(CaptionStopped),
      m_bDriverSilent(false),
      m_bCloseConfirmed(false) {
    m_statisticsPoll.SetName("statistics poll");
    m_eventPoll.SetName("event poll");
    m_locationLoad.SetName("location database load");
    m_imageLoad.SetName("button images load");
    for (int page = PageHome; page < PageCount; ++page) m_hImages[page] = NULL;
    EnableThemedDrawing(TRUE, TRUE);
    m_hIcon = AfxGetApp() != NULL ? AfxGetApp()->LoadIcon(IDR_MAINFRAME)
                                  : ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    std::memset(&m_trayIcon, 0, sizeof(m_trayIcon));
    m_pUpdateDlg = new CUpdateDlg();
}

CvarnholdDlg::~CvarnholdDlg() {
    StopAllWorkers();
    // A worker still running may use the pages, the lookup or the device:
    // the process ends before any of them goes.
    if (CWorkerThread::MissedCount() > 0) {
        char what[64];
        wsprintfA(what, "%ld worker(s) of the main dialog", CWorkerThread::MissedCount());
        HandleMissedJoin(what);
    }
    TraceShutdown("destruction began");
    if (m_pUpdateDlg != NULL && m_pUpdateDlg->GetSafeHwnd() != NULL) m_pUpdateDlg->DestroyWindow();
    delete m_pUpdateDlg;
    // The banner static that showed it went with the dialog's window.
    if (m_hWideBanner != NULL) ::DeleteObject(m_hWideBanner);
    if (g_pMainDlg == this) g_pMainDlg = NULL;
    if (m_hStoredRulesSent != NULL) ::CloseHandle(m_hStoredRulesSent);
}

CQelPDialog* CvarnholdDlg::GetPage(Page page) {
    switch (page) {
    case PageHome: return &m_homePage;
    case PagePort: return &m_portPage;
    case PageUrlPass: return &m_urlPassPage;
    case PageIpList: return &m_ipListPage;
    case PageHelp: return &m_helpPage;
    default: return NULL;
    }
}

void CvarnholdDlg::StopAllWorkers() {
    // The poll threads call into the pages: they end first.
    m_statisticsPoll.RequestStop();
    m_eventPoll.RequestStop();
    m_statisticsPoll.StopAndJoin();
    m_eventPoll.StopAndJoin();
    // The read cannot be cut short; it ends by itself.
    m_locationLoad.StopAndJoin();
    // A decoding cannot be cut short either; what it decoded for nobody goes.
    if (m_imageLoad.StopAndJoin()) DropButtonImages();
    m_homePage.StopWorkers();
    m_portPage.StopWorkers();
    m_urlPassPage.StopWorkers();
    m_ipListPage.StopWorkers();
    if (m_pUpdateDlg != NULL) m_pUpdateDlg->StopWorkers();
    StopDatabaseRetry();
}

void CvarnholdDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAIN_HOME_BUTTON, m_homeButton);
    DDX_Control(pDX, IDC_MAIN_PORT_BUTTON, m_portButton);
    DDX_Control(pDX, IDC_MAIN_URL_BUTTON, m_urlPassButton);
    DDX_Control(pDX, IDC_MAIN_IPLIST_BUTTON, m_ipListButton);
    DDX_Control(pDX, IDC_MAIN_HELP_BUTTON, m_helpButton);
}

BOOL CvarnholdDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();

    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        CString about;
        about.LoadString(IDS_ABOUTBOX);
        if (!about.IsEmpty()) {
            systemMenu->AppendMenu(MF_SEPARATOR);
            systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
        }
    }
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    g_pMainDlg = this;
    // From here on a database fault is told in one box owned by this dialog.
    g_hFaultWindow = m_hWnd;
    SetDatabaseFaultReporter(&CvarnholdDlg::PostDatabaseFault);
    OpenDriverAndStartThreads();
    // The version gauge's drawing is set up on a worker that starts once the
    // window has painted (FinishStart): setting up a Direct2D device holds
    // the display connection for long stretches, and the window's first
    // showing waited for it. The home page keeps the gauge hidden until the
    // worker says it is ready.
    m_homePage.ExpectVersionGraphics(m_hWnd, kVersionGraphicsReadyMessage);
    // The driver protects on the home page's settings and on the statistics
    // poll's decisions: neither comes before the stored rules are in the
    // driver (the last start step).
    m_bHoldProtection = true;
    m_homePage.ArmLater();
    CreatePagesAndTrayIcon();
    return TRUE;
}

void CvarnholdDlg::OpenDriverAndStartThreads() {
    // The file is large: it is read while the window comes up, and a lookup
    // asked meanwhile waits for it.
    m_location.BeginLoading();
    if (!m_locationLoad.Start(&CvarnholdDlg::LoadLocationBody, this)) m_location.OpenDatabase(kLocationDatabasePath);
    HANDLE device = OpenDriverOrTellNotInstalled(m_hWnd, Seams().devicePath);
    if (device == INVALID_HANDLE_VALUE) {
        // Nothing else has started: no page, thread or icon to end first.
        ::ExitProcess(0);
    }
    m_hDevice = device;
    // Events wait in the IP list page until its window exists; the
    // statistics poll waits for the stored rules (RunNextStartStep).
    StartPollThreads(m_statisticsPoll, m_eventPoll);
    StartButtonImagesLoad();
}

void CvarnholdDlg::StartButtonImagesLoad() {
    if (m_imageLoad.HasThread()) return;
    m_imageLoad.Start(&CvarnholdDlg::LoadButtonImagesBody, this);
}

void CvarnholdDlg::LoadButtonImagesBody(const CWorkerStop&, void* param) {
    CvarnholdDlg* dialog = static_cast<CvarnholdDlg*>(param);
    // The decoder may use COM objects of its own (it does under Wine): the
    // worker gives them an apartment.
    HRESULT com = ::CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
    for (int page = PageHome; page < PageCount; ++page) {
        CQelPPngImage image;
        if (image.Load(kPageButtonImages[page], AfxGetResourceHandle()))
            dialog->m_hImages[page] = (HBITMAP)image.Detach();
    }
    if (SUCCEEDED(com)) ::CoUninitialize();
}

CQelPButton& CvarnholdDlg::PageButton(Page page) {
    switch (page) {
    case PagePort: return m_portButton;
    case PageUrlPass: return m_urlPassButton;
    case PageIpList: return m_ipListButton;
    case PageHelp: return m_helpButton;
    case PageHome:
    default: return m_homeButton;
    }
}

void CvarnholdDlg::SetButtonImages() {
    // A worker that has not ended in time keeps what it decodes; it goes when
    // the worker is joined at the end.
    const bool decoded = m_imageLoad.HasThread() && m_imageLoad.Join(kButtonImagesWaitMs);
    for (int page = PageHome; page < PageCount; ++page) {
        CQelPButton& button = PageButton((Page)page);
        if (decoded && m_hImages[page] != NULL) {
            // The button copies the image and deletes the bitmap.
            button.SetImage(m_hImages[page], TRUE);
            m_hImages[page] = NULL;
        } else {
            button.LoadButtonBitmap(kPageButtonImages[page]);
        }
    }
}

void CvarnholdDlg::DropButtonImages() {
    for (int page = PageHome; page < PageCount; ++page) {
        if (m_hImages[page] != NULL) ::DeleteObject(m_hImages[page]);
        m_hImages[page] = NULL;
    }
}

void CvarnholdDlg::CreatePagesAndTrayIcon() {
    CRect rect;
    if (CWnd* frame = GetDlgItem(IDC_MAIN_PAGE_FRAME)) {
        frame->GetWindowRect(&rect);
        rect.DeflateRect(3, 3);
        ScreenToClient(&rect);
    }
    // The connection list follows the first paint (FinishStart).
    m_portPage.CreateConnectionListLater();
    FitPageFrameToPages(rect);
    FitBannerToFrame();
    m_pageRect = rect;
    // The other pages follow the first paint (FinishStart).
    ShowOnly(PageHome);
    SetButtonImages();
}

void CvarnholdDlg::LoadLocationBody(const CWorkerStop&, void* param) {
    static_cast<CvarnholdDlg*>(param)->m_location.OpenDatabase(kLocationDatabasePath);
}

bool CvarnholdDlg::CreatePage(Page page) {
    CQelPDialog* window = GetPage(page);
    if (window == NULL || GetSafeHwnd() == NULL) return false;
    if (window->GetSafeHwnd() != NULL) return true;
    if (!window->Create(kPageTemplates[page], this)) return false;
    window->ShowWindow(SW_HIDE);
    window->MoveWindow(&m_pageRect, TRUE);
    return true;
}

CvarnholdDlg::StartStep CvarnholdDlg::RunNextStartStep(bool wait) {
    // Once the exit is confirmed the workers have ended: nothing starts again.
    if (GetSafeHwnd() == NULL || m_bCloseConfirmed) return StartDone;
    const int step = m_nStartStep;
    // The version gauge's graphics first: the worker prepares them while the
    // other steps run.
    if (step == 0) {
        ++m_nStartStep;
        m_homePage.PrepareVersionGraphics();
        return StartMore;
    }
    // A page that a page button created already is passed over.
    const int pageStep = step - 1;
    if (pageStep < kDeferredPageCount) {
        ++m_nStartStep;
        CreatePage(kDeferredPages[pageStep]);
        return StartMore;
    }
    switch (pageStep - kDeferredPageCount) {
    case 0:
        ++m_nStartStep;
        AddTrayIcon();
        return StartMore;
    case 1:
        ++m_nStartStep;
        m_portPage.CreateConnectionList();
        return StartMore;
    case 2:
        ++m_nStartStep;
        m_pUpdateDlg->Create(IDD_UPDATE, NULL);
        return StartMore;
    case 3:
        // Last, as it may wait: the other steps need no stored rules.
        if (!StoredRulesSent(wait)) return StartWaiting;
        ++m_nStartStep;
        StartProtection();
        return StartDone;
    default: return StartDone;
    }
}

bool CvarnholdDlg::StoredRulesSent(bool wait) {
    // The port and URL pass pages sent theirs as they were made; the IP
    // list page sends its lists on a worker.
    if (wait) {
        m_ipListPage.WaitForStoredListsSent(CGBIPListDlg::ReleaseWaitMs);
        return true;
    }
    if (!m_bStoredRulesWaitBegun) {
        m_bStoredRulesWaitBegun = true;
        m_dwStoredRulesWaitStart = ::GetTickCount();
    }
    return m_ipListPage.WaitForStoredListsSent(0) ||
           ::GetTickCount() - m_dwStoredRulesWaitStart >= kStoredRulesLongestWaitMs;
}

void CvarnholdDlg::StartProtection() {
    m_bHoldProtection = false;
    m_homePage.ArmAutoProtection();
    if (m_hStoredRulesSent != NULL) ::SetEvent(m_hStoredRulesSent);
}

void CvarnholdDlg::SendStoredRulesFirst() {
    if (!m_bHoldProtection || m_bSendingStoredRules) return;
    m_bSendingStoredRules = true;
    while (m_bHoldProtection && RunNextStartStep(true) == StartMore) {}
    m_bSendingStoredRules = false;
}

void CvarnholdDlg::FinishStart() {
    while (RunNextStartStep(true) == StartMore) {}
}

LRESULT CvarnholdDlg::OnFinishStart(WPARAM, LPARAM) {
    // One step per message, so that the messages sent to the dialog meanwhile
    // are answered between the steps.
    switch (RunNextStartStep(false)) {
    case StartMore: PostMessage(kFinishStartMessage); break;
    case StartWaiting: SetTimer(kStoredRulesTimer, kStoredRulesCheckMs, NULL); break;
    case StartDone: break;
    }
    return 0;
}

void CvarnholdDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kStoredRulesTimer) {
        CQelPDialog::OnTimer(nIDEvent);
        return;
    }
    KillTimer(kStoredRulesTimer);
    OnFinishStart(0, 0);
}

LRESULT CvarnholdDlg::OnVersionGraphicsReady(WPARAM, LPARAM) {
    m_homePage.AdoptVersionGraphics();
    return 0;
}

void CvarnholdDlg::FitPageFrameToPages(CRect& pageRect) {
    CWnd* frame = GetDlgItem(IDC_MAIN_PAGE_FRAME);
    if (frame == NULL) return;
    // The size each page's template gives it in the page's own font, the
    // size its window is created with.
    CSize needed(0, 0);
    for (const SIZE& size : DialogTemplateWindowSizes(AfxGetResourceHandle(), kPageTemplates, PageCount, m_hWnd)) {
        needed.cx = std::max(needed.cx, size.cx);
        needed.cy = std::max(needed.cy, size.cy);
    }
    int dx = std::max(0, (int)needed.cx - pageRect.Width());
    int dy = std::max(0, (int)needed.cy - pageRect.Height());
    if (dx == 0 && dy == 0) return;

    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    ScreenToClient(&frameRect);
    int oldWidth = frameRect.Width();
    int newWidth = oldWidth + dx;
    // The controls below the frame (the page buttons) move down with its
    // bottom edge and spread over its new width; the others stay.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == frame->GetSafeHwnd() || IsPageWindow(child)) continue;
        CRect rect;
        ::GetWindowRect(child, &rect);
        ScreenToClient(&rect);
        if (rect.top < frameRect.bottom) continue;
        int left = frameRect.left + ::MulDiv(rect.left - frameRect.left, newWidth, oldWidth);
        int right = frameRect.left + ::MulDiv(rect.right - frameRect.left, newWidth, oldWidth);
        ::SetWindowPos(child, NULL, left, rect.top + dy, right - left, rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    frame->SetWindowPos(NULL, 0, 0, frameRect.Width() + dx, frameRect.Height() + dy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(NULL, 0, 0, window.Width() + dx, window.Height() + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pageRect.right += dx;
    pageRect.bottom += dy;
}

CWnd* CvarnholdDlg::FindBanner() {
    for (CWnd* child = GetWindow(GW_CHILD); child != NULL; child = child->GetWindow(GW_HWNDNEXT)) {
        wchar_t name[16] = L"";
        ::GetClassNameW(child->GetSafeHwnd(), name, 16);
        if (_wcsicmp(name, L"Static") == 0 && (child->GetStyle() & SS_TYPEMASK) == SS_BITMAP) return child;
    }
    return NULL;
}

void CvarnholdDlg::FitBannerToFrame() {
    CWnd* banner = FindBanner();
    CWnd* frame = GetDlgItem(IDC_MAIN_PAGE_FRAME);
    if (banner == NULL || frame == NULL) return;
    HBITMAP source = (HBITMAP)banner->SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0);
    BITMAP size;
    if (source == NULL || ::GetObjectW(source, sizeof(size), &size) != sizeof(size)) return;
    CRect bannerRect, frameRect;
    banner->GetWindowRect(&bannerRect);
    frame->GetWindowRect(&frameRect);
    const int width = frameRect.right - bannerRect.left;
    if (width <= size.bmWidth) return;

    const int height = size.bmHeight;
    const int emblem = std::min(height, (int)size.bmWidth);
    HDC screen = ::GetDC(NULL);
    HDC from = ::CreateCompatibleDC(screen);
    HDC to = ::CreateCompatibleDC(screen);
    HBITMAP wide = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(NULL, screen);
    bool drawn = false;
    if (from != NULL && to != NULL && wide != NULL) {
        HGDIOBJ oldFrom = ::SelectObject(from, source);
        HGDIOBJ oldTo = ::SelectObject(to, wide);
        ::BitBlt(to, 0, 0, emblem, height, from, 0, 0, SRCCOPY);
        ::SetStretchBltMode(to, HALFTONE);
        ::SetBrushOrgEx(to, 0, 0, NULL);
        drawn = ::StretchBlt(to, emblem, 0, width - emblem, height, from, emblem, 0, size.bmWidth - emblem, height,
                             SRCCOPY) != FALSE;
        ::SelectObject(to, oldTo);
        ::SelectObject(from, oldFrom);
    }
    if (from != NULL) ::DeleteDC(from);
    if (to != NULL) ::DeleteDC(to);
    if (!drawn) {
        if (wide != NULL) ::DeleteObject(wide);
        return;
    }
    // The static takes the new bitmap's size; the one it had is nobody's now.
    HBITMAP previous = (HBITMAP)banner->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)wide);
    if (previous != NULL && previous != wide) ::DeleteObject(previous);
    if (m_hWideBanner != NULL && m_hWideBanner != previous) ::DeleteObject(m_hWideBanner);
    m_hWideBanner = wide;
}

bool CvarnholdDlg::IsPageWindow(HWND window) {
    for (int page = PageHome; page < PageCount; ++page)
        if (window != NULL && GetPage((Page)page)->GetSafeHwnd() == window) return true;
    return false;
}

void CvarnholdDlg::AddTrayIcon() {
    std::memset(&m_trayIcon, 0, sizeof(m_trayIcon));
    // The record of the Shell version the program is built for; 956 bytes
    // on i686, 976 on x86_64.
    m_trayIcon.cbSize = sizeof(NOTIFYICONDATAW);
    m_trayIcon.hWnd = m_hWnd;
    m_trayIcon.uID = kTrayIconId;
    m_trayIcon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
    m_trayIcon.uCallbackMessage = WM_VARNHOLD_TRAY;
    m_trayIcon.hIcon = m_hIcon;
    std::wcsncpy(m_trayIcon.szTip, kTrayTip, 127);
    m_trayIcon.szInfo[0] = L'\0';
    Seams().notifyIcon(NIM_ADD, &m_trayIcon);
    m_bTrayIconAdded = TRUE;
}

void CvarnholdDlg::RemoveTrayIcon() {
    if (!m_bTrayIconAdded) return;
    Seams().notifyIcon(NIM_DELETE, &m_trayIcon);
    m_bTrayIconAdded = FALSE;
}

void CvarnholdDlg::ShowOnly(Page shown) {
    // A button pressed before the first paint's steps reached its page: the
    // page comes now, so the click shows it rather than an empty frame.
    CreatePage(shown);
    for (int page = PageHome; page < PageCount; ++page) {
        CQelPDialog* window = GetPage((Page)page);
        if (window->GetSafeHwnd() != NULL) window->ShowWindow(page == shown ? SW_SHOW : SW_HIDE);
    }
}

void CvarnholdDlg::ShowHomePage() { ShowOnly(PageHome); }
void CvarnholdDlg::ShowPortPage() { ShowOnly(PagePort); }
void CvarnholdDlg::ShowUrlPassPage() { ShowOnly(PageUrlPass); }
void CvarnholdDlg::ShowIpListPage() { ShowOnly(PageIpList); }
void CvarnholdDlg::ShowHelpPage() { ShowOnly(PageHelp); }

LRESULT CvarnholdDlg::OnTrayNotify(WPARAM wParam, LPARAM lParam) {
    if ((UINT)lParam == WM_LBUTTONDBLCLK) ShowWindow(IsWindowVisible() ? SW_HIDE : SW_SHOW);
    return 0;
}

void CvarnholdDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    CQelPDialog::OnSysCommand(nID, lParam);
}

void CvarnholdDlg::OnPaint() {
    // The rest of the start-up runs once this first paint is done.
    if (!m_bStartFinishPosted) {
        m_bStartFinishPosted = true;
        PostMessage(kFinishStartMessage);
    }
    if (!IsIconic()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, (WPARAM)dc.GetSafeHdc(), 0);
    CRect client;
    GetClientRect(&client);
    int x = (client.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (client.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(dc.GetSafeHdc(), x, y, m_hIcon);
}

HCURSOR CvarnholdDlg::OnQueryDragIcon() { return (HCURSOR)m_hIcon; }

void CvarnholdDlg::OnClose() {
    if (MessageBox(L"退出Zumbrel后保护将全面失效,是否退出保护", L"提示", MB_YESNO) != IDYES) return;
    m_bCloseConfirmed = true;
    RemoveTrayIcon();
    // The workers use the pages and the dialog: they end before the dialog
    // does.
    StopAllWorkers();
    TellKeptWritesAtExit();
    CQelPDialog::OnClose();
}

void CvarnholdDlg::TellKeptWritesAtExit() {
    // StopAllWorkers made the last try; what is left waits for the lock.
    size_t left = PendingDatabaseWrites();
    while (left > 0 && !PendingDatabaseWritesSaved()) {
        CString text;
        text.Format(kKeptWritesLostText, (unsigned)left);
        if (MessageBox(text, L"数据库错误", MB_RETRYCANCEL | MB_ICONWARNING) != IDRETRY) return;
        left = RetryPendingDatabaseWrites();
    }
    if (left == 0) return;
    CString text;
    text.Format(kKeptWritesSavedText, (unsigned)left);
    MessageBox(text, L"提示", MB_OK | MB_ICONINFORMATION);
}

void CvarnholdDlg::OnOK() {}

void CvarnholdDlg::OnCancel() {
    if (m_bCloseConfirmed) CQelPDialog::OnCancel();
}

void CvarnholdDlg::OnEndSession(BOOL bEnding) {
    // The system ends the process after this answer, without destroying the
    // dialog: the workers end here, while what they use still exists.
    if (bEnding) {
        RemoveTrayIcon();
        StopAllWorkers();
    }
    CQelPDialog::OnEndSession(bEnding);
}

void CvarnholdDlg::PostDatabaseFault(DatabaseFault fault) {
    HWND window = g_hFaultWindow;
    if (window != NULL) ::PostMessageW(window, kDatabaseFaultMessage, (WPARAM)fault, 0);
}

LRESULT CvarnholdDlg::OnDatabaseFault(WPARAM fault, LPARAM) {
    MessageBox(DatabaseFaultText((DatabaseFault)fault), L"数据库错误", MB_OK | MB_ICONWARNING);
    return 0;
}

void CvarnholdDlg::OnDestroy() {
    StopAllWorkers();
    if (g_hFaultWindow == m_hWnd) {
        SetDatabaseFaultReporter(NULL);
        g_hFaultWindow = NULL;
    }
    RemoveTrayIcon();
    CQelPDialog::OnDestroy();
}
