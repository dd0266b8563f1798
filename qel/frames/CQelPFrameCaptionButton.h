// CQelPFrameCaptionButton: one button of a caption that the library draws
// itself (a library frame's or a themed dialog's): a caption button at a
// rectangle its owner sets in window coordinates. The owner keeps a list of
// them, lays them out, and hands the list to the visual manager's non-client
// painting; the look reads the state flags.
#pragma once
#include <afxwin.h>

#include "CQelPCaptionButton.h"

class CQelPFrameCaptionButton : public CQelPCaptionButton {
    DECLARE_DYNAMIC(CQelPFrameCaptionButton)
public:
    // nHit is the non-client hit code the button answers: 19 close,
    // 26 maximize/restore, 27 minimize, 28 help (QelCaptionButtonHit).
    explicit CQelPFrameCaptionButton(UINT nHit);
    ~CQelPFrameCaptionButton() override;

    UINT GetHit() const { return m_nHit; }
    CRect GetRect() const override { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }

    BOOL& m_bPressed;      // the mouse was pressed on it and is held (the base's pushed state)
    BOOL& m_bHighlighted;  // the mouse is over it (the base's focused state)
    CRect m_rect;          // window coordinates of the owner
};

// The hit codes of the library's caption buttons.
enum QelCaptionButtonHit {
    QelCaptionHitClose = 19,
    QelCaptionHitMaximize = 26,
    QelCaptionHitMinimize = 27,
    QelCaptionHitHelp = 28,
};
