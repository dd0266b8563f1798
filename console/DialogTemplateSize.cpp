// DialogTemplateSize: see DialogTemplateSize.h.
#include <algorithm>
#include <cstring>
#include <utility>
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

// Where the text at `at` (a zero-ended UTF-16 string) ends, or 0 when it runs
// past the end.
size_t SkipTemplateText(const std::vector<BYTE>& bytes, size_t at) {
    for (; at + sizeof(WORD) <= bytes.size(); at += sizeof(WORD)) {
        WORD unit = 0;
        std::memcpy(&unit, &bytes[at], sizeof(unit));
        if (unit == 0) return at + sizeof(WORD);
    }
    return 0;
}

// Where a menu or class field at `at` ends (none: one zero WORD; an ordinal:
// 0xFFFF and the number; else a text), or 0 when it runs past the end.
size_t SkipTemplateNameOrOrdinal(const std::vector<BYTE>& bytes, size_t at) {
    if (at + sizeof(WORD) > bytes.size()) return 0;
    WORD first = 0;
    std::memcpy(&first, &bytes[at], sizeof(first));
    if (first == 0) return at + sizeof(WORD);
    if (first == 0xFFFF) return at + 2 * sizeof(WORD) <= bytes.size() ? at + 2 * sizeof(WORD) : 0;
    return SkipTemplateText(bytes, at);
}

// The length of the template's header (everything but its controls: style,
// position and size, menu, class, caption and font), or the whole length when
// it cannot be read as a template.
size_t TemplateHeaderBytes(const std::vector<BYTE>& bytes, bool extended) {
    size_t at = extended ? kExtendedHeaderBytes : kPlainHeaderBytes;
    DWORD style = 0;
    std::memcpy(&style, &bytes[extended ? kExtendedStyleOffset : kPlainStyleOffset], sizeof(style));
    at = SkipTemplateNameOrOrdinal(bytes, at);               // menu
    if (at != 0) at = SkipTemplateNameOrOrdinal(bytes, at);  // window class
    if (at != 0) at = SkipTemplateText(bytes, at);           // caption
    if (at != 0 && (style & DS_SETFONT) != 0) {
        // Point size; the extended layout adds weight, italic and character set.
        const size_t fontFields = extended ? 6 : 2;
        at = at + fontFields <= bytes.size() ? SkipTemplateText(bytes, at + fontFields) : 0;
    }
    return at != 0 ? at : bytes.size();
}

// The template without its controls (empty when it is missing or too short
// to be one).
std::vector<BYTE> LoadFrameTemplate(HMODULE module, UINT templateId) {
    std::vector<BYTE> bytes;
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(templateId), (LPCWSTR)RT_DIALOG);
    if (found == NULL) return bytes;
    const DWORD length = ::SizeofResource(module, found);
    const void* source = ::LockResource(::LoadResource(module, found));
    if (source == NULL || length < kExtendedHeaderBytes || length < kPlainHeaderBytes) return bytes;
    // The dialog manager reads the template as WORDs and DWORDs: the heap
    // copy is aligned for both.
    bytes.resize(length);
    std::memcpy(&bytes[0], source, length);
    StripTemplateToFrame(bytes, IsExtendedTemplate(bytes));
    return bytes;
}

// The outer size of the window a stripped template makes (empty when it
// cannot be made).
SIZE MeasureFrameTemplate(HMODULE module, const std::vector<BYTE>& bytes, HWND parent) {
    SIZE size = {0, 0};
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

}  // namespace

SIZE DialogTemplateWindowSize(HMODULE module, UINT templateId, HWND parent) {
    return DialogTemplateWindowSizes(module, &templateId, 1, parent)[0];
}

std::vector<SIZE> DialogTemplateWindowSizes(HMODULE module, const UINT* templateIds, size_t count, HWND parent) {
    const SIZE none = {0, 0};
    std::vector<SIZE> sizes(count, none);
    // Each stripped template measured so far, with the size it gave.
    std::vector<std::pair<std::vector<BYTE>, SIZE>> measured;
    for (size_t i = 0; i < count; ++i) {
        std::vector<BYTE> bytes = LoadFrameTemplate(module, templateIds[i]);
        if (bytes.empty()) continue;
        // Without its controls a template is its header: the same header
        // makes the same window.
        const std::vector<BYTE> header(bytes.begin(),
                                       bytes.begin() + TemplateHeaderBytes(bytes, IsExtendedTemplate(bytes)));
        auto same = std::find_if(measured.begin(), measured.end(),
                                 [&header](const std::pair<std::vector<BYTE>, SIZE>& m) { return m.first == header; });
        if (same != measured.end()) {
            sizes[i] = same->second;
            continue;
        }
        sizes[i] = MeasureFrameTemplate(module, bytes, parent);
        measured.push_back(std::make_pair(header, sizes[i]));
    }
    return sizes;
}
