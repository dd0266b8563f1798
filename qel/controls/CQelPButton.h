// CQelPButton: the library's push button, check box and radio button. It is
// owner-drawn: it paints itself into a memory DC, lets the visual manager draw
// the face and the check or radio glyph, and draws its own image strips and
// text. It tracks the mouse itself (hot and pushed states), keeps the check
// state of check boxes and radio buttons (the system control never sees it),
// and sends its parent one WM_COMMAND per click.
//
// A library dialog subclasses one for every "Button" child except group boxes;
// the console's page buttons are members bound by DDX that get a PNG image
// through LoadButtonBitmap.
//
// Accessibility answers the role of a check box or radio button and its
// checked or mixed state, which the system's own object cannot know (the
// system control never sees the check state).
//
// With a font more than half again as tall as the default GUI font the check
// or radio glyph's rectangle (and the gap after it) grows by the same ratio;
// the look draws the glyph in that rectangle, holding the font's ratio as its
// glyph scale (marked scaled) while it draws, and 1.0 again afterwards.
#pragma once

#include <afxwin.h>

#include "CQelPDrawManager.h"
#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

// Sets the process-wide draw-on-glass flag for one drawing and restores it.
class CQelPDrawOnGlass {
public:
    explicit CQelPDrawOnGlass(BOOL bSet = TRUE) : m_bSaved(g_bDrawOnGlass) { g_bDrawOnGlass = bSet; }
    virtual ~CQelPDrawOnGlass() { g_bDrawOnGlass = m_bSaved; }
    CQelPDrawOnGlass(const CQelPDrawOnGlass&) = delete;
    CQelPDrawOnGlass& operator=(const CQelPDrawOnGlass&) = delete;

protected:
    BOOL m_bSaved;
};

// Borders go through the Windows theme: FALSE until the first button is
// created or subclassed, then TRUE whenever the module has a resource handle.
extern BOOL QelButtonsUseWinXPTheme;

class CQelPButton : public CButton {
    DECLARE_DYNCREATE(CQelPButton)

public:
    // Indexes of the eight state strips.
    enum {
        ImgNormal,
        ImgHot,
        ImgDisabled,
        ImgPressed,
        ImgCheckedNormal,
        ImgCheckedHot,
        ImgCheckedDisabled,
        ImgCheckedPressed,
        ImgCount
    };

    CQelPButton();
    ~CQelPButton() override;

    virtual void CleanUp();
    virtual CSize SizeToContent(BOOL bCalcOnly = FALSE);
    // Paints the parent window's background under the button (before a
    // themed part with transparent edges is drawn over it).
    virtual void OnDrawParentBackground(CDC* pDC, CRect rectClient);
    virtual void OnDraw(CDC* pDC, const CRect& rect, UINT uiState);
    virtual void OnFillBackground(CDC* pDC, const CRect& rectClient);
    virtual void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState);
    virtual void OnDrawFocusRect(CDC* pDC, const CRect& rectClient);
    virtual void OnDrawContent(CDC* pDC, CRect rect, UINT uiState);
    virtual void DoDrawText(CDC* pDC, CRect& rect, const CString& strText, UINT uiDTFlags, UINT uiState);
    virtual CFont* SelectFont(CDC* pDC);
    virtual void OnFontChanged() {}
    virtual int GetImageHorzMargin() const;
    virtual int GetVertMargin() const;

    // ---- Images ----------------------------------------------------------
    void LoadButtonBitmap(UINT uiNormalId, UINT uiHotId = 0, UINT uiDisabledId = 0, UINT uiPressedId = 0);
    void SetImageFromResources(UINT uiNormal, UINT uiHot = 0, BOOL bCheckedSet = FALSE, UINT uiDisabled = 0,
                               UINT uiPressed = 0);
    void SetImage(HBITMAP hbmNormal, BOOL bAutoDelete = TRUE, HBITMAP hbmHot = NULL, BOOL bMapTransparent = FALSE,
                  BOOL bCheckedSet = FALSE, HBITMAP hbmDisabled = NULL, HBITMAP hbmPressed = NULL);
    void SetImage(HICON hIconNormal, BOOL bAutoDestroy = TRUE, HICON hIconHot = NULL, HICON hIconDisabled = NULL,
                  BOOL bAlphaBlend = FALSE, BOOL bCheckedSet = FALSE);
    void SetMenuGlyph(int nGlyph, int nColor = 0, int nDisabledGlyph = -1, int nDisabledColor = 0);
    void ScaleImagesToDpi();
    const CQelPToolBarImages& GetStrip(int nIndex) const { return m_Images[nIndex]; }

    // ---- Behaviour -------------------------------------------------------
    void SetTooltip(LPCTSTR lpszToolTip);
    CToolTipCtrl* GetToolTipCtrl() const { return m_pToolTip; }
    void SetAutoRepeatDelay(int nDelay) { m_nAutoRepeatTimeDelay = nDelay; }
    void SetShowText(BOOL bShow, BOOL bRedraw = TRUE);
    void SetMouseCursor(HCURSOR hCursor) { m_hCursor = hCursor; }
    void SetMouseCursorHand();
    static void EnableWinXPTheme(BOOL bEnable = TRUE) { QelButtonsUseWinXPTheme = bEnable; }

    // Pushed with the mouse still over the button.
    BOOL IsPressed() const { return m_bPushed && m_bHighlighted; }
    BOOL IsPushed() const { return m_bPushed; }
    BOOL IsHighlighted() const { return m_bHighlighted; }
    BOOL IsChecked() const { return m_bChecked; }
    // The third state of a three-state check box.
    BOOL IsIndeterminate() const { return m_b3State && m_bIndeterminate; }
    BOOL IsCheckBox() const { return m_bCheckButton; }
    BOOL IsRadioButton() const { return m_bRadioButton; }
    BOOL IsAutoButton() const { return m_bAutoCheck; }
    // The default-button flag. With bCheckFocus the flag is dropped while
    // another library push button holds the focus (that one shows as default).
    virtual BOOL IsDefaultButton(BOOL bCheckFocus = TRUE) const;
    // A check glyph is drawn: a check box or radio button that is not push-like.
    BOOL HasCheckGlyph() const;

    // ---- CButton ---------------------------------------------------------
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;

public:
    int m_nFlatStyle;                       // BorderStyle: 0 3-D, 1 flat, 2 semi-flat, 3 no border
    int m_nAlignStyle;                      // TextAlign: 0 left, 1 right, 2 centre
    BOOL m_bRightImage;                     // image right of the text
    BOOL m_bTopImage;                       // image above the text
    BOOL m_bTransparent;                    // the face shows the parent's background
    BOOL m_bDrawFocus;                      // draw a focus rectangle
    BOOL m_bHighlightChecked;               // a checked push-like face is highlighted
    BOOL m_bGrayDisabled;                   // a disabled button uses disabled images and colours
    BOOL m_bClickOnButtonDown;              // the command is sent on the press
    BOOL m_bDontUseWinXPTheme;              // ClassicLook: ignore the Windows theme
    BOOL m_bVisualManagerStyle;             // draw through the visual manager
    BOOL m_bOnGlass;                        // the button stands on glass
    BOOL m_bBackstageMode;                  // inside a ribbon backstage page
    BOOL m_bDontAutoRecolor;                // NoImageRecolor: images are never recoloured
    BOOL m_bExpandoStyle;                   // the check glyph is an expand/collapse button
    BOOL m_bDoubleClickAsClick;             // a double click sends one more command on release
    BOOL m_bPendingDoubleClick;             // that command is due
    BOOL m_bPushed;                         // the mouse button went down on it and is still down
    BOOL m_bClickiedInside;                 // the press started on the button
    BOOL m_bHighlighted;                    // the mouse is over it (hot)
    BOOL m_bCaptured;                       // holds the mouse capture
    BOOL m_bMouseInside;                    // the last mouse move was inside
    BOOL m_bChecked;                        // its check state is set
    BOOL m_bIndeterminate;                  // third state of a three-state check box
    BOOL m_bCheckButton;                    // a check box
    BOOL m_b3State;                         // a three-state check box
    BOOL m_bRadioButton;                    // a radio button
    BOOL m_bAutoCheck;                      // automatic check box or radio button
    BOOL m_bDefaultButton;                  // the dialog's default push button
    BOOL m_bTextOnLeft;                     // glyph on the right (BS_LEFTTEXT)
    BOOL m_bShowText;                       // draw the window text
    CString m_strDescription;               // second text below the caption
    BOOL m_bImagesScaled;                   // the strips were rescaled for the DPI
    CSize m_sizeImage;                      // size of the images; 0 = no image
    CQelPToolBarImages m_Images[ImgCount];  // normal, hot, disabled, pressed, then the checked set
    BOOL m_bAutoTooltipOnTruncation;        // a truncated caption becomes the tooltip
    BOOL m_bCheckTruncation;                // check at the next paint
    int m_nMenuGlyph;                       // shared menu glyph drawn instead of the images, -1 none
    int m_nDisabledMenuGlyph;
    int m_nMenuGlyphColor;  // colour variants of the glyphs
    int m_nDisabledMenuGlyphColor;
    CToolTipCtrl* m_pToolTip;    // made by the tooltip manager
    HCURSOR m_hCursor;           // cursor over the button
    CPoint m_ptPressedOffset;    // content shift of a pressed classic button
    COLORREF m_clrText;          // own text colour, QelNoColor = default
    COLORREF m_clrHotText;       // own hot text colour
    COLORREF m_clrFace;          // own face colour
    BOOL m_bBlendFaceColor;      // tint the face instead of filling it
    COLORREF m_clrThemeText;     // caption colour handed back by the look during a paint
    HFONT m_hFont;               // NULL = DEFAULT_GUI_FONT
    int m_nAutoRepeatTimeDelay;  // milliseconds; 0 = no auto-repeat

protected:
    void InitStyle(DWORD dwStyle);
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Loads one resource: a PNG first, else a bitmap (DIB section, 3-D colours mapped).
    HBITMAP LoadBitmapResource(UINT uiID);
    // The strip to draw for the current state, or NULL.
    CQelPToolBarImages* ChooseStrip(BOOL bDisabled, BOOL bHot, BOOL& bGrayIt);
    void UncheckOtherRadios();
    BOOL MoveToNextRadio(BOOL bNext);
    // A library popup menu is open that is not the button's grandparent.
    BOOL IsInsideForeignMenu() const;
    // The other library radio buttons of the button's dialog group.
    void GetGroupRadios(CArray<CQelPButton*, CQelPButton*>& arr) const;
    void NotifyParent();
    void ClearMouseStates();
    // Moves an auto check box to its next check state.
    void AdvanceCheckState();

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCancelMode();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetImage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetImage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlBackstageMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
