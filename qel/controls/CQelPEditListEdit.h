// CQelPEditListEdit: the in-place label edit of an editable list box. It
// subclasses the list's own label edit while an item is edited; in place it
// has no frame and keeps its size (the list cannot resize it). Its browse
// button calls the box's OnBrowse and gives the focus back to the box.
#pragma once

#include "CQelPEdit.h"

class CQelPEditListBase;

class CQelPEditListEdit : public CQelPEdit {
    DECLARE_DYNAMIC(CQelPEditListEdit)

public:
    CQelPEditListEdit();
    ~CQelPEditListEdit() override;

    void Init(CQelPEditListBase* pParentList, BOOL bInPlace) {
        m_pParentList = pParentList;
        m_bInPlace = bInPlace;
    }
    void OnBrowse() override;

protected:
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()

    BOOL m_bInPlace;                   // edits a list label
    CQelPEditListBase* m_pParentList;  // the box, NULL none
};
