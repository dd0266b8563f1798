// A recording look for the ribbon tests: besides the slot log, it keeps what
// the elements handed to the button fill and to the check box and radio
// drawing, as the element stood at that moment, and whether the spin buttons
// and the clear button's border were drawn for glass.
#pragma once
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "RecordingVisualManager.h"

struct ButtonFillRecord {
    BOOL disabled, highlighted, menuHot, commandHot, dropped;
    BOOL checked;
    CRect rect;  // the element's rectangle at the fill
};

struct ProgressDrawRecord {
    CRect bar, chunk;
    BOOL infinite;
};

struct SliderDrawRecord {
    int kind;  // 0 zoom button, 1 channel, 2 thumb
    CRect rect;
    BOOL zoomOut, highlighted, pressed, disabled;
};

struct ColorBoxRecord {
    int index;  // the item's index; -1 without an item (the automatic swatch)
    CRect rect;
    COLORREF color;
    BOOL topEdge, bottomEdge, highlighted, checked;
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
                           pButton->IsCommandAreaHighlighted(), pButton->IsDroppedDown(), pButton->IsChecked(),
                           pButton->GetRect()});
        return RecordingVisualManager::OnFillRibbonButton(pDC, pButton);
    }
    // The images of the menu arrows drawn, in order.
    static std::vector<int>& MenuArrows() {
        static std::vector<int> arrows;
        return arrows;
    }
    void OnDrawRibbonMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, int nImage, CRect rect) override {
        MenuArrows().push_back(nImage);
        RecordingVisualManager::OnDrawRibbonMenuArrow(pDC, pElement, nImage, rect);
    }
    static std::vector<ProgressDrawRecord>& Progress() {
        static std::vector<ProgressDrawRecord> progress;
        return progress;
    }
    static std::vector<SliderDrawRecord>& Slider() {
        static std::vector<SliderDrawRecord> slider;
        return slider;
    }
    void OnDrawRibbonProgressBar(CDC* pDC, CQelPBaseRibbonElement* pProgress, CRect rectProgress, CRect rectChunk,
                                 BOOL bInfiniteMode) override {
        Progress().push_back({rectProgress, rectChunk, bInfiniteMode});
        RecordingVisualManager::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
    }
    void OnDrawRibbonSliderZoomButton(CDC*, CQelPBaseRibbonElement*, CRect rect, BOOL bZoomOut, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override {
        Slider().push_back({0, rect, bZoomOut, bHighlighted, bPressed, bDisabled});
        Record<void>(QelVMSlot_OnDrawRibbonSliderZoomButton);
    }
    void OnDrawRibbonSliderChannel(CDC*, CQelPBaseRibbonElement*, CRect rect) override {
        Slider().push_back({1, rect, FALSE, FALSE, FALSE, FALSE});
        Record<void>(QelVMSlot_OnDrawRibbonSliderChannel);
    }
    // The thumb's states are the slider's flags at the call.
    void OnDrawRibbonSliderThumb(CDC*, CQelPBaseRibbonElement* pSlider, CRect rect) override {
        Slider().push_back({2, rect, FALSE, pSlider != NULL && pSlider->IsHighlighted(),
                            pSlider != NULL && pSlider->IsPressed(), pSlider != NULL && pSlider->IsDisabled()});
        Record<void>(QelVMSlot_OnDrawRibbonSliderThumb);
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
    static std::vector<ColorBoxRecord>& ColorBoxes() {
        static std::vector<ColorBoxRecord> boxes;
        return boxes;
    }
    void OnDrawRibbonColorPaletteBox(CDC*, CQelPBaseRibbonElement*, CQelPRibbonPaletteIcon* pIcon, COLORREF color,
                                     CRect rect, BOOL bDrawTopEdge, BOOL bDrawBottomEdge, BOOL bIsHighlighted,
                                     BOOL bIsChecked, BOOL) override {
        ColorBoxes().push_back({pIcon != NULL ? pIcon->GetIndex() : -1, rect, color, bDrawTopEdge, bDrawBottomEdge,
                                bIsHighlighted, bIsChecked});
        Record<void>(QelVMSlot_OnDrawRibbonColorPaletteBox);
    }
};

// RibbonLook as the current look for a scope, with empty records.
class RibbonLookScope : public RecordingLookScope {
public:
    RibbonLookScope() : RecordingLookScope(RUNTIME_CLASS(RibbonLook)) {
        RibbonLook::Fills().clear();
        RibbonLook::Checks().clear();
        RibbonLook::MenuArrows().clear();
        RibbonLook::Progress().clear();
        RibbonLook::Slider().clear();
        RibbonLook::SpinGlass().clear();
        RibbonLook::ClearBorderGlass().clear();
        RibbonLook::ColorBoxes().clear();
    }
};
