// Loading the pinned lists: a list whose value is missing or damaged keeps
// what the workspace held; a list read whole replaces it.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "AppRegistryScope.h"
#include "CQelPRegistry.h"
#include "CQelPWorkspace.h"

TEST(WorkspacePinnedLoad, AMissingOrDamagedListKeepsThePinnedItems) {
    AppRegistryScope scope(L"wspinload");
    {
        // The pinned key at the section (no version key): a files value that
        // announces five entries and holds none, and no folders value.
        CQelPWorkspace writer;
        CQelPRegistryHolder holder;
        CQelPRegistry* reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg->CreateKey(writer.GetRegSectionPath(L"Pinned")));
        BYTE damaged[] = {0x05, 0x00};
        ASSERT_TRUE(reg->WriteBinary(L"PinnedFiles", damaged, sizeof(damaged)));
    }
    CQelPWorkspace ws;
    ws.PinItem(TRUE, L"C:\\logs\\attack.log", TRUE);
    ws.PinItem(FALSE, L"D:\\rules", TRUE);

    ASSERT_TRUE(ws.LoadState());

    ASSERT_EQ(1, ws.GetPinnedItems(TRUE).GetSize()) << "a damaged value";
    EXPECT_STREQ(L"C:\\logs\\attack.log", ws.GetPinnedItems(TRUE)[0]);
    ASSERT_EQ(1, ws.GetPinnedItems(FALSE).GetSize()) << "a missing value";
    EXPECT_STREQ(L"D:\\rules", ws.GetPinnedItems(FALSE)[0]);

    // A list that reads whole replaces the pinned items.
    {
        CQelPRegistryHolder holder;
        CQelPRegistry* reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg->CreateKey(ws.GetRegSectionPath(L"Pinned")));
        CStringArray folders;
        folders.Add(L"E:\\captures");
        ASSERT_TRUE(reg->WriteCollection(L"PinnedFolders", folders));
    }
    ASSERT_TRUE(ws.LoadState());
    ASSERT_EQ(1, ws.GetPinnedItems(FALSE).GetSize());
    EXPECT_STREQ(L"E:\\captures", ws.GetPinnedItems(FALSE)[0]);
}
