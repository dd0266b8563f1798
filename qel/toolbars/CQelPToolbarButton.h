// CQelPToolbarButton: one button of a library toolbar and the base of every
// menu item, colour cell and calculator key. A bar owns its buttons and lays
// them out; a button measures and draws itself through the visual manager.
//
// This build carries what the popup menus, colour cells and calculator keys
// need: command id, text, style bits, rectangle, the text and image flags,
// the locked flag, the parent window, item data, measuring and drawing of a
// text button, copying, the tooltip text, the hosted-control operations
// (no control in the base) and the archive format. Images, drag and drop,
// customization and accessibility come with the toolbars subsystem.
#pragma once
#include <afxwin.h>

#include <commctrl.h>

// Style bits of toolbar buttons (those of CToolBar).
#ifndef TBBS_BUTTON
#define TBBS_BUTTON        0x00
#define TBBS_SEPARATOR     0x01
#define TBBS_CHECKBOX      0x02
#define TBBS_CHECKED       0x00010000
#define TBBS_INDETERMINATE 0x00100000
#define TBBS_DISABLED      0x00040000
#define TBBS_PRESSED       0x00020000
#endif
// A menu item that starts a new column (MFT_MENUBREAK).
#define TBBS_BREAK 0x20000000

class CQelPToolbarButton : public CObject {
    DECLARE_SERIAL(CQelPToolbarButton)
public:
    CQelPToolbarButton();
    CQelPToolbarButton(UINT uiID, int iImage, LPCTSTR lpszText = NULL);
    ~CQelPToolbarButton() override;

    // Copies the button's own fields (not its rectangle or parent).
    virtual void CopyFrom(const CQelPToolbarButton& src);
    // The size of the button in the bar, for a default size.
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz);
    // Draws the button into its rectangle; bHighlight: the hot button.
    virtual void OnDraw(CDC* pDC, const CRect& rect, BOOL bHorz, BOOL bHighlight);
    // The layout moved the button (m_rect is new); nothing in the base.
    virtual void OnMove() {}
    // The button was inserted into a bar.
    virtual void OnParentChanged(CWnd* pWndParent) { m_pWndParent = pWndParent; }
    // A chance to drop what the button opened; nothing in the base.
    virtual void OnCancelMode() {}
    // The background of the button: normal, checked or pressed, highlighted.
    virtual void FillBackground(CDC* pDC, const CRect& rect, BOOL bHighlight, BOOL bAlternate = FALSE);

    // The tooltip of the button: fills the tool record (its text in a new
    // buffer allocated with malloc that the record's taker frees); FALSE
    // when the button shows none.
    virtual BOOL OnToolHitTest(const CWnd* pWnd, TTTOOLINFOW* pTI);
    // Fills the tool info with a copy of the text (freed by its taker with
    // free), this button's id and rectangle; FALSE when out of memory.
    BOOL FillToolInfo(TTTOOLINFOW* pTI, const CString& strText) const;
    // Whether the button draws a border when hot or pressed.
    virtual BOOL HasHotBorder() const { return TRUE; }
    // The control window the button hosts (none in the base); the
    // operations below act on it and do nothing or answer FALSE without one.
    virtual CWnd* GetControlWindow() { return NULL; }
    virtual void EnableWindow(BOOL bEnable = TRUE);
    virtual BOOL IsWindowVisible();
    virtual BOOL IsOwnerOf(HWND hwnd);
    virtual BOOL HasFocus();

    // The archive format: command, style, text, image, text and image flags.
    void Serialize(CArchive& ar) override;

    BOOL IsSeparator() const { return (m_nStyle & TBBS_SEPARATOR) != 0; }
    BOOL IsDisabled() const { return (m_nStyle & TBBS_DISABLED) != 0; }
    const CRect& Rect() const { return m_rect; }
    void SetRect(const CRect& rect);
    CWnd* GetParentWnd() const { return m_pWndParent; }

    UINT m_nID;               // command id (-1: opens a sub-menu, 0: none)
    CString m_strText;        // text; a '\t' separates a shortcut
    UINT m_nStyle;            // TBBS_... bits
    int m_iImage;             // image index, -1 none
    BOOL m_bText;             // the text is shown
    BOOL m_bImage;            // the image is shown
    BOOL m_bLocked;           // belongs to a locked bar
    DWORD_PTR m_dwdItemData;  // the menu item's data
    CRect m_rect;             // in the parent bar's client coordinates
    CWnd* m_pWndParent;       // the bar that holds the button
};
