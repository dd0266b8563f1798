// The caption (message) bar.
#include "CQelPCaptionBar.h"
#include "QelNoColor.h"

IMPLEMENT_DYNCREATE(CQelPCaptionBar, CQelPControlBar)

CQelPCaptionBar::CQelPCaptionBar() : m_bIsMessageBarMode(FALSE), m_clrBarBackground(QelNoColor), m_bFlatBorder(FALSE) {}

CQelPCaptionBar::~CQelPCaptionBar() {}
