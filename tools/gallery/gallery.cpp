// gallery: the component library as an application builds it, to be looked
// at in every look of the library, one page at a time. The first page is a
// frame with a menu bar, two toolbars, a pane with a tree at the left, two
// panes tabbed at the bottom, an auto-hidden pane at the right, a status bar
// and an edit as the client; the others (GalleryPage.h) show the ribbon,
// the grid, the planner, the charts, the gauges, the panes and the dialogs.
//
//   gallery.exe [--theme N] [--page NAME] [--menu]
//
// --theme: the library's theme number (default 25, the console's look);
// --page: frame (the default), ribbon, grid, planner, charts, gauges, panes or
// dialogs;
// --menu: opens the File menu of the frame page once it is shown, as a click
// on its title does. Every page's frame has the caption "Library gallery"
// and answers the questions of GalleryQuestions.h.
#include <afxcmn.h>
#include <afxwin.h>

#include <commctrl.h>
#include <shellapi.h>

#include "CQelPDockBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "GalleryPage.h"
#include "resource.h"

namespace {

const UINT kToolBarStandard = 0xE930;
const UINT kToolBarEdit = 0xE931;
const UINT kTreePane = 0x3001;
const UINT kOutputPane = 0x3002;
const UINT kFindPane = 0x3003;
const UINT kPropertiesPane = 0x3004;
const UINT kPaneChild = 1;
const UINT WM_GALLERY_OPEN_MENU = WM_APP + 1;

// A docking pane that fills its client area with one child window.
class ChildPane : public CQelPDockingControlBar {
public:
    ~ChildPane() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }
    BOOL Make(CWnd* pParent, LPCTSTR lpszTitle, UINT nID, const CSize& size) {
        if (!Create(lpszTitle, pParent, CRect(CPoint(0, 0), size), TRUE, nID,
                    WS_CHILD | WS_VISIBLE | CBRS_LEFT | WS_CLIPCHILDREN | WS_CLIPSIBLINGS))
            return FALSE;
        SetEnabledAlignment(CBRS_ALIGN_ANY);
        return TRUE;
    }
    CTreeCtrl& Tree() { return tree_; }
    CListBox& List() { return list_; }

    // The child fills the client area whatever the pane's size.
    void FitChild() {
        CWnd* pChild = GetDlgItem(kPaneChild);
        if (pChild == NULL) return;
        CRect rect;
        GetClientRect(&rect);
        pChild->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy) {
        CQelPDockingControlBar::OnSize(nType, cx, cy);
        FitChild();
    }
    DECLARE_MESSAGE_MAP()

private:
    CTreeCtrl tree_;
    CListBox list_;
};

BEGIN_MESSAGE_MAP(ChildPane, CQelPDockingControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

// The status bar of the gallery: one pane that says the frame is ready.
class GalleryStatusBar : public CQelPStatusBar {
public:
    CSize CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz) override { return CSize(bHorz ? 32767 : 0, 22); }
    void DoPaint(CDC* pDC) override {
        CQelPStatusBar::DoPaint(pDC);
        CRect rect;
        GetClientRect(&rect);
        rect.DeflateRect(6, 0);
        CFont* pOld = SelectDefaultFont(pDC);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(CQelPVisualManager::GetInstance()->GetStatusBarPaneTextColor(this, NULL));
        pDC->DrawText(_T("Ready"), &rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        pDC->SelectObject(pOld);
    }
};

class GalleryFrame : public CQelPFrameWnd {
public:
    BOOL Build();
    // Opens the File menu as a click on its title does.
    void OpenFileMenu();

protected:
    afx_msg void OnAnyCommand(UINT /*nID*/) {}
    afx_msg void OnExit() { PostMessage(WM_CLOSE); }
    afx_msg LRESULT OnOpenMenu(WPARAM, LPARAM) {
        OpenFileMenu();
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    BOOL MakeToolBar(CQelPToolBar& bar, UINT nID, UINT nResID, LPCTSTR lpszTitle);
    BOOL MakePanes();

    CQelPMenuBar* m_pMenuBar = NULL;
    CQelPToolBar m_standard;
    CQelPToolBar m_edit;
    GalleryStatusBar m_status;
    CEdit m_edit_client;
    ChildPane m_tree;
    ChildPane m_output;
    ChildPane m_find;
    ChildPane m_properties;
};

BEGIN_MESSAGE_MAP(GalleryFrame, CQelPFrameWnd)
    ON_COMMAND_RANGE(ID_GALLERY_NEW, ID_GALLERY_ABOUT, &GalleryFrame::OnAnyCommand)
    ON_COMMAND(ID_GALLERY_EXIT, &GalleryFrame::OnExit)
    ON_MESSAGE(WM_GALLERY_OPEN_MENU, &GalleryFrame::OnOpenMenu)
END_MESSAGE_MAP()

BOOL GalleryFrame::MakeToolBar(CQelPToolBar& bar, UINT nID, UINT nResID, LPCTSTR lpszTitle) {
    if (!bar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, nID)) return FALSE;
    if (!bar.LoadToolBar(nResID)) return FALSE;
    bar.SetWindowText(lpszTitle);
    bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
    return TRUE;
}

BOOL GalleryFrame::MakePanes() {
    if (!m_tree.Make(this, _T("Rules"), kTreePane, CSize(200, 300))) return FALSE;
    CTreeCtrl& tree = m_tree.Tree();
    if (!tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS, CRect(0, 0, 10, 10),
                     &m_tree, kPaneChild))
        return FALSE;
    HTREEITEM hPorts = tree.InsertItem(_T("Port protection"));
    tree.InsertItem(_T("TCP 80"), hPorts);
    tree.InsertItem(_T("TCP 443"), hPorts);
    tree.InsertItem(_T("UDP 27015"), hPorts);
    HTREEITEM hLists = tree.InsertItem(_T("Address lists"));
    tree.InsertItem(_T("White list"), hLists);
    tree.InsertItem(_T("Black list"), hLists);
    tree.InsertItem(_T("URL pass rules"));
    tree.Expand(hPorts, TVE_EXPAND);
    tree.Expand(hLists, TVE_EXPAND);
    m_tree.FitChild();

    struct ListPane {
        ChildPane* pPane;
        LPCTSTR lpszTitle;
        UINT nID;
        LPCTSTR lines[3];
    } lists[] = {
        {&m_output, _T("Output"), kOutputPane, {_T("Rules loaded: 6"), _T("Driver answered"), _T("Protection on")}},
        {&m_find, _T("Find Results"), kFindPane, {_T("TCP 80: 2 matches"), _T("TCP 443: 1 match"), _T("")}},
        {&m_properties, _T("Properties"), kPropertiesPane, {_T("Mode: smart"), _T("Threshold: 60000 pps"), _T("")}},
    };
    for (ListPane& l : lists) {
        if (!l.pPane->Make(this, l.lpszTitle, l.nID, CSize(220, 140))) return FALSE;
        CListBox& list = l.pPane->List();
        if (!list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 10, 10), l.pPane,
                         kPaneChild))
            return FALSE;
        list.SetFont(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
        for (LPCTSTR line : l.lines)
            if (*line != 0) list.AddString(line);
        l.pPane->FitChild();
    }
    return TRUE;
}

BOOL GalleryFrame::Build() {
    EnableDocking(CBRS_ALIGN_ANY);
    m_dockManager.EnableAutoHidePanes(CBRS_ALIGN_ANY);
    ::SetMenu(GetSafeHwnd(), ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_GALLERY_MENU)));
    m_pMenuBar = m_Impl.CreateAutoMenuBar();
    if (m_pMenuBar == NULL) return FALSE;
    m_pMenuBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
    if (!MakeToolBar(m_standard, kToolBarStandard, IDR_GALLERY_STANDARD, _T("Standard"))) return FALSE;
    if (!MakeToolBar(m_edit, kToolBarEdit, IDR_GALLERY_EDIT, _T("Edit"))) return FALSE;
    if (!m_status.Create(NULL, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, CRect(0, 0, 0, 0), this, AFX_IDW_STATUS_BAR))
        return FALSE;
    if (!m_edit_client.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL, CRect(0, 0, 10, 10),
                              this, AFX_IDW_PANE_FIRST))
        return FALSE;
    m_edit_client.SetFont(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
    m_edit_client.SetWindowText(
        _T("The library frame: a menu bar, two toolbars, a pane with a tree, two panes tabbed at the bottom ")
        _T("and an auto-hidden pane at the right."));
    if (!MakePanes()) return FALSE;

    CQelPDockManager& manager = m_dockManager;
    CQelPDockBar* pTop = manager.FindDockBar(CBRS_ALIGN_TOP, TRUE);
    if (pTop == NULL) return FALSE;
    manager.AttachBarToDockSite(m_pMenuBar, pTop->GetDockBarID(), NULL);
    manager.AttachBarToDockSite(&m_standard, pTop->GetDockBarID(), NULL);
    manager.AttachBarToDockSite(&m_edit, pTop->GetDockBarID(), NULL);
    manager.AddControlBar(&m_status);
    m_tree.DockToFrameWindow(CBRS_ALIGN_LEFT);
    m_output.DockToFrameWindow(CBRS_ALIGN_BOTTOM);
    CQelPDockingControlBar* pTabbed = NULL;
    m_find.AttachToTabWnd(&m_output, 0, FALSE, &pTabbed);
    m_properties.DockToFrameWindow(CBRS_ALIGN_RIGHT);
    m_properties.SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE);
    RecalcLayout();
    return TRUE;
}

void GalleryFrame::OpenFileMenu() {
    if (m_pMenuBar == NULL || m_pMenuBar->GetCount() == 0) return;
    CPoint pt = m_pMenuBar->GetButton(0)->Rect().CenterPoint();
    m_pMenuBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    m_pMenuBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

class GalleryApp : public CQelPWinApp {
public:
    BOOL InitInstance() override;

private:
    // Makes, builds and shows the named page other than the frame.
    BOOL ShowPage(const CString& strPage);
};

BOOL GalleryApp::ShowPage(const CString& strPage) {
    static const struct {
        LPCTSTR lpszName;
        GalleryPageFrame* (*pfnNew)();
    } pages[] = {
        {_T("ribbon"), NewRibbonPage},   {_T("grid"), NewGridPage},     {_T("planner"), NewPlannerPage},
        {_T("charts"), NewChartsPage},   {_T("gauges"), NewGaugesPage}, {_T("panes"), NewPanesPage},
        {_T("dialogs"), NewDialogsPage},
    };
    GalleryPageFrame* pFrame = NULL;
    for (const auto& page : pages)
        if (strPage == page.lpszName) pFrame = page.pfnNew();
    if (pFrame == NULL) return FALSE;
    if (!pFrame->Create(NULL, _T("Library gallery"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 1040, 740))) return FALSE;
    m_pMainWnd = pFrame;
    if (!pFrame->Build()) {
        pFrame->DestroyWindow();
        m_pMainWnd = NULL;
        return FALSE;
    }
    pFrame->RecalcLayout();
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    pFrame->OnShown();
    return TRUE;
}

BOOL GalleryApp::InitInstance() {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CQelPWinApp::InitInstance();
    int nTheme = 25;
    BOOL bOpenMenu = FALSE;
    CString strPage = _T("frame");
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    for (int i = 1; argv != NULL && i < argc; i++) {
        if (lstrcmpW(argv[i], L"--theme") == 0 && i + 1 < argc) {
            nTheme = _wtoi(argv[++i]);
        } else if (lstrcmpW(argv[i], L"--page") == 0 && i + 1 < argc) {
            strPage = argv[++i];
        } else if (lstrcmpW(argv[i], L"--menu") == 0) {
            bOpenMenu = TRUE;
        }
    }
    ::LocalFree(argv);
    ApplyThemeByNumber(nTheme);
    if (strPage != _T("frame")) return ShowPage(strPage);

    GalleryFrame* pFrame = new GalleryFrame;
    if (!pFrame->Create(NULL, _T("Library gallery"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 940, 680))) return FALSE;
    m_pMainWnd = pFrame;
    if (!pFrame->Build()) {
        pFrame->DestroyWindow();
        m_pMainWnd = NULL;
        return FALSE;
    }
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    if (bOpenMenu) pFrame->PostMessage(WM_GALLERY_OPEN_MENU);
    return TRUE;
}

GalleryApp theApp;

}  // namespace
