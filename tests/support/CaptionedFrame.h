// A visible top-level library frame of class T with a caption and a sizing
// border at (20, 20, 340, 260), destroyed with the object: for tests that
// paint a look's frame and read it back (CopyWindowArea, DibCanvas.h).
#pragma once
#include <afxwin.h>

#include <gtest/gtest.h>

template <class T>
class CaptionedFrame : public T {
public:
    explicit CaptionedFrame(DWORD dwExtraStyle = 0) {
        EXPECT_TRUE(this->CreateEx(0, AfxRegisterWndClass(0), _T("frame"),
                                   WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_VISIBLE | dwExtraStyle,
                                   CRect(20, 20, 340, 260), NULL, 0));
    }
    ~CaptionedFrame() override {
        if (this->GetSafeHwnd() != NULL) this->DestroyWindow();
    }

protected:
    void PostNcDestroy() override {}
};
