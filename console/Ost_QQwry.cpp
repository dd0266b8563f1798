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
//
// The whole file is in m_data; a lookup copies no more than the entry and the
// record it decodes, points at its texts where they lie and builds the answer
// in one string. The public steps (FindIndex, DecodeRecord, ...) take the lock
// themselves; a lookup takes it once and runs the unlocked steps behind them.
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "Ost_QQwry.h"

namespace {

const uint32_t kNoEntry = 0xFFFFFFFFu;
const uint32_t kTextMax = 51;           // bytes of a text read at most
const uint32_t kExamined = 50;          // bytes of a location part examined for a terminator
const uint32_t kTerminatorScan = 4096;  // how far an area is looked for behind a long country
const UINT kReadChunk = 1u << 26;       // bytes asked of one file read while loading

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

// The fixed answers, converted to the ANSI code page once.
const CStringA& UnknownText() {
    static const CStringA text(L"未知区域");
    return text;
}

const CStringA& AskForAddressText() {
    static const CStringA text(L"请输入IP地址");
    return text;
}

// Holds the lookup's lock for a scope (the lock is re-entrant); while an
// announced open is `pending`, waits for its `loaded` event first. The flag
// keeps the wait (a call into the system) off the lookups of a loaded file.
class LockScope {
public:
    LockScope(CRITICAL_SECTION* lock, HANDLE loaded, volatile LONG* pending) : lock_(lock) {
        if (loaded != NULL && InterlockedCompareExchange(pending, 0, 0) != 0) WaitForSingleObject(loaded, INFINITE);
        EnterCriticalSection(lock_);
    }
    ~LockScope() { LeaveCriticalSection(lock_); }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

private:
    CRITICAL_SECTION* lock_;
};

// Holds the lookup's lock while an open installs its data; when it goes (after
// the lock) a pending open has ended, and the lookups waiting for it go on.
class LocationInstallScope {
public:
    LocationInstallScope(CRITICAL_SECTION* lock, HANDLE loaded, volatile LONG* pending)
        : lock_(lock), loaded_(loaded), pending_(pending) {
        EnterCriticalSection(lock_);
    }
    ~LocationInstallScope() {
        LeaveCriticalSection(lock_);
        if (loaded_ != NULL) SetEvent(loaded_);
        InterlockedExchange(pending_, 0);
    }
    LocationInstallScope(const LocationInstallScope&) = delete;
    LocationInstallScope& operator=(const LocationInstallScope&) = delete;

private:
    CRITICAL_SECTION* lock_;
    HANDLE loaded_;
    volatile LONG* pending_;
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
    : m_rangeEnd(0),
      m_firstIndex(0),
      m_lastIndex(0),
      m_layout(0),
      m_firstOffset(0),
      m_secondOffset(0),
      m_open(FALSE),
      m_entryCount(0),
      m_position(0),
      m_hLoaded(CreateEventW(NULL, TRUE, TRUE, NULL)),
      m_loadPending(0) {
    memset(m_entry, 0, sizeof m_entry);
    memset(m_record, 0, sizeof m_record);
    InitializeCriticalSection(&m_lock);
}

Ost_QQwry::~Ost_QQwry() {
    if (m_hLoaded != NULL) CloseHandle(m_hLoaded);
    DeleteCriticalSection(&m_lock);
}

void Ost_QQwry::BeginLoading() {
    if (m_hLoaded != NULL) ResetEvent(m_hLoaded);
    InterlockedExchange(&m_loadPending, 1);
}

// Reads `file` whole into `data` (sized exactly); false when its size is
// unknown, there is no memory for it or a read fails or falls short.
bool Ost_QQwry::ReadWhole(CFile& file, std::vector<uint8_t>* data) {
    try {
        const ULONGLONG length = file.GetLength();
        if (length > (std::numeric_limits<size_t>::max)() / 2) return false;
        data->resize(static_cast<size_t>(length));
        file.SeekToBegin();
        size_t done = 0;
        while (done < data->size()) {
            UINT want = static_cast<UINT>(std::min<size_t>(data->size() - done, kReadChunk));
            UINT got = file.Read(data->data() + done, want);
            if (got == 0) return false;
            done += got;
        }
        return true;
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {}
    return false;
}

// Makes `data` what lookups answer from (nothing when it is not `loaded`) and
// reads its header; the data answered from before is released.
BOOL Ost_QQwry::Install(std::vector<uint8_t>* data, bool loaded) {
    if (!loaded) std::vector<uint8_t>().swap(*data);
    LocationInstallScope lock(&m_lock, m_hLoaded, &m_loadPending);
    m_data.swap(*data);
    m_open = loaded ? TRUE : FALSE;
    m_firstIndex = m_lastIndex = 0;
    m_entryCount = 0;
    m_position = 0;
    uint8_t header[8] = {};
    if (ReadAt(0, header, 8) == 8) {
        memcpy(&m_firstIndex, header, 4);
        memcpy(&m_lastIndex, header + 4, 4);
    }
    // Index entries that lie wholly inside the file.
    if (m_open && m_firstIndex >= 8 && m_lastIndex >= m_firstIndex &&
        static_cast<uint64_t>(m_firstIndex) < m_data.size()) {
        uint64_t first = static_cast<uint64_t>(m_firstIndex);
        uint64_t count = (static_cast<uint64_t>(m_lastIndex) - first) / 7 + 1;
        uint64_t fit = (m_data.size() - first) / 7;
        m_entryCount = static_cast<int>(std::min(count, fit));
    }
    return m_open;
}

BOOL Ost_QQwry::OpenDatabase(LPCTSTR path) {
    std::unique_ptr<CFile> file(new CFile);
    if (!file->Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) {
        std::vector<uint8_t> none;
        m_file.reset();
        return Install(&none, false);
    }
    BOOL open = OpenDatabaseFrom(*file);
    // The file stays open while its copy answers; the one opened before goes.
    m_file.reset(open ? file.release() : NULL);
    return open;
}

BOOL Ost_QQwry::OpenDatabaseFrom(CFile& file) {
    std::vector<uint8_t> data;
    const bool loaded = ReadWhole(file, &data);
    return Install(&data, loaded);
}

// Copies up to `size` bytes at `offset`, never past the end of the file; the
// rest of the buffer is zeroed. Answers the bytes copied.
uint32_t Ost_QQwry::ReadAt(uint64_t offset, void* buffer, uint32_t size) {
    memset(buffer, 0, size);
    if (offset >= m_data.size()) return 0;
    uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(size, m_data.size() - offset));
    memcpy(buffer, m_data.data() + offset, n);
    m_position = offset + n;
    return n;
}

// The 32-bit value at `offset`, which the caller has checked lies inside.
uint32_t Ost_QQwry::U32At(uint64_t offset) const {
    uint32_t v;
    memcpy(&v, m_data.data() + offset, 4);
    return v;
}

uint32_t Ost_QQwry::IndexEntry(int index) {
    if (index < 0 || index >= m_entryCount) return kNoEntry;
    memcpy(m_entry, m_data.data() + static_cast<uint64_t>(m_firstIndex) + 7ull * static_cast<uint64_t>(index), 7);
    uint32_t start;
    memcpy(&start, m_entry, 4);
    const uint32_t record = Offset24(m_entry + 4);
    m_rangeEnd = static_cast<uint64_t>(record) + 4 <= m_data.size() ? U32At(record) : 0;
    return start;
}

uint32_t Ost_QQwry::ReadIndexEntry(int index) {
    LockScope lock(&m_lock, m_hLoaded, &m_loadPending);
    return IndexEntry(index);
}

// Binary search on the start addresses, then a scan of the last two entries
// for the range that holds the address. A file of one entry goes straight to
// the scan. Entries below m_entryCount lie wholly inside the data.
int Ost_QQwry::Find(uint32_t address) {
    const int count = m_entryCount;
    if (count <= 0) return -1;
    const uint64_t first = static_cast<uint64_t>(m_firstIndex);
    int lo = 0, hi = count - 1, mid = hi / 2;
    do {
        const uint32_t start = U32At(first + 7ull * static_cast<uint64_t>(mid));
        if (start == address) return mid;
        if (hi - lo <= 1) {
            for (int i = lo; i <= hi; ++i)
                if (IndexEntry(i) <= address && m_rangeEnd >= address) return i;
            return -1;
        }
        if (address > start)
            lo = mid;
        else
            hi = mid;
        mid = lo + (hi - lo) / 2;
    } while (lo < hi);
    return -1;
}

int Ost_QQwry::FindIndex(const char* ipText) {
    LockScope lock(&m_lock, m_hLoaded, &m_loadPending);
    return Find(ParseIpText(ipText));
}

// Offset just behind the terminator of the text at `offset`, or 0 when there
// is none within reach.
uint32_t Ost_QQwry::TextEnd(uint32_t offset) const {
    if (offset >= m_data.size()) return 0;
    const size_t reach = std::min<uint64_t>(kTerminatorScan, m_data.size() - offset);
    const uint8_t* text = m_data.data() + offset;
    const void* zero = memchr(text, 0, reach);
    return zero ? offset + static_cast<uint32_t>(static_cast<const uint8_t*>(zero) - text) + 1 : 0;
}

uint32_t Ost_QQwry::Decode(int index) {
    m_layout = 0;
    m_firstOffset = m_secondOffset = 0;
    if (index < 0 || index >= m_entryCount) return 0;
    memcpy(m_entry, m_data.data() + static_cast<uint64_t>(m_firstIndex) + 7ull * static_cast<uint64_t>(index), 7);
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
        // A redirect into nothing belongs to a damaged file: there is no
        // location part to classify (only bytes of some earlier read).
        if (ReadAt(o1, target, sizeof target) == 0) return 0;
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

uint32_t Ost_QQwry::DecodeRecord(int index) {
    LockScope lock(&m_lock, m_hLoaded, &m_loadPending);
    return Decode(index);
}

// The text at the read position: up to its terminator, or its first 51 bytes
// without a dangling lead byte; the position moves behind it.
Ost_QQwry::TextSpan Ost_QQwry::TextHere() {
    if (m_position >= m_data.size()) return {"", 0};
    const uint8_t* text = m_data.data() + m_position;
    const uint32_t got = static_cast<uint32_t>(std::min<uint64_t>(kTextMax, m_data.size() - m_position));
    const void* zero = memchr(text, 0, got);
    uint32_t n = zero ? static_cast<uint32_t>(static_cast<const uint8_t*>(zero) - text) : WholeCharacters(text, got);
    m_position += zero ? n + 1 : got;
    return {reinterpret_cast<const char*>(text), n};
}

// The text at `offset`; empty when it lies outside the text area.
Ost_QQwry::TextSpan Ost_QQwry::TextAt(uint32_t offset) {
    if (offset == 0 || static_cast<int64_t>(offset) > static_cast<int64_t>(m_lastIndex) || offset >= m_data.size()) {
        return {"", 0};
    }
    m_position = offset;
    return TextHere();
}

// An area kept in the record itself may still be moved elsewhere by a mode
// byte (0x01 as well as 0x02): follow it once rather than show the mode byte.
Ost_QQwry::TextSpan Ost_QQwry::AreaAt(uint32_t offset) {
    if (offset && static_cast<uint64_t>(offset) + 4 <= m_data.size()) {
        const uint8_t* head = m_data.data() + offset;
        if (head[0] == 0x01 || head[0] == 0x02) return TextAt(Offset24(head + 1));
    }
    return TextAt(offset);
}

// The country and area texts of the record decoded last (location part at
// `p`); false for a layout without texts.
bool Ost_QQwry::ComposeSpans(int layout, uint32_t p, TextSpan* country, TextSpan* area) {
    if (layout < 1 || layout > 8) return false;
    const bool areaInline = layout == 1 || layout == 3 || layout == 5 || layout == 7;
    *country = TextAt(layout <= 2 ? p : m_firstOffset);
    *area = areaInline ? AreaAt(m_secondOffset) : TextAt(m_secondOffset);
    return true;
}

// "country area", built in one allocation.
CStringA Ost_QQwry::Joined(const TextSpan& country, const TextSpan& area) {
    const int length = static_cast<int>(country.length + 1 + area.length);
    CStringA text;
    char* out = text.GetBuffer(length);
    memcpy(out, country.bytes, country.length);
    out[country.length] = ' ';
    memcpy(out + country.length + 1, area.bytes, area.length);
    text.ReleaseBufferSetLength(length);
    return text;
}

CStringA Ost_QQwry::ComposeLocation(int layout, uint32_t p) {
    LockScope lock(&m_lock, m_hLoaded, &m_loadPending);
    TextSpan country, area;
    if (!ComposeSpans(layout, p, &country, &area)) return CStringA();
    return Joined(country, area);
}

CStringA Ost_QQwry::ReadString() {
    LockScope lock(&m_lock, m_hLoaded, &m_loadPending);
    TextSpan text = TextHere();
    return CStringA(text.bytes, static_cast<int>(text.length));
}

CStringA Ost_QQwry::ReadStringAt(uint32_t offset) {
    LockScope lock(&m_lock, m_hLoaded, &m_loadPending);
    TextSpan text = TextAt(offset);
    return CStringA(text.bytes, static_cast<int>(text.length));
}

CStringA Ost_QQwry::LocationOf(int index) {
    if (index < 0 || index >= m_entryCount) return UnknownText();
    // A record outside the file belongs to a damaged file: its location is
    // unknown. A text outside the text area reads as empty and costs only
    // itself, both texts included (the location is then the blank between
    // them).
    const uint32_t record = Decode(index);
    if (!record) return UnknownText();
    TextSpan country, area;
    if (!ComposeSpans(m_layout, record + 4, &country, &area)) return CStringA();
    return Joined(country, area);
}

CStringA Ost_QQwry::GetLocationText(int index) {
    LockScope lock(&m_lock, m_hLoaded, &m_loadPending);
    return LocationOf(index);
}

CStringA Ost_QQwry::LookupLocation(const char* ipText) {
    if (!ipText || !*ipText) return AskForAddressText();
    LockScope lock(&m_lock, m_hLoaded, &m_loadPending);
    return LocationOf(Find(ParseIpText(ipText)));
}
