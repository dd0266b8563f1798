// CQelPDlgImpl: the implementation object embedded in the library dialog (and,
// later, in the property sheet, property page and form view). The owner
// window calls its handlers from its own message handlers. It
//   - replaces the standard children of the owner by library control objects
//     that draw through the visual manager, chosen by window class, and tells
//     every child the visual-manager mode;
//   - draws the owner's caption and frame through the visual manager when the
//     look owner-draws frames, with its own caption buttons and drop shadow;
//   - keeps the owner's tooltip and the info tips beside controls;
//   - hosts the resize layout with its size grip;
//   - loads and saves the window placement in the registry;
//   - extends the glass frame and serves the ribbon backstage mode;
//   - makes a library popup menu opened from the owner behave like a menu:
//     a thread mouse hook and the owner's message loop close it on clicks
//     outside, send it the keys, and close it on Alt.
//
// A dialog shown as the popup of a library edit or menu button talks back to
// its opener through CQelPParentEditPtr, CQelPParentMenuButtonPtr or
// CQelPParentRibbonButtonPtr. In
// backstage mode Home and Escape go to the backstage view that holds the
// dialog (CQelPRibbonBackstageView): Escape closes it, Home gives it the
// focus unless an edit has it.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <uxtheme.h>

#include "CQelPToolBarImages.h"

class CQelPControlsLayout;
class CQelPFrameCaptionButton;
class CQelPPopupMenu;
class CQelPShadowManager;

// An info tip: a small image beside a control with a tooltip text of its own.
struct CQelPControlInfoTip {
    CQelPControlInfoTip();
    CQelPControlInfoTip(HWND hwndCtrl, LPCTSTR lpszText, int nVerticalAlign, int nImageIndex, BOOL bIsClickable,
                        const POINT* pOffset);

    HWND m_hwndCtrl;      // the control
    CString Text;         // the given text up to its first newline
    CString Description;  // the rest after that newline
    int VerticalAlign;    // 4 centred, 8 bottom, anything else top
    CRect m_rectImage;    // image rectangle, client coordinates, recomputed at every paint
    int ImageIndex;       // image of the strip; 999: drawn by the owner
    BOOL IsClickable;
    CPoint Offset;  // added to the image position
};

// How a dialog shown as the drop-down popup of a library control talks back
// to that control.
class CQelPClosePopupDialogImpl {
public:
    virtual ~CQelPClosePopupDialogImpl() {}
    virtual void ClosePopup(LPCTSTR lpszText, BOOL bOK, LPARAM lParam) = 0;
    virtual void OnPopupDestroyed() = 0;
    virtual CWnd* GetParentRect(RECT* pRect) = 0;
    virtual void GetParentText(CString& strText) = 0;
    virtual void SetParentText(LPCTSTR lpszText) = 0;
};

class CQelPEdit;

// The back-pointer of a dialog that is the popup of a library edit: the
// dialog closes itself through it and reads or writes the edit's text.
class CQelPParentEditPtr : public CQelPClosePopupDialogImpl {
public:
    explicit CQelPParentEditPtr(CQelPEdit* pEdit) : m_pEdit(pEdit) {}
    // With OK and a text the text becomes the edit's; the edit then closes the popup.
    void ClosePopup(LPCTSTR lpszText, BOOL bOK, LPARAM lParam) override;
    // The edit forgets its popup and redraws its button.
    void OnPopupDestroyed() override;
    // The edit's window rectangle in its parent's coordinates; the edit.
    CWnd* GetParentRect(RECT* pRect) override;
    void GetParentText(CString& strText) override;
    void SetParentText(LPCTSTR lpszText) override;

private:
    CQelPEdit* m_pEdit;  // not owned
};

class CQelPMenuButton;

// The back-pointer of a dialog that is the popup of a library menu button:
// the dialog's OK and Cancel close the popup through it.
class CQelPParentMenuButtonPtr : public CQelPClosePopupDialogImpl {
public:
    explicit CQelPParentMenuButtonPtr(CQelPMenuButton* pButton) : m_pButton(pButton) {}
    // With OK and a text the text becomes the button's; the button then closes the popup.
    void ClosePopup(LPCTSTR lpszText, BOOL bOK, LPARAM lParam) override;
    // The button forgets its popup and pops out.
    void OnPopupDestroyed() override;
    // The button's window rectangle in its parent's coordinates; the button.
    CWnd* GetParentRect(RECT* pRect) override;
    void GetParentText(CString& strText) override;
    void SetParentText(LPCTSTR lpszText) override;
    // A button that goes away first cuts the link.
    void ForgetButton() { m_pButton = NULL; }

private:
    CQelPMenuButton* m_pButton;  // not owned; NULL once the button is gone
};

class CQelPRibbonButton;

// The back-pointer of a dialog that is the popup of a ribbon button: the
// dialog closes itself through it and reads or writes the button's text.
class CQelPParentRibbonButtonPtr : public CQelPClosePopupDialogImpl {
public:
    explicit CQelPParentRibbonButtonPtr(CQelPRibbonButton* pButton) : m_pButton(pButton) {}
    // The button takes the result (its ClosePopupDlg) and closes the popup.
    void ClosePopup(LPCTSTR lpszText, BOOL bOK, LPARAM lParam) override;
    // The button forgets its popup dialog and redraws.
    void OnPopupDestroyed() override;
    // The window that shows the button, with the button's command part (its
    // whole rectangle when that part is empty) in the window's client
    // coordinates; NULL without that window.
    CWnd* GetParentRect(RECT* pRect) override;
    void GetParentText(CString& strText) override;
    void SetParentText(LPCTSTR lpszText) override;
    // A button that goes away first cuts the link.
    void ForgetButton() { m_pButton = NULL; }

private:
    CQelPRibbonButton* m_pButton;  // not owned; NULL once the button is gone
};

class CQelPDlgImpl {
public:
    // The kinds of replaced controls.
    enum QelPControlClass {
        QelPButton = 0,
        QelPGroup = 1,
        QelPProgressCtrl = 2,
        QelPSliderCtrl = 3,
        QelPEdit = 4,
        QelPComboBox = 5,
        QelPScrollBar = 6,
        QelPSpinButtonCtrl = 7,
        QelPStatic = 8,
    };

    explicit CQelPDlgImpl(CWnd* pOwner);
    virtual ~CQelPDlgImpl();
    CQelPDlgImpl(const CQelPDlgImpl&) = delete;
    CQelPDlgImpl& operator=(const CQelPDlgImpl&) = delete;

    // ---- Child theming (see the .cpp for the class table) ----------------
    void EnableThemedDrawing(BOOL bEnable, BOOL bThemedCaption, const CList<UINT, UINT>* pExcludedIds);
    // A new control object for a kind, NULL when there is no class for it.
    static CWnd* CreateControlObject(QelPControlClass nClass);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // ---- Layout ----------------------------------------------------------
    void EnableLayout(BOOL bEnable, CRuntimeClass* pLayoutClass, BOOL bSizeGrip);
    void AdjustControlsLayout();
    int OnCreate();
    void OnDestroy();

    // ---- Glass and backstage ---------------------------------------------
    BOOL EnableAero(const MARGINS& margins);
    void EnableBackstageMode();
    void OnDwmCompositionChanged();

    // ---- Tooltips and info tips ------------------------------------------
    void UpdateToolTips();
    void UpdateToolTipRect();
    BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    // Registers an info tip for a control id (applied at UpdateToolTips).
    void AddInfoTip(UINT nID, LPCTSTR lpszText, int nVerticalAlign = 0, int nImageIndex = 0, BOOL bIsClickable = FALSE,
                    const POINT* pOffset = NULL);
    CRect GetInfoTipRect(CWnd* pWndCtrl, int nVerticalAlign, CPoint ptOffset) const;
    BOOL HitTestInfoTip(CPoint ptClient, CQelPControlInfoTip& info) const;
    BOOL OnSetCursor();
    BOOL OnInfoTipClick(CPoint ptClient);
    // The strip resource of the info-tip image for the display: 17317 without
    // high-colour effects, below 16 bits per pixel or in high contrast; else
    // by the DPI scale 17315 (32 px), 17314 (24), 17313 (20) or 17312 (16).
    static UINT GetInfoTipImageResId(int* pSize = NULL);

    // ---- Painting steps of the owner's WM_ERASEBKGND ---------------------
    void DrawBackgroundImage(CDC* pDC, CRect rectClient);
    void DrawSizeGrip(CDC* pDC);
    void FillAeroMargins(CDC* pDC);
    void DrawInfoTips(CDC* pDC);

    // ---- Window placement -------------------------------------------------
    BOOL GetPlacementSection(LPCTSTR lpszSection, CString& strSection) const;
    BOOL LoadPlacement(LPCTSTR lpszSection = NULL);
    BOOL SavePlacement(LPCTSTR lpszSection = NULL);
    BOOL SetPlacement(const WINDOWPLACEMENT& wp);

    // ---- Owner-drawn caption and frame -----------------------------------
    void UpdateThemedFrame();
    BOOL IsOwnerDrawnCaption() const;
    void UpdateCaptionButtons();
    void UpdateCaptionButtonsState();
    void TrackCaptionButtons(CPoint ptScreen);
    void RedrawCaptionButton(CQelPFrameCaptionButton* pButton);
    CQelPFrameCaptionButton* FindCaptionButton(UINT nHit) const;
    int GetCaptionHeight() const;
    CRect GetCaptionRect() const;
    void ShowShadow(BOOL bActive);
    void OnActivate(UINT nState, CWnd* pWndOther);
    void OnNcActivate(BOOL& bActive);
    BOOL OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    UINT OnNcHitTest(CPoint ptScreen);
    BOOL OnNcPaint();
    void OnNcMouseMove(UINT nHitTest, CPoint ptScreen);
    void OnLButtonDown(CPoint ptClient);
    void OnLButtonUp(CPoint ptClient);
    void OnMouseMove(CPoint ptClient);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnSysCommand(UINT nID);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    // After a resize: an owner-drawn frame and its region follow the
    // owner's new window size.
    void OnOwnerResized();

    // ---- Popup menus and keys ---------------------------------------------
    void SetActiveMenu(CQelPPopupMenu* pMenu);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    BOOL PreTranslateMessage(MSG* pMsg);
    BOOL CloseMenuAtPoint(CPoint ptScreen);
    BOOL IsMouseOutsideMenu(CPoint ptScreen);
    static LRESULT CALLBACK MenuMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);

    // ---- Members ------------------------------------------------------------
    CWnd* Owner;                          // the window served (not owned)
    BOOL KeepShadow;                      // theming leaves the drop shadow alone
    BOOL ThemedDrawing;                   // children and background through the visual manager
    BOOL ThemedCaption;                   // caption and frame through the visual manager
    CArray<CWnd*, CWnd*> ControlObjects;  // control objects of subclassed children (owned)
    MARGINS AeroMargins;                  // glass margins (left, right, top, bottom)
    BOOL TransparentStatics;              // static texts get the null brush
    CObList CaptionButtons;               // CQelPFrameCaptionButton* of the owner-drawn caption (owned)
    int HotCaptionButton;                 // hit code of the highlighted caption button, 0 none
    int PressedCaptionButton;             // hit code of the pressed caption button, 0 none
    CRect NcPaintRect;                    // limits the next non-client paint to one button
    BOOL InStyleChange;                   // the frame style is being changed
    BOOL HasWindowRegion;                 // the look set a window region
    BOOL HadBorder;                       // WS_BORDER at OnInitDialog
    BOOL HadCaption;                      // WS_CAPTION at OnInitDialog
    BOOL WhiteBackground;                 // backstage mode on a white background
    BOOL DragClientArea;                  // free client area acts as the caption
    CToolTipCtrl* ToolTip;                // the owner's tooltip (through the tooltip manager)
    CList<UINT, UINT> ExcludedIds;        // control ids theming leaves alone
    CStringList ExcludedClasses;          // window classes theming leaves alone
    CMap<UINT, UINT, CQelPControlInfoTip, const CQelPControlInfoTip&> InfoTipsById;  // before the window exists
    CMap<HWND, HWND, CQelPControlInfoTip, const CQelPControlInfoTip&> InfoTips;      // by child window
    HWND LastInfoTip;                    // info tip under the mouse at the last move
    CQelPToolBarImages InfoTipImages;    // the info-tip image strip, loaded on first use
    CQelPControlsLayout* Layout;         // resize layout (owned)
    MINMAXINFO MinMaxInfo;               // its minimum tracking size is set by OnCreate
    CRect SizeGripRect;                  // size grip, client coordinates
    BOOL ShowSizeGrip;                   // draw a size grip while a layout is on
    BOOL BackstageMode;                  // the owner lives in a ribbon backstage view
    BOOL SavePlacementEnabled;           // placement loaded and saved in the registry
    BOOL PlacementRestored;              // the saved placement was applied
    CString PlacementSection;            // registry section; empty: built from the template
    CQelPToolBarImages BackgroundImage;  // image on the background
    int BackgroundImageLocation;         // 0 tiled, 2 top right, 3 bottom left, 4 bottom right, else top left
    CQelPShadowManager* ShadowManager;   // drop shadow of the owner-drawn frame (owned)

protected:
    BOOL IsTopLevelOwner() const;
    BOOL IsExcludedId(UINT nID, const CList<UINT, UINT>* pList) const;
    void RedrawFrame(UINT nExtraFlags);
    // Posts the system command of a released caption button.
    void PostCaptionCommand(UINT nHit);
    // The wheel while a library popup menu is open (the message is taken).
    static void RouteWheelToMenu(CQelPPopupMenu* pMenu, const MSG* pMsg);
    void ReleaseCaptionTracking();
};

// An application's own classes for the kinds of replaced controls.
extern CMap<CQelPDlgImpl::QelPControlClass, CQelPDlgImpl::QelPControlClass, CRuntimeClass*, CRuntimeClass*>
    QelControlClassMap;
// The one owner whose popup menu the thread mouse hook serves, and the hook.
extern HHOOK QelDlgMenuHook;
extern CQelPDlgImpl* QelDlgMenuHookOwner;
