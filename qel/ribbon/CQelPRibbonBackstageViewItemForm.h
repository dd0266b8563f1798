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
// A page may carry a decoration image (SetImage) that its dialog draws in
// its bottom-right corner: the corner box of the image's size sits at the
// bottom right of the larger of the dialog's size and the room the page
// has. The image is mirrored while the page's window lays out right to
// left, and where the active look has a recolour colour
// (CQelPVisualManager::m_clrImageRecolor) the page shows a copy whose
// pixels of the image's source colour take that colour.
//
// When a page's window is first made and placed, the window that shows the
// panel is posted a WM_SIZE of its client size and redrawn, so that it lays
// out again around the new page.
#pragma once
#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"
#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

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

    // The decoration image: bitmap (or PNG) resource nResID of hinstRes
    // (NULL: the application's resources) as one image; clrSource is the
    // colour a look's recolour colour replaces (QelNoColor: never
    // recoloured). FALSE, and no image, when the resource cannot be loaded.
    BOOL SetImage(UINT nResID, COLORREF clrSource = QelNoColor, HINSTANCE hinstRes = NULL);
    CSize GetImageSize() const { return m_sizeImage; }
    COLORREF GetImageSourceColor() const { return m_clrImageSource; }
    // The image as loaded (mirrored in a right-to-left page) and its
    // recoloured copy (empty while the look recolours nothing).
    CQelPToolBarImages& GetImage() { return m_imageDecoration; }
    CQelPToolBarImages& GetRecoloredImage() { return m_imageRecolored; }
    BOOL IsImageMirrored() const { return m_bImageMirrored; }
    // The strip the page shows: the recoloured copy when it holds an image,
    // else the image; NULL without an image.
    CQelPToolBarImages* GetShownImage();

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
    // The recoloured copy is made again for the active look.
    void OnVisualManagerChanged() override;

protected:
    // The window that owns the page's window (the view, else the element's).
    CWnd* GetOwnerWnd() const;
    // The window that shows the element's panel (the backstage view), else
    // the element's own menu bar.
    CQelPRibbonPanelMenuBar* GetPanelMenuBar() const;
    // The page's window takes the shown image as its corner image.
    virtual void UpdateFormImage();
    // The image is mirrored or mirrored back as the owner window lays out.
    void MirrorImageAsOwner();
    CWnd* m_pWndForm;                      // the page's window, owned
    UINT m_nDlgTemplateID;                 // its template
    CRuntimeClass* m_pDlgClass;            // its class; NULL: CQelPDialog
    CSize m_sizeDlg;                       // the dialog's size with the caption
    int m_nRecentFlags;                    // handed to a recent page
    int m_nPrintMaxZoom;                   // handed to a print page
    CRect m_rectCaption;                   // the caption box
    CSize m_sizeImage;                     // the decoration image's size (0 x 0: none)
    CQelPToolBarImages m_imageDecoration;  // the decoration image as loaded
    CQelPToolBarImages m_imageRecolored;   // its copy recoloured for the look
    COLORREF m_clrImageSource;             // the colour recolouring replaces; QelNoColor: none
    BOOL m_bImageMirrored;                 // the image is mirrored for a right-to-left page
};
