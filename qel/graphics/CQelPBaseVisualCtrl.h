// CQelPBaseVisualCtrl: the child window that shows one visual object and
// turns window messages into calls on it: it paints through a graphics
// manager, sizes the object to its client area, draws a non-client frame
// (the container's scroll bars), runs the auto-repeat timer of scroll buttons
// and forwards mouse and keyboard input through PreTranslateMessage. Its
// run-time class is named "CQelPVisualCtrl".
//
// CQelPVisualContainerCtrl: the control that owns a CQelPVisualContainer and
// forwards every object operation to it, guarded by the container rectangle.
//
// This version carries creation, painting (through an injected manager, else
// one of kind 0 with GDI fallback), the non-client frame, input and the
// auto-repeat timer. Tooltips and popup tips, gestures, the layered popup
// mode, accessibility through WM_GETOBJECT and printing come with the
// tooltip, popup-window and printing areas.
#pragma once
#include <afxwin.h>

#include "CQelPGraphicsManager.h"
#include "CQelPVisualContainer.h"

class CQelPBaseVisualCtrl : public CStatic {
    DECLARE_DYNAMIC(CQelPBaseVisualCtrl)

public:
    CQelPBaseVisualCtrl();
    virtual ~CQelPBaseVisualCtrl();

    virtual BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE);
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
    virtual BOOL DoPaint(CDC* pDC, const CQelPRect& rectClip);
    virtual void GetNonClientMargins(CQelPRect& rectMargins) {}
    virtual void OnDrawNonClient(CQelPGraphicsManager* pGM, const CQelPRect& rect) {}
    virtual BOOL OnNcMouseDown(int nButton, const CQelPPoint& pt) { return FALSE; }
    virtual void OnNcMouseUp(int nButton, const CQelPPoint& pt) {}
    virtual CObject* GetVisualObject() = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Gives the control the manager it paints with; the control owns and
    // deletes it (tests inject a GDI manager this way). Without one, the first
    // paint creates a manager of kind 0 with GDI as fallback.
    void SetGraphicsManager(CQelPGraphicsManager* pGM);
    CQelPGraphicsManager* GetGraphicsManager();
    BOOL IsCaptured() const { return m_bCaptured; }
    // TRUE while any control runs DoPaint.
    static BOOL IsPainting() { return s_bPainting; }

    double m_dblScale;  // drawing scale; 0 means none
    UINT m_nDlgCode;    // answer of WM_GETDLGCODE when not 0

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    void OnPaint();
    void OnNcPaint();

    CQelPGraphicsManager* m_pGM;
    BOOL m_bCaptured;
    BOOL m_bTrackingLeave;
    BOOL m_bHasFocus;
    static BOOL s_bPainting;
};

class CQelPVisualContainerCtrl : public CQelPBaseVisualCtrl {
    DECLARE_DYNCREATE(CQelPVisualContainerCtrl)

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

    virtual CQelPVisualContainer* GetVisualContainer();
    virtual BOOL CopyContentToClipboard();
    virtual BOOL ExportContentToFile(LPCTSTR lpszPath);

    // The class of the container created on first use (null: a plain one).
    CRuntimeClass* m_pContainerRTC;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL InContainer(const CQelPPoint& pt);

    CQelPVisualContainer* m_pContainer;
};
