// DialogTemplateSize: see DialogTemplateSize.h.
#include <cstring>
#include <vector>

#include "DialogTemplateSize.h"

namespace {

// The two template layouts keep the item count and the style at different
// places: the extended one opens with the version 1 and the signature 0xFFFF.
const WORD kExtendedTemplateSignature = 0xFFFF;
const size_t kExtendedStyleOffset = 12;  // after version, signature, help id, extended style
const size_t kExtendedCountOffset = 16;
const size_t kExtendedExStyleOffset = 8;
const size_t kPlainStyleOffset = 0;
const size_t kPlainExStyleOffset = 4;
const size_t kPlainCountOffset = 8;
const size_t kPlainHeaderBytes = 18;     // style, extended style, count, x, y, cx, cy
const size_t kExtendedHeaderBytes = 26;  // version .. cy

INT_PTR CALLBACK MeasuringDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

bool IsExtendedTemplate(const std::vector<BYTE>& bytes) {
    WORD version = 0, signature = 0;
    std::memcpy(&version, &bytes[0], sizeof(version));
    std::memcpy(&signature, &bytes[2], sizeof(signature));
    return version == 1 && signature == kExtendedTemplateSignature;
}

// Turns the copy into one without controls that stays hidden and tells its
// parent nothing.
void StripTemplateToFrame(std::vector<BYTE>& bytes, bool extended) {
    const size_t styleAt = extended ? kExtendedStyleOffset : kPlainStyleOffset;
    const size_t exStyleAt = extended ? kExtendedExStyleOffset : kPlainExStyleOffset;
    const size_t countAt = extended ? kExtendedCountOffset : kPlainCountOffset;
    DWORD style = 0, exStyle = 0;
    std::memcpy(&style, &bytes[styleAt], sizeof(style));
    std::memcpy(&exStyle, &bytes[exStyleAt], sizeof(exStyle));
    style &= ~WS_VISIBLE;
    exStyle |= WS_EX_NOPARENTNOTIFY;
    const WORD noItems = 0;
    std::memcpy(&bytes[styleAt], &style, sizeof(style));
    std::memcpy(&bytes[exStyleAt], &exStyle, sizeof(exStyle));
    std::memcpy(&bytes[countAt], &noItems, sizeof(noItems));
}

}  // namespace

SIZE DialogTemplateWindowSize(HMODULE module, UINT templateId, HWND parent) {
    SIZE size = {0, 0};
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(templateId), (LPCWSTR)RT_DIALOG);
    if (found == NULL) return size;
    const DWORD length = ::SizeofResource(module, found);
    const void* source = ::LockResource(::LoadResource(module, found));
    if (source == NULL || length < kExtendedHeaderBytes || length < kPlainHeaderBytes) return size;
    // The dialog manager reads the template as WORDs and DWORDs: the heap
    // copy is aligned for both.
    std::vector<BYTE> bytes(length);
    std::memcpy(&bytes[0], source, length);
    StripTemplateToFrame(bytes, IsExtendedTemplate(bytes));
    HWND window = ::CreateDialogIndirectParamW(module, (LPCDLGTEMPLATEW)&bytes[0], parent, &MeasuringDialogProc, 0);
    if (window == NULL) return size;
    RECT rect;
    if (::GetWindowRect(window, &rect)) {
        size.cx = rect.right - rect.left;
        size.cy = rect.bottom - rect.top;
    }
    ::DestroyWindow(window);
    return size;
}
