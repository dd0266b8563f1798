#include <windows.h>

#include "VersionGaugeDescription.h"

void BuildVersionGaugeDescription(CQelPVisualInfo& info) {
    CQelPVisualInfo::XContainer& c = info.GetContainer();
    c.m_Rect = CRect(0, 0, 634, 406);
    c.m_brFill = CQelPBrush(CQelPColor(0.0, 0.0, 0.0, 0.0));
    c.m_brOutline = CQelPBrush(CQelPColor(0.0, 0.0, 0.0, 0.0));
    c.m_ScrollBars.m_bEnable = FALSE;

    CQelPVisualInfo::XElementText* p = new CQelPVisualInfo::XElementText;
    p->m_ID.m_Value = 1000;
    p->m_Rect = CRect(0, 0, 517, 17);
    p->m_brText =
        CQelPBrush(CQelPColor(RGB(0, 0, 0)), CQelPColor(RGB(105, 105, 105)), CQelPBrush::GradientRadialCenter);
    p->m_brFill = CQelPBrush(CQelPColor(0.0, 0.0, 0.0, 0.0));
    p->m_brOutline = CQelPBrush(CQelPColor(0.0, 0.0, 0.0, 0.0));
    p->m_dwDrawFlags = 2;
    p->m_strText = L"Sample Text";
    p->m_TextFormat = CQelPTextFormat(L"宋体", -12.0f, 600, 0, L"zh-CN");
    p->m_TextFormat.SetTextVerticalAlignment(2);
    c.m_arElements.Add(p);
}
