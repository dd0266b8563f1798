// A check item: its states, toggling and archive record.
#include "CQelPGridCheckItem.h"

IMPLEMENT_SERIAL(CQelPGridCheckItem, CQelPGridItem, VERSIONABLE_SCHEMA | 1)

namespace {
// States of a three-state box.
const int CheckItemStateCount = 3;
}  // namespace

CQelPGridCheckItem::CQelPGridCheckItem() : CQelPGridItem(COleVariant((short)VARIANT_FALSE, VT_BOOL)) {
    m_dwFlags &= ~QelGridItemHasList;
    m_bThreeState = FALSE;
    m_bAllowEdit = FALSE;
}

int CQelPGridCheckItem::GetState() const {
    if (m_varValue.vt == VT_BOOL) return m_varValue.boolVal != VARIANT_FALSE ? 1 : 0;
    if (m_varValue.vt == VT_I4) return m_varValue.lVal;
    return 0;
}

COleVariant CQelPGridCheckItem::StateValue(int nState) const {
    if (m_bThreeState) return COleVariant((long)(nState >= 0 && nState < CheckItemStateCount ? nState : 0), VT_I4);
    return COleVariant((short)(nState == 1 ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL);
}

void CQelPGridCheckItem::SetState(int nState, BOOL bRedraw) {
    SetValue(StateValue(nState), bRedraw);
    NotifyChanged();
}

BOOL CQelPGridCheckItem::Toggle() {
    if (!m_bEnabled || m_bReadOnly) return FALSE;
    if (m_bThreeState)
        SetState((GetState() + 1) % CheckItemStateCount, TRUE);
    else
        SetState(GetState() == 1 ? 0 : 1, TRUE);
    return TRUE;
}

void CQelPGridCheckItem::SetThreeState(BOOL bThreeState) {
    if (m_bThreeState == bThreeState) return;
    const int nState = GetState();
    m_bThreeState = bThreeState;
    // The value changes its type, which SetValue refuses: it is replaced.
    m_varValue = StateValue(nState);
    m_bLabelStale = TRUE;
}

void CQelPGridCheckItem::ConvertValueToMode() {
    const bool bBoolean = m_varValue.vt == VT_BOOL;
    if (bBoolean != !m_bThreeState) m_varValue = StateValue(GetState());
}

void CQelPGridCheckItem::WriteToArchive(CArchive& ar) {
    CQelPGridItem::WriteToArchive(ar);
    ar << m_strCheckLabel << (DWORD)m_bThreeState;
}

BOOL CQelPGridCheckItem::ReadFromArchive(CArchive& ar, BOOL bTestOnly) {
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    CString strLabel;
    DWORD dwThreeState = 0;
    ar >> strLabel >> dwThreeState;
    if (bTestOnly) return TRUE;

    TakeArchiveRecord(record);
    m_strCheckLabel = strLabel;
    m_bThreeState = (BOOL)dwThreeState;
    ConvertValueToMode();
    return TRUE;
}
