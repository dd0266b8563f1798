// The multiple-document interface: the MDI frame with its client and window
// menu, children made by multiple-document templates with their shared menus
// and accelerators, activation switching the frame's menu, the window list,
// Window New and the window commands.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FrameResources.h"
#include "MessagePump.h"
#include "TestWindow.h"

namespace {

int g_docs = 0;
int g_children = 0;
int g_copies = 0;
int g_mdiBoxes = 0;

class TextDoc : public CDocument {
    DECLARE_DYNCREATE(TextDoc)
public:
    TextDoc() { g_docs++; }
    ~TextDoc() override { g_docs--; }

protected:
    afx_msg void OnCopy() { g_copies++; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TextDoc, CDocument)
BEGIN_MESSAGE_MAP(TextDoc, CDocument)
    ON_COMMAND(ID_EDIT_COPY, &TextDoc::OnCopy)
END_MESSAGE_MAP()

class DrawDoc : public CDocument {
    DECLARE_DYNCREATE(DrawDoc)
public:
    DrawDoc() { g_docs++; }
    ~DrawDoc() override { g_docs--; }
};
IMPLEMENT_DYNCREATE(DrawDoc, CDocument)

class PlainView : public CView {
    DECLARE_DYNCREATE(PlainView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PlainView, CView)

class DocChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(DocChild)
public:
    DocChild() { g_children++; }
    ~DocChild() override { g_children--; }
};
IMPLEMENT_DYNCREATE(DocChild, CMDIChildWnd)

class MdiApp : public CWinApp {
public:
    MdiApp() : CWinApp(L"MdiApp") {}
};

int AnswerNo(HWND, LPCTSTR, LPCTSTR, UINT) {
    g_mdiBoxes++;
    return IDNO;
}

CString WindowText(CWnd* pWnd) {
    CString s;
    pWnd->GetWindowText(s);
    return s;
}

// The entries the MDI client keeps in a window menu: (id, text).
std::vector<std::pair<UINT, CString>> WindowList(HMENU hMenu) {
    std::vector<std::pair<UINT, CString>> list;
    int n = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < n; i++) {
        UINT nID = ::GetMenuItemID(hMenu, i);
        if (nID < AFX_IDM_FIRST_MDICHILD || nID == (UINT)-1) continue;
        wchar_t buf[256] = {};
        ::GetMenuStringW(hMenu, i, buf, 256, MF_BYPOSITION);
        list.emplace_back(nID, CString(buf));
    }
    return list;
}

bool ListHas(const std::vector<std::pair<UINT, CString>>& list, const wchar_t* title) {
    for (const auto& e : list) {
        CString s = e.second;
        if (s.GetLength() >= (int)wcslen(title) && s.Right((int)wcslen(title)) == title) return true;
    }
    return false;
}

class MdiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        g_copies = 0;
        g_mdiBoxes = 0;
        app_ = new MdiApp;
        frame_ = new CMDIFrameWnd;
        ASSERT_TRUE(frame_->LoadFrame(IDR_MDIFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));  // hidden
        app_->m_pMainWnd = frame_;
        text_ =
            new CMultiDocTemplate(IDR_TEXT, RUNTIME_CLASS(TextDoc), RUNTIME_CLASS(DocChild), RUNTIME_CLASS(PlainView));
        draw_ =
            new CMultiDocTemplate(IDR_DRAW, RUNTIME_CLASS(DrawDoc), RUNTIME_CLASS(DocChild), RUNTIME_CLASS(PlainView));
        app_->AddDocTemplate(text_);
        app_->AddDocTemplate(draw_);
    }
    void TearDown() override {
        AFX_MESSAGEBOX_HOOK old = AfxSetMessageBoxHook(AnswerNo);
        app_->m_pMainWnd = NULL;  // the test thread's loop goes on
        app_->CloseAllDocuments(FALSE);
        frame_->DestroyWindow();
        delete app_;
        AfxSetMessageBoxHook(old);
        MSG msg;
        while (::PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
        EXPECT_EQ(g_docs, 0);
        EXPECT_EQ(g_children, 0);
    }
    // The child frame of a document's first view.
    static CMDIChildWnd* ChildOf(CDocument* pDoc) {
        POSITION pos = pDoc->GetFirstViewPosition();
        return static_cast<CMDIChildWnd*>(pDoc->GetNextView(pos)->GetParentFrame());
    }
    MdiApp* app_ = nullptr;
    CMDIFrameWnd* frame_ = nullptr;
    CMultiDocTemplate* text_ = nullptr;
    CMultiDocTemplate* draw_ = nullptr;
};

TEST_F(MdiFixture, FrameHasItsClientAndItsOwnMenu) {
    ASSERT_NE(frame_->m_hWndMDIClient, (HWND)NULL);
    wchar_t cls[32] = {};
    ::GetClassNameW(frame_->m_hWndMDIClient, cls, 32);
    EXPECT_EQ(lstrcmpiW(cls, L"MDIClient"), 0);
    EXPECT_EQ(::GetDlgCtrlID(frame_->m_hWndMDIClient), AFX_IDW_PANE_FIRST);
    EXPECT_TRUE(::GetWindowLongW(frame_->m_hWndMDIClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(frame_->GetExStyle() & WS_EX_CLIENTEDGE) << "the edge went to the client";
    EXPECT_EQ(::GetMenu(frame_->m_hWnd), frame_->m_hMenuDefault);
    EXPECT_EQ(frame_->GetWindowMenuPopup(frame_->m_hMenuDefault), ::GetSubMenu(frame_->m_hMenuDefault, 1));
    HMENU hSdi = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_SDI));
    EXPECT_EQ(frame_->GetWindowMenuPopup(hSdi), (HMENU)NULL) << "no window commands, no Window menu";
    ::DestroyMenu(hSdi);
    EXPECT_EQ(frame_->MDIGetActive(), (CMDIChildWnd*)NULL);
    EXPECT_EQ(frame_->GetActiveFrame(), frame_);
    EXPECT_EQ(WindowText(frame_), L"MdiApp");
    // The client fills the frame's client area.
    frame_->SetWindowPos(NULL, 0, 0, 500, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectClient, rectMdi;
    frame_->GetClientRect(&rectClient);
    ::GetWindowRect(frame_->m_hWndMDIClient, &rectMdi);
    frame_->ScreenToClient(&rectMdi);
    EXPECT_EQ(rectMdi, rectClient);
    // The templates loaded their shared menus and accelerators.
    EXPECT_NE(text_->m_hMenuShared, (HMENU)NULL);
    EXPECT_NE(text_->m_hAccelTable, (HACCEL)NULL);
    EXPECT_NE(draw_->m_hMenuShared, (HMENU)NULL);
    EXPECT_EQ(draw_->m_hAccelTable, (HACCEL)NULL) << "the draw resource has no accelerators";
    CString strName;
    EXPECT_TRUE(text_->GetDocString(strName, CDocTemplate::fileNewName));
    EXPECT_EQ(strName, L"Text");
    EXPECT_TRUE(draw_->GetDocString(strName, CDocTemplate::regFileTypeName));
    EXPECT_EQ(strName, L"Draw Document");
}

TEST_F(MdiFixture, TwoChildrenShareTheirTemplatesMenusAndAreListed) {
    CDocument* pText = text_->OpenDocumentFile(NULL);
    CDocument* pDraw = draw_->OpenDocumentFile(NULL);
    ASSERT_NE(pText, nullptr);
    ASSERT_NE(pDraw, nullptr);
    EXPECT_EQ(pText->GetTitle(), L"Text1");
    EXPECT_EQ(pDraw->GetTitle(), L"Draw1");
    CMDIChildWnd* pTextChild = ChildOf(pText);
    CMDIChildWnd* pDrawChild = ChildOf(pDraw);
    ASSERT_NE(pTextChild, nullptr);
    ASSERT_NE(pDrawChild, nullptr);
    EXPECT_EQ(pTextChild->GetMDIFrame(), frame_);
    EXPECT_EQ(pTextChild->m_hMenuShared, text_->m_hMenuShared);
    EXPECT_EQ(pTextChild->m_hAccelTable, text_->m_hAccelTable);
    EXPECT_EQ(pDrawChild->m_hMenuShared, draw_->m_hMenuShared);
    EXPECT_EQ(WindowText(pTextChild), L"Text1");
    EXPECT_EQ(WindowText(pDrawChild), L"Draw1");

    // The last one made is active and shows its template's menu.
    BOOL bMaximized = TRUE;
    EXPECT_EQ(frame_->MDIGetActive(&bMaximized), pDrawChild);
    EXPECT_FALSE(bMaximized);
    EXPECT_EQ(frame_->GetActiveFrame(), pDrawChild);
    EXPECT_EQ(::GetMenu(frame_->m_hWnd), draw_->m_hMenuShared);
    EXPECT_EQ(WindowText(frame_), L"Draw1 - MdiApp");
    auto list = WindowList(frame_->GetWindowMenuPopup(draw_->m_hMenuShared));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_TRUE(ListHas(list, L"Text1"));
    EXPECT_TRUE(ListHas(list, L"Draw1"));

    // Activation switches the menu; the list moves with it.
    frame_->MDIActivate(pTextChild);
    EXPECT_EQ(frame_->MDIGetActive(), pTextChild);
    EXPECT_EQ(::GetMenu(frame_->m_hWnd), text_->m_hMenuShared);
    EXPECT_EQ(WindowText(frame_), L"Text1 - MdiApp");
    HMENU hWindow = frame_->GetWindowMenuPopup(text_->m_hMenuShared);
    list = WindowList(hWindow);
    EXPECT_EQ(list.size(), 2u);
    frame_->MDINext();
    EXPECT_EQ(frame_->MDIGetActive(), pDrawChild);
    frame_->MDIActivate(pTextChild);

    // The frame asks its client to build the list again.
    int nBefore = ::GetMenuItemCount(hWindow);
    ::DeleteMenu(hWindow, nBefore - 1, MF_BYPOSITION);
    EXPECT_NE(frame_->SendMessage(WM_MDIREFRESHMENU), 0);
    EXPECT_EQ(::GetMenuItemCount(hWindow), nBefore);
    EXPECT_EQ(WindowList(hWindow).size(), 2u);

    // Commands go to the active child's document; so do its accelerators.
    frame_->SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_EQ(g_copies, 1);
    BYTE keys[256];
    ASSERT_TRUE(::GetKeyboardState(keys));
    BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    CView* pView = pTextChild->GetActiveView();
    MSG msg = {pView->m_hWnd, WM_KEYDOWN, 'C', 0x002E0001};
    BOOL bTaken = CWnd::WalkPreTranslateTree(frame_->m_hWnd, &msg);
    keys[VK_CONTROL] = saved;
    ::SetKeyboardState(keys);
    EXPECT_TRUE(bTaken);
    EXPECT_EQ(g_copies, 2);
    // The draw child has no Copy: its menu item is disabled when dropped.
    frame_->MDIActivate(pDrawChild);
    frame_->SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_EQ(g_copies, 2);
}

TEST_F(MdiFixture, WindowNewShowsTheDocumentTwiceAndClosingTheLastAsks) {
    CDocument* pText = text_->OpenDocumentFile(NULL);
    ASSERT_NE(pText, nullptr);
    CMDIChildWnd* pFirst = ChildOf(pText);
    frame_->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    CMDIChildWnd* pSecond = frame_->MDIGetActive();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pSecond, pFirst);
    EXPECT_EQ(pSecond->GetActiveDocument(), pText);
    int nViews = 0;
    for (POSITION pos = pText->GetFirstViewPosition(); pos != NULL; pText->GetNextView(pos)) nViews++;
    EXPECT_EQ(nViews, 2);
    EXPECT_EQ(WindowText(pFirst), L"Text1:1");
    EXPECT_EQ(WindowText(pSecond), L"Text1:2");
    EXPECT_EQ(WindowText(frame_), L"Text1 - MdiApp") << "the frame names the document, not the window";
    EXPECT_EQ(WindowList(frame_->GetWindowMenuPopup(::GetMenu(frame_->m_hWnd))).size(), 2u);

    // Another frame shows the document: closing one asks nothing.
    AFX_MESSAGEBOX_HOOK old = AfxSetMessageBoxHook(AnswerNo);
    pText->SetModifiedFlag();
    pSecond->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_mdiBoxes, 0);
    EXPECT_EQ(g_docs, 1);
    EXPECT_EQ(frame_->MDIGetActive(), pFirst);
    EXPECT_EQ(WindowText(pFirst), L"Text1");
    EXPECT_EQ(WindowText(frame_), L"Text1 - MdiApp");

    // The last frame of a modified document asks; "No" closes it, and the
    // frame's own menu comes back.
    pFirst->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_mdiBoxes, 1);
    EXPECT_EQ(g_docs, 0);
    EXPECT_EQ(g_children, 0);
    EXPECT_EQ(frame_->MDIGetActive(), (CMDIChildWnd*)NULL);
    EXPECT_EQ(::GetMenu(frame_->m_hWnd), frame_->m_hMenuDefault);
    EXPECT_EQ(WindowText(frame_), L"MdiApp");
    AfxSetMessageBoxHook(old);
}

TEST_F(MdiFixture, WindowNewOfAMaximizedChildIsMaximized) {
    CDocument* pText = text_->OpenDocumentFile(NULL);
    ASSERT_NE(pText, nullptr);
    CMDIChildWnd* pFirst = ChildOf(pText);
    frame_->MDIMaximize(pFirst);
    BOOL bMaximized = FALSE;
    EXPECT_EQ(frame_->MDIGetActive(&bMaximized), pFirst);
    EXPECT_TRUE(bMaximized);
    frame_->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    CMDIChildWnd* pSecond = frame_->MDIGetActive(&bMaximized);
    EXPECT_NE(pSecond, pFirst);
    EXPECT_TRUE(bMaximized);
    EXPECT_TRUE(pSecond->IsZoomed());
    pSecond->MDIRestore();
    EXPECT_FALSE(pSecond->IsZoomed());
}

// Records what the update handler of a command did.
class StateCmdUI : public CCmdUI {
public:
    int m_nEnabled = -1;
    void Enable(BOOL bOn) override {
        m_nEnabled = bOn ? 1 : 0;
        m_bEnableChanged = TRUE;
    }
};

// Answers the File New chooser while it runs: notes its entries and picks
// the second.
std::vector<CString> g_chooserEntries;
void CALLBACK AnswerChooser(HWND, UINT, UINT_PTR idEvent, DWORD) {
    HWND hDlg = ::FindWindowW(L"#32770", L"\x65B0\x5EFA");  // "新建"
    if (hDlg == NULL) return;
    ::KillTimer(NULL, idEvent);
    HWND hList = ::GetDlgItem(hDlg, 100);
    int n = (int)::SendMessageW(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        wchar_t buf[64] = {};
        ::SendMessageW(hList, LB_GETTEXT, i, (LPARAM)buf);
        g_chooserEntries.push_back(buf);
    }
    ::SendMessageW(hList, LB_SETCURSEL, 1, 0);
    ::PostMessageW(hDlg, WM_COMMAND, IDOK, 0);
}

TEST_F(MdiFixture, FileNewLetsTheUserChooseAmongTheTemplates) {
    g_chooserEntries.clear();
    UINT_PTR timer = ::SetTimer(NULL, 0, 30, AnswerChooser);
    app_->OnFileNew();
    ::KillTimer(NULL, timer);
    EXPECT_EQ(g_chooserEntries, (std::vector<CString>{L"Text", L"Draw"}));
    CMDIChildWnd* pChild = frame_->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(pChild->GetActiveDocument()->GetTitle(), L"Draw1");
    EXPECT_EQ(app_->GetOpenDocumentCount(), 1);
    // A template without a File New name is not offered: with one left,
    // nobody is asked.
    CMultiDocTemplate* pUnnamed =
        new CMultiDocTemplate(IDR_MDIFRAME, RUNTIME_CLASS(TextDoc), RUNTIME_CLASS(DocChild), RUNTIME_CLASS(PlainView));
    app_->m_pDocManager->m_templateList.RemoveAt(app_->m_pDocManager->m_templateList.Find(draw_));
    app_->AddDocTemplate(pUnnamed);
    EXPECT_EQ(app_->m_pDocManager->ChooseNewTemplate(), text_);
    app_->m_pDocManager->m_templateList.AddTail(draw_);
}

TEST_F(MdiFixture, WindowCommandsNeedAChild) {
    StateCmdUI state;
    for (UINT nID : {(UINT)ID_WINDOW_CASCADE, (UINT)ID_WINDOW_TILE_HORZ, (UINT)ID_WINDOW_NEW}) {
        state.m_nID = nID;
        state.m_nEnabled = -1;
        state.DoUpdate(frame_, TRUE);
        EXPECT_EQ(state.m_nEnabled, 0) << nID;
    }
    CMDIChildWnd* pA = ChildOf(text_->OpenDocumentFile(NULL));
    CMDIChildWnd* pB = ChildOf(text_->OpenDocumentFile(NULL));
    EXPECT_EQ(pB->GetActiveDocument()->GetTitle(), L"Text2");
    state.m_nID = ID_WINDOW_TILE_VERT;
    state.DoUpdate(frame_, TRUE);
    EXPECT_EQ(state.m_nEnabled, 1);
    // Destroying a child goes through the client, which lists the rest.
    pB->DestroyWindow();
    EXPECT_EQ(frame_->MDIGetActive(), pA);
    EXPECT_EQ(WindowList(frame_->GetWindowMenuPopup(::GetMenu(frame_->m_hWnd))).size(), 1u);
}

TEST(MdiWindowCommands, TileArrangesTheShownChildren) {
    // The system arranges only children that are shown: the frame is a
    // shown child of the test host here (and so has no menu bar).
    MdiApp app;
    TestWindow host(0, true);
    // Room enough that the tiled children keep above their least size.
    ::SetWindowPos(host.Hwnd(), NULL, 0, 0, 600, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    CMDIFrameWnd* pFrame = new CMDIFrameWnd;
    ASSERT_TRUE(
        pFrame->Create(NULL, L"mdi", WS_CHILD | WS_VISIBLE, CRect(0, 0, 580, 340), CWnd::FromHandle(host.Hwnd())));
    app.m_pMainWnd = pFrame;
    CMultiDocTemplate* pTemplate =
        new CMultiDocTemplate(IDR_TEXT, RUNTIME_CLASS(TextDoc), RUNTIME_CLASS(DocChild), RUNTIME_CLASS(PlainView));
    app.AddDocTemplate(pTemplate);
    CDocument* pDocA = pTemplate->OpenDocumentFile(NULL);
    CDocument* pDocB = pTemplate->OpenDocumentFile(NULL);
    ASSERT_NE(pDocA, nullptr);
    ASSERT_NE(pDocB, nullptr);
    POSITION pos = pDocA->GetFirstViewPosition();
    CFrameWnd* pA = pDocA->GetNextView(pos)->GetParentFrame();
    pos = pDocB->GetFirstViewPosition();
    CFrameWnd* pB = pDocB->GetNextView(pos)->GetParentFrame();
    for (UINT nID : {(UINT)ID_WINDOW_TILE_VERT, (UINT)ID_WINDOW_TILE_HORZ}) {
        pFrame->SendMessage(WM_COMMAND, nID);
        CRect rectA, rectB, rectBoth;
        pA->GetWindowRect(&rectA);
        pB->GetWindowRect(&rectB);
        EXPECT_FALSE(rectBoth.IntersectRect(&rectA, &rectB)) << nID << ": tiled, not overlapping";
        if (nID == ID_WINDOW_TILE_VERT)
            EXPECT_EQ(rectA.Height(), rectB.Height()) << "side by side";
        else
            EXPECT_EQ(rectA.Width(), rectB.Width()) << "one above the other";
    }
    pFrame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    CRect rectA, rectB;
    pA->GetWindowRect(&rectA);
    pB->GetWindowRect(&rectB);
    EXPECT_NE(rectA.TopLeft(), rectB.TopLeft()) << "cascaded";
    app.m_pMainWnd = NULL;
    app.CloseAllDocuments(FALSE);
    pFrame->DestroyWindow();
    EXPECT_EQ(g_docs, 0);
    EXPECT_EQ(g_children, 0);
}

TEST_F(MdiFixture, ChildrenUseTheFramesMessageBar) {
    CStatic bar;
    ASSERT_TRUE(bar.Create(L"", WS_CHILD, CRect(0, 0, 10, 10), frame_, AFX_IDW_STATUS_BAR));
    CMDIChildWnd* pChild = ChildOf(text_->OpenDocumentFile(NULL));
    EXPECT_EQ(pChild->GetMessageBar(), &bar);
    pChild->SetMessageText(L"child says");
    EXPECT_EQ(WindowText(&bar), L"child says");
    bar.DestroyWindow();
}

}  // namespace
