// The grid control: construction and defaults, creation and destruction of
// the window, the row list and row ids, the columns, the factories and the
// notifications to the owner.
#include <algorithm>

#include "CQelPGestureConfig.h"
#include "CQelPGestureManager.h"
#include "CQelPGridCaptionRow.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridCtrlDropTarget.h"
#include "CQelPGridFindDlg.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPGridSerializeManager.h"
#include "CQelPLocalResource.h"
#include "CQelPTooltipManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelGridResources.h"

IMPLEMENT_DYNAMIC(CQelPGridCtrl, CQelPWnd)

namespace {
// The window class prefix of every grid.
const TCHAR GridClassPrefix[] = _T("QelPGridCtrl");
// The gesture flags a grid asks for: panning in every direction, with
// gutter and inertia.
const DWORD GridPanFlags = 30;
// The command that lays the grid out (a child or menu may send it).
const UINT GridAdjustLayoutCommand = 102;
// The one tool of the grid's tooltip control (its text comes by callback).
const UINT_PTR GridToolId = 1;
// Image size of the check box strip.
const CSize GridCheckBoxSize(14, 14);

// The cursors every grid uses, loaded by the first grid of the process.
struct GridCursors {
    HCURSOR hResizeColumn = NULL;  // AFX_IDC_HSPLITBAR: a column border is dragged
    HCURSOR hVertSplit = NULL;     // AFX_IDC_VSPLITBAR
    HCURSOR hNoDrop = NULL;        // AFX_IDC_NODROPCRSR: a dragged column may not land
    HCURSOR hRemoveColumn = NULL;  // IDC_QELP_GRID_REMOVE_COLUMN: a dragged column would be removed
    BOOL bLoaded = FALSE;
};
GridCursors g_GridCursors;

void LoadGridCursorsOnce() {
    if (g_GridCursors.bLoaded) return;
    g_GridCursors.bLoaded = TRUE;
    HINSTANCE hInst = AfxGetResourceHandle();
    g_GridCursors.hResizeColumn = ::LoadCursor(hInst, MAKEINTRESOURCE(AFX_IDC_HSPLITBAR));
    g_GridCursors.hVertSplit = ::LoadCursor(hInst, MAKEINTRESOURCE(AFX_IDC_VSPLITBAR));
    g_GridCursors.hNoDrop = ::LoadCursor(hInst, MAKEINTRESOURCE(AFX_IDC_NODROPCRSR));
    CQelPLocalResource locaRes;
    g_GridCursors.hRemoveColumn = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_QELP_GRID_REMOVE_COLUMN));
}
}  // namespace

HCURSOR CQelPGridCtrl::GetGridCursor(GridCursorKind nKind) {
    LoadGridCursorsOnce();
    HCURSOR hCursor = NULL;
    LPCTSTR lpszFallback = IDC_ARROW;
    switch (nKind) {
    case GridCursorResizeColumn:
        hCursor = g_GridCursors.hResizeColumn;
        lpszFallback = IDC_SIZEWE;
        break;
    case GridCursorNoDrop:
        hCursor = g_GridCursors.hNoDrop;
        lpszFallback = IDC_NO;
        break;
    case GridCursorRemoveColumn:
        hCursor = g_GridCursors.hRemoveColumn;
        lpszFallback = IDC_NO;
        break;
    case GridCursorMove: lpszFallback = IDC_SIZEALL; break;
    }
    return hCursor != NULL ? hCursor : ::LoadCursor(NULL, lpszFallback);
}

BEGIN_MESSAGE_MAP(CQelPGridCtrl, CQelPWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_SETFONT, &CQelPGridCtrl::OnSetFontMsg)
    ON_MESSAGE(WM_GETFONT, &CQelPGridCtrl::OnGetFontMsg)
    ON_COMMAND(GridAdjustLayoutCommand, &CQelPGridCtrl::OnAdjustLayoutCommand)
    ON_REGISTERED_MESSAGE(QelM_GRID_ADJUST_LAYOUT, &CQelPGridCtrl::OnAdjustLayoutMsg)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPGridCtrl::OnUpdateToolTips)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPGridCtrl::OnPrintClient)
    ON_MESSAGE(WM_PRINT, &CQelPGridCtrl::OnPrint)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPGridCtrl::OnChangeVisualManager)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPGridCtrl::OnMouseLeave)
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_WM_CANCELMODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_STYLECHANGED()
    ON_WM_SETTINGCHANGE()
    ON_WM_CTLCOLOR()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPGridCtrl::OnToolTipNeedText)
    // The filter bar's clear button.
    ON_COMMAND(QelGridFilterBarClearCommand, &CQelPGridCtrl::OnFilterBarClearCommand)
    // The Find dialog's requests.
    ON_REGISTERED_MESSAGE(QelM_FINDREPLACE, &CQelPGridCtrl::OnFindReplace)
END_MESSAGE_MAP()

// ---- Construction ----------------------------------------------------------------

CQelPGridCtrl::CQelPGridCtrl()
    : m_bVirtualMode(FALSE),
      m_nVirtualRows(0),
      m_nExtraLinesTotal(0),
      m_nExtraLinesCounted(0),
      m_pfnCallback(NULL),
      m_lParamCallback(0),
      m_pToolTip(NULL),
      m_fWheelAccumulator(0.0f),
      m_nEditLeftMargin(0),
      m_nEditRightMargin(0),
      m_nEditTopMargin(0),
      m_nLeftItemBorderOffset(0),
      m_pImagesHeader(NULL),
      m_pImages(NULL),
      m_pHeaderImages(NULL),
      m_nGroupByBoxHeight(0),
      m_rectList(0, 0, 0, 0),
      m_rectClip(0, 0, 0, 0),
      m_rectHeader(0, 0, 0, 0),
      m_rectRowHeader(0, 0, 0, 0),
      m_rectSelectAllArea(0, 0, 0, 0),
      m_rectFilterBar(0, 0, 0, 0),
      m_nBaseHeight(0),
      m_nRowHeight(0),
      m_nLargeRowHeight(0),
      m_nButtonWidth(0),
      m_nVertScrollOffset(0),
      m_nVertScrollTotal(0),
      m_nVertScrollPage(0),
      m_nHorzScrollOffset(0),
      m_nHorzScrollTotal(0),
      m_nHorzScrollPage(0),
      m_nFirstVisibleItem(-1),
      m_rectTrackHeader(0, 0, 0, 0),
      m_rectTrackHeaderPrev(0, 0, 0, 0),
      m_bTracking(FALSE),
      m_nTrackColumn(0),
      m_bMouseTracked(FALSE),
      m_bUpdateItemData(TRUE),
      m_dwBeginEditReason(0),
      m_dwEndEditReason(0),
      m_ItemInfo{NULL, 0, 0, 0},
      m_pSelRow(NULL),
      m_pSelItem(NULL),
      m_pLastSelRow(NULL),
      m_pLastSelItem(NULL),
      m_rectSelFrame(0, 0, 0, 0),
      m_rectSelFrameClip(0, 0, 0, 0),
      m_pSetSelItem(NULL),
      m_bMouseSelecting(FALSE),
      m_bClickPending(FALSE),
      m_ptClickOnce(-1, -1),
      m_bChangedByClick(FALSE),
      m_bRowHeaderDrag(FALSE),
      m_bColumnHeaderDrag(FALSE),
      m_bHeaderDragShown(FALSE),
      m_bDrawingHotHeaderCell(FALSE),
      m_bHeaderRowLines(FALSE),
      m_ptHeaderDragStart(0, 0),
      m_bSelectingStarted(FALSE),
      m_bRebuildTerminalItems(TRUE),
      m_bNoUpdateWindow(FALSE),
      m_bInAdjustLayout(FALSE),
      m_bPostAdjustLayout(FALSE),
      m_bIgnoreShiftBtn(FALSE),
      m_bIgnoreCtrlBtn(FALSE),
      m_bFocused(FALSE),
      m_bIsNotDialog(FALSE),
      m_bIsPrinting(FALSE),
      m_pPrintDC(NULL),
      m_nDraggedColumn(-1),
      m_rectDragHeader(0, 0, 0, 0),
      m_bDragFromGroupByBox(FALSE),
      m_bDragFromChooser(FALSE),
      m_bFilteringActive(FALSE),
      m_pAccRow(NULL),
      m_pAccItem(NULL),
      m_nAccChildId(-1),
      m_nRowCounter(-1),
      m_nLastCountedRow(-1),
      m_pSortKeys(NULL),
      m_nSortKeys(0),
      m_nGroupKeys(0),
      m_bRowIndexValid(FALSE),
      m_bCreating(FALSE) {
    InitDefaults();
}

CQelPGridCtrl::~CQelPGridCtrl() {
    // A grid deleted while its window exists never sees WM_DESTROY through
    // its own message map: the Find dialog goes here, no longer naming it.
    if (m_pFindDlg != NULL) {
        CQelPGridFindDlg* pDlg = m_pFindDlg;
        m_pFindDlg = NULL;
        pDlg->m_pGrid = NULL;
        if (pDlg->GetSafeHwnd() != NULL)
            pDlg->DestroyWindow();  // the dialog deletes itself with its window
        else
            delete pDlg;
    }
    DestroyColumnChooser();
    DestroyContents();
    delete m_pSerializeManager;
    m_pSerializeManager = NULL;
    delete m_pDropTarget;
    m_pDropTarget = NULL;
}

void CQelPGridCtrl::InitDefaults() {
    m_bHeader = TRUE;
    m_dwHeaderFlags = QelGridHeaderAll;
    m_bHeaderSelectAllMarker = TRUE;
    m_bRowHeader = FALSE;
    m_dwRowHeaderFlags = QelGridRowHeaderAll;
    m_bGroupByBox = FALSE;
    m_CachedItems.m_nPageSize = 150;
    m_CachedItems.m_nMaxPages = 5;
    m_strTrue = _T("True");
    m_strFalse = _T("False");
    m_cListDelimeter = L',';
    m_strEmptyGridText.Empty();
    m_bVertScrollBar = TRUE;
    m_bHorzScrollBar = TRUE;
    m_bHorzScrollBarAlways = FALSE;
    m_nWheelStep = 50;
    m_bFixedGroupRows = FALSE;
    m_dblZoomScale = 1.0;
    m_dblMinZoomScale = 1.0;
    m_dblMaxZoomScale = 1.0;
    m_bTrimTextLeft = TRUE;
    m_bVariableRowHeight = FALSE;
    m_nRowHeaderWidth = 0;
    m_nTopAreaHeight = 0;
    m_nBottomAreaHeight = 0;
    m_nTreeColumn = -1;
    m_bEnterToEdit = TRUE;
    m_nRowsBlockSize = 10;
    m_pDefaultItemRTC = NULL;
    m_clrGroup = QelNoColor;
    m_clrSortedColumn = QelNoColor;
    m_clrOwnSortedColumn = QelNoColor;
    m_clrCaptionRowVertLine = QelNoColor;
    m_clrCaptionRowHorzLine = QelNoColor;
    m_bGreyed = FALSE;
    m_bReadOnly = FALSE;
    m_bShowSelectionBorder = TRUE;
    m_bClickEdit = TRUE;
    m_bFlatGroups = FALSE;
    m_bLiveResize = TRUE;
    m_bSingleSel = FALSE;
    m_bWholeRowSel = FALSE;
    m_bInvertSelOnCtrl = FALSE;
    m_bClearSelOnEmptyClick = TRUE;
    m_bSelectOnCheckBoxClick = TRUE;
    m_bHighlightSortedColumn = FALSE;
    m_bFocusRect = FALSE;
    m_bShowInPlaceToolTip = TRUE;
    m_bRowMarker = TRUE;
    m_bLineNumbers = FALSE;
    m_bFillLeftOffset = TRUE;
    m_bHighlightActiveItem = FALSE;
    m_bDrawFocusFrame = TRUE;
    m_bGridItemBorders = TRUE;
    m_bUseQuickSort = TRUE;
    m_bGridLines = TRUE;
    m_bTreeLines = FALSE;
    m_bShowExpandBoxes = TRUE;
    m_bRowCheckBoxes = FALSE;
    m_bAlternateRows = TRUE;
    m_bFullCellHighlight = TRUE;
    m_ColorData = QelP_GRID_COLOR_DATA();
    m_bVisualManagerStyle = FALSE;
    m_bReapplyVisualManagerColors = FALSE;
    m_bDragHeaderItems = TRUE;
    m_bDragSelection = FALSE;
    m_bDragSelectionBorder = FALSE;
    m_bFilterCallback = FALSE;
    m_bFilterBar = FALSE;
    m_nFocusedFilter = -1;
    m_strFilteredOutText.Empty();
    m_strExportSeparator = _T(";");
    m_dwCopyFormat = 0x300;
    m_dwTextCopyFormat = 0x1000;
    m_bAccValueNames = FALSE;
    SetScrollBarsStyle(CQelPScrollBar::ScrollBarStyleSystem);
}

// ---- Window ------------------------------------------------------------------------

BOOL CQelPGridCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    const CString strClassName = g_QelGlobalData.RegisterWindowClass(GridClassPrefix);
    const BOOL bCreated = CWnd::Create(strClassName, _T(""), dwStyle, rect, pParentWnd, nID);
    m_bCreating = FALSE;
    return bCreated;
}

BOOL CQelPGridCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    // Every way of making the window passes here; its WM_CREATE then runs
    // InitControl, and PreSubclassWindow must not.
    m_bCreating = TRUE;
    return CQelPWnd::PreCreateWindow(cs);
}

void CQelPGridCtrl::PreSubclassWindow() {
    CQelPWnd::PreSubclassWindow();
    if (m_bCreating) {
        m_bCreating = FALSE;
        return;
    }
    InitControl();
}

int CQelPGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipGrid) && m_pToolTip->GetSafeHwnd() != NULL) {
        CRect rectEmpty(0, 0, 0, 0);
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rectEmpty, GridToolId);
    }
    InitControl();
    // Every grid window accepts drops of the grid's own format.
    RegisterDropTarget();
    return 0;
}

void CQelPGridCtrl::InitControl() {
    CQelPGestureConfig config;
    config.AllowPan(TRUE, GridPanFlags);
    // Data 1: the grid leaves every gesture to the system's own processing.
    g_gestureManager.SetGestureConfig(m_hWnd, config, (HANDLE)1);

    LoadGridCursorsOnce();
    if (m_imagesCheckBox.GetCount() == 0) {
        CQelPLocalResource locaRes;
        m_imagesCheckBox.SetImageSize(GridCheckBoxSize);
        m_imagesCheckBox.Load(IDB_QELP_GRID_CHECKBOXES);
    }

    UpdateColors();
    m_Columns.SetOwner(this);

    const CRect rectEmpty(0, 0, 0, 0);
    if (m_wndScrollVert.GetSafeHwnd() == NULL)
        m_wndScrollVert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectEmpty, this, QelGridVertScrollBarId);
    if (m_wndScrollHorz.GetSafeHwnd() == NULL)
        m_wndScrollHorz.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, rectEmpty, this, QelGridHorzScrollBarId);
    SetScrollBarsStyle(m_nScrollBarStyle);
    if (m_InPlaceToolTip.GetSafeHwnd() == NULL) m_InPlaceToolTip.Create(this);
    if (m_pSerializeManager == NULL) m_pSerializeManager = CreateSerializeManager();

    CWnd* pParent = GetParent();
    m_bIsNotDialog = pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CDialog));

    AdjustLayout();
    CreateFonts();
    CreateZoomedFonts();
    CalcEditMetrics();
}

void CQelPGridCtrl::OnDestroy() {
    RevokeDropTarget();
    // The Find dialog closes and no longer names this grid.
    CloseFindDialog();
    if (m_pFindDlg != NULL) {
        m_pFindDlg->m_pGrid = NULL;
        m_pFindDlg = NULL;
    }
    DestroyColumnChooser();
    DestroyContents();
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    m_pSelRow = m_pLastSelRow = NULL;
    m_pSelItem = m_pLastSelItem = NULL;
    if (m_InPlaceToolTip.GetSafeHwnd() != NULL) m_InPlaceToolTip.DestroyWindow();
    CQelPWnd::OnDestroy();
}

BOOL CQelPGridCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

CScrollBar* CQelPGridCtrl::GetScrollBarCtrl(int nBar) const {
    const CQelPScrollBar* pBar = NULL;
    if (nBar == SB_HORZ)
        pBar = &m_wndScrollHorz;
    else if (nBar == SB_VERT)
        pBar = &m_wndScrollVert;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return NULL;
    return const_cast<CQelPScrollBar*>(pBar);
}

void CQelPGridCtrl::OnAdjustLayoutCommand() { AdjustLayout(); }

LRESULT CQelPGridCtrl::OnAdjustLayoutMsg(WPARAM, LPARAM) {
    AdjustLayout();
    m_bPostAdjustLayout = FALSE;
    return 0;
}

LRESULT CQelPGridCtrl::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if ((wParam & QelTooltipGrid) == 0) return 0;
    CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipGrid);
    if (m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL) return 0;
    m_pToolTip->SetMaxTipWidth(640);
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &m_rectHeader, GridToolId);
    m_pToolTip->SetToolRect(this, GridToolId, &m_rectHeader);
    return 0;
}

void CQelPGridCtrl::DestroyContents() {
    while (!m_lstSel.IsEmpty()) delete m_lstSel.RemoveTail();
    DeleteGroupRows(0);
    while (!m_lstItems.IsEmpty()) delete m_lstItems.RemoveHead();
    m_lstTerminalItems.RemoveAll();
    m_arrRowsById.RemoveAll();
    m_bRowIndexValid = FALSE;
    DeleteFonts();
    CleanUpColors();
}

void CQelPGridCtrl::DeleteGroupRows(int nMode) {
    // An accessibility client may still ask about a deleted group row.
    auto forget = [this](CQelPGridRow* pRow) {
        if (m_pAccRow == pRow) {
            m_pAccRow = NULL;
            m_pAccItem = NULL;
        }
        if (m_pAccFocusEventRow == pRow) {
            m_pAccFocusEventRow = NULL;
            m_nAccChildId = -1;
        }
    };
    if (nMode == 0 || nMode == 2) {
        while (!m_lstSpareRows.IsEmpty()) {
            CQelPGridRow* pRow = m_lstSpareRows.RemoveHead();
            pRow->m_lstSubItems.RemoveAll();
            forget(pRow);
            delete pRow;
        }
    }
    if (nMode == 0) {
        while (!m_lstAutoGroups.IsEmpty()) {
            CQelPGridRow* pGroup = m_lstAutoGroups.RemoveHead();
            while (!pGroup->m_lstSubItems.IsEmpty()) pGroup->m_lstSubItems.GetHead()->SetParent(NULL);
            forget(pGroup);
            delete pGroup;
        }
    } else if (nMode == 1) {
        for (POSITION pos = m_lstAutoGroups.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pGroup = m_lstAutoGroups.GetNext(pos);
            m_lstSpareRows.AddTail(pGroup);
            // Rows of the program leave the group; nested groups stay in it.
            // The spare row still lists the rows it headed, without being
            // their parent, so that the next grouping finds their previous
            // group's expanded state.
            CList<CQelPGridRow*, CQelPGridRow*> lstProgramRows;
            for (POSITION posChild = pGroup->m_lstSubItems.GetHeadPosition(); posChild != NULL;) {
                CQelPGridRow* pChild = pGroup->m_lstSubItems.GetNext(posChild);
                if (!pChild->IsAutoGroup()) lstProgramRows.AddTail(pChild);
            }
            for (POSITION posChild = lstProgramRows.GetHeadPosition(); posChild != NULL;)
                lstProgramRows.GetNext(posChild)->SetParent(NULL);
            pGroup->m_lstSubItems.AddTail(&lstProgramRows);
        }
        m_lstAutoGroups.RemoveAll();
    }
}

// ---- Rows --------------------------------------------------------------------------

void CQelPGridCtrl::PostAdjustLayout() {
    if (m_bPostAdjustLayout || GetSafeHwnd() == NULL) return;
    if (PostMessage(QelM_GRID_ADJUST_LAYOUT, 0, 0)) m_bPostAdjustLayout = TRUE;
}

void CQelPGridCtrl::OnRowsChanged(BOOL bRecalc) {
    m_bRebuildTerminalItems = TRUE;
    m_bRowIndexValid = FALSE;
    if (bRecalc) PostAdjustLayout();
}

void CQelPGridCtrl::AttachRow(CQelPGridRow* pRow) { pRow->SetOwner(this); }

void CQelPGridCtrl::InsertSubRowsAfter(CQelPGridRow* pRow) {
    if (pRow->m_lstSubItems.IsEmpty()) return;
    POSITION posAfter = m_lstItems.Find(pRow);
    if (posAfter == NULL) return;
    // Depth first, so that every row follows its parent's earlier descendants.
    CList<CQelPGridRow*, CQelPGridRow*> lstPending;
    for (POSITION pos = pRow->m_lstSubItems.GetTailPosition(); pos != NULL;)
        lstPending.AddHead(pRow->m_lstSubItems.GetPrev(pos));
    while (!lstPending.IsEmpty()) {
        CQelPGridRow* pSub = lstPending.RemoveHead();
        POSITION posSub = m_lstItems.Find(pSub);
        if (posSub == NULL)
            posAfter = m_lstItems.InsertAfter(posAfter, pSub);
        else
            posAfter = posSub;
        for (POSITION pos = pSub->m_lstSubItems.GetTailPosition(); pos != NULL;)
            lstPending.AddHead(pSub->m_lstSubItems.GetPrev(pos));
    }
}

int CQelPGridCtrl::JoinRowList(CQelPGridRow* pRow, int nRowId, BOOL bRecalc) {
    pRow->m_nIdRow = nRowId;
    InsertSubRowsAfter(pRow);
    OnRowsChanged(bRecalc);
    return nRowId;
}

int CQelPGridCtrl::AddRow(CQelPGridRow* pRow, BOOL bRecalc) {
    if (pRow == NULL) return -1;
    AttachRow(pRow);
    m_lstItems.AddTail(pRow);
    return JoinRowList(pRow, (int)m_lstItems.GetCount() - 1, bRecalc);
}

int CQelPGridCtrl::InsertRowAfter(int nPos, CQelPGridRow* pRow, BOOL bRecalc) {
    if (pRow == NULL || m_bVirtualMode) return -1;
    AttachRow(pRow);
    POSITION pos = nPos >= 0 ? m_lstItems.FindIndex(nPos) : NULL;
    if (pos == NULL) {
        m_lstItems.AddTail(pRow);
        return JoinRowList(pRow, (int)m_lstItems.GetCount() - 1, bRecalc);
    }
    m_lstItems.InsertAfter(pos, pRow);
    return JoinRowList(pRow, nPos + 1, bRecalc);
}

int CQelPGridCtrl::InsertRowBefore(int nPos, CQelPGridRow* pRow, BOOL bRecalc) {
    if (pRow == NULL || m_bVirtualMode) return -1;
    AttachRow(pRow);
    POSITION pos = nPos >= 0 ? m_lstItems.FindIndex(nPos) : NULL;
    if (pos == NULL) {
        m_lstItems.AddHead(pRow);
        return JoinRowList(pRow, 0, bRecalc);
    }
    m_lstItems.InsertBefore(pos, pRow);
    return JoinRowList(pRow, nPos, bRecalc);
}

void CQelPGridCtrl::ForgetRow(CQelPGridRow* pRow) {
    auto ofRow = [pRow](const CQelPGridItem* pItem) { return pItem != NULL && pItem->m_pGridRow == pRow; };

    // The selection names the row through its flag, the cached rows and
    // items, or the active identifier while the layout is current: it is
    // cleared whichever way the row is named.
    const BOOL bIdNamesRow = m_bRowIndexValid && !m_bRebuildTerminalItems && pRow->m_nIdRow >= 0 &&
                             (m_idActive.m_nRow == pRow->m_nIdRow || m_idLastSel.m_nRow == pRow->m_nIdRow);
    if (pRow->m_bSelected || m_pSelRow == pRow || m_pLastSelRow == pRow || ofRow(m_pSelItem) || ofRow(m_pLastSelItem) ||
        bIdNamesRow) {
        m_idActive.SetNull();
        m_idLastSel.SetNull();
        SetCurSel(CQelPGridCellId(), 0, FALSE);
        m_pSelRow = m_pLastSelRow = NULL;
        m_pSelItem = m_pLastSelItem = NULL;
    }
    if (ofRow(m_pSetSelItem)) m_pSetSelItem = NULL;
    if (m_pAccRow == pRow || ofRow(m_pAccItem)) {
        m_pAccRow = NULL;
        m_pAccItem = NULL;
    }
    if (m_pAccFocusEventRow == pRow) {
        m_pAccFocusEventRow = NULL;
        m_nAccChildId = -1;
    }
    if (ofRow(m_ItemInfo.pItem)) m_ItemInfo = QelP_GRID_ITEM_INFO{NULL, 0, 0, 0};

    // The spare group rows of the last grouping forget it too.
    for (POSITION posSpare = m_lstSpareRows.GetHeadPosition(); posSpare != NULL;) {
        CList<CQelPGridRow*, CQelPGridRow*>& lstHeaded = m_lstSpareRows.GetNext(posSpare)->m_lstSubItems;
        const POSITION posHeaded = lstHeaded.Find(pRow);
        if (posHeaded != NULL) lstHeaded.RemoveAt(posHeaded);
    }

    // Painting walks the display list: the row leaves it now, not at the
    // next layout.
    POSITION pos = m_lstTerminalItems.Find(pRow);
    if (pos != NULL) m_lstTerminalItems.RemoveAt(pos);
    m_bRowIndexValid = FALSE;
}

BOOL CQelPGridCtrl::RemoveRowAt(POSITION pos, BOOL bRecalc) {
    if (pos == NULL) return FALSE;
    CQelPGridRow* pRow = m_lstItems.GetAt(pos);
    ForgetRow(pRow);

    pRow->SetParent(NULL);
    while (!pRow->m_lstSubItems.IsEmpty()) pRow->m_lstSubItems.GetHead()->SetParent(NULL);
    m_lstItems.RemoveAt(pos);
    delete pRow;

    OnRowsChanged(bRecalc);
    return TRUE;
}

BOOL CQelPGridCtrl::RemoveRow(CQelPGridRow* pRow, BOOL bRecalc) {
    if (pRow == NULL || (pRow->m_dwFlags & QelGridRowAutoGroup) != 0) return FALSE;
    return RemoveRowAt(m_lstItems.Find(pRow), bRecalc);
}

int CQelPGridCtrl::RemoveRows(CList<POSITION, POSITION>& lstPositions, CList<CQelPGridRow*, CQelPGridRow*>& lstRows) {
    if (m_bVirtualMode) return 0;
    // The rows are taken from the positions first and each removed by its
    // place in the list, so that a row named twice (or by both lists) is
    // removed once.
    CList<CQelPGridRow*, CQelPGridRow*> lstNamed;
    for (POSITION pos = lstPositions.GetHeadPosition(); pos != NULL;) {
        POSITION posRow = lstPositions.GetNext(pos);
        if (posRow != NULL) lstNamed.AddTail(m_lstItems.GetAt(posRow));
    }
    lstNamed.AddTail(&lstRows);

    int nRemoved = 0;
    for (POSITION pos = lstNamed.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = lstNamed.GetNext(pos);
        POSITION posRow = m_lstItems.Find(pRow);
        if (posRow != NULL && (pRow->m_dwFlags & QelGridRowAutoGroup) == 0 && RemoveRowAt(posRow, FALSE)) nRemoved++;
    }
    return nRemoved;
}

void CQelPGridCtrl::RemoveAll() {
    m_idActive.SetNull();
    m_idLastSel.SetNull();
    SetCurSel(CQelPGridCellId(), 0, FALSE);
    m_nVertScrollOffset = 0;
    DeleteGroupRows(0);
    while (!m_lstItems.IsEmpty()) delete m_lstItems.RemoveHead();
    if (m_InPlaceToolTip.GetSafeHwnd() != NULL) m_InPlaceToolTip.HideTip();
    m_lstTerminalItems.RemoveAll();
    m_pSetSelItem = NULL;
    m_pSelRow = m_pLastSelRow = NULL;
    m_pSelItem = m_pLastSelItem = NULL;
    m_pAccRow = NULL;
    m_pAccItem = NULL;
    m_pAccFocusEventRow = NULL;
    m_ItemInfo = QelP_GRID_ITEM_INFO{NULL, 0, 0, 0};
    m_bRebuildTerminalItems = TRUE;
    m_bRowIndexValid = FALSE;
    m_arrRowsById.RemoveAll();
    m_CachedItems.Clear();
    AdjustLayout();
}

CList<CQelPGridRow*, CQelPGridRow*>& CQelPGridCtrl::PlacementList() {
    return IsSortedOrGrouped() ? m_lstTerminalItems : m_lstItems;
}

CQelPGridRow* CQelPGridCtrl::GetRow(int nRowId) {
    if (m_bVirtualMode) return GetVirtualRow(nRowId);
    if (nRowId < 0) return NULL;

    // Ids are places of the last layout: while no row changed since, the
    // index of the placed rows answers.
    if (m_bRowIndexValid && !m_bRebuildTerminalItems)
        return nRowId < m_arrRowsById.GetSize() ? m_arrRowsById[nRowId] : NULL;

    if (IsSortedOrGrouped()) {
        if (nRowId >= m_lstTerminalItems.GetCount()) return NULL;
        CQelPGridRow* pRow = m_lstTerminalItems.GetAt(m_lstTerminalItems.FindIndex(nRowId));
        return pRow->m_nIdRow == nRowId ? pRow : NULL;
    }
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = m_lstItems.GetNext(pos);
        if (pRow->m_nIdRow == nRowId) return pRow;
    }
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pSub = m_lstItems.GetNext(pos)->FindSubRow(nRowId);
        if (pSub != NULL) return pSub;
    }
    return NULL;
}

int CQelPGridCtrl::GetRowCount(BOOL bIncludeAutoGroups) const {
    int nCount = (int)m_lstItems.GetCount();
    if (bIncludeAutoGroups) nCount += (int)m_lstAutoGroups.GetCount();
    return nCount;
}

int CQelPGridCtrl::GetVisibleRowCount(BOOL bVisibleOnly) {
    if (m_bVirtualMode) return m_nVirtualRows;
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    if (!bVisibleOnly) return (int)lst.GetCount();

    m_nExtraLinesCounted = 0;
    int nCount = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = lst.GetNext(pos);
        if (!pRow->IsShownAfterFilter()) continue;
        nCount++;
        m_nExtraLinesCounted += pRow->ExtraLines();
    }
    return nCount;
}

int CQelPGridCtrl::GetVisibleRowCountInRange(int nFrom, int nTo, BOOL bVisibleOnly) {
    if (nFrom < 0 || nTo < 0) return 0;
    if (nFrom > nTo) std::swap(nFrom, nTo);
    if (m_bVirtualMode) return std::min(m_nVirtualRows, nTo) - std::min(m_nVirtualRows, nFrom);

    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    int nCount = 0;
    int nIndex = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL && nIndex < nTo; nIndex++) {
        CQelPGridRow* pRow = lst.GetNext(pos);
        if (nIndex < nFrom || (bVisibleOnly && !pRow->IsShownAfterFilter())) continue;
        nCount += 1 + pRow->ExtraLines();
    }
    return nCount;
}

void CQelPGridCtrl::SetupRowItems(CQelPGridRow* pRow, int nColumns) {
    if (pRow == NULL) return;
    AttachRow(pRow);
    const int nRowId = (int)m_lstItems.GetCount();
    for (int i = 0; i < nColumns; i++) {
        CQelPGridItem* pItem = pRow->CreateItem(nRowId, i);
        if (pItem == NULL) continue;
        pItem->SetOwnerRow(pRow);
        pItem->m_nIdColumn = (int)pRow->m_arrRowItems.Add(pItem);
    }
}

// ---- Factories -----------------------------------------------------------------------

CQelPGridRow* CQelPGridCtrl::CreateRowObject() { return new CQelPGridRow(0, 0, m_nRowsBlockSize); }

CQelPGridRow* CQelPGridCtrl::CreateRow(int nColumns) {
    CQelPGridRow* pRow = CreateRowObject();
    SetupRowItems(pRow, nColumns);
    return pRow;
}

CQelPGridRow* CQelPGridCtrl::CreateMultiLineRow(int nLines) {
    CQelPGridRow* pRow = CreateRowObject();
    pRow->m_nLines = std::max(1, nLines);
    SetupRowItems(pRow, GetColumnCount());
    return pRow;
}

CQelPGridRow* CQelPGridCtrl::CreateTextRow(LPCTSTR lpszText) {
    CQelPGridRow* pRow = CreateRowObject();
    pRow->m_bGroup = TRUE;
    CQelPGridItem* pItem = new CQelPGridItem(COleVariant(lpszText));
    pItem->Enable(FALSE);
    pRow->AddItem(pItem);
    return pRow;
}

CQelPGridRow* CQelPGridCtrl::CreateCaptionRow(LPCTSTR lpszCaption) {
    return new CQelPGridCaptionRow(lpszCaption != NULL ? lpszCaption : _T(""));
}

CQelPGridItem* CQelPGridCtrl::CreateItem(int nRow, int nColumn) {
    CRuntimeClass* pRTC = NULL;
    if (!m_mapItemsRTC.Lookup(nColumn, pRTC) || pRTC == NULL) pRTC = m_pDefaultItemRTC;
    if (pRTC == NULL) pRTC = RUNTIME_CLASS(CQelPGridItem);

    CObject* pObject = pRTC->CreateObject();
    if (pObject == NULL) return NULL;
    if (!pObject->IsKindOf(RUNTIME_CLASS(CQelPGridItem))) {
        delete pObject;
        return NULL;
    }
    CQelPGridItem* pItem = static_cast<CQelPGridItem*>(pObject);
    if (!pItem->OnCreate(nRow, nColumn)) {
        delete pItem;
        return NULL;
    }
    return pItem;
}

// ---- Columns ---------------------------------------------------------------------------

CString CQelPGridCtrl::GetColumnName(int nColumn) const {
    LPCTSTR lpszName = GetColumnsInfo().GetColumnName(nColumn);
    return lpszName != NULL ? CString(lpszName) : CString();
}

void CQelPGridCtrl::DeleteAllColumns() {
    m_bRebuildTerminalItems = TRUE;
    m_bRowIndexValid = FALSE;
    GetColumnsInfo().DeleteAllColumns();
}

int CQelPGridCtrl::InsertColumn(int nPos, LPCTSTR lpszName, int nWidth, int iImage) {
    // The selection names columns by index: it goes before the indexes move.
    SetCurSel(CQelPGridCellId(), 0, FALSE);
    const int nColumn = GetColumnsInfo().InsertColumn(nPos, lpszName, nWidth, iImage);
    if (m_bVirtualMode) {
        m_CachedItems.Clear();
    } else {
        for (POSITION pos = m_lstItems.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = m_lstItems.GetNext(pos);
            if (pRow->m_bGroup || pRow->GetItemCount() < nColumn) continue;
            CQelPGridItem* pItem = pRow->CreateItem(pRow->m_nIdRow, nColumn);
            if (pItem == NULL) continue;
            pItem->SetOwnerRow(pRow);
            pRow->m_arrRowItems.InsertAt(nColumn, pItem);
            for (int i = nColumn; i < pRow->GetItemCount(); i++) pRow->m_arrRowItems[i]->m_nIdColumn = i;
        }
    }
    m_bRebuildTerminalItems = TRUE;
    m_bRowIndexValid = FALSE;
    if (GetSafeHwnd() != NULL) AdjustLayout();
    return nColumn;
}

BOOL CQelPGridCtrl::DeleteColumn(int nColumn) {
    if (!GetColumnsInfo().IsValidColumn(nColumn)) return FALSE;
    SetCurSel(CQelPGridCellId(), 0, FALSE);
    m_pSetSelItem = NULL;
    m_pAccItem = NULL;
    m_ItemInfo = QelP_GRID_ITEM_INFO{NULL, 0, 0, 0};
    GetColumnsInfo().DeleteColumn(nColumn);
    if (m_bVirtualMode) {
        m_CachedItems.Clear();
    } else {
        for (POSITION pos = m_lstItems.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = m_lstItems.GetNext(pos);
            if (pRow->m_bGroup || nColumn >= pRow->GetItemCount()) continue;
            delete pRow->m_arrRowItems[nColumn];
            pRow->m_arrRowItems.RemoveAt(nColumn);
            for (int i = nColumn; i < pRow->GetItemCount(); i++) pRow->m_arrRowItems[i]->m_nIdColumn = i;
        }
    }
    m_bRebuildTerminalItems = TRUE;
    m_bRowIndexValid = FALSE;
    if (GetSafeHwnd() != NULL) AdjustLayout();
    return TRUE;
}

// ---- Options -------------------------------------------------------------------------------

void CQelPGridCtrl::EnableHeader(BOOL bEnable, DWORD dwFlags) {
    m_bHeader = bEnable;
    m_dwHeaderFlags = dwFlags;
    AdjustLayout();
}

void CQelPGridCtrl::EnableRowHeader(BOOL bEnable, DWORD dwFlags, int nWidth) {
    m_bRowHeader = bEnable;
    m_dwRowHeaderFlags = dwFlags;
    m_nRowHeaderWidth = std::max(0, nWidth);
    AdjustLayout();
}

void CQelPGridCtrl::EnableGroupByBox(BOOL bEnable) {
    m_bGroupByBox = bEnable;
    AdjustLayout();
}

void CQelPGridCtrl::EnableScrollBars(BOOL bVert, BOOL bHorz, BOOL bHorzAlways) {
    m_bVertScrollBar = bVert;
    m_bHorzScrollBar = bHorz;
    m_bHorzScrollBarAlways = bHorzAlways;
    AdjustLayout();
}

void CQelPGridCtrl::SetTreeColumn(int nColumn) {
    m_nTreeColumn = nColumn;
    AdjustLayout();
}

// ---- Selection and notifications -------------------------------------------------------

CQelPGridRow* CQelPGridCtrl::GetCurSel() {
    if (m_bVirtualMode) return m_CachedItems.GetRow(m_idActive.m_nRow);
    // An active item of a merged block: the row of the block's main item.
    if (m_pSelItem != NULL && m_pSelItem->GetMergedRange() != NULL) {
        CQelPGridItem* pMain = m_pSelItem->GetMergedMainItem();
        if (pMain != NULL && pMain->GetOwnerRow() != NULL) return pMain->GetOwnerRow();
    }
    return m_pSelRow;
}

CQelPGridItem* CQelPGridCtrl::GetCurSelItem(CQelPGridRow* pRow) {
    if (!m_bVirtualMode) {
        // An active item of a merged block: the block's main item.
        if (m_pSelItem != NULL && m_pSelItem->GetMergedRange() != NULL) {
            CQelPGridItem* pMain = m_pSelItem->GetMergedMainItem();
            if (pMain != NULL) return pMain;
        }
        return m_pSelItem;
    }
    if (pRow == NULL) pRow = GetCurSel();
    return pRow != NULL ? pRow->GetItem(m_idActive.m_nColumn) : NULL;
}

LRESULT CQelPGridCtrl::NotifyOwner(UINT message, WPARAM wParam, LPARAM lParam) {
    if (GetSafeHwnd() == NULL) return 0;
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return 0;
    return pOwner->SendMessage(message, wParam, lParam);
}

void CQelPGridCtrl::OnItemChanged(CQelPGridItem* pItem, int nRow, int nColumn) {
    QelP_GRID_ITEM_INFO record = {pItem, nRow, nColumn, 0};
    NotifyOwner(QelM_GRID_ITEM_CHANGED, (WPARAM)GetDlgCtrlID(), (LPARAM)&record);
}

// ---- Indents and header button -----------------------------------------------------------

int CQelPGridCtrl::GetRowIndent() const {
    return GetColumnsInfo().GetGroupColumnCount() > 0 || !m_bRowHeader ? GetGroupLevelIndent() : 0;
}

int CQelPGridCtrl::GetGroupsIndent() const { return GetColumnsInfo().GetGroupColumnCount() * GetLevelIndent(); }

CRect CQelPGridCtrl::GetHeaderButtonRect(CRect rectItem, int nColumn) {
    if (!IsFilterCallbackOn(nColumn)) return CRect(0, 0, 0, 0);
    CRect rect = rectItem;
    if (rect.right - m_nButtonWidth > rect.left) rect.left = rect.right - m_nButtonWidth;
    return rect;
}
