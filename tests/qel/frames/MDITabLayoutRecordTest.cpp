// Saved MDI tab layouts written by hand, field by field: a tab record that
// names a document reopens that document even when it also carries a pane
// id, while a plain child record with a pane id stands for that pane alone.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPRegistry.h"
#include "MDITestFrames.h"

namespace {

// A pane id that names no pane of the frame.
const int kUnknownPaneId = 0x4321;

// The layout's top fields: the tab options, then the MDI-tabs and groups
// flags, tabs shown, orientation, minimum group size and new-group zone.
void StoreTopFields(CArchive& ar, BOOL bGroups) {
    MDITabDefaults options;
    options.Serialize(ar);
    ar << (int)FALSE << (int)bGroups << (int)TRUE << 0 << 40 << 40;
}

// One group holding one tab of the document, with the pane id given.
void StoreOneGroup(CArchive& ar, LPCTSTR lpszName, int nPaneId) {
    StoreTopFields(ar, TRUE);
    ar << 1;                                        // groups
    ar << 1 << 0 << 0;                              // tab count, active tab, active-group mark
    ar << CString(lpszName) << 0;                   // name, no object
    ar << CString(L"label") << 0 << -1 << nPaneId;  // label, resize mode, colour, pane id
    ar << 0 << 0;                                   // automatic colouring, no colours
    ar << 0 << 0 << 0;                              // tab list menu, tab swap, border size
    const INT32 rect[4] = {0, 0, 400, 300};
    ar.Write(rect, sizeof(rect));
}

// One plain child of the document, with the pane id given.
void StoreOnePlainChild(CArchive& ar, LPCTSTR lpszName, int nPaneId) {
    StoreTopFields(ar, FALSE);
    ar << 1;                       // children
    ar << CString(lpszName) << 0;  // name, no object
    ar << 0 << (int)sizeof(WINDOWPLACEMENT);
    const INT32 points[4] = {-1, -1, -1, -1};  // maximized and minimized positions
    const INT32 normal[4] = {10, 10, 310, 210};
    ar.Write(points, sizeof(points));
    ar.Write(normal, sizeof(normal));
    ar << (int)SW_SHOWNORMAL << 1 << nPaneId;  // show command, active, pane id
}

// Writes the layout of index 0 as the frame's client area keeps it.
void WriteLayout(void (*pfnStore)(CArchive&, LPCTSTR, int), LPCTSTR lpszName, int nPaneId) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        pfnStore(ar, lpszName, nPaneId);
        ar.Close();
    }
    std::vector<BYTE> bytes((size_t)file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), (UINT)bytes.size());
    CQelPRegistry reg(FALSE, FALSE);
    ASSERT_TRUE(reg.CreateKey(BuildRegistryPath(L"MDIClientArea") + L"MDIClientArea-0"));
    ASSERT_TRUE(reg.WriteBinary(L"MDITabsState", bytes.data(), (UINT)bytes.size()));
}

}  // namespace

TEST(MDITabLayoutRecord, ATabRecordReopensItsDocumentAndAPlainRecordWithAPaneIdStandsForThePane) {
    const struct {
        const char* what;
        BOOL bGroups;
        void (*pfnStore)(CArchive&, LPCTSTR, int);
        size_t nOpened;      // asked of CreateDocumentWindow
        size_t nNewWindows;  // asked of CreateNewWindow
        size_t nChildren;
    } cases[] = {
        {"a tab record with a name and a pane id", TRUE, StoreOneGroup, 1, 0, 1},
        {"a plain record with a name and a pane id", FALSE, StoreOnePlainChild, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppRegistryScope scope(L"MDITabLayoutRecord");
        MDIFrameHolder<DocumentFrame<>> holder(CRect(0, 0, 800, 600), c.bGroups);
        ASSERT_TRUE(holder.IsMade());
        WriteLayout(c.pfnStore, L"a.txt", kUnknownPaneId);
        ASSERT_TRUE(holder->LoadMDIState(NULL));
        ASSERT_EQ(c.nOpened, holder->m_opened.size());
        if (c.nOpened == 1) EXPECT_EQ(CString(L"a.txt"), holder->m_opened[0]);
        EXPECT_EQ(c.nNewWindows, holder->m_newWindows.size());
        EXPECT_EQ(c.nChildren, holder.Children().size());
        if (c.bGroups) {
            ASSERT_EQ(1, holder.client().Groups.GetCount()) << "the group got its tab";
            ASSERT_NE(nullptr, holder.Group(0));
            EXPECT_EQ(1, holder.Group(0)->GetTabsNum());
        }
    }
}
