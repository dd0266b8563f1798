// The ribbon slider element's model (see the header).
#include "CQelPRibbonSlider.h"

IMPLEMENT_DYNAMIC(CQelPRibbonSlider, CQelPBaseRibbonElement)

CQelPRibbonSlider::CQelPRibbonSlider(UINT nID, int nWidth, DWORD dwStyle) : m_nWidth(nWidth), m_dwStyle(dwStyle) {
    m_nID = nID;
}

CQelPRibbonSlider::~CQelPRibbonSlider() {}
