// Detached MDI frames: a document torn off into a frame of its own, moved
// between frames, the main frame's toolbar serving the detached frame that
// was active, the detached frames saved and restored with the tab layout,
// and tabs dragged out onto the desktop.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPRegistry.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"

namespace {

const UINT kDocumentCommand = 0x8123;

// A child that stands for a document of its own name and counts the
// document command it handled.
class DocumentChild : public CQelPMDIChildWnd {
public:
    CString m_strDocument;
    int m_nCommands = 0;
    LPCTSTR GetDocumentName(CObject** ppObj) override {
        if (ppObj != NULL) *ppObj = NULL;
        return m_strDocument.IsEmpty() ? NULL : (LPCTSTR)m_strDocument;
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (nID == kDocumentCommand && nCode == CN_COMMAND) {
            if (pHandlerInfo == NULL) m_nCommands++;
            return TRUE;
        }
        return CQelPMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

// A main frame that opens documents by making children for them.
class MainFrame : public CQelPMDIFrameWnd {
public:
    std::vector<CString> m_opened;
    DocumentChild* Make(LPCTSTR lpszName) {
        DocumentChild* pChild = new DocumentChild;
        pChild->m_strDocument = lpszName;
        if (!pChild->Create(NULL, lpszName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, this))
            return NULL;
        return pChild;
    }
    CQelPMDIChildWnd* CreateDocumentWindow(LPCTSTR lpszName, CObject*) override {
        m_opened.push_back(lpszName);
        if (CString(lpszName).Left(4) == L"gone") return NULL;
        return Make(lpszName);
    }
};

CQelPTabWnd* GroupOf(CQelPMDIFrameWnd* pFrame, int i) {
    POSITION pos = pFrame->m_wndClientArea.Groups.FindIndex(i);
    return pos != NULL ? static_cast<CQelPTabWnd*>(pFrame->m_wndClientArea.Groups.GetAt(pos)) : nullptr;
}

// The library MDI children of a frame's client.
std::vector<CWnd*> ChildrenOf(CQelPMDIFrameWnd* pFrame) {
    std::vector<CWnd*> children;
    for (HWND h = ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(h);
        if (DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pWnd) != NULL) children.push_back(pWnd);
    }
    return children;
}

// The detached frames that exist now.
std::vector<CQelPMDIFrameWnd*> LiveDetachedFrames() {
    std::vector<CQelPMDIFrameWnd*> frames;
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, QelFrameList.GetNext(pos));
        if (pFrame != NULL && pFrame->IsDetached() && pFrame->GetSafeHwnd() != NULL) frames.push_back(pFrame);
    }
    return frames;
}

class DetachedFrames : public ::testing::Test {
protected:
    void SetUp() override {
        main_ = new MainFrame;
        ASSERT_TRUE(main_->Create(NULL, L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500)));
        main_->m_wndClientArea.TearOffEnabled = TRUE;
        main_->EnableMDITabbedGroups(TRUE, MDITabDefaults());
    }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
        for (CQelPMDIFrameWnd* pFrame : LiveDetachedFrames()) pFrame->DestroyWindow();
        main_->DestroyWindow();
        CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
        CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
    }
    CQelPMDIFrameWnd* TearOff(DocumentChild* pChild, CRect rect = CRect(720, 10, 1100, 400)) {
        return main_->CreateDetachedFrame(pChild, rect);
    }
    MainFrame* main_ = nullptr;
};

}  // namespace

TEST_F(DetachedFrames, ATornOffDocumentGetsAFrameOfItsOwnWithTheMainFramesTitleIconAndKeys) {
    struct Case {
        int nAccelerators;  // entries of the main frame's table (0: no table)
    } cases[] = {{3}, {0}};
    for (const Case& c : cases) {
        ACCEL entries[3] = {{FVIRTKEY | FCONTROL, 'N', 0xE100}, {FVIRTKEY, VK_F5, 0x8001}, {FVIRTKEY | FALT, 'X', 0x8002}};
        if (main_->m_hAccelTable != NULL) ::DestroyAcceleratorTable(main_->m_hAccelTable);
        main_->m_hAccelTable = c.nAccelerators > 0 ? ::CreateAcceleratorTableW(entries, c.nAccelerators) : NULL;
        HICON hIcon = ::LoadIcon(NULL, IDI_INFORMATION);
        main_->SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
        DocumentChild* pStays = main_->Make(L"stays.txt");
        DocumentChild* pChild = main_->Make(L"torn.txt");

        CQelPMDIFrameWnd* pFrame = TearOff(pChild);
        ASSERT_NE(nullptr, pFrame);
        EXPECT_TRUE(pFrame->IsDetached());
        EXPECT_TRUE(pFrame->m_Impl.m_bSecondaryFrame) << "a detached frame stores no placement";
        WCHAR szClass[128] = {};
        ::GetClassNameW(pFrame->GetSafeHwnd(), szClass, 128);
        EXPECT_EQ(0, wcsncmp(szClass, L"QelPDetachedMDIFrame", 20)) << szClass;
        EXPECT_EQ(0x06CF0000u, pFrame->GetStyle() & 0x06CF0000u);
        EXPECT_EQ(nullptr, pFrame->GetParent());
        EXPECT_EQ(nullptr, ::GetMenu(pFrame->GetSafeHwnd()));
        EXPECT_EQ(CString(L"main"), pFrame->GetTitle());
        EXPECT_EQ(hIcon, (HICON)pFrame->SendMessage(WM_GETICON, ICON_SMALL, 0));
        EXPECT_TRUE(pFrame->IsMDITabbedGroup()) << "the frame took the main frame's tab groups";
        EXPECT_TRUE(pFrame->IsDetachingAllowed());
        CRect rect;
        pFrame->GetWindowRect(&rect);
        EXPECT_EQ(CRect(720, 10, 1100, 400), rect);

        // The document moved; the other stayed.
        EXPECT_EQ(pFrame->m_hWndMDIClient, ::GetParent(pChild->GetSafeHwnd()));
        EXPECT_EQ(pFrame, pChild->GetOwnerFrame());
        EXPECT_EQ(pChild, pFrame->MDIGetActive());
        ASSERT_EQ(1, pFrame->m_wndClientArea.Groups.GetCount());
        EXPECT_EQ(0, GroupOf(pFrame, 0)->GetTabFromHwnd(pChild->GetSafeHwnd()));
        EXPECT_EQ(-1, GroupOf(main_, 0)->GetTabFromHwnd(pChild->GetSafeHwnd()));
        EXPECT_EQ(std::vector<CWnd*>{pStays}, ChildrenOf(main_));
        EXPECT_EQ(pStays, main_->MDIGetActive());

        // The keys: copied entry by entry, or none.
        if (c.nAccelerators == 0) {
            EXPECT_EQ(nullptr, pFrame->m_hAccelTable);
        } else {
            ASSERT_NE(nullptr, pFrame->m_hAccelTable);
            EXPECT_NE(main_->m_hAccelTable, pFrame->m_hAccelTable) << "a table of its own";
            ACCEL copied[4] = {};
            ASSERT_EQ(c.nAccelerators, ::CopyAcceleratorTableW(pFrame->m_hAccelTable, copied, 4));
            for (int i = 0; i < c.nAccelerators; i++) {
                EXPECT_EQ(entries[i].fVirt, copied[i].fVirt & ~0x80) << i;
                EXPECT_EQ(entries[i].key, copied[i].key) << i;
                EXPECT_EQ(entries[i].cmd, copied[i].cmd) << i;
            }
        }
        pFrame->DestroyWindow();
        pStays->MDIDestroy();
    }
}

TEST_F(DetachedFrames, WithoutTabGroupsNothingIsTornOff) {
    DocumentChild* pChild = main_->Make(L"a.txt");
    main_->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    EXPECT_EQ(nullptr, TearOff(pChild));
    EXPECT_EQ(nullptr, TearOff(NULL));
    EXPECT_TRUE(LiveDetachedFrames().empty());
    EXPECT_EQ(main_->m_hWndMDIClient, ::GetParent(pChild->GetSafeHwnd()));
}
