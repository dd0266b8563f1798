// IP list file reading: see CDealwithStr.h.
#include <windows.h>

#include "CDealwithStr.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// `text` of `length` bytes without the blanks and tabs around it.
CStringA Trimmed(const char* text, size_t length) {
    size_t first = 0, end = length;
    while (first < end && IsBlank(text[first])) ++first;
    while (end > first && IsBlank(text[end - 1])) --end;
    return CStringA(text + first, static_cast<int>(end - first));
}

}  // namespace

int CDealwithStr::SplitIpListLines(const char* text, size_t size, std::vector<CStringA>* lines) {
    int lineEnds = 0;
    size_t start = 0, i = 0;
    for (; i < size && text[i]; ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines->push_back(Trimmed(text + start, i - start));
        ++lineEnds;
        if (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n') ++i;  // CR LF is one line end
        start = i + 1;
    }
    if (i > start) lines->push_back(Trimmed(text + start, i - start));
    return lineEnds;
}

int CDealwithStr::ReadIpListFile(std::vector<CStringA>* lines, LPCTSTR path) {
    HANDLE file = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    std::vector<char> text;
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(file, &size) != 0 && size.HighPart == 0 && size.LowPart < 0x7FFFFFFF;
    if (ok) {
        text.resize(size.LowPart);
        DWORD got = 0;
        ok = size.LowPart == 0 || (ReadFile(file, text.data(), size.LowPart, &got, nullptr) && got == size.LowPart);
    }
    CloseHandle(file);
    if (!ok) return 0;
    // Editors that save UTF-8 put a byte-order mark before the first line: it
    // is no part of the first address (an address is plain ASCII either way).
    size_t start = 0;
    if (text.size() >= 3 && (unsigned char)text[0] == 0xEF && (unsigned char)text[1] == 0xBB &&
        (unsigned char)text[2] == 0xBF)
        start = 3;
    std::vector<CStringA> read;
    int lineEnds = SplitIpListLines(text.data() + start, text.size() - start, &read);
    lines->insert(lines->end(), read.begin(), read.end());
    return lineEnds;
}
