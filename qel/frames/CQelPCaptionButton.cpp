// CQelPCaptionButton: geometry, states, glyphs and drawing of caption buttons.
#include "CQelPCaptionButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager.h"
#include "QelNoColor.h"

IMPLEMENT_DYNAMIC(CQelPCaptionButton, CObject)
IMPLEMENT_DYNAMIC(CQelPDockingBarScrollButton, CQelPCaptionButton)

CQelPCaptionButton::CQelPCaptionButton() : CQelPCaptionButton(0) {}

CQelPCaptionButton::CQelPCaptionButton(UINT nHit, BOOL bLeftAlign)
    : m_bPushed(FALSE),
      m_bFocused(FALSE),
      m_bHidden(FALSE),
      m_bEnabled(TRUE),
      m_bDroppedDown(FALSE),
      m_clrForeground(QelNoColor),
      m_nHit(nHit),
      m_bLeftAlign(bLeftAlign),
      m_ptOrg(0, 0),
      m_nExtra{0, 0, 0} {}

CQelPCaptionButton::~CQelPCaptionButton() {}

CSize CQelPCaptionButton::GetSize() const {
    const int nMarginHorz = g_QelGlobalUtils.ScaleByDPI(4);
    const int nMarginVert = g_QelGlobalUtils.ScaleByDPI(4);
    const CSize sizeGlyph = CQelPMenuImages::Size();
    const CSize sizeExtra = CQelPVisualManager::GetInstance()->GetCaptionButtonExtraBorder();
    return CSize(2 * nMarginHorz + sizeGlyph.cx + sizeExtra.cx, 2 * nMarginVert + sizeGlyph.cy + sizeExtra.cy);
}

CRect CQelPCaptionButton::GetRect() const {
    if (m_bHidden) return CRect(m_ptOrg, CSize(0, 0));
    return CRect(m_ptOrg, GetSize());
}

void CQelPCaptionButton::OnDraw(CDC* pDC, BOOL bActive, BOOL, BOOL bMaximized, BOOL bDisabled) {
    if (m_bHidden || pDC == NULL) return;
    CQelPVisualManager::GetInstance()->OnDrawCaptionButton(pDC, this, bActive, FALSE, bMaximized,
                                                           bDisabled || !m_bEnabled, -1);
}

int CQelPCaptionButton::GetIconID(BOOL bHorizontal, BOOL bMaximized) const {
    switch (m_nHit) {
    case HTMINBUTTON:
        if (bHorizontal) return bMaximized ? 9 : 1;
        return bMaximized ? 13 : 7;
    case HTMAXBUTTON: return bMaximized ? 15 : 16;
    case 19:  // the frames' close code
    case HTCLOSE: return 5;
    case 23: return 27;
    case 24: return 28;
    case 25: return 13;
    case 26: return 6;
    case 27: return 4;
    default: return -1;
    }
}

void CQelPDockingBarScrollButton::OnDraw(CDC* pDC, BOOL, BOOL, BOOL, BOOL) {
    if (m_bHidden || m_rect.IsRectEmpty() || pDC == NULL) return;
    CQelPVisualManager::GetInstance()->OnDrawDockingBarScrollButton(pDC, this);
}

int CQelPDockingBarScrollButton::GetIconID(BOOL, BOOL) const {
    switch (m_nHit) {
    case 29: return 24;
    case 30: return 13;
    case 31: return 17;
    case 32: return 14;
    default: return -1;
    }
}
