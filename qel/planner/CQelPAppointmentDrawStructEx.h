// A screen piece of an appointment: a piece with the editor's rectangle, the
// text area (a click there on a selected appointment starts editing; its left
// edge ends the move strip) and whether the view had to cut its text.
#pragma once
#include "CQelPAppointmentDrawStruct.h"

class CQelPAppointmentDrawStructEx : public CQelPAppointmentDrawStruct {
public:
    CQelPAppointmentDrawStructEx() : m_bToolTipNeeded(FALSE) {}

    void Reset() override;

    void SetToolTipNeeded(BOOL needed) { m_bToolTipNeeded = needed; }
    BOOL IsToolTipNeeded() const { return m_bToolTipNeeded; }
    void SetRectEdit(const CRect& rect) { m_RectEdit = rect; }
    const CRect& GetRectEdit() const { return m_RectEdit; }
    void SetRectEditHitTest(const CRect& rect) { m_RectEditHitTest = rect; }
    const CRect& GetRectEditHitTest() const { return m_RectEditHitTest; }

private:
    BOOL m_bToolTipNeeded;    // the drawing cut text or times
    CRect m_RectEdit;         // where the in-place editor goes
    CRect m_RectEditHitTest;  // the text area
};
