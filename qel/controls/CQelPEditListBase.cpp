// The editable list's frame: caption buttons, layout, caption painting and
// the routing of button commands and list keys (see the header).
#include <algorithm>

#include "CQelPButton.h"
#include "CQelPEditListBase.h"
#include "CQelPEditListBox.h"
#include "CQelPGlobalUtils.h"
#include "CQelPKeyHelper.h"
#include "CQelPListCtrl.h"
#include "CQelPLocalResource.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelEditListResources.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_DYNAMIC(CQelPEditListBase, CStatic)

BEGIN_MESSAGE_MAP(CQelPEditListBase, CStatic)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPEditListBase::OnPrintClient)
    ON_WM_SETFOCUS()
    ON_WM_ENABLE()
    ON_MESSAGE(WM_SETFONT, &CQelPEditListBase::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CQelPEditListBase::OnGetFont)
    ON_MESSAGE(WM_SETTEXT, &CQelPEditListBase::OnSetText)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPEditListBase::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPEditListBase::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace {
// The standard buttons by bit: command, tooltip, images (rich, classic), key, modifiers, window text.
struct StandardButton {
    UINT uiBit;
    int nCommand;
    UINT uiTooltip;
    UINT uiImage;
    UINT uiImageLow;
    WORD wKey;
    BYTE fVirt;
    LPCTSTR lpszText;
};
const StandardButton kStandardButtons[] = {
    {QelEditListButton_New, QelEditList_New, IDS_QELP_EDITLIST_NEW, IDB_QELP_EDITLIST_NEW, IDB_QELP_EDITLIST_NEW_LOW,
     VK_INSERT, 0, L"New"},
    {QelEditListButton_Delete, QelEditList_Delete, IDS_QELP_EDITLIST_DELETE, IDB_QELP_EDITLIST_DELETE,
     IDB_QELP_EDITLIST_DELETE_LOW, VK_DELETE, 0, L"Delete"},
    {QelEditListButton_MoveUp, QelEditList_MoveUp, IDS_QELP_EDITLIST_UP, IDB_QELP_EDITLIST_UP, IDB_QELP_EDITLIST_UP_LOW,
     VK_UP, FALT, L"Up"},
    {QelEditListButton_MoveDown, QelEditList_MoveDown, IDS_QELP_EDITLIST_DOWN, IDB_QELP_EDITLIST_DOWN,
     IDB_QELP_EDITLIST_DOWN_LOW, VK_DOWN, FALT, L"Down"},
};

// The high-colour images serve unless the display record's effects, the
// screen or the scheme ask for the classic set.
BOOL UsesRichImages() {
    const QelGlobalData& gd = g_QelGlobalData;
    return gd.bHighColorEffects && gd.nBitsPerPixel >= 16 && !gd.IsHighContrastScheme();
}

// The modifier flags of the keys held now.
BYTE HeldModifiers() {
    BYTE fVirt = 0;
    if (::GetKeyState(VK_MENU) & 0x8000) fVirt |= FALT;
    if (::GetKeyState(VK_CONTROL) & 0x8000) fVirt |= FCONTROL;
    if (::GetKeyState(VK_SHIFT) & 0x8000) fVirt |= FSHIFT;
    return fVirt;
}
}  // namespace

CQelPEditListBase::CQelPEditListBase()
    : m_bNotifyRemove(TRUE),
      m_bGrayDisabledButtons(FALSE),
      m_bVisualManagerStyle(FALSE),
      m_sizeButton(0, 0),
      m_uiStandardBtns(0),
      m_bNewItem(FALSE),
      m_bBrowseButton(FALSE),
      m_bDefaultCaption(TRUE),
      m_bCreating(FALSE) {}

BOOL CQelPEditListBase::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    m_bCreating = TRUE;
    BOOL bResult = CStatic::Create(lpszText, dwStyle, rect, pParentWnd, nID);
    m_bCreating = FALSE;
    return bResult;
}

CQelPEditListBase::~CQelPEditListBase() {
    while (!m_lstButtons.IsEmpty()) delete m_lstButtons.RemoveHead();
}

CQelPButton* CQelPEditListBase::GetButton(int iButton) const {
    POSITION pos = m_lstButtons.FindIndex(iButton);
    return pos == NULL ? NULL : m_lstButtons.GetAt(pos);
}

// ---- Creation -----------------------------------------------------------------

int CQelPEditListBase::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CStatic::OnCreate(lpCreateStruct) == -1) return -1;
    Initialize();
    return 0;
}

void CQelPEditListBase::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    // A dialog's static is subclassed after its creation; a window made by
    // Create is initialized by its WM_CREATE.
    if (!m_bCreating) Initialize();
}

void CQelPEditListBase::Initialize() {
    ModifyStyle(0, SS_USERITEM);
    if (CreateList() != NULL) AdjustLayout();
}

BOOL CQelPEditListBase::SetStandardButtons(UINT uiBtns) {
    if (GetSafeHwnd() == NULL) return FALSE;
    for (const StandardButton& b : kStandardButtons) {
        if ((uiBtns & b.uiBit) == 0) continue;
        CString strTooltip;
        {
            CQelPLocalResource locaRes;
            strTooltip.LoadString(b.uiTooltip);
        }
        AddButton(UsesRichImages() ? b.uiImage : b.uiImageLow, strTooltip, b.wKey, b.fVirt, b.nCommand, b.lpszText);
    }
    m_uiStandardBtns |= uiBtns;
    return TRUE;
}

BOOL CQelPEditListBase::AddButton(UINT uiImageId, LPCTSTR lpszTooltip, WORD wKeyAccelerator, BYTE fVirt, int nCommand,
                                  LPCTSTR lpszWindowText) {
    if (GetSafeHwnd() == NULL) return FALSE;
    CQelPButton* pButton = new CQelPButton;
    const UINT nId = (UINT)m_lstButtons.GetCount() + 2;
    if (!pButton->Create(lpszWindowText == NULL ? L"" : lpszWindowText, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                         CRect(0, 0, 0, 0), this, nId)) {
        delete pButton;
        return FALSE;
    }
    pButton->m_nFlatStyle = 1;
    pButton->m_bDrawFocus = FALSE;
    pButton->m_bDoubleClickAsClick = FALSE;
    pButton->m_bGrayDisabled = m_bGrayDisabledButtons;
    pButton->m_bVisualManagerStyle = m_bVisualManagerStyle;
    {
        CQelPLocalResource locaRes;
        pButton->SetImageFromResources(uiImageId);
    }
    pButton->ScaleImagesToDpi();
    // The window text (the button's name) stays; the button draws its image only.
    pButton->SetShowText(FALSE, FALSE);
    if (lpszTooltip != NULL) {
        CString strTooltip = lpszTooltip;
        if (wKeyAccelerator != 0) {
            ACCEL accel = {(BYTE)(fVirt | FVIRTKEY), wKeyAccelerator, 0};
            CString strKey;
            CQelPKeyHelper(&accel).Format(strKey);
            strTooltip += L" (" + strKey + L")";
        }
        pButton->SetTooltip(strTooltip);
    }
    pButton->SizeToContent();
    if (m_lstButtons.IsEmpty()) {
        CRect rect;
        pButton->GetWindowRect(rect);
        m_sizeButton = rect.Size();
    }
    m_lstButtons.AddTail(pButton);
    m_lstKeyAccell.AddTail(wKeyAccelerator == 0 ? 0 : MAKELONG(wKeyAccelerator, fVirt));
    if (nCommand != 0) m_mapButtonIDs.SetAt((int)m_lstButtons.GetCount() - 1, nCommand);
    AdjustLayout();
    return TRUE;
}

// ---- Layout and painting --------------------------------------------------------

void CQelPEditListBase::AdjustLayout() {
    HWND hList = GetListHwnd();
    if (GetSafeHwnd() == NULL || hList == NULL) return;
    CRect rectClient;
    GetClientRect(rectClient);
    m_rectCaption = rectClient;

    int nTextHeight;
    {
        CClientDC dc(this);
        HFONT hFont = (HFONT)m_font.GetSafeHandle();
        if (hFont == NULL && GetParent() != NULL) {
            hFont = (HFONT)GetParent()->SendMessage(WM_GETFONT);
            ::SendMessage(hList, WM_SETFONT, (WPARAM)hFont, FALSE);
        } else if (hFont != NULL) {
            ::SendMessage(hList, WM_SETFONT, (WPARAM)hFont, FALSE);
        }
        HGDIOBJ hOld = hFont != NULL ? ::SelectObject(dc.GetSafeHdc(), hFont) : NULL;
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        if (hOld != NULL) ::SelectObject(dc.GetSafeHdc(), hOld);
        nTextHeight = tm.tmHeight;
    }
    const int nCaptionHeight = std::max((int)m_sizeButton.cy, nTextHeight * 4 / 3);
    m_rectCaption.bottom = m_rectCaption.top + nCaptionHeight;

    int x = rectClient.right - m_sizeButton.cx - 1;
    for (POSITION pos = m_lstButtons.GetTailPosition(); pos != NULL;) {
        CQelPButton* pButton = m_lstButtons.GetPrev(pos);
        pButton->MoveWindow(x, rectClient.top + 1, m_sizeButton.cx, nCaptionHeight - 2);
        x -= m_sizeButton.cx;
    }
    ::MoveWindow(hList, rectClient.left, m_rectCaption.bottom, rectClient.Width(),
                 std::max(0, (int)rectClient.bottom - (int)m_rectCaption.bottom), TRUE);
    OnSizeList();
}

void CQelPEditListBase::OnSize(UINT nType, int cx, int cy) {
    Default();
    AdjustLayout();
    (void)nType, (void)cx, (void)cy;
}

void CQelPEditListBase::OnDrawCaption(CDC* pDC) {
    COLORREF clrText;
    if (m_bVisualManagerStyle) {
        clrText = CQelPVisualManager::GetInstance()->OnDrawEditListCaption(
            pDC, DYNAMIC_DOWNCAST(CQelPEditListBox, this), m_rectCaption);
    } else {
        ::FillRect(pDC->GetSafeHdc(), m_rectCaption, g_QelGlobalData.brBtnFace);
        pDC->Draw3dRect(m_rectCaption, g_QelGlobalData.clrBtnShadow, g_QelGlobalData.clrBtnHilite);
        clrText = g_QelGlobalData.clrBtnText;
    }
    if (!IsWindowEnabled()) clrText = g_QelGlobalData.clrGrayedText;
    CRect rectText = m_rectCaption;
    rectText.DeflateRect(5, 0);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clrText);
    HFONT hFont = (HFONT)m_font.GetSafeHandle();
    if (hFont == NULL && GetParent() != NULL) hFont = (HFONT)GetParent()->SendMessage(WM_GETFONT);
    HGDIOBJ hOld = hFont != NULL ? ::SelectObject(pDC->GetSafeHdc(), hFont) : NULL;
    CString strCaption = m_strCaption;
    if (m_bDefaultCaption) GetWindowText(strCaption);
    pDC->DrawText(strCaption, rectText, DT_SINGLELINE | DT_VCENTER);
    if (hOld != NULL) ::SelectObject(pDC->GetSafeHdc(), hOld);
}

void CQelPEditListBase::OnPaint() {
    CPaintDC dc(this);
    OnDrawCaption(&dc);
}

LRESULT CQelPEditListBase::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if (!(lParam & PRF_CLIENT)) return Default();
    OnDrawCaption(CDC::FromHandle((HDC)wParam));
    return 0;
}

// ---- Messages -------------------------------------------------------------------

void CQelPEditListBase::OnSetFocus(CWnd*) {
    HWND hList = GetListHwnd();
    if (hList != NULL) ::SetFocus(hList);
}

void CQelPEditListBase::OnEnable(BOOL bEnable) {
    Default();
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != NULL;) {
        CQelPButton* pButton = m_lstButtons.GetNext(pos);
        pButton->m_bGrayDisabled = !bEnable || m_bGrayDisabledButtons;
        pButton->EnableWindow(bEnable);
    }
    HWND hList = GetListHwnd();
    if (hList != NULL) ::EnableWindow(hList, bEnable);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

LRESULT CQelPEditListBase::OnSetFont(WPARAM wParam, LPARAM lParam) {
    Default();
    LOGFONT lf;
    if (wParam != 0 && ::GetObject((HFONT)wParam, sizeof(lf), &lf) == sizeof(lf)) {
        m_font.DeleteObject();
        m_font.CreateFontIndirect(&lf);
    }
    if (GetSafeHwnd() != NULL) {
        AdjustLayout();
        if (lParam) {
            Invalidate();
            UpdateWindow();
        }
    }
    return 0;
}

LRESULT CQelPEditListBase::OnGetFont(WPARAM, LPARAM) { return (LRESULT)m_font.GetSafeHandle(); }

LRESULT CQelPEditListBase::OnSetText(WPARAM, LPARAM lParam) {
    if (lParam != 0) {
        m_strCaption = (LPCTSTR)lParam;
        m_bDefaultCaption = FALSE;
    } else {
        m_strCaption.Empty();
        m_bDefaultCaption = TRUE;
    }
    RedrawWindow();
    return Default();
}

LRESULT CQelPEditListBase::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    // The list takes the mode as it takes it from a dialog: its background
    // colour and its header follow.
    CQelPListCtrl* pList = DYNAMIC_DOWNCAST(CQelPListCtrl, CWnd::FromHandlePermanent(GetListHwnd()));
    if (pList != NULL) pList->SendMessage(QelM_ONSETCONTROLVMMODE, wParam, 0);
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != NULL;) {
        CQelPButton* pButton = m_lstButtons.GetNext(pos);
        pButton->m_bVisualManagerStyle = m_bVisualManagerStyle;
        pButton->RedrawWindow();
    }
    return 0;
}

LRESULT CQelPEditListBase::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
    SendMessageToDescendants(QelM_CHANGEVISUALMANAGER, wParam, lParam, FALSE);
    return 0;
}

// ---- Commands -------------------------------------------------------------------

BOOL CQelPEditListBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    int i = 0;
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != NULL; i++) {
        CQelPButton* pButton = m_lstButtons.GetNext(pos);
        if (pButton->GetSafeHwnd() == (HWND)lParam) {
            HWND hList = GetListHwnd();
            if (hList != NULL) ::SetFocus(hList);
            OnClickButton(i);
            return TRUE;
        }
    }
    return CStatic::OnCommand(wParam, lParam);
}

void CQelPEditListBase::EnableButtons(BOOL bEnable) {
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != NULL;) m_lstButtons.GetNext(pos)->EnableWindow(bEnable);
}

void CQelPEditListBase::OnClickButton(int iButton) {
    if (m_uiStandardBtns == 0) return;
    int nCommand = 0;
    if (!m_mapButtonIDs.Lookup(iButton, nCommand)) return;
    const int iSel = GetSelItem();
    switch (nCommand) {
    case QelEditList_Delete:
        if (iSel >= 0 && OnBeforeRemoveItem(iSel)) RemoveItem(iSel);
        break;
    case QelEditList_New: CreateNewItem(); break;
    case QelEditList_MoveUp:
    case QelEditList_MoveDown: {
        const BOOL bUp = nCommand == QelEditList_MoveUp;
        if (iSel < 0 || (bUp && iSel == 0) || (!bUp && iSel >= GetCount() - 1)) break;
        HWND hList = GetListHwnd();
        ::SendMessage(hList, WM_SETREDRAW, FALSE, 0);
        CString strText = GetItemText(iSel);
        DWORD_PTR dwData = GetItemData(iSel);
        m_bNotifyRemove = FALSE;
        RemoveItem(iSel);
        m_bNotifyRemove = TRUE;
        const int iNew = AddItem(strText, dwData, bUp ? iSel - 1 : iSel + 1);
        SelectItem(iNew);
        ::SendMessage(hList, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(hList, NULL, TRUE);
        if (bUp)
            OnAfterMoveItemUp(iNew);
        else
            OnAfterMoveItemDown(iNew);
        break;
    }
    default: break;
    }
}

int CQelPEditListBase::FindButtonByKey(WORD wKey, BYTE fVirt) const {
    int i = 0;
    for (POSITION pos = m_lstKeyAccell.GetHeadPosition(); pos != NULL; i++) {
        DWORD dwKey = m_lstKeyAccell.GetNext(pos);
        if (dwKey != 0 && LOWORD(dwKey) == wKey && (BYTE)HIWORD(dwKey) == fVirt) return i;
    }
    return -1;
}

BOOL CQelPEditListBase::PreTranslateMessage(MSG* pMsg) {
    // A bound key (Alt+Up comes as a system key) clicks its button before the
    // list moves its own selection with it.
    HWND hList = GetListHwnd();
    if (hList != NULL && pMsg->hwnd == hList && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)) {
        const int iButton = FindButtonByKey((WORD)pMsg->wParam, HeldModifiers());
        if (iButton >= 0) {
            OnClickButton(iButton);
            return TRUE;
        }
    }
    return CStatic::PreTranslateMessage(pMsg);
}

void CQelPEditListBase::CreateNewItem() {
    const int iItem = AddItem(L"", 0, -1);
    if (iItem < 0) return;
    m_bNewItem = TRUE;
    EditItem(iItem);
}

void CQelPEditListBase::OnKey(WORD wKey, BYTE fFlags) {
    const int iSel = GetSelItem();
    if (fFlags != 0 || iSel < 0) return;
    if (wKey == VK_F2 || ::MapVirtualKey(wKey, MAPVK_VK_TO_CHAR) == L' ') EditItem(iSel);
}

void CQelPEditListBase::OnEndEditLabel(LPCTSTR lpszLabel) {
    const int iSel = GetSelItem();
    if (iSel < 0) {
        m_bNewItem = FALSE;
        return;
    }
    if (lpszLabel != NULL && *lpszLabel != 0) {
        SetItemText(iSel, lpszLabel);
        if (m_bNewItem)
            OnAfterAddItem(iSel);
        else
            OnAfterRenameItem(iSel);
    } else if (m_bNewItem) {
        // A new item that got no name disappears.
        RemoveItem(iSel);
    }
    m_bNewItem = FALSE;
}

BOOL CQelPEditListBase::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (pHdr == NULL || pHdr->idFrom != QelEditList_ListId || pHdr->hwndFrom != GetListHwnd())
        return CStatic::OnNotify(wParam, lParam, pResult);
    switch (pHdr->code) {
    case NM_DBLCLK: {
        const int iSel = GetSelItem();
        if (iSel < 0) {
            if (m_uiStandardBtns & QelEditListButton_New) CreateNewItem();
        } else {
            EditItem(iSel);
        }
        return TRUE;
    }
    case LVN_KEYDOWN: {
        const NMLVKEYDOWN* pKey = reinterpret_cast<NMLVKEYDOWN*>(lParam);
        const BYTE fVirt = HeldModifiers();
        const int iButton = FindButtonByKey(pKey->wVKey, fVirt);
        if (iButton >= 0)
            OnClickButton(iButton);
        else
            OnKey(pKey->wVKey, fVirt);
        return TRUE;
    }
    case LVN_GETDISPINFO: {
        NMLVDISPINFO* pInfo = reinterpret_cast<NMLVDISPINFO*>(lParam);
        if (pInfo->item.mask & LVIF_IMAGE) pInfo->item.iImage = OnGetImage(&pInfo->item);
        return TRUE;
    }
    case LVN_ENDLABELEDIT: {
        NMLVDISPINFO* pInfo = reinterpret_cast<NMLVDISPINFO*>(lParam);
        OnEndEditLabel(pInfo->item.pszText);
        EnableButtons(TRUE);
        if (pResult != NULL) *pResult = FALSE;  // the text is set by OnEndEditLabel
        return TRUE;
    }
    case LVN_ITEMCHANGED: {
        const NMLISTVIEW* pView = reinterpret_cast<NMLISTVIEW*>(lParam);
        if ((pView->uChanged & LVIF_STATE) && ((pView->uOldState ^ pView->uNewState) & LVIS_SELECTED))
            OnSelectionChanged();
        return TRUE;
    }
    default: return CStatic::OnNotify(wParam, lParam, pResult);
    }
}
