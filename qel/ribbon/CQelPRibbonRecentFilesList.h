// The recent files list of the application menu: CQelPRibbonRecentFilesList,
// a group that fills itself, under a CQelPRecentFileLabel caption, with a
// CQelPRecentFileButton per file: first the workspace's pinned files (with
// show-pinned-files; id -2), then the application's recent files not pinned
// (ID_FILE_MRU_FILE1 + i), numbered "&1 name" ... "&9 name", "1&0 name",
// then plain. Names lose the current directory's prefix (in any case).
//
// A button with a pin toggles it with a click on the pin (the right
// GetDropDownImageWidth pixels) and records it with CQelPWorkspace::PinItem;
// the pin's tooltip tells what a click does. A pinned file opens through
// the ribbon bar's OpenPinnedFile, else through the application. The pin is
// 16 pixels (DPI-scaled) wide, as the looks draw it (OnDrawPinButton).
#pragma once
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonLabel.h"

class CQelPRecentFileButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRecentFileButton)
public:
    CQelPRecentFileButton();
    CQelPRecentFileButton(UINT nID, LPCTSTR lpszText);

    CString GetToolTipText() const override;
    BOOL IsDroppedDown() const override { return FALSE; }
    CSize GetRegularSize(CDC* pDC) override;
    BOOL HasPin() const override { return m_bPinnable; }
    BOOL CanBeAddedToQuickAccessToolbar() const override { return FALSE; }
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    BOOL AddToSearchResults(const CStringArray& /*arWords*/, CQelPRibbonElementArray& /*arResults*/,
                            int /*nMaxResults*/, BOOL /*bDescription*/, BOOL /*bAllWords*/) override {
        return FALSE;
    }
    int DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                   COLORREF clrText = QelNoColor) override;
    // The mouse over the pin lights it (and its tooltip tells what a click
    // does); leaving the button forgets the place.
    void OnMouseMove(CPoint point) override;
    void OnHighlight(BOOL bHighlight) override;
    void OnLButtonDown(CPoint point) override;
    BOOL OnLButtonUp(CPoint point) override;
    int GetDropDownImageWidth() const override;
    BOOL NotifyCommand(BOOL bWithDelay = FALSE) override;
    COLORREF OnFillBackground(CDC* pDC) override;
    void OnDrawBorder(CDC* pDC) override;
    void OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow) override;

    void SetPinnable(BOOL bSet) { m_bPinnable = bSet; }
    BOOL IsPinnable() const { return m_bPinnable; }
    void SetPinned(BOOL bSet) { m_bPinned = bSet; }
    BOOL IsPinned() const { return m_bPinned; }
    // The file's full path (the tooltip text).
    const CString& GetPath() const { return m_strToolTip; }
    // The pin's part of the button (empty without a pin).
    CRect GetPinRect() const;
    // The mouse is over the pin (the button highlighted, the last mouse
    // point inside the pin's part).
    BOOL IsPinHighlighted() const;

protected:
    BOOL m_bPinnable;  // the file can be pinned
    BOOL m_bPinned;    // the file is pinned
    BOOL m_bPinFlag;   // handed to the look with the pin
    CPoint m_ptLast;   // the last mouse point over the button; (-1, -1) once it left
};

class CQelPRecentFileLabel : public CQelPRibbonLabel {
    DECLARE_DYNCREATE(CQelPRecentFileLabel)
public:
    CQelPRecentFileLabel();
    explicit CQelPRecentFileLabel(LPCTSTR lpszText);
    CSize GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
};

class CQelPRibbonRecentFilesList : public CQelPRibbonButtonsGroup {
    DECLARE_DYNCREATE(CQelPRibbonRecentFilesList)
public:
    CQelPRibbonRecentFilesList();
    explicit CQelPRibbonRecentFilesList(LPCTSTR lpszLabel, BOOL bShowPins = FALSE);

    CSize GetRegularSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    // Clicks the first enabled file whose text has "&" before the key's
    // character (in upper case); FALSE when none has.
    BOOL FindByText(TCHAR chKey) override;
    // Empties the list and fills it again (see the class comment).
    virtual void FillList();

    BOOL IsShowPins() const { return m_bShowPins; }
    void SetShowPins(BOOL bSet) { m_bShowPins = bSet; }
    // The numbered text of the n-th item (0-based): "&1 name" ... "1&0 name", then the name.
    static CString NumberedName(int n, const CString& strName);
    // The path without the prefix when it starts with it (in any case).
    static CString StripPrefix(const CString& strPath, const CString& strPrefix);

protected:
    BOOL m_bShowPins;  // the workspace's pinned files come first, and files can be pinned
};
