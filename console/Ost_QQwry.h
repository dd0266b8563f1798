// The IP location lookup: where an IPv4 address lies, read from the location
// database "./IPList.dll" in the QQwry layout (see the layouts in Ost_QQwry.cpp).
// The main dialog owns one object and opens the file at start; the IP list
// page, the driver event poll thread and the connection monitor ask it for
// locations, so every lookup runs under the object's lock.
//
// The main dialog reads the file on a worker while its window comes up
// (BeginLoading); lookups asked meanwhile wait for the file.
//
// The file is read whole when it is opened and every lookup is answered from
// that copy; the file itself stays open, shared for reading and writing, for
// the life of the object (until another open). A lookup sits on the hot path
// of the event poll and of the connection monitor, where a read through the
// file API per search step would cost a hundred times more. A file that cannot
// be read whole behaves as a missing file. The copy is never trusted: every
// offset read from it is checked against its size, and a truncated or corrupt
// file (an index, record or text offset outside the file) yields "未知区域",
// never a read outside the copy.
#pragma once
#include <afx.h>

#include <cstdint>
#include <memory>
#include <vector>

// Numeric IPv4 value of a dotted text (first number in the top byte): each of
// at most four parts is read as a decimal number and keeps its low 8 bits;
// missing parts are 0 ("1.2.3" is 1.2.3.0, "300.1.1.1" is 44.1.1.1).
uint32_t ParseIpText(const char* text);

class Ost_QQwry {
public:
    Ost_QQwry();
    virtual ~Ost_QQwry();

    // Reads the whole file and its header; FALSE when it cannot be opened or
    // read whole (every lookup then yields "未知区域"). Opening again replaces
    // the data of the file opened before.
    BOOL OpenDatabase(LPCTSTR path);
    // The same for a file the caller has opened (and closes): OpenDatabase's
    // second half, public for the tests, which hand in a file whose reads fail
    // (Wine does not fail reads of a range another handle has locked).
    BOOL OpenDatabaseFrom(CFile& file);
    // Announces an open that another thread is about to make: from here until
    // that open ends, every lookup waits for it, so that no lookup answers
    // "未知区域" for a file that is still being read. The caller makes sure
    // the open follows (OpenDatabase or OpenDatabaseFrom, which always end it).
    void BeginLoading();

    // "country area" of a dotted IPv4 text (narrow, ANSI code page): "请输入IP地址"
    // for an empty text, "未知区域" outside every range.
    CStringA LookupLocation(const char* ipText);

    // Entry number of the range holding the address, or -1.
    int FindIndex(const char* ipText);
    // "country area" of an entry, or "未知区域" when there is no such entry.
    CStringA GetLocationText(int index);
    // Start address of an entry, or 0xFFFFFFFF when there is none; keeps the
    // entry's range end.
    uint32_t ReadIndexEntry(int index);
    // Classifies the entry's record (layout and text offsets); answers the
    // record offset, 0 when there is no such entry or its record lies outside
    // the file.
    uint32_t DecodeRecord(int index);
    // Country text, one blank, area text of the record decoded last, whose
    // location part starts at `p`; empty for layout 0.
    CStringA ComposeLocation(int layout, uint32_t p);
    // The text at `offset` (at most 51 bytes): empty beyond the last index
    // entry or the end of the file.
    CStringA ReadStringAt(uint32_t offset);
    // The text at the current read position.
    CStringA ReadString();

private:
    // A text inside the file's data: its first byte and its length in bytes.
    struct TextSpan {
        const char* bytes;
        uint32_t length;
    };

    static bool ReadWhole(CFile& file, std::vector<uint8_t>* data);
    BOOL Install(std::vector<uint8_t>* data, bool loaded);
    uint32_t ReadAt(uint64_t offset, void* buffer, uint32_t size);
    uint32_t U32At(uint64_t offset) const;
    int Find(uint32_t address);
    uint32_t IndexEntry(int index);
    uint32_t Decode(int index);
    uint32_t TextEnd(uint32_t offset) const;
    TextSpan TextAt(uint32_t offset);
    TextSpan TextHere();
    TextSpan AreaAt(uint32_t offset);
    bool ComposeSpans(int layout, uint32_t p, TextSpan* country, TextSpan* area);
    CStringA LocationOf(int index);
    static CStringA Joined(const TextSpan& country, const TextSpan& area);
    static uint32_t Offset24(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16); }

    uint32_t m_rangeEnd;            // end address of the entry ReadIndexEntry read last
    int32_t m_firstIndex;           // offset of the first index entry (header)
    int32_t m_lastIndex;            // offset of the last index entry (header)
    uint8_t m_entry[7];             // the index entry read last
    uint8_t m_record[64];           // the record read last: end address, location part
    uint8_t m_layout;               // layout 0 to 8 of the record decoded last
    uint32_t m_firstOffset;         // where its country text lies
    uint32_t m_secondOffset;        // where its area text lies (0: after the country)
    BOOL m_open;                    // the file was read whole
    std::vector<uint8_t> m_data;    // the whole file, exactly its size (empty when not open)
    std::unique_ptr<CFile> m_file;  // the file m_data was read from, kept open (OpenDatabase's thread only)
    int m_entryCount;               // index entries wholly inside the data (0 when not open)
    uint64_t m_position;            // read position of ReadString
    CRITICAL_SECTION m_lock;        // one lookup at a time
    HANDLE m_hLoaded;               // manual-reset event, reset while an announced open is pending
    volatile LONG m_loadPending;    // 1 while an announced open is pending: lookups skip the wait otherwise
};
