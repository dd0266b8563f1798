// CFrameWnd and CMiniFrameWnd: status prompts of commands and the menu-enable
// option (see afxframe.h).
#include <afxwin.h>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() noexcept : m_bAutoMenuEnable(TRUE) {}

CFrameWnd::~CFrameWnd() {}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    rMessage.Empty();
    CString text;
    if (nID == 0 || !text.LoadString(nID)) return;
    int nl = text.Find(_T('\n'));
    rMessage = nl >= 0 ? text.Left(nl) : text;
}

CMiniFrameWnd::CMiniFrameWnd() noexcept {}

CMiniFrameWnd::~CMiniFrameWnd() {}
