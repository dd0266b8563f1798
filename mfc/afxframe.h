// afxframe.h: the frame window classes of the class library, as far as the
// library's popup windows need them. Included by <afxwin.h>.
//
// CFrameWnd here is the base of windows that act as frames for their own
// children (popup menus, the month picker): it answers status-bar prompts for
// command ids (GetMessageString) and carries the menu-enable option that
// command-update routing reads. It holds no document, view, menu bar or
// control bars; CMiniFrameWnd is a CFrameWnd with a small caption.
#pragma once

// The idle prompt of the status bar ("Ready").
#ifndef AFX_IDS_IDLEMESSAGE
#define AFX_IDS_IDLEMESSAGE 0xE001
#endif

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() noexcept;
    ~CFrameWnd() override;

    // The prompt of a command: the string resource of that id up to its first
    // newline; empty when there is none.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // The frame's active frame (an MDI frame's active child); the frame itself here.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // Arranges the frame's bars and client area; a frame of this class has no
    // bars of its own to arrange, and frames with bars override it.
    virtual void RecalcLayout(BOOL bNotify = TRUE) { (void)bNotify; }

    // Command-update handlers with no handler disable their item.
    BOOL m_bAutoMenuEnable;

protected:
    DECLARE_MESSAGE_MAP()
};

class CMiniFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    CMiniFrameWnd() noexcept;
    ~CMiniFrameWnd() override;

protected:
    DECLARE_MESSAGE_MAP()
};
