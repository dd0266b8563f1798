// Appointment properties and property lists: values by kind, comparison,
// copying, empty slots and archives.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyImages.h"
#include "CQelPAppointmentPropertyList.h"
#include "PlannerTestDates.h"

namespace {

CList<int, int>* ImageList(std::initializer_list<int> indexes) {
    static CList<int, int> list;
    list.RemoveAll();
    for (int i : indexes) list.AddTail(i);
    return &list;
}

TEST(AppointmentProperty, ConstructorsFixTheVariantType) {
    EXPECT_EQ(VT_EMPTY, CQelPAppointmentProperty().GetVariant().vt);
    EXPECT_EQ(VT_BSTR, CQelPAppointmentProperty(CString(L"x")).GetVariant().vt);
    EXPECT_EQ(VT_DATE, CQelPAppointmentProperty(At(2024, 3, 1)).GetVariant().vt);
    EXPECT_EQ(VT_R8, CQelPAppointmentProperty(COleDateTimeSpan(0.5)).GetVariant().vt);
    EXPECT_EQ(VT_I4, CQelPAppointmentProperty(5).GetVariant().vt);
    CQelPAppointmentProperty* pBool = CQelPAppointmentProperty::FromBool(7);
    EXPECT_EQ(VT_BOOL, pBool->GetVariant().vt);
    EXPECT_EQ(VARIANT_TRUE, pBool->GetVariant().boolVal);
    EXPECT_TRUE(pBool->GetBool());
    delete pBool;
    EXPECT_FALSE(CQelPAppointmentProperty().IsValid());
    EXPECT_TRUE(CQelPAppointmentProperty(5).IsValid());
    EXPECT_TRUE(CQelPAppointmentPropertyImages().IsValid());
    EXPECT_FALSE(CQelPAppointmentBaseProperty().IsValid());
}

TEST(AppointmentProperty, ReadersConvertTheValue) {
    EXPECT_EQ(L"Review", CQelPAppointmentProperty(CString(L"Review")).GetString());
    EXPECT_EQ(42, CQelPAppointmentProperty(42).GetInt());
    EXPECT_EQ(At(2024, 3, 1, 9, 30), CQelPAppointmentProperty(At(2024, 3, 1, 9, 30)).GetDateTime());
    EXPECT_DOUBLE_EQ(0.25, CQelPAppointmentProperty(COleDateTimeSpan(0.25)).GetDateTimeSpan().m_span);
    EXPECT_TRUE(CQelPAppointmentProperty(1).GetBool());
    EXPECT_FALSE(CQelPAppointmentProperty(0).GetBool());
}

TEST(AppointmentProperty, AnInvalidDateReadsBackValid) {
    COleDateTime invalid = At(2024, 3, 1);
    invalid.SetStatus(COleDateTime::invalid);
    const COleDateTime back = CQelPAppointmentProperty(invalid).GetDateTime();
    EXPECT_EQ(COleDateTime::valid, back.GetStatus());
}

TEST(AppointmentProperty, ATextThatIsNoNumberRaisesTheOleException) {
    CQelPAppointmentProperty text(CString(L"not a number"));
    bool raised = false;
    try {
        text.GetInt();
    } catch (COleException* e) {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
}

TEST(AppointmentProperty, EqualityNeedsTheSameKindTypeAndValue) {
    const struct {
        const char* what;
        CQelPAppointmentBaseProperty* a;
        CQelPAppointmentBaseProperty* b;
        bool equal;
    } cases[] = {
        {"int 5 and int 5", new CQelPAppointmentProperty(5), new CQelPAppointmentProperty(5), true},
        {"int 5 and real 5.0", new CQelPAppointmentProperty(5), new CQelPAppointmentProperty(COleDateTimeSpan(5.0)),
         false},
        {"texts by case", new CQelPAppointmentProperty(CString(L"a")), new CQelPAppointmentProperty(CString(L"A")),
         false},
        {"images 1,2 and 1,2", new CQelPAppointmentPropertyImages(*ImageList({1, 2})),
         new CQelPAppointmentPropertyImages(*ImageList({1, 2})), true},
        {"images 1,2 and 2,1", new CQelPAppointmentPropertyImages(*ImageList({1, 2})),
         new CQelPAppointmentPropertyImages(*ImageList({2, 1})), false},
        {"images 1,2 and 1", new CQelPAppointmentPropertyImages(*ImageList({1, 2})),
         new CQelPAppointmentPropertyImages(*ImageList({1})), false},
        {"value and images", new CQelPAppointmentProperty(1), new CQelPAppointmentPropertyImages(*ImageList({1})),
         false},
        {"two base properties", new CQelPAppointmentBaseProperty, new CQelPAppointmentBaseProperty, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.equal, c.a->IsEqual(*c.b) != FALSE) << c.what;
        EXPECT_EQ(!c.equal, c.a->IsNotEqual(*c.b) != FALSE) << c.what;
        EXPECT_TRUE(c.a->IsEqual(*c.a)) << c.what << ": itself";
        delete c.a;
        delete c.b;
    }
}

TEST(AppointmentProperty, CopyFromTakesOnlyItsOwnKind) {
    CQelPAppointmentProperty value(3);
    CQelPAppointmentPropertyImages images(*ImageList({4, 5}));
    value.CopyFrom(images);
    images.CopyFrom(value);
    EXPECT_EQ(3, value.GetInt());
    CList<int, int> read;
    read.AddTail(99);
    images.GetImages(read);
    ASSERT_EQ(2, read.GetCount());
    EXPECT_EQ(4, read.GetHead());
    EXPECT_EQ(5, read.GetTail());

    CQelPAppointmentProperty other(CString(L"moved"));
    value.CopyFrom(other);
    EXPECT_EQ(L"moved", value.GetString());
}

TEST(AppointmentPropertyList, AddRefusesAnIdAlreadyHeld) {
    CQelPAppointmentPropertyList list;
    EXPECT_TRUE(list.Add(2, new CQelPAppointmentProperty(1)));
    CQelPAppointmentProperty* pSecond = new CQelPAppointmentProperty(2);
    EXPECT_FALSE(list.Add(2, pSecond));
    EXPECT_EQ(1, static_cast<const CQelPAppointmentProperty*>(list.Get(2))->GetInt());
    delete pSecond;  // the caller still owns it
    EXPECT_TRUE(list.Has(2));
    EXPECT_FALSE(list.Has(3));
    EXPECT_EQ(nullptr, list.Get(3));
}

TEST(AppointmentPropertyList, EqualityIgnoresInsertionOrder) {
    CQelPAppointmentPropertyList a, b, shorter;
    a.Add(1, new CQelPAppointmentProperty(10));
    a.Add(6, new CQelPAppointmentPropertyImages(*ImageList({1, 2})));
    b.Add(6, new CQelPAppointmentPropertyImages(*ImageList({1, 2})));
    b.Add(1, new CQelPAppointmentProperty(10));
    shorter.Add(1, new CQelPAppointmentProperty(10));
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_TRUE(a.IsEqual(a));
    EXPECT_FALSE(a.IsEqual(shorter));
    EXPECT_TRUE(a.IsNotEqual(shorter));
    static_cast<CQelPAppointmentProperty*>(b.Get(1))->CopyFrom(CQelPAppointmentProperty(11));
    EXPECT_FALSE(a.IsEqual(b));
}

// A slot that a look-up made is no property: it changes no count, no
// comparison, no copy and no archive.
TEST(AppointmentPropertyList, AnEmptySlotCountsAsAbsent) {
    CQelPAppointmentPropertyList list, other;
    list.Add(1, new CQelPAppointmentProperty(10));
    other.Add(1, new CQelPAppointmentProperty(10));
    EXPECT_EQ(nullptr, list.GetAt(5));
    EXPECT_EQ(1, list.GetCount());
    EXPECT_FALSE(list.Has(5));
    EXPECT_TRUE(list.IsEqual(other));
    EXPECT_TRUE(other.IsEqual(list));
    EXPECT_TRUE(list.Add(5, new CQelPAppointmentProperty(5)));
    EXPECT_EQ(2, list.GetCount());

    CQelPAppointmentPropertyList withSlot;
    withSlot.GetAt(9);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { withSlot.Serialize(ar); });
    EXPECT_EQ(Bytes({0, 0, 0, 0}), bytes);
    CQelPAppointmentPropertyList copy;
    copy.CopyFrom(withSlot);
    EXPECT_EQ(0, copy.GetCount());
}

TEST(AppointmentPropertyList, CopyFromMakesIndependentCopies) {
    CQelPAppointmentPropertyList source, copy;
    source.Add(2, new CQelPAppointmentProperty(CString(L"Review")));
    source.Add(6, new CQelPAppointmentPropertyImages(*ImageList({3, 1})));
    copy.Add(7, new CQelPAppointmentProperty(1));
    copy.CopyFrom(source);
    EXPECT_FALSE(copy.Has(7));
    EXPECT_TRUE(copy.IsEqual(source));
    EXPECT_NE(source.Get(2), copy.Get(2));
    EXPECT_STREQ("CQelPAppointmentPropertyImages", copy.Get(6)->GetRuntimeClass()->m_lpszClassName);
}

// Count, then for each property its id and the property as an object; a value
// property is its variant type and value.
TEST(AppointmentPropertyList, ArchiveOfOneIntegerProperty) {
    CQelPAppointmentPropertyList list;
    list.Add(3, new CQelPAppointmentProperty(0x11223344));
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    std::vector<BYTE> expected = Bytes({1, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 1, 0, 24, 0});
    const char* name = "CQelPAppointmentProperty";
    expected.insert(expected.end(), name, name + 24);
    for (int b : std::initializer_list<int>{VT_I4, 0, 0x44, 0x33, 0x22, 0x11}) expected.push_back(static_cast<BYTE>(b));
    EXPECT_EQ(expected, bytes);
}

TEST(AppointmentPropertyList, ArchiveRoundTripOfTheEightAppointmentIds) {
    CQelPAppointmentPropertyList list;
    list.Add(0, new CQelPAppointmentProperty(At(2024, 3, 1, 9)));
    list.Add(1, new CQelPAppointmentProperty(At(2024, 3, 1, 10)));
    list.Add(2, new CQelPAppointmentProperty(CString(L"Review 评审")));
    list.Add(3, new CQelPAppointmentProperty(0x0000FF));
    list.Add(4, new CQelPAppointmentProperty(static_cast<int>(0xFF000000)));
    list.Add(5, new CQelPAppointmentProperty(0x00FF00));
    list.Add(6, new CQelPAppointmentPropertyImages(*ImageList({3, 1})));
    list.Add(7, CQelPAppointmentProperty::FromBool(TRUE));
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    CQelPAppointmentPropertyList back;
    back.Add(42, new CQelPAppointmentProperty(1));  // loading replaces what was there
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(8, back.GetCount());
    EXPECT_FALSE(back.Has(42));
    EXPECT_EQ(At(2024, 3, 1, 9), static_cast<const CQelPAppointmentProperty*>(back.Get(0))->GetDateTime());
    EXPECT_EQ(L"Review 评审", static_cast<const CQelPAppointmentProperty*>(back.Get(2))->GetString());
    EXPECT_EQ(static_cast<int>(0xFF000000), static_cast<const CQelPAppointmentProperty*>(back.Get(4))->GetInt());
    EXPECT_TRUE(static_cast<const CQelPAppointmentProperty*>(back.Get(7))->GetBool());
    CList<int, int> images;
    static_cast<const CQelPAppointmentPropertyImages*>(back.Get(6))->GetImages(images);
    ASSERT_EQ(2, images.GetCount());
    EXPECT_EQ(3, images.GetHead());
    EXPECT_EQ(1, images.GetTail());
}

// A stored list that names one id twice loads as the later property under
// the id, as storing it again would.
TEST(AppointmentPropertyList, AnIdReadTwiceKeepsTheLaterProperty) {
    CQelPAppointmentPropertyList list;
    list.Add(3, new CQelPAppointmentProperty(0x33));
    list.Add(4, new CQelPAppointmentProperty(0x44));
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    // Count, the first id and its property (a new class: tag, schema, name,
    // then the variant: 36 bytes), then the second id.
    const size_t firstId = 4, secondId = 4 + 4 + 36;
    ASSERT_GT(bytes.size(), secondId + 4);
    const DWORD first = bytes[firstId];
    const DWORD second = bytes[secondId];
    ASSERT_NE(first, second);
    bytes[secondId] = static_cast<BYTE>(first);
    CQelPAppointmentPropertyList back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(1, back.GetCount());
    ASSERT_TRUE(back.Has(first));
    EXPECT_EQ(second == 3 ? 0x33 : 0x44, static_cast<const CQelPAppointmentProperty*>(back.Get(first))->GetInt());
}

// A text value that cannot be copied for want of memory raises the OLE
// exception for E_OUTOFMEMORY.
TEST(AppointmentProperty, NoMemoryForATextRaisesTheOleException) {
    struct FailingAllocator {
        static BSTR WINAPI NoMemory(const OLECHAR*, UINT) { return NULL; }
        FailingAllocator() : saved(CQelPAppointmentProperty::s_pfnAllocString) {
            CQelPAppointmentProperty::s_pfnAllocString = NoMemory;
        }
        ~FailingAllocator() { CQelPAppointmentProperty::s_pfnAllocString = saved; }
        BSTR(WINAPI* saved)(const OLECHAR*, UINT);
    } failing;
    SCODE code = S_OK;
    try {
        CQelPAppointmentProperty text(CString(L"Review"));
    } catch (COleException* e) {
        code = e->m_sc;
        e->Delete();
    } catch (CException* e) {
        e->Delete();
        ADD_FAILURE() << "another exception than the OLE exception";
    }
    EXPECT_EQ(E_OUTOFMEMORY, code);
}

// Loading an images property appends the indexes it reads to those it holds;
// a property read through the object protocol starts empty and so holds
// exactly what was stored.
TEST(AppointmentPropertyImages, LoadingAppendsToTheList) {
    CQelPAppointmentPropertyImages stored(*ImageList({7, 8}));
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
    EXPECT_EQ(Bytes({2, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0}), bytes);
    CQelPAppointmentPropertyImages loaded(*ImageList({1, 2, 3}));
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(loaded.IsEqual(CQelPAppointmentPropertyImages(*ImageList({1, 2, 3, 7, 8}))));

    std::vector<BYTE> object = StoreBytes([&](CArchive& ar) { ar.WriteObject(&stored); });
    CObject* pRead = NULL;
    LoadBytes(object, [&](CArchive& ar) { pRead = ar.ReadObject(RUNTIME_CLASS(CQelPAppointmentPropertyImages)); });
    ASSERT_NE(nullptr, pRead);
    EXPECT_TRUE(static_cast<CQelPAppointmentPropertyImages*>(pRead)->IsEqual(stored));
    delete pRead;
}

}  // namespace
