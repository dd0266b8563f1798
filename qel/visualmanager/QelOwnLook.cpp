// QelOwnLook: see the header.
#include <afxwin.h>

#include "QelOwnLook.h"

BOOL QelOwnLook::HasVisualManagerStyle(CWnd* pWnd) {
    const QelOwnLook* pOwn = dynamic_cast<const QelOwnLook*>(pWnd);
    return pOwn != NULL && pOwn->IsVisualManagerStyle();
}

BOOL QelOwnLook::HasAlphaDrawing(CWnd* pWnd) {
    const QelOwnLook* pOwn = dynamic_cast<const QelOwnLook*>(pWnd);
    return pOwn != NULL && pOwn->IsAlphaDrawing();
}
