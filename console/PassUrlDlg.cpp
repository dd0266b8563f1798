// The URL pass page: see PassUrlDlg.h.
#include <windows.h>

#include <afxwin.h>

#include <cstdlib>
#include <ctime>

#include "AnsiText.h"
#include "ConsoleDatabase.h"
#include "DriverLink.h"
#include "PassUrl.h"
#include "PassUrlDlg.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

CPassUrlDlg* CPassUrlDlg::s_loadingPage = NULL;

namespace {

// Characters of a cell of the pass list read back.
const int kPassCellTextMax = 255;

// The current local time as "%Y-%m-%d %H:%M:%S".
CString NowText() {
    time_t now = time(NULL);
    struct tm local;
    __time64_t now64 = now;
    if (_localtime64_s(&local, &now64) != 0) return CString();
    wchar_t text[32];
    wcsftime(text, sizeof text / sizeof text[0], L"%Y-%m-%d %H:%M:%S", &local);
    return text;
}

CString PassListCellText(CListCtrl& list, int row, int column) {
    wchar_t text[kPassCellTextMax + 1] = {};
    list.GetItemText(row, column, text, kPassCellTextMax + 1);
    return text;
}

}  // namespace

IMPLEMENT_DYNAMIC(CPassUrlDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CPassUrlDlg, CQelPDialog)
    ON_BN_CLICKED(IDC_URL_ADD, &CPassUrlDlg::OnAddUrl)
    ON_BN_CLICKED(IDC_URL_DELETE, &CPassUrlDlg::OnDeleteUrl)
    ON_BN_CLICKED(IDC_URL_AGENT_PASS, &CPassUrlDlg::OnAgentPass)
END_MESSAGE_MAP()

CPassUrlDlg::CPassUrlDlg()
    : CQelPDialog(IDD_URL_PAGE, NULL),
      m_url(L"http://www.example.com/download/down.zip"),
      m_reason(L"不希望拦截此地址"),
      m_agent(L"nodata"),
      m_agentPass(0),
      m_nextRowKey(1) {
    EnableThemedDrawing(TRUE, TRUE, NULL);
}

CPassUrlDlg::~CPassUrlDlg() {}

void CPassUrlDlg::StopWorkers() {}

void CPassUrlDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_URL_LIST, m_passList);
    DDX_Text(pDX, IDC_URL_URL, m_url);
    DDX_Text(pDX, IDC_URL_REASON, m_reason);
    DDX_Text(pDX, IDC_URL_AGENT_TEXT, m_agent);
    DDX_Check(pDX, IDC_URL_AGENT_PASS, m_agentPass);
}

BOOL CPassUrlDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    m_passList.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    m_passList.InsertColumn(0, L"域名", LVCFMT_CENTER, 125);
    m_passList.InsertColumn(1, L"放行参数", LVCFMT_CENTER, 220);
    m_passList.InsertColumn(2, L"放行理由", LVCFMT_CENTER, 150);
    m_passList.InsertColumn(3, L"添加时间", LVCFMT_CENTER, 120);

    // The walks call back on this thread, within these calls.
    s_loadingPage = this;
    SelectAllRows("GreenUrl", &CPassUrlDlg::LoadPassUrlRow);
    SelectAllRows("Setting", &CPassUrlDlg::LoadAgentSetting);
    s_loadingPage = NULL;

    UpdateData(FALSE);
    return TRUE;
}

void CPassUrlDlg::AddRow(const CString& host, const CString& path, const CString& reason, const CString& time,
                         const std::string& allUrl) {
    const int row = m_passList.InsertItem(m_passList.GetItemCount(), host);
    m_passList.SetItemText(row, 1, path);
    m_passList.SetItemText(row, 2, reason);
    m_passList.SetItemText(row, 3, time);
    const DWORD_PTR key = m_nextRowKey++;
    m_allUrls[key] = allUrl;
    m_passList.SetItemData(row, key);
}

int CPassUrlDlg::LoadPassUrlRow(void* user, int columns, char** values, char** names) {
    CPassUrlDlg* page = s_loadingPage;
    if (page == NULL || columns < 4) return 0;
    // A stored host or path too long for the driver's record is listed but not sent.
    SendUrlPass(MainDevice(), values[0], values[1], UrlPassAdd);
    // Rows written before all_url was kept are known by the address they were
    // made from.
    std::string allUrl = columns > 4 ? values[4] : "";
    if (allUrl.empty()) allUrl = std::string("http://") + values[0] + values[1];
    CString cells[4];
    for (int i = 0; i < 4; ++i) cells[i] = CString(FromAnsi(CutAnsi(values[i], kPassCellTextMax)).c_str());
    page->AddRow(cells[0], cells[1], cells[2], cells[3], allUrl);
    return 0;
}

int CPassUrlDlg::LoadAgentSetting(void* user, int columns, char** values, char** names) {
    CPassUrlDlg* page = s_loadingPage;
    if (page == NULL || columns < 7) return 0;
    // A stored text too long for the driver's record cannot be let through:
    // the pass stays off rather than on for a cut text.
    if (atoi(values[5]) != 0 && strlen(values[6]) <= kAgentTextMax) {
        AgentPassOn(MainDevice(), values[6]);
        page->m_agentPass = 1;
        page->m_agent = FromAnsi(values[6]).c_str();
    } else {
        AgentPassOff(MainDevice());
    }
    return 0;
}

void CPassUrlDlg::OnAddUrl() {
    if (!UpdateData(TRUE)) return;
    const CString time = NowText();
    if (m_reason.IsEmpty() || m_url.IsEmpty()) {
        AfxShowMessageBox(m_hWnd, L"请写全放行信息", AfxGetAppName(), MB_OK);
        return;
    }
    const std::string url = ToAnsi(static_cast<LPCWSTR>(m_url));
    const std::string reason = ToAnsi(static_cast<LPCWSTR>(m_reason));
    const std::string timeText = ToAnsi(static_cast<LPCWSTR>(time));

    PassUrlParts parts;
    switch (SplitPassUrl(url, &parts)) {
    case PassUrlSplitOk: break;
    case PassUrlSplitNoHost: AfxShowMessageBox(m_hWnd, L"请写全放行信息", AfxGetAppName(), MB_OK); return;
    default: AfxShowMessageBox(m_hWnd, L"放行地址过长", AfxGetAppName(), MB_OK); return;
    }

    if (!SendUrlPass(MainDevice(), parts.host.c_str(), parts.path.c_str(), UrlPassAdd)) {
        // Refused: not passed by the driver, so neither stored nor listed.
        ReportRefusedCommand(m_hWnd, IOCTL_SET_URL_PASS);
        return;
    }
    if (!ExecSql(PassUrlInsertSql(parts, reason, timeText).c_str())) {
        // Not stored means not listed: the driver lets it through no longer either.
        SendUrlPass(MainDevice(), parts.host.c_str(), parts.path.c_str(), UrlPassRemove);
        return;
    }
    AddRow(FromAnsi(parts.host).c_str(), FromAnsi(parts.path).c_str(), m_reason, time, parts.allUrl);
}

void CPassUrlDlg::OnDeleteUrl() {
    UpdateData(TRUE);
    const int row = m_passList.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        AfxShowMessageBox(m_hWnd, L"请选择一个目标", L"错误", MB_OK);
        return;
    }
    const std::string host = ToAnsi(static_cast<LPCWSTR>(PassListCellText(m_passList, row, 0)));
    const std::string path = ToAnsi(static_cast<LPCWSTR>(PassListCellText(m_passList, row, 1)));
    if (!SendUrlPass(MainDevice(), host.c_str(), path.c_str(), UrlPassRemove)) {
        // The driver still passes it: it stays listed and stored.
        ReportRefusedCommand(m_hWnd, IOCTL_SET_URL_PASS);
        return;
    }

    const DWORD_PTR key = m_passList.GetItemData(row);
    std::map<DWORD_PTR, std::string>::iterator it = m_allUrls.find(key);
    std::string allUrl = it != m_allUrls.end() ? it->second : "http://" + host + path;
    if (it != m_allUrls.end()) m_allUrls.erase(it);
    m_passList.DeleteItem(row);
    ExecSql(PassUrlDeleteSql(allUrl).c_str());
}

void CPassUrlDlg::OnAgentPass() {
    if (!UpdateData(TRUE)) return;
    const std::string agent = ToAnsi(static_cast<LPCWSTR>(m_agent));
    if (m_agentPass) {
        if (agent.size() > kAgentTextMax) {
            AfxShowMessageBox(m_hWnd, L"Agent内容过长", AfxGetAppName(), MB_OK);
            m_agentPass = 0;
            CheckDlgButton(IDC_URL_AGENT_PASS, BST_UNCHECKED);
            return;
        }
        AgentPassOn(MainDevice(), agent.c_str());
        ExecSql(AgentPassOnSql(agent).c_str());
    } else {
        AgentPassOff(MainDevice());
        ExecSql(AgentPassOffSql().c_str());
    }
}
