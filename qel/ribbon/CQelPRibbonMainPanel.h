// CQelPRibbonMainPanel: the application menu's panel, shown (as a copy) in a
// panel menu that the application button opens. Its elements are, in order:
// the commands (a column on the left), the right element (as a rule a
// CQelPRibbonRecentFilesList), the bottom buttons (a row under the commands,
// placed from the right and wrapping to further rows, right-aligned, next to
// the search box when there is one) and the search results. Where the
// application button reaches into the popup above the commands frame's
// bottom, the panel draws the button over it.
//
// Typing two or more characters in its CQelPRibbonSearchBox lists copies of
// the ribbon's elements whose text or tooltip holds the text (Search) in
// place of the commands, the first one highlighted; Up, Down and Enter then
// walk and run them (OnSearchKey). With hide-disabled-search-results the
// disabled commands stay out. Beside the search box the panel's horizontal
// margin stands for the look's panel spacing: the application button sets
// the margin from CQelPVisualManager::GetRibbonPanelSpacing before opening.
//
// CQelPRibbonSearchBox: the search box, an edit with command id 0, no width,
// label or image, whose width is not DPI-scaled; its text changes search
// the main panel that holds it, and its arrow and Enter keys go to that
// panel's results.
#pragma once
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonPanel.h"

class CQelPRibbonRecentFilesList;
class CQelPRibbonSearchBox;

class CQelPRibbonMainPanel : public CQelPRibbonPanel {
    DECLARE_DYNCREATE(CQelPRibbonMainPanel)
public:
    CQelPRibbonMainPanel();
    ~CQelPRibbonMainPanel() override;

    void CopyFrom(const CQelPRibbonPanel& src) override;
    BOOL IsMainPanel() const override { return TRUE; }
    // FALSE without a right element; else where a sub-menu opens over it.
    BOOL GetPreferedMenuLocation(CRect& rect) override;
    // In the classic look the application button is drawn over the popup's
    // border too (the DC is the popup window's).
    void OnDrawMenuBorder(CDC* pDC, CQelPRibbonPanelMenuBar* pBar) override;
    // One width stage: the width of a layout with no limits.
    void RecalcWidths(CDC* pDC, int nHeight) override;
    // A command: inserted before the right element and the bottom buttons.
    BOOL Add(CQelPBaseRibbonElement* pElement) override;
    void Reposition(CDC* pDC, const CRect& rect) override;
    void OnDraw(CDC* pDC) override;
    // A click on the application button's place closes its menu (NULL).
    CQelPBaseRibbonElement* OnLButtonDown(CPoint point) override;

    // --- the parts ------------------------------------------------------------
    // The commands (elements before the right element and bottom buttons);
    // the backstage view panel counts all its elements.
    virtual int GetMenuItemCount() const;
    // A bottom button (appended to the bottom row).
    void AddToBottom(CQelPBaseRibbonElement* pElement);
    // The element right of the commands (owned; replaces none).
    void AddToRight(CQelPBaseRibbonElement* pElement, int nMinWidth = 300);
    // The recent files list as right element.
    CQelPRibbonRecentFilesList* AddRecentFilesList(LPCTSTR lpszLabel, int nMinWidth = 300, BOOL bShowPins = FALSE);
    // The search box, left of the bottom buttons.
    CQelPRibbonSearchBox* EnableCommandSearch(LPCTSTR lpszPrompt = NULL, int nWidth = 0);
    CQelPBaseRibbonElement* GetRightElement() const { return m_pRightElement; }
    CQelPRibbonSearchBox* GetSearchBox() const { return m_pSearchBox; }
    int GetBottomCount() const { return m_nBottomElements; }
    int GetSearchResultCount() const { return m_nSearchResults; }
    BOOL IsSearchMode() const { return m_bSearchMode; }
    CRect GetCommandsFrame() const { return m_rectCommands; }
    int GetContentHeight() const { return m_nContentHeight; }
    void SetHideDisabledSearchResults(BOOL bSet) { m_bHideDisabledSearchResults = bSet; }
    BOOL IsHideDisabledSearchResults() const { return m_bHideDisabledSearchResults; }
    void SetMinCommandsWidth(int nWidth) { m_nMinCommandsWidth = nWidth; }
    // Set by the application button when it opens the menu.
    void SetTopOffset(int nOffset) { m_nTopOffset = nOffset; }
    int GetTopOffset() const { return m_nTopOffset; }
    void SetApplicationButton(CQelPBaseRibbonElement* pButton) { m_pApplicationButton = pButton; }
    CQelPBaseRibbonElement* GetApplicationButton() const { return m_pApplicationButton; }
    // The scroll offsets a backstage view sets.
    void SetScrollOffsets(int nVert, int nHorz) {
        m_nScrollVert = nVert;
        m_nScrollHorz = nHorz;
    }
    void SetCornerRect(const CRect& rect) { m_rectCorner = rect; }

    // Shows copies of the ribbon's elements that hold the text (two or more
    // characters; fewer show the commands again).
    void Search(LPCTSTR lpszText);
    // Up, Down and Enter among the results; FALSE outside search mode.
    BOOL OnSearchKey(UINT nChar);

protected:
    // Deletes the result copies at the end of the element list.
    void RemoveSearchResults();
    void PlaceBottomRow(CDC* pDC, const CRect& rect, int nPanelWidth, int& y);
    // The application button drawn over the popup where it starts above the
    // commands frame's bottom: moved into the coordinates of the window
    // drawn on (the menu bar, or the popup window around it), its face
    // (CQelPVisualManager::OnDrawRibbonMainPanelFrame) and the button itself,
    // then put back.
    void DrawApplicationButton(CDC* pDC, CWnd* pTarget);

    int m_nBottomElements;                         // the last elements before the results
    CRect m_rectCommands;                          // the command column
    int m_nTopOffset;                              // first row's position
    CQelPBaseRibbonElement* m_pApplicationButton;  // the button that opened the menu
    CQelPBaseRibbonElement* m_pRightElement;       // right of the commands, owned by the list
    CQelPRibbonSearchBox* m_pSearchBox;            // owned by the list
    int m_nMinCommandsWidth;
    BOOL m_bHideDisabledSearchResults;
    int m_nMinRightWidth;    // device-independent
    int m_nSearchResults;    // copies at the end of the list
    BOOL m_bSearchMode;      // results instead of commands
    BOOL m_bSearchRelayout;  // the results are being laid out
    int m_nContentHeight;    // height the rows need, scrolled part included
    CRect m_rectCorner;      // filled white when not empty
    int m_nScrollVert;       // backstage scroll offsets
    int m_nScrollHorz;
};

class CQelPRibbonSearchBox : public CQelPRibbonEdit {
    DECLARE_DYNCREATE(CQelPRibbonSearchBox)
public:
    CQelPRibbonSearchBox();
    BOOL OnProcessKey(UINT nChar) override;
    BOOL OnEditChange() override;
    // The main panel that holds the box, or NULL.
    CQelPRibbonMainPanel* GetMainPanel() const;
    void SetMainPanel(CQelPRibbonMainPanel* pPanel) { m_pMainPanel = pPanel; }

protected:
    CQelPRibbonMainPanel* m_pMainPanel;  // the panel whose box it is
};
