// The dialog implementation object (see the header). Sections: child theming
// and control colours; layout, creation and destruction; glass and backstage;
// tooltips and info tips; painting steps; window placement; the owner-drawn
// caption and frame; popup menus and keys.
#include <algorithm>

#include "CQelPButton.h"
#include "CQelPCaptionButtonTracking.h"
#include "CQelPComboBox.h"
#include "CQelPControlsLayout.h"
#include "CQelPDialog.h"
#include "CQelPDlgImpl.h"
#include "CQelPDrawManager.h"
#include "CQelPDropDownList.h"
#include "CQelPEdit.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGroup.h"
#include "CQelPMenuButton.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPProgressCtrl.h"
#include "CQelPPropertySheet.h"
#include "CQelPRegistry.h"
#include "CQelPRibbonButton.h"
#include "CQelPScrollBar.h"
#include "CQelPShadowManager.h"
#include "CQelPSliderCtrl.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPStatic.h"
#include "CQelPStaticLayout.h"
#include "CQelPToolBar.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPTooltipManager.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelStartup.h"
#include "qel/QelInfoTipResources.h"

CMap<CQelPDlgImpl::QelPControlClass, CQelPDlgImpl::QelPControlClass, CRuntimeClass*, CRuntimeClass*> QelControlClassMap
    QEL_STARTUP(QelStartupDialogImpl);
HHOOK QelDlgMenuHook = NULL;
CQelPDlgImpl* QelDlgMenuHookOwner = NULL;

namespace {
const UINT kToolId = 101;  // the one tool over the owner's client area
const int kMaxTipWidth = 640;
const int kCustomInfoTipImage = 999;  // the owner draws this info tip

CString WindowClassName(HWND hWnd) {
    TCHAR szClass[64] = {};
    ::GetClassName(hWnd, szClass, 64);
    return szClass;
}

// The kind of library control that replaces a child of a window class, -1 for
// a class the library leaves to the system (exact, case-sensitive names).
int ControlKindOf(const CString& strClass, DWORD dwStyle) {
    static const struct {
        LPCTSTR name;
        int kind;
    } kClasses[] = {
        {_T("Static"), CQelPDlgImpl::QelPStatic},
        {_T("msctls_progress32"), CQelPDlgImpl::QelPProgressCtrl},
        {_T("msctls_trackbar32"), CQelPDlgImpl::QelPSliderCtrl},
        {_T("Edit"), CQelPDlgImpl::QelPEdit},
        {_T("ComboBox"), CQelPDlgImpl::QelPComboBox},
        {_T("ScrollBar"), CQelPDlgImpl::QelPScrollBar},
        {_T("msctls_updown32"), CQelPDlgImpl::QelPSpinButtonCtrl},
    };
    if (strClass == _T("Button"))
        return (dwStyle & 0x0F) == BS_GROUPBOX ? CQelPDlgImpl::QelPGroup : CQelPDlgImpl::QelPButton;
    for (const auto& c : kClasses)
        if (strClass == c.name) return c.kind;
    return -1;
}

}  // namespace

// ---- CQelPControlInfoTip ------------------------------------------------------

CQelPControlInfoTip::CQelPControlInfoTip()
    : m_hwndCtrl(NULL), VerticalAlign(0), m_rectImage(0, 0, 0, 0), ImageIndex(0), IsClickable(FALSE), Offset(0, 0) {}

CQelPControlInfoTip::CQelPControlInfoTip(HWND hwndCtrl, LPCTSTR lpszText, int nVerticalAlign, int nImageIndex,
                                         BOOL bIsClickable, const POINT* pOffset)
    : CQelPControlInfoTip() {
    m_hwndCtrl = hwndCtrl;
    CString strText(lpszText);
    int nl = strText.Find(_T('\n'));
    Text = nl >= 0 ? strText.Left(nl) : strText;
    if (nl >= 0) Description = strText.Mid(nl + 1);
    VerticalAlign = nVerticalAlign;
    ImageIndex = nImageIndex;
    IsClickable = bIsClickable;
    if (pOffset != NULL) Offset = *pOffset;
}

// ---- Construction --------------------------------------------------------------

CQelPDlgImpl::CQelPDlgImpl(CWnd* pOwner)
    : Owner(pOwner),
      KeepShadow(FALSE),
      ThemedDrawing(FALSE),
      ThemedCaption(FALSE),
      AeroMargins(),
      TransparentStatics(TRUE),
      CaptionButtons(10),
      HotCaptionButton(0),
      PressedCaptionButton(0),
      NcPaintRect(0, 0, 0, 0),
      InStyleChange(FALSE),
      HasWindowRegion(FALSE),
      HadBorder(FALSE),
      HadCaption(TRUE),
      WhiteBackground(FALSE),
      DragClientArea(FALSE),
      ToolTip(NULL),
      ExcludedIds(10),
      ExcludedClasses(10),
      InfoTipsById(10),
      InfoTips(10),
      LastInfoTip(NULL),
      Layout(NULL),
      MinMaxInfo(),
      SizeGripRect(0, 0, 0, 0),
      ShowSizeGrip(FALSE),
      BackstageMode(FALSE),
      SavePlacementEnabled(FALSE),
      PlacementRestored(FALSE),
      BackgroundImageLocation(0),
      ShadowManager(NULL) {}

CQelPDlgImpl::~CQelPDlgImpl() {
    while (!CaptionButtons.IsEmpty()) delete CaptionButtons.RemoveHead();
    delete Layout;
    delete ShadowManager;
    if (QelDlgMenuHookOwner == this) QelDlgMenuHookOwner = NULL;
}

BOOL CQelPDlgImpl::IsTopLevelOwner() const {
    return Owner != NULL && Owner->GetSafeHwnd() != NULL && (Owner->GetStyle() & WS_CHILD) == 0;
}

BOOL CQelPDlgImpl::IsExcludedId(UINT nID, const CList<UINT, UINT>* pList) const {
    if (pList != NULL && pList->Find(nID) != NULL) return TRUE;
    return ExcludedIds.Find(nID) != NULL;
}

namespace {
// The window rectangle of a control in its parent's client coordinates.
CWnd* ControlRectInParent(CWnd* pControl, RECT* pRect) {
    if (pControl == NULL || pControl->GetSafeHwnd() == NULL) return NULL;
    CRect rect;
    pControl->GetWindowRect(&rect);
    if (CWnd* pParent = pControl->GetParent()) pParent->ScreenToClient(&rect);
    if (pRect != NULL) *pRect = rect;
    return pControl;
}
}  // namespace

// ---- The back-pointer of an edit's popup dialog --------------------------------------

void CQelPParentEditPtr::ClosePopup(LPCTSTR lpszText, BOOL bOK, LPARAM) {
    if (m_pEdit == NULL || m_pEdit->GetSafeHwnd() == NULL) return;
    if (bOK && lpszText != NULL) m_pEdit->SetWindowText(lpszText);
    m_pEdit->ClosePopupDlg(lpszText, bOK);
}

void CQelPParentEditPtr::OnPopupDestroyed() {
    if (m_pEdit == NULL) return;
    m_pEdit->m_pWndPopupDlg = NULL;
    if (m_pEdit->GetSafeHwnd() != NULL)
        m_pEdit->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

CWnd* CQelPParentEditPtr::GetParentRect(RECT* pRect) { return ControlRectInParent(m_pEdit, pRect); }

void CQelPParentEditPtr::GetParentText(CString& strText) {
    if (m_pEdit != NULL && m_pEdit->GetSafeHwnd() != NULL) m_pEdit->GetWindowText(strText);
}

void CQelPParentEditPtr::SetParentText(LPCTSTR lpszText) {
    if (m_pEdit != NULL && m_pEdit->GetSafeHwnd() != NULL) m_pEdit->SetWindowText(lpszText);
}

// ---- The back-pointer of a menu button's popup dialog --------------------------------

void CQelPParentMenuButtonPtr::ClosePopup(LPCTSTR lpszText, BOOL bOK, LPARAM) {
    if (m_pButton == NULL || m_pButton->GetSafeHwnd() == NULL) return;
    if (bOK && lpszText != NULL) m_pButton->SetWindowText(lpszText);
    m_pButton->ClosePopupDlg(lpszText, bOK);
}

void CQelPParentMenuButtonPtr::OnPopupDestroyed() {
    if (m_pButton != NULL) m_pButton->OnPopupDlgClosed();
}

CWnd* CQelPParentMenuButtonPtr::GetParentRect(RECT* pRect) { return ControlRectInParent(m_pButton, pRect); }

void CQelPParentMenuButtonPtr::GetParentText(CString& strText) {
    if (m_pButton != NULL && m_pButton->GetSafeHwnd() != NULL) m_pButton->GetWindowText(strText);
}

void CQelPParentMenuButtonPtr::SetParentText(LPCTSTR lpszText) {
    if (m_pButton != NULL && m_pButton->GetSafeHwnd() != NULL) m_pButton->SetWindowText(lpszText);
}

// ---- The back-pointer of a ribbon button's popup dialog ------------------------------

void CQelPParentRibbonButtonPtr::ClosePopup(LPCTSTR lpszText, BOOL bOK, LPARAM) {
    if (m_pButton != NULL) m_pButton->ClosePopupDlg(lpszText, bOK);
}

void CQelPParentRibbonButtonPtr::OnPopupDestroyed() {
    if (m_pButton != NULL) m_pButton->OnPopupDlgDestroyed();
}

CWnd* CQelPParentRibbonButtonPtr::GetParentRect(RECT* pRect) {
    if (m_pButton == NULL) return NULL;
    CWnd* pBar = m_pButton->GetAccessibleOwnerWnd();
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return NULL;
    const CRect rectCommand = m_pButton->GetCommandRect();
    if (pRect != NULL) *pRect = rectCommand.IsRectEmpty() ? m_pButton->GetRect() : rectCommand;
    return pBar;
}

void CQelPParentRibbonButtonPtr::GetParentText(CString& strText) {
    if (m_pButton != NULL) m_pButton->GetPopupDlgText(strText);
}

void CQelPParentRibbonButtonPtr::SetParentText(LPCTSTR lpszText) {
    if (m_pButton != NULL) m_pButton->SetPopupDlgText(lpszText);
}

// ---- Child theming and control colours -------------------------------------------

CWnd* CQelPDlgImpl::CreateControlObject(QelPControlClass nClass) {
    CRuntimeClass* pClass = NULL;
    if (QelControlClassMap.Lookup(nClass, pClass) && pClass != NULL) {
        CObject* pObj = pClass->CreateObject();
        if (pObj != NULL && pObj->IsKindOf(RUNTIME_CLASS(CWnd))) return static_cast<CWnd*>(pObj);
        delete pObj;
        return NULL;
    }
    switch (nClass) {
    case QelPButton: return new CQelPButton;
    case QelPGroup: return new CQelPGroup;
    case QelPProgressCtrl: return new CQelPProgressCtrl;
    case QelPSliderCtrl: return new CQelPSliderCtrl;
    case QelPEdit: return new CQelPEdit;
    case QelPComboBox: return new CQelPComboBox;
    case QelPScrollBar: return new CQelPScrollBar;
    case QelPSpinButtonCtrl: return new CQelPSpinButtonCtrl;
    case QelPStatic: return new CQelPStatic;
    }
    return NULL;
}

void CQelPDlgImpl::EnableThemedDrawing(BOOL bEnable, BOOL bThemedCaption, const CList<UINT, UINT>* pExcludedIds) {
    ThemedDrawing = bEnable;
    ThemedCaption = bThemedCaption;
    if (ExcludedIds.IsEmpty() && pExcludedIds != NULL)
        ExcludedIds.AddTail(const_cast<CList<UINT, UINT>*>(pExcludedIds));
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return;

    for (HWND hChild = ::GetWindow(Owner->GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (IsExcludedId((UINT)::GetDlgCtrlID(hChild), pExcludedIds)) continue;
        // A control object that exists already (bound by DDX_Control or made
        // as a member) is kept; the mode message below reaches it too.
        CWnd* pPermanent = CWnd::FromHandlePermanent(hChild);
        if (ThemedDrawing && pPermanent == NULL) {
            CString strClass = WindowClassName(hChild);
            if (ExcludedClasses.Find(strClass) != NULL) continue;
            int nKind = ControlKindOf(strClass, (DWORD)::GetWindowLong(hChild, GWL_STYLE));
            if (nKind >= 0) {
                if (CWnd* pControl = CreateControlObject((QelPControlClass)nKind)) {
                    if (pControl->SubclassWindow(hChild))
                        ControlObjects.Add(pControl);
                    else
                        delete pControl;
                }
            }
        }
        ::SendMessage(hChild, QelM_ONSETCONTROLVMMODE, (WPARAM)bEnable, 0);
    }
    UpdateThemedFrame();
    if (Owner->IsWindowVisible()) Owner->RedrawWindow(NULL, NULL, QelRedrawAllNow);
}

HBRUSH CQelPDlgImpl::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return NULL;
    if (ThemedDrawing && ExcludedIds.Find((UINT)pWnd->GetDlgCtrlID()) != NULL) return NULL;
    if (nCtlColor != CTLCOLOR_STATIC) return NULL;
    CString strClass = WindowClassName(pWnd->GetSafeHwnd());
    if (ExcludedClasses.Find(strClass) != NULL) return NULL;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM == NULL) return NULL;
    DWORD dwStyle = pWnd->GetStyle();
    BOOL bWhite = WhiteBackground && !g_QelGlobalData.IsHighContrastScheme() && !pVM->IsDarkTheme();

    if (strClass == _T("Static")) {
        pDC->SetBkMode(TRANSPARENT);
        if (ThemedDrawing) pDC->SetTextColor(pVM->GetDlgTextColor(Owner));
        // An icon or black-frame static keeps a brush.
        if (TransparentStatics && (dwStyle & 3) != 3) return (HBRUSH)::GetStockObject(NULL_BRUSH);
        if (bWhite) return (HBRUSH)::GetStockObject(WHITE_BRUSH);
        CBrush* pBrush = pVM->GetDlgBackBrush(Owner);
        return pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL;
    }
    if (strClass == _T("Button")) {
        if (ThemedDrawing && (dwStyle & 7) != 0) {
            pDC->SetTextColor(g_QelGlobalData.clrThemeText);
            pDC->SetBkMode(TRANSPARENT);
            CBrush* pBrush = pVM->GetDlgBackBrush(Owner);
            return pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL;
        }
        if ((dwStyle & 2) == 0) pDC->SetBkMode(TRANSPARENT);
        return (HBRUSH)::GetStockObject(bWhite ? WHITE_BRUSH : NULL_BRUSH);
    }
    return NULL;
}

// ---- Layout, creation and destruction ---------------------------------------------

void CQelPDlgImpl::EnableLayout(BOOL bEnable, CRuntimeClass* pLayoutClass, BOOL bSizeGrip) {
    delete Layout;
    Layout = NULL;
    ShowSizeGrip = bSizeGrip;
    if (!bEnable) return;
    if (pLayoutClass == NULL) pLayoutClass = RUNTIME_CLASS(CQelPStaticLayout);
    if (!pLayoutClass->IsDerivedFrom(RUNTIME_CLASS(CQelPControlsLayout))) return;
    Layout = static_cast<CQelPControlsLayout*>(pLayoutClass->CreateObject());
}

void CQelPDlgImpl::AdjustControlsLayout() {
    if (Layout == NULL || Owner == NULL || Owner->GetSafeHwnd() == NULL) return;
    if (ShowSizeGrip) {
        if (!SizeGripRect.IsRectEmpty()) Owner->InvalidateRect(&SizeGripRect);
        CRect rectClient;
        Owner->GetClientRect(&rectClient);
        SizeGripRect = rectClient;
        SizeGripRect.left = rectClient.right - ::GetSystemMetrics(SM_CXVSCROLL);
        SizeGripRect.top = rectClient.bottom - ::GetSystemMetrics(SM_CYHSCROLL);
        Owner->InvalidateRect(&SizeGripRect);
        Owner->UpdateWindow();
    } else if (!SizeGripRect.IsRectEmpty()) {
        SizeGripRect.SetRectEmpty();
        Owner->UpdateWindow();
    }
    Layout->AdjustLayout();
}

int CQelPDlgImpl::OnCreate() {
    if (Owner == NULL) return 0;
    if (g_QelGlobalData.bIsRTL) Owner->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    if (Owner->GetStyle() & WS_CHILD) ShowSizeGrip = FALSE;
    if (Layout == NULL) return 0;
    if (!Layout->Create(Owner)) {
        delete Layout;
        Layout = NULL;
        return -1;
    }
    if (QelIsKindOfName(Owner, "CQelPPropertySheet") && (Owner->GetStyle() & WS_CHILD)) return 0;
    BOOL bDialog = QelIsKindOfName(Owner, "CQelPDialog");
    if ((bDialog || QelIsKindOfName(Owner, "CQelPPropertySheet")) && (Owner->GetStyle() & WS_CHILD) == 0) {
        Owner->ModifyStyle(DS_MODALFRAME, WS_POPUP | WS_THICKFRAME);
        CRect rectClient;
        Owner->GetClientRect(&rectClient);
        CRect rectWindow = rectClient;
        ::AdjustWindowRectEx(&rectWindow, Owner->GetStyle(), ::GetMenu(Owner->GetSafeHwnd()) != NULL,
                             Owner->GetExStyle());
        if (IsOwnerDrawnCaption() && !g_QelGlobalData.IsDwmCompositionEnabled()) {
            int cy = ::GetSystemMetrics(SM_CYCAPTION);
            rectWindow.top -= cy / 2;
            rectWindow.bottom += cy - cy / 2;
        }
        Owner->SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        if (!bDialog) return 0;
        MinMaxInfo.ptMinTrackSize = CPoint(rectWindow.Width(), rectWindow.Height());
    }
    if (!QelIsKindOfName(Owner, "CQelPPropertyPage")) {
        CRect rectClient;
        Owner->GetClientRect(&rectClient);
        Layout->SetMinSize(rectClient.Size());
    }
    return 0;
}

void CQelPDlgImpl::OnDestroy() {
    for (INT_PTR i = 0; i < ControlObjects.GetSize(); i++) {
        CWnd* pControl = ControlObjects[i];
        if (pControl->GetSafeHwnd() != NULL) pControl->UnsubclassWindow();
        delete pControl;
    }
    ControlObjects.RemoveAll();
    // No hook outlives the dialog that installed it: a menu still open from a
    // destroyed dialog would otherwise leave the thread hooked for good.
    if (QelDlgMenuHookOwner == this) {
        QelDlgMenuHookOwner = NULL;
        if (QelDlgMenuHook != NULL) {
            ::UnhookWindowsHookEx(QelDlgMenuHook);
            QelDlgMenuHook = NULL;
        }
    }
    SavePlacement(NULL);
    CQelPTooltipManager::DeleteToolTip(ToolTip);
}

// ---- Glass and backstage ------------------------------------------------------------

BOOL CQelPDlgImpl::EnableAero(const MARGINS& margins) {
    AeroMargins = margins;
    BOOL bMargins = margins.cxLeftWidth || margins.cxRightWidth || margins.cyTopHeight || margins.cyBottomHeight;
    if (bMargins && !ThemedDrawing) EnableThemedDrawing(TRUE, FALSE, NULL);
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return TRUE;
    BOOL bResult = g_QelGlobalData.DwmExtendFrameIntoClientArea(Owner->GetSafeHwnd(), &AeroMargins);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    BOOL bComposition = pVM != NULL && pVM->IsDwmCompositionEnabled();
    CRect rectClient;
    Owner->GetClientRect(&rectClient);
    CRect bands[4] = {
        CRect(rectClient.left, rectClient.top, rectClient.left + margins.cxLeftWidth, rectClient.bottom),
        CRect(rectClient.right - margins.cxRightWidth, rectClient.top, rectClient.right, rectClient.bottom),
        CRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + margins.cyTopHeight),
        CRect(rectClient.left, rectClient.bottom - margins.cyBottomHeight, rectClient.right, rectClient.bottom),
    };
    for (HWND hChild = ::GetWindow(Owner->GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        BOOL bOnGlass = FALSE;
        if (bComposition && bMargins) {
            CRect rectChild;
            ::GetWindowRect(hChild, &rectChild);
            Owner->ScreenToClient(&rectChild);
            for (const CRect& band : bands) {
                CRect inter;
                if (!band.IsRectEmpty() && inter.IntersectRect(band, rectChild)) bOnGlass = TRUE;
            }
        }
        ::SendMessage(hChild, QelM_ONSETCONTROLAERO, (WPARAM)bOnGlass, 0);
    }
    if (Owner->IsWindowVisible()) Owner->RedrawWindow(NULL, NULL, QelRedrawAllNow);
    return bResult;
}

void CQelPDlgImpl::EnableBackstageMode() {
    BackstageMode = TRUE;
    TransparentStatics = FALSE;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    WhiteBackground = pVM != NULL && pVM->UsesWhiteDialogBackground();
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return;
    for (HWND hChild = ::GetWindow(Owner->GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        ::SendMessage(hChild, QelM_ONSETCONTROBACKSTAGEMMODE, 0, 0);
}

void CQelPDlgImpl::OnDwmCompositionChanged() {
    UpdateThemedFrame();
    if (AeroMargins.cxLeftWidth || AeroMargins.cxRightWidth || AeroMargins.cyTopHeight || AeroMargins.cyBottomHeight)
        EnableAero(AeroMargins);
    if (Owner != NULL && Owner->GetSafeHwnd() != NULL) Owner->RedrawWindow(NULL, NULL, QelRedrawAllNow | RDW_FRAME);
}

// ---- Tooltips and info tips ------------------------------------------------------------

void CQelPDlgImpl::UpdateToolTips() {
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return;
    CQelPTooltipManager::CreateToolTip(ToolTip, Owner, QelTooltipDialog);
    if (ToolTip != NULL && ToolTip->GetSafeHwnd() != NULL) {
        ToolTip->SetMaxTipWidth(kMaxTipWidth);
        CRect rectClient;
        Owner->GetClientRect(&rectClient);
        ToolTip->AddTool(Owner, LPSTR_TEXTCALLBACK, &rectClient, kToolId);
        UpdateToolTipRect();
    }
    for (POSITION pos = InfoTipsById.GetStartPosition(); pos != NULL;) {
        UINT nID = 0;
        CQelPControlInfoTip info;
        InfoTipsById.GetNextAssoc(pos, nID, info);
        HWND hCtrl = ::GetDlgItem(Owner->GetSafeHwnd(), (int)nID);
        if (hCtrl == NULL) continue;
        info.m_hwndCtrl = hCtrl;
        InfoTips.SetAt(hCtrl, info);
    }
    InfoTipsById.RemoveAll();
}

void CQelPDlgImpl::UpdateToolTipRect() {
    if (ToolTip == NULL || ToolTip->GetSafeHwnd() == NULL || Owner == NULL || Owner->GetSafeHwnd() == NULL) return;
    CRect rectClient;
    Owner->GetClientRect(&rectClient);
    ToolTip->SetToolRect(Owner, kToolId, &rectClient);
}

void CQelPDlgImpl::AddInfoTip(UINT nID, LPCTSTR lpszText, int nVerticalAlign, int nImageIndex, BOOL bIsClickable,
                              const POINT* pOffset) {
    InfoTipsById.SetAt(nID, CQelPControlInfoTip(NULL, lpszText, nVerticalAlign, nImageIndex, bIsClickable, pOffset));
}

BOOL CQelPDlgImpl::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT*) {
    if (pNMH == NULL || ToolTip == NULL || pNMH->hwndFrom != ToolTip->GetSafeHwnd()) return FALSE;
    if (CQelPPopupMenu::GetActiveMenu() != NULL) return FALSE;
    CPoint pt;
    ::GetCursorPos(&pt);
    Owner->ScreenToClient(&pt);
    CQelPControlInfoTip info;
    if (!HitTestInfoTip(pt, info)) return FALSE;
    static CString strTipText;  // the tooltip reads it after this handler returns
    strTipText = info.Text;
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPTSTR>((LPCTSTR)strTipText);
    if (CQelPToolTipCtrl* pTip = DYNAMIC_DOWNCAST(CQelPToolTipCtrl, ToolTip)) pTip->SetDescription(info.Description);
    return TRUE;
}

CRect CQelPDlgImpl::GetInfoTipRect(CWnd* pWndCtrl, int nVerticalAlign, CPoint ptOffset) const {
    CRect rectCtrl;
    pWndCtrl->GetWindowRect(&rectCtrl);
    Owner->ScreenToClient(&rectCtrl);
    int nSize = g_QelGlobalUtils.ScaleByDPI(16);
    CRect rect;
    rect.left = rectCtrl.right + nSize / 3 + ptOffset.x;
    switch (nVerticalAlign) {
    case 4: rect.top = rectCtrl.top + (rectCtrl.Height() - nSize) / 2; break;
    case 8: rect.top = rectCtrl.bottom - nSize; break;
    default: rect.top = rectCtrl.top; break;
    }
    rect.top += ptOffset.y;
    rect.right = rect.left + nSize;
    rect.bottom = rect.top + nSize;
    return rect;
}

BOOL CQelPDlgImpl::HitTestInfoTip(CPoint ptClient, CQelPControlInfoTip& info) const {
    for (POSITION pos = InfoTips.GetStartPosition(); pos != NULL;) {
        HWND hCtrl = NULL;
        CQelPControlInfoTip tip;
        InfoTips.GetNextAssoc(pos, hCtrl, tip);
        if (tip.m_rectImage.PtInRect(ptClient)) {
            info = tip;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CQelPDlgImpl::OnSetCursor() {
    if (Owner == NULL || InfoTips.IsEmpty()) return FALSE;
    CPoint pt;
    ::GetCursorPos(&pt);
    Owner->ScreenToClient(&pt);
    CQelPControlInfoTip info;
    if (!HitTestInfoTip(pt, info) || !info.IsClickable) return FALSE;
    ::SetCursor(g_QelGlobalData.GetHandCursor());
    return TRUE;
}

BOOL CQelPDlgImpl::OnInfoTipClick(CPoint ptClient) {
    CQelPControlInfoTip info;
    if (!HitTestInfoTip(ptClient, info) || !info.IsClickable) return FALSE;
    Owner->SendMessage(QelM_ONCLICKINFOTIP, 0, (LPARAM)info.m_hwndCtrl);
    return TRUE;
}

UINT CQelPDlgImpl::GetInfoTipImageResId(int* pSize) {
    struct Choice {
        UINT resId;
        int size;
    } choice = {IDB_QELP_INFOTIP_LOW, 16};
    if (g_QelGlobalData.bHighColorEffects && g_QelGlobalData.nBitsPerPixel >= 16 &&
        !g_QelGlobalData.IsHighContrastScheme()) {
        double s = g_QelGlobalData.bDpiScaling ? g_QelGlobalData.dblDpiScale : 1.0;
        choice = s > 1.51   ? Choice{IDB_QELP_INFOTIP_32, 32}
                 : s > 1.26 ? Choice{IDB_QELP_INFOTIP_24, 24}
                 : s > 1.1  ? Choice{IDB_QELP_INFOTIP_20, 20}
                            : Choice{IDB_QELP_INFOTIP_16, 16};
    }
    if (pSize != NULL) *pSize = choice.size;
    return choice.resId;
}

// ---- Painting steps ------------------------------------------------------------------

void CQelPDlgImpl::DrawInfoTips(CDC* pDC) {
    if (Owner == NULL || InfoTips.IsEmpty()) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    for (POSITION pos = InfoTips.GetStartPosition(); pos != NULL;) {
        HWND hCtrl = NULL;
        CQelPControlInfoTip info;
        InfoTips.GetNextAssoc(pos, hCtrl, info);
        // The control's own visibility: the owner may be painting off screen.
        if (!::IsWindow(hCtrl) || !(::GetWindowLong(hCtrl, GWL_STYLE) & WS_VISIBLE)) continue;
        info.m_rectImage = GetInfoTipRect(CWnd::FromHandle(hCtrl), info.VerticalAlign, info.Offset);
        InfoTips.SetAt(hCtrl, info);
        if (info.ImageIndex == kCustomInfoTipImage) {
            if (Owner->SendMessage(QelM_ONDRAWCUSTOMINFOTIP, (WPARAM)pDC->GetSafeHdc(), (LPARAM)&info) == 0 &&
                pVM != NULL) {
                if (ThemedDrawing)
                    pVM->OnDrawInfoTip(pDC, info.m_rectImage, CWnd::FromHandle(hCtrl));
                else
                    pVM->CQelPVisualManager::OnDrawInfoTip(pDC, info.m_rectImage, CWnd::FromHandle(hCtrl));
            }
            continue;
        }
        if (InfoTipImages.GetCount() == 0) {
            int nSize = 16;
            UINT resId = GetInfoTipImageResId(&nSize);
            InfoTipImages.SetImageSize(CSize(nSize, nSize));
            InfoTipImages.SetTransparentColor(RGB(255, 0, 255));
            if (!InfoTipImages.Load(resId)) return;
        }
        InfoTipImages.DrawEx(pDC, info.m_rectImage, info.ImageIndex, 1, 1);
    }
}

void CQelPDlgImpl::DrawBackgroundImage(CDC* pDC, CRect rectClient) {
    if (BackgroundImage.GetCount() == 0) return;
    CSize size = BackgroundImage.GetImageSize();
    if (size.cx <= 0 || size.cy <= 0) return;
    if (BackgroundImageLocation == 0) {
        for (int y = rectClient.top; y < rectClient.bottom; y += size.cy)
            for (int x = rectClient.left; x < rectClient.right; x += size.cx)
                BackgroundImage.DrawEx(pDC, CRect(CPoint(x, y), size), 0);
        return;
    }
    CPoint pt = rectClient.TopLeft();
    switch (BackgroundImageLocation) {
    case 2: pt.x = rectClient.right - size.cx; break;
    case 3: pt.y = rectClient.bottom - size.cy; break;
    case 4: pt = CPoint(rectClient.right - size.cx, rectClient.bottom - size.cy); break;
    default: break;
    }
    BackgroundImage.DrawEx(pDC, CRect(pt, size), 0);
}

void CQelPDlgImpl::DrawSizeGrip(CDC* pDC) {
    if (SizeGripRect.IsRectEmpty()) return;
    if (g_QelGlobalData.IsHighContrastScheme()) pDC->SetBkMode(TRANSPARENT);
    if (CQelPVisualManager* pVM = CQelPVisualManager::GetInstance()) pVM->OnDrawDialogSizeBox(pDC, Owner, SizeGripRect);
}

void CQelPDlgImpl::FillAeroMargins(CDC* pDC) {
    const MARGINS& m = AeroMargins;
    if (!(m.cxLeftWidth || m.cxRightWidth || m.cyTopHeight || m.cyBottomHeight)) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM == NULL || !pVM->IsDwmCompositionEnabled()) return;
    CRect c;
    Owner->GetClientRect(&c);
    HBRUSH hBlack = (HBRUSH)::GetStockObject(BLACK_BRUSH);
    if (m.cxLeftWidth)
        pDC->FillRect(CRect(c.left, c.top, c.left + m.cxLeftWidth, c.bottom), CBrush::FromHandle(hBlack));
    if (m.cxRightWidth)
        pDC->FillRect(CRect(c.right - m.cxRightWidth, c.top, c.right, c.bottom), CBrush::FromHandle(hBlack));
    if (m.cyTopHeight) pDC->FillRect(CRect(c.left, c.top, c.right, c.top + m.cyTopHeight), CBrush::FromHandle(hBlack));
    if (m.cyBottomHeight)
        pDC->FillRect(CRect(c.left, c.bottom - m.cyBottomHeight, c.right, c.bottom), CBrush::FromHandle(hBlack));
}

// ---- Window placement -----------------------------------------------------------------

BOOL CQelPDlgImpl::GetPlacementSection(LPCTSTR lpszSection, CString& strSection) const {
    if (Owner == NULL) return FALSE;
    CString strName;
    if (CDialog* pDlg = DYNAMIC_DOWNCAST(CDialog, Owner); pDlg != NULL && QelIsKindOfName(Owner, "CQelPDialog")) {
        if (pDlg->m_lpszTemplateName == NULL) return FALSE;
        if (IS_INTRESOURCE(pDlg->m_lpszTemplateName))
            strName.Format(_T("%d"), (int)(UINT_PTR)pDlg->m_lpszTemplateName);
        else
            strName = pDlg->m_lpszTemplateName;
    } else {
        strName = Owner->GetRuntimeClass()->m_lpszClassName;
        if (strName.IsEmpty() || strName == _T("CQelPDialog") || strName == _T("CQelPPropertySheet")) return FALSE;
    }
    CQelPWorkspace* pWorkspace = GetWorkspace();
    CString strPrefix = pWorkspace != NULL ? BuildRegistryPath(pWorkspace->GetRegistryBase(), lpszSection) : CString();
    strSection.Format(_T("%sQelPDialog-%s"), (LPCTSTR)strPrefix, (LPCTSTR)strName);
    return TRUE;
}

BOOL CQelPDlgImpl::LoadPlacement(LPCTSTR lpszSection) {
    if (!SavePlacementEnabled || PlacementRestored || !IsTopLevelOwner()) return FALSE;
    CString strSection = PlacementSection;
    if (strSection.IsEmpty() && !GetPlacementSection(lpszSection, strSection)) return FALSE;
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    CRect rect;
    int nFlags = 0, nShowCmd = 0;
    if (pReg == NULL || !pReg->Open(strSection) || !pReg->ReadRect(_T("WindowRect"), rect) ||
        !pReg->ReadInt(_T("Flags"), nFlags) || !pReg->ReadInt(_T("ShowCmd"), nShowCmd))
        return FALSE;
    WINDOWPLACEMENT wp = {};
    Owner->GetWindowPlacement(&wp);
    CRect inter;
    if (inter.IntersectRect(rect, CQelPGlobalUtils::GetWorkAreaAt(rect.TopLeft()))) wp.rcNormalPosition = rect;
    // The stored flags are read for completeness; the current ones stay.
    wp.showCmd = (UINT)nShowCmd;
    // The owner's own operation applies it: a derived dialog or sheet may
    // place itself its own way.
    if (CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, Owner))
        PlacementRestored = pDlg->SetPlacement(wp);
    else if (CQelPPropertySheet* pSheet = DYNAMIC_DOWNCAST(CQelPPropertySheet, Owner))
        PlacementRestored = pSheet->SetPlacement(wp);
    else
        PlacementRestored = SetPlacement(wp);
    return PlacementRestored;
}

BOOL CQelPDlgImpl::SetPlacement(const WINDOWPLACEMENT& wp) {
    if (PlacementRestored) return TRUE;
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return FALSE;
    if (wp.showCmd != SW_SHOWNORMAL) {
        Owner->SetWindowPlacement(&wp);
        return TRUE;
    }
    const RECT& r = wp.rcNormalPosition;
    UINT uiFlags = SWP_NOZORDER | SWP_NOACTIVATE | (Layout != NULL ? 0 : SWP_NOSIZE);
    Owner->SetWindowPos(NULL, r.left, r.top, r.right - r.left, r.bottom - r.top, uiFlags);
    return TRUE;
}

BOOL CQelPDlgImpl::SavePlacement(LPCTSTR lpszSection) {
    if (!SavePlacementEnabled || !IsTopLevelOwner()) return FALSE;
    PlacementRestored = FALSE;
    CString strSection = PlacementSection;
    if (strSection.IsEmpty() && !GetPlacementSection(lpszSection, strSection)) return FALSE;
    WINDOWPLACEMENT wp = {};
    Owner->GetWindowPlacement(&wp);
    CRect rect = wp.rcNormalPosition;
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace != NULL && pWorkspace->m_bPlacementFromWindowRect && !Owner->IsZoomed() && !Owner->IsIconic()) {
        Owner->GetWindowRect(&rect);
    } else {
        CRect rectWork;
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
        rect.OffsetRect(rectWork.TopLeft());
    }
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    if (pReg == NULL || !pReg->CreateKey(strSection)) return FALSE;
    return pReg->WriteRect(_T("WindowRect"), rect) && pReg->WriteInt(_T("Flags"), (int)wp.flags) &&
           pReg->WriteInt(_T("ShowCmd"), (int)wp.showCmd);
}

// ---- Owner-drawn caption and frame ------------------------------------------------------

BOOL CQelPDlgImpl::IsOwnerDrawnCaption() const {
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL || ::GetMenu(Owner->GetSafeHwnd()) != NULL) return FALSE;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    return ThemedDrawing && ThemedCaption && pVM != NULL && pVM->IsOwnerDrawnFrame();
}

void CQelPDlgImpl::RedrawFrame(UINT nExtraFlags) {
    if (Owner != NULL && Owner->GetSafeHwnd() != NULL)
        Owner->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | nExtraFlags);
}

void CQelPDlgImpl::UpdateThemedFrame() {
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (IsTopLevelOwner()) {
        if (ThemedCaption && pVM != NULL)
            g_QelGlobalData.SetNcRenderingPolicy(Owner->GetSafeHwnd(), pVM->IsDwmCompositionEnabled());
        BOOL bOwnerDrawn = IsOwnerDrawnCaption();
        BOOL bOldSystem = g_QelGlobalData.bIsNT4 || g_QelGlobalData.bIsWin9x;
        if (!KeepShadow) {
            if (pVM != NULL && pVM->UsesOwnerDrawnCaption() && ThemedCaption && bOwnerDrawn) {
                if (!bOldSystem) {
                    if (ShadowManager == NULL) {
                        ShadowManager =
                            new CQelPShadowManager(Owner, (Owner->GetStyle() & WS_THICKFRAME) || Layout != NULL);
                        CSize size(6, 6);
                        ShadowManager->Create(&size, -1, -1);
                    } else {
                        ShadowManager->UpdateShadow(QelNoColor);
                    }
                } else {
                    g_QelGlobalUtils.EnableWindowShadow(Owner, TRUE);
                }
            } else {
                if (bOldSystem) g_QelGlobalUtils.EnableWindowShadow(Owner, FALSE);
                delete ShadowManager;
                ShadowManager = NULL;
            }
        }
        BOOL bStyleChanged = FALSE;
        BOOL bMaximized = Owner->IsZoomed();
        DWORD dwStyle = Owner->GetStyle();
        if (bOwnerDrawn) {
            if ((dwStyle & WS_BORDER) && HadBorder) {
                InStyleChange = TRUE;
                Owner->ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
                InStyleChange = FALSE;
                bStyleChanged = TRUE;
            }
            CRect rectWindow;
            Owner->GetWindowRect(&rectWindow);
            InStyleChange = TRUE;
            HasWindowRegion = pVM->OnSetWindowRegion(Owner, rectWindow.Width(), rectWindow.Height());
            InStyleChange = FALSE;
            if (bMaximized && bStyleChanged) {
                Owner->ShowWindow(pVM->IsOwnerDrawnCaption() ? SW_RESTORE : SW_MINIMIZE);
                Owner->ShowWindow(SW_MAXIMIZE);
            }
        } else {
            if (!(dwStyle & WS_BORDER) && HadBorder) {
                InStyleChange = TRUE;
                Owner->ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
                InStyleChange = FALSE;
                bStyleChanged = TRUE;
            }
            if (HasWindowRegion) {
                Owner->SetWindowRgn(NULL, TRUE);
                HasWindowRegion = FALSE;
            }
            CRect rectWindow;
            Owner->GetWindowRect(&rectWindow);
            if (bMaximized && bStyleChanged) {
                Owner->CalcWindowRect(&rectWindow);
                rectWindow.top += GetCaptionHeight();
                Owner->SetWindowPos(NULL, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
            } else {
                // Windows recomputes the frame only on a size change.
                UINT uiFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
                Owner->SetWindowPos(NULL, 0, 0, rectWindow.Width() + 1, rectWindow.Height() + 1, uiFlags);
                Owner->SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height(), uiFlags);
            }
        }
    }
    // A child owner, too, updates its caption buttons and tells itself so.
    UpdateCaptionButtons();
    UpdateCaptionButtonsState();
    for (HWND hChild = ::GetWindow(Owner->GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        if (CWnd::FromHandlePermanent(hChild) != NULL) ::SendMessage(hChild, QelM_CHANGEVISUALMANAGER, 0, 0);
}

int CQelPDlgImpl::GetCaptionHeight() const {
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return 0;
    if ((Owner->GetStyle() & WS_CAPTION) != WS_CAPTION && !HadCaption) return 0;
    return ::GetSystemMetrics((Owner->GetExStyle() & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

CRect CQelPDlgImpl::GetCaptionRect() const {
    CRect rectWindow;
    Owner->GetWindowRect(&rectWindow);
    Owner->ScreenToClient(&rectWindow);
    CSize borders(0, 0);
    if (!Owner->IsIconic() && !Owner->IsZoomed()) borders = g_QelGlobalUtils.GetWindowBorders(Owner);
    CRect rect(rectWindow.left + borders.cx, rectWindow.top + borders.cy, rectWindow.right - borders.cx,
               rectWindow.top + borders.cy + GetCaptionHeight());
    if (Owner->IsIconic()) {
        int cx = ::GetSystemMetrics(SM_CXDLGFRAME);
        rect.DeflateRect(cx, 0);
        rect.OffsetRect(0, (rectWindow.Height() - rect.Height()) / 2 - (rect.top - rectWindow.top));
    }
    return rect;
}

namespace {
// The caption band in window coordinates, where caption buttons live.
CRect CaptionRectInWindow(CWnd* pOwner, const CRect& rectCaptionClient) {
    CRect rectWindow;
    pOwner->GetWindowRect(&rectWindow);
    CPoint ptClient(0, 0);
    pOwner->ClientToScreen(&ptClient);
    CRect rect = rectCaptionClient;
    rect.OffsetRect(ptClient - rectWindow.TopLeft());
    return rect;
}
}  // namespace

void CQelPDlgImpl::UpdateCaptionButtons() {
    if (!IsOwnerDrawnCaption()) return;
    DWORD dwStyle = Owner->GetStyle(), dwExStyle = Owner->GetExStyle();
    BOOL bToolWindow = (dwExStyle & WS_EX_TOOLWINDOW) != 0;
    if (CaptionButtons.IsEmpty() && (dwStyle & WS_SYSMENU) && ::IsMenu(::GetSystemMenu(Owner->GetSafeHwnd(), FALSE))) {
        CaptionButtons.AddTail(new CQelPFrameCaptionButton(QelCaptionHitClose));
        if (!bToolWindow) {
            if (dwStyle & WS_MAXIMIZEBOX) CaptionButtons.AddTail(new CQelPFrameCaptionButton(QelCaptionHitMaximize));
            if (dwStyle & WS_MINIMIZEBOX) CaptionButtons.AddTail(new CQelPFrameCaptionButton(QelCaptionHitMinimize));
            if (!(dwStyle & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) && (dwExStyle & WS_EX_CONTEXTHELP))
                CaptionButtons.AddTail(new CQelPFrameCaptionButton(QelCaptionHitHelp));
        }
    }
    CRect rectCaption = CaptionRectInWindow(Owner, GetCaptionRect());
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (!pVM->OnUpdateNcButtons(Owner, CaptionButtons, rectCaption)) {
        CSize size = pVM->GetNcButtonSize(bToolWindow);
        int h = std::min<int>(size.cy, rectCaption.Height() - 2);
        int top = rectCaption.top + std::max(0, (rectCaption.Height() - h) / 2);
        int x = rectCaption.right - size.cx;
        for (POSITION pos = CaptionButtons.GetHeadPosition(); pos != NULL;) {
            CQelPFrameCaptionButton* pButton = (CQelPFrameCaptionButton*)CaptionButtons.GetNext(pos);
            pButton->SetRect(CRect(x, top, x + size.cx, top + h));
            x -= size.cx;
        }
    }
    Owner->SendMessage(QelM_ONAFTERUPDATECAPTION);
    RedrawFrame(RDW_NOCHILDREN);
}

void CQelPDlgImpl::UpdateCaptionButtonsState() {
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return;
    HMENU hSysMenu = ::GetSystemMenu(Owner->GetSafeHwnd(), FALSE);
    if (!(Owner->GetStyle() & WS_SYSMENU)) {
        while (!CaptionButtons.IsEmpty()) delete CaptionButtons.RemoveHead();
    } else if (::IsMenu(hSysMenu)) {
        for (POSITION pos = CaptionButtons.GetHeadPosition(); pos != NULL;) {
            CQelPFrameCaptionButton* pButton = (CQelPFrameCaptionButton*)CaptionButtons.GetNext(pos);
            UINT nCommand = pButton->GetHit() == QelCaptionHitClose      ? SC_CLOSE
                            : pButton->GetHit() == QelCaptionHitMaximize ? SC_MAXIMIZE
                            : pButton->GetHit() == QelCaptionHitMinimize ? SC_MINIMIZE
                                                                         : 0;
            if (nCommand == 0) {
                pButton->m_bEnabled = TRUE;
                continue;
            }
            UINT nState = ::GetMenuState(hSysMenu, nCommand, MF_BYCOMMAND);
            pButton->m_bEnabled = nState == (UINT)-1 || (nState & (MF_GRAYED | MF_DISABLED)) == 0;
        }
    }
    Owner->SendMessage(QelM_ONAFTERUPDATECAPTION);
    RedrawFrame(RDW_NOCHILDREN);
}

// The mouse over the caption buttons, on this dialog's own tracking state.
static CQelPCaptionButtonTracking CaptionTracking(CQelPDlgImpl& impl) {
    return CQelPCaptionButtonTracking(impl.Owner, impl.CaptionButtons, impl.HotCaptionButton, impl.PressedCaptionButton,
                                      impl.NcPaintRect);
}

CQelPFrameCaptionButton* CQelPDlgImpl::FindCaptionButton(UINT nHit) const {
    return CaptionTracking(const_cast<CQelPDlgImpl&>(*this)).Find(nHit);
}

void CQelPDlgImpl::RedrawCaptionButton(CQelPFrameCaptionButton* pButton) { CaptionTracking(*this).Redraw(pButton); }

void CQelPDlgImpl::ReleaseCaptionTracking() { CaptionTracking(*this).Release(); }

void CQelPDlgImpl::TrackCaptionButtons(CPoint ptScreen) { CaptionTracking(*this).Track(OnNcHitTest(ptScreen)); }

void CQelPDlgImpl::OnNcMouseMove(UINT, CPoint ptScreen) {
    if (IsOwnerDrawnCaption()) TrackCaptionButtons(ptScreen);
}

void CQelPDlgImpl::OnMouseMove(CPoint ptClient) {
    if (!IsOwnerDrawnCaption()) return;
    CPoint ptScreen = ptClient;
    Owner->ClientToScreen(&ptScreen);
    TrackCaptionButtons(ptScreen);
}

void CQelPDlgImpl::OnLButtonDown(CPoint) { CaptionTracking(*this).Press(); }

void CQelPDlgImpl::PostCaptionCommand(UINT nHit) {
    UINT nCommand = 0;
    switch (nHit) {
    case QelCaptionHitClose: nCommand = SC_CLOSE; break;
    case QelCaptionHitMaximize: nCommand = Owner->IsZoomed() ? SC_RESTORE : SC_MAXIMIZE; break;
    case QelCaptionHitMinimize: nCommand = Owner->IsIconic() ? SC_RESTORE : SC_MINIMIZE; break;
    case QelCaptionHitHelp: nCommand = SC_CONTEXTHELP; break;
    default: return;
    }
    Owner->PostMessage(WM_SYSCOMMAND, nCommand);
}

void CQelPDlgImpl::OnLButtonUp(CPoint ptClient) {
    if (OnInfoTipClick(ptClient)) return;
    if (!IsOwnerDrawnCaption()) return;
    int nPressed = PressedCaptionButton;
    if (nPressed != QelCaptionHitClose && (nPressed < QelCaptionHitMaximize || nPressed > QelCaptionHitHelp)) return;
    BOOL bStillHot = HotCaptionButton == nPressed;
    ReleaseCaptionTracking();
    if (bStillHot) PostCaptionCommand((UINT)nPressed);
}

UINT CQelPDlgImpl::OnNcHitTest(CPoint ptScreen) {
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return 0;
    CPoint ptClient = ptScreen;
    Owner->ScreenToClient(&ptClient);
    if (SizeGripRect.PtInRect(ptClient)) return (Owner->GetExStyle() & WS_EX_LAYOUTRTL) ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    if (DragClientArea && IsTopLevelOwner() && !Owner->IsIconic() && !Owner->IsZoomed()) {
        CRect rectClient;
        Owner->GetClientRect(&rectClient);
        CQelPControlInfoTip info;
        if (rectClient.PtInRect(ptClient) && ::WindowFromPoint(ptScreen) == Owner->GetSafeHwnd() &&
            !HitTestInfoTip(ptClient, info))
            return HTCAPTION;
    }
    if (!IsOwnerDrawnCaption()) return 0;
    CRect rectWindow;
    Owner->GetWindowRect(&rectWindow);
    CPoint ptWindow = ptScreen - rectWindow.TopLeft();
    for (POSITION pos = CaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPFrameCaptionButton* pButton = (CQelPFrameCaptionButton*)CaptionButtons.GetNext(pos);
        if (pButton->GetRect().PtInRect(ptWindow)) return pButton->GetHit();
    }
    CRect rectCaption = GetCaptionRect();
    if (!rectCaption.PtInRect(ptClient)) return 0;
    if (!(Owner->GetStyle() & WS_SYSMENU) || (Owner->GetExStyle() & WS_EX_TOOLWINDOW)) return HTCAPTION;
    int cxIcon = ::GetSystemMetrics(SM_CXSMICON) + 2;
    if (Owner->IsZoomed()) cxIcon += g_QelGlobalUtils.GetWindowBorders(Owner).cx;
    if (ptClient.x < rectCaption.left + cxIcon) return HTSYSMENU;
    return HTCAPTION;
}

BOOL CQelPDlgImpl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    if (!IsOwnerDrawnCaption() || lpncsp == NULL) return FALSE;
    RECT& r = lpncsp->rgrc[0];
    DWORD dwStyle = Owner->GetStyle();
    if (!Owner->IsIconic() && !Owner->IsZoomed() && !(dwStyle & WS_THICKFRAME) && Layout == NULL && HadCaption) {
        int d = ::GetSystemMetrics(SM_CXPADDEDBORDER) + ::GetSystemMetrics(SM_CXBORDER);
        ::InflateRect(&r, -d, -d);
    }
    r.top += GetCaptionHeight();
    return Owner->IsZoomed();
}

BOOL CQelPDlgImpl::OnNcPaint() {
    if (!IsOwnerDrawnCaption() || g_QelGlobalData.bUpdatingMetrics) return FALSE;
    return CQelPVisualManager::GetInstance()->OnNcPaint(Owner, CaptionButtons, NcPaintRect);
}

void CQelPDlgImpl::OnActivate(UINT nState, CWnd* pWndOther) {
    if (Owner == NULL) return;
    Owner->m_nFlags &= ~WF_STAYACTIVE;
    CWnd* pActive = nState != WA_INACTIVE ? Owner : pWndOther;
    if (pActive != NULL && pActive->GetSafeHwnd() != NULL &&
        (pActive->GetSafeHwnd() == Owner->GetSafeHwnd() || pActive->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE) != 0))
        Owner->m_nFlags |= WF_STAYACTIVE;
    if (pActive == NULL || pActive->GetSafeHwnd() == NULL) Owner->SendMessage(WM_NCPAINT, 1);
    if (nState == WA_INACTIVE && IsOwnerDrawnCaption()) Owner->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW);
    ShowShadow(nState != WA_INACTIVE);
    UpdateToolTipRect();
}

void CQelPDlgImpl::OnNcActivate(BOOL& bActive) {
    if (Owner == NULL) return;
    if (!Owner->IsWindowEnabled()) bActive = FALSE;
    BOOL bStayActive = (Owner->m_nFlags & WF_STAYACTIVE) != 0;
    if (IsOwnerDrawnCaption()) {
        CQelPVisualManager::GetInstance()->OnNcActivate(Owner, bActive);
        RedrawFrame(Owner->IsZoomed() ? RDW_ERASE : RDW_NOCHILDREN);
    }
    if (bStayActive) Owner->m_nFlags |= WF_STAYACTIVE;
    ShowShadow(bActive);
}

void CQelPDlgImpl::ShowShadow(BOOL bActive) {
    if (ShadowManager == NULL || Owner == NULL) return;
    BOOL bShow = (bActive || (Owner->m_nFlags & WF_STAYACTIVE)) && Owner->IsWindowEnabled();
    ShadowManager->Show(bShow);
}

void CQelPDlgImpl::OnOwnerResized() {
    if (!IsOwnerDrawnCaption() || Owner == NULL) return;
    CRect rect;
    Owner->GetWindowRect(&rect);
    WINDOWPOS wp = {};
    wp.hwnd = Owner->GetSafeHwnd();
    wp.cx = rect.Width();
    wp.cy = rect.Height();
    wp.flags = SWP_FRAMECHANGED;
    OnWindowPosChanged(&wp);
}

void CQelPDlgImpl::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    if (InStyleChange || lpwndpos == NULL) return;
    if ((lpwndpos->flags & SWP_NOSIZE) && !(lpwndpos->flags & SWP_FRAMECHANGED)) return;
    if (!IsOwnerDrawnCaption()) return;
    InStyleChange = TRUE;
    HasWindowRegion = CQelPVisualManager::GetInstance()->OnSetWindowRegion(Owner, lpwndpos->cx, lpwndpos->cy);
    InStyleChange = FALSE;
}

void CQelPDlgImpl::OnSysCommand(UINT nID) {
    if (ShadowManager != NULL && (nID & 0xFFF0) == SC_MINIMIZE) ShadowManager->Show(FALSE);
}

void CQelPDlgImpl::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    if (Owner == NULL || lpMMI == NULL) return;
    if (!(Owner->GetStyle() & WS_BORDER)) {
        CRect rectWindow;
        if (Owner->IsIconic() || Owner->IsZoomed()) {
            WINDOWPLACEMENT wp = {};
            Owner->GetWindowPlacement(&wp);
            rectWindow = wp.rcNormalPosition;
        } else {
            Owner->GetWindowRect(&rectWindow);
        }
        MONITORINFO mi = {sizeof(mi)};
        CRect rectWork, rectMonitor;
        HMONITOR hMonitor = ::MonitorFromPoint(rectWindow.CenterPoint(), MONITOR_DEFAULTTONEAREST);
        if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &mi)) {
            rectWork = mi.rcWork;
            rectMonitor = mi.rcMonitor;
        } else {
            ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
            rectMonitor = CRect(0, 0, 0, 0);
        }
        if (!g_QelGlobalData.bTaskbarAutoHideKnown) g_QelGlobalData.UpdateTaskbarAutoHideEdges();
        DWORD edges = g_QelGlobalData.dwTaskbarAutoHideEdges;
        if (edges & 1) rectWork.left += 2;
        if (edges & 2) rectWork.right -= 2;
        if (edges & 4) rectWork.top += 2;
        if (edges & 8) rectWork.bottom -= 2;
        lpMMI->ptMaxPosition = CPoint(rectWork.left - rectMonitor.left, rectWork.top - rectMonitor.top);
        lpMMI->ptMaxSize = CPoint(rectWork.Width(), rectWork.Height());
    }
    if (Layout != NULL && MinMaxInfo.ptMinTrackSize.x > 0 && MinMaxInfo.ptMinTrackSize.y > 0)
        lpMMI->ptMinTrackSize = MinMaxInfo.ptMinTrackSize;
}

// ---- Popup menus and keys ----------------------------------------------------------------

void CQelPDlgImpl::SetActiveMenu(CQelPPopupMenu* pMenu) {
    QelActivePopupMenu = pMenu;
    if (pMenu != NULL) {
        if (QelDlgMenuHook == NULL)
            QelDlgMenuHook = ::SetWindowsHookEx(WH_MOUSE, MenuMouseHookProc, NULL, ::GetCurrentThreadId());
        QelDlgMenuHookOwner = this;
    } else {
        if (QelDlgMenuHook != NULL) {
            ::UnhookWindowsHookEx(QelDlgMenuHook);
            QelDlgMenuHook = NULL;
        }
        QelDlgMenuHookOwner = NULL;
    }
}

namespace {
// The open library popup menu, when its window still exists.
CQelPPopupMenu* OpenMenu() {
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    return pMenu != NULL && pMenu->GetSafeHwnd() != NULL ? pMenu : NULL;
}

BOOL IsOwnersParent(CWnd* pOwner, CWnd* pMenu) {
    return pOwner != NULL && pMenu != NULL && ::GetParent(pOwner->GetSafeHwnd()) == pMenu->GetSafeHwnd();
}
}  // namespace

BOOL CQelPDlgImpl::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != 1 || lParam != 0) return FALSE;
    UINT nID = LOWORD(wParam);
    CQelPToolBar::CountCommandUse(nID);
    CQelPPopupMenu* pMenu = OpenMenu();
    if (pMenu != NULL && !IsOwnersParent(Owner, pMenu)) {
        pMenu->SendMessage(WM_KEYDOWN, VK_ESCAPE);
        return TRUE;
    }
    if (g_pUserToolsManager != NULL) return g_pUserToolsManager->InvokeTool(nID);
    return FALSE;
}

BOOL CQelPDlgImpl::CloseMenuAtPoint(CPoint ptScreen) {
    if (QelCustomizeMode != NULL) return FALSE;
    CQelPPopupMenu* pMenu = OpenMenu();
    if (pMenu == NULL) return FALSE;
    switch (pMenu->HitTest(ptScreen)) {
    case CQelPPopupMenu::MENU_HIT_SHADOW_RIGHT:
    case CQelPPopupMenu::MENU_HIT_SHADOW_BOTTOM:
        pMenu->SendMessage(WM_CLOSE);
        Owner->SetFocus();
        return TRUE;
    case CQelPPopupMenu::MENU_HIT_OUTSIDE: {
        // What opened the menu: a button's or element's rectangle, or what a
        // menu names itself (a colour popup over a grid cell names the cell).
        CRect rectOpener;
        CWnd* pOpener = pMenu->GetOwnerArea(rectOpener);
        CQelPPopupMenuBar* pOpenerBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pOpener);
        if (pOpener != NULL && pOpener->GetSafeHwnd() != NULL) {
            CPoint pt = ptScreen;
            pOpener->ScreenToClient(&pt);
            if (rectOpener.PtInRect(pt)) {
                // The opener takes the click; it opens and closes its own menu.
                if (pOpenerBar == NULL && !pMenu->IsMenuLocked()) pMenu->SendMessage(WM_CLOSE);
                return TRUE;
            }
        }
        if (pOpenerBar != NULL) {
            pOpenerBar->CancelDelayedSubMenu();
            if (CQelPPopupMenu* pParentMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, pOpenerBar->GetParent())) {
                switch (pParentMenu->HitTest(ptScreen)) {
                case CQelPPopupMenu::MENU_HIT_BODY:
                case CQelPPopupMenu::MENU_HIT_LOGO:
                case CQelPPopupMenu::MENU_HIT_TEAROFF_CAPTION: return FALSE;
                case CQelPPopupMenu::MENU_HIT_SHADOW_RIGHT:
                case CQelPPopupMenu::MENU_HIT_SHADOW_BOTTOM:
                    pParentMenu->SendMessage(WM_CLOSE);
                    Owner->SetFocus();
                    return TRUE;
                default: break;
                }
            }
        }
        if (!pMenu->IsMenuLocked()) {
            CWnd* pFocus = CWnd::GetFocus();
            BOOL bToolbarFocus =
                pFocus != NULL &&
                DYNAMIC_DOWNCAST(CQelPToolBar, CWnd::FromHandlePermanent(pFocus->GetSafeHwnd())) != NULL;
            pMenu->SendMessage(WM_CLOSE);
            if (bToolbarFocus) Owner->SetFocus();
        }
        return FALSE;
    }
    default: return FALSE;
    }
}

BOOL CQelPDlgImpl::IsMouseOutsideMenu(CPoint ptScreen) {
    if (BackstageMode && Owner->GetParent() != NULL) Owner->GetParent()->SendMessage(WM_MOUSEMOVE, 0, -1);
    if (QelCustomizeMode != NULL) return FALSE;
    CQelPPopupMenu* pMenu = OpenMenu();
    if (pMenu == NULL) return FALSE;
    CRect rectMenu;
    pMenu->GetWindowRect(&rectMenu);
    if (rectMenu.PtInRect(ptScreen)) return FALSE;
    CQelPPopupMenuBar* pBar = pMenu->GetMenuBar();
    return pBar == NULL || pBar->FindMenuBarAtPoint(ptScreen) == NULL;
}

BOOL CQelPDlgImpl::PreTranslateMessage(MSG* pMsg) {
    if (Owner == NULL || Owner->GetSafeHwnd() == NULL) return FALSE;
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        if (ToolTip != NULL && ToolTip->GetSafeHwnd() != NULL) ToolTip->RelayEvent(pMsg);
        break;
    }
    CQelPPopupMenu* pMenu = OpenMenu();
    CPoint ptScreen(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
    switch (pMsg->message) {
    case WM_SYSKEYDOWN:
        if (pMsg->wParam == VK_MENU && pMenu != NULL) {
            pMenu->SendMessage(WM_CLOSE);
            return TRUE;
        }
        return FALSE;
    case WM_NCRBUTTONUP:
        // A release that a closing menu did not take opens the system menu
        // of an owner-drawn caption.
        if (CloseMenuAtPoint(ptScreen)) return TRUE;
        if (pMsg->hwnd == Owner->GetSafeHwnd() && IsOwnerDrawnCaption() && (Owner->GetStyle() & WS_SYSMENU) &&
            (pMsg->wParam == HTCAPTION || pMsg->wParam == HTSYSMENU)) {
            HMENU hSysMenu = ::GetSystemMenu(Owner->GetSafeHwnd(), FALSE);
            UINT nCmd = (UINT)::TrackPopupMenu(hSysMenu, TPM_RETURNCMD | TPM_LEFTBUTTON, ptScreen.x, ptScreen.y, 0,
                                               Owner->GetSafeHwnd(), NULL);
            if (nCmd != 0) Owner->SendMessage(WM_SYSCOMMAND, nCmd);
            return TRUE;
        }
        return FALSE;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP: return CloseMenuAtPoint(ptScreen);
    case WM_KEYDOWN:
        if (pMenu != NULL && pMenu->IsWindowVisible() && !IsOwnersParent(Owner, pMenu)) {
            // A drop-down list leaves its owner control the keys it does not
            // keep while that control has the focus. (The key may close and
            // delete the menu: it is asked first.)
            const BOOL bOwnerToo = !CQelPDropDownList::KeepsKeyFromEdit(pMsg->wParam) && pMenu->GetMenuBar() != NULL &&
                                   pMenu->GetMenuBar()->m_bDropDownListMode && pMenu->IsChildEditFocused();
            pMenu->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return !bOwnerToo;
        }
        if (BackstageMode && (pMsg->wParam == VK_HOME || pMsg->wParam == VK_ESCAPE)) {
            // Home and Escape belong to the backstage view that holds the
            // page: Escape closes it, Home gives it the focus (Home in an
            // edit stays the edit's); both are taken without a view too.
            CWnd* pView = Owner->GetParent();
            while (pView != NULL && !QelIsKindOfName(pView, "CQelPRibbonBackstageView")) pView = pView->GetParent();
            if (pMsg->wParam == VK_ESCAPE) {
                if (pView != NULL) pView->SendMessage(WM_CLOSE);
                return TRUE;
            }
            if (WindowClassName(::GetFocus()) == _T("Edit")) return FALSE;
            if (pView != NULL) pView->SetFocus();
            return TRUE;
        }
        return FALSE;
    case WM_SYSKEYUP: return pMenu != NULL;
    case WM_MOUSEMOVE: {
        CPoint pt(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        ::ClientToScreen(pMsg->hwnd, &pt);
        if (ToolTip != NULL && pMsg->hwnd == Owner->GetSafeHwnd() && !InfoTips.IsEmpty()) {
            CPoint ptClient = pt;
            Owner->ScreenToClient(&ptClient);
            CQelPControlInfoTip info;
            HWND hTip = HitTestInfoTip(ptClient, info) ? info.m_hwndCtrl : NULL;
            if (hTip != LastInfoTip) {
                ToolTip->Pop();
                LastInfoTip = hTip;
            }
        }
        return IsMouseOutsideMenu(pt);
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: {
        CPoint pt(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        ::ClientToScreen(pMsg->hwnd, &pt);
        return CloseMenuAtPoint(pt) || !::IsWindow(pMsg->hwnd);
    }
    case WM_MOUSEWHEEL:
        if (pMenu != NULL) {
            RouteWheelToMenu(pMenu, pMsg);
            return TRUE;
        }
        if (Owner->IsWindowEnabled()) {
            CQelPWorkspace* pWorkspace = GetWorkspace();
            if (pWorkspace != NULL && pWorkspace->m_bRouteMouseWheel)
                return g_QelGlobalUtils.ProcessMouseWheel(pMsg->wParam, pMsg->lParam);
        }
        return FALSE;
    }
    return FALSE;
}

void CQelPDlgImpl::RouteWheelToMenu(CQelPPopupMenu* pMenu, const MSG* pMsg) {
    // A drop-down list scrolls its own list window when the wheel is over it;
    // any other menu scrolls itself when its items do not all fit.
    if (pMenu->IsKindOf(RUNTIME_CLASS(CQelPDropDownList))) {
        const CPoint pt(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        if (::WindowFromPoint(pt) == pMsg->hwnd) ::SendMessage(pMsg->hwnd, WM_MOUSEWHEEL, pMsg->wParam, pMsg->lParam);
    } else if (pMenu->IsScrollable()) {
        pMenu->SendMessage(WM_MOUSEWHEEL, pMsg->wParam, pMsg->lParam);
    }
}

LRESULT CALLBACK CQelPDlgImpl::MenuMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HC_ACTION && QelDlgMenuHookOwner != NULL) {
        switch (wParam) {
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            CWnd* pOwner = QelDlgMenuHookOwner->Owner;
            const MOUSEHOOKSTRUCT* pHook = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
            if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL && pHook != NULL) {
                CRect rectOwner;
                pOwner->GetWindowRect(&rectOwner);
                if (!rectOwner.PtInRect(pHook->pt)) QelDlgMenuHookOwner->CloseMenuAtPoint(pHook->pt);
            }
            break;
        }
        }
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}
