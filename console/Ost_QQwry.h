// The IP location lookup: where an IPv4 address lies, read from the location
// database "./IPList.dll" in the QQwry layout (see the layouts in Ost_QQwry.cpp).
// The main dialog owns one object and opens the file at start; the IP list
// page, the driver event poll thread and the connection monitor ask it for
// locations, so every lookup runs under the object's lock.
//
// The file is read on demand and never trusted: every offset read from it is
// checked against the file's size, and a truncated or corrupt file (an index,
// record or text offset outside the file) yields "未知区域", never a read
// outside the file.
#pragma once
#include <afx.h>
#include <cstdint>

// Numeric IPv4 value of a dotted text (first number in the top byte): each of
// at most four parts is read as a decimal number and keeps its low 8 bits;
// missing parts are 0 ("1.2.3" is 1.2.3.0, "300.1.1.1" is 44.1.1.1).
uint32_t ParseIpText(const char* text);

class Ost_QQwry {
public:
    Ost_QQwry();
    virtual ~Ost_QQwry();

    // Opens the file read-only and reads its header; FALSE when it cannot be
    // opened (every lookup then yields "未知区域").
    BOOL OpenDatabase(LPCTSTR path);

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
    int EntryCount() const;
    uint32_t ReadAt(uint64_t offset, void* buffer, uint32_t size);
    uint32_t TextEnd(uint32_t offset);
    CStringA ReadAreaAt(uint32_t offset);
    static uint32_t Offset24(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16); }

    uint32_t m_rangeEnd;        // end address of the entry ReadIndexEntry read last
    int32_t m_firstIndex;       // offset of the first index entry (header)
    int32_t m_lastIndex;        // offset of the last index entry (header)
    uint8_t m_entry[7];         // the index entry read last
    uint8_t m_record[64];       // the record read last: end address, location part
    uint8_t m_layout;           // layout 0 to 8 of the record decoded last
    uint32_t m_firstOffset;     // where its country text lies
    uint32_t m_secondOffset;    // where its area text lies (0: after the country)
    BOOL m_open;                // the file is open
    CFile m_file;
    uint64_t m_fileSize;        // bytes in the file when it was opened
    uint64_t m_position;        // read position of ReadString
    bool m_textOutside;         // ComposeLocation met a text offset outside the text area
    CRITICAL_SECTION m_lock;    // one lookup at a time
};
