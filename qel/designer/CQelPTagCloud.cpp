#include <windows.h>

#include <algorithm>
#include <cfloat>
#include <oleacc.h>

#include "CQelPPopupMenu.h"
#include "CQelPTagCloud.h"
#include "CQelPVisualContainer.h"
#include "QelDesignerObjects.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

using namespace QelDesignerObjects;

IMPLEMENT_DYNAMIC(CQelPTagCloud, CQelPBaseVisualObject)

namespace {

// The bounds of the value range before any value is known.
const double kUnsetMin = DBL_MAX;
const double kUnsetMax = DBL_MIN;

const CQelPColor kBlack(0.0, 0.0, 0.0, 1.0);

}  // namespace

// ---------------------------------------------------------------------------
// CQelPTagCloudElement

CQelPTagCloudElement::CQelPTagCloudElement(const CString& strLabel, double dblValue, const CQelPColor& clrText,
                                           const CQelPBrush& brBackground, const CQelPColor& clrBorder)
    : m_pOwner(NULL),
      m_dblValue(dblValue),
      m_nStep(-1),
      m_strLabel(strLabel),
      m_clrText(clrText),
      m_brBackground(brBackground),
      m_clrBorder(clrBorder),
      m_dblTextHeight(0.0) {}

void CQelPTagCloudElement::OnDraw(CQelPTagCloud* pCloud, CQelPGraphicsManager* pGM, const CQelPTextFormat& tf,
                                  BOOL bPressed, BOOL bHot) {
    if (pCloud == NULL || pGM == NULL || m_rect.IsRectEmpty() || m_strLabel.IsEmpty()) return;
    const double px = pCloud->GetHorzInset(), py = pCloud->GetVertInset();

    // The box: half the inset in from the sides, as high as the text plus one
    // inset, centred on the row.
    CQelPRect rectBox = m_rect;
    if (!m_brBackground.IsEmpty() || !m_clrBorder.IsEmpty()) {
        rectBox.left += px / 2.0;
        rectBox.right -= px / 2.0;
        const double yc = (m_rect.top + m_rect.bottom) / 2.0, h = m_dblTextHeight + py;
        rectBox.top = yc - h / 2.0;
        rectBox.bottom = yc + h / 2.0;
    }
    if (!m_brBackground.IsEmpty()) pGM->FillRectangle(rectBox, m_brBackground);

    const CQelPRect rectText(m_rect.left + px, m_rect.top + py, m_rect.right - px, m_rect.bottom - py);
    CQelPColor clr;
    if (bPressed || bHot || pCloud->GetFocusedElement() == this)
        clr = m_clrTextHighlighted.IsEmpty() ? pCloud->GetHighlightedTextColor() : m_clrTextHighlighted;
    else
        clr = m_clrText.IsEmpty() ? pCloud->GetTextColor() : m_clrText;
    const CQelPBrush brText(clr);
    if (pCloud->IsUnderlineHot() && bHot) {
        CQelPTextFormat tfHot(tf);
        tfHot.SetUnderline(!tf.IsUnderline());
        pGM->DrawText(m_strLabel, rectText, tfHot, brText);
    } else {
        pGM->DrawText(m_strLabel, rectText, tf, brText);
    }
    if (!m_clrBorder.IsEmpty()) pGM->DrawRectangle(rectBox, CQelPBrush(m_clrBorder), 1.0);
}

// ---------------------------------------------------------------------------
// CQelPTagCloud

CQelPTagCloud::CQelPTagCloud(CQelPVisualContainer* pContainer)
    : CQelPBaseVisualObject(pContainer),
      m_nSortOrder(SortNone),
      m_bDescending(FALSE),
      m_nFontSteps(5),
      m_bStepsOutdated(TRUE),
      m_bOrderOutdated(FALSE),
      m_dblMinValue(kUnsetMin),
      m_dblMaxValue(kUnsetMax),
      m_dblFontSizeStep(0.0),
      m_pHot(NULL),
      m_pPressed(NULL),
      m_pFocused(NULL),
      m_dblMarginHorz(5.0),
      m_dblMarginVert(5.0),
      m_dblMarginHorzUnscaled(5.0),
      m_dblMarginVertUnscaled(5.0),
      m_brFill(CQelPColor(1.0, 1.0, 1.0, 1.0)),
      m_clrText(kBlack),
      m_clrTextHighlighted(CQelPColor(RGB(70, 130, 180))),
      m_bUnderlineHot(FALSE) {
    m_bIsInteractive = TRUE;
    LOGFONT lf = RegularLogFont();
    lf.lfHeight *= 2;
    m_tfBase.CreateFromLogFont(lf);
    m_tfBase.SetTextAlignment(2);
    m_tfBase.SetTextVerticalAlignment(2);
    RebuildFormats();
}

CQelPTagCloud::~CQelPTagCloud() {
    RemoveAll();
    DeleteFormats();
}

void CQelPTagCloud::DeleteFormats() {
    for (INT_PTR i = 0; i < m_arFormats.GetSize(); i++) delete m_arFormats[i];
    m_arFormats.RemoveAll();
}

void CQelPTagCloud::Add(CQelPTagCloudElement* pElement) {
    if (pElement == NULL) return;
    pElement->m_pOwner = this;
    m_lstElements.AddTail(pElement);
    InsertSorted(pElement);
    m_dblMinValue = std::min(m_dblMinValue, pElement->m_dblValue);
    m_dblMaxValue = std::max(m_dblMaxValue, pElement->m_dblValue);
    SetDirty(TRUE, FALSE);
    m_bStepsOutdated = TRUE;
}

void CQelPTagCloud::RemoveAll() {
    for (POSITION pos = m_lstElements.GetHeadPosition(); pos != NULL;) delete m_lstElements.GetNext(pos);
    m_lstElements.RemoveAll();
    m_lstDisplay.RemoveAll();
    m_dblMinValue = kUnsetMin;
    m_dblMaxValue = kUnsetMax;
    m_pHot = m_pPressed = m_pFocused = NULL;
    SetDirty(TRUE, FALSE);
}

CQelPTagCloudElement* CQelPTagCloud::GetAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_lstElements.GetCount()) return NULL;
    return m_lstElements.GetAt(m_lstElements.FindIndex(nIndex));
}

CQelPTagCloudElement* CQelPTagCloud::GetDisplayedAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_lstDisplay.GetCount()) return NULL;
    return m_lstDisplay.GetAt(m_lstDisplay.FindIndex(nIndex));
}

int CQelPTagCloud::CompareKeys(const CQelPTagCloudElement* p1, const CQelPTagCloudElement* p2) const {
    if (m_nSortOrder == SortByLabel) return _wcsicmp(p1->m_strLabel, p2->m_strLabel);
    return p1->m_dblValue < p2->m_dblValue ? -1 : (p1->m_dblValue > p2->m_dblValue ? 1 : 0);
}

// Ascending: before the first greater key (equal keys keep insertion order).
// Descending: searched from the end, after the last greater key counted from
// the end, so a new element goes before the elements of an equal key.
void CQelPTagCloud::InsertSorted(CQelPTagCloudElement* pElement) {
    if (m_nSortOrder == SortNone) {
        m_lstDisplay.AddTail(pElement);
        return;
    }
    if (!m_bDescending) {
        for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL; m_lstDisplay.GetNext(pos)) {
            if (CompareKeys(m_lstDisplay.GetAt(pos), pElement) > 0) {
                m_lstDisplay.InsertBefore(pos, pElement);
                return;
            }
        }
        m_lstDisplay.AddTail(pElement);
        return;
    }
    for (POSITION pos = m_lstDisplay.GetTailPosition(); pos != NULL; m_lstDisplay.GetPrev(pos)) {
        if (CompareKeys(m_lstDisplay.GetAt(pos), pElement) > 0) {
            m_lstDisplay.InsertAfter(pos, pElement);
            return;
        }
    }
    m_lstDisplay.AddHead(pElement);
}

void CQelPTagCloud::SetSortOrder(int nOrder) {
    if (nOrder == m_nSortOrder) return;
    m_nSortOrder = nOrder;
    m_bOrderOutdated = TRUE;
    SetDirty(TRUE, FALSE);
}

void CQelPTagCloud::SetDescending(BOOL bDescending) {
    if (bDescending == m_bDescending) return;
    m_bDescending = bDescending;
    m_bOrderOutdated = TRUE;
    SetDirty(TRUE, FALSE);
}

void CQelPTagCloud::SetFontSteps(int nSteps) {
    m_nFontSteps = nSteps;
    RebuildFormats();
    m_bStepsOutdated = TRUE;
}

void CQelPTagCloud::SetFontSizeStep(double dblStep) {
    m_dblFontSizeStep = dblStep;
    RebuildFormats();
}

void CQelPTagCloud::SetTextFormat(const CQelPTextFormat& tf) {
    m_tfBase.CopyFrom(tf);
    RebuildFormats();
}

// Format i of N has the size (i - N div 2) * d + c, c the base size and d the
// step or, automatically, c / N. Fewer than one step still makes one format,
// so that every label has a format to be drawn with.
void CQelPTagCloud::RebuildFormats() {
    DeleteFormats();
    const int n = std::max(1, m_nFontSteps);
    const double c = m_tfBase.GetFontSize();
    double d = m_dblFontSizeStep;
    if (d == 0.0)
        d = c / n;
    else if (c < 0.0)
        d = -d;
    for (int i = 0; i < n; i++) {
        CQelPTextFormat* p = new CQelPTextFormat;
        p->Create(m_tfBase.GetFontFamily(), (FLOAT)((i - n / 2) * d + c), m_tfBase.GetFontWeight(),
                  m_tfBase.GetFontStyle(), m_tfBase.GetFontLocale());
        p->SetTextAlignment(m_tfBase.GetTextAlignment());
        p->SetTextVerticalAlignment(m_tfBase.GetTextVerticalAlignment());
        p->SetUnderline(m_tfBase.IsUnderline());
        p->SetStrikethrough(m_tfBase.IsStrikethrough());
        m_arFormats.Add(p);
    }
    SetDirty(TRUE, FALSE);
}

const CQelPTextFormat& CQelPTagCloud::GetStepFormat(int nStep) const {
    const int nLast = (int)m_arFormats.GetSize() - 1;
    return *m_arFormats[std::min(std::max(nStep, 0), nLast)];
}

// With N steps of width w = (max - min) / N, a value's step is the integer
// part of (value - min) / w, the largest value landing in the last step; when
// every value is equal (w = 0) the step is 1. The result is kept within the
// formats that exist.
void CQelPTagCloud::ComputeSteps() {
    if (m_dblMinValue == kUnsetMin || m_dblMaxValue == kUnsetMax) {
        for (POSITION pos = m_lstElements.GetHeadPosition(); pos != NULL;) {
            const CQelPTagCloudElement* p = m_lstElements.GetNext(pos);
            m_dblMinValue = std::min(m_dblMinValue, p->m_dblValue);
            m_dblMaxValue = std::max(m_dblMaxValue, p->m_dblValue);
        }
    }
    const int n = std::max(1, m_nFontSteps);
    const int nLast = (int)m_arFormats.GetSize() - 1;
    const double w = (m_dblMaxValue - m_dblMinValue) / n;
    for (POSITION pos = m_lstElements.GetHeadPosition(); pos != NULL;) {
        CQelPTagCloudElement* p = m_lstElements.GetNext(pos);
        int nStep = 1;
        if (w != 0.0) nStep = std::min(n - 1, (int)((p->m_dblValue - m_dblMinValue) / w));
        p->m_nStep = std::min(std::max(nStep, 0), nLast);
    }
    m_bStepsOutdated = FALSE;
}

void CQelPTagCloud::SetHorzMargin(double dblMargin) {
    m_dblMarginHorz = m_dblMarginHorzUnscaled = dblMargin;
    SetDirty(TRUE, FALSE);
}

void CQelPTagCloud::SetVertMargin(double dblMargin) {
    m_dblMarginVert = m_dblMarginVertUnscaled = dblMargin;
    SetDirty(TRUE, FALSE);
}

void CQelPTagCloud::SetFillBrush(const CQelPBrush& br) {
    m_brFill = br;
    Redraw();
}

void CQelPTagCloud::SetTextColor(const CQelPColor& clr) {
    m_clrText = clr;
    Redraw();
}

void CQelPTagCloud::SetRect(const CQelPRect& rect, BOOL bRedraw) {
    SetDirty(TRUE, FALSE);
    CQelPBaseVisualObject::SetRect(rect, bRedraw);
}

// Rows like the words of a paragraph: each label takes its text size plus an
// inset on every side; a row closes when the next label would pass the right
// limit (the first label of a row always stays), and a label that would reach
// below the object gets an empty rectangle.
void CQelPTagCloud::RecalcLayout(CQelPGraphicsManager* pGM) {
    if (m_lstElements.IsEmpty() || pGM == NULL) return;
    if (m_bOrderOutdated) {
        m_lstDisplay.RemoveAll();
        for (POSITION pos = m_lstElements.GetHeadPosition(); pos != NULL;) InsertSorted(m_lstElements.GetNext(pos));
        m_bOrderOutdated = FALSE;
    }
    if (m_bStepsOutdated) ComputeSteps();

    const double px = m_dblMarginHorz, py = m_dblMarginVert;
    const double xStart = m_rect.left + px, xLimit = m_rect.right - px;
    double x = xStart, y = m_rect.top + py, rowHeight = 0.0;
    CArray<CQelPTagCloudElement*, CQelPTagCloudElement*> arRow;
    auto closeRow = [&]() {
        for (INT_PTR i = 0; i < arRow.GetSize(); i++) {
            CQelPRect& r = arRow[i]->m_rect;
            if (!r.IsRectEmpty()) r.bottom = r.top + rowHeight;
        }
        arRow.RemoveAll();
        y += rowHeight;
        x = xStart;
        rowHeight = 0.0;
    };
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL;) {
        CQelPTagCloudElement* p = m_lstDisplay.GetNext(pos);
        const CQelPSize size = pGM->GetTextSize(p->m_strLabel, GetStepFormat(p->m_nStep));
        p->m_dblTextHeight = size.height;
        const double cx = size.width + 2.0 * px, cy = size.height + 2.0 * py;
        if (rowHeight > 0.0 && x + cx > xLimit) closeRow();
        if (y + cy > m_rect.bottom)
            p->m_rect.SetRectEmpty();
        else
            p->m_rect = CQelPRect(x, y, x + cx, y + cy);
        rowHeight = std::max(rowHeight, cy);
        x += cx;
        arRow.Add(p);
    }
    closeRow();
}

void CQelPTagCloud::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (pGM == NULL) return;
    if (m_bIsDirty) {
        RecalcLayout(pGM);
        m_bIsDirty = FALSE;
    }
    if ((dwFlags & 2) == 0) return;
    pGM->FillRectangle(m_rect, m_brFill);
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL;) {
        CQelPTagCloudElement* p = m_lstDisplay.GetNext(pos);
        if (!Overlaps(p->m_rect, rectClip)) continue;
        p->OnDraw(this, pGM, GetStepFormat(p->m_nStep), p == m_pPressed, p == m_pHot);
    }
}

CQelPTagCloudElement* CQelPTagCloud::HitTestElement(const CQelPPoint& pt) const {
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL;) {
        CQelPTagCloudElement* p = m_lstDisplay.GetNext(pos);
        if (!p->m_rect.IsRectEmpty() && p->m_rect.PtInRect(pt)) return p;
    }
    return NULL;
}

void CQelPTagCloud::RepaintElement(const CQelPTagCloudElement* pElement) const {
    if (pElement != NULL) RepaintNow(m_pWndOwner, pElement->m_rect);
}

BOOL CQelPTagCloud::IsPopupMenuShown() { return QelActivePopupMenu != NULL; }

BOOL CQelPTagCloud::OnMouseDown(int nButton, const CQelPPoint& pt) {
    if (IsPopupMenuShown()) return FALSE;
    if (nButton == 0) m_pPressed = HitTestElement(pt);
    return FALSE;
}

void CQelPTagCloud::OnMouseMove(const CQelPPoint& pt) {
    if (IsPopupMenuShown()) return;
    CQelPTagCloudElement* pHot = HitTestElement(pt);
    if (pHot == m_pHot) return;
    CQelPTagCloudElement* pOld = m_pHot;
    m_pHot = pHot;
    RepaintElement(pOld);
    RepaintElement(m_pHot);
}

// Hot and pressed are cleared before the clicked label is repainted, so it is
// drawn plain: drawn highlighted, it would stay so when the next move is
// already off the label, since that move changes no hot label.
void CQelPTagCloud::OnMouseUp(int nButton, const CQelPPoint& pt) {
    if (nButton != 0) return;
    CQelPTagCloudElement* pClicked = m_pHot != NULL && m_pHot == m_pPressed ? m_pHot : NULL;
    m_pHot = m_pPressed = NULL;
    if (pClicked != NULL) {
        RepaintElement(pClicked);
        NotifyClick(pClicked);
    }
}

void CQelPTagCloud::OnMouseLeave() {
    CQelPTagCloudElement* pOld = m_pHot;
    m_pHot = NULL;
    RepaintElement(pOld);
}

void CQelPTagCloud::OnCancelMode() { OnMouseLeave(); }

BOOL CQelPTagCloud::OnSetMouseCursor(const CQelPPoint& pt) {
    if (!IsPopupMenuShown() && HitTestElement(pt) != NULL) {
        ::SetCursor(g_QelGlobalData.GetHandCursor());
        return TRUE;
    }
    return CQelPBaseVisualObject::OnSetMouseCursor(pt);
}

BOOL CQelPTagCloud::OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) {
    if (IsPopupMenuShown()) return FALSE;
    const CQelPTagCloudElement* p = HitTestElement(pt);
    if (p == NULL) return FALSE;
    strToolTip.Format(L"%s: %lf", (LPCWSTR)p->m_strLabel, p->m_dblValue);
    return TRUE;
}

void CQelPTagCloud::NotifyClick(CQelPTagCloudElement* pElement) {
    HWND hwndTarget = NotifyTarget(m_pWndOwner);
    if (hwndTarget == NULL) return;
    ::PostMessage(hwndTarget, QelM_ON_CLICK_TAG_CLOUD, (WPARAM)GetID(), (LPARAM)pElement);
}

// The arrows move through the display order and wrap at both ends; End and
// Home jump to the ends.
BOOL CQelPTagCloud::OnKeyboardDown(UINT nChar, UINT, UINT) {
    if (m_lstDisplay.IsEmpty()) return FALSE;
    if (nChar == VK_RETURN || nChar == VK_SPACE) {
        if (m_pFocused == NULL) return FALSE;
        NotifyClick(m_pFocused);
        return TRUE;
    }
    POSITION posFocused = m_pFocused != NULL ? m_lstDisplay.Find(m_pFocused) : NULL;
    CQelPTagCloudElement* pTarget = NULL;
    switch (nChar) {
    case VK_LEFT:
    case VK_UP:
        if (posFocused != NULL) m_lstDisplay.GetPrev(posFocused);
        pTarget = posFocused != NULL ? m_lstDisplay.GetAt(posFocused) : m_lstDisplay.GetTail();
        break;
    case VK_RIGHT:
    case VK_DOWN:
        if (posFocused != NULL) m_lstDisplay.GetNext(posFocused);
        pTarget = posFocused != NULL ? m_lstDisplay.GetAt(posFocused) : m_lstDisplay.GetHead();
        break;
    case VK_END: pTarget = m_lstDisplay.GetTail(); break;
    case VK_HOME: pTarget = m_lstDisplay.GetHead(); break;
    default: return FALSE;
    }
    if (pTarget == m_pFocused) return FALSE;
    CQelPTagCloudElement* pOld = m_pFocused;
    m_pFocused = pTarget;
    RepaintElement(pOld);
    RepaintElement(m_pFocused);
    return TRUE;
}

void CQelPTagCloud::OnScaleRatioChanged(const CQelPSize&) {
    m_tfBase.Scale(m_sizeScaleRatio.height);
    RebuildFormats();
    m_dblMarginHorz = m_dblMarginHorzUnscaled * m_sizeScaleRatio.width;
    m_dblMarginVert = m_dblMarginVertUnscaled * m_sizeScaleRatio.height;
    SetDirty(TRUE, FALSE);
}

// --- accessibility ------------------------------------------------------------

CQelPTagCloudElement* CQelPTagCloud::GetAccChild(const VARIANT& varChild) const {
    if (varChild.vt != VT_I4 || varChild.lVal <= 0) return NULL;
    return GetDisplayedAt(varChild.lVal - 1);
}

static BOOL IsSelfChild(const VARIANT& v) { return v.vt == VT_I4 && v.lVal == CHILDID_SELF; }

HRESULT CQelPTagCloud::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = (long)m_lstDisplay.GetCount();
    return S_OK;
}

HRESULT CQelPTagCloud::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    *pszName = NULL;
    if (IsSelfChild(varChild)) {
        CString str = m_strName;
        if (str.IsEmpty() && IsLive(m_pWndOwner)) m_pWndOwner->GetWindowText(str);
        if (str.IsEmpty()) str = L"Tag Cloud";
        *pszName = str.AllocSysString();
        return S_OK;
    }
    const CQelPTagCloudElement* p = GetAccChild(varChild);
    if (p == NULL) return S_FALSE;
    *pszName = p->m_strLabel.AllocSysString();
    return S_OK;
}

HRESULT CQelPTagCloud::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    *pszValue = NULL;
    const CQelPTagCloudElement* p = GetAccChild(varChild);
    if (p == NULL) return S_FALSE;
    CString str;
    str.Format(L"%f", p->m_dblValue);
    *pszValue = str.AllocSysString();
    return S_OK;
}

HRESULT CQelPTagCloud::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    ::VariantInit(pvarRole);
    if (!IsSelfChild(varChild) && GetAccChild(varChild) == NULL) return S_FALSE;
    pvarRole->vt = VT_I4;
    pvarRole->lVal = IsSelfChild(varChild) ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM;
    return S_OK;
}

HRESULT CQelPTagCloud::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    ::VariantInit(pvarState);
    if (!IsSelfChild(varChild) && GetAccChild(varChild) == NULL) return S_FALSE;
    pvarState->vt = VT_I4;
    pvarState->lVal = 0;
    if (!IsSelfChild(varChild)) {
        pvarState->lVal = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
        if (m_bIsSelected) pvarState->lVal |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    }
    return S_OK;
}

HRESULT CQelPTagCloud::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction == NULL) return E_INVALIDARG;
    *pszDefaultAction = NULL;
    if (GetAccChild(varChild) == NULL) return S_FALSE;
    *pszDefaultAction = ::SysAllocString(L"Open");
    return S_OK;
}

HRESULT CQelPTagCloud::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    if (!IsLive(m_pWndOwner)) return S_FALSE;
    CRect rect;
    if (IsSelfChild(varChild)) {
        ::GetWindowRect(m_pWndOwner->GetSafeHwnd(), &rect);
    } else {
        const CQelPTagCloudElement* p = GetAccChild(varChild);
        if (p == NULL) return S_FALSE;
        rect = (CRect)p->m_rect;
        m_pWndOwner->ClientToScreen(&rect);
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CQelPTagCloud::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    if (!IsLive(m_pWndOwner)) return S_OK;
    POINT pt = {xLeft, yTop};
    ::ScreenToClient(m_pWndOwner->GetSafeHwnd(), &pt);
    const CQelPTagCloudElement* pHit = HitTestElement(CQelPPoint(pt.x, pt.y));
    if (pHit == NULL) return S_OK;
    int n = 1;
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL; n++) {
        if (m_lstDisplay.GetNext(pos) == pHit) {
            pvarChild->lVal = n;
            break;
        }
    }
    return S_OK;
}

HRESULT CQelPTagCloud::accDoDefaultAction(VARIANT varChild) {
    CQelPTagCloudElement* p = GetAccChild(varChild);
    if (p == NULL) return S_FALSE;
    NotifyClick(p);
    return S_OK;
}
