// The two tables between a text format's locale name and a GDI character set:
// the GDI back end turns a format's locale into LOGFONT.lfCharSet, and a format
// built from a LOGFONT gets its locale back from the character set.
#pragma once
#include <afx.h>

// "zh-CN" for 134 and so on; the empty string for a character set not listed.
CString GetLocaleFromCharset(BYTE nCharSet);
// The character set for a locale name (case ignored, spaces trimmed); 1, the
// default character set, for a name it does not know.
BYTE GetCharsetFromLocale(const CString& strLocale);
