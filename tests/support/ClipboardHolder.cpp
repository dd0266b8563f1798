#include "ClipboardHolder.h"

ClipboardHolder::ClipboardHolder()
    : opened_(::CreateEventW(NULL, TRUE, FALSE, NULL)),
      release_(::CreateEventW(NULL, TRUE, FALSE, NULL)),
      thread_(::CreateThread(NULL, 0, Hold, this, 0, NULL)),
      holding_(false) {
    // The holder sets opened_ once it has tried; open_ tells whether it got the clipboard.
    bool answered = thread_ != NULL && ::WaitForSingleObject(opened_, 10000) == WAIT_OBJECT_0;
    holding_ = answered && open_;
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
    h->open_ = w != NULL && ::OpenClipboard(w);
    ::SetEvent(h->opened_);
    if (h->open_) {
        ::WaitForSingleObject(h->release_, 10000);
        ::CloseClipboard();
    }
    if (w != NULL) ::DestroyWindow(w);
    return 0;
}
