// CQelPFrameImpl: the implementation object that every library SDI and MDI
// frame window embeds. Every implementation is kept in the process-wide list
// QelAllFrameImpls while it lives, so that a look change can reach every
// library frame; its first member is its frame window. This build carries that
// membership and the frame's ribbon bar; frames and docking complete it with
// the frame's non-client painting, docking and menu handling.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

class CQelPDockManager;
class CQelPRibbonBar;

class CQelPFrameImpl {
public:
    explicit CQelPFrameImpl(CWnd* pFrame);
    virtual ~CQelPFrameImpl();

    CWnd* m_pFrame;                    // the frame window
    CQelPRibbonBar* m_pRibbonBar;      // the ribbon bar that replaces the caption, or NULL
    BOOL m_bNoRegion;                  // the frame keeps no window region
    CQelPDockManager* m_pDockManager;  // the frame's dock manager (bound before the window is made)
};

// Every frame implementation of the process, in creation order.
extern CList<CQelPFrameImpl*, CQelPFrameImpl*> QelAllFrameImpls;
