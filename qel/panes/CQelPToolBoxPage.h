// CQelPToolBoxPage: one page of a toolbox: a small window that lays out its
// tools (CQelPToolBoxButton) in a list (one tool a row, the label beside the
// image) or as a grid of image cells, draws them from one image strip,
// follows the pointer over them, selects a tool on a click and tells its
// container, which posts WM_COMMAND to its owner.
//
// A page belongs to exactly one container for its whole life: an outlook
// page of a toolbox (CQelPToolBox), which scrolls the page by whole rows with
// the outlook window's scroll buttons, the wheel and panning; or the only
// window task of a group of a toolbox ex (CQelPToolBoxEx), which scrolls the
// whole pane and hands every page the pixels of it hidden above the tasks
// area (SetPixelOffset). The containers build their pages (AddToolsPage); the
// page deletes itself when its window goes.
//
// Measures, with S = 4 pixels scaled by the DPI and T the text height: a
// row is image height + 3S high in icon mode, max(image height, T) + S in
// list mode; an icon cell is image width + 3S wide, a list cell the whole
// width. Tools are placed from S below the top.
//
// Accessibility: the page is a list (child 0), its tools are list items
// 1..count in array order.
#pragma once
#include <afxcmn.h>
#include <afxtempl.h>

#include "CQelPControlBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolBoxButton.h"

class CQelPToolBox;
class CQelPToolBoxEx;

// How a page shows its tools.
enum QelToolBoxPageMode {
    QelToolBoxModeList = 0,  // one tool a row, full width, label beside the image
    QelToolBoxModeIcon = 1,  // tools in a grid of image cells
};

class CQelPToolBoxPage : public CQelPControlBar {
    DECLARE_DYNCREATE(CQelPToolBoxPage)
    friend class CQelPToolBox;
    friend class CQelPToolBoxEx;

public:
    CQelPToolBoxPage();
    ~CQelPToolBoxPage() override;

    // ---- Building (the containers' AddToolsPage) ----------------------------------
    // A new page object of a CQelPToolBoxPage kind (this class for NULL);
    // NULL for any other class.
    static CQelPToolBoxPage* MakePage(CRuntimeClass* pPageClass);
    // The page window, a visible child named lpszTitle with its tooltip, in
    // nMode with images of sizeImage from uiBmpResID (0: none) and one tool
    // per label. When the window cannot be made or the images do not load,
    // the page is gone (the object deleted) and the answer is FALSE.
    BOOL BuildPage(LPCTSTR lpszTitle, CWnd* pParentWnd, UINT nID, UINT uiBmpResID, CSize sizeImage,
                   const CStringArray& tools, int nMode);
    // The page window, a visible child named lpszName, with its tooltip.
    BOOL CreatePage(LPCTSTR lpszName, CWnd* pParentWnd, UINT nID);
    // Mode and image size take effect at the next layout.
    void SetMode(int nMode) { m_nMode = nMode == QelToolBoxModeIcon ? QelToolBoxModeIcon : QelToolBoxModeList; }
    int GetMode() const { return m_nMode; }
    void SetImageSize(CSize sizeImage);
    CSize GetImageSize() const { return m_sizeImage; }
    // Appends a tool (visible, neither selected nor highlighted) whose id is
    // its position + 1, with a tooltip tool when the tooltip exists; answers
    // its index.
    int AddButton(LPCTSTR lpszLabel);
    int GetButtonCount() const { return (int)m_arButtons.GetSize(); }
    // The tool at an index, NULL outside 0..count-1.
    CQelPToolBoxButton* GetButton(int nIndex) const;
    // Loads the tools' image strip (the image size must be set) and scales it
    // for the DPI; FALSE, with the image size kept, when it does not load.
    BOOL LoadImages(UINT uiBmpResID);
    UINT GetBitmapID() const { return m_uiBmpResID; }
    CQelPToolBarImages& GetImages() { return m_Images; }

    // ---- Queries ---------------------------------------------------------------
    int GetSelected() const { return m_nSelected; }
    int GetHighlighted() const { return m_nHighlighted; }
    int GetScrollRows() const { return m_nScrollRows; }
    int GetHiddenRows() const { return m_nHiddenRows; }
    int GetPixelOffset() const { return m_nPixelOffset; }
    CQelPToolBox* GetToolBox() const { return m_pToolBox; }
    CQelPToolBoxEx* GetToolBoxEx() const { return m_pToolBoxEx; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    // The row height and the cell width of the current mode, pixels.
    int GetRowHeight() const;
    int GetCellWidth(const CRect& rectArea) const;
    // The first tool with that id, NULL when none.
    CQelPToolBoxButton* FindButtonById(UINT uiID) const;
    // The tool of an accessible child id (1..count), NULL otherwise.
    CQelPToolBoxButton* GetAccButton(int nChildId) const;
    // The height that shows every tool (the visible ones while a toolbox ex
    // filters), 0 without tools.
    int GetRequiredHeight() const;

    // ---- Layout and selection ---------------------------------------------------------
    // Places the tools for the scroll rows or the pixel offset and counts the
    // rows that start at or below the bottom edge.
    void RecalcButtons();
    // The pixels of the page hidden above the visible part of a toolbox
    // ex's tasks area; the tools are placed again.
    void SetPixelOffset(int nOffset);
    // Selects a tool without telling anyone (-1 clears the selection);
    // FALSE for an index beyond the last tool.
    BOOL SelectButton(int nIndex);
    // Highlights one tool (-1: none), clearing every other highlight.
    void HighlightButton(int nIndex);
    void RedrawButton(int nIndex);
    // Every tool tests the filter (upper-cased); TRUE when one matches.
    BOOL ApplyFilter(const CString& strFilter);
    // What both containers do on a click: WM_COMMAND posted to the
    // container's owner (its parent when it has none), wParam the
    // container's control id, lParam its window.
    static void PostClickToOwner(CWnd* pContainer);
    // Control id of a container's first page; the next pages count on from
    // it (clear of the toolbox ex's search box, id 1).
    static const UINT FirstPageId = 0x100;

    // ---- Virtual operations --------------------------------------------------------
    // The tool under a client point, -1 when none (or another window is there).
    virtual int HitTest(CPoint point);
    // Selects the tool (again) and tells the container; FALSE outside 0..count-1.
    virtual BOOL ClickButton(int nIndex);

    // ---- Overrides ---------------------------------------------------------------------
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void RecalcLayout() override;
    void DoPaint(CDC* pDC) override;
    BOOL AllowsListing() const override { return FALSE; }
    BOOL OnShowControlBarMenu(CPoint) override { return FALSE; }
    BOOL OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcDestroy();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The tooltip of kind 0x80 made again, one tool per button.
    void CreateToolTips();
    // The area the tools are placed in (the client area, narrower by S at
    // both sides in icon mode).
    CRect GetLayoutArea() const;
    // Tools in one row of that area (at least 1).
    int GetToolsPerRow(const CRect& rectArea) const;
    // Moves the selection flag from the old tool to the new one (-1: none),
    // redrawing both.
    void MoveSelection(int nIndex);
    // Asks the page's container to scroll the active page one row.
    void ScrollRowOfContainer(BOOL bDown);
    // The scroll buttons of a toolbox's outlook window follow the rows.
    void UpdateContainerScrollButtons();

    CArray<CQelPToolBoxButton*, CQelPToolBoxButton*> m_arButtons;  // owned
    CSize m_sizeImage;                                             // the tools' image size, pixels
    int m_nSelected;                                               // the selected tool, -1 none
    int m_nHighlighted;                                            // the tool under the pointer, -1 none
    CQelPToolBox* m_pToolBox;                                      // the container when it is a toolbox
    CQelPToolBoxEx* m_pToolBoxEx;                                  // the container when it is a toolbox ex
    int m_nScrollRows;                                             // rows scrolled out at the top (toolbox)
    int m_nHiddenRows;                                             // rows that start at or below the bottom edge
    int m_nPixelOffset;           // pixels hidden above (toolbox ex); replaces the row scroll while above 0
    CQelPToolBarImages m_Images;  // the tools' image strip
    UINT m_uiBmpResID;            // the resource the images come from; 0 none
    int m_nMode;                  // QelToolBoxPageMode
    CToolTipCtrl* m_pToolTip;     // kind 0x80, made by the tooltip manager
};
