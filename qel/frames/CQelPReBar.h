// CQelPReBar: a control bar whose window is a rebar control (the common
// control's "ReBarWindow32"): bars placed in it become its bands, and a
// toolbar in it reports its size to its band instead of resizing itself.
//
// The band layout the user made (order, sizes, line breaks, styles) is kept
// per rebar below "<section path>QelRebar-<control id>":
//   "RBI"     REG_BINARY  one 100-byte slot per band, in band order: a
//                         REBARBANDINFOW of the size the rebar control takes
//                         (QelGlobalData::GetRebarBandInfoSize, 80 or 100),
//                         the rest of the slot zero; read with mask 0xB71,
//                         stored with 0xB61 (no child) and child 0; a
//                         fixed-size band's cxMinChild is stored 4 larger
//   "IDs"     REG_BINARY  the control id of each band's child, 32-bit
//                         little-endian, in band order (0: no child)
//   "Locked"  REG_DWORD   m_nLocked
// Loading puts the bands back in the stored order by their children's ids
// and gives each its stored record; a docking pane in a band that was not
// hidden (RBBS_HIDDEN) gets its recent visible state set. A rebar whose band
// count changed since, or whose values are malformed (an "RBI" shorter than
// the bands need, "IDs" not made of whole ints) is left unchanged. A key that
// cannot be created (save) or opened (load) leaves that rebar unchanged and
// stops the walk: the rebars met after it are not saved or loaded.
//
// Placing the rebar in the frame (as an edge bar of the dock manager) and
// adding bars as bands are here; the rebar itself never floats.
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
    // The rebar's height (horizontal) as the control reports it.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    // Saves (loads) the band layout of every rebar among the frame's
    // descendants (the desktop's top-level windows when pFrame is NULL).
    static void SaveReBarsState(LPCTSTR lpszSectionPath, CWnd* pFrame);
    static void LoadReBarsState(LPCTSTR lpszSectionPath, CWnd* pFrame);
    // The enumeration callbacks; lParam is the section path. TRUE goes on.
    static BOOL CALLBACK SaveReBarBandsProc(HWND hwnd, LPARAM lParam);
    static BOOL CALLBACK LoadReBarBandsProc(HWND hwnd, LPARAM lParam);

    int m_nLocked;  // the bands are locked (kept with the band layout as "Locked")

    // The slot of one band record in "RBI".
    static constexpr UINT kBandSlotSize = 100;
};
