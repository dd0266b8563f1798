// The library's font combo box (see the header).
#include <wchar.h>

#include "CQelPFontComboBox.h"
#include "CQelPGlobalUtils.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarFontCombo.h"
#include "QelGlobalData.h"
#include "qel/QelFontTypeResources.h"

IMPLEMENT_DYNAMIC(CQelPFontComboBox, CQelPComboBox)

BEGIN_MESSAGE_MAP(CQelPFontComboBox, CQelPComboBox)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
// Image size of the font-type strip.
const int kImageWidth = 16;
const int kImageHeight = 15;
// Between the image column and the text.
const int kTextGap = 6;
}  // namespace

BOOL CQelPFontComboBox::m_bDrawUsingFont = FALSE;

CQelPFontComboBox::CQelPFontComboBox() : m_bToolBarMode(FALSE), m_bCreating(FALSE) {}

CQelPFontComboBox::~CQelPFontComboBox() {}

int CQelPFontComboBox::TextOffset() { return g_QelGlobalUtils.ScaleByDPI(kImageWidth) + kTextGap; }

BOOL CQelPFontComboBox::PreCreateWindow(CREATESTRUCT& cs) {
    m_bCreating = TRUE;
    return CQelPComboBox::PreCreateWindow(cs);
}

int CQelPFontComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    m_bCreating = FALSE;
    if (CQelPComboBox::OnCreate(lpCreateStruct) == -1) return -1;
    Setup();
    return 0;
}

void CQelPFontComboBox::PreSubclassWindow() {
    CQelPComboBox::PreSubclassWindow();
    // A window being created is not ready for items yet: WM_CREATE fills it.
    if (!m_bCreating) Setup();
}

void CQelPFontComboBox::OnDestroy() {
    ClearFonts();
    CQelPComboBox::OnDestroy();
}

BOOL CQelPFontComboBox::Setup() {
    CWnd* pParent = GetParent();
    m_bToolBarMode = pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPToolBar));
    if (m_bToolBarMode) return TRUE;
    return FillFonts(DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE, DEFAULT_CHARSET, DEFAULT_PITCH);
}

void CQelPFontComboBox::ClearFonts() {
    if (m_bToolBarMode || GetSafeHwnd() == NULL) return;
    for (int i = 0; i < GetCount(); i++) delete (CQelPFontDesc*)GetItemData(i);
    ResetContent();
}

BOOL CQelPFontComboBox::FillFonts(int nFontType, BYTE nCharSet, BYTE nPitchAndFamily) {
    if (m_bToolBarMode || GetSafeHwnd() == NULL) return FALSE;
    ClearFonts();
    CQelPToolbarFontCombo combo(0, -1, nFontType, nCharSet, CBS_DROPDOWN, 0, nPitchAndFamily);
    for (int i = 0; i < combo.GetCount(); i++) {
        LPCTSTR lpszName = combo.GetItem(i);
        if (FindStringExact(-1, lpszName) != CB_ERR) continue;
        const CQelPFontDesc* pDesc = (const CQelPFontDesc*)combo.GetItemData(i);
        int nIndex = AddString(lpszName);
        if (nIndex >= 0) SetItemData(nIndex, (DWORD_PTR) new CQelPFontDesc(*pDesc));
    }
    return TRUE;
}

void CQelPFontComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
    CRect rect;
    if (GetSafeHwnd() != NULL) GetWindowRect(rect);
    lpMIS->itemWidth = (UINT)rect.Width();
    lpMIS->itemHeight = (UINT)std::max<int>(g_QelGlobalUtils.ScaleByDPI(15), g_QelGlobalData.nTextHeightHorz);
    if (m_bDrawUsingFont) lpMIS->itemHeight += 4;
}

BOOL CQelPFontComboBox::PreTranslateMessage(MSG* pMsg) {
    if (m_bToolBarMode && pMsg->message == WM_KEYDOWN && !QelFlatToolbarCombos) {
        switch (pMsg->wParam) {
        case VK_TAB:
            if (CWnd* pParent = GetParent()) {
                if (CWnd* pNext = pParent->GetNextDlgTabItem(this, FALSE)) pNext->SetFocus();
            }
            return TRUE;
        case VK_ESCAPE:
            if (CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, GetParent())) pBar->RestoreFocus();
            return TRUE;
        case VK_UP:
        case VK_DOWN:
            // An open list keeps its own keys.
            if ((::GetKeyState(VK_MENU) & 0x8000) == 0 && (::GetKeyState(VK_CONTROL) & 0x8000) == 0 &&
                !GetDroppedState()) {
                ShowDropDown(TRUE);
                return TRUE;
            }
            break;
        default: break;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

int CQelPFontComboBox::CompareItem(LPCOMPAREITEMSTRUCT lpCIS) {
    CString str1, str2;
    if (lpCIS->itemID1 != (UINT)-1) GetLBText((int)lpCIS->itemID1, str1);
    if (lpCIS->itemID2 != (UINT)-1) GetLBText((int)lpCIS->itemID2, str2);
    return wcscoll(str1, str2);
}

void CQelPFontComboBox::LoadImages() {
    if (m_Images.GetCount() > 0) return;
    m_Images.SetImageSize(CSize(kImageWidth, kImageHeight));
    if (g_QelGlobalData.bHighColorEffects && g_QelGlobalData.nBitsPerPixel >= 16 &&
        !g_QelGlobalData.IsHighContrastScheme()) {
        m_Images.Load(IDB_QELP_FONT_TYPES);
        g_QelGlobalUtils.ScaleImagesByDPI(m_Images);
    } else {
        m_Images.SetTransparentColor(RGB(255, 255, 255));
        m_Images.Load(IDB_QELP_FONT_TYPES_LOW);
    }
}

void CQelPFontComboBox::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    LoadImages();
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    int nSaved = pDC->SaveDC();
    CRect rect = lpDIS->rcItem;
    BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
    if (m_bIsPrinting && GetDroppedState()) bSelected = TRUE;
    COLORREF clrText = OnDrawBackground(pDC, (int)lpDIS->itemID, rect, FALSE, bSelected);
    if (clrText != QelNoColor) pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);

    const int nItem = (int)lpDIS->itemID;
    if (nItem >= 0 && nItem < GetCount()) {
        CQelPFontDesc* pDesc = (CQelPFontDesc*)GetItemData(nItem);
        if (pDesc != NULL && pDesc != (CQelPFontDesc*)(DWORD_PTR)CB_ERR) {
            // A raster font has no image, but its name stands in the same column.
            if (pDesc->m_nType & (DEVICE_FONTTYPE | TRUETYPE_FONTTYPE)) {
                CSize size = m_Images.GetImageSize();
                CRect rectImage(rect.left, rect.top + (rect.Height() - size.cy) / 2, rect.left + size.cx,
                                rect.top + (rect.Height() - size.cy) / 2 + size.cy);
                m_Images.DrawEx(pDC, rectImage, pDesc->GetImageIndex());
            }
            rect.left += TextOffset();
        }
        // An item without a descriptor still shows its name.
        CString strText;
        GetLBText(nItem, strText);
        CFont fontPreview;
        if (m_bDrawUsingFont && pDesc != NULL && pDesc != (CQelPFontDesc*)(DWORD_PTR)CB_ERR &&
            pDesc->m_nCharSet != SYMBOL_CHARSET) {
            LOGFONT lf = {};
            g_QelGlobalData.fontRegular.GetLogFont(&lf);
            lstrcpynW(lf.lfFaceName, pDesc->m_strName, LF_FACESIZE);
            if (pDesc->m_nCharSet != DEFAULT_CHARSET) lf.lfCharSet = pDesc->m_nCharSet;
            lf.lfHeight = lf.lfHeight < 0 ? lf.lfHeight - 4 : lf.lfHeight + 4;
            fontPreview.CreateFontIndirect(&lf);
        }
        CFont* pOld = pDC->SelectObject(fontPreview.GetSafeHandle() != NULL ? &fontPreview : GetFont());
        pDC->DrawText(strText, rect, DT_SINGLELINE | DT_VCENTER);
        pDC->SelectObject(pOld);
    }
    pDC->RestoreDC(nSaved);
}
