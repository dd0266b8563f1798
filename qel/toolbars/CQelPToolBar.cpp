// The library's toolbar: the process-wide toolbar list, the global clean-up,
// the button list and its painting.
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelStartup.h"

IMPLEMENT_DYNAMIC(CQelPToolBar, CWnd)

BEGIN_MESSAGE_MAP(CQelPToolBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CObList QelAllToolbars QEL_STARTUP(QelStartupToolbar);
CList<UINT, UINT> CQelPToolBar::m_lstUnpermittedCommands QEL_STARTUP(QelStartupToolbar);
CMap<UINT, UINT, int, int> CQelPToolBar::m_CommandUsage QEL_STARTUP(QelStartupToolbar);
CWnd* QelCustomizeMode = NULL;

CQelPToolBar::CQelPToolBar() : m_bLocked(FALSE), m_pOwnerWnd(NULL), m_iHighlighted(-1) {}

CQelPToolBar::~CQelPToolBar() {
    while (!m_Buttons.IsEmpty()) delete m_Buttons.RemoveHead();
}

BOOL CQelPToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (pParentWnd == NULL || pParentWnd->GetSafeHwnd() == NULL) return FALSE;
    CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPToolBar"));
    return CreateEx(0, strClass, _T(""), dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID);
}

int CQelPToolBar::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    QelAllToolbars.AddTail(this);
    return 0;
}

void CQelPToolBar::OnDestroy() {
    POSITION pos = QelAllToolbars.Find(this);
    if (pos != NULL) QelAllToolbars.RemoveAt(pos);
    Default();
}

void CQelPToolBar::OnGlobalFontsChanged() {}

void CQelPToolBar::OnResetLook() {}

int CQelPToolBar::FindCommandIndex(UINT uiCmd, int iIndexFirst) const {
    for (int i = iIndexFirst < 0 ? 0 : iIndexFirst; i < GetCount(); i++)
        if (GetButton(i)->m_nID == uiCmd) return i;
    return -1;
}

CQelPToolbarButton* CQelPToolBar::GetButton(int iIndex) const {
    if (iIndex < 0 || iIndex >= GetCount()) return NULL;
    POSITION pos = m_Buttons.FindIndex(iIndex);
    return pos != NULL ? (CQelPToolbarButton*)m_Buttons.GetAt(pos) : NULL;
}

int CQelPToolBar::ButtonToIndex(const CQelPToolbarButton* pButton) const {
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; i++)
        if (m_Buttons.GetNext(pos) == pButton) return i;
    return -1;
}

int CQelPToolBar::InsertButton(CQelPToolbarButton* pButton, int iInsertAt) {
    if (pButton == NULL) return -1;
    if (!pButton->IsSeparator() && !IsCommandPermitted(pButton->m_nID)) {
        delete pButton;
        return -1;
    }
    if (iInsertAt < 0 || iInsertAt >= GetCount()) {
        m_Buttons.AddTail(pButton);
        iInsertAt = GetCount() - 1;
    } else {
        m_Buttons.InsertBefore(m_Buttons.FindIndex(iInsertAt), pButton);
    }
    pButton->OnParentChanged(this);
    return iInsertAt;
}

int CQelPToolBar::InsertSeparator(int iInsertAt) {
    CQelPToolbarButton* pButton = new CQelPToolbarButton;
    pButton->m_nStyle = TBBS_SEPARATOR;
    return InsertButton(pButton, iInsertAt);
}

BOOL CQelPToolBar::RemoveButton(int iIndex) {
    POSITION pos = iIndex >= 0 ? m_Buttons.FindIndex(iIndex) : NULL;
    if (pos == NULL) return FALSE;
    delete m_Buttons.GetAt(pos);
    m_Buttons.RemoveAt(pos);
    if (m_iHighlighted >= GetCount()) m_iHighlighted = -1;
    return TRUE;
}

void CQelPToolBar::RemoveAllButtons() {
    m_iHighlighted = -1;
    while (!m_Buttons.IsEmpty()) delete m_Buttons.RemoveHead();
}

void CQelPToolBar::AdjustLayout() {}

void CQelPToolBar::InvalidateButton(int iIndex) {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (pButton != NULL && GetSafeHwnd() != NULL) InvalidateRect(&pButton->m_rect);
}

int CQelPToolBar::HitTest(CPoint point) const {
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if (!pButton->IsSeparator() && pButton->m_rect.PtInRect(point)) return i;
    }
    return -1;
}

void CQelPToolBar::OnChangeHot(int iHot) {
    if (iHot == m_iHighlighted) return;
    int iOld = m_iHighlighted;
    m_iHighlighted = iHot;
    InvalidateButton(iOld);
    InvalidateButton(iHot);
}

CWnd* CQelPToolBar::GetCommandTarget() const {
    if (m_pOwnerWnd != NULL) return m_pOwnerWnd;
    return GetParent();
}

BOOL CQelPToolBar::OnEraseBkgnd(CDC*) { return TRUE; }

CFont* CQelPToolBar::GetPaintFont() { return &g_QelGlobalData.fontRegular; }

void CQelPToolBar::OnPaint() {
    CPaintDC dc(this);
    DoPaint(&dc);
}

void CQelPToolBar::DoPaint(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    COLORREF clrBack = pVM != NULL ? pVM->GetMenuBackgroundColor() : QelNoColor;
    pDC->FillSolidRect(rectClient, clrBack != QelNoColor ? clrBack : g_QelGlobalData.clrBtnFace);
    CFont* pOldFont = pDC->SelectObject(GetPaintFont());
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if (pButton->m_rect.IsRectEmpty()) continue;
        if (pButton->IsSeparator()) {
            if (pVM != NULL) pVM->OnDrawSeparator(pDC, NULL, pButton->m_rect, FALSE);
            continue;
        }
        pButton->OnDraw(pDC, pButton->m_rect, TRUE, i == m_iHighlighted);
    }
    pDC->SelectObject(pOldFont);
}

void CQelPToolBar::CountCommandUse(UINT uiCmd) {
    int n = 0;
    m_CommandUsage.Lookup(uiCmd, n);
    m_CommandUsage.SetAt(uiCmd, n + 1);
}

int CQelPToolBar::GetCommandUseCount(UINT uiCmd) {
    int n = 0;
    m_CommandUsage.Lookup(uiCmd, n);
    return n;
}

CObList& CQelPToolBar::GetAllToolbars() { return QelAllToolbars; }

void CQelPToolBar::ReleaseGlobalImages() { m_CommandUsage.RemoveAll(); }

void CQelPToolBar::SetNonPermittedCommands(CList<UINT, UINT>& lstCommands) {
    m_lstUnpermittedCommands.RemoveAll();
    m_lstUnpermittedCommands.AddTail(&lstCommands);
}

BOOL CQelPToolBar::IsCommandPermitted(UINT uiCmd) { return m_lstUnpermittedCommands.Find(uiCmd) == NULL; }
