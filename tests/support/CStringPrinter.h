// GoogleTest printers for the class library's strings, so that assertions
// compare CString and CStringA values directly and a failure shows the texts:
//
//     EXPECT_EQ(L"中文", wide);            // prints L"\x4E2D\x6587" (中文)
//     EXPECT_EQ(CStringA("\xD6\xD0"), narrow);
//
// tests/CMakeLists.txt includes this header ahead of every test source, so no
// test includes it itself. It declares the string template rather than
// including its header, so that it adds nothing else to a test's includes.
#pragma once
#include <iosfwd>

template <typename XCHAR>
class CStringT;

// The text as GoogleTest prints a wide or narrow string, followed by the
// readable text (UTF-8; a narrow string converted from the ANSI code page)
// when it has characters outside ASCII.
void PrintTo(const CStringT<wchar_t>& s, std::ostream* os);
void PrintTo(const CStringT<char>& s, std::ostream* os);
