// The ribbon colour button's popup: the main colours, the frame's document
// colours and the automatic and other-colours entries.
#include <afxtempl.h>

#include "CQelPGlobalUtils.h"
#include "CQelPRibbonColorButton.h"
#include "CQelPRibbonColorMenuButton.h"
#include "QelRegisteredMessages.h"

namespace {
// The list the frame fills with document colours grows by this many.
const int kDocumentColorsBlock = 10;
}  // namespace

BOOL CQelPRibbonColorButton::OnShowPopupMenu() {
    if (m_bIsDisabled) return FALSE;
    m_ColorHighlighted = QelNoColor;
    // The application may set the entries up when it is told the popup
    // opens (told once per opening), so they are built after that.
    CQelPBaseRibbonElement::OnShowPopupMenu();

    // The entries of the last popup go.
    for (INT_PTR i = m_arSubItems.GetSize() - 1; i >= 0; --i) {
        if (!m_arSubItems[i]->IsKindOf(RUNTIME_CLASS(CQelPRibbonColorMenuButton))) continue;
        delete m_arSubItems[i];
        m_arSubItems.RemoveAt(i);
    }
    m_pOtherButton = m_pAutoButton = NULL;

    if (!m_bHasGroups) {
        RemoveAllIcons();
        m_arGroupNames.RemoveAll();
        m_arGroupLen.RemoveAll();
        m_nIcons = 0;
        AddGroup(L"", (int)m_Colors.GetSize());
    }

    // The frame's document colours, asked for at each opening.
    BOOL bDocumentGroup = FALSE;
    if (m_bIsDocumentColorsFromFrame && !m_strDocumentColorsLabel.IsEmpty()) {
        m_DocumentColors.RemoveAll();
        CWnd* pOwner = GetParentControl() != NULL ? GetParentControl() : GetParentWnd();
        CWnd* pFrame = GetTopLevelFrameOrOverride(pOwner);
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) {
            CList<COLORREF, COLORREF> lstColors(kDocumentColorsBlock);
            pFrame->SendMessage(QelTOOLBAR__GETDOCUMENTCOLORS, (WPARAM)m_nID, (LPARAM)&lstColors);
            for (POSITION pos = lstColors.GetHeadPosition(); pos != NULL;) m_DocumentColors.Add(lstColors.GetNext(pos));
        }
    }
    if (m_DocumentColors.GetSize() > 0) {
        AddGroup(m_strDocumentColorsLabel, (int)m_DocumentColors.GetSize());
        bDocumentGroup = TRUE;
    }

    if (m_bIsOtherButton) {
        m_pOtherButton = new CQelPRibbonColorMenuButton;
        m_pOtherButton->SetText(m_strOtherButtonLabel);
        m_pOtherButton->SetToolTipText(m_strOtherButtonToolTip);
        m_pOtherButton->SetOwner(this, CQelPRibbonColorMenuButton::KindOther);
        AddSubItem(m_pOtherButton, 0, FALSE);
    }
    if (m_bIsAutomaticButton) {
        m_pAutoButton = new CQelPRibbonColorMenuButton;
        m_pAutoButton->SetText(m_strAutomaticButtonLabel);
        m_pAutoButton->SetToolTipText(m_strAutomaticButtonToolTip);
        m_pAutoButton->SetChecked(m_Color == QelNoColor);
        m_pAutoButton->SetOwner(this, CQelPRibbonColorMenuButton::KindAutomatic);
        AddSubItem(m_pAutoButton, 0, m_bIsAutomaticButtonOnTop);
    }

    CSize sizeItem = m_sizeBox;
    if (m_bHasGroups && m_arJoinedRanges.GetSize() > 0) sizeItem.cy -= 3;
    GetImages().SetImageSize(sizeItem);
    const BOOL bOpened = CQelPRibbonPaletteButton::OnShowPopupMenu();

    // The popup keeps its boxes; the gallery forgets the document group.
    if (bDocumentGroup && m_arGroupNames.GetSize() > 0) {
        m_arGroupNames.RemoveAt(m_arGroupNames.GetSize() - 1);
        m_arGroupLen.RemoveAt(m_arGroupLen.GetSize() - 1);
        m_nIcons -= (int)m_DocumentColors.GetSize();
    }
    return bOpened;
}
