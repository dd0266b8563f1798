// CQelFullScreenToolbar: the small floating toolbar of full-screen mode. It
// carries one locked button, "关闭全屏显示", that sends the frame's
// full-screen command; CQelPFullScreenImpl creates it on entering the mode
// and deletes it on leaving. It has nothing of its own beyond its class.
#pragma once
#include "CQelPToolBar.h"

class CQelFullScreenToolbar : public CQelPToolBar {
    DECLARE_SERIAL(CQelFullScreenToolbar)
public:
    CQelFullScreenToolbar() {}
    ~CQelFullScreenToolbar() override {}
    // The full-screen bar is not one of the customizable toolbars.
    BOOL IsShownInCustomizeList() const override { return FALSE; }
};
