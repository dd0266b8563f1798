// The base of the recurrence rules: which days a recurring appointment falls
// on and when its series ends. A rule works in whole days from its start date;
// the master appointment gives each occurrence its time of day (the time start
// and time finish spans measured from the occurrence day). The recurrence
// (CQelPRecurrence) owns one rule and walks its days with GetSiblingEventDay and
// GetNextEventDay; the empty date (QelEmptyDate) means the series has ended.
//
// Rules exchange their fields as property lists (ids below) so that they can
// be copied and compared without knowing their classes. Every rule class gives
// itself its id (1 daily, 2 weekly, 3 monthly, 4 yearly) when constructed, so a
// rule equals its own reloaded copy; the base keeps 0.
//
// Archive (integers 32-bit little-endian; a date or span is its 32-bit status
// then its 64-bit real): start date, time start, time finish, limit type, limit
// date, limit count, rule id (read only when the archive reports a schema above
// 1 for the class), then the class's own fields.
#pragma once
#include <afxdisp.h>

class CQelPAppointmentPropertyList;

// Property ids of the rules.
enum QelRulePropertyId : DWORD {
    QelRulePropDateStart = 100,    // date
    QelRulePropTimeStart = 101,    // real, span in days
    QelRulePropTimeFinish = 102,   // real, span in days
    QelRulePropLimitType = 103,    // int
    QelRulePropLimitCount = 104,   // int
    QelRulePropLimitDate = 105,    // date
    QelRulePropClassField1 = 106,  // int, class field: daily type, week span, monthly and yearly type
    QelRulePropClassField2 = 107,  // int: day span, day mask, monthly day, yearly month of type 0
    QelRulePropClassField3 = 108,  // int: monthly span of type 0, yearly day of type 0
    QelRulePropClassField4 = 109,  // int: position
    QelRulePropClassField5 = 110,  // int: day kind
    QelRulePropClassField6 = 111,  // int: monthly span of type 1, yearly month of type 1
};

// How a series ends.
enum QelRuleLimitType {
    QelRuleLimitNone = 0,   // never
    QelRuleLimitCount = 1,  // after the limit count of occurrences
    QelRuleLimitDate = 2,   // after the limit date
};

// The id each rule class gives itself.
enum QelRuleId {
    QelRuleIdNone = 0,
    QelRuleIdDaily = 1,
    QelRuleIdWeekly = 2,
    QelRuleIdMonthly = 3,
    QelRuleIdYearly = 4
};

class CQelPRecurrenceBaseRule : public CObject {
    DECLARE_SERIAL(CQelPRecurrenceBaseRule)
public:
    CQelPRecurrenceBaseRule();
    ~CQelPRecurrenceBaseRule() override = default;

    void Serialize(CArchive& ar) override;
    virtual void GetProperties(CQelPAppointmentPropertyList& props) const;
    virtual void SetProperties(const CQelPAppointmentPropertyList& props);
    // Moves the start date forward to the first day the rule produces.
    virtual void CorrectStart() {}
    // The first occurrence day on or after `date`; the empty date when the
    // start date is after it or the series ends first.
    virtual COleDateTime GetSiblingEventDay(const COleDateTime& date) const;
    // The occurrence day after `day`; the empty date when the series has ended.
    virtual COleDateTime GetNextEventDay(const COleDateTime& day) const;
    virtual COleDateTime GetNullEventDay(const COleDateTime&) const { return COleDateTime(); }
    virtual BOOL IsEqual(const CQelPRecurrenceBaseRule& other) const;
    virtual BOOL IsNotEqual(const CQelPRecurrenceBaseRule& other) const { return !IsEqual(other); }

    // The first occurrence day: the start date, or the empty date when the
    // series ends before it (a limit date before the start, a limit count
    // below one).
    COleDateTime GetFirstEventDay() const;

    // A new rule of this rule's class with its properties and id (the caller
    // owns it); NULL when the class cannot be created.
    CQelPRecurrenceBaseRule* Clone() const;

    // The start date becomes the date's day at 00:00:00.
    void SetDateStart(const COleDateTime& date);
    const COleDateTime& GetDateStart() const { return m_dtStart; }
    void SetTimeStart(const COleDateTimeSpan& span) { m_TimeStart = span; }
    const COleDateTimeSpan& GetTimeStart() const { return m_TimeStart; }
    void SetTimeFinish(const COleDateTimeSpan& span) { m_TimeFinish = span; }
    const COleDateTimeSpan& GetTimeFinish() const { return m_TimeFinish; }
    void SetLimitType(int type) { m_LimitType = type; }
    int GetLimitType() const { return m_LimitType; }
    void SetLimitDate(const COleDateTime& date) { m_dtLimit = date; }
    const COleDateTime& GetLimitDate() const { return m_dtLimit; }
    void SetLimitCount(int count) { m_LimitCount = count; }
    int GetLimitCount() const { return m_LimitCount; }
    void SetID(int id) { m_ID = id; }
    int GetID() const { return m_ID; }

protected:
    // Whether `result`, a day after the given one, lies past the limit date.
    BOOL IsPastLimitDate(const COleDateTime& result) const;
    // The id of the class, given to a loaded rule that carried none.
    virtual int GetClassID() const { return QelRuleIdNone; }
    // Most fields a rule class adds.
    static const int kMaxClassFields = 6;
    // The class's own 32-bit fields in archive order, which is also the order
    // of their properties from id 106 on; answers their number.
    virtual int GetClassFields(int* fields[kMaxClassFields]) { return 0; }
    // The class's own fields, after the base's in the archive.
    virtual void SerializeClassFields(CArchive& ar);

private:
    COleDateTime m_dtStart;         // first occurrence day, 00:00
    COleDateTimeSpan m_TimeStart;   // occurrence start from its day
    COleDateTimeSpan m_TimeFinish;  // occurrence finish from its day
    int m_LimitType;                // QelRuleLimitType
    COleDateTime m_dtLimit;         // last permitted day (limit by date)
    int m_LimitCount;               // occurrences (limit by count)
    int m_ID;                       // QelRuleId
};
