// The panes page: an outlook bar in navigation-pane mode at the left (Rules,
// Hosts and Log pages of buttons), a tasks pane beside it, a caption bar in
// message-bar mode over the document and a tool box at the right.
#include "CQelPCaptionBar.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPOutlookWnd.h"
#include "CQelPTasksPane.h"
#include "CQelPToolBox.h"
#include "GalleryPage.h"
#include "resource.h"

namespace {

const UINT kOutlookBar = 0x4400;
const UINT kOutlookPage = 0x4410;
const UINT kTasksPane = 0x4420;
const UINT kCaptionBar = 0x4430;
const UINT kToolBox = 0x4440;
const int kOutlookWidth = 210, kTasksWidth = 230, kToolBoxWidth = 190;

class PanesPage : public GalleryPageFrame {
public:
    ~PanesPage() override {
        for (CWnd* pWnd : {(CWnd*)&m_toolBox, (CWnd*)&m_caption, (CWnd*)&m_tasks, (CWnd*)&m_outlook})
            if (pWnd->GetSafeHwnd() != NULL) pWnd->DestroyWindow();
    }
    BOOL Build() override;

protected:
    void LayoutPage(const CRect& rect) override;
    LRESULT Answer(int nQuestion, int nThing) override;
    afx_msg void OnAnyCommand(UINT /*nID*/) {}
    DECLARE_MESSAGE_MAP()

private:
    CQelPOutlookBar m_outlook;
    CQelPOutlookBarPane m_outlookPages[3];
    CQelPTasksPane m_tasks;
    CQelPCaptionBar m_caption;
    CQelPToolBox m_toolBox;
    CEdit m_document;
};

BEGIN_MESSAGE_MAP(PanesPage, GalleryPageFrame)
    ON_COMMAND_RANGE(0x4400, 0x44FF, &PanesPage::OnAnyCommand)
END_MESSAGE_MAP()

BOOL PanesPage::Build() {
    const DWORD dwChild = WS_CHILD | WS_VISIBLE;
    if (!m_outlook.Create(_T("Shortcuts"), this, CRect(0, 0, kOutlookWidth, 400), kOutlookBar, dwChild | CBRS_LEFT,
                          (DWORD)0))
        return FALSE;
    static const LPCTSTR pages[] = {_T("Rules"), _T("Hosts"), _T("Log")};
    static const LPCTSTR buttons[3][3] = {{_T("Port protection"), _T("URL rules"), _T("Flood limits")},
                                          {_T("White list"), _T("Black list"), _T("Sessions")},
                                          {_T("Today"), _T("This week"), _T("Alerts")}};
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    for (int i = 0; i < 3; i++) {
        if (!m_outlookPages[i].Create(m_outlook.GetOutlookWnd(), dwChild | CBRS_ALIGN_LEFT, kOutlookPage + i, 0))
            return FALSE;
        // The buttons show their labels under their icons.
        m_outlookPages[i].EnableTextLabels(TRUE);
        for (int b = 0; b < 3; b++) m_outlookPages[i].AddButton(hIcon, buttons[i][b], kOutlookPage + 4 + i * 3 + b);
        m_outlook.GetOutlookWnd()->AddTab(&m_outlookPages[i], pages[i], (UINT)-1, FALSE);
    }
    m_outlook.SetNavigationPaneMode(TRUE);

    if (!m_tasks.Create(_T("Tasks"), this, CRect(0, 0, kTasksWidth, 400), FALSE, kTasksPane, dwChild | CBRS_LEFT))
        return FALSE;
    const int nRules = m_tasks.AddGroup(0, _T("Rules"));
    m_tasks.AddTask(nRules, _T("Add a port rule"), -1, 0x4421);
    m_tasks.AddTask(nRules, _T("Import rules"), -1, 0x4422);
    const int nHosts = m_tasks.AddGroup(0, _T("Hosts"));
    m_tasks.AddTask(nHosts, _T("Block a host"), -1, 0x4423);
    m_tasks.AddTask(nHosts, _T("Open the log"), -1, 0x4424);
    m_tasks.AddLabel(nHosts, _T("3 hosts blocked today"));

    if (!m_caption.Create(dwChild, this, kCaptionBar, -1, TRUE)) return FALSE;
    m_caption.SetText(_T("The rules changed on the server: load them again?"), CQelPCaptionBar::ALIGN_LEFT);
    m_caption.SetButton(_T("Load"), 0x4431, CQelPCaptionBar::ALIGN_LEFT, FALSE);

    if (!m_toolBox.Create(_T("Tool box"), this, CRect(0, 0, kToolBoxWidth, 400), TRUE, kToolBox, dwChild | CBRS_RIGHT))
        return FALSE;
    CStringArray rules, checks;
    rules.Add(_T("Port rule"));
    rules.Add(_T("Address list"));
    rules.Add(_T("URL rule"));
    rules.Add(_T("Flood limit"));
    checks.Add(_T("Ping"));
    checks.Add(_T("Trace route"));
    m_toolBox.AddToolsPage(_T("Rules"), IDB_GALLERY_SMALL, CSize(16, 15), rules);
    m_toolBox.AddToolsPage(_T("Checks"), IDB_GALLERY_SMALL, CSize(16, 15), checks);

    if (!m_document.Create(dwChild | ES_MULTILINE | WS_VSCROLL, CRect(0, 0, 10, 10), this, AFX_IDW_PANE_FIRST))
        return FALSE;
    m_document.SetFont(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
    m_document.SetWindowText(_T("Port protection: TCP 80, TCP 443 and UDP 27015 are watched."));
    return TRUE;
}

// Outlook bar, tasks pane, then the caption bar over the document, and the
// tool box at the right.
void PanesPage::LayoutPage(const CRect& rect) {
    if (m_document.GetSafeHwnd() == NULL) return;
    const UINT uFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    m_outlook.SetWindowPos(NULL, rect.left, rect.top, kOutlookWidth, rect.Height(), uFlags);
    m_tasks.SetWindowPos(NULL, rect.left + kOutlookWidth, rect.top, kTasksWidth, rect.Height(), uFlags);
    const int x = rect.left + kOutlookWidth + kTasksWidth,
              cx = rect.Width() - kOutlookWidth - kTasksWidth - kToolBoxWidth;
    m_caption.RecalcLayout();
    const int nCaption = m_caption.GetBarHeight();
    m_caption.SetWindowPos(NULL, x, rect.top, cx, nCaption, uFlags);
    m_caption.RecalcLayout();
    m_document.SetWindowPos(NULL, x, rect.top + nCaption, cx, rect.Height() - nCaption, uFlags);
    m_toolBox.SetWindowPos(NULL, rect.right - kToolBoxWidth, rect.top, kToolBoxWidth, rect.Height(), uFlags);
}

LRESULT PanesPage::Answer(int nQuestion, int nThing) {
    CQelPBaseTabWnd* pPages = m_outlook.GetOutlookWnd();
    if (pPages == NULL || pPages->GetSafeHwnd() == NULL) return -1;
    if (nQuestion == GalleryAskPoint && nThing >= GalleryPanesOutlookPage && nThing < GalleryPanesOutlookPage + 3) {
        CRect rect;
        if (!pPages->GetTabRect(nThing - GalleryPanesOutlookPage, rect) || rect.IsRectEmpty()) return -1;
        return ScreenPoint(pPages, rect.CenterPoint());
    }
    if (nQuestion == GalleryAskState && nThing == GalleryPanesOutlookActivePage) return pPages->GetActiveTab();
    return -1;
}

}  // namespace

GalleryPageFrame* NewPanesPage() { return new PanesPage; }
