// A user tool: its stored record, its icon and how it is started.
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPUserTool.h"
#include "CQelPVisualManager.h"
#include "QelClipboard.h"
#include "QelGlobalData.h"
#include "qel/QelIconResources.h"

IMPLEMENT_SERIAL(CQelPUserTool, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
// Whether the icon is one of the display record's shared icons.
bool IsSharedIcon(HICON hIcon) {
    return hIcon != NULL &&
           (hIcon == g_QelGlobalData.hiconUserToolDefault || hIcon == g_QelGlobalData.hiconUserToolLink);
}

HICON LoadSharedIcon(UINT nId) {
    CQelPLocalResource scope;
    return (HICON)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nId), IMAGE_ICON,
                               ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), LR_SHARED);
}
}  // namespace

CQelPUserTool::CQelPUserTool() : m_uiCmdId(0), m_hIcon(NULL), m_hIconGray(NULL) {}

CQelPUserTool::~CQelPUserTool() { DeleteIcon(); }

void CQelPUserTool::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strLabel << m_strCommand << m_strArguments << m_strInitialDirectory << (DWORD)m_uiCmdId;
    } else {
        CString command;
        DWORD id = 0;
        ar >> m_strLabel >> command;
        ChangeCommand(command);
        ar >> m_strArguments >> m_strInitialDirectory >> id;
        m_uiCmdId = id;
    }
}

BOOL CQelPUserTool::Invoke() {
    if (m_strCommand.IsEmpty()) return FALSE;
    CWnd* pMain = AfxGetMainWnd();
    HINSTANCE h =
        ::ShellExecuteW(pMain ? pMain->GetSafeHwnd() : NULL, NULL, m_strCommand,
                        m_strArguments.IsEmpty() ? NULL : (LPCTSTR)m_strArguments,
                        m_strInitialDirectory.IsEmpty() ? NULL : (LPCTSTR)m_strInitialDirectory, SW_SHOWNORMAL);
    return (INT_PTR)h > 32;
}

HICON CQelPUserTool::LoadToolIcon() {
    CString path;
    if (m_strCommand.FindOneOf(_T("\\/:")) >= 0) {
        path = m_strCommand;
    } else {
        TCHAR found[MAX_PATH] = {};
        LPTSTR filePart = NULL;
        if (m_strCommand.IsEmpty() || ::SearchPathW(NULL, m_strCommand, NULL, MAX_PATH, found, &filePart) == 0)
            return LoadDefaultIcon();
        path = found;
    }
    SHFILEINFOW sfi = {};
    if (::SHGetFileInfoW(path, 0, &sfi, sizeof(sfi), SHGFI_ICON | SHGFI_SMALLICON | SHGFI_SHELLICONSIZE) == 0 ||
        sfi.hIcon == NULL)
        return LoadDefaultIcon();
    return sfi.hIcon;
}

HICON CQelPUserTool::LoadDefaultIcon() {
    CString lower = m_strCommand;
    lower.MakeLower();
    static const LPCTSTR kLinkPrefixes[] = {_T("http://"), _T("https://"), _T("ftp://"), _T("mailto:")};
    bool link = false;
    for (LPCTSTR prefix : kLinkPrefixes)
        if (lower.Find(prefix) == 0) link = true;
    if (link) {
        if (g_QelGlobalData.hiconUserToolLink == NULL)
            g_QelGlobalData.hiconUserToolLink = LoadSharedIcon(IDI_QELP_USERTOOL_LINK);
        return g_QelGlobalData.hiconUserToolLink;
    }
    if (g_QelGlobalData.hiconUserToolDefault == NULL)
        g_QelGlobalData.hiconUserToolDefault = LoadSharedIcon(IDI_QELP_USERTOOL_DEFAULT);
    return g_QelGlobalData.hiconUserToolDefault;
}

void CQelPUserTool::DeleteIcon() {
    if (m_hIcon != NULL && !IsSharedIcon(m_hIcon)) ::DestroyIcon(m_hIcon);
    if (m_hIconGray != NULL) ::DestroyIcon(m_hIconGray);
    m_hIcon = m_hIconGray = NULL;
}

void CQelPUserTool::CopyFrom(const CQelPUserTool& src) {
    m_uiCmdId = src.m_uiCmdId;
    m_strLabel = src.m_strLabel;
    m_strArguments = src.m_strArguments;
    m_strInitialDirectory = src.m_strInitialDirectory;
    m_strCommand = src.m_strCommand;
    DeleteIcon();
    m_hIcon = src.m_hIcon ? ::CopyIcon(src.m_hIcon) : NULL;
}

void CQelPUserTool::ChangeCommand(LPCTSTR lpszCommand) {
    if (lpszCommand == NULL) AfxThrowOleException(E_FAIL);
    if (m_strCommand == lpszCommand) return;
    m_strCommand = lpszCommand;
    DeleteIcon();
    m_hIcon = LoadToolIcon();
}

void CQelPUserTool::DrawToolIcon(CDC* pDC, const CRect& rectImage) {
    if (pDC == NULL || m_hIcon == NULL) return;
    HICON hIcon = m_hIcon;
    // A look that recolours its images shows the tools in grey as well.
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (pLook != NULL && pLook->UsesRecoloredImages()) {
        if (m_hIconGray == NULL) m_hIconGray = g_QelGlobalUtils.GrayIcon(m_hIcon);
        if (m_hIconGray != NULL) hIcon = m_hIconGray;
    }
    CSize size = g_QelGlobalUtils.GetIconSize(hIcon);
    int dx = std::max(0, (int)((rectImage.Width() - size.cx) / 2));
    int dy = std::max(0, (int)((rectImage.Height() - size.cy) / 2));
    ::DrawIconEx(pDC->GetSafeHdc(), rectImage.left + dx, rectImage.top + dy, hIcon, 0, 0, 0, NULL, DI_NORMAL);
}

BOOL CQelPUserTool::CopyIconToClipboard() {
    const CSize size(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    return QelCopyDrawingToClipboard(size, [this, size](CDC* pDC) { DrawToolIcon(pDC, CRect(CPoint(0, 0), size)); });
}
