// CQelPToolbarButton: the element of every toolbar, menu bar and popup menu
// of the library, and the base of every special button (menu, combo, edit,
// colour, calendar, font, drop-down and customize buttons, calculator keys,
// colour cells). It holds a command id, an image index into a shared image
// strip, a text, a style word (the TBBS_ bits) and a rectangle in its owner's
// client area; it measures and draws itself through the visual manager and
// the strip its owner hands it, and keeps no window of its own.
//
// A button lives in exactly one owner list and is deleted by that owner.
// Owners copy buttons by dynamic creation of the source's run-time class and
// CopyFrom, never by assignment. The rectangle, wrap, hidden-by-overflow and
// text-below members belong to the current owner's layout.
//
// Archive format (Serialize), every derived button appends its own fields:
//   command id UINT, style UINT, image int (the user index of a user-image
//   button), text CString, user image BOOL, from command list BOOL, text
//   shown BOOL, image shown BOOL, and visible BOOL only when
//   IsArchiveVersionAtLeast(0x60410): while the menu hash writes or reads, or
//   with a workspace whose data version is 6.41 or later (a workspace that has
//   neither loaded nor saved its state has none, and gets eight fields; its
//   saving takes the current version before the bars write). The class is
//   serializable with the versionable schema 0x80000001. The same archive is
//   what the customization drag and drop and the clipboard format
//   "QelToolbarButton<instance>" carry.
#pragma once
#include <afxcmn.h>
#include <afxole.h>
#include <afxwin.h>

#include <commctrl.h>

#include "QelAccessibilityData.h"

// Style bits of toolbar buttons (those of CToolBar): the low word holds the
// style, the high word the state.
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

class CQelPToolBar;
class CQelPToolBarImages;
class CQelPToolbarMenuButton;

// The placeholder of "&&" while single ampersands are removed from a text.
inline constexpr TCHAR QelAmpPlaceholder[] = _T("\x01\x01");

// The first data version whose text-box buttons (edit and combo box) archive
// their context menu id.
inline constexpr int QelMenuIdArchiveVersion = 0x60410;
// The archive at hand carries a text-box button's prompt and its colour: the
// prompt travels only in archives of a major version above 20, both ways, so
// that an archive of an older layout stays readable to its end.
BOOL QelArchiveHasPrompt();

// A window object with a live window.
inline BOOL QelHasLiveWindow(CWnd* pWnd) { return pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd()); }

class CQelPToolbarButton : public CObject {
    DECLARE_SERIAL(CQelPToolbarButton)
public:
    CQelPToolbarButton();
    // A button of a command with an image (-1: the command manager's, when
    // the command has one) and a text. An unlocked button with a command
    // takes its image from the command manager or records it there.
    CQelPToolbarButton(UINT uiID, int iImage, LPCTSTR lpszText = NULL, BOOL bUserButton = FALSE, BOOL bLocked = FALSE);
    ~CQelPToolbarButton() override;

    // ---- Virtual operations, in the order of the class's table --------------
    void Serialize(CArchive& ar) override;
    // Writes the button (its run-time class, then its archive) into OLE data
    // under the button format; TRUE without writing when it is not storable,
    // FALSE when the data could not be written.
    virtual BOOL WriteToDataSource(COleDataSource* pDataSource);
    virtual BOOL CanDropOn(CQelPToolBar* /*pTarget*/) { return TRUE; }
    // Copies command, locked, user image, style, image, text, text and image
    // shown, wrap, menu-path name, visible and data; clears from-command-list.
    virtual void CopyFrom(const CQelPToolbarButton& src);
    virtual void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE);
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz);
    // FALSE: the bar tracks the press itself.
    virtual BOOL OnClick(CWnd* /*pWnd*/, BOOL /*bDelay*/ = TRUE) { return FALSE; }
    // FALSE: the bar sends the command.
    virtual BOOL OnClickUp() { return FALSE; }
    // A press ended without a command being sent.
    virtual void OnReleaseWithoutCommand() {}
    virtual void OnParentChanged(CWnd* pWndParent);
    // An empty text of the target becomes the command's text from its string
    // resource (the part after the first line feed).
    virtual BOOL CopyToMenuButton(CQelPToolbarMenuButton& menuButton) const;
    // The layout moved the button (the rectangle is new).
    virtual void OnMove() {}
    virtual void OnSize(int /*iSize*/) {}
    // The window of a control the button hosts, NULL for none; the operations
    // below act on it and do nothing or answer FALSE without one.
    virtual HWND GetControlWindow() { return NULL; }
    virtual BOOL IsResizable() const { return FALSE; }
    virtual BOOL OnControlNotify(UINT /*uiNotifyCode*/) { return FALSE; }
    virtual void OnAddedToCommandList() {}
    virtual HBRUSH OnCtlColor(CDC* /*pDC*/, UINT /*nCtlColor*/) { return NULL; }
    virtual void OnDblClk(CWnd* /*pWnd*/) {}
    virtual BOOL IsStorable() const { return TRUE; }
    virtual BOOL HasHotBorder() const { return TRUE; }
    // A chance to drop what the button opened.
    virtual void OnCancelMode() {}
    virtual void OnFontsChanged() {}
    // FALSE for window-list, system, recent-file and other reserved commands.
    virtual BOOL IsCustomizable() const;
    virtual BOOL OnHelpClick(CWnd* /*pWnd*/) { return FALSE; }
    virtual BOOL PrepareCustomizeMenu(CMenu* /*pMenu*/) { return FALSE; }
    // Draws the button as a row of the customization dialog's lists; answers
    // the width used.
    virtual int DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected);
    virtual BOOL IsMenuOpen() { return FALSE; }
    virtual BOOL OnBeforeDrag() const { return TRUE; }
    virtual BOOL AcceptDrop(CQelPToolBar* /*pTarget*/) { return TRUE; }
    // The frame's tooltip hit test for the button (the library's SDI and MDI
    // frames answer); 0 for any other window.
    virtual int OnToolHitTest(const CWnd* pWnd, TOOLINFO* pTI);
    // Fills the tool info with a copy of the text (freed by its taker with
    // free), this button's id and rectangle; FALSE when out of memory.
    BOOL FillToolInfo(TTTOOLINFOW* pTI, const CString& strText) const;
    virtual void OnAltDragDrop() {}
    virtual void OnShow(BOOL /*bShow*/) {}
    virtual CRect GetRect() const { return m_rect; }
    virtual void SetStyle(UINT nStyle) { m_nStyle = nStyle; }
    // Back to the command's default image (or to its text when it has none).
    virtual void RestoreDefaultImage();
    virtual BOOL IsSameCommand(const CQelPToolbarButton& other) const { return m_nID == other.m_nID; }
    virtual void EnableWindow(BOOL bEnable = TRUE);
    virtual BOOL IsWindowVisible();
    virtual BOOL IsOwnerOf(HWND hwnd);
    virtual BOOL HasFocus();
    virtual BOOL GetCustomToolTipText(CString& /*strToolTip*/) { return FALSE; }
    // FALSE: the bar adds the button's tool itself.
    virtual BOOL AddToolTip(CWnd* /*pBar*/, int /*iIndex*/, CToolTipCtrl* /*pToolTip*/, LPCTSTR /*lpszText*/) {
        return FALSE;
    }
    virtual BOOL IsFirstInGroup() const;
    virtual BOOL IsLastInGroup() const;
    virtual BOOL KeepsTextColorOnGlass() const { return FALSE; }
    virtual BOOL UsesThemedTextColor() const { return FALSE; }
    virtual BOOL GetAcceleratorText(CString& strText) const;
    virtual BOOL FillAccessibilityData(CWnd* pParent, QelAccessibilityData& data);
    // Visible, with a rectangle, and not a separator.
    virtual BOOL IsShown() const { return m_bVisible && !m_rect.IsRectEmpty() && !IsSeparator(); }
    virtual void DrawButtonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags, COLORREF clrText,
                                int nState);
    // The text, in upper case on a menu bar whose look asks for it.
    virtual CString GetDisplayText() const;
    virtual void SetImage(int iImage);
    virtual void SetRadio() {}
    virtual BOOL UsesExtraSize() const { return m_bExtraSize; }
    virtual void SetControlAero(BOOL bOnGlass);

    // ---- Non-virtual operations ----------------------------------------------------
    // The state the visual manager gets, and its background fill (nothing with
    // the no-background flag).
    void FillBackground(CDC* pDC, const CRect& rect, BOOL bHighlight, BOOL bAlternate = FALSE);
    // The registered button format (registered on first use).
    static CLIPFORMAT GetClipboardFormat();
    // A new button of the class written into the data, NULL when the data has
    // no button or names an unknown class, or cannot be read.
    static CQelPToolbarButton* CreateFromOleData(COleDataObject* pDataObject);
    // Whether the archive carries the fields of a data version at least
    // nDataVersion (see the top of this header).
    static BOOL IsArchiveVersionAtLeast(int nDataVersion);
    // The text without mnemonics: every "&&" becomes "&" (bForPrefixOutput
    // FALSE, for output without prefix processing) or stays "&&" (TRUE, for
    // output that shows "&&" as one ampersand); single "&" are removed.
    static CString StripMnemonics(const CString& strText, BOOL bForPrefixOutput);
    // The mnemonic of a label, upper-cased: the character after a single
    // "&" ("&&" is a literal ampersand); 0 when the label has none.
    static TCHAR MnemonicOf(const CString& strText);
    // The part of a command's string resource after its first line feed.
    static CString CommandText(UINT uiCmd);
    // The label of a command's string resource ("prompt\nlabel[\n...]"): its
    // second part, the string read into a buffer of 256 characters.
    static CString CommandLabel(const CString& strResource);

    BOOL IsSeparator() const { return (m_nStyle & TBBS_SEPARATOR) != 0; }
    BOOL IsDisabled() const { return (m_nStyle & TBBS_DISABLED) != 0; }
    BOOL IsVisible() const { return m_bVisible; }
    BOOL IsHidden() const { return m_bIsHidden; }
    // The index of the image that is drawn: the user index of a user-image button.
    int GetImage() const { return m_bUserButton ? m_iUserImage : m_iImage; }
    const CRect& Rect() const { return m_rect; }
    // Stores a new rectangle; OnMove runs when it changed.
    void SetRect(const CRect& rect);
    CWnd* GetParentWnd() const { return m_pWndParent; }

    BOOL m_bUserButton;          // the image index in use is the user image index
    UINT m_nID;                  // command id; 0 separator, -1 opens a sub-menu
    UINT m_nStyle;               // TBBS_ bits
    CString m_strText;           // text; "&" marks the mnemonic, "&&" is an ampersand, a tab starts a shortcut
    BOOL m_bText;                // the text is drawn
    BOOL m_bImage;               // the image is drawn (when its index is 0 or more)
    BOOL m_bWrap;                // the layout starts a new row after this button
    BOOL m_bWholeText;           // the text may be drawn whole (menus shorten long items)
    BOOL m_bTextBelow;           // the text is drawn under the image (horizontal bars with labels)
    CString m_strTextCustom;     // menu path shown by the customization dialog
    BOOL m_bDragFromCollection;  // dragged out of the customization dialog's command lists
    DWORD_PTR m_dwdItemData;     // application data of a menu item; not archived
    CRect m_rect;                // in the owner's client area
    int m_iImage;                // standard image index; for a separator its width (below 1: default)
    int m_iUserImage;            // user image index
    BOOL m_bLocked;              // belongs to a bar with its own images: never in the command manager
    BOOL m_bIsHidden;            // did not fit and is shown in the bar's chevron
    CSize m_sizeTextBelow;       // the label block under the image, from OnCalculateSize
    BOOL m_bDisableFill;         // FillBackground does nothing
    BOOL m_bExtraSize;           // the owner adds the look's extra button border
    BOOL m_bHorz;                // the orientation of the last OnDraw
    BOOL m_bVisible;             // an invisible button takes no space
    CWnd* m_pWndParent;          // the owner bar or window
    BOOL m_bOnGlass;             // the owner stands on a glass area
    BOOL m_bTransferring;        // being written to or read from OLE data
    // The frame drew the image of the menu item in its last drawing.
    BOOL m_bImageDrawnByOwner = FALSE;

    // SetImage records standard images in the command manager.
    static BOOL m_bUpdateImages;
    // Labels under images are word-wrapped.
    static BOOL m_bWrapText;
    // The button format's name; empty: "QelToolbarButton" with the instance.
    static CString m_strClipboardFormatName;

protected:
    // The field a control button shows in the commands list, right of its
    // name (nNameWidth wide), at least nMinWidth wide and inset by nInset:
    // filled with the window colour and framed. FALSE, drawing nothing,
    // when no room is left.
    BOOL DrawCommandListField(CDC* pDC, const CRect& rect, int nNameWidth, int nMinWidth, int nInset, CRect& rectField);
    // The command manager's image of the command for the button's kind is
    // taken (none given) or recorded.
    void SyncWithCommandManager();
    // The user tool of the command, NULL when there is none or the button
    // shows a user image.
    class CQelPUserTool* FindUserTool() const;

    static CLIPFORMAT m_cFormat;  // the registered button format, 0 until registered
};
