// IP location lookup over a QQwry-layout file: see Ost_QQwry.h.
//
// File layout (little-endian): offsets of the first and the last index entry
// (4 bytes each); index entries of 7 bytes (range start address, 3-byte record
// offset) ordered by start; a record is the range's end address (4 bytes)
// followed by the location part P. Texts are zero-terminated, in the ANSI code
// page. A mode byte 0x01 or 0x02 followed by a 3-byte offset stands for text
// kept elsewhere. Layouts of the location part (O1..O3 follow mode bytes):
//   1 country, area                  5 0x01 O1 -> country, area
//   2 country, 0x02 O1 (area)        6 0x01 O1 -> country, 0x02 O2 (area)
//   3 0x02 O1 (country), area        7 0x01 O1 -> 0x02 O2 (country), area
//   4 0x02 O1, 0x02 O2               8 0x01 O1 -> 0x02 O2, 0x02 O3
// Layout 0 is a redirect whose country has no terminator within the 50 bytes
// examined; it yields an empty location.
#include "Ost_QQwry.h"
#include <algorithm>
#include <cstring>

namespace {

const uint32_t kNoEntry = 0xFFFFFFFFu;
const uint32_t kTextMax = 51;        // bytes of a text read at most
const uint32_t kExamined = 50;       // bytes of a location part examined for a terminator
const uint32_t kTerminatorScan = 4096;  // how far an area is looked for behind a long country

// Reads a decimal number the way atoi does (blanks, sign, digits), wrapping
// instead of overflowing.
uint32_t DecimalPart(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    uint32_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) v = v * 10 + static_cast<uint32_t>(*p - '0');
    return negative ? 0u - v : v;
}

// Length of a text of `n` bytes without a dangling lead byte at its end.
uint32_t WholeCharacters(const uint8_t* text, uint32_t n) {
    uint32_t i = 0;
    while (i < n) {
        uint32_t step = IsDBCSLeadByte(text[i]) ? 2 : 1;
        if (i + step > n) break;
        i += step;
    }
    return i;
}

// Holds the lookup's lock for a scope (the lock is re-entrant).
class LockScope {
public:
    explicit LockScope(CRITICAL_SECTION* lock) : lock_(lock) { EnterCriticalSection(lock_); }
    ~LockScope() { LeaveCriticalSection(lock_); }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

private:
    CRITICAL_SECTION* lock_;
};

}  // namespace

uint32_t ParseIpText(const char* text) {
    uint32_t bytes[4] = {0, 0, 0, 0};
    int part = 0;
    const char* start = text ? text : "";
    for (const char* p = start;; ++p) {
        if (*p == '.' || *p == '\0') {
            if (part < 4) bytes[part++] = DecimalPart(start) & 0xFF;
            if (*p == '\0') break;
            start = p + 1;
        }
    }
    return (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
}

Ost_QQwry::Ost_QQwry()
    : m_rangeEnd(0), m_firstIndex(0), m_lastIndex(0), m_layout(0), m_firstOffset(0), m_secondOffset(0),
      m_open(FALSE), m_fileSize(0), m_position(0), m_textOutside(false) {
    memset(m_entry, 0, sizeof m_entry);
    memset(m_record, 0, sizeof m_record);
    InitializeCriticalSection(&m_lock);
}

Ost_QQwry::~Ost_QQwry() {
    if (m_open) m_file.Close();
    DeleteCriticalSection(&m_lock);
}

BOOL Ost_QQwry::OpenDatabase(LPCTSTR path) {
    LockScope lock(&m_lock);
    if (m_open) m_file.Close();
    // Others may still replace the file (an update): reads are bounded anyway.
    m_open = m_file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone);
    m_fileSize = 0;
    m_firstIndex = m_lastIndex = 0;
    if (m_open) {
        try {
            m_fileSize = m_file.GetLength();
        } catch (CException* e) {
            e->Delete();
        }
        uint8_t header[8] = {};
        if (ReadAt(0, header, 8) == 8) {
            memcpy(&m_firstIndex, header, 4);
            memcpy(&m_lastIndex, header + 4, 4);
        }
    }
    return m_open;
}

// Reads up to `size` bytes at `offset`, never past the end of the file; the
// rest of the buffer is zeroed. Answers the bytes read.
uint32_t Ost_QQwry::ReadAt(uint64_t offset, void* buffer, uint32_t size) {
    memset(buffer, 0, size);
    if (!m_open || offset >= m_fileSize) return 0;
    uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(size, m_fileSize - offset));
    uint32_t got = 0;
    try {
        m_file.Seek(static_cast<LONGLONG>(offset), CFile::begin);
        got = m_file.Read(buffer, n);
    } catch (CException* e) {
        e->Delete();
        got = 0;
    }
    m_position = offset + got;
    return got;
}

// Index entries that lie wholly inside the file (0 when it is not open).
int Ost_QQwry::EntryCount() const {
    if (!m_open || m_firstIndex < 8 || m_lastIndex < m_firstIndex) return 0;
    uint64_t first = static_cast<uint64_t>(m_firstIndex);
    if (first >= m_fileSize) return 0;
    uint64_t count = (static_cast<uint64_t>(m_lastIndex) - first) / 7 + 1;
    uint64_t fit = (m_fileSize - first) / 7;
    return static_cast<int>(std::min(count, fit));
}

uint32_t Ost_QQwry::ReadIndexEntry(int index) {
    LockScope lock(&m_lock);
    if (index < 0 || index >= EntryCount()) return kNoEntry;
    ReadAt(static_cast<uint64_t>(m_firstIndex) + 7ull * static_cast<uint64_t>(index), m_entry, 7);
    uint32_t start;
    memcpy(&start, m_entry, 4);
    uint8_t end[4];
    m_rangeEnd = 0;
    if (ReadAt(Offset24(m_entry + 4), end, 4) == 4) memcpy(&m_rangeEnd, end, 4);
    return start;
}

int Ost_QQwry::FindIndex(const char* ipText) {
    LockScope lock(&m_lock);
    const uint32_t address = ParseIpText(ipText);
    const int count = EntryCount();
    int found = -1;
    // Binary search on the start addresses, then a scan of the last two
    // entries for the range that holds the address. A file of one entry goes
    // straight to the scan.
    if (count > 0) {
        int lo = 0, hi = count - 1, mid = hi / 2;
        do {
            uint32_t start = ReadIndexEntry(mid);
            if (start == address) {
                found = mid;
                break;
            }
            if (hi - lo <= 1) {
                for (int i = lo; i <= hi; ++i) {
                    if (ReadIndexEntry(i) <= address && m_rangeEnd >= address) {
                        found = i;
                        break;
                    }
                }
                break;
            }
            if (address > start) lo = mid;
            else hi = mid;
            mid = lo + (hi - lo) / 2;
        } while (lo < hi);
    }
    return found;
}

// Offset just behind the terminator of the text at `offset`, or 0 when there
// is none within reach.
uint32_t Ost_QQwry::TextEnd(uint32_t offset) {
    uint8_t chunk[256];
    for (uint32_t done = 0; done < kTerminatorScan; done += sizeof chunk) {
        uint32_t got = ReadAt(static_cast<uint64_t>(offset) + done, chunk, sizeof chunk);
        const void* zero = memchr(chunk, 0, got);
        if (zero) return offset + done + static_cast<uint32_t>(static_cast<const uint8_t*>(zero) - chunk) + 1;
        if (got < sizeof chunk) return 0;
    }
    return 0;
}

uint32_t Ost_QQwry::DecodeRecord(int index) {
    LockScope lock(&m_lock);
    m_layout = 0;
    m_firstOffset = m_secondOffset = 0;
    if (index < 0 || index >= EntryCount()) return 0;
    ReadAt(static_cast<uint64_t>(m_firstIndex) + 7ull * static_cast<uint64_t>(index), m_entry, 7);
    const uint32_t record = Offset24(m_entry + 4);
    const uint32_t p = record + 4;
    if (ReadAt(record, m_record, sizeof m_record) < 5) return 0;  // no location part in the file

    const uint8_t* loc = m_record + 4;  // 60 bytes: 50 examined plus room for an offset
    if (loc[0] == 0x02) {
        m_firstOffset = Offset24(loc + 1);
        if (loc[4] == 0x02) {
            m_layout = 4;
            m_secondOffset = Offset24(loc + 5);
        } else {
            m_layout = 3;
            m_secondOffset = p + 4;
        }
    } else if (loc[0] == 0x01) {
        const uint32_t o1 = Offset24(loc + 1);
        uint8_t target[kExamined + 6];
        ReadAt(o1, target, sizeof target);
        if (target[0] == 0x02) {
            m_firstOffset = Offset24(target + 1);
            if (target[4] == 0x02) {
                m_layout = 8;
                m_secondOffset = Offset24(target + 5);
            } else {
                m_layout = 7;
                m_secondOffset = o1 + 4;
            }
        } else {
            const void* zero = memchr(target, 0, kExamined);
            if (zero) {
                uint32_t i = static_cast<uint32_t>(static_cast<const uint8_t*>(zero) - target);
                m_firstOffset = o1;
                if (target[i + 1] == 0x02) {
                    m_layout = 6;
                    m_secondOffset = Offset24(target + i + 2);
                } else {
                    m_layout = 5;
                    m_secondOffset = o1 + i + 1;
                }
            }
        }
    } else {
        m_firstOffset = p;
        const void* zero = memchr(loc, 0, kExamined);
        if (zero) {
            uint32_t i = static_cast<uint32_t>(static_cast<const uint8_t*>(zero) - loc);
            if (loc[i + 1] == 0x02) {
                m_layout = 2;
                m_secondOffset = Offset24(loc + i + 2);
            } else {
                m_layout = 1;
                m_secondOffset = p + i + 1;
            }
        } else {
            // A country longer than the part examined: its area follows its
            // terminator further on.
            m_layout = 1;
            m_secondOffset = TextEnd(p);
        }
    }
    return record;
}

CStringA Ost_QQwry::ReadString() {
    LockScope lock(&m_lock);
    uint8_t text[kTextMax + 1] = {};
    uint32_t got = ReadAt(m_position, text, kTextMax);
    const void* zero = memchr(text, 0, got);
    uint32_t n = zero ? static_cast<uint32_t>(static_cast<const uint8_t*>(zero) - text)
                      : WholeCharacters(text, got);
    m_position += zero ? n + 1 : got;
    return CStringA(reinterpret_cast<const char*>(text), static_cast<int>(n));
}

CStringA Ost_QQwry::ReadStringAt(uint32_t offset) {
    LockScope lock(&m_lock);
    if (offset == 0 || static_cast<int64_t>(offset) > static_cast<int64_t>(m_lastIndex) || offset >= m_fileSize) {
        m_textOutside = true;
        return CStringA();
    }
    m_position = offset;
    return ReadString();
}

// An area kept in the record itself may still be moved elsewhere by a mode
// byte (0x01 as well as 0x02): follow it once rather than show the mode byte.
CStringA Ost_QQwry::ReadAreaAt(uint32_t offset) {
    uint8_t head[4];
    if (offset && ReadAt(offset, head, 4) == 4 && (head[0] == 0x01 || head[0] == 0x02))
        return ReadStringAt(Offset24(head + 1));
    return ReadStringAt(offset);
}

CStringA Ost_QQwry::ComposeLocation(int layout, uint32_t p) {
    LockScope lock(&m_lock);
    m_textOutside = false;
    if (layout < 1 || layout > 8) return CStringA();
    const bool areaInline = layout == 1 || layout == 3 || layout == 5 || layout == 7;
    CStringA country = ReadStringAt(layout <= 2 ? p : m_firstOffset);
    CStringA area = areaInline ? ReadAreaAt(m_secondOffset) : ReadStringAt(m_secondOffset);
    CStringA text = country;
    text += " ";
    text += area;
    return text;
}

CStringA Ost_QQwry::GetLocationText(int index) {
    LockScope lock(&m_lock);
    CStringA text;
    if (index < 0 || index >= EntryCount()) {
        text = L"未知区域";
    } else {
        // A record outside the file, or one whose texts lie outside the text
        // area, belongs to a damaged file: its location is unknown.
        uint32_t record = DecodeRecord(index);
        if (record) text = ComposeLocation(m_layout, record + 4);
        if (!record || m_textOutside) text = L"未知区域";
    }
    return text;
}

CStringA Ost_QQwry::LookupLocation(const char* ipText) {
    if (!ipText || !*ipText) return CStringA(L"请输入IP地址");
    LockScope lock(&m_lock);
    return GetLocationText(FindIndex(ipText));
}
