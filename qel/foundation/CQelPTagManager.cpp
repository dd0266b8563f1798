// CQelPTagManager: element extraction, entities, value lists, the element
// writers, resource loading and UTF-8 helpers of the tag text, plus the
// typed values that every style and designer description is made of.
//
// The text work is done on std::wstring with explicit bounds; CString appears
// only at the interface. Every index is checked against the length before a
// character is read, so truncated or malformed text is answered with FALSE.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <string>

#include "CQelPBrush.h"
#include "CQelPColor.h"
#include "CQelPControlRenderer.h"
#include "CQelPControlRendererInfo.h"
#include "CQelPDrawManager.h"
#include "CQelPImage.h"
#include "CQelPSize.h"
#include "CQelPStrokeStyle.h"
#include "CQelPTagManager.h"
#include "CQelPTextFormat.h"
#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

const LPCTSTR QelTagNames[QelTag_Count] = {
    _T("SIZE"),
    _T("RECT"),
    _T("OFFSET"),
    _T("X"),
    _T("Y"),
    _T("WIDTH"),
    _T("HEIGHT"),
    _T("LEFT"),
    _T("RIGHT"),
    _T("TOP"),
    _T("BOTTOM"),
    _T("LEFTTOP"),
    _T("RIGHTBOTTOM"),
    _T("A"),
    _T("R"),
    _T("G"),
    _T("B"),
    _T("TRUE"),
    _T("FALSE"),
    _T("CORNERS"),
    _T("SIDES"),
    _T("INTERIOR"),
    _T("TRANSPARENT"),
    _T("PREMLTCHECK"),
    _T("MAPTO3D"),
    _T("RESOURCE_ID"),
    _T("RESOURCE_TYPE"),
    _T("PATH"),
    _T("LIGHT_RATIO"),
    _T("COLOR_THEME"),
    _T("SIZE_DEST"),
    _T("TYPE"),
    _T("COLORS"),
    _T("COLOR"),
    _T("OPACITY"),
    _T("TEXTURE"),
    _T("WATERMARK"),
    _T("COLOR_BACKGROUND"),
    _T("COLOR_FILL"),
    _T("COLOR_FILLGRADIENT"),
    _T("COLOR_TEXT"),
    _T("COLOR_BORDER"),
    _T("GRADIENT_ANGLE"),
    _T("FAMILY"),
    _T("WEIGHT"),
    _T("STYLE"),
    _T("LOCALE"),
    _T("ALIGN_HORZ"),
    _T("ALIGN_VERT"),
    _T("WORD_WRAP"),
    _T("CLIPPING"),
    _T("UNDERLINE"),
    _T("STRIKETHROUGH"),
    _T("ANGLE"),
    _T("STARTCAP"),
    _T("ENDCAP"),
    _T("DASHCAP"),
    _T("LINEJOIN"),
    _T("MITERLIMIT"),
    _T("DASHSTYLE"),
    _T("DASHOFFSET"),
    _T("BALLON"),
    _T("DRAW_ICON"),
    _T("DRAW_DESCRIPTION"),
    _T("DRAW_SEPARATOR"),
    _T("MAX_DESC_WIDTH"),
    _T("ROUNDED_CORNERS"),
    _T("BOLD_LABEL"),
    _T("EVEN_COLORS"),
    _T("ODD_COLORS"),
    _T("GROUP_COLORS"),
    _T("GROUP_SEL_COLORS"),
    _T("SEL_COLORS"),
    _T("HEADER_COLORS"),
    _T("HEADER_SEL_COLORS"),
    _T("OFFSET_COLORS"),
    _T("COLOR_HEADER"),
    _T("COLOR_H_LINE"),
    _T("COLOR_V_LINE"),
    _T("COLOR_PREVIEW_TEXT"),
};

// Rows 10 to 15 pair CR with the entities of code 10 and LF with those of
// code 13; texts written by the library carry this pairing and read back
// unchanged.
const QelXmlEntity QelXmlEntities[16] = {
    {_T("&amp;"), _T("&")},  {_T("&lt;"), _T("<")},   {_T("&gt;"), _T(">")},    {_T("&quot;"), _T("\"")},
    {_T("&apos;"), _T("'")}, {_T("&circ;"), _T("^")}, {_T("&tilde;"), _T("~")}, {_T("&#09;"), _T("\t")},
    {_T("&#x9;"), _T("\t")}, {_T("&#10;"), _T("\r")}, {_T("&#xA;"), _T("\r")},  {_T("&#0A;"), _T("\r")},
    {_T("&#13;"), _T("\n")}, {_T("&#xD;"), _T("\n")}, {_T("&#0D;"), _T("\n")},  {NULL, NULL},
};

BOOL CQelPTagManager::m_bFormatLines = TRUE;
COLORREF CQelPTagManager::m_clrHueSource = QelNoColor;
COLORREF CQelPTagManager::m_clrHueTarget = QelNoColor;

namespace {

typedef std::wstring WStr;

// White space of the tag text: space, tab, CR, LF, vertical tab, form feed.
bool IsTagSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f'; }

WStr TrimLeftW(const WStr& s) {
    size_t b = 0;
    while (b < s.size() && IsTagSpace(s[b])) b++;
    return s.substr(b);
}

WStr TrimW(const WStr& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsTagSpace(s[b])) b++;
    while (e > b && IsTagSpace(s[e - 1])) e--;
    return s.substr(b, e - b);
}

WStr ToW(const CString& s) { return WStr((LPCTSTR)s, (size_t)s.GetLength()); }

CString ToC(const WStr& s) { return CString(s.c_str(), (int)s.size()); }

WStr FormatW(LPCWSTR lpszFormat, ...) {
    wchar_t buf[128];
    va_list args;
    va_start(args, lpszFormat);
    int n = _vsnwprintf(buf, sizeof(buf) / sizeof(buf[0]) - 1, lpszFormat, args);
    va_end(args);
    if (n < 0) n = 0;
    buf[n] = 0;
    return WStr(buf, (size_t)n);
}

// The C library's decimal conversion: sign, digits, stop at the first other
// character, 0 when there is no digit.
int ToInt(const CString& s) { return (int)wcstol((LPCTSTR)s, NULL, 10); }

// Splits a value list at commas (trimmed, empty items dropped); a text
// without a comma is one item.
void SplitValueList(const CString& str, CStringArray& items) {
    if (!CQelPTagManager::ParseString(str, _T(","), items, TRUE, FALSE)) {
        items.RemoveAll();
        items.Add(ToC(TrimW(ToW(str))));
    }
}

// Reads the sub-elements lpszTags (count n, each trimmed) of a text; TRUE
// when every one of them is non-empty.
BOOL ReadSubElements(const CString& str, const LPCTSTR* lpszTags, int n, CString* values) {
    CQelPTagManager tm(str);
    BOOL bAll = TRUE;
    for (int i = 0; i < n; i++) {
        if (!tm.ExtractTag(lpszTags[i], values[i])) values[i].Empty();
        if (values[i].IsEmpty()) bAll = FALSE;
    }
    return bAll;
}

// The component items of a colour: R, G, B (and A) elements, else the value list.
void ColorItems(const CString& str, CStringArray& items) {
    static const LPCTSTR tags[4] = {QelTagNames[QelTag_R], QelTagNames[QelTag_G], QelTagNames[QelTag_B],
                                    QelTagNames[QelTag_A]};
    CString values[4];
    ReadSubElements(str, tags, 4, values);
    if (!values[0].IsEmpty() && !values[1].IsEmpty() && !values[2].IsEmpty()) {
        items.RemoveAll();
        for (int i = 0; i < 3; i++) items.Add(values[i]);
        if (!values[3].IsEmpty()) items.Add(values[3]);
        return;
    }
    SplitValueList(str, items);
}

// A pair of integers from two named sub-elements or a two-item value list.
BOOL ParseIntPair(const CString& str, LPCTSTR lpszFirst, LPCTSTR lpszSecond, int& a, int& b) {
    const LPCTSTR tags[2] = {lpszFirst, lpszSecond};
    CString values[2];
    CStringArray items;
    if (ReadSubElements(str, tags, 2, values)) {
        items.Add(values[0]);
        items.Add(values[1]);
    } else {
        SplitValueList(str, items);
    }
    if (items.GetSize() != 2) return FALSE;
    a = ToInt(items[0]);
    b = ToInt(items[1]);
    return TRUE;
}

double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

}  // namespace

// ---------------------------------------------------------------------------
// Buffer and element extraction

CQelPTagManager::CQelPTagManager(LPCTSTR lpszBuffer) { SetBuffer(lpszBuffer); }

CQelPTagManager::~CQelPTagManager() {}

void CQelPTagManager::SetBuffer(LPCTSTR lpszBuffer) { m_strBuffer = lpszBuffer != NULL ? lpszBuffer : _T(""); }

namespace {

// Takes the first element named tag (at any depth) out of buf and gives its
// content untouched. false, with buf unchanged, for a missing or unbalanced
// element.
bool TakeElement(WStr& buf, const wchar_t* tag, WStr& content) {
    const WStr open = WStr(L"<") + tag + L">";
    const WStr close = WStr(L"</") + tag + L">";
    const size_t len = buf.size();

    const size_t start = buf.find(open);
    if (start == WStr::npos) return false;
    const size_t first = start + open.size();
    if (len < close.size()) return false;

    // Last position at which a closing tag still fits.
    const size_t last = len - close.size();
    int depth = 1;
    size_t pos = first;
    while (pos <= last) {
        if (buf[pos] != L'<') {
            pos++;
            continue;
        }
        if (pos < last && pos + open.size() <= len && buf.compare(pos, open.size(), open) == 0) {
            depth++;
            pos += open.size();
        } else if (buf.compare(pos, close.size(), close) == 0) {
            if (--depth == 0) {
                content = buf.substr(first, pos - first);
                buf.erase(start, pos + close.size() - start);
                return true;
            }
            pos += close.size();
        } else {
            pos++;
        }
    }
    return false;
}

// Undoes the line layout WriteTag gives a non-empty content when formatting is
// on: CR LF, the content with a tab after each of its CR LFs, CR LF. Every
// element written around it adds one more tab after each of these CR LFs, so
// inside the finished text the content's lines all start with the indent of
// the element's closing tag plus one tab, and the closing tag stands on a line
// of its own with just that indent. A content laid out this way gives back
// exactly the text WriteTag was handed; false for any other content.
bool RemoveLineLayout(const WStr& raw, WStr& value) {
    const size_t closingLine = raw.rfind(L"\r\n");
    if (closingLine == WStr::npos || closingLine == 0) return false;
    const WStr indent = raw.substr(closingLine + 2);
    if (indent.find_first_not_of(L'\t') != WStr::npos) return false;

    const WStr lineStart = L"\r\n" + indent + L"\t";
    WStr out;
    size_t pos = 0;  // at a CR LF of the layout
    while (pos < closingLine) {
        if (raw.compare(pos, lineStart.size(), lineStart) != 0) return false;
        if (pos > 0) out += L"\r\n";
        const size_t from = pos + lineStart.size();
        size_t next = raw.find(L"\r\n", from);
        if (next == WStr::npos || next > closingLine) return false;
        out.append(raw, from, next - from);
        pos = next;
    }
    value.swap(out);
    return true;
}

}  // namespace

BOOL CQelPTagManager::ExtractTag(LPCTSTR lpszTag, CString& strTagValue) {
    if (lpszTag == NULL || lpszTag[0] == 0) return FALSE;
    WStr buf = ToW(m_strBuffer);
    WStr content;
    if (!TakeElement(buf, lpszTag, content)) return FALSE;
    strTagValue = ToC(TrimW(content));
    m_strBuffer = ToC(buf);
    return TRUE;
}

BOOL CQelPTagManager::ExtractTagText(LPCTSTR lpszTag, CString& strText) {
    if (lpszTag == NULL || lpszTag[0] == 0) return FALSE;
    WStr buf = ToW(m_strBuffer);
    WStr content;
    if (!TakeElement(buf, lpszTag, content)) return FALSE;
    WStr value;
    strText = ToC(RemoveLineLayout(content, value) ? value : TrimW(content));
    m_strBuffer = ToC(buf);
    return TRUE;
}

BOOL CQelPTagManager::LoadFromResource(UINT uiResID, LPCTSTR lpszResType) {
    return LoadFromResource(MAKEINTRESOURCE(uiResID), lpszResType);
}

BOOL CQelPTagManager::LoadFromResource(LPCTSTR lpszResource, LPCTSTR lpszResType) {
    if (lpszResource == NULL || lpszResType == NULL) return FALSE;

    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRsrc = ::FindResource(hInst, lpszResource, lpszResType);
    if (hRsrc == NULL) return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    if (hGlobal == NULL) return FALSE;
    const char* pData = (const char*)::LockResource(hGlobal);
    if (pData == NULL) {
        ::FreeResource(hGlobal);
        return FALSE;
    }

    // The text runs to its first NUL byte, at the latest to the end of the data.
    const DWORD cbSize = ::SizeofResource(hInst, hRsrc);
    DWORD cbText = 0;
    while (cbText < cbSize && pData[cbText] != 0) cbText++;

    WStr text;
    if (cbText > 0) {
        int nChars = ::MultiByteToWideChar(CP_ACP, 0, pData, (int)cbText, NULL, 0);
        if (nChars > 0) {
            text.resize((size_t)nChars);
            ::MultiByteToWideChar(CP_ACP, 0, pData, (int)cbText, &text[0], nChars);
        }
    }
    m_strBuffer = ToC(text);
    ::FreeResource(hGlobal);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Entities, value lists and element writers

// One pass from left to right: an entity found at a position is replaced by
// its text and the scan goes on after it, so a decoded "&" never starts a
// second entity ("&amp;lt;" reads back as "&lt;").
void CQelPTagManager::DecodeXmlEntities(CString& str) {
    const WStr in = ToW(str);
    if (in.find(L'&') == WStr::npos) return;

    WStr out;
    out.reserve(in.size());
    size_t pos = 0;
    while (pos < in.size()) {
        bool bDecoded = false;
        if (in[pos] == L'&') {
            for (const QelXmlEntity* e = QelXmlEntities; e->lpszEntity != NULL; e++) {
                const size_t n = wcslen(e->lpszEntity);
                if (pos + n <= in.size() && in.compare(pos, n, e->lpszEntity) == 0) {
                    out += e->lpszText;
                    pos += n;
                    bDecoded = true;
                    break;
                }
            }
        }
        if (!bDecoded) out += in[pos++];
    }
    str = ToC(out);
}

// Each character with a row in the table becomes the entity of its first row,
// which equals replacing row by row with "&" first.
CString CQelPTagManager::EncodeXmlEntities(const CString& str) {
    const WStr in = ToW(str);
    WStr out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); i++) {
        const QelXmlEntity* found = NULL;
        for (const QelXmlEntity* e = QelXmlEntities; e->lpszEntity != NULL; e++) {
            if (e->lpszText[0] == in[i]) {
                found = e;
                break;
            }
        }
        if (found != NULL)
            out += found->lpszEntity;
        else
            out += in[i];
    }
    return ToC(out);
}

BOOL CQelPTagManager::ParseString(const CString& str, const CString& strSep, CStringArray& sa, BOOL bTrim,
                                  BOOL bIncludeEmpty) {
    sa.RemoveAll();
    if (str.IsEmpty()) return FALSE;

    WStr text = ToW(str);
    if (bTrim) text = TrimW(text);
    const WStr sep = ToW(strSep);
    if (text.empty() || sep.empty()) return FALSE;

    size_t at = text.find(sep);
    if (at == WStr::npos) return FALSE;

    for (;;) {
        WStr item = text.substr(0, at);
        text = text.substr(at + sep.size());
        if (bTrim) {
            item = TrimW(item);
            text = TrimLeftW(text);
        }
        if (!item.empty() || bIncludeEmpty) sa.Add(ToC(item));

        at = text.find(sep);
        if (at == WStr::npos) {
            if (!text.empty() || bIncludeEmpty) sa.Add(ToC(text));
            break;
        }
    }
    return sa.GetSize() > 0;
}

CString CQelPTagManager::WriteItem(LPCTSTR lpszTag, const CString& strValue, const CString& strDefault, BOOL bForce) {
    if (strValue == strDefault) return CString();
    if (strValue.IsEmpty() && !bForce) return CString();
    const WStr tag = lpszTag != NULL ? lpszTag : L"";
    return ToC(L"<" + tag + L">" + ToW(strValue) + L"</" + tag + L">");
}

void CQelPTagManager::AppendItem(CString& strOut, const CString& strItem) {
    if (strItem.IsEmpty()) return;
    if (m_bFormatLines && !strOut.IsEmpty()) strOut += _T("\r\n");
    strOut += strItem;
}

void CQelPTagManager::WriteTag(CString& strOut, LPCTSTR lpszTag, const CString& strContent, BOOL bForce) {
    if (strContent.IsEmpty() && !bForce) return;

    WStr content = ToW(strContent);
    if (m_bFormatLines) {
        if (!content.empty()) {
            content = L"\r\n" + content;
            WStr indented;
            indented.reserve(content.size() + 16);
            for (size_t i = 0; i < content.size(); i++) {
                indented += content[i];
                if (content[i] == L'\n' && i > 0 && content[i - 1] == L'\r') indented += L'\t';
            }
            content = indented + L"\r\n";
        }
        if (!strOut.IsEmpty()) strOut += _T("\r\n");
    }
    // The element is built here rather than by WriteItem: WriteItem answers an
    // empty value equal to its empty default with nothing, which would make a
    // forced empty element vanish (and leave a dangling line break).
    const WStr tag = lpszTag != NULL ? lpszTag : L"";
    strOut += ToC(L"<" + tag + L">" + content + L"</" + tag + L">");
}

// ---------------------------------------------------------------------------
// UTF-8

int CQelPTagManager::ToUtf8(LPCWSTR lpszText, LPSTR* ppBuffer, int nCount) {
    if (lpszText == NULL || ppBuffer == NULL || nCount == 0 || nCount < -1) return 0;
    int nNeeded = ::WideCharToMultiByte(CP_UTF8, 0, lpszText, nCount, NULL, 0, NULL, NULL);
    int nBytes = nCount == -1 ? nNeeded - 1 : nNeeded;  // without the terminator
    if (nBytes <= 0) return 0;
    LPSTR buffer = new char[(size_t)nBytes + 1]();
    ::WideCharToMultiByte(CP_UTF8, 0, lpszText, nCount == -1 ? -1 : nCount, buffer, nNeeded, NULL, NULL);
    buffer[nBytes] = 0;
    *ppBuffer = buffer;
    return nBytes;
}

int CQelPTagManager::FromUtf8(LPCSTR lpszText, LPWSTR* ppBuffer, int nCount) {
    if (lpszText == NULL || ppBuffer == NULL || nCount == 0 || nCount < -1) return 0;
    int nNeeded = ::MultiByteToWideChar(CP_UTF8, 0, lpszText, nCount, NULL, 0);
    int nChars = nCount == -1 ? nNeeded - 1 : nNeeded;
    if (nChars <= 0) return 0;
    LPWSTR buffer = new wchar_t[(size_t)nChars + 1]();
    ::MultiByteToWideChar(CP_UTF8, 0, lpszText, nCount, buffer, nNeeded);
    buffer[nChars] = 0;
    *ppBuffer = buffer;
    return nChars;
}

// ---------------------------------------------------------------------------
// Parsers

BOOL CQelPTagManager::ParseInt(const CString& str, int& value) {
    if (TrimW(ToW(str)).empty()) return FALSE;
    value = ToInt(str);
    return TRUE;
}

// Unsigned values are written with "%u"; reading them with the unsigned
// conversion keeps values above INT_MAX (a signed conversion would clamp them).
BOOL CQelPTagManager::ParseUInt(const CString& str, UINT& value) {
    if (TrimW(ToW(str)).empty()) return FALSE;
    value = (UINT)wcstoul((LPCTSTR)str, NULL, 10);
    return TRUE;
}

BOOL CQelPTagManager::ParseBool(const CString& str, BOOL& value) {
    const WStr s = TrimW(ToW(str));
    if (s.empty()) return FALSE;
    value = _wcsicmp(s.c_str(), QelTagNames[QelTag_TRUE]) == 0;
    return TRUE;
}

// Doubles use "." as the decimal point whatever the process locale: the
// longest prefix in C syntax is taken, its "." replaced by the locale's
// decimal point and only then handed to the C library.
BOOL CQelPTagManager::ParseDouble(const CString& str, double& value) {
    const WStr s = TrimW(ToW(str));
    if (s.empty()) return FALSE;

    // Through the ANSI code page, as every other single-byte text of the library.
    std::string a;
    int n = ::WideCharToMultiByte(CP_ACP, 0, s.c_str(), (int)s.size(), NULL, 0, NULL, NULL);
    if (n > 0) {
        a.resize((size_t)n);
        ::WideCharToMultiByte(CP_ACP, 0, s.c_str(), (int)s.size(), &a[0], n, NULL, NULL);
    }

    size_t i = 0;
    std::string number;
    if (i < a.size() && (a[i] == '+' || a[i] == '-')) number += a[i++];
    bool bDigits = false;
    while (i < a.size() && a[i] >= '0' && a[i] <= '9') number += a[i++], bDigits = true;
    if (i < a.size() && a[i] == '.') {
        number += '.';
        i++;
        while (i < a.size() && a[i] >= '0' && a[i] <= '9') number += a[i++], bDigits = true;
    }
    if (bDigits && i < a.size() && (a[i] == 'e' || a[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < a.size() && (a[j] == '+' || a[j] == '-')) exponent += a[j++];
        bool bExpDigits = false;
        while (j < a.size() && a[j] >= '0' && a[j] <= '9') exponent += a[j++], bExpDigits = true;
        if (bExpDigits) number += exponent;
    }
    if (!bDigits) {
        value = 0.0;  // no digits reads as 0, as the C conversion does
        return TRUE;
    }

    const lconv* lc = localeconv();
    const char* point =
        (lc != NULL && lc->decimal_point != NULL && lc->decimal_point[0] != 0) ? lc->decimal_point : ".";
    std::string local;
    for (char c : number) {
        if (c == '.')
            local += point;
        else
            local += c;
    }
    value = strtod(local.c_str(), NULL);
    return TRUE;
}

COLORREF CQelPTagManager::TranslateColorByHue(COLORREF clr, COLORREF clrSource, COLORREF clrTarget) {
    if (clrSource == QelNoColor || clrTarget == QelNoColor || clr == QelNoColor) return clr;

    double hSrc, sSrc, lSrc, hDst, sDst, lDst, h, s, l;
    CQelPDrawManager::RgbToHls(clrSource, &hSrc, &sSrc, &lSrc);
    CQelPDrawManager::RgbToHls(clrTarget, &hDst, &sDst, &lDst);
    CQelPDrawManager::RgbToHls(clr, &h, &s, &l);

    double d = hSrc - h;
    if (d < 0) d = -d;
    if (d >= QelHueTolerance) return clr;

    h = Clamp01(h + (hDst - hSrc));
    s = Clamp01(s + (sDst - sSrc));
    if (hDst <= 0.5) l = Clamp01(l + (lDst - lSrc));
    return CQelPDrawManager::HlsToRgb(h, l, s);
}

BOOL CQelPTagManager::ParseColor(const CString& str, COLORREF& value) {
    // An empty element holds no colour: taken as the one item 0 it would be
    // reported as black, a colour nobody wrote.
    if (TrimW(ToW(str)).empty()) return FALSE;

    CStringArray items;
    ColorItems(str, items);
    int v[4] = {0, 0, 0, 0};
    const int n = (int)items.GetSize();
    for (int i = 0; i < n && i < 4; i++) v[i] = ToInt(items[i]);

    switch (n) {
    case 1: value = (COLORREF)v[0]; return TRUE;
    case 3:
        value = TranslateColorByHue(RGB((BYTE)v[0], (BYTE)v[1], (BYTE)v[2]), m_clrHueSource, m_clrHueTarget);
        return TRUE;
    case 4: value = RGB((BYTE)v[0], (BYTE)v[1], (BYTE)v[2]) | ((COLORREF)(BYTE)v[3] << 24); return TRUE;
    default: return FALSE;
    }
}

BOOL CQelPTagManager::ParsePoint(const CString& str, POINT& value) {
    int x, y;
    if (!ParseIntPair(str, QelTagNames[QelTag_X], QelTagNames[QelTag_Y], x, y)) return FALSE;
    value.x = x;
    value.y = y;
    return TRUE;
}

BOOL CQelPTagManager::ParseSize(const CString& str, SIZE& value) {
    int cx, cy;
    if (!ParseIntPair(str, QelTagNames[QelTag_WIDTH], QelTagNames[QelTag_HEIGHT], cx, cy)) return FALSE;
    value.cx = cx;
    value.cy = cy;
    return TRUE;
}

BOOL CQelPTagManager::ParseRect(const CString& str, RECT& value) {
    // Offset and size.
    {
        CQelPTagManager tm(str);
        POINT pt;
        SIZE size;
        if (tm.ReadPoint(QelTagNames[QelTag_OFFSET], pt) && tm.ReadSize(QelTagNames[QelTag_SIZE], size)) {
            value.left = pt.x;
            value.top = pt.y;
            value.right = pt.x + size.cx;
            value.bottom = pt.y + size.cy;
            return TRUE;
        }
    }
    // Two corners.
    {
        CQelPTagManager tm(str);
        POINT ptLT, ptRB;
        if (tm.ReadPoint(QelTagNames[QelTag_LEFTTOP], ptLT) && tm.ReadPoint(QelTagNames[QelTag_RIGHTBOTTOM], ptRB)) {
            value.left = ptLT.x;
            value.top = ptLT.y;
            value.right = ptRB.x;
            value.bottom = ptRB.y;
            return TRUE;
        }
    }
    // Four sides, named or listed.
    static const LPCTSTR tags[4] = {QelTagNames[QelTag_LEFT], QelTagNames[QelTag_TOP], QelTagNames[QelTag_RIGHT],
                                    QelTagNames[QelTag_BOTTOM]};
    CString values[4];
    CStringArray items;
    if (ReadSubElements(str, tags, 4, values)) {
        for (int i = 0; i < 4; i++) items.Add(values[i]);
    } else {
        SplitValueList(str, items);
    }
    if (items.GetSize() != 4) return FALSE;
    value.left = ToInt(items[0]);
    value.top = ToInt(items[1]);
    value.right = ToInt(items[2]);
    value.bottom = ToInt(items[3]);
    return TRUE;
}

BOOL CQelPTagManager::ParseToolTipParams(const CString& str, QelToolTipParams& value) {
    CQelPTagManager tm(str);
    QelToolTipParams params;

    tm.ReadBool(QelTagNames[QelTag_BALLON], params.bBalloon);
    tm.ReadBool(QelTagNames[QelTag_DRAW_ICON], params.bDrawIcon);
    tm.ReadBool(QelTagNames[QelTag_DRAW_DESCRIPTION], params.bDrawDescription);
    tm.ReadInt(QelTagNames[QelTag_MAX_DESC_WIDTH], params.nMaxDescrWidth);
    tm.ReadBool(QelTagNames[QelTag_ROUNDED_CORNERS], params.bRoundedCorners);
    tm.ReadBool(QelTagNames[QelTag_BOLD_LABEL], params.bBoldLabel);
    // The longer colour names first: each is found at any depth.
    tm.ReadColor(QelTagNames[QelTag_COLOR_FILLGRADIENT], params.clrFillGradient);
    tm.ReadColor(QelTagNames[QelTag_COLOR_FILL], params.clrFill);
    tm.ReadInt(QelTagNames[QelTag_GRADIENT_ANGLE], params.nGradientAngle);
    tm.ReadColor(QelTagNames[QelTag_COLOR_TEXT], params.clrText);
    tm.ReadColor(QelTagNames[QelTag_COLOR_BORDER], params.clrBorder);
    tm.ReadBool(QelTagNames[QelTag_DRAW_SEPARATOR], params.bDrawSeparator);

    value = params;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Typed readers

namespace {

// The element taken out and its content read by the parser; FALSE when it is
// missing or does not parse (the value is then as the parser left it).
template <class T>
BOOL ReadParsed(CQelPTagManager& tm, LPCTSTR lpszTag, T& value, BOOL (*pfnParse)(const CString&, T&)) {
    CString str;
    return tm.ExtractTag(lpszTag, str) && pfnParse(str, value);
}

}  // namespace

BOOL CQelPTagManager::ReadBool(LPCTSTR lpszTag, BOOL& value) { return ReadParsed(*this, lpszTag, value, &ParseBool); }

BOOL CQelPTagManager::ReadInt(LPCTSTR lpszTag, int& value) { return ReadParsed(*this, lpszTag, value, &ParseInt); }

BOOL CQelPTagManager::ReadUInt(LPCTSTR lpszTag, UINT& value) { return ReadParsed(*this, lpszTag, value, &ParseUInt); }

BOOL CQelPTagManager::ReadDouble(LPCTSTR lpszTag, double& value) {
    return ReadParsed(*this, lpszTag, value, &ParseDouble);
}

BOOL CQelPTagManager::ReadString(LPCTSTR lpszTag, CString& value) { return ExtractTag(lpszTag, value); }

BOOL CQelPTagManager::ReadEntityString(LPCTSTR lpszTag, CString& value) {
    CString str;
    if (!ReadString(lpszTag, str)) return FALSE;
    DecodeXmlEntities(str);
    value = str;
    return TRUE;
}

BOOL CQelPTagManager::ReadColor(LPCTSTR lpszTag, COLORREF& value) {
    return ReadParsed(*this, lpszTag, value, &ParseColor);
}

BOOL CQelPTagManager::ReadPoint(LPCTSTR lpszTag, POINT& value) {
    return ReadParsed(*this, lpszTag, value, &ParsePoint);
}

BOOL CQelPTagManager::ReadSize(LPCTSTR lpszTag, SIZE& value) { return ReadParsed(*this, lpszTag, value, &ParseSize); }

BOOL CQelPTagManager::ReadRect(LPCTSTR lpszTag, RECT& value) { return ReadParsed(*this, lpszTag, value, &ParseRect); }

BOOL CQelPTagManager::ReadToolTipParams(LPCTSTR lpszTag, QelToolTipParams& value) {
    return ReadParsed(*this, lpszTag, value, &ParseToolTipParams);
}

BOOL CQelPTagManager::ReadControlRendererInfo(LPCTSTR lpszTag, CQelPControlRendererInfo& value) {
    return ReadParsed(*this, lpszTag, value, &ParseControlRendererInfo);
}

BOOL CQelPTagManager::ReadControlRenderer(LPCTSTR lpszTag, CQelPControlRenderer& value, LPCTSTR lpszResID) {
    CString str;
    return ExtractTag(lpszTag, str) && ParseControlRenderer(str, value, lpszResID);
}

BOOL CQelPTagManager::ReadToolBarImages(LPCTSTR lpszTag, CQelPToolBarImages& value, UINT uiResID) {
    return ReadToolBarImages(lpszTag, value, MAKEINTRESOURCE(uiResID));
}

BOOL CQelPTagManager::ReadToolBarImages(LPCTSTR lpszTag, CQelPToolBarImages& value, LPCTSTR lpszResID) {
    CString str;
    return ExtractTag(lpszTag, str) && ParseToolBarImages(str, value, lpszResID);
}

// ---------------------------------------------------------------------------
// Renderer and image-strip descriptions

BOOL CQelPTagManager::ParseControlRendererInfo(const CString& str, CQelPControlRendererInfo& value) {
    CQelPTagManager tm(str);
    CQelPControlRendererInfo params;
    params.SetResourceID(value.GetResourceID());
    params.SetHueColors(m_clrHueSource, m_clrHueTarget);

    RECT rect = {0, 0, 0, 0};
    if (!tm.ReadRect(QelTagNames[QelTag_RECT], rect)) {
        SIZE size = {0, 0};
        if (tm.ReadSize(QelTagNames[QelTag_SIZE], size)) rect = CRect(0, 0, size.cx, size.cy);
    }
    params.m_rectImage = rect;
    if (params.m_rectImage.IsRectEmpty()) return FALSE;

    RECT corners = params.m_rectCorners, sides = params.m_rectSides, inter = params.m_rectInter;
    tm.ReadRect(QelTagNames[QelTag_CORNERS], corners);
    tm.ReadRect(QelTagNames[QelTag_SIDES], sides);
    tm.ReadRect(QelTagNames[QelTag_INTERIOR], inter);
    params.m_rectCorners = corners;
    params.m_rectSides = sides;
    params.m_rectInter = inter;
    tm.ReadColor(QelTagNames[QelTag_TRANSPARENT], params.m_clrTransparent);
    tm.ReadBool(QelTagNames[QelTag_PREMLTCHECK], params.m_bPreMultiplyCheck);
    tm.ReadBool(QelTagNames[QelTag_MAPTO3D], params.m_bMap3dColors);

    value = params;
    return TRUE;
}

BOOL CQelPTagManager::ParseControlRenderer(const CString& str, CQelPControlRenderer& value, LPCTSTR lpszResID) {
    value.CleanUp();
    CQelPControlRendererInfo params(lpszResID, CRect(0, 0, 0, 0), CRect(0, 0, 0, 0));
    if (!ParseControlRendererInfo(str, params)) return FALSE;
    return value.Create(params, FALSE);
}

BOOL CQelPTagManager::ParseToolBarImages(const CString& str, CQelPToolBarImages& value, UINT uiResID) {
    return ParseToolBarImages(str, value, MAKEINTRESOURCE(uiResID));
}

BOOL CQelPTagManager::ParseToolBarImages(const CString& str, CQelPToolBarImages& value, LPCTSTR lpszResID) {
    CQelPTagManager tm(str);

    CSize size = value.GetImageSize();
    value.Clear();
    if (value.GetTransparentColor() != QelNoColor) value.SetTransparentColor(QelNoColor);

    SIZE read = size;
    if (tm.ReadSize(QelTagNames[QelTag_SIZE], read)) size = read;
    BOOL bPreMultiplyCheck = TRUE;
    BOOL bMap3dColors = TRUE;
    tm.ReadBool(QelTagNames[QelTag_PREMLTCHECK], bPreMultiplyCheck);
    tm.ReadBool(QelTagNames[QelTag_MAPTO3D], bMap3dColors);
    value.SetPreMultiplyAutoCheck(bPreMultiplyCheck);
    value.SetMapTo3DColors(bMap3dColors);
    const BOOL bWholeBitmap = size.cx == 0 && size.cy == 0;
    if (!bWholeBitmap) value.SetImageSize(size);

    value.LoadStr(lpszResID);
    if (bWholeBitmap) value.SetSingleImage();

    COLORREF clrTransparent = QelNoColor;
    const BOOL bTransparentRead = tm.ReadColor(QelTagNames[QelTag_TRANSPARENT], clrTransparent);
    if (bTransparentRead && clrTransparent != value.GetTransparentColor()) value.SetTransparentColor(clrTransparent);

    if (m_clrHueSource != QelNoColor && m_clrHueTarget != QelNoColor)
        value.RecolorImages(m_clrHueSource, m_clrHueTarget, TRUE);

    if (CQelPToolBarImages::IsRTL() && value.GetImageWell() != NULL && !bTransparentRead &&
        value.GetBitsPerPixel() == 32)
        value.Mirror();

    return TRUE;
}

// ---------------------------------------------------------------------------
// Typed writers

CString CQelPTagManager::FormatDouble(double value) {
    // "%f" formats with the locale's decimal point; the text always uses ".".
    WStr s = FormatW(L"%f", value);
    for (wchar_t& c : s) {
        if (!iswdigit(c) && !iswalpha(c) && c != L'-' && c != L'+') c = L'.';
    }
    return ToC(s);
}

CString CQelPTagManager::WriteBool(LPCTSTR lpszTag, BOOL value, BOOL bDefault) {
    const LPCTSTR lpszTrue = QelTagNames[QelTag_TRUE], lpszFalse = QelTagNames[QelTag_FALSE];
    return WriteItem(lpszTag, value ? lpszTrue : lpszFalse, bDefault ? lpszTrue : lpszFalse);
}

CString CQelPTagManager::WriteInt(LPCTSTR lpszTag, int value, int nDefault) {
    return WriteItem(lpszTag, ToC(FormatW(L"%d", value)), ToC(FormatW(L"%d", nDefault)));
}

CString CQelPTagManager::WriteUInt(LPCTSTR lpszTag, UINT value, UINT nDefault) {
    return WriteItem(lpszTag, ToC(FormatW(L"%u", value)), ToC(FormatW(L"%u", nDefault)));
}

CString CQelPTagManager::WriteDouble(LPCTSTR lpszTag, double value, double dblDefault) {
    if (value == dblDefault) return CString();
    return WriteItem(lpszTag, FormatDouble(value), CString());
}

CString CQelPTagManager::WriteEntityString(LPCTSTR lpszTag, const CString& value, const CString& strDefault,
                                           BOOL bForce) {
    return WriteItem(lpszTag, EncodeXmlEntities(value), EncodeXmlEntities(strDefault), bForce);
}

// The empty colour is written as its raw value "-1", the one-item form the
// reader takes as it is, so that it reads back as the empty colour.
CString CQelPTagManager::WriteColor(LPCTSTR lpszTag, COLORREF value, COLORREF clrDefault) {
    if (value == clrDefault) return CString();
    if (value == QelNoColor) return WriteItem(lpszTag, _T("-1"), CString());
    return WriteItem(lpszTag, ToC(FormatW(L"%d, %d, %d", GetRValue(value), GetGValue(value), GetBValue(value))),
                     CString());
}

CString CQelPTagManager::WriteRect(LPCTSTR lpszTag, const RECT& value, const RECT& rectDefault) {
    if (::EqualRect(&value, &rectDefault)) return CString();
    return WriteItem(
        lpszTag, ToC(FormatW(L"%d, %d, %d, %d", (int)value.left, (int)value.top, (int)value.right, (int)value.bottom)),
        CString());
}

CString CQelPTagManager::WriteSize(LPCTSTR lpszTag, const SIZE& value, const SIZE& sizeDefault) {
    return WriteItem(lpszTag, ToC(FormatW(L"%d, %d", (int)value.cx, (int)value.cy)),
                     ToC(FormatW(L"%d, %d", (int)sizeDefault.cx, (int)sizeDefault.cy)));
}

// ---------------------------------------------------------------------------
// Device-independent colours, sizes, brushes, images, stroke styles, text
// formats and the grid colour set

namespace {

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

BOOL CQelPTagManager::ParseColorF(const CString& str, CQelPColor& value) {
    if (TrimW(ToW(str)).empty()) return FALSE;
    CStringArray items;
    ColorItems(str, items);
    const int n = (int)items.GetSize();
    if (n < 3) return FALSE;
    value.r = Clamp01(ToInt(items[0]) / 255.0);
    value.g = Clamp01(ToInt(items[1]) / 255.0);
    value.b = Clamp01(ToInt(items[2]) / 255.0);
    value.a = n >= 4 ? Clamp01(ToInt(items[3]) / 255.0) : 1.0;
    return TRUE;
}

BOOL CQelPTagManager::ParseSizeF(const CString& str, CQelPSize& value) {
    static const LPCTSTR tags[2] = {QelTagNames[QelTag_WIDTH], QelTagNames[QelTag_HEIGHT]};
    CString values[2];
    CStringArray items;
    if (ReadSubElements(str, tags, 2, values)) {
        items.Add(values[0]);
        items.Add(values[1]);
    } else {
        SplitValueList(str, items);
    }
    double cx = 0, cy = 0;
    if (items.GetSize() != 2 || !ParseDouble(items[0], cx) || !ParseDouble(items[1], cy)) return FALSE;
    value.width = cx;
    value.height = cy;
    return TRUE;
}

BOOL CQelPTagManager::ParseImage(const CString& str, CQelPImage& value, UINT uiResID) {
    CQelPTagManager tm(str);
    if (uiResID == (UINT)-1) {
        uiResID = 0;
        tm.ReadUInt(QelTagNames[QelTag_RESOURCE_ID], uiResID);
    }
    CString strPath;
    tm.ReadEntityString(QelTagNames[QelTag_PATH], strPath);
    if (uiResID == 0 && strPath.IsEmpty()) return FALSE;

    BOOL bMap3D = FALSE;
    if (tm.ReadBool(QelTagNames[QelTag_MAPTO3D], bMap3D)) value.SetMap3D(bMap3D);

    double dblRatio = 0.0;
    if (tm.ReadDouble(QelTagNames[QelTag_LIGHT_RATIO], dblRatio) && dblRatio > 0.0) {
        if (dblRatio <= 1.0)
            value.MakeDarker(dblRatio);
        else if (dblRatio <= 2.0)
            value.MakeLighter(dblRatio - 1.0);
        else
            value.SetLightness(dblRatio - 2.0);
    }

    CQelPColor clrTheme;
    if (tm.ReadColorF(QelTagNames[QelTag_COLOR_THEME], clrTheme) && !clrTheme.IsEmpty()) value.SetColorTheme(clrTheme);

    CQelPSize sizeDest;
    if (tm.ReadSizeF(QelTagNames[QelTag_SIZE_DEST], sizeDest) && !sizeDest.IsEmpty()) value.SetDestSize(sizeDest);

    if (uiResID != 0) {
        CString strType;
        tm.ReadString(QelTagNames[QelTag_RESOURCE_TYPE], strType);
        value.SetResource(uiResID, strType.IsEmpty() ? NULL : (LPCTSTR)strType);
    } else {
        value.SetPath(strPath);
    }
    return TRUE;
}

BOOL CQelPTagManager::ParseBrush(const CString& str, CQelPBrush& value) {
    CQelPTagManager tm(str);

    // The texture first: its elements are found at any depth.
    CString strTexture;
    const BOOL bTexture = tm.ExtractTag(QelTagNames[QelTag_TEXTURE], strTexture);

    int nType = 0;
    tm.ReadInt(QelTagNames[QelTag_TYPE], nType);
    nType = ClampInt(nType, 0, 18);
    int nOpacity = 255;
    tm.ReadInt(QelTagNames[QelTag_OPACITY], nOpacity);
    const double dblOpacity = Clamp01(nOpacity / 255.0);

    if (nType != 0) {
        CString strColors;
        if (tm.ExtractTag(QelTagNames[QelTag_COLORS], strColors)) {
            CQelPTagManager tmColors(strColors);
            CQelPColor clr1, clr2;
            tmColors.ReadColorF(QelTagNames[QelTag_COLOR], clr1);
            tmColors.ReadColorF(QelTagNames[QelTag_COLOR], clr2);
            value.SetColors(clr1, clr2, nType, dblOpacity);
        }
    } else {
        CQelPColor clr;
        tm.ReadColorF(QelTagNames[QelTag_COLOR], clr);
        value.SetColor(clr, dblOpacity);
    }

    CQelPImage image;
    if (bTexture && ParseImage(strTexture, image, (UINT)-1)) {
        CQelPTagManager tmTexture(strTexture);
        BOOL bWaterMark = FALSE;
        tmTexture.ReadBool(QelTagNames[QelTag_WATERMARK], bWaterMark);
        value.SetTextureImage(image, value.GetColor(), bWaterMark);
    }
    return TRUE;
}

BOOL CQelPTagManager::ParseStrokeStyle(const CString& str, CQelPStrokeStyle& value) {
    CQelPTagManager tm(str);
    int nStartCap = 0, nEndCap = 0, nDashCap = 0, nLineJoin = 0, nDashStyle = 0;
    double dblMiterLimit = 10.0, dblDashOffset = 0.0;
    tm.ReadInt(QelTagNames[QelTag_STARTCAP], nStartCap);
    tm.ReadInt(QelTagNames[QelTag_ENDCAP], nEndCap);
    tm.ReadInt(QelTagNames[QelTag_DASHCAP], nDashCap);
    tm.ReadInt(QelTagNames[QelTag_LINEJOIN], nLineJoin);
    tm.ReadDouble(QelTagNames[QelTag_MITERLIMIT], dblMiterLimit);
    tm.ReadInt(QelTagNames[QelTag_DASHSTYLE], nDashStyle);
    tm.ReadDouble(QelTagNames[QelTag_DASHOFFSET], dblDashOffset);
    value.CopyFrom(CQelPStrokeStyle(nStartCap, nEndCap, nDashCap, nLineJoin, (FLOAT)dblMiterLimit, nDashStyle,
                                    (FLOAT)dblDashOffset));
    return TRUE;
}

// A weight missing from the text stays 0 (the normal weight); only a weight
// given in the text is clamped to 100..900. Clamping the missing one would
// read every text written for a normal-weight format back as the thinnest.
BOOL CQelPTagManager::ParseTextFormat(const CString& str, CQelPTextFormat& value) {
    CQelPTagManager tm(str);
    CString strFamily;
    double dblSize = 0.0;
    if (!tm.ReadString(QelTagNames[QelTag_FAMILY], strFamily) || strFamily.IsEmpty()) return FALSE;
    if (!tm.ReadDouble(QelTagNames[QelTag_SIZE], dblSize) || dblSize == 0.0) return FALSE;

    int nWeight = 0, nStyle = 0, nAlignHorz = 0, nAlignVert = 0;
    if (tm.ReadInt(QelTagNames[QelTag_WEIGHT], nWeight)) nWeight = ClampInt(nWeight, 100, 900);
    tm.ReadInt(QelTagNames[QelTag_STYLE], nStyle);
    CString strLocale;
    tm.ReadString(QelTagNames[QelTag_LOCALE], strLocale);
    tm.ReadInt(QelTagNames[QelTag_ALIGN_HORZ], nAlignHorz);
    tm.ReadInt(QelTagNames[QelTag_ALIGN_VERT], nAlignVert);
    BOOL bUnderline = FALSE, bStrikethrough = FALSE, bWordWrap = FALSE, bClipping = FALSE;
    tm.ReadBool(QelTagNames[QelTag_UNDERLINE], bUnderline);
    tm.ReadBool(QelTagNames[QelTag_STRIKETHROUGH], bStrikethrough);
    tm.ReadBool(QelTagNames[QelTag_WORD_WRAP], bWordWrap);
    tm.ReadBool(QelTagNames[QelTag_CLIPPING], bClipping);
    double dblAngle = 0.0;
    tm.ReadDouble(QelTagNames[QelTag_ANGLE], dblAngle);

    CQelPTextFormat format(strFamily, (FLOAT)dblSize, nWeight, ClampInt(nStyle, 0, 2),
                           strLocale.IsEmpty() ? NULL : (LPCTSTR)strLocale);
    format.SetTextAlignment(ClampInt(nAlignHorz, 0, 2));
    format.SetTextVerticalAlignment(ClampInt(nAlignVert, 0, 2));
    format.SetUnderline(bUnderline);
    format.SetStrikethrough(bStrikethrough);
    format.SetWordWrap(bWordWrap);
    format.SetClipText(bClipping);
    if (dblAngle != format.GetDrawingAngle()) format.SetDrawingAngle(dblAngle);
    value.CopyFrom(format);
    return TRUE;
}

BOOL CQelPTagManager::ParseGridColorData(const CString& str, QelP_GRID_COLOR_DATA::ColorData& value) {
    value = QelP_GRID_COLOR_DATA::ColorData();
    CQelPTagManager tm(str);
    tm.ReadColor(QelTagNames[QelTag_COLOR_FILLGRADIENT], value.m_clrGradient);
    tm.ReadColor(QelTagNames[QelTag_COLOR_FILL], value.m_clrBackground);
    tm.ReadColor(QelTagNames[QelTag_COLOR_TEXT], value.m_clrText);
    tm.ReadInt(QelTagNames[QelTag_GRADIENT_ANGLE], value.m_nGradientAngle);
    tm.ReadColor(QelTagNames[QelTag_COLOR_BORDER], value.m_clrBorder);
    return TRUE;
}

BOOL CQelPTagManager::ParseGridColors(const CString& str, QelP_GRID_COLOR_DATA& value) {
    QelP_GRID_COLOR_DATA colors;
    CQelPTagManager tm(str);
    // The groups first: they hold elements named like the top-level colours.
    tm.ReadGridColorData(QelTagNames[QelTag_EVEN_COLORS], colors.m_EvenColors);
    tm.ReadGridColorData(QelTagNames[QelTag_ODD_COLORS], colors.m_OddColors);
    tm.ReadGridColorData(QelTagNames[QelTag_GROUP_COLORS], colors.m_GroupColors);
    tm.ReadGridColorData(QelTagNames[QelTag_GROUP_SEL_COLORS], colors.m_GroupSelColors);
    tm.ReadGridColorData(QelTagNames[QelTag_SEL_COLORS], colors.m_SelColors);
    tm.ReadGridColorData(QelTagNames[QelTag_HEADER_COLORS], colors.m_HeaderColors);
    tm.ReadGridColorData(QelTagNames[QelTag_HEADER_SEL_COLORS], colors.m_HeaderSelColors);
    tm.ReadGridColorData(QelTagNames[QelTag_OFFSET_COLORS], colors.m_LeftOffsetColors);
    tm.ReadColor(QelTagNames[QelTag_COLOR_BACKGROUND], colors.m_clrBackground);
    tm.ReadColor(QelTagNames[QelTag_COLOR_TEXT], colors.m_clrText);
    tm.ReadColor(QelTagNames[QelTag_COLOR_HEADER], colors.m_clrHeader);
    tm.ReadColor(QelTagNames[QelTag_COLOR_H_LINE], colors.m_clrHorzLine);
    tm.ReadColor(QelTagNames[QelTag_COLOR_V_LINE], colors.m_clrVertLine);
    tm.ReadColor(QelTagNames[QelTag_COLOR_PREVIEW_TEXT], colors.m_clrPreviewText);
    value = colors;
    return TRUE;
}

BOOL CQelPTagManager::ReadColorF(LPCTSTR lpszTag, CQelPColor& value) {
    return ReadParsed(*this, lpszTag, value, &ParseColorF);
}

BOOL CQelPTagManager::ReadSizeF(LPCTSTR lpszTag, CQelPSize& value) {
    return ReadParsed(*this, lpszTag, value, &ParseSizeF);
}

BOOL CQelPTagManager::ReadBrush(LPCTSTR lpszTag, CQelPBrush& value) {
    return ReadParsed(*this, lpszTag, value, &ParseBrush);
}

BOOL CQelPTagManager::ReadStrokeStyle(LPCTSTR lpszTag, CQelPStrokeStyle& value) {
    return ReadParsed(*this, lpszTag, value, &ParseStrokeStyle);
}

BOOL CQelPTagManager::ReadTextFormat(LPCTSTR lpszTag, CQelPTextFormat& value) {
    return ReadParsed(*this, lpszTag, value, &ParseTextFormat);
}

BOOL CQelPTagManager::ReadGridColorData(LPCTSTR lpszTag, QelP_GRID_COLOR_DATA::ColorData& value) {
    return ReadParsed(*this, lpszTag, value, &ParseGridColorData);
}

BOOL CQelPTagManager::ReadGridColors(LPCTSTR lpszTag, QelP_GRID_COLOR_DATA& value) {
    return ReadParsed(*this, lpszTag, value, &ParseGridColors);
}

CString CQelPTagManager::FormatColorF(const CQelPColor& value) {
    const int r = CQelPColor::ComponentToByte(value.r);
    const int g = CQelPColor::ComponentToByte(value.g);
    const int b = CQelPColor::ComponentToByte(value.b);
    if (value.a == 1.0) return ToC(FormatW(L"%d, %d, %d", r, g, b));
    return ToC(FormatW(L"%d, %d, %d, %d", r, g, b, CQelPColor::ComponentToByte(value.a)));
}

CString CQelPTagManager::WriteColorF(LPCTSTR lpszTag, const CQelPColor& value, const CQelPColor& clrDefault) {
    if (value == clrDefault) return CString();
    return WriteItem(lpszTag, FormatColorF(value), CString(), TRUE);
}

CString CQelPTagManager::WriteSizeF(LPCTSTR lpszTag, const CQelPSize& value, const CQelPSize& sizeDefault) {
    return WriteItem(lpszTag, FormatDouble(value.width) + _T(", ") + FormatDouble(value.height),
                     FormatDouble(sizeDefault.width) + _T(", ") + FormatDouble(sizeDefault.height));
}

CString CQelPTagManager::FormatImage(const CQelPImage& value, BOOL bForce, BOOL bWithResID) {
    CString str;
    if (!bForce && value.IsEmpty()) return str;
    if (bWithResID && value.GetResourceID() != 0)
        AppendItem(str, WriteUInt(QelTagNames[QelTag_RESOURCE_ID], value.GetResourceID(), 0));
    AppendItem(str, WriteItem(QelTagNames[QelTag_RESOURCE_TYPE], value.GetResourceType(), CString()));
    AppendItem(str, WriteEntityString(QelTagNames[QelTag_PATH], value.GetPath(), CString()));
    AppendItem(str, WriteBool(QelTagNames[QelTag_MAPTO3D], value.IsMap3D(), FALSE));
    AppendItem(str, WriteDouble(QelTagNames[QelTag_LIGHT_RATIO], value.GetEffect(), 1.0));
    AppendItem(str, WriteColorF(QelTagNames[QelTag_COLOR_THEME], value.GetColorTheme(), CQelPColor()));
    AppendItem(str, WriteSizeF(QelTagNames[QelTag_SIZE_DEST], value.GetDestSize(), CQelPSize()));
    return str;
}

CString CQelPTagManager::FormatBrush(const CQelPBrush& value, BOOL bForce) {
    CString str;
    if (!bForce && value.IsEmpty() && value.GetGradientType() == 0) return str;

    AppendItem(str, WriteInt(QelTagNames[QelTag_TYPE], value.GetGradientType(), 0));
    if (value.GetGradientType() != 0) {
        CString strColors;
        AppendItem(strColors, WriteItem(QelTagNames[QelTag_COLOR], FormatColorF(value.GetColor()), CString(), TRUE));
        AppendItem(strColors,
                   WriteItem(QelTagNames[QelTag_COLOR], FormatColorF(value.GetGradientColor()), CString(), TRUE));
        CString strElement;
        WriteTag(strElement, QelTagNames[QelTag_COLORS], strColors);
        AppendItem(str, strElement);
    } else {
        AppendItem(str, WriteItem(QelTagNames[QelTag_COLOR], FormatColorF(value.GetColor()), CString(), TRUE));
    }
    AppendItem(str, WriteInt(QelTagNames[QelTag_OPACITY],
                             ClampInt(CQelPColor::ComponentToByte(value.GetOpacity()), 0, 255), 255));

    if (!value.GetImage().IsEmpty()) {
        CString strTexture = FormatImage(value.GetImage(), TRUE, TRUE);
        AppendItem(strTexture, WriteBool(QelTagNames[QelTag_WATERMARK], value.IsWaterMark(), FALSE));
        CString strElement;
        WriteTag(strElement, QelTagNames[QelTag_TEXTURE], strTexture);
        AppendItem(str, strElement);
    }
    return str;
}

CString CQelPTagManager::FormatStrokeStyle(const CQelPStrokeStyle& value) {
    CString str;
    if (value.IsEmpty()) return str;
    AppendItem(str, WriteInt(QelTagNames[QelTag_STARTCAP], value.GetStartCap(), 0));
    AppendItem(str, WriteInt(QelTagNames[QelTag_ENDCAP], value.GetEndCap(), 0));
    AppendItem(str, WriteInt(QelTagNames[QelTag_DASHCAP], value.GetDashCap(), 0));
    AppendItem(str, WriteInt(QelTagNames[QelTag_LINEJOIN], value.GetLineJoin(), 0));
    AppendItem(str, WriteDouble(QelTagNames[QelTag_MITERLIMIT], value.GetMiterLimit(), 10.0));
    AppendItem(str, WriteInt(QelTagNames[QelTag_DASHSTYLE], value.GetDashStyle(), 0));
    AppendItem(str, WriteDouble(QelTagNames[QelTag_DASHOFFSET], value.GetDashOffset(), 0.0));
    return str;
}

CString CQelPTagManager::FormatTextFormat(const CQelPTextFormat& value) {
    CString str;
    if (value.GetFontFamily().IsEmpty() || value.GetFontSize() == 0.0f) return str;
    AppendItem(str, WriteItem(QelTagNames[QelTag_FAMILY], value.GetFontFamily(), CString()));
    AppendItem(str, WriteDouble(QelTagNames[QelTag_SIZE], value.GetFontSize(), 0.0));
    AppendItem(str, WriteInt(QelTagNames[QelTag_WEIGHT], value.GetFontWeight(), 0));
    AppendItem(str, WriteInt(QelTagNames[QelTag_STYLE], value.GetFontStyle(), 0));
    AppendItem(str, WriteItem(QelTagNames[QelTag_LOCALE], value.GetFontLocale(), CString()));
    AppendItem(str, WriteInt(QelTagNames[QelTag_ALIGN_HORZ], value.GetTextAlignment(), 0));
    AppendItem(str, WriteInt(QelTagNames[QelTag_ALIGN_VERT], value.GetTextVerticalAlignment(), 0));
    AppendItem(str, WriteBool(QelTagNames[QelTag_UNDERLINE], value.IsUnderline(), FALSE));
    AppendItem(str, WriteBool(QelTagNames[QelTag_STRIKETHROUGH], value.IsStrikethrough(), FALSE));
    AppendItem(str, WriteBool(QelTagNames[QelTag_WORD_WRAP], value.IsWordWrap(), FALSE));
    AppendItem(str, WriteBool(QelTagNames[QelTag_CLIPPING], value.IsClipText(), FALSE));
    AppendItem(str, WriteDouble(QelTagNames[QelTag_ANGLE], value.GetDrawingAngle(), 0.0));
    return str;
}

CString CQelPTagManager::WriteBrush(LPCTSTR lpszTag, const CQelPBrush& value, BOOL bForce) {
    CString str;
    WriteTag(str, lpszTag, FormatBrush(value, bForce));
    return str;
}

CString CQelPTagManager::WriteStrokeStyle(LPCTSTR lpszTag, const CQelPStrokeStyle& value) {
    CString str;
    WriteTag(str, lpszTag, FormatStrokeStyle(value));
    return str;
}

CString CQelPTagManager::WriteTextFormat(LPCTSTR lpszTag, const CQelPTextFormat& value) {
    CString str;
    WriteTag(str, lpszTag, FormatTextFormat(value));
    return str;
}
