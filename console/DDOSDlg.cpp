// The port protection page: see DDOSDlg.h.
#include <windows.h>

#include <afxwin.h>

#include <cstdlib>
#include <ctime>

#include "AnsiText.h"
#include "CompanionPrograms.h"
#include "ConnectListDlg.h"
#include "ConsoleDatabase.h"
#include "DDOSDlg.h"
#include "DriverLink.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

int CurrentCcLevel = CcLevelLow;

CDDOSDlg* CDDOSDlg::s_loadingPage = NULL;

namespace {

// Characters of column 0 read back (a port in decimal).
const int kPortTextMax = 31;

}  // namespace

IMPLEMENT_DYNAMIC(CDDOSDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CDDOSDlg, CQelPDialog)
    ON_WM_CREATE()
    ON_BN_CLICKED(IDC_PORT_ADD_RULE, &CDDOSDlg::OnAddRule)
    ON_BN_CLICKED(IDC_PORT_DELETE_RULE, &CDDOSDlg::OnDeleteRule)
    ON_BN_CLICKED(IDC_PORT_CC_LOW, &CDDOSDlg::OnCcLow)
    ON_BN_CLICKED(IDC_PORT_CC_MEDIUM, &CDDOSDlg::OnCcMedium)
    ON_BN_CLICKED(IDC_PORT_CC_HIGH, &CDDOSDlg::OnCcHigh)
    ON_BN_CLICKED(IDC_PORT_NO_WEB_DEFENCE, &CDDOSDlg::OnNoWebDefence)
    ON_BN_CLICKED(IDC_PORT_HTTPS_DEFENCE, &CDDOSDlg::OnSecureWebDefence)
    ON_BN_CLICKED(IDC_PORT_START_CAPTURE, &CDDOSDlg::OnStartCapture)
    ON_BN_CLICKED(IDC_PORT_SHOW_CONNECTIONS, &CDDOSDlg::OnShowConnections)
END_MESSAGE_MAP()

CDDOSDlg::CDDOSDlg()
    : CQelPDialog(IDD_PORT_PAGE, NULL),
      m_pConnectListDlg(NULL),
      m_port(80),
      m_noWebDefence(0),
      m_bConnectionListLater(false) {
    EnableThemedDrawing(TRUE, TRUE, NULL);
}

CDDOSDlg::~CDDOSDlg() {
    StopWorkers();
    if (m_pConnectListDlg != NULL) {
        if (m_pConnectListDlg->GetSafeHwnd() != NULL) m_pConnectListDlg->DestroyWindow();
        delete m_pConnectListDlg;
    }
}

void CDDOSDlg::StopWorkers() {
    if (m_pConnectListDlg != NULL) m_pConnectListDlg->StopWorkers();
}

void CDDOSDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PORT_LIST, m_ruleList);
    DDX_Text(pDX, IDC_PORT_PORT, m_port);
    DDX_Check(pDX, IDC_PORT_NO_WEB_DEFENCE, m_noWebDefence);
    DDX_Check(pDX, IDC_PORT_HTTPS_DEFENCE, m_boxes.httpsDefence);
    DDX_Check(pDX, IDC_PORT_SYN_DEFENCE, m_boxes.synDefence);
    DDX_Check(pDX, IDC_PORT_TCP_DEFENCE, m_boxes.tcpDefence);
    DDX_Check(pDX, IDC_PORT_UDP_DEFENCE, m_boxes.udpDefence);
    DDX_Check(pDX, IDC_PORT_FORBID_UDP, m_boxes.forbidUdp);
    DDX_Check(pDX, IDC_PORT_FORBID_TCP, m_boxes.forbidTcp);
    DDX_Check(pDX, IDC_PORT_FORBID_HTTP, m_boxes.forbidHttp);
    DDX_Check(pDX, IDC_PORT_FORBID_PROXY, m_boxes.forbidProxy);
    DDX_Check(pDX, IDC_PORT_ALLOW_SPIDERS, m_boxes.allowSpiders);
    DDX_Check(pDX, IDC_PORT_ALLOW_DOWNLOADS, m_boxes.allowDownloads);
    DDX_Check(pDX, IDC_PORT_ALLOW_TEXT, m_boxes.allowText);
    DDX_Check(pDX, IDC_PORT_TAKEOVER, m_boxes.connectionTakeover);
}

int CDDOSDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPDialog::OnCreate(lpCreateStruct) == -1) return -1;
    return 0;
}

BOOL CDDOSDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();

    m_ruleList.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_imageList.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2);
    HICON icon = (HICON)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_PORT_LIST), IMAGE_ICON, 16, 16, 0);
    if (icon != NULL) {
        m_imageList.Add(icon);
        ::DestroyIcon(icon);
    }
    m_ruleList.SetImageList(&m_imageList, LVSIL_SMALL);
    m_ruleList.InsertColumn(0, L"保护端口", LVCFMT_LEFT, 80);
    m_ruleList.InsertColumn(1, L"保护策略", LVCFMT_CENTER, 400);
    m_ruleList.InsertColumn(2, L"添加时间", LVCFMT_CENTER, 130);

    // The walk calls back on this thread, within this call.
    s_loadingPage = this;
    m_loadUpdates.clear();
    SelectAllRows("PortRule", &CDDOSDlg::LoadPortRuleRow);
    s_loadingPage = NULL;
    for (const std::string& update : m_loadUpdates) ExecSql(update.c_str());
    m_loadUpdates.clear();

    CheckDlgButton(IDC_PORT_CC_LOW, BST_CHECKED);

    if (!m_bConnectionListLater) CreateConnectionList();
    return TRUE;
}

void CDDOSDlg::CreateConnectionList() {
    if (m_pConnectListDlg != NULL || GetSafeHwnd() == NULL) return;
    m_pConnectListDlg = new CConnectListDlg(this);
    m_pConnectListDlg->Create(IDD_CONNECT_LIST, this);
    m_pConnectListDlg->ShowWindow(SW_HIDE);
}

int CDDOSDlg::LoadPortRuleRow(void* user, int columns, char** values, char** names) {
    if (s_loadingPage == NULL || columns < 7) return 0;
    const int port = atoi(values[0]);
    const PortRuleFlag flags = static_cast<PortRuleFlag>(atoi(values[6]));
    std::wstring stored = columns > 7 ? FromAnsi(values[7]) : std::wstring();
    s_loadingPage->ApplyPortRule(port, flags, false, stored.c_str());
    return 0;
}

int CDDOSDlg::FindPortRow(int port) {
    const int count = m_ruleList.GetItemCount();
    for (int row = 0; row < count; ++row) {
        wchar_t text[kPortTextMax + 1] = {};
        m_ruleList.GetItemText(row, 0, text, kPortTextMax + 1);
        if (_wtoi(text) == port) return row;
    }
    return -1;
}

void CDDOSDlg::ApplyPortRule(int port, PortRuleFlag flags, bool writeDatabase, const wchar_t* storedTime) {
    const std::wstring policy = PortRulePolicyText(flags);
    const PortRuleTime now = MakePortRuleTime(time(NULL));
    // A rule the operator sets goes to the driver first: when the driver
    // refuses it, the operator is told and the list and the table keep what
    // the driver has.
    if (writeDatabase && IsValidPort(port) && !SendPortRule(MainDevice(), static_cast<uint32_t>(port), flags)) {
        ReportRefusedCommand(m_hWnd, IOCTL_SET_PORT_RULE);
        return;
    }

    const int row = FindPortRow(port);
    if (row >= 0) {
        // The row keeps the time it was made; the database rows of the port
        // get the new rule and time, also for a port stored twice.
        m_ruleList.SetItemText(row, 1, policy.c_str());
        if (writeDatabase)
            ExecSql(PortRuleUpdateSql(port, flags, now.database).c_str());
        else
            m_loadUpdates.push_back(PortRuleUpdateSql(port, flags, now.database));
    } else {
        CString portText;
        portText.Format(L"%d", port);
        const int added = m_ruleList.InsertItem(m_ruleList.GetItemCount(), portText, 0);
        m_ruleList.SetItemText(added, 1, policy.c_str());
        const std::wstring shown = storedTime != NULL ? ListFormOfStoredTime(storedTime) : now.list;
        m_ruleList.SetItemText(added, 2, shown.c_str());
        if (writeDatabase) ExecSql(PortRuleInsertSql(port, flags, now.database).c_str());
    }
    // Stored rules at start are sent as they are listed.
    if (!writeDatabase && IsValidPort(port)) SendPortRule(MainDevice(), static_cast<uint32_t>(port), flags);
}

void CDDOSDlg::OnAddRule() {
    // A port box that does not read as an integer has been reported by the
    // data exchange; nothing is added then.
    if (!UpdateData(TRUE)) return;
    if (!IsValidPort(m_port)) {
        AfxShowMessageBox(m_hWnd, L"端口范围为1-65535", L"错误", MB_OK);
        return;
    }
    if (m_boxes.httpsDefence) CurrentCcLevel = CcLevelNone;
    ApplyPortRule(m_port, MakePortRuleFlag(CurrentCcLevel, m_boxes), true);
}

void CDDOSDlg::OnDeleteRule() {
    UpdateData(TRUE);
    const int row = m_ruleList.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        AfxShowMessageBox(m_hWnd, L"请选择一个目标", L"错误", MB_OK);
        return;
    }
    wchar_t text[kPortTextMax + 1] = {};
    m_ruleList.GetItemText(row, 0, text, kPortTextMax + 1);
    const int port = _wtoi(text);
    // A rule the driver keeps stays listed and stored.
    if (IsValidPort(port) && !DeletePortRule(MainDevice(), static_cast<uint32_t>(port))) {
        ReportRefusedCommand(m_hWnd, IOCTL_DELETE_PORT_RULE);
        return;
    }
    m_ruleList.DeleteItem(row);
    ExecSql(PortRuleDeleteSql(port).c_str());
}

void CDDOSDlg::OnCcLow() { CurrentCcLevel = CcLevelLow; }
void CDDOSDlg::OnCcMedium() { CurrentCcLevel = CcLevelMedium; }
void CDDOSDlg::OnCcHigh() { CurrentCcLevel = CcLevelHigh; }

void CDDOSDlg::UpdateCcControls() {
    // The two boxes are read alone: a port box that does not parse has no
    // bearing on the CC controls and is reported when a rule is added.
    m_noWebDefence = IsDlgButtonChecked(IDC_PORT_NO_WEB_DEFENCE) == BST_CHECKED;
    m_boxes.httpsDefence = IsDlgButtonChecked(IDC_PORT_HTTPS_DEFENCE) == BST_CHECKED;
    const BOOL noCc = m_noWebDefence || m_boxes.httpsDefence;
    const UINT radios[] = {IDC_PORT_CC_LOW, IDC_PORT_CC_MEDIUM, IDC_PORT_CC_HIGH};
    for (UINT id : radios)
        if (CWnd* radio = GetDlgItem(id)) radio->EnableWindow(!noCc);
    if (noCc) {
        CurrentCcLevel = CcLevelNone;
    } else {
        CheckDlgButton(IDC_PORT_CC_LOW, BST_CHECKED);
        CheckDlgButton(IDC_PORT_CC_MEDIUM, BST_UNCHECKED);
        CheckDlgButton(IDC_PORT_CC_HIGH, BST_UNCHECKED);
        CurrentCcLevel = CcLevelLow;
    }
}

void CDDOSDlg::OnNoWebDefence() { UpdateCcControls(); }
void CDDOSDlg::OnSecureWebDefence() { UpdateCcControls(); }

void CDDOSDlg::OnStartCapture() {
    // The tool lies outside the console: whether it starts is not checked.
    StartProgramAt(CurrentFolderProgramPath(L"Peekrow.exe"), L"./Peekrow.exe", NULL, NULL, NULL);
}

void CDDOSDlg::OnShowConnections() {
    CreateConnectionList();
    if (m_pConnectListDlg != NULL) m_pConnectListDlg->ShowWindow(SW_SHOW);
}
