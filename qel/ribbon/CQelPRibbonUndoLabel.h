// CQelPRibbonUndoLabel: the line under an undo button's list of actions
// ("撤消 2 项操作", or "取消" with nothing chosen). It is no tab stop and
// draws its text only, on one line and vertically centred.
#pragma once
#include "CQelPRibbonButton.h"

class CQelPRibbonUndoLabel : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonUndoLabel)
public:
    explicit CQelPRibbonUndoLabel(LPCTSTR lpszText = NULL);

    BOOL IsTabStop() const override { return FALSE; }
    void OnDraw(CDC* pDC) override;
};
