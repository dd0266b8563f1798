// A URL pass rule as the URL pass page keeps it: the address the operator
// typed, split into the host and path the driver matches, and the statements
// of the GreenUrl table (host, path, reason, time, all_url).
//
// A rule is known by its all_url, the address as typed ("/" appended when it
// named no path): the page deletes a row by that text, so a rule typed with
// or without a scheme can be deleted alike.
#pragma once
#include <string>

// Limits of the driver's records, in ANSI bytes without the terminator.
const size_t kPassUrlHostMax = 63;
const size_t kPassUrlPathMax = 255;
const size_t kAgentTextMax = 327;

enum PassUrlSplit {
    PassUrlSplitOk,
    PassUrlSplitNoHost,       // nothing before the path: an incomplete address
    PassUrlSplitHostTooLong,  // host over kPassUrlHostMax bytes
    PassUrlSplitPathTooLong,  // path over kPassUrlPathMax bytes
};

struct PassUrlParts {
    std::string host;    // before the first "/" (after a leading scheme)
    std::string path;    // from the first "/" on; "/" when there is none
    std::string allUrl;  // the typed address, "/" appended when it had no "/"
};

// Splits a typed address (narrow, ANSI code page). Only a leading "http://"
// or "https://" (in any letter case) is a scheme and is dropped; "://" later
// in the text belongs to the path.
PassUrlSplit SplitPassUrl(const std::string& url, PassUrlParts* parts);

// The statements of the page; every text is quoted.
std::string PassUrlInsertSql(const PassUrlParts& parts, const std::string& reason, const std::string& time);
std::string PassUrlDeleteSql(const std::string& allUrl);
std::string AgentPassOnSql(const std::string& agent);
std::string AgentPassOffSql();
