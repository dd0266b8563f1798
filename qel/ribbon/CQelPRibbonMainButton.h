// CQelPRibbonMainButton: the application button in the ribbon's top-left
// corner. Announced as "Application menu" when it has no text, a drop-down
// grid button (role 58) that has a popup and takes the focus; a double click
// in the classic look closes the frame. In the scenic look it shows its
// scenic text (set by the theme switch) instead of an image.
//
// It opens the application menu (a copy of the main panel, CQelPRibbonMainPanel,
// in a panel menu) of the bar's main category, or of its second application
// category when the bar prefers it or has no main category (ShowMainPanel);
// not in print preview mode, nor when the bar vetoes it. Without such a
// category the button acts as a plain button. When that category's panel is
// a backstage view panel (CQelPRibbonBackstageViewPanel), the button opens
// the bar's backstage view instead (CQelPRibbonBar::ShowBackstageView) and
// stays dropped down until the view closes.
#pragma once
#include "CQelPRibbonButton.h"
#include "CQelPToolBarImages.h"

class CQelPRibbonBar;
class CQelPRibbonCategory;
class CQelPRibbonMainPanel;

class CQelPRibbonMainButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonMainButton)
public:
    CQelPRibbonMainButton();

    HRESULT get_accParent(IDispatch** ppdispParent) override;
    // Right and Next from the button itself: the quick access toolbar.
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
    // The measured scenic text size when there is one; else the scenic
    // image's in the scenic look, else the classic image's.
    CSize GetImageSize(BOOL bSmall) const override;
    // The scenic text, the scenic image with its arrow, or the classic image
    // (see the class comment); a disabled button's image at alpha 100.
    void DrawImage(CDC* pDC, BOOL bSmall, CRect rectImage) override;
    BOOL CanBeAddedToQuickAccessToolbar() const override { return FALSE; }
    int AddToListBox(CListBox* /*pListBox*/, BOOL /*bDeep*/) override { return -1; }
    CQelPGridRow* AddToGrid(CQelPGridCtrl* /*pGrid*/, CQelPGridRow* /*pParentRow*/) override { return NULL; }
    void OnCalcTextSize(CDC* pDC) override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    BOOL IsNotOnRibbonBar() const override { return FALSE; }
    void OnLButtonDown(CPoint point) override;
    void OnLButtonDblClk(CPoint point) override;
    void OnAccDefaultAction() override { ShowMainPanel(); }
    BOOL IsApplicationButton() const override { return TRUE; }
    BOOL IsImageVisible() const override { return FALSE; }

    // The text shown in the scenic look (NULL: none).
    void SetScenicText(LPCTSTR lpszText) { m_strScenicText = lpszText != NULL ? lpszText : L""; }
    const CString& GetScenicText() const { return m_strScenicText; }
    CQelPToolBarImages& GetImage() { return m_Image; }
    CQelPToolBarImages& GetScenicImage() { return m_ImageScenic; }
    // Opens the application menu or the backstage view; FALSE when nothing opened.
    BOOL ShowMainPanel();

protected:
    // The backstage view of the bar's backstage category; FALSE when
    // vetoed or not made.
    BOOL ShowBackstageView(CQelPRibbonBar* pBar, CQelPRibbonMainPanel* pPanel);
    // Before the panel opens: its horizontal margin is the look's panel
    // spacing (CQelPVisualManager::GetRibbonPanelSpacing), this button its
    // application button, and its widths measured in the font.
    void SetPanelMarginAndWidths(CQelPRibbonBar* pBar, CQelPRibbonMainPanel* pPanel, CFont* pFont);

protected:
    // The bar this button sits on looks scenic.
    BOOL IsScenic() const;
    // The category whose first panel the button opens, or NULL.
    CQelPRibbonCategory* GetMenuCategory() const;
    // The parts of DrawImage: the scenic text through the look, the scenic
    // image in its square with the arrow, the classic image.
    void DrawScenicText(CDC* pDC, CRect rectImage);
    void DrawScenicImage(CDC* pDC, CRect rectImage, double dblScale);
    void DrawClassicImage(CDC* pDC, CRect rectImage, double dblScale);
    // Rebuilds the faded and grey variants of the strip when they were built
    // for another button-face colour than the current one (clrBuilt).
    static void UpdateStateImages(CQelPToolBarImages& images, COLORREF& clrBuilt);

    CQelPToolBarImages m_Image;        // the classic look's image
    CQelPToolBarImages m_ImageScenic;  // the scenic look's image
    CString m_strScenicText;           // shown instead of an image in the scenic look
    CSize m_sizeScenicText;            // its measured extent; 0 x 0 when none
    COLORREF m_clrImageFace;           // the button face m_Image's state variants were built for
    COLORREF m_clrScenicFace;          // the same for m_ImageScenic
};
