// The update server stand-in as a program, for the demo run: serves the files
// of a folder on 127.0.0.1 (a file "<folder>\korlv3\update.txt" answers
// "/korlv3/update.txt") on the port given (the loopback console's,
// tools/loopbackconsole) or else one the system picks, prints the port it
// listens on and runs until its standard input ends or the line "quit"
// arrives.
//   updateserver <folder> [port]
#include <winsock2.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "LoopbackHttpServer.h"

namespace {

void AddFolder(LoopbackHttpServer& server, const std::wstring& folder, const std::string& prefix) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        char narrow[MAX_PATH * 3];
        WideCharToMultiByte(CP_UTF8, 0, name.c_str(), -1, narrow, sizeof narrow, nullptr, nullptr);
        std::wstring full = folder + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            AddFolder(server, full, prefix + "/" + narrow);
        } else {
            std::ifstream in(full.c_str(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            HttpRoute route;
            route.body = bytes.str();
            server.SetRoute(prefix + "/" + narrow, route);
        }
    } while (FindNextFileW(find, &found));
    FindClose(find);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: updateserver <folder> [port]\n");
        return 2;
    }
    const unsigned long port = argc == 3 ? wcstoul(argv[2], nullptr, 10) : 0;
    if (port > 65535) {
        fprintf(stderr, "updateserver: no port %lu\n", port);
        return 2;
    }
    LoopbackHttpServer server;
    if (!server.Start(static_cast<unsigned short>(port))) {
        fprintf(stderr, "updateserver: %s\n", server.LastError().c_str());
        return 1;
    }
    AddFolder(server, argv[1], "");
    printf("%u\n", server.Port());
    fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {}
    server.Stop();
    return 0;
}
