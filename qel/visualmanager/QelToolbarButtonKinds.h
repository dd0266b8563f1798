// What the flat looks ask of a toolbar button whose highlighted area they fill:
// whether it sits on a popup menu bar, whether it is a menu item (a menu
// button on such a bar), and whether it is a menu button with its menu open;
// the bar it sits on, its state bits and the customize mode.
#pragma once

#include "CQelPBaseControlBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"

namespace QelToolbarButtonKinds {

inline BOOL IsOnPopupMenuBar(CQelPToolbarButton* pButton) {
    CWnd* pParent = pButton != NULL ? pButton->GetParentWnd() : NULL;
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar));
}

inline BOOL IsMenuButton(CQelPToolbarButton* pButton) {
    return pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton));
}

inline BOOL IsMenuItem(CQelPToolbarButton* pButton) { return IsMenuButton(pButton) && IsOnPopupMenuBar(pButton); }

inline BOOL IsDroppedMenuButton(CQelPToolbarButton* pButton) { return IsMenuButton(pButton) && pButton->IsMenuOpen(); }

inline BOOL IsChecked(CQelPToolbarButton* pButton) {
    return pButton != NULL && (pButton->m_nStyle & TBBS_CHECKED) != 0;
}

inline BOOL IsPressed(CQelPToolbarButton* pButton) {
    return pButton != NULL && (pButton->m_nStyle & TBBS_PRESSED) != 0;
}

// The customization sheet is open.
inline BOOL IsCustomizeMode() { return QelCustomizeMode != NULL; }

// Disabled as the looks read it: the disabled bit outside customize mode; in
// customize mode a button that cannot be customized, or one with the bit.
inline BOOL IsDimmed(CQelPToolbarButton* pButton) {
    if (pButton == NULL) return FALSE;
    const BOOL bDisabled = (pButton->m_nStyle & TBBS_DISABLED) != 0;
    return IsCustomizeMode() ? bDisabled || !pButton->IsCustomizable() : bDisabled;
}

// Disabled outside customize mode (the frame rule of checked buttons).
inline BOOL IsDisabledOutsideCustomize(CQelPToolbarButton* pButton) {
    return pButton != NULL && (pButton->m_nStyle & TBBS_DISABLED) != 0 && !IsCustomizeMode();
}

// The library bar a button sits on, or NULL.
inline CQelPBaseControlBar* BarOf(CQelPToolbarButton* pButton) {
    return pButton != NULL ? DYNAMIC_DOWNCAST(CQelPBaseControlBar, pButton->GetParentWnd()) : NULL;
}

// The button sits on a bar in a dialog that the look does not draw.
inline BOOL IsOnDialogControlBar(CQelPToolbarButton* pButton) {
    CQelPBaseControlBar* pBar = BarOf(pButton);
    return pBar != NULL && pBar->IsDialogControl();
}

// The popup a menu button has open, or NULL.
inline CQelPPopupMenu* OpenPopupOf(CQelPToolbarButton* pButton) {
    CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    if (pMenuButton == NULL || !pMenuButton->IsMenuOpen()) return NULL;
    return pMenuButton->m_pPopupMenu;
}

}  // namespace QelToolbarButtonKinds
