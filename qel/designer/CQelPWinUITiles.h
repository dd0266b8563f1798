// CQelPWinUITiles: a start-screen surface inside a visual container or a
// visual control: a caption bar along the top (caption text, right-aligned
// caption buttons and, while a view is open, a back button on the left),
// tiles of three sizes in groups, one caption per group, a visual scroll bar,
// and views: child windows that take the place of the tiles when an element
// with a view class is clicked.
//
// Layout (CQelPWinUITilesLayout.cpp) runs lazily on the next drawing after a
// change and starts the scroll position from 0. The horizontal layout fills
// column blocks two cells wide (square tiles take the left and then the
// right cell of a row, wide and large tiles a whole row), each group starting
// a new block; when the view holds less than two rows every tile follows the
// previous one in a single row. The vertical layout fills rows across the
// view, groups one below the other.
//
// Input: mouse (hot, pressed and clicked elements, dragging tiles when
// enabled), wheel, pan gestures, auto-repeat of the scroll buttons, and keys:
// Tab walks tiles, clickable group captions and caption buttons; Home, End
// and the arrows move between tiles; Enter and Space click. Notifications go
// to the window that the host notifies (its owner, else its parent), with the
// surface's id in wParam: clicks are posted (lParam the element, which the
// owner must not delete while its handler can still run), view creation and
// closing are sent.
//
// Accessibility: child 1 is the open view window, then the navigation list
// built by the layout (tiles, group captions, caption buttons, each from the
// last to the first). A focus change raises EVENT_OBJECT_FOCUS through the
// display record's event entry.
//
// SaveState and LoadState (CQelPWinUITilesState.cpp) keep the arrangement in
// the registry as the designer description of the surface.
//
// CQelPWinUITilesCtrl: a visual control that hosts one surface and answers
// WM_GETDLGCODE with its dialog-code field (set to DLGC_WANTALLKEYS when a
// caption button is added, so that Tab and the arrows reach the surface).
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPBaseVisualObject.h"
#include "CQelPStrokeStyle.h"
#include "CQelPVisualScrollBar.h"
#include "CQelPWinUITile.h"

// The caption's right limit that means "none" (m_dblCaptionRight).
inline constexpr double QelTilesNoCaptionRightLimit = -2147483648.0;

class CQelPWinUITiles : public CQelPBaseVisualObject {
    DECLARE_DYNAMIC(CQelPWinUITiles)

public:
    // The seven text formats (GetTextFormat).
    enum TextFormat {
        FormatCaption,
        FormatGroupCaption,
        FormatCaptionButton,
        FormatTileHeader,
        FormatTileName,
        FormatBadge,
        FormatTileText,
        FormatCount
    };

    CQelPWinUITiles(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPWinUITiles();

    // ---- accessibility -----------------------------------------------------------
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;

    // ---- visual object -------------------------------------------------------------
    void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    BOOL OnMouseDown(int nButton, const CQelPPoint& pt) override;
    void OnMouseUp(int nButton, const CQelPPoint& pt) override;
    void OnMouseMove(const CQelPPoint& pt) override;
    void OnMouseLeave() override;
    BOOL OnMouseWheel(const CQelPPoint& pt, short zDelta) override;
    BOOL OnSetMouseCursor(const CQelPPoint& pt) override;
    void OnCancelMode() override;
    BOOL OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) override;
    BOOL GetGestureConfig(CQelPGestureConfig* pConfig) override;
    BOOL OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan) override;
    BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    // The repeat of a pressed scroll button: one step, forward on the
    // forward button.
    void OnAutoRepeat(int nID, const CQelPPoint& pt) override;
    void OnScroll(CQelPVisualScrollBar* pScrollBar, double dblDelta) override;
    void OnChangeVisualManager() override;
    // The container routes every mouse message here while a tile is dragged
    // or the scroll bar's thumb is tracked.
    BOOL IsCaptured() const override;

    // ---- the surface's own operations ------------------------------------------------
    virtual void CloseView();
    // FALSE when no state was found, read and applied.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1);
    // TRUE when the arrangement was stored, FALSE when it could not be.
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1);
    virtual void OnDrawGroup(CQelPGraphicsManager* pGM, const CQelPRect& rect, CQelPWinUITilesGroupCaption* pCaption);
    virtual void OnDrawCaption(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void OnDrawGroupCaption(CQelPGraphicsManager* pGM, CQelPWinUITilesGroupCaption* pCaption, BOOL bHot,
                                    BOOL bPressed);
    virtual void OnDrawCaptionButton(CQelPGraphicsManager* pGM, CQelPWinUITilesCaptionButton* pButton, BOOL bHot,
                                     BOOL bPressed);
    virtual void OnDrawBackground(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual double GetCaptionHeight(CQelPGraphicsManager* pGM);
    // TRUE when the object was a tile, group caption or caption button.
    virtual BOOL OnClickObject(CQelPWinUIBaseObject* pObject);
    virtual void OnClickTile(CQelPWinUITile* pTile);
    virtual void OnClickGroupCaption(CQelPWinUITilesGroupCaption* pCaption);
    virtual void OnClickCaptionButton(CQelPWinUITilesCaptionButton* pButton);
    virtual CQelPSize GetGroupCaptionSize(CQelPGraphicsManager* pGM, int nGroup);
    virtual CQelPWinUITilesGroupCaption* CreateGroupCaption(int nGroup);
    virtual void OpenView(CQelPWinUIBaseObject* pObject);
    // The hook for views of window classes other than the visual controls;
    // nothing here (FALSE).
    virtual BOOL CreateCustomView(CWnd* pWnd, CQelPWinUIBaseObject* pObject) { return FALSE; }
    virtual void NotifyAccessibleFocus(CQelPWinUIBaseObject* pObject);
    // Places every element; runs from OnDraw while the object is marked.
    virtual void RecalcLayout(CQelPGraphicsManager* pGM);

    // ---- elements ---------------------------------------------------------------------
    // The surface owns each element from here on.
    void AddTile(CQelPWinUITile* pTile, int nGroup = 0);
    void AddCaptionButton(CQelPWinUITilesCaptionButton* pButton);
    // NULL text removes the group's caption (result NULL); otherwise the
    // caption is made or updated and returned.
    CQelPWinUITilesGroupCaption* SetGroupCaption(int nGroup, LPCTSTR lpszText, const CQelPColor& clrText = CQelPColor(),
                                                 BOOL bClickable = FALSE, const CQelPBrush& brFill = CQelPBrush(),
                                                 const CQelPBrush& brOutline = CQelPBrush());
    // Adds a group caption made elsewhere (of a class of the application's);
    // it replaces the group's caption, which is deleted.
    void AddGroupCaption(CQelPWinUITilesGroupCaption* pCaption);
    // The back button at the head of the caption buttons (pClass a navigation
    // button class, NULL for the standard one), or none.
    void ShowNavigationButton(BOOL bShow, CRuntimeClass* pClass = NULL);
    BOOL IsNavigationButtonShown() const { return m_bBackButton; }
    void RemoveAll();

    int GetTileCount() const { return (int)m_lstTiles.GetCount(); }
    // Insertion order; NULL out of range.
    CQelPWinUITile* GetTile(int nIndex) const;
    // Display order; NULL out of range.
    CQelPWinUITile* GetDisplayedTile(int nIndex) const;
    int GetGroupCaptionCount() const { return (int)m_lstGroupCaptions.GetCount(); }
    CQelPWinUITilesGroupCaption* GetGroupCaption(int nIndex) const;
    int GetCaptionButtonCount() const { return (int)m_lstCaptionButtons.GetCount(); }
    CQelPWinUITilesCaptionButton* GetCaptionButton(int nIndex) const;
    CQelPWinUITilesGroupCaption* FindGroupCaption(int nGroup) const;

    // ---- settings -------------------------------------------------------------------
    void SetCaption(const CString& strCaption, double dblExtraHeight = 0.0);
    // The caption shown (a view's title while a view is open) and the
    // surface's own caption, shown again when the view closes.
    const CString& GetCaption() const { return m_strCaption; }
    const CString& GetSavedCaption() const { return m_strSavedCaption; }
    double GetCaptionExtraHeight() const { return m_dblCaptionExtraHeight; }
    void SetCaptionTextColor(const CQelPColor& clr, BOOL bRedraw = TRUE);
    const CQelPBrush& GetCaptionTextBrush() const { return m_brCaptionText; }
    // The focus brush follows the background (a complementary hue).
    void SetFillBrush(const CQelPBrush& br, BOOL bRedraw = TRUE);
    const CQelPBrush& GetFillBrush() const { return m_brFill; }
    void SetOutlineBrush(const CQelPBrush& br) { m_brOutline = br; }
    const CQelPBrush& GetOutlineBrush() const { return m_brOutline; }
    const CQelPBrush& GetFocusBrush() const { return m_brFocus; }
    const CQelPStrokeStyle& GetFocusStrokeStyle() const { return m_strokeFocus; }
    void SetHorzLayout(BOOL bHorz);
    BOOL IsHorzLayout() const { return m_bHorzLayout; }
    void SetRoundedShapes(BOOL b) { m_bRoundedShapes = b; }
    BOOL IsRoundedShapes() const { return m_bRoundedShapes; }
    void SetScaleImages(BOOL b) { m_bScaleImages = b; }
    BOOL IsScaleImages() const { return m_bScaleImages; }
    void SetUseVisualManagerColors(BOOL b) { m_bUseVMColors = b; }
    BOOL IsUseVisualManagerColors() const { return m_bUseVMColors; }
    void SetHorzMargin(double d);
    void SetVertMargin(double d);
    double GetHorzMargin() const { return m_dblMarginHorz; }
    double GetVertMargin() const { return m_dblMarginVert; }
    double GetHorzMarginUnscaled() const { return m_dblMarginHorzUnscaled; }
    double GetVertMarginUnscaled() const { return m_dblMarginVertUnscaled; }
    double GetCornerRadius() const { return m_dblCornerRadius; }
    void SetSquareSize(const CQelPSize& size);
    CQelPSize GetSquareSize() const { return CQelPSize(m_dblSquareWidth, m_dblSquareHeight); }
    CQelPSize GetSquareSizeUnscaled() const { return CQelPSize(m_dblSquareWidthUnscaled, m_dblSquareHeightUnscaled); }
    void SetCustomBadgeImages(const CQelPImage& image) { m_imageCustomBadges = image; }
    CQelPImage& GetCustomBadgeImages() { return m_imageCustomBadges; }
    CQelPImage& GetBadgeGlyphs() { return m_imageBadgeGlyphs; }
    CQelPImage& GetBackButtonImage() { return m_imageBackButton; }
    void EnableTilesDragAndDrop(BOOL b = TRUE) { m_bDragEnabled = b; }
    BOOL IsTilesDragAndDropEnabled() const { return m_bDragEnabled; }
    const CQelPTextFormat& GetTextFormat(TextFormat nFormat) const { return m_arFormats[nFormat]; }
    CQelPTextFormat& GetTextFormat(TextFormat nFormat) { return m_arFormats[nFormat]; }

    const CQelPBrush& GetDefaultTileBrush() const { return m_brTile; }
    void SetDefaultTileBrush(const CQelPBrush& br) { m_brTile = br; }
    const CQelPBrush& GetDefaultHotTileBrush() const { return m_brTileHot; }
    void SetDefaultHotTileBrush(const CQelPBrush& br) { m_brTileHot = br; }
    const CQelPColor& GetTileBorderColor() const { return m_clrTileBorder; }
    void SetTileBorderColor(const CQelPColor& clr) { m_clrTileBorder = clr; }
    const CQelPColor& GetHotTileBorderColor() const { return m_clrTileBorderHot; }
    void SetHotTileBorderColor(const CQelPColor& clr) { m_clrTileBorderHot = clr; }
    const CQelPColor& GetFocusedTileBorderColor() const { return m_clrTileBorderFocused; }
    void SetFocusedTileBorderColor(const CQelPColor& clr) { m_clrTileBorderFocused = clr; }
    const CQelPColor& GetTileTextColor() const { return m_clrTileText; }
    void SetTileTextColor(const CQelPColor& clr) { m_clrTileText = clr; }

    // ---- state ---------------------------------------------------------------------------
    CQelPWinUIBaseObject* GetHotObject() const { return m_pHot; }
    CQelPWinUIBaseObject* GetPressedObject() const { return m_pPressed; }
    CQelPWinUIBaseObject* GetFocusedObject() const { return m_pFocused; }
    CQelPWinUIBaseObject* GetViewOwner() const { return m_pViewOwner; }
    CWnd* GetViewWindow() const { return m_pViewWnd; }
    const CQelPRect& GetViewRect() const { return m_rectView; }
    const CQelPRect& GetCaptionRect() const { return m_rectCaption; }
    double GetCaptionLeftLimit() const { return m_dblCaptionLeft; }
    double GetCaptionRightLimit() const { return m_dblCaptionRight; }
    double GetContentExtent() const { return m_dblExtent; }
    CQelPVisualScrollBar& GetScrollBar() { return m_scrollBar; }
    const CQelPPoint& GetDragPosition() const { return m_ptDrag; }
    BOOL IsDraggedOut() const { return m_bDraggedOut; }

    // ---- queries and helpers ----------------------------------------------------------------
    // The element under the point: none over the scroll bar, a caption
    // button, none elsewhere in the caption bar, a clickable group caption,
    // else the first visible tile holding the point.
    CQelPWinUIBaseObject* HitTestElement(const CQelPPoint& pt) const;
    CQelPWinUITile* HitTestTile(const CQelPPoint& pt) const;
    CQelPWinUITile* GetFirstVisibleTile() const;
    CQelPWinUITile* GetLastVisibleTile() const;
    BOOL IsDragging() const;
    BOOL IsFullyVisible(const CQelPWinUIBaseObject* pObject) const;
    void EnsureVisible(CQelPWinUIBaseObject* pObject);
    void SetFocusedObject(CQelPWinUIBaseObject* pObject);
    void RedrawObject(const CQelPWinUIBaseObject* pObject);
    // 1-based accessible index (0 for none); the reverse (NULL out of range).
    int GetAccChildIndex(const CQelPWinUIBaseObject* pObject) const;
    CQelPWinUIBaseObject* GetAccChild(int nIndex) const;
    int GetNavigationCount() const { return (int)m_lstNavigation.GetCount(); }

    // The key-state query of Tab (GetAsyncKeyState); tests replace it.
    static SHORT(WINAPI* s_pfnGetAsyncKeyState)(int nVirtKey);

protected:
    // ---- layout and scrolling (CQelPWinUITilesLayout.cpp) ---------------------------
    void LayoutCaptionBar(CQelPGraphicsManager* pGM, double dblCaptionHeight);
    void LayoutTiles(CQelPGraphicsManager* pGM);
    void BuildNavigationList();
    void RecalcScrollBar(CQelPGraphicsManager* pGM);
    // Display order: before the first tile of a greater group or importance.
    void InsertDisplayed(CQelPWinUITile* pTile);
    // ---- keys (CQelPWinUITilesLayout.cpp) ------------------------------------------------
    CQelPWinUIBaseObject* GetTabTarget();
    CQelPWinUIBaseObject* GetArrowTarget(UINT nChar);
    CQelPWinUITile* GetFirstVisibleTileInGroup(int nGroup) const;
    // ---- dragging (CQelPWinUITilesLayout.cpp) --------------------------------------------
    void StartDrag(CQelPWinUITile* pTile, const CQelPPoint& pt);
    void MoveDrag(const CQelPPoint& pt);
    void EndDrag(BOOL bDrop);
    CQelPRect GetDragRect() const;
    void RepaintDragArea(const CQelPRect& rect);

    // ---- helpers ---------------------------------------------------------------------------
    void PostNotify(UINT uiMessage, LPARAM lParam);
    LRESULT SendNotify(UINT uiMessage, LPARAM lParam);
    HWND GetNotifyTarget() const;
    void DestroyViewWindow(BOOL bDestroyWindow);
    void RepaintHotAndPressed(CQelPWinUIBaseObject* pHot, CQelPWinUIBaseObject* pPressed);
    BOOL IsOwned(const CQelPWinUIBaseObject* pObject) const;
    void ForgetObject(const CQelPWinUIBaseObject* pObject);
    CQelPWinUIBaseObject* GetAccElement(const VARIANT& varChild, BOOL& bView) const;
    HRESULT AnswerLong(const VARIANT& varChild, VARIANT* pvar, long lSelf,
                       long (CQelPWinUIBaseObject::*pfn)() const) const;
    static BOOL IsPopupMenuShown();
    static BOOL IsShiftDown() { return (s_pfnGetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }

    BOOL m_bHorzLayout;                                    // groups left to right, horizontal scrolling
    BOOL m_bRoundedShapes;                                 // rounded tiles and group backgrounds
    BOOL m_bScaleImages;                                   // images grow with the DPI scale
    BOOL m_bUseVMColors;                                   // OnChangeVisualManager takes the look's colours
    CList<CQelPWinUITile*, CQelPWinUITile*> m_lstTiles;    // insertion order (display order after a save); owned
    CList<CQelPWinUITile*, CQelPWinUITile*> m_lstDisplay;  // drawing and layout order
    CQelPWinUIBaseObject* m_pHot;                          // element under the mouse
    CQelPWinUIBaseObject* m_pPressed;                      // element pressed, also the tile dragged
    CQelPWinUIBaseObject* m_pFocused;                      // keyboard focus
    CQelPWinUIBaseObject* m_pViewOwner;                    // element whose view is open
    BOOL m_bViewOwnerWasFocused;                           // it had the focus when the view opened
    CQelPPoint m_ptDrag;                                   // left-top of the dragged tile, (-1, -1, 0): no drag
    CQelPPoint m_ptGrabOffset;                             // pointer minus tile left-top at button-down
    BOOL m_bDragEnabled;
    BOOL m_bDraggedOut;  // the pointer left the dragged tile's cell
    CList<CQelPWinUITilesGroupCaption*, CQelPWinUITilesGroupCaption*> m_lstGroupCaptions;  // owned
    CList<CQelPWinUITilesCaptionButton*, CQelPWinUITilesCaptionButton*>
        m_lstCaptionButtons;                                              // owned, back button first
    CList<CQelPWinUIBaseObject*, CQelPWinUIBaseObject*> m_lstNavigation;  // accessible children after the view
    BOOL m_bBackButton;
    double m_dblMarginHorz, m_dblMarginHorzUnscaled;
    double m_dblMarginVert, m_dblMarginVertUnscaled;
    double m_dblCornerRadius, m_dblCornerRadiusUnscaled;
    double m_dblSquareWidth, m_dblSquareWidthUnscaled;
    double m_dblSquareHeight, m_dblSquareHeightUnscaled;
    CQelPRect m_rectView;     // area for tiles and views
    CQelPRect m_rectCaption;  // the caption bar
    double m_dblCaptionExtraHeight;
    double m_dblCaptionRight;  // right end of the caption text, -2147483648.0: none
    double m_dblCaptionLeft;   // left start of the caption text, 0: none
    CString m_strCaption;
    CQelPBrush m_brFill;     // the whole object
    CQelPBrush m_brOutline;  // frame of OnDrawBackground
    CQelPBrush m_brFocus;    // dashed focus rectangles
    CQelPStrokeStyle m_strokeFocus;
    CQelPBrush m_brCaptionText;  // also the default text colour of captions and buttons
    CQelPBrush m_brTile;         // default tile fill
    CQelPBrush m_brTileHot;      // default fill of a hot or focused tile
    CQelPColor m_clrTileBorder;
    CQelPColor m_clrTileBorderHot;
    CQelPColor m_clrTileBorderFocused;
    CQelPColor m_clrTileText;
    CQelPTextFormat m_arFormats[FormatCount];
    double m_dblExtent;  // farthest cell edge along the scroll axis
    CQelPVisualScrollBar m_scrollBar;
    CQelPImage m_imageBadgeGlyphs;   // 15-pixel glyph strip
    CQelPImage m_imageCustomBadges;  // 15-pixel custom strip
    CQelPImage m_imageBackButton;    // 32 x 32 cells, the second drawn
    CWnd* m_pViewWnd;                // the open view, owned
    CString m_strSavedCaption;       // caption to restore when a view closes
};

class CQelPWinUITilesCtrl : public CQelPBaseVisualCtrl {
    DECLARE_DYNCREATE(CQelPWinUITilesCtrl)

public:
    CQelPWinUITilesCtrl();
    virtual ~CQelPWinUITilesCtrl();

    // The hosted surface (created with the control object).
    CQelPWinUITiles* GetTiles() const { return m_pTiles; }

    CWnd* BindVisualObject() override;
    void OnAfterCreateWindow() override {}
    void OnBeforeDestroyWindow() override;
    void OnEnableWindow(BOOL bEnable) override {}
    CQelPRect GetRect() override { return m_pTiles->GetRect(); }
    void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) override { m_pTiles->SetRect(rect, bRedraw); }
    BOOL IsDirty() override { return m_pTiles->IsDirty(); }
    void SetDirty(BOOL bSet = TRUE) override { m_pTiles->SetDirty(bSet, FALSE); }
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip) override { m_pTiles->OnDraw(pGM, rectClip, 3); }
    // The surface as the control shows it, on the clipboard or in a PNG or
    // BMP file (by the extension).
    BOOL CopyToClipboard() override;
    BOOL ExportToFile(LPCTSTR lpszPath) override;
    BOOL OnMouseDown(int nButton, const CQelPPoint& pt) override { return m_pTiles->OnMouseDown(nButton, pt); }
    void OnMouseUp(int nButton, const CQelPPoint& pt) override { m_pTiles->OnMouseUp(nButton, pt); }
    BOOL OnMouseDblClk(int nButton, const CQelPPoint& pt) override { return m_pTiles->OnMouseDblClk(nButton, pt); }
    void OnMouseMove(const CQelPPoint& pt) override { m_pTiles->OnMouseMove(pt); }
    void OnMouseLeave() override { m_pTiles->OnMouseLeave(); }
    BOOL OnMouseWheel(const CQelPPoint& pt, short zDelta) override { return m_pTiles->OnMouseWheel(pt, zDelta); }
    void OnCancelMode() override { m_pTiles->OnCancelMode(); }
    BOOL OnSetMouseCursor(const CQelPPoint& pt) override { return m_pTiles->OnSetMouseCursor(pt); }
    int GetAutoRepeatID() override { return m_pTiles->GetAutoRepeatID(); }
    CQelPRect GetAutoRepeatRect() override { return m_pTiles->GetAutoRepeatRect(); }
    void OnAutoRepeat(int nID, const CQelPPoint& pt) override { m_pTiles->OnAutoRepeat(nID, pt); }
    BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        return m_pTiles->OnKeyboardDown(nChar, nRepCnt, nFlags);
    }
    BOOL OnKeyboardUp(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        return m_pTiles->OnKeyboardUp(nChar, nRepCnt, nFlags);
    }
    using CQelPBaseVisualCtrl::OnGesturePan;
    using CQelPBaseVisualCtrl::OnGesturePressAndTap;
    using CQelPBaseVisualCtrl::OnGestureRotate;
    using CQelPBaseVisualCtrl::OnGestureTwoFingerTap;
    using CQelPBaseVisualCtrl::OnGestureZoom;
    BOOL OnGestureZoom(const CQelPPoint& pt, double dblZoomFactor) override {
        return m_pTiles->OnGestureZoom(pt, dblZoomFactor);
    }
    BOOL OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan) override {
        return m_pTiles->OnGesturePan(ptFrom, ptTo, sizeOverPan);
    }
    BOOL OnGestureRotate(const CQelPPoint& pt, double dblAngle) override {
        return m_pTiles->OnGestureRotate(pt, dblAngle);
    }
    BOOL OnGestureTwoFingerTap(const CQelPPoint& pt) override { return m_pTiles->OnGestureTwoFingerTap(pt); }
    BOOL OnGesturePressAndTap(const CQelPPoint& pt, long lDelta) override {
        return m_pTiles->OnGesturePressAndTap(pt, lDelta);
    }
    BOOL GetGestureConfig(CQelPGestureConfig* pConfig) override { return m_pTiles->GetGestureConfig(pConfig); }
    BOOL OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) override {
        return m_pTiles->OnGetToolTip(pt, strToolTip, strDescr);
    }
    CObject* GetVisualObject() override { return m_pTiles; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CQelPWinUITiles* m_pTiles;  // owned
};
