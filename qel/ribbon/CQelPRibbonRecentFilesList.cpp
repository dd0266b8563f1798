// The application menu's recent files list, its file buttons and caption.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonRecentFilesList.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelTextColorScope.h"
#include "qel/QelRibbonResources.h"

IMPLEMENT_DYNCREATE(CQelPRecentFileButton, CQelPRibbonButton)
IMPLEMENT_DYNCREATE(CQelPRecentFileLabel, CQelPRibbonLabel)
IMPLEMENT_DYNCREATE(CQelPRibbonRecentFilesList, CQelPRibbonButtonsGroup)

namespace {

// Id of a pinned file's button; ID_FILE_MRU_FILE1 is the first recent file's.
const UINT kPinnedFileId = (UINT)-2;
const UINT kFirstRecentFileId = 0xE110;
// Extra height of a file row over the text, and of the caption.
const int kRowExtraHeight = 7;
// A file button's text inset; the caption's.
const int kFileTextInset = 7;
const int kLabelTextInset = 8;
// The list's width before DPI scaling.
const int kListWidth = 300;
// The room beside the pin glyph.
const int kPinRoom = 8;

}  // namespace

// --- file button ------------------------------------------------------------------

CQelPRecentFileButton::CQelPRecentFileButton()
    : m_bPinnable(FALSE), m_bPinned(FALSE), m_bPinFlag(TRUE), m_ptLast(-1, -1) {}

CQelPRecentFileButton::CQelPRecentFileButton(UINT nID, LPCTSTR lpszText)
    : CQelPRibbonButton(nID, lpszText), m_bPinnable(FALSE), m_bPinned(FALSE), m_bPinFlag(TRUE), m_ptLast(-1, -1) {}

CRect CQelPRecentFileButton::GetPinRect() const {
    if (!m_bPinnable || m_rect.IsRectEmpty()) return CRect(0, 0, 0, 0);
    return CRect(m_rect.right - GetDropDownImageWidth(), m_rect.top, m_rect.right, m_rect.bottom);
}

BOOL CQelPRecentFileButton::IsPinHighlighted() const {
    return m_bPinnable && IsHighlighted() && GetPinRect().PtInRect(m_ptLast);
}

CString CQelPRecentFileButton::GetToolTipText() const {
    if (!IsPinHighlighted()) return CQelPRibbonButton::GetToolTipText();
    CString strText;
    strText.LoadString(m_bPinned ? IDS_QELP_RIBBON_UNPIN_FILE : IDS_QELP_RIBBON_PIN_FILE);
    return strText;
}

CSize CQelPRecentFileButton::GetRegularSize(CDC* pDC) {
    const CSize size = CQelPRibbonButton::GetRegularSize(pDC);
    return CSize(size.cx, IsBackstageViewMode() ? 100 : g_QelGlobalData.nTextHeightHorz + kRowExtraHeight);
}

void CQelPRecentFileButton::CopyFrom(const CQelPBaseRibbonElement& src) {
    CQelPRibbonButton::CopyFrom(src);
    if (const CQelPRecentFileButton* pSrc = DYNAMIC_DOWNCAST(CQelPRecentFileButton, &src)) {
        m_bPinnable = pSrc->m_bPinnable;
        m_bPinned = pSrc->m_bPinned;
    }
}

void CQelPRecentFileButton::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    // The button's drawing puts the pin in its arrow part (HasPin).
    const CRect rectSaved = m_rect;
    m_rect.DeflateRect(1, 1);
    CQelPRibbonButton::OnDraw(pDC);
    m_rect = rectSaved;
}

void CQelPRecentFileButton::OnMouseMove(CPoint point) {
    CQelPRibbonButton::OnMouseMove(point);
    const BOOL bWasOverPin = IsPinHighlighted();
    m_ptLast = point;
    // The pin lights up and its tooltip changes as the mouse comes and goes.
    if (bWasOverPin != IsPinHighlighted()) Redraw();
}

void CQelPRecentFileButton::OnHighlight(BOOL bHighlight) {
    CQelPRibbonButton::OnHighlight(bHighlight);
    if (!bHighlight) m_ptLast = CPoint(-1, -1);
}

int CQelPRecentFileButton::DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                      COLORREF clrText) {
    rectText.DeflateRect(kFileTextInset, 0);
    if (m_bPinnable) rectText.right = std::max(rectText.left, rectText.right - GetDropDownImageWidth());
    return CQelPRibbonButton::DoDrawText(pDC, strText, rectText, uiDTFlags, clrText);
}

int CQelPRecentFileButton::GetDropDownImageWidth() const {
    return CQelPVisualManager::GetInstance()->GetListImageSize(TRUE).cx + kPinRoom;
}

void CQelPRecentFileButton::OnLButtonDown(CPoint point) {
    m_ptLast = point;
    if (GetPinRect().PtInRect(point)) return;  // the pin takes no press
    CQelPRibbonButton::OnLButtonDown(point);
}

BOOL CQelPRecentFileButton::OnLButtonUp(CPoint point) {
    m_ptLast = point;
    if (!GetPinRect().PtInRect(point)) return CQelPRibbonButton::OnLButtonUp(point);
    m_bPinned = !m_bPinned;
    Redraw();
    if (CQelPWorkspace* pWorkspace = GetWorkspace()) pWorkspace->PinItem(TRUE, GetPath(), m_bPinned);
    return FALSE;
}

BOOL CQelPRecentFileButton::NotifyCommand(BOOL bWithDelay) {
    CWinApp* pApp = AfxGetApp();
    if (GetID() != kPinnedFileId || pApp == NULL) return CQelPRibbonButton::NotifyCommand(bWithDelay);
    CString strPath = GetPath();
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (bWithDelay && pBar != NULL && pBar->GetSafeHwnd() != NULL && GetParentWnd() != NULL)
        pBar->OpenPinnedFile(strPath);
    else
        pApp->OpenDocumentFile(strPath);
    return TRUE;
}

COLORREF CQelPRecentFileButton::OnFillBackground(CDC* pDC) {
    if (!m_bPinnable) return CQelPRibbonButton::OnFillBackground(pDC);
    int nState = 0;
    return CQelPVisualManager::GetInstance()->OnFillRibbonRecentFileButton(pDC, this, nState);
}

void CQelPRecentFileButton::OnDrawBorder(CDC* pDC) {
    if (!m_bPinnable) {
        CQelPRibbonButton::OnDrawBorder(pDC);
        return;
    }
    CQelPVisualManager::GetInstance()->OnDrawRibbonRecentFileButtonBorder(pDC, this);
}

void CQelPRecentFileButton::OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow) {
    if (!m_bPinnable) {
        CQelPRibbonButton::OnDrawMenuArrow(pDC, rectMenuArrow);
        return;
    }
    // The look's pin image (its pinned form), centred.
    const CSize sizePin = CQelPVisualManager::GetInstance()->GetListImageSize(TRUE);
    const CPoint ptCentre = rectMenuArrow.CenterPoint();
    const CRect rectPin(CPoint(ptCentre.x - sizePin.cx / 2, ptCentre.y - sizePin.cy / 2), sizePin);
    CQelPVisualManager::GetInstance()->OnDrawPinButton(pDC, &rectPin, m_bPinned, m_bPinFlag, 0, 0, IsPinHighlighted());
}

// --- caption ------------------------------------------------------------------------

CQelPRecentFileLabel::CQelPRecentFileLabel() {}

CQelPRecentFileLabel::CQelPRecentFileLabel(LPCTSTR lpszText) : CQelPRibbonLabel(lpszText) {}

CSize CQelPRecentFileLabel::GetRegularSize(CDC* pDC) {
    const CSize size = CQelPRibbonLabel::GetRegularSize(pDC);
    return CSize(size.cx, g_QelGlobalData.nTextHeightHorz + kRowExtraHeight);
}

void CQelPRecentFileLabel::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    CRect rectText = m_rect;
    rectText.DeflateRect(kLabelTextInset, 0);
    CWnd* pHost = GetParentWnd();
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pHost);
    if (pBar == NULL) pBar = GetRibbonBar();
    CFont* pBold = pBar != NULL && pBar->GetSafeHwnd() != NULL ? pBar->GetBoldFont() : &g_QelGlobalData.fontBold;
    CFont* pOldFont = pDC->SelectObject(pBold);
    pDC->DrawText(m_strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
    if (m_pParentMenu != NULL) {
        const CRect rectLine(m_rect.left, m_rect.bottom - 2, m_rect.right, m_rect.bottom);
        CQelPVisualManager::GetInstance()->OnDrawSeparator(pDC, m_pParentMenu, rectLine, TRUE);
    }
}

// --- list ---------------------------------------------------------------------------

CQelPRibbonRecentFilesList::CQelPRibbonRecentFilesList() : m_bShowPins(FALSE) {}

CQelPRibbonRecentFilesList::CQelPRibbonRecentFilesList(LPCTSTR lpszLabel, BOOL bShowPins) : m_bShowPins(bShowPins) {
    m_strText = lpszLabel != NULL ? lpszLabel : L"";
}

CString CQelPRibbonRecentFilesList::NumberedName(int n, const CString& strName) {
    CString strText;
    if (n < 9)
        strText.Format(L"&%d %s", n + 1, (LPCTSTR)strName);
    else if (n == 9)
        strText.Format(L"1&0 %s", (LPCTSTR)strName);
    else
        strText = strName;
    return strText;
}

CString CQelPRibbonRecentFilesList::StripPrefix(const CString& strPath, const CString& strPrefix) {
    if (strPrefix.IsEmpty() || strPath.GetLength() < strPrefix.GetLength()) return strPath;
    CString strHead = strPath.Left(strPrefix.GetLength());
    if (strHead.CompareNoCase(strPrefix) != 0) return strPath;
    return strPath.Mid(strPrefix.GetLength());
}

void CQelPRibbonRecentFilesList::FillList() {
    RemoveAll();
    AddButton(new CQelPRecentFileLabel(m_strText));

    TCHAR szDir[MAX_PATH + 1] = {0};
    ::GetCurrentDirectory(MAX_PATH, szDir);
    CString strPrefix(szDir);
    if (!strPrefix.IsEmpty()) strPrefix += L"\\";
    strPrefix.MakeUpper();

    int n = 0;
    CStringArray arPinned;
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace != NULL && m_bShowPins) {
        const CStringArray& arItems = pWorkspace->GetPinnedItems(TRUE);
        for (INT_PTR i = 0; i < arItems.GetSize(); ++i, ++n) {
            const CString& strPath = arItems[i];
            CQelPRecentFileButton* pButton =
                new CQelPRecentFileButton(kPinnedFileId, NumberedName(n, StripPrefix(strPath, strPrefix)));
            pButton->SetToolTipText(strPath);
            pButton->SetPinnable(TRUE);
            pButton->SetPinned(TRUE);
            AddButton(pButton);
            arPinned.Add(strPath);
        }
    }

    const int nFiles = GetRecentFileCount();
    for (int i = 0; i < nFiles; ++i) {
        const CString strPath = GetRecentFilePath(i);
        if (strPath.IsEmpty()) continue;
        BOOL bPinned = FALSE;
        for (INT_PTR j = 0; j < arPinned.GetSize() && !bPinned; ++j) bPinned = arPinned[j].CompareNoCase(strPath) == 0;
        if (bPinned) continue;
        CString strName;
        if (!GetRecentFileDisplayName(strName, i, szDir, (int)wcslen(szDir))) strName = strPath;
        CQelPRecentFileButton* pButton =
            new CQelPRecentFileButton(kFirstRecentFileId + i, NumberedName(n++, StripPrefix(strName, strPrefix)));
        pButton->SetToolTipText(strPath);
        pButton->SetPinnable(m_bShowPins);
        AddButton(pButton);
    }
}

CSize CQelPRibbonRecentFilesList::GetRegularSize(CDC* pDC) {
    int nHeight = 4;
    for (int i = 0; i < GetCount(); ++i) {
        CQelPBaseRibbonElement* pItem = GetButton(i);
        pItem->OnCalcTextSize(pDC);
        nHeight += pItem->GetSize(pDC).cy;
    }
    return CSize((int)(kListWidth * g_QelGlobalData.GetRibbonImageScale()), nHeight);
}

void CQelPRibbonRecentFilesList::OnAfterChangeRect(CDC* pDC) {
    if (GetCount() == 0) FillList();
    int y = m_rect.top + 2;
    for (int i = 0; i < GetCount(); ++i) {
        CQelPBaseRibbonElement* pItem = GetButton(i);
        pItem->SetParentMenu(m_pParentMenu);
        pItem->OnCalcTextSize(pDC);
        const int nHeight = pItem->GetSize(pDC).cy;
        pItem->SetRect(CRect(m_rect.left + 1, y, m_rect.right - 1, y + nHeight));
        pItem->OnAfterChangeRect(pDC);
        y += nHeight;
    }
}

void CQelPRibbonRecentFilesList::CopyFrom(const CQelPBaseRibbonElement& src) {
    CQelPRibbonButtonsGroup::CopyFrom(src);
    if (const CQelPRibbonRecentFilesList* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonRecentFilesList, &src))
        m_bShowPins = pSrc->m_bShowPins;
}

void CQelPRibbonRecentFilesList::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    for (int i = 0; i < GetCount(); ++i) GetButton(i)->OnDraw(pDC);
}

BOOL CQelPRibbonRecentFilesList::FindByText(TCHAR chKey) {
    CString strKey(chKey);
    strKey.MakeUpper();
    for (int i = 0; i < GetCount(); ++i) {
        CQelPRecentFileButton* pButton = DYNAMIC_DOWNCAST(CQelPRecentFileButton, GetButton(i));
        if (pButton == NULL || pButton->IsDisabled()) continue;
        CString strText = pButton->GetText();
        strText.MakeUpper();
        const int nAmp = strText.Find(L'&');
        if (nAmp < 0 || nAmp + 1 >= strText.GetLength() || strText[nAmp + 1] != strKey[0]) continue;
        pButton->OnClick(pButton->GetRect().TopLeft());
        return TRUE;
    }
    return FALSE;
}
