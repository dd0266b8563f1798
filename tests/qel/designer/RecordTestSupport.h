// Shared pieces of the designer record tests: a record's written text, an
// element record made by the factory from its text, lines joined as the
// writer joins them, a description resource's bytes, descriptions mutated at
// random for the loader's robustness tests, and the check that a saved
// description keeps every value of the one it was loaded from.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

// The description as the writer words it: loaded into an info and written
// again, so that two descriptions compare value by value (a value equal to its
// default is left out on both sides).
inline CString Normalised(const CString& strDescription) {
    CQelPVisualInfo info;
    CQelPVisualInfoLoader loader(info);
    if (!loader.LoadFromBuffer(strDescription)) return CString();
    CString out;
    info.ToTag(out);
    return out;
}

// A saved file's UTF-8 bytes as text.
inline CString FromUtf8(const std::string& bytes) {
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), (int)bytes.size(), NULL, 0);
    std::wstring w(n, L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), (int)bytes.size(), &w[0], n);
    return CString(w.c_str());
}

// One tag of a description: its name and either its text or its children.
struct TagNode {
    CString name;
    CString text;                   // trimmed content of a tag without children
    std::vector<TagNode> children;  // the tags inside, in order
};

// The tags of a text, in order (an XML declaration is skipped).
inline std::vector<TagNode> ParseTags(const CString& str) {
    std::vector<TagNode> nodes;
    int i = 0;
    const int n = str.GetLength();
    while (i < n) {
        const int open = str.Find(L'<', i);
        if (open < 0) break;
        const int close = str.Find(L'>', open);
        if (close < 0) break;
        const CString name = str.Mid(open + 1, close - open - 1);
        if (name.IsEmpty() || name[0] == L'?' || name[0] == L'/') {
            i = close + 1;
            continue;
        }
        // The matching end tag, past nested tags of the same name.
        const CString openTag = L"<" + name + L">", endTag = L"</" + name + L">";
        int depth = 1, pos = close + 1, end = -1;
        while (depth > 0) {
            const int nextOpen = str.Find(openTag, pos), nextEnd = str.Find(endTag, pos);
            if (nextEnd < 0) break;
            if (nextOpen >= 0 && nextOpen < nextEnd) {
                depth++;
                pos = nextOpen + openTag.GetLength();
            } else {
                if (--depth == 0) end = nextEnd;
                pos = nextEnd + endTag.GetLength();
            }
        }
        if (end < 0) break;
        TagNode node;
        node.name = name;
        CString content = str.Mid(close + 1, end - close - 1);
        content.Trim();
        if (content.Find(L'<') >= 0)
            node.children = ParseTags(content);
        else
            node.text = content;
        nodes.push_back(node);
        i = end + endTag.GetLength();
    }
    return nodes;
}

// Every tag of `given` is in `kept` with the same text: the k-th tag of a name
// among its siblings is compared with the k-th tag of that name in `kept`,
// which may hold more tags (values the saving object adds). Tags whose path
// ends with one of `laidOut` must be there but may hold other text (values
// the loaded objects compute anew, such as a tied connector's points).
inline void ExpectKeptTags(const std::vector<TagNode>& given, const std::vector<TagNode>& kept, const CString& path,
                           const std::vector<CString>& laidOut = {}) {
    std::map<CString, int> seen;
    for (const TagNode& g : given) {
        const int k = seen[g.name]++;
        const TagNode* match = nullptr;
        int count = 0;
        for (const TagNode& t : kept)
            if (t.name == g.name && count++ == k) {
                match = &t;
                break;
            }
        const CString where = path + L"/" + g.name;
        if (match == nullptr) {
            ADD_FAILURE() << "dropped: " << CStringA(where).GetString();
            continue;
        }
        BOOL bLaidOut = FALSE;
        for (const CString& tail : laidOut)
            if (where.Right(tail.GetLength()) == tail) bLaidOut = TRUE;
        if (g.children.empty()) {
            if (!bLaidOut) {
                EXPECT_EQ(g.text, match->text) << CStringA(where).GetString();
            }
        } else {
            ExpectKeptTags(g.children, match->children, where, laidOut);
        }
    }
}

// A saved description keeps every element and value of the one it was loaded
// from (both worded by the writer); `laidOut` as for ExpectKeptTags.
inline void ExpectKeepsTheDescription(const CString& strLoaded, const CString& strSaved,
                                      const std::vector<CString>& laidOut = {}) {
    const CString loaded = Normalised(strLoaded), saved = Normalised(strSaved);
    ASSERT_FALSE(loaded.IsEmpty());
    ASSERT_FALSE(saved.IsEmpty());
    ExpectKeptTags(ParseTags(loaded), ParseTags(saved), CString(), laidOut);
}

}  // namespace recordtest
