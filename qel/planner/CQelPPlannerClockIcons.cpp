#include "CQelPPlannerClockIcons.h"

IMPLEMENT_DYNCREATE(CQelPPlannerClockIcons, CObject)

namespace {
const int kClockImagesPerHour = 12;  // one image per five minutes
const int kClockMinutesPerImage = 5;
}  // namespace

int CQelPPlannerClockIcons::GetIconIndex(const COleDateTime& time) {
    return time.GetHour() * kClockImagesPerHour + time.GetMinute() / kClockMinutesPerImage;
}

void CQelPPlannerClockIcons::DrawIcon(CDC* pDC, const CPoint& point, const COleDateTime& time) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || m_Images.GetSafeHandle() == NULL) return;
    const int index = GetIconIndex(time);
    if (index < 0 || index >= m_Images.GetImageCount()) return;
    m_Images.Draw(pDC, index, point, ILD_NORMAL);
}

CSize CQelPPlannerClockIcons::GetIconSize() const {
    int cx = 0;
    int cy = 0;
    if (m_Images.GetSafeHandle() != NULL) ImageList_GetIconSize(m_Images.GetSafeHandle(), &cx, &cy);
    return CSize(cx, cy);
}
