#include "CQelPGridFindDlg.h"

#include "CQelPGridCtrl.h"

CQelPGridFindDlg::~CQelPGridFindDlg() {
    if (m_pGrid != NULL) m_pGrid->ForgetFindDialog(this);
}
