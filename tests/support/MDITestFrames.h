// The library MDI frame as the tests and the MDI benchmark drive it: a view
// that paints nothing, a child that stands for a document of its own name, a
// frame that opens documents by making such children and records what it was
// asked to open, a holder that makes the frame and destroys it at the end,
// and the client area's tab groups and children read and split.
#pragma once
#include <afxwin.h>

#include <vector>

#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"

// A view that paints nothing.
class BlankView : public CView {
public:
    void OnDraw(CDC*) override {}
};

// A child that stands for a document of its own name.
class DocumentChild : public CQelPMDIChildWnd {
public:
    CString m_strDocument;
    LPCTSTR GetDocumentName(CObject** ppObj) override {
        if (ppObj != NULL) *ppObj = NULL;
        return m_strDocument.IsEmpty() ? NULL : (LPCTSTR)m_strDocument;
    }
};

// A frame that opens documents by making children of TChild (a DocumentChild)
// for them and records how they were asked for: the saved tab layout reopens
// a document through CreateDocumentWindow, a further window of it and a plain
// child through CreateNewWindow. Documents whose names start with "gone"
// cannot be reopened; Make still makes them.
template <class TChild = DocumentChild>
class DocumentFrame : public CQelPMDIFrameWnd {
public:
    std::vector<CString> m_opened;      // asked of CreateDocumentWindow
    std::vector<CString> m_newWindows;  // asked of CreateNewWindow
    // A visible child for the document; NULL if it cannot be made.
    virtual TChild* Make(LPCTSTR lpszName) {
        TChild* pChild = new TChild;
        pChild->m_strDocument = lpszName;
        if (!pChild->Create(NULL, lpszName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, this))
            return NULL;
        return pChild;
    }
    CQelPMDIChildWnd* CreateDocumentWindow(LPCTSTR lpszName, CObject*) override {
        m_opened.push_back(lpszName);
        return IsGone(lpszName) ? NULL : Make(lpszName);
    }
    CQelPMDIChildWnd* CreateNewWindow(LPCTSTR lpszName, CObject*) override {
        m_newWindows.push_back(lpszName);
        return IsGone(lpszName) ? NULL : Make(lpszName);
    }
    static bool IsGone(LPCTSTR lpszName) { return CString(lpszName).Left(4) == L"gone"; }
};

// The i-th tab group of the frame's client area, NULL past the last.
inline CQelPTabWnd* MDITabGroup(CQelPMDIFrameWnd* pFrame, int i) {
    POSITION pos = pFrame->m_wndClientArea.Groups.FindIndex(i);
    return pos != NULL ? static_cast<CQelPTabWnd*>(pFrame->m_wndClientArea.Groups.GetAt(pos)) : NULL;
}

// The tabs of all the frame's tab groups.
inline int MDITabCount(CQelPMDIFrameWnd* pFrame) {
    int n = 0;
    for (int i = 0; i < pFrame->m_wndClientArea.Groups.GetCount(); i++) n += MDITabGroup(pFrame, i)->GetTabsNum();
    return n;
}

// The windows of the library MDI children of the frame's client, in their
// order from the top.
inline std::vector<HWND> MDIChildWindows(CQelPMDIFrameWnd* pFrame) {
    std::vector<HWND> children;
    for (HWND h = ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
        if (DYNAMIC_DOWNCAST(CQelPMDIChildWnd, CWnd::FromHandlePermanent(h)) != NULL) children.push_back(h);
    return children;
}

// The library MDI children of the frame's client, in their order from the top.
inline std::vector<CQelPMDIChildWnd*> MDIChildren(CQelPMDIFrameWnd* pFrame) {
    std::vector<CQelPMDIChildWnd*> children;
    for (HWND h : MDIChildWindows(pFrame))
        children.push_back(static_cast<CQelPMDIChildWnd*>(CWnd::FromHandlePermanent(h)));
    return children;
}

// A new, empty tab group beside pGroup: in its right half (bSideBySide) or
// its lower half. NULL if the client area made none.
inline CQelPTabWnd* AddMDIGroupBeside(CQelPMainClientAreaWnd& client, CQelPTabWnd* pGroup, BOOL bSideBySide = TRUE) {
    CRect rect;
    pGroup->GetWindowRect(&rect);
    client.ScreenToClient(&rect);
    if (bSideBySide)
        rect.left = rect.CenterPoint().x;
    else
        rect.top = rect.CenterPoint().y;
    return client.AddTabGroup(pGroup, rect, bSideBySide);
}

// Moves the active tab of the first group into a new group at its right;
// answers the new group, NULL if it was not made or the tab did not move.
inline CQelPTabWnd* SplitFirstMDIGroup(CQelPMDIFrameWnd* pFrame) {
    CQelPTabWnd* pFirst = MDITabGroup(pFrame, 0);
    if (pFirst == NULL) return NULL;
    CQelPTabWnd* pNew = AddMDIGroupBeside(pFrame->m_wndClientArea, pFirst);
    if (pNew == NULL || !pFrame->m_wndClientArea.MoveTabsToGroup(pFirst, pNew, -1)) return NULL;
    return pNew;
}

// A visible MDI frame of TFrame, with tab groups unless told otherwise;
// destroyed at the end unless it is gone already.
template <class TFrame>
class MDIFrameHolder {
public:
    explicit MDIFrameHolder(const CRect& rect = CRect(0, 0, 800, 600), BOOL bGroups = TRUE, LPCTSTR lpszTitle = L"mdi")
        : frame_(new TFrame) {
        if (!frame_->Create(NULL, lpszTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect)) return;
        hwnd_ = frame_->GetSafeHwnd();
        if (bGroups) frame_->EnableMDITabbedGroups(TRUE, MDITabDefaults());
    }
    ~MDIFrameHolder() { Destroy(); }
    MDIFrameHolder(const MDIFrameHolder&) = delete;
    MDIFrameHolder& operator=(const MDIFrameHolder&) = delete;

    // Whether the frame's window was made.
    bool IsMade() const { return hwnd_ != NULL; }
    void Destroy() {
        if (::IsWindow(hwnd_)) frame_->DestroyWindow();
        hwnd_ = NULL;
    }
    TFrame* operator->() const { return frame_; }
    TFrame* get() const { return frame_; }
    CQelPMainClientAreaWnd& client() const { return frame_->m_wndClientArea; }
    CQelPTabWnd* Group(int i) const { return MDITabGroup(frame_, i); }
    std::vector<HWND> Children() const { return MDIChildWindows(frame_); }
    // Moves the active tab of the first group into a new group at its right.
    CQelPTabWnd* Split() const { return SplitFirstMDIGroup(frame_); }

private:
    TFrame* frame_;
    HWND hwnd_ = NULL;
};
