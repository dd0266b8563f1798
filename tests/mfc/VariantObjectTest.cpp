// COleVariant holding a COM object in an archive: the object's CLSID and its
// IPersistStream data, read back into a new object of that class. The
// system's standard font object (StdFont) is the persistent object here.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <olectl.h>

#include "ArchiveBytes.h"

namespace {

struct ComApartment {
    HRESULT hr = ::CoInitialize(NULL);
    ~ComApartment() {
        if (SUCCEEDED(hr)) ::CoUninitialize();
    }
};

// A new standard font object of that face, size (points) and weight.
IFont* NewFont(const wchar_t* face, int points, bool bold) {
    FONTDESC fd = {sizeof(FONTDESC)};
    fd.lpstrName = const_cast<LPOLESTR>(face);
    fd.cySize.int64 = points * 10000LL;
    fd.sWeight = bold ? FW_BOLD : FW_NORMAL;
    fd.sCharset = DEFAULT_CHARSET;
    IFont* pFont = NULL;
    ::OleCreateFontIndirect(&fd, IID_IFont, (void**)&pFont);
    return pFont;
}

// Face name (as the font object answers it: the system may substitute a
// face it has), size and boldness of a font object reached through any
// interface.
struct FontFacts {
    CString name;
    LONGLONG size = 0;
    BOOL bold = FALSE;
    bool operator==(const FontFacts& o) const { return name == o.name && size == o.size && bold == o.bold; }
};
FontFacts FactsOf(IUnknown* pUnk) {
    FontFacts f;
    IFont* pFont = NULL;
    if (pUnk == NULL || FAILED(pUnk->QueryInterface(IID_IFont, (void**)&pFont))) return f;
    BSTR name = NULL;
    pFont->get_Name(&name);
    f.name = name;
    ::SysFreeString(name);
    CY size = {};
    pFont->get_Size(&size);
    f.size = size.int64;
    pFont->get_Bold(&f.bold);
    pFont->Release();
    return f;
}

// A COM object that cannot save itself.
class PlainObject : public IUnknown {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        *ppv = IsEqualIID(riid, IID_IUnknown) ? this : NULL;
        return *ppv ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
};

TEST(COleVariantObject, FontObjectsRoundTripAsUnknownAndDispatch) {
    ComApartment com;
    IFont* pFont = NewFont(L"Tahoma", 12, true);
    ASSERT_NE(pFont, nullptr);
    IDispatch* pDisp = NULL;
    ASSERT_EQ(S_OK, pFont->QueryInterface(IID_IDispatch, (void**)&pDisp));

    COleVariant unk, disp;
    unk.vt = VT_UNKNOWN;
    unk.punkVal = pFont;  // the variant owns this reference now
    disp.vt = VT_DISPATCH;
    disp.pdispVal = pDisp;
    auto bytes = StoreBytes([&](CArchive& ar) { ar << unk << disp << COleVariant(7L); });

    // Type, then the font's CLSID {0BE35203-8F91-11CE-9DE3-00AA004BB851}.
    const auto head = Bytes(
        {0x0D, 0x00, 0x03, 0x52, 0xE3, 0x0B, 0x91, 0x8F, 0xCE, 0x11, 0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51});
    ASSERT_GT(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));

    COleVariant back[3];
    LoadBytes(bytes, [&](CArchive& ar) { ar >> back[0] >> back[1] >> back[2]; });
    const FontFacts original = FactsOf(pFont);
    EXPECT_EQ(original.size, 120000);
    EXPECT_TRUE(original.bold);
    ASSERT_EQ(back[0].vt, VT_UNKNOWN);
    ASSERT_NE(back[0].punkVal, nullptr);
    EXPECT_NE(back[0].punkVal, unk.punkVal) << "a new object";
    EXPECT_TRUE(FactsOf(back[0].punkVal) == original);
    ASSERT_EQ(back[1].vt, VT_DISPATCH);
    ASSERT_NE(back[1].pdispVal, nullptr);
    EXPECT_TRUE(FactsOf(back[1].pdispVal) == original);
    EXPECT_EQ(back[2].lVal, 7) << "the data after the objects is read from the right place";
}

TEST(COleVariantObject, NullObjectIsTheNullClassAlone) {
    ComApartment com;
    COleVariant v;
    v.vt = VT_DISPATCH;
    v.pdispVal = NULL;
    auto bytes = StoreBytes([&](CArchive& ar) { ar << v; });
    auto expected = Bytes({0x09, 0x00});
    expected.resize(2 + sizeof(CLSID), 0);
    EXPECT_EQ(expected, bytes);
    COleVariant back(L"old");
    LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back.vt, VT_DISPATCH);
    EXPECT_EQ(back.pdispVal, nullptr);
}

TEST(COleVariantObject, FailuresRaiseAndLeaveTheTargetAlone) {
    ComApartment com;
    // An object without IPersistStream cannot be stored.
    PlainObject plain;
    COleVariant v;
    v.vt = VT_UNKNOWN;
    v.punkVal = &plain;
    SCODE sc = S_OK;
    try {
        StoreBytes([&](CArchive& ar) { ar << v; });
    } catch (COleException* e) {
        sc = e->m_sc;
        e->Delete();
    }
    EXPECT_EQ(sc, E_NOINTERFACE);
    v.vt = VT_EMPTY;

    IFont* pFont = NewFont(L"Tahoma", 9, false);
    ASSERT_NE(pFont, nullptr);
    COleVariant font;
    font.vt = VT_UNKNOWN;
    font.punkVal = pFont;
    auto bytes = StoreBytes([&](CArchive& ar) { ar << font; });

    // Cut inside the font's own data, and a class nobody registered.
    auto cut = bytes;
    cut.resize(2 + sizeof(CLSID) + 3);
    auto unknown = bytes;
    unknown[2] ^= 0xFF;
    COleVariant target(L"keep");
    int cause = -1;
    try {
        LoadBytes(cut, [&](CArchive& ar) { ar >> target; });
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile);
    sc = S_OK;
    try {
        LoadBytes(unknown, [&](CArchive& ar) { ar >> target; });
    } catch (COleException* e) {
        sc = e->m_sc;
        e->Delete();
    }
    EXPECT_TRUE(FAILED(sc));
    EXPECT_TRUE(target == COleVariant(L"keep"));
}

}  // namespace
