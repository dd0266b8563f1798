// White and black list address texts: see IpListAddress.h.
#include <windows.h>

#include <cstring>

#include "DriverLink.h"
#include "IpListAddress.h"

namespace {

const int kStarFirst = 1;   // a star range starts at a.b.c.1 ...
const int kStarLast = 255;  // ... and ends at a.b.c.255
const int kPartMax = 255;   // largest value of one number
const int kPartDigits = 3;  // most digits of one number

// Reads one number 0-255 without leading zeros at `*p` and moves past it;
// -1 when there is none.
int ReadPart(const char** p) {
    const char* s = *p;
    int digits = 0, value = 0;
    while (s[digits] >= '0' && s[digits] <= '9') {
        if (++digits > kPartDigits) return -1;
        value = value * 10 + (s[digits - 1] - '0');
    }
    if (digits == 0 || (digits > 1 && s[0] == '0') || value > kPartMax) return -1;
    *p = s + digits;
    return value;
}

// Splits `text` into its numbers; `star` tells whether the fourth was "*".
bool Parse(const char* text, int parts[4], bool* star) {
    if (!text) return false;
    const char* p = text;
    for (int i = 0; i < 3; ++i) {
        parts[i] = ReadPart(&p);
        if (parts[i] < 0 || *p != '.') return false;
        ++p;
    }
    *star = p[0] == '*' && p[1] == 0;
    if (*star) return true;
    parts[3] = ReadPart(&p);
    return parts[3] >= 0 && *p == 0;
}

DriverIpv4Address Address(int a, int b, int c, int d) {
    const BYTE bytes[4] = {static_cast<BYTE>(a), static_cast<BYTE>(b), static_cast<BYTE>(c), static_cast<BYTE>(d)};
    DriverIpv4Address address;
    memcpy(&address, bytes, sizeof address);  // network order: the first number first
    return address;
}

}  // namespace

bool IsIpListAddress(const char* text) {
    int parts[4];
    bool star;
    return Parse(text, parts, &star);
}

std::vector<DriverIpv4Address> IpListAddresses(const char* text) {
    std::vector<DriverIpv4Address> addresses;
    int parts[4];
    bool star;
    if (!Parse(text, parts, &star)) return addresses;
    if (!star) {
        addresses.push_back(Address(parts[0], parts[1], parts[2], parts[3]));
        return addresses;
    }
    addresses.reserve(kStarLast - kStarFirst + 1);
    for (int d = kStarFirst; d <= kStarLast; ++d) addresses.push_back(Address(parts[0], parts[1], parts[2], d));
    return addresses;
}

CStringA DottedAddress(DriverIpv4Address address) {
    BYTE bytes[4];
    memcpy(bytes, &address, sizeof bytes);
    CStringA text;
    text.Format("%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

const wchar_t* AttackReasonText(uint16_t reason) {
    static const wchar_t* const kTexts[] = {
        L"网站CC攻击",   L"屏蔽海外IP",  L"禁止代理访问",    L"禁止固定规则",
        L"洪水攻击警告", L"DNS攻击警告", L"伪造TCP连接攻击",
    };
    if (reason < 1 || reason > sizeof kTexts / sizeof kTexts[0]) return L"";
    return kTexts[reason - 1];
}

BOOL SendIpListAddress(HANDLE device, const char* text, bool white, bool* refused) {
    if (refused != NULL) *refused = false;
    std::vector<DriverIpv4Address> addresses = IpListAddresses(text);
    if (addresses.empty()) return FALSE;
    for (DriverIpv4Address address : addresses) {
        BOOL sent = white ? AddWhiteIp(device, address) : AddBlackIp(device, address);
        if (!sent && refused != NULL) *refused = true;
    }
    return TRUE;
}
