// CQelPItemStripItem: the record of one item of an item strip, the object an
// item strip passes to the visual manager's item-strip slots (320-327). No
// item strip control is part of the library; a control that draws one
// through the look keeps one record per item.
#pragma once

#include <afxwin.h>

class CQelPItemStripItem : public CObject {
    DECLARE_DYNAMIC(CQelPItemStripItem)

public:
    explicit CQelPItemStripItem(LPCTSTR lpszText = NULL) : m_strText(lpszText) {}

    CString m_strText;  // the label drawn by the item-text slot
};
