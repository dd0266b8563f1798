// The calendar controls' locale answers played from a table for a scope:
// every query the table lacks answers empty. Shared by the calendar and the
// date-time control tests.
#pragma once
#include <afxwin.h>

#include <map>

#include "CQelPCalendar.h"

class LocaleSeam {
public:
    explicit LocaleSeam(std::map<LCTYPE, CString> values) {
        Table() = std::move(values);
        previous_ = QelSetCalendarLocaleSource(&Answer);
    }
    ~LocaleSeam() { QelSetCalendarLocaleSource(previous_); }
    LocaleSeam(const LocaleSeam&) = delete;
    LocaleSeam& operator=(const LocaleSeam&) = delete;

private:
    static std::map<LCTYPE, CString>& Table() {
        static std::map<LCTYPE, CString> table;
        return table;
    }
    static CString Answer(LCTYPE type) {
        auto it = Table().find(type);
        return it == Table().end() ? CString() : it->second;
    }

    QelCalendarLocaleSource previous_;
};
