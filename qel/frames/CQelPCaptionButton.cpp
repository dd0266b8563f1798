// CQelPCaptionButton: geometry, states and glyphs of a caption button.
#include "CQelPCaptionButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager.h"
#include "QelNoColor.h"

IMPLEMENT_DYNAMIC(CQelPCaptionButton, CObject)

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
      m_ptOrg(0, 0) {}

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
    default: return -1;
    }
}
