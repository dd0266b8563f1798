// Copying a drawing to the clipboard (see QelClipboard.h).
#include "CQelPLocalResource.h"
#include "QelClipboard.h"
#include "QelGlobalData.h"
#include "qel/QelLibraryStrings.h"

BOOL QelCopyDrawingToClipboard(CSize size, const std::function<void(CDC* pDC)>& draw) {
    // The messages come from the library's own string table.
    CQelPLocalResource scope;
    BOOL bOk = FALSE;
    try {
        HDC hScreen = ::GetDC(NULL);
        HBITMAP hBmp = ::CreateCompatibleBitmap(hScreen, size.cx, size.cy);
        if (hBmp != NULL) {
            HDC hMem = ::CreateCompatibleDC(hScreen);
            HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
            RECT rc = {0, 0, size.cx, size.cy};
            ::FillRect(hMem, &rc, (HBRUSH)g_QelGlobalData.brBtnFace.GetSafeHandle());
            draw(CDC::FromHandle(hMem));
            ::SelectObject(hMem, hOld);
            ::DeleteDC(hMem);
        }
        ::ReleaseDC(NULL, hScreen);
        CWnd* pMain = AfxGetMainWnd();
        if (hBmp != NULL && ::OpenClipboard(pMain != NULL ? pMain->GetSafeHwnd() : NULL)) {
            if (::EmptyClipboard() && ::SetClipboardData(CF_BITMAP, hBmp) != NULL) {
                bOk = TRUE;
                hBmp = NULL;  // the clipboard owns it now
            }
            ::CloseClipboard();
        }
        if (hBmp != NULL) ::DeleteObject(hBmp);
        if (!bOk) AfxMessageBox(IDS_QELP_CANT_COPY_BITMAP, MB_OK);
    } catch (CException* e) {
        e->Delete();
        AfxMessageBox(IDS_QELP_TOOLBAR_INTERNAL_ERROR, MB_OK);
        bOk = FALSE;
    }
    return bOk;
}
