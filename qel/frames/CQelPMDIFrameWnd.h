// CQelPMDIFrameWnd: the library's MDI frame window. It embeds the frame
// implementation (CQelPFrameImpl), through which the visual manager and the
// docking system reach the frame's ribbon bar and region options.
//
// This build carries the frame and its implementation object; frames and
// docking complete it with the MDI tabs, the docking layout and non-client
// painting.
#pragma once
#include <afxwin.h>

#include "CQelPFrameImpl.h"

class CQelPMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CQelPMDIFrameWnd)
public:
    CQelPMDIFrameWnd();
    ~CQelPMDIFrameWnd() override;

    CQelPFrameImpl m_Impl;  // the frame's implementation object
};
