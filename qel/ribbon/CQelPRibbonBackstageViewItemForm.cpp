// A backstage view page that owns a dialog: its making, its place below the
// caption, its corner image, the caption's drawing and its accessibility.
#include <algorithm>

#include "CQelPDialog.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBackstagePagePrint.h"
#include "CQelPRibbonBackstagePageRecent.h"
#include "CQelPRibbonBackstageViewItemForm.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPRibbonBackstageViewItemForm, CQelPBaseRibbonElement)

namespace {
// The caption's room around the huge font's text, and its side margins.
const int kCaptionExtra = 10;
// Single line, vertically centred, end ellipsis.
const UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
// What accessibility names a page without a text.
const LPCTSTR kUntitledName = L"Ribbon Backstage View";
}  // namespace

CQelPRibbonBackstageViewItemForm::CQelPRibbonBackstageViewItemForm()
    : m_pWndForm(NULL),
      m_nDlgTemplateID(0),
      m_pDlgClass(NULL),
      m_sizeDlg(0, 0),
      m_nRecentFlags(0xFFFF),
      m_nPrintMaxZoom(100),
      m_sizeImage(0, 0),
      m_clrImageSource(QelNoColor),
      m_bImageMirrored(FALSE) {}

CQelPRibbonBackstageViewItemForm::CQelPRibbonBackstageViewItemForm(UINT nDlgTemplateID, LPCTSTR lpszTitle,
                                                                   CRuntimeClass* pDlgClass)
    : CQelPRibbonBackstageViewItemForm() {
    m_nDlgTemplateID = nDlgTemplateID;
    m_pDlgClass = pDlgClass;
    SetText(lpszTitle != NULL ? lpszTitle : L"");
}

CQelPRibbonBackstageViewItemForm::~CQelPRibbonBackstageViewItemForm() {
    if (m_pWndForm != NULL) {
        if (m_pWndForm->GetSafeHwnd() != NULL) m_pWndForm->DestroyWindow();
        delete m_pWndForm;
    }
}

int CQelPRibbonBackstageViewItemForm::GetCaptionHeight() const {
    CWindowDC dc(NULL);
    CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontHuge);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOldFont);
    return tm.tmHeight + g_QelGlobalUtils.ScaleByDPI(kCaptionExtra);
}

CWnd* CQelPRibbonBackstageViewItemForm::GetOwnerWnd() const {
    // In a backstage view the page is a child of the view, else of the
    // element's window.
    if (m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL) return m_pParentMenu;
    return const_cast<CQelPRibbonBackstageViewItemForm*>(this)->GetParentWnd();
}

BOOL CQelPRibbonBackstageViewItemForm::SetImage(UINT nResID, COLORREF clrSource, HINSTANCE hinstRes) {
    m_imageDecoration.Clear();
    m_imageRecolored.Clear();
    m_sizeImage = CSize(0, 0);
    m_bImageMirrored = FALSE;
    m_clrImageSource = clrSource;
    const BOOL bLoaded = m_imageDecoration.Load(nResID, hinstRes);
    if (bLoaded) {
        m_imageDecoration.SetSingleImage();
        m_sizeImage = m_imageDecoration.GetImageSize();
    } else {
        m_imageDecoration.Clear();
    }
    // A page already made takes the new image at once (its corner box at the next layout).
    if (m_pWndForm != NULL && m_pWndForm->GetSafeHwnd() != NULL) {
        MirrorImageAsOwner();
        OnVisualManagerChanged();
    }
    return bLoaded;
}

void CQelPRibbonBackstageViewItemForm::MirrorImageAsOwner() {
    CWnd* pOwner = GetOwnerWnd();
    if (!m_imageDecoration.IsValid() || pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return;
    const BOOL bRTL = (pOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    if (bRTL != m_bImageMirrored && m_imageDecoration.Mirror()) m_bImageMirrored = bRTL;
}

CQelPToolBarImages* CQelPRibbonBackstageViewItemForm::GetShownImage() {
    if (m_imageRecolored.IsValid()) return &m_imageRecolored;
    return m_imageDecoration.IsValid() ? &m_imageDecoration : NULL;
}

void CQelPRibbonBackstageViewItemForm::UpdateFormImage() {
    if (CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, m_pWndForm)) {
        pDlg->OverlayImage = GetShownImage();
        if (pDlg->GetSafeHwnd() != NULL) pDlg->Invalidate();
    }
}

void CQelPRibbonBackstageViewItemForm::OnVisualManagerChanged() {
    if (m_clrImageSource != QelNoColor && m_imageDecoration.IsValid()) {
        m_imageRecolored.Clear();
        const COLORREF clrTarget = CQelPVisualManager::GetInstance()->m_clrImageRecolor;
        if (clrTarget != QelNoColor && m_imageDecoration.CopyTo(m_imageRecolored))
            m_imageRecolored.RecolorImages(m_clrImageSource, clrTarget);
    }
    UpdateFormImage();
}

CWnd* CQelPRibbonBackstageViewItemForm::CreateForm() {
    CWnd* pOwner = GetOwnerWnd();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return NULL;
    CQelPDialog* pDlg = NULL;
    if (m_pDlgClass == NULL || m_pDlgClass == RUNTIME_CLASS(CQelPDialog))
        pDlg = new CQelPDialog;
    else
        pDlg = DYNAMIC_DOWNCAST(CQelPDialog, m_pDlgClass->CreateObject());
    if (pDlg == NULL) return NULL;
    CQelPRibbonBackstagePagePrint* pPrint = DYNAMIC_DOWNCAST(CQelPRibbonBackstagePagePrint, pDlg);
    if (pPrint != NULL) pPrint->SetMaxZoom(m_nPrintMaxZoom);
    CQelPRibbonBackstagePageRecent* pRecent = DYNAMIC_DOWNCAST(CQelPRibbonBackstagePageRecent, pDlg);
    if (pRecent != NULL) pRecent->SetFlags(m_nRecentFlags);
    pDlg->EnableThemedDrawing(TRUE);
    // Inside a backstage view the dialog leaves Home and Escape to the view.
    if (m_pParentMenu != NULL && m_pParentMenu->IsBackstageView()) pDlg->Impl.BackstageMode = TRUE;
    if (!pDlg->Create(m_nDlgTemplateID, pOwner)) {
        delete pDlg;
        return NULL;
    }
    // The page's controls learn that they stand in a backstage view.
    for (CWnd* pChild = pDlg->GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT))
        pChild->SendMessage(QelM_ONSETCONTROBACKSTAGEMMODE);
    pDlg->OverlayImage = GetShownImage();
    CRect rectDlg;
    pDlg->GetWindowRect(rectDlg);
    m_sizeDlg = CSize(rectDlg.Width(), rectDlg.Height() + GetCaptionHeight());
    return pDlg;
}

void CQelPRibbonBackstageViewItemForm::SetImageRect(CRect rect) {
    CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, m_pWndForm);
    if (pDlg != NULL) pDlg->OverlayRect = rect;
}

void CQelPRibbonBackstageViewItemForm::OnAfterChangeRect(CDC* pDC) {
    CQelPBaseRibbonElement::OnAfterChangeRect(pDC);
    OnShowForm(FALSE);
    m_rectCaption.SetRectEmpty();
    if (m_rect.IsRectEmpty()) {
        if (m_pWndForm != NULL && m_pWndForm->GetSafeHwnd() != NULL) m_pWndForm->ShowWindow(SW_HIDE);
        return;
    }
    const BOOL bFirstShow = m_pWndForm == NULL;
    if (m_pWndForm == NULL) {
        // A page that cannot be made stays empty and is tried again at the next layout.
        m_pWndForm = CreateForm();
        if (m_pWndForm == NULL) return;
        OnShowForm(FALSE);
        // The image faces the way the page lays out, recoloured for the look.
        if (m_imageDecoration.IsValid()) {
            MirrorImageAsOwner();
            OnVisualManagerChanged();
        }
    }
    CRect rectWnd = m_rect;
    // A caption box: with the panel's transition effect set when the panel
    // shows page captions, else when the page has a text.
    CQelPRibbonBackstageViewPanel* pPanel = DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewPanel, GetParentPanel());
    const BOOL bCaption =
        pPanel != NULL && pPanel->HasPageTransitionEffect() ? pPanel->IsPageCaptions() : !m_strText.IsEmpty();
    if (bCaption) {
        m_rectCaption = m_rect;
        m_rectCaption.bottom = m_rect.top + GetCaptionHeight();
        rectWnd.top = m_rectCaption.bottom;
    }
    // The corner box: at the bottom right of the page's size or of its
    // room, whichever is larger, in the page's own coordinates.
    if (m_sizeImage.cx > 0 && m_sizeImage.cy > 0) {
        const int cx = std::max((int)m_sizeDlg.cx, rectWnd.Width());
        const int cy = std::max((int)m_sizeDlg.cy, rectWnd.Height());
        SetImageRect(CRect(cx - m_sizeImage.cx, cy - m_sizeImage.cy, cx, cy));
    }
    m_pWndForm->SetWindowPos(NULL, rectWnd.left, rectWnd.top, rectWnd.Width(), rectWnd.Height() + 1,
                             SWP_NOACTIVATE | SWP_NOZORDER);
    if (!m_pWndForm->IsWindowVisible()) m_pWndForm->ShowWindow(SW_SHOWNOACTIVATE);
    OnShowForm(TRUE);
    if (bFirstShow) {
        // The window that shows the panel lays out again once the new page
        // is in place (its scroll bars take the page's size).
        CQelPRibbonPanelMenuBar* pMenuBar = GetPanelMenuBar();
        if (pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL) {
            CRect rectClient;
            pMenuBar->GetClientRect(rectClient);
            pMenuBar->PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectClient.Width(), rectClient.Height()));
            pMenuBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
        }
    }
    m_pWndForm->RedrawWindow(NULL, NULL, RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

CQelPRibbonPanelMenuBar* CQelPRibbonBackstageViewItemForm::GetPanelMenuBar() const {
    CQelPRibbonPanel* pPanel = GetParentPanel();
    if (pPanel != NULL && pPanel->GetParentMenuBar() != NULL) return pPanel->GetParentMenuBar();
    return m_pParentMenu;
}

void CQelPRibbonBackstageViewItemForm::OnDraw(CDC* pDC) {
    if (pDC == NULL || m_rectCaption.IsRectEmpty()) return;
    // The caption box is the page's own background, whatever was drawn there before.
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (!pLook->OnEraseDialogBackground(pDC, m_pWndForm, m_rectCaption))
        pDC->FillSolidRect(m_rectCaption, g_QelGlobalData.clrBtnFace);
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontHuge);
    const COLORREF clrText = CQelPVisualManager::GetInstance()->GetBackstageTextColor();
    const COLORREF clrOld =
        pDC->SetTextColor(clrText != QelNoColor ? clrText : g_QelGlobalData.GetSysColor(COLOR_WINDOWTEXT));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CRect rectText = m_rectCaption;
    rectText.DeflateRect(g_QelGlobalUtils.ScaleByDPI(kCaptionExtra), 0);
    pDC->DrawText(m_strText, rectText, kCaptionFormat);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
    pDC->SelectObject(pOldFont);
}

void CQelPRibbonBackstageViewItemForm::CopyFrom(const CQelPBaseRibbonElement& src) {
    CQelPBaseRibbonElement::CopyFrom(src);
    const CQelPRibbonBackstageViewItemForm* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, &src);
    if (pSrc == NULL) return;
    m_nDlgTemplateID = pSrc->m_nDlgTemplateID;
    m_pDlgClass = pSrc->m_pDlgClass;
    m_nRecentFlags = pSrc->m_nRecentFlags;
    m_nPrintMaxZoom = pSrc->m_nPrintMaxZoom;
    m_sizeImage = pSrc->m_sizeImage;
    m_imageDecoration.Clear();
    m_imageRecolored.Clear();
    CQelPRibbonBackstageViewItemForm* pSource = const_cast<CQelPRibbonBackstageViewItemForm*>(pSrc);
    if (pSource->m_imageDecoration.IsValid()) pSource->m_imageDecoration.CopyTo(m_imageDecoration);
    if (pSource->m_imageRecolored.IsValid()) pSource->m_imageRecolored.CopyTo(m_imageRecolored);
    m_clrImageSource = pSrc->m_clrImageSource;
    m_bImageMirrored = pSrc->m_bImageMirrored;
}

BOOL CQelPRibbonBackstageViewItemForm::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    data.Clear();
    data.m_strAccName = m_strText.IsEmpty() ? kUntitledName : (LPCTSTR)m_strText;
    data.m_nAccRole = ROLE_SYSTEM_PANE;
    data.m_nAccHit = STATE_SYSTEM_READONLY;
    data.m_bAccState = 1;
    CRect rect = m_rect;
    CWnd* pWnd = pOwner != NULL ? pOwner : GetParentWnd();
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->ClientToScreen(&rect);
    data.m_rectAccLocation = rect;
    return TRUE;
}
