// CQelPRibbonDefaultPanelButton: the collapsed form of a ribbon panel, a
// large button with the panel's name that stands for the whole panel. The
// panel gives it its text, key tip keys, unique negative command id and
// icon. This build carries what the panel's layout and lists ask of it: its
// panel and image strip, its fixed image size, its tooltip, accessibility,
// list entries and drawing through the look, and its image: from the strip,
// the icon, or, where icons are drawn, a white silhouette of the image. A
// press, a click or its key tip opens the panel in a popup.
#pragma once
#include <afxwin.h>

#include "CQelPRibbonButton.h"

class CQelPRibbonPanel;
class CQelPToolBarImages;

class CQelPRibbonDefaultPanelButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonDefaultPanelButton)
public:
    explicit CQelPRibbonDefaultPanelButton(CQelPRibbonPanel* pPanel = NULL);
    ~CQelPRibbonDefaultPanelButton() override;

    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
    CString GetToolTipText() const override;
    CSize GetImageSize(BOOL bSmall) const override;
    BOOL CanBeAddedToQuickAccessToolbar() const override { return TRUE; }
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    int AddToListBox(CListBox* pListBox, BOOL bDeep) override;
    CQelPGridRow* AddToGrid(CQelPGridCtrl* /*pGrid*/, CQelPGridRow* /*pParentRow*/) override { return NULL; }
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;
    BOOL IsDefaultPanelButton() const override { return TRUE; }
    // The first image there is: the drawn icon (where icons are drawn), the
    // image of the button this one copies, the strip's image, the icon, and
    // without any the look's small mark.
    void DrawImage(CDC* pDC, BOOL bSmall, CRect rectImage) override;
    // The panel opens in a popup below the button (not in the backstage
    // view); on the press already, not on the release.
    BOOL OnShowPopupMenu() override;
    void OnLButtonDown(CPoint point) override;
    void OnClick(CPoint point) override;
    // The key tip opens the popup of a collapsed panel (or of a copy on the
    // quick access toolbar) and moves into it; a panel shown in full lets
    // the key pass. FALSE.
    BOOL OnKey(BOOL bIsMenuKey) override;

    CQelPRibbonPanel* GetPanel() const { return m_pPanel; }
    void SetPanel(CQelPRibbonPanel* pPanel) { m_pPanel = pPanel; }
    // The strip the icon is taken from (not owned; NULL: none).
    void SetImageList(CQelPToolBarImages* pImages) { m_pImages = pImages; }
    CQelPToolBarImages* GetImageList() const { return m_pImages; }

protected:
    // The copied button's drawn icon; else the strip's image as a white
    // silhouette; else the button's own rule.
    HICON CreateDrawIcon() override;
    // Draws the icon at 16 x 16 (DPI-scaled) centred in the rectangle.
    void DrawPanelIcon(CDC* pDC, HICON hIcon, const CRect& rect);
    // The default panel button this one was copied from, or NULL.
    CQelPRibbonDefaultPanelButton* SourceDefaultButton() const;

    CQelPRibbonPanel* m_pPanel;     // owning panel; NULL for a free-standing copy
    CQelPToolBarImages* m_pImages;  // strip of the icon, not owned
};
