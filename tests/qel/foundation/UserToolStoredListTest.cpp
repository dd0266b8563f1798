// User tools: a stored tool list whose archive holds empty entries or entries
// that refer back to an object read before (a damaged or foreign value) loads
// each tool once and frees every other object once.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPRegistry.h"
#include "CQelPUserToolsManager.h"

namespace user_tool_stored_list {

// An archivable object that is no user tool and counts its destructions.
class CCountedStoredStranger : public CObject {
    DECLARE_SERIAL(CCountedStoredStranger)
public:
    ~CCountedStoredStranger() override { ++destroyed; }
    void Serialize(CArchive&) override {}
    static int destroyed;
};
IMPLEMENT_SERIAL(CCountedStoredStranger, CObject, 1)
int CCountedStoredStranger::destroyed = 0;

// What one stored list holds, by letter: 'A' and 'B' two tools, 'S' a
// stranger, '0' an empty entry. A letter given again stores the same object
// again, which the archive writes as a reference back to it.
void StoreList(const std::string& entries) {
    CQelPUserTool* a = new CQelPUserTool;
    a->m_strLabel = L"Alpha";
    a->SetCommandId(100);
    CQelPUserTool* b = new CQelPUserTool;
    b->m_strLabel = L"Beta";
    b->SetCommandId(101);
    CCountedStoredStranger* s = new CCountedStoredStranger;
    CObList list;
    for (char c : entries)
        list.AddTail(c == 'A' ? (CObject*)a : c == 'B' ? (CObject*)b : c == 'S' ? (CObject*)s : NULL);
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    ASSERT_NE(nullptr, reg);
    ASSERT_TRUE(reg->CreateKey(BuildRegistryPath(L"QelUserToolsManager")));
    ASSERT_TRUE(reg->WriteCollection(L"Tools", list));
    delete a;
    delete b;
    delete s;
}

std::vector<std::wstring> Labels(const CQelPUserToolsManager& mgr) {
    std::vector<std::wstring> labels;
    for (POSITION pos = mgr.GetUserTools().GetHeadPosition(); pos != NULL;)
        labels.push_back((LPCTSTR)((CQelPUserTool*)mgr.GetUserTools().GetNext(pos))->m_strLabel);
    return labels;
}

TEST(UserToolStoredList, EachToolLoadsOnceAndEveryOtherObjectIsFreedOnce) {
    AppRegistryScope scope(L"toolsrepeated");
    const struct {
        const char* stored;
        std::vector<std::wstring> loaded;
        int strangersFreed;  // while loading and emptying the list
    } cases[] = {
        {"A0B", {L"Alpha", L"Beta"}, 0},    // an empty entry between two tools
        {"0", {}, 0},                       // nothing but an empty entry
        {"ABA", {L"Alpha", L"Beta"}, 0},    // a tool given again
        {"AAB0A", {L"Alpha", L"Beta"}, 0},  // repeats and an empty entry together
        {"SAS", {L"Alpha"}, 1},             // a stranger given again around a tool
        {"SS0S", {}, 1},                    // only a repeated stranger
    };
    for (const auto& c : cases) {
        StoreList(c.stored);
        CCountedStoredStranger::destroyed = 0;
        {
            CQelPUserToolsManager mgr(100, 110);
            ASSERT_TRUE(mgr.LoadState(NULL)) << c.stored;
            EXPECT_EQ(c.loaded, Labels(mgr)) << c.stored;
            // Every kept tool is a distinct object: removing one leaves the
            // others in place.
            if (!c.loaded.empty()) {
                ASSERT_TRUE(mgr.RemoveTool((CQelPUserTool*)mgr.GetUserTools().GetHead())) << c.stored;
                EXPECT_EQ(c.loaded.size() - 1, (size_t)mgr.GetUserTools().GetCount()) << c.stored;
                EXPECT_EQ(nullptr, mgr.FindTool(100)) << c.stored;
            }
        }
        EXPECT_EQ(c.strangersFreed, CCountedStoredStranger::destroyed) << c.stored;
    }
}

}  // namespace user_tool_stored_list
