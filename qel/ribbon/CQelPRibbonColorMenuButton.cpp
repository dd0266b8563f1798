// The automatic and other-colours entries of a colour button's popup.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPRibbonColorButton.h"
#include "CQelPRibbonColorMenuButton.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "QelTextColorScope.h"
#include "qel/QelRibbonResources.h"

IMPLEMENT_DYNCREATE(CQelPRibbonColorMenuButton, CQelPRibbonButton)

namespace {
// Single line, vertically centred, with an end ellipsis.
const UINT kColorEntryTextFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const int kMoreColorsIcon = 16;

// The other-colours icon, loaded once at its display size and shared.
HICON MoreColorsIcon() {
    static HICON s_hIcon = NULL;
    static BOOL s_bLoaded = FALSE;
    if (!s_bLoaded) {
        s_bLoaded = TRUE;
        const int n = g_QelGlobalUtils.ScaleByDPI(kMoreColorsIcon);
        s_hIcon = (HICON)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_QELP_RIBBON_MORE_COLORS), IMAGE_ICON,
                                      n, n, LR_SHARED);
    }
    return s_hIcon;
}
}  // namespace

void CQelPRibbonColorMenuButton::CopyFrom(const CQelPBaseRibbonElement& s) {
    CQelPRibbonButton::CopyFrom(s);
    const CQelPRibbonColorMenuButton* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonColorMenuButton, &s);
    if (pSrc == NULL) return;
    m_bIsChecked = pSrc->m_bIsChecked;
    m_pOwner = pSrc->m_pOwner;
    m_nKind = pSrc->m_nKind;
}

void CQelPRibbonColorMenuButton::OnDraw(CDC* pDC) {
    if (pDC == NULL || m_rect.IsRectEmpty()) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    CSize sizeMenuImage;
    CQelPToolBar::GetMenuImageSize(sizeMenuImage);
    const int cxGutter = sizeMenuImage.cx + 2 * pLook->GetMenuImageMargin() + 2;
    COLORREF clrText = OnFillBackground(pDC);
    if (m_bIsDisabled && clrText == QelNoColor) clrText = pLook->GetRibbonElementTextColor(this, TRUE);

    CRect rectText = m_rect;
    rectText.left += g_QelGlobalUtils.ScaleByDPI(3) + cxGutter;
    rectText.DeflateRect(m_szMargin.cx, m_szMargin.cx);
    {
        QelTextColorScope color(pDC, clrText);
        pDC->DrawText(m_strText, rectText, kColorEntryTextFlags);
    }
    if (m_nKind == KindOther && MoreColorsIcon() != NULL) {
        const int n = g_QelGlobalUtils.ScaleByDPI(kMoreColorsIcon);
        const CRect rectGutter(m_rect.left, m_rect.top, m_rect.left + cxGutter, m_rect.bottom);
        ::DrawIconEx(pDC->GetSafeHdc(), rectGutter.CenterPoint().x - n / 2, rectGutter.CenterPoint().y - n / 2,
                     MoreColorsIcon(), n, n, 0, NULL, DI_NORMAL);
    }
    if (m_nKind == KindAutomatic && m_pOwner != NULL) {
        CRect rectSwatch(m_rect.left, m_rect.top, m_rect.left + cxGutter, m_rect.bottom);
        rectSwatch.DeflateRect(2, 2);
        const int nSide = std::min(rectSwatch.Width(), rectSwatch.Height());
        CPoint pt(rectSwatch.CenterPoint().x - nSide / 2, rectSwatch.CenterPoint().y - nSide / 2);
        m_pOwner->DrawItem(pDC, CRect(pt, CSize(nSide, nSide)), -1, NULL, QelNoColor);
    }
}
