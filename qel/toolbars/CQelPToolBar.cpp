// The library's toolbar (see the header): creation, the button list, the
// image strips and their loading from toolbar resources, command lookup and
// the command update of the buttons.
#include <afxres.h>

#include "CCmdUsageCount.h"
#include "CCustomizeButton.h"
#include "COldToolCmdUI.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPDockBar.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPReBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPTooltipManager.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelStartup.h"

IMPLEMENT_SERIAL(CQelPToolBar, CQelPBaseToolBar, VERSIONABLE_SCHEMA | 1)

CObList QelAllToolbars QEL_STARTUP(QelStartupToolbar);
CList<UINT, UINT> QelAlwaysShownCommands QEL_STARTUP(QelStartupToolbar);
CWnd* QelCustomizeMode = NULL;
BOOL QelToolbarContextHelpMode = FALSE;

BOOL CQelPToolBar::ShowTooltips = TRUE;
BOOL CQelPToolBar::ShowShortcutKeys = TRUE;
BOOL CQelPToolBar::LargeIcons = FALSE;
double CQelPToolBar::m_dblLargeImageRatio = 2.0;
BOOL CQelPToolBar::m_bAutoGrayInactiveImages = FALSE;
int CQelPToolBar::m_nGrayImagePercentage = 0;
BOOL CQelPToolBar::m_bDisableAutoDisabledImages = TRUE;
BOOL CQelPToolBar::m_bUseModuleResourceHandle = TRUE;
BOOL CQelPToolBar::m_bAltCustomization = FALSE;
BOOL CQelPToolBar::m_bDontScaleImages = FALSE;
CString CQelPToolBar::m_strRegistrySection QEL_STARTUP(QelStartupToolbar)(_T("QelToolBars"));
BOOL CQelPToolBar::m_bAltCustomizing = FALSE;
CQelPToolBar* CQelPToolBar::m_pSelToolbar = NULL;
CSize CQelPToolBar::m_sizeButton(23, 22);
CSize CQelPToolBar::m_sizeImage(16, 15);
CSize CQelPToolBar::m_sizeMenuButton(-1, -1);
CSize CQelPToolBar::m_sizeMenuImage(-1, -1);
CSize CQelPToolBar::m_sizeCurButton(23, 22);
CSize CQelPToolBar::m_sizeCurImage(16, 15);
COLORREF CQelPToolBar::m_clrTextColor = QelNoColor;
CQelPToolBarImages CQelPToolBar::m_Images QEL_STARTUP(QelStartupToolbar);
CQelPToolBarImages CQelPToolBar::m_ColdImages QEL_STARTUP(QelStartupToolbar);
CQelPToolBarImages CQelPToolBar::m_DisabledImages QEL_STARTUP(QelStartupToolbar);
CQelPToolBarImages CQelPToolBar::m_LargeImages QEL_STARTUP(QelStartupToolbar);
CQelPToolBarImages CQelPToolBar::m_LargeColdImages QEL_STARTUP(QelStartupToolbar);
CQelPToolBarImages CQelPToolBar::m_LargeDisabledImages QEL_STARTUP(QelStartupToolbar);
CQelPToolBarImages CQelPToolBar::m_MenuImages QEL_STARTUP(QelStartupToolbar);
CQelPToolBarImages CQelPToolBar::m_DisabledMenuImages QEL_STARTUP(QelStartupToolbar);
CQelPToolBarImages* CQelPToolBar::m_pUserImages = NULL;
CQelPToolBarImages CQelPToolBar::m_UserImagesScaled QEL_STARTUP(QelStartupToolbar);
CMap<UINT, UINT, int, int> CQelPToolBar::m_DefaultImages QEL_STARTUP(QelStartupToolbar);
CList<UINT, UINT> CQelPToolBar::m_lstUnpermittedCommands QEL_STARTUP(QelStartupToolbar);
HHOOK CQelPToolBar::m_hookMouseHelp = NULL;
CQelPToolBar* CQelPToolBar::m_pLastHookedToolbar = NULL;

namespace {
// The toolbar's window style bits beyond the control style.
const DWORD kToolBarWindowStyle = CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;

int ScaleSizeValue(int n, double dblFactor) { return (int)(n * dblFactor + 0.5); }
CSize ScaledSize(const CSize& size, double dblFactor) {
    return CSize(ScaleSizeValue(size.cx, dblFactor), ScaleSizeValue(size.cy, dblFactor));
}
// System commands and ids from 0xFF00 have no command-UI handlers: the bar
// leaves them as they are rather than find them disabled.
bool HasNoCommandUI(UINT uiCmd) { return (uiCmd >= 0xF000 && uiCmd < 0xF1F0) || uiCmd >= 0xFF00; }

}  // namespace

CQelPToolBar::CQelPToolBar()
    : m_bLocked(FALSE),
      m_pOwnerWnd(NULL),
      m_bSuppressLayout(FALSE),
      m_bTrackFocus(TRUE),
      m_bRouteThroughFrame(TRUE),
      m_hwndLastFocus(NULL),
      m_bDisableControlsIfNoHandler(TRUE),
      m_bDrawBorders(TRUE),
      m_bGrayDisabledButtons(TRUE),
      m_bIgnoreSetText(FALSE),
      m_bMenuMode(FALSE),
      m_bLocalResources(FALSE),
      m_bNoDropTarget(FALSE),
      m_bQuickCustomize(FALSE),
      m_bDontUpdateLocationsOnSize(FALSE),
      m_bScaledSizes(TRUE),
      m_Impl(this),
      m_bTextLabels(FALSE),
      m_bDrawTextLabels(FALSE),
      m_nMaxBtnHeight(0),
      m_sizeButtonLocked(23, 22),
      m_sizeImageLocked(16, 15),
      m_sizeCurButtonLocked(23, 22),
      m_sizeCurImageLocked(16, 15),
      m_bLockedSizesNative(FALSE),
      m_iButtonCapture(-1),
      m_iHighlighted(-1),
      m_iSelected(-1),
      m_iHot(-1),
      m_bResourceWasChanged(FALSE),
      m_bFloating(FALSE),
      m_pToolTip(NULL),
      m_nTooltipsCount(0),
      m_hwndTipTools(NULL),
      m_iDragIndex(-1),
      m_rectDrag(0, 0, 0, 0),
      m_pDragButton(NULL),
      m_ptStartDrag(-1, -1),
      m_bIsDragCopy(FALSE),
      m_bStretchButton(FALSE),
      m_rectTrack(0, 0, 0, 0),
      m_iImagesOffset(-1),
      m_uiOriginalResID(0),
      m_bTracked(FALSE),
      m_ptLastMouse(-1, -1),
      m_pWndLastCapture(NULL),
      m_sizeLast(0, 0),
      m_nMaxLen(0),
      m_pCustomizeBtn(NULL),
      m_iAccHotItem(-10),
      m_bRoundShape(FALSE),
      m_bAdjustingBand(FALSE) {
    // Toolbars have 1-pixel borders until CreateEx sets them.
    SetBorders(1, 1, 1, 1);
}

CQelPToolBar::~CQelPToolBar() {
    // The window goes while the bar's own handlers still run, so that it
    // leaves the list of live toolbars and releases its tooltip and drop target.
    if (GetSafeHwnd() != NULL && CWnd::FromHandlePermanent(m_hWnd) == this && ::IsWindow(m_hWnd)) DestroyWindow();
    if (POSITION pos = QelAllToolbars.Find(this)) QelAllToolbars.RemoveAt(pos);
    while (!m_OrigButtons.IsEmpty()) delete m_OrigButtons.RemoveHead();
    while (!m_OrigResetButtons.IsEmpty()) delete m_OrigResetButtons.RemoveHead();
    RemoveAllButtons();
    if (m_pSelToolbar == this) m_pSelToolbar = NULL;
    if (m_pLastHookedToolbar == this) m_pLastHookedToolbar = NULL;
    // The quick customize items never act on a bar that is gone.
    if (CQelPCustomizeMenuButton::GetTargetToolbar() == this) CQelPCustomizeMenuButton::SetTargetToolbar(NULL);
}

// ---- Creation --------------------------------------------------------------------------------

BOOL CQelPToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CQelPToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID) {
    if (pParentWnd == NULL || pParentWnd->GetSafeHwnd() == NULL) return FALSE;
    SetBorders(std::max<int>(rcBorders.left, 1), std::max<int>(rcBorders.top, 1), rcBorders.right, rcBorders.bottom);
    DWORD dwBarStyle = (dwStyle & CBRS_ALL) | CBRS_GRIPPER;
    if (nID == AFX_IDW_TOOLBAR) dwBarStyle |= CBRS_HIDE_INPLACE;
    SetBarStyle(dwBarStyle);
    SetBarAlignment(dwBarStyle & CBRS_ALIGN_ANY);
    // The common-control bar classes (tooltips among them) are registered.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPToolBar"));
    // A bar is always a child window (its id is no menu handle).
    const DWORD dwWindowStyle = (dwCtrlStyle & ~0x2) | (dwStyle & 0xFFBF0000) | kToolBarWindowStyle | WS_CHILD;
    if (!CQelPControlBar::CreateEx(0, strClass, NULL, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID,
                                   GetControlBarStyle()))
        return FALSE;
    // The control bar's creation adds the window style to the bar style; the
    // toolbar's control-style bits are no bar-style bits.
    SetBarStyle(dwBarStyle);
    StoreFullSizeRect();
    return TRUE;
}

int CQelPToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPBaseToolBar::OnCreate(lpCreateStruct) == -1) return -1;
    if (g_QelGlobalData.hcurToolbar1 == NULL) {
        g_QelGlobalData.hcurToolbar1 = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(AFX_IDC_HSPLITBAR));
        g_QelGlobalData.hcurToolbar2 = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(AFX_IDC_VSPLITBAR));
        g_QelGlobalData.hcurToolbar3 = ::LoadCursor(NULL, IDC_SIZEALL);
    }
    if (CWnd* pFrame = FindParentFrame(this))
        CQelPToolBarImages::EnableRTL((pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0);
    if (!m_bNoDropTarget) m_DropTarget.Register(this);
    m_penDrag.DeleteObject();
    m_penDrag.CreatePen(PS_SOLID, 1, g_QelGlobalData.clrThemeText);
    CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipToolbar);
    m_bRoundShape = CQelPVisualManager::GetInstance()->HasRoundToolbarCorners(this);
    UpdateRoundedRegion();
    QelAllToolbars.AddTail(this);
    return 0;
}

void CQelPToolBar::OnDestroy() {
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    m_DropTarget.Revoke();
    KillTimer(20);
    CQelPBaseToolBar::OnDestroy();
    if (m_pSelToolbar == this) m_pSelToolbar = NULL;
    if (m_pLastHookedToolbar == this) m_pLastHookedToolbar = NULL;
    if (CQelPCustomizeMenuButton::GetTargetToolbar() == this) CQelPCustomizeMenuButton::SetTargetToolbar(NULL);
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        POSITION posThis = pos;
        CQelPToolBar* pBar = (CQelPToolBar*)QelAllToolbars.GetNext(pos);
        if (pBar == this) {
            QelAllToolbars.RemoveAt(posThis);
            break;
        }
    }
}

CObList& CQelPToolBar::GetAllToolbars() { return QelAllToolbars; }

void CQelPToolBar::SetEnabledAlignment(DWORD dwAlignment) {
    CQelPBaseToolBar::SetEnabledAlignment(dwAlignment);
    SetControlBarStyle(QelCBRS_FLOAT);
}

void CQelPToolBar::OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay) {
    CQelPBaseToolBar::OnBeforeChangeParent(pWndNewParent, bDelay);
    m_bFloating = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pWndNewParent) != NULL;
    // The dock bar has let the bar go; a bar that goes anywhere but onto a
    // dock bar keeps no pointer to it or to the row it was in (the row may
    // be gone with its last bar), since nothing after the change does that
    // for a toolbar.
    if (DYNAMIC_DOWNCAST(CQelPDockBar, pWndNewParent) == NULL) {
        m_pParentDockBar = NULL;
        m_pDockBarRow = NULL;
    }
}

void CQelPToolBar::OnAfterFloat() {
    CQelPControlBar::OnAfterFloat();
    m_bFloating = TRUE;
}

void CQelPToolBar::OnAfterDock() {
    m_bFloating = FALSE;
    // The part of the parent under the bar shows what it had before.
    if (CWnd* pParent = GetParent()) {
        CRect rect;
        GetWindowRect(&rect);
        pParent->ScreenToClient(&rect);
        pParent->RedrawWindow(&rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

BOOL CQelPToolBar::IsUserDefined() const {
    // The range of user-defined toolbars is the main frame's (the active
    // in-place frame while there is one), whichever frame holds the bar; only
    // the library's SDI and MDI frames keep one.
    CWnd* pFrame = QelActiveInPlaceFrame != NULL ? QelActiveInPlaceFrame : AfxGetMainWnd();
    if (pFrame == NULL) return FALSE;
    CQelPFrameImpl* pImpl = NULL;
    if (CQelPFrameWnd* pSdi = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame))
        pImpl = &pSdi->m_Impl;
    else if (CQelPMDIFrameWnd* pMdi = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame))
        pImpl = &pMdi->m_Impl;
    return pImpl != NULL && pImpl->IsUserToolbar(this);
}

// ---- The button list ----------------------------------------------------------------------------

CQelPToolbarButton* CQelPToolBar::GetButton(int iIndex) const {
    if (iIndex < 0 || iIndex >= GetCount()) return NULL;
    POSITION pos = m_Buttons.FindIndex(iIndex);
    return pos != NULL ? (CQelPToolbarButton*)m_Buttons.GetAt(pos) : NULL;
}

int CQelPToolBar::GetButtonIndex(const CQelPToolbarButton* pButton) const {
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; i++)
        if (m_Buttons.GetNext(pos) == pButton) return i;
    return -1;
}

int CQelPToolBar::FindCommandIndex(UINT uiCmd, int iIndexFirst) const {
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; i++) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (i >= iIndexFirst && pButton->m_nID == uiCmd) return i;
    }
    return -1;
}

UINT CQelPToolBar::GetItemID(int iIndex) const {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    return pButton != NULL ? pButton->m_nID : 0;
}

UINT CQelPToolBar::GetButtonStyle(int iIndex) const {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    return pButton != NULL ? pButton->m_nStyle : 0;
}

CString CQelPToolBar::GetButtonText(int iIndex) const {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    return pButton != NULL ? pButton->m_strText : CString();
}

BOOL CQelPToolBar::SetButtonText(int iIndex, LPCTSTR lpszText) {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL) return FALSE;
    pButton->m_strText = lpszText;
    return TRUE;
}

void CQelPToolBar::SetButtonInfo(int iIndex, LPCTSTR lpszText, BOOL bShowText, BOOL bShowImage) {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL) return;
    if (bShowText && (lpszText == NULL || *lpszText == 0))
        OnSetDefaultButtonText(pButton);
    else if (lpszText != NULL)
        SetButtonText(iIndex, lpszText);
    pButton->m_bText = bShowText;
    pButton->m_bImage = bShowImage;
}

BOOL CQelPToolBar::OnSetDefaultButtonText(CQelPToolbarButton* pButton) {
    if (pButton == NULL || pButton->m_nID == 0 || pButton->m_nID == (UINT)-1) return FALSE;
    // The command's string is "prompt\nlabel[\n...]": the label is its
    // second part.
    CString strResource;
    BOOL bLoaded;
    if (m_bLocalResources) {
        CQelPLocalResource locRes;
        bLoaded = strResource.LoadString(pButton->m_nID);
    } else {
        bLoaded = strResource.LoadString(pButton->m_nID);
    }
    const CString strText = bLoaded ? CQelPToolbarButton::CommandLabel(strResource) : CString();
    if (strText.IsEmpty()) return FALSE;
    pButton->m_strText = strText;
    return TRUE;
}

void CQelPToolBar::GetItemRect(int iIndex, LPRECT lpRect) const {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (lpRect == NULL) return;
    *lpRect = pButton != NULL ? pButton->Rect() : CRect(0, 0, 0, 0);
}

void CQelPToolBar::GetButtonUpdateRect(int iIndex, CRect& rect) const {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    rect = pButton != NULL ? pButton->GetRect() : CRect(0, 0, 0, 0);
}

void CQelPToolBar::SetButtonStyle(int iIndex, UINT nStyle) {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL) return;
    const UINT nOldStyle = pButton->m_nStyle;
    if (nOldStyle == nStyle) return;
    if (nStyle & TBBS_DISABLED) nStyle &= ~TBBS_PRESSED;
    pButton->SetStyle(nStyle);
    if (!((nOldStyle & TBBS_PRESSED) && (nStyle & TBBS_PRESSED))) InvalidateButton(iIndex);
}

CQelPToolbarButton* CQelPToolBar::InvalidateButton(int iIndex) {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL || GetSafeHwnd() == NULL) return pButton;
    CRect rect;
    GetButtonUpdateRect(iIndex, rect);
    if ((CQelPToolbarButton*)m_pCustomizeBtn == pButton) {
        rect.right += 10;
        rect.bottom += 10;
        SIZE sizeExtra;
        m_pCustomizeBtn->GetExtraSize(sizeExtra);
        if (sizeExtra.cx != 0 || sizeExtra.cy != 0) {
            CRect rectExtra = rect;
            rectExtra.InflateRect(sizeExtra);
            RedrawWindow(rectExtra, NULL, RDW_INVALIDATE | RDW_FRAME);
        }
    }
    InvalidateRect(rect, TRUE);
    return pButton;
}

int CQelPToolBar::InsertButton(CQelPToolbarButton* pButton, int iInsertAt) {
    if (pButton == NULL) return -1;
    if (!pButton->IsSeparator() && !IsCommandPermitted(pButton->m_nID)) return -1;
    const int nCount = GetCount();
    if (iInsertAt == -1 || iInsertAt == nCount) {
        if (m_pCustomizeBtn != NULL && nCount > 0 && GetButton(nCount - 1) == (CQelPToolbarButton*)m_pCustomizeBtn) {
            m_Buttons.InsertBefore(m_Buttons.GetTailPosition(), pButton);
            iInsertAt = nCount - 1;
        } else {
            m_Buttons.AddTail(pButton);
            iInsertAt = nCount;
        }
    } else if (iInsertAt < 0 || iInsertAt > nCount) {
        return -1;
    } else {
        m_Buttons.InsertBefore(m_Buttons.FindIndex(iInsertAt), pButton);
    }
    // Indexes behind the new button move up.
    if (m_iHighlighted >= iInsertAt) m_iHighlighted++;
    if (m_iButtonCapture >= iInsertAt) m_iButtonCapture++;
    if (m_iSelected >= iInsertAt) m_iSelected++;
    if (m_iHot >= iInsertAt) m_iHot++;
    pButton->OnParentChanged(this);
    return iInsertAt;
}

int CQelPToolBar::InsertButton(const CQelPToolbarButton& button, int iInsertAt) {
    CObject* pObject = button.GetRuntimeClass()->CreateObject();
    CQelPToolbarButton* pButton = DYNAMIC_DOWNCAST(CQelPToolbarButton, pObject);
    if (pButton == NULL) {
        delete pObject;
        return -1;
    }
    pButton->CopyFrom(button);
    const int iIndex = InsertButton(pButton, iInsertAt);
    if (iIndex < 0) delete pButton;
    return iIndex;
}

int CQelPToolBar::InsertSeparator(int iInsertAt) {
    if (GetCount() == 0 || iInsertAt == 0) return -1;
    CQelPToolbarButton* pButton = new CQelPToolbarButton;
    pButton->m_nStyle = TBBS_SEPARATOR;
    const int iIndex = InsertButton(pButton, iInsertAt);
    if (iIndex < 0) delete pButton;
    return iIndex;
}

BOOL CQelPToolBar::RemoveButton(int iIndex) {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL || pButton == (CQelPToolbarButton*)m_pCustomizeBtn) return FALSE;
    m_Buttons.RemoveAt(m_Buttons.FindIndex(iIndex));
    pButton->OnCancelMode();
    delete pButton;

    // The indexes that pointed at it are cleared, those behind it move down.
    auto shift = [iIndex](int& i) {
        if (i == iIndex)
            i = -1;
        else if (i > iIndex)
            i--;
    };
    shift(m_iSelected);
    shift(m_iButtonCapture);
    const int iOldHighlight = m_iHighlighted;
    shift(m_iHighlighted);
    if (m_iHot == iIndex) m_iHot = -1;
    if (m_iHighlighted != iOldHighlight && m_iHighlighted >= 0) {
        // A moved highlight goes through OnChangeHot.
        const int iNew = m_iHighlighted;
        m_iHighlighted = -1;
        m_iHot = -1;
        OnChangeHot(iNew);
    }

    // Separators left at the end (before the chevron) go while a button precedes them.
    const int nEnd = m_pCustomizeBtn != NULL ? GetCount() - 1 : GetCount();
    for (int i = nEnd - 1; i > 0; i = (m_pCustomizeBtn != NULL ? GetCount() - 1 : GetCount()) - 1) {
        CQelPToolbarButton* pLast = GetButton(i);
        if (pLast == NULL || !pLast->IsSeparator()) break;
        m_Buttons.RemoveAt(m_Buttons.FindIndex(i));
        delete pLast;
    }
    // Two separators that the removal brought together become one.
    CQelPToolbarButton* pAt = GetButton(iIndex);
    CQelPToolbarButton* pBefore = GetButton(iIndex - 1);
    if (pAt != NULL && pBefore != NULL && pAt->IsSeparator() && pBefore->IsSeparator()) {
        m_Buttons.RemoveAt(m_Buttons.FindIndex(iIndex));
        delete pAt;
    }
    RebuildMnemonics();
    return TRUE;
}

void CQelPToolBar::RemoveAllButtons() {
    m_iButtonCapture = -1;
    m_iHighlighted = -1;
    m_iSelected = -1;
    m_iHot = -1;
    // A button's cancel mode repaints it at once: a shown bar is emptied with
    // its drawing held and repainted once, not once per button.
    const BOOL bHoldDrawing = GetSafeHwnd() != NULL && IsWindowVisible() && !m_Buttons.IsEmpty();
    if (bHoldDrawing) SetRedraw(FALSE);
    while (!m_Buttons.IsEmpty()) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.RemoveHead();
        pButton->OnCancelMode();
        delete pButton;
    }
    m_pCustomizeBtn = NULL;
    if (bHoldDrawing && GetSafeHwnd() != NULL) {
        SetRedraw(TRUE);
        Invalidate();
    }
}

BOOL CQelPToolBar::IsMenuSwitchBlocked() const {
    CQelPToolbarMenuButton* pOpen = GetOpenMenuButton();
    return pOpen != NULL && pOpen->BlocksMenuSwitch();
}

CQelPToolbarMenuButton* CQelPToolBar::GetOpenMenuButton(int* piIndex) const {
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; i++) {
        CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m_Buttons.GetNext(pos));
        if (pItem != NULL && pItem->IsDroppedDown()) {
            if (piIndex != NULL) *piIndex = i;
            return pItem;
        }
    }
    if (piIndex != NULL) *piIndex = -1;
    return NULL;
}

BOOL CQelPToolBar::SetButtons(const UINT* lpIDArray, int nIDCount, BOOL bRemapImages) {
    // 1: the chevron is kept aside, everything else goes.
    CCustomizeButton* pChevronCopy = NULL;
    if (m_pCustomizeBtn != NULL) {
        pChevronCopy = new CCustomizeButton;
        pChevronCopy->CopyFrom(*m_pCustomizeBtn);
    }
    RemoveAllButtons();
    while (!m_OrigButtons.IsEmpty()) delete m_OrigButtons.RemoveHead();

    if (lpIDArray == NULL) {
        // 2: count separators; an empty bar refuses them.
        for (int i = 0; i < nIDCount; i++)
            if (InsertSeparator() < 0) break;
    } else {
        // 3: one original item and one button per id.
        int iImage = m_iImagesOffset;
        for (int i = 0; i < nIDCount; i++) {
            const UINT uiCmd = lpIDArray[i];
            CQelPToolbarButton* pOrig = new CQelPToolbarButton;
            pOrig->m_nID = uiCmd;
            if (uiCmd == 0) pOrig->m_nStyle = TBBS_SEPARATOR;
            m_OrigButtons.AddTail(pOrig);
            if (uiCmd == 0) {
                // A separator: at the end of the bar (InsertSeparator refuses the first place).
                CQelPToolbarButton* pSeparator = new CQelPToolbarButton;
                pSeparator->m_nStyle = TBBS_SEPARATOR;
                if (InsertButton(pSeparator) < 0) delete pSeparator;
                continue;
            }
            if (!bRemapImages) {
                int iDefault = -1;
                if (m_DefaultImages.Lookup(uiCmd, iDefault)) {
                    CQelPToolbarButton* pButton = new CQelPToolbarButton(uiCmd, iDefault, NULL, FALSE, m_bLocked);
                    if (InsertButton(pButton) < 0) delete pButton;
                }
            } else {
                CQelPToolbarButton* pButton = new CQelPToolbarButton(uiCmd, iImage, NULL, FALSE, m_bLocked);
                if (InsertButton(pButton) < 0)
                    delete pButton;
                else if (!m_bLocked)
                    m_DefaultImages.SetAt(uiCmd, iImage);
            }
            iImage++;
        }
    }

    // 4: the chevron comes back at the end.
    if (pChevronCopy != NULL) {
        m_Buttons.AddTail(pChevronCopy);
        pChevronCopy->OnParentChanged(this);
        m_pCustomizeBtn = pChevronCopy;
    }

    // 5: the owner may replace buttons; the reset items copy the result.
    if (GetSafeHwnd() != NULL) {
        OnBeforeReset();
        CWnd* pOwner = GetDockSiteFrameWnd();
        if (pOwner == NULL) pOwner = GetParent();
        if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
            pOwner->SendMessage(QelTOOLBAR_RESETTOOLBAR, (WPARAM)m_uiOriginalResID, 0);
        while (!m_OrigResetButtons.IsEmpty()) delete m_OrigResetButtons.RemoveHead();
        for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
            CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
            CObject* pObject = pButton->GetRuntimeClass()->CreateObject();
            CQelPToolbarButton* pCopy = DYNAMIC_DOWNCAST(CQelPToolbarButton, pObject);
            if (pCopy == NULL) {
                delete pObject;
                continue;
            }
            pCopy->CopyFrom(*pButton);
            m_OrigResetButtons.AddTail(pCopy);
        }
    }
    return TRUE;
}

// ---- Images and sizes -------------------------------------------------------------------------

namespace {
// The large strip replaces the normal one while large icons are on (not in
// text-only mode) and it holds images.
CQelPToolBarImages* Pick(CQelPToolBarImages& normal, CQelPToolBarImages& large, BOOL bMenuMode) {
    return CQelPToolBar::LargeIcons && !bMenuMode && large.GetCount() > 0 ? &large : &normal;
}
}  // namespace

CQelPToolBarImages* CQelPToolBar::GetImages() const {
    CQelPToolBar* self = const_cast<CQelPToolBar*>(this);
    return m_bLocked ? Pick(self->m_ImagesLocked, self->m_LargeImagesLocked, m_bMenuMode)
                     : Pick(m_Images, m_LargeImages, m_bMenuMode);
}

CQelPToolBarImages* CQelPToolBar::GetColdImages() const {
    CQelPToolBar* self = const_cast<CQelPToolBar*>(this);
    return m_bLocked ? Pick(self->m_ColdImagesLocked, self->m_LargeColdImagesLocked, m_bMenuMode)
                     : Pick(m_ColdImages, m_LargeColdImages, m_bMenuMode);
}

CQelPToolBarImages* CQelPToolBar::GetDisabledImages() const {
    CQelPToolBar* self = const_cast<CQelPToolBar*>(this);
    return m_bLocked ? Pick(self->m_DisabledImagesLocked, self->m_LargeDisabledImagesLocked, m_bMenuMode)
                     : Pick(m_DisabledImages, m_LargeDisabledImages, m_bMenuMode);
}

CQelPToolBarImages* CQelPToolBar::GetMenuImages() const {
    return m_bLocked ? const_cast<CQelPToolBarImages*>(&m_MenuImagesLocked) : &m_MenuImages;
}

CQelPToolBarImages* CQelPToolBar::GetDisabledMenuImages() const {
    return m_bLocked ? const_cast<CQelPToolBarImages*>(&m_MenuImagesLockedDisabled) : &m_DisabledMenuImages;
}

void CQelPToolBar::GetImageSize(SIZE& size) const {
    if (m_bLocked)
        size = m_bScaledSizes ? m_sizeCurImageLocked : m_sizeImageLocked;
    else
        size = m_bScaledSizes ? m_sizeCurImage : m_sizeImage;
}

void CQelPToolBar::GetButtonSize(SIZE& size, BOOL bScaled) const {
    const BOOL bUseScaled = m_bScaledSizes && bScaled;
    CSize s;
    if (m_bLocked)
        s = bUseScaled ? m_sizeCurButtonLocked : m_sizeButtonLocked;
    else
        s = bUseScaled ? m_sizeCurButton : m_sizeButton;
    if (AllowsExtraButtonSize()) s += CQelPVisualManager::GetInstance()->GetButtonExtraBorder();
    size = s;
}

CSize CQelPToolBar::GetImageSize() const {
    SIZE size;
    GetImageSize(size);
    return size;
}

CSize CQelPToolBar::GetButtonSize() const {
    SIZE size;
    GetButtonSize(size, TRUE);
    return size;
}

void CQelPToolBar::GetMenuButtonSize(SIZE& size) { size = m_sizeMenuButton.cx == -1 ? m_sizeButton : m_sizeMenuButton; }

void CQelPToolBar::GetMenuImageSize(SIZE& size) {
    const CSize sizeMenu = m_sizeMenuImage.cx == -1 ? m_sizeImage : m_sizeMenuImage;
    size = m_bDontScaleImages ? sizeMenu : g_QelGlobalUtils.ScaleSizeByDPI(sizeMenu);
}

COLORREF CQelPToolBar::GetTextColor() {
    return m_clrTextColor == QelNoColor ? g_QelGlobalData.clrBtnText : m_clrTextColor;
}

CQelPToolBarImages* CQelPToolBar::GetUserImages(BOOL bForMenu) {
    return bForMenu && m_UserImagesScaled.GetCount() > 0 ? &m_UserImagesScaled : m_pUserImages;
}

namespace {
// The scaled user images: a copy of the user images resampled to the DPI
// scale while scaling is on with a scale other than 1.
void RebuildScaledUserImages(CQelPToolBarImages* pUserImages, CQelPToolBarImages& scaled) {
    scaled.Clear();
    if (pUserImages == NULL || !g_QelGlobalData.bDpiScaling || g_QelGlobalData.dblDpiScale == 1.0) return;
    pUserImages->CopyTo(scaled);
    if (scaled.GetTransparentColor() != g_QelGlobalData.clrBtnFace)
        scaled.SetTransparentColor(g_QelGlobalData.clrBtnFace);
    scaled.ResampleImages(g_QelGlobalData.dblDpiScale);
}
}  // namespace

void CQelPToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    m_sizeButton = m_sizeCurButton = sizeButton;
    m_sizeImage = m_sizeCurImage = sizeImage;
    m_Images.SetImageSize(sizeImage);
    m_ColdImages.SetImageSize(sizeImage);
    m_DisabledImages.SetImageSize(sizeImage);
    const CSize sizeLarge = ScaledSize(sizeImage, 2.0);
    m_LargeImages.SetImageSize(sizeLarge);
    m_LargeColdImages.SetImageSize(sizeLarge);
    m_LargeDisabledImages.SetImageSize(sizeLarge);
    if (LargeIcons) {
        m_sizeCurButton = ScaledSize(sizeButton, m_dblLargeImageRatio);
        m_sizeCurImage = ScaledSize(sizeImage, m_dblLargeImageRatio);
    }
    if (m_pUserImages != NULL) {
        m_pUserImages->SetImageSize(sizeImage);
        RebuildScaledUserImages(m_pUserImages, m_UserImagesScaled);
    }
}

void CQelPToolBar::SetLockedSizes(SIZE sizeButton, SIZE sizeImage, BOOL bNative) {
    m_sizeButtonLocked = m_sizeCurButtonLocked = sizeButton;
    m_sizeImageLocked = m_sizeCurImageLocked = sizeImage;
    m_bLockedSizesNative = bNative;
    if (LargeIcons) {
        m_sizeCurButtonLocked = ScaledSize(sizeButton, m_dblLargeImageRatio);
        m_sizeCurImageLocked = ScaledSize(sizeImage, m_dblLargeImageRatio);
    }
    m_ImagesLocked.SetImageSize(sizeImage);
    m_ColdImagesLocked.SetImageSize(sizeImage);
    m_DisabledImagesLocked.SetImageSize(sizeImage);
    m_MenuImagesLocked.SetImageSize(sizeImage);
    m_MenuImagesLockedDisabled.SetImageSize(sizeImage);
    const CSize sizeLarge = ScaledSize(sizeImage, m_dblLargeImageRatio);
    m_LargeImagesLocked.SetImageSize(sizeLarge);
    m_LargeColdImagesLocked.SetImageSize(sizeLarge);
    m_LargeDisabledImagesLocked.SetImageSize(sizeLarge);
}

void CQelPToolBar::SetLargeIcons(BOOL bLargeIcons) {
    LargeIcons = bLargeIcons;
    m_sizeCurButton = bLargeIcons ? ScaledSize(m_sizeButton, m_dblLargeImageRatio) : m_sizeButton;
    m_sizeCurImage = bLargeIcons ? ScaledSize(m_sizeImage, m_dblLargeImageRatio) : m_sizeImage;
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (pBar == NULL || CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) == NULL) continue;
        if (pBar->m_bLocked) {
            pBar->m_sizeCurButtonLocked =
                bLargeIcons ? ScaledSize(pBar->m_sizeButtonLocked, m_dblLargeImageRatio) : pBar->m_sizeButtonLocked;
            pBar->m_sizeCurImageLocked =
                bLargeIcons ? ScaledSize(pBar->m_sizeImageLocked, m_dblLargeImageRatio) : pBar->m_sizeImageLocked;
            if (CQelPControlBar* pParentBar = DYNAMIC_DOWNCAST(CQelPControlBar, pBar->GetParent()))
                pParentBar->AdjustLayout();
        }
        pBar->AdjustLayout();
        pBar->OnLargeIconsChanged();
    }
}

BOOL CQelPToolBar::SetUserImages(CQelPToolBarImages* pUserImages, BOOL bAdjustSize) {
    if (pUserImages == NULL || !pUserImages->IsValid()) return FALSE;
    if (pUserImages->GetImageSize() != m_sizeImage) {
        if (!bAdjustSize) return FALSE;
        if (m_bDontScaleImages) {
            BITMAP bmp = {};
            ::GetObject(pUserImages->GetImageWell(), sizeof(bmp), &bmp);
            const int nSide = bmp.bmHeight == 15 ? 16 : bmp.bmHeight;
            pUserImages->SetImageSize(CSize(nSide, bmp.bmHeight));
        } else {
            pUserImages->SetImageSize(m_sizeImage);
        }
    }
    m_pUserImages = pUserImages;
    RebuildScaledUserImages(m_pUserImages, m_UserImagesScaled);
    return TRUE;
}

void CQelPToolBar::ReloadAllImages() {
    for (CQelPToolBarImages* p : {&m_Images, &m_ColdImages, &m_DisabledImages, &m_LargeImages, &m_LargeColdImages,
                                  &m_LargeDisabledImages, &m_MenuImages, &m_DisabledMenuImages})
        p->Reload();
    if (m_pUserImages != NULL) m_pUserImages->Reload();
}

void CQelPToolBar::ReleaseGlobalImages() {
    for (CQelPToolBarImages* p : {&m_Images, &m_ColdImages, &m_DisabledImages, &m_LargeImages, &m_LargeColdImages,
                                  &m_LargeDisabledImages, &m_MenuImages, &m_DisabledMenuImages, &m_UserImagesScaled})
        p->Clear();
    m_DefaultImages.RemoveAll();
    QelCommandUsage.Reset();
    CQelPToolBarImages::CleanUp();
}

int CQelPToolBar::GetDefaultImage(UINT uiCmd) {
    int iImage = -1;
    return m_DefaultImages.Lookup(uiCmd, iImage) ? iImage : -1;
}

void CQelPToolBar::ResetImages() {
    if (m_bLocked) return;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;)
        ((CQelPToolbarButton*)m_Buttons.GetNext(pos))->RestoreDefaultImage();
    if (IsFloating()) AdjustLayout();
}

// ---- Loading images and toolbar resources ------------------------------------------------------

namespace {
// A copy of a strip; a failed copy leaves the target empty.
BOOL CopyStrip(CQelPToolBarImages& from, CQelPToolBarImages& to) {
    to.Clear();
    if (from.CopyTo(to)) return TRUE;
    to.Clear();
    return FALSE;
}
}  // namespace

BOOL CQelPToolBar::LoadStrip(CQelPToolBarImages& images, UINT uiResID, HINSTANCE hinst) {
    return uiResID == 0 || images.Load(uiResID, hinst, TRUE);
}

namespace {
// The image parameter record of the plain loaders (no large strips).
QelToolBarImageParams ImageParams(UINT uiHotResID, UINT uiColdResID, UINT uiMenuResID, UINT uiDisabledResID,
                                  UINT uiMenuDisabledResID) {
    QelToolBarImageParams params = {};
    params.m_uiColdResID = uiColdResID;
    params.m_uiHotResID = uiHotResID;
    params.m_uiDisabledResID = uiDisabledResID;
    params.m_uiMenuResID = uiMenuResID;
    params.m_uiMenuDisabledResID = uiMenuDisabledResID;
    return params;
}
}  // namespace

BOOL CQelPToolBar::LoadBitmap(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL bLocked, UINT uiDisabledResID,
                              UINT uiMenuDisabledResID) {
    QelToolBarImageParams params = ImageParams(uiResID, uiColdResID, uiMenuResID, uiDisabledResID, uiMenuDisabledResID);
    return LoadBitmapEx(params, bLocked);
}

BOOL CQelPToolBar::LoadToolBar(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL bLocked, UINT uiDisabledResID,
                               UINT uiMenuDisabledResID, UINT uiHotResID) {
    QelToolBarImageParams params =
        ImageParams(uiHotResID, uiColdResID, uiMenuResID, uiDisabledResID, uiMenuDisabledResID);
    return LoadToolBarEx(uiResID, params, bLocked);
}

BOOL CQelPToolBar::LoadBitmapEx(QelToolBarImageParams& params, BOOL bLocked) {
    m_bLocked = bLocked;
    HINSTANCE hinst = m_bUseModuleResourceHandle ? AfxGetResourceHandle() : params.m_hInstance;
    const BOOL bAutoDisabled = !m_bDisableAutoDisabledImages;

    // A grey copy (luminance 1.0), and a copy lightened by the cold percentage.
    using StripCopy = void (*)(CQelPToolBarImages & from, CQelPToolBarImages & to);
    const StripCopy grayCopy = [](CQelPToolBarImages& from, CQelPToolBarImages& to) {
        if (CopyStrip(from, to)) to.ConvertToGrayScale(1.0);
    };
    const StripCopy coldCopy = [](CQelPToolBarImages& from, CQelPToolBarImages& to) {
        if (CopyStrip(from, to)) to.GrayImages(m_nGrayImagePercentage);
    };
    // A strip from its resource or, without one and when bCopy holds, a copy
    // of another strip; FALSE when the resource does not load.
    auto loadOrCopy = [&](CQelPToolBarImages& to, UINT uiResID, BOOL bCopy, CQelPToolBarImages& from, StripCopy copy) {
        if (uiResID != 0) return LoadStrip(to, uiResID, hinst);
        if (bCopy) copy(from, to);
        return TRUE;
    };

    if (!m_bLocked) {
        if (!LoadStrip(m_Images, params.m_uiHotResID, hinst)) return FALSE;
        m_iImagesOffset = m_Images.GetResourceOffset(params.m_uiHotResID);
        return loadOrCopy(m_ColdImages, params.m_uiColdResID, m_bAutoGrayInactiveImages, m_Images, coldCopy) &&
               LoadStrip(m_MenuImages, params.m_uiMenuResID, hinst) &&
               loadOrCopy(m_DisabledImages, params.m_uiDisabledResID, bAutoDisabled, m_Images, grayCopy) &&
               loadOrCopy(m_DisabledMenuImages, params.m_uiMenuDisabledResID,
                          bAutoDisabled && m_MenuImages.GetCount() > 0, m_MenuImages, grayCopy) &&
               LoadStrip(m_LargeImages, params.m_uiLargeHotResID, hinst) &&
               LoadStrip(m_LargeColdImages, params.m_uiLargeColdResID, hinst) &&
               loadOrCopy(m_LargeDisabledImages, params.m_uiLargeDisabledResID,
                          bAutoDisabled && m_LargeImages.GetCount() > 0, m_LargeImages, grayCopy);
    }

    if (!LoadStrip(m_ImagesLocked, params.m_uiHotResID, hinst)) return FALSE;
    // The buttons' images are counted from the resource's place in the bar's own strip.
    m_iImagesOffset = m_ImagesLocked.GetResourceOffset(params.m_uiHotResID);
    return loadOrCopy(m_ColdImagesLocked, params.m_uiColdResID, m_bAutoGrayInactiveImages, m_ImagesLocked, coldCopy) &&
           loadOrCopy(m_DisabledImagesLocked, params.m_uiDisabledResID, bAutoDisabled, m_ImagesLocked, grayCopy) &&
           LoadStrip(m_LargeImagesLocked, params.m_uiLargeHotResID, hinst) &&
           LoadStrip(m_LargeColdImagesLocked, params.m_uiLargeColdResID, hinst) &&
           LoadStrip(m_LargeDisabledImagesLocked, params.m_uiLargeDisabledResID, hinst) &&
           LoadStrip(m_MenuImagesLocked, params.m_uiMenuResID, hinst) &&
           LoadStrip(m_MenuImagesLockedDisabled, params.m_uiMenuDisabledResID, hinst);
}

BOOL CQelPToolBar::LoadToolBarEx(UINT uiToolbarResID, QelToolBarImageParams& params, BOOL bLocked) {
    // 1: the resource, in 16-bit words.
    HINSTANCE hinst = AfxGetResourceHandle();
    HRSRC hRsrc = ::FindResource(hinst, MAKEINTRESOURCE(uiToolbarResID), RT_TOOLBAR);
    if (hRsrc == NULL) return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hinst, hRsrc);
    const DWORD cbResource = ::SizeofResource(hinst, hRsrc);
    const QelToolBarResourceHeader* pData =
        hGlobal != NULL ? (const QelToolBarResourceHeader*)::LockResource(hGlobal) : NULL;
    // A resource too short for its own item count is refused as well.
    if (pData == NULL || cbResource < sizeof(QelToolBarResourceHeader) ||
        cbResource < sizeof(QelToolBarResourceHeader) + pData->wItemCount * sizeof(WORD))
        return FALSE;
    const WORD* pItems = (const WORD*)(pData + 1);

    // 2-3: the sizes.
    m_bLocked = bLocked;
    const CSize sizeImage(pData->wWidth, pData->wHeight);
    CSize sizeButton(pData->wWidth + 6, pData->wHeight + 6);
    // Only the button size follows the DPI scale; the image size is the strip's.
    const BOOL bNative = m_bLocked ? m_bLockedSizesNative : m_bDontScaleImages;
    if (!bNative) sizeButton = g_QelGlobalUtils.ScaleSizeByDPI(sizeButton);
    if (!m_bLocked) {
        if (!m_Images.IsScaled()) SetSizes(sizeButton, sizeImage);
    } else {
        SetLockedSizes(sizeButton, sizeImage, m_bLockedSizesNative);
    }

    // 4-5: the bitmaps, once per bar.
    if (params.m_uiHotResID == 0) params.m_uiHotResID = uiToolbarResID;
    if (m_uiOriginalResID == 0 && !LoadBitmapEx(params, bLocked)) return FALSE;

    // 6: the ids, their default images and the buttons.
    CArray<UINT, UINT> ids;
    int iPosition = 0;
    for (int i = 0; i < pData->wItemCount; i++) {
        const UINT uiCmd = pItems[i];
        ids.Add(uiCmd);
        if (uiCmd == 0) continue;
        if (!m_bLocked) m_DefaultImages.SetAt(uiCmd, m_iImagesOffset + iPosition);
        iPosition++;
    }
    m_uiOriginalResID = uiToolbarResID;
    const BOOL bResult = SetButtons(ids.GetData(), (int)ids.GetSize(), TRUE);
    if (!bResult) m_uiOriginalResID = 0;
    return bResult;
}

// ---- Command lookup ------------------------------------------------------------------------------

int CQelPToolBar::FindButtonsByCommand(UINT uiCmd, CObList& lstButtons) {
    lstButtons.RemoveAll();
    if (uiCmd == 0) return 0;
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (pBar == NULL || CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) == NULL) continue;
        for (POSITION posButton = pBar->m_Buttons.GetHeadPosition(); posButton != NULL;) {
            CQelPToolbarButton* pButton = (CQelPToolbarButton*)pBar->m_Buttons.GetNext(posButton);
            if (pButton->m_nID == uiCmd) lstButtons.AddTail(pButton);
        }
    }
    return (int)lstButtons.GetCount();
}

void CQelPToolBar::AddAlwaysShownCommand(UINT uiCmd) {
    if (QelAlwaysShownCommands.Find(uiCmd) == NULL) QelAlwaysShownCommands.AddTail(uiCmd);
}

BOOL CQelPToolBar::IsAlwaysShownCommand(UINT uiCmd) { return QelAlwaysShownCommands.Find(uiCmd) != NULL; }

void CQelPToolBar::CountCommandUse(UINT uiCmd) { QelCommandUsage.AddCmd(uiCmd); }

int CQelPToolBar::GetCommandUseCount(UINT uiCmd) { return (int)QelCommandUsage.GetCount(uiCmd); }

BOOL CQelPToolBar::IsHiddenInShortMenus(UINT uiCmd) {
    if (QelCustomizeMode != NULL || uiCmd == 0 || uiCmd == (UINT)-1) return FALSE;
    if (CCmdUsageCount::IsStandardCommand(uiCmd)) return FALSE;
    // Without an always-shown list menus are not personalized.
    if (QelAlwaysShownCommands.IsEmpty()) return FALSE;
    if (uiCmd == 17020 || uiCmd == 17021 || uiCmd == 17024) return FALSE;
    if (IsAlwaysShownCommand(uiCmd)) return FALSE;
    return !QelCommandUsage.IsFrequentlyUsedCmd(uiCmd);
}

void CQelPToolBar::RedrawMnemonicButtons() {
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (pBar == NULL || CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) == NULL) continue;
        BOOL bInvalidated = FALSE;
        for (int i = 0; i < pBar->GetCount(); i++) {
            CQelPToolbarButton* pButton = pBar->GetButton(i);
            const int iAmp = pButton->m_strText.Find(_T('&'));
            if (pButton->IsSeparator() || !pButton->m_bText || iAmp < 0 || iAmp + 1 >= pButton->m_strText.GetLength())
                continue;
            pBar->InvalidateButton(i);
            bInvalidated = TRUE;
        }
        if (bInvalidated) pBar->UpdateWindow();
    }
}

void CQelPToolBar::SetNonPermittedCommands(CList<UINT, UINT>& lstCommands) {
    m_lstUnpermittedCommands.RemoveAll();
    m_lstUnpermittedCommands.AddTail(&lstCommands);
}

BOOL CQelPToolBar::IsCommandPermitted(UINT uiCmd) { return m_lstUnpermittedCommands.Find(uiCmd) == NULL; }

// ---- Command update --------------------------------------------------------------------------------

void CQelPToolBar::OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) {
    if (pTarget == NULL) return;
    COldToolCmdUI state;
    state.m_pOther = this;
    BOOL bDisable = bDisableIfNoHandler;
    const int nCount = GetCount();
    for (int i = 0; i < nCount && i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if (pButton == NULL || pButton->IsSeparator() || pButton->m_nID == 0) continue;
        const UINT uiCmd = pButton->m_nID;
        if (HasNoCommandUI(uiCmd)) continue;
        // Past the first user-tool command no command is disabled for lack of a handler.
        if (g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(uiCmd)) bDisable = FALSE;
        state.m_nIndex = (UINT)i;
        state.m_nID = uiCmd;
        state.DoUpdate(pTarget, bDisable);
    }
    // Hosted dialog controls of the bar.
    UpdateDialogControls(pTarget, bDisable && m_bDisableControlsIfNoHandler);
}

void CQelPToolBar::UpdateButton(int nIndex) {
    CQelPToolbarButton* pButton = GetButton(nIndex);
    CWnd* pTarget = GetCommandTarget();
    if (pButton == NULL || pTarget == NULL || pButton->IsSeparator() || pButton->m_nID == 0) return;
    // As in the whole-bar update.
    if (HasNoCommandUI(pButton->m_nID)) return;
    BOOL bDisable = FALSE;
    if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pTarget)) bDisable = pFrame->m_bAutoMenuEnable;
    if (g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(pButton->m_nID)) bDisable = FALSE;
    COldToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndex = (UINT)nIndex;
    state.m_nID = pButton->m_nID;
    state.DoUpdate(pTarget, bDisable);
}

LRESULT CQelPToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (IsWindowVisible()) OnUpdateCmdUI(GetCommandTarget(), (BOOL)wParam);
    return 0;
}
