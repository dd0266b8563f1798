#include <windows.h>

#include <algorithm>

#include "CQelPTreeMap.h"
#include "QelDesignerObjects.h"
#include "QelRegisteredMessages.h"

using namespace QelDesignerObjects;

IMPLEMENT_DYNAMIC(CQelPBaseTreeMapNode, CObject)
IMPLEMENT_DYNAMIC(CQelPTreeMapNode, CQelPBaseTreeMapNode)
IMPLEMENT_DYNAMIC(CQelPTreeMapGroup, CQelPBaseTreeMapNode)
IMPLEMENT_DYNAMIC(CQelPTreeMap, CQelPBaseVisualObject)

namespace {

// The default caption format: the regular font, centred both ways, unclipped.
void MakeDefaultFormat(CQelPTextFormat& tf) {
    tf.CreateFromLogFont(RegularLogFont());
    tf.SetTextAlignment(2);
    tf.SetTextVerticalAlignment(2);
    tf.SetClipText(FALSE);
}

// Empties the rectangles of a node and, for a group, of its caption and its
// whole subtree: a node that gets no area keeps nothing of an earlier pass.
void ClearLayout(CQelPBaseTreeMapNode* pNode);

}  // namespace

// ---------------------------------------------------------------------------
// CQelPBaseTreeMapNode

CQelPBaseTreeMapNode::CQelPBaseTreeMapNode()
    : m_dblValue(0.0), m_pParent(NULL), m_pOwner(NULL), m_dblMarginHorz(-1.0), m_dblMarginVert(-1.0) {}

CQelPBaseTreeMapNode* CQelPBaseTreeMapNode::HitTest(const CQelPPoint& pt) {
    return !m_rect.IsRectEmpty() && m_rect.PtInRect(pt) ? this : NULL;
}

void CQelPBaseTreeMapNode::DrawTextWithShadow(CQelPGraphicsManager* pGM, const CString& strText, const CQelPRect& rect,
                                              const CQelPBrush& br, const CQelPTextFormat& tf) {
    if (strText.IsEmpty()) return;
    if (!tf.IsClipText() && !tf.IsDrawEllipsis()) {
        const CQelPSize size = pGM->GetTextSize(strText, tf);
        if (size.width > rect.Width() || size.height > rect.Height()) return;
    }
    const CQelPRect rectShadow(rect.left + 1.0, rect.top + 1.0, rect.right + 1.0, rect.bottom + 1.0);
    pGM->DrawText(strText, rectShadow, tf, CQelPBrush(CQelPColor(0.0, 0.0, 0.0, 1.0)));
    pGM->DrawText(strText, rect, tf, br);
}

// ---------------------------------------------------------------------------
// CQelPTreeMapNode

CQelPTreeMapNode::CQelPTreeMapNode(double dblValue, const CString& strLabel) {
    m_dblValue = dblValue;
    m_strLabel = strLabel;
}

// The cell, its label, and a separator along every edge that is not also an
// edge of the parent.
void CQelPTreeMapNode::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, const CQelPBrush& brSeparator) {
    if (m_rect.IsRectEmpty() || !Overlaps(m_rect, rectClip)) return;
    pGM->FillRectangle(m_rect, m_brFill);
    if (m_pParent == NULL) return;
    DrawTextWithShadow(pGM, m_strLabel, m_rect, m_pParent->GetCaptionTextBrush(), m_pParent->GetTextFormat());
    const CQelPRect& p = m_pParent->GetRect();
    const CQelPRect& r = m_rect;
    if (r.top != p.top) pGM->DrawLine(r.left, r.top, r.right, r.top, brSeparator, 1.0);
    if (r.bottom != p.bottom) pGM->DrawLine(r.left, r.bottom + 1.0, r.right, r.bottom + 1.0, brSeparator, 1.0);
    if (r.left != p.left) pGM->DrawLine(r.left, r.top, r.left, r.bottom, brSeparator, 1.0);
    if (r.right != p.right) pGM->DrawLine(r.right + 1.0, r.top, r.right + 1.0, r.bottom, brSeparator, 1.0);
}

// ---------------------------------------------------------------------------
// CQelPTreeMapGroup

CQelPTreeMapGroup::CQelPTreeMapGroup() : m_bIsRoot(FALSE) {}

CQelPTreeMapGroup::CQelPTreeMapGroup(const CQelPBrush& brFill, const CString& strLabel,
                                     const CQelPColor& clrCaptionText, const CQelPTextFormat* pTextFormat,
                                     int /*nReserved*/)
    : m_brCaptionText(clrCaptionText), m_brCaption(brFill.GetColor()), m_bIsRoot(FALSE) {
    m_brCaption.MakeDarker(0.1);
    m_brFill = brFill;
    m_strLabel = strLabel;
    SetTextFormat(pTextFormat);
}

CQelPTreeMapGroup::~CQelPTreeMapGroup() { RemoveAll(); }

void CQelPTreeMapGroup::RemoveAll() {
    for (INT_PTR i = 0; i < m_arChildren.GetSize(); i++) delete m_arChildren[i];
    m_arChildren.RemoveAll();
    m_dblValue = 0.0;
}

CQelPBaseTreeMapNode* CQelPTreeMapGroup::GetChild(int nIndex) const {
    return nIndex >= 0 && nIndex < m_arChildren.GetSize() ? m_arChildren[nIndex] : NULL;
}

void CQelPTreeMapGroup::SetTextFormat(const CQelPTextFormat* pTextFormat) {
    if (pTextFormat != NULL)
        m_tf.CopyFrom(*pTextFormat);
    else
        MakeDefaultFormat(m_tf);
}

int CQelPTreeMapGroup::GetDepth() const {
    int n = 0;
    for (const CQelPTreeMapGroup* p = m_pParent; p != NULL; p = p->m_pParent) n++;
    return n;
}

// Children stay in descending order of value (a new one goes before the first
// child of a smaller or equal value) and, below the root, take paler copies
// of the group's colour in that order.
void CQelPTreeMapGroup::AddChild(CQelPBaseTreeMapNode* pNode) {
    if (pNode == NULL) return;
    INT_PTR nAt = m_arChildren.GetSize();
    for (INT_PTR i = 0; i < m_arChildren.GetSize(); i++) {
        if (m_arChildren[i]->m_dblValue <= pNode->m_dblValue) {
            nAt = i;
            break;
        }
    }
    m_arChildren.InsertAt(nAt, pNode);
    pNode->m_pParent = this;
    m_dblValue += std::max(pNode->m_dblValue, 0.0);
    RecolorChildren();
}

void CQelPTreeMapGroup::RecolorChildren() {
    if (m_bIsRoot) return;
    const INT_PTR n = m_arChildren.GetSize();
    for (INT_PTR i = 0; i < n; i++) {
        CQelPBrush br(m_brFill);
        br.MakeLighter(0.8 * (double)i / (double)n);
        m_arChildren[i]->m_brFill = br;
    }
}

double CQelPTreeMapGroup::GetSum(int nFirst, int nLast) const {
    double dblSum = 0.0;
    for (int i = std::max(nFirst, 0); i <= nLast && i < m_arChildren.GetSize(); i++)
        dblSum += std::max(m_arChildren[i]->m_dblValue, 0.0);
    return dblSum;
}

// The rectangle narrowed by the group's margins, or by those of the nearest
// ancestor that has margins when the group's are both -1.
void CQelPTreeMapGroup::SetRect(const CQelPRect& rect) {
    const CQelPBaseTreeMapNode* pWith = this;
    while (pWith != NULL && pWith->m_dblMarginHorz == -1.0 && pWith->m_dblMarginVert == -1.0) pWith = pWith->m_pParent;
    m_rect = rect;
    if (pWith == NULL) return;
    m_rect.left += pWith->m_dblMarginHorz;
    m_rect.right -= pWith->m_dblMarginHorz;
    m_rect.top += pWith->m_dblMarginVert;
    m_rect.bottom -= pWith->m_dblMarginVert;
}

CQelPBaseTreeMapNode* CQelPTreeMapGroup::HitTest(const CQelPPoint& pt) {
    if (CQelPBaseTreeMapNode::HitTest(pt) == NULL) return NULL;
    for (INT_PTR i = 0; i < m_arChildren.GetSize(); i++) {
        CQelPBaseTreeMapNode* p = m_arChildren[i]->HitTest(pt);
        if (p != NULL) return p;
    }
    return this;
}

int CQelPTreeMapGroup::GetLayoutType() const {
    const CQelPTreeMapGroup* pRoot = this;
    while (pRoot->m_pParent != NULL) pRoot = pRoot->m_pParent;
    return pRoot->m_pOwner != NULL ? pRoot->m_pOwner->GetLayoutType() : 1;
}

void CQelPTreeMapGroup::RecalcLayout(CQelPGraphicsManager* pGM) {
    m_rectCaption.SetRectEmpty();
    if (m_arChildren.GetSize() == 0 || m_rect.IsRectEmpty()) return;
    CQelPRect rectContent = m_rect;
    if (!m_strLabel.IsEmpty()) {
        const double h = pGM->GetTextSize(m_strLabel, m_tf).height;
        m_rectCaption = CQelPRect(m_rect.left, m_rect.top, m_rect.right, m_rect.top + h + 10.0);
        rectContent.top = m_rectCaption.bottom;
    }
    const int nLast = (int)m_arChildren.GetSize() - 1;
    if (GetLayoutType() == 0)
        LayoutSlice(pGM, 0, nLast, rectContent, GetDepth() % 2 == 0);
    else
        LayoutSplit(pGM, 0, nLast, rectContent);
}

void CQelPTreeMapGroup::PlaceChild(CQelPGraphicsManager* pGM, CQelPBaseTreeMapNode* pChild, const CQelPRect& rect) {
    if (rect.IsRectEmpty()) {
        ClearLayout(pChild);
        return;
    }
    pChild->SetRect(rect);
    pChild->RecalcLayout(pGM);
}

// Slices across the rectangle in proportion to the values; children without a
// positive value (and every child of a range whose sum is 0) get no area.
void CQelPTreeMapGroup::LayoutSlice(CQelPGraphicsManager* pGM, int nFirst, int nLast, const CQelPRect& rect,
                                    BOOL bHorizontal) {
    const double dblSum = GetSum(nFirst, nLast);
    double dblCursor = bHorizontal ? rect.left : rect.top;
    for (int i = nFirst; i <= nLast; i++) {
        CQelPBaseTreeMapNode* pChild = m_arChildren[i];
        if (pChild->m_dblValue <= 0.0 || dblSum <= 0.0) {
            ClearLayout(pChild);
            continue;
        }
        CQelPRect r = rect;
        if (bHorizontal) {
            r.left = dblCursor;
            r.right = dblCursor + rect.Width() * pChild->m_dblValue / dblSum;
            dblCursor = r.right;
        } else {
            r.top = dblCursor;
            r.bottom = dblCursor + rect.Height() * pChild->m_dblValue / dblSum;
            dblCursor = r.bottom;
        }
        PlaceChild(pGM, pChild, r);
    }
}

// Splits the range after the first child at which the running sum reaches
// half the range's weight, across the longer side, one unit apart, and lays
// out both parts the same way; two children or fewer are sliced.
void CQelPTreeMapGroup::LayoutSplit(CQelPGraphicsManager* pGM, int nFirst, int nLast, const CQelPRect& rect) {
    if (nLast - nFirst <= 1) {
        LayoutSlice(pGM, nFirst, nLast, rect, rect.Width() > rect.Height());
        return;
    }
    const double dblSum = GetSum(nFirst, nLast);
    if (dblSum <= 0.0) {
        for (int i = nFirst; i <= nLast; i++) ClearLayout(m_arChildren[i]);
        return;
    }
    double dblRun = 0.0;
    int nSplit = nFirst;
    for (; nSplit <= nLast; nSplit++) {
        dblRun += std::max(m_arChildren[nSplit]->m_dblValue, 0.0);
        if (dblRun >= dblSum / 2.0) break;
    }
    // The children are in descending order, so the split falls before the
    // last child; a part of its own is kept for it whatever rounding does.
    if (nSplit >= nLast) {
        nSplit = nLast - 1;
        dblRun = GetSum(nFirst, nSplit);
    }
    CQelPRect rectFirst = rect, rectSecond = rect;
    if (rect.Width() > rect.Height()) {
        rectFirst.right = rect.left + rect.Width() * dblRun / dblSum;
        rectSecond.left = rectFirst.right + 1.0;
    } else {
        rectFirst.bottom = rect.top + rect.Height() * dblRun / dblSum;
        rectSecond.top = rectFirst.bottom + 1.0;
    }
    LayoutSplit(pGM, nFirst, nSplit, rectFirst);
    LayoutSplit(pGM, nSplit + 1, nLast, rectSecond);
}

void CQelPTreeMapGroup::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, const CQelPBrush& brSeparator) {
    if (m_rect.IsRectEmpty() || !Overlaps(m_rect, rectClip)) return;
    if (!m_rectCaption.IsRectEmpty()) {
        pGM->FillRectangle(m_rectCaption, GetCaptionBrush());
        DrawTextWithShadow(pGM, m_strLabel, m_rectCaption, m_brCaptionText, m_tf);
    }
    for (INT_PTR i = 0; i < m_arChildren.GetSize(); i++) m_arChildren[i]->OnDraw(pGM, rectClip, brSeparator);
}

void CQelPTreeMapGroup::OnScaleRatioChanged(double dblRatio) {
    for (INT_PTR i = 0; i < m_arChildren.GetSize(); i++) m_arChildren[i]->OnScaleRatioChanged(dblRatio);
    m_tf.Scale(dblRatio);
}

namespace {

void ClearLayout(CQelPBaseTreeMapNode* pNode) {
    // Past a group's own SetRect, which would narrow the empty rectangle by
    // its margins into a reversed one.
    pNode->CQelPBaseTreeMapNode::SetRect(CQelPRect());
    CQelPTreeMapGroup* pGroup = DYNAMIC_DOWNCAST(CQelPTreeMapGroup, pNode);
    if (pGroup == NULL) return;
    pGroup->RecalcLayout(NULL);  // with an empty rectangle: only the caption is emptied
    for (int i = 0; i < pGroup->GetChildCount(); i++) ClearLayout(pGroup->GetChild(i));
}

}  // namespace

// ---------------------------------------------------------------------------
// CQelPTreeMap

CQelPTreeMap::CQelPTreeMap(CQelPVisualContainer* pContainer)
    : CQelPBaseVisualObject(pContainer),
      m_brFill(CQelPColor(RGB(169, 169, 169)), 1.0),
      m_nLayoutType(1),
      m_pPressed(NULL) {
    m_root.m_bIsRoot = TRUE;
    m_root.m_pOwner = this;
    m_root.SetMargins(1.0, 1.0);
}

CQelPTreeMap::~CQelPTreeMap() {}

void CQelPTreeMap::AddNode(CQelPBaseTreeMapNode* pNode) {
    m_root.AddChild(pNode);
    SetDirty(TRUE, FALSE);
}

void CQelPTreeMap::SetFillBrush(const CQelPBrush& br) {
    m_brFill = br;
    Redraw();
}

void CQelPTreeMap::SetGroupMargin(const CQelPSize& size) {
    m_root.SetMargins(std::max(0.0, size.width), std::max(0.0, size.height));
    SetDirty(TRUE, FALSE);
    Redraw();
}

void CQelPTreeMap::SetLayoutType(int nType) {
    m_nLayoutType = nType;
    SetDirty(TRUE, FALSE);
    Redraw();
}

CQelPBaseTreeMapNode* CQelPTreeMap::HitTestNode(const CQelPPoint& pt) {
    CQelPBaseTreeMapNode* p = m_root.HitTest(pt);
    return p == &m_root ? NULL : p;
}

void CQelPTreeMap::SetRect(const CQelPRect& rect, BOOL bRedraw) {
    m_root.SetRect(rect);
    SetDirty(TRUE, FALSE);
    CQelPBaseVisualObject::SetRect(rect, bRedraw);
}

void CQelPTreeMap::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (pGM == NULL) return;
    if (m_bIsDirty) {
        m_root.RecalcLayout(pGM);
        m_bIsDirty = FALSE;
    }
    if ((dwFlags & 1) == 0 || m_root.GetChildCount() == 0) return;
    pGM->FillRectangle(m_rect, m_brFill);
    m_root.OnDraw(pGM, rectClip.IsRectEmpty() ? m_rect : rectClip, m_brFill);
}

BOOL CQelPTreeMap::OnMouseDown(int nButton, const CQelPPoint& pt) {
    if (nButton == 0) m_pPressed = HitTestNode(pt);
    return FALSE;
}

// The release of any button forgets the press; only the left one can click.
void CQelPTreeMap::OnMouseUp(int nButton, const CQelPPoint& pt) {
    CQelPBaseTreeMapNode* pPressed = m_pPressed;
    m_pPressed = NULL;
    if (nButton == 0 && pPressed != NULL && pPressed == HitTestNode(pt)) NotifyNodeClick(pPressed);
}

void CQelPTreeMap::OnMouseLeave() { m_pPressed = NULL; }

void CQelPTreeMap::OnCancelMode() { m_pPressed = NULL; }

BOOL CQelPTreeMap::OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString&) {
    const CQelPBaseTreeMapNode* p = HitTestNode(pt);
    if (p == NULL) return FALSE;
    strToolTip.Format(L"%s: %f", (LPCWSTR)p->GetLabel(), p->GetValue());
    return TRUE;
}

void CQelPTreeMap::OnScaleRatioChanged(const CQelPSize&) {
    m_root.OnScaleRatioChanged(m_sizeScaleRatio.height);
    SetDirty(TRUE, FALSE);
}

void CQelPTreeMap::NotifyNodeClick(CQelPBaseTreeMapNode* pNode) {
    HWND hwndTarget = NotifyTarget(m_pWndOwner);
    if (hwndTarget == NULL) return;
    ::PostMessage(hwndTarget, QelM_ON_CLICK_TREEMAP_NODE, (WPARAM)GetID(), (LPARAM)pNode);
}
