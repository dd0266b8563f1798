// The calendar menu button and its popup (see the header).
#include "CQelPCalendarMenuButton.h"
#include "CQelPColorMenuButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"

IMPLEMENT_SERIAL(CQelPCalendarMenuButton, CQelPToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

CQelPCalendarMenuButton::CQelPCalendarMenuButton() : m_Calendar(COleDateTime::GetCurrentTime()) {
    m_anStored[0] = m_anStored[1] = m_anStored[2] = -1;
    m_anStored[3] = 0;
}

CQelPCalendarMenuButton::CQelPCalendarMenuButton(UINT uiCmdID, LPCTSTR lpszText) : CQelPCalendarMenuButton() {
    m_nID = uiCmdID;
    m_strText = lpszText;
}

CQelPCalendarMenuButton::~CQelPCalendarMenuButton() {}

void CQelPCalendarMenuButton::Serialize(CArchive& ar) {
    CQelPToolbarMenuButton::Serialize(ar);
    if (ar.IsStoring()) {
        for (int n : m_anStored) ar << n;
        return;
    }
    for (int& n : m_anStored) ar >> n;
    // The date is not stored: take the one the other buttons of the command show.
    CObList lst;
    if (CQelPToolBar::FindButtonsByCommand(m_nID, lst) > 0) {
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
            CQelPCalendarMenuButton* pOther = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, lst.GetNext(pos));
            if (pOther != NULL && pOther != this) m_Calendar = pOther->m_Calendar;
        }
    }
}

void CQelPCalendarMenuButton::CopyFrom(const CQelPToolbarButton& s) {
    CQelPToolbarMenuButton::CopyFrom(s);
    const CQelPCalendarMenuButton* src = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, const_cast<CQelPToolbarButton*>(&s));
    if (src == NULL) return;
    m_Calendar = src->m_Calendar;
    for (int i = 0; i < 4; i++) m_anStored[i] = src->m_anStored[i];
}

void CQelPCalendarMenuButton::SetDate(const COleDateTime& date, BOOL bNotify) {
    m_Calendar = date;
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) m_pWndParent->InvalidateRect(m_rect);
    if (!bNotify) return;
    CObList lst;
    if (CQelPToolBar::FindButtonsByCommand(m_nID, lst) > 0) {
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
            CQelPCalendarMenuButton* pOther = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, lst.GetNext(pos));
            if (pOther != NULL && pOther != this) pOther->SetDate(date, FALSE);
        }
    }
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPCalendarBar* pBar = DYNAMIC_DOWNCAST(CQelPCalendarBar, QelAllToolbars.GetNext(pos));
        if (pBar != NULL && pBar->m_nCommandID == m_nID) pBar->m_wndCalendar.SetDate(date);
    }
}

CQelPPopupMenu* CQelPCalendarMenuButton::CreatePopupMenu() {
    CCalendarPopup* pPopup = new CCalendarPopup(m_Calendar, m_nID);
    pPopup->m_bEnabledInCustomizeMode = FALSE;
    return pPopup;
}

BOOL CQelPCalendarMenuButton::OnClick(CWnd* pWnd, BOOL bDelay) {
    CWnd* pParent = pWnd != NULL ? pWnd : m_pWndParent;
    // The whole button is the drop-down.
    m_bClickedOnMenu = FALSE;
    CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pParent);
    if (m_pPopupMenu != NULL) {
        // The second click closes the popup.
        CQelPPopupMenu* pPopup = m_pPopupMenu;
        pPopup->m_pParentBtn = NULL;
        m_pPopupMenu = NULL;
        if (pPopup->GetSafeHwnd() != NULL) pPopup->SendMessage(WM_CLOSE);
    } else if (bDelay && pMenuBar != NULL && QelCustomizeMode == NULL) {
        // In a menu the calendar opens after the menu delay, as a sub-menu.
        pMenuBar->ScheduleSubMenu(this, 1);
    } else {
        if (CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, pParent)) {
            CQelPToolbarMenuButton* pOpen = pBar->GetOpenMenuButton();
            if (pOpen != NULL && pOpen != this) pOpen->OnCancelMode();
        }
        if (!OpenPopupMenu(pParent)) return FALSE;
    }
    // On any bar, a menu's item bar included, the open button is the hot one.
    if (CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, pParent))
        pBar->SetHotButton(m_pPopupMenu != NULL ? this : NULL);
    if (pParent != NULL && pParent->GetSafeHwnd() != NULL) {
        CRect rect = m_rect;
        rect.InflateRect(4, 4);
        pParent->InvalidateRect(rect);
    }
    return TRUE;
}

void CQelPCalendarMenuButton::OnParentChanged(CWnd* pWndParent) { QelDropDownButtonParentChanged(*this, pWndParent); }

int CQelPCalendarMenuButton::DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) {
    return QelDropDownButtonDrawInCommandList(*this, pDC, rect, bSelected);
}

namespace {
// The face on a bar: background, content, the drop-down arrow (the whole
// button is the drop-down), pressed while the popup is open, and the border.
void DrawFace(CQelPToolbarMenuButton& b, CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz,
              BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM == NULL) return;
    const BOOL bPopup = b.m_pPopupMenu != NULL;
    b.FillBackground(pDC, rect, bHighlight || bPopup, FALSE);

    // The face: the content, and the drop-down arrow beside or below it.
    CSize sizeArrow = CQelPMenuImages::Size();
    if (CQelPToolBar::LargeIcons) sizeArrow = CSize(sizeArrow.cx * 2, sizeArrow.cy * 2);
    const CSize sizeExtra = b.UsesExtraSize() ? pVM->GetButtonExtraBorder() : CSize(0, 0);
    CRect rectInner = rect;
    if (sizeExtra != CSize(0, 0)) rectInner.DeflateRect(sizeExtra.cx / 2 + 1, sizeExtra.cy / 2 + 1);
    CRect rectArrow = rectInner;
    CRect rectContent = rect;
    const int m = pVM->GetMenuImageMargin();
    if (bHorz) {
        rectInner.DeflateRect(m, 0);
        rectContent.DeflateRect(m, 0);
    } else {
        rectInner.DeflateRect(0, m);
        rectContent.DeflateRect(0, m);
    }
    // A button that has never been given a parent has no arrow yet: its
    // content takes the whole face.
    const BOOL bArrow = b.m_bDrawDownArrow;
    if (bArrow && bHorz) {
        rectContent.right -= sizeArrow.cx + 2;
        rectArrow.left = rectContent.right - 1;
        rectArrow.OffsetRect(-sizeExtra.cx / 2, -sizeExtra.cy / 2);
    } else if (bArrow) {
        rectContent.bottom -= sizeArrow.cy + 2;
        rectArrow.top = rectContent.bottom - 1;
    }

    // The whole button is the drop-down: it looks pressed while the popup is
    // open, unless the last click was on the arrow part of a button with a
    // command of its own, where only the arrow part is pressed.
    const UINT uiStyle = b.m_nStyle;
    const BOOL bFlat = pVM->m_bMenuFlatLook;
    const BOOL bArrowPressed = b.m_bClickedOnMenu && b.m_nID != 0 && b.m_nID != QelMenuSubMenuId && !b.m_bMenuOnly;
    if (bFlat)
        b.m_nStyle &= ~(TBBS_PRESSED | TBBS_CHECKED);
    else if (bArrowPressed)
        b.m_nStyle &= ~TBBS_PRESSED;
    else if (bPopup)
        b.m_nStyle |= TBBS_PRESSED;
    const BOOL bNoFill = b.m_bDisableFill;
    b.m_bDisableFill = TRUE;  // the background is filled already
    b.CQelPToolbarButton::OnDraw(pDC, rectContent, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                 bGrayDisabledButtons);
    b.m_bDisableFill = bNoFill;
    if (bArrow) {
        const BOOL bPressed = (b.m_nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
        if (bPressed && !bFlat) rectArrow.OffsetRect(1, 1);
        if (bPopup && !bPressed && !bFlat) rectArrow.OffsetRect(1, 1);
        const BOOL bDisabled = bCustomizeMode ? !b.IsCustomizable() : (b.m_nStyle & TBBS_DISABLED) != 0;
        // The down arrow on a horizontal bar, unless the button is menu-only.
        const int nGlyph = bHorz && !b.m_bMenuOnly ? CQelPMenuImages::IdArrowDown : CQelPMenuImages::IdArrowRight;
        CQelPMenuImages::DrawCentered(pDC, nGlyph, rectArrow,
                                      bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
    }
    b.m_nStyle = uiStyle;
    if (bCustomizeMode) return;

    if ((b.m_nStyle & (TBBS_PRESSED | TBBS_CHECKED)) == 0 && !bPopup) {
        if (bHighlight && (b.m_nStyle & 0x150000) == 0)
            pVM->OnDrawButtonBorder(pDC, &b, rect, CQelPVisualManager::ButtonsIsHighlighted);
    } else if (bFlat || !bArrowPressed) {
        pVM->OnDrawButtonBorder(pDC, &b, rect, CQelPVisualManager::ButtonsIsPressed);
    } else {
        // Opened from the arrow part: the main part lit, the arrow part pressed.
        pVM->OnDrawButtonBorder(pDC, &b, rectContent, CQelPVisualManager::ButtonsIsHighlighted);
        CRect rectArrowBorder = rectArrow;
        rectArrowBorder.right--;
        rectArrowBorder.bottom--;
        pVM->OnDrawButtonBorder(pDC, &b, rectArrowBorder, CQelPVisualManager::ButtonsIsPressed);
    }
}

}  // namespace

void CQelPCalendarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz,
                                     BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                     BOOL bGrayDisabledButtons) {
    // In menu mode a menu item, and nothing more.
    if (m_bMenuMode)
        DrawMenuItem(pDC, rect, pImages, bCustomizeMode, bHighlight, bGrayDisabledButtons);
    else
        DrawFace(*this, pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder, bGrayDisabledButtons);
}

// ---- The popup ---------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CCalendarPopup, CQelPPopupMenu)

BEGIN_MESSAGE_MAP(CCalendarPopup, CQelPPopupMenu)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {
// WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE.
const DWORD kCalendarBarStyle = 0x50402808;
}  // namespace

CCalendarPopup::CCalendarPopup(const COleDateTime& date, UINT uiCommandID)
    : m_wndCalendarBar(date, uiCommandID), m_bEnabledInCustomizeMode(FALSE) {}

CCalendarPopup::~CCalendarPopup() {}

BOOL CCalendarPopup::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL, BOOL bOwnMessage) {
    return CQelPPopupMenu::Create(pWndParent, x, y, hMenu, TRUE, bOwnMessage);
}

int CCalendarPopup::OnCreate(LPCREATESTRUCT) {
    if (QelCustomizeMode != NULL && !m_bEnabledInCustomizeMode) return -1;
    if (Default() == -1) return -1;
    DWORD dwStyle = kCalendarBarStyle | CBRS_TOOLTIPS | CBRS_FLYBY;
    // The opening animation reveals the bar.
    if (GetAnimationType() != 0 && QelCustomizeMode == NULL) dwStyle &= ~WS_VISIBLE;
    // The style change clears the selection: the date is put back.
    const COleDateTime date = m_wndCalendarBar.m_wndCalendar.GetDate();
    m_wndCalendarBar.SetStyle(0x18, 0xFFFFFFFF);
    m_wndCalendarBar.m_wndCalendar.SetDate(date);
    if (!m_wndCalendarBar.Create(this, dwStyle, CQelPCalendarBar::CalendarId)) return -1;
    CWnd* pParent = GetParent();
    m_wndCalendarBar.m_pOwnerWnd = pParent;
    m_wndCalendarBar.SetBarStyle(m_wndCalendarBar.GetBarStyle() | CBRS_TOOLTIPS);
    CWnd* pFrame = GetTopLevelFrameOrOverride(pParent);
    ActivatePopupMenu(pFrame, this);
    if (CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame)) pFrameWnd->RecalcLayout(TRUE);
    RecalcLayout(TRUE);
    return 0;
}

CQelPToolBar* CCalendarPopup::BuildTearOffBar(CWnd* pFrame, UINT uiID, LPCTSTR lpszName) {
    CQelPCalendarMenuButton* pButton = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, m_pParentBtn);
    if (pButton == NULL || pFrame == NULL) return NULL;
    CQelPCalendarBar* pBar = new CQelPCalendarBar(m_wndCalendarBar, pButton->m_nID, FALSE);
    const BOOL bCreated = pBar->Create(pFrame, kCalendarBarStyle, uiID);
    return FinishCopiedTearOffBar(pBar, bCreated, lpszName);
}
