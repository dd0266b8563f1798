// CQelPToolTipCtrl: the library's owner-drawn tooltip control. The tooltip
// manager gives it the appearance record of its kind (SetParams) and the
// description shown below the label (SetDescription). This build carries the
// record and the description only and draws as the common tooltip control
// does; the controls subsystem completes it with the drawing from the record.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "QelToolTipParams.h"

class CQelPToolTipCtrl : public CToolTipCtrl {
    DECLARE_DYNCREATE(CQelPToolTipCtrl)

public:
    CQelPToolTipCtrl();
    virtual ~CQelPToolTipCtrl();

    // Takes a copy of the record; NULL restores the defaults.
    void SetParams(const QelToolTipParams* pParams);
    const QelToolTipParams& GetParams() const { return m_Params; }

    void SetDescription(const CString& strDescription);
    const CString& GetDescription() const { return m_strDescription; }

protected:
    QelToolTipParams m_Params;  // appearance of this tooltip
    CString m_strDescription;   // text below the label
};
