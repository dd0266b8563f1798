// CQelPRibbonButtonsGroup: an element that holds a row of other elements
// (usually compact buttons) and lays them out side by side as one unit: the
// segmented button rows of panels, the elements on the tab row, and the base
// of the quick access toolbar. It owns its elements, may carry three image
// lists of its own that its buttons draw from, forwards nearly every element
// operation to its children and tells each child its place in the row.
#pragma once
#include "CQelPBaseRibbonElement.h"
#include "CQelPToolBarImages.h"

class CQelPRibbonButtonsGroup : public CQelPBaseRibbonElement {
    DECLARE_DYNCREATE(CQelPRibbonButtonsGroup)
public:
    CQelPRibbonButtonsGroup();
    ~CQelPRibbonButtonsGroup() override;

    // --- element operations the group gives bodies ------------------------
    void SetExtraSize(CSize size) override;
    CSize GetRegularSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    void OnShow(BOOL bShow) override;
    CQelPBaseRibbonElement* HitTest(CPoint point) override;
    void SetParentRibbonBar(CWnd* pRibbonBar) override;
    void SetVisibilityMask(DWORD dwMask, BOOL bRecurse = TRUE) override;
    void SetParentCategory(CQelPRibbonCategory* pParent) override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void SetParentMenu(CQelPRibbonPanelMenuBar* pMenuBar) override;
    void SetSourceElement(CQelPBaseRibbonElement* pSource) override;
    int AddToListBox(CListBox* pListBox, BOOL bDeep) override;
    CQelPGridRow* AddToGrid(CQelPGridCtrl* pGrid, CQelPGridRow* pParentRow) override;
    void OnDraw(CDC* pDC) override;
    void CleanUpSizes() override;
    void OnFontChanged(CFont* pFont) override;
    BOOL CanBeStretched() override { return FALSE; }
    BOOL CanBeCollapsed() const override { return FALSE; }
    CQelPBaseRibbonElement* Find(const CQelPBaseRibbonElement* pElement) override;
    CQelPBaseRibbonElement* FindByID(UINT uiCmdID) override;
    CQelPBaseRibbonElement* FindByIDNonCustom(UINT uiCmdID) override;
    CQelPBaseRibbonElement* FindByData(DWORD_PTR dwData) override;
    CQelPBaseRibbonElement* FindBySourceElement(CQelPBaseRibbonElement* pSource) override;
    CQelPBaseRibbonElement* GetPressed() override;
    CQelPBaseRibbonElement* GetDroppedDown() override;
    CQelPBaseRibbonElement* GetHighlighted() override;
    CQelPBaseRibbonElement* GetFocused() override;
    void AddToKeyList(CQelPRibbonKeyTipArray& arKeys) override;
    void GetElementsByID(UINT uiCmdID, CQelPRibbonElementArray& arElements) override;
    void GetVisibleElements(CQelPRibbonElementArray& arElements) override;
    void GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arElements) override;
    void GetElements(CQelPRibbonElementArray& arElements) override;
    BOOL AddToSearchResults(const CStringArray& arWords, CQelPRibbonElementArray& arResults, int nMaxResults,
                            BOOL bDescription, BOOL bAllWords) override;
    void OnRepositionCtrl() override;
    void OnRTLChanged(BOOL bIsRTL) override;
    CQelPBaseRibbonElement* GetFirstTabStop() override;
    CQelPBaseRibbonElement* GetLastTabStop() override;
    void GetItemIDsList(CList<UINT, UINT>& lstItems) const override;
    void SetBackstageViewMode(BOOL bOn = TRUE) override;
    BOOL CanBeAlignedToBottom() const override;
    void OnUpdateCmdUI(CQelPRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL ReplaceByID(UINT uiCmdID, CQelPBaseRibbonElement* pElem) override;
    BOOL CanBeLastInRow() const override;
    void OnVisualManagerChanged() override;
    void SetCustom(BOOL bSet = TRUE) override;

    // --- operations the group adds, in slot order --------------------------
    virtual void DrawButtonImage(CDC* pDC, const CRect& rectImage, CQelPBaseRibbonElement* pButton, int nImageIndex);
    virtual BOOL IsQuickAccessToolbar() const { return FALSE; }

    // --- non-virtual --------------------------------------------------------
    void AddButton(CQelPBaseRibbonElement* pButton);
    // The element goes in at the index (appended past the end).
    void InsertButton(CQelPBaseRibbonElement* pButton, int nIndex);
    void RemoveAll();
    int GetCount() const { return (int)m_arButtons.GetSize(); }
    // Raises the class library's invalid-argument exception outside the list.
    CQelPBaseRibbonElement* GetButton(int i) const;
    int GetButtonIndex(const CQelPBaseRibbonElement* pButton) const;
    // The normal list's image size; 0 x 0 without images.
    CSize GetImageSize() const;
    // An icon of image nIndex of the normal list; NULL outside the list.
    HICON ExtractIcon(int nIndex);
    CQelPToolBarImages& GetImages() { return m_Images; }
    CQelPToolBarImages& GetHotImages() { return m_HotImages; }
    CQelPToolBarImages& GetDisabledImages() { return m_DisabledImages; }
    BOOL AreDisabledImagesGenerated() const { return m_bDisabledImagesGenerated; }

protected:
    // Takes the element into the group: category, parent group, mask and
    // backstage mode.
    void Adopt(CQelPBaseRibbonElement* pButton);
    // Makes grey disabled images from the normal ones when the bar asks for it.
    void MakeAlternateImages(BOOL bAlternate);

    CQelPRibbonElementArray m_arButtons;  // the children, owned
    CQelPToolBarImages m_Images;          // normal images of the children
    CQelPToolBarImages m_HotImages;       // images of a highlighted child
    CQelPToolBarImages m_DisabledImages;  // images of a disabled child
    BOOL m_bDisabledImagesGenerated;      // the disabled images were made from the normal ones
    // The button-face colour (the strips' colour setting) each list's faded
    // and shadow variants were last built for: normal, hot, disabled.
    COLORREF m_clrVariantsFace[3] = {QelNoColor, QelNoColor, QelNoColor};
    BOOL m_bLikeQuickAccessToolbar;  // drawn like the quick access toolbar while the bar is inactive
};
