// CQelPTagManager: element extraction, entities, value lists, the element
// writers, resource loading and UTF-8 helpers of the tag text, plus the
// typed values that every style and designer description is made of.
//
// The text work is done on std::wstring with explicit bounds; CString appears
// only at the interface. Every index is checked against the length before a
// character is read, so truncated or malformed text is answered with FALSE.
#include "CQelPTagManager.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <string>

#include "CQelPDrawManager.h"

const LPCTSTR QelTagNames[QelTag_Count] = {
    _T("SIZE"), _T("RECT"), _T("OFFSET"), _T("X"), _T("Y"), _T("WIDTH"), _T("HEIGHT"),
    _T("LEFT"), _T("RIGHT"), _T("TOP"), _T("BOTTOM"), _T("LEFTTOP"), _T("RIGHTBOTTOM"),
    _T("A"), _T("R"), _T("G"), _T("B"),
    _T("TRUE"), _T("FALSE"),
    _T("CORNERS"), _T("SIDES"), _T("INTERIOR"), _T("TRANSPARENT"), _T("PREMLTCHECK"),
    _T("MAPTO3D"),
    _T("RESOURCE_ID"), _T("RESOURCE_TYPE"), _T("PATH"), _T("LIGHT_RATIO"), _T("COLOR_THEME"),
    _T("SIZE_DEST"),
    _T("TYPE"), _T("COLORS"), _T("COLOR"), _T("OPACITY"), _T("TEXTURE"), _T("WATERMARK"),
    _T("COLOR_BACKGROUND"), _T("COLOR_FILL"), _T("COLOR_FILLGRADIENT"), _T("COLOR_TEXT"),
    _T("COLOR_BORDER"), _T("GRADIENT_ANGLE"),
    _T("FAMILY"), _T("WEIGHT"), _T("STYLE"), _T("LOCALE"), _T("ALIGN_HORZ"), _T("ALIGN_VERT"),
    _T("WORD_WRAP"), _T("CLIPPING"), _T("UNDERLINE"), _T("STRIKETHROUGH"), _T("ANGLE"),
    _T("STARTCAP"), _T("ENDCAP"), _T("DASHCAP"), _T("LINEJOIN"), _T("MITERLIMIT"),
    _T("DASHSTYLE"), _T("DASHOFFSET"),
    _T("BALLON"), _T("DRAW_ICON"), _T("DRAW_DESCRIPTION"), _T("DRAW_SEPARATOR"),
    _T("MAX_DESC_WIDTH"), _T("ROUNDED_CORNERS"), _T("BOLD_LABEL"),
    _T("EVEN_COLORS"), _T("ODD_COLORS"), _T("GROUP_COLORS"), _T("GROUP_SEL_COLORS"),
    _T("SEL_COLORS"), _T("HEADER_COLORS"), _T("HEADER_SEL_COLORS"), _T("OFFSET_COLORS"),
    _T("COLOR_HEADER"), _T("COLOR_H_LINE"), _T("COLOR_V_LINE"), _T("COLOR_PREVIEW_TEXT"),
};

// Rows 10 to 15 pair CR with the entities of code 10 and LF with those of
// code 13; texts written by the library carry this pairing and read back
// unchanged.
const QelXmlEntity QelXmlEntities[16] = {
    {_T("&amp;"), _T("&")},   {_T("&lt;"), _T("<")},    {_T("&gt;"), _T(">")},
    {_T("&quot;"), _T("\"")}, {_T("&apos;"), _T("'")},  {_T("&circ;"), _T("^")},
    {_T("&tilde;"), _T("~")}, {_T("&#09;"), _T("\t")},  {_T("&#x9;"), _T("\t")},
    {_T("&#10;"), _T("\r")},  {_T("&#xA;"), _T("\r")},  {_T("&#0A;"), _T("\r")},
    {_T("&#13;"), _T("\n")},  {_T("&#xD;"), _T("\n")},  {_T("&#0D;"), _T("\n")},
    {NULL, NULL},
};

BOOL CQelPTagManager::m_bFormatLines = TRUE;
COLORREF CQelPTagManager::m_clrHueSource = (COLORREF)-1;
COLORREF CQelPTagManager::m_clrHueTarget = (COLORREF)-1;

namespace {

typedef std::wstring WStr;

// White space of the tag text: space, tab, CR, LF, vertical tab, form feed.
bool IsTagSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f';
}

WStr TrimLeftW(const WStr& s)
{
    size_t b = 0;
    while (b < s.size() && IsTagSpace(s[b]))
        b++;
    return s.substr(b);
}

WStr TrimW(const WStr& s)
{
    size_t b = 0, e = s.size();
    while (b < e && IsTagSpace(s[b]))
        b++;
    while (e > b && IsTagSpace(s[e - 1]))
        e--;
    return s.substr(b, e - b);
}

WStr ToW(const CString& s)
{
    return WStr((LPCTSTR)s, (size_t)s.GetLength());
}

CString ToC(const WStr& s)
{
    return CString(s.c_str(), (int)s.size());
}

WStr FormatW(LPCWSTR lpszFormat, ...)
{
    wchar_t buf[128];
    va_list args;
    va_start(args, lpszFormat);
    int n = _vsnwprintf(buf, sizeof(buf) / sizeof(buf[0]) - 1, lpszFormat, args);
    va_end(args);
    if (n < 0)
        n = 0;
    buf[n] = 0;
    return WStr(buf, (size_t)n);
}

// The C library's decimal conversion: sign, digits, stop at the first other
// character, 0 when there is no digit.
int ToInt(const CString& s)
{
    return (int)wcstol((LPCTSTR)s, NULL, 10);
}

// Splits a value list at commas (trimmed, empty items dropped); a text
// without a comma is one item.
void SplitValueList(const CString& str, CStringArray& items)
{
    if (!CQelPTagManager::ParseString(str, _T(","), items, TRUE, FALSE))
    {
        items.RemoveAll();
        items.Add(ToC(TrimW(ToW(str))));
    }
}

// Reads the sub-elements lpszTags (count n, each trimmed) of a text; TRUE
// when every one of them is non-empty.
BOOL ReadSubElements(const CString& str, const LPCTSTR* lpszTags, int n, CString* values)
{
    CQelPTagManager tm(str);
    BOOL bAll = TRUE;
    for (int i = 0; i < n; i++)
    {
        if (!tm.ExtractTag(lpszTags[i], values[i]))
            values[i].Empty();
        if (values[i].IsEmpty())
            bAll = FALSE;
    }
    return bAll;
}

// The component items of a colour: R, G, B (and A) elements, else the value list.
void ColorItems(const CString& str, CStringArray& items)
{
    static const LPCTSTR tags[4] = {_T("R"), _T("G"), _T("B"), _T("A")};
    CString values[4];
    ReadSubElements(str, tags, 4, values);
    if (!values[0].IsEmpty() && !values[1].IsEmpty() && !values[2].IsEmpty())
    {
        items.RemoveAll();
        for (int i = 0; i < 3; i++)
            items.Add(values[i]);
        if (!values[3].IsEmpty())
            items.Add(values[3]);
        return;
    }
    SplitValueList(str, items);
}

// A pair of integers from two named sub-elements or a two-item value list.
BOOL ParseIntPair(const CString& str, LPCTSTR lpszFirst, LPCTSTR lpszSecond, int& a, int& b)
{
    const LPCTSTR tags[2] = {lpszFirst, lpszSecond};
    CString values[2];
    CStringArray items;
    if (ReadSubElements(str, tags, 2, values))
    {
        items.Add(values[0]);
        items.Add(values[1]);
    }
    else
    {
        SplitValueList(str, items);
    }
    if (items.GetSize() != 2)
        return FALSE;
    a = ToInt(items[0]);
    b = ToInt(items[1]);
    return TRUE;
}

double Clamp01(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

}  // namespace

// ---------------------------------------------------------------------------
// Buffer and element extraction

CQelPTagManager::CQelPTagManager(LPCTSTR lpszBuffer)
{
    SetBuffer(lpszBuffer);
}

CQelPTagManager::~CQelPTagManager()
{
}

void CQelPTagManager::SetBuffer(LPCTSTR lpszBuffer)
{
    m_strBuffer = lpszBuffer != NULL ? lpszBuffer : _T("");
}

BOOL CQelPTagManager::ExtractTag(LPCTSTR lpszTag, CString& strTagValue)
{
    if (lpszTag == NULL || lpszTag[0] == 0)
        return FALSE;

    const WStr buf = ToW(m_strBuffer);
    const WStr open = WStr(L"<") + lpszTag + L">";
    const WStr close = WStr(L"</") + lpszTag + L">";
    const size_t len = buf.size();

    const size_t start = buf.find(open);
    if (start == WStr::npos)
        return FALSE;
    const size_t content = start + open.size();
    if (len < close.size())
        return FALSE;

    // Last position at which a closing tag still fits.
    const size_t last = len - close.size();
    int depth = 1;
    size_t pos = content;
    while (pos <= last)
    {
        if (buf[pos] != L'<')
        {
            pos++;
            continue;
        }
        if (pos < last && pos + open.size() <= len && buf.compare(pos, open.size(), open) == 0)
        {
            depth++;
            pos += open.size();
        }
        else if (buf.compare(pos, close.size(), close) == 0)
        {
            if (--depth == 0)
            {
                strTagValue = ToC(TrimW(buf.substr(content, pos - content)));
                WStr rest = buf;
                rest.erase(start, pos + close.size() - start);
                m_strBuffer = ToC(rest);
                return TRUE;
            }
            pos += close.size();
        }
        else
        {
            pos++;
        }
    }
    return FALSE;  // unbalanced: buffer unchanged
}

BOOL CQelPTagManager::LoadFromResource(UINT uiResID, LPCTSTR lpszResType)
{
    return LoadFromResource(MAKEINTRESOURCE(uiResID), lpszResType);
}

BOOL CQelPTagManager::LoadFromResource(LPCTSTR lpszResource, LPCTSTR lpszResType)
{
    if (lpszResource == NULL || lpszResType == NULL)
        return FALSE;

    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRsrc = ::FindResource(hInst, lpszResource, lpszResType);
    if (hRsrc == NULL)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    if (hGlobal == NULL)
        return FALSE;
    const char* pData = (const char*)::LockResource(hGlobal);
    if (pData == NULL)
    {
        ::FreeResource(hGlobal);
        return FALSE;
    }

    // The text runs to its first NUL byte, at the latest to the end of the data.
    const DWORD cbSize = ::SizeofResource(hInst, hRsrc);
    DWORD cbText = 0;
    while (cbText < cbSize && pData[cbText] != 0)
        cbText++;

    WStr text;
    if (cbText > 0)
    {
        int nChars = ::MultiByteToWideChar(CP_ACP, 0, pData, (int)cbText, NULL, 0);
        if (nChars > 0)
        {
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
void CQelPTagManager::DecodeXmlEntities(CString& str)
{
    const WStr in = ToW(str);
    if (in.find(L'&') == WStr::npos)
        return;

    WStr out;
    out.reserve(in.size());
    size_t pos = 0;
    while (pos < in.size())
    {
        bool bDecoded = false;
        if (in[pos] == L'&')
        {
            for (const QelXmlEntity* e = QelXmlEntities; e->lpszEntity != NULL; e++)
            {
                const size_t n = wcslen(e->lpszEntity);
                if (pos + n <= in.size() && in.compare(pos, n, e->lpszEntity) == 0)
                {
                    out += e->lpszText;
                    pos += n;
                    bDecoded = true;
                    break;
                }
            }
        }
        if (!bDecoded)
            out += in[pos++];
    }
    str = ToC(out);
}

// Each character with a row in the table becomes the entity of its first row,
// which equals replacing row by row with "&" first.
CString CQelPTagManager::EncodeXmlEntities(const CString& str)
{
    const WStr in = ToW(str);
    WStr out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); i++)
    {
        const QelXmlEntity* found = NULL;
        for (const QelXmlEntity* e = QelXmlEntities; e->lpszEntity != NULL; e++)
        {
            if (e->lpszText[0] == in[i])
            {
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

BOOL CQelPTagManager::ParseString(const CString& str, const CString& strSep, CStringArray& sa,
                                  BOOL bTrim, BOOL bIncludeEmpty)
{
    sa.RemoveAll();
    if (str.IsEmpty())
        return FALSE;

    WStr text = ToW(str);
    if (bTrim)
        text = TrimW(text);
    const WStr sep = ToW(strSep);
    if (text.empty() || sep.empty())
        return FALSE;

    size_t at = text.find(sep);
    if (at == WStr::npos)
        return FALSE;

    for (;;)
    {
        WStr item = text.substr(0, at);
        text = text.substr(at + sep.size());
        if (bTrim)
        {
            item = TrimW(item);
            text = TrimLeftW(text);
        }
        if (!item.empty() || bIncludeEmpty)
            sa.Add(ToC(item));

        at = text.find(sep);
        if (at == WStr::npos)
        {
            if (!text.empty() || bIncludeEmpty)
                sa.Add(ToC(text));
            break;
        }
    }
    return sa.GetSize() > 0;
}

CString CQelPTagManager::WriteItem(LPCTSTR lpszTag, const CString& strValue,
                                   const CString& strDefault, BOOL bForce)
{
    if (strValue == strDefault)
        return CString();
    if (strValue.IsEmpty() && !bForce)
        return CString();
    const WStr tag = lpszTag != NULL ? lpszTag : L"";
    return ToC(L"<" + tag + L">" + ToW(strValue) + L"</" + tag + L">");
}

void CQelPTagManager::AppendItem(CString& strOut, const CString& strItem)
{
    if (strItem.IsEmpty())
        return;
    if (m_bFormatLines && !strOut.IsEmpty())
        strOut += _T("\r\n");
    strOut += strItem;
}

void CQelPTagManager::WriteTag(CString& strOut, LPCTSTR lpszTag, const CString& strContent,
                               BOOL bForce)
{
    if (strContent.IsEmpty() && !bForce)
        return;

    WStr content = ToW(strContent);
    if (m_bFormatLines)
    {
        if (!content.empty())
        {
            content = L"\r\n" + content;
            WStr indented;
            indented.reserve(content.size() + 16);
            for (size_t i = 0; i < content.size(); i++)
            {
                indented += content[i];
                if (content[i] == L'\n' && i > 0 && content[i - 1] == L'\r')
                    indented += L'\t';
            }
            content = indented + L"\r\n";
        }
        if (!strOut.IsEmpty())
            strOut += _T("\r\n");
    }
    strOut += WriteItem(lpszTag, ToC(content), CString(), TRUE);
}

// ---------------------------------------------------------------------------
// UTF-8

int CQelPTagManager::ToUtf8(LPCWSTR lpszText, LPSTR* ppBuffer, int nCount)
{
    if (lpszText == NULL || ppBuffer == NULL || nCount == 0 || nCount < -1)
        return 0;
    int nNeeded = ::WideCharToMultiByte(CP_UTF8, 0, lpszText, nCount, NULL, 0, NULL, NULL);
    int nBytes = nCount == -1 ? nNeeded - 1 : nNeeded;  // without the terminator
    if (nBytes <= 0)
        return 0;
    LPSTR buffer = new char[(size_t)nBytes + 1]();
    ::WideCharToMultiByte(CP_UTF8, 0, lpszText, nCount == -1 ? -1 : nCount, buffer, nNeeded,
                          NULL, NULL);
    buffer[nBytes] = 0;
    *ppBuffer = buffer;
    return nBytes;
}

int CQelPTagManager::FromUtf8(LPCSTR lpszText, LPWSTR* ppBuffer, int nCount)
{
    if (lpszText == NULL || ppBuffer == NULL || nCount == 0 || nCount < -1)
        return 0;
    int nNeeded = ::MultiByteToWideChar(CP_UTF8, 0, lpszText, nCount, NULL, 0);
    int nChars = nCount == -1 ? nNeeded - 1 : nNeeded;
    if (nChars <= 0)
        return 0;
    LPWSTR buffer = new wchar_t[(size_t)nChars + 1]();
    ::MultiByteToWideChar(CP_UTF8, 0, lpszText, nCount, buffer, nNeeded);
    buffer[nChars] = 0;
    *ppBuffer = buffer;
    return nChars;
}

// ---------------------------------------------------------------------------
// Parsers

BOOL CQelPTagManager::ParseInt(const CString& str, int& value)
{
    if (TrimW(ToW(str)).empty())
        return FALSE;
    value = ToInt(str);
    return TRUE;
}

// Unsigned values are written with "%u"; reading them with the unsigned
// conversion keeps values above INT_MAX (a signed conversion would clamp them).
BOOL CQelPTagManager::ParseUInt(const CString& str, UINT& value)
{
    if (TrimW(ToW(str)).empty())
        return FALSE;
    value = (UINT)wcstoul((LPCTSTR)str, NULL, 10);
    return TRUE;
}

BOOL CQelPTagManager::ParseBool(const CString& str, BOOL& value)
{
    const WStr s = TrimW(ToW(str));
    if (s.empty())
        return FALSE;
    value = _wcsicmp(s.c_str(), L"TRUE") == 0;
    return TRUE;
}

// Doubles use "." as the decimal point whatever the process locale: the
// longest prefix in C syntax is taken, its "." replaced by the locale's
// decimal point and only then handed to the C library.
BOOL CQelPTagManager::ParseDouble(const CString& str, double& value)
{
    const WStr s = TrimW(ToW(str));
    if (s.empty())
        return FALSE;

    // Through the ANSI code page, as every other single-byte text of the library.
    std::string a;
    int n = ::WideCharToMultiByte(CP_ACP, 0, s.c_str(), (int)s.size(), NULL, 0, NULL, NULL);
    if (n > 0)
    {
        a.resize((size_t)n);
        ::WideCharToMultiByte(CP_ACP, 0, s.c_str(), (int)s.size(), &a[0], n, NULL, NULL);
    }

    size_t i = 0;
    std::string number;
    if (i < a.size() && (a[i] == '+' || a[i] == '-'))
        number += a[i++];
    bool bDigits = false;
    while (i < a.size() && a[i] >= '0' && a[i] <= '9')
        number += a[i++], bDigits = true;
    if (i < a.size() && a[i] == '.')
    {
        number += '.';
        i++;
        while (i < a.size() && a[i] >= '0' && a[i] <= '9')
            number += a[i++], bDigits = true;
    }
    if (bDigits && i < a.size() && (a[i] == 'e' || a[i] == 'E'))
    {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < a.size() && (a[j] == '+' || a[j] == '-'))
            exponent += a[j++];
        bool bExpDigits = false;
        while (j < a.size() && a[j] >= '0' && a[j] <= '9')
            exponent += a[j++], bExpDigits = true;
        if (bExpDigits)
            number += exponent;
    }
    if (!bDigits)
    {
        value = 0.0;  // no digits reads as 0, as the C conversion does
        return TRUE;
    }

    const lconv* lc = localeconv();
    const char* point = (lc != NULL && lc->decimal_point != NULL && lc->decimal_point[0] != 0)
                            ? lc->decimal_point : ".";
    std::string local;
    for (char c : number)
    {
        if (c == '.')
            local += point;
        else
            local += c;
    }
    value = strtod(local.c_str(), NULL);
    return TRUE;
}

COLORREF CQelPTagManager::TranslateColorByHue(COLORREF clr, COLORREF clrSource,
                                              COLORREF clrTarget)
{
    if (clrSource == (COLORREF)-1 || clrTarget == (COLORREF)-1 || clr == (COLORREF)-1)
        return clr;

    double hSrc, sSrc, lSrc, hDst, sDst, lDst, h, s, l;
    CQelPDrawManager::RgbToHls(clrSource, &hSrc, &sSrc, &lSrc);
    CQelPDrawManager::RgbToHls(clrTarget, &hDst, &sDst, &lDst);
    CQelPDrawManager::RgbToHls(clr, &h, &s, &l);

    double d = hSrc - h;
    if (d < 0)
        d = -d;
    if (d >= 0.2)
        return clr;

    h = Clamp01(h + (hDst - hSrc));
    s = Clamp01(s + (sDst - sSrc));
    if (hDst <= 0.5)
        l = Clamp01(l + (lDst - lSrc));
    return CQelPDrawManager::HlsToRgb(h, l, s);
}

BOOL CQelPTagManager::ParseColor(const CString& str, COLORREF& value)
{
    if (TrimW(ToW(str)).empty())
        return FALSE;  // an empty element is no colour

    CStringArray items;
    ColorItems(str, items);
    int v[4] = {0, 0, 0, 0};
    const int n = (int)items.GetSize();
    for (int i = 0; i < n && i < 4; i++)
        v[i] = ToInt(items[i]);

    switch (n)
    {
    case 1:
        value = (COLORREF)v[0];
        return TRUE;
    case 3:
        value = TranslateColorByHue(RGB((BYTE)v[0], (BYTE)v[1], (BYTE)v[2]), m_clrHueSource,
                                    m_clrHueTarget);
        return TRUE;
    case 4:
        value = RGB((BYTE)v[0], (BYTE)v[1], (BYTE)v[2]) | ((COLORREF)(BYTE)v[3] << 24);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CQelPTagManager::ParsePoint(const CString& str, POINT& value)
{
    int x, y;
    if (!ParseIntPair(str, _T("X"), _T("Y"), x, y))
        return FALSE;
    value.x = x;
    value.y = y;
    return TRUE;
}

BOOL CQelPTagManager::ParseSize(const CString& str, SIZE& value)
{
    int cx, cy;
    if (!ParseIntPair(str, _T("WIDTH"), _T("HEIGHT"), cx, cy))
        return FALSE;
    value.cx = cx;
    value.cy = cy;
    return TRUE;
}

BOOL CQelPTagManager::ParseRect(const CString& str, RECT& value)
{
    // Offset and size.
    {
        CQelPTagManager tm(str);
        POINT pt;
        SIZE size;
        if (tm.ReadPoint(_T("OFFSET"), pt) && tm.ReadSize(_T("SIZE"), size))
        {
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
        if (tm.ReadPoint(_T("LEFTTOP"), ptLT) && tm.ReadPoint(_T("RIGHTBOTTOM"), ptRB))
        {
            value.left = ptLT.x;
            value.top = ptLT.y;
            value.right = ptRB.x;
            value.bottom = ptRB.y;
            return TRUE;
        }
    }
    // Four sides, named or listed.
    static const LPCTSTR tags[4] = {_T("LEFT"), _T("TOP"), _T("RIGHT"), _T("BOTTOM")};
    CString values[4];
    CStringArray items;
    if (ReadSubElements(str, tags, 4, values))
    {
        for (int i = 0; i < 4; i++)
            items.Add(values[i]);
    }
    else
    {
        SplitValueList(str, items);
    }
    if (items.GetSize() != 4)
        return FALSE;
    value.left = ToInt(items[0]);
    value.top = ToInt(items[1]);
    value.right = ToInt(items[2]);
    value.bottom = ToInt(items[3]);
    return TRUE;
}

BOOL CQelPTagManager::ParseToolTipParams(const CString& str, QelToolTipParams& value)
{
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

BOOL CQelPTagManager::ReadBool(LPCTSTR lpszTag, BOOL& value)
{
    CString str;
    return ExtractTag(lpszTag, str) && ParseBool(str, value);
}

BOOL CQelPTagManager::ReadInt(LPCTSTR lpszTag, int& value)
{
    CString str;
    return ExtractTag(lpszTag, str) && ParseInt(str, value);
}

BOOL CQelPTagManager::ReadUInt(LPCTSTR lpszTag, UINT& value)
{
    CString str;
    return ExtractTag(lpszTag, str) && ParseUInt(str, value);
}

BOOL CQelPTagManager::ReadDouble(LPCTSTR lpszTag, double& value)
{
    CString str;
    return ExtractTag(lpszTag, str) && ParseDouble(str, value);
}

BOOL CQelPTagManager::ReadString(LPCTSTR lpszTag, CString& value)
{
    return ExtractTag(lpszTag, value);
}

BOOL CQelPTagManager::ReadEntityString(LPCTSTR lpszTag, CString& value)
{
    CString str;
    if (!ReadString(lpszTag, str))
        return FALSE;
    DecodeXmlEntities(str);
    value = str;
    return TRUE;
}

BOOL CQelPTagManager::ReadColor(LPCTSTR lpszTag, COLORREF& value)
{
    CString str;
    return ExtractTag(lpszTag, str) && ParseColor(str, value);
}

BOOL CQelPTagManager::ReadPoint(LPCTSTR lpszTag, POINT& value)
{
    CString str;
    return ExtractTag(lpszTag, str) && ParsePoint(str, value);
}

BOOL CQelPTagManager::ReadSize(LPCTSTR lpszTag, SIZE& value)
{
    CString str;
    return ExtractTag(lpszTag, str) && ParseSize(str, value);
}

BOOL CQelPTagManager::ReadRect(LPCTSTR lpszTag, RECT& value)
{
    CString str;
    return ExtractTag(lpszTag, str) && ParseRect(str, value);
}

BOOL CQelPTagManager::ReadToolTipParams(LPCTSTR lpszTag, QelToolTipParams& value)
{
    CString str;
    return ExtractTag(lpszTag, str) && ParseToolTipParams(str, value);
}

// ---------------------------------------------------------------------------
// Typed writers

CString CQelPTagManager::FormatDouble(double value)
{
    // "%f" formats with the locale's decimal point; the text always uses ".".
    WStr s = FormatW(L"%f", value);
    for (wchar_t& c : s)
    {
        if (!iswdigit(c) && !iswalpha(c) && c != L'-' && c != L'+')
            c = L'.';
    }
    return ToC(s);
}

CString CQelPTagManager::WriteBool(LPCTSTR lpszTag, BOOL value, BOOL bDefault)
{
    return WriteItem(lpszTag, value ? _T("TRUE") : _T("FALSE"), bDefault ? _T("TRUE") : _T("FALSE"));
}

CString CQelPTagManager::WriteInt(LPCTSTR lpszTag, int value, int nDefault)
{
    return WriteItem(lpszTag, ToC(FormatW(L"%d", value)), ToC(FormatW(L"%d", nDefault)));
}

CString CQelPTagManager::WriteUInt(LPCTSTR lpszTag, UINT value, UINT nDefault)
{
    return WriteItem(lpszTag, ToC(FormatW(L"%u", value)), ToC(FormatW(L"%u", nDefault)));
}

CString CQelPTagManager::WriteDouble(LPCTSTR lpszTag, double value, double dblDefault)
{
    if (value == dblDefault)
        return CString();
    return WriteItem(lpszTag, FormatDouble(value), CString());
}

CString CQelPTagManager::WriteEntityString(LPCTSTR lpszTag, const CString& value,
                                           const CString& strDefault, BOOL bForce)
{
    return WriteItem(lpszTag, EncodeXmlEntities(value), EncodeXmlEntities(strDefault), bForce);
}

// The empty colour is written as its raw value "-1", the one-item form the
// reader takes as it is, so that it reads back as the empty colour.
CString CQelPTagManager::WriteColor(LPCTSTR lpszTag, COLORREF value, COLORREF clrDefault)
{
    if (value == clrDefault)
        return CString();
    if (value == (COLORREF)-1)
        return WriteItem(lpszTag, _T("-1"), CString());
    return WriteItem(lpszTag,
                     ToC(FormatW(L"%d, %d, %d", GetRValue(value), GetGValue(value), GetBValue(value))),
                     CString());
}

CString CQelPTagManager::WriteRect(LPCTSTR lpszTag, const RECT& value, const RECT& rectDefault)
{
    if (::EqualRect(&value, &rectDefault))
        return CString();
    return WriteItem(lpszTag,
                     ToC(FormatW(L"%d, %d, %d, %d", (int)value.left, (int)value.top,
                                 (int)value.right, (int)value.bottom)),
                     CString());
}

CString CQelPTagManager::WriteSize(LPCTSTR lpszTag, const SIZE& value, const SIZE& sizeDefault)
{
    return WriteItem(lpszTag, ToC(FormatW(L"%d, %d", (int)value.cx, (int)value.cy)),
                     ToC(FormatW(L"%d, %d", (int)sizeDefault.cx, (int)sizeDefault.cy)));
}
