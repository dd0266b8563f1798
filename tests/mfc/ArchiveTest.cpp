// CArchive: scalars, counts, strings and object graphs, byte for byte, and
// the errors of loading bad or truncated data.
#include <afx.h>

#include <gtest/gtest.h>
#include <string>

#include "ArchiveBytes.h"

namespace {

int g_liveNodes = 0;

// A node with a value and an owned child (written as an object reference).
class CGraphNode : public CObject {
    DECLARE_SERIAL(CGraphNode)
public:
    CGraphNode() { ++g_liveNodes; }
    explicit CGraphNode(int v, CGraphNode* child = nullptr) : m_value(v), m_pChild(child) { ++g_liveNodes; }
    ~CGraphNode() override {
        delete m_pChild;
        --g_liveNodes;
    }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_value;
            ar << m_pChild;
        } else {
            ar >> m_value;
            CObject* p = ar.ReadObject(RUNTIME_CLASS(CGraphNode));
            m_pChild = static_cast<CGraphNode*>(p);
        }
    }
    int m_value = 0;
    CGraphNode* m_pChild = nullptr;
};
IMPLEMENT_SERIAL(CGraphNode, CObject, 1)

// A plain value class for graphs without ownership.
class CLeaf : public CObject {
    DECLARE_SERIAL(CLeaf)
public:
    CLeaf() = default;
    explicit CLeaf(int v) : m_value(v) {}
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    int m_value = 0;
};
IMPLEMENT_SERIAL(CLeaf, CObject, 1)

// Schema 2 that also reads schema 1 (without the second field).
class CVersioned : public CObject {
    DECLARE_SERIAL(CVersioned)
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_a << m_b;
        } else {
            m_schemaRead = ar.GetObjectSchema();
            ar >> m_a;
            if (m_schemaRead >= 2) ar >> m_b;
        }
    }
    LONG m_a = 0, m_b = 0;
    UINT m_schemaRead = 0;
};
IMPLEMENT_SERIAL(CVersioned, CObject, VERSIONABLE_SCHEMA | 2)

// Catches the archive exception of fn and answers its cause (-1: none raised).
int ArchiveCause(const std::function<void()>& fn) {
    try {
        fn();
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

TEST(CArchive, ScalarsAreLittleEndian) {
    auto bytes = StoreBytes([](CArchive& ar) {
        ar << BYTE(1) << WORD(0x0203) << DWORD(0x04050607) << LONG(-2) << 1.0 << int(5) << true << L'A';
        ar << CRect(1, 2, 3, 4);
    });
    auto expected = Bytes({1, 3, 2, 7,    6, 5, 4, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 5, 0,
                           0, 0, 1, 0x41, 0, 1, 0, 0,    0,    2,    0,    0, 0, 3, 0, 0, 0, 4,    0,    0, 0});
    EXPECT_EQ(expected, bytes);
    LoadBytes(bytes, [](CArchive& ar) {
        BYTE b;
        WORD w;
        DWORD d;
        LONG l;
        double f;
        int i;
        bool t;
        wchar_t c;
        CRect r;
        ar >> b >> w >> d >> l >> f >> i >> t >> c >> r;
        EXPECT_EQ(0x0203, w);
        EXPECT_EQ(0x04050607u, d);
        EXPECT_EQ(-2, l);
        EXPECT_EQ(1.0, f);
        EXPECT_TRUE(t);
        EXPECT_EQ(L'A', c);
        EXPECT_EQ(CRect(1, 2, 3, 4), r);
    });
}

TEST(CArchive, CountsUseTheShortFormBelow0xFFFF) {
    struct Case {
        DWORD_PTR count;
        std::vector<BYTE> bytes;
    } cases[] = {
        {0, Bytes({0, 0})},
        {0xFFFE, Bytes({0xFE, 0xFF})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0})},
        {0x12345, Bytes({0xFF, 0xFF, 0x45, 0x23, 1, 0})},
    };
    for (const auto& c : cases) {
        auto bytes = StoreBytes([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(c.bytes, bytes) << c.count;
        LoadBytes(bytes, [&](CArchive& ar) { EXPECT_EQ(c.count, ar.ReadCount()); });
    }
}

TEST(CArchive, StringLengthPrefixes) {
    struct Case {
        int length;
        std::vector<BYTE> prefix;
    } cases[] = {
        {0, Bytes({0xFF, 0xFE, 0xFF, 0x00})},
        {254, Bytes({0xFF, 0xFE, 0xFF, 0xFE})},
        {300, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01})},
        {0xFFFD, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF})},
        {70000, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        CString s;
        for (int i = 0; i < c.length; ++i) s += static_cast<wchar_t>(0x4E00 + i % 300);
        auto bytes = StoreBytes([&](CArchive& ar) { ar << s; });
        ASSERT_EQ(c.prefix.size() + 2u * c.length, bytes.size()) << c.length;
        EXPECT_EQ(c.prefix, std::vector<BYTE>(bytes.begin(), bytes.begin() + c.prefix.size())) << c.length;
        if (c.length > 0) {
            EXPECT_EQ(0x00, bytes[c.prefix.size()]);
            EXPECT_EQ(0x4E, bytes[c.prefix.size() + 1]);
        }
        CString back;
        LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
        EXPECT_TRUE(back == s) << c.length;
    }
}

TEST(CArchive, NarrowStringsAndTheirConversion) {
    CStringA narrow("abc");
    EXPECT_EQ(Bytes({3, 'a', 'b', 'c'}), StoreBytes([&](CArchive& ar) { ar << narrow; }));
    // A narrow archived string read into a wide one converts from CP936.
    CString wide;
    LoadBytes(Bytes({4, 0xD6, 0xD0, 0xCE, 0xC4}), [&](CArchive& ar) { ar >> wide; });
    EXPECT_EQ(L"中文", wide);
    CStringA back;
    LoadBytes(StoreBytes([](CArchive& ar) { ar << CString(L"中文"); }), [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ("\xD6\xD0\xCE\xC4", back);
}

TEST(CArchive, ObjectGraphBytes) {
    CLeaf a(1), b(2);
    auto bytes = StoreBytes([&](CArchive& ar) {
        ar << &a;  // new class, object index 2
        ar << &b;  // class index tag 0x8001, object index 3
        ar << &a;  // back-reference to object 2
        ar << static_cast<CObject*>(nullptr);
    });
    auto expected = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'L', 'e',  'a',  'f',  1,   0,
                           0,    0,    0x01, 0x80, 2,    0,    0,   0,   0x02, 0x00, 0x00, 0x00});
    EXPECT_EQ(expected, bytes);
    LoadBytes(bytes, [](CArchive& ar) {
        CObject *p1, *p2, *p3, *p4;
        ar >> p1 >> p2 >> p3 >> p4;
        ASSERT_NE(nullptr, p1);
        EXPECT_TRUE(p1->IsKindOf(RUNTIME_CLASS(CLeaf)));
        EXPECT_EQ(1, static_cast<CLeaf*>(p1)->m_value);
        EXPECT_EQ(2, static_cast<CLeaf*>(p2)->m_value);
        EXPECT_EQ(p1, p3);
        EXPECT_EQ(nullptr, p4);
        delete p1;
        delete p2;
    });
}

TEST(CArchive, NestedObjectsRoundTrip) {
    g_liveNodes = 0;
    {
        CGraphNode root(1, new CGraphNode(2, new CGraphNode(3)));
        auto bytes = StoreBytes([&](CArchive& ar) { ar << &root; });
        CGraphNode* back = nullptr;
        LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
        ASSERT_NE(nullptr, back);
        EXPECT_EQ(1, back->m_value);
        ASSERT_NE(nullptr, back->m_pChild);
        EXPECT_EQ(3, back->m_pChild->m_pChild->m_value);
        EXPECT_EQ(nullptr, back->m_pChild->m_pChild->m_pChild);
        delete back;
    }
    EXPECT_EQ(0, g_liveNodes);
}

TEST(CArchive, TruncatedArchiveRaisesEndOfFileAndLeaksNothing) {
    g_liveNodes = 0;
    std::vector<BYTE> bytes;
    {
        CGraphNode root(1, new CGraphNode(2, new CGraphNode(3)));
        bytes = StoreBytes([&](CArchive& ar) { ar << &root; });
    }
    ASSERT_EQ(0, g_liveNodes);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<BYTE> part(bytes.begin(), bytes.begin() + cut);
        int cause = ArchiveCause([&] {
            LoadBytes(part, [](CArchive& ar) {
                CObject* p = nullptr;
                ar >> p;
                delete p;
            });
        });
        EXPECT_EQ(CArchiveException::endOfFile, cause) << "cut at " << cut;
        EXPECT_EQ(0, g_liveNodes) << "cut at " << cut;
    }
}

TEST(CArchive, BadDataRaisesTheMatchingCause) {
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        int cause;
    } cases[] = {
        {"unknown class", Bytes({0xFF, 0xFF, 1, 0, 4, 0, 'N', 'o', 'p', 'e'}), CArchiveException::badClass},
        {"name too long", Bytes({0xFF, 0xFF, 1, 0, 0xFF, 0}), CArchiveException::badClass},
        {"wrong schema", Bytes({0xFF, 0xFF, 7, 0, 5, 0, 'C', 'L', 'e', 'a', 'f'}), CArchiveException::badSchema},
        {"object index never written", Bytes({0x05, 0x00}), CArchiveException::badIndex},
        {"class index never written", Bytes({0x03, 0x80}), CArchiveException::badIndex},
        {"class index 0", Bytes({0x00, 0x80}), CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        int cause = ArchiveCause([&] {
            LoadBytes(c.bytes, [](CArchive& ar) {
                CObject* p = nullptr;
                ar >> p;
                delete p;
            });
        });
        EXPECT_EQ(c.cause, cause) << c.what;
    }
}

TEST(CArchive, ReferenceOfTheWrongKindIsRejected) {
    // A leaf (class 1, object 2), then "class index 2" (an object) and then
    // "object 1" (a class): neither may be taken for the other.
    auto leaf = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'L', 'e', 'a', 'f', 1, 0, 0, 0});
    for (auto tail : {Bytes({0x02, 0x80}), Bytes({0x01, 0x00})}) {
        auto bytes = leaf;
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        CObject* first = nullptr;
        int cause = ArchiveCause([&] {
            LoadBytes(bytes, [&](CArchive& ar) {
                ar >> first;
                CObject* second = nullptr;
                ar >> second;
            });
        });
        EXPECT_EQ(CArchiveException::badIndex, cause);
        delete first;
    }
}

TEST(CArchive, ReadObjectOfAnotherClassIsBadClass) {
    CLeaf leaf(5);
    auto bytes = StoreBytes([&](CArchive& ar) { ar << &leaf; });
    int cause =
        ArchiveCause([&] { LoadBytes(bytes, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CGraphNode)); }); });
    EXPECT_EQ(CArchiveException::badClass, cause);
}

TEST(CArchive, VersionableSchemas) {
    CVersioned v;
    v.m_a = 10;
    v.m_b = 20;
    auto bytes = StoreBytes([&](CArchive& ar) { ar << &v; });
    // The schema word holds 2 without the versionable flag.
    EXPECT_EQ(Bytes({0xFF, 0xFF, 0x02, 0x00, 0x0A, 0x00}), std::vector<BYTE>(bytes.begin(), bytes.begin() + 6));
    CVersioned* back = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(2u, back->m_schemaRead);
    EXPECT_EQ(20, back->m_b);
    delete back;
    // An older archive of schema 1 without the second field, twice (the second
    // object uses the class index and keeps the schema read with the class).
    auto old = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, 'C', 'V',  'e',  'r', 's', 'i', 'o',
                      'n',  'e',  'd',  7,    0,    0,    0,   0x01, 0x80, 8,   0,   0,   0});
    CVersioned *o1 = nullptr, *o2 = nullptr;
    LoadBytes(old, [&](CArchive& ar) { ar >> o1 >> o2; });
    ASSERT_NE(nullptr, o2);
    EXPECT_EQ(1u, o1->m_schemaRead);
    EXPECT_EQ(1u, o2->m_schemaRead);
    EXPECT_EQ(8, o2->m_a);
    delete o1;
    delete o2;
}

TEST(CArchive, BigIndexesUseTheLongForm) {
    const int n = 33000;
    CObArray objects;
    for (int i = 0; i < n; ++i) objects.Add(new CLeaf(i));
    auto bytes = StoreBytes([&](CArchive& ar) {
        for (int i = 0; i < n; ++i) ar << objects[i];
        ar << objects[n - 1];
    });
    // Class 1, objects 2 .. n+1: the last one is 33001 = 0x80E9.
    EXPECT_EQ(Bytes({0xFF, 0x7F, 0xE9, 0x80, 0x00, 0x00}), std::vector<BYTE>(bytes.end() - 6, bytes.end()));
    LoadBytes(bytes, [&](CArchive& ar) {
        std::vector<CObject*> back(n);
        for (int i = 0; i < n; ++i) ar >> back[i];
        CObject* again = nullptr;
        ar >> again;
        EXPECT_EQ(back[n - 1], again);
        EXPECT_EQ(n - 1, static_cast<CLeaf*>(again)->m_value);
        for (CObject* p : back) delete p;
    });
    for (int i = 0; i < n; ++i) delete objects[i];
}

TEST(CArchive, BigClassIndexesUseTheLongFormWithTheClassFlag) {
    const int n = 33000;
    CObArray objects;
    for (int i = 0; i < n; ++i) objects.Add(new CLeaf(i));
    CGraphNode first(5), second(6);
    auto bytes = StoreBytes([&](CArchive& ar) {
        for (int i = 0; i < n; ++i) ar << objects[i];
        ar << &first << &second;
    });
    // CLeaf 1, its objects 2 .. n+1, CGraphNode 33002 = 0x80EA: the second
    // node names its class by index, escaped and flagged, then its value 6
    // and a NULL child.
    EXPECT_EQ(Bytes({0xFF, 0x7F, 0xEA, 0x80, 0x00, 0x80, 6, 0, 0, 0, 0, 0}),
              std::vector<BYTE>(bytes.end() - 12, bytes.end()));
    LoadBytes(bytes, [&](CArchive& ar) {
        std::vector<CObject*> back(n);
        for (int i = 0; i < n; ++i) ar >> back[i];
        CObject* nodes[2] = {};
        ar >> nodes[0] >> nodes[1];
        for (int k = 0; k < 2; ++k) {
            ASSERT_NE(nullptr, nodes[k]);
            ASSERT_TRUE(nodes[k]->IsKindOf(RUNTIME_CLASS(CGraphNode)));
            EXPECT_EQ(5 + k, static_cast<CGraphNode*>(nodes[k])->m_value);
            delete nodes[k];
        }
        for (CObject* p : back) delete p;
    });
    for (int i = 0; i < n; ++i) delete objects[i];
}

TEST(CArchive, WrongDirectionRaises) {
    EXPECT_EQ(CArchiveException::readOnly, ArchiveCause([] {
                  LoadBytes(Bytes({1, 2}), [](CArchive& ar) { ar << WORD(1); });
              }));
    EXPECT_EQ(CArchiveException::writeOnly, ArchiveCause([] {
                  StoreBytes([](CArchive& ar) {
                      WORD w;
                      ar >> w;
                  });
              }));
}

TEST(CArchive, ClosingALoadingArchiveGivesBackUnreadBytes) {
    CMemFile file;
    for (int round = 0; round < 2; ++round) {
        CArchive ar(&file, CArchive::store);
        ar << CString(round == 0 ? L"first" : L"second") << DWORD(round);
        ar.Close();
    }
    file.SeekToBegin();
    for (int round = 0; round < 2; ++round) {
        CArchive ar(&file, CArchive::load);
        CString s;
        DWORD d;
        ar >> s >> d;
        ar.Close();
        EXPECT_EQ(round == 0 ? L"first" : L"second", s);
        EXPECT_EQ(static_cast<DWORD>(round), d);
    }
    EXPECT_EQ(file.GetLength(), file.GetPosition());
}

TEST(CArchive, LargeWritesPassTheBuffer) {
    std::vector<BYTE> big(10000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<BYTE>(i * 7);
    auto bytes = StoreBytes([&](CArchive& ar) {
        ar << BYTE(9);
        ar.Write(big.data(), static_cast<UINT>(big.size()));
        ar << BYTE(8);
    });
    ASSERT_EQ(10002u, bytes.size());
    LoadBytes(bytes, [&](CArchive& ar) {
        BYTE first, last;
        std::vector<BYTE> back(big.size());
        ar >> first;
        ar.EnsureRead(back.data(), static_cast<UINT>(back.size()));
        ar >> last;
        EXPECT_EQ(9, first);
        EXPECT_EQ(big, back);
        EXPECT_EQ(8, last);
        BYTE more[4];
        EXPECT_EQ(0u, ar.Read(more, 4));
    });
}

}  // namespace
