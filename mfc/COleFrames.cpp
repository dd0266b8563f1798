// The in-place frames of an OLE server and their stand-ins (see afxole.h).
#include "afxole.h"

IMPLEMENT_DYNAMIC(COleClientItem, CCmdTarget)
IMPLEMENT_DYNAMIC(COleDocument, CDocument)
IMPLEMENT_DYNAMIC(COleServerDoc, COleDocument)
IMPLEMENT_DYNAMIC(COleCntrFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(COleIPFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(COleDocIPFrameWnd, COleIPFrameWnd)

void COleClientItem::Close(OLECLOSE) { m_nItemState = loadedState; }

COleClientItem* COleDocument::GetInPlaceActiveItem(CWnd*) {
    if (m_pInPlaceActiveItem == NULL) return NULL;
    const UINT nState = m_pInPlaceActiveItem->GetItemState();
    return nState == COleClientItem::activeState || nState == COleClientItem::activeUIState ? m_pInPlaceActiveItem
                                                                                            : NULL;
}

void COleServerDoc::OnResizeBorder(LPCRECT, LPOLEINPLACEUIWINDOW, BOOL) {}

COleCntrFrameWnd::COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame) : m_pInPlaceFrame(pInPlaceFrame) {}

COleCntrFrameWnd::~COleCntrFrameWnd() {
    // The window is the container's.
    if (m_hWnd != NULL) Detach();
}

void COleCntrFrameWnd::RecalcLayout(BOOL bNotify) {
    if (m_pInPlaceFrame != NULL && m_pInPlaceFrame->GetSafeHwnd() != NULL) m_pInPlaceFrame->RecalcLayout(bNotify);
}

COleIPFrameWnd::COleIPFrameWnd()
    : m_pMainFrame(NULL), m_pDocFrame(NULL), m_pActiveDoc(NULL), m_lpUIWindow(NULL), m_bInsideRecalc(FALSE) {}

COleIPFrameWnd::~COleIPFrameWnd() {
    delete m_pMainFrame;
    m_pMainFrame = NULL;
    delete m_pDocFrame;
    m_pDocFrame = NULL;
}

BOOL COleIPFrameWnd::OnCreateControlBars(CFrameWnd*, CFrameWnd*) { return TRUE; }

void COleIPFrameWnd::RecalcLayout(BOOL bNotify) {
    if (m_bInsideRecalc) return;
    m_bInsideRecalc = TRUE;
    CFrameWnd::RecalcLayout(bNotify);
    m_bInsideRecalc = FALSE;
}
