// Shared pieces of the tasks pane tests: a pane whose protected state the
// tests read, created as a visible child of a test window (its owner, which
// receives its commands and status messages) under the recording look, so
// that the layout works with the base look's metrics (12, 12, 15, 25, 13, 7,
// 0, 0, 12, 5, 4) and the drawing is recorded.
#pragma once
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPAnimationManager.h"
#include "CQelPTasksPane.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace taskstest {

class TestTasksPane : public CQelPTasksPane {
public:
    // The seconds of the collapse animation last started.
    double AnimationSeconds() const { return m_dblDuration; }
    // Plays the pane's caption as active (the keyboard focus in the pane).
    void SetCaptionActive(BOOL bActive) { m_bActive = bActive; }
    BOOL AccFocusSent() const { return m_bAccFocusSent; }
    int AccChildBase() const { return m_nAccChildBase; }
    // The three fonts built from the pane's font exist.
    bool HasFonts() const {
        return m_fontBold.GetSafeHandle() != NULL && m_fontBoldUnderline.GetSafeHandle() != NULL &&
               m_fontUnderline.GetSafeHandle() != NULL;
    }
    using CQelPTasksPane::m_arrHistory;
    using CQelPTasksPane::m_nHistoryPos;
    using CQelPTasksPane::m_nScrollOffset;
};

// The base look's tasks-pane metrics that the layout tests expect, pixels.
const int kTasksMargin = 12;    // vertical and horizontal margins
const int kTasksOffset = 12;    // tasks from the group's sides
const int kTasksTaskGap = 4;    // between two tasks
const int kTasksGroupGap = 15;  // between two groups
const int kTasksCaptionHeight = 25;

class TasksPaneFixture {
public:
    TasksPaneFixture() : host_(0, true) {
        savedSupport_ = CQelPAnimationManager::SetAnimationSupport(0);
        look_.ClearLog();
    }
    ~TasksPaneFixture() {
        if (pane.GetSafeHwnd() != NULL) pane.DestroyWindow();
        CQelPAnimationManager::SetAnimationSupport(savedSupport_);
    }
    TasksPaneFixture(const TasksPaneFixture&) = delete;
    TasksPaneFixture& operator=(const TasksPaneFixture&) = delete;

    // The pane at rect in the host; bCaption gives it a caption (and its
    // caption buttons).
    bool Create(LPCTSTR lpszCaption = L"Tasks", const CRect& rect = CRect(0, 0, 260, 400), BOOL bCaption = FALSE) {
        return pane.Create(lpszCaption, host_.Wnd(), rect, bCaption, 501, WS_CHILD | WS_VISIBLE | CBRS_LEFT) != FALSE;
    }
    HWND Owner() const { return host_.Hwnd(); }
    CWnd* OwnerWnd() const { return host_.Wnd(); }
    RecordingLookScope& look() { return look_; }

    // A group of page nPage with n links of commands nFirstId, nFirstId + 1, ...
    int AddLinks(LPCTSTR lpszGroup, int n, UINT nFirstId = 100, int nPage = 0) {
        const int nGroup = pane.AddGroup(nPage, lpszGroup);
        for (int i = 0; i < n; i++) pane.AddTask(nGroup, L"Link", -1, nFirstId + i);
        return nGroup;
    }
    static CPoint Middle(const CRect& rect) { return rect.CenterPoint(); }

    TestTasksPane pane;

private:
    RecordingLookScope look_;
    TestWindow host_;
    int savedSupport_ = -1;
};

}  // namespace taskstest
