// CQelPFrameWnd: the library's SDI frame window. It embeds the frame
// implementation (CQelPFrameImpl), through which the visual manager and the
// docking system reach the frame's ribbon bar and region options.
//
// This build carries the frame and its implementation object; frames,
// docking and the menus complete it with the menu bar, docking layout,
// non-client painting and the frame's show and close hooks.
#pragma once
#include <afxwin.h>

#include "CQelPFrameImpl.h"

class CQelPFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CQelPFrameWnd)
public:
    CQelPFrameWnd();
    ~CQelPFrameWnd() override;

    CQelPFrameImpl m_Impl;  // the frame's implementation object
};
