// CQelPVisualManager2013: the flat look of themes 19-21 with three grey styles
// (0 white, 1 light gray, 2 dark gray) and an accent taken from a table of its
// own. It keeps the VS2012 colour machinery: it replaces the display record's
// theme colours with its greys (slot 498), runs the VS2012 computation and
// then overwrites a set of members (slot 514). The 2016 look derives from it.
//
// This build carries the look's colour model, its own slots and its small
// queries, and draws little of its own: a drawing slot of the base look that
// it does not override draws as the base look draws (a STUB slot draws
// nothing). Each subsystem (toolbars, menus, frames and docking, panes, the
// ribbon, the controls) completes the look with the drawing of its elements.
#pragma once

#include "CQelPVisualManagerVS2012.h"

class CQelPVisualManager2013 : public CQelPVisualManagerVS2012
{
    DECLARE_DYNCREATE(CQelPVisualManager2013)

public:
    CQelPVisualManager2013();
    virtual ~CQelPVisualManager2013();

    // Stores the style and re-runs the colour update of the active manager
    // (created here when there is none) when it is a 2013 look or derived.
    static void SetStyle(int nStyle);
    static int GetStyle() { return m_Style2013; }
    // This look's accent table; -1 for an index outside 0-9.
    static COLORREF AccentColor2013(int nIndex);

    virtual void OnUpdateSystemColors() override;
    virtual BOOL IsDarkTheme() override;
    virtual BOOL UsesRecoloredImages() override;
    virtual BOOL UsesOwnCaptionHeight() override;
    virtual BOOL HasCaptionBarRoundBorder() override;
    virtual BOOL UsesPropertySheetCustomFont(CQelPPropertySheet* pSheet) override;
    virtual BOOL IsPlannerCaptionSplit() override;
    virtual BOOL GetPlannerMonthOption() override;
    virtual BOOL UsesGridGroupLine() override;
    virtual BOOL GetGridColorThemeFlag() override;
    virtual BOOL RibbonSlot413() override;
    virtual BOOL UsesWhiteDialogBackground() override;
    virtual void UpdateThemeFaceColors() override;
    virtual void ComputeThemeColors() override;

public:
    static int m_Style2013;                   // a QelLookStyle2013: white, light gray, dark gray

    COLORREF m_clrPaletteBorder;              // ribbon palettes and unselected palette icons
    COLORREF m_clrPaletteBorderHot;           // highlighted, pressed or checked palette icons
    BOOL m_bKeepAccent;                       // TRUE: the update keeps the current m_clrAccent
    COLORREF m_clrPlannerCaptionText;         // planner day-caption text
    COLORREF m_clrPlannerCaptionTextSel;      // ... on a selected or today caption
    COLORREF m_clrPlannerCaptionBarText;      // ... when captions are drawn as bars
    COLORREF m_clrPlannerCaptionBarTextToday; // ... for today's caption
    COLORREF m_clrPlannerAppointmentText;     // text of an appointment in the default colour
};
