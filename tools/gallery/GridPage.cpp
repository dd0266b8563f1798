// The grid page: a firewall's host table of three hundred rows grouped by
// zone and sorted by host, with the filter bar, a merged note block, check,
// colour and date items, and one row being edited.
#include <afxdisp.h>

#include "CQelPGridCheckItem.h"
#include "CQelPGridColorItem.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridDateTimeItem.h"
#include "CQelPGridRange.h"
#include "CQelPGridRow.h"
#include "GalleryPage.h"

namespace {

enum Column { ColHost, ColPort, ColZone, ColAllowed, ColColour, ColSeen, ColNote, ColCount };
const int kRows = 300;

// The grid, its display order read by the page.
class HostGrid : public CQelPGridCtrl {
public:
    // 1 when the ports of the data rows rise inside every group, -1 when
    // they fall, 0 otherwise.
    int PortOrder() {
        int nRising = 0, nFalling = 0;
        long nLast = -1;
        for (POSITION pos = m_lstTerminalItems.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = m_lstTerminalItems.GetNext(pos);
            if (pRow->IsAutoGroup()) {
                nLast = -1;
                continue;
            }
            const long nPort = pRow->GetItem(ColPort)->GetValue().lVal;
            if (nLast >= 0 && nPort > nLast) nRising++;
            if (nLast >= 0 && nPort < nLast) nFalling++;
            nLast = nPort;
        }
        if (nRising > 0 && nFalling == 0) return 1;
        if (nFalling > 0 && nRising == 0) return -1;
        return 0;
    }
};

class GridPage : public GalleryPageFrame {
public:
    BOOL Build() override;
    void OnShown() override;

protected:
    LRESULT Answer(int nQuestion, int nThing) override;
    void LayoutPage(const CRect& rect) override {
        if (m_grid.GetSafeHwnd() != NULL) m_grid.MoveWindow(rect);
    }

private:
    HostGrid m_grid;
};

BOOL GridPage::Build() {
    if (!m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), this, AFX_IDW_PANE_FIRST)) return FALSE;
    // The grid takes its colours from the look, as in the console's frame.
    m_grid.SetVisualManagerColorTheme(TRUE, FALSE);
    static const struct {
        LPCTSTR lpszName;
        int nWidth;
    } columns[ColCount] = {{_T("Host"), 130},   {_T("Port"), 70},       {_T("Zone"), 90}, {_T("Allowed"), 80},
                           {_T("Colour"), 110}, {_T("Last seen"), 150}, {_T("Note"), 160}};
    for (int c = 0; c < ColCount; c++) m_grid.InsertColumn(c, columns[c].lpszName, columns[c].nWidth);

    static const LPCTSTR zones[] = {_T("Office"), _T("Servers"), _T("Guests")};
    static const COLORREF colours[] = {RGB(200, 40, 40), RGB(40, 140, 60), RGB(40, 90, 190), RGB(230, 160, 20)};
    static const long ports[] = {22, 80, 443, 3389, 8080, 27015, 53, 25};
    for (int i = 0; i < kRows; i++) {
        CQelPGridRow* pRow = m_grid.CreateRow(ColCount);
        CString strHost;
        strHost.Format(_T("10.0.%d.%d"), i / 50, (i * 37) % 250 + 1);
        pRow->GetItem(ColHost)->SetValue(COleVariant(strHost), FALSE);
        pRow->GetItem(ColPort)->SetValue(COleVariant(ports[(i * 5) % 8] + (long)(i % 3)), FALSE);
        pRow->GetItem(ColZone)->SetValue(COleVariant(zones[i % 3]), FALSE);
        CQelPGridCheckItem* pCheck = new CQelPGridCheckItem;
        pRow->ReplaceItem(ColAllowed, pCheck);
        pCheck->SetState(i % 4 != 0 ? 1 : 0, FALSE);
        CQelPGridColorItem* pColour = new CQelPGridColorItem;
        pRow->ReplaceItem(ColColour, pColour);
        pColour->SetColor(colours[i % 4]);
        CQelPGridDateTimeItem* pSeen = new CQelPGridDateTimeItem;
        pRow->ReplaceItem(ColSeen, pSeen);
        pSeen->SetValue(COleVariant(COleDateTime(2026, 12, 1 + i % 14, 8 + i % 10, (i * 7) % 60, 0)), FALSE);
        m_grid.AddRow(pRow, FALSE);
    }
    m_grid.EnableHeader(TRUE);
    m_grid.EnableFilterBar(TRUE, _T("Filter"));
    m_grid.EnableGroupByBox(TRUE);
    m_grid.InsertGroupColumn(0, ColZone);
    m_grid.SetSortColumn(ColHost, TRUE);
    CRect rect;
    GetClientRect(&rect);
    LayoutPage(rect);
    // The notes of the first three hosts of the first group share one block
    // (row ids follow the display: row 0 is the group's own row).
    for (int nRow = 1; nRow <= 3; nRow++)
        if (CQelPGridRow* pRow = m_grid.GetRow(nRow))
            pRow->GetItem(ColNote)->SetValue(COleVariant(_T("Audit: checked together")), FALSE);
    m_grid.MergeRange(CQelPGridRange(ColNote, 1, ColNote, 3), FALSE);
    m_grid.AdjustLayout();
    return TRUE;
}

// The sixth row is being edited: its host's editor is open.
void GridPage::OnShown() {
    m_grid.SetFocus();
    m_grid.SetCurSel(CQelPGridCellId(6, ColHost), GRID_SEL_NEW | GRID_SEL_BY_CLICK);
    m_grid.EditItem(m_grid.GetCurSel());
}

LRESULT GridPage::Answer(int nQuestion, int nThing) {
    if (nQuestion == GalleryAskPoint && nThing == GalleryGridPortHeader) {
        CRect rect;
        m_grid.GetColumnsInfo().GetColumnRect(ColPort, rect);
        return ScreenPoint(&m_grid, rect.CenterPoint());
    }
    if (nQuestion == GalleryAskState && nThing == GalleryGridPortOrder) return m_grid.PortOrder();

    return -1;
}

}  // namespace

GalleryPageFrame* NewGridPage() { return new GridPage; }
