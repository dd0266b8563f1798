// A toolbox page: building, layout, painting, selection, mouse, tooltips and
// accessibility (see the header).
#include <algorithm>
#include <cstdlib>
#include <oleacc.h>

#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBox.h"
#include "CQelPToolBoxEx.h"
#include "CQelPToolBoxPage.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelAccessibilityData.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPToolBoxPage, CQelPControlBar)

BEGIN_MESSAGE_MAP(CQelPToolBoxPage, CQelPControlBar)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_NCDESTROY()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
    ON_WM_CONTEXTMENU()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_MOUSEWHEEL()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPToolBoxPage::OnNeedToolTipText)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPToolBoxPage::OnUpdateToolTips)
END_MESSAGE_MAP()

using namespace QelAccAnswer;

namespace {

// The page's unit of spacing before DPI scaling, pixels.
const int kToolBoxPageUnit = 4;

// The accessible texts of a page and of its tools.
const TCHAR kToolBoxPageAccName[] = _T("Toolbox Page");
const TCHAR kToolBoxItemAccName[] = _T("Toolbox Item");
const TCHAR kToolBoxItemAccAction[] = _T("Double-click");

int ToolBoxPageUnit() { return g_QelGlobalUtils.ScaleByDPI(kToolBoxPageUnit); }

}  // namespace

CQelPToolBoxPage::CQelPToolBoxPage()
    : m_sizeImage(0, 0),
      m_nSelected(-1),
      m_nHighlighted(-1),
      m_pToolBox(NULL),
      m_pToolBoxEx(NULL),
      m_nScrollRows(0),
      m_nHiddenRows(0),
      m_nPixelOffset(0),
      m_uiBmpResID(0),
      m_nMode(QelToolBoxModeList),
      m_pToolTip(NULL) {}

CQelPToolBoxPage::~CQelPToolBoxPage() {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); i++) delete m_arButtons[i];
    m_arButtons.RemoveAll();
}

// ---- Building ---------------------------------------------------------------------------------

CQelPToolBoxPage* CQelPToolBoxPage::MakePage(CRuntimeClass* pPageClass) {
    if (pPageClass == NULL) return new CQelPToolBoxPage;
    if (!pPageClass->IsDerivedFrom(RUNTIME_CLASS(CQelPToolBoxPage))) return NULL;
    return DYNAMIC_DOWNCAST(CQelPToolBoxPage, pPageClass->CreateObject());
}

BOOL CQelPToolBoxPage::BuildPage(LPCTSTR lpszTitle, CWnd* pParentWnd, UINT nID, UINT uiBmpResID, CSize sizeImage,
                                 const CStringArray& tools, int nMode) {
    SetMode(nMode);
    SetImageSize(sizeImage);
    for (INT_PTR i = 0; i < tools.GetSize(); i++) AddButton(tools[i]);
    if (!CreatePage(lpszTitle, pParentWnd, nID)) {
        delete this;
        return FALSE;
    }
    if (uiBmpResID != 0 && !LoadImages(uiBmpResID)) {
        DestroyWindow();  // the page deletes itself with its window
        return FALSE;
    }
    return TRUE;
}

BOOL CQelPToolBoxPage::CreatePage(LPCTSTR lpszName, CWnd* pParentWnd, UINT nID) {
    if (!Create(NULL, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, CRect(0, 0, 0, 0), pParentWnd, nID, 0)) return FALSE;
    SetWindowText(lpszName != NULL ? lpszName : _T(""));
    CreateToolTips();
    return TRUE;
}

void CQelPToolBoxPage::SetImageSize(CSize sizeImage) {
    m_sizeImage = sizeImage;
    m_Images.SetImageSize(sizeImage);
}

int CQelPToolBoxPage::AddButton(LPCTSTR lpszLabel) {
    CQelPToolBoxButton* pButton = new CQelPToolBoxButton;
    pButton->m_strLabel = lpszLabel != NULL ? lpszLabel : _T("");
    pButton->m_uiID = (UINT)m_arButtons.GetSize() + 1;
    const int nIndex = (int)m_arButtons.Add(pButton);
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), pButton->m_uiID);
    return nIndex;
}

CQelPToolBoxButton* CQelPToolBoxPage::GetButton(int nIndex) const {
    return nIndex >= 0 && nIndex < m_arButtons.GetSize() ? m_arButtons[nIndex] : NULL;
}

BOOL CQelPToolBoxPage::LoadImages(UINT uiBmpResID) {
    m_uiBmpResID = uiBmpResID;
    const CSize sizeUnscaled = m_Images.GetImageSizeUnscaled();
    if (sizeUnscaled.cx > 0 && sizeUnscaled.cy > 0) m_Images.SetImageSize(sizeUnscaled);
    if (!m_Images.Load(uiBmpResID)) return FALSE;
    if (g_QelGlobalData.bDpiScaling && g_QelGlobalData.dblDpiScale != 1.0) {
        m_Images.SetTransparentColor(g_QelGlobalData.clrBtnFace);
        m_Images.ResampleImages(g_QelGlobalData.dblDpiScale);
        m_sizeImage = m_Images.GetImageSize();
    }
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

// ---- Queries ----------------------------------------------------------------------------------

int CQelPToolBoxPage::GetRowHeight() const {
    const int nUnit = ToolBoxPageUnit();
    if (m_nMode == QelToolBoxModeIcon) return m_sizeImage.cy + 3 * nUnit;
    return std::max((int)m_sizeImage.cy, g_QelGlobalData.nTextHeightHorz) + nUnit;
}

int CQelPToolBoxPage::GetCellWidth(const CRect& rectArea) const {
    return m_nMode == QelToolBoxModeIcon ? m_sizeImage.cx + 3 * ToolBoxPageUnit() : rectArea.Width();
}

CRect CQelPToolBoxPage::GetLayoutArea() const {
    CRect rectArea(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL) GetClientRect(rectArea);
    if (m_nMode == QelToolBoxModeIcon) rectArea.DeflateRect(ToolBoxPageUnit(), 0);
    return rectArea;
}

// The layout starts a new row when the next cell would end beyond the right
// edge, so a row holds width / cell width tools, and never fewer than one.
int CQelPToolBoxPage::GetToolsPerRow(const CRect& rectArea) const {
    const int nCell = GetCellWidth(rectArea);
    if (nCell <= 0) return 1;
    return std::max(1, rectArea.Width() / nCell);
}

CQelPToolBoxButton* CQelPToolBoxPage::FindButtonById(UINT uiID) const {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); i++)
        if (m_arButtons[i]->m_uiID == uiID) return m_arButtons[i];
    return NULL;
}

CQelPToolBoxButton* CQelPToolBoxPage::GetAccButton(int nChildId) const { return GetButton(nChildId - 1); }

int CQelPToolBoxPage::GetRequiredHeight() const {
    int nTools = GetButtonCount();
    if (m_pToolBoxEx != NULL && m_pToolBoxEx->GetSafeHwnd() != NULL && !m_pToolBoxEx->GetFilterText().IsEmpty()) {
        nTools = 0;
        for (INT_PTR i = 0; i < m_arButtons.GetSize(); i++)
            if (m_arButtons[i]->m_bVisible) nTools++;
    }
    if (nTools == 0) return 0;
    int nRows = nTools;
    if (m_nMode == QelToolBoxModeIcon) {
        // Counted in the area the layout uses, so that the page is tall
        // enough for every row the layout makes.
        const int nPerRow = GetToolsPerRow(GetLayoutArea());
        nRows = (nTools + nPerRow - 1) / nPerRow;
    }
    return GetRowHeight() * nRows + 2 * ToolBoxPageUnit();
}

// ---- Layout -----------------------------------------------------------------------------------

void CQelPToolBoxPage::RecalcButtons() {
    const CRect rectArea = GetLayoutArea();
    const int nRow = GetRowHeight();
    const int nCell = GetCellWidth(rectArea);
    const BOOL bPixelOffset = m_nPixelOffset > 0;
    const int nOffset = bPixelOffset ? m_nPixelOffset : m_nScrollRows * nRow;
    const BOOL bToolTip = m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL;
    m_nHiddenRows = 0;
    int x = rectArea.left;
    int y = rectArea.top + ToolBoxPageUnit() - nOffset;
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); i++) {
        CQelPToolBoxButton* pButton = m_arButtons[i];
        if (!pButton->m_bVisible) {
            pButton->m_Rect.SetRectEmpty();
            if (bToolTip) m_pToolTip->SetToolRect(this, pButton->m_uiID, CRect(0, 0, 0, 0));
            continue;
        }
        // A row counts as hidden once a tool starts it at or below the bottom.
        if (x == rectArea.left && y >= rectArea.bottom) m_nHiddenRows++;
        const CRect rectCell(x, y, x + nCell, y + nRow);
        const int nTopTested = bPixelOffset ? rectCell.bottom : rectCell.top;
        const BOOL bShown = nTopTested >= rectArea.top && rectCell.top < rectArea.bottom;
        pButton->m_Rect = bShown ? rectCell : CRect(0, 0, 0, 0);
        if (bToolTip) m_pToolTip->SetToolRect(this, pButton->m_uiID, pButton->m_Rect);
        x += nCell;
        if (x + nCell > rectArea.right) {
            x = rectArea.left;
            y += nRow;
        }
    }
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPToolBoxPage::RecalcLayout() {
    if (m_nPixelOffset <= 0) m_nScrollRows = 0;
    m_nHiddenRows = 0;
    RecalcButtons();
    UpdateContainerScrollButtons();
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CQelPToolBoxPage::SetPixelOffset(int nOffset) {
    m_nPixelOffset = nOffset;
    RecalcButtons();
}

void CQelPToolBoxPage::UpdateContainerScrollButtons() {
    if (m_pToolBox == NULL) return;
    CQelPOutlookWnd* pOutlook = m_pToolBox->GetOutlookWnd();
    if (pOutlook != NULL) pOutlook->EnableScrollButtons(TRUE, m_nScrollRows > 0, m_nHiddenRows > 0);
}

// ---- Painting ---------------------------------------------------------------------------------

void CQelPToolBoxPage::DoPaint(CDC* pDCPaint) {
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    pLook->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);

    if (m_Images.IsValid() && m_Images.GetBitsPerPixel() < 32 &&
        m_Images.GetTransparentColor() != g_QelGlobalData.clrBtnFace) {
        m_Images.SetTransparentColor(g_QelGlobalData.clrBtnFace);
        m_Images.CreateStateBitmap(0);
        m_Images.CreateStateBitmap(1);
    }
    QelImagePassState pass;
    const BOOL bPass = m_Images.IsValid() && m_Images.PrepareDrawImage(pass, CSize(0, 0), pLook->UsesRecoloredImages());
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = pDC->SetTextColor(g_QelGlobalData.clrWindowText);
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontRegular);
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); i++)
        m_arButtons[i]->OnDraw(pDC, m_Images, m_sizeImage, bPass ? (int)i : -1, m_nMode == QelToolBoxModeIcon);
    if (bPass) m_Images.EndDrawImage(pass);
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldMode);
}

BOOL CQelPToolBoxPage::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPToolBoxPage::OnSize(UINT nType, int cx, int cy) {
    CQelPControlBar::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CQelPToolBoxPage::OnSysColorChange() {
    CQelPControlBar::OnSysColorChange();
    if (m_uiBmpResID != 0) LoadImages(m_uiBmpResID);
}

// ---- Selection and highlight ------------------------------------------------------------------------

void CQelPToolBoxPage::RedrawButton(int nIndex) {
    CQelPToolBoxButton* pButton = GetButton(nIndex);
    if (pButton == NULL || GetSafeHwnd() == NULL) return;
    RedrawWindow(pButton->m_Rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPToolBoxPage::MoveSelection(int nIndex) {
    const int nOld = m_nSelected;
    if (CQelPToolBoxButton* pOld = GetButton(nOld)) {
        pOld->m_bIsSelected = FALSE;
        RedrawButton(nOld);
    }
    CQelPToolBoxButton* pNew = GetButton(nIndex);
    if (pNew != NULL) {
        pNew->m_bIsSelected = TRUE;
        RedrawButton(nIndex);
    }
    m_nSelected = pNew != NULL ? nIndex : -1;
}

BOOL CQelPToolBoxPage::SelectButton(int nIndex) {
    if (nIndex >= GetButtonCount()) return FALSE;
    if (nIndex < 0) nIndex = -1;
    if (nIndex == m_nSelected) return TRUE;
    MoveSelection(nIndex);
    return TRUE;
}

BOOL CQelPToolBoxPage::ClickButton(int nIndex) {
    if (nIndex < 0 || nIndex >= GetButtonCount()) return FALSE;
    MoveSelection(nIndex);
    if (m_pToolBox != NULL)
        m_pToolBox->OnClickTool(m_pToolBox->GetPageIndex(this), nIndex);
    else if (m_pToolBoxEx != NULL)
        m_pToolBoxEx->OnClickTool(m_pToolBoxEx->GetPageIndex(this), nIndex);
    return TRUE;
}

void CQelPToolBoxPage::HighlightButton(int nIndex) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); i++) {
        CQelPToolBoxButton* pButton = m_arButtons[i];
        if ((int)i == nIndex || !pButton->m_bIsHighlighted) continue;
        pButton->m_bIsHighlighted = FALSE;
        if (GetSafeHwnd() != NULL) InvalidateRect(pButton->m_Rect, TRUE);
    }
    CQelPToolBoxButton* pNew = GetButton(nIndex);
    if (pNew != NULL && !pNew->m_bIsHighlighted) {
        pNew->m_bIsHighlighted = TRUE;
        if (GetSafeHwnd() != NULL) InvalidateRect(pNew->m_Rect, TRUE);
    }
    if (GetSafeHwnd() != NULL) UpdateWindow();
}

BOOL CQelPToolBoxPage::ApplyFilter(const CString& strFilter) {
    BOOL bMatch = FALSE;
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); i++)
        if (m_arButtons[i]->MatchesFilter(strFilter)) bMatch = TRUE;
    return bMatch;
}

void CQelPToolBoxPage::PostClickToOwner(CWnd* pContainer) {
    if (pContainer == NULL || pContainer->GetSafeHwnd() == NULL) return;
    CWnd* pOwner = pContainer->GetOwner();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return;
    pOwner->PostMessage(WM_COMMAND, (WPARAM)pContainer->GetDlgCtrlID(), (LPARAM)pContainer->GetSafeHwnd());
}

// ---- Mouse ------------------------------------------------------------------------------------

int CQelPToolBoxPage::HitTest(CPoint point) {
    if (GetSafeHwnd() == NULL) return -1;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (::WindowFromPoint(ptScreen) != m_hWnd) return -1;
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); i++)
        if (m_arButtons[i]->m_Rect.PtInRect(point)) return (int)i;
    return -1;
}

void CQelPToolBoxPage::OnLButtonDblClk(UINT, CPoint) {}

void CQelPToolBoxPage::OnLButtonDown(UINT, CPoint point) {
    Default();
    SetFocus();
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    m_nHighlighted = -1;
    ClickButton(HitTest(point));
}

void CQelPToolBoxPage::OnLButtonUp(UINT nFlags, CPoint point) { CQelPControlBar::OnLButtonUp(nFlags, point); }

void CQelPToolBoxPage::OnMouseMove(UINT nFlags, CPoint point) {
    CQelPControlBar::OnMouseMove(nFlags, point);
    const int nOld = m_nHighlighted;
    m_nHighlighted = HitTest(point);
    if (m_nHighlighted == nOld) return;
    HighlightButton(m_nHighlighted);
    if (nOld < 0 && m_nHighlighted >= 0)
        SetCapture();
    else if (m_nHighlighted < 0 && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CQelPToolBoxPage::OnContextMenu(CWnd* pWnd, CPoint point) {
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    const int nIndex = HitTest(ptClient);
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    m_nHighlighted = -1;
    MoveSelection(nIndex);
    BOOL bShown = FALSE;
    if (m_pToolBox != NULL) {
        bShown = m_pToolBox->OnShowToolboxMenu(point.x, point.y, this, nIndex);
    } else if (m_pToolBoxEx != NULL) {
        m_pToolBoxEx->DeselectOtherPages(m_pToolBoxEx->GetPageIndex(this));
        bShown = m_pToolBoxEx->OnShowToolboxMenu(point.x, point.y, this, nIndex);
    }
    if (!bShown) CQelPControlBar::OnContextMenu(pWnd, point);
}

void CQelPToolBoxPage::ScrollRowOfContainer(BOOL bDown) {
    if (m_pToolBox != NULL) m_pToolBox->ScrollActivePage(bDown);
}

BOOL CQelPToolBoxPage::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (m_pToolBoxEx != NULL || m_pToolBox == NULL) return CQelPControlBar::OnMouseWheel(nFlags, zDelta, pt);
    const int nRow = GetRowHeight();
    const int nSteps = nRow > 0 ? std::abs((int)zDelta) / nRow : 0;
    if (nSteps == 0) return FALSE;
    for (int i = 0; i < nSteps; i++) {
        if (zDelta > 0) {
            if (m_nScrollRows <= 0) break;
            ScrollRowOfContainer(FALSE);
        } else {
            if (m_nHiddenRows <= 0) break;
            ScrollRowOfContainer(TRUE);
        }
    }
    return TRUE;
}

BOOL CQelPToolBoxPage::OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) {
    if (m_pToolBoxEx != NULL || m_pToolBox == NULL) return FALSE;
    const int dy = ptTo.y - ptFrom.y;
    const int nRow = GetRowHeight();
    if (dy == 0 || nRow == 0 || std::abs(dy) < nRow) return FALSE;
    const int nSteps = std::abs(dy) / nRow;
    for (int i = 0; i < nSteps; i++) {
        if ((dy < 0 && m_nHiddenRows == 0) || (dy > 0 && m_nScrollRows == 0)) {
            sizeOverPan.cy = dy;
            break;
        }
        ScrollRowOfContainer(dy < 0);
    }
    return TRUE;
}

// ---- Window lifetime -------------------------------------------------------------------------------

void CQelPToolBoxPage::OnDestroy() {
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    CQelPControlBar::OnDestroy();
}

void CQelPToolBoxPage::OnNcDestroy() {
    CQelPControlBar::OnNcDestroy();
    delete this;
}

// ---- Tooltips ---------------------------------------------------------------------------------------

void CQelPToolBoxPage::CreateToolTips() {
    if (!CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipToolBox) || m_pToolTip == NULL ||
        m_pToolTip->GetSafeHwnd() == NULL)
        return;
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); i++)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), m_arButtons[i]->m_uiID);
    RecalcButtons();
}

LRESULT CQelPToolBoxPage::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if ((wParam & QelTooltipToolBox) != 0) CreateToolTips();
    return 0;
}

BOOL CQelPToolBoxPage::PreTranslateMessage(MSG* pMsg) {
    CQelPTooltipManager::RelayEvent(m_pToolTip, pMsg);
    return CQelPControlBar::PreTranslateMessage(pMsg);
}

// The label is handed over in one buffer shared by every page: the tooltip
// reads it after the notification returns.
BOOL CQelPToolBoxPage::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT*) {
    if (m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd())
        return FALSE;
    if (QelActivePopupMenu != NULL) return FALSE;
    const CQelPToolBoxButton* pButton = FindButtonById((UINT)pNMH->idFrom);
    if (pButton == NULL) return FALSE;
    static CString strTipText;
    strTipText = pButton->m_strLabel;
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPTSTR>((LPCTSTR)strTipText);
    return TRUE;
}

// ---- Accessibility -----------------------------------------------------------------------------------

HRESULT CQelPToolBoxPage::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = GetButtonCount();
    return S_OK;
}

HRESULT CQelPToolBoxPage::get_accChild(VARIANT, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    return S_FALSE;
}

HRESULT CQelPToolBoxPage::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    HWND hContainer = NULL;
    if (m_pToolBoxEx != NULL && m_pToolBoxEx->GetSafeHwnd() != NULL)
        hContainer = m_pToolBoxEx->GetSafeHwnd();
    else if (m_pToolBox != NULL && m_pToolBox->GetSafeHwnd() != NULL)
        hContainer = m_pToolBox->GetSafeHwnd();
    if (hContainer == NULL) return S_FALSE;
    const HRESULT hr =
        ::AccessibleObjectFromWindow(hContainer, (DWORD)OBJID_CLIENT, QEL_IID_IAccessible, (void**)ppdispParent);
    return SUCCEEDED(hr) && *ppdispParent != NULL ? S_OK : S_FALSE;
}

HRESULT CQelPToolBoxPage::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    *pszName = NULL;
    if (IsSelf(varChild)) {
        CString strName = kToolBoxPageAccName;
        if (GetSafeHwnd() != NULL) GetWindowText(strName);
        return AnswerString(strName, pszName, FALSE);
    }
    const CQelPToolBoxButton* pButton = varChild.vt == VT_I4 ? GetAccButton(varChild.lVal) : NULL;
    return pButton != NULL ? AnswerString(pButton->m_strLabel, pszName, FALSE) : S_FALSE;
}

HRESULT CQelPToolBoxPage::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
    if (pszDescription == NULL) return E_INVALIDARG;
    *pszDescription = NULL;
    if (IsSelf(varChild)) return AnswerString(kToolBoxPageAccName, pszDescription, FALSE);
    const BOOL bButton = varChild.vt == VT_I4 && GetAccButton(varChild.lVal) != NULL;
    return bButton ? AnswerString(kToolBoxItemAccName, pszDescription, FALSE) : S_FALSE;
}

HRESULT CQelPToolBoxPage::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    ::VariantInit(pvarRole);
    if (IsSelf(varChild)) {
        SetI4(pvarRole, ROLE_SYSTEM_LIST);
        return S_OK;
    }
    if (varChild.vt != VT_I4 || GetAccButton(varChild.lVal) == NULL) return S_FALSE;
    SetI4(pvarRole, ROLE_SYSTEM_LISTITEM);
    return S_OK;
}

HRESULT CQelPToolBoxPage::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    ::VariantInit(pvarState);
    if (IsSelf(varChild)) {
        SetI4(pvarState, 0);
        return S_OK;
    }
    const CQelPToolBoxButton* pButton = varChild.vt == VT_I4 ? GetAccButton(varChild.lVal) : NULL;
    if (pButton == NULL) return S_FALSE;
    long nState = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (pButton->m_bIsSelected) nState |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
    if (!pButton->m_bVisible) nState |= STATE_SYSTEM_INVISIBLE;
    SetI4(pvarState, nState);
    return S_OK;
}

HRESULT CQelPToolBoxPage::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction == NULL) return E_INVALIDARG;
    *pszDefaultAction = NULL;
    const BOOL bButton = varChild.vt == VT_I4 && GetAccButton(varChild.lVal) != NULL;
    return bButton ? AnswerString(kToolBoxItemAccAction, pszDefaultAction, FALSE) : S_FALSE;
}

HRESULT CQelPToolBoxPage::accSelect(long flagsSelect, VARIANT varChild) {
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (flagsSelect != SELFLAG_TAKEFOCUS && flagsSelect != SELFLAG_TAKESELECTION) return E_INVALIDARG;
    if (GetAccButton(varChild.lVal) == NULL) return S_FALSE;
    SelectButton(varChild.lVal - 1);
    return S_OK;
}

HRESULT CQelPToolBoxPage::accDoDefaultAction(VARIANT varChild) {
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    return ClickButton(varChild.lVal - 1) ? S_OK : S_FALSE;
}

HRESULT CQelPToolBoxPage::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    if (varChild.vt != VT_I4 || GetSafeHwnd() == NULL) return E_INVALIDARG;
    CRect rect;
    if (varChild.lVal == CHILDID_SELF) {
        GetWindowRect(rect);
    } else {
        const CQelPToolBoxButton* pButton = GetAccButton(varChild.lVal);
        if (pButton == NULL) return S_FALSE;
        rect = pButton->m_Rect;
        ClientToScreen(rect);
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CQelPToolBoxPage::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    CPoint point(xLeft, yTop);
    if (GetSafeHwnd() != NULL) ScreenToClient(&point);
    SetI4(pvarChild, HitTest(point) + 1);
    return S_OK;
}
