// Shared pieces of the docking pane tests: a pane with a settable minimum
// size that records its scroll codes, and helpers to read window places.
#pragma once
#include <afxwin.h>

#include <vector>

#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPSDCentralGroup.h"
#include "CQelPSlider.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPSmartDockingMarker.h"
#include "DockingFixture.h"

class TestPane : public CQelPDockingControlBar {
public:
    // The window goes while the object is still a pane, so that the pane's own
    // destruction runs (the base destructor would destroy it as a plain window).
    ~TestPane() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }
    // A child of pParent at rect (client coordinates), with a caption unless bCaption is FALSE.
    BOOL Make(CWnd* pParent, UINT nID, const CRect& rect, BOOL bCaption = TRUE,
              DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT) {
        if (!Create(L"Pane", pParent, rect, bCaption, nID, dwStyle)) return FALSE;
        SetEnabledAlignment(CBRS_ALIGN_ANY);
        return TRUE;
    }
    BOOL CanScrollHorz(BOOL bLeft) const override { return bLeft ? m_bScrollLeft : m_bScrollRight; }
    BOOL CanScrollVert(BOOL bUp) const override { return bUp ? m_bScrollUp : m_bScrollDown; }
    void OnScrollClient(UINT uiCode) override { m_codes.push_back(uiCode); }
    BOOL DockToFrameWindow(DWORD dwAlignment, LPCRECT lpRect = NULL, int nDockMethod = 0,
                           CQelPBaseControlBar* pTargetBar = NULL, int nLeftOf = -1, BOOL bOuterEdge = FALSE) override {
        m_dwDockedAlignment = dwAlignment;
        return CQelPDockingControlBar::DockToFrameWindow(dwAlignment, lpRect, nDockMethod, pTargetBar, nLeftOf,
                                                         bOuterEdge);
    }
    using CQelPDockingControlBar::m_nHit;
    using CQelPDockingControlBar::m_nHot;

    BOOL m_bScrollLeft = FALSE, m_bScrollRight = FALSE, m_bScrollUp = FALSE, m_bScrollDown = FALSE;
    std::vector<UINT> m_codes;
    DWORD m_dwDockedAlignment = 0;
};

// The window's rectangle in its parent's client coordinates.
inline CRect InParent(CWnd* pWnd) { return DockingFrame::InParent(pWnd); }

// A point of a marker of the smart-docking central group (screen) with a
// margin of two pixels, found by the marker's own hit test; the group's
// centre when there is none (the caller's check of the highlight fails).
inline CPoint PointOnCentralMarker(CQelPSmartDockingManager* pSmart, int nMarker) {
    CQelPSDCentralGroup* pGroup = pSmart->GetCentralGroup();
    CRect rect;
    pGroup->GetWindow().GetWindowRect(&rect);
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++) {
            BOOL bAll = TRUE;
            for (int dy = -2; dy <= 2 && bAll; dy++)
                for (int dx = -2; dx <= 2 && bAll; dx++)
                    bAll = pGroup->GetMarker(nMarker)->ContainsPoint(CPoint(x + dx, y + dy));
            if (bAll) return CPoint(x, y);
        }
    return rect.CenterPoint();
}
