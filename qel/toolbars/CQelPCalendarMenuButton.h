// CQelPCalendarMenuButton: a toolbar or menu button whose drop-down is a
// month calendar (a CCalendarPopup hosting a CQelPCalendarBar that shows the
// button's date). All buttons of one command share one date: setting it on
// one updates the others and every calendar bar of that command. A click
// anywhere on the button opens the popup, a second click closes it. The
// popup can be torn off into a calendar bar.
//
// The archive adds four integers after the menu button's; the date is not
// stored (a loaded button takes the date of another button of its command).
//
// On a toolbar it shows its face with a drop-down arrow, pressed while its
// popup is open; in a menu it is a menu item.
#pragma once
#include <afxdisp.h>

#include "CQelPCalendarBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolbarMenuButton.h"

class CQelPCalendarMenuButton : public CQelPToolbarMenuButton {
    DECLARE_SERIAL(CQelPCalendarMenuButton)
public:
    CQelPCalendarMenuButton();
    CQelPCalendarMenuButton(UINT uiCmdID, LPCTSTR lpszText);
    ~CQelPCalendarMenuButton() override;

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CQelPToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    void OnParentChanged(CWnd* pWndParent) override;
    int DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    CQelPPopupMenu* CreatePopupMenu() override;
    BOOL IsEmptyMenuAllowed() const override { return TRUE; }

    // Stores the date and repaints the button; with bNotify also every other
    // button and every calendar bar of the command.
    virtual void SetDate(const COleDateTime& date, BOOL bNotify = TRUE);
    const COleDateTime& GetDate() const { return m_Calendar; }

    COleDateTime m_Calendar;  // the button's date (today at construction)
    int m_anStored[4];        // kept in the archive for its readers: -1, -1, -1, 0
};

// The popup of a calendar menu button: its menu bar is a calendar bar that
// shows the button's date.
class CCalendarPopup : public CQelPPopupMenu {
    DECLARE_DYNAMIC(CCalendarPopup)
public:
    CCalendarPopup(const COleDateTime& date, UINT uiCommandID);
    ~CCalendarPopup() override;

    CQelPPopupMenuBar* GetMenuBar() override { return &m_wndCalendarBar; }
    // Always locked: a click outside does not pass through the calendar.
    BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE) override;
    // The torn-off copy: a calendar bar of the button's command; NULL unless
    // the popup belongs to a calendar menu button.
    CQelPToolBar* BuildTearOffBar(CWnd* pFrame, UINT uiID, LPCTSTR lpszName) override;

    CQelPCalendarBar m_wndCalendarBar;
    BOOL m_bEnabledInCustomizeMode;  // may open while the customization mode is on

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
