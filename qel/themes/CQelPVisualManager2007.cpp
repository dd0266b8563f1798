// The Office 2007 look's class-wide style.
#include "CQelPVisualManager2007.h"

int CQelPVisualManager2007::m_Style = 0;

int CQelPVisualManager2007::GetStyle() { return m_Style; }

void CQelPVisualManager2007::SetStyle(int nStyle, HINSTANCE) { m_Style = nStyle; }

void CQelPVisualManager2007::ReleaseStyleResources() { m_Style = 0; }
