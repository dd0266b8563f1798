// The appointment's archive: the planner data block of the clipboard and of
// drag and drop (a count, then each appointment as an object), the resource
// id's version rule, and a series with its exceptions stored and loaded.
#include <afxdisp.h>

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "AppRegistryScope.h"
#include "ArchiveBytes.h"
#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentPropertyList.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPRecurrence.h"
#include "CQelPRecurrenceRuleWeekly.h"
#include "CQelPRegistry.h"
#include "CQelPWorkspace.h"
#include "PlannerTestSeries.h"
#include "TestWindow.h"

namespace {

// The planner data block of some appointments.
std::vector<BYTE> StoreBlock(std::initializer_list<const CQelPAppointment*> appointments) {
    return StoreBytes([&](CArchive& ar) {
        ar.WriteCount(appointments.size());
        for (const CQelPAppointment* p : appointments) ar.WriteObject(p);
    });
}

// The appointments of a block (the caller owns them).
std::vector<CQelPAppointment*> LoadBlock(const std::vector<BYTE>& bytes) {
    std::vector<CQelPAppointment*> out;
    LoadBytes(bytes, [&](CArchive& ar) {
        const DWORD_PTR count = ar.ReadCount();
        for (DWORD_PTR i = 0; i < count; i++)
            out.push_back(static_cast<CQelPAppointment*>(ar.ReadObject(RUNTIME_CLASS(CQelPAppointment))));
    });
    return out;
}

TEST(AppointmentArchive, OneAppointmentBlockByteForByte) {
    CQelPAppointment app(At(2024, 3, 1, 9), At(2024, 3, 1, 10), L"Ab");
    CList<int, int> images;
    images.AddTail(3);
    app.SetImages(images);
    app.SetResourceID(5);
    std::vector<BYTE> expected = Bytes({0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x10, 0x00});
    const char* name = "CQelPAppointment";
    expected.insert(expected.end(), name, name + 16);
    AppendArchiveDate(expected, At(2024, 3, 1, 9));
    AppendArchiveDate(expected, At(2024, 3, 1, 10));
    for (int b : std::initializer_list<int>{0xFF, 0xFE, 0xFF, 0x02, 'A', 0, 'b', 0})
        expected.push_back(static_cast<BYTE>(b));  // "Ab", UTF-16
    AppendArchiveInt(expected, 0);                 // all-day
    AppendArchiveInt(expected, 0xFF000000);        // three colours not set
    AppendArchiveInt(expected, 0xFF000000);
    AppendArchiveInt(expected, 0xFF000000);
    AppendArchiveInt(expected, 0);                                  // not recurring
    AppendArchiveInt(expected, 5);                                  // resource id
    for (int b : {1, 0}) expected.push_back(static_cast<BYTE>(b));  // one image
    AppendArchiveInt(expected, 3);
    EXPECT_EQ(expected, StoreBlock({&app}));
}

// A workspace whose stored state has a given version, read while it loads.
class VersionedWorkspace : public CQelPWorkspace {
public:
    std::function<void()> whileLoading;

protected:
    void LoadCustomState() override {
        if (whileLoading) whileLoading();
    }
};

// Stores a version key of the workspace section in the scope's registry.
void StoreStateVersion(int major, int minor) {
    CQelPWorkspace writer;
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    ASSERT_TRUE(reg->CreateKey(writer.GetRegSectionPath(L"QelControlBarVersion")));
    ASSERT_TRUE(reg->WriteInt(L"Major", major));
    ASSERT_TRUE(reg->WriteInt(L"Minor", minor));
}

// The resource id is read without a workspace, before a state was read (data
// version -1) and from states of 0xA0000 on; only an older stored state skips
// it, and its blocks carry none.
TEST(AppointmentArchive, TheResourceIdIsReadUnlessTheStoredStateIsOlder) {
    CQelPAppointment app(At(2024, 3, 1, 9), At(2024, 3, 1, 10), L"");
    CList<int, int> images;
    images.AddTail(3);
    images.AddTail(1);
    app.SetImages(images);
    app.SetResourceID(5);
    const std::vector<BYTE> current = StoreBlock({&app});
    std::vector<BYTE> older = current;
    const size_t resourceAt = current.size() - 2 - 8 - 4;
    older.erase(older.begin() + resourceAt, older.begin() + resourceAt + 4);

    auto loadOne = [](const std::vector<BYTE>& bytes, UINT& resource, INT_PTR& imageCount) {
        std::vector<CQelPAppointment*> back = LoadBlock(bytes);
        ASSERT_EQ(1u, back.size());
        resource = back[0]->GetResourceID();
        imageCount = back[0]->GetImages().GetCount();
        delete back[0];
    };
    UINT resource = 0;
    INT_PTR imageCount = 0;
    ASSERT_EQ(nullptr, GetWorkspace());
    loadOne(current, resource, imageCount);
    EXPECT_EQ(5u, resource) << "without a workspace";
    EXPECT_EQ(2, imageCount);
    {
        CQelPWorkspace fresh;
        ASSERT_EQ(-1, fresh.GetDataVersion());
        loadOne(current, resource, imageCount);
        EXPECT_EQ(5u, resource) << "before any state was read";
        EXPECT_EQ(2, imageCount);
    }
    const struct {
        int major, minor;
        const std::vector<BYTE>* block;
        UINT resource;
    } cases[] = {{6, 5, &older, 0}, {10, 0, &current, 5}, {25, 10, &current, 5}};
    // The registry scope needs an application object; this program has none.
    MainWindowScope application(nullptr);
    for (const auto& c : cases) {
        AppRegistryScope scope(L"plannerversion");
        StoreStateVersion(c.major, c.minor);
        VersionedWorkspace ws;
        UINT read = 99;
        INT_PTR readImages = 0;
        ws.whileLoading = [&] { loadOne(*c.block, read, readImages); };
        ASSERT_TRUE(ws.LoadState());
        EXPECT_EQ(c.resource, read) << c.major << "." << c.minor;
        EXPECT_EQ(2, readImages) << c.major << "." << c.minor;
    }
}

TEST(AppointmentArchive, ALoadedMasterWaitsForItsStorageToGiveItAnId) {
    std::unique_ptr<CQelPAppointment> master(NewDailyMaster(At(2024, 3, 4), 9, 10, 7));
    std::vector<CQelPAppointment*> back = LoadBlock(StoreBlock({master.get()}));
    ASSERT_EQ(1u, back.size());
    EXPECT_TRUE(back[0]->IsRecurrence());
    EXPECT_EQ(0u, back[0]->GetRecurrenceID());
    ASSERT_NE(nullptr, back[0]->GetRecurrence());
    EXPECT_EQ(back[0], back[0]->GetRecurrence()->GetMaster());
    EXPECT_EQ(At(2024, 3, 4, 9), back[0]->GetStart());
    delete back[0];
}

TEST(AppointmentArchive, ATruncatedBlockRaisesTheArchiveException) {
    CQelPAppointment app(At(2024, 3, 1, 9), At(2024, 3, 1, 10), L"Review");
    std::vector<BYTE> bytes = StoreBlock({&app});
    bytes.resize(bytes.size() - 3);
    bool raised = false;
    try {
        for (CQelPAppointment* p : LoadBlock(bytes)) delete p;
    } catch (CArchiveException* e) {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
}

// A weekly series (Monday and Wednesday every second week from Monday 1
// January 2024, six occurrences, 09:00-10:00) whose 3 January is deleted and
// whose 15 January moved to 14:00 with a new text; an occurrence of 17
// January changed on its own; and a plain appointment with images and a
// resource.
class SeriesBlock : public ::testing::Test {
protected:
    void SetUp() override {
        CQelPRecurrenceRuleWeekly rule;
        rule.SetDays(1 | 4);
        rule.SetSpan(2);
        rule.SetLimitType(QelRuleLimitCount);
        rule.SetLimitCount(6);
        rule.SetDateStart(At(2024, 1, 1));
        rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
        rule.SetTimeFinish(COleDateTimeSpan(0, 10, 0, 0));
        CQelPRecurrence* pRecurrence = new CQelPRecurrence;
        pRecurrence->SetRule(&rule);
        master_ = new CQelPAppointment(At(2024, 1, 1), At(2024, 1, 1), L"Sync");
        master_->SetRecurrence(pRecurrence);
        storage_.Add(master_);

        CQelPAppointmentPropertyList none, moved;
        pRecurrence->SetException(At(2024, 1, 3), none, TRUE);
        CQelPAppointment changed(At(2024, 1, 15, 14), At(2024, 1, 15, 15), L"Moved");
        changed.GetProperties(moved);
        pRecurrence->SetException(At(2024, 1, 15), moved, FALSE);

        occurrence_.reset(pRecurrence->CreateClone(At(2024, 1, 17)));
        CQelPAppointmentPropertyList text;
        text.Add(QelAppointmentPropDescription, new CQelPAppointmentProperty(CString(L"Changed")));
        occurrence_->SetProperties(text);

        plain_.reset(new CQelPAppointment(At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"Plain"));
        CList<int, int> images;
        images.AddTail(3);
        images.AddTail(1);
        plain_->SetImages(images);
        plain_->SetResourceID(5);
    }

    CQelPAppointmentStorage storage_;
    CQelPAppointment* master_ = nullptr;  // owned by the storage
    std::unique_ptr<CQelPAppointment> occurrence_;
    std::unique_ptr<CQelPAppointment> plain_;
};

TEST_F(SeriesBlock, StoredLoadedAndStoredAgainGivesTheSameBytes) {
    ASSERT_EQ(1u, master_->GetRecurrenceID());
    ASSERT_TRUE(occurrence_->IsRecurrenceException());
    const std::vector<BYTE> first = StoreBlock({master_, occurrence_.get(), plain_.get()});

    std::vector<CQelPAppointment*> back = LoadBlock(first);
    ASSERT_EQ(3u, back.size());
    std::unique_ptr<CQelPAppointment> loadedOccurrence(back[1]);
    CQelPAppointmentStorage fresh;
    ASSERT_TRUE(fresh.Add(back[0]));
    ASSERT_TRUE(fresh.Add(back[2]));
    EXPECT_EQ(1u, back[0]->GetRecurrenceID());

    // What was loaded is what the description above says.
    CQelPRecurrence* pRecurrence = back[0]->GetRecurrence();
    ASSERT_NE(nullptr, pRecurrence);
    auto* pRule = DYNAMIC_DOWNCAST(CQelPRecurrenceRuleWeekly, pRecurrence->GetRule());
    ASSERT_NE(nullptr, pRule);
    EXPECT_EQ(5u, pRule->GetDays());
    EXPECT_EQ(2, pRule->GetSpan());
    EXPECT_EQ(6, pRule->GetLimitCount());
    EXPECT_EQ(2, pRecurrence->GetExceptionCount());
    EXPECT_TRUE(pRecurrence->GetException(At(2024, 1, 3))->m_Deleted);
    EXPECT_TRUE(loadedOccurrence->IsRecurrenceClone());
    EXPECT_TRUE(loadedOccurrence->IsRecurrenceException());
    EXPECT_EQ(At(2024, 1, 17), loadedOccurrence->GetRecurrenceDate());
    EXPECT_EQ(L"Changed", loadedOccurrence->GetDescription());
    EXPECT_EQ(5u, back[2]->GetResourceID());
    ASSERT_EQ(2, back[2]->GetImages().GetCount());
    EXPECT_EQ(3, back[2]->GetImages().GetHead());

    OwnedAppointments january;
    fresh.Query(january.items, At(2024, 1, 1), At(2024, 1, 31, 23, 59));
    EXPECT_EQ((std::vector<std::string>{"2024-01-01 09:00 - 2024-01-01 10:00", "2024-01-15 14:00 - 2024-01-15 15:00",
                                        "2024-01-17 09:00 - 2024-01-17 10:00", "2024-01-29 09:00 - 2024-01-29 10:00",
                                        "2024-01-31 09:00 - 2024-01-31 10:00"}),
              january.Intervals());
    EXPECT_EQ(L"Moved", january.items[1]->GetDescription());

    EXPECT_EQ(first, StoreBlock({back[0], loadedOccurrence.get(), back[2]}));
}

// Series stored with their start already on their first selected day (as
// every stored series is, its start corrected when it was made) load with the
// same days: a weekly series on Monday and Friday from Monday 8 January, five
// occurrences, and one on Tuesday and Thursday every second week until 1
// February.
TEST(AppointmentArchive, StoredSeriesLoadWithTheSameDays) {
    const struct {
        DWORD days;
        int span, limitType, limitCount;
        COleDateTime limitDate;
        std::vector<std::string> starts;
    } cases[] = {
        {1 | 16,
         1,
         QelRuleLimitCount,
         5,
         COleDateTime(),
         {"2024-01-08 09:00", "2024-01-12 09:00", "2024-01-15 09:00", "2024-01-19 09:00", "2024-01-22 09:00"}},
        {2 | 8,
         2,
         QelRuleLimitDate,
         10,
         At(2024, 2, 1),
         {"2024-01-09 09:00", "2024-01-11 09:00", "2024-01-23 09:00", "2024-01-25 09:00"}},
    };
    for (const auto& c : cases) {
        CQelPRecurrenceRuleWeekly rule;
        rule.SetDays(c.days);
        rule.SetSpan(c.span);
        rule.SetLimitType(c.limitType);
        rule.SetLimitCount(c.limitCount);
        rule.SetLimitDate(c.limitDate);
        rule.SetDateStart(At(2024, 1, 8));
        rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
        rule.SetTimeFinish(COleDateTimeSpan(0, 10, 0, 0));
        CQelPRecurrence* pRecurrence = new CQelPRecurrence;
        pRecurrence->SetRule(&rule);
        std::unique_ptr<CQelPAppointment> master(new CQelPAppointment(At(2024, 1, 8), At(2024, 1, 8), L"Stored"));
        master->SetRecurrence(pRecurrence);
        std::vector<CQelPAppointment*> back = LoadBlock(StoreBlock({master.get()}));
        ASSERT_EQ(1u, back.size());
        CQelPAppointmentStorage storage;
        ASSERT_TRUE(storage.Add(back[0]));
        OwnedAppointments found;
        storage.Query(found.items, At(2024, 1, 1), At(2024, 3, 31, 23, 59));
        std::vector<std::string> starts;
        for (INT_PTR i = 0; i < found.items.GetSize(); i++) starts.push_back(DateText(found.items[i]->GetStart()));
        EXPECT_EQ(c.starts, starts) << c.days;
        EXPECT_EQ(c.starts.front().substr(0, 10),
                  DateText(back[0]->GetRecurrence()->GetRule()->GetDateStart()).substr(0, 10))
            << c.days;
    }
}

}  // namespace
