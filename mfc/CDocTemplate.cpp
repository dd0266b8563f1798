// CDocTemplate.cpp: document templates (single and multiple documents) and
// the document manager that holds them (see afxdoc.h).
#include "afxwinstate.h"
#include <afxdlgs.h>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CDocManager, CObject)

namespace {
const wchar_t kFailedToCreateDoc[] = L"\x65E0\x6CD5\x521B\x5EFA\x7A7A\x6587\x6863\x3002";  // "无法创建空文档。"
const wchar_t kFailedToOpenDoc[] = L"\x65E0\x6CD5\x6253\x5F00\x6587\x6863\x3002";          // "无法打开文档。"
const wchar_t kUntitled[] = L"\x65E0\x6807\x9898";                                         // "无标题"

// The extension of a path, with its dot ("" when none).
CString PathExtension(LPCTSTR lpszPath) {
    CString strPath = lpszPath;
    int nSep = std::max(strPath.ReverseFind(L'\\'), strPath.ReverseFind(L'/'));
    int nDot = strPath.ReverseFind(L'.');
    return nDot > nSep ? strPath.Mid(nDot) : CString();
}
}  // namespace

// ---- Helpers -----------------------------------------------------------------------

BOOL AFXAPI AfxFullPath(LPTSTR lpszPathOut, LPCTSTR lpszFileIn) {
    if (lpszPathOut == NULL) return FALSE;
    lpszPathOut[0] = 0;
    if (lpszFileIn == NULL) return FALSE;
    DWORD n = ::GetFullPathNameW(lpszFileIn, MAX_PATH, lpszPathOut, NULL);
    if (n == 0 || n >= MAX_PATH) {
        lstrcpynW(lpszPathOut, lpszFileIn, MAX_PATH);
        return FALSE;
    }
    return TRUE;
}

BOOL AFXAPI AfxComparePath(LPCTSTR lpszPath1, LPCTSTR lpszPath2) {
    if (lpszPath1 == NULL || lpszPath2 == NULL) return FALSE;
    return ::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, lpszPath1, -1, lpszPath2, -1) == CSTR_EQUAL;
}

BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep) {
    rString.Empty();
    if (lpszFullString == NULL || iSubString < 0) return FALSE;
    LPCTSTR p = lpszFullString;
    for (; iSubString > 0; iSubString--) {
        p = wcschr(p, chSep);
        if (p == NULL) return FALSE;
        p++;
    }
    LPCTSTR pEnd = wcschr(p, chSep);
    rString = pEnd != NULL ? CString(p, (int)(pEnd - p)) : CString(p);
    return TRUE;
}

// ---- CDocTemplate ------------------------------------------------------------------------

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass) noexcept
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() {}

void CDocTemplate::LoadTemplate() {
    if (m_strDocStrings.IsEmpty() && m_nIDResource != 0) m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex index) const {
    return AfxExtractSubString(rString, m_strDocStrings, (int)index);
}

void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    if (pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = NULL;
}

CDocument* CDocTemplate::CreateNewDocument() {
    if (m_pDocClass == NULL || !m_pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument))) return NULL;
    CDocument* pDocument = static_cast<CDocument*>(m_pDocClass->CreateObject());
    if (pDocument == NULL) return NULL;
    AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CFrameWnd* pFrame = NULL;
    if (m_pFrameClass != NULL && m_pFrameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)))
        pFrame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (pFrame == NULL) {
        AfxMessageBox(kFailedToCreateDoc);
        return NULL;
    }
    // A frame that fails deletes itself.
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, &context)) {
        AfxMessageBox(kFailedToCreateDoc);
        return NULL;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) {
    rpDocMatch = NULL;
    POSITION pos = GetFirstDocPosition();
    while (pos != NULL) {
        CDocument* pDoc = GetNextDoc(pos);
        if (AfxComparePath(pDoc->GetPathName(), lpszPathName)) {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    CString strFilterExt;
    CString strExt = PathExtension(lpszPathName);
    if (GetDocString(strFilterExt, filterExt) && !strFilterExt.IsEmpty() && !strExt.IsEmpty()) {
        int iStart = 0;
        for (CString strOne = strFilterExt.Tokenize(L";", iStart); iStart >= 0;
             strOne = strFilterExt.Tokenize(L";", iStart)) {
            strOne.Trim();
            if (strOne.Left(1) == L"*") strOne = strOne.Mid(1);
            if (strOne.CompareNoCase(strExt) == 0) return yesAttemptNative;
        }
    }
    return yesAttemptForeign;
}

BOOL CDocTemplate::SaveAllModified() {
    POSITION pos = GetFirstDocPosition();
    while (pos != NULL) {
        CDocument* pDoc = GetNextDoc(pos);
        if (!pDoc->SaveModified()) return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    // Closing deletes documents: close from a list taken before.
    CPtrArray docs;
    POSITION pos = GetFirstDocPosition();
    while (pos != NULL) docs.Add(GetNextDoc(pos));
    for (INT_PTR i = 0; i < docs.GetSize(); i++) {
        BOOL bStill = FALSE;
        for (pos = GetFirstDocPosition(); pos != NULL && !bStill;) bStill = GetNextDoc(pos) == docs[i];
        if (bStill) static_cast<CDocument*>(docs[i])->OnCloseDocument();
    }
}

// ---- CSingleDocTemplate -------------------------------------------------------------------

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass) noexcept
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(NULL) {
    LoadTemplate();
}

CSingleDocTemplate::~CSingleDocTemplate() {
    if (m_pOnlyDoc != NULL) m_pOnlyDoc->m_pDocTemplate = NULL;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc) {
    if (m_pOnlyDoc != NULL && m_pOnlyDoc != pDoc) return;  // one at a time
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    if (m_pOnlyDoc != pDoc) return;
    CDocTemplate::RemoveDocument(pDoc);
    m_pOnlyDoc = NULL;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const {
    return m_pOnlyDoc != NULL ? reinterpret_cast<POSITION>(const_cast<CSingleDocTemplate*>(this)) : NULL;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const {
    CDocument* pDoc = rPos != NULL ? m_pOnlyDoc : NULL;
    rPos = NULL;
    return pDoc;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString strDocName;
    if (!GetDocString(strDocName, docName) || strDocName.IsEmpty()) strDocName = kUntitled;
    pDocument->SetTitle(strDocName);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    return OpenDocumentFile(lpszPathName, TRUE, bMakeVisible);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible) {
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = NULL;
    BOOL bCreated = FALSE;
    if (pDocument != NULL) {
        // The one document is used again: its changes are saved or given up
        // first; it stays in the frame of its view.
        if (!pDocument->SaveModified()) return NULL;
        POSITION pos = pDocument->GetFirstViewPosition();
        if (pos != NULL) pFrame = pDocument->GetNextView(pos)->GetParentFrame();
    } else {
        pDocument = CreateNewDocument();
        if (pDocument == NULL) {
            AfxMessageBox(kFailedToCreateDoc);
            return NULL;
        }
        bCreated = TRUE;
    }
    if (pFrame == NULL) {
        BOOL bAutoDelete = pDocument->m_bAutoDelete;
        pDocument->m_bAutoDelete = FALSE;  // a failing frame must not take the document with it
        pFrame = CreateNewFrame(pDocument, NULL);
        pDocument->m_bAutoDelete = bAutoDelete;
        if (pFrame == NULL) {
            if (bCreated) delete pDocument;
            return NULL;
        }
        bCreated = TRUE;
    }
    if (lpszPathName == NULL) {
        SetDefaultTitle(pDocument);
        if (!bMakeVisible) pDocument->m_bEmbedded = TRUE;
        if (!pDocument->OnNewDocument()) {
            if (bCreated) pFrame->DestroyWindow();  // takes the new document with it
            return NULL;
        }
    } else {
        BOOL bWasModified = pDocument->IsModified();
        pDocument->SetModifiedFlag(FALSE);
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            if (bCreated) {
                pFrame->DestroyWindow();
            } else if (!pDocument->IsModified()) {
                pDocument->SetModifiedFlag(bWasModified);  // untouched
            } else {
                // Half read: the document starts afresh.
                SetDefaultTitle(pDocument);
                pDocument->OnNewDocument();
            }
            return NULL;
        }
        pDocument->SetPathName(lpszPathName, bAddToMRU);
    }
    CWinThread* pThread = AfxGetThread();
    if (bCreated && pThread != NULL && pThread->m_pMainWnd == NULL) pThread->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

// ---- CMultiDocTemplate ----------------------------------------------------------------------

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass) noexcept
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass),
      m_hMenuShared(NULL),
      m_hAccelTable(NULL),
      m_nUntitledCount(0) {
    LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate() {
    POSITION pos = m_docList.GetHeadPosition();
    while (pos != NULL) static_cast<CDocument*>(m_docList.GetNext(pos))->m_pDocTemplate = NULL;
    if (m_hMenuShared != NULL) ::DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate() {
    CDocTemplate::LoadTemplate();
    if (m_nIDResource != 0 && m_hMenuShared == NULL) {
        HINSTANCE hInst = AfxGetResourceHandle();
        m_hMenuShared = ::LoadMenuW(hInst, MAKEINTRESOURCE(m_nIDResource));
        m_hAccelTable = ::LoadAcceleratorsW(hInst, MAKEINTRESOURCE(m_nIDResource));
    }
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    if (m_docList.Find(pDoc) == NULL) m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    POSITION pos = m_docList.Find(pDoc);
    if (pos != NULL) m_docList.RemoveAt(pos);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString strDocName;
    if (GetDocString(strDocName, docName) && !strDocName.IsEmpty())
        strDocName.AppendFormat(L"%u", m_nUntitledCount + 1);
    else
        strDocName = kUntitled;
    pDocument->SetTitle(strDocName);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    return OpenDocumentFile(lpszPathName, TRUE, bMakeVisible);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible) {
    CDocument* pDocument = CreateNewDocument();
    if (pDocument == NULL) {
        AfxMessageBox(kFailedToCreateDoc);
        return NULL;
    }
    BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;  // a failing frame must not take the document with it
    CFrameWnd* pFrame = CreateNewFrame(pDocument, NULL);
    pDocument->m_bAutoDelete = bAutoDelete;
    if (pFrame == NULL) {
        delete pDocument;
        return NULL;
    }
    BOOL bOK;
    if (lpszPathName == NULL) {
        SetDefaultTitle(pDocument);
        if (!bMakeVisible) pDocument->m_bEmbedded = TRUE;
        bOK = pDocument->OnNewDocument();
        if (bOK) m_nUntitledCount++;
    } else {
        bOK = pDocument->OnOpenDocument(lpszPathName);
        if (bOK) pDocument->SetPathName(lpszPathName, bAddToMRU);
    }
    if (!bOK) {
        // The user was told; the frame goes, and the document with its view
        // (or here, when it had none).
        pFrame->DestroyWindow();
        if (m_docList.Find(pDocument) != NULL) delete pDocument;
        return NULL;
    }
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

// ---- CDocManager ---------------------------------------------------------------------------

CDocManager::CDocManager() noexcept {}

CDocManager::~CDocManager() {
    while (!m_templateList.IsEmpty()) delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate == NULL || m_templateList.Find(pTemplate) != NULL) return;
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

int CDocManager::GetOpenDocumentCount() {
    int nCount = 0;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        POSITION posDoc = pTemplate->GetFirstDocPosition();
        while (posDoc != NULL) {
            pTemplate->GetNextDoc(posDoc);
            nCount++;
        }
    }
    return nCount;
}

BOOL CDocManager::SaveAllModified() {
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != NULL)
        if (!GetNextDocTemplate(pos)->SaveAllModified()) return FALSE;
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession) {
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != NULL) GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

void CDocManager::OnFileNew() {
    if (m_templateList.IsEmpty()) {
        AfxMessageBox(kFailedToCreateDoc);
        return;
    }
    CDocTemplate* pTemplate = (CDocTemplate*)m_templateList.GetHead();
    if (m_templateList.GetCount() > 1) {
        pTemplate = ChooseNewTemplate();
        if (pTemplate == NULL) return;  // cancelled
    }
    pTemplate->OpenDocumentFile(NULL);
}

void CDocManager::OnFileOpen() {
    CString strName;
    if (!DoPromptFileName(strName, 0, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, NULL)) return;
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
        pApp->OpenDocumentFile(strName);
    else
        OpenDocumentFile(strName);
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName, BOOL bAddToMRU) {
    if (lpszFileName == NULL || *lpszFileName == 0) return NULL;
    // A name in quotes (from a command line) is the name inside them.
    CString strName = lpszFileName;
    strName.Trim();
    if (strName.GetLength() >= 2 && strName[0] == L'"' && strName[strName.GetLength() - 1] == L'"')
        strName = strName.Mid(1, strName.GetLength() - 2);
    wchar_t szPath[MAX_PATH];
    AfxFullPath(szPath, strName);

    CDocTemplate* pBestTemplate = NULL;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* pOpenDocument = NULL;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CDocument* pMatch = NULL;
        CDocTemplate::Confidence match = pTemplate->MatchDocType(szPath, pMatch);
        if (match > bestMatch) {
            bestMatch = match;
            pBestTemplate = pTemplate;
        }
        if (match == CDocTemplate::yesAlreadyOpen) {
            pOpenDocument = pMatch;
            break;
        }
    }
    if (pOpenDocument != NULL) {
        // Open already: its window comes to the front.
        POSITION posView = pOpenDocument->GetFirstViewPosition();
        CFrameWnd* pFrame = posView != NULL ? pOpenDocument->GetNextView(posView)->GetParentFrame() : NULL;
        if (pFrame != NULL) {
            pFrame->ActivateFrame();
            CFrameWnd* pTop = pFrame->GetTopLevelFrame();
            if (pTop != NULL && pTop != pFrame) pTop->ActivateFrame();
        }
        return pOpenDocument;
    }
    if (pBestTemplate == NULL) {
        AfxMessageBox(kFailedToOpenDoc);
        return NULL;
    }
    return pBestTemplate->OpenDocumentFile(szPath, bAddToMRU, TRUE);
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate) {
    // The filter: the template's (or every template's) type, then all files.
    CString strFilter, strDefExt;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != NULL) {
        CDocTemplate* pOne = GetNextDocTemplate(pos);
        if (pTemplate != NULL && pOne != pTemplate) continue;
        CString strName, strExt;
        if (!pOne->GetDocString(strName, CDocTemplate::filterName) || strName.IsEmpty()) continue;
        if (!pOne->GetDocString(strExt, CDocTemplate::filterExt) || strExt.IsEmpty()) continue;
        CString strPattern;
        int iStart = 0;
        for (CString strOne = strExt.Tokenize(L";", iStart); iStart >= 0; strOne = strExt.Tokenize(L";", iStart)) {
            strOne.Trim();
            if (strOne.Left(1) == L".") strOne = L"*" + strOne;
            if (!strPattern.IsEmpty()) strPattern += L";";
            strPattern += strOne;
            if (strDefExt.IsEmpty()) strDefExt = strOne.Mid(2);
        }
        strFilter += strName + L"|" + strPattern + L"|";
    }
    strFilter += L"\x6240\x6709\x6587\x4EF6 (*.*)|*.*||";  // "所有文件 (*.*)"
    CString strTitle;
    if (nIDSTitle == 0 || !strTitle.LoadString(nIDSTitle))
        strTitle = bOpenFileDialog ? L"\x6253\x5F00" : L"\x53E6\x5B58\x4E3A";  // "打开" / "另存为"
    CFileDialog dlg(bOpenFileDialog, strDefExt.IsEmpty() ? NULL : strDefExt.GetString(), fileName,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | lFlags, strFilter, NULL, 0, FALSE);
    dlg.m_ofn.lpstrTitle = strTitle;
    if (dlg.DoModal() != IDOK) return FALSE;
    fileName = dlg.GetPathName();
    return TRUE;
}

namespace {
// The choice of a template for File New: a list of the templates' names,
// OK and Cancel, built in memory.
class CNewTypeDlg : public CDialog {
public:
    explicit CNewTypeDlg(CPtrList* pList) : m_pSelected(NULL), m_pList(pList) {}
    CDocTemplate* m_pSelected;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        HWND hList = ::GetDlgItem(m_hWnd, kListId);
        POSITION pos = m_pList->GetHeadPosition();
        while (pos != NULL) {
            CDocTemplate* pTemplate = (CDocTemplate*)m_pList->GetNext(pos);
            CString strName;
            if (!pTemplate->GetDocString(strName, CDocTemplate::fileNewName) || strName.IsEmpty()) continue;
            int nIndex = (int)::SendMessageW(hList, LB_ADDSTRING, 0, (LPARAM)strName.GetString());
            if (nIndex >= 0) ::SendMessageW(hList, LB_SETITEMDATA, nIndex, (LPARAM)pTemplate);
        }
        ::SendMessageW(hList, LB_SETCURSEL, 0, 0);
        return TRUE;
    }
    void OnOK() override {
        HWND hList = ::GetDlgItem(m_hWnd, kListId);
        int nIndex = (int)::SendMessageW(hList, LB_GETCURSEL, 0, 0);
        if (nIndex < 0) return;  // nothing chosen yet
        m_pSelected = (CDocTemplate*)::SendMessageW(hList, LB_GETITEMDATA, nIndex, 0);
        CDialog::OnOK();
    }

    static const int kListId = 100;

protected:
    afx_msg void OnDblClk() { OnOK(); }
    DECLARE_MESSAGE_MAP()

private:
    CPtrList* m_pList;
};
BEGIN_MESSAGE_MAP(CNewTypeDlg, CDialog)
    ON_LBN_DBLCLK(CNewTypeDlg::kListId, &CNewTypeDlg::OnDblClk)
END_MESSAGE_MAP()

// Appends a WORD-aligned dialog item (or the dialog itself when cls is 0).
void AlignTo(CByteArray& buf, int n) {
    while (buf.GetSize() % n) buf.Add(0);
}
void AddWords(CByteArray& buf, const void* p, size_t cb) {
    const BYTE* b = static_cast<const BYTE*>(p);
    for (size_t i = 0; i < cb; i++) buf.Add(b[i]);
}
void AddString(CByteArray& buf, LPCWSTR s) { AddWords(buf, s, (wcslen(s) + 1) * sizeof(wchar_t)); }
void AddItem(CByteArray& buf, DWORD style, short x, short y, short cx, short cy, WORD id, WORD cls, LPCWSTR text) {
    AlignTo(buf, 4);
    DLGITEMTEMPLATE item = {style | WS_CHILD | WS_VISIBLE, 0, x, y, cx, cy, id};
    AddWords(buf, &item, sizeof(item));
    WORD clsAtom[2] = {0xFFFF, cls};
    AddWords(buf, clsAtom, sizeof(clsAtom));
    AddString(buf, text);
    WORD extra = 0;
    AddWords(buf, &extra, sizeof(extra));
}
}  // namespace

CDocTemplate* CDocManager::ChooseNewTemplate() {
    // Templates without a File New name are not offered; a single one is
    // taken without asking.
    CDocTemplate* pOnly = NULL;
    int nNamed = 0;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CString strName;
        if (pTemplate->GetDocString(strName, CDocTemplate::fileNewName) && !strName.IsEmpty()) {
            nNamed++;
            pOnly = pTemplate;
        }
    }
    if (nNamed == 0) return m_templateList.IsEmpty() ? NULL : (CDocTemplate*)m_templateList.GetHead();
    if (nNamed == 1) return pOnly;

    CByteArray buf;
    DLGTEMPLATE dlg = {
        DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 3, 0, 0, 180, 90};
    AddWords(buf, &dlg, sizeof(dlg));
    WORD none[2] = {0, 0};  // no menu, default class
    AddWords(buf, none, sizeof(none));
    AddString(buf, L"\x65B0\x5EFA");  // "新建"
    WORD pointSize = 9;
    AddWords(buf, &pointSize, sizeof(pointSize));
    AddString(buf, L"MS Shell Dlg");
    AddItem(buf, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 110, 76, CNewTypeDlg::kListId, 0x0083, L"");
    AddItem(buf, BS_DEFPUSHBUTTON | WS_TABSTOP, 123, 7, 50, 14, IDOK, 0x0080, L"\x786E\x5B9A");    // "确定"
    AddItem(buf, BS_PUSHBUTTON | WS_TABSTOP, 123, 25, 50, 14, IDCANCEL, 0x0080, L"\x53D6\x6D88");  // "取消"
    CNewTypeDlg chooser(&m_templateList);
    if (!chooser.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(buf.GetData()))) return NULL;
    if (chooser.DoModal() != IDOK) return NULL;
    return chooser.m_pSelected;
}
