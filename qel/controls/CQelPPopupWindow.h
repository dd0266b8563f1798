// CQelPPopupWindow: the library's desktop-alert window, a small top-most
// tool window near the taskbar, at a point (with a pointer triangle, the
// tail) or centred over its owner.
//
// An application creates it with new, sets its public members, then shows
// it from a parameter record (icon, text, link) or from a dialog template of
// its own. The window holds a content dialog (CQelPPopupDlg), a thin or full
// caption with up to three caption buttons (Close, Pin, Options), can carry
// a pointer triangle (the tail) on any side and a separate shadow window
// (CQelPShadowWnd), slides, unfolds or fades in and out (timer 2), turns
// translucent while the mouse is away (timer 3), hides itself after a time
// (timer 1), can be dragged with the mouse and tells its owner when it
// closes. It paints itself through the visual manager, or with its custom
// colours, and builds the animation frames from snapshots of the screen and
// of itself.
//
// A window that was built deletes its object when it is destroyed; when
// building fails no window is left and the caller deletes the object.
// The content dialog and the shadow window live in the toolbars subsystem's
// folder (qel/toolbars); the popup menus' use of the shadow window comes
// with the rest of that subsystem.
#pragma once

#include <windows.h>

#include <afxwin.h>

#include <time.h>

#include "CQelPPopupWndButton.h"
#include "QelNoColor.h"

class CQelPPopupDlg;
class CQelPShadowWnd;

// Custom colours of a popup, in the order of its colour members.
struct QelPopupWindowColors {
    COLORREF clrFill;           // background
    COLORREF clrText;           // text
    COLORREF clrBorder;         // border
    COLORREF clrLink;           // link
    COLORREF clrHoverLink;      // link under the mouse
    COLORREF clrPressedButton;  // pressed caption button; QelNoColor: derived from the background

    QelPopupWindowColors()
        : clrFill(QelNoColor),
          clrText(QelNoColor),
          clrBorder(QelNoColor),
          clrLink(QelNoColor),
          clrHoverLink(QelNoColor),
          clrPressedButton(QelNoColor) {}
};

// What a popup made from parameters shows (copied by its content dialog).
struct QelPopupWndParams {
    HICON hIcon;      // icon, NULL for none
    CString strText;  // text
    CString strURL;   // link text
    UINT nURLCmdID;   // the link's command
    BOOL bOpenURL;    // FALSE: the link sends its command instead of opening the URL
    int nMarginHorz;  // horizontal margin
    int nMarginVert;  // vertical margin

    QelPopupWndParams() : hIcon(NULL), nURLCmdID(0), bOpenURL(FALSE), nMarginHorz(10), nMarginVert(10) {}
};

// Tail kinds: the side (and place on it) of the pointer triangle.
enum {
    QelPopupTail_None = 0,
    QelPopupTail_Left = 1,
    QelPopupTail_Right = 2,
    QelPopupTail_TopLeft = 3,
    QelPopupTail_TopCenter = 4,
    QelPopupTail_TopRight = 5,
    QelPopupTail_BottomLeft = 6,
    QelPopupTail_BottomCenter = 7,
    QelPopupTail_BottomRight = 8
};

class CQelPPopupWindow : public CWnd {
    DECLARE_DYNAMIC(CQelPPopupWindow)

public:
    CQelPPopupWindow();
    virtual ~CQelPPopupWindow();

    // Shows a popup made from a record: the owner is told of the close and
    // gets the options menu's commands; pt is (-1, -1) for the bottom-right
    // corner of the work area, (-2, -2) for the middle of the owner, else the
    // screen point of the tail tip. FALSE: nothing is shown, the caller
    // deletes the object.
    virtual BOOL ShowWithParams(CWnd* pWndOwner, const QelPopupWndParams* pParams, HMENU hMenu = NULL,
                                CPoint pt = CPoint(-1, -1), DWORD dwAppValue = 0);
    // The same with a content dialog of the given class made from the
    // application's template.
    virtual BOOL ShowWithDialog(CWnd* pWndOwner, UINT uiDlgResID, HMENU hMenu = NULL, CPoint pt = CPoint(-1, -1),
                                CRuntimeClass* pRTIDlgBar = NULL, DWORD dwAppValue = 0);
    // The size in pixels of the content dialog's template; 0 x 0 when it
    // cannot be loaded.
    virtual CSize MeasureDialogTemplate();
    // Called once with the final position before the window is shown.
    virtual BOOL OnBeforeShow(CPoint& ptPos) { return TRUE; }
    // Paints the finished window.
    virtual void OnDraw(CDC* pDC);
    // Custom-colour drawing of the caption buttons and the dialog's
    // background; FALSE leaves it to the visual manager.
    virtual BOOL OnDrawButtonBorder(CDC* pDC, CQelPPopupWndButton* pButton, CRect rect, UINT uiState);
    virtual BOOL OnFillButton(CDC* pDC, CQelPPopupWndButton* pButton, CRect rect);
    virtual BOOL OnFillDialog(CDC* pDC, CQelPPopupDlg* pDlg, CRect rect);
    // Text colours of the caption (bCaption) or the body, and link colours.
    virtual COLORREF GetTextColor(CQelPPopupDlg* pDlg, BOOL bCaption, BOOL bActive);
    virtual COLORREF GetLinkColor(CQelPPopupDlg* pDlg, BOOL bHover);

    // Custom colours; a high-contrast scheme or a missing background or text
    // colour turns them all off. Call before showing.
    void SetCustomColors(const QelPopupWindowColors& colors);
    BOOL HasCustomColors() const { return m_nCustomColors == 999; }
    // The kind and offset of the tail; the size only when above 0.
    void SetTail(int nKind, int nSize = 0, int nOffset = 0);
    // The tail size a window is built with: at least 7, at most the
    // system's caption height.
    void ClampTailSize();
    int GetTailKind() const { return m_nTail; }
    int GetTailSize() const { return m_nTailSize; }

    // Moves a position so that the tail tip stands nOffset away from it.
    void AdjustPositionForTail(CPoint& point, int nOffset) const;
    // The tail triangle (tip second) and the body's inset from the window's
    // edges; bOutline gives the drawn outline, else the region's points.
    void GetTailGeometry(CRect& rectInset, POINT points[3], BOOL bOutline) const;
    // Gives the window the shape of its body and tail (or its rounded
    // corners); answers the body's left inset.
    int ApplyWindowRegion();
    virtual int GetCaptionHeight();
    void GetCaptionRect(CRect& rect);
    // The content dialog's link was clicked; TRUE when handled.
    virtual BOOL OnLinkCommand(UINT nCmdID) { return FALSE; }

    // Builds and shows the window (see ShowWithParams).
    BOOL BuildWindow(CPoint ptPos, const QelPopupWndParams* pParams);
    // A new text for a popup made from a record, with the tail tip (or the
    // top-left corner) at pt; FALSE and no change otherwise.
    BOOL UpdateText(const CString& strText, CPoint pt);
    CQelPPopupDlg* GetContentDialog() const { return m_pWndDialog; }
    CWnd* GetOwner() const { return m_pWndOwner; }

    // The animation kind in force: 999 follows the system's menu animation
    // (none, fade or slide).
    int GetEffectiveAnimationType() const;
    // Starts the show or hide animation, or shows or closes at once when
    // there is none (no kind, a remote session, or fading at 8 bits).
    void Animate(BOOL bShow);
    // The three timers' work (timer 2, 1 and 3).
    void OnAnimationTick();
    void OnAutoCloseTick();
    void OnMouseWatchTick();

    // The Close button closes the window, the Pin button toggles IsPinned
    // and its glyph, the Options button opens the options menu; answers
    // whether the control was one of them.
    BOOL ProcessButtonCommand(CWnd* pWndCtrl);
    // A press on the window or its dialog's body starts dragging it.
    void StartDragging();

    // The clock of the animation steps (clock() unless a test drives it).
    static clock_t (*ClockFunction)();

    // Top tails (3-5) and bottom tails (6-8) by kind.
    BOOL IsTopTail() const { return m_nTail >= QelPopupTail_TopLeft && m_nTail <= QelPopupTail_TopRight; }
    BOOL IsBottomTail() const { return m_nTail >= QelPopupTail_BottomLeft && m_nTail <= QelPopupTail_BottomRight; }

    BOOL SmallCaption;    // thin caption without icon and title
    BOOL CaptionGripper;  // dotted gripper in a thin caption with custom colours
    BOOL LargeCaption;    // large title font and double-size glyphs in a full caption
    BYTE Transparency;    // alpha while the mouse is away; 255 = opaque
    int CornerRadius;     // rounded corners; 0 = square

    int m_nCustomColors;            // 999 while custom colours are in force, else 0
    int m_nTail;                    // QelPopupTail_* kind
    int m_nTailSize;                // depth of the triangle in pixels
    int m_nTailOffset;              // distance of the tip from the anchor point
    QelPopupWindowColors m_Colors;  // the custom colours (all QelNoColor when off)
    int m_nFullWidth;               // window width
    int m_nFullHeight;              // window height

    enum { TimerAutoClose = 1, TimerAnimation = 2, TimerMouseWatch = 3 };
    enum { AnimationNone = 0, AnimationUnfold = 1, AnimationSlide = 2, AnimationFade = 3, AnimationSystem = 999 };

    int AutoCloseTime;               // ms before the window hides itself; 0 or less: never
    int AnimationType;               // Animation* kind
    int AnimationSpeed;              // ms between animation steps
    BOOL IsPinned;                   // suspends auto-closing
    CWnd* m_pWndOwner;               // told of the close; NULL for none
    BOOL m_bMouseOver;               // the cursor is over the window
    BOOL m_bDragging;                // a drag with the mouse runs
    BOOL m_bShown;                   // the show animation has finished (or there was none)
    BOOL m_bHiding;                  // the running animation hides the window
    int m_nCurrWidth;                // animated width
    int m_nCurrHeight;               // animated height
    BOOL m_bAnchorLeft;              // the window lies in the left half of the work area
    BOOL m_bAnchorTop;               // the window lies in the upper half of the work area
    int m_nFadePercent;              // fade state, 0..105
    int m_nFadeStep;                 // +5 showing, -5 hiding
    int m_nStepX;                    // pixels per animation step, across
    int m_nStepY;                    // pixels per animation step, down
    clock_t m_LastStepTime;          // this window's last animation step
    CPoint m_ptLastPos;              // the position given at creation, then the top-left corner after each drag
    CPoint m_ptLastCursor;           // screen position of the previous drag step
    BOOL m_bAutoDelete;              // a built window's object deletes itself at WM_NCDESTROY
    CQelPPopupWndButton m_btnClose;  // caption buttons (made when the window is built)
    CQelPPopupWndButton m_btnPin;
    CQelPPopupWndButton m_btnOptions;
    int m_nGlyphColor;  // colour variant of the buttons' menu glyphs

    BOOL HasCloseButton;           // a Close button
    BOOL HasPinButton;             // a Pin button (only with AutoCloseTime above 0)
    BOOL HasShadow;                // a shadow window follows the popup
    HMENU m_hMenu;                 // the options menu; the Options button exists when set
    BOOL m_bCreating;              // BuildWindow runs
    UINT m_uiDlgResID;             // template of a dialog-made content
    CQelPPopupDlg* m_pWndDialog;   // the content dialog (owned)
    int m_nBtnMarginVert;          // top of the buttons placed on the dialog
    int m_nBtnMarginHorz;          // gap right of the rightmost button
    CQelPShadowWnd* m_pWndShadow;  // the shadow window (owned) or NULL
    BOOL m_bShadowIsShown;         // the shadow window has been placed and shown
    // Snapshots of the animation frames: the screen behind the window, the
    // window's own image and their blend, with their pixels.
    CBitmap m_bmpScreenSrc;
    CBitmap m_bmpScreenDst;
    CBitmap m_bmpScreenTmp;
    COLORREF* m_cScreenSrc;
    COLORREF* m_cScreenDst;
    COLORREF* m_cScreenTmp;
    // Paints one frame of the show or hide animation.
    void DrawAnimationFrame(CDC* pPaintDC);

    // Menu glyphs of the caption buttons.
    enum { GlyphClose = 5, GlyphPin = 15, GlyphPinned = 16, GlyphOptions = 13 };

protected:
    void FinishAnimation();
    void SetAlpha(BYTE bAlpha);
    BOOL CanBeTranslucent() const;

    void StopDragging();
    void ShowButtons();
    void ShowDialog();
    void RepositionShadow();
    void SetDialogRegion(int cw, int ch);

    void PostNcDestroy() override;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(CDC* pDC, UINT nFlags);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};
