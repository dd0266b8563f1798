#include "ClipboardHolder.h"

ClipboardHolder::ClipboardHolder()
    : opened_(::CreateEventW(NULL, TRUE, FALSE, NULL)),
      release_(::CreateEventW(NULL, TRUE, FALSE, NULL)),
      thread_(::CreateThread(NULL, 0, Hold, this, 0, NULL)),
      holding_(false) {
    holding_ = thread_ != NULL && ::WaitForSingleObject(opened_, 10000) == WAIT_OBJECT_0;
}

ClipboardHolder::~ClipboardHolder() {
    ::SetEvent(release_);
    if (thread_ != NULL) {
        ::WaitForSingleObject(thread_, 10000);
        ::CloseHandle(thread_);
    }
    ::CloseHandle(opened_);
    ::CloseHandle(release_);
}

DWORD WINAPI ClipboardHolder::Hold(void* self) {
    ClipboardHolder* h = static_cast<ClipboardHolder*>(self);
    HWND w = ::CreateWindowExW(0, L"STATIC", L"holder", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    ::OpenClipboard(w);
    ::SetEvent(h->opened_);
    ::WaitForSingleObject(h->release_, 10000);
    ::CloseClipboard();
    ::DestroyWindow(w);
    return 0;
}
