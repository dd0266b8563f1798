// CQelPCaptionBar: a thin bar across the whole length of the dock bar it is
// docked in (its fixed layout asks for 32767 pixels). In one row it shows an
// optional image (an icon, or image 0 of a strip), a message whose parts may
// be hyperlinks or bold, and an optional push or drop-down button that sends
// a command to the bar's owner (its owner window, else its parent). As a
// message bar it draws the message on an information panel and adds a close
// button that hides the bar.
//
// The message is given as one text in which the control characters U+0007
// and U+0008 delimit parts: the text between two U+0007 is a hyperlink, the
// text between two U+0008 is bold, the rest is plain. A text without either
// character is one plain part and is drawn whole with an ellipsis; any other
// text is drawn part by part, and each hyperlink part gets a rectangle that
// the mouse and the accessibility answers use.
//
// Sources: CQelPCaptionBar.cpp (settings, layout, painting),
// CQelPCaptionBarInput.cpp (mouse, cursor, tooltips, accessibility).
//
// Element codes of the interactive elements: 1 the button, 2 the close
// button, 3 + i the hyperlink i (counted from 0 in text order). Every element
// is an accessible child; the element map numbers them from 1 each time the
// child count is asked for. A hit test or a default action reads the map as
// that count left it (an element not in it answers as the bar itself).
#pragma once
#include <afxcmn.h>
#include <afxtempl.h>

#include "CQelPControlBar.h"
#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

class CQelPCaptionBar : public CQelPControlBar {
    DECLARE_DYNCREATE(CQelPCaptionBar)
public:
    // Alignments of the image, the text and the button.
    enum Alignment { ALIGN_LEFT = 1, ALIGN_RIGHT = 2, ALIGN_CENTER = 3 };
    // Kinds of the message's parts.
    enum PartKind { PartPlain = 0, PartLink = 1, PartBold = 2 };
    // Element codes (a hyperlink is ElementLinkBase + its index).
    enum Element { ElementNone = -1, ElementButton = 1, ElementClose = 2, ElementLinkBase = 3 };
    // The delimiters of the message's parts.
    static const TCHAR LinkDelimiter = 0x07;
    static const TCHAR BoldDelimiter = 0x08;

    CQelPCaptionBar();
    ~CQelPCaptionBar() override;

    // Creates the bar window (WS_CHILD | WS_VISIBLE | dwStyle) as a control
    // bar of the parent; nHeight other than -1 fixes the bar's height.
    BOOL Create(DWORD dwStyle, CWnd* pParentWnd, UINT uID, int nHeight = -1, BOOL bIsMessageBarMode = FALSE);
    using CQelPControlBar::Create;

    // ---- Settings: each one lays the bar out again and redraws it ----------------------
    // The message, split into its parts at the delimiters.
    void SetText(const CString& strText, int nAlignment = ALIGN_LEFT);
    void RemoveText() { SetText(CString(), m_nTextAlignment); }
    // The button: without a text there is none; with command id 0 it sends
    // nothing and draws neither border nor arrow.
    void SetButton(LPCTSTR lpszLabel, UINT uiCmdID, int nAlignment = ALIGN_LEFT, BOOL bHasDropDownArrow = TRUE);
    void RemoveButton() { SetButton(_T(""), 0, m_nBtnAlignment, m_bBtnHasDropDownArrow); }
    void SetButtonToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription = NULL);
    void EnableButton(BOOL bEnable = TRUE);
    // Drawn and reported as pressed while held down.
    void SetButtonPressed(BOOL bPressed = TRUE);
    // An icon (the bar does not own it) or the first image of a bitmap (the
    // bar keeps a copy) with its alignment; stretched to the bar's inner
    // height when asked.
    void SetIcon(HICON hIcon, int nAlignment = ALIGN_LEFT);
    void SetBitmap(HBITMAP hBitmap, COLORREF clrTransparent = QelNoColor, BOOL bStretch = FALSE,
                   int nAlignment = ALIGN_LEFT);
    void RemoveIcon() { SetIcon(NULL, m_nBmpAlignStyle); }
    void RemoveBitmap();
    void SetImageToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription = NULL);
    // Colours: QelNoColor leaves each to the look.
    void SetTextColor(COLORREF clr);
    void SetBackgroundColor(COLORREF clr);
    void SetBorderColor(COLORREF clr);
    // Inner margin, spacing between elements (also the extra width around the
    // button's text) and the height of each border strip, in pixels.
    void SetMargins(int nMargin, int nSpacing);
    void SetBorderSize(int nSize);
    // -1 lets the layout compute the height.
    void SetFixedHeight(int nHeight);
    void SetMessageBarMode(BOOL bOn = TRUE);
    void SetLargeFont(BOOL bLarge = TRUE);
    void SetFlatBorder(BOOL bFlat = TRUE);

    // ---- Queries -------------------------------------------------------------------------
    BOOL IsMessageBarMode() const { return m_bIsMessageBarMode; }
    const CString& GetText() const { return m_strText; }
    int GetPartCount() const { return (int)m_arTextParts.GetSize(); }
    CString GetPart(int i) const { return m_arTextParts[i]; }
    int GetPartKind(int i) const { return m_arTextPartTypes[i]; }
    int GetLinkCount() const { return (int)m_arLinksRects.GetSize(); }
    CRect GetLinkRect(int i) const { return m_arLinksRects[i]; }
    CRect GetImageRect() const { return m_rectImage; }
    CRect GetTextRect() const { return m_rectText; }
    CRect GetDrawnTextRect() const { return m_rectDrawText; }
    CRect GetButtonRect() const { return m_rectButton; }
    CRect GetCloseButtonRect() const { return m_rectClose; }
    BOOL IsTextClipped() const { return m_bTextIsTruncated; }
    int GetBarHeight() const { return m_nCurrentHeight; }
    int GetHotLink() const { return m_nHotLink; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    BOOL IsButtonHot() const { return m_bIsBtnHighlighted; }
    BOOL IsButtonPressed() const { return m_bIsBtnPressed; }
    BOOL IsCloseButtonHot() const { return m_bIsCloseBtnHighlighted; }
    // The image strip's image size, else the icon's ((0, 0) without either).
    CSize GetImageSize() const;
    // Selects the bar's font: its own, else the large or the regular font
    // of the display record; answers the font that was selected.
    CFont* SelectFont(CDC* pDC);

    // ---- Geometry helpers of the layout ---------------------------------------------------
    // Moves r's edges inside bounds shrunk by the margin; with bKeepSize the
    // rectangle moves instead of shrinking.
    static void ClampHorizontally(CRect& r, const CRect& bounds, int nMargin, BOOL bKeepSize);
    // Takes r off `other` widened by the spacing; bLeft: r stays left of it.
    void AvoidOverlap(CRect& r, const CRect& other, BOOL bLeft) const;

    // ---- Virtual operations introduced by the bar -----------------------------------------
    virtual void OnDrawBackground(CDC* pDC, CRect rect);
    virtual void OnDrawBorder(CDC* pDC, CRect rect);
    virtual void OnDrawText(CDC* pDC, CRect rect, const CString& strText);
    virtual void OnDrawImage(CDC* pDC, CRect rect);
    virtual void OnDrawButton(CDC* pDC, CRect rect, const CString& strButton, BOOL bEnabled);
    virtual CSize GetTextSize(CDC* pDC, const CString& strText);
    // Asked before the close button hides the bar; TRUE here.
    virtual BOOL OnBeforeCloseMessageBar() { return TRUE; }

    // ---- Overrides -----------------------------------------------------------------------
    // The parent frame lays out its bars, then the bar its elements.
    void AdjustLayout() override;
    void RecalcLayout() override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void DoPaint(CDC* pDC) override;
    virtual void DoNcPaint(CDC* pDC);
    BOOL IsInsertBeforeTarget() const override { return FALSE; }
    // The bar has no pane menu.
    BOOL OnShowControlBarMenu(CPoint /*point*/) override { return FALSE; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Interaction (CQelPCaptionBarInput.cpp) ---------------------------------------------
    // The first hyperlink whose rectangle holds the client point, -1 when none.
    int HyperlinkHitTest(CPoint point) const;
    // The text of the index-th hyperlink part; empty when there is none.
    CString GetHyperlinkText(int nIndex) const;
    int GetChildIdOfElement(int nElement) const;
    int GetElementOfChildId(int nChildId) const;
    // Sets the four tool rectangles after a layout.
    void UpdateToolTipRects();

    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    BOOL OnSetAccData(long lVal) override;

    // Tool ids of the bar's tooltip control.
    enum Tool { ToolClose = 1, ToolText = 2, ToolImage = 3, ToolButton = 4 };

    // ---- Fields, in the order the bar keeps them --------------------------------------------
    COLORREF m_clrBarText;                   // QelNoColor: the look's caption-bar text colour
    COLORREF m_clrBarBackground;             // read by the look when it fills the bar; QelNoColor: its own
    COLORREF m_clrBarBorder;                 // passed to the border drawing; QelNoColor: the look's
    CMap<int, int, int, int> m_mapElements;  // element code -> accessible child id
    BOOL m_bIsMessageBarMode;                // information panel, close button, no border strips
    CToolTipCtrl* m_pToolTip;                // tooltip kind 0x400, from the tooltip manager
    HICON m_hIcon;                           // the image when set (not owned)
    CQelPToolBarImages m_Bitmap;             // image 0 is the image when no icon is set
    BOOL m_bStretchImage;                    // the image takes the inner height
    int m_nBmpAlignStyle;                    // image alignment
    CRect m_rectImage;                       // client coordinates, from the layout
    CString m_strImageToolTip;
    CString m_strImageDescription;
    BOOL m_bIsLargeFont;                  // without an own font: the large font of the display record
    HFONT m_hFont;                        // set by WM_SETFONT
    CString m_strText;                    // the message as given
    CStringArray m_arTextParts;           // the message's parts in order
    CArray<int, int> m_arTextPartTypes;   // PartKind of each part
    CArray<CRect, CRect> m_arLinksRects;  // one per hyperlink part, rebuilt by each multi-part drawing
    int m_nTextAlignment;
    CRect m_rectText;         // the text's place before the overlap rules
    CRect m_rectDrawText;     // where it is drawn
    BOOL m_bTextIsTruncated;  // the drawn rectangle is narrower than the text
    int m_nHotLink;           // -1 none
    int m_nPressedLink;       // -1 none
    CString m_strBtnText;     // a button exists only with a text
    CString m_strButtonToolTip;
    CString m_strButtonDescription;  // also the button's accessible description
    UINT m_uiBtnID;                  // 0: no command, no reaction, no border
    int m_nBtnAlignment;
    CRect m_rectButton;
    BOOL m_bIsBtnPressed;
    BOOL m_bIsBtnHighlighted;
    BOOL m_bIsBtnForcePressed;  // held down: drawn and reported as pressed
    BOOL m_bTracked;            // a mouse-leave notification was requested
    BOOL m_bBtnEnabled;
    BOOL m_bBtnHasDropDownArrow;
    int m_nBorderSize;         // height of each non-client border strip (not in message-bar mode)
    int m_nMargin;             // inner margin
    int m_nHorzElementOffset;  // spacing between elements
    int m_nDefaultHeight;      // fixed height, -1 computed
    int m_nCurrentHeight;      // height of the last layout
    BOOL m_bFlatBorder;        // passed to the border drawing
    BOOL m_bIsCloseBtnPressed;
    BOOL m_bIsCloseBtnHighlighted;
    BOOL m_bCloseTracking;  // reported as hot-tracked together with the hot flag
    CRect m_rectClose;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    // Splits the message into parts and kinds at the delimiters.
    void SplitText();
    // The message is one plain part, drawn whole.
    BOOL IsSinglePlainText() const;
    // The font a part of a kind is drawn (bMeasure: measured) in; NULL: the current one.
    CFont* PartFont(int nKind, BOOL bHot, BOOL bMeasure) const;
    // Layout again and redraw, after a setting changed.
    void ApplySetting();
    // The button can be clicked: it has a command id and is enabled.
    BOOL IsButtonActive() const { return m_uiBtnID != 0 && m_bBtnEnabled; }
    // The window the bar's commands and notifications go to.
    CWnd* GetNotifyOwner() const;
    // The bar's commands: the button's WM_COMMAND, the close action and a
    // hyperlink's notification.
    void SendButtonCommand();
    void CloseMessageBar();
    void SendHyperlinkClick(int nLink);
    // Creates the tooltip control with its width and four tools.
    void CreateToolTips();
    void RedrawRect(const CRect& rect);
    // Requests a mouse-leave notification once.
    void TrackLeave();
    // Builds the element map unless it already holds the elements.
    void BuildElementMap();
    // The element under a client point (ElementNone when none).
    int ElementFromPoint(CPoint point) const;
    // The rectangle of an element (empty when it has none).
    CRect ElementRect(int nElement) const;
};
