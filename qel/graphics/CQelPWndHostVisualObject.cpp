#include <windows.h>

#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPVisualContainer.h"
#include "CQelPWndHostVisualObject.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPWndHostVisualObject, CQelPBaseVisualObject)
IMPLEMENT_DYNCREATE(CQelPEditVisualObject, CQelPWndHostVisualObject)

namespace {

// The LOGFONT of the system's default GUI font.
void DefaultGuiLogFont(LOGFONT& lf) {
    ZeroMemory(&lf, sizeof(lf));
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
}

}  // namespace

HBITMAP CQelPWndHostVisualObject::CaptureWindowBitmap(CWnd* pWnd) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return NULL;
    CRect rect;
    pWnd->GetWindowRect(&rect);
    if (rect.Width() <= 0 || rect.Height() <= 0) return NULL;
    HBITMAP hbmp = CQelPDrawManager::CreateBitmap32(rect.Size(), NULL);
    if (hbmp == NULL) return NULL;
    HDC hdc = ::CreateCompatibleDC(NULL);
    if (hdc == NULL) {
        ::DeleteObject(hbmp);
        return NULL;
    }
    HGDIOBJ hOld = ::SelectObject(hdc, hbmp);
    const RECT rc = {0, 0, rect.Width(), rect.Height()};
    ::FillRect(hdc, &rc, (HBRUSH)g_QelGlobalData.brWindow.GetSafeHandle());
    ::SendMessageW(pWnd->GetSafeHwnd(), WM_PRINT, (WPARAM)hdc,
                   PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    CQelPDrawManager::SetBitmapAlpha(hbmp, CRect(rc), 255);
    return hbmp;
}

CQelPWndHostVisualObject::CQelPWndHostVisualObject(CQelPVisualContainer* pContainer, CRuntimeClass* pWndClass)
    : CQelPBaseVisualObject(NULL), m_pWnd(NULL), m_pWndClass(pWndClass), m_hbmpSnapshot(NULL) {
    std::fill(m_arColors, m_arColors + 5, QelNoColor);
    // Added only now: the container's insertion calls back into this class.
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

CQelPWndHostVisualObject::~CQelPWndHostVisualObject() {
    if (m_pWnd != NULL) {
        if (m_pWnd->GetSafeHwnd() != NULL) m_pWnd->DestroyWindow();
        delete m_pWnd;
        m_pWnd = NULL;
    }
    DestroySnapshot();
}

void CQelPWndHostVisualObject::DestroySnapshot() {
    m_imageSnapshot.Destroy(TRUE);
    m_imageSnapshot.SetBitmap(NULL, FALSE);
    if (m_hbmpSnapshot != NULL) {
        ::DeleteObject(m_hbmpSnapshot);
        m_hbmpSnapshot = NULL;
    }
}

BOOL CQelPWndHostVisualObject::CaptureSnapshot() {
    HBITMAP hbmp = CaptureWindowBitmap(m_pWnd);
    if (hbmp == NULL) return FALSE;
    DestroySnapshot();
    m_hbmpSnapshot = hbmp;
    m_imageSnapshot.SetBitmap(hbmp, FALSE);
    return TRUE;
}

void CQelPWndHostVisualObject::SetDirty(BOOL bSet, BOOL bRedraw) {
    const BOOL bChanged = (m_bIsDirty != FALSE) != (bSet != FALSE);
    if (bChanged) DestroySnapshot();
    m_bIsDirty = bSet;
    if (bSet && bRedraw) Redraw();
    if (bChanged) RepositionWindow();
}

void CQelPWndHostVisualObject::SetScrollOffset(const CQelPPoint& pt) {
    CQelPBaseVisualObject::SetScrollOffset(pt);
    RepositionWindow();
}

void CQelPWndHostVisualObject::OnRectChanged(const CQelPRect&) { RepositionWindow(); }

void CQelPWndHostVisualObject::OnAddedToContainer(CQelPVisualContainer*) { RepositionWindow(); }

CWnd* CQelPWndHostVisualObject::CreateWnd(const CRect& rect, UINT nID, CWnd* pWndParent) {
    if (m_pContainer == NULL || m_pWndClass == NULL || !m_pWndClass->IsDerivedFrom(RUNTIME_CLASS(CWnd))) return NULL;
    CWnd* pWnd = (CWnd*)m_pWndClass->CreateObject();
    if (pWnd == NULL) return NULL;
    if (!m_pContainer->OnCreateHostedWindow(this, pWnd, rect, nID, pWndParent)) {
        delete pWnd;
        return NULL;
    }
    return pWnd;
}

CWnd* CQelPWndHostVisualObject::GetWnd() {
    if (HasLiveWnd()) return m_pWnd;
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return m_pWnd;
    if (m_pWnd != NULL) {
        // A window object whose window went away is replaced.
        delete m_pWnd;
        m_pWnd = NULL;
    }
    const CRect rect((int)m_rect.left, (int)m_rect.top, (int)m_rect.right, (int)m_rect.bottom);
    m_pWnd = CreateWnd(rect, (UINT)m_nID, m_pWndOwner);
    if (m_textFormat.GetFontFamily().IsEmpty() || m_textFormat.GetFontSize() == 0) {
        LOGFONT lf;
        DefaultGuiLogFont(lf);
        SetTextFormat(CQelPTextFormat(lf), FALSE);
    }
    if (HasLiveWnd()) SetDirty(TRUE, TRUE);
    return m_pWnd;
}

CWnd* CQelPWndHostVisualObject::RepositionWindow() {
    CWnd* pWnd = GetWnd();
    if (!HasLiveWnd()) return pWnd;
    const int x = (int)m_rect.left - (int)m_ptScrollOffset.x;
    const int y = (int)m_rect.top - (int)m_ptScrollOffset.y;
    const int cx = (int)m_rect.right - (int)m_rect.left;
    const int cy = (int)m_rect.bottom - (int)m_rect.top;
    ::SetWindowPos(m_pWnd->GetSafeHwnd(), NULL, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    SetDirty(FALSE, FALSE);
    return m_pWnd;
}

void CQelPWndHostVisualObject::SetTextFormat(const CQelPTextFormat& format, BOOL bRedraw) {
    m_textFormat = format;
    m_font.DeleteObject();
    DestroySnapshot();
    SetDirty(TRUE, bRedraw);
}

void CQelPWndHostVisualObject::SetColorTheme(COLORREF clr1, COLORREF clr2, COLORREF clr3, COLORREF clr4,
                                             COLORREF clr5) {
    const COLORREF arColors[5] = {clr1, clr2, clr3, clr4, clr5};
    std::copy(arColors, arColors + 5, m_arColors);
    DestroySnapshot();
    SetDirty(TRUE, TRUE);
}

void CQelPWndHostVisualObject::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) {
    if (!HasLiveWnd()) return;
    if (m_font.GetSafeHandle() == NULL) {
        LOGFONT lf;
        if (!m_textFormat.GetFontFamily().IsEmpty())
            m_textFormat.ToLogFont(lf);
        else
            DefaultGuiLogFont(lf);
        if (m_font.CreateFontIndirect(&lf)) m_pWnd->SendMessage(WM_SETFONT, (WPARAM)m_font.GetSafeHandle(), TRUE);
        const BOOL bDirty = m_bIsDirty;
        RepositionWindow();
        m_bIsDirty = bDirty;
    }
    if (IsEditMode()) {
        if (m_pWnd->IsWindowVisible()) m_pWnd->ShowWindow(SW_HIDE);
        if ((dwFlags & 1) == 0) return;
        if (m_hbmpSnapshot == NULL || m_bIsDirty) CaptureSnapshot();
        if (m_hbmpSnapshot != NULL && pGM != NULL)
            pGM->DrawImage(m_imageSnapshot, CQelPPoint(m_rect.left, m_rect.top), CQelPSize(), 1.0);
        return;
    }
    // The window paints itself.
    if (!m_pWnd->IsWindowVisible()) m_pWnd->ShowWindow(SW_SHOWNOACTIVATE);
}

// ---------------------------------------------------------------------------
// CQelPEditVisualObject

CQelPEditVisualObject::CQelPEditVisualObject(CQelPVisualContainer* pContainer, CRuntimeClass* pWndClass)
    : CQelPWndHostVisualObject(NULL, pWndClass) {
    std::fill(m_arEditColors, m_arEditColors + 5, QelNoColor);
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

static QelEditColorTheme EditThemeOf(const COLORREF* arColors) {
    QelEditColorTheme theme;
    theme.clrBackground = arColors[0];
    theme.clrText = arColors[1];
    theme.clrPrompt = arColors[2];
    theme.clrBorder = arColors[3];
    theme.clrFocusedBorder = arColors[4];
    return theme;
}

CWnd* CQelPEditVisualObject::CreateWnd(const CRect& rect, UINT nID, CWnd* pWndParent) {
    CQelPEdit* pEdit = NULL;
    if (m_pWndClass != NULL) {
        if (!m_pWndClass->IsDerivedFrom(RUNTIME_CLASS(CQelPEdit))) return NULL;
        pEdit = (CQelPEdit*)m_pWndClass->CreateObject();
    } else {
        pEdit = new CQelPEdit;
    }
    if (pEdit == NULL) return NULL;
    pEdit->SetColorTheme(EditThemeOf(m_arEditColors), FALSE);
    pEdit->m_bVisualManagerStyle = TRUE;
    if (!pEdit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, rect, pWndParent, nID)) {
        delete pEdit;
        return NULL;
    }
    pEdit->ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    pEdit->SetPromptText(m_strName, QelNoColor, TRUE);
    pEdit->SetWindowText(m_strText);
    return pEdit;
}

CWnd* CQelPEditVisualObject::RepositionWindow() {
    CWnd* pWnd = GetWnd();
    if (!HasLiveWnd() || (pWnd->GetStyle() & ES_MULTILINE) != 0) return CQelPWndHostVisualObject::RepositionWindow();
    // A single-line edit is placed no higher than its font needs; the
    // object's own rectangle keeps its height.
    int nFontHeight = 0;
    {
        CClientDC dc(pWnd);
        HGDIOBJ hOld = NULL;
        HFONT hFont = (HFONT)pWnd->SendMessage(WM_GETFONT);
        if (hFont != NULL) hOld = ::SelectObject(dc.GetSafeHdc(), hFont);
        TEXTMETRICW tm = {};
        ::GetTextMetricsW(dc.GetSafeHdc(), &tm);
        if (hOld != NULL) ::SelectObject(dc.GetSafeHdc(), hOld);
        nFontHeight = tm.tmHeight;
    }
    const CQelPRect rectSaved = m_rect;
    m_rect.bottom = m_rect.top + std::min((int)m_rect.Height(), nFontHeight + 8);
    CWnd* pResult = CQelPWndHostVisualObject::RepositionWindow();
    m_rect = rectSaved;
    return pResult;
}

CQelPEdit* CQelPEditVisualObject::GetEdit() { return DYNAMIC_DOWNCAST(CQelPEdit, GetWnd()); }

void CQelPEditVisualObject::SetText(const CString& strText) {
    m_strText = strText;
    if (HasLiveWnd()) m_pWnd->SetWindowText(strText);
}

void CQelPEditVisualObject::SetColorTheme(COLORREF clr1, COLORREF clr2, COLORREF clr3, COLORREF clr4, COLORREF clr5) {
    const COLORREF arColors[5] = {clr1, clr2, clr3, clr4, clr5};
    std::copy(arColors, arColors + 5, m_arEditColors);
    CQelPEdit* pEdit = HasLiveWnd() ? DYNAMIC_DOWNCAST(CQelPEdit, m_pWnd) : NULL;
    if (pEdit != NULL) pEdit->SetColorTheme(EditThemeOf(m_arEditColors), TRUE);
}
