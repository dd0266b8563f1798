// Collections: arrays, lists and maps with POSITION iteration, typed pointer
// wrappers, and their archive forms.
#include <afx.h>

#include <gtest/gtest.h>
#include <set>
#include <string>

#include "ArchiveBytes.h"

namespace {

TEST(CArray, GrowInsertRemove) {
    CArray<int, int> a;
    for (int i = 0; i < 100; ++i) a.Add(i);
    EXPECT_EQ(100, a.GetSize());
    EXPECT_EQ(99, a.GetUpperBound());
    a.InsertAt(0, -1, 2);
    EXPECT_EQ(-1, a[0]);
    EXPECT_EQ(-1, a[1]);
    EXPECT_EQ(0, a[2]);
    a.RemoveAt(0, 3);
    EXPECT_EQ(1, a[0]);
    EXPECT_EQ(99, a.GetSize());
    a.SetAtGrow(120, 5);
    EXPECT_EQ(121, a.GetSize());
    EXPECT_EQ(0, a[110]);
    a.SetSize(2);
    EXPECT_EQ(2, a.GetSize());
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(CArray, HoldsStringsAcrossGrowth) {
    CArray<CString, const CString&> a;
    for (int i = 0; i < 50; ++i) {
        CString s;
        s.Format(L"item %d", i);
        a.Add(s);
    }
    a.InsertAt(10, CString(L"inserted"));
    a.RemoveAt(0);
    EXPECT_EQ(L"item 1", a[0]);
    EXPECT_EQ(L"inserted", a[9]);
    EXPECT_EQ(L"item 49", a[49]);
    // Adding an element of the array itself while it grows.
    a.Add(a[0]);
    EXPECT_EQ(L"item 1", a[50]);
    CArray<CString, const CString&> b;
    b.Copy(a);
    b.Append(a);
    EXPECT_EQ(102, b.GetSize());
}

TEST(CArray, OutOfRangeIndexRaises) {
    CArray<int, int> a;
    a.Add(1);
    bool thrown = false;
    try {
        a.GetAt(1);
    } catch (CException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

TEST(CList, PositionsAndOrder) {
    CList<int, int> l;
    POSITION p2 = l.AddTail(2);
    l.AddHead(1);
    l.AddTail(4);
    l.InsertAfter(p2, 3);
    l.InsertBefore(l.GetHeadPosition(), 0);
    std::string order;
    for (POSITION pos = l.GetHeadPosition(); pos;) order += std::to_string(l.GetNext(pos));
    EXPECT_EQ("01234", order);
    order.clear();
    for (POSITION pos = l.GetTailPosition(); pos;) order += std::to_string(l.GetPrev(pos));
    EXPECT_EQ("43210", order);
    EXPECT_EQ(3, l.GetAt(l.Find(3)));
    EXPECT_EQ(nullptr, l.Find(9));
    EXPECT_EQ(l.Find(2), l.FindIndex(2));
    l.RemoveAt(l.Find(2));
    EXPECT_EQ(0, l.RemoveHead());
    EXPECT_EQ(4, l.RemoveTail());
    EXPECT_EQ(2, l.GetCount());
    EXPECT_EQ(1, l.GetHead());
    EXPECT_EQ(3, l.GetTail());
    // Many nodes over several blocks.
    for (int i = 0; i < 1000; ++i) l.AddTail(i);
    EXPECT_EQ(1002, l.GetCount());
    l.RemoveAll();
    EXPECT_TRUE(l.IsEmpty());
}

TEST(CMap, LookupSetRemoveAndWalk) {
    CMap<UINT, UINT, int, int> m;
    for (UINT i = 0; i < 200; ++i) m[i * 7] = static_cast<int>(i);
    EXPECT_EQ(200, m.GetCount());
    int v = -1;
    EXPECT_TRUE(m.Lookup(70, v));
    EXPECT_EQ(10, v);
    EXPECT_FALSE(m.Lookup(71, v));
    EXPECT_TRUE(m.RemoveKey(70));
    EXPECT_FALSE(m.RemoveKey(70));
    m.SetAt(70, 99);
    EXPECT_TRUE(m.Lookup(70, v));
    EXPECT_EQ(99, v);
    std::set<UINT> keys;
    POSITION pos = m.GetStartPosition();
    while (pos) {
        UINT key;
        int value;
        m.GetNextAssoc(pos, key, value);
        keys.insert(key);
    }
    EXPECT_EQ(200u, keys.size());
}

TEST(CMap, StringKeysAndHashSize) {
    CMap<CString, LPCTSTR, int, int> m;
    m.InitHashTable(31);
    EXPECT_EQ(31u, m.GetHashTableSize());
    m[L"one"] = 1;
    m[L"二"] = 2;
    int v = 0;
    EXPECT_TRUE(m.Lookup(L"二", v));
    EXPECT_EQ(2, v);
    EXPECT_NE(nullptr, m.PLookup(L"one"));
    EXPECT_EQ(nullptr, m.PLookup(L"three"));
    CMapStringToString s;
    s.SetAt(L"k", L"v");
    CString out;
    EXPECT_TRUE(s.Lookup(L"k", out));
    EXPECT_EQ(L"v", out);
}

TEST(CMap, WalkOrderFollowsBucketsAndInsertion) {
    // Keys 0 and 17 share bucket 0 of 17 only if their hashes do; use the
    // walk itself to show newest-first within a bucket.
    CMap<UINT, UINT, int, int> m;
    m.InitHashTable(1);
    m[1] = 10;
    m[2] = 20;
    m[3] = 30;
    POSITION pos = m.GetStartPosition();
    std::string order;
    while (pos) {
        UINT k;
        int v;
        m.GetNextAssoc(pos, k, v);
        order += std::to_string(k);
    }
    EXPECT_EQ("321", order);
}

class CItem : public CObject {
    DECLARE_SERIAL(CItem)
public:
    CItem() = default;
    explicit CItem(int v) : m_value(v) {}
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    int m_value = 0;
};
IMPLEMENT_SERIAL(CItem, CObject, 1)

TEST(CTypedPtr, ArrayListMap) {
    CTypedPtrArray<CObArray, CItem*> arr;
    CItem a(1), b(2);
    arr.Add(&a);
    arr.Add(&b);
    EXPECT_EQ(2, arr[1]->m_value);
    CTypedPtrList<CObList, CItem*> list;
    list.AddTail(&a);
    list.AddHead(&b);
    EXPECT_EQ(2, list.GetHead()->m_value);
    POSITION pos = list.GetHeadPosition();
    list.GetNext(pos);
    EXPECT_EQ(1, list.GetNext(pos)->m_value);
    CTypedPtrMap<CMapStringToOb, CString, CItem*> map;
    map.SetAt(L"a", &a);
    CItem* found = nullptr;
    EXPECT_TRUE(map.Lookup(L"a", found));
    EXPECT_EQ(&a, found);
    CTypedPtrList<CPtrList, int*> plist;
    int x = 5;
    plist.AddTail(&x);
    EXPECT_EQ(5, *plist.GetHead());
}

TEST(CollectionArchive, DWordArrayOfTwoIsTenBytes) {
    CDWordArray a;
    a.Add(3);
    a.Add(static_cast<DWORD>(-4));
    auto bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    EXPECT_EQ(Bytes({0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0xFC, 0xFF, 0xFF, 0xFF}), bytes);
    CDWordArray back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(2, back.GetSize());
    EXPECT_EQ(3u, back[0]);
    EXPECT_EQ(static_cast<DWORD>(-4), back[1]);
}

TEST(CollectionArchive, ListOfIntsAndMapOfUints) {
    CList<UINT, UINT> ids;
    ids.AddTail(100);
    ids.AddTail(200);
    ids.AddTail(300);
    auto bytes = StoreBytes([&](CArchive& ar) { ids.Serialize(ar); });
    EXPECT_EQ(Bytes({3, 0, 100, 0, 0, 0, 200, 0, 0, 0, 0x2C, 1, 0, 0}), bytes);
    CMap<UINT, UINT, int, int> m;
    m[5] = -1;
    auto mb = StoreBytes([&](CArchive& ar) { m.Serialize(ar); });
    EXPECT_EQ(Bytes({1, 0, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), mb);
    CMap<UINT, UINT, int, int> back;
    LoadBytes(mb, [&](CArchive& ar) { back.Serialize(ar); });
    int v = 0;
    EXPECT_TRUE(back.Lookup(5, v));
    EXPECT_EQ(-1, v);
}

TEST(CollectionArchive, StringAndObjectCollectionsRoundTrip) {
    CStringArray sa;
    sa.Add(L"甲");
    sa.Add(L"");
    CStringList sl;
    sl.AddTail(L"x");
    CMapStringToString ss;
    ss[L"key"] = L"值";
    CObList ol;
    CItem i1(11), i2(22);
    ol.AddTail(&i1);
    ol.AddTail(&i2);
    ol.AddTail(&i1);
    auto bytes = StoreBytes([&](CArchive& ar) {
        sa.Serialize(ar);
        sl.Serialize(ar);
        ss.Serialize(ar);
        ol.Serialize(ar);
    });
    CStringArray sa2;
    CStringList sl2;
    CMapStringToString ss2;
    CObList ol2;
    LoadBytes(bytes, [&](CArchive& ar) {
        sa2.Serialize(ar);
        sl2.Serialize(ar);
        ss2.Serialize(ar);
        ol2.Serialize(ar);
    });
    ASSERT_EQ(2, sa2.GetSize());
    EXPECT_EQ(L"甲", sa2[0]);
    EXPECT_EQ(L"", sa2[1]);
    EXPECT_EQ(L"x", sl2.GetHead());
    CString v;
    EXPECT_TRUE(ss2.Lookup(L"key", v));
    EXPECT_EQ(L"值", v);
    ASSERT_EQ(3, ol2.GetCount());
    CItem* first = static_cast<CItem*>(ol2.GetHead());
    CItem* last = static_cast<CItem*>(ol2.GetTail());
    EXPECT_EQ(first, last);  // the repeated reference reads back as one object
    EXPECT_EQ(11, first->m_value);
    EXPECT_EQ(22, static_cast<CItem*>(ol2.GetAt(ol2.FindIndex(1)))->m_value);
    delete first;
    delete static_cast<CItem*>(ol2.GetAt(ol2.FindIndex(1)));
}

}  // namespace

namespace {

// The key and argument type pairs the library instantiates.
TEST(CMap, ReferenceAndHandleKeys) {
    CMap<HMENU, HMENU&, HANDLE, HANDLE&> menus(10);
    HMENU menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(0x1234));
    HANDLE file = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(0x88));
    menus.SetAt(menu, file);
    HANDLE found = nullptr;
    EXPECT_TRUE(menus.Lookup(menu, found));
    EXPECT_EQ(file, found);
    CMap<UINT, const UINT&, int, int> byRef;
    byRef[5u] = 6;
    EXPECT_TRUE(byRef.RemoveKey(5u));
    CMap<CString, const CString&, CString, const CString&> strings;
    strings[CString(L"a")] = L"b";
    CString v;
    EXPECT_TRUE(strings.Lookup(CString(L"a"), v));
    EXPECT_EQ(HashKey<LPCTSTR>(L"abc"), HashKey<const CString&>(CString(L"abc")));
    EXPECT_EQ(((('a' * 33u) + 'b') * 33u) + 'c', HashKey<LPCTSTR>(L"abc"));
}

}  // namespace

namespace {

TEST(CollectionArchive, CorruptCountsEndAtTheEndOfTheData) {
    // Counts far beyond the data: each load ends with endOfFile, quickly.
    std::vector<std::vector<BYTE>> inputs = {
        Bytes({0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4}),
        Bytes({0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10, 1, 2, 3, 4}),
    };
    for (const auto& bytes : inputs) {
        CDWordArray a;
        CStringArray s;
        for (int kind = 0; kind < 2; ++kind) {
            int cause = -1;  // per kind: a load that raises nothing must not inherit the cause of the last
            try {
                LoadBytes(bytes, [&](CArchive& ar) {
                    if (kind == 0)
                        a.Serialize(ar);
                    else
                        s.Serialize(ar);
                });
            } catch (CArchiveException* e) {
                cause = e->m_cause;
                e->Delete();
            } catch (CMemoryException* e) {
                cause = 100;
                e->Delete();
            }
            EXPECT_EQ(CArchiveException::endOfFile, cause) << kind;
        }
    }
}

TEST(CollectionArchive, LargeArrayRoundTrip) {
    CDWordArray a;
    for (DWORD i = 0; i < 200000; ++i) a.Add(i * 3);
    auto bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    EXPECT_EQ(6u + 4u * 200000u, bytes.size());
    CDWordArray b;
    LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
    ASSERT_EQ(200000, b.GetSize());
    EXPECT_EQ(199999u * 3, b[199999]);
}

}  // namespace
