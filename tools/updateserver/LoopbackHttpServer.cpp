#include <ws2tcpip.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "LoopbackHttpServer.h"

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

const char* Reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

}  // namespace

std::string HttpRequest::Header(const std::string& name) const {
    std::string wanted = Lower(name) + ":";
    for (const std::string& h : headers) {
        if (Lower(h.substr(0, wanted.size())) == wanted) {
            size_t start = h.find_first_not_of(' ', wanted.size());
            return start == std::string::npos ? std::string() : h.substr(start);
        }
    }
    return std::string();
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

bool LoopbackHttpServer::Start(unsigned short port) {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) {
        error_ = "WSAStartup failed";
        return false;
    }
    wsaStarted_ = true;
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener_ == INVALID_SOCKET) {
        error_ = "socket failed: " + std::to_string(WSAGetLastError());
        return false;
    }
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, SOMAXCONN) != 0) {
        error_ = "bind/listen failed: " + std::to_string(WSAGetLastError());
        return false;
    }
    int size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    acceptThread_ = std::thread(&LoopbackHttpServer::AcceptLoop, this);
    return true;
}

void LoopbackHttpServer::Stop() {
    if (stop_) SetEvent(stop_);
    if (listener_ != INVALID_SOCKET) {
        closesocket(listener_);  // wakes accept()
        listener_ = INVALID_SOCKET;
    }
    if (acceptThread_.joinable()) acceptThread_.join();
    {
        // Wake connections blocked in recv or waiting in a hanging route.
        std::lock_guard<std::mutex> hold(lock_);
        for (SOCKET s : clients_) shutdown(s, SD_BOTH);
    }
    for (std::thread& t : workers_)
        if (t.joinable()) t.join();
    workers_.clear();
    if (stop_) {
        CloseHandle(stop_);
        stop_ = nullptr;
    }
    if (wsaStarted_) {
        WSACleanup();
        wsaStarted_ = false;
    }
}

std::string LoopbackHttpServer::Host() const { return "127.0.0.1:" + std::to_string(port_); }

std::string LoopbackHttpServer::Url(const std::string& path) const { return "http://" + Host() + path; }

void LoopbackHttpServer::SetRoute(const std::string& path, const HttpRoute& route) {
    std::lock_guard<std::mutex> hold(lock_);
    routes_[path] = route;
}

std::vector<HttpRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_;
}

void LoopbackHttpServer::AcceptLoop() {
    for (;;) {
        SOCKET client = accept(listener_, nullptr, nullptr);
        if (client == INVALID_SOCKET) return;  // listener closed by Stop
        std::lock_guard<std::mutex> hold(lock_);
        if (WaitForSingleObject(stop_, 0) == WAIT_OBJECT_0) {
            closesocket(client);
            return;
        }
        clients_.push_back(client);
        workers_.emplace_back(&LoopbackHttpServer::Serve, this, client);
    }
}

bool LoopbackHttpServer::SendAll(SOCKET s, const char* data, size_t size) {
    while (size) {
        int sent = send(s, data, int(std::min<size_t>(size, 65536)), 0);
        if (sent <= 0) return false;
        data += sent;
        size -= size_t(sent);
    }
    return true;
}

void LoopbackHttpServer::Serve(SOCKET client) {
    // Read up to the blank line that ends the request head (GET has no body).
    std::string head;
    char buffer[2048];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        int got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, size_t(got));
    }
    HttpRequest request;
    size_t end = head.find("\r\n\r\n");
    if (end != std::string::npos) {
        size_t pos = 0;
        bool first = true;
        while (pos < end) {
            size_t eol = head.find("\r\n", pos);
            std::string line = head.substr(pos, eol - pos);
            if (first)
                request.requestLine = line;
            else
                request.headers.push_back(line);
            first = false;
            pos = eol + 2;
        }
    }
    HttpRoute route;
    route.status = 404;
    route.body = "<html><body>not found</body></html>";
    bool known = false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (!request.requestLine.empty()) requests_.push_back(request);
        size_t sp1 = request.requestLine.find(' ');
        size_t sp2 = request.requestLine.find(' ', sp1 + 1);
        if (sp1 != std::string::npos && sp2 != std::string::npos) {
            std::string target = request.requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
            target = target.substr(0, target.find('?'));
            auto it = routes_.find(target);
            if (it != routes_.end()) {
                route = it->second;
                known = true;
            }
        }
    }
    if (known && route.hang) {
        WaitForSingleObject(stop_, INFINITE);
    } else if (end != std::string::npos) {
        char status[128];
        snprintf(status, sizeof status, "HTTP/1.1 %d %s\r\n", route.status, Reason(route.status));
        std::string answer = status;
        answer += "Content-Type: text/plain\r\nContent-Length: " + std::to_string(route.body.size()) +
                  "\r\nConnection: close\r\n\r\n";
        bool ok = SendAll(client, answer.data(), answer.size());
        size_t limit = std::min(route.closeAfter, route.body.size());
        size_t at = 0;
        for (size_t piece : route.pieces) {
            if (!ok || at >= limit) break;
            size_t n = std::min(piece, limit - at);
            ok = SendAll(client, route.body.data() + at, n);
            at += n;
            if (route.pauseMs) Sleep(route.pauseMs);
        }
        if (ok && at < limit) SendAll(client, route.body.data() + at, limit - at);
    }
    shutdown(client, SD_SEND);
    // Let the peer read what was sent before the socket goes (bounded: a peer
    // that keeps its end open does not hold the thread).
    DWORD timeout = 5000;
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
    while (recv(client, buffer, sizeof buffer, 0) > 0) {}
    std::lock_guard<std::mutex> hold(lock_);
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
    closesocket(client);
}
