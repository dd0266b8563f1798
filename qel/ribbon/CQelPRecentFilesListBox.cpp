// The recent files list of the backstage view: rows of paths, pinned ones
// first, and what a click on a row or a pin does.
#include <algorithm>
#include <commdlg.h>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPRecentFilesListBox.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPWinApp.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPRecentFilesListBox, CQelPListBox)

BEGIN_MESSAGE_MAP(CQelPRecentFilesListBox, CQelPListBox)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CQelPRecentFilesListBox::OpenFileRunner CQelPRecentFilesListBox::s_pOpenFileRunner = NULL;

namespace {

// The class library's "open" title and "all files" filter name.
const UINT kOpenTitle = 61440;
const UINT kAllFilesFilter = 61442;
// The file dialog's flags: OFN_FILEMUSTEXIST | OFN_HIDEREADONLY.
const DWORD kOpenFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
// A row's name and folder: one line each, end ellipsis.
const UINT kRecentRowFormat = DT_SINGLELINE | DT_END_ELLIPSIS;
// The icon's side (before DPI scaling), its distance from the row's left
// edge, and the text's distance from the icon and inset at both sides.
const int kRecentIconSize = 32;
const int kRecentIconLeft = 3;
const int kRecentTextInset = 10;

// The folder of a path with its trailing separator, and its file part.
void SplitPath(const CString& strPath, CString& strFolder, CString& strFile) {
    const int nSlash = std::max(strPath.ReverseFind(L'\\'), strPath.ReverseFind(L'/'));
    strFolder = strPath.Left(nSlash + 1);
    strFile = strPath.Mid(nSlash + 1);
}

}  // namespace

CQelPRecentFilesListBox::CQelPRecentFilesListBox() : m_bFoldersMode(FALSE), m_bFilling(FALSE) {
    m_bVisualManagerStyle = TRUE;
}

CQelPRecentFilesListBox::~CQelPRecentFilesListBox() { DestroyIcons(); }

void CQelPRecentFilesListBox::DestroyIcons() {
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i)
        if (m_arIcons[i] != NULL) ::DestroyIcon(m_arIcons[i]);
    m_arIcons.RemoveAll();
}

HICON CQelPRecentFilesListBox::GetItemIcon(int nIndex) const {
    return nIndex >= 0 && nIndex < m_arIcons.GetSize() ? m_arIcons[nIndex] : NULL;
}

HICON CQelPRecentFilesListBox::GetPathIcon(LPCTSTR lpszPath) {
    CWnd* pFrame = GetTopLevelFrameOrOverride(this);
    if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame))
        return pMDIFrame->OnGetDocumentIcon(lpszPath);
    if (CQelPFrameWnd* pSDIFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame))
        return pSDIFrame->OnGetDocumentIcon(lpszPath);
    return NULL;
}

void CQelPRecentFilesListBox::SetFoldersMode(BOOL bSet) {
    m_bFoldersMode = bSet;
    if (GetSafeHwnd() != NULL) Refresh();
}

int CQelPRecentFilesListBox::AddItem(LPCTSTR lpszPath, DWORD_PTR dwData, BOOL bPinned) {
    const CString strPath = lpszPath != NULL ? lpszPath : L"";
    if (strPath.IsEmpty() || GetSafeHwnd() == NULL) return -1;
    CString strFolder, strFile;
    SplitPath(strPath, strFolder, strFile);
    CString strName = strFile;
    CString strDescription = strPath;
    if (m_bFoldersMode) {
        strDescription = strFolder;
        while (!strDescription.IsEmpty() && (strDescription.Right(1) == L"\\" || strDescription.Right(1) == L"/"))
            strDescription.Truncate(strDescription.GetLength() - 1);
        const int nSlash = std::max(strDescription.ReverseFind(L'\\'), strDescription.ReverseFind(L'/'));
        strName = strDescription.Mid(nSlash + 1);
    }
    const CString strText = strName + L"\n" + strFolder;
    // A folder is listed once, however many recent files lie in it.
    if (FindStringExact(-1, strText) != LB_ERR) return -1;
    const int nIndex = AddString(strText);
    if (nIndex < 0) return -1;
    SetItemData(nIndex, dwData);
    CQelPListBoxItem* pItem = GetItemRecord(nIndex);
    if (pItem != NULL) {
        pItem->strDescription = strDescription;
        pItem->strToolTip = strName;
        pItem->strToolTipDescription = strDescription;
    }
    // Filling the list makes its tooltips once, at the end.
    if (!m_bFilling) RebuildToolTips();
    if (bPinned) SetItemPinned(nIndex, TRUE, FALSE);
    // Rows are only appended, so the icons follow the rows' order.
    m_arIcons.SetAtGrow(nIndex, GetPathIcon(m_bFoldersMode ? (LPCTSTR)strFolder : (LPCTSTR)strPath));
    return nIndex;
}

void CQelPRecentFilesListBox::FillList(const CStringArray& arRecent, const CStringArray& arPinned, LPCTSTR lpszSelect) {
    if (GetSafeHwnd() == NULL) return;
    SetRedraw(FALSE);
    m_bFilling = TRUE;
    ResetContent();
    DestroyIcons();
    SetItemHeight(0, std::max(g_QelGlobalData.nTextHeightHorz * 5 / 2, g_QelGlobalUtils.ScaleByDPI(32) + 4));
    const CString strSelect = lpszSelect != NULL ? lpszSelect : L"";
    int nSelect = -1;
    BOOL bPinned = FALSE;
    for (INT_PTR i = 0; i < arPinned.GetSize(); ++i) {
        const int nIndex = AddItem(arPinned[i], 0, TRUE);
        if (nIndex < 0) continue;
        bPinned = TRUE;
        if (!strSelect.IsEmpty() && strSelect.CompareNoCase(arPinned[i]) == 0) nSelect = nIndex;
    }
    if (bPinned) {
        // The separator's node holds its index.
        if (POSITION pos = AddSeparator()) m_arIcons.SetAtGrow(m_lstCaptions.GetAt(pos), NULL);
    }
    for (INT_PTR i = 0; i < arRecent.GetSize(); ++i) {
        const int nIndex = AddItem(arRecent[i], kFirstRecentCommand + (UINT)i, FALSE);
        if (nIndex >= 0 && nSelect < 0 && !strSelect.IsEmpty() && strSelect.CompareNoCase(arRecent[i]) == 0)
            nSelect = nIndex;
    }
    // No separator ends the list.
    const int nLast = GetCount() - 1;
    if (nLast >= 0 && IsSeparatorItem(nLast)) {
        DeleteString(nLast);
        if (nLast < m_arIcons.GetSize()) m_arIcons.SetSize(nLast);
    }
    if (nSelect >= 0) SetCurSel(nSelect);
    m_bFilling = FALSE;
    RebuildToolTips();
    SetRedraw(TRUE);
    Invalidate();
}

void CQelPRecentFilesListBox::Refresh(LPCTSTR lpszSelect) {
    // Through the application's own recent-file operations. An empty slot
    // stays in the array (it adds no row) so that every later file keeps
    // the command of its place in the list.
    CStringArray arRecent, arPinned;
    const int nRecent = GetRecentFileCount();
    for (int i = 0; i < nRecent; ++i) arRecent.Add(GetRecentFilePath(i));
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace != NULL) arPinned.Copy(pWorkspace->GetPinnedItems(!m_bFoldersMode));
    FillList(arRecent, arPinned, lpszSelect);
}

CString CQelPRecentFilesListBox::GetItemPath(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount()) return CString();
    CString strText;
    GetText(nIndex, strText);
    const int nBreak = strText.Find(L'\n');
    if (nBreak < 0) return CString();
    const CString strFolder = strText.Mid(nBreak + 1);
    return m_bFoldersMode ? strFolder : strFolder + strText.Left(nBreak);
}

BOOL CQelPRecentFilesListBox::CloseBackstage() {
    for (CWnd* pWnd = GetParent(); pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, pWnd) == NULL) continue;
        pWnd->SendMessage(WM_CLOSE);
        return TRUE;
    }
    return FALSE;
}

// --- clicks --------------------------------------------------------------------------

void CQelPRecentFilesListBox::OnClickItem(int nIndex) {
    if (nIndex < 0 || IsSeparatorItem(nIndex)) return;
    const CString strPath = GetItemPath(nIndex);
    if (m_bFoldersMode) {
        OnChooseFolder(strPath);
        return;
    }
    const UINT nCmd = (UINT)GetItemData(nIndex);
    if (nCmd != 0)
        OnChooseRecentCommand(nCmd);
    else
        OnChooseFile(strPath);
}

BOOL CQelPRecentFilesListBox::OnReturnKey() {
    const int nSel = GetCurSel();
    if (nSel < 0) return FALSE;
    OnClickItem(nSel);
    return TRUE;
}

void CQelPRecentFilesListBox::OnClickPin(int nIndex) {
    if (nIndex < 0 || IsSeparatorItem(nIndex)) return;
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL) {
        SetItemPinned(nIndex, !IsItemPinned(nIndex));
        return;
    }
    // A folder is pinned with its trailing separator, as its rows show it.
    const CString strPath = GetItemPath(nIndex);
    pWorkspace->PinItem(!m_bFoldersMode, strPath, !IsItemPinned(nIndex));
    Refresh(strPath);
}

void CQelPRecentFilesListBox::OnChooseRecentCommand(UINT nCmd) {
    CWnd* pFrame = GetTopLevelFrameOrOverride(this);
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->PostMessage(WM_COMMAND, nCmd);
    CloseBackstage();
}

void CQelPRecentFilesListBox::OnChooseFile(LPCTSTR lpszFile) {
    CloseBackstage();
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL) pApp->OpenDocumentFile(lpszFile);
}

void CQelPRecentFilesListBox::OnChooseFolder(LPCTSTR lpszFolder) {
    CWnd* pFrame = GetTopLevelFrameOrOverride(this);
    CloseBackstage();
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL) return;

    // The filter: each document template with a filter name and extension,
    // then all files; the first such template gives the default extension.
    CString strFilter, strDefExt;
    DWORD nFilterIndex = 0;
    POSITION pos = pApp->GetFirstDocTemplatePosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = pApp->GetNextDocTemplate(pos);
        CString strName, strExt;
        if (pTemplate == NULL || !pTemplate->GetDocString(strName, CDocTemplate::filterName) ||
            !pTemplate->GetDocString(strExt, CDocTemplate::filterExt) || strName.IsEmpty() || strExt.IsEmpty())
            continue;
        strFilter += strName + L'\n' + L"*" + strExt + L'\n';
        if (strDefExt.IsEmpty()) {
            strDefExt = strExt.Mid(1);
            nFilterIndex = 1;
        }
    }
    CString strAll, strTitle;
    strAll.LoadString(kAllFilesFilter);
    strTitle.LoadString(kOpenTitle);
    strFilter += strAll + L'\n' + L"*.*" + L'\n' + L'\n';
    std::vector<WCHAR> filter(strFilter.GetLength() + 1, 0);
    for (int i = 0; i < strFilter.GetLength(); ++i) filter[i] = strFilter[i] == L'\n' ? 0 : strFilter[i];

    WCHAR szFile[MAX_PATH] = {0};
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    ofn.lpstrFilter = filter.data();
    ofn.nFilterIndex = nFilterIndex;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = lpszFolder;
    ofn.lpstrTitle = strTitle;
    ofn.Flags = kOpenFlags;
    ofn.lpstrDefExt = strDefExt.IsEmpty() ? NULL : (LPCWSTR)strDefExt;
    const BOOL bOK = s_pOpenFileRunner != NULL ? s_pOpenFileRunner(pFrame, ofn) : ::GetOpenFileNameW(&ofn);
    if (bOK && szFile[0] != 0) pApp->OpenDocumentFile(szFile);
}

// --- drawing -------------------------------------------------------------------------

void CQelPRecentFilesListBox::OnDrawItem(CDC* pDC, CRect rect, int nIndex) {
    if (IsSeparatorItem(nIndex) || IsCaptionItem(nIndex)) {
        CQelPListBox::OnDrawItem(pDC, rect, nIndex);
        return;
    }
    CRect rectText = rect;
    const HICON hIcon = GetItemIcon(nIndex);
    if (hIcon != NULL) {
        const CSize sizeIcon = g_QelGlobalUtils.ScaleSizeByDPI(CSize(kRecentIconSize, kRecentIconSize));
        const int y = sizeIcon.cy < rect.Height() ? rect.top + (rect.Height() - sizeIcon.cy) / 2 : rect.top;
        ::DrawIconEx(pDC->GetSafeHdc(), rect.left + kRecentIconLeft, y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL,
                     DI_NORMAL);
        rectText.left = rect.left + kRecentIconLeft + sizeIcon.cx + 1;
    }
    rectText.DeflateRect(kRecentTextInset, 0);

    CString strText;
    GetText(nIndex, strText);
    const int nBreak = strText.Find(L'\n');
    if (nBreak < 0) {
        pDC->DrawText(strText, rectText, kRecentRowFormat | DT_VCENTER);
        return;
    }
    const CString strName = strText.Left(nBreak);
    const CString strFolder = strText.Mid(nBreak + 1);
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontBold);
    const int nNameHeight = pDC->GetTextExtent(strName.IsEmpty() ? CString(L" ") : strName).cy;
    pDC->SelectObject(pOldFont);
    const int nPathHeight = pDC->GetTextExtent(strFolder.IsEmpty() ? CString(L" ") : strFolder).cy;
    const int nGap = std::max(0, (rectText.Height() - nNameHeight - nPathHeight) / 3);

    CRect rectName = rectText;
    rectName.top += nGap;
    rectName.bottom = rectName.top + nNameHeight;
    pOldFont = pDC->SelectObject(&g_QelGlobalData.fontBold);
    CString strDraw = strName;
    pDC->DrawText(strDraw, rectName, kRecentRowFormat);
    pDC->SelectObject(pOldFont);
    CRect rectPath = rectText;
    rectPath.top = rectName.bottom + nGap;
    rectPath.bottom = rectPath.top + nPathHeight;
    strDraw = strFolder;
    pDC->DrawText(strDraw, rectPath, kRecentRowFormat);
}

void CQelPRecentFilesListBox::OnMouseMove(UINT nFlags, CPoint point) {
    // A pressed row keeps its look until the button comes up.
    if (m_nPressedItem >= 0) {
        Default();
        return;
    }
    CQelPListBox::OnMouseMove(nFlags, point);
}
