// Shared pieces of the designer record tests: a record's written text, an
// element record made by the factory from its text, lines joined as the
// writer joins them, a description resource's bytes, and descriptions
// mutated at random for the loader's robustness tests.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>

#include "CQelPInfoLoader.h"
#include "CQelPVisualInfo.h"

namespace recordtest {

// The text a record writes.
template <typename T>
CString Text(const T& record) {
    CString str;
    record.ToTag(str);
    return str;
}

// An element record made by the factory from its text, if it is a T.
template <typename T>
std::unique_ptr<T> Read(const CString& strTag) {
    CQelPVisualInfo::XElement* p = CreateElementFromTag(strTag);
    T* pT = dynamic_cast<T*>(p);
    if (pT == nullptr) delete p;
    return std::unique_ptr<T>(pT);
}

// Lines joined as the writer joins them.
inline CString Lines(std::initializer_list<const wchar_t*> lines) {
    CString str;
    for (const wchar_t* p : lines) {
        if (!str.IsEmpty()) str += L"\r\n";
        str += p;
    }
    return str;
}

// The bytes of a "QelP_VISUAL_XML" resource of this program (empty when
// there is none).
inline std::string ResourceBytes(UINT id) {
    HMODULE h = ::GetModuleHandleW(NULL);
    HRSRC r = ::FindResourceW(h, MAKEINTRESOURCEW(id), L"QelP_VISUAL_XML");
    if (r == NULL) return std::string();
    const DWORD size = ::SizeofResource(h, r);
    const char* p = (const char*)::LockResource(::LoadResource(h, r));
    return p != NULL ? std::string(p, size) : std::string();
}

// The text with one to four random edits: a character replaced, the rest
// cut off, one of the inserts put in, or up to nMaxErase characters erased.
template <size_t N>
std::wstring Mutated(std::mt19937& rng, const std::wstring& base, const wchar_t* const (&inserts)[N], int nMaxErase) {
    std::wstring text = base;
    const int edits = 1 + (int)(rng() % 4);
    for (int e = 0; e < edits && !text.empty(); e++) {
        const size_t at = rng() % text.size();
        switch (rng() % 4) {
        case 0: text[at] = (wchar_t)(32 + rng() % 95); break;
        case 1: text.resize(at); break;
        case 2: text.insert(at, inserts[rng() % N]); break;
        case 3: text.erase(at, 1 + rng() % nMaxErase); break;
        }
    }
    return text;
}

// Loads `rounds` mutations of the description (seeded with `seed`): each
// loads or fails without a crash, and each that loads writes a text again;
// answers how many loaded.
template <size_t N>
int LoadMutations(unsigned seed, const std::wstring& base, const wchar_t* const (&inserts)[N], int nMaxErase,
                  int rounds) {
    std::mt19937 rng(seed);
    int loaded = 0;
    for (int i = 0; i < rounds; i++) {
        const std::wstring text = Mutated(rng, base, inserts, nMaxErase);
        CQelPVisualInfo info;
        CQelPVisualInfoLoader loader(info);
        if (loader.LoadFromBuffer(text.c_str())) {
            loaded++;
            CString out;
            info.ToTag(out);
            EXPECT_FALSE(out.IsEmpty());
        }
    }
    return loaded;
}

}  // namespace recordtest
