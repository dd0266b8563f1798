// Dates of the planner tests, written as the calendar reads them.
#pragma once
#include <afxdisp.h>

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

// A wall-clock date and time.
inline COleDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return COleDateTime(year, month, day, hour, minute, second);
}

// "YYYY-MM-DD HH:MM" of a date, or "empty"/"invalid", for readable failures.
inline std::string DateText(const COleDateTime& date) {
    if (date.GetStatus() != COleDateTime::valid) return "invalid";
    if (date.m_dt == 0.0) return "empty";
    char text[32];
    snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d", date.GetYear(), date.GetMonth(), date.GetDay(),
             date.GetHour(), date.GetMinute());
    return text;
}
