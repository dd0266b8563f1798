// Running out of memory inside the class library raises CMemoryException
// (the only kind its callers catch), also where the library's own sources
// allocate blocks that are not CObjects or fill standard containers.
#include <afx.h>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "afxmem.h"

namespace {

// Requests no heap can grant, and one whose byte count does not fit size_t.
const size_t kImpossibleBytes = static_cast<size_t>(-1) / 2;

TEST(AfxMemory, FailedRequestsRaiseCMemoryException) {
    const struct {
        const char* what;
        std::function<void()> request;
    } cases[] = {
        {"array of bytes", [] { delete[] AfxNewArray<BYTE>(kImpossibleBytes); }},
        {"array whose size overflows", [] { delete[] AfxNewArray<double>(kImpossibleBytes); }},
        {"container block", [] { CAfxAllocator<BYTE>().allocate(kImpossibleBytes); }},
        {"container block whose size overflows", [] { CAfxAllocator<double>().allocate(kImpossibleBytes); }},
        {"vector growth", [] { std::vector<int, CAfxAllocator<int>>().reserve(kImpossibleBytes / sizeof(int)); }},
    };
    for (const auto& c : cases) {
        bool memory = false;
        try {
            c.request();
        } catch (CMemoryException* e) {
            memory = true;
            e->Delete();
        } catch (...) {}
        EXPECT_TRUE(memory) << c.what;
    }
}

TEST(AfxMemory, ContainersOfTheLibraryWorkAsUsual) {
    CAfxHashMap<const void*, DWORD> map;
    for (DWORD i = 1; i <= 1000; ++i) map[reinterpret_cast<const void*>(static_cast<UINT_PTR>(i * 16))] = i;
    ASSERT_EQ(map.size(), 1000u);
    EXPECT_EQ(map[reinterpret_cast<const void*>(static_cast<UINT_PTR>(500 * 16))], 500u);
    const wchar_t* text = L"long enough to leave the small-string buffer behind";
    CAfxWString s(text);
    s += s;
    EXPECT_EQ(s.size(), 2 * wcslen(text));
    int* p = AfxNewObject<int>(7);
    EXPECT_EQ(*p, 7);
    delete p;
}

}  // namespace
