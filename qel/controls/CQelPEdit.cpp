// The library's edit control (see the header).
#include <afxdlgs.h>

#include "CQelPButton.h"
#include "CQelPCalculatorPopup.h"
#include "CQelPComboBox.h"
#include "CQelPDrawManager.h"
#include "CQelPDropDownList.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPMessageBox.h"
#include "CQelPPopupDlg.h"
#include "CQelPShellManager.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelEditResources.h"
#include "qel/QelLibraryStrings.h"

namespace {
// Posted to itself: recompute the frame once the window stands.
const UINT kEditRecalcFrameMessage = 0x7E9;
// Title of the invalid-file-name report (the library's string, and the text
// it carries when the resource is missing).
const UINT kIllegalFileNameString = IDS_QELP_ILLEGAL_FILE_NAME;
const wchar_t kIllegalFileNameTitle[] = L"\x6587\x4EF6\x540D\x4E0D\x6B63\x786E\x3002";  // 文件名不正确。

// The tooltip kind of the cut prompt text.
const UINT kCutTextTipKind = QelTooltipDialog;
// Its one tool.
const UINT_PTR kCutTextToolId = 1;

// Key and mouse messages, after which an edit on glass looks whether the
// caret moved or text is selected.
BOOL MovesTheEditCaret(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

// The messages the edit passes on to its tooltip: the tooltip manager's,
// but for plain keys, which type text.
BOOL RelaysToTheCutTextTip(UINT message) {
    return message != WM_KEYDOWN && CQelPTooltipManager::IsRelayedMessage(message);
}

// The flat image variants serve low colour screens, plain effects and the
// high-contrast schemes.
BOOL UseFlatImages() {
    return g_QelGlobalData.nBitsPerPixel < 16 || !g_QelGlobalData.bHighColorEffects ||
           g_QelGlobalData.IsHighContrastScheme();
}
}  // namespace

IMPLEMENT_DYNCREATE(CQelPEdit, CEdit)

BEGIN_MESSAGE_MAP(CQelPEdit, CEdit)
    ON_WM_CREATE()
    ON_MESSAGE(kEditRecalcFrameMessage, &CQelPEdit::OnRecalcFrame)
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_SETCURSOR()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPEdit::OnPrintClient)
    ON_MESSAGE(WM_PRINT, &CQelPEdit::OnPrint)
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CQelPEdit::OnChange)
    ON_NOTIFY_EX_RANGE(TTN_GETDISPINFOW, 0, 0xFFFF, &CQelPEdit::OnCutTextTipText)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPEdit::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLAERO, &CQelPEdit::OnSetControlAero)
END_MESSAGE_MAP()

CQelPEdit::CQelPEdit()
    : m_bOnGlass(FALSE),
      m_rectBtn(0, 0, 0, 0),
      m_bIsButtonPressed(FALSE),
      m_bIsButtonHighlighted(FALSE),
      m_bIsButtonCaptured(FALSE),
      m_Mode(BrowseMode_None),
      m_dwFileDialogFlags(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
      m_ulBrowseFolderFlags(BIF_RETURNONLYFSDIRS),
      m_nBrowseButtonWidth(g_QelGlobalUtils.ScaleByDPI(20)),
      m_bSearchMode(FALSE),
      m_bHasPrompt(FALSE),
      m_clrPrompt(QelNoColor),
      m_clrErrorText(QelNoColor),
      m_bTextIsEmpty(TRUE),
      m_bIsPrinting(FALSE),
      m_bDisableBrowseButtonInReadOnlyMode(FALSE),
      m_bDefaultPrintableKey(FALSE),
      m_bIsDelayedLayout(FALSE),
      m_bAsButton(FALSE),
      m_bHasSpinButton(FALSE),
      m_bPasswordMode(FALSE),
      m_nPasswordChar('*'),
      m_bDefaultImage(TRUE),
      m_sizeImage(0, 0),
      m_pDlgClass(NULL),
      m_nDlgTemplateID(0),
      m_pWndPopupDlg(NULL),
      m_pCalcPopup(NULL),
      m_nPopupDlgOption(0),
      m_bPopupDlgRightAlign(FALSE),
      m_pInlineCompletionSource(NULL),
      m_pDropDownPopup(NULL),
      m_hDropDownPopup(NULL),
      m_bInAutoCompleteUpdate(FALSE),
      m_pToolTip(NULL),
      m_bShowToolTip(FALSE) {}

CQelPEdit::~CQelPEdit() { CQelPTooltipManager::DeleteToolTip(m_pToolTip); }

CWnd* CQelPEdit::GetNotifyTarget() const {
    CWnd* pOwner = GetOwner();
    return pOwner != NULL ? pOwner : GetParent();
}

BOOL CQelPEdit::IsInternalScrollBarThemed() const {
    return (GetSafeHwnd() == NULL || (GetStyle() & ES_MULTILINE)) &&
           (g_QelGlobalData.dwThemedScrollBars & QelScrollBarMask_Edit) != 0 && m_bVisualManagerStyle;
}

// ---- Layout -----------------------------------------------------------------

void CQelPEdit::EnableBrowseButton(BOOL bEnable, LPCTSTR szLabel) {
    m_Mode = bEnable ? BrowseMode_Default : BrowseMode_None;
    m_strLabel = szLabel != NULL ? szLabel : L"";
    m_ImageBrowse.Clear();
    m_sizeImage = CSize(0, 0);
    OnChangeLayout();
}

void CQelPEdit::SetBrowseMode(int nMode) {
    m_Mode = nMode;
    if (m_strLabel.IsEmpty()) m_strLabel = L"...";
    if (nMode == BrowseMode_File || nMode == BrowseMode_Folder || nMode == BrowseMode_PasswordReveal) {
        LoadDefaultImages();
    } else if (nMode == BrowseMode_PopupDialog) {
        m_ImageBrowse.Clear();
        m_sizeImage = CSize(0, 0);
    }
    OnChangeLayout();
}

void CQelPEdit::EnableCalculatorButton(const CStringList* plstAdditionalCommands,
                                       const CList<UINT, UINT>* plstExtendedCommands, LPCTSTR lpszDisplayFormat) {
    m_Mode = BrowseMode_Calculator;
    m_lstCalcAdditional.RemoveAll();
    if (plstAdditionalCommands != NULL)
        for (POSITION pos = plstAdditionalCommands->GetHeadPosition(); pos != NULL;)
            m_lstCalcAdditional.AddTail(plstAdditionalCommands->GetNext(pos));
    m_lstCalcExtended.RemoveAll();
    if (plstExtendedCommands != NULL)
        for (POSITION pos = plstExtendedCommands->GetHeadPosition(); pos != NULL;)
            m_lstCalcExtended.AddTail(plstExtendedCommands->GetNext(pos));
    if (lpszDisplayFormat != NULL) m_strCalcDisplayFormat = lpszDisplayFormat;
    LoadDefaultImages();
    OnChangeLayout();
}

void CQelPEdit::EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt, COLORREF clrText, BOOL bRedraw) {
    m_bSearchMode = bEnable;
    if (bEnable) {
        m_strPrompt = lpszPrompt != NULL ? lpszPrompt : L"";
        m_clrPrompt = clrText;
        m_bHasPrompt = !m_strPrompt.IsEmpty() || !m_strErrorMessage.IsEmpty();
        const BOOL bFlat = UseFlatImages();
        if (m_ImageSearch.GetCount() == 0) {
            m_ImageSearch.SetTransparentColor(RGB(255, 0, 255));
            m_ImageSearch.Load(bFlat ? IDB_QELP_EDIT_SEARCH_LOW : IDB_QELP_EDIT_SEARCH);
        }
        if (m_ImageClear.GetCount() == 0) {
            m_ImageClear.SetTransparentColor(RGB(255, 0, 255));
            m_ImageClear.Load(bFlat ? IDB_QELP_EDIT_CLEAR_LOW : IDB_QELP_EDIT_CLEAR);
        }
    } else {
        m_ImageSearch.Clear();
        m_ImageClear.Clear();
    }
    EnableBrowseButton(bEnable, L"...");
    if (bRedraw && GetSafeHwnd() != NULL) RedrawFrame(RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CQelPEdit::LoadDefaultImages() {
    m_ImageBrowse.Clear();
    m_ImageBrowse.SetImageSize(CSize(16, 15));
    m_ImageBrowse.SetTransparentColor(RGB(255, 0, 255));
    m_ImageBrowse.Load(UseFlatImages() ? IDB_QELP_EDIT_BROWSE_LOW : IDB_QELP_EDIT_BROWSE);
    m_sizeImage = g_QelGlobalUtils.ScaleImagesByDPI(m_ImageBrowse);
    m_bDefaultImage = TRUE;
}

int CQelPEdit::GetImageIndex() const {
    if (!m_bDefaultImage) return 0;
    switch (m_Mode) {
    case BrowseMode_Calculator: return 2;
    case BrowseMode_File: return 1;
    case BrowseMode_Folder: return 0;
    case BrowseMode_PasswordReveal: return 3;
    default: return 0;
    }
}

void CQelPEdit::DrawImage(CDC* pDC, CQelPToolBarImages& images, int nIndex, CRect rect, BOOL bDisabled) {
    const CSize size = images.GetImageSize();
    if (size.cx <= 0 || size.cy <= 0) return;
    QelImagePassState ps;
    if (!images.PrepareDrawImage(ps)) return;
    images.Draw(pDC, rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2, nIndex, FALSE,
                bDisabled);
    images.EndDrawImage(ps);
}

void CQelPEdit::OnChangeLayout() {
    if (GetSafeHwnd() == NULL) {
        m_bIsDelayedLayout = TRUE;
        return;
    }
    m_bIsDelayedLayout = FALSE;
    m_nBrowseButtonWidth =
        std::max(g_QelGlobalUtils.ScaleByDPI(20), g_QelGlobalUtils.ScaleByDPI(8) + (int)m_sizeImage.cx);
    SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeFlags);
    if (m_Mode != BrowseMode_None) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        ScreenToClient(rectWindow);
        m_rectBtn = rectWindow;
        m_rectBtn.left = m_rectBtn.right - m_nBrowseButtonWidth;
    } else {
        m_rectBtn.SetRectEmpty();
    }
}

void CQelPEdit::PreSubclassWindow() {
    TQelPInternalScrollBarWrapperWnd<CEdit>::PreSubclassWindow();
    if (m_bIsDelayedLayout) {
        OnChangeLayout();
        PostMessage(kEditRecalcFrameMessage);
    }
}

int CQelPEdit::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CEdit::OnCreate(lpCreateStruct) == -1) return -1;
    if (m_bIsDelayedLayout) {
        OnChangeLayout();
        PostMessage(kEditRecalcFrameMessage);
    }
    return 0;
}

LRESULT CQelPEdit::OnRecalcFrame(WPARAM, LPARAM) {
    SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeFlags);
    return 0;
}

void CQelPEdit::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    CEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
    if (m_Mode != BrowseMode_None)
        lpncsp->rgrc[0].right -= m_nBrowseButtonWidth;
    else if (m_bHasSpinButton)
        lpncsp->rgrc[0].right -= 2;
}

LRESULT CQelPEdit::OnNcHitTest(CPoint point) {
    if (m_Mode != BrowseMode_None) {
        CPoint ptClient = point;
        ScreenToClient(&ptClient);
        if (m_rectBtn.PtInRect(ptClient)) return HTBORDER;
    }
    return CEdit::OnNcHitTest(point);
}

// ---- Painting ---------------------------------------------------------------

void CQelPEdit::RedrawFrame(UINT nFlags) { RedrawWindow(NULL, NULL, nFlags); }

void CQelPEdit::OnNcPaint() {
    BOOL bScroll = (GetStyle() & (WS_HSCROLL | WS_VSCROLL)) != 0;
    if (bScroll || (!m_bVisualManagerStyle && !m_bOnGlass && m_ColorTheme.clrBorder == QelNoColor)) Default();

    if (DrawsOwnBorder()) {
        CWindowDC dc(this);
        DrawBorder(&dc, TRUE);
    }
    if (m_Mode != BrowseMode_None) {
        CWindowDC dc(this);
        DoDrawBrowseButton(&dc);
    }
}

BOOL CQelPEdit::DrawsOwnBorder() const {
    const BOOL bBorder = (GetExStyle() & WS_EX_CLIENTEDGE) || (GetStyle() & WS_BORDER);
    return bBorder && (m_bVisualManagerStyle || m_bOnGlass || m_ColorTheme.clrBorder != QelNoColor ||
                       m_ColorTheme.clrFocusedBorder != QelNoColor);
}

void CQelPEdit::DrawBorder(CDC* pDC, BOOL bSpinBuddy) {
    const COLORREF clrBorder = (::GetFocus() == m_hWnd && m_ColorTheme.clrFocusedBorder != QelNoColor)
                                   ? m_ColorTheme.clrFocusedBorder
                                   : m_ColorTheme.clrBorder;
    if (clrBorder == QelNoColor && !m_bVisualManagerStyle && !m_bOnGlass) return;
    CRect rect;
    GetWindowRect(rect);
    rect.OffsetRect(-rect.TopLeft());
    if (bSpinBuddy && m_bHasSpinButton && !(GetExStyle() & WS_EX_RTLREADING)) rect.right -= 2;
    if (clrBorder == QelNoColor) {
        CQelPVisualManager::GetInstance()->OnDrawControlBorder(pDC, rect, this, m_bOnGlass);
    } else {
        pDC->Draw3dRect(rect, clrBorder, clrBorder);
        rect.DeflateRect(1, 1);
        COLORREF clrBack =
            m_ColorTheme.clrBackground != QelNoColor ? m_ColorTheme.clrBackground : g_QelGlobalData.clrWindow;
        pDC->Draw3dRect(rect, clrBack, clrBack);
    }
}

LRESULT CQelPEdit::OnPrint(WPARAM wParam, LPARAM lParam) {
    // The system prints first: its frame of the non-client area would cover
    // the edit's own border and button if they were drawn before it.
    // The DC's state (clip, origin) is kept across the system's printing.
    const int nSaved = ::SaveDC((HDC)wParam);
    const LRESULT lResult = Default();
    ::RestoreDC((HDC)wParam, nSaved);
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    if ((lParam & PRF_NONCLIENT) && pDC != NULL) {
        if (DrawsOwnBorder()) DrawBorder(pDC, FALSE);
        if (m_Mode != BrowseMode_None) DoDrawBrowseButton(pDC, TRUE);
    }
    return lResult;
}

void CQelPEdit::DoDrawBrowseButton(CDC* pDC, BOOL bIsPrint) {
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rect(rectClient.right, rectClient.top, rectClient.right + m_nBrowseButtonWidth, rectClient.bottom);
    if (GetStyle() & ES_MULTILINE) {
        rect.bottom = std::min(rect.bottom, rect.top + m_nBrowseButtonWidth);
        if ((GetStyle() & WS_VSCROLL) &&
            !(IsInternalScrollBarThemed() && CQelPVisualManager::GetInstance()->IsOwnerDrawScrollBar()))
            rect.OffsetRect(::GetSystemMetrics(SM_CXVSCROLL), 0);
    }
    rect.OffsetRect(-rectWindow.TopLeft());
    if (!bIsPrint) {
        CRgn rgn;
        rgn.CreateRectRgnIndirect(rect);
        pDC->SelectClipRgn(&rgn);
    }
    OnDrawBrowseButton(pDC, rect, m_bIsButtonPressed || m_pWndPopupDlg != NULL, m_bIsButtonHighlighted);
    pDC->SelectClipRgn(NULL);
    rect.OffsetRect(rectWindow.TopLeft());
    ScreenToClient(rect);
    m_rectBtn = rect;
}

void CQelPEdit::OnFillBrowseButtonBackground(CDC* pDC, CRect rect) {
    BOOL bEnabled = IsBrowseButtonEnabled();
    if (m_bOnGlass) {
        // Through the draw manager, which keeps the pixels opaque on glass.
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, bEnabled ? g_QelGlobalData.clrWindow : g_QelGlobalData.clrBtnFace, QelNoColor);
        return;
    }
    if (m_brBackground.GetSafeHandle() != NULL) {
        pDC->FillRect(rect, &m_brBackground);
        return;
    }
    if (m_bVisualManagerStyle) {
        if (CBrush* pBrush = CQelPVisualManager::GetInstance()->GetEditBackgroundBrush(this)) {
            pDC->FillRect(rect, pBrush);
            return;
        }
    }
    pDC->FillSolidRect(rect, bEnabled ? g_QelGlobalData.clrWindow : g_QelGlobalData.clrBtnFace);
}

void CQelPEdit::OnDrawBrowseButton(CDC* pDC, CRect rect, BOOL bIsButtonPressed, BOOL bIsButtonHot) {
    const BOOL bEnabled = IsBrowseButtonEnabled();
    CString strText;
    if (m_bSearchMode) GetWindowText(strText);
    if (m_bSearchMode && strText.IsEmpty() && m_ImageSearch.GetCount() > 0) {
        OnFillBrowseButtonBackground(pDC, rect);
        DrawImage(pDC, m_ImageSearch, 0, rect, !bEnabled);
        return;
    }

    COLORREF clrText = m_bVisualManagerStyle ? g_QelGlobalData.clrThemeText : g_QelGlobalData.clrBtnText;
    if (!bEnabled && !g_QelGlobalData.IsHighContrastScheme()) clrText = g_QelGlobalData.clrGrayedText;
    if (m_Mode == BrowseMode_PasswordReveal) {
        OnFillBrowseButtonBackground(pDC, rect);
    } else {
        const int nState = bIsButtonPressed ? 1 : bIsButtonHot ? 2 : 0;
        if (!CQelPVisualManager::GetInstance()->OnDrawBrowseButton(pDC, rect, this, nState, clrText)) return;
    }

    // Pressed content moves by a pixel when the look says so.
    CRect rectImage = rect;
    if (bIsButtonPressed && CQelPVisualManager::GetInstance()->ShiftsPressedButtonContent()) {
        rectImage.left++;
        rectImage.top++;
    }
    if (m_bSearchMode && !strText.IsEmpty() && m_ImageClear.GetCount() > 0) {
        DrawImage(pDC, m_ImageClear, 0, rectImage, !bEnabled);
        return;
    }
    if (m_Mode == BrowseMode_PopupDialog) {
        CQelPToolbarComboBoxButton button;
        CQelPVisualManager::GetInstance()->OnDrawComboDropButton(pDC, rect, !bEnabled, bIsButtonPressed, bIsButtonHot,
                                                                 &button);
        return;
    }
    if (m_ImageBrowse.GetCount() > 0) {
        const COLORREF clrTransparent = m_ImageBrowse.GetTransparentColor();
        if (m_bOnGlass) m_ImageBrowse.SetTransparentColor(QelNoColor);
        DrawImage(pDC, m_ImageBrowse, GetImageIndex(), rectImage, !bEnabled);
        if (m_bOnGlass) m_ImageBrowse.SetTransparentColor(clrTransparent);
        return;
    }
    if (m_strLabel.IsEmpty()) return;
    CFont* pOldFont = pDC->SelectObject(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
    CRect rectText = rect;
    rectText.DeflateRect(1, 2);
    rectText.OffsetRect(0, -2);
    if (bIsButtonPressed) rectText.OffsetRect(1, 1);
    if (m_bOnGlass) {
        CQelPVisualManager::GetInstance()->DrawTextOnGlass(pDC, m_strLabel, rectText,
                                                           DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, clrText);
    } else {
        pDC->SetTextColor(clrText);
        pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(m_strLabel, rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    pDC->SelectObject(pOldFont);
}

void CQelPEdit::ClosePopupDlg(LPCTSTR, BOOL) {
    if (m_pWndPopupDlg != NULL && m_pWndPopupDlg->GetSafeHwnd() != NULL) {
        CWnd* pParent = m_pWndPopupDlg->GetParent();
        if (pParent != NULL) pParent->PostMessage(WM_CLOSE);
    }
    m_pWndPopupDlg = NULL;
    RedrawFrame(RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

BOOL CQelPEdit::IsBrowseButtonEnabled() {
    if (GetSafeHwnd() == NULL) return TRUE;
    if (!IsWindowEnabled()) return FALSE;
    return !((GetStyle() & ES_READONLY) && m_bDisableBrowseButtonInReadOnlyMode);
}

BOOL CQelPEdit::IsDrawPrompt() {
    if (!(m_bSearchMode || m_bHasPrompt) || ::GetFocus() == m_hWnd) return FALSE;
    return !m_strErrorMessage.IsEmpty() || (m_bTextIsEmpty && !m_strPrompt.IsEmpty());
}

void CQelPEdit::OnPaint() {
    m_bShowToolTip = FALSE;
    BOOL bReveal = m_bIsButtonPressed && m_bIsButtonCaptured && !m_bPasswordMode && m_Mode == BrowseMode_PasswordReveal;
    BOOL bPrompt = IsDrawPrompt();
    if (!m_bOnGlass && !bPrompt && !bReveal) {
        Default();
        return;
    }
    CPaintDC dc(this);
    CQelPMemDC memDC(dc, this);
    DoPaintClient(&memDC.GetDC(), bPrompt, FALSE);
}

LRESULT CQelPEdit::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_CLIENT) && !m_bIsPrinting) {
        BOOL bPrompt = IsDrawPrompt();
        if (m_bOnGlass || bPrompt) {
            DoPaintClient(CDC::FromHandle((HDC)wParam), bPrompt, TRUE);
            return 0;
        }
    }
    return Default();
}

void CQelPEdit::DoPaintClient(CDC* pDC, BOOL bDrawPrompt, BOOL bIsPrint) {
    BOOL bReveal = m_bIsButtonPressed && m_bIsButtonCaptured && !m_bPasswordMode && m_Mode == BrowseMode_PasswordReveal;
    CRect rectClient;
    GetClientRect(rectClient);
    if (!bDrawPrompt && !bReveal) {
        m_bIsPrinting = TRUE;
        SendMessage(WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), PRF_CLIENT);
        m_bIsPrinting = FALSE;
        return;
    }
    CString strText;
    GetWindowText(strText);
    if (strText.IsEmpty()) {
        m_bIsPrinting = TRUE;
        if (GetStyle() & ES_MULTILINE) SendMessage(WM_PRINT, (WPARAM)pDC->GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND);
        SendMessage(WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), PRF_CLIENT);
        m_bIsPrinting = FALSE;
    } else if (m_brBackground.GetSafeHandle() != NULL) {
        pDC->FillRect(rectClient, &m_brBackground);
    } else {
        CBrush* pBrush = NULL;
        if (m_bVisualManagerStyle)
            pBrush = (GetStyle() & ES_READONLY) ? CQelPVisualManager::GetInstance()->GetDlgBackBrush(GetParent())
                                                : CQelPVisualManager::GetInstance()->GetEditBackgroundBrush(this);
        if (pBrush != NULL)
            pDC->FillRect(rectClient, pBrush);
        else
            pDC->FillSolidRect(rectClient, IsWindowEnabled() ? g_QelGlobalData.clrWindow : g_QelGlobalData.clrBtnFace);
    }

    COLORREF clrText = !m_strErrorMessage.IsEmpty() ? m_clrErrorText : m_clrPrompt;
    if (clrText == QelNoColor) clrText = m_ColorTheme.clrPrompt;
    if (clrText == QelNoColor)
        clrText = m_bVisualManagerStyle ? CQelPVisualManager::GetInstance()->GetDimmedTextColor()
                                        : g_QelGlobalData.clrDisabledText;
    CString strShow = !m_strErrorMessage.IsEmpty() ? m_strErrorMessage : m_strPrompt;
    if (bReveal) {
        strShow = strText;
        clrText = m_ColorTheme.clrText != QelNoColor ? m_ColorTheme.clrText
                                                     : CQelPVisualManager::GetInstance()->GetEditTextColor(this);
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clrText);
    CFont* pOldFont = pDC->SelectObject(GetFont());
    CRect rectText = rectClient;
    rectText.left += LOWORD(SendMessage(EM_GETMARGINS));
    if ((GetStyle() & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE)) rectText.DeflateRect(1, 1);
    rectText.left += g_QelGlobalUtils.ScaleByDPI(2);
    BOOL bMulti = (GetStyle() & ES_MULTILINE) != 0;
    UINT uiFormat =
        bMulti ? (DT_WORDBREAK | DT_NOPREFIX) : (DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (GetExStyle() & WS_EX_RIGHT) uiFormat |= DT_RIGHT;
    if (pDC->GetTextExtent(strShow).cx > rectText.Width()) ShowCutTextTip(rectText);
    if (m_bOnGlass)
        CQelPVisualManager::GetInstance()->DrawTextOnGlass(pDC, strShow, rectText, uiFormat, 0, clrText);
    else
        pDC->DrawText(strShow, rectText, uiFormat);
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);
    (void)bIsPrint;
}

HBRUSH CQelPEdit::CtlColor(CDC* pDC, UINT) {
    if (!m_bVisualManagerStyle && m_ColorTheme.clrText == QelNoColor && m_brBackground.GetSafeHandle() == NULL)
        return NULL;
    CBrush* pBrush = m_brBackground.GetSafeHandle() != NULL
                         ? &m_brBackground
                         : CQelPVisualManager::GetInstance()->GetEditBackgroundBrush(this);
    if (pBrush != NULL) {
        LOGBRUSH lb = {};
        if (pBrush->GetLogBrush(&lb)) pDC->SetBkColor(lb.lbColor);
    }
    if (!IsWindowEnabled())
        pDC->SetTextColor(CQelPVisualManager::GetInstance()->GetEditTextColor(this));
    else if (GetStyle() & ES_READONLY)
        pDC->SetTextColor(g_QelGlobalData.clrThemeText);
    else
        pDC->SetTextColor(m_ColorTheme.clrText != QelNoColor
                              ? m_ColorTheme.clrText
                              : CQelPVisualManager::GetInstance()->GetEditTextColor(this));
    return pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL;
}

// ---- Prompt, message and colours ---------------------------------------------

void CQelPEdit::SetPromptText(LPCTSTR lpszPrompt, COLORREF clrText, BOOL bRedraw) {
    CString strPrompt = lpszPrompt != NULL ? lpszPrompt : L"";
    BOOL bChanged = strPrompt != m_strPrompt || clrText != m_clrPrompt;
    m_strPrompt = strPrompt;
    m_clrPrompt = clrText;
    m_bHasPrompt = !m_strPrompt.IsEmpty() || !m_strErrorMessage.IsEmpty();
    if (GetSafeHwnd() == NULL) return;
    BOOL bWasEmpty = m_bTextIsEmpty;
    m_bTextIsEmpty = GetWindowTextLength() == 0;
    if (bRedraw && (bChanged || bWasEmpty != m_bTextIsEmpty))
        RedrawFrame(RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void CQelPEdit::SetMessageText(LPCTSTR lpszMessage, COLORREF clrText, BOOL bRedraw) {
    CString strMessage = lpszMessage != NULL ? lpszMessage : L"";
    BOOL bChanged = strMessage != m_strErrorMessage || clrText != m_clrErrorText;
    m_strErrorMessage = strMessage;
    m_clrErrorText = clrText;
    m_bHasPrompt = !m_strPrompt.IsEmpty() || !m_strErrorMessage.IsEmpty();
    if (GetSafeHwnd() == NULL) return;
    m_bTextIsEmpty = GetWindowTextLength() == 0;
    if (bRedraw && bChanged) RedrawFrame(RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void CQelPEdit::SetColorTheme(const QelEditColorTheme& theme, BOOL bRedraw) {
    m_ColorTheme = theme;
    m_brBackground.DeleteObject();
    if (theme.clrBackground != QelNoColor) m_brBackground.CreateSolidBrush(theme.clrBackground);
    if (bRedraw && GetSafeHwnd() != NULL) RedrawFrame(RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

BOOL CQelPEdit::OnChange() {
    if (m_bOnGlass) {
        InvalidateRect(NULL, FALSE);
        UpdateWindow();
    }
    if (m_pInlineCompletionSource != NULL && ::IsWindow(m_pInlineCompletionSource->GetSafeHwnd()) &&
        m_bDefaultPrintableKey) {
        // Cleared first: showing the completion changes the text again.
        m_bDefaultPrintableKey = FALSE;
        CString strTyped, strFound;
        GetWindowText(strTyped);
        if (m_pInlineCompletionSource->SelectString(strTyped, strFound) >= 0) {
            SetWindowText(strFound);
            SetSel(strTyped.GetLength(), -1);
        }
    }
    m_bDefaultPrintableKey = FALSE;
    if ((m_Mode == BrowseMode_None || m_Mode == BrowseMode_Default) && !m_bInAutoCompleteUpdate) {
        CString strText;
        GetWindowText(strText);
        CStringList lst;
        if (strText.IsEmpty() || (GetStyle() & ES_MULTILINE)) {
            CloseDropDownList();
        } else if (OnGetAutoCompleteList(strText, lst) && !lst.IsEmpty()) {
            // The same list stays open while the user types.
            CQelPEditDropDownList* pList = GetDropDownList();
            if (pList == NULL || !pList->IsSameList(lst)) ShowDropDownList(lst);
        } else {
            CloseDropDownList();
        }
    }
    if (m_bSearchMode || m_bHasPrompt) {
        BOOL bWasEmpty = m_bTextIsEmpty;
        m_bTextIsEmpty = GetWindowTextLength() == 0;
        if (!m_strErrorMessage.IsEmpty())
            SetMessageText(NULL, m_clrErrorText, TRUE);
        else if (bWasEmpty != m_bTextIsEmpty)
            RedrawFrame(RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
    return FALSE;  // the parent still receives EN_CHANGE
}

// ---- Mouse and keys ---------------------------------------------------------

void CQelPEdit::OnNcMouseMove(UINT nHitTest, CPoint point) {
    if (!m_bIsButtonCaptured && m_Mode != BrowseMode_None) {
        CPoint ptClient = point;
        ScreenToClient(&ptClient);
        if (m_rectBtn.PtInRect(ptClient) && IsBrowseButtonEnabled()) {
            SetCapture();
            m_bIsButtonHighlighted = TRUE;
            RedrawFrame(RDW_FRAME | RDW_INVALIDATE);
        }
    }
    CEdit::OnNcMouseMove(nHitTest, point);
}

void CQelPEdit::OnNcLButtonDblClk(UINT, CPoint) {}

void CQelPEdit::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bIsButtonCaptured) {
        BOOL bPressed = m_rectBtn.PtInRect(point);
        if (bPressed != m_bIsButtonPressed) {
            m_bIsButtonPressed = bPressed;
            RedrawFrame(RDW_FRAME | RDW_INVALIDATE);
        }
        return;
    }
    if (m_bIsButtonHighlighted) {
        if (!m_rectBtn.PtInRect(point)) {
            m_bIsButtonHighlighted = FALSE;
            ReleaseCapture();
            RedrawFrame(RDW_FRAME | RDW_INVALIDATE);
        }
    } else if (m_bAsButton && m_rectBtn.PtInRect(point) && IsBrowseButtonEnabled()) {
        m_bIsButtonHighlighted = TRUE;
        SetCapture();
        RedrawFrame(RDW_FRAME | RDW_INVALIDATE);
    }
    CEdit::OnMouseMove(nFlags, point);
}

void CQelPEdit::BeginReveal() {
    if (m_Mode != BrowseMode_PasswordReveal) return;
    if (m_bPasswordMode) {
        m_nPasswordChar = (int)SendMessage(EM_GETPASSWORDCHAR);
        SendMessage(EM_SETPASSWORDCHAR, 0);
    } else {
        HideCaret();
    }
    Invalidate();
}

void CQelPEdit::EndReveal() {
    if (m_Mode != BrowseMode_PasswordReveal) return;
    if (m_bPasswordMode)
        SendMessage(EM_SETPASSWORDCHAR, (WPARAM)m_nPasswordChar);
    else
        ShowCaret();
    Invalidate();
}

void CQelPEdit::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_Mode != BrowseMode_None && m_rectBtn.PtInRect(point) && IsBrowseButtonEnabled()) {
        SetFocus();
        m_bIsButtonPressed = m_bIsButtonCaptured = TRUE;
        BeginReveal();
        SetCapture();
        RedrawFrame(RDW_FRAME | RDW_INVALIDATE);
        return;
    }
    CEdit::OnLButtonDown(nFlags, point);
}

void CQelPEdit::OnLButtonUp(UINT nFlags, CPoint point) {
    if (!m_bIsButtonCaptured) {
        CEdit::OnLButtonUp(nFlags, point);
        return;
    }
    ReleaseCapture();
    m_bIsButtonPressed = m_bIsButtonCaptured = m_bIsButtonHighlighted = FALSE;
    EndReveal();
    RedrawFrame(RDW_FRAME | RDW_INVALIDATE);
    if (m_rectBtn.PtInRect(point)) OnBrowse();
}

void CQelPEdit::OnCancelMode() {
    CEdit::OnCancelMode();
    CloseDropDownList();
    if (IsBrowseButtonEnabled() && ::GetCapture() == m_hWnd) ReleaseCapture();
    BOOL bWasPressed = m_bIsButtonCaptured;
    m_bIsButtonPressed = m_bIsButtonCaptured = m_bIsButtonHighlighted = FALSE;
    if (bWasPressed) EndReveal();
    RedrawFrame(RDW_FRAME | RDW_INVALIDATE);
}

// An edit that behaves as a button shows the arrow, not the text cursor.
BOOL CQelPEdit::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_bAsButton) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return TRUE;
    }
    return CEdit::OnSetCursor(pWnd, nHitTest, message);
}

void CQelPEdit::OnSetFocus(CWnd* pOldWnd) {
    CEdit::OnSetFocus(pOldWnd);
    if (m_bAsButton) ::DestroyCaret();
    if (m_bVisualManagerStyle) SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeNoActivateFlags);
}

void CQelPEdit::OnKillFocus(CWnd* pNewWnd) {
    // Leaving the edit takes the entry selected in the auto-complete list.
    if (CQelPEditDropDownList* pList = GetDropDownList()) {
        CString strText;
        pList->GetText(pList->GetCurSel(), strText);
        if (!strText.IsEmpty()) {
            m_bInAutoCompleteUpdate = TRUE;
            SetWindowText(strText);
            m_bInAutoCompleteUpdate = FALSE;
        }
        CloseDropDownList();
    }
    CEdit::OnKillFocus(pNewWnd);
    if (m_bVisualManagerStyle) SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeNoActivateFlags);
}

// After the key's own handling the printable-key flag tells whether the
// key code is a printable character (Tab excluded): the change its
// character makes next is completed inline.
void CQelPEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (GetDropDownList() != NULL) {
        // The list moves its selection itself.
        if (nChar == VK_UP || nChar == VK_DOWN) return;
    } else if (nChar == VK_DOWN && (GetStyle() & ES_MULTILINE) == 0) {
        CString strText;
        GetWindowText(strText);
        CStringList lst;
        if (OnGetAutoCompleteList(strText, lst) && !lst.IsEmpty()) ShowDropDownList(lst);
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    m_bDefaultPrintableKey = nChar != VK_TAB && iswprint((wint_t)nChar);
}

void CQelPEdit::OnDestroy() {
    CloseDropDownList();
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    CEdit::OnDestroy();
}

// ---- Auto-complete list ---------------------------------------------------------

BOOL CQelPEdit::OnGetAutoCompleteList(const CString&, CStringList& lstAutocomplete) {
    CWnd* pTarget = GetNotifyTarget();
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return FALSE;
    pTarget->SendMessage(QelM_EDIT_ON_FILL_AUTOCOMPLETE_LIST, (WPARAM)GetDlgCtrlID(), (LPARAM)&lstAutocomplete);
    return !lstAutocomplete.IsEmpty();
}

CQelPEditDropDownList* CQelPEdit::GetDropDownList() const {
    // The list deletes itself with its window: the handle tells whether the
    // pointer still stands.
    if (m_hDropDownPopup == NULL || !::IsWindow(m_hDropDownPopup)) return NULL;
    return m_pDropDownPopup;
}

void CQelPEdit::CloseDropDownList() {
    if (CQelPEditDropDownList* pList = GetDropDownList()) pList->DestroyWindow();
    m_pDropDownPopup = NULL;
    m_hDropDownPopup = NULL;
}

void CQelPEdit::ShowDropDownList(const CStringList& lst) {
    CloseDropDownList();
    CQelPEditDropDownList* pList = new CQelPEditDropDownList(this);
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) pList->AddString(lst.GetNext(pos));
    const int cyText = g_QelGlobalData.nTextHeightHorz;
    pList->m_iMaxHeight = 15 * cyText;
    CRect rect;
    GetWindowRect(&rect);
    const BOOL bRight = (GetExStyle() & WS_EX_RTLREADING) != 0;
    pList->SetRightAlign(bRight);
    CWnd* pParent = GetNotifyTarget();
    if (!pList->Track(bRight ? rect.right : rect.left, rect.bottom, pParent)) {
        delete pList;
        return;
    }
    m_pDropDownPopup = pList;
    m_hDropDownPopup = pList->GetSafeHwnd();
    if (pList->IsScrollable()) {
        pList->EnableHeightResize(2 * cyText);
        pList->RecalcLayout(TRUE);
        CRect rectList;
        pList->GetWindowRect(&rectList);
        pList->UpdateShadow(&rectList);
    }
}

BOOL CQelPEdit::PreTranslateMessage(MSG* pMsg) {
    const BOOL bBrowseKey = pMsg->message == WM_SYSKEYDOWN && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RIGHT) &&
                            m_Mode != BrowseMode_None && m_Mode != BrowseMode_PasswordReveal;
    if (RelaysToTheCutTextTip(pMsg->message) && !bBrowseKey) CQelPTooltipManager::RelayEvent(m_pToolTip, pMsg);
    if (pMsg->message == WM_CHAR && m_Mode == BrowseMode_Calculator && !FilterCalculatorKey((UINT)pMsg->wParam))
        return TRUE;
    if (bBrowseKey) {
        OnBrowse();
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

BOOL CQelPEdit::FilterCalculatorKey(UINT nChar) {
    if (nChar >= '0' && nChar <= '9') return TRUE;
    CString strText;
    GetWindowText(strText);
    if (nChar == ',' || nChar == '.') return strText.Find(L',') < 0 && strText.Find(L'.') < 0;
    if (nChar == '-') {
        int nStart = 0, nEnd = 0;
        GetSel(nStart, nEnd);
        if (nStart == 0 && nEnd == strText.GetLength() && nEnd > 0) return TRUE;
        if (strText.IsEmpty()) return TRUE;
        return strText.Find(L'-') < 0 && nStart == 0;
    }
    return !iswprint((wint_t)nChar);
}

// ---- Browse -----------------------------------------------------------------

BOOL CQelPEdit::ShowBalloonTip(LPCTSTR lpszTitle, LPCTSTR lpszText, int nIcon) {
    EDITBALLOONTIP tip = {sizeof(tip), lpszTitle, lpszText, nIcon};
    return (BOOL)SendMessage(EM_SHOWBALLOONTIP, 0, (LPARAM)&tip);
}

BOOL CQelPEdit::OnIllegalFileName(CString& strFileName) {
    CString strTitle;
    if (!strTitle.LoadString(kIllegalFileNameString)) strTitle = kIllegalFileNameTitle;
    if (!ShowBalloonTip(strTitle, strFileName, TTI_ERROR)) {
        CString strMessage;
        strMessage.Format(L"%s\r\n%s", (LPCTSTR)strFileName, (LPCTSTR)strTitle);
        // In the look's mode the library's themed box, else the system's.
        if (m_bVisualManagerStyle)
            ShowMessageBox(GetSafeHwnd(), strMessage, NULL, MB_ICONEXCLAMATION);
        else
            MessageBox(strMessage, NULL, MB_ICONEXCLAMATION);
    }
    return FALSE;
}

void CQelPEdit::OnAfterUpdate() {
    CWnd* pTarget = GetNotifyTarget();
    if (pTarget == NULL) return;
    pTarget->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_CHANGE), (LPARAM)m_hWnd);
    pTarget->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_UPDATE), (LPARAM)m_hWnd);
}

void CQelPEdit::OpenCalculator(const CRect& rectWindow, const CString& strText) {
    if (m_pCalcPopup != NULL) {
        CQelPCalculatorPopup* pPopup = m_pCalcPopup;
        m_pCalcPopup = NULL;
        if (pPopup->GetSafeHwnd() != NULL) pPopup->SendMessage(WM_CLOSE);
        return;
    }
    double dblValue = 0;
    if (!strText.IsEmpty()) {
        CString strNumber = strText;
        strNumber.Replace(L',', L'.');
        swscanf(strNumber, L"%lf", &dblValue);
    }
    CQelPCalculatorPopup* pPopup = new CQelPCalculatorPopup(dblValue, 0, this);
    CQelPCalculator* pCalculator = DYNAMIC_DOWNCAST(CQelPCalculator, pPopup->GetMenuBar());
    if (pCalculator != NULL) {
        if (!m_lstCalcAdditional.IsEmpty()) pCalculator->SetAdditionalCommands(m_lstCalcAdditional);
        if (!m_lstCalcExtended.IsEmpty()) pCalculator->SetExtendedCommands(m_lstCalcExtended);
        if (!m_strCalcDisplayFormat.IsEmpty()) pCalculator->SetFormat(m_strCalcDisplayFormat);
    }
    m_pCalcPopup = pPopup;
    const int x = (GetExStyle() & WS_EX_RTLREADING) ? rectWindow.right : rectWindow.left;
    if (!pPopup->Create(this, x, rectWindow.bottom, NULL, FALSE, TRUE)) {
        // A failed window leaves the object with its opener.
        m_pCalcPopup = NULL;
        delete pPopup;
        SetFocus();
        return;
    }
    if (pCalculator != NULL) pCalculator->SetFocus();
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    pPopup->UpdateShadow(rectPopup);
}

void CQelPEdit::OnBrowse() {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CString strText;
    GetWindowText(strText);
    if (m_Mode == BrowseMode_PopupDialog) {
        // A second press closes the open dialog.
        if (m_pWndPopupDlg != NULL) {
            ClosePopupDlg(NULL, FALSE);
            return;
        }
        CQelPDlgPopupMenu* pPopup = new CQelPDlgPopupMenu(this, m_pDlgClass, m_nDlgTemplateID);
        // The popup option is the popup's resizable flag.
        if (m_nPopupDlgOption != 0) pPopup->EnableResize(1, 1);
        pPopup->SetRightAlign(m_bPopupDlgRightAlign);
        m_pWndPopupDlg = pPopup->m_pDlg;
        if (CQelPPopupMenu* pOpen = CQelPPopupMenu::GetActiveMenu(); pOpen != NULL && pOpen->GetSafeHwnd() != NULL)
            pOpen->SendMessage(WM_CLOSE);
        OnShowPopupDlg(pPopup->m_pDlg);
        const int x = m_bPopupDlgRightAlign ? rectWindow.right : rectWindow.left - 1;
        // An ordinary menu of the dialog: a click outside closes it.
        if (m_pWndPopupDlg == NULL || !pPopup->Create(this, x, rectWindow.bottom, NULL, FALSE, FALSE)) {
            delete pPopup;
            m_pWndPopupDlg = NULL;
            return;
        }
        RedrawFrame(RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        return;
    }
    // A search box with text clears it, whatever mode the button has.
    if (m_bSearchMode && !strText.IsEmpty()) {
        SetWindowText(L"");
        m_bIsButtonHighlighted = FALSE;
        RedrawFrame(RDW_FRAME | RDW_ERASE | RDW_INVALIDATE);
        return;
    }
    if (m_Mode == BrowseMode_Calculator) {
        OpenCalculator(rectWindow, strText);
        return;
    }
    if (m_Mode == BrowseMode_File) {
        if (strText.FindOneOf(L"*?<>|") >= 0 && !OnIllegalFileName(strText)) {
            SetFocus();
            return;
        }
        CString strFolder, strFile = strText;
        DWORD dwAttr = strText.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributes(strText);
        if (dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY)) {
            strFolder = strText;
            strFile.Empty();
        } else {
            int nSlash = strText.ReverseFind(L'\\');
            if (nSlash > 0) {
                strFolder = strText.Left(nSlash);
                strFile = strText.Mid(nSlash + 1);
            }
        }
        CFileDialog dlg(TRUE, m_strDefFileExt.IsEmpty() ? NULL : (LPCTSTR)m_strDefFileExt, strFile, m_dwFileDialogFlags,
                        m_strFileFilter.IsEmpty() ? NULL : (LPCTSTR)m_strFileFilter, GetParent());
        CString strInitial = strFolder.IsEmpty() ? m_strInitialFolder : strFolder;
        if (!strInitial.IsEmpty()) dlg.m_ofn.lpstrInitialDir = strInitial;
        if (dlg.DoModal() == IDOK && dlg.GetPathName() != strText) {
            SetWindowText(dlg.GetPathName());
            SendMessage(EM_SETMODIFY, TRUE);
            OnAfterUpdate();
        }
        if (GetParent() != NULL) GetParent()->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
        SetFocus();
        return;
    }
    if (m_Mode == BrowseMode_Folder) {
        if (g_pShellManager != NULL) {
            CString strFolder;
            if (g_pShellManager->BrowseForFolder(
                    strFolder, this, strText, m_strFolderBrowseTitle.IsEmpty() ? NULL : (LPCTSTR)m_strFolderBrowseTitle,
                    m_ulBrowseFolderFlags) &&
                strFolder != strText) {
                SetWindowText(strFolder);
                SendMessage(EM_SETMODIFY, TRUE);
                OnAfterUpdate();
            }
        }
        SetFocus();
        return;
    }
    SetFocus();
}

LRESULT CQelPEdit::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    return 0;
}

LRESULT CQelPEdit::OnSetControlAero(WPARAM wParam, LPARAM) {
    m_bOnGlass = (BOOL)wParam;
    return 0;
}

// ---- Cut prompt text and caret on glass -----------------------------------------

void CQelPEdit::ShowCutTextTip(const CRect& rectText) {
    m_bShowToolTip = TRUE;
    if (m_pToolTip != NULL) return;
    if (CQelPTooltipManager::CreateToolTip(m_pToolTip, this, kCutTextTipKind) && m_pToolTip != NULL)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rectText, kCutTextToolId);
}

BOOL CQelPEdit::OnCutTextTipText(UINT, NMHDR* pNMH, LRESULT* pResult) {
    if (m_pToolTip == NULL || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd() || !m_bShowToolTip) return FALSE;
    // The strings are members: the tooltip reads them after this handler.
    NMTTDISPINFOW* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMH);
    const CString& strText = !m_strErrorMessage.IsEmpty() ? m_strErrorMessage : m_strPrompt;
    pInfo->lpszText = const_cast<LPWSTR>((LPCWSTR)strText);
    if (pResult != NULL) *pResult = 0;
    return TRUE;
}

LRESULT CQelPEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hWnd = m_hWnd;
    const BOOL bTrackCaret = m_bOnGlass && MovesTheEditCaret(message);
    POINT ptCaretBefore = {0, 0};
    if (bTrackCaret) ::GetCaretPos(&ptCaretBefore);
    const LRESULT lResult = TQelPInternalScrollBarWrapperWnd<CEdit>::WindowProc(message, wParam, lParam);
    // The message may have destroyed the window (and this object with it).
    if (!::IsWindow(hWnd) || CWnd::FromHandlePermanent(hWnd) != this) return lResult;
    if (m_bOnGlass && (bTrackCaret || message == EM_SETSEL)) {
        POINT ptCaretAfter = {0, 0};
        ::GetCaretPos(&ptCaretAfter);
        const BOOL bMoved = ptCaretAfter.x != ptCaretBefore.x || ptCaretAfter.y != ptCaretBefore.y;
        if (message == EM_SETSEL || ::SendMessage(hWnd, EM_GETSEL, 0, 0) != 0 || bMoved) {
            InvalidateRect(NULL, FALSE);
            UpdateWindow();
        }
    }
    // A multi-line edit does not report a text set from outside; its prompt
    // and search image follow the change through this notification.
    if (message == WM_SETTEXT && (GetStyle() & ES_MULTILINE) && (m_bSearchMode || m_bHasPrompt)) {
        if (CWnd* pTarget = GetNotifyTarget())
            pTarget->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_CHANGE), (LPARAM)hWnd);
    }
    return lResult;
}
