// CCustomizeButton: the chevron, the last button of a toolbar that has one.
// It stands for the buttons that did not fit into the bar (the layout fills
// its list of hidden buttons) and, with a customize command, for the bar's
// customization. A chevron with the zero-size flag (set by the layout when the
// bar needs none) measures 0 x 0, and so does one on a bar that is not docked.
//
// A click opens a popup menu that lists the hidden buttons as menu items and
// ends with the customize item; on a bar with quick customization that item
// is the sub-menu "添加或删除按钮(&A)" with one list per chevron bar of the dock
// row (the frame implementation fills each list when it opens, see
// CQelPCustomizeMenuButton). No menu opens in customize mode.
#pragma once
#include <afxtempl.h>

#include "CQelPToolbarMenuButton.h"

class CQelPPopupMenu;
class CQelPToolBar;

class CCustomizeButton : public CQelPToolbarMenuButton {
    DECLARE_SERIAL(CCustomizeButton)
public:
    CCustomizeButton();
    CCustomizeButton(int iCustomizeCmdId, const CString& strCustomizeText);
    ~CCustomizeButton() override;

    void CopyFrom(const CQelPToolbarButton& src) override;
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnParentChanged(CWnd* pWndParent) override;
    void OnCancelMode() override;
    CQelPPopupMenu* CreatePopupMenu() override;
    BOOL IsStorable() const override { return FALSE; }
    // A chosen item of the chevron's menu that stands for a hidden button
    // runs that button's command here; FALSE lets the menu run it.
    virtual BOOL OnClickHiddenItem(CQelPToolBar* pMenuBar, CQelPToolbarButton* pItem);

    // The area by which the chevron reaches into the bar's border while the
    // extra size is used; 0 x 0 otherwise.
    void GetExtraSize(SIZE& size) const;
    int GetCustomizeCmdId() const { return m_iCustomizeCmdId; }
    void SetCustomizeCmdId(int iCmd) { m_iCustomizeCmdId = iCmd; }
    const CString& GetCustomizeText() const { return m_strCustomizeText; }
    void SetCustomizeText(const CString& strText) { m_strCustomizeText = strText; }
    CObList& GetInvisibleButtons() { return m_lstInvisibleButtons; }
    CQelPToolBar* GetParentToolbar() const { return m_pWndParentToolbar; }

protected:
    // The quick customize sub-menu at the end of the chevron's menu.
    void AddQuickCustomizeItem(CQelPPopupMenu* pMenu);

public:
    int m_iCustomizeCmdId;              // the customize item's command; above 0 turns the customize part on
    CString m_strCustomizeText;         // its text; string 17017 when still empty at the first measuring
    CQelPToolBar* m_pWndParentToolbar;  // the bar that holds the chevron
    BOOL m_bIsEmpty;                    // zero size: the bar needs no chevron
    BOOL m_bDefaultDraw;                // draw the glyphs (a look that draws them itself clears it)
    CSize m_sizeExtra;                  // set by a look while it paints the bar's background
    BOOL m_bExtraSize;                  // GetExtraSize reports m_sizeExtra
    BOOL m_bIsPipeStyle;                // the bar's parent is a class library CReBar
    BOOL m_bMenuRightAlign;             // the popup menu is right-aligned to the chevron
    CObList m_lstInvisibleButtons;      // the bar's buttons that did not fit, in bar order (not owned)
};
