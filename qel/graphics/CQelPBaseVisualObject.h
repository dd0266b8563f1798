// CQelPBaseVisualObject: the common base of every windowless drawable element
// (gauges, indicators, chart and diagram items, hosted windows). It holds the
// element's rectangle, identity, owner window and container, its dirty and
// selection state, its data objects, the container's scale ratio, the scroll
// and draw offsets and, in edit mode, the sizing handles. Drawing is abstract
// (OnDraw on a graphics manager); the object never paints by itself but asks
// its owner window to repaint.
//
// CQelPVisualDataObject: the value holder of a visual object; its animation
// base moves the value and redraws the owner on every step.
//
// It carries the object model, rectangles and scale, values and their
// animation, the enabled state, redraw requests, and for the container's
// edit mode the selection, hit testing with sizing handles and the tracker
// drawing; the accessible answers and the gesture hooks (whose base versions
// take no gesture).
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPAnimationManager.h"
#include "CQelPBaseAccessibleObject.h"
#include "CQelPBrush.h"
#include "CQelPGestureConfig.h"
#include "CQelPGraphicsManager.h"
#include "CQelPPoint.h"
#include "CQelPRect.h"
#include "CQelPSize.h"
#include "QelNoColor.h"

class CQelPVisualContainer;
class CQelPVisualScrollBar;
class CQelPBaseVisualObject;

// Edit-mode restrictions (m_dwEditFlags).
#define QelP_EDIT_NO_MOVE        0x1
#define QelP_EDIT_NO_SIZE        0x2
#define QelP_EDIT_KEEP_ASPECT    0x4
#define QelP_EDIT_NO_NORMALIZE   0x8
#define QelP_EDIT_NO_KEYBOARD    0x10
#define QelP_EDIT_NO_SIZE_LEFT   0x20
#define QelP_EDIT_NO_SIZE_RIGHT  0x40
#define QelP_EDIT_NO_SIZE_TOP    0x80
#define QelP_EDIT_NO_SIZE_BOTTOM 0x100

// Hit codes of HitTest; the sizing codes are also the keys of the handle map.
#define QelP_HT_NONE             0
#define QelP_HT_CLIENT           1
#define QelP_HT_MOVE             2
#define QelP_HT_SIZE_LEFT        10
#define QelP_HT_SIZE_RIGHT       11
#define QelP_HT_SIZE_TOP         12
#define QelP_HT_SIZE_TOPLEFT     13
#define QelP_HT_SIZE_TOPRIGHT    14
#define QelP_HT_SIZE_BOTTOM      15
#define QelP_HT_SIZE_BOTTOMLEFT  16
#define QelP_HT_SIZE_BOTTOMRIGHT 17

class CQelPVisualDataObject : public CObject, public CQelPAnimationManager {
    DECLARE_DYNCREATE(CQelPVisualDataObject)
public:
    CQelPVisualDataObject(double dblValue = 0.0);
    virtual ~CQelPVisualDataObject();

    virtual void Serialize(CArchive& ar) {}
    virtual CQelPVisualDataObject* CreateCopy() const;
    virtual void CopyFrom(const CQelPVisualDataObject& src);

    double GetValue() const { return m_dblValue; }
    void SetValue(double dblValue) { m_dblValue = dblValue; }
    CQelPBaseVisualObject* GetParentVisual() const { return m_pParentVisual; }
    void SetParentVisual(CQelPBaseVisualObject* p) { m_pParentVisual = p; }
    // The value the running animation has reached.
    double GetAnimatedValue() const { return m_dblAnimatedValue; }

protected:
    void OnAnimationValueChanged(double dblOldValue, double dblNewValue) override;
    void OnAnimationFinished() override;

    double m_dblValue;
    CQelPBaseVisualObject* m_pParentVisual;
    double m_dblAnimatedValue;
};

class CQelPBaseVisualObject : public CQelPBaseAccessibleObject {
    DECLARE_DYNAMIC(CQelPBaseVisualObject)
    friend class CQelPVisualContainer;
    // Gives an object built from a designer element the element's ownership
    // flag ("AUTO_DESTROY").
    friend class CQelPVisualConstructor;

public:
    CQelPBaseVisualObject(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPBaseVisualObject();

    // Accessibility.
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    CWnd* GetParentWnd() override { return m_pWndOwner; }

    virtual CWnd* SetOwner(CWnd* pWndOwner, BOOL bRedraw = FALSE);
    virtual void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE);
    virtual BOOL SetValue(double dblValue, int nIndex = 0, UINT uiAnimationTime = 0, BOOL bRedraw = FALSE);
    virtual void SetDirty(BOOL bSet = TRUE, BOOL bRedraw = FALSE);
    virtual void SetSelected(BOOL bSet = TRUE);
    virtual void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) = 0;
    virtual void Redraw();
    virtual void RedrawRect(const CQelPRect& rect);
    virtual void PostRedraw(WPARAM wParam = 0);
    virtual void InvalidateObject();
    virtual void InvalidateRect(const CQelPRect& rect);
    virtual void UpdateOwnerWindow();
    virtual CQelPSize GetMinSize() const { return CQelPSize(); }
    virtual CQelPBaseVisualObject* CreateCopy() const { return NULL; }
    virtual void CopyFrom(const CQelPBaseVisualObject& src);
    virtual BOOL OnMouseDown(int nButton, const CQelPPoint& pt) { return FALSE; }
    virtual void OnMouseUp(int nButton, const CQelPPoint& pt) {}
    virtual BOOL OnMouseDblClk(int nButton, const CQelPPoint& pt) { return FALSE; }
    virtual void OnMouseMove(const CQelPPoint& pt) {}
    virtual void OnMouseLeave() {}
    virtual BOOL OnMouseWheel(const CQelPPoint& pt, short zDelta) { return FALSE; }
    virtual BOOL OnSetMouseCursor(const CQelPPoint& pt);
    virtual void OnCancelMode() {}
    virtual BOOL OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) { return FALSE; }
    virtual COLORREF GetColorAt(const CQelPPoint& pt, int nKind) { return QelNoColor; }
    // Touch gestures; the base object wants none and takes none.
    virtual BOOL GetGestureConfig(CQelPGestureConfig* pConfig) { return FALSE; }
    virtual BOOL OnGestureZoom(const CQelPPoint& pt, double dblZoomFactor) { return FALSE; }
    virtual BOOL OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan) {
        return FALSE;
    }
    virtual BOOL OnGestureRotate(const CQelPPoint& pt, double dblAngle) { return FALSE; }
    virtual BOOL OnGestureTwoFingerTap(const CQelPPoint& pt) { return FALSE; }
    virtual BOOL OnGesturePressAndTap(const CQelPPoint& pt, long lDelta) { return FALSE; }
    virtual int HitTest(const CQelPPoint& pt);
    virtual BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) { return FALSE; }
    virtual BOOL OnKeyboardUp(UINT nChar, UINT nRepCnt, UINT nFlags) { return FALSE; }
    virtual void DrawTracker(CQelPGraphicsManager* pGM, const CQelPBrush& brOutline, const CQelPBrush& brFill);
    virtual void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) {}
    virtual BOOL IsCaptured() const { return FALSE; }
    virtual void OnAutoRepeat(int nID, const CQelPPoint& pt) {}
    virtual void OnScroll(CQelPVisualScrollBar* pScrollBar, double dblDelta) {}
    virtual void SetDrawOffset(const CQelPPoint& pt) { m_ptDrawOffset = pt; }
    virtual void ResetDrawOffset() { m_ptDrawOffset = CQelPPoint(); }
    virtual void SetScrollOffset(const CQelPPoint& pt) { m_ptScrollOffset = pt; }
    // Two hooks the library never calls. The query answers TRUE for every
    // visual object but the diagram connectors; the other does nothing.
    virtual BOOL ReservedObjectQuery() { return TRUE; }
    virtual void ReservedObjectHook() {}
    virtual void OnChangeVisualManager() {}
    virtual void SetDisplayOption(int nOption) { m_nDisplayOption = nOption; }
    virtual BOOL CanSnapToGrid() const { return TRUE; }
    virtual void OnAnimationValueChanged(CQelPVisualDataObject* pData) {}
    virtual void OnAnimationFinished(CQelPVisualDataObject* pData) {}
    virtual double GetValueRange(int nIndex) { return 0.0; }
    virtual void SetTrackRect(const CQelPRect& rect);
    virtual void OnRectChanged(const CQelPRect& rectOld) {}
    virtual void OnAddedToContainer(CQelPVisualContainer* pContainer) {}

    int AddData(CQelPVisualDataObject* pData);
    void RemoveAllData();
    double GetValue(int nIndex = 0) const;
    int GetDataCount() const { return (int)m_arData.GetSize(); }
    CQelPVisualDataObject* GetData(int nIndex) const;
    CString GetName() const { return m_strName; }
    void SetName(const CString& strName) { m_strName = strName; }
    int GetID() const { return m_nID; }
    void SetID(int nID) { m_nID = nID; }
    const CQelPRect& GetRect() const { return m_rect; }
    BOOL IsVisible() const { return m_bIsVisible; }
    void SetVisible(BOOL bVisible) { m_bIsVisible = bVisible; }
    // The enabled state: the display option, which the container sets for
    // all its objects from its window's state and a designer description
    // gives one object ("ENABLED"); a switch draws its disabled look from it.
    BOOL IsEnabled() const { return m_nDisplayOption != 0; }
    void SetEnabled(BOOL bEnabled) { SetDisplayOption(bEnabled ? 1 : 0); }
    BOOL IsDirty() const { return m_bIsDirty; }
    BOOL IsSelected() const { return m_bIsSelected; }
    BOOL IsHot() const { return m_bIsHot; }
    BOOL IsAutoDestroy() const { return m_bIsAutoDestroy; }
    BOOL IsInteractive() const { return m_bIsInteractive; }
    void SetInteractive(BOOL b) { m_bIsInteractive = b; }
    DWORD GetEditFlags() const { return m_dwEditFlags; }
    void SetEditFlags(DWORD dw) { m_dwEditFlags = dw; }
    void SetAutoRedraw(BOOL b) { m_bAutoRedraw = b; }
    int GetDrawOption() const { return m_nDrawOption; }
    void SetDrawOption(int nOption) { m_nDrawOption = nOption; }
    int GetDisplayOption() const { return m_nDisplayOption; }
    CWnd* GetOwner() const { return m_pWndOwner; }
    CQelPVisualContainer* GetContainer() const { return m_pContainer; }
    const CQelPSize& GetScaleRatio() const { return m_sizeScaleRatio; }
    void SetScaleRatio(const CQelPSize& size) { m_sizeScaleRatio = size; }
    const CQelPRect& GetUnscaledRect() const { return m_rectUnscaled; }
    void SetUnscaledRect(const CQelPRect& rect) { m_rectUnscaled = rect; }
    const CQelPPoint& GetScrollOffset() const { return m_ptScrollOffset; }
    const CQelPPoint& GetDrawOffset() const { return m_ptDrawOffset; }
    const CQelPRect& GetTrackRect() const { return m_rectTrack; }
    int GetHandleCount() const { return (int)m_mapHandles.GetCount(); }
    BOOL GetHandleRect(UINT nHitCode, CQelPRect& rect) const { return m_mapHandles.Lookup(nHitCode, rect); }
    void SetAutoRepeat(const CQelPRect& rect, int nID) {
        m_rectAutoRepeat = rect;
        m_nAutoRepeatID = nID;
    }
    int GetAutoRepeatID() const { return m_nAutoRepeatID; }
    const CQelPRect& GetAutoRepeatRect() const { return m_rectAutoRepeat; }
    LONG_PTR GetUserData() const { return m_lUserData; }
    void SetUserData(LONG_PTR l) { m_lUserData = l; }

    static CQelPRect GetSizingHandleRect(const CQelPPoint& pt) { return GetSizingHandleRect(pt.x, pt.y); }
    static CQelPRect GetSizingHandleRect(double x, double y) { return CQelPRect(x - 4, y - 4, x + 4, y + 4); }
    BOOL RestoreUnscaledRect();
    double GetScaleRatioMid() const;
    BOOL IsEditMode() const;
    // Hands the object's gesture wishes (GetGestureConfig) to the gesture
    // manager for the owner window; nothing when it wants the defaults.
    void ApplyGestureConfig();
    // The rectangle with the smaller value first on each axis.
    static CQelPRect Normalized(const CQelPRect& rect);
    // The sentinel of m_rectUnscaled meaning "none stored".
    static BOOL IsUnscaledSentinel(const CQelPRect& rect) {
        return rect.left == -1 && rect.right == 0 && rect.top == -1 && rect.bottom == 0;
    }

protected:
    // Handles in the order HitTest and DrawTracker visit them (also decides which
    // handle wins where they overlap on objects smaller than a handle).
    static const UINT s_arHandleOrder[8];

    int m_nID;
    LONG_PTR m_lUserData;
    CString m_strName;
    BOOL m_bIsVisible;
    CQelPRect m_rect;
    CQelPRect m_rectUnscaled;
    BOOL m_bIsScaling;
    CQelPRect m_rectTrack;
    CWnd* m_pWndOwner;
    BOOL m_bIsInteractive;
    int m_nDisplayOption;
    CQelPVisualContainer* m_pContainer;
    BOOL m_bIsAutoDestroy;
    BOOL m_bIsDirty;
    BOOL m_bAutoRedraw;
    int m_nDrawOption;
    BOOL m_bIsSelected;
    BOOL m_bIsHot;
    DWORD m_dwEditFlags;
    CQelPSize m_sizeScaleRatio;
    int m_nAutoRepeatID;
    CQelPRect m_rectAutoRepeat;
    CQelPPoint m_ptScrollOffset;
    CQelPPoint m_ptDrawOffset;
    CArray<CQelPVisualDataObject*, CQelPVisualDataObject*> m_arData;
    CMap<UINT, UINT, CQelPRect, const CQelPRect&> m_mapHandles;
};
