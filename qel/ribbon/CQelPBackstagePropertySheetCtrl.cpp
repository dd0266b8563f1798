// The backstage property sheet: its page headers.
#include <algorithm>

#include "CQelPBackstagePropertySheetCtrl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPStatic.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPBackstagePropertySheetCtrl, CQelPPropertySheetCtrl)

namespace {
// A page header: one line, vertically centred, not clipped, no prefix.
const UINT kSheetHeaderFormat = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX;
// The largest text offset before DPI scaling.
const int kSheetHeaderOffset = 20;
}  // namespace

CQelPBackstagePropertySheetCtrl::CQelPBackstagePropertySheetCtrl() {}

CQelPBackstagePropertySheetCtrl::~CQelPBackstagePropertySheetCtrl() {}

int CQelPBackstagePropertySheetCtrl::GetPageTextOffset(CPropertyPage* pPage) {
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL) return 0;
    const HWND hPage = pPage->GetSafeHwnd();
    int nOffset = 0;
    if (m_mapTextOffsets.Lookup(hPage, nOffset)) return nOffset;
    nOffset = g_QelGlobalUtils.ScaleByDPI(kSheetHeaderOffset);
    for (CWnd* pChild = pPage->GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        if ((pChild->GetStyle() & WS_VISIBLE) == 0) continue;
        CRect rect;
        pChild->GetWindowRect(rect);
        pPage->ScreenToClient(rect);
        nOffset = std::min(nOffset, (int)rect.left);
    }
    m_mapTextOffsets.SetAt(hPage, nOffset);
    return nOffset;
}

void CQelPBackstagePropertySheetCtrl::OnDrawPageHeader(CDC* pDC, int nPage, CRect rectHeader) {
    CPropertyPage* pPage = GetPage(nPage);
    if (pDC == NULL || pPage == NULL || pPage->GetSafeHwnd() == NULL) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    CString strText;
    pPage->GetWindowText(strText);
    CRect rectText = rectHeader;
    rectText.left += GetPageTextOffset(pPage);
    rectText.OffsetRect(0, 1);
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontBold);
    const COLORREF clrText = pVM->GetBackstageCaptionTextColor();
    const COLORREF clrOld =
        pDC->SetTextColor(clrText != QelNoColor ? clrText : g_QelGlobalData.GetSysColor(COLOR_WINDOWTEXT));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strText, rectText, kSheetHeaderFormat);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int nTextHeight = tm.tmHeight;
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
    pDC->SelectObject(pOldFont);

    // Where the look sets a list's rows apart, a line runs under the header:
    // just below the text, as a line through the text's middle would strike
    // the page's title out.
    if (g_QelGlobalData.IsHighContrastScheme() || !pVM->HasListBoxItemSeparator(&List)) return;
    const int y = rectText.CenterPoint().y + nTextHeight / 2;
    CQelPStatic wndSeparator;
    wndSeparator.m_bBackstageMode = TRUE;
    if (pVM->UsesOwnerDrawSeparator(&wndSeparator)) {
        pVM->OnDrawSeparatorLine(pDC, &wndSeparator, CRect(rectHeader.left, y, rectHeader.right, y + 1), TRUE);
        return;
    }
    CPen pen(PS_SOLID, 1, g_QelGlobalData.clrBtnShadow);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rectHeader.left, y);
    pDC->LineTo(rectHeader.right, y);
    pDC->SelectObject(pOldPen);
}
