// The saved MDI tab layout: the groups and their documents come back, a
// document with two tabs opens once plus a further window, a group whose
// tabs all fail to reopen is dropped, a damaged value closes every child and
// fails, plain children reopen maximized after a maximized one; and a frame
// whose close is refused forgets that it was closing.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPRegistry.h"
#include "CQelPTabWnd.h"
#include "MDITestFrames.h"

namespace {

class MDITabLayout : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(holder_.IsMade()); }
    CQelPMainClientAreaWnd& client() { return holder_.client(); }
    CQelPTabWnd* Group(int i) { return holder_.Group(i); }
    int Children() { return (int)holder_.Children().size(); }
    // Moves the active tab of group 0 into a new group at its right.
    void Split() { ASSERT_NE(nullptr, holder_.Split()); }
    MDIFrameHolder<DocumentFrame<>> holder_;
    DocumentFrame<>* frame_ = holder_.get();
};

}  // namespace

TEST_F(MDITabLayout, GroupsAndDocumentsComeBackAndASecondTabOpensANewWindow) {
    AppRegistryScope scope(L"MDITabLayoutGroups");
    frame_->Make(L"a.txt");
    frame_->Make(L"b.txt");
    DocumentChild* pSecondA = frame_->Make(L"a.txt");
    frame_->MDIActivate(pSecondA);
    Split();  // a.txt, b.txt | a.txt
    ASSERT_EQ(2, client().Groups.GetCount());
    ASSERT_TRUE(frame_->SaveMDIState(NULL));
    EXPECT_TRUE(CQelPRegistry(FALSE, TRUE).Open(BuildRegistryPath(L"MDIClientArea") + L"MDIClientArea-0"));

    ASSERT_TRUE(frame_->LoadMDIState(NULL));
    EXPECT_EQ(3, Children()) << "the old children were closed and three reopened";
    ASSERT_EQ(2u, frame_->m_opened.size());
    EXPECT_EQ(CString(L"a.txt"), frame_->m_opened[0]);
    EXPECT_EQ(CString(L"b.txt"), frame_->m_opened[1]);
    ASSERT_EQ(1u, frame_->m_newWindows.size()) << "the second tab of a.txt is a further window";
    EXPECT_EQ(CString(L"a.txt"), frame_->m_newWindows[0]);
    ASSERT_EQ(2, client().Groups.GetCount());
    EXPECT_EQ(2, Group(0)->GetTabsNum());
    EXPECT_EQ(1, Group(1)->GetTabsNum());
    EXPECT_EQ(Group(1), static_cast<CQelPMDIChildWnd*>(Group(1)->GetTabWnd(0))->GetRelatedTabGroup());
    EXPECT_EQ(CQelPTabWnd::RESIZE_NO, Group(1)->GetResizeMode());
}

TEST_F(MDITabLayout, AGroupWhoseDocumentsAreGoneIsDropped) {
    AppRegistryScope scope(L"MDITabLayoutGone");
    frame_->Make(L"a.txt");
    DocumentChild* pGone = frame_->Make(L"gone.txt");
    frame_->MDIActivate(pGone);
    Split();  // a.txt | gone.txt
    ASSERT_TRUE(frame_->SaveMDIState(NULL));
    ASSERT_TRUE(frame_->LoadMDIState(NULL));
    EXPECT_EQ(1, Children());
    EXPECT_EQ(1, client().Groups.GetCount()) << "the group left without tabs vanished";
}

TEST_F(MDITabLayout, ADamagedLayoutClosesEveryChildAndFails) {
    AppRegistryScope scope(L"MDITabLayoutDamaged");
    frame_->Make(L"a.txt");
    frame_->Make(L"b.txt");
    ASSERT_TRUE(frame_->SaveMDIState(NULL));
    // Cut the stored value short.
    CQelPRegistry reg(FALSE, FALSE);
    const CString strKey = BuildRegistryPath(L"MDIClientArea") + L"MDIClientArea-0";
    ASSERT_TRUE(reg.Open(strKey));
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    ASSERT_TRUE(reg.ReadBinary(L"MDITabsState", &pData, &nBytes));
    ASSERT_GT(nBytes, 60u);
    ASSERT_TRUE(reg.WriteBinary(L"MDITabsState", pData, nBytes - 9));
    delete[] pData;
    EXPECT_FALSE(frame_->LoadMDIState(NULL));
    EXPECT_EQ(0, Children()) << "nothing half-restored stays open";
    EXPECT_FALSE(client().Loading);
    // Without a stored layout nothing changes.
    frame_->Make(L"c.txt");
    frame_->m_nMDIStateIndex = 7;
    EXPECT_FALSE(frame_->LoadMDIState(NULL));
    EXPECT_EQ(1, Children());
}

TEST_F(MDITabLayout, PlainChildrenRestoreMaximizedAfterTheFirstMaximizedOne) {
    AppRegistryScope scope(L"MDITabLayoutPlain");
    frame_->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    DocumentChild* pA = frame_->Make(L"a.txt");
    frame_->Make(L"b.txt");
    frame_->MDIMaximize(pA);
    ASSERT_TRUE(frame_->SaveMDIState(NULL));
    ASSERT_TRUE(frame_->LoadMDIState(NULL));
    ASSERT_EQ(2, Children());
    ASSERT_EQ(2u, frame_->m_newWindows.size()) << "plain children reopen through CreateNewWindow";
    // b.txt lay below a.txt, so it comes first and a.txt, maximized, last.
    EXPECT_EQ(CString(L"b.txt"), frame_->m_newWindows[0]);
    EXPECT_EQ(CString(L"a.txt"), frame_->m_newWindows[1]);
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = frame_->MDIGetActive(&bMaximized);
    ASSERT_NE(nullptr, pActive);
    EXPECT_EQ(CString(L"a.txt"), static_cast<DocumentChild*>(pActive)->m_strDocument);
    EXPECT_TRUE(bMaximized);
}

namespace {
// A document that refuses to let its frame close.
class StubbornDocument : public CDocument {
public:
    BOOL CanCloseFrame(CFrameWnd*) override { return FALSE; }
};
class StubbornView : public BlankView {
public:
    void Attach(CDocument* pDoc) { m_pDocument = pDoc; }
};
}  // namespace

TEST_F(MDITabLayout, ARefusedCloseClearsTheClosingFlag) {
    StubbornDocument doc;
    StubbornView* pView = new StubbornView;
    ASSERT_TRUE(pView->Create(NULL, L"view", WS_CHILD, CRect(0, 0, 10, 10), frame_, 1234));
    pView->Attach(&doc);
    frame_->SetActiveView(pView, FALSE);
    frame_->SendMessage(WM_CLOSE);
    ASSERT_TRUE(::IsWindow(frame_->GetSafeHwnd()));
    EXPECT_FALSE(frame_->IsClosing());
    frame_->SetActiveView(NULL, FALSE);
    pView->Attach(NULL);
    pView->DestroyWindow();
}

namespace {
// A document object the layout stores with its child's name; counts the live
// ones and marks its bytes so that a test can cut the stored layout after it.
class CountedDocObject : public CObject {
    DECLARE_SERIAL(CountedDocObject)
public:
    static const DWORD kMarker = 0x5EA1ED0B;
    static int s_nLive;
    CountedDocObject() { s_nLive++; }
    ~CountedDocObject() override { s_nLive--; }
    void Serialize(CArchive& ar) override {
        DWORD dw = kMarker;
        if (ar.IsStoring())
            ar << dw;
        else
            ar >> dw;
    }
};
IMPLEMENT_SERIAL(CountedDocObject, CObject, 1)
int CountedDocObject::s_nLive = 0;

// A child whose document name comes with such an object.
class ObjectChild : public DocumentChild {
public:
    LPCTSTR GetDocumentName(CObject** ppObj) override {
        if (ppObj != NULL) *ppObj = new CountedDocObject;
        return m_strDocument;
    }
};

// Cuts the stored layout of index 0 right after the first document object.
void CutAfterFirstObject() {
    CQelPRegistry reg(FALSE, FALSE);
    ASSERT_TRUE(reg.Open(BuildRegistryPath(L"MDIClientArea") + L"MDIClientArea-0"));
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    ASSERT_TRUE(reg.ReadBinary(L"MDITabsState", &pData, &nBytes));
    const DWORD dwMarker = CountedDocObject::kMarker;
    UINT nCut = 0;
    for (UINT i = 0; i + sizeof(dwMarker) <= nBytes && nCut == 0; i++)
        if (memcmp(pData + i, &dwMarker, sizeof(dwMarker)) == 0) nCut = i + sizeof(dwMarker);
    ASSERT_NE(0u, nCut) << "the object was stored";
    ASSERT_TRUE(reg.WriteBinary(L"MDITabsState", pData, nCut));
    delete[] pData;
}
}  // namespace

// A layout cut short after a document object: the object read before the
// failing read is deleted, in a tab record and in a plain children record.
TEST(MDITabLayoutObjects, ADamagedLayoutDeletesTheObjectItReadBeforeFailing) {
    for (BOOL bGroups : {TRUE, FALSE}) {
        SCOPED_TRACE(bGroups ? "tab record" : "plain children record");
        AppRegistryScope scope(L"MDITabLayoutObjects");
        MDIFrameHolder<DocumentFrame<ObjectChild>> holder(CRect(0, 0, 800, 600), bGroups);
        ASSERT_TRUE(holder.IsMade());
        holder->Make(L"a.txt");
        ASSERT_TRUE(holder->SaveMDIState(NULL));
        EXPECT_EQ(0, CountedDocObject::s_nLive) << "the store deletes the objects it wrote";
        CutAfterFirstObject();
        EXPECT_FALSE(holder->LoadMDIState(NULL));
        EXPECT_EQ(0, CountedDocObject::s_nLive) << "no document object outlives the failed load";
        EXPECT_TRUE(holder.Children().empty());
    }
}
