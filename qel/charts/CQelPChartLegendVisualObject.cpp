#include <windows.h>

#include <algorithm>

#include "CQelPChartLegendVisualObject.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPChartLegendVisualObject, CQelPBaseVisualObject)

CQelPChartLegendVisualObject::CQelPChartLegendVisualObject(CQelPVisualContainer* pContainer)
    : CQelPBaseVisualObject(pContainer),
      m_bVerticalLayout(TRUE),
      m_bContentCreated(FALSE),
      m_bSizeValid(FALSE),
      m_nHorzAlign(1),
      m_nVertAlign(1),
      m_pCustomCellClass(NULL),
      m_nReserved(0),
      m_dblMaxEntryHeight(0.0),
      m_btnFirst(TRUE),
      m_btnSecond(FALSE),
      m_dblScrollOffset(0.0),
      m_dblScrollStep(0.0),
      m_bDrawing(FALSE) {}

CQelPChartLegendVisualObject::~CQelPChartLegendVisualObject() {
    // Each chart forgets this legend and this legend the chart.
    while (!m_lstRelatedCharts.IsEmpty()) {
        CQelPChartVisualObject* pChart = (CQelPChartVisualObject*)m_lstRelatedCharts.GetHead();
        if (!pChart->RemoveRelatedLegend(this, FALSE) && !m_lstRelatedCharts.IsEmpty() &&
            m_lstRelatedCharts.GetHead() == pChart)
            m_lstRelatedCharts.RemoveHead();
    }
    RemoveAllEntries();
}

// --- relations and content --------------------------------------------------

CQelPChartVisualObject* CQelPChartLegendVisualObject::GetRelatedChart(int nIndex) const {
    POSITION pos = nIndex >= 0 ? m_lstRelatedCharts.FindIndex(nIndex) : NULL;
    if (pos == NULL) return NULL;
    CObject* p = m_lstRelatedCharts.GetAt(pos);
    return (p != NULL && p->IsKindOf(RUNTIME_CLASS(CQelPChartVisualObject))) ? (CQelPChartVisualObject*)p : NULL;
}

BOOL CQelPChartLegendVisualObject::RemoveRelatedChart(CQelPChartVisualObject* pChart, BOOL bRedraw) {
    POSITION pos = pChart != NULL ? m_lstRelatedCharts.Find(pChart) : NULL;
    if (pos == NULL) return FALSE;
    m_lstRelatedCharts.RemoveAt(pos);
    pChart->RemoveRelatedLegend(this, FALSE);
    // No cell keeps pointing at the chart or its series.
    RemoveAllEntries();
    m_hitInfo.cell = NULL;
    InvalidateContent(bRedraw);
    return TRUE;
}

void CQelPChartLegendVisualObject::InvalidateContent(BOOL bRedraw) {
    m_bContentCreated = FALSE;
    m_bSizeValid = FALSE;
    SetDirty(TRUE, FALSE);
    if (bRedraw && !m_bDrawing) Redraw();
}

void CQelPChartLegendVisualObject::InvalidateSize(BOOL bRedraw) {
    m_bSizeValid = FALSE;
    SetDirty(TRUE, FALSE);
    if (bRedraw && !m_bDrawing) Redraw();
}

CQelPChartLegendEntry* CQelPChartLegendVisualObject::GetEntry(int nIndex) const {
    POSITION pos = nIndex >= 0 ? m_lstEntries.FindIndex(nIndex) : NULL;
    return pos != NULL ? (CQelPChartLegendEntry*)m_lstEntries.GetAt(pos) : NULL;
}

void CQelPChartLegendVisualObject::RemoveAllEntries() {
    while (!m_lstEntries.IsEmpty()) delete m_lstEntries.RemoveHead();
}

CQelPChartLegendEntry* CQelPChartLegendVisualObject::CreateEntry() { return new CQelPChartLegendEntry(this); }

CQelPChartLegendCell* CQelPChartLegendVisualObject::CreateCell(CQelPChartVisualObject* pChart,
                                                               CQelPChartSeries* pSeries, int nDataPointIndex,
                                                               int nKind) {
    if (m_pCustomCellClass != NULL && m_pCustomCellClass->IsDerivedFrom(RUNTIME_CLASS(CQelPChartLegendCell))) {
        CQelPChartLegendCell* pCell = (CQelPChartLegendCell*)m_pCustomCellClass->CreateObject();
        if (pCell != NULL) {
            pCell->Init(pChart, pSeries, nDataPointIndex, nKind);
            return pCell;
        }
    }
    return new CQelPChartLegendCell(pChart, pSeries, nDataPointIndex, nKind);
}

CQelPChartLegendEntry* CQelPChartLegendVisualObject::AddEntry(CQelPChartVisualObject* pChart, CQelPChartSeries* pSeries,
                                                              int nDataPointIndex) {
    CQelPChartLegendEntry* pEntry = CreateEntry();
    if (pEntry == NULL) return NULL;
    pEntry->m_pLegend = this;
    if (m_format.chartTitleCells) pEntry->AddCell(CreateCell(pChart, NULL, -1, CQelPChartLegendCell::KindChartTitle));
    pEntry->AddCell(CreateCell(pChart, pSeries, nDataPointIndex, CQelPChartLegendCell::KindKey));
    pEntry->AddCell(CreateCell(pChart, pSeries, nDataPointIndex, CQelPChartLegendCell::KindLabel));
    m_lstEntries.AddTail(pEntry);
    return pEntry;
}

void CQelPChartLegendVisualObject::CreateContent() {
    RemoveAllEntries();
    for (int c = 0; c < GetRelatedChartCount(); c++) {
        CQelPChartVisualObject* pChart = GetRelatedChart(c);
        if (pChart == NULL) continue;
        for (int i = 0; i < pChart->GetSeriesCount(TRUE); i++) {
            CQelPChartSeries* pSeries = pChart->GetSeries(i);
            if (pSeries == NULL || !pSeries->IsShownInLegend()) continue;
            if (pSeries->m_bLegendPerPoint) {
                for (int j = 0; j < pSeries->GetLegendEntryCount(); j++)
                    if (pSeries->IsLegendEntryVisible(j)) AddEntry(pChart, pSeries, j);
            } else {
                AddEntry(pChart, pSeries, -1);
            }
        }
    }
    OnContentCreated();
    const CQelPSize ratio = GetScaleRatio();
    OnScaleRatioChanged(ratio);
    m_bContentCreated = TRUE;
}

void CQelPChartLegendVisualObject::OnContentCreated() { Notify(QelM_ON_CHART_LEGEND_CONTENT_CREATED, 0, (LPARAM)this); }

// --- settings ---------------------------------------------------------------------

void CQelPChartLegendVisualObject::SetVerticalLayout(BOOL bVertical, BOOL bRedraw) {
    m_bVerticalLayout = bVertical;
    m_dblScrollOffset = 0.0;
    InvalidateSize(bRedraw);
}

void CQelPChartLegendVisualObject::SetTitle(const CString& strTitle, BOOL bRedraw) {
    m_strTitle = strTitle;
    InvalidateSize(bRedraw);
}

void CQelPChartLegendVisualObject::SetAlignment(int nHorz, int nVert, BOOL bRedraw) {
    m_nHorzAlign = nHorz;
    m_nVertAlign = nVert;
    InvalidateSize(bRedraw);
}

void CQelPChartLegendVisualObject::SetRect(const CQelPRect& rect, BOOL bRedraw) {
    InvalidateSize(FALSE);
    CQelPBaseVisualObject::SetRect(rect, bRedraw);
}

void CQelPChartLegendVisualObject::OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) {
    (void)sizeScaleRatioOld;
    const CQelPSize ratio = GetScaleRatio();
    if (ratio != m_format.scaleRatio) m_format.SetScaleRatio(ratio);
    for (POSITION pos = m_lstEntries.GetHeadPosition(); pos != NULL;)
        ((CQelPChartLegendEntry*)m_lstEntries.GetNext(pos))->SetScaleRatio(ratio);
    InvalidateSize(FALSE);
}

void CQelPChartLegendVisualObject::UpdateDefaultColors(BOOL bForce, CQelPChartVisualObject* pChart) {
    if (pChart == NULL) pChart = GetRelatedChart(0);
    if (pChart == NULL) return;
    const CQelPChartTheme& theme = pChart->m_theme;
    if (bForce || m_format.backgroundFill.IsEmpty()) {
        const CQelPBrush& br = pChart->m_chartAreaFormat.brushes[0];
        m_format.backgroundFill.CopyFrom(br.IsEmpty() ? theme.brushes[0] : br);
    }
    // The chart draws its own legend box with theme brushes 10 and 11 where
    // its legend format leaves them empty.
    if (bForce || m_format.contentFill.IsEmpty()) {
        const CQelPBrush& br = pChart->m_legendFormat.brushes[0];
        m_format.contentFill.CopyFrom(br.IsEmpty() ? theme.brushes[10] : br);
    }
    if (bForce || m_format.gridLine.brush.IsEmpty()) {
        const CQelPBrush& br = pChart->m_legendFormat.line1.brush;
        m_format.gridLine.brush.CopyFrom(br.IsEmpty() ? theme.brushes[11] : br);
    }
    if (bForce || m_format.title.textBrush.IsEmpty()) {
        const CQelPBrush& br = pChart->m_titleFormat.textBrush;
        m_format.title.textBrush.CopyFrom(br.IsEmpty() ? theme.brushes[4] : br);
    }
    m_format.ReleaseResources();
}

// --- measuring and placing -----------------------------------------------------------

void CQelPChartLegendVisualObject::EnsureSize(CQelPGraphicsManager* pGM) {
    if (!m_bSizeValid || !m_bContentCreated) CalcSize(m_sizeContent, pGM);
}

void CQelPChartLegendVisualObject::GetContentSize(CQelPSize& size, BOOL bWithPadding, CQelPGraphicsManager* pGM) {
    size = CQelPSize();
    if (m_lstRelatedCharts.IsEmpty()) return;
    EnsureSize(pGM);
    size = m_sizeContent;
    if (bWithPadding) {
        size.width += 2.0 * m_format.padding.width * m_format.scaleRatio.width;
        size.height += 2.0 * m_format.padding.height * m_format.scaleRatio.height;
    }
}

void CQelPChartLegendVisualObject::CalcTitleSize(CQelPSize& size, CQelPGraphicsManager* pGM) {
    size = CQelPSize();
    if (m_strTitle.IsEmpty() || pGM == NULL) return;
    const QelPChartFormatLabel& t = m_format.title;
    size = pGM->GetTextSize(m_strTitle, t.textFormat);
    size.width += 2.0 * t.innerMargin.width * t.scaleRatio.width;
    size.height += 2.0 * t.innerMargin.height * t.scaleRatio.height;
}

void CQelPChartLegendVisualObject::CalcSize(CQelPSize& size, CQelPGraphicsManager* pGM) {
    m_bSizeValid = TRUE;
    CQelPGraphicsManager* pTemp = NULL;
    CDC dcTemp;
    if (pGM == NULL) {
        pTemp = CQelPGraphicsManager::CreateInstance(0, TRUE);
        if (pTemp == NULL || !dcTemp.CreateCompatibleDC(NULL)) {
            delete pTemp;
            size = m_sizeContent = CQelPSize();
            return;
        }
        pTemp->BindDC(&dcTemp, FALSE);
        pGM = pTemp;
    }
    if (!m_bContentCreated) CreateContent();
    // Building the content passed the scale ratio on, which invalidated the size.
    m_bSizeValid = TRUE;
    m_sizeTitle = CQelPSize();
    m_arColumnWidths.RemoveAll();
    m_dblMaxEntryHeight = 0.0;

    for (POSITION pos = m_lstEntries.GetHeadPosition(); pos != NULL;) {
        CQelPChartLegendEntry* pEntry = (CQelPChartLegendEntry*)m_lstEntries.GetNext(pos);
        CQelPSize sizeEntry;
        pEntry->CalcSize(sizeEntry, pGM);
        m_dblMaxEntryHeight = std::max(m_dblMaxEntryHeight, sizeEntry.height);
        if (!m_bVerticalLayout) continue;
        for (int i = 0; i < pEntry->GetCellCount(); i++) {
            if (i >= m_arColumnWidths.GetSize()) m_arColumnWidths.Add(0.0);
            m_arColumnWidths[i] = std::max(m_arColumnWidths[i], pEntry->GetCell(i)->GetSize().width);
        }
    }
    LayoutEntries(pGM);

    CQelPSize sizeContent;
    for (POSITION pos = m_lstEntries.GetHeadPosition(); pos != NULL;) {
        const CQelPSize sizeEntry = ((CQelPChartLegendEntry*)m_lstEntries.GetNext(pos))->GetSize();
        if (m_bVerticalLayout)
            sizeContent.height += sizeEntry.height;
        else
            sizeContent.width += sizeEntry.width;
    }
    double dblColumns = 0.0;
    for (INT_PTR i = 0; i < m_arColumnWidths.GetSize(); i++) dblColumns += m_arColumnWidths[i];
    if (m_bVerticalLayout)
        sizeContent.width = dblColumns;
    else
        sizeContent.height = m_dblMaxEntryHeight;

    if (m_format.showTitle) {
        CalcTitleSize(m_sizeTitle, pGM);
        sizeContent.height += m_sizeTitle.height;
        sizeContent.width = std::max(sizeContent.width, m_sizeTitle.width);
        const INT_PTR nColumns = m_arColumnWidths.GetSize();
        if (m_bVerticalLayout && nColumns > 0 && m_sizeTitle.width > dblColumns) {
            double dblTarget = m_sizeTitle.width;
            if (!m_format.titleMayExceed)
                dblTarget =
                    std::min(dblTarget, m_rect.Width() - 2.0 * m_format.padding.width * m_format.scaleRatio.width);
            if (dblColumns < dblTarget) {
                const double dblMore = (dblTarget - dblColumns) / (double)nColumns;
                double dblSum = 0.0;
                for (INT_PTR i = 0; i < nColumns; i++) dblSum += (m_arColumnWidths[i] += dblMore);
                sizeContent.width = dblSum;
            }
        }
    }
    size = m_sizeContent = sizeContent;
    // Placed again with the final size and column widths.
    LayoutEntries(pGM);
    delete pTemp;
}

double CQelPChartLegendVisualObject::GetColumnWidth(int nIndex) const {
    return (nIndex >= 0 && nIndex < m_arColumnWidths.GetSize()) ? m_arColumnWidths[nIndex] : 0.0;
}

void CQelPChartLegendVisualObject::CalcContentRect(CQelPGraphicsManager* pGM) {
    (void)pGM;
    const CQelPSize size = m_sizeContent;
    if (OnLayoutContent(size, m_rect, m_rectContent)) return;
    const double dx = m_format.padding.width * m_format.scaleRatio.width;
    const double dy = m_format.padding.height * m_format.scaleRatio.height;
    CQelPRect r(m_rect.left + dx, m_rect.top + dy, m_rect.right - dx, m_rect.bottom - dy);
    if (size.width < r.Width()) {
        const double dblFree = r.Width() - size.width;
        r.left += m_nHorzAlign == 0 ? 0.0 : (m_nHorzAlign == 2 ? dblFree : dblFree / 2.0);
        r.right = r.left + size.width;
    }
    if (size.height < r.Height()) {
        const double dblFree = r.Height() - size.height;
        r.top += m_nVertAlign == 0 ? 0.0 : (m_nVertAlign == 2 ? dblFree : dblFree / 2.0);
        r.bottom = r.top + size.height;
    }
    m_rectContent = r;
}

void CQelPChartLegendVisualObject::LayoutEntries(CQelPGraphicsManager* pGM) {
    CalcContentRect(pGM);
    double x = m_rectContent.left;
    double y = m_rectContent.top + m_sizeTitle.height;
    const BOOL bEqual = m_format.equalEntryHeights || !m_bVerticalLayout;
    for (POSITION pos = m_lstEntries.GetHeadPosition(); pos != NULL;) {
        CQelPChartLegendEntry* pEntry = (CQelPChartLegendEntry*)m_lstEntries.GetNext(pos);
        if (bEqual) pEntry->m_size.height = m_dblMaxEntryHeight;
        if (m_bVerticalLayout) {
            pEntry->m_ptPosition = CQelPPoint(m_rectContent.left, y);
            y += pEntry->m_size.height;
        } else {
            pEntry->m_ptPosition = CQelPPoint(x, m_rectContent.top + m_sizeTitle.height);
            x += pEntry->m_size.width;
        }
        pEntry->LayoutCells();
    }
}

// --- scrolling ------------------------------------------------------------------------

void CQelPChartLegendVisualObject::CalcScrollButtons(CQelPGraphicsManager* pGM) {
    m_btnFirst.CalcRect(pGM, *this);
    m_btnSecond.CalcRect(pGM, *this);
    if (m_btnFirst.m_rect.IsRectEmpty() && m_btnSecond.m_rect.IsRectEmpty()) m_dblScrollOffset = 0.0;
}

void CQelPChartLegendVisualObject::ClampScrollOffset() {
    if (m_dblScrollOffset > 0.0) m_dblScrollOffset = 0.0;
    const double dblVisible = m_bVerticalLayout ? m_rectContent.Height() : m_rectContent.Width();
    const double dblContent = m_bVerticalLayout ? m_sizeContent.height : m_sizeContent.width;
    const double dblLimit = std::min(0.0, dblVisible - dblContent);
    if (m_dblScrollOffset <= dblLimit) {
        m_dblScrollOffset = dblLimit;
        m_btnSecond.m_rect = CQelPRect();
    }
    if (m_dblScrollOffset == 0.0) m_btnFirst.m_rect = CQelPRect();
}

double CQelPChartLegendVisualObject::GetScrollStep() const {
    if (m_dblScrollStep != 0.0) return m_dblScrollStep;
    return (m_bVerticalLayout ? m_rectContent.Height() : m_rectContent.Width()) / 2.0;
}

BOOL CQelPChartLegendVisualObject::OnScrollButtonClick(const CQelPPoint& pt) {
    const double dblOld = m_dblScrollOffset;
    if (m_btnSecond.IsVisible() && m_btnSecond.m_rect.PtInRect(pt))
        m_dblScrollOffset -= GetScrollStep();
    else if (m_btnFirst.IsVisible() && m_btnFirst.m_rect.PtInRect(pt))
        m_dblScrollOffset += GetScrollStep();
    if (m_dblScrollOffset == dblOld) return FALSE;
    SetDirty(TRUE, FALSE);
    if (!m_bDrawing) Redraw();
    return TRUE;
}

void CQelPChartLegendVisualObject::OnAutoRepeat(int nID, const CQelPPoint& pt) {
    if (nID == ScrollTimerID) OnScrollButtonClick(pt);
}

// --- hit testing and the mouse ---------------------------------------------------

CQelPChartLegendCell* CQelPChartLegendVisualObject::HitTestCell(const CQelPPoint& pt) const {
    for (POSITION pos = m_lstEntries.GetHeadPosition(); pos != NULL;) {
        CQelPChartLegendCell* pCell = ((CQelPChartLegendEntry*)m_lstEntries.GetNext(pos))->HitTestCell(pt);
        if (pCell != NULL) return pCell;
    }
    return NULL;
}

int CQelPChartLegendVisualObject::HitTest(const CQelPPoint& pt, HitInfo* pInfo) {
    if (pInfo == NULL) return 0;
    pInfo->x = pt.x;
    pInfo->y = pt.y;
    pInfo->z = 0.0;
    pInfo->hitKind = 0;
    pInfo->cell = NULL;
    if (!m_rectContent.PtInRect(pt)) return 1;
    if (m_sizeTitle.height > 0.0 && pt.y <= m_rectContent.top + m_sizeTitle.height) {
        pInfo->hitKind = HitTitle;
        return 1;
    }
    if (m_btnFirst.IsVisible() && m_btnFirst.m_rect.PtInRect(pt)) pInfo->hitKind = HitFirstButton;
    if (m_btnSecond.IsVisible() && m_btnSecond.m_rect.PtInRect(pt)) pInfo->hitKind = HitSecondButton;
    pInfo->cell = HitTestCell(pt);
    if (pInfo->cell != NULL) pInfo->hitKind |= HitCell;
    return 1;
}

LRESULT CQelPChartLegendVisualObject::Notify(UINT nMessage, WPARAM wParam, LPARAM lParam) const {
    const CWnd* pOwner = GetOwner();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return 0;
    HWND hTarget = pOwner->m_hWndOwner != NULL ? pOwner->m_hWndOwner : ::GetParent(pOwner->GetSafeHwnd());
    if (hTarget == NULL || !::IsWindow(hTarget)) return 0;
    return ::SendMessage(hTarget, nMessage, wParam, lParam);
}

BOOL CQelPChartLegendVisualObject::NotifyMouseEvent(UINT nMessage, int nButton, const CQelPPoint& pt,
                                                    BOOL bSkipHitTest) {
    if (!bSkipHitTest) HitTest(pt, &m_hitInfo);
    m_hitInfo.x = pt.x;
    m_hitInfo.y = pt.y;
    m_hitInfo.button = nButton;
    return Notify(nMessage, (WPARAM)GetID(), (LPARAM)&m_hitInfo) != 0;
}

BOOL CQelPChartLegendVisualObject::OnMouseDown(int nButton, const CQelPPoint& pt) {
    if (NotifyMouseEvent(QelM_ON_CHART_LEGEND_MOUSE_DOWN, nButton, pt, FALSE) || nButton != 0) return FALSE;
    m_btnFirst.m_bPressed = m_btnSecond.m_bPressed = FALSE;
    CQelPLegendScrollButton* pButton = NULL;
    if (m_btnSecond.IsVisible() && m_btnSecond.m_rect.PtInRect(pt))
        pButton = &m_btnSecond;
    else if (m_btnFirst.IsVisible() && m_btnFirst.m_rect.PtInRect(pt))
        pButton = &m_btnFirst;
    if (pButton != NULL) pButton->m_bPressed = TRUE;
    OnScrollButtonClick(pt);
    if (pButton != NULL) {
        SetAutoRepeat(pButton->m_rect, ScrollTimerID);
        return TRUE;
    }
    CQelPChartLegendCell* pCell = HitTestCell(pt);
    if (pCell != NULL) pCell->OnMouseDown(pt);
    return FALSE;
}

void CQelPChartLegendVisualObject::OnMouseUp(int nButton, const CQelPPoint& pt) {
    const BOOL bPressed = m_btnFirst.m_bPressed || m_btnSecond.m_bPressed;
    // A release always ends the repeat.
    SetAutoRepeat(CQelPRect(), 0);
    if (NotifyMouseEvent(QelM_ON_CHART_LEGEND_MOUSE_UP, nButton, pt, FALSE) || nButton != 0) return;
    CQelPChartLegendCell* pCell = HitTestCell(pt);
    if (pCell != NULL) pCell->OnMouseUp(pt);
    if (bPressed) {
        m_btnFirst.m_bPressed = m_btnSecond.m_bPressed = FALSE;
        Redraw();
    }
}

BOOL CQelPChartLegendVisualObject::IsCaptured() const { return m_btnFirst.m_bPressed || m_btnSecond.m_bPressed; }

void CQelPChartLegendVisualObject::OnCancelMode() {
    SetAutoRepeat(CQelPRect(), 0);
    if (!m_btnFirst.m_bPressed && !m_btnSecond.m_bPressed) return;
    m_btnFirst.m_bPressed = m_btnSecond.m_bPressed = FALSE;
    Redraw();
}

// --- drawing --------------------------------------------------------------------------

void CQelPChartLegendVisualObject::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    (void)rectClip;
    if (m_bDrawing || pGM == NULL) return;
    m_bDrawing = TRUE;
    if ((dwFlags & 1) == 0) {
        OnAfterDraw(pGM, dwFlags);
        m_bDrawing = FALSE;
        return;
    }
    if (m_lstRelatedCharts.IsEmpty()) {
        pGM->FillRectangle(m_rect, CQelPBrush(CQelPColor(1.0, 1.0, 1.0, 1.0)));
        m_bDrawing = FALSE;
        return;
    }
    CQelPChartVisualObject* pChart = GetRelatedChart(0);
    CQelPSize sizeContent;
    if (pChart != NULL) GetContentSize(sizeContent, FALSE, pGM);
    if (pChart == NULL || sizeContent.width == 0.0 || sizeContent.height == 0.0) {
        m_bDrawing = FALSE;
        return;
    }
    if (IsDirty()) {
        LayoutEntries(pGM);
        CalcScrollButtons(pGM);
        ClampScrollOffset();
    }
    SetDirty(FALSE, FALSE);
    UpdateDefaultColors(FALSE, pChart);
    DrawBackground(pGM, m_rect);
    if (!m_rectContent.IsRectEmpty()) {
        DrawContentBackground(pGM, m_rectContent);
        const CQelPRect rectTitle(m_rectContent.left, m_rectContent.top, m_rectContent.right,
                                  m_rectContent.top + m_sizeTitle.height);
        DrawTitle(pGM, rectTitle);
        pGM->SetClipRect(CQelPRect(m_rectContent.left, rectTitle.bottom, m_rectContent.right, m_rectContent.bottom));
        DrawEntries(pGM);
        DrawGridLines(pGM);
        pGM->ReleaseClipArea();
        DrawTitleSeparator(pGM, rectTitle);
        DrawOutline(pGM, m_rectContent);
        m_btnFirst.Draw(pGM, *this);
        m_btnSecond.Draw(pGM, *this);
    }
    OnAfterDraw(pGM, dwFlags);
    m_bDrawing = FALSE;
}

void CQelPChartLegendVisualObject::DrawBackground(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (!m_format.backgroundFill.IsEmpty()) pGM->FillRectangle(rect, m_format.backgroundFill);
}

void CQelPChartLegendVisualObject::DrawContentBackground(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (!m_format.contentFill.IsEmpty()) pGM->FillRectangle(rect, m_format.contentFill);
}

void CQelPChartLegendVisualObject::DrawTitle(CQelPGraphicsManager* pGM, const CQelPRect& rectTitle) {
    if (!m_format.showTitle || rectTitle.IsRectEmpty()) return;
    const QelPChartFormatLabel& t = m_format.title;
    if (!t.brushes[0].IsEmpty()) pGM->FillRectangle(rectTitle, t.brushes[0]);
    const double dx = t.innerMargin.width * t.scaleRatio.width, dy = t.innerMargin.height * t.scaleRatio.height;
    const CQelPRect rectText(rectTitle.left + dx, rectTitle.top + dy, rectTitle.right - dx, rectTitle.bottom - dy);
    pGM->SetClipRect(rectTitle);
    pGM->DrawText(m_strTitle, rectText, t.textFormat, t.textBrush);
    pGM->ReleaseClipArea();
}

void CQelPChartLegendVisualObject::DrawOutline(CQelPGraphicsManager* pGM, const CQelPRect& rectContent) {
    if (!m_format.drawOutline) return;
    const QelPChartFormatLine& line = m_format.gridLine;
    pGM->DrawRectangle(rectContent, line.brush, line.width * std::max(line.scaleRatio.width, line.scaleRatio.height),
                       &line.strokeStyle);
}

void CQelPChartLegendVisualObject::DrawTitleSeparator(CQelPGraphicsManager* pGM, const CQelPRect& rectTitle) {
    if (!m_format.showTitle || !m_format.drawTitleSeparator || rectTitle.IsRectEmpty()) return;
    const QelPChartFormatLine& line = m_format.gridLine;
    pGM->DrawLine(rectTitle.left, rectTitle.bottom, rectTitle.right, rectTitle.bottom, line.brush, line.GetDrawnWidth(),
                  &line.strokeStyle);
}

namespace {

// The rectangle an entry is drawn in, moved by the scroll offset.
CQelPRect EntryRect(const CQelPChartLegendEntry& entry, BOOL bVertical, double dblOffset) {
    CQelPPoint pt = entry.GetPosition();
    if (bVertical)
        pt.y += dblOffset;
    else
        pt.x += dblOffset;
    const CQelPSize size = entry.GetSize();
    return CQelPRect(pt.x, pt.y, pt.x + size.width, pt.y + size.height);
}

}  // namespace

void CQelPChartLegendVisualObject::DrawEntries(CQelPGraphicsManager* pGM) {
    for (POSITION pos = m_lstEntries.GetHeadPosition(); pos != NULL;) {
        CQelPChartLegendEntry* pEntry = (CQelPChartLegendEntry*)m_lstEntries.GetNext(pos);
        pEntry->Draw(pGM, EntryRect(*pEntry, m_bVerticalLayout, m_dblScrollOffset));
    }
}

void CQelPChartLegendVisualObject::DrawGridLines(CQelPGraphicsManager* pGM) {
    for (POSITION pos = m_lstEntries.GetHeadPosition(); pos != NULL;) {
        CQelPChartLegendEntry* pEntry = (CQelPChartLegendEntry*)m_lstEntries.GetNext(pos);
        pEntry->DrawGridLines(pGM, EntryRect(*pEntry, m_bVerticalLayout, m_dblScrollOffset));
    }
}

void CQelPChartLegendVisualObject::OnAfterDraw(CQelPGraphicsManager* pGM, DWORD dwFlags) {
    Notify(QelM_ON_CHART_LEGEND_AFTER_DRAW, MAKEWPARAM((WORD)GetID(), (WORD)dwFlags), (LPARAM)pGM);
}
