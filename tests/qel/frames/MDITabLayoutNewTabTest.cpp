// The saved MDI tab layout of a group that shows a new-tab button: the
// button is neither counted nor written, and the documents come back alone.
#include <afxwin.h>

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPRegistry.h"
#include "CQelPTabWnd.h"
#include "MDITestFrames.h"
#include "MessagePump.h"

namespace {

std::vector<BYTE> StoredLayout() {
    CQelPRegistry reg(FALSE, TRUE);
    EXPECT_TRUE(reg.Open(CQelPMainClientAreaWnd::GetStateKey(NULL, 0)));
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    EXPECT_TRUE(reg.ReadBinary(L"MDITabsState", &pData, &nBytes));
    std::vector<BYTE> bytes(pData, pData + nBytes);
    delete[] pData;
    return bytes;
}

int IntAt(const std::vector<BYTE>& bytes, size_t offset) {
    int v = 0;
    if (offset + sizeof(v) <= bytes.size()) memcpy(&v, bytes.data() + offset, sizeof(v));
    return v;
}

}  // namespace

TEST(MDITabLayoutNewTab, TheNewTabButtonIsNeitherCountedNorWritten) {
    AppRegistryScope scope(L"MDITabLayoutNewTabButton");
    MDIFrameHolder<DocumentFrame<>> holder(CRect(0, 0, 700, 500));
    ASSERT_TRUE(holder.IsMade());
    ASSERT_NE(nullptr, holder->Make(L"a.txt"));
    ASSERT_NE(nullptr, holder->Make(L"b.txt"));
    CQelPTabWnd* pGroup = holder.Group(0);
    ASSERT_NE(nullptr, pGroup);
    pGroup->EnableNewTab(TRUE);
    ASSERT_EQ(3, pGroup->GetTabsNum());
    ASSERT_TRUE(pGroup->IsNewTabPlaceholder(2));

    ASSERT_TRUE(holder->SaveMDIState(NULL));
    const std::vector<BYTE> bytes = StoredLayout();
    // Fourteen option and client fields, the group count, then the group's tab count.
    EXPECT_EQ(1, IntAt(bytes, 14 * 4)) << "one group";
    EXPECT_EQ(2, IntAt(bytes, 15 * 4)) << "two documents, no button";

    ASSERT_TRUE(holder->LoadMDIState(NULL));
    FlushEvents();
    ASSERT_EQ(1, holder.client().Groups.GetCount());
    EXPECT_EQ(2u, MDIChildWindows(holder.get()).size()) << "no child for the button";
}
