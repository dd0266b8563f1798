// A single-document application: the template makes the document, the frame
// (from its resource: title, menu, accelerators, icon) and the view; commands
// and menu updates go view, document, template, frame, application; the
// title follows the document; the frame lays out bars and the view; help
// mode, print preview, saving and closing.
#include <afxadv.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AfxBoxRecorder.h"
#include "FrameResources.h"
#include "MessagePump.h"
#include "RegistrySandbox.h"
#include "ScratchFolder.h"
#include "TestWindow.h"

namespace {

const UINT ID_ROUTE = 31101;  // every target records it and passes it on; the application takes it

std::vector<std::string>& Route() {
    static std::vector<std::string> route;
    return route;
}

// A stop of the route: it records the command (and its update) and passes
// it on.
#define ROUTE_STOP(name) \
    afx_msg BOOL OnRoute(UINT) { \
        Route().push_back(name); \
        return FALSE; \
    } \
    afx_msg void OnRouteUI(CCmdUI* pCmdUI) { \
        Route().push_back("ui " name); \
        pCmdUI->ContinueRouting(); \
    }

#define ROUTE_STOP_ENTRIES(theClass) \
    ON_COMMAND_EX(ID_ROUTE, &theClass::OnRoute) ON_UPDATE_COMMAND_UI(ID_ROUTE, &theClass::OnRouteUI)

int g_docsAlive = 0;

class ReportDoc : public CDocument {
    DECLARE_DYNCREATE(ReportDoc)
public:
    ReportDoc() { g_docsAlive++; }
    ~ReportDoc() override { g_docsAlive--; }
    CString m_text;
    BOOL m_bFailStoring = FALSE;  // Serialize throws halfway when storing
    int m_nSaveCommands = 0;
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_text;
            if (m_bFailStoring) AfxThrowArchiveException(CArchiveException::genericException);
        } else {
            ar >> m_text;
        }
    }
    void DeleteContents() override { m_text.Empty(); }

protected:
    ROUTE_STOP("doc")
    afx_msg void OnSaveCommand() { m_nSaveCommands++; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(ReportDoc, CDocument)
BEGIN_MESSAGE_MAP(ReportDoc, CDocument)
    ROUTE_STOP_ENTRIES(ReportDoc)
    ON_COMMAND(ID_FILE_SAVE, &ReportDoc::OnSaveCommand)
END_MESSAGE_MAP()

class ReportView : public CView {
    DECLARE_DYNCREATE(ReportView)
public:
    int m_nInitialUpdates = 0;
    LRESULT m_helpContext = 0;  // its answer to WM_HELPHITTEST for its left half
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override {
        m_nInitialUpdates++;
        CView::OnInitialUpdate();
    }

protected:
    ROUTE_STOP("view")
    afx_msg LRESULT OnHelpHitTest(WPARAM, LPARAM lParam) {
        CRect rect;
        GetClientRect(&rect);
        return GET_X_LPARAM(lParam) < rect.Width() / 2 ? m_helpContext : 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(ReportView, CView)
BEGIN_MESSAGE_MAP(ReportView, CView)
    ROUTE_STOP_ENTRIES(ReportView)
    ON_MESSAGE(WM_HELPHITTEST, &ReportView::OnHelpHitTest)
END_MESSAGE_MAP()

class ReportFrame : public CFrameWnd {
    DECLARE_DYNCREATE(ReportFrame)
public:
    // Frames of the fixture are never shown: under Wine a shown top-level
    // window takes seconds to go again.
    static bool s_bKeepHidden;
    int m_nActivations = 0;
    void ActivateFrame(int nCmdShow = -1) override {
        m_nActivations++;
        CFrameWnd::ActivateFrame(s_bKeepHidden ? SW_HIDE : nCmdShow);
    }

protected:
    ROUTE_STOP("frame")
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(ReportFrame, CFrameWnd)
bool ReportFrame::s_bKeepHidden = true;
BEGIN_MESSAGE_MAP(ReportFrame, CFrameWnd)
    ROUTE_STOP_ENTRIES(ReportFrame)
END_MESSAGE_MAP()

class ReportTemplate : public CSingleDocTemplate {
public:
    ReportTemplate()
        : CSingleDocTemplate(IDR_SDI, RUNTIME_CLASS(ReportDoc), RUNTIME_CLASS(ReportFrame), RUNTIME_CLASS(ReportView)) {
    }

protected:
    ROUTE_STOP("template")
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ReportTemplate, CSingleDocTemplate)
    ROUTE_STOP_ENTRIES(ReportTemplate)
END_MESSAGE_MAP()

class SdiApp : public CWinApp {
public:
    SdiApp() : CWinApp(L"SdiApp") {}
    std::vector<DWORD_PTR> m_help;  // WinHelp requests
    void WinHelp(DWORD_PTR dwData, UINT) override { m_help.push_back(dwData); }

protected:
    afx_msg BOOL OnRoute(UINT) {
        Route().push_back("app");
        return TRUE;
    }
    afx_msg void OnRouteUI(CCmdUI* pCmdUI) {
        Route().push_back("ui app");
        pCmdUI->Enable(TRUE);
    }
    afx_msg void OnDefaultHelp() { m_help.push_back((DWORD_PTR)-1); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SdiApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND_EX(ID_ROUTE, &SdiApp::OnRoute)
    ON_UPDATE_COMMAND_UI(ID_ROUTE, &SdiApp::OnRouteUI)
    ON_COMMAND(ID_DEFAULT_HELP, &SdiApp::OnDefaultHelp)
END_MESSAGE_MAP()

// A bar of a fixed thickness on one side that answers WM_SIZEPARENT itself
// (not a CControlBar); it can ask the frame for a layout while one runs.
class FakeBar : public CWnd {
public:
    FakeBar(UINT nSide, int nThickness) : m_nSide(nSide), m_nThickness(nThickness) {}
    CFrameWnd* m_pRecurse = nullptr;
    int m_nAsked = 0;

protected:
    afx_msg LRESULT OnSizeParent(WPARAM, LPARAM lParam) {
        m_nAsked++;
        if (m_pRecurse != nullptr) m_pRecurse->RecalcLayout();  // must be ignored
        AFX_SIZEPARENTPARAMS* p = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        CRect rect = p->rect;
        if (m_nSide == CBRS_ALIGN_TOP) {
            rect.bottom = rect.top + m_nThickness;
            p->rect.top += m_nThickness;
        } else {
            rect.top = rect.bottom - m_nThickness;
            p->rect.bottom -= m_nThickness;
        }
        p->sizeTotal.cy += m_nThickness;
        p->sizeTotal.cx = std::max(p->sizeTotal.cx, (LONG)rect.Width());
        AfxRepositionWindow(p, m_hWnd, &rect);
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nSide;
    int m_nThickness;
};
BEGIN_MESSAGE_MAP(FakeBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, &FakeBar::OnSizeParent)
END_MESSAGE_MAP()

// A control bar of the class library: 22 pixels at its side; it records the
// idle updates it gets.
class TestBar : public CControlBar {
public:
    int m_nUpdates = 0;
    CFrameWnd* m_pTarget = nullptr;
    BOOL Create(CWnd* pParent, DWORD dwStyle, UINT nID) {
        m_dwStyle = dwStyle & CBRS_ALL;
        return CWnd::Create(AfxRegisterWndClass(0), L"bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, nID);
    }
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override {
        return bHorz ? CSize(bStretch ? 32767 : 100, 22) : CSize(22, bStretch ? 32767 : 100);
    }
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) override {
        m_nUpdates++;
        m_pTarget = pTarget;
    }
};

// Records what an update handler did.
class RecordingCmdUI : public CCmdUI {
public:
    int m_nCheck = -1;
    int m_nEnabled = -1;
    void Enable(BOOL bOn) override {
        m_nEnabled = bOn ? 1 : 0;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
};

CRect ChildRect(CWnd* pParent, HWND hWnd) {
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    ::MapWindowPoints(NULL, pParent->m_hWnd, (LPPOINT)&rect, 2);
    return rect;
}

CString Text(HWND hWnd) {
    CString s;
    CWnd::FromHandle(hWnd)->GetWindowText(s);
    return s;
}

// Menu item text by position.
CString ItemText(HMENU hMenu, int nPos) {
    wchar_t buf[256] = {};
    ::GetMenuStringW(hMenu, nPos, buf, 256, MF_BYPOSITION);
    return buf;
}

void DropQuit() {
    MSG msg;
    while (::PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
}

// An application with the report template and its first document, whose
// frame is the hidden main window.
class SdiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Route().clear();
        app_ = new SdiApp;
        app_->m_nCmdShow = SW_HIDE;  // the main frame stays hidden (Wine waits when a shown one goes)
        template_ = new ReportTemplate;
        app_->AddDocTemplate(template_);
        app_->OnFileNew();
        frame_ = dynamic_cast<ReportFrame*>(app_->m_pMainWnd);
        ASSERT_NE(frame_, nullptr);
        view_ = dynamic_cast<ReportView*>(frame_->GetActiveView());
        ASSERT_NE(view_, nullptr);
        doc_ = dynamic_cast<ReportDoc*>(view_->GetDocument());
        ASSERT_NE(doc_, nullptr);
    }
    void TearDown() override {
        app_->m_pMainWnd = NULL;  // closing must not end the test thread's message loop
        app_->CloseAllDocuments(FALSE);
        delete app_;
        DropQuit();
        EXPECT_EQ(g_docsAlive, 0);
    }
    SdiApp* app_ = nullptr;
    ReportTemplate* template_ = nullptr;
    ReportFrame* frame_ = nullptr;
    ReportView* view_ = nullptr;
    ReportDoc* doc_ = nullptr;
};

TEST_F(SdiFixture, TemplateMakesDocumentFrameAndViewFromOneResource) {
    EXPECT_EQ(doc_->GetDocTemplate(), template_);
    POSITION pos = template_->GetFirstDocPosition();
    EXPECT_EQ(template_->GetNextDoc(pos), doc_);
    EXPECT_EQ(pos, (POSITION)NULL);
    EXPECT_EQ(app_->GetOpenDocumentCount(), 1);
    // The view is the first pane, shown, with the frame's sunken edge.
    EXPECT_EQ(view_->GetParent(), frame_);
    EXPECT_EQ(view_->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_TRUE(view_->GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(frame_->GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(view_->m_nInitialUpdates, 1);
    EXPECT_FALSE(frame_->IsWindowVisible()) << "shown with the application's show command";
    // Title, menu, accelerators and icon of resource 31000.
    EXPECT_EQ(frame_->m_strTitle, L"SdiApp");
    EXPECT_EQ(doc_->GetTitle(), L"Report");
    EXPECT_EQ(Text(frame_->m_hWnd), L"Report - SdiApp");
    EXPECT_NE(frame_->m_hMenuDefault, (HMENU)NULL);
    EXPECT_EQ(::GetMenu(frame_->m_hWnd), frame_->m_hMenuDefault);
    EXPECT_EQ(ItemText(frame_->m_hMenuDefault, 0), L"&File");
    EXPECT_NE(frame_->m_hAccelTable, (HACCEL)NULL);
    EXPECT_NE(::GetClassLongPtrW(frame_->m_hWnd, GCLP_HICON), (ULONG_PTR)0);
    EXPECT_EQ(frame_->m_nIDHelp, IDR_SDI);
    // The frame and view are found as frames.
    EXPECT_TRUE(frame_->IsFrameWnd());
    EXPECT_FALSE(view_->IsFrameWnd());
    EXPECT_EQ(view_->GetParentFrame(), frame_);
    EXPECT_EQ(view_->GetTopLevelFrame(), frame_);
    EXPECT_EQ(frame_->GetTopLevelFrame(), frame_);
    EXPECT_EQ(frame_->GetParentFrame(), (CFrameWnd*)NULL);
    EXPECT_EQ(frame_->GetActiveDocument(), doc_);
    EXPECT_EQ(frame_->GetActiveFrame(), frame_);
}

TEST_F(SdiFixture, CommandsGoViewDocumentTemplateFrameApplication) {
    // A menu command is asked for its state first (a disabled one would not
    // run), then carried out, along the same route.
    frame_->SendMessage(WM_COMMAND, ID_ROUTE);
    EXPECT_EQ(Route(), (std::vector<std::string>{"ui view", "ui doc", "ui template", "ui frame", "ui app", "view",
                                                 "doc", "template", "frame", "app"}));

    Route().clear();
    RecordingCmdUI state;
    state.m_nID = ID_ROUTE;
    state.DoUpdate(frame_, TRUE);
    EXPECT_EQ(Route(), (std::vector<std::string>{"ui view", "ui doc", "ui template", "ui frame", "ui app"}));
    EXPECT_EQ(state.m_nEnabled, 1);

    // Without an active view the route starts at the frame.
    Route().clear();
    frame_->SetActiveView(NULL);
    frame_->SendMessage(WM_COMMAND, ID_ROUTE);
    EXPECT_EQ(Route(), (std::vector<std::string>{"ui frame", "ui app", "frame", "app"}));
    frame_->SetActiveView(view_, FALSE);
}

TEST_F(SdiFixture, DroppedDownMenuIsUpdatedThroughTheRoute) {
    HMENU hFile = ::GetSubMenu(frame_->m_hMenuDefault, 0);
    frame_->SendMessage(WM_INITMENUPOPUP, (WPARAM)hFile, 0);
    auto grayed = [&](UINT nID) { return (::GetMenuState(hFile, nID, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    EXPECT_FALSE(grayed(ID_FILE_NEW)) << "the application's handler";
    EXPECT_FALSE(grayed(ID_FILE_SAVE)) << "the document's handler";
    EXPECT_FALSE(grayed(ID_APP_EXIT)) << "the class library's application handler";
    EXPECT_TRUE(grayed(ID_NOBODY)) << "no handler anywhere";
    EXPECT_TRUE(grayed(ID_FILE_MRU_FILE1)) << "no recent-file list";

    frame_->m_bAutoMenuEnable = FALSE;
    ::EnableMenuItem(hFile, ID_NOBODY, MF_BYCOMMAND | MF_ENABLED);
    frame_->SendMessage(WM_INITMENUPOPUP, (WPARAM)hFile, 0);
    EXPECT_FALSE(grayed(ID_NOBODY));

    // The system menu is the system's.
    ::EnableMenuItem(hFile, ID_NOBODY, MF_BYCOMMAND | MF_ENABLED);
    frame_->m_bAutoMenuEnable = TRUE;
    frame_->SendMessage(WM_INITMENUPOPUP, (WPARAM)hFile, MAKELPARAM(0, TRUE));
    EXPECT_FALSE(grayed(ID_NOBODY));
}

TEST_F(SdiFixture, MenuSelectionShowsThePromptOnTheMessageBar) {
    CStatic bar;
    ASSERT_TRUE(bar.Create(L"", WS_CHILD, CRect(0, 0, 10, 10), frame_, AFX_IDW_STATUS_BAR));
    EXPECT_EQ(frame_->GetMessageBar(), &bar);
    HMENU hFile = ::GetSubMenu(frame_->m_hMenuDefault, 0);
    frame_->SendMessage(WM_MENUSELECT, MAKEWPARAM(31100, 0), (LPARAM)hFile);
    EXPECT_EQ(Text(bar.m_hWnd), L"\x8FD0\x884C\x63A2\x9488\x547D\x4EE4") << "the prompt, not its tooltip";
    EXPECT_TRUE(frame_->IsTracking());
    frame_->SetMessageText(L"free text");
    EXPECT_EQ(Text(bar.m_hWnd), L"free text");
    // The menu closes: back to the idle prompt.
    frame_->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_NE(Text(bar.m_hWnd), L"free text");
    EXPECT_EQ(frame_->m_nIDLastMessage, (UINT)AFX_IDS_IDLEMESSAGE);
    EXPECT_FALSE(frame_->IsTracking());
    bar.DestroyWindow();
}

TEST_F(SdiFixture, AcceleratorOfTheFrameReachesTheDocument) {
    BYTE keys[256];
    ASSERT_TRUE(::GetKeyboardState(keys));
    BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    MSG msg = {view_->m_hWnd, WM_KEYDOWN, 'S', 0x001F0001};
    BOOL bTaken = CWnd::WalkPreTranslateTree(frame_->m_hWnd, &msg);
    keys[VK_CONTROL] = saved;
    ::SetKeyboardState(keys);
    EXPECT_TRUE(bTaken);
    EXPECT_EQ(doc_->m_nSaveCommands, 1);
    // Without Ctrl the key is the view's.
    msg.wParam = 'S';
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(frame_->m_hWnd, &msg));
    EXPECT_EQ(doc_->m_nSaveCommands, 1);
}

struct TitleCase {
    const wchar_t* name;
    DWORD dwRemove;  // styles taken off the frame
    BOOL bAddToTitle;
    int nWindow;
    const wchar_t* frameTitle;
    const wchar_t* expected;
};

TEST_F(SdiFixture, TitleVariants) {
    const TitleCase cases[] = {
        {L"document first", 0, TRUE, 0, L"SdiApp", L"Report - SdiApp"},
        {L"frame first", FWS_PREFIXTITLE, TRUE, 0, L"SdiApp", L"SdiApp - Report"},
        {L"without the document", 0, FALSE, 0, L"SdiApp", L"SdiApp"},
        {L"second window", 0, TRUE, 2, L"SdiApp", L"Report:2 - SdiApp"},
        {L"second window, frame first", FWS_PREFIXTITLE, TRUE, 2, L"SdiApp", L"SdiApp - Report:2"},
        {L"no frame title", 0, TRUE, 0, L"", L"Report"},
        {L"no title updates", FWS_ADDTOTITLE, TRUE, 0, L"SdiApp", L"kept"},
    };
    DWORD dwStyle = frame_->GetStyle();
    for (const TitleCase& c : cases) {
        frame_->ModifyStyle(c.dwRemove, 0);
        frame_->SetWindowText(L"kept");
        frame_->m_nWindow = c.nWindow;
        frame_->SetTitle(c.frameTitle);
        frame_->OnUpdateFrameTitle(c.bAddToTitle);
        EXPECT_EQ(Text(frame_->m_hWnd), CString(c.expected)) << c.name;
        ::SetWindowLongW(frame_->m_hWnd, GWL_STYLE, (LONG)dwStyle);
    }
    frame_->SetTitle(L"SdiApp");
    frame_->m_nWindow = 0;
    // The document's new title reaches the frame at once.
    doc_->SetTitle(L"Quarterly");
    EXPECT_EQ(Text(frame_->m_hWnd), L"Quarterly - SdiApp");
    // Or at idle time.
    frame_->SetWindowText(L"stale");
    frame_->m_nIdleFlags |= CFrameWnd::idleTitle;
    frame_->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(Text(frame_->m_hWnd), L"Quarterly - SdiApp");
    EXPECT_EQ(frame_->m_nIdleFlags, 0u);
}

class LayoutFixture : public SdiFixture {
protected:
    void SetUp() override {
        SdiFixture::SetUp();
        // A frame whose client area is 400 x 300.
        CRect rect(0, 0, 400, 300);
        ::AdjustWindowRectEx(&rect, frame_->GetStyle(), ::GetMenu(frame_->m_hWnd) != NULL, frame_->GetExStyle());
        frame_->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        frame_->GetClientRect(&client_);
    }
    CRect client_;
};

TEST_F(LayoutFixture, BarsTakeTheirRoomAndTheViewTheRest) {
    FakeBar top(CBRS_ALIGN_TOP, 24), bottom(CBRS_ALIGN_BOTTOM, 18);
    ASSERT_TRUE(top.Create(NULL, L"top", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame_, AFX_IDW_TOOLBAR));
    ASSERT_TRUE(bottom.Create(NULL, L"bottom", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame_, AFX_IDW_STATUS_BAR));
    frame_->RecalcLayout();
    int w = client_.Width(), h = client_.Height();
    EXPECT_EQ(ChildRect(frame_, top.m_hWnd), CRect(0, 0, w, 24));
    EXPECT_EQ(ChildRect(frame_, bottom.m_hWnd), CRect(0, h - 18, w, h));
    EXPECT_EQ(ChildRect(frame_, view_->m_hWnd), CRect(0, 24, w, h - 18)) << "pane 0xE900 fills what is left";

    // A query moves nothing and answers what is left, or the bars' room.
    CRect rectLeft, rectBars;
    frame_->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &rectLeft, CRect(0, 0, 200, 100));
    EXPECT_EQ(rectLeft, CRect(0, 24, 200, 82));
    frame_->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &rectBars, CRect(0, 0, 200, 100), FALSE);
    EXPECT_EQ(rectBars, CRect(0, 0, 200, 42));
    EXPECT_EQ(ChildRect(frame_, view_->m_hWnd), CRect(0, 24, w, h - 18));

    // Border space of an in-place server.
    CRect rectGot;
    EXPECT_TRUE(frame_->NegotiateBorderSpace(CFrameWnd::borderGet, &rectGot));
    EXPECT_EQ(rectGot, CRect(0, 24, w, h - 18));
    EXPECT_TRUE(frame_->NegotiateBorderSpace(CFrameWnd::borderRequest, CRect(5, 6, 7, 8)));
    CRect border(5, 6, 7, 8);
    EXPECT_TRUE(frame_->NegotiateBorderSpace(CFrameWnd::borderSet, &border));
    EXPECT_FALSE(frame_->NegotiateBorderSpace(CFrameWnd::borderSet, &border)) << "unchanged";
    frame_->RecalcLayout();
    EXPECT_EQ(ChildRect(frame_, view_->m_hWnd), CRect(5, 30, w - 7, h - 26));
    EXPECT_TRUE(frame_->NegotiateBorderSpace(CFrameWnd::borderSet, NULL));
    EXPECT_FALSE(frame_->NegotiateBorderSpace(CFrameWnd::borderSet, NULL));
    frame_->RecalcLayout();
    EXPECT_EQ(ChildRect(frame_, view_->m_hWnd), CRect(0, 24, w, h - 18));

    // A layout asked for during the layout is not run again.
    top.m_pRecurse = frame_;
    top.m_nAsked = 0;
    frame_->RecalcLayout();
    EXPECT_EQ(top.m_nAsked, 1);
    top.m_pRecurse = nullptr;

    // The frame's own size change lays out again.
    frame_->DelayRecalcLayout();
    EXPECT_TRUE(frame_->m_nIdleFlags & CFrameWnd::idleLayout);
    frame_->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(frame_->m_nIdleFlags, 0u);
    top.DestroyWindow();
    bottom.DestroyWindow();
}

TEST_F(LayoutFixture, ControlBarIsShownAndHiddenByItsCommand) {
    TestBar* pBar = new TestBar;
    pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pBar->Create(frame_, CBRS_TOP, AFX_IDW_TOOLBAR));
    EXPECT_EQ(pBar->GetDockingFrame(), frame_);
    EXPECT_EQ(frame_->GetControlBar(AFX_IDW_TOOLBAR), pBar);
    frame_->RecalcLayout();
    int w = client_.Width(), h = client_.Height();
    EXPECT_EQ(ChildRect(frame_, pBar->m_hWnd), CRect(0, 0, w, 22));
    EXPECT_EQ(ChildRect(frame_, view_->m_hWnd), CRect(0, 22, w, h));

    RecordingCmdUI state;
    state.m_nID = ID_VIEW_TOOLBAR;
    state.DoUpdate(frame_, TRUE);
    EXPECT_EQ(state.m_nCheck, 1);

    frame_->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(pBar->IsWindowVisible() || (pBar->GetStyle() & WS_VISIBLE));
    EXPECT_EQ(ChildRect(frame_, view_->m_hWnd), CRect(0, 0, w, h)) << "a hidden bar takes no room";
    state.DoUpdate(frame_, TRUE);
    EXPECT_EQ(state.m_nCheck, 0);

    // A delayed show counts as shown at once and happens at the next layout.
    frame_->ShowControlBar(pBar, TRUE, TRUE);
    EXPECT_TRUE(pBar->IsVisible());
    EXPECT_FALSE(pBar->GetStyle() & WS_VISIBLE);
    frame_->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(pBar->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(ChildRect(frame_, view_->m_hWnd), CRect(0, 22, w, h));

    // Idle updates reach the bar with its frame as the target.
    pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_GE(pBar->m_nUpdates, 1);
    EXPECT_EQ(pBar->m_pTarget, frame_);

    // A command for a bar the frame does not have goes on to others.
    state.m_nID = ID_VIEW_STATUS_BAR;
    state.m_nCheck = -1;
    state.DoUpdate(frame_, FALSE);
    EXPECT_EQ(state.m_nCheck, -1);

    pBar->DestroyWindow();  // deletes itself and leaves the frame
    EXPECT_EQ(frame_->GetControlBar(AFX_IDW_TOOLBAR), (CControlBar*)NULL);
}

TEST_F(LayoutFixture, BarStateRoundTripsThroughTheProfile) {
    RegistrySandbox sandbox(L"barstate");
    LPCTSTR savedKey = app_->m_pszRegistryKey, savedProfile = app_->m_pszProfileName;
    app_->m_pszRegistryKey = L"VarnholdTests\\barstate";
    app_->m_pszProfileName = L"App";
    TestBar* pBar = new TestBar;
    pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pBar->Create(frame_, CBRS_BOTTOM, AFX_IDW_STATUS_BAR));
    frame_->ShowControlBar(pBar, FALSE, FALSE);
    frame_->SaveBarState(L"Frame\\ControlBars");
    frame_->ShowControlBar(pBar, TRUE, FALSE);
    frame_->LoadBarState(L"Frame\\ControlBars");
    EXPECT_FALSE(pBar->IsVisible());
    EXPECT_EQ(app_->GetProfileInt(L"Frame\\ControlBars-Summary", L"Bars", -1), 1u);
    EXPECT_EQ(app_->GetProfileInt(L"Frame\\ControlBars-Bar0", L"BarID", 0), (UINT)AFX_IDW_STATUS_BAR);
    EXPECT_EQ(app_->GetProfileInt(L"Frame\\ControlBars-Bar0", L"Visible", 5), 0u);

    // An archive carries the same.
    CDockState state;
    frame_->GetDockState(state);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        state.Serialize(ar);
        ar.Close();
    }
    file.SeekToBegin();
    CDockState back;
    {
        CArchive ar(&file, CArchive::load);
        back.Serialize(ar);
        ar.Close();
    }
    ASSERT_EQ(back.m_arrBarInfo.GetSize(), 1);
    EXPECT_EQ(((CControlBarInfo*)back.m_arrBarInfo[0])->m_nBarID, (UINT)AFX_IDW_STATUS_BAR);
    EXPECT_FALSE(((CControlBarInfo*)back.m_arrBarInfo[0])->m_bVisible);

    // Nothing saved under a name: nothing changes.
    frame_->ShowControlBar(pBar, TRUE, FALSE);
    CDockState none;
    EXPECT_FALSE(none.LoadState(L"Elsewhere"));
    frame_->LoadBarState(L"Elsewhere");
    EXPECT_TRUE(pBar->IsVisible());
    pBar->DestroyWindow();
    app_->m_pszRegistryKey = savedKey;
    app_->m_pszProfileName = savedProfile;
}

TEST_F(LayoutFixture, PreviewTakesMenuBarsAndPaneAndGivesThemBack) {
    TestBar* pBar = new TestBar;
    pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pBar->Create(frame_, CBRS_TOP, AFX_IDW_TOOLBAR));
    HMENU hMenu = ::GetMenu(frame_->m_hWnd);
    HACCEL hAccel = frame_->m_hAccelTable;
    CPrintPreviewState state;
    frame_->OnSetPreviewMode(TRUE, &state);
    EXPECT_EQ(::GetMenu(frame_->m_hWnd), (HMENU)NULL);
    EXPECT_EQ(frame_->m_hAccelTable, (HACCEL)NULL);
    EXPECT_FALSE(pBar->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(view_->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(view_->GetDlgCtrlID(), AFX_IDW_PANE_SAVE) << "the preview takes the first pane's place";
    EXPECT_EQ(state.dwStates, AFX_CONTROLBAR_MASK(AFX_IDW_TOOLBAR));
    frame_->OnSetPreviewMode(FALSE, &state);
    EXPECT_EQ(::GetMenu(frame_->m_hWnd), hMenu);
    EXPECT_EQ(frame_->m_hAccelTable, hAccel);
    EXPECT_TRUE(pBar->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(view_->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(view_->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(frame_->GetActiveView(), view_);
    pBar->DestroyWindow();
}

TEST_F(SdiFixture, HelpModeIsEnteredOnceAndAsksForHelpOnTheCommand) {
    // Queued before help mode starts: a second ID_CONTEXT_HELP (ignored),
    // then a menu command, which asks for help instead of running.
    frame_->PostMessage(WM_COMMAND, ID_CONTEXT_HELP);
    frame_->PostMessage(WM_COMMAND, ID_ROUTE);
    frame_->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
    EXPECT_FALSE(frame_->m_bHelpMode);
    EXPECT_TRUE(Route().empty()) << "the command was not carried out";
    ASSERT_EQ(app_->m_help.size(), 1u);
    EXPECT_EQ(app_->m_help[0], HID_BASE_COMMAND + ID_ROUTE);
    EXPECT_NE(::GetCapture(), frame_->m_hWnd);

    // Escape leaves help mode without help.
    frame_->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    frame_->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
    EXPECT_FALSE(frame_->m_bHelpMode);
    EXPECT_EQ(app_->m_help.size(), 1u);

    // Outside help mode the command runs.
    frame_->SendMessage(WM_COMMAND, ID_ROUTE);
    EXPECT_EQ(Route().back(), "app");

    // WM_COMMANDHELP without a context: the frame's resource.
    frame_->SendMessage(WM_COMMANDHELP, 0, 0);
    ASSERT_EQ(app_->m_help.size(), 2u);
    EXPECT_EQ(app_->m_help[1], HID_BASE_RESOURCE + IDR_SDI);
}

TEST(FrameHelpMode, ClickAsksWhatItHits) {
    Route().clear();
    SdiApp app;
    TestWindow host(0, true);
    ReportDoc* pDoc = new ReportDoc;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(ReportView);
    context.m_pCurrentDoc = pDoc;
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"child frame", WS_CHILD | WS_VISIBLE, CRect(0, 0, 180, 100),
                               CWnd::FromHandle(host.Hwnd()), NULL, 0, &context));
    pFrame->m_nIDHelp = IDR_PLAIN;
    ReportView* pView = dynamic_cast<ReportView*>(pFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(pView, nullptr);
    pView->m_helpContext = 0x12345;
    pFrame->RecalcLayout();
    ::SetForegroundWindow(::GetAncestor(host.Hwnd(), GA_ROOT));
    ::UpdateWindow(host.Hwnd());
    CRect rect;
    pView->GetWindowRect(&rect);

    struct Click {
        int x;
        DWORD_PTR expected;
    } clicks[] = {{rect.left + 10, 0x12345}, {rect.right - 10, HID_BASE_RESOURCE + IDR_PLAIN}};
    for (const Click& c : clicks) {
        app.m_help.clear();
        ::SetCursorPos(c.x, rect.top + rect.Height() / 2);
        POINT pt;
        ::GetCursorPos(&pt);
        if (::WindowFromPoint(pt) != pView->m_hWnd) GTEST_SKIP() << "the view is not on top at the cursor";
        pView->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
        pFrame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
        ASSERT_EQ(app.m_help.size(), 1u);
        EXPECT_EQ(app.m_help[0], c.expected);
    }
    pFrame->DestroyWindow();  // the view goes, and the document with it
    EXPECT_EQ(g_docsAlive, 0);
}

TEST_F(SdiFixture, SaveWritesTheFileWholeOrNotAtAll) {
    ScratchFolder folder(L"docsave");
    AfxBoxRecorder boxes;
    std::wstring path = folder.File(L"q1.rpt");
    doc_->m_text = L"\x9632\x706B\x5899";  // "防火墙"
    doc_->SetModifiedFlag();
    ASSERT_TRUE(doc_->DoSave(path.c_str()));
    EXPECT_FALSE(doc_->IsModified());
    EXPECT_TRUE(AfxComparePath(doc_->GetPathName(), path.c_str()));
    wchar_t title[MAX_PATH];
    ::GetFileTitleW(path.c_str(), title, MAX_PATH);
    EXPECT_EQ(doc_->GetTitle(), title);
    EXPECT_EQ(Text(frame_->m_hWnd), CString(title) + L" - SdiApp");
    WIN32_FILE_ATTRIBUTE_DATA before = {};
    ASSERT_TRUE(::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &before));

    // A save that fails halfway leaves the file as it was, and says so.
    doc_->m_text = L"a much longer text than before, never to be seen";
    doc_->m_bFailStoring = TRUE;
    EXPECT_FALSE(doc_->DoSave(path.c_str()));
    EXPECT_EQ(boxes.count(), 1);
    WIN32_FILE_ATTRIBUTE_DATA after = {};
    ASSERT_TRUE(::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &after));
    EXPECT_EQ(after.nFileSizeLow, before.nFileSizeLow);
    WIN32_FIND_DATAW found;
    HANDLE hFind = ::FindFirstFileW(folder.File(L"*").c_str(), &found);
    int nFiles = 0;
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) nFiles++;
        } while (::FindNextFileW(hFind, &found));
        ::FindClose(hFind);
    }
    EXPECT_EQ(nFiles, 1) << "no temporary file stays behind";
    doc_->m_bFailStoring = FALSE;

    // Opening the open document gives it back (its frame comes to the
    // front); another file is read into the one document.
    int nActivations = frame_->m_nActivations;
    EXPECT_EQ(app_->OpenDocumentFile(path.c_str()), doc_);
    EXPECT_EQ(frame_->m_nActivations, nActivations + 1);
    std::wstring other = folder.File(L"q2.rpt");
    doc_->m_text = L"second";
    ASSERT_TRUE(doc_->DoSave(other.c_str()));
    EXPECT_EQ(app_->OpenDocumentFile(path.c_str()), doc_);
    EXPECT_EQ(doc_->m_text, L"\x9632\x706B\x5899");
    // A file that cannot be read is reported and changes nothing.
    EXPECT_EQ(app_->OpenDocumentFile(folder.File(L"missing.rpt").c_str()), (CDocument*)NULL);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(doc_->m_text, L"\x9632\x706B\x5899");
}

int g_closeAnswer = IDCANCEL;
int g_closeBoxes = 0;
int AnswerClose(HWND, LPCTSTR, LPCTSTR, UINT) {
    g_closeBoxes++;
    return g_closeAnswer;
}

TEST_F(SdiFixture, ClosingAsksForAModifiedDocument) {
    AFX_MESSAGEBOX_HOOK old = AfxSetMessageBoxHook(AnswerClose);
    doc_->SetModifiedFlag();
    g_closeBoxes = 0;
    g_closeAnswer = IDCANCEL;
    HWND hFrame = frame_->m_hWnd;
    frame_->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_closeBoxes, 1);
    EXPECT_TRUE(::IsWindow(hFrame)) << "cancelled";
    EXPECT_EQ(g_docsAlive, 1);

    g_closeAnswer = IDNO;
    frame_->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_closeBoxes, 2);
    EXPECT_FALSE(::IsWindow(hFrame));
    EXPECT_EQ(g_docsAlive, 0);
    EXPECT_EQ(app_->m_pMainWnd, (CWnd*)NULL);
    MSG msg;
    EXPECT_TRUE(::PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the program ends with its main window";
    AfxSetMessageBoxHook(old);
}

// ---- A real run ------------------------------------------------------------------

// The bar of the run: its first idle update ends the program through the
// Exit command.
int g_exitBarUpdates = 0;
CFrameWnd* g_exitBarTarget = nullptr;
class ExitBar : public TestBar {
public:
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisable) override {
        g_exitBarTarget = pTarget;
        if (++g_exitBarUpdates == 1) pTarget->PostMessage(WM_COMMAND, ID_APP_EXIT);
    }
};

void CALLBACK GiveUpDocViewRun(HWND, UINT, UINT_PTR, DWORD) { AfxPostQuitMessage(99); }

TEST(SdiApplicationRun, IdleUpdatesThenExitClosesDocumentAndEnds) {
    Route().clear();
    g_exitBarUpdates = 0;
    SdiApp app;
    app.AddDocTemplate(new ReportTemplate);
    ReportFrame::s_bKeepHidden = false;
    app.OnFileNew();  // shown as the program was started
    ReportFrame::s_bKeepHidden = true;
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    ExitBar* pBar = new ExitBar;
    pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pBar->Create(pFrame, CBRS_TOP, AFX_IDW_TOOLBAR));
    pFrame->DelayRecalcLayout();
    const UINT_PTR safety = ::SetTimer(NULL, 0, 10000, GiveUpDocViewRun);
    int nResult = app.Run();
    ::KillTimer(NULL, safety);
    EXPECT_EQ(nResult, 0);
    EXPECT_GE(g_exitBarUpdates, 1) << "the idle update reached the bar";
    EXPECT_EQ(g_exitBarTarget, pFrame);
    EXPECT_EQ(app.m_pMainWnd, (CWnd*)NULL);
    EXPECT_EQ(g_docsAlive, 0) << "Exit closed the document";
    EXPECT_EQ(app.GetOpenDocumentCount(), 0);
}

}  // namespace
