// The console program's imports: the DLLs that only the work after the window
// shows needs (the update download, the TCP table, accessibility answers,
// menu sounds, the file, colour and print dialogs, the update's hash) are
// bound at their first call, so the loader neither loads nor initialises them
// before the program starts. Read from varnhold.exe: its import table, and
// the names its delay-import records carry (the GNU linker leaves the image's
// delay-import directory empty; the records are reached through the calls'
// thunks). That the delayed calls work is shown by the tests of the work that
// makes them, which run in this program, linked the same way.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

// The bytes of a PE file and the file offset of a relative virtual address.
class PeImage {
public:
    explicit PeImage(const std::wstring& path) {
        std::ifstream in(path.c_str(), std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes_.size() < sizeof(IMAGE_DOS_HEADER)) return;
        const IMAGE_DOS_HEADER* dos = (const IMAGE_DOS_HEADER*)&bytes_[0];
        if (dos->e_magic != IMAGE_DOS_SIGNATURE || (size_t)dos->e_lfanew + sizeof(IMAGE_NT_HEADERS) > bytes_.size())
            return;
        nt_ = (const IMAGE_NT_HEADERS*)&bytes_[dos->e_lfanew];
        if (nt_->Signature != IMAGE_NT_SIGNATURE) nt_ = nullptr;
    }

    bool valid() const { return nt_ != nullptr; }

    // The names of the DLLs of the import table, in lower case.
    std::set<std::string> ImportedDlls() const {
        std::set<std::string> names;
        const IMAGE_DATA_DIRECTORY& entry = nt_->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (entry.VirtualAddress == 0) return names;
        for (DWORD rva = entry.VirtualAddress;; rva += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
            const IMAGE_IMPORT_DESCRIPTOR* descriptor =
                (const IMAGE_IMPORT_DESCRIPTOR*)At(rva, sizeof(IMAGE_IMPORT_DESCRIPTOR));
            if (descriptor == nullptr || descriptor->Name == 0) break;
            const char* name = (const char*)At(descriptor->Name, 1);
            if (name == nullptr) break;
            std::string lower(name, strnlen(name, bytes_.size() - (name - (const char*)&bytes_[0])));
            std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return (char)tolower(c); });
            names.insert(lower);
        }
        return names;
    }

    // Whether the file holds `text` with its terminating zero.
    bool HoldsString(const std::string& text) const {
        const char* begin = (const char*)&bytes_[0];
        const char* end = begin + bytes_.size();
        return std::search(begin, end, text.c_str(), text.c_str() + text.size() + 1) != end;
    }

private:
    // The bytes at a relative virtual address, or NULL when `length` of them
    // do not lie inside one section of the file.
    const BYTE* At(DWORD rva, size_t length) const {
        const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt_);
        for (WORD i = 0; i < nt_->FileHeader.NumberOfSections; ++i, ++section) {
            if (rva < section->VirtualAddress || rva >= section->VirtualAddress + section->SizeOfRawData) continue;
            const size_t offset = section->PointerToRawData + (rva - section->VirtualAddress);
            if (offset + length > bytes_.size()) return nullptr;
            return &bytes_[offset];
        }
        return nullptr;
    }

    std::vector<BYTE> bytes_;
    const IMAGE_NT_HEADERS* nt_ = nullptr;
};

TEST(StartImportsTest, TheDllsOfTheWorkAfterTheWindowShowsBindAtTheirFirstCall) {
    PeImage image(BuildPath(L"varnhold.exe"));
    ASSERT_TRUE(image.valid());
    const std::set<std::string> atStart = image.ImportedDlls();
    // What every window of the console needs binds at start.
    for (const char* dll : {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll"})
        EXPECT_EQ(1u, atStart.count(dll)) << dll;
    for (const char* dll : {"urlmon.dll", "iphlpapi.dll", "oleacc.dll", "winmm.dll", "comdlg32.dll", "bcrypt.dll"}) {
        EXPECT_EQ(0u, atStart.count(dll)) << dll;
        EXPECT_TRUE(image.HoldsString(dll)) << dll;
    }
}

}  // namespace
