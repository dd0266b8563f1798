// CQelPReBar: a control bar whose window is a rebar control (the common
// control's "ReBarWindow32"): bars placed in it become its bands, and a
// toolbar in it reports its size to its band instead of resizing itself.
//
// This build carries the bar with its rebar window and adding a bar as a
// band. The docking subsystem completes it (its fixed layout in the frame,
// its saved band state).
#pragma once
#include "CQelPControlBar.h"

class CQelPReBar : public CQelPControlBar {
    DECLARE_DYNAMIC(CQelPReBar)
public:
    CQelPReBar();
    ~CQelPReBar() override;

    // Creates the rebar window (with RBS_BANDBORDERS) as a child of the parent.
    BOOL Create(CWnd* pParentWnd, DWORD dwCtrlStyle = RBS_BANDBORDERS,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                UINT nID = 0xE804);
    // Adds a child bar as a new band with a gripper; FALSE when the rebar
    // refuses it.
    BOOL AddBar(CWnd* pBar, LPCTSTR lpszText = NULL, DWORD dwBandStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    BOOL IsResizable() const override { return FALSE; }
};
