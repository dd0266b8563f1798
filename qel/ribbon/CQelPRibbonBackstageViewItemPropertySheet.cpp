// The backstage property sheet page: its sheet, the pages and group
// captions it lists, and the navigation list's size.
#include "CQelPBackstagePropertySheetCtrl.h"
#include "CQelPPropertySheet.h"
#include "CQelPRibbonBackstageViewItemPropertySheet.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonPanelMenuBar.h"

IMPLEMENT_DYNCREATE(CQelPRibbonBackstageViewItemPropertySheet, CQelPRibbonBackstageViewItemForm)

namespace {
// The sheet's list look, its navigation width measured from the captions.
const int kSheetListLook = 4;
const int kSheetMeasuredNavigation = -1;
// The navigation list's height without a ribbon bar's.
const int kSheetNavigationHeight = 300;
}  // namespace

CQelPRibbonBackstageViewItemPropertySheet::CQelPRibbonBackstageViewItemPropertySheet(UINT nIconsResID, int nIconWidth,
                                                                                     COLORREF clrTransparent)
    : m_nIconsResID(nIconsResID),
      m_clrIconTransparent(clrTransparent),
      m_nIconWidth(nIconWidth),
      m_nNavigationWidth(0),
      m_nNavigationHeight(kSheetNavigationHeight),
      m_bNavigationSizeFromRibbon(TRUE),
      m_bResizable(FALSE) {}

CQelPRibbonBackstageViewItemPropertySheet::~CQelPRibbonBackstageViewItemPropertySheet() {}

void CQelPRibbonBackstageViewItemPropertySheet::AddPage(CQelPPropertyPage* pPage) {
    if (pPage != NULL) m_arPages.Add(pPage);
}

void CQelPRibbonBackstageViewItemPropertySheet::AddGroup(LPCTSTR lpszCaption) {
    m_arCaptions.Add(lpszCaption != NULL ? lpszCaption : L"");
    m_arPages.Add(NULL);
}

void CQelPRibbonBackstageViewItemPropertySheet::SetNavigationSize(int nWidth, int nHeight, BOOL bFromRibbon) {
    m_nNavigationWidth = nWidth;
    m_nNavigationHeight = nHeight;
    m_bNavigationSizeFromRibbon = bFromRibbon;
}

int CQelPRibbonBackstageViewItemPropertySheet::GetExtraHeight() const {
    const CQelPBackstagePropertySheetCtrl* pSheet = DYNAMIC_DOWNCAST(CQelPBackstagePropertySheetCtrl, m_pWndForm);
    if (!m_bResizable || pSheet == NULL || pSheet->GetSafeHwnd() == NULL) return 0;
    return pSheet->GetListHeightReserve();
}

CWnd* CQelPRibbonBackstageViewItemPropertySheet::CreateForm() {
    CWnd* pOwner =
        m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL ? (CWnd*)m_pParentMenu : GetParentWnd();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return NULL;

    CQelPBackstagePropertySheetCtrl* pSheet = new CQelPBackstagePropertySheetCtrl;
    // The element deletes the sheet with its window.
    pSheet->AutoDestroy = FALSE;
    pSheet->EnableThemedDrawing(TRUE);
    // The sheet follows the page's size: its automatic layout (no size grip
    // in a child) moves the list and the pages when the page is placed.
    pSheet->EnableLayout(TRUE, NULL, FALSE);
    pSheet->SetLook(kSheetListLook, kSheetMeasuredNavigation, TRUE, TRUE);
    pSheet->Resizable = m_bResizable;
    // The backstage panel animates page switches; the sheet's own switches
    // between its pages do not.
    pSheet->SetPageTransitionEffect(CQelPPageTransitionManager::EffectNone);
    if (m_nIconsResID != 0) pSheet->SetIconsList(m_nIconsResID, m_nIconWidth, m_clrIconTransparent);
    int nCaption = 0;
    for (INT_PTR i = 0; i < m_arPages.GetSize(); ++i) {
        if (m_arPages[i] == NULL) {
            if (nCaption < m_arCaptions.GetSize()) pSheet->AddPageGroup(m_arCaptions[nCaption++]);
            continue;
        }
        // Each page shows the element's decoration image in its corner.
        m_arPages[i]->BackgroundImages = GetShownImage();
        pSheet->AddPage(m_arPages[i]);
    }
    pOwner->SetRedraw(FALSE);
    const BOOL bCreated = pSheet->Create(pOwner, kSheetStyle, 0);
    pOwner->SetRedraw(TRUE);
    if (!bCreated) {
        delete pSheet;
        return NULL;
    }
    CRect rectSheet;
    pSheet->GetWindowRect(rectSheet);
    m_sizeDlg = CSize(rectSheet.Width() + m_nNavigationWidth, rectSheet.Height() + GetCaptionHeight());
    return pSheet;
}

void CQelPRibbonBackstageViewItemPropertySheet::OnShowForm(BOOL bShow) {
    CQelPBackstagePropertySheetCtrl* pSheet = DYNAMIC_DOWNCAST(CQelPBackstagePropertySheetCtrl, m_pWndForm);
    if (pSheet == NULL || pSheet->GetSafeHwnd() == NULL) return;
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (pBar == NULL && m_pParentMenu != NULL) pBar = m_pParentMenu->GetRibbonBar();
    pSheet->Shown = bShow;
    CSize sizeList(m_nNavigationWidth, m_nNavigationHeight);
    if (m_bNavigationSizeFromRibbon && pBar != NULL) sizeList = pBar->GetBackstageListSize();
    pSheet->NavigationListSize = sizeList;
    // A list of no width would leave the pages without their entries: the
    // list keeps the width it measured from its captions.
    if (sizeList.cx > 0) pSheet->NavigationWidth = sizeList.cx;
    if (!bShow) return;
    pSheet->AdjustLayout();
    if (CPropertyPage* pPage = pSheet->GetActivePage()) pPage->Invalidate();
}

void CQelPRibbonBackstageViewItemPropertySheet::SetImageRect(CRect rect) {
    CWnd* pSheet = m_pWndForm != NULL && m_pWndForm->GetSafeHwnd() != NULL ? m_pWndForm : NULL;
    for (INT_PTR i = 0; i < m_arPages.GetSize(); ++i) {
        CQelPPropertyPage* pPage = m_arPages[i];
        if (pPage == NULL) continue;
        // The box is the sheet's; a page with a window has it in its own coordinates.
        CRect rectPage = rect;
        if (pSheet != NULL && pPage->GetSafeHwnd() != NULL) pSheet->MapWindowPoints(pPage, rectPage);
        pPage->BackgroundImageRect = rectPage;
    }
}

void CQelPRibbonBackstageViewItemPropertySheet::UpdateFormImage() {
    CQelPToolBarImages* pImages = GetShownImage();
    for (INT_PTR i = 0; i < m_arPages.GetSize(); ++i) {
        if (m_arPages[i] == NULL) continue;
        m_arPages[i]->BackgroundImages = pImages;
        if (m_arPages[i]->GetSafeHwnd() != NULL) m_arPages[i]->Invalidate();
    }
}

void CQelPRibbonBackstageViewItemPropertySheet::CopyFrom(const CQelPBaseRibbonElement& src) {
    CQelPRibbonBackstageViewItemForm::CopyFrom(src);
    const CQelPRibbonBackstageViewItemPropertySheet* pSrc =
        DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemPropertySheet, &src);
    if (pSrc == NULL) return;
    m_nIconsResID = pSrc->m_nIconsResID;
    m_clrIconTransparent = pSrc->m_clrIconTransparent;
    m_nIconWidth = pSrc->m_nIconWidth;
    m_arCaptions.Copy(pSrc->m_arCaptions);
    m_arPages.Copy(pSrc->m_arPages);
    m_nNavigationWidth = pSrc->m_nNavigationWidth;
    m_nNavigationHeight = pSrc->m_nNavigationHeight;
    m_bNavigationSizeFromRibbon = pSrc->m_bNavigationSizeFromRibbon;
    m_bResizable = pSrc->m_bResizable;
}
