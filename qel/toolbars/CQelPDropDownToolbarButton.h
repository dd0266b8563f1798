// The drop-down palette: a toolbar button that stands for a whole palette of
// commands (CQelPDropDownToolbarButton), the palette toolbar the application
// creates for it (CQelPDropDownToolBar, usually hidden) and the floating frame
// that shows a copy of the palette while it is open (CQelPDropDownFrame).
//
// The button shows the image of its default command with a small triangle.
// A click shorter than the press-and-hold delay (500 ms) sends the default
// command; holding the button opens the frame next to it with the mouse
// captured by the palette copy, and releasing over a palette button makes that
// command the default, posts it to the palette's owner and closes the frame.
// Releasing elsewhere closes the frame without a command.
//
// The frame's copy of the palette holds its own copies of the palette's
// buttons: laying it out never moves the palette's buttons, and each list
// deletes only its own buttons.
//
// Archive extension of the button (after the base button's archive): the
// palette's control id (DWORD, 0 without one), the name (CString) and the
// default image (DWORD). Loading binds the first live CQelPDropDownToolBar of
// QelAllToolbars with that id and recomputes the default image and text from it.
#pragma once
#include <afxwin.h>

#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"

class CQelPDropDownFrame;
class CQelPDropDownToolBar;

class CQelPDropDownToolbarButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CQelPDropDownToolbarButton)
public:
    CQelPDropDownToolbarButton();
    // A button for the palette toolbar (a CQelPDropDownToolBar), shown in the
    // customization lists and as a menu title under its name.
    CQelPDropDownToolbarButton(LPCTSTR lpszName, CQelPDropDownToolBar* pToolBar);
    ~CQelPDropDownToolbarButton() override;

    // The command becomes the default; the palette's first button of it
    // gives the default text and image (0 when the palette has none).
    void SetDefaultCommand(UINT uiCmd);
    // Opens the frame next to the button (pWnd: the host bar when NULL);
    // FALSE without a palette or window, when it is open, or when the frame
    // cannot be made.
    BOOL DropDownToolbar(CWnd* pWnd);
    CQelPDropDownFrame* GetFrame() const { return m_pPopupMenu; }
    CQelPToolBar* GetPalette() const { return m_pToolBar; }
    const CString& GetName() const { return m_strName; }
    int GetDefaultImage() const { return m_iSelectedImage; }
    const CString& GetDefaultText() const { return m_strDefaultText; }
    BOOL IsTimerRunning() const { return m_uiTimer != 0; }
    // On a menu bar: the button with the open frame is the bar's hot button
    // (none once the frame closed).
    void TellMenuBarOpenButton();

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CQelPToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    // The first call starts the press-and-hold timer on the host bar; the
    // timer's call opens the frame (or closes an open one). Always FALSE: the
    // host bar goes on with its own press handling.
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    // FALSE for a short click (the bar sends the default command); TRUE
    // after the frame was open.
    BOOL OnClickUp() override;
    void OnParentChanged(CWnd* pWndParent) override;
    BOOL CopyToMenuButton(CQelPToolbarMenuButton& menuButton) const override;
    void OnCancelMode() override;
    BOOL PrepareCustomizeMenu(CMenu* pMenu) override;
    int DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    BOOL IsMenuOpen() override { return FALSE; }
    BOOL OnBeforeDrag() const override { return TRUE; }
    BOOL UsesExtraSize() const override { return m_bInternalDraw ? FALSE : CQelPToolbarButton::UsesExtraSize(); }

    // The press-and-hold delay, milliseconds (500).
    static UINT m_uiShowBarDelay;

protected:
    static void CALLBACK OnTimerProc(HWND hwnd, UINT uMsg, UINT_PTR idEvent, DWORD dwTime);
    void KillHoldTimer();
    // The frame closed (its window goes).
    void OnFrameClosed();

    CQelPToolBar* m_pToolBar;          // the palette (not owned)
    CString m_strName;                 // name in the customization lists and as a menu title
    CQelPDropDownFrame* m_pPopupMenu;  // the open frame (deletes itself)
    UINT_PTR m_uiTimer;                // the press-and-hold timer while it runs
    int m_iSelectedImage;              // the default command's image
    CString m_strDefaultText;          // the default command's text
    BOOL m_bInternalDraw;              // the button paints its image (no extra size then)
    BOOL m_bLocalUserButton;           // the default command's palette button has a user image

    static CQelPDropDownToolbarButton* m_pButtonWithTimer;  // the button whose timer runs

    friend class CQelPDropDownFrame;
};

// The palette toolbar: created locked (its own images); a button released on
// a copy of it in the frame becomes the frame button's default command.
class CQelPDropDownToolBar : public CQelPToolBar {
    DECLARE_SERIAL(CQelPDropDownToolBar)
public:
    CQelPDropDownToolBar();

    BOOL LoadBitmap(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = TRUE,
                    UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0) override;
    BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = TRUE,
                     UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0) override;
    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) override;
    void GetMessageString(UINT nID, CString& rMessage) const override;
    // The command goes to the palette's owner and becomes the default of the
    // frame's button; the frame closes.
    BOOL OnSendCommand(CQelPToolbarButton* pButton) override;
    int GetHotIndex() const { return m_iHighlighted; }

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CPoint m_ptLastMove;  // the last point of a mouse move, (-1, -1) none
};

// The floating frame of an open palette.
class CQelPDropDownFrame : public CMiniFrameWnd {
    DECLARE_SERIAL(CQelPDropDownFrame)
public:
    CQelPDropDownFrame();
    ~CQelPDropDownFrame() override;

    // Opens the frame at (x, y) in screen coordinates ((-1, -1): 5 pixels
    // right of and below the parent's client origin) with a copy of the
    // palette; shown without activation. FALSE when the window or the copy
    // cannot be made.
    virtual BOOL Create(CWnd* pWndParent, int x, int y, CQelPToolBar* pToolBar);
    void RecalcLayout(BOOL bNotify = TRUE) override;

    CQelPDropDownToolBar* GetCopy() const { return m_pWndOriginToolbar; }
    CQelPDropDownToolbarButton* m_pParentBtn;  // the button that opened the frame

    // The work area of the monitor nearest to a point when set (tests put
    // their own here); NULL: the monitor's (or the system's) work area.
    static CRect (*s_pfnWorkArea)(CPoint pt);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    static CRect MonitorWorkArea(CPoint pt);

    CQelPDropDownToolBar* m_pWndOriginToolbar;  // the copy shown (owned)
    CQelPToolBar* m_pToolBarSource;             // the palette copied (not owned)
    int m_x, m_y;                               // screen position of the top-left corner
    BOOL m_bAutoDestroyParent;                  // the destructor destroys the copy's window
    CString m_strWindowName;                    // the window's text
};
