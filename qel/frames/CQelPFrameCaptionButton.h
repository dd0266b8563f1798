// CQelPFrameCaptionButton: one button of a caption that the library draws
// itself (a library frame's or a themed dialog's). The owner keeps a list of
// them, lays them out in window coordinates, and hands the list to the visual
// manager's non-client painting; the look reads the state flags.
//
// This class carries what the dialog's owner-drawn caption needs: the hit
// code, the rectangle and the pressed, highlighted and enabled states. The
// frames subsystem adds its own uses (caption menu buttons of mini frames)
// when it is built.
#pragma once
#include <afxwin.h>

class CQelPFrameCaptionButton : public CObject {
    DECLARE_DYNAMIC(CQelPFrameCaptionButton)
public:
    // nHit is the non-client hit code the button answers: 19 close,
    // 26 maximize/restore, 27 minimize, 28 help (QelCaptionButtonHit).
    explicit CQelPFrameCaptionButton(UINT nHit);
    ~CQelPFrameCaptionButton() override;

    UINT GetHit() const { return m_nHit; }
    CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }

    BOOL m_bPressed;      // the mouse was pressed on it and is held
    BOOL m_bHighlighted;  // the mouse is over it
    BOOL m_bEnabled;      // its system command is available
    UINT m_nHit;          // hit code, see the constructor
    CRect m_rect;         // window coordinates of the owner
};

// The hit codes of the library's caption buttons.
enum QelCaptionButtonHit {
    QelCaptionHitClose = 19,
    QelCaptionHitMaximize = 26,
    QelCaptionHitMinimize = 27,
    QelCaptionHitHelp = 28,
};
