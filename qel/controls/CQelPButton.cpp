// CQelPButton: the state flags and default-button query the looks read.
#include "CQelPButton.h"

#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPButton, CButton)

CQelPButton::CQelPButton()
    : m_bPushed(FALSE), m_bHighlighted(FALSE), m_bChecked(FALSE), m_bDefaultButton(FALSE)
{
}

CQelPButton::~CQelPButton()
{
}

BOOL CQelPButton::IsDefaultButton(BOOL bCheckFocus) const
{
    if (!m_bDefaultButton)
        return FALSE;
    if (bCheckFocus)
    {
        // Another library button with the focus takes the default look.
        HWND hFocus = ::GetFocus();
        if (hFocus != NULL && hFocus != m_hWnd)
        {
            CWnd* pFocus = CWnd::FromHandlePermanent(hFocus);
            if (pFocus != NULL && pFocus->IsKindOf(RUNTIME_CLASS(CQelPButton)))
                return FALSE;
        }
    }
    return TRUE;
}

void CQelPButton::OnDrawParentBackground(CDC* pDC, CRect rectClient)
{
    g_QelGlobalData.PaintParentBackground(this, pDC, rectClient);
}
