// The message filter all library frames share (the SDI, MDI and OLE
// in-place frames): Esc ends a running smart-docking drag first, and each
// kind of frame keeps its own part of the routing.
#include <afxole.h>
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPSmartDockingManager.h"
#include "QelThemeTable.h"
#include "RecordingVisualManager.h"

namespace {

// The window a smart-docking drag moves: it counts the cancels it gets and
// leaves the markers as they are.
class DraggedStandIn : public CWnd {
public:
    DraggedStandIn() {
        CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Dragged", WS_POPUP, CRect(500, 500, 600, 600), NULL, 0);
    }
    ~DraggedStandIn() override { DestroyWindow(); }
    int m_nCancels = 0;

protected:
    afx_msg void OnCancelMode() { m_nCancels++; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(DraggedStandIn, CWnd)
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

// Smart docking with plain markers for the scope.
class SmartModeScope {
public:
    SmartModeScope()
        : savedMode_(CQelPDockManager::GetDockingMode()), savedStyle_(CQelPDockManager::GetSmartDockingStyle()) {
        CQelPDockManager::SetDockingMode(QelDockingSmart, 1);
    }
    ~SmartModeScope() {
        CQelPDockManager::SetDockingMode(QelDockingSmart, savedStyle_);
        if (savedMode_ != QelDockingSmartStored) CQelPDockManager::SetDockingMode(savedMode_);
    }

private:
    int savedMode_, savedStyle_;
};

// One library frame of each kind, made hidden, with its dock manager.
struct FrameCase {
    const char* name;
    std::function<CFrameWnd*(CQelPDockManager*&)> make;
};

template <class TFrame>
CFrameWnd* MakeFrame(CQelPDockManager*& pDock) {
    TFrame* pFrame = new TFrame;
    if (!pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440))) return NULL;
    pFrame->m_dockManager.EnableDocking(CBRS_ALIGN_ANY);
    pDock = &pFrame->m_dockManager;
    return pFrame;
}

std::vector<FrameCase> AllFrames() {
    return {{"SDI", MakeFrame<CQelPFrameWnd>},
            {"MDI", MakeFrame<CQelPMDIFrameWnd>},
            {"OLE in-place", MakeFrame<CQelPOleIPFrameWnd>},
            {"OLE document in-place", MakeFrame<CQelPOleDocIPFrameWnd>}};
}

MSG KeyDown(CWnd* pTarget, WPARAM key) { return MSG{pTarget->GetSafeHwnd(), WM_KEYDOWN, key, 0x00010001}; }

}  // namespace

TEST(FrameRouting, EscCancelsARunningSmartDockingDragInEveryFrameAndIsTaken) {
    RecordingLookScope look;
    SmartModeScope smart;
    for (const FrameCase& c : AllFrames()) {
        CQelPDockManager* pDock = NULL;
        CFrameWnd* pFrame = c.make(pDock);
        ASSERT_NE(nullptr, pFrame) << c.name;
        DraggedStandIn dragged;
        pDock->StartSmartDocking(&dragged);
        ASSERT_TRUE(pDock->IsSmartDockingShown()) << c.name;

        MSG escape = KeyDown(pFrame, VK_ESCAPE);
        EXPECT_TRUE(pFrame->PreTranslateMessage(&escape)) << c.name << ": the key is eaten";
        EXPECT_EQ(1, dragged.m_nCancels) << c.name << ": the dragged window hears the cancel";
        EXPECT_FALSE(pDock->IsSmartDockingShown()) << c.name << ": no marker stays";

        // Without smart docking, Esc is not the markers' any more.
        MSG again = KeyDown(pFrame, VK_ESCAPE);
        pFrame->PreTranslateMessage(&again);
        EXPECT_EQ(1, dragged.m_nCancels) << c.name;
        pFrame->DestroyWindow();
    }
}
