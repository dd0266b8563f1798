// CQelPBaseVisualCtrl: the child window that shows one visual object and
// turns window messages into calls on it: it paints through a graphics
// manager, sizes the object to its client area, draws a non-client frame
// (the container's scroll bars), prints, shows tooltips, runs the
// auto-repeat timer of scroll buttons, forwards mouse, keyboard and touch
// gesture input (through PreTranslateMessage and WM_GESTURE), answers
// accessibility requests (WM_GETOBJECT) and can be a layered popup window.
// Its run-time class is named "CQelPVisualCtrl".
//
// CQelPVisualContainerCtrl: the control that owns a CQelPVisualContainer and
// forwards every object operation to it, guarded by the container rectangle.
//
// Its tips show in a tooltip control or, with m_bPopupTips, in a
// desktop-alert window (CQelPPopupWindow) that follows the mouse.
#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "CQelPGestureBase.h"
#include "CQelPGraphicsManager.h"
#include "CQelPVisualContainer.h"
#include "QelNoColor.h"

class CPrintInfo;
class CQelPPopupWindow;

// Settings handed to the popup window that shows a control's tips.
struct CQelPPopupTipParams {
    int nRoundedCorners;  // non-zero: corners of radius 7
    int nShadow;          // non-zero: a drop shadow
    BYTE nTransparency;   // alpha away from the mouse
    int nMarginHorz;      // margins of the tip text
    int nMarginVert;
    // QelNoColor: the object's colour at the point for the kind (1, 2, 3),
    // else the current visual manager's tooltip colour.
    COLORREF clrFill;    // background (kind 1)
    COLORREF clrText;    // text (kind 2)
    COLORREF clrBorder;  // border (kind 3)
    int nCalloutSize;    // tail size, used when above 0
    int nCalloutSide;    // tail kind (QelPopupTail_*), 0 none

    CQelPPopupTipParams()
        : nRoundedCorners(1),
          nShadow(1),
          nTransparency(240),
          nMarginHorz(5),
          nMarginVert(2),
          clrFill(QelNoColor),
          clrText(QelNoColor),
          clrBorder(QelNoColor),
          nCalloutSize(10),
          nCalloutSide(0) {}
};

// The printer side of DoPrint without a caller's DC: the print dialog and the
// document calls. The default one runs the system's print dialog and calls
// the GDI document functions; tests put one of their own in the control.
class CQelPVisualPrintTarget {
public:
    virtual ~CQelPVisualPrintTarget() {}
    // Asks for a printer; TRUE with its DC attached to dc. FALSE: cancelled.
    virtual BOOL ChoosePrinter(CDC& dc, CWnd* pWndParent);
    // The page in device units (HORZRES by VERTRES).
    virtual CSize GetPageSize(CDC& dc);
    virtual int StartDoc(CDC& dc, LPCTSTR lpszDocName);
    virtual int StartPage(CDC& dc);
    virtual int EndPage(CDC& dc);
    virtual int EndDoc(CDC& dc);
    virtual int AbortDoc(CDC& dc);
    // Gives the printer DC back (deletes it).
    virtual void ReleasePrinter(CDC& dc);
};

class CQelPBaseVisualCtrl : public CStatic, public CQelPGestureBase {
    DECLARE_DYNAMIC(CQelPBaseVisualCtrl)

public:
    CQelPBaseVisualCtrl();
    virtual ~CQelPBaseVisualCtrl();

    // The context reaches the window's WM_CREATE as its creation parameter.
    virtual BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                        CCreateContext* pContext = NULL);
    virtual CWnd* BindVisualObject() = 0;
    virtual void OnAfterCreateWindow() = 0;
    virtual void OnBeforeDestroyWindow() = 0;
    virtual void OnEnableWindow(BOOL bEnable) = 0;
    virtual CQelPRect GetRect() = 0;
    virtual void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) = 0;
    virtual BOOL IsDirty() = 0;
    virtual void SetDirty(BOOL bSet = TRUE) = 0;
    virtual void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip) = 0;
    virtual BOOL CopyToClipboard() = 0;
    virtual BOOL ExportToFile(LPCTSTR lpszPath) = 0;
    virtual BOOL OnMouseDown(int nButton, const CQelPPoint& pt) = 0;
    virtual void OnMouseUp(int nButton, const CQelPPoint& pt) = 0;
    virtual BOOL OnMouseDblClk(int nButton, const CQelPPoint& pt) = 0;
    virtual void OnMouseMove(const CQelPPoint& pt) = 0;
    virtual void OnMouseLeave() = 0;
    virtual BOOL OnMouseWheel(const CQelPPoint& pt, short zDelta) = 0;
    virtual void OnCancelMode() = 0;
    virtual BOOL OnSetMouseCursor(const CQelPPoint& pt) = 0;
    virtual int GetAutoRepeatID() = 0;
    virtual CQelPRect GetAutoRepeatRect() = 0;
    virtual BOOL IsPointOutside(CPoint ptScreen);
    virtual void StartAutoRepeat();
    virtual void StopAutoRepeat();
    virtual void OnAutoRepeat(int nID, const CQelPPoint& pt) = 0;
    virtual BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) = 0;
    virtual BOOL OnKeyboardUp(UINT nChar, UINT nRepCnt, UINT nFlags) = 0;
    virtual BOOL OnGestureZoom(const CQelPPoint& pt, double dblZoomFactor) = 0;
    virtual BOOL OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan) = 0;
    virtual BOOL OnGestureRotate(const CQelPPoint& pt, double dblAngle) = 0;
    virtual BOOL OnGestureTwoFingerTap(const CQelPPoint& pt) = 0;
    virtual BOOL OnGesturePressAndTap(const CQelPPoint& pt, long lDelta) = 0;
    virtual BOOL GetGestureConfig(CQelPGestureConfig* pConfig) = 0;
    virtual BOOL OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) = 0;
    virtual COLORREF GetColorAt(const CQelPPoint& pt, int nKind) { return QelNoColor; }
    // Paints the object into the layered window's surface.
    virtual void RedrawLayered();
    virtual BOOL DoPaint(CDC* pDC, const CQelPRect& rectClip);
    // The control's picture as DoPaint draws it: a 32-bit opaque bitmap of the
    // client size (the caller owns it), NULL when it cannot be drawn.
    HBITMAP ExportClientToBitmap();
    // Prints the object on one page, fitted to the page at its aspect: into
    // pDC when given (pInfo: the page's drawing rectangle), else to a printer
    // chosen in the print dialog as a document of one page. TRUE when
    // something was printed.
    virtual BOOL DoPrint(CDC* pDC = NULL, CPrintInfo* pInfo = NULL);
    virtual void GetNonClientMargins(CQelPRect& rectMargins) {}
    virtual void OnDrawNonClient(CQelPGraphicsManager* pGM, const CQelPRect& rect) {}
    virtual BOOL OnNcMouseDown(int nButton, const CQelPPoint& pt) { return FALSE; }
    virtual void OnNcMouseUp(int nButton, const CQelPPoint& pt) {}
    virtual CObject* GetVisualObject() = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The gesture mix-in's handlers: the points become CQelPPoint values.
    BOOL OnGestureZoom(CPoint ptCenter, double dblZoomFactor) override;
    BOOL OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) override;
    BOOL OnGestureRotate(CPoint ptCenter, double dblAngle) override;
    BOOL OnGestureTwoFingerTap(CPoint ptCenter) override;
    BOOL OnGesturePressAndTap(CPoint ptPress, long lDelta) override;

    // Gives the control the manager it paints with; the control owns and
    // deletes it (tests inject a GDI manager this way). Without one, the first
    // paint creates a manager of kind 0 with GDI as fallback.
    void SetGraphicsManager(CQelPGraphicsManager* pGM);
    CQelPGraphicsManager* GetGraphicsManager();
    BOOL IsCaptured() const { return m_bCaptured; }
    // TRUE while any control runs DoPaint.
    static BOOL IsPainting() { return s_bPainting; }

    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    // The popup window showing the current tip, NULL when none.
    CQelPPopupWindow* GetPopupTip() const { return m_pPopupTip; }

    double m_dblScale;                       // drawing scale; 0 means none
    UINT m_nDlgCode;                         // answer of WM_GETDLGCODE when not 0
    BOOL m_bToolTipsEnabled;                 // a tooltip control (kind 0x40) is made with the window
    BOOL m_bUpdateInsteadOfPop;              // a changed tip updates the tooltip instead of popping it
    BOOL m_bIsPopup;                         // a top-level popup control (set before creation)
    BOOL m_bPopupTips;                       // tips show in a popup window instead of a tooltip control
    CQelPPopupTipParams m_PopupTipParams;    // how that popup looks
    BYTE m_nLayeredAlpha;                    // constant alpha of the layered window
    BYTE m_nLayeredAlphaOverride;            // used instead of m_nLayeredAlpha when not 255
    CQelPVisualPrintTarget* m_pPrintTarget;  // not owned; NULL: the system's printers

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    void OnPaint();
    void OnNcPaint();
    // Draws the non-client frame into a window DC or a WM_PRINT DC.
    void DrawNonClient(CDC* pDC, BOOL bAlwaysWindowRect);
    // Creates the tooltip control (kind 0x40) with tool 1 over the client area.
    void CreateToolTip();
    // TTN_NEEDTEXTW: TRUE when the notification got a text.
    BOOL OnNeedToolTipText(NMHDR* pNMHDR);
    LRESULT OnFloatStatus(WPARAM wParam);
    // Shows the tip pair at a point of the client area in the popup window,
    // or moves the popup along with the mouse when the pair is unchanged.
    void UpdatePopupTip(const CQelPPoint& pt, const CString& strTip, const CString& strDescr, BOOL bChanged);
    void DestroyPopupTip();
    void OnCreateCommon();

    CQelPGraphicsManager* m_pGM;
    BOOL m_bCaptured;
    BOOL m_bTrackingLeave;
    BOOL m_bHasFocus;
    CToolTipCtrl* m_pToolTip;
    CQelPPopupWindow* m_pPopupTip;  // the popup tip window (it deletes itself with its window)
    BOOL m_bTipChanged;             // a new non-empty pair was found since the last tooltip request
    CString m_strLastTip;
    CString m_strLastDescr;
    static BOOL s_bPainting;
};

class CQelPVisualContainerCtrl : public CQelPBaseVisualCtrl {
    DECLARE_SERIAL(CQelPVisualContainerCtrl)

public:
    CQelPVisualContainerCtrl();
    virtual ~CQelPVisualContainerCtrl();

    CWnd* BindVisualObject() override;
    void OnAfterCreateWindow() override;
    void OnBeforeDestroyWindow() override;
    void OnEnableWindow(BOOL bEnable) override;
    CQelPRect GetRect() override;
    void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) override;
    BOOL IsDirty() override;
    void SetDirty(BOOL bSet = TRUE) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip) override;
    BOOL CopyToClipboard() override;
    BOOL ExportToFile(LPCTSTR lpszPath) override;
    BOOL OnMouseDown(int nButton, const CQelPPoint& pt) override;
    void OnMouseUp(int nButton, const CQelPPoint& pt) override;
    BOOL OnMouseDblClk(int nButton, const CQelPPoint& pt) override;
    void OnMouseMove(const CQelPPoint& pt) override;
    void OnMouseLeave() override;
    BOOL OnMouseWheel(const CQelPPoint& pt, short zDelta) override;
    void OnCancelMode() override;
    BOOL OnSetMouseCursor(const CQelPPoint& pt) override;
    int GetAutoRepeatID() override;
    CQelPRect GetAutoRepeatRect() override;
    void OnAutoRepeat(int nID, const CQelPPoint& pt) override;
    BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnKeyboardUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void GetNonClientMargins(CQelPRect& rectMargins) override;
    void OnDrawNonClient(CQelPGraphicsManager* pGM, const CQelPRect& rect) override;
    BOOL OnNcMouseDown(int nButton, const CQelPPoint& pt) override;
    void OnNcMouseUp(int nButton, const CQelPPoint& pt) override;
    CObject* GetVisualObject() override { return GetVisualContainer(); }
    using CQelPBaseVisualCtrl::OnGesturePan;
    using CQelPBaseVisualCtrl::OnGesturePressAndTap;
    using CQelPBaseVisualCtrl::OnGestureRotate;
    using CQelPBaseVisualCtrl::OnGestureTwoFingerTap;
    using CQelPBaseVisualCtrl::OnGestureZoom;
    BOOL OnGestureZoom(const CQelPPoint& pt, double dblZoomFactor) override;
    BOOL OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan) override;
    BOOL OnGestureRotate(const CQelPPoint& pt, double dblAngle) override;
    BOOL OnGestureTwoFingerTap(const CQelPPoint& pt) override;
    BOOL OnGesturePressAndTap(const CQelPPoint& pt, long lDelta) override;
    BOOL GetGestureConfig(CQelPGestureConfig* pConfig) override;
    BOOL OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) override;
    COLORREF GetColorAt(const CQelPPoint& pt, int nKind) override;

    virtual CQelPVisualContainer* GetVisualContainer();
    virtual BOOL CopyContentToClipboard();
    virtual BOOL ExportContentToFile(LPCTSTR lpszPath);

    // The class of the container created on first use (null: a plain one).
    CRuntimeClass* m_pContainerRTC;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL InContainer(const CQelPPoint& pt);

    CQelPVisualContainer* m_pContainer;
};
