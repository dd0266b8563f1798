// The grid's HTML and text on the clipboard: the CF_HTML block ("HTML
// Format": an offsets header before the UTF-8 page that holds the
// fragment), the Unicode text block, and the two copy commands that put the
// last selected range (or the whole grid) there.
//
// The CF_HTML header holds its own length among the offsets, and the digits
// of the offsets count towards that length; the header is made again until
// its length no longer changes, so that the four offsets point at the right
// bytes whatever their digit counts.
#include <afxwin.h>

#include <cstring>

#include "CQelPGridCtrl.h"

namespace {

const char ClipboardHTMLPrefix[] = "<HTML>\r\n<BODY>\r\n<!--StartFragment -->\r\n";
const char ClipboardHTMLSuffix[] = "<!--EndFragment -->\r\n</BODY>\r\n</HTML>\r\n";

CStringA ClipboardUtf8(LPCTSTR lpszText, int nLength) {
    CStringA str;
    if (nLength <= 0) return str;
    const int nBytes = ::WideCharToMultiByte(CP_UTF8, 0, lpszText, nLength, NULL, 0, NULL, NULL);
    if (nBytes <= 0) return str;
    char* pBuffer = str.GetBuffer(nBytes);
    ::WideCharToMultiByte(CP_UTF8, 0, lpszText, nLength, pBuffer, nBytes, NULL, NULL);
    str.ReleaseBuffer(nBytes);
    return str;
}

CStringA ClipboardHTMLHeader(int nHeader, int nPrefix, int nFragment, int nSuffix) {
    CStringA str;
    str.Format("Version:0.9\r\nStartHTML:%d\r\nEndHTML:%d\r\nStartFragment:%d\r\nEndFragment:%d\r\n", nHeader,
               nHeader + nPrefix + nFragment + nSuffix, nHeader + nPrefix, nHeader + nPrefix + nFragment);
    return str;
}

// A moveable global block holding the bytes; NULL when it cannot be had.
HGLOBAL ClipboardBlock(const void* pData, SIZE_T nBytes) {
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nBytes);
    if (hMem == NULL) return NULL;
    void* p = ::GlobalLock(hMem);
    if (p == NULL) {
        ::GlobalFree(hMem);
        return NULL;
    }
    memcpy(p, pData, nBytes);
    ::GlobalUnlock(hMem);
    return hMem;
}

}  // namespace

CStringA CQelPGridCtrl::MakeClipboardHTML(LPCTSTR lpszFragment, int nLength) {
    const CStringA strPrefix(ClipboardHTMLPrefix);
    const CStringA strSuffix(ClipboardHTMLSuffix);
    const CStringA strFragment = ClipboardUtf8(lpszFragment, nLength);
    const int p = strPrefix.GetLength();
    const int f = strFragment.GetLength();
    const int t = strSuffix.GetLength();
    // Start from the header with one-digit offsets and grow it until its
    // length is the one it states.
    CStringA strHeader = ClipboardHTMLHeader(0, 0, 0, 0);
    for (int i = 0; i < 8; i++) {
        const CStringA strNext = ClipboardHTMLHeader(strHeader.GetLength(), p, f, t);
        const BOOL bSettled = strNext.GetLength() == strHeader.GetLength();
        strHeader = strNext;
        if (bSettled) break;
    }
    return strHeader + strPrefix + strFragment + strSuffix;
}

HGLOBAL CQelPGridCtrl::CopyHTMLToClipboard(LPCTSTR lpszHTML, int nLength) {
    const UINT uFormat = ::RegisterClipboardFormat(_T("HTML Format"));
    if (uFormat == 0 || lpszHTML == NULL) return NULL;
    const CStringA strBlock = MakeClipboardHTML(lpszHTML, nLength);
    HGLOBAL hMem = ClipboardBlock((LPCSTR)strBlock, (SIZE_T)strBlock.GetLength() + 1);
    if (hMem == NULL) return NULL;
    if (::SetClipboardData(uFormat, hMem) == NULL) {
        ::GlobalFree(hMem);
        return NULL;
    }
    return hMem;
}

HGLOBAL CQelPGridCtrl::CopyTextToClipboard(LPCTSTR lpszText, int nLength) {
    if (lpszText == NULL || nLength < 0) return NULL;
    CStringW strText(lpszText, nLength);
    HGLOBAL hMem = ClipboardBlock((LPCWSTR)strText, ((SIZE_T)nLength + 1) * sizeof(WCHAR));
    if (hMem == NULL) return NULL;
    if (::SetClipboardData(CF_UNICODETEXT, hMem) == NULL) {
        ::GlobalFree(hMem);
        return NULL;
    }
    return hMem;
}

BOOL CQelPGridCtrl::CopyAsHTML() {
    CString strHTML;
    CQelPGridRange range;
    if (GetSelection(GetSelectionCount() - 1, range))
        ExportRangeToHTML(strHTML, range, m_dwCopyFormat);
    else
        ExportToHTML(strHTML, m_dwCopyFormat);
    if (strHTML.IsEmpty() || GetSafeHwnd() == NULL || !::OpenClipboard(GetSafeHwnd())) return FALSE;
    ::EmptyClipboard();
    const BOOL bHTML = CopyHTMLToClipboard(strHTML, strHTML.GetLength()) != NULL;
    const BOOL bText = CopyTextToClipboard(strHTML, strHTML.GetLength()) != NULL;
    ::CloseClipboard();
    return bHTML && bText;
}

BOOL CQelPGridCtrl::CopyAsText() {
    CString strText;
    CQelPGridRange range;
    const DWORD dwFlags = m_dwTextCopyFormat | QelGridExportCSV;
    if (GetSelection(GetSelectionCount() - 1, range))
        ExportRangeToText(strText, range, dwFlags);
    else
        ExportToText(strText, dwFlags);
    if (strText.IsEmpty() || GetSafeHwnd() == NULL || !::OpenClipboard(GetSafeHwnd())) return FALSE;
    ::EmptyClipboard();
    const BOOL bText = CopyTextToClipboard(strText, strText.GetLength()) != NULL;
    ::CloseClipboard();
    return bText;
}
