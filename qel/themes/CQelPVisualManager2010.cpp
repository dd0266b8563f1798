// The Office 2010 look's class-wide style.
#include "CQelPVisualManager2010.h"

int CQelPVisualManager2010::m_Style = 0;

int CQelPVisualManager2010::GetStyle() { return m_Style; }

void CQelPVisualManager2010::SetStyle(int nStyle, HINSTANCE) { m_Style = nStyle; }
