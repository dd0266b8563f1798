// The real location database of the dependency cache: see RealLocationFile.h.
#include <windows.h>

#include "RealLocationFile.h"

#ifndef VARNHOLD_QQWRY_FILE
#define VARNHOLD_QQWRY_FILE ""
#endif

const char* RealLocationFileName() { return VARNHOLD_QQWRY_FILE; }

std::wstring RealLocationFile() {
    std::string unixPath = VARNHOLD_QQWRY_FILE;
    if (unixPath.empty()) return std::wstring();
    // Wine's drive Z: is the Unix root; the cache's path is plain ASCII.
    std::wstring path = L"Z:";
    for (char c : unixPath) path += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES ? std::wstring() : path;
}
