// The default panel button: the panel's collapsed form (see the header).
#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonDefaultPanelButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonDefaultPanelButton, CQelPRibbonButton)

CQelPRibbonDefaultPanelButton::CQelPRibbonDefaultPanelButton(CQelPRibbonPanel* pPanel)
    : m_pPanel(pPanel), m_pImages(NULL) {}

CQelPRibbonDefaultPanelButton::~CQelPRibbonDefaultPanelButton() {}

BOOL CQelPRibbonDefaultPanelButton::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPRibbonButton::FillAccessibilityData(pOwner, data);
    if (m_rect.IsRectEmpty()) {
        // The panel is shown in full: the button answers for the panel's group.
        data.m_nAccRole = ROLE_SYSTEM_TOOLBAR;
        data.m_strAccValue = L"group";
        data.m_nAccHit = 0;
        data.m_strAccDefAction.Empty();
        if (m_pPanel != NULL) {
            CRect rect = m_pPanel->GetRect();
            CWnd* pWnd = m_pPanel->GetParentWnd();
            if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->ClientToScreen(rect);
            data.m_rectAccLocation = rect;
        }
        return TRUE;
    }
    data.m_nAccHit |= STATE_SYSTEM_HASPOPUP;
    data.m_nAccRole = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    data.m_strAccDefAction = L"Open";
    if (IsDroppedDown()) {
        data.m_nAccHit |= STATE_SYSTEM_PRESSED;
        data.m_strAccDefAction = L"Close";
    }
    return TRUE;
}

CString CQelPRibbonDefaultPanelButton::GetToolTipText() const { return m_rect.IsRectEmpty() ? CString() : m_strText; }

CSize CQelPRibbonDefaultPanelButton::GetImageSize(BOOL /*bSmall*/) const {
    return g_QelGlobalUtils.ScaleSizeByDPI(16, 16);
}

void CQelPRibbonDefaultPanelButton::CopyFrom(const CQelPBaseRibbonElement& src) {
    CQelPRibbonButton::CopyFrom(src);
    const CQelPRibbonDefaultPanelButton* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonDefaultPanelButton, &src);
    if (pSrc == NULL) return;
    m_pPanel = pSrc->m_pPanel;
    m_pParent = pSrc->m_pParent;
    m_pImages = pSrc->m_pImages;
    if (m_pPanel != NULL) m_strToolTip = m_pPanel->GetDisplayName();
}

int CQelPRibbonDefaultPanelButton::AddToListBox(CListBox* pListBox, BOOL bDeep) {
    if (m_pPanel != NULL && m_pPanel->IsMainPanel()) return -1;
    return CQelPRibbonButton::AddToListBox(pListBox, bDeep);
}

void CQelPRibbonDefaultPanelButton::OnDrawOnList(CDC* pDC, CString strText, int /*nTextOffset*/, CRect rect,
                                                 BOOL /*bIsSelected*/, BOOL /*bHighlighted*/) {
    DrawListRowText(pDC, strText, rect);
    // The look draws the frame at the button's rectangle: the row's for the
    // call, wherever the button stands on the ribbon.
    const CRect rectButton = m_rect;
    m_rect = rect;
    CQelPVisualManager::GetInstance()->OnDrawRibbonDefaultPanelButtonFrame(pDC, this);
    m_rect = rectButton;
}

void CQelPRibbonDefaultPanelButton::OnDraw(CDC* pDC) {
    CQelPVisualManager::GetInstance()->OnDrawRibbonDefaultPanelButton(pDC, this);
}

// --- the popup ------------------------------------------------------------

BOOL CQelPRibbonDefaultPanelButton::OnShowPopupMenu() {
    if (m_pPanel == NULL || m_pPanel->IsBackstageViewMode()) return FALSE;
    m_pPanel->ShowPopup(this);
    return IsDroppedDown();
}

void CQelPRibbonDefaultPanelButton::OnLButtonDown(CPoint point) {
    CQelPBaseRibbonElement::OnLButtonDown(point);
    OnShowPopupMenu();
}

void CQelPRibbonDefaultPanelButton::OnClick(CPoint /*point*/) { OnShowPopupMenu(); }

BOOL CQelPRibbonDefaultPanelButton::OnKey(BOOL /*bIsMenuKey*/) {
    if (IsDisabled() || m_pPanel == NULL) return FALSE;
    const BOOL bShownInFull = !m_pPanel->GetRect().IsRectEmpty() && !m_pPanel->IsCollapsed() && !IsQATMode();
    if (bShownInFull) return FALSE;
    if (!OnShowPopupMenu()) return FALSE;
    CQelPPopupMenu* pPopup = GetPopupMenu();
    if (pPopup != NULL && pPopup->GetSafeHwnd() != NULL) pPopup->SendMessage(WM_KEYDOWN, VK_DOWN);
    return FALSE;
}

// --- image ----------------------------------------------------------------

CQelPRibbonDefaultPanelButton* CQelPRibbonDefaultPanelButton::SourceDefaultButton() const {
    return DYNAMIC_DOWNCAST(CQelPRibbonDefaultPanelButton, GetSourceElement());
}

void CQelPRibbonDefaultPanelButton::DrawImage(CDC* pDC, BOOL bSmall, CRect rectImage) {
    if (IsDrawImageAsIcon()) {
        if (m_hIconDraw == NULL) m_hIconDraw = CreateDrawIcon();
        if (m_hIconDraw != NULL) {
            DrawPanelIcon(pDC, m_hIconDraw, rectImage);
            return;
        }
    }
    CQelPRibbonDefaultPanelButton* pSource = SourceDefaultButton();
    if (pSource != NULL) {
        pSource->DrawImage(pDC, bSmall, rectImage);
        return;
    }
    if (m_pImages != NULL && m_nSmallImageIndex >= 0) {
        QelImagePassState ps;
        if (m_pImages->PrepareDrawImage(ps)) {
            m_pImages->DrawEx(pDC, rectImage, m_nSmallImageIndex, 1, 1);
            m_pImages->EndDrawImage(ps);
        }
        return;
    }
    if (m_hIcon != NULL) {
        DrawPanelIcon(pDC, m_hIcon, rectImage);
        return;
    }
    CQelPVisualManager::GetInstance()->OnDrawDropDownArrow(pDC, rectImage, FALSE);
}

void CQelPRibbonDefaultPanelButton::DrawPanelIcon(CDC* pDC, HICON hIcon, const CRect& rect) {
    const CSize sizeIcon = g_QelGlobalUtils.ScaleSizeByDPI(16, 16);
    const CPoint pt(rect.left + (rect.Width() - sizeIcon.cx) / 2, rect.top + (rect.Height() - sizeIcon.cy) / 2);
    CWnd* pWnd = GetParentWnd();
    const BOOL bRTL = pWnd != NULL && pWnd->GetSafeHwnd() != NULL && (pWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    if (bRTL || g_QelGlobalData.GetRibbonImageScale() != 1.0) {
        ::DrawIconEx(pDC->GetSafeHdc(), pt.x, pt.y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL,
                     bRTL ? DI_NORMAL | DI_NOMIRROR : DI_NORMAL);
        return;
    }
    ::DrawState(pDC->GetSafeHdc(), NULL, NULL, (LPARAM)hIcon, 0, pt.x, pt.y, sizeIcon.cx, sizeIcon.cy, DST_ICON);
}

HICON CQelPRibbonDefaultPanelButton::CreateDrawIcon() {
    CQelPRibbonDefaultPanelButton* pSource = SourceDefaultButton();
    if (pSource != NULL) return pSource->CreateDrawIcon();
    if (m_pImages == NULL || m_nSmallImageIndex < 0) return CQelPRibbonButton::CreateDrawIcon();
    HICON hImage = m_pImages->ExtractIcon(m_nSmallImageIndex);
    if (hImage == NULL) return NULL;
    // Icons stand on dark backgrounds: the image as a white silhouette.
    CQelPToolBarImages silhouette;
    silhouette.SetImageSize(m_pImages->GetImageSize());
    silhouette.AddIcon(hImage, TRUE);
    ::DestroyIcon(hImage);
    silhouette.MakeWhiteSilhouette();
    return silhouette.ExtractIcon(0);
}
