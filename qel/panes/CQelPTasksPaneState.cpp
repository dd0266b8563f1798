// The tasks pane's saved state and its accessibility (see CQelPTasksPane.h).
//
// Archive, after the docking pane's part, every field always written:
//   int32 x 9   the pane's own metrics (-1: the look's), in QelTasksMetric
//               order without the minimum task height and the extra task gap
//   int32       the active page's index
//   CStringArray the page names, in page order
//   CString     the caption
// Loading reads every field and applies the metrics, page and names only
// under a workspace data version of at least 0x60210 other than 0x70000, the
// caption from 0x60500 (other than 0x70000): the fields are always in the
// archive, so a docking layout goes on with the next bar in step.
//
// Registry: "Settings" (REG_BINARY, the archive) under the key
// "<section>QelPTasksPane-<id>" or "<section>QelPTasksPane-<id><index in hex>"
// of the section "QelPTasksPanes".
//
// Accessibility: child 1 is the navigation toolbar while it is visible, the
// active page's groups follow in list order. 0x10000 names the item under
// the cursor, 0x20000 the keyboard focus.
#include "CQelPRegistry.h"
#include "CQelPTasksPane.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"

namespace {

// The metrics the archive carries, in their order.
const QelTasksMetric kTasksArchivedMetrics[] = {
    QelTasksVertMargin,      QelTasksHorzMargin,        QelTasksGroupGap,
    QelTasksCaptionHeight,   QelTasksCaptionTextIndent, QelTasksCaptionVertOffset,
    QelTasksTasksHorzOffset, QelTasksIconTextGap,       QelTasksTaskGap,
};
static_assert(sizeof(kTasksArchivedMetrics) / sizeof(kTasksArchivedMetrics[0]) == 9, "nine metrics are archived");

// The data versions from which loading applies the fields.
const int kTasksFieldsVersion = 0x60210;
const int kTasksCaptionVersion = 0x60500;
// A data version whose layouts never carried the pane's fields.
const int kTasksNoFieldsVersion = 0x70000;

const TCHAR kTasksKeyPrefix[] = _T("QelPTasksPane");
const TCHAR kTasksSettingsValue[] = _T("Settings");

// The accessibility children that name no child of their own.
const LONG kTasksAccHoverChild = 0x10000;
const LONG kTasksAccFocusChild = 0x20000;

// Whether loading under the workspace's data version applies fields of a version.
BOOL TasksArchiveApplies(int nFieldsVersion) {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL) return FALSE;
    const int nVersion = pWorkspace->GetDataVersion();
    return nVersion >= nFieldsVersion && nVersion != kTasksNoFieldsVersion;
}

}  // namespace

// ---- Archive --------------------------------------------------------------------------------------------

void CQelPTasksPane::Serialize(CArchive& ar) {
    CQelPDockingControlBar::Serialize(ar);
    if (ar.IsStoring()) {
        for (QelTasksMetric nMetric : kTasksArchivedMetrics) ar << (int)m_anMetrics[nMetric];
        ar << (int)ActivePageIndex();
        CStringArray arrNames;
        for (POSITION pos = m_lstPages.GetHeadPosition(); pos != NULL;)
            arrNames.Add(((CQelPTasksPanePage*)m_lstPages.GetNext(pos))->m_strName);
        arrNames.Serialize(ar);
        ar << m_strCaption;
        return;
    }

    // Each field is applied as soon as it is read, so an archive that breaks
    // off keeps what came before the break.
    const BOOL bFields = TasksArchiveApplies(kTasksFieldsVersion);
    for (QelTasksMetric nMetric : kTasksArchivedMetrics) {
        int nValue = -1;
        ar >> nValue;
        if (bFields) m_anMetrics[nMetric] = nValue;
    }
    int nPage = 0;
    ar >> nPage;
    CStringArray arrNames;
    arrNames.Serialize(ar);
    if (bFields) {
        if (nPage < 0 || nPage >= GetPagesCount()) nPage = 0;
        // Names of another page count are not this pane's.
        if (arrNames.GetSize() == GetPagesCount()) {
            int i = 0;
            for (POSITION pos = m_lstPages.GetHeadPosition(); pos != NULL; i++)
                ((CQelPTasksPanePage*)m_lstPages.GetNext(pos))->m_strName = arrNames[i];
        }
        SetActivePage(nPage);
        m_nScrollOffset = 0;
        AdjustLayoutAreas();
    }
    CString strCaption;
    ar >> strCaption;
    if (TasksArchiveApplies(kTasksCaptionVersion)) {
        m_strCaption = strCaption;
        UpdateCaption();
    }
}

// ---- Registry ------------------------------------------------------------------------------------------------

BOOL CQelPTasksPane::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    {
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        // A pane that cannot store itself still stores its docking state.
        if (pReg != NULL &&
            pReg->CreateKey(StateKey(m_strTasksPaneSection, kTasksKeyPrefix, lpszProfileName, nIndex, uiID)))
            pReg->WriteSerializable(kTasksSettingsValue, *this);
    }
    return CQelPDockingControlBar::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CQelPTasksPane::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    {
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
        if (pReg == NULL ||
            !pReg->Open(StateKey(m_strTasksPaneSection, kTasksKeyPrefix, lpszProfileName, nIndex, uiID)))
            return FALSE;
        // An archive that breaks off is discarded; a value that cannot be read leaves everything.
        if (!pReg->ReadSerializable(kTasksSettingsValue, *this) && pReg->GetLastResult() != ERROR_SUCCESS) return FALSE;
    }
    return CQelPDockingControlBar::LoadState(lpszProfileName, nIndex, uiID);
}

// ---- Accessibility --------------------------------------------------------------------------------------------

int CQelPTasksPane::UpdateAccChildBase() {
    m_nAccChildBase = (m_wndToolBar.GetSafeHwnd() != NULL && m_wndToolBar.IsWindowVisible()) ? 1 : 0;
    return m_nAccChildBase;
}

HRESULT CQelPTasksPane::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = 0;
    if (GetSafeHwnd() == NULL || !IsWindowVisible()) return S_OK;
    *pcountChildren = UpdateAccChildBase() + GetActivePageGroupCount();
    return S_OK;
}

CQelPTasksPaneGroup* CQelPTasksPane::GetAccessibleGroup(int nChildId) const {
    int n = nChildId - m_nAccChildBase;
    if (n < 1) return NULL;
    const CQelPTasksPanePage* pActive = ActivePage();
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        if (pGroup->m_pPage == pActive && --n == 0) return pGroup;
    }
    return NULL;
}

HRESULT CQelPTasksPane::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    *ppdispChild = NULL;
    const int nBase = UpdateAccChildBase();
    if (nBase == 1 && varChild.lVal == nBase)
        return ::AccessibleObjectFromWindow(m_wndToolBar.GetSafeHwnd(), (DWORD)OBJID_CLIENT, QEL_IID_IAccessible,
                                            (void**)ppdispChild);
    if (varChild.lVal > nBase) {
        if (CQelPTasksPaneGroup* pGroup = GetAccessibleGroup(varChild.lVal)) {
            *ppdispChild = pGroup->GetAccessible();
            (*ppdispChild)->AddRef();
        }
    }
    return *ppdispChild != NULL ? S_OK : S_FALSE;
}

HRESULT CQelPTasksPane::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChild);
    CPoint point(xLeft, yTop);
    ScreenToClient(&point);
    if (m_wndToolBar.GetSafeHwnd() != NULL && m_wndToolBar.IsWindowVisible()) {
        CRect rectToolbar;
        m_wndToolBar.GetWindowRect(&rectToolbar);
        ScreenToClient(&rectToolbar);
        if (rectToolbar.PtInRect(point)) {
            IDispatch* pDispatch = NULL;
            const HRESULT hr = ::AccessibleObjectFromWindow(m_wndToolBar.GetSafeHwnd(), (DWORD)OBJID_CLIENT,
                                                            QEL_IID_IAccessible, (void**)&pDispatch);
            pvarChild->vt = VT_DISPATCH;
            pvarChild->pdispVal = pDispatch;
            return SUCCEEDED(hr) && pDispatch != NULL ? S_OK : S_FALSE;
        }
    }
    const CQelPTasksPanePage* pActive = ActivePage();
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        if (pGroup->m_pPage != pActive || !pGroup->GetFullRect().PtInRect(point)) continue;
        IDispatch* pDispatch = pGroup->GetAccessible();
        if (pDispatch != NULL) pDispatch->AddRef();
        pvarChild->vt = VT_DISPATCH;
        pvarChild->pdispVal = pDispatch;
        return pDispatch != NULL ? S_OK : S_FALSE;
    }
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    return S_OK;
}

HRESULT CQelPTasksPane::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    if (varChild.vt != VT_I4) return S_FALSE;
    CRect rect;
    if (varChild.lVal == CHILDID_SELF) {
        GetWindowRect(&rect);
        return QelAccAnswer::AnswerLocation(rect, pxLeft, pyTop, pcxWidth, pcyHeight);
    }
    const int nBase = UpdateAccChildBase();
    if (nBase == 1 && varChild.lVal == nBase) {
        m_wndToolBar.GetWindowRect(&rect);
        return QelAccAnswer::AnswerLocation(rect, pxLeft, pyTop, pcxWidth, pcyHeight);
    }
    CQelPTasksPaneGroup* pGroup = GetAccessibleGroup(varChild.lVal);
    if (pGroup == NULL) return S_FALSE;
    pGroup->SetAccData(this, m_AccData);
    return QelAccAnswer::AnswerLocation(m_AccData.m_rectAccLocation, pxLeft, pyTop, pcxWidth, pcyHeight);
}

BOOL CQelPTasksPane::OnSetAccData(long lVal) {
    CQelPTasksPaneGroup* pGroup = NULL;
    CQelPTasksPaneTask* pTask = NULL;
    if (lVal == kTasksAccHoverChild) {
        // The keyboard focus was announced last: the hover waits for the next change.
        if (m_bAccFocusSent) return TRUE;
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        pGroup = GroupCaptionHitTest(point);
        pTask = TaskHitTest(point);
    } else if (lVal == kTasksAccFocusChild) {
        pTask = m_pFocusedTask;
        if (pTask == NULL) pGroup = m_pFocusedGroup;
    } else {
        return TRUE;
    }

    if (pGroup == NULL && pTask == NULL) {
        ActivePage()->SetAccData(this, m_AccData);
        CRect rect = m_rectTasks;
        ClientToScreen(&rect);
        m_AccData.m_rectAccLocation = rect;
        return TRUE;
    }
    m_AccData.Clear();
    if (pGroup != NULL) pGroup->SetAccData(this, m_AccData);
    if (pTask != NULL) pTask->SetAccData(this, m_AccData);
    m_AccData.m_nAccHit =
        lVal == kTasksAccHoverChild ? (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_HOTTRACKED) : STATE_SYSTEM_FOCUSED;
    return TRUE;
}

void CQelPTasksPane::NotifyAccessibleFocus(CObject* pItem) {
    if (!g_QelGlobalData.bAccessibilitySupport || GetSafeHwnd() == NULL) return;
    if (pItem != NULL) {
        if (m_bAccFocusSent) return;
        g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, kTasksAccHoverChild);
        return;
    }
    m_bAccFocusSent = TRUE;
    g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, kTasksAccFocusChild);
}

void CQelPTasksPane::NotifyTaskAccessibleFocus(int nGroup, int nTask) {
    if (!g_QelGlobalData.bAccessibilitySupport || nGroup == -1 || GetTask(nGroup, nTask) == NULL) return;
    g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
}

void CQelPTasksPane::OnHotItemChanged(CObject* pItem) {
    if (!g_QelGlobalData.bAccessibilitySupport) return;
    m_bAccFocusSent = FALSE;
    NotifyAccessibleFocus(pItem);
}

void CQelPTasksPane::OnHotTaskChanged(CQelPTasksPaneTask* pTask) { OnHotItemChanged(pTask); }

void CQelPTasksPane::OnHotCaptionChanged(CQelPTasksPaneGroup* pGroup) { OnHotItemChanged(pGroup); }

int CQelPTasksPane::GetAccessibleChildId(CObject* pItem) const {
    // Groups and their tasks numbered in turn after the child base.
    int nId = m_nAccChildBase + 2;
    const CQelPTasksPanePage* pActive = ActivePage();
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;) {
        const CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        if (pGroup->m_pPage != pActive) continue;
        if (pGroup == pItem) return nId;
        nId++;
        for (POSITION posTask = pGroup->m_lstTasks.GetHeadPosition(); posTask != NULL; nId++)
            if (pGroup->m_lstTasks.GetNext(posTask) == pItem) return nId;
    }
    return -1;
}
