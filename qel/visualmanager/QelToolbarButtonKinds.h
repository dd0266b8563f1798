// What the flat looks ask of a toolbar button whose highlighted area they fill:
// whether it sits on a popup menu bar, whether it is a menu item (a menu
// button on such a bar), and whether it is a menu button with its menu open.
#pragma once

#include "CQelPPopupMenuBar.h"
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

}  // namespace QelToolbarButtonKinds
