// A recording look for the ribbon tests: besides the slot log, it keeps what
// the elements handed to the button fill and to the check box and radio
// drawing, as the element stood at that moment, and whether the spin buttons
// and the clear button's border were drawn for glass.
#pragma once
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPRibbonButton.h"
#include "RecordingVisualManager.h"

struct ButtonFillRecord {
    BOOL disabled, highlighted, menuHot, commandHot, dropped;
};

struct CheckDrawRecord {
    int check;  // 0/1/2 for a check box; 0/1 (on) for a radio button
    BOOL highlighted, pressed, enabled, radio;
};

class RibbonLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(RibbonLook)
public:
    static std::vector<ButtonFillRecord>& Fills() {
        static std::vector<ButtonFillRecord> fills;
        return fills;
    }
    static std::vector<CheckDrawRecord>& Checks() {
        static std::vector<CheckDrawRecord> checks;
        return checks;
    }
    COLORREF OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) override {
        Fills().push_back({pButton->IsDisabled(), pButton->IsHighlighted(), pButton->IsMenuAreaHighlighted(),
                           pButton->IsCommandAreaHighlighted(), pButton->IsDroppedDown()});
        return RecordingVisualManager::OnFillRibbonButton(pDC, pButton);
    }
    void OnDrawCheckBoxEx(CDC*, CRect, int nCheck, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override {
        Checks().push_back({nCheck, bHighlighted, bPressed, bEnabled, FALSE});
    }
    void OnDrawRadioButton(CDC*, CRect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override {
        Checks().push_back({bOn ? 1 : 0, bHighlighted, bPressed, bEnabled, TRUE});
    }
    // The draw-on-glass flag at each drawing of spin buttons and of a clear
    // button's border.
    static std::vector<BOOL>& SpinGlass() {
        static std::vector<BOOL> glass;
        return glass;
    }
    static std::vector<BOOL>& ClearBorderGlass() {
        static std::vector<BOOL> glass;
        return glass;
    }
    void OnDrawSpinButtons(CDC*, CRect, int, BOOL, CQelPSpinButtonCtrl*) override {
        SpinGlass().push_back(g_bDrawOnGlass);
    }
    void OnDrawClearButtonBorder(CDC*, CQelPButton*, CRect) override { ClearBorderGlass().push_back(g_bDrawOnGlass); }
};

// RibbonLook as the current look for a scope, with empty records.
class RibbonLookScope : public RecordingLookScope {
public:
    RibbonLookScope() : RecordingLookScope(RUNTIME_CLASS(RibbonLook)) {
        RibbonLook::Fills().clear();
        RibbonLook::Checks().clear();
        RibbonLook::SpinGlass().clear();
        RibbonLook::ClearBorderGlass().clear();
    }
};
