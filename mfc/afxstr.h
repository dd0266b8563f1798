// afxstr.h: CString (wide), CStringA (narrow in the ANSI code page) and CStringW.
//
// Both are one class template, CStringT<XCHAR>, with the MFC interface. A string
// owns one heap block: a small header (length and capacity) followed by the
// characters and a terminating zero; the object itself is one pointer to the
// characters, so (LPCTSTR)str costs nothing. Copies are deep (no sharing), which
// keeps strings safe to copy between threads. The empty string points at a
// constant shared block, so a CString may be built, copied and destroyed during
// static initialisation.
//
// Narrow and wide strings convert into each other through the ANSI code page
// (CP_ACP: 936 under the product's locale). Format uses the C runtime's
// Microsoft conventions: in a CString format "%s" is a wide string and "%S" a
// narrow one (the other way round in CStringA). Pass strings to Format as
// (LPCTSTR)str or str.GetString(), never as CString objects.
//
// Allocation failure raises CMemoryException (AfxThrowMemoryException).
#pragma once
#ifndef VARNHOLD_AFXSTR_H
#define VARNHOLD_AFXSTR_H

#include <windows.h>
#include <oleauto.h>
#include <stdarg.h>
#include <type_traits>

// Header in front of the characters of a string.
struct CStringData {
    int nDataLength;   // characters in use, without the terminator
    int nAllocLength;  // characters that fit, without the terminator (0: the shared empty block)
};

template <typename XCHAR>
class CStringT {
public:
    typedef XCHAR XCHAR_T;
    typedef typename std::conditional<sizeof(XCHAR) == 1, wchar_t, char>::type YCHAR;
    typedef XCHAR* PXSTR;
    typedef const XCHAR* PCXSTR;
    typedef YCHAR* PYSTR;
    typedef const YCHAR* PCYSTR;

    CStringT() noexcept;
    CStringT(const CStringT& src);
    CStringT(CStringT&& src) noexcept;
    // A pointer whose high word is 0 is a resource id: the string is loaded (MAKEINTRESOURCE).
    CStringT(PCXSTR psz);
    CStringT(PCYSTR psz);  // converted through the ANSI code page
    CStringT(PCXSTR pch, int nLength);
    CStringT(PCYSTR pch, int nLength);
    explicit CStringT(const CStringT<YCHAR>& src);
    explicit CStringT(XCHAR ch, int nRepeat = 1);
    ~CStringT();

    CStringT& operator=(const CStringT& src);
    CStringT& operator=(CStringT&& src) noexcept;
    CStringT& operator=(PCXSTR psz);
    CStringT& operator=(PCYSTR psz);
    CStringT& operator=(const CStringT<YCHAR>& src);
    CStringT& operator=(XCHAR ch);

    CStringT& operator+=(const CStringT& str) {
        Append(str.m_pszData, str.GetLength());
        return *this;
    }
    CStringT& operator+=(PCXSTR psz) {
        Append(psz);
        return *this;
    }
    CStringT& operator+=(PCYSTR psz) {
        Append(CStringT(psz));
        return *this;
    }
    CStringT& operator+=(XCHAR ch) {
        AppendChar(ch);
        return *this;
    }

    // Access.
    int GetLength() const noexcept { return Data()->nDataLength; }
    int GetAllocLength() const noexcept { return Data()->nAllocLength; }
    bool IsEmpty() const noexcept { return GetLength() == 0; }
    void Empty();
    XCHAR GetAt(int iChar) const;
    XCHAR operator[](int iChar) const { return GetAt(iChar); }
    void SetAt(int iChar, XCHAR ch);
    operator PCXSTR() const noexcept { return m_pszData; }
    PCXSTR GetString() const noexcept { return m_pszData; }

    // Direct buffer access: GetBuffer gives room for at least nMinBufferLength
    // characters plus the terminator; ReleaseBuffer takes the new length (-1:
    // up to the first zero).
    PXSTR GetBuffer();
    PXSTR GetBuffer(int nMinBufferLength);
    PXSTR GetBufferSetLength(int nLength);
    void ReleaseBuffer(int nNewLength = -1);
    void ReleaseBufferSetLength(int nNewLength);
    PXSTR LockBuffer() { return GetBuffer(); }
    void UnlockBuffer() noexcept {}
    void Preallocate(int nLength);
    void FreeExtra();
    void Truncate(int nNewLength);

    // Building.
    void Append(PCXSTR psz);
    void Append(PCXSTR psz, int nLength);
    void Append(const CStringT& str) { Append(str.m_pszData, str.GetLength()); }
    void AppendChar(XCHAR ch) { Append(&ch, 1); }
    void __cdecl Format(PCXSTR pszFormat, ...);
    void __cdecl Format(UINT nFormatID, ...);
    void __cdecl AppendFormat(PCXSTR pszFormat, ...);
    void FormatV(PCXSTR pszFormat, va_list args);
    void AppendFormatV(PCXSTR pszFormat, va_list args);
    // FormatMessage-style "%1" inserts.
    void __cdecl FormatMessage(PCXSTR pszFormat, ...);
    void __cdecl FormatMessage(UINT nFormatID, ...);
    void FormatMessageV(PCXSTR pszFormat, va_list* pArgList);
    int Insert(int iIndex, PCXSTR psz);
    int Insert(int iIndex, XCHAR ch);
    int Delete(int iIndex, int nCount = 1);
    int Replace(PCXSTR pszOld, PCXSTR pszNew);
    int Replace(XCHAR chOld, XCHAR chNew);
    int Remove(XCHAR chRemove);

    // Searching; every Find answers -1 when nothing is found.
    int Find(XCHAR ch, int iStart = 0) const;
    int Find(PCXSTR pszSub, int iStart = 0) const;
    int ReverseFind(XCHAR ch) const;
    int FindOneOf(PCXSTR pszCharSet) const;

    // Extraction; out-of-range arguments are clamped.
    CStringT Mid(int iFirst) const;
    CStringT Mid(int iFirst, int nCount) const;
    CStringT Left(int nCount) const;
    CStringT Right(int nCount) const;
    CStringT SpanIncluding(PCXSTR pszCharSet) const;
    CStringT SpanExcluding(PCXSTR pszCharSet) const;
    CStringT Tokenize(PCXSTR pszTokens, int& iStart) const;

    // Trimming white space (or the given characters).
    CStringT& Trim();
    CStringT& Trim(XCHAR chTarget);
    CStringT& Trim(PCXSTR pszTargets);
    CStringT& TrimLeft();
    CStringT& TrimLeft(XCHAR chTarget);
    CStringT& TrimLeft(PCXSTR pszTargets);
    CStringT& TrimRight();
    CStringT& TrimRight(XCHAR chTarget);
    CStringT& TrimRight(PCXSTR pszTargets);

    CStringT& MakeUpper();
    CStringT& MakeLower();
    CStringT& MakeReverse();

    // Comparison: ordinal (Compare), ASCII case-insensitive (CompareNoCase),
    // locale collation (Collate, CollateNoCase).
    int Compare(PCXSTR psz) const;
    int CompareNoCase(PCXSTR psz) const;
    int Collate(PCXSTR psz) const;
    int CollateNoCase(PCXSTR psz) const;

    // Resources: the string nID of the current resource module (or hInstance).
    // FALSE when there is no such string.
    BOOL LoadString(UINT nID);
    BOOL LoadString(HINSTANCE hInstance, UINT nID);

    // A BSTR copy for COM callers (freed by them); SetSysString replaces *pbstr.
    BSTR AllocSysString() const;
    BSTR SetSysString(BSTR* pbstr) const;

    BOOL GetEnvironmentVariable(PCXSTR pszVar);

    friend CStringT operator+(const CStringT& a, const CStringT& b) {
        CStringT s(a);
        s += b;
        return s;
    }
    friend CStringT operator+(const CStringT& a, PCXSTR b) {
        CStringT s(a);
        s += b;
        return s;
    }
    friend CStringT operator+(PCXSTR a, const CStringT& b) {
        CStringT s(a);
        s += b;
        return s;
    }
    friend CStringT operator+(const CStringT& a, XCHAR b) {
        CStringT s(a);
        s += b;
        return s;
    }
    friend CStringT operator+(XCHAR a, const CStringT& b) {
        CStringT s(a);
        s += b;
        return s;
    }

    friend bool operator==(const CStringT& a, const CStringT& b) {
        return a.GetLength() == b.GetLength() && a.Compare(b) == 0;
    }
    friend bool operator==(const CStringT& a, PCXSTR b) { return a.Compare(b) == 0; }
    friend bool operator==(PCXSTR a, const CStringT& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CStringT& a, const CStringT& b) { return !(a == b); }
    friend bool operator!=(const CStringT& a, PCXSTR b) { return !(a == b); }
    friend bool operator!=(PCXSTR a, const CStringT& b) { return !(a == b); }
    friend bool operator<(const CStringT& a, const CStringT& b) { return a.Compare(b) < 0; }
    friend bool operator<(const CStringT& a, PCXSTR b) { return a.Compare(b) < 0; }
    friend bool operator<(PCXSTR a, const CStringT& b) { return b.Compare(a) > 0; }
    friend bool operator>(const CStringT& a, const CStringT& b) { return a.Compare(b) > 0; }
    friend bool operator>(const CStringT& a, PCXSTR b) { return a.Compare(b) > 0; }
    friend bool operator>(PCXSTR a, const CStringT& b) { return b.Compare(a) < 0; }
    friend bool operator<=(const CStringT& a, const CStringT& b) { return a.Compare(b) <= 0; }
    friend bool operator<=(const CStringT& a, PCXSTR b) { return a.Compare(b) <= 0; }
    friend bool operator<=(PCXSTR a, const CStringT& b) { return b.Compare(a) >= 0; }
    friend bool operator>=(const CStringT& a, const CStringT& b) { return a.Compare(b) >= 0; }
    friend bool operator>=(const CStringT& a, PCXSTR b) { return a.Compare(b) >= 0; }
    friend bool operator>=(PCXSTR a, const CStringT& b) { return b.Compare(a) <= 0; }

    // Characters in a zero-terminated string (0 for NULL).
    static int StringLength(PCXSTR psz) noexcept;

private:
    CStringData* Data() const noexcept { return reinterpret_cast<CStringData*>(m_pszData) - 1; }
    static PXSTR NilString() noexcept;
    void Reserve(int nLength, bool bKeep);
    void SetString(PCXSTR pch, int nLength);
    void SetConverted(PCYSTR pch, int nLength);
    void SetLength(int nLength);
    void Release() noexcept;

    PXSTR m_pszData;  // the characters; the header sits right before them
};

typedef CStringT<wchar_t> CStringW;
typedef CStringT<char> CStringA;
typedef CStringW CString;

// Members that differ by character type.
template <>
BOOL CStringT<wchar_t>::LoadString(HINSTANCE hInstance, UINT nID);
template <>
BOOL CStringT<char>::LoadString(HINSTANCE hInstance, UINT nID);
template <>
BSTR CStringT<wchar_t>::AllocSysString() const;
template <>
BSTR CStringT<char>::AllocSysString() const;
template <>
BSTR CStringT<wchar_t>::SetSysString(BSTR* pbstr) const;
template <>
BSTR CStringT<char>::SetSysString(BSTR* pbstr) const;

extern template class CStringT<char>;
extern template class CStringT<wchar_t>;

#endif
