// URL pass rules: see PassUrl.h.
#include <windows.h>

#include <cctype>
#include <cstring>

#include "ConsoleDatabase.h"
#include "PassUrl.h"

namespace {

// Length of a leading "http://" or "https://" (any letter case), else 0.
size_t SchemeLength(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        size_t n = strlen(scheme);
        if (url.size() < n) continue;
        size_t i = 0;
        while (i < n && tolower(static_cast<unsigned char>(url[i])) == scheme[i]) ++i;
        if (i == n) return n;
    }
    return 0;
}

}  // namespace

PassUrlSplit SplitPassUrl(const std::string& url, PassUrlParts* parts) {
    *parts = PassUrlParts();
    const std::string rest = url.substr(SchemeLength(url));
    PassUrlParts p;
    p.allUrl = url;
    const size_t slash = rest.find('/');
    if (slash == std::string::npos) {
        p.host = rest;
        p.path = "/";
        p.allUrl += "/";
    } else {
        p.host = rest.substr(0, slash);
        p.path = rest.substr(slash);
    }
    if (p.host.empty()) return PassUrlSplitNoHost;
    if (p.host.size() > kPassUrlHostMax) return PassUrlSplitHostTooLong;
    if (p.path.size() > kPassUrlPathMax) return PassUrlSplitPathTooLong;
    *parts = p;
    return PassUrlSplitOk;
}

std::string PassUrlInsertSql(const PassUrlParts& parts, const std::string& reason, const std::string& time) {
    return FormatSql("insert into GreenUrl values('%q','%q','%q','%q','%q');", parts.host.c_str(), parts.path.c_str(),
                     reason.c_str(), time.c_str(), parts.allUrl.c_str());
}

std::string PassUrlDeleteSql(const std::string& allUrl) {
    return FormatSql("DELETE FROM GreenUrl WHERE all_url='%q';", allUrl.c_str());
}

std::string AgentPassOnSql(const std::string& agent) {
    return FormatSql("UPDATE Setting SET use_agent=1,use_agent_data='%q' WHERE is_main=1;", agent.c_str());
}

std::string AgentPassOffSql() { return "UPDATE Setting SET use_agent=0 WHERE is_main=1;"; }
