// afxole.h: the OLE data transfer classes of the class library: data handed to
// the clipboard or to a drag-and-drop operation (COleDataSource), data read
// from the clipboard or from a drop (COleDataObject), a window that accepts
// drops (COleDropTarget) and the source side of a drag (COleDropSource).
//
// Lifetimes. Each class owns a small COM object that is what OLE sees: the
// data source's IDataObject, the drop target's IDropTarget, the drop source's
// IDropSource. The C++ object holds one reference; OLE holds its own. The
// data source's COM object keeps the cached data, so data put on the
// clipboard (SetClipboard) stays valid after the COleDataSource is destroyed.
// The drop target's COM object forgets its C++ object when that is revoked or
// destroyed, and then refuses every drop.
//
// Data. Only global memory (TYMED_HGLOBAL) is cached and delivered; every
// reader gets its own copy of a cached block. COleDataObject::GetFileData
// returns a memory file over such a copy, which the caller deletes.
//
// OLE must be initialised on the thread (OleInitialize, AfxOleInit) for the
// clipboard, drag and drop and drop-target registration; without it those
// calls fail and answer FALSE (Register) or do nothing.
#pragma once
#ifndef VARNHOLD_AFXOLE_H
#define VARNHOLD_AFXOLE_H

#include <afxwin.h>
#include <ole2.h>

typedef DWORD DROPEFFECT;

class COleDropSource;

// Data read from an IDataObject: the clipboard's, a drop's, or a data source's.
class COleDataObject {
public:
    COleDataObject();
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // Reads from lpDataObject; with bAutoRelease the object drops its reference
    // in Release (and in the destructor).
    void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
    LPDATAOBJECT Detach();
    void Release();
    // Reads the clipboard's current data; FALSE when it cannot be had.
    BOOL AttachClipboard();

    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    // A copy of the data in global memory, owned by the caller; NULL when the
    // format is not there.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    // A new memory file over a copy of the data (the caller deletes it), NULL
    // when the format is not there.
    CFile* GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    LPDATAOBJECT GetIDataObject(BOOL bAddRef);

protected:
    LPDATAOBJECT m_lpDataObject;  // the data read, NULL when not attached
    BOOL m_bAutoRelease;          // Release drops the reference
};

// Data offered to the clipboard or to a drag-and-drop operation.
class COleDataSource : public CCmdTarget {
    DECLARE_DYNAMIC(COleDataSource)
public:
    COleDataSource();
    ~COleDataSource() override;

    // Adds (or replaces) the data of a format; the source takes the block over.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = NULL);
    // Drops every cached format.
    void Empty();
    // Puts the data on the clipboard (OleSetClipboard); it stays there after
    // this object is gone.
    void SetClipboard();
    static void PASCAL FlushClipboard();
    // Runs a drag-and-drop loop with this data (DoDragDrop); the effect the
    // target chose, DROPEFFECT_NONE when the drag was cancelled or failed.
    // The drag begins only when the pointer leaves lpRectStartDrag (screen
    // coordinates; NULL: as soon as it moves) or the drag delay has passed
    // with the button held (the drop source's OnBeginDrag).
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = NULL, COleDropSource* pDropSource = NULL);
    // The data object OLE sees (AddRef'ed when asked).
    LPDATAOBJECT GetDataObject(BOOL bAddRef);

protected:
    class XDataObject;
    XDataObject* m_pDataObject;  // holds the cached data; one reference is ours
};

// The source side of a drag: when to drop or cancel, and the cursors.
class COleDropSource : public CCmdTarget {
    DECLARE_DYNAMIC(COleDropSource)
public:
    COleDropSource();
    ~COleDropSource() override;

    // Escape cancels; the release of the button that started the drag drops.
    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
    // The system's drag cursors.
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect);
    // Whether the drag goes on. The base captures the mouse for pWnd and
    // waits: TRUE once the pointer leaves the start rectangle or the drag
    // delay has passed, FALSE when a mouse button is pressed or released,
    // Escape is pressed or the capture is taken away. Without a window: TRUE.
    virtual BOOL OnBeginDrag(CWnd* pWnd);

    LPDROPSOURCE GetDropSource();

protected:
    class XDropSource;
    XDropSource* m_pDropSource;  // created on first use
    DWORD m_dwButtonDrop;        // the button whose release drops, set when a drag starts
    BOOL m_bDragStarted;         // OnBeginDrag saw the pointer leave the start rectangle
    CRect m_rectStartDrag;       // screen coordinates; set by DoDragDrop
    static UINT nDragDelay;      // milliseconds after which a held button starts the drag (200)

    friend class COleDataSource;
};

// A window that accepts drops. Register binds the target to a window; Revoke
// (or the destructor) undoes it.
class COleDropTarget : public CCmdTarget {
    DECLARE_DYNAMIC(COleDropTarget)
public:
    COleDropTarget();
    ~COleDropTarget() override;

    // FALSE when the window already has a target or OLE is not initialised.
    BOOL Register(CWnd* pWnd);
    virtual void Revoke();
    BOOL IsRegistered() const { return m_hWnd != NULL; }

    // The handlers, with the point in the window's client coordinates. The
    // base hands a view's calls to the view (CView::OnDragEnter and the
    // others); for any other window it answers DROPEFFECT_NONE and refuses
    // the drop.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // Answers -1 to let OnDrop decide (the base).
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                                CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    // Asked before OnDragEnter and OnDragOver: an answer with DROPEFFECT_SCROLL
    // stands for theirs while the window scrolls under the mouse. The base
    // scrolls nothing and answers DROPEFFECT_NONE.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    // The drop target OLE sees (not AddRef'ed); a test may call it directly.
    LPDROPTARGET GetDropTarget();

    // The drag-scroll settings every target reads: the band along the edges
    // (pixels) where scrolling starts, the wait before the first step and the
    // time between steps (milliseconds). They start at the system's defaults.
    static int nScrollInset;
    static UINT nScrollDelay;
    static UINT nScrollInterval;

    // The scroll code meaning "not scrolling".
    enum { ScrollCodeNone = 0xFFFF };

protected:
    // The clock of the scroll steps (GetTickCount); a test puts a clock of its own here.
    virtual DWORD GetScrollTickCount() const;
    // The data of the drag passing over the window (not AddRef'ed), NULL when none.
    LPDATAOBJECT GetDragData() const;

    class XDropTarget;
    XDropTarget* m_pDropTarget;  // created on first use
    HWND m_hWnd;                 // the registered window, NULL when none
    UINT m_nScrollCode;          // scroll direction now (low byte horizontal, high vertical), ScrollCodeNone
    DWORD m_dwLastScrollTick;    // when the last step was taken (or the direction last changed)
    UINT m_nScrollWait;          // the wait before the next step: nScrollDelay, then nScrollInterval

    friend class XDropTarget;
};

// ---- In-place activation of a server: the frames (COleFrames.cpp) -------------
// Wine's OLE activates no server in place, so these classes carry only what a
// server's in-place frames use: the client item's state, the server
// document's border-space resize and the in-place frame's links to the
// container's frames. A container (or a test) sets the links; nothing here
// talks to a real container.

class COleClientItem : public CCmdTarget {
    DECLARE_DYNAMIC(COleClientItem)
public:
    enum ItemState { emptyState = 0, loadedState = 1, openState = 2, activeState = 3, activeUIState = 4 };
    COleClientItem() : m_nItemState(loadedState) {}
    UINT GetItemState() const { return m_nItemState; }
    // Ends the in-place session: the item is loaded again.
    virtual void Close(OLECLOSE dwCloseOption = OLECLOSE_SAVEIFDIRTY);
    UINT m_nItemState;  // an ItemState
};

class COleDocument : public CDocument {
    DECLARE_DYNAMIC(COleDocument)
public:
    // The item of this document that is in-place active in the window, NULL when none.
    virtual COleClientItem* GetInPlaceActiveItem(CWnd* pWnd);
    COleClientItem* m_pInPlaceActiveItem = NULL;  // set by the item's activation
};

class COleServerDoc : public COleDocument {
    DECLARE_DYNAMIC(COleServerDoc)
public:
    // The container asks for new border space (bFrame: on its frame, else on
    // its document window); the base does nothing.
    virtual void OnResizeBorder(LPCRECT lpRectBorder, LPOLEINPLACEUIWINDOW lpUIWindow, BOOL bFrame);
};

class COleIPFrameWnd;

// A container's frame or document window seen from the in-place frame. The
// object does not own the window (the container does).
class COleCntrFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(COleCntrFrameWnd)
public:
    explicit COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame);
    ~COleCntrFrameWnd() override;
    // The in-place frame lays out the server's bars in the container.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    void PostNcDestroy() override {}

    COleIPFrameWnd* m_pInPlaceFrame;
};

class COleIPFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(COleIPFrameWnd)
public:
    COleIPFrameWnd();
    ~COleIPFrameWnd() override;
    // The server's bars are made in the container's frame (and document
    // window); TRUE here.
    virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc);
    // The in-place layout: the frame's own bars only.
    void RecalcLayout(BOOL bNotify = TRUE) override;

    COleCntrFrameWnd* m_pMainFrame;     // the container's frame (deleted with this object)
    COleCntrFrameWnd* m_pDocFrame;      // the container's document window, or NULL
    COleServerDoc* m_pActiveDoc;        // the server document active in place, or NULL
    LPOLEINPLACEUIWINDOW m_lpUIWindow;  // the container's user-interface window, or NULL
    BOOL m_bInsideRecalc;
};

class COleDocIPFrameWnd : public COleIPFrameWnd {
    DECLARE_DYNCREATE(COleDocIPFrameWnd)
public:
    COleDocIPFrameWnd() = default;
};

#endif
