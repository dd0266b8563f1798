// Conversions at the console's boundaries: window text is UTF-16, while SQL,
// driver records, the location file and IP list files carry narrow text in the
// ANSI code page (936 on the product's systems). Literals stay wide in the
// source and are converted here, with the system's conversion functions.
#pragma once
#include <string>

// UTF-16 to the ANSI code page (CP_ACP).
std::string ToAnsi(const std::wstring& text);
std::string ToAnsi(const wchar_t* text);

// ANSI code page (CP_ACP) to UTF-16.
std::wstring FromAnsi(const std::string& text);
std::wstring FromAnsi(const char* text);

// The longest prefix of `text` of at most `maxBytes` bytes that does not end
// in the middle of a double-byte character.
std::string CutAnsi(const std::string& text, size_t maxBytes);
