#include "CQelPGridCtrl.h"
#include "CQelPGridFindDlg.h"

CQelPGridFindDlg::~CQelPGridFindDlg() {
    if (m_pGrid != NULL) m_pGrid->ForgetFindDialog(this);
}
