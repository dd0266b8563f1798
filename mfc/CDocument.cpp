// CDocument.cpp: the document: its views, title and path, reading and
// saving through Serialize, asking to save changes, and closing with its
// frames (see afxdoc.h).
#include "afxwinstate.h"
#include <commdlg.h>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() noexcept : m_pDocTemplate(NULL), m_bModified(FALSE), m_bAutoDelete(TRUE), m_bEmbedded(FALSE) {}

CDocument::~CDocument() {
    // Views that outlive the document forget it.
    POSITION pos = m_viewList.GetHeadPosition();
    while (pos != NULL) static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = NULL;
    m_viewList.RemoveAll();
    if (m_pDocTemplate != NULL) m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate != NULL && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    wchar_t szFull[MAX_PATH];
    if (!AfxFullPath(szFull, lpszPathName)) lstrcpynW(szFull, lpszPathName, MAX_PATH);
    m_strPathName = szFull;
    m_bEmbedded = FALSE;
    wchar_t szTitle[MAX_PATH] = {};
    if (::GetFileTitleW(szFull, szTitle, MAX_PATH) == 0) SetTitle(szTitle);
    CWinApp* pApp = AfxGetApp();
    if (bAddToMRU && pApp != NULL) pApp->AddToRecentFileList(m_strPathName);
}

// ---- Views ----------------------------------------------------------------------

void CDocument::AddView(CView* pView) {
    if (pView == NULL || m_viewList.Find(pView) != NULL) return;
    if (pView->m_pDocument != NULL && pView->m_pDocument != this) pView->m_pDocument->RemoveView(pView);
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    POSITION pos = m_viewList.Find(pView);
    if (pos == NULL) return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = NULL;
    OnChangedViewList();  // may delete this document
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    POSITION pos = GetFirstViewPosition();
    while (pos != NULL) {
        CView* pView = GetNextView(pos);
        if (pView != pSender) pView->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::OnChangedViewList() {
    if (m_viewList.IsEmpty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts() {
    // The frames of the shown views (by the view's own style: a view in a
    // frame that is not shown yet, or in a hidden program, counts), in the
    // order of the views, each once.
    CPtrArray frames;
    POSITION pos = GetFirstViewPosition();
    while (pos != NULL) {
        CView* pView = GetNextView(pos);
        if (pView->m_hWnd == NULL || !(pView->GetStyle() & WS_VISIBLE)) continue;
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame == NULL) continue;
        BOOL bListed = FALSE;
        for (INT_PTR i = 0; i < frames.GetSize() && !bListed; i++) bListed = frames[i] == pFrame;
        if (!bListed) frames.Add(pFrame);
    }
    INT_PTR nFrames = frames.GetSize();
    for (INT_PTR i = 0; i < nFrames; i++) static_cast<CFrameWnd*>(frames[i])->m_nWindow = nFrames > 1 ? (int)i + 1 : 0;
    for (INT_PTR i = 0; i < nFrames; i++) static_cast<CFrameWnd*>(frames[i])->OnUpdateFrameTitle(TRUE);
}

// ---- Life cycle ----------------------------------------------------------------------

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    CFile file;
    CFileException fe;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, 0);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag();  // what was read so far is not the file
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, 0);
        e->Delete();
        return FALSE;
    }
    file.Close();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    // Written to a new file beside the target, which replaces the target
    // only when everything is written: a failed save leaves the old file.
    CString strPath = lpszPathName;
    int nSep = std::max(strPath.ReverseFind(L'\\'), strPath.ReverseFind(L'/'));
    CString strDir = nSep >= 0 ? strPath.Left(nSep + 1) : CString(L".");
    wchar_t szTemp[MAX_PATH] = {};
    if (!::GetTempFileNameW(strDir, L"doc", 0, szTemp)) {
        CFileException fe(CFileException::OsErrorToException((LONG)::GetLastError()), (LONG)::GetLastError(),
                          lpszPathName);
        ReportSaveLoadException(lpszPathName, &fe, TRUE, 0);
        return FALSE;
    }
    CFile file;
    CFileException fe;
    if (!file.Open(szTemp, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe)) {
        ::DeleteFileW(szTemp);
        ReportSaveLoadException(lpszPathName, &fe, TRUE, 0);
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
        file.Close();
    } catch (CException* e) {
        file.Abort();
        ::DeleteFileW(szTemp);
        ReportSaveLoadException(lpszPathName, e, TRUE, 0);
        e->Delete();
        return FALSE;
    }
    if (!::MoveFileExW(szTemp, lpszPathName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        LONG lError = (LONG)::GetLastError();
        ::DeleteFileW(szTemp);
        CFileException feMove(CFileException::OsErrorToException(lError), lError, lpszPathName);
        ReportSaveLoadException(lpszPathName, &feMove, TRUE, 0);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) {
    if (e != NULL && e->IsKindOf(RUNTIME_CLASS(CUserException))) return;  // told already
    CString strText;
    wchar_t szCause[512] = {};
    if (nIDPDefault != 0) strText.LoadString(nIDPDefault);
    if (strText.IsEmpty()) {
        // "无法保存文档。" / "无法打开文档。"
        strText =
            bSaving ? L"\x65E0\x6CD5\x4FDD\x5B58\x6587\x6863\x3002" : L"\x65E0\x6CD5\x6253\x5F00\x6587\x6863\x3002";
    }
    if (lpszPathName != NULL && *lpszPathName != 0) strText = CString(lpszPathName) + L"\n" + strText;
    if (e != NULL && e->GetErrorMessage(szCause, 512) && szCause[0] != 0) strText += CString(L"\n") + szCause;
    AfxMessageBox(strText, MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument() {
    // The frames of all views go; the document stays meanwhile.
    BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_viewList.IsEmpty()) {
        CView* pView = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != NULL) {
            PreCloseFrame(pFrame);
            pFrame->DestroyWindow();  // the view goes with it
        } else if (pView->m_hWnd != NULL) {
            pView->DestroyWindow();
        }
        // A view that stayed (not destroyed, or not a self-deleting one) is
        // let go, so that closing ends.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView) RemoveView(pView);
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete) delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    // Another frame goes on showing the document: nothing is lost.
    POSITION pos = GetFirstViewPosition();
    while (pos != NULL) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pViewFrame = pView->GetParentFrame();
        if (pViewFrame != NULL && pViewFrame != pFrame) return TRUE;
    }
    return SaveModified();
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    CString strName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    if (strName.IsEmpty()) strName = L"\x65E0\x6807\x9898";  // "无标题"
    CString strPrompt;
    strPrompt.Format(L"\x662F\x5426\x5C06\x66F4\x6539\x4FDD\x5B58\x5230 %s?",
                     strName.GetString());  // "是否将更改保存到 %s?"
    switch (AfxMessageBox(strPrompt, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;  // the changes are given up
    }
}

BOOL CDocument::DoFileSave() {
    DWORD dwAttrib = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(m_strPathName);
    // No path yet, or a read-only file: ask for a name.
    if (m_strPathName.IsEmpty() || (dwAttrib != INVALID_FILE_ATTRIBUTES && (dwAttrib & FILE_ATTRIBUTE_READONLY)))
        return DoSave(NULL);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
    CString strName = lpszPathName != NULL ? lpszPathName : L"";
    if (strName.IsEmpty()) {
        strName = m_strPathName;
        if (bReplace && strName.IsEmpty()) {
            // The title, without characters a file name cannot have, with
            // the template's extension.
            strName = m_strTitle;
            int nBad = strName.FindOneOf(L" #%;/\\:*?\"<>|");
            if (nBad >= 0) strName = strName.Left(nBad);
            CString strExt;
            if (m_pDocTemplate != NULL && m_pDocTemplate->GetDocString(strExt, CDocTemplate::filterExt) &&
                !strExt.IsEmpty()) {
                int nSemi = strExt.Find(L';');
                if (nSemi > 0) strExt = strExt.Left(nSemi);
                strName += strExt;
            }
        }
        CWinApp* pApp = AfxGetApp();
        if (pApp == NULL ||
            !pApp->DoPromptFileName(strName, 0, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
            return FALSE;  // cancelled
    }
    if (!OnSaveDocument(strName)) return FALSE;
    if (bReplace) SetPathName(strName);
    return TRUE;
}

void CDocument::OnFileClose() {
    if (!SaveModified()) return;
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(NULL); }
