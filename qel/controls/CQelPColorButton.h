// CQelPColorButton: the library's dialog colour button, a push button that
// shows its colour as a framed box filling its face. SetColor changes the
// colour and redraws; QelNoColor stands for the automatic colour, which is
// shown instead. A ribbon colour button hosted in the control (its parent
// control) hands every new colour to this control alone.
#pragma once
#include "CQelPButton.h"
#include "QelNoColor.h"

class CQelPColorButton : public CQelPButton {
    DECLARE_DYNCREATE(CQelPColorButton)
public:
    CQelPColorButton();

    // The colour shown; a colour equal to the current one changes nothing.
    virtual void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_Color; }
    // What QelNoColor shows.
    void SetAutomaticColor(COLORREF color) { m_ColorAutomatic = color; }
    COLORREF GetAutomaticColor() const { return m_ColorAutomatic; }

protected:
    // The colour box: the face deflated by the margins, framed in the
    // shadow colour (grey when the window is disabled).
    void OnDrawContent(CDC* pDC, CRect rect, UINT uiState) override;

    COLORREF m_Color;           // the colour shown; QelNoColor: automatic
    COLORREF m_ColorAutomatic;  // what automatic stands for
};
