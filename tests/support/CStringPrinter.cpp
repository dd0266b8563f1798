#include <afxstr.h>

#include <gtest/gtest.h>
#include <string>

#include "CStringPrinter.h"

namespace {

bool HasNonAscii(const std::wstring& s) {
    for (wchar_t c : s)
        if (c >= 0x80) return true;
    return false;
}

std::string Utf8(const std::wstring& s) {
    int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n : 0, '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &out[0], n, nullptr, nullptr);
    return out;
}

}  // namespace

void PrintTo(const CStringT<wchar_t>& s, std::ostream* os) {
    std::wstring text(s.GetString(), s.GetLength());
    *os << testing::PrintToString(text);
    if (HasNonAscii(text)) *os << " (" << Utf8(text) << ")";
}

void PrintTo(const CStringT<char>& s, std::ostream* os) {
    std::string bytes(s.GetString(), s.GetLength());
    *os << testing::PrintToString(bytes);
    CStringT<wchar_t> wide(s);
    std::wstring text(wide.GetString(), wide.GetLength());
    if (HasNonAscii(text)) *os << " (" << Utf8(text) << ")";
}
