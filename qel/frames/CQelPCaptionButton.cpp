// A caption button of a docking pane or mini frame.
#include "CQelPCaptionButton.h"
#include "CQelPMenuImages.h"

IMPLEMENT_DYNAMIC(CQelPCaptionButton, CObject)

CQelPCaptionButton::CQelPCaptionButton(UINT nHit)
    : m_bPushed(FALSE), m_bFocused(FALSE), m_bDropped(FALSE), m_nHit(nHit), m_rect(0, 0, 0, 0) {}

CQelPCaptionButton::~CQelPCaptionButton() {}

int CQelPCaptionButton::GetIconID(BOOL bHorz, BOOL bMaximized) const {
    switch (m_nHit) {
    case HTCLOSE: return CQelPMenuImages::IdClose;
    case HTMAXBUTTON: return bMaximized ? CQelPMenuImages::IdPinVert : CQelPMenuImages::IdPinHorz;
    case HTMINBUTTON: return CQelPMenuImages::IdArrowDown;
    default: return -1;
    }
}
