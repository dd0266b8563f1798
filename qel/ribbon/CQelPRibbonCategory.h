// CQelPRibbonCategory: one page of the ribbon, the content under one tab. It
// owns its panels, its tab, its two scroll buttons, the image lists its
// elements draw from, an optional collapse order and its hidden elements
// (found by id, shown in no panel).
//
// It fits its panels into the width the ribbon bar gives it: it picks one of
// the widths each panel offers, collapsing panels when needed, and lets the
// user scroll when even the narrowest arrangement does not fit. It routes
// the mouse and the keyboard to its panels. For accessibility it is a group
// whose children are its visible panels (CQelPRibbonCategoryAccessibility.cpp);
// from the category itself, Left and Previous step back to the last element
// on the right of the bar's tab row, or to the tab row's own accessible
// object (CQelPRibbonTabRow) when there are none.
// Disabled elements draw from grey copies of its image lists while the bar
// asks for them, and with a ribbon image scale other than 1 every element
// draws from copies of the lists resized by that scale (both made on first
// use; CQelPRibbonCategoryStacked.cpp). Panels lie side by side, or, in a
// vertical category, stacked top to bottom and scrolled up and down.
// CopyFrom makes the category a copy of another, panels and images
// included. Panels stand in the order of the bar's customization table, or
// in their stored order when the category asks for it (SetPlainPanelOrder),
// and hide as the table says.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <ctime>

#include "CQelPBaseAccessibleObject.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonTab.h"
#include "CQelPToolBarImages.h"

class CQelPBaseRibbonElement;
class CQelPRibbonBar;
class CQelPRibbonCmdUI;
class CQelPRibbonMainPanel;
class CQelPRibbonPanel;
class CQelPRibbonPanelMenuBar;

class CQelPRibbonCategory : public CQelPBaseAccessibleObject {
    DECLARE_DYNCREATE(CQelPRibbonCategory)
public:
    CQelPRibbonCategory();
    // The name's ampersands mark the tab's key tip keys; text after a line
    // break is the tab's keys.
    CQelPRibbonCategory(CQelPRibbonBar* pParentRibbonBar, LPCTSTR lpszName);
    ~CQelPRibbonCategory() override;

    // --- layout, drawing and input ----------------------------------------------
    // Fits the panels into the page rectangle.
    virtual void RecalcLayout(CDC* pDC);
    virtual void OnDraw(CDC* pDC);
    virtual void OnCancelMode();
    // The element pressed (a scroll button that is still under the point
    // after its first step, or a panel's answer).
    virtual CQelPBaseRibbonElement* OnLButtonDown(CPoint point);
    virtual void OnLButtonUp(CPoint point);
    // A highlighted scroll button, else the panel highlighted before the move.
    virtual CObject* OnMouseMove(CPoint point);
    virtual void OnUpdateCmdUI(CQelPRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    virtual BOOL OnProcessKeyBlock(UINT nChar, UINT nRepCnt, UINT nFlags, BOOL bKeyDown);
    virtual void OnRTLChanged(BOOL bIsRTL);
    // Scrolls by nOffset (0: the default step of 50), to the left with
    // bIsLeft, within 0 .. the offset at which the right button goes; TRUE
    // when the offset changed.
    virtual BOOL OnScrollHorz(BOOL bIsLeft, int nOffset = 0);
    // A vertical category scrolls by nOffset (0: the default step of 50),
    // up with bIsUp, within 0 .. its content height less the page height;
    // TRUE when the offset changed.
    virtual BOOL OnScrollVert(BOOL bIsUp, int nOffset = 0);
    virtual void RepositionPanels(CDC* pDC);
    virtual void OnFontChanged(CFont* pFont);
    // Tab and arrows move the focus among the elements, Enter and Space
    // activate the focused one.
    virtual BOOL OnKey(UINT nChar);
    virtual void OnRepositionControls();
    CQelPBaseRibbonElement* HitTest(CPoint point, BOOL bCheckPanelCaption = FALSE) const;
    // Scrolls until the element (or its panel) is inside the page.
    void EnsureVisible(CQelPBaseRibbonElement* pElement);
    // The height the panels get for their width lists.
    int GetMaxHeight(CDC* pDC);
    // The height the panels take in the laid-out page (between the look's
    // top margin and the bottom margin); 0 while the page is not shown.
    int GetPanelHeight() const;
    // Every panel forgets its widths.
    void CleanUpSizes();
    BOOL IsActive() const { return m_bIsActive; }
    void SetActive(BOOL bIsActive = TRUE);
    clock_t GetActivationTime() const { return m_ActiveTime; }
    // Shows (bShow) or hides the panels of a minimized ribbon: the bar's hide
    // flags become 0 or 1 and its frame lays out again.
    void SetMinimizedState(BOOL bShow);
    CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    int GetScrollOffset() const { return m_nScrollOffset; }
    int GetMinWidth() const { return m_nMinWidth; }
    // Panel i shrinks by one stage per entry; an entry followed by -1
    // collapses it.
    void SetCollapseOrder(const CArray<int, int>& arOrder) { m_arCollapseOrder.Copy(arOrder); }
    void SetHideEmpty(BOOL bSet = TRUE) { m_bHideEmpty = bSet; }

    // --- data -----------------------------------------------------------------
    CQelPRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }
    void SetParentRibbonBar(CQelPRibbonBar* pBar) { m_pParentRibbonBar = pBar; }
    CQelPRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenuBar; }
    void SetParentMenuBar(CQelPRibbonPanelMenuBar* pBar) { m_pParentMenuBar = pBar; }
    // The element whose popup shows the category (a minimized ribbon's tab);
    // NULL while the category is not shown in a popup.
    CQelPBaseRibbonElement* GetParentButton() const;
    const CString& GetName() const { return m_strName; }
    // The name shown for the category: the name the bar's customization
    // table gives it, else its name.
    CString GetDisplayName() const;
    const CString& GetKeys() const { return m_Tab.GetKeys(); }
    void SetKeys(LPCTSTR lpszKeys) { m_Tab.SetKeys(lpszKeys); }
    int GetKey() const { return m_nKey; }
    void SetKey(int nKey) { m_nKey = nKey; }
    DWORD GetDisplayMask() const { return m_dwDisplayMask; }
    void SetDisplayMask(DWORD dwMask) { m_dwDisplayMask = dwMask; }
    // The panels stand in the order they were added, whatever order the
    // bar's customization table gives them.
    BOOL IsPlainPanelOrder() const { return m_bPlainPanelOrder; }
    void SetPlainPanelOrder(BOOL bSet = TRUE) { m_bPlainPanelOrder = bSet; }
    // The bar's mask shares no bit with the display mask.
    BOOL IsHiddenByMask() const;
    // The bar shows the category's tab (print preview hides the others).
    BOOL IsVisible() const { return m_bIsVisible; }
    void SetVisible(BOOL bVisible = TRUE) { m_bIsVisible = bVisible; }
    // Made by the user's customization.
    BOOL IsCustom() const { return m_bIsCustom; }
    void SetCustom(BOOL bSet = TRUE) { m_bIsCustom = bSet; }
    BOOL IsScenicLook() const;
    // The context colour of a context category: 0 none, 1 to 7 red, orange,
    // yellow, green, blue, indigo, violet.
    int GetContextColor() const { return m_nContextColor; }
    void SetContextColor(int nColor) { m_nContextColor = nColor; }
    // The looks fill the category with the plain toolbar gradient in place
    // of their category background; FALSE by default.
    BOOL IsPlainBackground() const { return m_bPlainBackground; }
    void SetPlainBackground(BOOL bSet = TRUE) { m_bPlainBackground = bSet; }
    // The context id of a context category (0: none): the bar's context
    // caption of that id stands above the tabs of the categories sharing it.
    UINT GetContextID() const { return m_uiContextID; }
    void SetContextID(UINT uiContextID) { m_uiContextID = uiContextID; }
    CQelPRibbonTab& GetTab() { return m_Tab; }
    CQelPRibbonCategoryScroll& GetScrollLeft() { return m_ScrollLeft; }
    CQelPRibbonCategoryScroll& GetScrollRight() { return m_ScrollRight; }

    // The image lists the category's elements draw from.
    CQelPToolBarImages& GetSmallImages() { return m_SmallImages; }
    CQelPToolBarImages& GetLargeImages() { return m_LargeImages; }
    int GetImageCount(BOOL bSmall) const;
    CSize GetImageSize(BOOL bLarge) const;
    // Draws the element's image nIndex of the large or small list: centred in
    // rectImage with bCenter (never starting left of or above it), else at
    // its top-left corner. A disabled element draws from the grey copy of the
    // list while the bar has alternate images on. FALSE for an index outside
    // the list (nothing drawn).
    virtual BOOL DrawImage(CDC* pDC, CRect rectImage, CQelPBaseRibbonElement* pElement, BOOL bIsLargeImage, int nIndex,
                           BOOL bCenter);
    // Image nIndex of the small or large list centred in the rectangle, from
    // the grey copy while bDisabled and the bar has alternate images on.
    void DrawImage(CDC* pDC, CRect rect, int nIndex, BOOL bIsLargeImage = FALSE, BOOL bDisabled = FALSE);
    // The bar makes disabled images grey from the plain ones.
    virtual BOOL IsAlternateImages() const;

    // --- panels -----------------------------------------------------------------
    CQelPRibbonPanel* AddPanel(LPCTSTR lpszName, HICON hIcon = NULL);
    int GetPanelCount() const { return (int)m_arPanels.GetSize(); }
    CQelPRibbonPanel* GetPanel(int nIndex) const;
    int GetPanelIndex(const CQelPRibbonPanel* pPanel) const;
    CQelPRibbonPanel* GetPanelFromPoint(CPoint point) const;
    // The panel that holds the element (in its sub-items too), or NULL.
    CQelPRibbonPanel* FindPanelWithElement(const CQelPBaseRibbonElement* pElement) const;
    // The panels not hidden; their count.
    int GetVisiblePanels(CArray<CQelPRibbonPanel*, CQelPRibbonPanel*>& arPanels) const;
    // The application menu panel when the category holds one as its first
    // panel (the bar's main category), else NULL.
    virtual CQelPRibbonMainPanel* GetMainPanel() const;

    // --- elements ---------------------------------------------------------------
    // Elements found by id but shown in no panel (owned).
    void AddHidden(CQelPBaseRibbonElement* pElement);
    // The first element with the command id: the hidden elements first
    // unless bVisibleOnly, then each panel's elements (sub-items included),
    // launch button and default button in panel order; with bNonCustom
    // leaving out elements that ribbon customization made. NULL when none.
    CQelPBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE, BOOL bNonCustom = TRUE) const;
    void GetElements(CQelPRibbonElementArray& arElements);
    void GetElementsByID(UINT uiCmdID, CQelPRibbonElementArray& arElements);
    // Appends the elements of every panel whose text or tooltip holds the
    // name (upper case compared).
    void GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arElements, DWORD dwFlags = 0);
    void GetVisibleElements(CQelPRibbonElementArray& arElements);
    CQelPBaseRibbonElement* GetDroppedDown() const;
    CQelPBaseRibbonElement* GetFocused() const;
    // Draws over the border of the popup that shows the category; nothing here.
    virtual void OnDrawMenuBorder(CDC* /*pDC*/, CQelPRibbonPanelMenuBar* /*pBar*/) {}
    // Scrolls fully back: the first panel's first element (its default
    // button when collapsed).
    CQelPBaseRibbonElement* GetFirstElement();
    // Scrolls until the right button goes: the last panel's last element.
    CQelPBaseRibbonElement* GetLastElement();

    // --- accessibility ------------------------------------------------------------
    BOOL FillAccessibilityData(QelAccessibilityData& data);
    HRESULT get_accChildCount(long* pcountChildren) override;
    // The ribbon bar window's accessible object (S_FALSE without the window).
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    // Visible panel n; S_FALSE for a bad index.
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    // The visible panel under the screen point (VT_DISPATCH), else child 0
    // with S_FALSE.
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    // Among the visible panels: previous and next, first and last child.
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    // The popup that shows the category, else its ribbon bar.
    CWnd* GetParentWnd() override;
    BOOL SetAccData(CWnd* pParent, QelAccessibilityData& data) override;
    BOOL OnSetAccData(long lVal) override;

protected:
    void CommonInit(CQelPRibbonBar* pBar, LPCTSTR lpszName);
    // The panels fit at their current stages in the width; marks the panels
    // that stand at their collapsed stage.
    BOOL FitsInWidth(int nWidth);
    // Panels back at their widest stage.
    void ResetPanelStages();
    // Walks the collapse order until the panels fit; FALSE when they do not.
    BOOL ApplyCollapseOrder(int nWidth);
    void UpdateScrollButtons();
    // The grey copy of the small or large list, made on first use.
    CQelPToolBarImages& GetGrayImages(BOOL bIsLargeImage);
    // Draws image nIndex of the list the element's state asks for (see
    // DrawImage); FALSE for an index outside it.
    BOOL DrawListImage(CDC* pDC, CRect rect, int nIndex, BOOL bIsLargeImage, BOOL bDisabled, BOOL bCenter);
    // A panel the customization hides or the bar's mask hides.
    BOOL IsPanelHidden(const CQelPRibbonPanel* pPanel) const;
    // Lays the panels out on a client DC of the bar with its font.
    void RepositionOnBar();
    CQelPBaseRibbonElement* SetFocusTo(CQelPBaseRibbonElement* pFocused, CQelPBaseRibbonElement* pTarget,
                                       const CQelPRibbonElementArray& arElements);

    CString m_strName;                                        // tab text
    int m_nKey;                                               // key in the bar's customization data
    BOOL m_bIsVisible;                                        // its tab is shown
    DWORD m_dwDisplayMask;                                    // shown while it shares a bit with the bar's mask
    BOOL m_bPlainPanelOrder;                                  // panels in stored order, not the customized one
    BOOL m_bIsActive;                                         // the active page
    BOOL m_bIsCustom;                                         // created by customization
    CArray<CQelPRibbonPanel*, CQelPRibbonPanel*> m_arPanels;  // owned
    CQelPRibbonBar* m_pParentRibbonBar;                       // the bar that owns the category
    CQelPRibbonPanelMenuBar* m_pParentMenuBar;                // the popup that shows it, or NULL
    BOOL m_bMouseIsDown;                                      // a panel got a press
    CRect m_rect;                                             // the page in the bar
    CQelPRibbonTab m_Tab;                                     // its tab
    CQelPRibbonCategoryScroll m_ScrollLeft;                   // scrolls back
    CQelPRibbonCategoryScroll m_ScrollRight;                  // scrolls on
    int m_nScrollOffset;                                      // pixels scrolled
    int m_nLastCategoryWidth;                                 // width of the last layout; -1 none
    int m_nLastCategoryOffsetY;                               // top of the last layout
    int m_nMinWidth;                                          // panels' minimum widths and spacing; -1 unknown
    CArray<int, int> m_arCollapseOrder;                       // panel indexes, -1 collapses the one before
    clock_t m_ActiveTime;                                     // when it became active; -1 not active
    BOOL m_bHideEmpty;                                        // an empty page hides its panels
    CQelPToolBarImages m_SmallImages;                         // small images of the elements
    CQelPToolBarImages m_LargeImages;                         // large images of the elements
    CQelPToolBarImages m_SmallImagesAlt;                      // grey copy of the small images
    CQelPToolBarImages m_LargeImagesAlt;                      // grey copy of the large images
    CQelPRibbonElementArray m_arHidden;                       // hidden elements, owned
    int m_nContextColor = 0;                                  // context colour: 0 none, 1 to 7 red ... violet
    BOOL m_bPlainBackground = FALSE;                          // filled with the toolbar gradient
    UINT m_uiContextID = 0;                                   // context id; 0: not a context category

    // --- stacked page, scaled images and copying (CQelPRibbonCategoryStacked.cpp) ---
public:
    // A category whose element images are loaded (LoadImages).
    CQelPRibbonCategory(CQelPRibbonBar* pParentRibbonBar, LPCTSTR lpszName, UINT uiSmallImagesResID,
                        UINT uiLargeImagesResID, CSize sizeSmall = CSize(0, 0), CSize sizeLarge = CSize(0, 0));
    // Panels stacked top to bottom and scrolled vertically; the scroll
    // buttons become the up and down buttons.
    BOOL IsVertical() const { return m_bIsVertical; }
    void SetVertical(BOOL bSet = TRUE);
    // The height of a stacked page's content (-1: not laid out).
    int GetTotalHeight() const { return m_nTotalHeight; }
    // Stacks the panels in the page at their widest stage that fits.
    virtual void RepositionPanelsVert(CDC* pDC);
    // The copy of another category: its data, image lists, panels and
    // hidden elements (copies whose source elements are the originals).
    virtual void CopyFrom(const CQelPRibbonCategory& src);
    // The image list the element draws from: the grey copy for a disabled
    // element while the bar asks for it, else the copy resized by the
    // ribbon image scale when that is not 1 (lists already scaled when
    // loaded are used as they are).
    CQelPToolBarImages& GetDrawImages(BOOL bIsLargeImage, BOOL bDisabled);
    // Loads the element images (0: none). A list of 16 x 16 (small) or
    // 32 x 32 (large) images is resized by the display scale.
    BOOL LoadImages(UINT uiSmallImagesResID, UINT uiLargeImagesResID, CSize sizeSmall = CSize(0, 0),
                    CSize sizeLarge = CSize(0, 0));

protected:
    void UpdateScrollButtonsVert();
    CQelPToolBarImages& GetScaledImages(BOOL bIsLargeImage);

    BOOL m_bIsVertical = FALSE;              // panels stacked, scrolled vertically
    int m_nTotalHeight = -1;                 // stacked content height; -1 unknown
    CQelPToolBarImages m_SmallImagesScaled;  // small images resized by the ribbon image scale
    CQelPToolBarImages m_LargeImagesScaled;  // large images resized by the ribbon image scale
};
