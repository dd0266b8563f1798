// CQelPSortableArray: the grid's rows copied into an array for sorting. It
// holds row pointers only: it never owns or deletes a row.
#pragma once
#include <afxtempl.h>

class CQelPGridRow;

class CQelPSortableArray : public CArray<CQelPGridRow*, CQelPGridRow*> {
public:
    virtual ~CQelPSortableArray() {}
};
