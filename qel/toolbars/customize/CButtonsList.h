// CButtonsList: an owner-drawn box of image buttons to choose one from (the
// button appearance dialog's user images). This build carries what that
// dialog asks of it: the image strip, the buttons (not owned), the selection
// (by click or by image index) reported to the parent as WM_COMMAND with the
// box's id, and drawing the images in rows. Scrolling and dragging buttons out
// of the box come with the customization sheet's commands page.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPToolbarButton;
class CQelPToolBarImages;

class CButtonsList : public CButton {
public:
    CButtonsList();
    ~CButtonsList() override;

    void SetImages(CQelPToolBarImages* pImages);
    CQelPToolBarImages* GetImages() const { return m_pImages; }
    void AddButton(CQelPToolbarButton* pButton);
    void RemoveButtons();
    // Selects the button with the image (-1: none); FALSE when none has it.
    BOOL SelectButton(int iImage);
    CQelPToolbarButton* GetSelectedButton() const { return m_pSelButton; }
    int GetCount() const { return (int)m_Buttons.GetCount(); }
    // The button at a client point, NULL when none.
    CQelPToolbarButton* HitTest(CPoint point) const;
    CRect ButtonRect(int iIndex) const;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    void SelectAndNotify(CQelPToolbarButton* pButton);
    CSize CellSize() const;

    CObList m_Buttons;                 // in order (not owned)
    CQelPToolBarImages* m_pImages;     // the strip of the buttons' images (not owned)
    CQelPToolbarButton* m_pSelButton;  // NULL when none
};
