// A caption button of an owner-drawn caption (see the header).
#include "CQelPFrameCaptionButton.h"

IMPLEMENT_DYNAMIC(CQelPFrameCaptionButton, CQelPCaptionButton)

CQelPFrameCaptionButton::CQelPFrameCaptionButton(UINT nHit)
    : CQelPCaptionButton(), m_bPressed(m_bPushed), m_bHighlighted(m_bFocused), m_rect(0, 0, 0, 0) {
    m_nHit = nHit;
}

CQelPFrameCaptionButton::~CQelPFrameCaptionButton() {}
