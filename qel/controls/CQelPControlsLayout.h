// CQelPControlsLayout: the protocol of a resize layout, which keeps the child
// controls of a resizable window in place while the window changes size. The
// dialog implementation object owns one when automatic layout is on, binds it
// to its window at WM_CREATE (Create), gives it the designed client size as
// the minimum (SetMinSize) and asks it to reposition the children on every
// resize (AdjustLayout). CQelPStaticLayout is the one concrete layout.
//
// A property page lays out on its own client area: its sheet places every
// page beside the navigation and grows it with the sheet, and the page's
// minimum size already leaves out its header band, so the page's client
// rectangle is the room its controls have (taking the navigation width and
// the header band off it once more would hold the controls still until the
// page had grown by that much). A dialog bar's container is its client area
// scrolled by the bar's scroll offset, so that scrolled controls keep their
// places in the content. (A library form view, which would scroll the same
// way, does not exist in this build.)
#pragma once
#include <afxwin.h>

class CQelPControlsLayout : public CObject {
    DECLARE_DYNAMIC(CQelPControlsLayout)
public:
    CQelPControlsLayout();
    ~CQelPControlsLayout() override;

    // Binds the layout to its window; FALSE when the window is refused.
    virtual BOOL Create(CWnd* pHostWnd) = 0;
    // Kept for layouts that take a description of their children; the library
    // never calls it.
    virtual BOOL LoadLayout(LPVOID lpDescription) = 0;
    // Repositions the children for the current size of the window.
    virtual void AdjustLayout() = 0;
    // The container rectangle: the owner's client area (shifted by a dialog
    // bar's scroll offset), never smaller than MinSize.
    virtual void GetHostWndRect(CRect& rect) const;
    virtual CSize GetMinSize() const { return MinSize; }
    virtual void SetMinSize(const CSize& size) { MinSize = size; }

    CWnd* Owner;    // the window whose children are laid out; NULL before Create
    CSize MinSize;  // the smallest client size the layout assumes
};
