// CQelPToolbarEditBoxButton: a toolbar button that hosts a single-line edit
// (CQelPToolbarEditCtrl). The button keeps the text (its contents) so that it
// survives archiving, copying and moving between bars; it creates the edit
// when it is placed on a bar, draws the edit's frame through the visual
// manager (the edit itself is frameless, as high as the text) and copies
// every change of the text to the other edit box buttons of the same command.
//
// Archive (after the button's own fields): width int32, edit style DWORD, the
// edit's text CString (empty without an edit), the context menu id DWORD, the
// auto-complete flag DWORD, the prompt CString and the prompt colour DWORD.
// The context menu id is in archives of a data version above 0x6040F, the
// auto-complete flag in those above 0x6071F (neither at exactly 0x70000), the
// prompt and its colour in those of a stored major version above 20; each is
// written under the same condition it is read under, so that the archive of
// any version reads back to its end.
#pragma once

#include <afxwin.h>

#include "CQelPToolbarButton.h"
#include "CQelPToolbarHostedEdit.h"
#include "QelNoColor.h"

class CQelPToolbarEditCtrl;

class CQelPToolbarEditBoxButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CQelPToolbarEditBoxButton)

public:
    // WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL.
    static constexpr DWORD DefaultEditStyle = 0x50000080;
    static constexpr int DefaultWidth = 150;

    CQelPToolbarEditBoxButton();
    CQelPToolbarEditBoxButton(UINT uiID, int iImage, DWORD dwStyle = ES_AUTOHSCROLL, int iWidth = 0);
    ~CQelPToolbarEditBoxButton() override;

    // ---- Virtual operations introduced ---------------------------------------------------
    virtual CQelPEdit* CreateEdit(CWnd* pWndParent, const CRect& rect);
    // The contents and the edit take the text; the edit's own notification
    // of that write is not reported as a change by the user.
    virtual void SetContents(const CString& strContents);
    // The edit's rectangle in the parent's client area, inflated by 1 pixel.
    virtual void GetEditBorder(CRect& rectBorder);
    // Runs whenever the edit is shown or hidden.
    virtual void OnShowEditbox(BOOL /*bShow*/) {}

    // ---- Button operations -----------------------------------------------------------------
    void Serialize(CArchive& ar) override;
    void CopyFrom(const CQelPToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnParentChanged(CWnd* pWndParent) override;
    void OnMove() override;
    void OnSize(int iSize) override;
    HWND GetControlWindow() override;
    BOOL IsResizable() const override { return TRUE; }
    BOOL OnControlNotify(UINT uiNotifyCode) override;
    HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor) override;
    BOOL HasHotBorder() const override;
    void OnFontsChanged() override;
    int DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    void OnShow(BOOL bShow) override;
    CRect GetRect() const override;
    void SetStyle(UINT nStyle) override;
    BOOL IsWindowVisible() override;
    BOOL AddToolTip(CWnd* pBar, int iIndex, CToolTipCtrl* pToolTip, LPCTSTR lpszText) override;
    BOOL FillAccessibilityData(CWnd* pParent, QelAccessibilityData& data) override;
    BOOL KeepsTextColorOnGlass() const override { return TRUE; }

    // ---- Non-virtual operations ----------------------------------------------------------------
    const CString& GetContents() const { return m_strContents; }
    CQelPToolbarEditCtrl* GetEditBox() const { return m_pWndEdit; }
    // Stores the hot flag; a change repaints the button on the edit's parent.
    void SetHot(BOOL bHot);
    BOOL IsHot() const { return m_bIsHot; }
    BOOL IsChanging() const { return m_bChangingText; }
    void SetContextMenuID(UINT uiResID) { m_uiMenuResID = uiResID; }
    UINT GetContextMenuID() const { return m_uiMenuResID; }
    void EnableAutoComplete(BOOL bEnable = TRUE) { m_bAutoComplete = bEnable; }
    BOOL IsAutoCompleteEnabled() const { return m_bAutoComplete; }
    void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt = QelNoColor);
    const CString& GetPrompt() const { return m_strPrompt; }
    // The other edit box buttons of the command in every toolbar.
    void FindSameCommandButtons(CObList& lst) const;

    // The flat look (always on): the button draws the edit's border.
    static BOOL m_bFlat;

    DWORD m_dwStyle;  // window style of the edit
    int m_iWidth;     // width of the button, pixels

protected:
    void DestroyEdit();
    BOOL IsDisabledNow() const;
    // The height and width of the label under the edit, 0 without one.
    CSize LabelSize() const { return m_sizeTextBelow; }

    CQelPToolbarEditCtrl* m_pWndEdit;  // the edit (owned), NULL while off a bar
    CString m_strContents;             // the text
    BOOL m_bChangingText;              // the button itself writes the edit's text
    BOOL m_bHorizontal;                // the last layout was horizontal
    BOOL m_bIsHot;                     // the mouse is over the edit or it has the focus
    UINT m_uiMenuResID;                // the edit's context menu resource, 0 none
    BOOL m_bAutoComplete;              // the edit offers the owner's completions
    CString m_strPrompt;               // shown in the empty edit
    COLORREF m_clrPrompt;              // -1: the edit's default prompt colour
};

// The edit of an edit box button: Tab and Escape leave it, the editing keys
// with Ctrl stay in it (the frame's accelerators never see them), and the
// mouse and the focus make its button hot.
class CQelPToolbarEditCtrl : public CQelPToolbarHostedEdit {
    DECLARE_DYNAMIC(CQelPToolbarEditCtrl)

public:
    explicit CQelPToolbarEditCtrl(CQelPToolbarEditBoxButton& button);
    ~CQelPToolbarEditCtrl() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnGetAutoCompleteList(const CString& strEditText, CStringList& lstAutocomplete) override;
    CQelPToolbarEditBoxButton& GetButton() const { return m_button; }

protected:
    void SetButtonHot(BOOL bHot) override;
    UINT GetButtonContextMenuID() const override;

    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

    CQelPToolbarEditBoxButton& m_button;
};
