// Archive helpers of the tests: store through an archive into memory and read
// the bytes back, and load an archive from given bytes.
#pragma once
#include <afx.h>
#include <afxdisp.h>

#include <functional>
#include <vector>

// The bytes a storing archive writes when fn runs on it.
inline std::vector<BYTE> StoreBytes(const std::function<void(CArchive&)>& fn) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        fn(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    if (!bytes.empty()) {
        file.SeekToBegin();
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    return bytes;
}

// Runs fn on a loading archive over bytes (the memory is lent, not copied).
inline void LoadBytes(std::vector<BYTE> bytes, const std::function<void(CArchive&)>& fn) {
    CMemFile file(bytes.empty() ? nullptr : bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    fn(ar);
}

inline std::vector<BYTE> Bytes(std::initializer_list<int> values) {
    std::vector<BYTE> out;
    for (int v : values) out.push_back(static_cast<BYTE>(v));
    return out;
}

// A 4-byte little-endian value appended as an archive writes it.
inline void AppendArchiveInt(std::vector<BYTE>& bytes, DWORD value) {
    for (int i = 0; i < 4; i++) bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
}

// A valid date appended as an archive writes it: its status (0), then its 8-byte value.
inline void AppendArchiveDate(std::vector<BYTE>& bytes, const COleDateTime& date) {
    AppendArchiveInt(bytes, 0);
    const BYTE* p = reinterpret_cast<const BYTE*>(&date.m_dt);
    bytes.insert(bytes.end(), p, p + 8);
}
