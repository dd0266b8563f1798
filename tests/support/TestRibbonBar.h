// A ribbon bar for tests. Nothing in the product creates a ribbon bar, so the
// tests make one: TestRibbonBar is a plain CQelPRibbonBar window (the element
// queries of the bar answer as the test sets them through its setters) with
// the display record's regular font; RibbonFrame holds a visible library
// frame with such a bar as its child, destroyed at the end, so that elements
// hosted by the bar send their commands and notifications to the frame.
#pragma once
#include <afxwin.h>

#include "CQelPFrameWnd.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "QelGlobalData.h"

class TestRibbonBar : public CQelPRibbonBar {
public:
    // Creates the bar as a visible child of the parent, over the rectangle.
    BOOL CreateIn(CWnd* pParent, const CRect& rect = CRect(0, 0, 600, 140)) {
        LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        if (!CWnd::Create(lpszClass, L"ribbon", WS_CHILD | WS_VISIBLE, rect, pParent, 0xE803)) return FALSE;
        SetFont(&g_QelGlobalData.fontRegular, FALSE);
        return TRUE;
    }
};

class RibbonFrame {
public:
    explicit RibbonFrame(const CRect& rect = CRect(40, 40, 700, 400)) : frame_(new CQelPFrameWnd) {
        if (!frame_->Create(NULL, L"ribbon frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect)) return;
        hwnd_ = frame_->GetSafeHwnd();
        if (!bar_.CreateIn(frame_)) return;
    }
    ~RibbonFrame() {
        if (bar_.GetSafeHwnd() != NULL) bar_.DestroyWindow();
        if (::IsWindow(hwnd_)) frame_->DestroyWindow();
    }
    RibbonFrame(const RibbonFrame&) = delete;
    RibbonFrame& operator=(const RibbonFrame&) = delete;

    bool IsMade() const { return bar_.GetSafeHwnd() != NULL; }
    CQelPFrameWnd* frame() const { return frame_; }
    TestRibbonBar& bar() { return bar_; }

private:
    CQelPFrameWnd* frame_;  // deletes itself with its window
    HWND hwnd_ = NULL;
    TestRibbonBar bar_;
};

// A RibbonFrame whose bar replaces the frame's caption, laid out with Home
// and two categories of context 5 under the red caption "Table Tools".
class ContextRibbonFrame : public RibbonFrame {
public:
    ContextRibbonFrame() {
        if (!IsMade()) return;
        TestRibbonBar& ribbon = bar();
        ribbon.SetReplaceFrameCaption(TRUE);
        caption_ = ribbon.AddContextCaption(L"Table Tools", 5, 1);
        ribbon.AddCategory(L"Home");
        ribbon.AddCategory(L"Design")->SetContextID(5);
        ribbon.AddCategory(L"Layout")->SetContextID(5);
        ribbon.RecalcLayout();
    }
    CQelPRibbonContextCaption* caption() const { return caption_; }

private:
    CQelPRibbonContextCaption* caption_ = NULL;
};
