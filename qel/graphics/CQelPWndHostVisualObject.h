// CQelPWndHostVisualObject: the visual object that owns a real child window
// (an edit box, a grid) placed in a visual container like any gauge. It
// creates the window on first need as a child of the container's owner
// window (through the container's OnCreateHostedWindow), keeps it at the
// object's rectangle minus the scroll offset, gives it a font made from the
// object's text format, and in edit mode hides it and draws a snapshot of it
// instead, so that it can be selected and moved like any other object.
//
// CQelPEditVisualObject: hosts a CQelPEdit with a text and a colour set; a
// single-line edit is positioned no higher than its font needs. The grid's
// host is CQelPGridVisualObject (its own header).
#pragma once
#include <afxwin.h>

#include "CQelPBaseVisualObject.h"
#include "CQelPImage.h"
#include "CQelPTextFormat.h"

class CQelPEdit;

class CQelPWndHostVisualObject : public CQelPBaseVisualObject {
    DECLARE_DYNAMIC(CQelPWndHostVisualObject)

public:
    // pWndClass: the class of the window to create (may be NULL: then only a
    // derived host creates one).
    CQelPWndHostVisualObject(CQelPVisualContainer* pContainer = NULL, CRuntimeClass* pWndClass = NULL);
    // Destroys the window and its font.
    virtual ~CQelPWndHostVisualObject();

    void SetDirty(BOOL bSet = TRUE, BOOL bRedraw = FALSE) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void SetScrollOffset(const CQelPPoint& pt) override;
    void OnRectChanged(const CQelPRect& rectOld) override;
    void OnAddedToContainer(CQelPVisualContainer* pContainer) override;

    // Makes the window object and has the container create its window;
    // NULL without a container, without a window class or when it fails.
    virtual CWnd* CreateWnd(const CRect& rect, UINT nID, CWnd* pWndParent);
    // Moves the live window to the object's place and leaves the object clean.
    virtual CWnd* RepositionWindow();

    // The window, created on demand once the owner window exists.
    CWnd* GetWnd();
    // The window when it exists with a handle (never creates one), else NULL.
    CWnd* GetLiveWnd() const { return HasLiveWnd() ? m_pWnd : NULL; }
    void SetTextFormat(const CQelPTextFormat& format, BOOL bRedraw = FALSE);
    const CQelPTextFormat& GetTextFormat() const { return m_textFormat; }
    void SetColorTheme(COLORREF clr1, COLORREF clr2, COLORREF clr3, COLORREF clr4, COLORREF clr5);
    COLORREF GetThemeColor(int nIndex) const { return nIndex >= 0 && nIndex < 5 ? m_arColors[nIndex] : QelNoColor; }
    // The class of the window to create (NULL: the derived host's own).
    CRuntimeClass* GetWndClass() const { return m_pWndClass; }
    // A 32-bit opaque picture of the window and its frame as WM_PRINT paints
    // it over the window background (caller owns it); NULL when it cannot be
    // made. Container exports use it for live hosted windows too.
    static HBITMAP CaptureWindowBitmap(CWnd* pWnd);
    // The picture of the window drawn in edit mode (empty when none).
    const CQelPImage& GetSnapshot() const { return m_imageSnapshot; }

protected:
    // Captures the window into the snapshot (32-bit, opaque); FALSE when it
    // cannot (the previous snapshot stays).
    BOOL CaptureSnapshot();
    void DestroySnapshot();
    BOOL HasLiveWnd() const { return m_pWnd != NULL && m_pWnd->GetSafeHwnd() != NULL; }

    CQelPImage m_imageSnapshot;
    CQelPTextFormat m_textFormat;
    CWnd* m_pWnd;
    CFont m_font;
    CRuntimeClass* m_pWndClass;
    COLORREF m_arColors[5];
    HBITMAP m_hbmpSnapshot;  // the snapshot's bitmap, owned
};

class CQelPEditVisualObject : public CQelPWndHostVisualObject {
    DECLARE_DYNCREATE(CQelPEditVisualObject)

public:
    // pWndClass, when given, must derive from CQelPEdit.
    CQelPEditVisualObject(CQelPVisualContainer* pContainer = NULL, CRuntimeClass* pWndClass = NULL);

    CWnd* CreateWnd(const CRect& rect, UINT nID, CWnd* pWndParent) override;
    CWnd* RepositionWindow() override;

    CQelPEdit* GetEdit();
    void SetText(const CString& strText);
    const CString& GetText() const { return m_strText; }
    // Background, text, prompt, border and focused border (QelNoColor: the
    // look's); passed to a live edit at once.
    void SetColorTheme(COLORREF clr1, COLORREF clr2, COLORREF clr3, COLORREF clr4, COLORREF clr5);
    // One of the five colours in the order SetColorTheme takes them.
    COLORREF GetEditColor(int nIndex) const { return nIndex >= 0 && nIndex < 5 ? m_arEditColors[nIndex] : QelNoColor; }

protected:
    CString m_strText;
    COLORREF m_arEditColors[5];
};
