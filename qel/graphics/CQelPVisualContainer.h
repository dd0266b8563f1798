// CQelPVisualContainer: owns an ordered list of visual objects inside a
// rectangle of its owner window; draws them through a graphics manager
// (optionally through a cached image of the static pass), keeps their scale
// and scroll offset, lays out and draws two visual scroll bars when the
// content exceeds the rectangle, routes mouse, wheel, keyboard and tooltip
// requests to the object under the point, exports its picture, and tells the
// window that owns its owner window about zoom through registered messages.
//
// In edit mode (m_bIsEditMode) the container is a small layout editor:
// selection by click, Control-click and rubber band, moving and resizing
// through the objects' sizing handles, arrow-key nudges (Shift resizes),
// Control-drag copies, grid snapping and drawing of new objects that a
// derived container supplies; m_dwEditOptions selects the behaviours (see
// the QelP_EDITOPT_ bits). The five load and save operations are defined in
// the designer layer, over its loader, writer, constructor and collector; the
// container keeps, as text, the described elements it has no object for.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseAccessibleObject.h"
#include "CQelPBaseVisualObject.h"
#include "CQelPBrush.h"
#include "CQelPImage.h"
#include "CQelPVisualScrollBar.h"

class CQelPWndHostVisualObject;

// Edit options (m_dwEditOptions).
#define QelP_EDITOPT_SINGLE_SEL 0x1   // one selected object at a time; no rubber band
#define QelP_EDITOPT_SHOW_GRID  0x2   // draw the grid
#define QelP_EDITOPT_KEYBOARD   0x4   // arrows move the selection, Shift+arrows resize it
#define QelP_EDITOPT_KEEP_KEYS  0x8   // keys are not passed on to the objects
#define QelP_EDITOPT_COPY_DRAG  0x10  // a click keeps a selection; Control-drag copies
#define QelP_EDITOPT_SNAP       0x20  // snap to the grid at the end of a drag (with the grid shown)

class CQelPVisualContainer : public CQelPBaseAccessibleObject {
    DECLARE_DYNCREATE(CQelPVisualContainer)

public:
    CQelPVisualContainer(CWnd* pWndOwner = NULL);
    virtual ~CQelPVisualContainer();

    // Accessibility.
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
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
    CWnd* GetParentWnd() override { return m_pWndOwner; }

    virtual CWnd* SetOwner(CWnd* pWndOwner, BOOL bRedraw = FALSE);
    virtual BOOL OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip);
    virtual void Redraw();
    virtual void RedrawRect(const CQelPRect& rect);
    virtual void OnChangeVisualManager();
    virtual void OnFillBackground(CQelPGraphicsManager* pGM);
    virtual void OnDrawOutline(CQelPGraphicsManager* pGM);
    virtual void OnDrawGrid(CQelPGraphicsManager* pGM);
    virtual BOOL OnMouseDown(int nButton, const CQelPPoint& pt);
    virtual BOOL OnMouseUp(int nButton, const CQelPPoint& pt);
    virtual BOOL OnMouseDblClk(int nButton, const CQelPPoint& pt) { return FALSE; }
    virtual BOOL OnMouseMove(const CQelPPoint& pt);
    virtual void OnMouseLeave();
    virtual BOOL OnSetMouseCursor(const CQelPPoint& pt);
    virtual BOOL OnMouseWheel(const CQelPPoint& pt, short zDelta);
    virtual void OnCancelMode();
    virtual BOOL OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr);
    virtual COLORREF GetColorAt(const CQelPPoint& pt, int nKind);
    virtual BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL OnKeyboardUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL GetGestureConfig(CQelPGestureConfig* pConfig) { return FALSE; }
    virtual BOOL OnGestureZoom(const CQelPPoint& pt, double dblZoomFactor);
    virtual BOOL OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan);
    virtual BOOL OnGestureRotate(const CQelPPoint& pt, double dblAngle);
    virtual BOOL OnGestureTwoFingerTap(const CQelPPoint& pt);
    virtual BOOL OnGesturePressAndTap(const CQelPPoint& pt, long lDelta);
    virtual void ScaleObjects(const CQelPSize& sizeScaleOld);
    virtual void OnAutoRepeat(int nID, const CQelPPoint& pt);
    virtual void OnScroll(CQelPVisualScrollBar* pScrollBar, double dblDelta);
    virtual void GetNonClientMargins(CQelPRect& rectMargins);
    virtual void OnDrawNonClient(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual BOOL OnNcMouseDown(int nButton, const CQelPPoint& pt);
    virtual void OnNcMouseUp(int nButton, const CQelPPoint& pt);
    virtual void OnAfterCreateWindow() {}
    virtual void OnBeforeDestroyWindow() {}
    virtual void SetDisplayOption(int nOption);
    virtual void OnHostedControlNotify(UINT nID) {}
    // Creates the child window of a hosted-window object; the base container
    // creates none.
    virtual BOOL OnCreateHostedWindow(CQelPWndHostVisualObject* pHost, CWnd* pWnd, const CRect& rect, UINT nID,
                                      CWnd* pWndParent) {
        return FALSE;
    }
    virtual void RemoveAll();
    virtual void ClearSelection(BOOL bRedraw = FALSE);
    // The object drawn in add-new-object mode; the base container has none.
    virtual CQelPBaseVisualObject* CreateNewObject(const CQelPPoint& pt) { return NULL; }
    virtual BOOL CanAddNewObject(CQelPBaseVisualObject* pObject, const CQelPRect& rect) { return TRUE; }
    virtual void DrawObjects(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags,
                             const CQelPPoint& ptOffset);
    virtual void DrawTrackers(CQelPGraphicsManager* pGM);
    virtual void DrawSelectionBand(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void NotifySelChanged();
    virtual void NotifyObjectMove(BOOL bAfter, BOOL bChanged);
    virtual void OnContentChanged();
    virtual void AdjustLayout(BOOL bRedraw = TRUE);
    // Designer descriptions (defined with the designer layer): a load that
    // fails leaves the container unchanged; one that succeeds replaces its
    // objects with those of the description.
    virtual BOOL LoadFromResource(LPCTSTR lpszResourceName);
    virtual BOOL LoadFromResource(UINT uiResID);
    virtual BOOL LoadFromFile(LPCTSTR lpszPath);
    virtual BOOL LoadFromBuffer(LPCTSTR lpszText);
    virtual BOOL SaveToFile(LPCTSTR lpszPath);
    virtual void MoveTrackedObjects(const CQelPPoint& pt);
    virtual BOOL RemoveFromSelection(CQelPBaseVisualObject* pObject);
    virtual void ApplyScaleToObject(CQelPBaseVisualObject* pObject);
    virtual BOOL CopyObject(CQelPBaseVisualObject* pSource, const CQelPRect& rect);
    // Called for every object the container takes in, after its own handling.
    virtual void OnAddObject(CQelPBaseVisualObject* pObject) {}

    BOOL Add(CQelPBaseVisualObject* pObject, BOOL bAutoDestroy = TRUE) { return InsertAt(pObject, -1, bAutoDestroy); }
    BOOL InsertAt(CQelPBaseVisualObject* pObject, int nIndex, BOOL bAutoDestroy = TRUE);
    CQelPBaseVisualObject* FindElementById(int nID) const;
    int IndexOf(const CQelPBaseVisualObject* pObject) const;
    int GetCount() const { return (int)m_arObjects.GetSize(); }
    CQelPBaseVisualObject* GetAt(int nIndex) const;
    CQelPBaseVisualObject* GetObjectAtPoint(const CQelPPoint& pt) const;
    CQelPRect GetObjectsBounds(BOOL bVisibleOnly) const;
    BOOL IsDirty() const;
    void SetDirty(BOOL bSet = TRUE);
    void SetTwoPassDraw(BOOL b);
    BOOL IsTwoPassDraw() const { return m_bTwoPassDraw; }
    void EnableScrollBars(BOOL bEnable = TRUE, const CQelPVisualScrollBarColorTheme* pTheme = NULL, int nStyle = 0);
    BOOL HasScrollBars() const { return m_bScrollBars; }
    void SetFillBrush(const CQelPBrush& br) { m_brFill = br; }
    void SetOutlineBrush(const CQelPBrush& br) { m_brOutline = br; }
    const CQelPBrush& GetFillBrush() const { return m_brFill; }
    const CQelPBrush& GetOutlineBrush() const { return m_brOutline; }
    void SetRect(const CQelPRect& rect, BOOL bMoveObjects = TRUE, BOOL bRedraw = FALSE);
    const CQelPRect& GetRect() const { return m_rect; }
    void SetScale(const CQelPSize& sizeScale);
    const CQelPSize& GetScale() const { return m_sizeScaleRatio; }
    void SetAutoRepeat(const CQelPRect& rect, int nID) {
        m_rectAutoRepeat = rect;
        m_nAutoRepeatID = nID;
    }
    int GetAutoRepeatID() const;
    CQelPRect GetAutoRepeatRect() const;
    void EnableCacheImage(BOOL b) {
        m_bCacheImage = b;
        m_imageCache.Destroy();
    }
    BOOL IsCacheImage() const { return m_bCacheImage; }
    const CQelPImage& GetCacheImage() const { return m_imageCache; }
    void SetEditMode(BOOL b) { m_bIsEditMode = b; }
    BOOL IsEditMode() const { return m_bIsEditMode; }
    void SetHosted(BOOL b) { m_bIsHosted = b; }
    BOOL IsHosted() const { return m_bIsHosted; }
    void EnableZoomByControlWheel(BOOL b = TRUE) { m_bZoomByControlWheel = b; }
    void SetScaleLimits(double dblMin, double dblMax) {
        m_dblMinScale = dblMin;
        m_dblMaxScale = dblMax;
    }
    CWnd* GetOwner() const { return m_pWndOwner; }
    const CQelPPoint& GetScrollOffset() const { return m_ptScrollOffset; }
    const CQelPSize& GetContentSize() const { return m_sizeContent; }
    CQelPVisualScrollBar& GetVertScrollBar() { return m_scrollVert; }
    CQelPVisualScrollBar& GetHorzScrollBar() { return m_scrollHorz; }
    const CQelPRect& GetScrollCornerRect() const { return m_rectScrollCorner; }
    BOOL IsDrawDecorations() const { return m_bDrawDecorations; }

    // Selection: with bAddToSelection a selected object is deselected and an
    // unselected one added; without it an unselected object replaces the
    // selection.
    void Select(CQelPBaseVisualObject* pObject, BOOL bAddToSelection = FALSE);
    CQelPBaseVisualObject* GetSelected(int nIndex = 0) const;
    int GetSelectedCount() const { return (int)m_lstSelected.GetCount(); }
    // Snaps the rectangle (in place) to the grid for the running track mode;
    // TRUE when it changed.
    BOOL SnapToGrid(CQelPRect& rect) const;
    void SetEditOptions(DWORD dw) { m_dwEditOptions = dw; }
    DWORD GetEditOptions() const { return m_dwEditOptions; }
    void SetGrid(const CQelPSize& size, BOOL bDots = FALSE) {
        m_sizeGrid = size;
        m_bGridDots = bDots;
    }
    // Arms add-new-object mode: the next drag draws an object of CreateNewObject.
    void SetAddNewObjectMode(BOOL b = TRUE) { m_bAddNewObjectMode = b; }
    BOOL IsAddNewObjectMode() const { return m_bAddNewObjectMode; }
    BOOL IsDragging() const { return m_ptDragStart != CQelPPoint(-1, -1, 0); }
    int GetTrackMode() const { return m_nTrackMode; }

    // The key-state query of edit mode (GetAsyncKeyState); tests replace it.
    static SHORT(WINAPI* s_pfnGetAsyncKeyState)(int nVirtKey);
    static BOOL IsKeyDown(int nVirtKey) { return (s_pfnGetAsyncKeyState(nVirtKey) & 0x8000) != 0; }

    // Export (caller owns the returned bitmap).
    HBITMAP ExportToBitmap(CQelPGraphicsManager* pGM, BOOL bWholeContent = FALSE);
    // A picture on the clipboard (CF_BITMAP) and in a file (PNG for the
    // extension ".png" in any case, else BMP); both delete the bitmap.
    static BOOL CopyBitmapToClipboard(HBITMAP hbmp);
    static BOOL SaveBitmapToFile(HBITMAP hbmp, LPCTSTR lpszPath);
    BOOL CopyToClipboard(CQelPGraphicsManager* pGM, BOOL bWholeContent = FALSE);
    BOOL ExportToFile(LPCTSTR lpszPath, CQelPGraphicsManager* pGM, BOOL bWholeContent = FALSE);

    // The repaint of an owner that is a layered visual control; FALSE when the
    // owner is not one (the caller then repaints the window itself).
    static BOOL RedrawLayeredOwner(CWnd* pWndOwner);

    // Elements of a loaded description that the library makes no object of
    // (charts, custom diagram items the container does not make): each kept
    // as its element's text with its index in the
    // description's element list, so that a save writes it back in place.
    // RemoveAll and a new load drop them.
    void KeepDescription(int nIndex, const CString& strElementTag);
    int GetKeptDescriptionCount() const { return (int)m_arKeptDescriptions.GetSize(); }
    // The element text of a kept description and its index in the list.
    const CString& GetKeptDescription(int i, int& nIndex) const;

protected:
    // The window that receives the container's notifications: the owner
    // window's owner, else its parent.
    CWnd* GetNotifyTarget() const;
    // Clears the object's container pointer (an object taken out without
    // being deleted).
    static void DetachObject(CQelPBaseVisualObject* pObject) { pObject->m_pContainer = NULL; }
    void UpdateOwnerWindow();
    // The edit-mode parts of the mouse handlers (after the routing to the
    // objects and scroll bars).
    BOOL OnEditMouseDown(int nButton, const CQelPPoint& pt, CQelPBaseVisualObject* pHit);
    void OnEditMouseMove(const CQelPPoint& pt);
    void OnEditMouseUp(const CQelPPoint& pt);
    BOOL IsWithinDragThreshold(const CQelPPoint& pt) const;
    void SendNotify(UINT uiMsg, WPARAM wParam);

    CWnd* m_pWndOwner;
    CQelPRect m_rect;
    BOOL m_bScrollBars;
    BOOL m_bIsEditMode;
    BOOL m_bTwoPassDraw;
    DWORD m_dwEditOptions;
    BOOL m_bCacheImage;
    CQelPImage m_imageCache;
    CQelPSize m_sizeScaleRatio;
    CQelPBrush m_brOutline;
    CQelPBrush m_brFill;
    CArray<CQelPBaseVisualObject*, CQelPBaseVisualObject*> m_arObjects;
    struct KeptDescription {
        int nIndex;      // place in the description's element list
        CString strTag;  // the element's text
    };
    CArray<KeptDescription, const KeptDescription&> m_arKeptDescriptions;
    CList<CQelPBaseVisualObject*, CQelPBaseVisualObject*> m_lstSelected;
    CQelPPoint m_ptDragStart;
    CQelPPoint m_ptDragCurrent;
    CQelPPoint m_ptMouseDown;
    CQelPSize m_sizeDragThreshold;
    CQelPBaseVisualObject* m_pNewObject;
    BOOL m_bAddNewObjectMode;
    CQelPBrush m_brBandFill;
    CQelPBrush m_brBandOutline;
    CQelPBrush m_brGridLines;
    CQelPBrush m_brGridDots;
    CQelPSize m_sizeGrid;
    BOOL m_bGridDots;
    int m_nTrackMode;
    CQelPVisualScrollBar m_scrollVert;
    CQelPVisualScrollBar m_scrollHorz;
    CQelPRect m_rectScrollCorner;
    BOOL m_bDrawDecorations;
    BOOL m_bIsHosted;
    CQelPPoint m_ptScrollOffset;
    CQelPSize m_sizeContent;
    int m_nAutoRepeatID;
    CQelPRect m_rectAutoRepeat;
    BOOL m_bZoomByControlWheel;
    double m_dblMinScale;
    double m_dblMaxScale;
    // Set while ExportToBitmap draws: redraw requests of the layout then wait
    // for the export's own final Redraw (the window must not paint through the
    // manager mid-export).
    BOOL m_bExporting;
};
