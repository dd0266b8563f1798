// afxdoc.h: documents, views and document templates. Included by <afxwin.h>.
//
// A document template (CSingleDocTemplate for one document at a time in the
// main frame, CMultiDocTemplate for MDI children) creates a document of its
// document class, a frame of its frame class (LoadFrame with the template's
// resource id) and in it a view of its view class, handing all three over
// in a CCreateContext. The document keeps the list of its views; a view
// knows its document and routes the commands it does not handle to it, the
// document to its template. The document manager (CWinApp::m_pDocManager)
// holds the templates and opens documents: File New with the template (or a
// choice among them), a path with the template whose filter extension
// matches (activating the document when it is open already).
//
// Closing: a frame that is about to close asks its active document
// (CanCloseFrame, SaveModified); a document whose last view goes away closes
// itself (OnCloseDocument) and deletes itself (m_bAutoDelete); closing a
// document destroys the frames of all its views.
#pragma once

class CDocTemplate;
class CView;
class CFrameWnd;
class CPrintInfo;
class CPreviewView;
struct CPrintPreviewState;
class COleDataObject;
typedef DWORD DROPEFFECT;

// What a frame needs to create its client: the view class, the document
// the view shows, the template, and the frame and view that were current
// (Window New copies from them).
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass;
    CDocument* m_pCurrentDoc;
    CDocTemplate* m_pNewDocTemplate;
    CView* m_pLastView;
    CFrameWnd* m_pCurrentFrame;
    CCreateContext() noexcept
        : m_pNewViewClass(NULL),
          m_pCurrentDoc(NULL),
          m_pNewDocTemplate(NULL),
          m_pLastView(NULL),
          m_pCurrentFrame(NULL) {}
};

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() noexcept;
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    // Changes the title and the titles of the frames that show the document.
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the full path; the title becomes the file's title and, with
    // bAddToMRU, the path joins the application's recent files.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    virtual void ClearPathName() { m_strPathName.Empty(); }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // ---- Views -------------------------------------------------------------
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    virtual POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    virtual CView* GetNextView(POSITION& rPosition) const { return (CView*)m_viewList.GetNext(rPosition); }
    // Every view but pSender hears OnUpdate(pSender, lHint, pHint).
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = NULL);
    // A view came or went: a document without views closes (when it deletes
    // itself), else the frames are numbered again.
    virtual void OnChangedViewList();
    // Numbers the frames that show the document (m_nWindow, 0 for a single
    // one) and updates their titles.
    virtual void UpdateFrameCounts();

    // ---- Life cycle ----------------------------------------------------------
    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; FALSE (after telling the user) when
    // it cannot be read.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Destroys the frames of all views, empties the document and deletes it
    // when m_bAutoDelete.
    virtual void OnCloseDocument();
    // May pFrame close? Yes when another frame shows the document, else when
    // the changes are saved or given up (SaveModified).
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Asks "save changes?" for a modified document: Yes saves, No gives the
    // changes up, Cancel answers FALSE.
    virtual BOOL SaveModified();
    virtual void PreCloseFrame(CFrameWnd* pFrame) {}
    // Saves under lpszPathName, or asks for a name (NULL) with bReplace
    // making it the document's path.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    // A menu and accelerators of the document's own (none in the base).
    virtual HMENU GetDefaultMenu() { return NULL; }
    virtual HACCEL GetDefaultAccelerator() { return NULL; }

    // The document's commands, then its template's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    CPtrList m_viewList;  // CView*
    BOOL m_bModified;
    BOOL m_bAutoDelete;  // deleted when its last view goes
    BOOL m_bEmbedded;

protected:
    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()
    friend class CDocTemplate;
};

// A window that shows a document inside a frame. It joins the document
// given in the creation context, routes commands to it, takes the
// activation in its frame when clicked, and deletes itself with its window.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView() noexcept;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // Draws the document; called with the paint DC after OnPrepareDC.
    virtual void OnDraw(CDC* pDC) = 0;
    // Prepares a DC for drawing (the screen) or for printing page
    // pInfo->m_nCurPage. For a document of unknown length (maximum page
    // 0xFFFF) the base ends the pass after page 1: a view that prints more
    // pages sets the maximum page or decides m_bContinuePrinting itself.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);
    virtual void OnInitialUpdate();

    // ---- Printing and print preview ---------------------------------------------
    // Before a print pass: the base gets a printer (DoPreparePrinting);
    // FALSE cancels the pass.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    // Gives pInfo a printer DC in its dialog: for a preview or a direct pass
    // the default printer's, else the one the user chooses in the print
    // dialog. FALSE when there is no printer or the user cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // Before the first page: fonts and other resources of the pass.
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    // Draws page pInfo->m_nCurPage into pInfo->m_rectDraw: the base draws
    // the view (OnDraw).
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    // After the last page: frees what OnBeginPrinting made.
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    // Ends a preview this view started: the pass ends (OnEndPrinting), the
    // frame gets its bars, menu and main pane back, and the preview view
    // and its bar are destroyed.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);
    // Shows the print preview of pPrintView (this view when NULL) in the
    // frame, in a view of class pPreviewViewClass (CPreviewView or derived)
    // under a bar made from dialog template nIDResource (empty when the
    // resources have no such template). pState (allocated with new) becomes
    // the preview's and is deleted with it, also on failure. FALSE when the
    // preview could not start; the frame is then as it was.
    BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                        CPrintPreviewState* pState);
    // ---- Dropping ------------------------------------------------------------------
    // A drop target registered for the view (COleDropTarget) hands its calls
    // to these, with the point in the view's client coordinates. The base
    // takes nothing: no effect, and the drop refused.
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

    // The document changed (UpdateAllViews): the base repaints.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The view becomes (or stops being) its frame's active view; the active
    // one takes the focus while its frame is active.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd) {}

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    CDocument* m_pDocument;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
    friend class CDocument;
};

// A view that scrolls a document of a fixed logical size.
class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView() noexcept;
    ~CScrollView() override;

    // The document's size in logical units of nMapMode; the page and line
    // steps (0: a tenth and a hundredth of the size).
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeNull, const SIZE& sizeLine = sizeNull);
    CSize GetTotalSize() const { return m_totalLog; }
    // The top-left visible point, in logical and in device units.
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    void ScrollToPosition(POINT pt);
    // The viewport origin follows the scroll position (not on paper).
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;

    static const SIZE sizeNull;
    int m_nMapMode;
    CSize m_totalLog, m_totalDev, m_pageDev, m_lineDev;

protected:
    // The scroll bars for the document size and the client area.
    void UpdateBars();
    BOOL OnScroll(int nBar, UINT nSBCode);
    BOOL m_bInsideUpdate;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()
};

// A view made from a dialog template: its controls are the view.
class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate) noexcept;
    explicit CFormView(LPCTSTR lpszTemplateName) noexcept;
    ~CFormView() override;

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = NULL) override;
    void OnDraw(CDC* pDC) override {}
    // Moves the document's data into the controls.
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    LPCTSTR m_lpszTemplateName;

protected:
    afx_msg void OnPaint() { Default(); }
    DECLARE_MESSAGE_MAP()
};

// A view that is a control of a window class (an edit, a list, a rich
// edit): the control draws itself.
class CCtrlView : public CView {
    DECLARE_DYNAMIC(CCtrlView)
public:
    CCtrlView(LPCTSTR lpszClass, DWORD dwStyle) noexcept;
    ~CCtrlView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override {}

    CString m_strClass;
    DWORD m_dwDefaultStyle;

protected:
    afx_msg void OnPaint() { Default(); }
    DECLARE_MESSAGE_MAP()
};

// A template creates documents, their frames and views. Its string resource
// (the resource id) holds the document strings, one per line
// (DocStringIndex).
class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex {
        windowTitle,      // the SDI frame's title
        docName,          // the base of new documents' titles
        fileNewName,      // the name in the File New choice
        filterName,       // the file dialog's filter name
        filterExt,        // the extension (".ext"; several: ".a;.b")
        regFileTypeId,    // the registered file type
        regFileTypeName,  // its readable name
    };
    enum Confidence {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen
    };

    ~CDocTemplate() override;

    // Loads the document strings (and, for MDI templates, the shared menu
    // and accelerators) once.
    virtual void LoadTemplate();
    virtual BOOL GetDocString(CString& rString, enum DocStringIndex index) const;

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;

    // A new document of the document class, added to the template; NULL
    // when it cannot be created.
    virtual CDocument* CreateNewDocument();
    // A new frame of the frame class for pDoc (with a view of the view
    // class); pOther is the frame that was current (Window New). NULL on
    // failure.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // A new document (lpszPathName NULL) or the document read from a file,
    // shown in a frame; NULL when it failed.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible) = 0;
    // Gives a new document its title.
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    // How well a file fits the template: already open, its extension, or
    // perhaps.
    virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);

    UINT GetResourceID() const { return m_nIDResource; }

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;  // the resource string, lines as DocStringIndex

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                 CRuntimeClass* pViewClass) noexcept;
};

// One document at a time, shown in the main frame; opening another replaces
// it (after SaveModified).
class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass) noexcept;
    ~CSingleDocTemplate() override;

    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible) override;
    void SetDefaultTitle(CDocument* pDocument) override;

    CDocument* m_pOnlyDoc;
};

// Any number of documents, each in its MDI child frames; the children show
// the template's shared menu and accelerators.
class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass) noexcept;
    // Destroys the shared menu; the accelerators belong to the module (or
    // to whoever put a table of their own in their place).
    ~CMultiDocTemplate() override;

    void LoadTemplate() override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    POSITION GetFirstDocPosition() const override { return m_docList.GetHeadPosition(); }
    CDocument* GetNextDoc(POSITION& rPos) const override { return (CDocument*)m_docList.GetNext(rPos); }
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible) override;
    // The document name with a number: "Doc1", "Doc2", ...
    void SetDefaultTitle(CDocument* pDocument) override;

    HMENU m_hMenuShared;
    HACCEL m_hAccelTable;
    CPtrList m_docList;  // CDocument*
    UINT m_nUntitledCount;
};

// The templates of the application and the operations on all documents.
class CDocManager : public CObject {
    DECLARE_DYNAMIC(CDocManager)
public:
    CDocManager() noexcept;
    // Deletes the templates (and so closes nothing: documents are closed
    // before).
    ~CDocManager() override;

    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    virtual POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const { return (CDocTemplate*)m_templateList.GetNext(pos); }
    virtual int GetOpenDocumentCount();
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // File New: the only template's new document, or the one the user
    // chooses among several (CDocTemplate::fileNewName).
    virtual void OnFileNew();
    virtual void OnFileOpen();
    // Opens a file with the template that fits it best; an open document is
    // activated instead. NULL when nothing opened it.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName, BOOL bAddToMRU = TRUE);
    // The file dialog for open (bOpenFileDialog) or save; FALSE when
    // cancelled.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // Lets the user pick one of several templates for File New; NULL when
    // cancelled.
    virtual CDocTemplate* ChooseNewTemplate();

    CPtrList m_templateList;  // CDocTemplate*
};

// Full path of a file name (relative names against the current folder).
BOOL AFXAPI AfxFullPath(LPTSTR lpszPathOut, LPCTSTR lpszFileIn);
// Compares two paths as the file system does (case-insensitively).
BOOL AFXAPI AfxComparePath(LPCTSTR lpszPath1, LPCTSTR lpszPath2);
// Line iSubString of lpszFullString, lines separated by chSep.
BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep = '\n');
