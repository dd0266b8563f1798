// CQelPRibbonEdit: a ribbon button that hosts a text box. An optional small
// image and label sit on the left; on the right a rich edit window
// (CQelPRibbonEditCtrl) is created on demand as a child of the host window
// and moved over the element's edit box after every layout. Options add a
// spin control (CQelPRibbonSpinButtonCtrl), a search mode with a clear
// button (CQelPClearButton), a search image and a prompt text, and
// auto-completion.
//
// The text is the element's value: every edit with the same command id on
// the ribbon bar (the panel's element, its quick access copy) shows the same
// text. Commands go out when the user confirms (Enter, reason 1), leaves the
// edit (reason 2) or spins (reason 3); the reason stays readable until the
// next command.
//
// Without a window the element draws its text as static text in the box.
// The edit windows' own message handling lives in CQelPRibbonEditCtrl.cpp,
// CQelPRibbonSpinButtonCtrl.cpp and CQelPClearButton.cpp.
#pragma once
#include "CQelPRibbonButton.h"
#include "CQelPToolBarImages.h"

class CQelPClearButton;
class CQelPRibbonEditCtrl;
class CQelPRibbonSpinButtonCtrl;

class CQelPRibbonEdit : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonEdit)
    friend class CQelPRibbonEditCtrl;
    friend class CQelPRibbonSpinButtonCtrl;
    friend class CQelPClearButton;

public:
    // Why the last command was sent.
    enum NotifyReason { ReasonNone = 0, ReasonEnter = 1, ReasonLeaving = 2, ReasonSpin = 3 };
    // Placement of the text in the box (also the edit window's ES_ style).
    enum TextAlign { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

    CQelPRibbonEdit();
    CQelPRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel = NULL, int nSmallImageIndex = -1);
    ~CQelPRibbonEdit() override;

    // --- element and button operations the edit gives bodies ----------------
    BOOL IsHighlighted() const override { return m_bIsHighlighted || m_bIsEditing; }
    BOOL IsEditing() const override { return m_bIsEditing; }
    BOOL HasLargeMode() const override { return FALSE; }
    BOOL HasCompactMode() const override { return TRUE; }
    BOOL CanBeStretched() override { return FALSE; }
    BOOL CanBeAlignedToBottom() const override { return FALSE; }
    BOOL CanBeLastInRow() const override { return FALSE; }
    BOOL HasTooltipBelow() const override { return FALSE; }
    BOOL AddToSearchResults(const CStringArray& /*arWords*/, CQelPRibbonElementArray& /*arResults*/,
                            int /*nMaxResults*/, BOOL /*bDescription*/, BOOL /*bAllWords*/) override {
        return FALSE;
    }
    CSize GetRegularSize(CDC* pDC) override { return GetIntermediateSize(pDC); }
    CSize GetIntermediateSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    // Closes the other menus only (the element's behaviour).
    void OnLButtonDown(CPoint point) override { CQelPBaseRibbonElement::OnLButtonDown(point); }
    BOOL OnLButtonUp(CPoint /*point*/) override { return FALSE; }
    void GetPopupDlgText(CString& strText) override { strText = m_strEdit; }
    void SetPopupDlgText(LPCTSTR lpszText) override { SetEditText(lpszText); }
    CWnd* GetPopupDlgOwner() override;
    void OnShow(BOOL bShow) override;
    void OnEnable(BOOL bEnable) override;
    void OnFontChanged(CFont* pFont) override;
    void OnRepositionCtrl() override;
    void OnRTLChanged(BOOL bIsRTL) override;
    void Redraw() override;
    void DestroyCtrl() override;
    void OnHighlight(BOOL bHighlight) override;
    void OnSetFocus(BOOL bSet) override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;

    // --- operations the edit adds, in slot order ----------------------------
    // A click of the host outside the element ends the editing; TRUE then.
    virtual BOOL OnClickOutside(CPoint point);
    virtual BOOL HasSpinButtons() const { return m_bHasSpinButtons; }
    virtual void DrawLabelAndImage(CDC* pDC);
    // Creates the edit window (and the spin and clear button the options
    // ask for) as children of the parent; NULL when it cannot be created.
    virtual CQelPRibbonEditCtrl* CreateEdit(CWnd* pWndParent, DWORD dwEditStyle);
    // Opens the drop-down list of an edit with one (nothing in the base).
    virtual void DropDownList() {}
    // The edit window's text changed; the result is the change notification's.
    virtual BOOL OnEditChange() { return FALSE; }
    // The edit has a drop-down part at its left (FALSE for every edit here).
    virtual BOOL HasDropDownPart() const { return FALSE; }
    // The index of the entry that completes the prefix, filled into
    // strResult; -1 when none does (always in the base).
    virtual int FindAutoComplete(CString /*strPrefix*/, CString& /*strResult*/) { return -1; }
    // The spin moved (nothing in the base).
    virtual void OnSpin(NMUPDOWN* /*pUpDown*/) {}

    // --- non-virtual ------------------------------------------------------
    // Stores the text (shown by the edit window) and gives it, with the
    // notification reason, to every other edit with the same command id on
    // the ribbon bar.
    void SetEditText(CString strText);
    const CString& GetEditText() const { return m_strEdit; }
    // The edit box width, or the width in a one-row panel.
    void SetWidth(int nWidth, BOOL bInOneRow = FALSE);
    int GetWidth(BOOL bInOneRow = FALSE) const { return bInOneRow ? m_nWidthOneRow : m_nWidth; }
    // Moves the edit window (created on first use) over the edit box.
    void RepositionEdit();

    // Options.
    void EnableSpinButtons(int nMin, int nMax);
    void EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt = NULL);
    BOOL IsSearchMode() const { return m_bSearchMode; }
    void SetPrompt(LPCTSTR lpszPrompt) { m_strSearchPrompt = lpszPrompt; }
    const CString& GetPrompt() const { return m_strSearchPrompt; }
    void SetTextAlign(int nAlign) { m_nAlign = nAlign; }
    int GetTextAlign() const { return m_nAlign; }
    void SetMaxWidth(int nMaxWidth) { m_nMaxWidth = nMaxWidth; }
    void SetTextLimit(int nLimit) { m_nTextLimit = nLimit; }
    // Widths given in pixels that the DPI scale leaves alone.
    void SetFixedWidth(BOOL bFixed) { m_bFixedWidth = bFixed; }
    void EnableAutoComplete(BOOL bEnable) { m_bAutoComplete = bEnable; }
    void EnableDropDownButton(BOOL bEnable) { m_bHasDropDownList = bEnable; }
    BOOL HasDropDownButton() const { return m_bHasDropDownList; }
    // The image strip whose image 0 is drawn in an empty search box.
    CQelPToolBarImages& GetSearchImages() { return m_ImagesSearch; }
    int GetNotifyReason() const { return m_nNotifyReason; }
    BOOL IsNotifyOnLeaving() const { return m_bNotifyCommand; }

    // The windows (NULL while not created).
    CQelPRibbonEditCtrl* GetEditCtrl() const { return m_pWndEdit; }
    CQelPRibbonSpinButtonCtrl* GetSpinCtrl() const { return m_pWndSpin; }
    CQelPClearButton* GetClearButton() const { return m_pBtnClear; }

    // The edit box width at the current options and DPI scale.
    int GetEditBoxWidth() const;
    // The edit box: the element's rectangle narrowed to the box.
    CRect GetEditBoxRect() const;
    // The width of image and label computed by the last size query.
    int GetLabelWidth() const { return m_nLabelImageWidth; }
    // A quick access copy whose ribbon bar shows the quick access toolbar in
    // its caption.
    BOOL IsInCaptionQuickAccess() const;
    // The element's windows stand on glass: the bar's caption is on glass
    // and the element sits in its quick access toolbar, or on the tab row
    // while that is on glass.
    BOOL IsOnGlass() const;

protected:
    void CommonEditInit();
    // The area of the edit window inside the element.
    CRect EditWindowRect() const;
    // Shows the clear button while shown and the text is not empty.
    void UpdateClearButton(BOOL bShown);
    // Registers the edit window with the host's tooltip control, or
    // removes it; FALSE when the host has none.
    BOOL RegisterTool(BOOL bAdd);
    // The tooltip control of the host window, or NULL.
    CToolTipCtrl* HostToolTip() const;
    // The host window's font, or NULL.
    CFont* HostFont() const;
    // The drop-down glyph, reloaded and tinted when the prompt colour changed.
    void PrepareDropDownGlyph();
    // The size for a label text width (0: compact).
    CSize SizeWithLabel(CDC* pDC, int cxText);

    BOOL m_bIsEditing;                      // the edit window has the focus
    CString m_strEdit;                      // the value
    CQelPRibbonEditCtrl* m_pWndEdit;        // created on demand, owned
    CQelPRibbonSpinButtonCtrl* m_pWndSpin;  // created with the edit window with the spin option, owned
    CQelPClearButton* m_pBtnClear;          // created with the edit window in search mode, owned
    int m_nWidth;                           // width of the edit box
    int m_nWidthOneRow;                     // width of the edit box in a one-row panel
    BOOL m_bHasDropDownList;                // Down and F4 open a drop-down list
    BOOL m_bHasSpinButtons;                 // a spin control is attached
    int m_nMin;                             // spin range minimum
    int m_nMax;                             // spin range maximum
    int m_nAlign;                           // TextAlign
    int m_nLabelImageWidth;                 // image and label width of the last size query
    BOOL m_bNotifyCommand;                  // leaving the edit sends the command
    BOOL m_bSearchMode;                     // clear button, search image, prompt
    CString m_strSearchPrompt;              // cue text while empty and idle
    CQelPToolBarImages m_ImagesSearch;      // image 0: drawn while a search box is empty
    CQelPToolBarImages m_ImageDropDown;     // glyph of the drop-down part (bitmap 17319)
    COLORREF m_clrDropDownGlyph;            // tint of the loaded glyph; QelNoColor: not loaded
    BOOL m_bFixedWidth;                     // the widths are not DPI-scaled
    BOOL m_bAutoComplete;                   // typing completes from FindAutoComplete
    COLORREF m_clrText;                     // text colour last given to the edit window
    int m_nMaxWidth;                        // upper bound of the box width; below 1: none
    int m_nTextLimit;                       // EM_EXLIMITTEXT when above 0
    int m_nNotifyReason;                    // NotifyReason of the last command
};
