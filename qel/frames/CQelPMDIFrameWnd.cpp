// The library's MDI frame window.
#include "CQelPMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CQelPMDIFrameWnd, CMDIFrameWnd)

CQelPMDIFrameWnd::CQelPMDIFrameWnd() : m_Impl(this) {}

CQelPMDIFrameWnd::~CQelPMDIFrameWnd() {}
