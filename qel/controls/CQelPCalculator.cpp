// The calculator bar: keys, layout, the arithmetic and its display, keys by
// keyboard and mouse, and the drawing through the visual manager.
#include <algorithm>
#include <cmath>

#include "CQelPCalculator.h"
#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "qel/QelCalculatorResources.h"

IMPLEMENT_SERIAL(CCalculatorButton, CQelPToolbarButton, 1)
IMPLEMENT_SERIAL(CCalculatorDisplay, CQelPToolbarButton, 1)
IMPLEMENT_SERIAL(CQelPCalculator, CQelPPopupMenuBar, 1)

BEGIN_MESSAGE_MAP(CQelPCalculator, CQelPPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_NCPAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPCalculator::OnMouseLeave)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPCalculator::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace {

// The standard keys, in the order they are added after the display.
struct KeyRow {
    int nDigit;  // -1: a command key
    UINT uiCommand;
    UINT uiKey;
    UINT uiAltKey;
    BOOL bVirtual;
    BOOL bCtrl;
};
const KeyRow kKeys[] = {
    {-1, QelCalc_Backspace, VK_BACK, 0, TRUE, FALSE},
    {-1, QelCalc_MemoryClear, 'L', 'l', TRUE, TRUE},
    {-1, QelCalc_MemoryRecall, 'R', 'r', TRUE, TRUE},
    {-1, QelCalc_MemoryAdd, 'P', 'p', TRUE, TRUE},
    {-1, QelCalc_Clear, VK_ESCAPE, 0, TRUE, FALSE},
    {-1, QelCalc_ClearEntry, VK_DELETE, 0, TRUE, FALSE},
    {7, 0, 0, 0, FALSE, FALSE},
    {8, 0, 0, 0, FALSE, FALSE},
    {9, 0, 0, 0, FALSE, FALSE},
    {-1, QelCalc_Divide, '/', 0, FALSE, FALSE},
    {-1, QelCalc_Multiply, '*', 0, FALSE, FALSE},
    {4, 0, 0, 0, FALSE, FALSE},
    {5, 0, 0, 0, FALSE, FALSE},
    {6, 0, 0, 0, FALSE, FALSE},
    {-1, QelCalc_Negate, VK_F9, 0, TRUE, FALSE},
    {-1, QelCalc_Subtract, '-', 0, FALSE, FALSE},
    {1, 0, 0, 0, FALSE, FALSE},
    {2, 0, 0, 0, FALSE, FALSE},
    {3, 0, 0, 0, FALSE, FALSE},
    {-1, QelCalc_Sqrt, '@', 0, FALSE, FALSE},
    {-1, QelCalc_Add, '+', 0, FALSE, FALSE},
    {0, 0, 0, 0, FALSE, FALSE},
    {-1, QelCalc_Point, '.', ',', FALSE, FALSE},
    {-1, QelCalc_Equals, VK_RETURN, 0, TRUE, FALSE},
    {-1, QelCalc_Percent, '%', 0, FALSE, FALSE},
    {-1, QelCalc_Reciprocal, 'R', 'r', FALSE, FALSE},
};

// The contents of QelCalculatorCommandNames.
struct CommandName {
    UINT uiCommand;
    LPCTSTR lpszName;
};
const CommandName kCommandNames[] = {
    {1, L"CE"},   {2, L"C"},     {3, L"MC"},   {4, L"MR"},   {5, L"M+"},    {6, L"+"},    {7, L"-"},
    {8, L"*"},    {9, L"/"},     {10, L"+/-"}, {11, L"."},   {12, L"Sqrt"}, {13, L"%"},   {14, L"="},
    {15, L"1/x"}, {16, L"<-"},   {50, L"Sin"}, {51, L"Cos"}, {52, L"Tan"},  {53, L"X^2"}, {54, L"X^3"},
    {55, L"Exp"}, {56, L"10^x"}, {57, L"Ln"},  {58, L"Log"}, {59, L"Pi"},
};

// The key strip's image size.
const CSize kKeyImageSize(25, 20);

const int kColumns = 5;
const int kDefaultRows = 5;
const int kMinKeySize = 25;
// Below this client size the margins shrink from 3 to 1.
const int kRoomyClient = 150;

// Reads a number as "%lf" does; FALSE leaves the value alone.
BOOL ReadNumber(const CString& str, double& dblValue) {
    double d = 0;
    if (swscanf(str, L"%lf", &d) != 1) return FALSE;
    dblValue = d;
    return TRUE;
}

// The image of a command key in the key strip (digits 0-9, commands 1-16, 50-59).
int ImageOfCommand(UINT uiCmd) {
    if (uiCmd >= 1 && uiCmd <= 16) return (int)uiCmd + 9;
    if (uiCmd >= 50 && uiCmd <= 59) return (int)uiCmd - 24;
    return -1;
}

}  // namespace

CMap<UINT, UINT, CString, LPCTSTR> QelCalculatorCommandNames;

// ---- Keys -------------------------------------------------------------------------

CCalculatorButton::CCalculatorButton()
    : m_nDigit(-1),
      m_uiCommand(0),
      m_uiKey(0),
      m_uiAltKey(0),
      m_pCalculator(NULL),
      m_bVirtualKey(FALSE),
      m_bNeedsCtrl(FALSE),
      m_bUserKey(FALSE),
      m_nImageIndex(-1) {
    m_bText = TRUE;
    m_bImage = FALSE;
}

CCalculatorButton::CCalculatorButton(int nDigit) : CCalculatorButton() {
    m_nDigit = (short)nDigit;
    m_strText.Format(L"%d", nDigit);
    m_uiKey = L'0' + nDigit;
    m_nImageIndex = nDigit;
}

CCalculatorButton::CCalculatorButton(LPCTSTR lpszText, UINT uiCmd, UINT uiKey, UINT uiAltKey, BOOL bVirtual, BOOL bCtrl,
                                     BOOL bUserKey)
    : CCalculatorButton() {
    m_strText = lpszText == NULL ? L"" : lpszText;
    if (m_strText.IsEmpty()) m_strText = CQelPCalculator::GetCommandName(uiCmd);
    m_uiCommand = uiCmd;
    m_uiKey = uiKey;
    m_uiAltKey = uiAltKey;
    m_bVirtualKey = bVirtual;
    m_bNeedsCtrl = bCtrl;
    m_bUserKey = bUserKey;
    m_nImageIndex = ImageOfCommand(uiCmd);
}

void CCalculatorButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarButton::OnParentChanged(pWndParent);
    m_pCalculator = DYNAMIC_DOWNCAST(CQelPCalculator, pWndParent);
}

void CCalculatorButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages*, BOOL, BOOL, BOOL bHighlight, BOOL,
                               BOOL) {
    if (m_pCalculator == NULL) return;
    int nState = QelCalcKey_Normal;
    if (QelCustomizeMode == NULL) {
        if (m_nStyle & (TBBS_CHECKED | TBBS_PRESSED))
            nState = QelCalcKey_Pressed;
        else if (bHighlight)
            nState = QelCalcKey_Highlighted;
    }
    m_pCalculator->DrawKey(pDC, rect, this, nState);
}

CCalculatorDisplay::CCalculatorDisplay() : m_bMemory(FALSE), m_pCalculator(NULL) {
    m_strText = L"0";
    m_bText = TRUE;
    m_bImage = FALSE;
}

CCalculatorDisplay::CCalculatorDisplay(LPCTSTR lpszText) : CCalculatorDisplay() { m_strText = lpszText; }

void CCalculatorDisplay::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarButton::OnParentChanged(pWndParent);
    m_pCalculator = DYNAMIC_DOWNCAST(CQelPCalculator, pWndParent);
}

void CCalculatorDisplay::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages*, BOOL, BOOL, BOOL, BOOL, BOOL) {
    if (m_pCalculator != NULL) m_pCalculator->DrawDisplay(pDC, rect, m_strText, m_bMemory);
}

// ---- Construction -------------------------------------------------------------------

CQelPCalculator::CQelPCalculator() : CQelPCalculator(0.0, 0, NULL) {}

CQelPCalculator::CQelPCalculator(double dblValue, UINT uiCmdID, CQelPEdit* pParentEdit)
    : m_uiCmdID(uiCmdID), m_pParentEdit(pParentEdit), m_bReleasing(FALSE), m_pReleasedKey(NULL) {
    Reset(dblValue);
}

CQelPCalculator::~CQelPCalculator() {}

void CQelPCalculator::Reset(double dblValue) {
    m_dblValue = dblValue;
    m_nVertMargin = m_nHorzMargin = 3;
    m_dblOperand = m_dblMemory = 0;
    m_uiPendingOp = QelCalc_None;
    m_bNewNumber = TRUE;
    m_bError = m_bAfterEquals = FALSE;
    m_nRows = kDefaultRows;
    m_nColumns = kColumns;
    m_strFormat = L"%.16lf";
    GetCommandName(0);  // fills the command names
    m_strDisplay = FormatValue();
}

CString CQelPCalculator::GetCommandName(UINT uiCmd) {
    if (QelCalculatorCommandNames.IsEmpty())
        for (const CommandName& c : kCommandNames) QelCalculatorCommandNames.SetAt(c.uiCommand, c.lpszName);
    CString strName;
    QelCalculatorCommandNames.Lookup(uiCmd, strName);
    return strName;
}

void CQelPCalculator::CopyStateFrom(const CQelPCalculator& src) {
    m_dblValue = src.m_dblValue;
    m_lstExtendedCommands.RemoveAll();
    m_lstExtendedCommands.AddTail(const_cast<CList<UINT, UINT>*>(&src.m_lstExtendedCommands));
    m_lstAdditionalCommands.RemoveAll();
    m_lstAdditionalCommands.AddTail(const_cast<CStringList*>(&src.m_lstAdditionalCommands));
    m_dblOperand = src.m_dblOperand;
    m_dblMemory = src.m_dblMemory;
    m_strDisplay = src.m_strDisplay;
}

BOOL CQelPCalculator::Create(CWnd* pParentWnd, const RECT& rect, UINT nID) {
    // A child control: the toolbar sizes as given, without gripper or borders.
    EnableScaledSizes(FALSE);
    if (!CQelPToolBar::Create(pParentWnd, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, nID)) return FALSE;
    SetBarStyle(GetBarStyle() & ~(CBRS_GRIPPER | CBRS_BORDER_ANY));
    MoveWindow(&rect);
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_pOwnerWnd = pParentWnd;
    m_uiCmdID = nID;
    // The owner window itself is the command target.
    m_bRouteThroughFrame = FALSE;
    InheritParentVisualStyle(pParentWnd);
    LayoutButtons();
    return TRUE;
}

int CQelPCalculator::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPPopupMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
    m_rectDisplay.SetRectEmpty();
    {
        CQelPLocalResource resource;
        m_KeyImages.SetImageSize(kKeyImageSize);
        if (m_KeyImages.Load(IDB_QELP_CALCULATOR_KEYS)) g_QelGlobalUtils.ScaleImagesByDPI(m_KeyImages);
        RecolorKeyImages();
    }
    // A click takes the focus: the highlight follows the mouse all the same,
    // and no previous focus is remembered.
    m_bTrackFocus = FALSE;
    BuildKeys();
    if (m_pParentEdit != NULL) SetCapture();
    return 0;
}

void CQelPCalculator::OnDestroy() {
    if (m_pParentEdit != NULL && ::IsWindow(m_pParentEdit->GetSafeHwnd())) {
        m_pParentEdit->OnCalculatorClosed(this);
        m_pParentEdit->SetFocus();
    }
    CQelPPopupMenuBar::OnDestroy();
}

void CQelPCalculator::Serialize(CArchive& ar) {
    CQelPPopupMenuBar::Serialize(ar);
    if (ar.IsLoading()) {
        BuildKeys();
        LayoutButtons();
    }
}

// ---- Keys and layout -------------------------------------------------------------

void CQelPCalculator::BuildKeys() {
    if (GetSafeHwnd() == NULL) return;
    RemoveAllButtons();
    InsertButton(new CCalculatorDisplay(m_strDisplay));
    for (const KeyRow& k : kKeys) {
        if (k.nDigit >= 0)
            InsertButton(new CCalculatorButton(k.nDigit));
        else
            InsertButton(new CCalculatorButton(NULL, k.uiCommand, k.uiKey, k.uiAltKey, k.bVirtual, k.bCtrl));
    }
    for (POSITION pos = m_lstExtendedCommands.GetHeadPosition(); pos != NULL;)
        InsertButton(new CCalculatorButton(NULL, m_lstExtendedCommands.GetNext(pos), 0));
    UINT uiCmd = QelCalc_FirstUser;
    for (POSITION pos = m_lstAdditionalCommands.GetHeadPosition(); pos != NULL; uiCmd++) {
        CString strText = m_lstAdditionalCommands.GetNext(pos);
        // The character after the first '&' is the key.
        UINT uiKey = 0;
        int nAmp = strText.Find(L'&');
        if (nAmp >= 0 && nAmp < strText.GetLength() - 1) uiKey = (UINT)towlower(strText[nAmp + 1]);
        InsertButton(new CCalculatorButton(strText, uiCmd, uiKey, 0, FALSE, FALSE, TRUE));
    }
    if (!m_lstAdditionalCommands.IsEmpty() || !m_lstExtendedCommands.IsEmpty())
        m_nRows = (int)(GetCount() / 5.0 + 0.5);
    else
        m_nRows = kDefaultRows;
    m_nColumns = kColumns;
    UpdateDisplay();
}

CCalculatorDisplay* CQelPCalculator::GetDisplay() const {
    return GetCount() > 0 ? DYNAMIC_DOWNCAST(CCalculatorDisplay, GetButton(0)) : NULL;
}

CCalculatorButton* CQelPCalculator::KeyAt(int i) const { return DYNAMIC_DOWNCAST(CCalculatorButton, GetButton(i)); }

CCalculatorButton* CQelPCalculator::FindKey(UINT uiCmdOrDigit, BOOL bDigit) const {
    for (int i = 1; i < GetCount(); i++) {
        CCalculatorButton* pKey = KeyAt(i);
        if (pKey == NULL) continue;
        if (bDigit ? pKey->m_nDigit == (int)uiCmdOrDigit : (pKey->m_nDigit < 0 && pKey->m_uiCommand == uiCmdOrDigit))
            return pKey;
    }
    return NULL;
}

void CQelPCalculator::LayoutButtons() {
    if (GetSafeHwnd() == NULL || m_bSuppressLayout || GetCount() == 0) return;
    CRect rectClient;
    GetClientRect(rectClient);
    const BOOL bRoomy = rectClient.Width() >= kRoomyClient && rectClient.Height() >= kRoomyClient;
    m_nVertMargin = m_nHorzMargin = bRoomy ? 3 : 1;
    rectClient.DeflateRect(m_nHorzMargin, m_nVertMargin);

    const int w = std::max(rectClient.Width() / m_nColumns, kMinKeySize);
    int nTextHeight;
    {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(GetPaintFont());
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
        nTextHeight = tm.tmHeight;
    }
    CRect rectRow(rectClient.left, rectClient.top, rectClient.right,
                  rectClient.top + nTextHeight + 4 * m_nVertMargin + 2);
    m_rectDisplay = rectRow;
    m_rectDisplay.DeflateRect(m_nHorzMargin, m_nVertMargin);

    // The "<-" key stands at the right end of the display row.
    CQelPToolbarButton* pBack = GetCount() > 1 ? GetButton(1) : NULL;
    CRect rectBack(rectRow.right - w, m_rectDisplay.top, rectRow.right, m_rectDisplay.bottom);
    rectBack.DeflateRect(m_nHorzMargin, 0);
    m_rectDisplay.right = rectBack.left - m_nHorzMargin;

    const int h =
        std::max((int)(rectClient.bottom - (rectRow.bottom + m_nVertMargin)) / std::max(m_nRows, 1), kMinKeySize);
    int x = rectClient.left;
    int y = rectRow.bottom + m_nVertMargin;
    int nInRow = 0;
    for (int i = 2; i < GetCount(); i++) {
        CRect rect(x, y, x + w, y + h);
        rect.DeflateRect(m_nHorzMargin, m_nVertMargin);
        if (GetButton(i)->Rect() != rect) GetButton(i)->SetRect(rect);
        x += w;
        if (++nInRow == m_nColumns) {
            rectBack = CRect(x - w + m_nHorzMargin, m_rectDisplay.top, x - m_nHorzMargin, m_rectDisplay.bottom);
            m_rectDisplay.right = rectBack.left - 2 * m_nHorzMargin;
            nInRow = 0;
            x = rectClient.left;
            y += h;
        }
    }
    if (pBack != NULL && pBack->Rect() != rectBack) pBack->SetRect(rectBack);
    if (GetDisplay() != NULL && GetDisplay()->Rect() != m_rectDisplay) GetDisplay()->SetRect(m_rectDisplay);
    UpdateTooltips();
}

CSize CQelPCalculator::CalcBarSize() {
    if (GetCount() == 0) return CSize(0, 0);
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetPaintFont());
    int cxText = 0, cyText = 0;
    for (int i = 1; i < GetCount(); i++) {
        CSize size = dc.GetTextExtent(GetButton(i)->m_strText);
        cxText = std::max(cxText, (int)size.cx);
        cyText = std::max(cyText, (int)size.cy);
    }
    dc.SelectObject(pOld);
    const int cxKey = std::max(cxText + 2 * m_nHorzMargin + 8, 2 * m_nHorzMargin + kMinKeySize);
    const int cyKey = std::max(cyText + 2 * m_nVertMargin + 8, 2 * m_nVertMargin + kMinKeySize);
    return CSize(cxKey * m_nColumns + 2 * m_nHorzMargin,
                 cyKey * m_nRows + g_QelGlobalData.nTextHeightHorz + 6 * m_nVertMargin);
}

void CQelPCalculator::OnSize(UINT nType, int cx, int cy) {
    // The toolbar lays the keys out again (AdjustLocations).
    CQelPToolBar::OnSize(nType, cx, cy);
    Invalidate();
}

// ---- The arithmetic ---------------------------------------------------------------

CString CQelPCalculator::FormatValue() {
    CString str;
    if (std::fabs(m_dblValue) > std::pow(10.0, 22)) {
        str.Format(L"%le", m_dblValue);
    } else {
        str.Format(m_strFormat, m_dblValue);
        // Trailing zeros are those of a fraction: a text without a decimal
        // point keeps its zeros (100 stays "100", 0 stays "0").
        if (str.Find(L'.') >= 0) {
            while (!str.IsEmpty() && str[str.GetLength() - 1] == L'0') str.Truncate(str.GetLength() - 1);
            if (!str.IsEmpty() && str[str.GetLength() - 1] == L'.') str.Truncate(str.GetLength() - 1);
        }
    }
    // The runtime's text of a result without a value, and any result that is
    // not finite, put the calculator in the error state.
    if (str.Find(L"#INF") >= 0 || str.Find(L"#IND") >= 0 || str.Find(L"#NAN") >= 0 || !std::isfinite(m_dblValue)) {
        m_bError = TRUE;
        UpdateDisplay();
    }
    return str;
}

CString CQelPCalculator::GetDisplayText() const { return m_bError ? CString(L"Error") : m_strDisplay; }

void CQelPCalculator::UpdateDisplay() {
    CCalculatorDisplay* pDisplay = GetDisplay();
    if (pDisplay == NULL) return;
    pDisplay->m_strText = GetDisplayText();
    pDisplay->m_bMemory = m_dblMemory != 0;
    if (GetSafeHwnd() != NULL) RedrawWindow(m_rectDisplay, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPCalculator::SetError() {
    m_bError = TRUE;
    m_strDisplay = FormatValue();
    UpdateDisplay();
}

void CQelPCalculator::Finish() {
    m_bNewNumber = TRUE;
    m_strDisplay = FormatValue();
    UpdateDisplay();
}

void CQelPCalculator::SetValue(double dblValue) {
    m_dblValue = dblValue;
    m_strDisplay = FormatValue();
    UpdateDisplay();
}

BOOL CQelPCalculator::IsValueFormat(LPCTSTR lpszFormat) {
    if (lpszFormat == NULL) return FALSE;
    int nConversions = 0;
    for (LPCTSTR p = lpszFormat; *p != 0; p++) {
        if (*p != L'%') continue;
        if (*++p == L'%') continue;  // a literal percent sign
        while (*p != 0 && wcschr(L"-+ #0", *p) != NULL) p++;
        while (*p >= L'0' && *p <= L'9') p++;
        if (*p == L'.') {
            p++;
            while (*p >= L'0' && *p <= L'9') p++;
        }
        if (*p == L'l') p++;
        if (*p == 0 || wcschr(L"fFeEgG", *p) == NULL) return FALSE;
        nConversions++;
    }
    return nConversions == 1;
}

void CQelPCalculator::SetFormat(LPCTSTR lpszFormat) {
    // Only a format of one floating-point conversion formats the value; any
    // other would read arguments that are not there.
    if (!IsValueFormat(lpszFormat)) return;
    m_strFormat = lpszFormat;
    m_strDisplay = FormatValue();
    UpdateDisplay();
    if (GetSafeHwnd() != NULL) RedrawWindow();
}

void CQelPCalculator::SetAdditionalCommands(const CStringList& lstCommands) {
    m_lstAdditionalCommands.RemoveAll();
    m_lstAdditionalCommands.AddTail(const_cast<CStringList*>(&lstCommands));
    if (GetSafeHwnd() == NULL) return;
    BuildKeys();
    LayoutButtons();
    RedrawWindow();
}

void CQelPCalculator::SetExtendedCommands(const CList<UINT, UINT>& lstCommands) {
    m_lstExtendedCommands.RemoveAll();
    m_lstExtendedCommands.AddTail(const_cast<CList<UINT, UINT>*>(&lstCommands));
    if (GetSafeHwnd() == NULL) return;
    BuildKeys();
    LayoutButtons();
    RedrawWindow();
}

void CQelPCalculator::AddDigit(int nDigit) {
    if (m_bError) return;
    if (m_bNewNumber) {
        m_dblValue = 0;
        m_strDisplay = L"0";
        m_bNewNumber = FALSE;
    }
    CString strDigit;
    strDigit.Format(L"%d", nDigit);
    if (m_strDisplay == L"0")
        m_strDisplay = strDigit;
    else
        m_strDisplay += strDigit;
    ReadNumber(m_strDisplay, m_dblValue);
    UpdateDisplay();
}

void CQelPCalculator::ApplyPendingOperator() {
    switch (m_uiPendingOp) {
    case QelCalc_Add: m_dblValue = m_dblOperand + m_dblValue; break;
    case QelCalc_Subtract: m_dblValue = m_bAfterEquals ? m_dblValue - m_dblOperand : m_dblOperand - m_dblValue; break;
    case QelCalc_Multiply: m_dblValue = m_dblOperand * m_dblValue; break;
    case QelCalc_Divide:
        if (m_bAfterEquals) {
            if (m_dblOperand == 0)
                SetError();
            else
                m_dblValue = m_dblValue / m_dblOperand;
        } else {
            if (m_dblValue == 0)
                SetError();
            else
                m_dblValue = m_dblOperand / m_dblValue;
        }
        break;
    default: break;
    }
}

BOOL CQelPCalculator::OnChooseButton(CQelPToolbarButton* pButton) {
    CCalculatorButton* pKey = DYNAMIC_DOWNCAST(CCalculatorButton, pButton);
    if (pKey == NULL) return FALSE;
    const UINT uiCmd = pKey->m_nDigit >= 0 ? 0 : pKey->m_uiCommand;
    if (m_bError && uiCmd != QelCalc_ClearEntry && uiCmd != QelCalc_Clear) return TRUE;
    if (uiCmd < QelCalc_FirstUser && uiCmd != QelCalc_Equals) m_bAfterEquals = FALSE;
    if (pKey->m_nDigit >= 0) {
        AddDigit(pKey->m_nDigit);
        return TRUE;
    }
    switch (uiCmd) {
    case QelCalc_Clear:
        m_dblOperand = 0;
        m_uiPendingOp = QelCalc_None;
        [[fallthrough]];  // C is CE as well
    case QelCalc_ClearEntry:
        m_dblValue = 0;
        m_strDisplay = L"0";
        m_bError = m_bAfterEquals = FALSE;
        Finish();
        break;
    case QelCalc_MemoryClear:
        m_dblMemory = 0;
        UpdateDisplay();
        break;
    case QelCalc_MemoryRecall:
        m_dblValue = m_dblMemory;
        m_strDisplay = FormatValue();
        UpdateDisplay();
        break;
    case QelCalc_MemoryAdd:
        // M+ applies the pending operation, which stays pending: a following
        // = applies it once more (2 + 3 M+ = shows 7).
        ApplyPendingOperator();
        if (m_bError) break;
        m_dblMemory += m_dblValue;
        Finish();
        break;
    case QelCalc_Add:
    case QelCalc_Subtract:
    case QelCalc_Multiply:
    case QelCalc_Divide:
        if (!m_bNewNumber) {
            // A failed operation shows "Error", and the operator still
            // becomes the pending one.
            ApplyPendingOperator();
            m_strDisplay = FormatValue();
            UpdateDisplay();
        }
        m_dblOperand = m_dblValue;
        m_uiPendingOp = uiCmd;
        m_bNewNumber = TRUE;
        break;
    case QelCalc_Negate:
        m_dblValue = -m_dblValue;
        Finish();
        break;
    case QelCalc_Point:
        if (m_bNewNumber) {
            m_strDisplay = L"0.";
            m_dblValue = 0;
            m_bNewNumber = FALSE;
        }
        if (m_strDisplay.Find(L'.') < 0) m_strDisplay += L'.';
        UpdateDisplay();
        break;
    case QelCalc_Sqrt:
        if (m_dblValue < 0) {
            SetError();
            break;
        }
        m_dblValue = std::sqrt(m_dblValue);
        Finish();
        break;
    case QelCalc_Percent:
        m_dblValue = m_dblOperand * m_dblValue / 100;
        Finish();
        break;
    case QelCalc_Equals: {
        const double dblSaved = m_dblValue;
        ApplyPendingOperator();
        if (!m_bNewNumber) m_dblOperand = dblSaved;
        m_bNewNumber = TRUE;
        m_bAfterEquals = TRUE;
        if (m_pParentEdit != NULL && !m_bError) {
            CString strResult = FormatValue();
            if (!m_bError) {
                CString strText;
                m_pParentEdit->GetWindowText(strText);
                if (strText != strResult) {
                    m_pParentEdit->SetWindowText(strResult);
                    m_pParentEdit->OnAfterUpdate();
                }
                if (GetParent() != NULL) GetParent()->SendMessage(WM_CLOSE);
                return TRUE;
            }
        }
        Finish();
        break;
    }
    case QelCalc_Reciprocal:
        if (m_dblValue == 0) {
            SetError();
            break;
        }
        m_dblValue = 1 / m_dblValue;
        Finish();
        break;
    case QelCalc_Backspace:
        if (m_bError || m_bNewNumber) break;
        if (m_strDisplay.GetLength() <= 1)
            m_strDisplay = L"0";
        else
            m_strDisplay.Truncate(m_strDisplay.GetLength() - 1);
        ReadNumber(m_strDisplay, m_dblValue);
        UpdateDisplay();
        break;
    case QelCalc_Sin:
        m_dblValue = std::sin(m_dblValue);
        Finish();
        break;
    case QelCalc_Cos:
        m_dblValue = std::cos(m_dblValue);
        Finish();
        break;
    case QelCalc_Tan:
        m_dblValue = std::tan(m_dblValue);
        Finish();
        break;
    case QelCalc_Square:
        m_dblValue = std::pow(m_dblValue, 2);
        Finish();
        break;
    case QelCalc_Cube:
        m_dblValue = std::pow(m_dblValue, 3);
        Finish();
        break;
    case QelCalc_Exp:
        m_dblValue = std::exp(m_dblValue);
        Finish();
        break;
    case QelCalc_Pow10:
        m_dblValue = std::pow(10.0, m_dblValue);
        Finish();
        break;
    case QelCalc_Ln:
    case QelCalc_Log:
        if (m_dblValue == 0) {
            SetError();
            break;
        }
        m_dblValue = uiCmd == QelCalc_Ln ? std::log(m_dblValue) : std::log10(m_dblValue);
        Finish();
        break;
    case QelCalc_Pi:
        m_dblValue = QelPi;
        Finish();
        break;
    default:
        if (uiCmd >= QelCalc_FirstUser) {
            // A user key applies the pending operation, which stays, as M+ does.
            ApplyPendingOperator();
            m_strDisplay = FormatValue();
            UpdateDisplay();
            if (m_pParentEdit != NULL)
                m_pParentEdit->OnCalculatorUserCommand(this, uiCmd);
            else
                OnUserCommand(uiCmd);
            m_bNewNumber = TRUE;
            Finish();
        } else {
            UpdateDisplay();
        }
        break;
    }
    return TRUE;
}

// ---- Keyboard ---------------------------------------------------------------------

BOOL CQelPCalculator::OnCalcKey(UINT uiKey, BOOL bVirtual) {
    if (m_pParentEdit != NULL && uiKey == VK_ESCAPE) {
        if (GetParent() != NULL) GetParent()->SendMessage(WM_CLOSE);
        return TRUE;
    }
    const BOOL bCtrl = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    for (int i = 1; i < GetCount(); i++) {
        CCalculatorButton* pKey = KeyAt(i);
        if (pKey == NULL || pKey->m_bVirtualKey != bVirtual) continue;
        if (pKey->m_uiKey != uiKey && (pKey->m_uiAltKey == 0 || pKey->m_uiAltKey != uiKey)) continue;
        if (pKey->m_bNeedsCtrl && !bCtrl) continue;
        OnChooseButton(pKey);
        return TRUE;
    }
    return FALSE;
}

BOOL CQelPCalculator::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_CHAR && OnCalcKey((UINT)pMsg->wParam, FALSE)) return TRUE;
    if (pMsg->message == WM_KEYDOWN && OnCalcKey((UINT)pMsg->wParam, TRUE)) return TRUE;
    if (m_pParentEdit != NULL && !m_bLocked) {
        BOOL bClose = FALSE;
        switch (pMsg->message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            CRect rectClient;
            GetClientRect(rectClient);
            CPoint pt((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
            if (pMsg->hwnd != m_hWnd) {
                ::MapWindowPoints(pMsg->hwnd, m_hWnd, &pt, 1);
            }
            bClose = !rectClient.PtInRect(pt);
            break;
        }
        case WM_CONTEXTMENU:
        case WM_SYSKEYDOWN: bClose = TRUE; break;
        }
        if (bClose) {
            if (GetParent() != NULL) GetParent()->SendMessage(WM_CLOSE);
            return TRUE;
        }
    }
    return CQelPPopupMenuBar::PreTranslateMessage(pMsg);
}

// ---- Mouse ------------------------------------------------------------------------

void CQelPCalculator::OnMouseMove(UINT nFlags, CPoint point) { CQelPToolBar::OnMouseMove(nFlags, point); }

void CQelPCalculator::OnLButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    CRect rectClient;
    GetClientRect(rectClient);
    if (m_pParentEdit != NULL && !m_bLocked && !rectClient.PtInRect(point)) {
        // The captured mouse pressed outside: the popup closes.
        if (GetParent() != NULL) GetParent()->SendMessage(WM_CLOSE);
        return;
    }
    CQelPToolBar::OnLButtonDown(nFlags, point);
}

void CQelPCalculator::OnLButtonUp(UINT nFlags, CPoint point) {
    m_bReleasing = TRUE;
    m_pReleasedKey = NULL;
    CQelPToolBar::OnLButtonUp(nFlags, point);
    m_bReleasing = FALSE;
    CQelPToolbarButton* pKey = m_pReleasedKey;
    m_pReleasedKey = NULL;
    // = in a popup closes it, and the popup deletes this bar with it.
    const HWND hWnd = m_hWnd;
    if (pKey != NULL && ButtonToIndex(pKey) >= 0) OnChooseButton(pKey);
    if (!::IsWindow(hWnd) || CWnd::FromHandlePermanent(hWnd) != this) return;
    // The popup's calculator keeps the mouse that the toolbar released with
    // the key, so that a press outside still closes it.
    if (m_pParentEdit != NULL && ::GetCapture() != hWnd) SetCapture();
}

void CQelPCalculator::OnLButtonDblClk(UINT nFlags, CPoint point) { CQelPToolBar::OnLButtonDblClk(nFlags, point); }

BOOL CQelPCalculator::OnSendCommand(CQelPToolbarButton* pButton) {
    // Keys send no commands. A key released under the mouse is chosen after
    // the toolbar has finished with the release: the choice may destroy the
    // bar.
    if (m_bReleasing)
        m_pReleasedKey = pButton;
    else
        OnChooseButton(pButton);
    return TRUE;
}

LRESULT CQelPCalculator::OnMouseLeave(WPARAM wParam, LPARAM lParam) {
    if (m_pParentEdit == NULL) return CQelPToolBar::OnMouseLeave(wParam, lParam);
    if (QelToolbarContextHelpMode) return 0;
    if (QelCustomizeMode == NULL && GetOpenMenuButton() != NULL) return 0;
    m_bTracked = FALSE;
    m_ptLastMouse = CPoint(-1, -1);
    const int nHot = GetHighlightedIndex();
    if (nHot >= 0) {
        m_iHighlighted = -1;
        CQelPPopupMenuBar::OnChangeHot(-1);
        InvalidateButton(nHot);
        UpdateWindow();
        CWnd* pOwner = m_pOwnerWnd != NULL ? m_pOwnerWnd : GetParent();
        if (pOwner != NULL) pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    }
    return 0;
}

void CQelPCalculator::ShowCommandPrompt(UINT) {
    CWnd* pOwner = m_pOwnerWnd != NULL ? m_pOwnerWnd : GetParent();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return;
    pOwner->SendMessage(WM_SETMESSAGESTRING, m_uiCmdID == (UINT)-1 ? AFX_IDS_IDLEMESSAGE : m_uiCmdID);
}

LRESULT CQelPCalculator::OnChangeVisualManager(WPARAM, LPARAM) {
    // Without the key strip there are no copies to recolour.
    if (m_KeyImages.GetCount() == 0) return 0;
    RecolorKeyImages();
    if (GetSafeHwnd() != NULL) RedrawWindow();
    return 0;
}

void CQelPCalculator::RecolorKeyImages() {
    if (m_KeyImages.GetCount() == 0) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const struct {
        CQelPToolBarImages* pCopy;
        BOOL bUser;
        int nCommand;
    } copies[] = {{&m_KeyImagesDigits, FALSE, 0}, {&m_KeyImagesCommands, FALSE, 1}, {&m_KeyImagesUser, TRUE, 100}};
    for (const auto& c : copies) {
        if (c.pCopy->GetCount() > 0) c.pCopy->Clear();
        m_KeyImages.CopyTo(*c.pCopy);
        // The glyphs are black; -1 from the look is the text colour the keys
        // draw their texts in.
        COLORREF clr = pVM->GetCalculatorButtonTextColor(c.bUser, c.nCommand);
        if (clr == QelNoColor) clr = g_QelGlobalData.clrBtnText;
        c.pCopy->RecolorImages(RGB(0, 0, 0), clr);
    }
}

// ---- Drawing ----------------------------------------------------------------------

// The toolbar's non-client painting (bar border and gripper through the
// look), also inside a popup, whose menu bars paint none.
void CQelPCalculator::OnNcPaint() { CQelPToolBar::OnNcPaint(); }

// The toolbar's painting: the look fills the bar, the keys draw themselves.
void CQelPCalculator::DoPaint(CDC* pDC) { CQelPToolBar::DoPaint(pDC); }

void CQelPCalculator::DrawKey(CDC* pDC, const CRect& rect, CCalculatorButton* pButton, int nState) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (!pVM->OnFillCalculatorButton(pDC, rect, pButton, nState)) return;
    // The key's image from the copy for its kind, on displays that show it
    // (more than 256 colours, no high contrast).
    if (pButton->m_nImageIndex >= 0 && m_KeyImages.GetCount() > 0 && g_QelGlobalData.nBitsPerPixel > 8 &&
        !g_QelGlobalData.IsHighContrastScheme()) {
        CQelPToolBarImages* pImages = &m_KeyImagesDigits;
        if (pButton->m_bUserKey)
            pImages = &m_KeyImagesUser;
        else if (pButton->m_uiCommand != 0 && pButton->m_uiCommand != QelCalc_Point)
            pImages = &m_KeyImagesCommands;
        CRect rectImage = rect;
        if (rectImage.Height() % 2 != 0) rectImage.bottom--;
        pImages->DrawEx(pDC, rectImage, pButton->m_nImageIndex, 1, 1);
        return;
    }
    COLORREF clrText = pVM->GetCalculatorButtonTextColor(pButton->m_bUserKey, pButton->m_uiCommand);
    COLORREF clrOld = pDC->SetTextColor(clrText == QelNoColor ? g_QelGlobalData.clrBtnText : clrText);
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(GetPaintFont());
    CRect rectText = rect;
    CString strText = pButton->m_strText;
    pDC->DrawText(strText, rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

void CQelPCalculator::DrawDisplay(CDC* pDC, const CRect& rect, const CString& strText, BOOL bMemory) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (!pVM->OnDrawCalculatorDisplay(pDC, rect, this)) return;
    COLORREF clrText = pVM->GetCalculatorDisplayTextColor();
    COLORREF clrOld = clrText != QelNoColor ? pDC->SetTextColor(clrText) : pDC->GetTextColor();
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(GetPaintFont());
    CRect rectText = rect;
    if (bMemory) rectText.left += pDC->GetTextExtent(L"M").cx;
    rectText.DeflateRect(4, 2);
    CString str = strText;
    pDC->DrawText(str, rectText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    if (bMemory) {
        CRect rectMark = rect;
        rectMark.DeflateRect(4, 2);
        CString strMark = L"M";
        pDC->DrawText(strMark, rectMark, DT_SINGLELINE);
    }
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}
