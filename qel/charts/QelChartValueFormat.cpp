#include <tchar.h>

#include "QelChartValueFormat.h"

namespace {
const TCHAR kFallbackValueFormat[] = _T("%.9G");

BOOL IsFloatConversion(TCHAR ch) {
    return ch == _T('e') || ch == _T('E') || ch == _T('f') || ch == _T('F') || ch == _T('g') || ch == _T('G');
}
BOOL IsPrintfFlag(TCHAR ch) {
    return ch == _T('-') || ch == _T('+') || ch == _T(' ') || ch == _T('#') || ch == _T('0');
}
}  // namespace

BOOL QelIsSingleFloatFormat(LPCTSTR pszFormat) {
    if (pszFormat == NULL) return FALSE;
    int nConversions = 0;
    for (LPCTSTR p = pszFormat; *p != 0; ++p) {
        if (*p != _T('%')) continue;
        ++p;
        if (*p == _T('%')) continue;
        while (IsPrintfFlag(*p)) ++p;
        while (*p >= _T('0') && *p <= _T('9')) ++p;
        if (*p == _T('.')) {
            ++p;
            while (*p >= _T('0') && *p <= _T('9')) ++p;
        }
        if (*p == _T('l')) ++p;  // "%lf" is a double as well
        if (!IsFloatConversion(*p)) return FALSE;
        ++nConversions;
    }
    return nConversions == 1;
}

CString QelFormatChartValue(LPCTSTR pszFormat, double dblValue) {
    CString strText;
    strText.Format(QelIsSingleFloatFormat(pszFormat) ? pszFormat : kFallbackValueFormat, dblValue);
    return strText;
}
