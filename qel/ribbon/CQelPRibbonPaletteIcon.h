// CQelPRibbonPaletteIcon: one cell of a gallery (CQelPRibbonPaletteButton)
// as an element of its own, so that highlight tracking, key tips, tooltips,
// accessibility and popups work on single items. Negative indexes make the
// gallery's three navigation buttons (QelPaletteNav: scroll up, scroll down,
// the whole grid). An item may carry a check box of its own in a corner.
#pragma once
#include "CQelPRibbonButton.h"

class CQelPRibbonPaletteButton;

class CQelPRibbonPaletteIcon : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonPaletteIcon)
public:
    // The item takes the owner's category.
    CQelPRibbonPaletteIcon(CQelPRibbonPaletteButton* pOwner = NULL, int nIndex = 0);

    // The owner's text for the item.
    virtual CString GetItemText() const;

    CWnd* GetAccessibleOwnerWnd() override;
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
    CString GetToolTipText() const override;
    CString GetDescription() const override;
    CSize GetRegularSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
    CSize GetIntermediateSize(CDC* pDC) override { return GetRegularSize(pDC); }
    void OnAfterChangeRect(CDC* pDC) override;
    BOOL CanBeAddedToQuickAccessToolbar() const override { return TRUE; }
    BOOL IsAutoRepeatMode(int& nDelay) const override;
    BOOL OnAutoRepeat() override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    BOOL AddToQuickAccessToolbar(CQelPRibbonButtonsGroup* pToolbar) override;
    UINT GetID() const override;
    // An item notifies through its gallery (the palette id after a click
    // in a popup).
    UINT GetNotifyID() override;
    CWnd* GetNotifyTarget() override;
    CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    BOOL HasNoMnemonicKey() const override;
    void OnLButtonDown(CPoint point) override;
    void OnHighlight(BOOL bHighlight) override;
    BOOL OnProcessKey(UINT nChar) override;
    void OnClick(CPoint point) override;

    // Stores the check box state (also on the source of a copy); unless the
    // owner is itself being synchronised, every same-id gallery's item at
    // the same position follows.
    void SetCheckBoxChecked(BOOL bCheck, BOOL bRedraw = TRUE);
    BOOL IsCheckBoxChecked() const { return m_bIsCheckBoxChecked; }
    CRect GetCheckBoxRect() const { return m_rectCheckBox; }
    int GetIndex() const { return m_nIndex; }
    int GetImageIndexInStrip() const { return m_nImageIndex; }
    void SetImageIndexInStrip(int nIndex) { m_nImageIndex = nIndex; }
    CQelPRibbonPaletteButton* GetOwner() const { return m_pOwner; }
    BOOL IsNavigation() const { return m_nIndex < 0; }
    // The position flags the gallery sets (neighbouring frames join).
    void SetPosition(BOOL bFirstInRow, BOOL bLastInRow, BOOL bFirstRow, BOOL bLastRow) {
        m_bIsFirstInRow = bFirstInRow;
        m_bIsLastInRow = bLastInRow;
        m_bIsFirstRow = bFirstRow;
        m_bIsLastRow = bLastRow;
    }
    BOOL IsFirstInRow() const { return m_bIsFirstInRow; }
    BOOL IsLastInRow() const { return m_bIsLastInRow; }
    BOOL IsFirstRow() const { return m_bIsFirstRow; }
    BOOL IsLastRow() const { return m_bIsLastRow; }
    // The check box after a move (the gallery's layout and the popup's scrolling).
    void PlaceCheckBox();

protected:
    friend class CQelPRibbonPaletteButton;
    // The item a click and a check change report: the copy's source item.
    CQelPRibbonPaletteIcon* ReportedItem();
    // The navigation glyph of the shared menu images for the index.
    int NavGlyph() const;
    // Draws the label over the image (item-labels option).
    void DrawLabel(CDC* pDC, CRect rectImage, COLORREF clrText);

    int m_nIndex;                        // item index; QelPaletteNav for the navigation buttons
    int m_nImageIndex;                   // image of the item in the owner's strip
    CQelPRibbonPaletteButton* m_pOwner;  // the gallery; not owned
    BOOL m_bIsFirstInRow;                // first column of its row
    BOOL m_bIsLastInRow;                 // last column of its row
    BOOL m_bIsFirstRow;                  // in the first visible row
    BOOL m_bIsLastRow;                   // in the last visible row
    BOOL m_bIsCheckBoxChecked;           // state of the item's check box
    CRect m_rectCheckBox;                // the item's check box; empty: none
};
