// CQelPPlannerManagerCtrl: the planner data block, the form in which
// appointments travel over the clipboard and by drag and drop: an archive of
// the number of appointments (WriteCount) and then each appointment as a
// tagged object (WriteObject).
#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "QelPlannerDates.h"

namespace {
const UINT kPlannerArchiveBuffer = 4096;  // archive buffer of a block
LPCTSTR const kPlannerClipboardFormatName = _T("QelPPlannerManagerClpFmt");

// The registered format id; 0 until the first control registers it.
UINT g_plannerClipboardFormat = 0;

// The start of the earliest appointment, cut to its hour for the day-like
// views and to its day for the week and month views.
COleDateTime EarliestStartCut(const CQelPAppointmentArray& ar, int nType) {
    COleDateTime earliest = ar[0]->GetStart();
    for (INT_PTR i = 1; i < ar.GetSize(); i++)
        if (ar[i]->GetStart() < earliest) earliest = ar[i]->GetStart();
    COleDateTime cut;
    if (nType == QelPlannerViewWeek || nType == QelPlannerViewMonth)
        cut = QelDateOnly(earliest);
    else
        cut.SetDateTime(earliest.GetYear(), earliest.GetMonth(), earliest.GetDay(), earliest.GetHour(), 0, 0);
    return cut;
}

void DeleteLoaded(CQelPAppointmentArray& ar) {
    for (INT_PTR i = 0; i < ar.GetSize(); i++) delete ar[i];
    ar.RemoveAll();
}
}  // namespace

UINT CQelPPlannerManagerCtrl::GetClipboardFormat() {
    if (g_plannerClipboardFormat == 0)
        g_plannerClipboardFormat = ::RegisterClipboardFormatW(kPlannerClipboardFormatName);
    return g_plannerClipboardFormat;
}

LPCTSTR CQelPPlannerManagerCtrl::GetClipboardFormatName() { return kPlannerClipboardFormatName; }

BOOL CQelPPlannerManagerCtrl::IsPlannerDataAvailable(COleDataObject* pDataObject) {
    return pDataObject != NULL && pDataObject->IsDataAvailable((CLIPFORMAT)GetClipboardFormat());
}

BOOL CQelPPlannerManagerCtrl::SaveAppointments(CFile* pFile) {
    if (pFile == NULL) return FALSE;
    CQelPAppointmentArray copyable;
    for (POSITION pos = m_lsSelectedApps.GetHeadPosition(); pos != NULL;) {
        CQelPAppointment* pApp = m_lsSelectedApps.GetNext(pos);
        if (pApp != NULL && pApp->IsCopyable()) copyable.Add(pApp);
    }
    if (copyable.GetSize() == 0) return FALSE;
    try {
        CArchive ar(pFile, CArchive::store, kPlannerArchiveBuffer);
        ar.WriteCount(copyable.GetSize());
        for (INT_PTR i = 0; i < copyable.GetSize(); i++) ar.WriteObject(copyable[i]);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CQelPPlannerManagerCtrl::LoadAppointments(CFile* pFile, CQelPAppointmentArray& ar, int nType,
                                               const COleDateTime& dtTarget) {
    if (pFile == NULL) return FALSE;
    CQelPAppointmentArray loaded;
    try {
        CArchive archive(pFile, CArchive::load, kPlannerArchiveBuffer);
        const DWORD_PTR count = archive.ReadCount();
        if (count == 0) return FALSE;
        for (DWORD_PTR i = 0; i < count; i++) {
            CObject* pObject = archive.ReadObject(RUNTIME_CLASS(CQelPAppointment));
            if (pObject != NULL) loaded.Add(static_cast<CQelPAppointment*>(pObject));
        }
        archive.Close();
    } catch (CException* e) {
        e->Delete();
        DeleteLoaded(loaded);
        return FALSE;
    }
    if (loaded.GetSize() > 0 && !QelIsEmptyDate(dtTarget)) {
        const COleDateTime earliest = EarliestStartCut(loaded, nType);
        if (earliest < dtTarget)
            ShiftAppointments(loaded, dtTarget - earliest, TRUE);
        else
            ShiftAppointments(loaded, earliest - dtTarget, FALSE);
    }
    ar.Append(loaded);
    return loaded.GetSize() > 0;
}

void CQelPPlannerManagerCtrl::ShiftAppointments(CQelPAppointmentArray& ar, const COleDateTimeSpan& span,
                                                BOOL bForward) {
    if (span.GetStatus() != COleDateTimeSpan::valid) return;
    for (INT_PTR i = 0; i < ar.GetSize(); i++) {
        CQelPAppointment* pApp = ar[i];
        if (pApp == NULL) continue;
        if (bForward)
            pApp->SetInterval(pApp->GetStart() + span, pApp->GetFinish() + span);
        else
            pApp->SetInterval(pApp->GetStart() - span, pApp->GetFinish() - span);
    }
}
