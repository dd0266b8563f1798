// CQelPGridCheckItem: a grid item that shows a check box, two-state or
// three-state, with an optional label to its right. It never opens an
// editor; it changes on a click, a blank and the accessibility default
// action.
//
// The value of a two-state item is a boolean; a three-state item holds a
// 32-bit integer, 0 (clear), 1 (set) or 2 (indeterminate), since a boolean
// cannot hold the third state. Switching three-state on converts the boolean
// (FALSE 0, TRUE 1); switching it off keeps TRUE for state 1 only.
//
// What the item carries now: its state and label, toggling, its text (none:
// the label stands for it), its archive record (the item record, then the
// label and the three-state flag), the box's drawing and its clicks and
// blank.
#pragma once
#include "CQelPGridItem.h"

class CQelPGridCheckItem : public CQelPGridItem {
    DECLARE_SERIAL(CQelPGridCheckItem)

public:
    // A clear two-state box without a label; not edited as text.
    CQelPGridCheckItem();

    // 0, 1 or (three-state) 2.
    int GetState() const;
    // Stores the state (a three-state item takes 0..2, anything else as 0; a
    // two-state item is set only by 1) and tells the row of the change.
    void SetState(int nState, BOOL bRedraw = TRUE);
    // The next state: clear, set (, indeterminate), clear. FALSE, changing
    // nothing, when the item is disabled or read only.
    BOOL Toggle();

    // The value part (child 1) is a check button named by the label, checked
    // or mixed with the state, whose default action "Toggle" toggles it
    // (CQelPGridItemAccess.cpp).
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;

    BOOL IsThreeState() const { return m_bThreeState; }
    void SetThreeState(BOOL bThreeState);
    const CString& GetLabelText() const { return m_strCheckLabel; }
    void SetLabelText(const CString& strLabel) { m_strCheckLabel = strLabel; }

    // The label.
    CString GetLabel() override { return m_strCheckLabel; }
    // No text: the box shows the value.
    CString FormatItem() override { return CString(); }
    BOOL IsCheckItem() const override { return TRUE; }
    BOOL ReadFromArchive(CArchive& ar, BOOL bTestOnly = FALSE) override;
    void WriteToArchive(CArchive& ar) override;
    // The box (centred without a label, at the left with one) and the label.
    void OnDrawValue(CDC* pDC, CRect rect) override;
    // On paper: a check mark for a set box, a checker pattern in a frame for
    // an indeterminate one, nothing for a clear one; the box is the cell's
    // left part, one print row high and wide.
    void OnPrintValue(CDC* pDC, CRect rect) override;
    // A button press toggles: anywhere in a cell without a label, on the box
    // in one with a label.
    BOOL OnClickValue(UINT uiMsg, CPoint point) override;
    // A blank toggles; nothing opens an editor.
    BOOL PushChar(UINT nChar) override;
    // The label when it was cut at its last drawing.
    CString GetValueTooltip() override;
    // With a label, the cell right of the box (one grid button wide).
    CRect GetValueTooltipRect() override;

protected:
    // The value for a state, in the type of the current mode.
    COleVariant StateValue(int nState) const;
    // A three-state item whose value is still a boolean (an archive of a
    // two-state item, or the mode just switched on) takes it as an integer.
    void ConvertValueToMode();

    CString m_strCheckLabel;  // text right of the box; empty: none
    BOOL m_bThreeState;       // the value is 0, 1 or 2, else a boolean
};
