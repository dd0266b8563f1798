// The gallery control: a menu button that drops down a ribbon gallery list.
#include <algorithm>

#include "CQelPMenuImages.h"
#include "CQelPRibbonComboGalleryCtrl.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelTextColorScope.h"

IMPLEMENT_DYNAMIC(CQelPRibbonComboGalleryCtrl, CQelPMenuButton)

namespace {
// The content box leaves the arrow and this much more on the right.
const int kContentArrowExtra = 8;
const int kGlyphDown = 13;
const int kGlyphRight = 14;
}  // namespace

CQelPRibbonComboGalleryCtrl::CQelPRibbonComboGalleryCtrl() : m_bHasDescriptions(FALSE) {
    m_wndGallery.SetMenuColumns(1);
    m_wndGallery.SetMenuListMode(TRUE);
    m_bDrawFocus = FALSE;
}

CQelPRibbonComboGalleryCtrl::~CQelPRibbonComboGalleryCtrl() { m_wndGallery.ClosePopupMenu(); }

CQelPRibbonPaletteIcon* CQelPRibbonComboGalleryCtrl::GetItem(int nIndex) const { return m_wndGallery.GetItem(nIndex); }

int CQelPRibbonComboGalleryCtrl::AddItem(LPCTSTR lpszText, int nImageIndex) {
    CString strText = lpszText != NULL ? lpszText : L"";
    CString strDescription;
    const int nBreak = strText.Find(L'\n');
    if (nBreak >= 0) {
        strDescription = strText.Mid(nBreak + 1);
        strText = strText.Left(nBreak);
    }
    const int nIndex = m_wndGallery.GetCount();
    CQelPRibbonPaletteIcon* pIcon = new CQelPRibbonPaletteIcon(&m_wndGallery, nIndex);
    pIcon->SetText(strText);
    pIcon->SetImageIndexInStrip(nImageIndex);
    if (!strDescription.IsEmpty() && !m_bHasDescriptions) {
        // Every earlier row takes a second line too.
        m_bHasDescriptions = TRUE;
        for (int i = 0; i < nIndex; ++i) {
            CQelPRibbonPaletteIcon* pEarlier = m_wndGallery.GetItem(i);
            if (pEarlier != NULL) pEarlier->SetDescription(L" ");
        }
    }
    if (m_bHasDescriptions) pIcon->SetDescription(strDescription.IsEmpty() ? CString(L" ") : strDescription);
    m_wndGallery.AppendItemElement(pIcon);
    return nIndex;
}

void CQelPRibbonComboGalleryCtrl::AddSubItem(UINT nID, LPCTSTR lpszText, BOOL bOnTop) {
    CQelPRibbonButton* pButton = new CQelPRibbonButton(nID, lpszText);
    pButton->SetNotifyTarget(GetParent());
    m_wndGallery.AddSubItem(pButton, -1, bOnTop);
}

void CQelPRibbonComboGalleryCtrl::RemoveAll() {
    m_wndGallery.RemoveAll();
    m_wndGallery.RemoveAllSubItems();
    m_wndGallery.SelectItem(-1);
    QelPaletteSelectionMap.RemoveKey(m_wndGallery.GetSelectionKey());
    m_bHasDescriptions = FALSE;
    if (GetSafeHwnd() != NULL) RedrawWindow();
}

BOOL CQelPRibbonComboGalleryCtrl::SetImages(UINT uiBmpResID, int nImageWidth) {
    RemoveAll();
    CQelPToolBarImages& images = m_wndGallery.GetImages();
    if (!images.Load(uiBmpResID)) return FALSE;
    BITMAP bmp = {};
    if (images.GetImageWell() == NULL || ::GetObject(images.GetImageWell(), sizeof(bmp), &bmp) == 0) return FALSE;
    images.SetImageSize(CSize(nImageWidth, bmp.bmHeight), TRUE);
    // Under a display scale the variants are built for it and the strip is
    // resized by it.
    const double dblScale = g_QelGlobalData.GetRibbonImageScale();
    if (dblScale != 1.0) {
        images.UpdateVariantsForImageScale();
        images.ResampleImages(dblScale);
    }
    return TRUE;
}

int CQelPRibbonComboGalleryCtrl::SelectItem(int nIndex) {
    const int nPrevious = m_wndGallery.GetSelectedItem();
    if (m_wndGallery.GetPaletteID() == 0 && GetSafeHwnd() != NULL) m_wndGallery.SetPaletteID(GetDlgCtrlID());
    m_wndGallery.SelectItem(nIndex);
    if (GetSafeHwnd() != NULL) RedrawWindow();
    return nPrevious;
}

void CQelPRibbonComboGalleryCtrl::OnShowMenu() {
    if (m_wndGallery.GetCount() == 0) return;
    if (m_wndGallery.IsDroppedDown() || m_wndGallery.GetPopupMenu() != NULL) {
        m_wndGallery.ClosePopupMenu();
        return;
    }
    m_wndGallery.SetPaletteID(GetDlgCtrlID());
    m_wndGallery.SetNotifyFromItem(TRUE);
    m_wndGallery.SetParentControl(this);
    m_wndGallery.SetMenuOnly(TRUE);
    m_wndGallery.SetNotifyTarget(GetParent());
    m_wndGallery.OnShowPopupMenu();
}

void CQelPRibbonComboGalleryCtrl::OnDrawContent(CDC* pDC, CRect rect, UINT uiState) {
    CRect rectArrow = rect;
    rectArrow.left = rectArrow.right - GetArrowWidth();
    CRect rectContent = rect;
    rectContent.right -= GetArrowWidth() + kContentArrowExtra;
    const BOOL bDisabled = (uiState & ODS_DISABLED) != 0 || (GetSafeHwnd() != NULL && !IsWindowEnabled());
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();

    CQelPRibbonPaletteIcon* pSelected = m_wndGallery.GetItem(m_wndGallery.GetSelectedItem());
    if (pSelected != NULL && !rectContent.IsRectEmpty()) {
        COLORREF clrText = QelNoColor;
        if (bDisabled) {
            clrText = pLook->GetRibbonComboTextColor(TRUE);
            if (clrText == QelNoColor) clrText = g_QelGlobalData.clrGrayedText;
        } else {
            if (GetSafeHwnd() != NULL && GetFocus() == this) clrText = pLook->GetRibbonComboTextColor(FALSE);
            if (clrText == QelNoColor) clrText = g_QelGlobalData.clrWindowText;
        }
        CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontRegular);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        const int cyItem = std::min<int>(rectContent.Height(), pSelected->GetRegularSize(pDC).cy);
        CRect rectItem(rectContent.left, rectContent.CenterPoint().y - cyItem / 2, rectContent.right,
                       rectContent.CenterPoint().y - cyItem / 2 + cyItem);
        const BOOL bWasDisabled = m_wndGallery.IsDisabled();
        m_wndGallery.SetDisabled(bDisabled);
        CQelPToolBarImages& images = m_wndGallery.GetImages();
        // The strip is prepared for the current image scale.
        images.UpdateVariantsForImageScale();
        QelImagePassState ps;
        const BOOL bPrepared = images.GetCount() > 0 && images.PrepareDrawImage(ps);
        m_wndGallery.DrawItem(pDC, rectItem, pSelected->GetImageIndexInStrip(), pSelected, clrText);
        if (bPrepared) images.EndDrawImage(ps);
        m_wndGallery.SetDisabled(bWasDisabled);
        pDC->SetBkMode(nOldMode);
        pDC->SelectObject(pOldFont);
    }
    CQelPMenuImages::DrawCentered(pDC, m_bRightArrow ? kGlyphRight : kGlyphDown, rectArrow,
                                  bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}
