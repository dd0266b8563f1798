// A caption button of an owner-drawn caption (see the header).
#include "CQelPFrameCaptionButton.h"

IMPLEMENT_DYNAMIC(CQelPFrameCaptionButton, CObject)

CQelPFrameCaptionButton::CQelPFrameCaptionButton(UINT nHit)
    : m_bPressed(FALSE), m_bHighlighted(FALSE), m_bEnabled(TRUE), m_nHit(nHit), m_rect(0, 0, 0, 0) {}

CQelPFrameCaptionButton::~CQelPFrameCaptionButton() {}
