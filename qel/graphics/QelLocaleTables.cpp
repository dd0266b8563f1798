// Locale names and GDI character sets.
//
// GetCharsetFromLocale decides in stages: script subtags of long names
// (zh-Hans-CN is deliberately not matched: "zh" is looked at only in five- and
// six-character names), then three-letter languages, then two-letter ones.
#include <windows.h>

#include <cstring>

#include "QelLocaleTables.h"

namespace {

struct CharsetLocale {
    BYTE nCharSet;
    LPCTSTR lpszLocale;
};

const CharsetLocale g_CharsetLocales[] = {
    {0, _T("en-US")},   {128, _T("ja-JP")}, {129, _T("ko-KR")}, {134, _T("zh-CN")}, {136, _T("zh-TW")},
    {161, _T("el-GR")}, {162, _T("tr-TR")}, {163, _T("vi-VN")}, {177, _T("he-IL")}, {178, _T("ar-SA")},
    {186, _T("lt-LT")}, {204, _T("ru-RU")}, {222, _T("th-TH")}, {238, _T("cs-CZ")},
};

// Languages by the character set they take, in the order they are tried.
struct LanguageGroup {
    BYTE nCharSet;
    LPCTSTR lpszLanguages;  // two-letter codes separated by blanks
};

const LanguageGroup g_TwoLetter[] = {
    {161, _T("el")},
    {177, _T("he")},
    {128, _T("ja")},
    {222, _T("th")},
    {162, _T("tr")},
    {129, _T("ko")},
    {0, _T("af sq eu br ca da nl en fo fi fr fy gl de kl ha is id ga it rw lb ms mt mi nb nn oc pt rm se ns tn "
           "es cy wo xh zu")},
    {178, _T("ar fa ug ur")},
    {186, _T("et lv lt")},
    {204, _T("be bg kk ky mk ru tt tk uk")},
    {238, _T("hr cs hu pl ro sk sl")},
};

const LanguageGroup g_ThreeLetter[] = {
    {204, _T("sah")},
    {178, _T("gbz")},
    {0, _T("arn moh wen smn smj quz sms dsb sma fil qut")},
};

BOOL InList(LPCTSTR lpszList, const CString& strCode) {
    CString list(lpszList);
    list = _T(" ") + list + _T(" ");
    return list.Find(_T(" ") + strCode + _T(" ")) >= 0;
}

BOOL Has(const CString& str, LPCTSTR lpszPart) { return str.Find(lpszPart) >= 0; }

// Stage of the script and region subtags; 0xFF when it does not decide.
int CharsetFromSubtags(const CString& str, const CString& lang) {
    const int n = str.GetLength();
    if (n < 7) {
        if (lang == _T("zh")) {
            if (Has(str, _T("cn")) || Has(str, _T("sg"))) return 134;
            if (Has(str, _T("hk")) || Has(str, _T("mo")) || Has(str, _T("tw"))) return 136;
        }
        return 0xFF;
    }
    if (lang == _T("az") || lang == _T("uz")) {
        if (Has(str, _T("cyrl"))) return 204;
        if (Has(str, _T("latn"))) return 162;
        return 0xFF;
    }
    if (lang == _T("bs") || lang == _T("sr")) {
        if (Has(str, _T("cyrl"))) return 204;
        if (Has(str, _T("latn"))) return 238;
        return 0xFF;
    }
    if ((lang == _T("mn") || lang == _T("tg")) && Has(str, _T("cyrl"))) return 204;
    if (Has(str, _T("iu-latn")) || Has(str, _T("tmz-latn"))) return 0;
    return 0xFF;
}

}  // namespace

CString GetLocaleFromCharset(BYTE nCharSet) {
    for (const CharsetLocale& e : g_CharsetLocales) {
        if (e.nCharSet == nCharSet) return CString(e.lpszLocale);
    }
    return CString();
}

BYTE GetCharsetFromLocale(const CString& strLocale) {
    CString str = strLocale;
    str.Trim(_T(' '));
    if (str.GetLength() < 2) return DEFAULT_CHARSET;
    str.MakeLower();
    const CString lang = str.Left(2);

    if (str.GetLength() >= 5) {
        const int nCharSet = CharsetFromSubtags(str, lang);
        if (nCharSet != 0xFF) return (BYTE)nCharSet;
    }
    if (str.GetLength() >= 3) {
        const CString three = str.Left(3);
        for (const LanguageGroup& g : g_ThreeLetter) {
            if (InList(g.lpszLanguages, three)) return g.nCharSet;
        }
    }
    for (const LanguageGroup& g : g_TwoLetter) {
        if (InList(g.lpszLanguages, lang)) return g.nCharSet;
    }
    return DEFAULT_CHARSET;
}
