// CQelPCalendar: the calendar window as the looks see it.
#include "CQelPCalendar.h"

IMPLEMENT_DYNAMIC(CQelPCalendar, CWnd)

CQelPCalendar::CQelPCalendar() {}

CQelPCalendar::~CQelPCalendar() {}
