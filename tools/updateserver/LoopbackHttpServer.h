// A small HTTP/1.1 server on 127.0.0.1 for the console's update check: the
// system picks the port, the test gives the routes, and every request that
// arrives is recorded (request line and header lines). Each connection is
// answered on a thread of its own and closed after the answer.
//
// A route answers one path with a status and body bytes, sent whole or in
// pieces (with a pause between them), or ends the connection early after a
// number of body bytes, or never answers until the server stops.
#pragma once
#include <winsock2.h>

#include <windows.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct HttpRoute {
    int status = 200;
    std::string body;
    // Sizes of the pieces the body is sent in (the rest goes last); empty: one piece.
    std::vector<size_t> pieces;
    DWORD pauseMs = 0;  // between pieces
    // Close the connection after this many body bytes (Content-Length still says the whole).
    size_t closeAfter = std::string::npos;
    bool hang = false;  // read the request, answer nothing until Stop
};

struct HttpRequest {
    std::string requestLine;                            // "GET /korlv3/update.txt HTTP/1.1"
    std::vector<std::string> headers;                   // "Host: 127.0.0.1:50123", ...
    std::string Header(const std::string& name) const;  // value, "" when absent (name case-insensitive)
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer() = default;
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Listens on 127.0.0.1 at `port`, or at a port the system picks (0).
    // False (with the reason in LastError) when Winsock or the socket calls
    // fail (the port is taken, say).
    bool Start(unsigned short port = 0);
    // Stops listening, wakes hanging routes, closes connections, joins threads.
    void Stop();

    unsigned short Port() const { return port_; }
    std::string Host() const;                        // "127.0.0.1:<port>"
    std::string Url(const std::string& path) const;  // "http://127.0.0.1:<port><path>"
    const std::string& LastError() const { return error_; }

    // Routes by path (the request target without query); unknown paths get 404.
    void SetRoute(const std::string& path, const HttpRoute& route);
    std::vector<HttpRequest> Requests() const;

private:
    void AcceptLoop();
    void Serve(SOCKET client);
    bool SendAll(SOCKET s, const char* data, size_t size);

    SOCKET listener_ = INVALID_SOCKET;
    unsigned short port_ = 0;
    bool wsaStarted_ = false;
    HANDLE stop_ = nullptr;
    std::thread acceptThread_;
    mutable std::mutex lock_;
    std::map<std::string, HttpRoute> routes_;
    std::vector<HttpRequest> requests_;
    std::vector<std::thread> workers_;
    std::vector<SOCKET> clients_;
    std::string error_;
};
