// CQelPRibbonBackstageViewItemForm: a page of the backstage view, an element
// that owns a window: a library dialog (CQelPDialog, or a class derived from
// it) made from a template on first layout as a child of the backstage view
// that shows it (CQelPRibbonBackstageView; outside a view, of the element's
// window), placed over the element's rectangle below a caption that shows
// the element's text in the huge font, and hidden while the rectangle is
// empty. The backstage view panel (CQelPRibbonBackstageViewPanel) sets the
// text from the bar's page-captions option. A print page
// (CQelPRibbonBackstagePagePrint) made here takes the form's largest zoom,
// a recent page (CQelPRibbonBackstagePageRecent) its flags.
// For accessibility it is a read-only pane named by its text ("Ribbon
// Backstage View" without one).
//
// A page of property pages is CQelPRibbonBackstageViewItemPropertySheet.
//
// Not built: the decoration image of the page's corner and its
// recolouring, and the WM_SIZE posted to the view after the first creation.
#pragma once
#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"

class CQelPRibbonBackstageViewItemForm : public CQelPBaseRibbonElement {
    DECLARE_DYNCREATE(CQelPRibbonBackstageViewItemForm)
public:
    CQelPRibbonBackstageViewItemForm();
    // A page of the template, titled, of the dialog class (NULL: CQelPDialog).
    CQelPRibbonBackstageViewItemForm(UINT nDlgTemplateID, LPCTSTR lpszTitle, CRuntimeClass* pDlgClass = NULL);
    ~CQelPRibbonBackstageViewItemForm() override;

    // Makes the page's dialog as a child of the element's window; NULL when
    // there is no window or the dialog cannot be made.
    virtual CWnd* CreateForm();
    // The corner box of the decoration image, in the dialog.
    virtual void SetImageRect(CRect rect);
    // The page is shown or hidden (nothing for a form).
    virtual void OnShowForm(BOOL /*bShow*/) {}

    CWnd* GetFormWnd() const { return m_pWndForm; }
    // The caption's height: the huge font's text height and 10 pixels.
    int GetCaptionHeight() const;
    CRect GetCaptionRect() const { return m_rectCaption; }
    // The dialog's size with the caption's height.
    CSize GetDialogSize() const { return m_sizeDlg; }
    // What a page made here is handed: the recent page's flags, the print
    // page's largest zoom.
    void SetRecentPageFlags(int nFlags) { m_nRecentFlags = nFlags; }
    int GetRecentPageFlags() const { return m_nRecentFlags; }
    void SetPrintPageMaxZoom(int nZoom) { m_nPrintMaxZoom = nZoom; }
    int GetPrintPageMaxZoom() const { return m_nPrintMaxZoom; }

    // --- element operations ------------------------------------------------------
    // Places (and first makes) the page's window below the caption; an
    // empty rectangle hides it.
    void OnAfterChangeRect(CDC* pDC) override;
    // The caption's text.
    void OnDraw(CDC* pDC) override;
    CSize GetRegularSize(CDC* pDC) override { return m_sizeDlg; }
    BOOL CanBeAddedToQuickAccessToolbar() const override { return FALSE; }
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;

protected:
    CWnd* m_pWndForm;            // the page's window, owned
    UINT m_nDlgTemplateID;       // its template
    CRuntimeClass* m_pDlgClass;  // its class; NULL: CQelPDialog
    CSize m_sizeDlg;             // the dialog's size with the caption
    int m_nRecentFlags;          // handed to a recent page
    int m_nPrintMaxZoom;         // handed to a print page
    CRect m_rectCaption;         // the caption box
};
