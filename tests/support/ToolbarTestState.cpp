// The toolbars' class-wide state for tests (see the header).
#include "CCmdUsageCount.h"
#include "CQelPBaseControlBar.h"
#include "CQelPCommandManager.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarDropTarget.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "ToolbarTestState.h"

ToolbarTestState::ToolbarTestState() { Reset(); }

ToolbarTestState::~ToolbarTestState() { Reset(); }

void ToolbarTestState::Reset() {
    GetCommandManager()->ClearAll();
    if (CQelPToolBar::IsContextHelpMode()) CQelPToolBar::SetContextHelpMode(FALSE);
    for (CQelPToolBarImages* p :
         {&CQelPToolBar::m_Images, &CQelPToolBar::m_ColdImages, &CQelPToolBar::m_DisabledImages,
          &CQelPToolBar::m_LargeImages, &CQelPToolBar::m_LargeColdImages, &CQelPToolBar::m_LargeDisabledImages,
          &CQelPToolBar::m_MenuImages, &CQelPToolBar::m_DisabledMenuImages, &CQelPToolBar::m_UserImagesScaled})
        p->Clear();
    CQelPToolBar::m_pUserImages = NULL;
    CQelPToolBar::m_DefaultImages.RemoveAll();
    QelCommandUsage.Reset();
    CList<UINT, UINT> none;
    CQelPToolBar::SetNonPermittedCommands(none);
    QelAlwaysShownCommands.RemoveAll();
    CQelPToolBar::LargeIcons = FALSE;
    CQelPToolBar::SetSizes(CSize(23, 22), CSize(16, 15));
    CQelPToolBar::m_sizeMenuButton = CQelPToolBar::m_sizeMenuImage = CSize(-1, -1);
    CQelPToolBar::m_clrTextColor = QelNoColor;
    CQelPToolBar::ShowTooltips = CQelPToolBar::ShowShortcutKeys = TRUE;
    CQelPToolBar::m_bAutoGrayInactiveImages = FALSE;
    CQelPToolBar::m_nGrayImagePercentage = 0;
    CQelPToolBar::m_bDisableAutoDisabledImages = TRUE;
    CQelPToolBar::m_bUseModuleResourceHandle = TRUE;
    CQelPToolBar::m_bAltCustomization = CQelPToolBar::m_bAltCustomizing = FALSE;
    CQelPToolBar::m_bDontScaleImages = FALSE;
    CQelPToolBar::m_pSelToolbar = NULL;
    QelCustomizeMode = NULL;
    QelToolbarContextHelpMode = FALSE;
    CQelPToolbarButton::m_bUpdateImages = TRUE;
    QelRecentlyUsedMenus = QelShowAllMenusAfterDelay = TRUE;
    CQelPBaseControlBar::m_bBarsInDialog = FALSE;
    CQelPToolBar::s_pfnMessageBeep = ::MessageBeep;
    QelToolbarDropSource.m_bDeleteOnDrop = TRUE;
    QelToolbarDropSource.m_bEscapePressed = QelToolbarDropSource.m_bDragStarted = FALSE;
    // A bar turned right-to-left sets the library's right-to-left flag, which
    // lays out every library dialog made afterwards right to left.
    g_QelGlobalData.bIsRTL = FALSE;
}
