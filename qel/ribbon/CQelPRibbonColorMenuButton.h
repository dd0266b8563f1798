// CQelPRibbonColorMenuButton: an entry of a colour button's popup, the
// automatic colour (kind 1, with a swatch of the automatic colour) or other
// colours (kind 2, which opens the colour dialog). The colour button sets
// its text, check state, tooltip, owner and kind.
#pragma once
#include "CQelPRibbonButton.h"

class CQelPRibbonColorButton;

class CQelPRibbonColorMenuButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonColorMenuButton)
public:
    enum Kind { KindNone = 0, KindAutomatic = 1, KindOther = 2 };
    CQelPRibbonColorMenuButton() : m_pOwner(NULL), m_nKind(KindNone) {}

    void SetOwner(CQelPRibbonColorButton* pOwner, int nKind) {
        m_pOwner = pOwner;
        m_nKind = nKind;
    }
    CQelPRibbonColorButton* GetOwner() const { return m_pOwner; }
    int GetKind() const { return m_nKind; }

    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    // The text after the menu's image column; the automatic entry shows its
    // swatch in that column.
    void OnDraw(CDC* pDC) override;

protected:
    CQelPRibbonColorButton* m_pOwner;  // the colour button; not owned
    int m_nKind;                       // Kind
};
