// CQelPControlsLayout: the protocol of a resize layout, which keeps the child
// controls of a resizable window in place while the window changes size. The
// dialog implementation object owns one when automatic layout is on, binds it
// to its window at WM_CREATE (Create), gives it the designed client size as
// the minimum (SetMinSize) and asks it to reposition the children on every
// resize (AdjustLayout). CQelPStaticLayout is the one concrete layout.
//
// The container of a property page in a library sheet leaves out the page
// header band (taken off the bottom as well where the sheet grew the page by
// the band), moved to the origin. The sheet's navigation width is not taken
// off: the sheet places the page beside its navigation already, and the first
// page anchors its controls before the navigation exists, so a container
// narrowed by it would hold the controls still until the page had grown by
// the navigation width. A dialog bar's container is its client area scrolled
// by the bar's scroll offset, and a form view's by its scroll position, so
// that scrolled controls keep their places in the content.
#pragma once
#include <afxwin.h>

class CQelPPropertySheet;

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
    // The container rectangle: the owner's client area (less a sheet's header
    // band for a property page, shifted by a dialog bar's scroll offset or
    // a form view's scroll position),
    // never smaller than MinSize.
    virtual void GetHostWndRect(CRect& rect) const;
    // The library sheet of a property page owner, else NULL.
    static const CQelPPropertySheet* SheetOfPage(const CWnd* pOwner);
    // Takes the sheet's page header band off a page's client rectangle and
    // moves it to the origin.
    static void TakeOffPageHeader(const CQelPPropertySheet& sheet, CRect& rect);
    virtual CSize GetMinSize() const { return MinSize; }
    virtual void SetMinSize(const CSize& size) { MinSize = size; }

    CWnd* Owner;    // the window whose children are laid out; NULL before Create
    CSize MinSize;  // the smallest client size the layout assumes
};
