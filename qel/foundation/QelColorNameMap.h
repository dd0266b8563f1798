// QelColorNameMap: the process-wide table of colour names by COLORREF that
// CQelPColor::ToString consults before it falls back to the numeric form. It is
// made empty at start-up (hash size 10) and lives until process exit; nothing
// in the library adds names, so lookups find a name only when an application
// registered one.
#pragma once
#include <afx.h>
#include <afxtempl.h>

class QelColorNames : public CMap<COLORREF, COLORREF, CString, LPCTSTR> {
public:
    QelColorNames() { InitHashTable(10, FALSE); }
};

extern QelColorNames QelColorNameMap;
