// Helpers the customization pages and dialogs share.
#include "CQelPDrawManager.h"
#include "CQelPLocalResource.h"
#include "QelCustomizeCommon.h"

CString QelCustomizeString(UINT uiId) {
    CQelPLocalResource scope;
    CString str;
    str.LoadString(uiId);
    return str;
}

CString QelCustomizeMessage(UINT uiId, LPCTSTR lpszText) {
    CString strFormat = QelCustomizeString(uiId);
    strFormat.Replace(L"%Ts", L"%s");
    CString str;
    str.Format(strFormat, lpszText);
    return str;
}

BOOL QelCreateUserImageBitmap(CBitmap& bitmap, CSize size, int nBitsPerPixel, CWnd* pWnd) {
    if (nBitsPerPixel == 32) {
        HBITMAP h = CQelPDrawManager::CreateBitmap32(size, NULL);
        return h != NULL && bitmap.Attach(h);
    }
    CClientDC dc(pWnd);
    return bitmap.CreateCompatibleBitmap(&dc, size.cx, size.cy);
}
