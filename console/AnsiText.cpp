// ANSI code page conversions: see AnsiText.h.
#include <windows.h>

#include "AnsiText.h"

std::string ToAnsi(const wchar_t* text) {
    if (!text || !*text) return std::string();
    int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::string ToAnsi(const std::wstring& text) { return ToAnsi(text.c_str()); }

std::wstring FromAnsi(const char* text) {
    if (!text || !*text) return std::wstring();
    int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 1) return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, &out[0], n);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::wstring FromAnsi(const std::string& text) { return FromAnsi(text.c_str()); }

std::string CutAnsi(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Walk whole characters so that a lead byte is never left without its trail.
    size_t i = 0;
    while (i < maxBytes) {
        size_t step = IsDBCSLeadByte(static_cast<BYTE>(text[i])) ? 2 : 1;
        if (i + step > maxBytes) break;
        i += step;
    }
    return text.substr(0, i);
}
