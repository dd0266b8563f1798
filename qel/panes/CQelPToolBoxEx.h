// CQelPToolBoxEx: a toolbox in a tasks pane: every page of tools
// (CQelPToolBoxPage) is the only window task of a collapsible group named
// after the page. The pane scrolls as a whole with its scroll bar and hands
// every page the pixels of it hidden above the tasks area; a group is as tall
// as its page needs and disappears when the page shows no tool. At most one
// tool of the whole pane is selected: a click clears the other pages.
//
// An optional search box (a CQelPEdit with control id 1, placed across the
// top as the pane's header window) filters the tools of every page by their
// labels, case-insensitively; Escape in it clears it. While no page has a
// matching tool the pane writes the empty-result text in its middle third.
//
// A click on a tool posts WM_COMMAND to the pane's owner (its parent when it
// has none) with the pane's control id and window; the owner then asks which
// tool it was (GetSelectedPage, CQelPToolBoxPage::GetSelected).
#pragma once
#include <afxtempl.h>

#include "CQelPEdit.h"
#include "CQelPTasksPane.h"

class CQelPToolBoxPage;

class CQelPToolBoxEx : public CQelPTasksPane {
    DECLARE_DYNCREATE(CQelPToolBoxEx)
public:
    CQelPToolBoxEx();
    ~CQelPToolBoxEx() override;

    // ---- Building -------------------------------------------------------------------
    // A page of tools as the window task of a new group named lpszTitle (see
    // CQelPToolBox::AddToolsPage); answers the page's index, -1 when the
    // pane has no window or the page cannot be made.
    int AddToolsPage(LPCTSTR lpszTitle, UINT uiBmpResID, CSize sizeImage, const CStringArray& tools, int nMode = 0,
                     CRuntimeClass* pPageClass = NULL);
    // The search box on (made once, across the top, with its prompt) or off
    // (hidden, the filter cleared); lpszEmptyResult is written while no page
    // has a matching tool. FALSE when the pane has no window or the box
    // cannot be made.
    BOOL EnableSearchBox(BOOL bEnable, LPCTSTR lpszPrompt = NULL, LPCTSTR lpszEmptyResult = NULL);
    BOOL IsSearchBoxEnabled() const { return m_bSearchBox; }
    // The search box's control id.
    static const UINT SearchBoxId = 1;
    CQelPEdit& GetSearchBox() { return m_wndSearchBox; }
    const CString& GetEmptyResultText() const { return m_strEmptyResult; }

    // ---- Pages and filter -------------------------------------------------------------
    // The page of group nIndex; with bVisibleOnly while a filter is set the
    // index counts the visible groups only.
    CQelPToolBoxPage* GetPage(int nIndex, BOOL bVisibleOnly = FALSE) const;
    int GetPageCount(BOOL bVisibleOnly = FALSE) const;
    // The index of the group whose page it is, -1 when none.
    int GetPageIndex(const CQelPToolBoxPage* pPage) const;
    // The page holding the selected tool, -1 when no tool is selected.
    int GetSelectedPage() const;
    // Filters every page's tools by their labels (NULL or empty: every tool
    // shows); the filter is kept upper-cased and trimmed.
    void SetFilterText(LPCTSTR lpszText);
    const CString& GetFilterText() const { return m_strFilter; }

    // ---- Virtual operations, in the order of the class's table -------------------------
    // Posts the owner WM_COMMAND (control id, pane window), then clears the
    // other pages' selections.
    virtual void OnClickTool(int nPage, int nButton);
    // Clears the selection and highlight of every page but nPage; answers
    // the page count.
    virtual int DeselectOtherPages(int nPage);
    // A program's menu over a tool (nButton) or the pane (NULL, -1); TRUE
    // when it showed one. None here.
    virtual BOOL OnShowToolboxMenu(int /*x*/, int /*y*/, CQelPToolBoxPage* /*pPage*/, int /*nButton*/) { return FALSE; }

    // ---- Overrides ----------------------------------------------------------------------
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The bar's mode as it is: the pane's switch from outline to immediate
    // dragging does not apply.
    int GetDockingMode() const override;
    // Every group as tall as its page needs, shown while that is above 0;
    // the pane laid out again.
    void RecalcLayout() override;
    BOOL IsToolBox() const override { return TRUE; }
    void NotifyTaskAccessibleFocus(int, int) override {}
    void NotifyAccessibleFocus(CObject*) override {}
    void OnFillBackground(CDC* pDC, CRect rectFill) override;
    void OnSetTaskWindowOffset(HWND hwndTask, int nOffset) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSearchTextChange();
    DECLARE_MESSAGE_MAP()

    // The page of a group (the window of its first task), NULL when none.
    CQelPToolBoxPage* GetGroupPage(int nGroup) const;
    // Whether any group is shown.
    BOOL HasVisibleGroup() const;

    CQelPEdit m_wndSearchBox;  // control id 1 once made
    CFont m_fontSearchBox;     // the search box's font; empty until the box is made
    CString m_strFilter;       // upper-cased and trimmed; empty: no filter
    CString m_strEmptyResult;  // written while no page has a matching tool
    BOOL m_bSearchBox;         // the search box is on
};
