// CQelPToolBox: a docking pane that shows pages of tools
// (CQelPToolBoxPage) as the pages of an outlook-style bar (CQelPToolBoxBar)
// filling its client area: the large page buttons switch the pages, the
// outlook window's scroll buttons, the wheel and panning scroll the active
// page by rows. Every page keeps its own selection. A click on a tool posts
// WM_COMMAND to the toolbox's owner (its parent when it has none) with the
// toolbox's control id and window; the owner then asks which tool it was
// (GetActivePage, CQelPToolBoxPage::GetSelected).
//
// The looks know the toolbox classes by their run-time classes (their
// backgrounds): this header declares all three containers and pages.
#pragma once
#include <afxtempl.h>

#include "CQelPDockingControlBar.h"
#include "CQelPToolBoxBar.h"
#include "CQelPToolBoxEx.h"
#include "CQelPToolBoxPage.h"

class CQelPOutlookWnd;

class CQelPToolBox : public CQelPDockingControlBar {
    DECLARE_DYNCREATE(CQelPToolBox)
public:
    CQelPToolBox();
    ~CQelPToolBox() override;

    // ---- Building -------------------------------------------------------------------
    // A page of tools as a new outlook page named lpszTitle: one tool per
    // label, images of sizeImage from the bitmap uiBmpResID (0: no
    // images), shown in nMode (QelToolBoxPageMode). The page is of class
    // pPageClass when given (a CQelPToolBoxPage kind). Answers the page's
    // index, -1 when the toolbox has no window or the page cannot be made.
    int AddToolsPage(LPCTSTR lpszTitle, UINT uiBmpResID, CSize sizeImage, const CStringArray& tools,
                     int nMode = QelToolBoxModeList, CRuntimeClass* pPageClass = NULL);

    // ---- Pages ------------------------------------------------------------------------
    CQelPToolBoxBar& GetToolBoxBar() { return m_wndToolBoxBar; }
    // The outlook window the pages live in, NULL before the window exists.
    CQelPOutlookWnd* GetOutlookWnd() const;
    int GetPageCount() const;
    // The page of outlook page nIndex, NULL when it is none.
    CQelPToolBoxPage* GetPage(int nIndex) const;
    // The outlook window's active page, -1 without an outlook window.
    int GetActivePageIndex() const;
    CQelPToolBoxPage* GetActivePage() const { return GetPage(GetActivePageIndex()); }
    // The index of the outlook page that shows the page, -1 when none.
    int GetPageIndex(const CQelPToolBoxPage* pPage) const;

    // ---- Virtual operations, in the order of the class's table -------------------------
    // Posts the owner WM_COMMAND (control id, toolbox window).
    virtual void OnClickTool(int nPage, int nButton);
    // The outlook window's scroll buttons follow the active page's rows (the
    // argument is not used).
    virtual void UpdateScrollButtons(int nPage);
    // A program's menu over a tool (nButton) or the toolbox (NULL, -1);
    // TRUE when it showed one. None here.
    virtual BOOL OnShowToolboxMenu(int /*x*/, int /*y*/, CQelPToolBoxPage* /*pPage*/, int /*nButton*/) { return FALSE; }
    // The active page one row down or up; its callers keep it within the rows.
    virtual void ScrollActivePage(BOOL bDown);

    // ---- Overrides ----------------------------------------------------------------------
    // The bar fills the client area.
    void RecalcLayout() override;
    BOOL AcceptsAccObject() override { return TRUE; }
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CQelPToolBoxBar m_wndToolBoxBar;  // the outlook bar of the pages
};
