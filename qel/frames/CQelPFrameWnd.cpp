// The library's SDI frame window.
#include "CQelPFrameWnd.h"

IMPLEMENT_DYNCREATE(CQelPFrameWnd, CFrameWnd)

CQelPFrameWnd::CQelPFrameWnd() : m_Impl(this) {}

CQelPFrameWnd::~CQelPFrameWnd() {}
