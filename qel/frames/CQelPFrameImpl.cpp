// CQelPFrameImpl: membership of the process-wide frame list.
#include "CQelPFrameImpl.h"

CList<CQelPFrameImpl*, CQelPFrameImpl*> QelAllFrameImpls;

CQelPFrameImpl::CQelPFrameImpl(CWnd* pFrame)
    : m_pFrame(pFrame), m_pRibbonBar(NULL), m_bNoRegion(FALSE), m_pDockManager(NULL) {
    QelAllFrameImpls.AddTail(this);
}

CQelPFrameImpl::~CQelPFrameImpl() {
    POSITION pos = QelAllFrameImpls.Find(this);
    if (pos != NULL) QelAllFrameImpls.RemoveAt(pos);
}
