// CString.cpp: the string template of afxstr.h, built for wchar_t (CString)
// and char (CStringA). The few operations that differ by character type go
// through the overloaded helpers in the first section; everything else is
// written once.
#include "afx.h"

#include <stdlib.h>
#include <stdio.h>
#include <wctype.h>
#include <ctype.h>
#include <mbstring.h>
#include <algorithm>

namespace {

// Shared empty string: header {0, 0} and a zero terminator. Constant
// initialised, so it exists before any constructor runs.
struct NilBlock {
    CStringData header;
    wchar_t zero[2];
};
NilBlock g_nilBlock = {{0, 0}, {0, 0}};

size_t StrLen(const char* p) { return strlen(p); }
size_t StrLen(const wchar_t* p) { return wcslen(p); }
int TextCompare(const char* a, const char* b) { return strcmp(a, b); }
int TextCompare(const wchar_t* a, const wchar_t* b) { return wcscmp(a, b); }
int StrICmp(const char* a, const char* b) { return _stricmp(a, b); }
int StrICmp(const wchar_t* a, const wchar_t* b) { return _wcsicmp(a, b); }
int StrColl(const char* a, const char* b) { return strcoll(a, b); }
int StrColl(const wchar_t* a, const wchar_t* b) { return wcscoll(a, b); }
int StrIColl(const char* a, const char* b) { return _stricoll(a, b); }
int StrIColl(const wchar_t* a, const wchar_t* b) { return _wcsicoll(a, b); }
const char* TextFind(const char* a, const char* b) { return strstr(a, b); }
const wchar_t* TextFind(const wchar_t* a, const wchar_t* b) { return wcsstr(a, b); }
bool IsSpace(char c) { return isspace(static_cast<unsigned char>(c)) != 0; }
bool IsSpace(wchar_t c) { return iswspace(c) != 0; }
void Upper(char* p, int n) {
    if (n > 0) CharUpperBuffA(p, n);
}
void Upper(wchar_t* p, int n) {
    if (n > 0) CharUpperBuffW(p, n);
}
void Lower(char* p, int n) {
    if (n > 0) CharLowerBuffA(p, n);
}
void Lower(wchar_t* p, int n) {
    if (n > 0) CharLowerBuffW(p, n);
}

// Characters a format produces (without the terminator), -1 for a bad format.
int FormatCount(const char* f, va_list a) { return _vscprintf(f, a); }
int FormatCount(const wchar_t* f, va_list a) { return _vscwprintf(f, a); }
int FormatInto(char* buf, size_t n, const char* f, va_list a) { return _vsnprintf(buf, n, f, a); }
int FormatInto(wchar_t* buf, size_t n, const wchar_t* f, va_list a) { return _vsnwprintf(buf, n, f, a); }

// Conversions through the ANSI code page. Count first, then convert.
int Convert(wchar_t* out, int nOut, const char* in, int nIn) {
    return MultiByteToWideChar(CP_ACP, 0, in, nIn, out, nOut);
}
int Convert(char* out, int nOut, const wchar_t* in, int nIn) {
    return WideCharToMultiByte(CP_ACP, 0, in, nIn, out, nOut, nullptr, nullptr);
}

DWORD FormatFromString(const char* f, char* out, va_list* a) {
    return FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, f, 0, 0,
                          reinterpret_cast<LPSTR>(out), 0, a);
}
DWORD FormatFromString(const wchar_t* f, wchar_t* out, va_list* a) {
    return FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, f, 0, 0,
                          reinterpret_cast<LPWSTR>(out), 0, a);
}

DWORD GetEnv(const char* name, char* buf, DWORD n) { return GetEnvironmentVariableA(name, buf, n); }
DWORD GetEnv(const wchar_t* name, wchar_t* buf, DWORD n) { return GetEnvironmentVariableW(name, buf, n); }

template <typename C>
bool InSet(C ch, const C* set) {
    for (; *set; ++set)
        if (*set == ch) return true;
    return false;
}

// Finds string resource nID in hInst: its characters and count, or false.
bool FindStringResource(HINSTANCE hInst, UINT nID, const wchar_t** ppch, int* pnLength) {
    HRSRC hRes = FindResourceW(hInst, MAKEINTRESOURCEW((nID >> 4) + 1), MAKEINTRESOURCEW(6) /* RT_STRING */);
    if (!hRes) return false;
    HGLOBAL hGlobal = LoadResource(hInst, hRes);
    DWORD cb = SizeofResource(hInst, hRes);
    const WCHAR* p = hGlobal ? static_cast<const WCHAR*>(LockResource(hGlobal)) : nullptr;
    if (!p) return false;
    const WCHAR* end = p + cb / sizeof(WCHAR);
    // A block holds 16 strings, each a length word followed by its characters.
    for (UINT i = 0; i < (nID & 15); ++i) {
        if (p >= end) return false;
        p += 1 + *p;
    }
    if (p >= end || *p == 0 || p + 1 + *p > end) return false;
    *ppch = p + 1;
    *pnLength = *p;
    return true;
}

}  // namespace

template <typename XCHAR>
typename CStringT<XCHAR>::PXSTR CStringT<XCHAR>::NilString() noexcept {
    return reinterpret_cast<PXSTR>(g_nilBlock.zero);
}

template <>
BOOL CStringT<wchar_t>::LoadString(HINSTANCE hInstance, UINT nID) {
    const wchar_t* pch = nullptr;
    int n = 0;
    if (!FindStringResource(hInstance, nID, &pch, &n)) return FALSE;
    SetString(pch, n);
    return TRUE;
}

template <>
BOOL CStringT<char>::LoadString(HINSTANCE hInstance, UINT nID) {
    const wchar_t* pch = nullptr;
    int n = 0;
    if (!FindStringResource(hInstance, nID, &pch, &n)) return FALSE;
    SetConverted(pch, n);
    return TRUE;
}

template <>
BSTR CStringT<wchar_t>::AllocSysString() const {
    BSTR b = SysAllocStringLen(m_pszData, static_cast<UINT>(GetLength()));
    if (!b) AfxThrowMemoryException();
    return b;
}

template <>
BSTR CStringT<char>::AllocSysString() const {
    CStringW wide(*this);
    return wide.AllocSysString();
}

template <>
BSTR CStringT<wchar_t>::SetSysString(BSTR* pbstr) const {
    if (!pbstr) AfxThrowInvalidArgException();
    if (!SysReAllocStringLen(pbstr, m_pszData, static_cast<UINT>(GetLength()))) AfxThrowMemoryException();
    return *pbstr;
}

template <>
BSTR CStringT<char>::SetSysString(BSTR* pbstr) const {
    CStringW wide(*this);
    return wide.SetSysString(pbstr);
}

template <typename XCHAR>
int CStringT<XCHAR>::StringLength(PCXSTR psz) noexcept {
    return psz ? static_cast<int>(StrLen(psz)) : 0;
}

template <typename XCHAR>
void CStringT<XCHAR>::Release() noexcept {
    if (Data()->nAllocLength != 0) free(Data());
    m_pszData = NilString();
}

// Makes room for nLength characters. With bKeep the current characters stay;
// without it the contents are undefined afterwards (the length is kept).
template <typename XCHAR>
void CStringT<XCHAR>::Reserve(int nLength, bool bKeep) {
    if (nLength < 0) AfxThrowInvalidArgException();
    CStringData* old = Data();
    if (old->nAllocLength != 0 && nLength <= old->nAllocLength) return;
    int nAlloc = nLength;
    if (old->nAllocLength != 0 && bKeep) {
        // Grow geometrically so that appending stays linear.
        long long grown = static_cast<long long>(old->nAllocLength) * 3 / 2;
        if (grown > nAlloc && grown < 0x3FFFFFF0) nAlloc = static_cast<int>(grown);
    }
    if (nAlloc < 7) nAlloc = 7;
    size_t bytes = sizeof(CStringData) + (static_cast<size_t>(nAlloc) + 1) * sizeof(XCHAR);
    CStringData* p = static_cast<CStringData*>(malloc(bytes));
    if (!p) AfxThrowMemoryException();
    p->nAllocLength = nAlloc;
    p->nDataLength = bKeep ? old->nDataLength : 0;
    XCHAR* chars = reinterpret_cast<XCHAR*>(p + 1);
    if (bKeep)
        memcpy(chars, m_pszData, (static_cast<size_t>(old->nDataLength) + 1) * sizeof(XCHAR));
    else
        chars[0] = 0;
    if (old->nAllocLength != 0) free(old);
    m_pszData = chars;
}

template <typename XCHAR>
void CStringT<XCHAR>::SetLength(int nLength) {
    if (nLength == 0 && Data()->nAllocLength == 0) return;
    Data()->nDataLength = nLength;
    m_pszData[nLength] = 0;
}

template <typename XCHAR>
void CStringT<XCHAR>::SetString(PCXSTR pch, int nLength) {
    if (nLength < 0) AfxThrowInvalidArgException();
    if (nLength == 0) {
        Empty();
        return;
    }
    // The source may lie inside this string.
    if (Data()->nAllocLength != 0 && pch >= m_pszData && pch <= m_pszData + GetLength()) {
        memmove(m_pszData, pch, static_cast<size_t>(nLength) * sizeof(XCHAR));
        SetLength(nLength);
        return;
    }
    Reserve(nLength, false);
    memcpy(m_pszData, pch, static_cast<size_t>(nLength) * sizeof(XCHAR));
    SetLength(nLength);
}

template <typename XCHAR>
void CStringT<XCHAR>::SetConverted(PCYSTR pch, int nLength) {
    if (nLength == 0 || !pch) {
        Empty();
        return;
    }
    int n = Convert(static_cast<XCHAR*>(nullptr), 0, pch, nLength);
    if (n <= 0) {
        Empty();
        return;
    }
    Reserve(n, false);
    n = Convert(m_pszData, n, pch, nLength);
    SetLength(n > 0 ? n : 0);
}

template <typename XCHAR>
CStringT<XCHAR>::CStringT() noexcept : m_pszData(NilString()) {}

template <typename XCHAR>
CStringT<XCHAR>::CStringT(const CStringT& src) : m_pszData(NilString()) {
    SetString(src.m_pszData, src.GetLength());
}

template <typename XCHAR>
CStringT<XCHAR>::CStringT(CStringT&& src) noexcept : m_pszData(src.m_pszData) {
    src.m_pszData = NilString();
}

template <typename XCHAR>
CStringT<XCHAR>::CStringT(PCXSTR psz) : m_pszData(NilString()) {
    *this = psz;
}

template <typename XCHAR>
CStringT<XCHAR>::CStringT(PCYSTR psz) : m_pszData(NilString()) {
    *this = psz;
}

template <typename XCHAR>
CStringT<XCHAR>::CStringT(PCXSTR pch, int nLength) : m_pszData(NilString()) {
    if (nLength > 0 && !pch) AfxThrowInvalidArgException();
    SetString(pch, nLength);
}

template <typename XCHAR>
CStringT<XCHAR>::CStringT(PCYSTR pch, int nLength) : m_pszData(NilString()) {
    if (nLength > 0 && !pch) AfxThrowInvalidArgException();
    SetConverted(pch, nLength);
}

template <typename XCHAR>
CStringT<XCHAR>::CStringT(const CStringT<YCHAR>& src) : m_pszData(NilString()) {
    SetConverted(src.GetString(), src.GetLength());
}

template <typename XCHAR>
CStringT<XCHAR>::CStringT(XCHAR ch, int nRepeat) : m_pszData(NilString()) {
    if (nRepeat > 0) {
        Reserve(nRepeat, false);
        for (int i = 0; i < nRepeat; ++i) m_pszData[i] = ch;
        SetLength(nRepeat);
    }
}

template <typename XCHAR>
CStringT<XCHAR>::~CStringT() {
    Release();
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::operator=(const CStringT& src) {
    if (this != &src) SetString(src.m_pszData, src.GetLength());
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::operator=(CStringT&& src) noexcept {
    if (this != &src) {
        Release();
        m_pszData = src.m_pszData;
        src.m_pszData = NilString();
    }
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::operator=(PCXSTR psz) {
    if (psz && IS_INTRESOURCE(psz)) {
        if (!LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(psz)))) Empty();
        return *this;
    }
    SetString(psz, StringLength(psz));
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::operator=(PCYSTR psz) {
    if (psz && IS_INTRESOURCE(psz)) {
        if (!LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(psz)))) Empty();
        return *this;
    }
    SetConverted(psz, psz ? static_cast<int>(StrLen(psz)) : 0);
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::operator=(const CStringT<YCHAR>& src) {
    SetConverted(src.GetString(), src.GetLength());
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::operator=(XCHAR ch) {
    SetString(&ch, 1);
    return *this;
}

template <typename XCHAR>
void CStringT<XCHAR>::Empty() {
    Release();
}

template <typename XCHAR>
XCHAR CStringT<XCHAR>::GetAt(int iChar) const {
    // The terminator may be read, as MFC allows.
    if (iChar < 0 || iChar > GetLength()) AfxThrowInvalidArgException();
    return m_pszData[iChar];
}

template <typename XCHAR>
void CStringT<XCHAR>::SetAt(int iChar, XCHAR ch) {
    if (iChar < 0 || iChar >= GetLength()) AfxThrowInvalidArgException();
    m_pszData[iChar] = ch;
}

template <typename XCHAR>
typename CStringT<XCHAR>::PXSTR CStringT<XCHAR>::GetBuffer() {
    Reserve(std::max(GetLength(), 1), true);
    return m_pszData;
}

template <typename XCHAR>
typename CStringT<XCHAR>::PXSTR CStringT<XCHAR>::GetBuffer(int nMinBufferLength) {
    if (nMinBufferLength < 0) AfxThrowInvalidArgException();
    Reserve(std::max(std::max(GetLength(), nMinBufferLength), 1), true);
    return m_pszData;
}

template <typename XCHAR>
typename CStringT<XCHAR>::PXSTR CStringT<XCHAR>::GetBufferSetLength(int nLength) {
    if (nLength < 0) AfxThrowInvalidArgException();
    Reserve(std::max(nLength, 1), true);
    Data()->nDataLength = nLength;
    m_pszData[nLength] = 0;
    return m_pszData;
}

template <typename XCHAR>
void CStringT<XCHAR>::ReleaseBuffer(int nNewLength) {
    if (Data()->nAllocLength == 0) return;
    if (nNewLength < 0) {
        int n = 0;
        int cap = Data()->nAllocLength;
        while (n < cap && m_pszData[n]) ++n;
        nNewLength = n;
    }
    ReleaseBufferSetLength(nNewLength);
}

template <typename XCHAR>
void CStringT<XCHAR>::ReleaseBufferSetLength(int nNewLength) {
    if (nNewLength < 0) AfxThrowInvalidArgException();
    if (Data()->nAllocLength == 0) {
        if (nNewLength != 0) AfxThrowInvalidArgException();
        return;
    }
    if (nNewLength > Data()->nAllocLength) AfxThrowInvalidArgException();
    SetLength(nNewLength);
}

template <typename XCHAR>
void CStringT<XCHAR>::Preallocate(int nLength) {
    Reserve(std::max(nLength, GetLength()), true);
}

template <typename XCHAR>
void CStringT<XCHAR>::FreeExtra() {
    if (Data()->nAllocLength > GetLength()) {
        CStringT copy(m_pszData, GetLength());
        *this = std::move(copy);
    }
}

template <typename XCHAR>
void CStringT<XCHAR>::Truncate(int nNewLength) {
    if (nNewLength < 0 || nNewLength > GetLength()) AfxThrowInvalidArgException();
    SetLength(nNewLength);
}

template <typename XCHAR>
void CStringT<XCHAR>::Append(PCXSTR psz) {
    Append(psz, StringLength(psz));
}

template <typename XCHAR>
void CStringT<XCHAR>::Append(PCXSTR psz, int nLength) {
    if (nLength <= 0 || !psz) return;
    int nOld = GetLength();
    if (nLength > 0x3FFFFFF0 - nOld) AfxThrowMemoryException();
    // psz may point into this string: keep its offset across the reallocation.
    bool inside = Data()->nAllocLength != 0 && psz >= m_pszData && psz <= m_pszData + nOld;
    ptrdiff_t offset = inside ? psz - m_pszData : 0;
    Reserve(nOld + nLength, true);
    if (inside) psz = m_pszData + offset;
    memmove(m_pszData + nOld, psz, static_cast<size_t>(nLength) * sizeof(XCHAR));
    SetLength(nOld + nLength);
}

template <typename XCHAR>
void CStringT<XCHAR>::AppendFormatV(PCXSTR pszFormat, va_list args) {
    if (!pszFormat) AfxThrowInvalidArgException();
    va_list count;
    va_copy(count, args);
    int n = FormatCount(pszFormat, count);
    va_end(count);
    if (n < 0) AfxThrowInvalidArgException();
    if (n == 0) return;
    if (n > 0x3FFFFFF0 - GetLength()) AfxThrowMemoryException();
    // Formatted apart and appended after: an argument may point into this
    // string, which formatting in place would overwrite (or reallocation free)
    // while it is still being read.
    CStringT piece;
    piece.Reserve(n, false);
    FormatInto(piece.m_pszData, static_cast<size_t>(n) + 1, pszFormat, args);
    piece.SetLength(n);
    Append(piece.m_pszData, n);
}

template <typename XCHAR>
void CStringT<XCHAR>::FormatV(PCXSTR pszFormat, va_list args) {
    CStringT result;
    result.AppendFormatV(pszFormat, args);
    *this = std::move(result);
}

template <typename XCHAR>
void __cdecl CStringT<XCHAR>::Format(PCXSTR pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

template <typename XCHAR>
void __cdecl CStringT<XCHAR>::Format(UINT nFormatID, ...) {
    CStringT format;
    if (!format.LoadString(nFormatID)) AfxThrowInvalidArgException();
    va_list args;
    va_start(args, nFormatID);
    FormatV(format, args);
    va_end(args);
}

template <typename XCHAR>
void __cdecl CStringT<XCHAR>::AppendFormat(PCXSTR pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    AppendFormatV(pszFormat, args);
    va_end(args);
}

template <typename XCHAR>
void CStringT<XCHAR>::FormatMessageV(PCXSTR pszFormat, va_list* pArgList) {
    if (!pszFormat) AfxThrowInvalidArgException();
    XCHAR* buffer = nullptr;
    DWORD n = FormatFromString(pszFormat, reinterpret_cast<XCHAR*>(&buffer), pArgList);
    if (n == 0 || !buffer) {
        if (buffer) LocalFree(buffer);
        AfxThrowMemoryException();
    }
    CStringT result(buffer, static_cast<int>(n));
    LocalFree(buffer);
    *this = std::move(result);
}

template <typename XCHAR>
void __cdecl CStringT<XCHAR>::FormatMessage(PCXSTR pszFormat, ...) {
    if (!pszFormat) AfxThrowInvalidArgException();
    va_list args;
    va_start(args, pszFormat);
    FormatMessageV(pszFormat, &args);
    va_end(args);
}

template <typename XCHAR>
void __cdecl CStringT<XCHAR>::FormatMessage(UINT nFormatID, ...) {
    CStringT format;
    if (!format.LoadString(nFormatID)) AfxThrowInvalidArgException();
    va_list args;
    va_start(args, nFormatID);
    FormatMessageV(format.GetString(), &args);
    va_end(args);
}

template <typename XCHAR>
int CStringT<XCHAR>::Insert(int iIndex, PCXSTR psz) {
    int nLen = GetLength();
    iIndex = std::max(0, std::min(iIndex, nLen));
    int nInsert = StringLength(psz);
    if (nInsert > 0) {
        CStringT result(m_pszData, iIndex);
        result.Append(psz, nInsert);
        result.Append(m_pszData + iIndex, nLen - iIndex);
        *this = std::move(result);
    }
    return GetLength();
}

template <typename XCHAR>
int CStringT<XCHAR>::Insert(int iIndex, XCHAR ch) {
    XCHAR s[2] = {ch, 0};
    return Insert(iIndex, s);
}

template <typename XCHAR>
int CStringT<XCHAR>::Delete(int iIndex, int nCount) {
    int nLen = GetLength();
    if (iIndex < 0) iIndex = 0;
    if (nCount > 0 && iIndex < nLen) {
        nCount = std::min(nCount, nLen - iIndex);
        memmove(m_pszData + iIndex, m_pszData + iIndex + nCount,
                static_cast<size_t>(nLen - iIndex - nCount) * sizeof(XCHAR));
        SetLength(nLen - nCount);
    }
    return GetLength();
}

template <typename XCHAR>
int CStringT<XCHAR>::Replace(PCXSTR pszOld, PCXSTR pszNew) {
    int nOld = StringLength(pszOld);
    if (nOld == 0) return 0;
    int nNew = StringLength(pszNew);
    int count = 0;
    CStringT result;
    PCXSTR p = m_pszData;
    PCXSTR end = m_pszData + GetLength();
    // Embedded zeros end the search, as in the runtime's string search.
    while (p < end) {
        PCXSTR hit = TextFind(p, pszOld);
        if (!hit) break;
        result.Append(p, static_cast<int>(hit - p));
        result.Append(pszNew, nNew);
        p = hit + nOld;
        ++count;
    }
    if (count == 0) return 0;
    result.Append(p, static_cast<int>(end - p));
    *this = std::move(result);
    return count;
}

template <typename XCHAR>
int CStringT<XCHAR>::Replace(XCHAR chOld, XCHAR chNew) {
    int count = 0;
    for (int i = 0; i < GetLength(); ++i) {
        if (m_pszData[i] == chOld) {
            m_pszData[i] = chNew;
            ++count;
        }
    }
    return count;
}

template <typename XCHAR>
int CStringT<XCHAR>::Remove(XCHAR chRemove) {
    int nLen = GetLength();
    int j = 0;
    for (int i = 0; i < nLen; ++i)
        if (m_pszData[i] != chRemove) m_pszData[j++] = m_pszData[i];
    if (j != nLen) SetLength(j);
    return nLen - j;
}

template <typename XCHAR>
int CStringT<XCHAR>::Find(XCHAR ch, int iStart) const {
    if (iStart < 0) iStart = 0;
    for (int i = iStart; i < GetLength(); ++i)
        if (m_pszData[i] == ch) return i;
    return -1;
}

template <typename XCHAR>
int CStringT<XCHAR>::Find(PCXSTR pszSub, int iStart) const {
    if (!pszSub) return -1;
    if (iStart < 0) iStart = 0;
    if (iStart > GetLength()) return -1;
    PCXSTR hit = TextFind(m_pszData + iStart, pszSub);
    return hit ? static_cast<int>(hit - m_pszData) : -1;
}

template <typename XCHAR>
int CStringT<XCHAR>::ReverseFind(XCHAR ch) const {
    for (int i = GetLength() - 1; i >= 0; --i)
        if (m_pszData[i] == ch) return i;
    return -1;
}

template <typename XCHAR>
int CStringT<XCHAR>::FindOneOf(PCXSTR pszCharSet) const {
    if (!pszCharSet) return -1;
    for (int i = 0; i < GetLength(); ++i)
        if (InSet(m_pszData[i], pszCharSet)) return i;
    return -1;
}

template <typename XCHAR>
CStringT<XCHAR> CStringT<XCHAR>::Mid(int iFirst) const {
    return Mid(iFirst, GetLength() - std::max(iFirst, 0));
}

template <typename XCHAR>
CStringT<XCHAR> CStringT<XCHAR>::Mid(int iFirst, int nCount) const {
    int nLen = GetLength();
    if (iFirst < 0) iFirst = 0;
    if (nCount < 0) nCount = 0;
    if (iFirst > nLen) iFirst = nLen;
    if (nCount > nLen - iFirst) nCount = nLen - iFirst;
    return CStringT(m_pszData + iFirst, nCount);
}

template <typename XCHAR>
CStringT<XCHAR> CStringT<XCHAR>::Left(int nCount) const {
    return Mid(0, nCount);
}

template <typename XCHAR>
CStringT<XCHAR> CStringT<XCHAR>::Right(int nCount) const {
    int nLen = GetLength();
    if (nCount < 0) nCount = 0;
    if (nCount > nLen) nCount = nLen;
    return CStringT(m_pszData + nLen - nCount, nCount);
}

template <typename XCHAR>
CStringT<XCHAR> CStringT<XCHAR>::SpanIncluding(PCXSTR pszCharSet) const {
    int i = 0;
    if (pszCharSet)
        while (i < GetLength() && InSet(m_pszData[i], pszCharSet)) ++i;
    return Left(i);
}

template <typename XCHAR>
CStringT<XCHAR> CStringT<XCHAR>::SpanExcluding(PCXSTR pszCharSet) const {
    int i = 0;
    while (i < GetLength() && !(pszCharSet && InSet(m_pszData[i], pszCharSet))) ++i;
    return Left(i);
}

template <typename XCHAR>
CStringT<XCHAR> CStringT<XCHAR>::Tokenize(PCXSTR pszTokens, int& iStart) const {
    if (iStart < 0) AfxThrowInvalidArgException();
    int nLen = GetLength();
    if (!pszTokens || !*pszTokens) {
        if (iStart < nLen) {
            CStringT rest = Mid(iStart);
            iStart = nLen;
            return rest;
        }
    } else {
        int i = iStart;
        while (i < nLen && InSet(m_pszData[i], pszTokens)) ++i;
        if (i < nLen) {
            int j = i;
            while (j < nLen && !InSet(m_pszData[j], pszTokens)) ++j;
            iStart = j + 1;
            return Mid(i, j - i);
        }
    }
    iStart = -1;
    return CStringT();
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::TrimRight() {
    int n = GetLength();
    while (n > 0 && IsSpace(m_pszData[n - 1])) --n;
    if (n != GetLength()) SetLength(n);
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::TrimRight(XCHAR chTarget) {
    int n = GetLength();
    while (n > 0 && m_pszData[n - 1] == chTarget) --n;
    if (n != GetLength()) SetLength(n);
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::TrimRight(PCXSTR pszTargets) {
    if (!pszTargets || !*pszTargets) return *this;
    int n = GetLength();
    while (n > 0 && InSet(m_pszData[n - 1], pszTargets)) --n;
    if (n != GetLength()) SetLength(n);
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::TrimLeft() {
    int i = 0;
    while (i < GetLength() && IsSpace(m_pszData[i])) ++i;
    if (i) Delete(0, i);
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::TrimLeft(XCHAR chTarget) {
    int i = 0;
    while (i < GetLength() && m_pszData[i] == chTarget) ++i;
    if (i) Delete(0, i);
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::TrimLeft(PCXSTR pszTargets) {
    if (!pszTargets || !*pszTargets) return *this;
    int i = 0;
    while (i < GetLength() && InSet(m_pszData[i], pszTargets)) ++i;
    if (i) Delete(0, i);
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::Trim() {
    return TrimRight().TrimLeft();
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::Trim(XCHAR chTarget) {
    return TrimRight(chTarget).TrimLeft(chTarget);
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::Trim(PCXSTR pszTargets) {
    return TrimRight(pszTargets).TrimLeft(pszTargets);
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::MakeUpper() {
    Upper(m_pszData, GetLength());
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::MakeLower() {
    Lower(m_pszData, GetLength());
    return *this;
}

template <typename XCHAR>
CStringT<XCHAR>& CStringT<XCHAR>::MakeReverse() {
    std::reverse(m_pszData, m_pszData + GetLength());
    return *this;
}

template <typename XCHAR>
int CStringT<XCHAR>::Compare(PCXSTR psz) const {
    if (!psz) AfxThrowInvalidArgException();
    return TextCompare(m_pszData, psz);
}

template <typename XCHAR>
int CStringT<XCHAR>::CompareNoCase(PCXSTR psz) const {
    if (!psz) AfxThrowInvalidArgException();
    return StrICmp(m_pszData, psz);
}

template <typename XCHAR>
int CStringT<XCHAR>::Collate(PCXSTR psz) const {
    if (!psz) AfxThrowInvalidArgException();
    return StrColl(m_pszData, psz);
}

template <typename XCHAR>
int CStringT<XCHAR>::CollateNoCase(PCXSTR psz) const {
    if (!psz) AfxThrowInvalidArgException();
    return StrIColl(m_pszData, psz);
}

template <typename XCHAR>
BOOL CStringT<XCHAR>::LoadString(UINT nID) {
    return LoadString(AfxFindStringResourceHandle(nID), nID);
}

template <typename XCHAR>
BOOL CStringT<XCHAR>::GetEnvironmentVariable(PCXSTR pszVar) {
    DWORD n = GetEnv(pszVar, nullptr, 0);
    if (n == 0) {
        Empty();
        return FALSE;
    }
    PXSTR buf = GetBuffer(static_cast<int>(n));
    DWORD got = GetEnv(pszVar, buf, n);
    ReleaseBuffer(got < n ? static_cast<int>(got) : 0);
    return got != 0 && got < n;
}

template class CStringT<char>;
template class CStringT<wchar_t>;
