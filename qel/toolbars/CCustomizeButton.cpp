// The chevron of a toolbar (see the header).
#include "CCustomizeButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPMenuImages.h"
#include "CQelPReBar.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CCustomizeButton, CQelPToolbarMenuButton)

namespace {
// "工具栏选项", the customize item's default text.
const UINT kIdsToolbarOptions = 17017;
}  // namespace

CCustomizeButton::CCustomizeButton()
    : m_iCustomizeCmdId(0),
      m_pWndParentToolbar(NULL),
      m_bIsEmpty(FALSE),
      m_bDefaultDraw(TRUE),
      m_sizeExtra(0, 0),
      m_bExtraSize(TRUE),
      m_bIsPipeStyle(FALSE),
      m_bMenuRightAlign(TRUE),
      m_lstInvisibleButtons(10) {}

CCustomizeButton::CCustomizeButton(int iCustomizeCmdId, const CString& strCustomizeText) : CCustomizeButton() {
    m_iCustomizeCmdId = iCustomizeCmdId;
    m_strCustomizeText = strCustomizeText;
}

CCustomizeButton::~CCustomizeButton() {}

void CCustomizeButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarMenuButton::CopyFrom(src);
    const CCustomizeButton* p = DYNAMIC_DOWNCAST(CCustomizeButton, const_cast<CQelPToolbarButton*>(&src));
    if (p == NULL) return;
    m_iCustomizeCmdId = p->m_iCustomizeCmdId;
    m_strCustomizeText = p->m_strCustomizeText;
    m_bIsEmpty = p->m_bIsEmpty;
    m_bExtraSize = p->m_bExtraSize;
    m_bMenuRightAlign = p->m_bMenuRightAlign;
}

void CCustomizeButton::GetExtraSize(SIZE& size) const { size = m_bExtraSize ? m_sizeExtra : CSize(0, 0); }

void CCustomizeButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarMenuButton::OnParentChanged(pWndParent);
    m_pWndParentToolbar = DYNAMIC_DOWNCAST(CQelPToolBar, pWndParent);
    m_bIsEmpty = FALSE;
    m_bIsPipeStyle = FALSE;
    if (m_pWndParentToolbar != NULL && m_pWndParentToolbar->GetSafeHwnd() != NULL) {
        CWnd* pParent = m_pWndParentToolbar->GetParent();
        m_bIsPipeStyle = DYNAMIC_DOWNCAST(CQelPReBar, pParent) != NULL;
    }
}

CSize CCustomizeButton::OnCalculateSize(CDC*, const CSize& sizeDefault, BOOL bHorz) {
    if (m_bIsEmpty) return CSize(0, 0);
    if (m_strCustomizeText.IsEmpty()) {
        CQelPLocalResource locRes;
        m_strCustomizeText.LoadString(kIdsToolbarOptions);
    }
    if (m_pWndParentToolbar != NULL && !m_pWndParentToolbar->IsDocked()) return CSize(0, 0);
    const int m = CQelPVisualManager::GetInstance()->GetCustomizeButtonMargin();
    const CSize g = CQelPMenuImages::Size();
    const int f = CQelPToolBar::LargeIcons ? 2 : 1;
    return bHorz ? CSize(f * g.cx + 2 * m, sizeDefault.cy) : CSize(sizeDefault.cx, f * g.cy + 2 * m);
}

void CCustomizeButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages*, BOOL bHorz, BOOL bCustomizeMode,
                              BOOL bHighlight, BOOL, BOOL) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const COLORREF clrRef = bCustomizeMode ? g_QelGlobalData.clrThemeText
                                           : pVM->GetToolbarButtonTextColor(this, CQelPVisualManager::ButtonsIsRegular);
    const BOOL bWhite =
        clrRef != QelNoColor && GetRValue(clrRef) > 0xC0 && GetGValue(clrRef) > 0xC0 && GetBValue(clrRef) > 0xC0;
    const int nVariant = bWhite ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageBlack;

    m_bDefaultDraw = TRUE;
    FillBackground(pDC, rect, bHighlight || IsMenuOpen(), FALSE);
    if (m_bDefaultDraw) {
        const int m = pVM->GetCustomizeButtonMargin();
        CSize g = CQelPMenuImages::Size();
        if (CQelPToolBar::LargeIcons) g = CSize(g.cx * 2, g.cy * 2);
        const BOOL bShifted = ((m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) || IsMenuOpen()) && !pVM->m_bMenuFlatLook;
        if (m_iCustomizeCmdId > 0) {
            CRect r = rect;
            if (bHorz)
                r.top = r.bottom - 2 * m - g.cy;
            else
                r.right = r.left + 2 * m + g.cx;
            if (bShifted) r.OffsetRect(1, 1);
            CQelPMenuImages::DrawCentered(pDC, bHorz ? CQelPMenuImages::IdArrowDown : CQelPMenuImages::IdArrowLeft, r,
                                          nVariant);
        }
        if (!m_lstInvisibleButtons.IsEmpty()) {
            CRect r = rect;
            if (bHorz)
                r.bottom = r.top + 2 * m + g.cy;
            else
                r.left = r.right - 2 * m - g.cx;
            if (bShifted) r.OffsetRect(1, 1);
            CQelPMenuImages::DrawCentered(pDC, bHorz ? CQelPMenuImages::IdMoreButtons : CQelPMenuImages::IdArrowShowAll,
                                          r, nVariant);
        }
    }
    if (bCustomizeMode) return;
    if ((m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) || IsMenuOpen())
        pVM->OnDrawButtonBorder(pDC, this, rect, CQelPVisualManager::ButtonsIsPressed);
    else if (bHighlight && (m_nStyle & (TBBS_CHECKED | TBBS_DISABLED | TBBS_INDETERMINATE)) == 0)
        pVM->OnDrawButtonBorder(pDC, this, rect, CQelPVisualManager::ButtonsIsHighlighted);
}
