// The backstage recent page: the documents and folders lists, their layout
// and the captions above them.
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBackstagePageRecent.h"
#include "CQelPStaticLayout.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "qel/QelRibbonResources.h"

IMPLEMENT_DYNCREATE(CQelPRibbonBackstagePageRecent, CQelPDialog)

BEGIN_MESSAGE_MAP(CQelPRibbonBackstagePageRecent, CQelPDialog)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPRibbonBackstagePageRecent::OnPrintClient)
END_MESSAGE_MAP()

namespace {
// A caption: one line, end ellipsis, not clipped.
const UINT kRecentCaptionFormat = DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP;
}  // namespace

CQelPRibbonBackstagePageRecent::CQelPRibbonBackstagePageRecent(UINT nIDTemplate, CWnd* pParent)
    : CQelPDialog(nIDTemplate != 0 ? nIDTemplate : IDD_QELP_BACKSTAGE_RECENT, pParent),
      m_nFlags(ShowFolders | ShowPins) {
    UseLibraryResources = TRUE;
    m_wndFolders.SetFoldersMode(TRUE);
    EnableLayout(TRUE, RUNTIME_CLASS(CQelPStaticLayout), FALSE);
}

BOOL CQelPRibbonBackstagePageRecent::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    const BOOL bFolders = (m_nFlags & ShowFolders) != 0;
    const BOOL bPins = (m_nFlags & ShowPins) != 0;

    m_wndFiles.SubclassDlgItem(IDC_QELP_BACKSTAGE_RECENT_LIST, this);
    m_wndFiles.EnablePins(bPins);
    m_wndFiles.Refresh();
    if (m_wndFolders.SubclassDlgItem(IDC_QELP_BACKSTAGE_FOLDERS_LIST, this)) {
        m_wndFolders.EnablePins(bPins);
        m_wndFolders.Refresh();
    }

    CQelPStaticLayout* pLayout = DYNAMIC_DOWNCAST(CQelPStaticLayout, GetLayout());
    typedef CQelPStaticLayout L;
    if (bFolders) {
        if (pLayout != NULL) {
            pLayout->AddAnchor(IDC_QELP_BACKSTAGE_RECENT_LIST, L::MoveNone, L::SizeBoth, CPoint(100, 100),
                               CPoint(50, 100));
            // The documents' header line grows with their column (half the
            // growth): at the full rate it would run under the folders'
            // column and cross the folders' header line.
            pLayout->AddAnchor(IDC_QELP_BACKSTAGE_RECENT_LINE, L::MoveNone, L::SizeHorz, CPoint(100, 100),
                               CPoint(50, 100));
            pLayout->AddAnchor(IDC_QELP_BACKSTAGE_FOLDERS_CAPTION, L::MoveHorz, L::SizeNone, CPoint(50, 100));
            pLayout->AddAnchor(IDC_QELP_BACKSTAGE_FOLDERS_LINE, L::MoveHorz, L::SizeHorz, CPoint(50, 100),
                               CPoint(50, 100));
            pLayout->AddAnchor(IDC_QELP_BACKSTAGE_FOLDERS_LIST, L::MoveHorz, L::SizeBoth, CPoint(50, 100),
                               CPoint(50, 100));
            pLayout->AddAnchor(IDC_QELP_BACKSTAGE_LISTS_SEPARATOR, L::MoveHorz, L::SizeVert, CPoint(50, 100),
                               CPoint(100, 100));
        }
    } else {
        // The documents take the folders' place: widened to the folders
        // list's right edge.
        CWnd* pFoldersList = GetDlgItem(IDC_QELP_BACKSTAGE_FOLDERS_LIST);
        if (pFoldersList != NULL) {
            CRect rectFolders;
            pFoldersList->GetWindowRect(rectFolders);
            ScreenToClient(rectFolders);
            const UINT ids[] = {IDC_QELP_BACKSTAGE_RECENT_LIST, IDC_QELP_BACKSTAGE_RECENT_LINE};
            for (UINT nID : ids) {
                CWnd* pWnd = GetDlgItem(nID);
                if (pWnd == NULL) continue;
                CRect rect;
                pWnd->GetWindowRect(rect);
                ScreenToClient(rect);
                pWnd->SetWindowPos(NULL, 0, 0, rectFolders.right - rect.left, rect.Height(),
                                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
        if (pLayout != NULL) {
            pLayout->AddAnchor(IDC_QELP_BACKSTAGE_RECENT_LIST, L::MoveNone, L::SizeBoth);
            pLayout->AddAnchor(IDC_QELP_BACKSTAGE_RECENT_LINE, L::MoveNone, L::SizeHorz);
        }
        const UINT hidden[] = {IDC_QELP_BACKSTAGE_FOLDERS_CAPTION, IDC_QELP_BACKSTAGE_FOLDERS_LINE,
                               IDC_QELP_BACKSTAGE_FOLDERS_LIST, IDC_QELP_BACKSTAGE_LISTS_SEPARATOR};
        for (UINT nID : hidden) {
            CWnd* pWnd = GetDlgItem(nID);
            if (pWnd == NULL) continue;
            pWnd->EnableWindow(FALSE);
            pWnd->ShowWindow(SW_HIDE);
        }
    }
    return TRUE;
}

void CQelPRibbonBackstagePageRecent::DrawCaptions(CDC* pDC) {
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontLarge);
    const COLORREF clrText = CQelPVisualManager::GetInstance()->GetBackstageCaptionTextColor();
    const COLORREF clrOld =
        pDC->SetTextColor(clrText != QelNoColor ? clrText : g_QelGlobalData.GetSysColor(COLOR_WINDOWTEXT));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const UINT ids[] = {IDC_QELP_BACKSTAGE_RECENT_CAPTION, IDC_QELP_BACKSTAGE_FOLDERS_CAPTION};
    for (UINT nID : ids) {
        if (nID == IDC_QELP_BACKSTAGE_FOLDERS_CAPTION && (m_nFlags & ShowFolders) == 0) continue;
        CWnd* pWnd = GetDlgItem(nID);
        if (pWnd == NULL) continue;
        CRect rect;
        pWnd->GetWindowRect(rect);
        ScreenToClient(rect);
        CString strText;
        pWnd->GetWindowText(strText);
        pDC->DrawText(strText, rect, kRecentCaptionFormat);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
    pDC->SelectObject(pOldFont);
}

void CQelPRibbonBackstagePageRecent::OnPaint() {
    CPaintDC dc(this);
    DrawCaptions(&dc);
}

LRESULT CQelPRibbonBackstagePageRecent::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_CLIENT) != 0 && wParam != 0) {
        CDC* pDC = CDC::FromHandle((HDC)wParam);
        // The background first, as WM_ERASEBKGND paints it.
        if ((lParam & PRF_ERASEBKGND) != 0) SendMessage(WM_ERASEBKGND, wParam);
        DrawCaptions(pDC);
    }
    return 0;
}
