// CQelPOptionsPage: the "选项" page of the customization sheet. It shows the
// toolbars' and menus' class-wide options as check boxes and changes them at
// once: screen tips, shortcut keys in screen tips, large icons, personalized
// menus (recently used commands first, full menus after a delay) and, where
// the sheet allows it, the base look's look-2000 option; a button clears the
// command usage counts. There is no undo; the options are stored with the
// toolbars' parameters.
#pragma once
#include "CQelPButton.h"
#include "CQelPPropertySheet.h"
#include "CQelPStatic.h"

class CQelPOptionsPage : public CQelPPropertyPage {
    DECLARE_DYNCREATE(CQelPOptionsPage)
public:
    explicit CQelPOptionsPage(BOOL bIsMenuBarExist = FALSE);
    ~CQelPOptionsPage() override;

    CQelPButton m_wndExtraButton;  // always hidden and disabled
    CQelPButton m_wndLook2000;
    CQelPButton m_wndLargeIcons;
    CQelPButton m_wndRUMenus;
    CQelPButton m_wndResetUsageBtn;
    CQelPStatic m_wndRuMenusLine;
    CQelPStatic m_wndRuMenusTitle;
    CQelPButton m_wndShowAllMenusDelay;
    CQelPButton m_wndShowShortcutKeys;
    BOOL m_bShowTooltips;
    BOOL m_bShowShortcutKeys;
    BOOL m_bRecentlyUsedMenus;
    BOOL m_bShowAllMenusDelay;
    BOOL m_bLargeIcons;
    BOOL m_bLook2000;

    afx_msg void OnShowTooltipsWithKeys();
    afx_msg void OnShowTooltips();
    afx_msg void OnLargeIcons();
    afx_msg void OnLook2000();
    afx_msg void OnRecentlyUsedMenus();
    afx_msg void OnShowAllMenusDelay();
    afx_msg void OnResetUsageData();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

    BOOL m_bIsMenuBarExist;
};
