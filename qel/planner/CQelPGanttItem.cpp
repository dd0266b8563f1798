#include "CQelPGanttItem.h"
#include "CQelPGanttItemStorageBase.h"

IMPLEMENT_SERIAL(CQelPGanttItem, CObject, 1)

CQelPGanttItem::CQelPGanttItem()
    : m_nA(1),
      m_nB(1),
      m_nC(0),
      m_nD(0),
      m_nE(0),
      m_dtStart(COleDateTime::GetCurrentTime()),
      m_dblValue(0.0),
      m_clrColor1(QelGanttNoColor),
      m_clrColor2(QelGanttNoColor),
      m_nF(0),
      m_nG(0),
      m_nID(0),
      m_pStorage(NULL) {
    m_dtFinish = m_dtStart + COleDateTimeSpan(1, 0, 0, 0);
}

void CQelPGanttItem::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strText << m_dtStart << m_dtFinish << m_dblValue << m_nF << m_nA << m_nB << m_nD << m_strText2;
        ar << m_clrColor1 << m_clrColor2 << m_nE << m_nG << m_nID;
    } else {
        ar >> m_strText >> m_dtStart >> m_dtFinish >> m_dblValue >> m_nF >> m_nA >> m_nB >> m_nD >> m_strText2;
        ar >> m_clrColor1 >> m_clrColor2 >> m_nE >> m_nG >> m_nID;
    }
}

void CQelPGanttItem::Update() { NotifyChanged(0); }

void CQelPGanttItem::NotifyChanged(DWORD dwFlags) {
    if (m_pStorage != NULL) m_pStorage->OnItemChanged(this, dwFlags);
}
