#include <windows.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "CQelPDiagramVisualContainer.h"
#include "CQelPDiagramVisualObject.h"
#include "CQelPRoundedRect.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPDiagramTextDataObject, CQelPVisualDataObject)
IMPLEMENT_DYNCREATE(CQelPDiagramVisualObject, CQelPBaseVisualObject)

// --- text data --------------------------------------------------------------

CQelPDiagramTextDataObject::CQelPDiagramTextDataObject() : m_brText(CQelPColor(0.0, 0.0, 0.0, 1.0), 1.0) {}

CQelPDiagramTextDataObject::CQelPDiagramTextDataObject(const CString& strText, const CQelPColor& clrText)
    : m_strText(strText), m_brText(clrText, 1.0) {}

CQelPDiagramTextDataObject::CQelPDiagramTextDataObject(const CString& strText, const CQelPBrush& brText)
    : m_strText(strText), m_brText(brText) {}

CQelPDiagramTextDataObject::CQelPDiagramTextDataObject(const CQelPDiagramTextDataObject& src)
    : CQelPVisualDataObject(src.m_dblValue),
      m_strText(src.m_strText),
      m_brText(src.m_brText),
      m_textFormat(src.m_textFormat),
      m_sizeMeasured(src.m_sizeMeasured) {
    m_pParentVisual = src.m_pParentVisual;
}

CQelPDiagramTextDataObject::~CQelPDiagramTextDataObject() {}

// A copy that cannot be made is answered with NULL, not with an exception.
CQelPVisualDataObject* CQelPDiagramTextDataObject::CreateCopy() const {
    try {
        return new CQelPDiagramTextDataObject(*this);
    } catch (CMemoryException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {}
    return NULL;
}

void CQelPDiagramTextDataObject::CopyFrom(const CQelPVisualDataObject& srcBase) {
    CQelPVisualDataObject::CopyFrom(srcBase);
    m_pParentVisual = srcBase.GetParentVisual();
    const CQelPDiagramTextDataObject* pSrc = DYNAMIC_DOWNCAST(CQelPDiagramTextDataObject, (CObject*)&srcBase);
    if (pSrc == NULL) return;
    m_strText = pSrc->m_strText;
    m_brText = pSrc->m_brText;
    m_textFormat.CopyFrom(pSrc->m_textFormat);
    m_sizeMeasured = pSrc->m_sizeMeasured;
}

void CQelPDiagramTextDataObject::ApplyDefaultFont(CQelPTextFormat& format) {
    if (!format.GetFontFamily().IsEmpty()) return;
    LOGFONT lf = {};
    if (g_QelGlobalData.fontBold.GetSafeHandle() == NULL ||
        ::GetObject(g_QelGlobalData.fontBold.GetSafeHandle(), sizeof(lf), &lf) == 0)
        return;
    format.CreateFromLogFont(lf);
    format.SetTextAlignment(2);
    format.SetTextVerticalAlignment(2);
}

CQelPSize CQelPDiagramTextDataObject::GetTextSize(CQelPGraphicsManager* pGM, CQelPBaseVisualObject* pOwner) {
    if (pGM == NULL) return CQelPSize();
    ApplyDefaultFont(m_textFormat);
    if (!m_textFormat.IsWordWrap()) return pGM->GetTextSize(m_strText, m_textFormat);
    if (pOwner != NULL) {
        const double dblWidth = std::fabs(pOwner->GetRect().Width()) - 4.0 * pOwner->GetScaleRatio().width;
        if (dblWidth > 0.0) return pGM->GetTextSize(m_strText, m_textFormat, dblWidth);
    }
    CQelPTextFormat format(m_textFormat);
    format.SetWordWrap(FALSE);
    return pGM->GetTextSize(m_strText, format);
}

void CQelPDiagramTextDataObject::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPRect&) {
    if (pGM == NULL || rect.Width() == 0.0 || rect.Height() == 0.0 || m_strText.IsEmpty()) return;
    ApplyDefaultFont(m_textFormat);
    CQelPTextFormat format(m_textFormat);
    const CQelPSize size = pGM->GetTextSize(m_strText, format, format.IsWordWrap() ? std::fabs(rect.Width()) : 0.0);
    if (size.width > std::fabs(rect.Width()))
        format.SetTextAlignment(0);
    else if (size.height > std::fabs(rect.Height()))
        format.SetTextVerticalAlignment(0);
    format.SetClipText(TRUE);
    pGM->DrawText(m_strText, rect, format, m_brText);
}

void CQelPDiagramTextDataObject::MarkOwnerDirty(BOOL bRedraw) {
    if (m_pParentVisual == NULL) return;
    m_pParentVisual->SetDirty(TRUE, FALSE);
    if (bRedraw) m_pParentVisual->Redraw();
}

void CQelPDiagramTextDataObject::SetText(const CString& strText, BOOL bRedraw) {
    m_strText = strText;
    MarkOwnerDirty(bRedraw);
}

void CQelPDiagramTextDataObject::SetText(const CString& strText, const CQelPBrush& brText, BOOL bRedraw) {
    m_strText = strText;
    m_brText = brText;
    ApplyDefaultFont(m_textFormat);
    MarkOwnerDirty(bRedraw);
}

void CQelPDiagramTextDataObject::SetText(const CString& strText, const CQelPColor& clrText, BOOL bRedraw) {
    SetText(strText, CQelPBrush(clrText, 1.0), bRedraw);
}

void CQelPDiagramTextDataObject::SetTextFormat(const CQelPTextFormat& format) {
    m_textFormat.CopyFrom(format);
    MarkOwnerDirty(FALSE);
}

// --- item ---------------------------------------------------------------------

static const CQelPColor kItemGrey(0.4117647, 0.4117647, 0.4117647, 1.0);

CQelPDiagramVisualObject::CQelPDiagramVisualObject(CQelPVisualContainer* pContainer)
    : CQelPBaseVisualObject(NULL),
      m_mapConnectionPorts(10),
      m_lstEdges(10),
      m_nEditedText(-1),
      m_pWndInplace(NULL),
      m_brOutline(kItemGrey, 0.8),
      m_brFill(kItemGrey, 0.2),
      m_dblThickness(1.0) {
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

CQelPDiagramVisualObject::~CQelPDiagramVisualObject() {
    DestroyInplaceEdit();
    m_lstEdges.RemoveAll();
    m_mapConnectionPorts.RemoveAll();
}

CQelPDiagramVisualContainer* CQelPDiagramVisualObject::GetDiagramContainer() const {
    return DYNAMIC_DOWNCAST(CQelPDiagramVisualContainer, (CObject*)m_pContainer);
}

CQelPRect CQelPDiagramVisualObject::GetDocumentRect() const {
    return CQelPRect(m_rect.left - m_ptDrawOffset.x, m_rect.top - m_ptDrawOffset.y, m_rect.right - m_ptDrawOffset.x,
                     m_rect.bottom - m_ptDrawOffset.y);
}

BOOL CQelPDiagramVisualObject::IsAboveMinSize(const CQelPRect& rect) const {
    const CQelPSize sizeMin = GetMinSize();
    if (sizeMin.width == 0.0 || sizeMin.height == 0.0) return TRUE;
    return sizeMin.width <= std::fabs(rect.Width()) && sizeMin.height <= std::fabs(rect.Height());
}

void CQelPDiagramVisualObject::SetRect(const CQelPRect& rect, BOOL bRedraw) {
    const CQelPRect rectOld = m_rect;
    CQelPBaseVisualObject::SetRect(rect, FALSE);
    RecalcConnectionPorts();
    UpdateIncidentConnectors(FALSE);
    CQelPDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer != NULL) pContainer->OnItemPosSizeChanged(this, (CRect)rectOld);
    if (bRedraw) Redraw();
}

void CQelPDiagramVisualObject::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) {
    if (pGM == NULL || (dwFlags & 1) == 0) return;
    const CQelPRoundedRect rr(m_rect, 5.0, 5.0);
    pGM->FillRoundedRectangle(rr, m_brFill);
    pGM->DrawRoundedRectangle(rr, m_brOutline, m_dblThickness * GetScaleRatioMid(), &m_strokeStyle);
}

CQelPBaseVisualObject* CQelPDiagramVisualObject::CreateCopy() const {
    CRuntimeClass* pClass = GetRuntimeClass();
    CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
    CQelPDiagramVisualObject* pCopy = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, pObject);
    if (pCopy == NULL) {
        delete pObject;
        return NULL;
    }
    pCopy->CopyFrom(*this);
    return pCopy;
}

void CQelPDiagramVisualObject::CopyFrom(const CQelPBaseVisualObject& srcBase) {
    CQelPBaseVisualObject::CopyFrom(srcBase);
    const CQelPDiagramVisualObject* pSrc = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, (CObject*)&srcBase);
    if (pSrc == NULL) return;
    m_brOutline = pSrc->m_brOutline;
    m_brFill = pSrc->m_brFill;
    m_brShadow = pSrc->m_brShadow;
    m_dblThickness = pSrc->m_dblThickness;
    m_strokeStyle.CopyFrom(pSrc->m_strokeStyle);
    m_strCustomName = pSrc->m_strCustomName;
    m_strCustomProps = pSrc->m_strCustomProps;
}

void CQelPDiagramVisualObject::GetCustomProperties(CString& strName, CString& strProps) const {
    strName = m_strCustomName;
    strProps = m_strCustomProps;
}

void CQelPDiagramVisualObject::SetCustomProperties(const CString& strName, const CString& strProps) {
    m_strCustomName = strName;
    m_strCustomProps = strProps;
}

void CQelPDiagramVisualObject::OnMouseMove(const CQelPPoint& pt) {
    if (m_pWndInplace != NULL && m_pWndInplace->GetSafeHwnd() != NULL && m_pWndOwner != NULL &&
        m_pWndOwner->GetSafeHwnd() != NULL) {
        CRect rect;
        ::GetWindowRect(m_pWndInplace->GetSafeHwnd(), &rect);
        ::MapWindowPoints(NULL, m_pWndOwner->GetSafeHwnd(), (POINT*)&rect, 2);
        if (m_pContainer != NULL) {
            const CQelPRect& rc = m_pContainer->GetRect();
            rect.OffsetRect(-(int)rc.left, -(int)rc.top);
        }
        if (rect.PtInRect(CPoint((int)pt.x, (int)pt.y))) {
            ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
            return;
        }
    }
    OnSetMouseCursor(pt);
}

void CQelPDiagramVisualObject::OnScaleRatioChanged(const CQelPSize&) {
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++) {
        CQelPDiagramTextDataObject* pText = DYNAMIC_DOWNCAST(CQelPDiagramTextDataObject, m_arData[i]);
        if (pText != NULL) pText->GetTextFormat().Scale(m_sizeScaleRatio.height);
    }
}

void CQelPDiagramVisualObject::RecalcConnectionPorts() {
    if (!IsAboveMinSize(m_rect)) return;
    const CQelPRect r = GetDocumentRect();
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    m_mapConnectionPorts.SetAt(1, CQelPPoint(cx, cy));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_TOPLEFT, CQelPPoint(r.left, r.top));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_BOTTOMRIGHT, CQelPPoint(r.right, r.bottom));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_TOPRIGHT, CQelPPoint(r.right, r.top));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_BOTTOMLEFT, CQelPPoint(r.left, r.bottom));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_LEFT, CQelPPoint(r.left, cy));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_RIGHT, CQelPPoint(r.right, cy));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_TOP, CQelPPoint(cx, r.top));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_BOTTOM, CQelPPoint(cx, r.bottom));
}

UINT CQelPDiagramVisualObject::HitTestConnectionPort(const CQelPPoint& pt) {
    for (POSITION pos = m_mapConnectionPorts.GetStartPosition(); pos != NULL;) {
        UINT nPort = 0;
        CQelPPoint ptPort;
        m_mapConnectionPorts.GetNextAssoc(pos, nPort, ptPort);
        if (GetSizingHandleRect(ptPort).PtInRect(pt)) return nPort;
    }
    return Normalized(m_rect).PtInRect(pt) ? 1 : 0;
}

void CQelPDiagramVisualObject::OnDrawConnectionMarkers(CQelPGraphicsManager* pGM, const CQelPBrush&,
                                                       const CQelPBrush&) {
    CQelPDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pGM == NULL || pContainer == NULL) return;
    for (POSITION pos = m_mapConnectionPorts.GetStartPosition(); pos != NULL;) {
        UINT nPort = 0;
        CQelPPoint ptPort;
        m_mapConnectionPorts.GetNextAssoc(pos, nPort, ptPort);
        if (nPort == 1) continue;
        for (POSITION posEdge = m_lstEdges.GetHeadPosition(); posEdge != NULL;) {
            const IncidentEdge& edge = m_lstEdges.GetNext(posEdge);
            if (edge.nPort != nPort) continue;
            CQelPDiagramVisualObject* pConnector =
                DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, pContainer->FindItem(edge.idConnector));
            if (pConnector != NULL && !pConnector->IsSelected()) {
                CQelPRect r = GetSizingHandleRect(ptPort);
                r = CQelPRect(r.left - m_ptScrollOffset.x, r.top - m_ptScrollOffset.y, r.right - m_ptScrollOffset.x,
                              r.bottom - m_ptScrollOffset.y);
                const CQelPEllipse e(r);
                pGM->FillEllipse(e, pConnector->GetOutlineBrush());
                pGM->DrawEllipse(e, pConnector->GetOutlineBrush(), 1.0);
            }
            break;
        }
    }
}

CQelPDiagramVisualObject::IncidentEdge CQelPDiagramVisualObject::AddIncidentEdge(
    UINT nPort, const CQelPDiagramItemID& idConnector) {
    for (POSITION pos = m_lstEdges.GetHeadPosition(); pos != NULL;) {
        IncidentEdge& edge = m_lstEdges.GetNext(pos);
        if (edge.nPort == nPort && edge.idConnector == idConnector) return edge;
    }
    IncidentEdge edge(nPort, idConnector);
    m_lstEdges.AddTail(edge);
    return edge;
}

void CQelPDiagramVisualObject::RemoveIncidentEdge(UINT nPort, const CQelPDiagramItemID& idConnector) {
    for (POSITION pos = m_lstEdges.GetHeadPosition(); pos != NULL;) {
        const POSITION posCur = pos;
        const IncidentEdge& edge = m_lstEdges.GetNext(pos);
        if (edge.nPort == nPort && edge.idConnector == idConnector) m_lstEdges.RemoveAt(posCur);
    }
}

void CQelPDiagramVisualObject::UpdateIncidentConnectors(BOOL bRedraw) {
    CQelPDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer == NULL || m_lstEdges.IsEmpty()) return;
    CList<CQelPDiagramItemID, CQelPDiagramItemID&> lstIds;
    for (POSITION pos = m_lstEdges.GetHeadPosition(); pos != NULL;) lstIds.AddTail(m_lstEdges.GetNext(pos).idConnector);
    pContainer->UpdateConnectors(lstIds, bRedraw);
}

void CQelPDiagramVisualObject::DisconnectAll(CQelPDiagramVisualContainer* pContainer) {
    if (pContainer != NULL) {
        // Detaching changes the connectors only, never this list.
        for (POSITION pos = m_lstEdges.GetHeadPosition(); pos != NULL;)
            pContainer->DetachItem(m_idItem, m_lstEdges.GetNext(pos).idConnector);
    }
    m_lstEdges.RemoveAll();
}

CQelPDiagramAnchorPoint CQelPDiagramVisualObject::GetAnchorForPort(UINT nPort, const CQelPPoint* pPoint) const {
    CQelPPoint ptPort;
    if (m_mapConnectionPorts.Lookup(nPort, ptPort)) {
        if (m_idItem.IsNull()) return CQelPDiagramAnchorPoint::FromPoint(ptPort);
        return CQelPDiagramAnchorPoint(m_idItem, nPort, ptPort);
    }
    return CQelPDiagramAnchorPoint::FromPoint(pPoint != NULL ? *pPoint : Normalized(m_rect).CenterPoint());
}

// --- texts and in-place editing ---------------------------------------------------

int CQelPDiagramVisualObject::HitTestText(const CQelPPoint&) { return TextCodeMain; }

BOOL CQelPDiagramVisualObject::GetTextRect(int, CQelPRect& rect) {
    rect = m_rect;
    return TRUE;
}

CQelPDiagramTextDataObject* CQelPDiagramVisualObject::GetTextData(int) {
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++) {
        CQelPDiagramTextDataObject* pText = DYNAMIC_DOWNCAST(CQelPDiagramTextDataObject, m_arData[i]);
        if (pText != NULL) return pText;
    }
    return NULL;
}

void CQelPDiagramVisualObject::AdjustInplaceEditRect(CQelPRect& rect) {
    rect.left += 2.5;
    rect.right -= 1.5;
    rect.top += 3.0;
    rect.bottom -= 1.0;
}

BOOL CQelPDiagramVisualObject::BeginInplaceEdit(const CQelPPoint& ptView) {
    const CQelPPoint pt(ptView.x + m_ptScrollOffset.x, ptView.y + m_ptScrollOffset.y);
    const int nCode = HitTestText(pt);
    CQelPDiagramTextDataObject* pText = GetTextData(nCode);
    CQelPRect rect;
    if (pText == NULL || !GetTextRect(nCode, rect)) return FALSE;
    rect = CQelPRect(rect.left - m_ptScrollOffset.x, rect.top - m_ptScrollOffset.y, rect.right - m_ptScrollOffset.x,
                     rect.bottom - m_ptScrollOffset.y);
    AdjustInplaceEditRect(rect);
    const double dblFree = std::max(0.0, rect.Height() - pText->GetMeasuredSize().height);
    switch (pText->GetTextFormat().GetTextVerticalAlignment()) {
    case 0: rect.bottom -= dblFree; break;
    case 1: rect.top += dblFree; break;
    case 2:
        rect.top += dblFree / 2.0;
        rect.bottom -= dblFree / 2.0;
        break;
    default: break;
    }
    BOOL bSetText = FALSE;
    CWnd* pWnd =
        CreateInplaceEdit(CRect((int)rect.left, (int)rect.top, (int)rect.right, (int)rect.bottom), pText, bSetText);
    if (pWnd == NULL) return FALSE;
    m_pWndInplace = pWnd;
    if (bSetText) pWnd->SetWindowText(pText->GetText());
    m_nEditedText = nCode;
    SetInplaceEditFont();
    pWnd->SetFocus();
    pWnd->SendMessage(EM_SETSEL, 0, -1);
    return TRUE;
}

CWnd* CQelPDiagramVisualObject::CreateInplaceEdit(const CRect& rect, CQelPDiagramTextDataObject* pText,
                                                  BOOL& bSetText) {
    if (pText == NULL || m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return NULL;
    const CQelPTextFormat& format = pText->GetTextFormat();
    DWORD dwStyle = WS_CHILD | WS_VISIBLE;
    dwStyle |= format.IsWordWrap() ? (ES_MULTILINE | ES_AUTOVSCROLL) : (ES_AUTOHSCROLL | ES_AUTOVSCROLL);
    if (format.GetTextAlignment() == 1)
        dwStyle |= ES_RIGHT;
    else if (format.GetTextAlignment() == 2)
        dwStyle |= ES_CENTER;
    CEdit* pEdit = new CEdit;
    if (!pEdit->Create(dwStyle, rect, m_pWndOwner, 1)) {
        delete pEdit;
        return NULL;
    }
    bSetText = TRUE;
    return pEdit;
}

void CQelPDiagramVisualObject::SetInplaceEditFont() {
    if (m_fontInplace.GetSafeHandle() != NULL) m_fontInplace.DeleteObject();
    CQelPDiagramTextDataObject* pText = GetTextData(m_nEditedText);
    if (pText == NULL || m_pWndInplace == NULL || m_pWndInplace->GetSafeHwnd() == NULL) return;
    CQelPDiagramTextDataObject::ApplyDefaultFont(pText->GetTextFormat());
    LOGFONT lf = {};
    pText->GetTextFormat().ToLogFont(lf);
    if (m_fontInplace.CreateFontIndirect(&lf))
        m_pWndInplace->SendMessage(WM_SETFONT, (WPARAM)m_fontInplace.GetSafeHandle(), TRUE);
}

void CQelPDiagramVisualObject::DestroyInplaceEdit() {
    if (m_pWndInplace != NULL) {
        if (m_pWndInplace->GetSafeHwnd() != NULL) m_pWndInplace->DestroyWindow();
        delete m_pWndInplace;
        m_pWndInplace = NULL;
    }
    if (m_fontInplace.GetSafeHandle() != NULL) m_fontInplace.DeleteObject();
}

static CString WindowText(CWnd* pWnd) {
    CString str;
    pWnd->GetWindowText(str);
    return str;
}

BOOL CQelPDiagramVisualObject::ValidateInplaceEdit() {
    CQelPDiagramTextDataObject* pText = GetTextData(m_nEditedText);
    if (m_pWndInplace == NULL || m_pWndInplace->GetSafeHwnd() == NULL || pText == NULL) return FALSE;
    return pText->ValidateText(WindowText(m_pWndInplace));
}

BOOL CQelPDiagramVisualObject::UpdateTextFromInplaceEdit() {
    CQelPDiagramTextDataObject* pText = GetTextData(m_nEditedText);
    if (m_pWndInplace == NULL || m_pWndInplace->GetSafeHwnd() == NULL || pText == NULL) return FALSE;
    const CString str = WindowText(m_pWndInplace);
    if (str == pText->GetText()) return TRUE;
    if (!pText->SetText(str)) return FALSE;
    SetDirty(TRUE, FALSE);
    CQelPDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer != NULL) pContainer->OnItemChanged(this, m_nEditedText);
    return TRUE;
}

BOOL CQelPDiagramVisualObject::EndInplaceEdit() {
    m_nEditedText = -1;
    DestroyInplaceEdit();
    return TRUE;
}
