// A page of the library gallery: a library frame ("Library gallery") that
// builds its elements once it is made, lays them out in its client area and
// answers the test's questions (GalleryQuestions.h).
#pragma once
#include <afxwin.h>

#include "CQelPFrameWnd.h"
#include "GalleryQuestions.h"

class GalleryPageFrame : public CQelPFrameWnd {
public:
    // Makes the page's elements; FALSE when one could not be made.
    virtual BOOL Build() = 0;
    // Called once the frame is shown and painted: what a user would have
    // started by then (an open editor, a dropped-down popup).
    virtual void OnShown() {}
    // The frame's own layout, then the page's in the client area.
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    // The answer to a question about the page (GalleryQuestions.h); -1 for a
    // thing the page lacks.
    virtual LRESULT Answer(int nQuestion, int nThing) { return -1; }
    // Places the page's elements in the client rectangle.
    virtual void LayoutPage(const CRect& rectClient) {}
    // A window's client point as the answer MAKELRESULT(x, y) in screen
    // coordinates.
    static LRESULT ScreenPoint(CWnd* pWnd, CPoint pt);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnQuestion(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The pages; each is made by the application and built by it.
GalleryPageFrame* NewRibbonPage();
GalleryPageFrame* NewGridPage();
GalleryPageFrame* NewPlannerPage();
GalleryPageFrame* NewChartsPage();
GalleryPageFrame* NewGaugesPage();
GalleryPageFrame* NewPanesPage();
GalleryPageFrame* NewDialogsPage();
