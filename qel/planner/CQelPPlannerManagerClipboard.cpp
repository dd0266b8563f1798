// CQelPPlannerManagerCtrl: the clipboard commands, the drag of selected
// appointments out of the control and the drops onto it, each inside one
// change operation. Appointments travel as the planner data block
// (CQelPPlannerManagerData.cpp) under the registered planner format, with
// their descriptions beside it as text on the clipboard.
#include <afxfile.h>

#include "CQelPAppointment.h"
#include "CQelPLocalResource.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "QelPlannerDates.h"
#include "QelPlannerDragDrop.h"
#include "QelRegisteredMessages.h"
#include "qel/QelLibraryStrings.h"

namespace {
const UINT kPlannerEditorID = 2;        // child id of the in-place appointment editor
const UINT kPlannerBlockGrowth = 4096;  // growth of the memory file of a block
const DWORD kPlannerDragEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_SCROLL;
const DWORD kPlannerReadOnlyDragEffects = DROPEFFECT_COPY | DROPEFFECT_SCROLL;
const wchar_t kPlannerTextSeparator[] = L"\r\n";  // between the descriptions of the text form

QelPlannerDragDropRunner g_plannerDragDropRunner = NULL;

// A global block holding a copy of the bytes (GMEM_DDESHARE); NULL when it
// cannot be made.
HGLOBAL PlannerGlobalCopy(const void* pBytes, SIZE_T size) {
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_DDESHARE, size);
    if (hBlock == NULL) return NULL;
    void* pTarget = ::GlobalLock(hBlock);
    if (pTarget == NULL) {
        ::GlobalFree(hBlock);
        return NULL;
    }
    memcpy(pTarget, pBytes, size);
    ::GlobalUnlock(hBlock);
    return hBlock;
}

// Deletes the copies of `ar` from index `from` on (they were never added).
void DeleteCopiesFrom(CQelPAppointmentArray& ar, INT_PTR from) {
    for (INT_PTR i = from; i < ar.GetSize(); i++) delete ar[i];
    ar.RemoveAll();
}
}  // namespace

DROPEFFECT QelPlannerDoDragDrop(COleDataSource* pSource, DWORD dwEffects, COleDropSource* pDropSource) {
    if (g_plannerDragDropRunner != NULL) return g_plannerDragDropRunner(pSource, dwEffects, pDropSource);
    return pSource->DoDragDrop(dwEffects, NULL, pDropSource);
}

QelPlannerDragDropRunner QelSetPlannerDragDropRunner(QelPlannerDragDropRunner runner) {
    const QelPlannerDragDropRunner previous = g_plannerDragDropRunner;
    g_plannerDragDropRunner = runner;
    return previous;
}

CWnd* CQelPPlannerManagerCtrl::GetEditChild() const {
    return GetSafeHwnd() != NULL ? GetDlgItem(kPlannerEditorID) : NULL;
}

void CQelPPlannerManagerCtrl::ShowClipboardError() {
    CString text;
    {
        CQelPLocalResource scope;
        text.LoadString(IDS_QELP_TOOLBAR_INTERNAL_ERROR);
    }
    AfxMessageBox(text);
}

// ---- clipboard --------------------------------------------------------------------

BOOL CQelPPlannerManagerCtrl::CanCopy() const {
    if (GetEditChild() != NULL) return TRUE;
    return GetClipboardFormat() != 0 && !m_lsSelectedApps.IsEmpty();
}

BOOL CQelPPlannerManagerCtrl::CanCut() const { return CanCopy() && !m_bReadOnly; }

BOOL CQelPPlannerManagerCtrl::CanPaste() const {
    if (m_bReadOnly) return FALSE;
    if (GetEditChild() != NULL) return ::IsClipboardFormatAvailable(CF_TEXT);
    return GetClipboardFormat() != 0 && ::IsClipboardFormatAvailable(GetClipboardFormat());
}

CString CQelPPlannerManagerCtrl::GetSelectionText() const {
    CString text;
    for (POSITION pos = m_lsSelectedApps.GetHeadPosition(); pos != NULL;) {
        const CQelPAppointment* pApp = m_lsSelectedApps.GetNext(pos);
        if (pApp == NULL || !pApp->IsCopyable()) continue;
        const CString line = pApp->GetClipboardText();
        if (line.IsEmpty()) continue;
        if (!text.IsEmpty()) text += kPlannerTextSeparator;
        text += line;
    }
    return text;
}

BOOL CQelPPlannerManagerCtrl::Copy() {
    if (CWnd* pEdit = GetEditChild()) {
        pEdit->SendMessage(WM_COPY);
        return FALSE;
    }
    if (!CanCopy()) return FALSE;
    // The block first: without a copyable appointment the clipboard keeps
    // what it holds.
    CSharedFile file(GMEM_MOVEABLE, kPlannerBlockGrowth);
    if (!SaveAppointments(&file)) return FALSE;
    BOOL bSet = FALSE;
    BOOL bOpen = FALSE;  // the clipboard is open here and must be closed on every way out
    try {
        CWnd* pOwner = AfxGetMainWnd() != NULL ? AfxGetMainWnd() : this;
        if (!pOwner->OpenClipboard()) return FALSE;
        bOpen = TRUE;
        if (!::EmptyClipboard()) {
            ::CloseClipboard();
            return FALSE;
        }
        const SIZE_T size = (SIZE_T)file.GetLength();
        HGLOBAL hFile = file.Detach();
        const void* pBytes = hFile != NULL ? ::GlobalLock(hFile) : NULL;
        HGLOBAL hData = pBytes != NULL ? PlannerGlobalCopy(pBytes, size) : NULL;
        if (hFile != NULL) {
            ::GlobalUnlock(hFile);
            ::GlobalFree(hFile);
        }
        if (hData != NULL && ::SetClipboardData(GetClipboardFormat(), hData) != NULL) {
            bSet = TRUE;
            ::SetClipboardData(CF_OWNERDISPLAY, NULL);
            const CString text = GetSelectionText();
            HGLOBAL hText =
                text.IsEmpty() ? NULL : PlannerGlobalCopy((LPCWSTR)text, (text.GetLength() + 1) * sizeof(wchar_t));
            ::SetClipboardData(CF_UNICODETEXT, hText);
        } else if (hData != NULL) {
            ::GlobalFree(hData);
        }
        bOpen = FALSE;
        ::CloseClipboard();
    } catch (CException* e) {
        e->Delete();
        if (bOpen) ::CloseClipboard();
        ShowClipboardError();
        return FALSE;
    }
    return bSet;
}

BOOL CQelPPlannerManagerCtrl::Cut() {
    if (CWnd* pEdit = GetEditChild()) {
        pEdit->SendMessage(WM_CUT);
        return FALSE;
    }
    if (!CanCut() || !BeginChangeOperation(QelPlannerOperationCut)) return FALSE;
    const BOOL bCopied = Copy();
    if (bCopied) RemoveSelectedAppointments(TRUE, TRUE);
    EndChangeOperation(bCopied);
    return bCopied;
}

BOOL CQelPPlannerManagerCtrl::Paste(const COleDateTime& dtTarget) {
    if (CWnd* pEdit = GetEditChild()) {
        pEdit->SendMessage(WM_PASTE);
        return FALSE;
    }
    if (!CanPaste() || !BeginChangeOperation(QelPlannerOperationPaste)) return FALSE;
    CWnd* pOwner = AfxGetMainWnd() != NULL ? AfxGetMainWnd() : this;
    if (!pOwner->OpenClipboard()) {
        EndChangeOperation(FALSE);
        return FALSE;
    }
    BOOL bPasted = FALSE;
    HGLOBAL hData = ::GetClipboardData(GetClipboardFormat());
    BYTE* pBytes = hData != NULL ? static_cast<BYTE*>(::GlobalLock(hData)) : NULL;
    if (pBytes != NULL) {
        try {
            CMemFile file;
            file.Attach(pBytes, (UINT)::GlobalSize(hData), 0);
            COleDateTime target = dtTarget;
            if (QelIsEmptyDate(target) && m_pCurrentView != NULL) target = m_pCurrentView->GetSelectionStart();
            bPasted = PasteAppointments(&file, target);
            file.Detach();
            if (bPasted) UpdateCalendarsState();
        } catch (CException* e) {
            e->Delete();
            bPasted = FALSE;
            ShowClipboardError();
        }
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    EndChangeOperation(bPasted);
    return bPasted;
}

BOOL CQelPPlannerManagerCtrl::PasteAppointments(CFile* pFile, const COleDateTime& dtTarget) {
    CQelPAppointmentArray ar;
    if (!LoadAppointments(pFile, ar, m_nType, dtTarget)) return FALSE;
    BOOL bAdded = FALSE;
    BOOL bWholeLayout = FALSE;
    INT_PTR i = 0;
    try {
        for (; i < ar.GetSize(); i++) {
            CQelPAppointment* pApp = ar[i];
            if (pApp->IsRecurrenceClone()) pApp->ResetRecurrence();
            pApp->SetResourceID(0);
            bWholeLayout = bWholeLayout || pApp->IsLong();
            if (AddAppointment(pApp, FALSE, FALSE))
                bAdded = TRUE;
            else
                delete pApp;  // refused by the owner or the storage
        }
    } catch (...) {
        // The copy that failed and every later one were never added.
        DeleteCopiesFrom(ar, i);
        throw;
    }
    if (!m_bDragDrop) {
        ClearAppointmentSelection(FALSE);
        QueryAppointments();
        if (m_pCurrentView != NULL) {
            if (IsDayLikeType(m_nType) && bWholeLayout)
                m_pCurrentView->AdjustLayout(FALSE);
            else
                m_pCurrentView->AdjustAppointments();
        }
        if (GetSafeHwnd() != NULL) RedrawWindow();
    }
    return bAdded;
}

// ---- drag out ---------------------------------------------------------------------

void CQelPPlannerManagerCtrl::BeginDragAppointments() {
    if (m_pCurrentView == NULL || m_bDragDrop || !IsDragBeginning()) return;
    if (!BeginChangeOperation(QelPlannerOperationDragOut)) return;
    COleDataSource source;
    try {
        CSharedFile file(GMEM_MOVEABLE, kPlannerBlockGrowth);
        m_bDragDrop = SaveAppointments(&file);
        if (m_bDragDrop) source.CacheGlobalData((CLIPFORMAT)GetClipboardFormat(), file.Detach());
    } catch (CException* e) {
        e->Delete();
        m_bDragDrop = FALSE;
    }
    if (!m_bDragDrop) {
        EndChangeOperation(FALSE);
        return;
    }
    ReleaseMouseCapture();
    m_pCurrentView->StartCapture();
    m_dragEffect = DROPEFFECT_NONE;
    m_DropSource.Reset();
    const DROPEFFECT effect =
        QelPlannerDoDragDrop(&source, m_bReadOnly ? kPlannerReadOnlyDragEffects : kPlannerDragEffects, &m_DropSource);
    const BOOL bDropped = effect == DROPEFFECT_COPY || effect == DROPEFFECT_MOVE;
    if (m_pCurrentView != NULL) m_pCurrentView->StopCapture();
    EndDragOut();
    // After a move inside this control the selection is already empty.
    const BOOL bMoved = effect == DROPEFFECT_MOVE && !m_lsSelectedApps.IsEmpty();
    if (bMoved) RemoveSelectedAppointments(FALSE, FALSE);
    if (m_pCurrentView != NULL) m_pCurrentView->ClearDragAppointments();
    if (bMoved) {
        ClearAppointmentSelection(FALSE);
        QueryAppointments();
        AdjustLayout(TRUE);
        UpdateCalendarsState();
    } else if (m_bDropVetoed && !bDropped) {
        m_bDropVetoed = FALSE;
        AdjustLayout(TRUE);
    }
    if (m_bNotifyParent && bDropped) NotifyParent(QelP_PLANNER_DRAG_APPOINTMENTS, effect, 0);
    EndChangeOperation(bDropped);
    if (m_bNotifyParent) NotifyParent(QelP_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
}

// ---- drop -------------------------------------------------------------------------

BOOL CQelPPlannerManagerCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
    return DropPlannerData(pDataObject, dropEffect, QelEmptyDate(), &point);
}

BOOL CQelPPlannerManagerCtrl::DropAppointments(COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                               COleDateTime dtTarget) {
    return DropPlannerData(pDataObject, dropEffect, dtTarget, NULL);
}

BOOL CQelPPlannerManagerCtrl::DropPlannerData(COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                              const COleDateTime& dtTarget, const CPoint* pPoint) {
    m_bDropPartial = FALSE;
    CQelPPlannerView* pView = m_pCurrentView;
    if (pView == NULL || m_pAppsStorage == NULL || m_bReadOnly) return FALSE;
    if (dropEffect != DROPEFFECT_COPY && dropEffect != DROPEFFECT_MOVE) return FALSE;
    const BOOL bAtPoint = pPoint != NULL;
    const BOOL bInternal = m_bDragDrop;
    const BOOL bCopy = dropEffect == DROPEFFECT_COPY;
    // Back where the drag began without Ctrl: nothing to do.
    if (bAtPoint && pView->IsCaptureMatched() && !bCopy) return FALSE;

    m_dtDrop = bAtPoint ? pView->m_dtCaptureCurrent : dtTarget;
    if (!bInternal) {
        if (!BeginChangeOperation(QelPlannerOperationDrop)) {
            m_dtDrop = QelEmptyDate();
            AdjustLayout(TRUE);
            return FALSE;
        }
    } else if (m_bNotifyParent && NotifyParent(QelP_PLANNER_BEGIN_CHANGE_OPERATION, QelPlannerOperationDrop, 0) != 0) {
        m_dtDrop = QelEmptyDate();
        if (bAtPoint) m_bDropVetoed = TRUE;
        return FALSE;
    }

    BOOL bResult = FALSE;
    const BOOL bSavedNotify = m_bNotifyParent;
    const UINT oldResource = GetCurrentResourceID();
    try {
        pView->ClearDragAppointments();
        CFile* pFile = pDataObject != NULL ? pDataObject->GetFileData((CLIPFORMAT)GetClipboardFormat()) : NULL;
        CQelPAppointmentArray ar;
        UINT targetResource = 0;
        if (pFile != NULL) {
            const COleDateTime target =
                bAtPoint ? (bInternal ? QelEmptyDate() : pView->GetDateFromPoint(*pPoint)) : dtTarget;
            LoadAppointments(pFile, ar, bAtPoint ? m_nType : QelPlannerViewWeek, target);
            delete pFile;
            if (bAtPoint) targetResource = pView->GetResourceFromPoint(*pPoint);
        }
        if (ar.GetSize() > 0) {
            const BOOL bDayLike = bAtPoint && IsDayLikeType(m_nType);
            int area = QelPlannerHitNone;
            if (bDayLike) area = pView->HitTestArea(*pPoint);
            const BOOL bAllDayArea = bDayLike && (area == QelPlannerHitHeader || area == QelPlannerHitAllDay ||
                                                  area == QelPlannerHitResourceCaption);
            if (bInternal && bAtPoint) {
                // The copies move by the distance the mouse carried them.
                const COleDateTime& from = pView->m_dtCaptureStart;
                if (from < m_dtDrop)
                    ShiftAppointments(ar, m_dtDrop - from, TRUE);
                else
                    ShiftAppointments(ar, from - m_dtDrop, FALSE);
            }
            if (bInternal && !bCopy) m_bNotifyParent = FALSE;
            bResult = AddDroppedCopies(ar, bInternal, bCopy, bAtPoint, targetResource, bAllDayArea, bSavedNotify);
            ClearAppointmentSelection(FALSE);
            QueryAppointments();
            if (!bAtPoint) SetDate(dtTarget, FALSE);
            AdjustLayout(TRUE);
            UpdateCalendarsState();
        } else if (bAtPoint) {
            // Nothing to drop: selection, query and date stay; only the drag
            // feedback just cleared leaves the layout.
            AdjustLayout(TRUE);
        }
    } catch (COleException* e) {
        e->Delete();
    } catch (...) {
        // Any other failure goes on to the caller, but the drop still ends:
        // notifications on again and the change operation over, else every
        // later cut, paste, drag and drop would be refused.
        m_bNotifyParent = bSavedNotify;
        EndDrop(bInternal, FALSE);
        throw;
    }
    m_bNotifyParent = bSavedNotify;
    if (m_bNotifyParent && bResult) {
        if (bAtPoint) {
            NotifyParent(QelP_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
            NotifyParent(QelP_PLANNER_DROP_APPOINTMENTS, 0, 0);
            if (GetCurrentResourceID() != oldResource) NotifyParent(QelP_PLANNER_RESOURCEID_CHANGED, 0, 0);
        } else {
            NotifyParent(QelP_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0);
            NotifyParent(QelP_PLANNER_DROP_APPOINTMENTS, 0, 0);
        }
    }
    EndDrop(bInternal, bResult);
    return bResult;
}

void CQelPPlannerManagerCtrl::EndDrop(BOOL bInternal, BOOL bResult) {
    if (!bInternal)
        EndChangeOperation(bResult);
    else if (m_bNotifyParent)
        NotifyParent(QelP_PLANNER_END_CHANGE_OPERATION, QelPlannerOperationDrop, bResult);
    m_dtDrop = QelEmptyDate();
}

BOOL CQelPPlannerManagerCtrl::AddDroppedCopies(CQelPAppointmentArray& ar, BOOL bInternal, BOOL bCopy, BOOL bAtPoint,
                                               UINT targetResource, BOOL bAllDayArea, BOOL bNotifyMoves) {
    CQelPPlannerView* pView = m_pCurrentView;
    // The originals of a move inside this control go first; occurrences of
    // the series are only taken out of the selection.
    if (bInternal) {
        for (INT_PTR i = 0; i < m_arQueryApps.GetSize(); i++) {
            CQelPAppointment* pApp = m_arQueryApps[i];
            if (pApp != NULL && pApp->IsSelected() && pApp->IsRecurrenceClone() &&
                (!bAtPoint || pApp->GetResourceID() == targetResource))
                SelectAppointment(pApp, FALSE, FALSE);
        }
        if (!bCopy) RemoveSelectedAppointments(FALSE, FALSE);
    }
    const BOOL bDayLike = bAtPoint && IsDayLikeType(m_nType);
    INT_PTR added = 0;
    COleDateTime lastStart, lastFinish;
    INT_PTR i = 0;
    try {
        for (; i < ar.GetSize(); i++) {
            CQelPAppointment* pApp = ar[i];
            const BOOL bOccurrence = pApp->IsRecurrenceClone();
            const BOOL bOtherResource = bAtPoint && pApp->GetResourceID() != targetResource;
            if (bOccurrence && (!bInternal || bCopy || bOtherResource)) pApp->ResetRecurrence();
            if (bAtPoint) {
                pApp->SetResourceID(targetResource);
                if (bDayLike && bAllDayArea != pApp->IsLong()) {
                    pApp->SetAllDay(bAllDayArea);
                    pApp->SetInterval(m_dtDrop, m_dtDrop);
                }
            }
            const BOOL bMoveNotes = bInternal && !bCopy && bNotifyMoves;
            if (bMoveNotes && NotifyParent(QelP_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, (LPARAM)pApp)) {
                // The owner refused the move of this one: an occurrence copy
                // goes, any other copy is still added, unannounced.
                if (bOccurrence) {
                    delete pApp;
                    continue;
                }
            } else if (bMoveNotes) {
                const COleDateTime start = pApp->GetStart();
                const COleDateTime finish = pApp->GetFinish();
                if (!AddAppointment(pApp, FALSE, FALSE)) {
                    delete pApp;
                    continue;
                }
                added++;
                lastStart = start;
                lastFinish = finish;
                NotifyParent(QelP_PLANNER_UPDATE_APPOINTMENT, 0, bOccurrence ? 0 : (LPARAM)pApp);
                continue;
            }
            const COleDateTime start = pApp->GetStart();
            const COleDateTime finish = pApp->GetFinish();
            if (!AddAppointment(pApp, FALSE, FALSE)) {
                delete pApp;  // refused by the owner or the storage
                continue;
            }
            added++;
            lastStart = start;
            lastFinish = finish;
        }
    } catch (...) {
        // The copy that failed and every later one were never added.
        DeleteCopiesFrom(ar, i);
        throw;
    }
    if (added == 0) return FALSE;
    // A move that could not add every copy answers a copy, so that the
    // source keeps its originals.
    m_bDropPartial = added < ar.GetSize() && !bCopy;

    COleDateTime selStart = lastStart;
    COleDateTime selFinish = lastFinish;
    if (IsDayLikeType(m_nType)) {
        if (selStart == selFinish) selFinish += pView->GetMinimumSpan();
        selFinish -= COleDateTimeSpan(0, 0, 0, 1);
    } else {
        selStart = QelDateOnly(selStart);
        selFinish = QelDateOnly(selFinish);
    }
    if (bAtPoint) pView->SetCurrentResourceID(targetResource, FALSE, FALSE);
    pView->SetSelection(selStart, selFinish, FALSE);
    return TRUE;
}
