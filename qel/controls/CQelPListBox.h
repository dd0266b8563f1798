// CQelPListBox: the library's themed list box.
//
// Without an owner-draw style (LBS_OWNERDRAWFIXED or LBS_OWNERDRAWVARIABLE)
// it is a plain list box: every handler forwards to the system, item data is
// the caller's own value and the record operations answer NULL, 0 or -1.
// With one, each item owns a record (CQelPListBoxItem) kept as the system's
// item data word; the caller's data lives inside it. Records are made on
// demand (adds without LBS_HASSTRINGS, LB_SETITEMDATA and every setter) and
// die with their item. The list then paints every item itself, through the
// current visual manager in visual-manager mode (the wrapper's
// m_bVisualManagerStyle) and in the classic look otherwise: icons or images,
// captions and separators (group headers that are never selected), a pin at
// the right end and a check box at the left end (CQelPCheckListBox).
//
// Caption and separator marks are kept by index and follow their items:
// inserts, deletes, sorted adds and resets move or drop them.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include <commctrl.h>

#include "CQelPInternalScrollBarWrapper.h"
#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

// Sent by the check list box with WM_COMMAND to its parent after the user
// changed a check state.
#ifndef CLBN_CHKCHANGE
#define CLBN_CHKCHANGE 40
#endif

// The record of one item of an owner-drawn list.
struct CQelPListBoxItem {
    int nCheck = 0;                   // check state 0, 1 or 2
    DWORD_PTR dwUserData = 0;         // the caller's item data
    CString strDescription;           // text of the description lines
    BOOL bPinned = FALSE;             // the pin is pushed in
    BOOL bEnabled = TRUE;             // FALSE: disabled text, no hot pin or check box
    int nImage = -1;                  // index into the image list or strip, -1 none
    HICON hIcon = NULL;               // private copy, destroyed with the record
    CString strToolTip;               // tooltip label
    CString strToolTipDescription;    // tooltip description
    COLORREF clrMarker = QelNoColor;  // colour strip at the left edge, QelNoColor none
    BOOL bCheckEnabled = TRUE;        // the check box can be toggled
};

class CQelPListBox : public TQelPInternalScrollBarWrapperWnd<CListBox> {
    DECLARE_DYNAMIC(CQelPListBox)

public:
    CQelPListBox();
    ~CQelPListBox() override;

    // ---- Queries the looks read ------------------------------------------
    // TRUE when both the backstage flag and the page-list flag are set.
    virtual BOOL IsBackstagePageList() const { return m_bBackstageMode && m_bPageList; }
    // Whether the list is drawn in the backstage look inside a backstage
    // view (the recent-files list is); a plain list box is not.
    virtual BOOL HasBackstageLook() const { return FALSE; }
    // FALSE for a caption or separator item, which the flat looks frame
    // instead of filling when it is hot or selected.
    virtual BOOL IsRegularItem(int nIndex) const { return !IsCaptionItem(nIndex); }

    // ---- Operations of derived lists -------------------------------------
    virtual BOOL IsBackstagePageNavigator() const { return m_bBackstageMode && m_bPropSheetNavigator; }
    virtual BOOL IsRecentFilesList() { return FALSE; }
    virtual int GetCheck(int /*nIndex*/) const { return 0; }
    virtual BOOL IsCheckEnabled(int /*nIndex*/) const { return TRUE; }
    // Sends QelM_ON_CLICK_LISTBOX_PIN (control id, index) to the owner.
    virtual void OnClickPin(int nIndex);
    virtual void OnClickItem(int /*nIndex*/) {}
    // TRUE consumes the Enter key.
    virtual BOOL OnReturnKey() { return FALSE; }
    virtual int RecalcItemHeight();
    // Fills the background; a look that fills it sets the text colour to use
    // in *pclrText (left as it is otherwise).
    virtual void OnFillBackground(CDC* pDC, CRect rectClient, COLORREF* pclrText);
    // Fills a highlighted item; answers its text colour or -1.
    virtual COLORREF OnFillItem(CDC* pDC, int nIndex, CRect rect, BOOL bHot, BOOL bSelected, BOOL* pbFocusDrawn);
    virtual void OnDrawItem(CDC* pDC, CRect rect, int nIndex);
    virtual int OnDrawItemText(CDC* pDC, CRect rect, int nIndex, const CString& strText, UINT nFormat);
    virtual int OnDrawItemDescription(CDC* pDC, CRect rect, int nIndex, const CString& strText, UINT nFormat);
    virtual void OnFillRect(CDC* pDC, CRect rect, int nIndex, COLORREF clr);
    virtual COLORREF GetItemTextColor(int nIndex);

    // ---- Items -----------------------------------------------------------
    // Adds a caption (a separator for an empty text); the node of the list of
    // caption indexes that holds it (its value follows the caption through
    // inserts and deletes), or NULL when the list is not owner-drawn or
    // refuses the item.
    POSITION AddCaption(LPCTSTR lpszCaption);
    POSITION AddSeparator() { return AddCaption(NULL); }
    BOOL IsCaptionItem(int nIndex) const;
    BOOL IsSeparatorItem(int nIndex) const { return IsCaptionItem(nIndex); }

    void EnableItem(int nIndex, BOOL bEnable = TRUE, BOOL bRedraw = TRUE);
    BOOL IsItemEnabled(int nIndex) const;
    void SetItemPinned(int nIndex, BOOL bPinned, BOOL bRedraw = TRUE);
    BOOL IsItemPinned(int nIndex) const;
    void SetItemImage(int nIndex, int nImage);
    int GetItemImage(int nIndex) const;
    // Keeps a copy of the icon (NULL removes it); answers the copy.
    HICON SetItemIcon(int nIndex, HICON hIcon);
    HICON GetItemIcon(int nIndex) const;
    void SetItemToolTip(int nIndex, LPCTSTR lpszToolTip, LPCTSTR lpszDescription = NULL);
    LPCTSTR GetItemToolTip(int nIndex) const;
    LPCTSTR GetItemToolTipDescription(int nIndex) const;
    CString GetItemDescription(int nIndex) const;
    COLORREF GetItemColor(int nIndex) const;
    // Unpins every item without redrawing; answers the item count.
    int ResetPins();
    void EnablePins(BOOL bEnable = TRUE);
    // Item images from an image list; FALSE (and no images) for NULL.
    BOOL SetImageList(HIMAGELIST hImageList, int nVertMargin = 0);
    void SetSelectedItemsCheck(int nCheck);
    CRect GetCheckBoxRect(const CRect& rectItem) const;
    // The selectable item under a client point, -1 for none; the outputs
    // tell whether the point is on its pin or its check box.
    int HitTest(CPoint pt, BOOL* pbPin = NULL, BOOL* pbCheck = NULL) const;
    void RebuildToolTips();
    int GetIconCount() const { return m_nIconCount; }
    int GetHotItem() const { return m_nHotItem; }

    // The record of an item, NULL without one (or without owner draw).
    CQelPListBoxItem* GetItemRecord(int nIndex) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDIS) override;
    void DrawItem(LPDRAWITEMSTRUCT) override {}
    // CQelPInternalScrollBarWrapper: the library's bars only in visual-manager mode.
    BOOL IsInternalScrollBarThemed() const override;

    // Paints the client area (WM_PAINT and WM_PRINTCLIENT).
    void OnDraw(CDC* pDC);

public:
    BOOL m_bOnGlass;             // the border is drawn in draw-on-glass mode
    BOOL m_bHighlightHot;        // hot item highlighted (with visual-manager mode)
    BOOL m_bBackstageMode;       // drawn as a part of a backstage view (never cleared)
    BOOL m_bPageList;            // the list of backstage pages
    BOOL m_bPropSheetNavigator;  // the page list of a property sheet
    BOOL m_bHasDescriptions;     // bold title line and description lines
    BOOL m_bHasColorMarkers;     // colour strip at the left edge
    int m_nDescriptionLines;     // description lines under the title

protected:
    // The record of an item, made when it has none (NULL for a rejected index).
    CQelPListBoxItem* EnsureItemRecord(int nIndex);
    BOOL IsOwnerDrawn() const;
    BOOL IsFixedWithStrings() const;
    void RedrawItem(int nIndex);
    int GetLineHeight() const;
    // Moves, after an item entered at nIndex (bInsert) or left it, every
    // caption mark behind it.
    void ShiftCaptions(int nIndex, BOOL bInsert);
    // Moves the selection off a caption after a key; TRUE when it moved.
    void SkipCaptions(int nOldSel, UINT nKey);
    void TrackMouseLeave();
    int PinZoneWidth() const;

    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSelChange();
    afx_msg BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetBackstageMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    int m_nHotItem;                 // item under the mouse, -1 none
    int m_nPressedItem;             // item under the last left press, -1 none
    BOOL m_bMouseTracked;           // a mouse-leave request is outstanding
    HIMAGELIST m_hImageList;        // item images, NULL none
    CQelPToolBarImages m_Images;    // item image strip (empty: none)
    CSize m_sizeImage;              // one item image
    int m_nIconCount;               // records that own an icon
    BOOL m_bHotPin;                 // the mouse is over the hot item's pin
    BOOL m_bHasPins;                // items show a pin at their right end
    BOOL m_bHotCheck;               // the mouse is over the hot item's check box
    BOOL m_bHasCheckBoxes;          // items show a check box at their left end
    HFONT m_hFont;                  // WM_SETFONT's font, NULL: the regular font
    int m_nTextHeight;              // text height of the font, -1 not measured
    int m_nVMExtraHeight;           // extra item height last reported by the look
    BOOL m_bAddingCaption;          // a caption item is being added
    BOOL m_bAddingSeparator;        // ... and it has no text
    CToolTipCtrl* m_pToolTip;       // made through the tooltip manager
    BOOL m_bToolTipsDirty;          // tool rectangles rebuilt at the next paint
    int m_nToolTipScrollPos;        // scroll position of the last rebuild, -1 none
    CList<int, int> m_lstCaptions;  // indexes of caption and separator items
    CArray<int, int> m_arTabStops;  // LBS_USETABSTOPS stops (dialog units as given)
};
