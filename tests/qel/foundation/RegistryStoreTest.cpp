// The registry store: value formats byte for byte, archive round trips,
// read-only stores, outputs on failure and key handling. Every test works in a
// sandbox key below HKCU\Software\VarnholdTests of the test prefix.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPRegistry.h"
#include "RegistrySandbox.h"

// A serializable object of a versionable class, as docking panes store
// themselves; it counts live instances so that tests see deletions.
class CRegistryTestPane : public CObject {
    DECLARE_SERIAL(CRegistryTestPane)

public:
    CRegistryTestPane() { ++s_live; }
    explicit CRegistryTestPane(int id, LPCTSTR name) : m_id(id), m_name(name) { ++s_live; }
    ~CRegistryTestPane() override { --s_live; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_id << m_name;
        } else {
            m_loadedSchema = ar.GetObjectSchema();
            ar >> m_id >> m_name;
        }
    }
    int m_id = 0;
    CString m_name;
    UINT m_loadedSchema = 0;
    static int s_live;
};
int CRegistryTestPane::s_live = 0;
IMPLEMENT_SERIAL(CRegistryTestPane, CObject, VERSIONABLE_SCHEMA | 2)

// A store subclass that the holder creates when it is registered.
class CRegistryTestStore : public CQelPRegistry {
    DECLARE_DYNCREATE(CRegistryTestStore)
};
IMPLEMENT_DYNCREATE(CRegistryTestStore, CQelPRegistry)

namespace {

// The raw type and bytes of a value below the sandbox key.
struct RawValue {
    DWORD type = 0;
    std::vector<BYTE> bytes;
    bool found = false;
};

RawValue ReadRawValue(HKEY hKey, LPCTSTR lpszName) {
    RawValue raw;
    DWORD size = 0;
    if (RegQueryValueEx(hKey, lpszName, NULL, &raw.type, NULL, &size) != ERROR_SUCCESS) return raw;
    raw.bytes.resize(size);
    if (RegQueryValueEx(hKey, lpszName, NULL, &raw.type, size ? raw.bytes.data() : NULL, &size) == ERROR_SUCCESS)
        raw.found = true;
    raw.bytes.resize(size);
    return raw;
}

void WriteRaw(HKEY hKey, LPCTSTR lpszName, DWORD type, const std::vector<BYTE>& bytes) {
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueEx(hKey, lpszName, 0, type, bytes.data(), static_cast<DWORD>(bytes.size())));
}

class RegistryStore : public testing::Test {
protected:
    RegistryStore() : sandbox_(L"store") {}
    // A store opened on the sandbox key.
    CQelPRegistry* OpenStore(CQelPRegistryHolder& holder, BOOL bReadOnly) {
        CQelPRegistry* pStore = holder.Create(FALSE, bReadOnly);
        EXPECT_TRUE(pStore->Open(sandbox_.path().c_str()));
        return pStore;
    }
    RegistrySandbox sandbox_;
};

TEST_F(RegistryStore, ValuesHaveTheirFormatsByteForByte) {
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, FALSE);

    CPoint point(3, -4);
    ASSERT_TRUE(store->WritePoint(_T("Point"), point));
    EXPECT_EQ(2u, store->GetLastType());
    EXPECT_EQ(10u, store->GetLastSize());
    CSize size(5, 6);
    ASSERT_TRUE(store->WriteSize(_T("Size"), size));
    CRect rect(1, 2, 3, 4);
    ASSERT_TRUE(store->WriteRect(_T("Rect"), rect));
    CWordArray words;
    words.Add(7);
    words.Add(8);
    ASSERT_TRUE(store->WriteWordArray(_T("Words"), words));
    ASSERT_TRUE(store->WriteInt(_T("Int"), -2));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), store->GetLastType());
    EXPECT_EQ(4u, store->GetLastSize());
    ASSERT_TRUE(store->WriteDWord(_T("DWord"), 0x01020304));
    ASSERT_TRUE(store->WriteString(_T("String"), _T("ab")));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), store->GetLastType());
    EXPECT_EQ(3u, store->GetLastSize());
    ASSERT_TRUE(store->WriteDouble(_T("Double"), 1.5));
    BYTE raw[] = {9, 0, 255};
    ASSERT_TRUE(store->WriteBinary(_T("Binary"), raw, 3));
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), store->GetLastType());
    EXPECT_EQ(3u, store->GetLastSize());

    const struct {
        LPCTSTR name;
        DWORD type;
        std::vector<BYTE> bytes;
    } cases[] = {
        {_T("Point"), REG_BINARY, {0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0xFC, 0xFF, 0xFF, 0xFF}},
        {_T("Size"), REG_BINARY, {0x02, 0x00, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00}},
        {_T("Rect"), REG_BINARY, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}},
        {_T("Words"), REG_BINARY, {0x02, 0x00, 0x00, 0x00, 0x07, 0x00, 0x08, 0x00}},
        {_T("Int"), REG_DWORD, {0xFE, 0xFF, 0xFF, 0xFF}},
        {_T("DWord"), REG_DWORD, {0x04, 0x03, 0x02, 0x01}},
        {_T("String"), REG_SZ, {'a', 0, 'b', 0, 0, 0}},
        {_T("Double"), REG_BINARY, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        {_T("Binary"), REG_BINARY, {9, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << CStringA(c.name).GetString());
        RawValue value = ReadRawValue(sandbox_.key(), c.name);
        ASSERT_TRUE(value.found);
        EXPECT_EQ(c.type, value.type);
        EXPECT_EQ(c.bytes, value.bytes);
    }
}

TEST_F(RegistryStore, ValuesReadBackAsWritten) {
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, FALSE);
    CPoint point(-7, 9);
    CRect rect(-1, 20, 300, 4000);
    CSize size(11, -12);
    CWordArray words;
    for (WORD w : {WORD(0), WORD(0xFFFF), WORD(42)}) words.Add(w);
    ASSERT_TRUE(store->WritePoint(_T("P"), point));
    ASSERT_TRUE(store->WriteRect(_T("R"), rect));
    ASSERT_TRUE(store->WriteSize(_T("S"), size));
    ASSERT_TRUE(store->WriteWordArray(_T("W"), words));
    ASSERT_TRUE(store->WriteDouble(_T("D"), -0.25));
    ASSERT_TRUE(store->WriteInt(_T("I"), -5));
    ASSERT_TRUE(store->WriteString(_T("T"), _T("文字 text")));

    CQelPRegistryHolder readHolder;
    CQelPRegistry* reader = OpenStore(readHolder, TRUE);
    CPoint pointIn;
    ASSERT_TRUE(reader->ReadPoint(_T("P"), pointIn));
    EXPECT_EQ(point, pointIn);
    EXPECT_EQ(2u, reader->GetLastType());
    EXPECT_EQ(8u, reader->GetLastSize());
    CRect rectIn;
    ASSERT_TRUE(reader->ReadRect(_T("R"), rectIn));
    EXPECT_EQ(rect, rectIn);
    CSize sizeIn;
    ASSERT_TRUE(reader->ReadSize(_T("S"), sizeIn));
    EXPECT_EQ(size, sizeIn);
    CWordArray wordsIn;
    wordsIn.Add(99);  // replaced, not appended to
    ASSERT_TRUE(reader->ReadWordArray(_T("W"), wordsIn));
    ASSERT_EQ(3, wordsIn.GetSize());
    EXPECT_EQ(0xFFFF, wordsIn[1]);
    EXPECT_EQ(42, wordsIn[2]);
    double d = 0;
    ASSERT_TRUE(reader->ReadDouble(_T("D"), d));
    EXPECT_EQ(-0.25, d);
    int i = 0;
    ASSERT_TRUE(reader->ReadInt(_T("I"), i));
    EXPECT_EQ(-5, i);
    DWORD dw = 0;
    ASSERT_TRUE(reader->ReadInt(_T("I"), dw));
    EXPECT_EQ(0xFFFFFFFBu, dw);
    CString text;
    ASSERT_TRUE(reader->ReadString(_T("T"), text));
    EXPECT_STREQ(_T("文字 text"), text);
}

TEST_F(RegistryStore, ReadPointRefusesAnArrayOfAnotherLength) {
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, FALSE);
    CDWordArray three;
    three.Add(1);
    three.Add(2);
    three.Add(3);
    ASSERT_TRUE(store->WriteSerializable(_T("Three"), three));
    CPoint point(5, 5);
    EXPECT_FALSE(store->ReadPoint(_T("Three"), point));
    EXPECT_EQ(CPoint(5, 5), point);
}

// An empty binary value is read like any other: the size query gives 0, a
// buffer of that size is read, and the read succeeds.
TEST_F(RegistryStore, AnEmptyBinaryValueReadsAsZeroBytes) {
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, FALSE);
    WriteRaw(sandbox_.key(), _T("Empty"), REG_BINARY, {});
    LPBYTE pData = NULL;
    UINT nBytes = 99;
    ASSERT_TRUE(store->ReadBinary(_T("Empty"), &pData, &nBytes));
    EXPECT_NE(nullptr, pData) << "the buffer of the queried size, freed by the caller";
    EXPECT_EQ(0u, nBytes);
    delete[] pData;
    EXPECT_EQ(ERROR_SUCCESS, store->GetLastResult());
    EXPECT_EQ((DWORD)REG_BINARY, store->GetLastType());
    EXPECT_EQ(0u, store->GetLastSize());
}

TEST_F(RegistryStore, FailedReadsLeaveTheirOutputsAsDocumented) {
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, FALSE);
    // A value of the wrong length for a number: 8 bytes where 4 are read, and 2.
    WriteRaw(sandbox_.key(), _T("Eight"), REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8});
    WriteRaw(sandbox_.key(), _T("Two"), REG_BINARY, {1, 2});
    // A binary value that is no archive of the asked kind.
    WriteRaw(sandbox_.key(), _T("Junk"), REG_BINARY, {0xFF});

    CString text = _T("kept?");
    EXPECT_FALSE(store->ReadString(_T("Missing"), text));
    EXPECT_TRUE(text.IsEmpty());

    for (LPCTSTR name : {_T("Missing"), _T("Eight"), _T("Two")}) {
        SCOPED_TRACE(testing::Message() << CStringA(name).GetString());
        int i = 17;
        DWORD dw = 18;
        EXPECT_FALSE(store->ReadInt(name, i));
        EXPECT_FALSE(store->ReadInt(name, dw));
        EXPECT_EQ(17, i);
        EXPECT_EQ(18u, dw);
    }
    for (LPCTSTR name : {_T("Missing"), _T("Two")}) {
        double d = 2.5;
        EXPECT_FALSE(store->ReadDouble(name, d));
        EXPECT_EQ(2.5, d);
    }

    LPBYTE pData = reinterpret_cast<LPBYTE>(1);
    UINT nBytes = 99;
    EXPECT_FALSE(store->ReadBinary(_T("Missing"), &pData, &nBytes));
    EXPECT_EQ(nullptr, pData);
    EXPECT_EQ(0u, nBytes);

    CRect rect(1, 1, 2, 2);
    EXPECT_FALSE(store->ReadRect(_T("Junk"), rect));
    EXPECT_EQ(CRect(1, 1, 2, 2), rect);
    CWordArray words;
    EXPECT_FALSE(store->ReadWordArray(_T("Junk"), words));
    CObject* pObj = NULL;
    EXPECT_FALSE(store->ReadObject(_T("Junk"), pObj));
    EXPECT_FALSE(store->ReadObject(_T("Missing"), pObj));
    CStringArray strings;
    EXPECT_FALSE(store->ReadStringArray(_T("Junk"), strings));
}

TEST_F(RegistryStore, ObjectsRoundTripWithTheirClassAndSchema) {
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, FALSE);
    CRegistryTestPane pane(7, _T("Solution"));
    ASSERT_TRUE(store->WriteObject(_T("Pane"), &pane));

    CObject* pObj = NULL;
    ASSERT_TRUE(store->ReadObject(_T("Pane"), pObj));
    ASSERT_NE(nullptr, pObj);
    ASSERT_TRUE(pObj->IsKindOf(RUNTIME_CLASS(CRegistryTestPane)));
    CRegistryTestPane* pPane = static_cast<CRegistryTestPane*>(pObj);
    EXPECT_EQ(7, pPane->m_id);
    EXPECT_STREQ(_T("Solution"), pPane->m_name);
    EXPECT_EQ(2u, pPane->m_loadedSchema);
    delete pObj;

    // The class is found by name, with its versionable schema.
    CRuntimeClass* pClass = CRuntimeClass::FromName("CRegistryTestPane");
    ASSERT_NE(nullptr, pClass);
    EXPECT_EQ(0x80000002u, pClass->m_wSchema);
}

TEST_F(RegistryStore, CollectionsRoundTrip) {
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, FALSE);

    CByteArray bytes;
    for (BYTE b : {BYTE(1), BYTE(0), BYTE(200)}) bytes.Add(b);
    CStringArray strings;
    strings.Add(_T("one"));
    strings.Add(_T(""));
    strings.Add(_T("三"));
    CStringList list;
    list.AddTail(_T("head"));
    list.AddTail(_T("tail"));
    CObList panes;  // objects of one class, so the archive repeats the class
    panes.AddTail(new CRegistryTestPane(1, _T("a")));
    panes.AddTail(new CRegistryTestPane(2, _T("b")));
    CObArray paneArray;
    paneArray.Add(new CRegistryTestPane(3, _T("c")));

    ASSERT_TRUE(store->WriteCollection(_T("Bytes"), bytes));
    ASSERT_TRUE(store->WriteCollection(_T("Strings"), strings));
    ASSERT_TRUE(store->WriteCollection(_T("List"), list));
    ASSERT_TRUE(store->WriteCollection(_T("Panes"), panes));
    ASSERT_TRUE(store->WriteCollection(_T("PaneArray"), paneArray));

    CByteArray bytesIn;
    ASSERT_TRUE(store->ReadByteArray(_T("Bytes"), bytesIn));
    ASSERT_EQ(3, bytesIn.GetSize());
    EXPECT_EQ(200, bytesIn[2]);
    CStringArray stringsIn;
    ASSERT_TRUE(store->ReadStringArray(_T("Strings"), stringsIn));
    ASSERT_EQ(3, stringsIn.GetSize());
    EXPECT_STREQ(_T("三"), stringsIn[2]);
    CStringList listIn;
    ASSERT_TRUE(store->ReadStringList(_T("List"), listIn));
    ASSERT_EQ(2, listIn.GetCount());
    EXPECT_STREQ(_T("tail"), listIn.GetTail());

    // ReadObList deletes the objects the list held before reading.
    const int liveBefore = CRegistryTestPane::s_live;
    CObList panesIn;
    panesIn.AddTail(new CRegistryTestPane(9, _T("old")));
    ASSERT_TRUE(store->ReadObList(_T("Panes"), panesIn));
    ASSERT_EQ(2, panesIn.GetCount());
    EXPECT_EQ(liveBefore + 2, CRegistryTestPane::s_live);
    EXPECT_EQ(2, static_cast<CRegistryTestPane*>(panesIn.GetTail())->m_id);
    EXPECT_STREQ(_T("b"), static_cast<CRegistryTestPane*>(panesIn.GetTail())->m_name);

    CObArray arrayIn;
    ASSERT_TRUE(store->ReadObArray(_T("PaneArray"), arrayIn));
    ASSERT_EQ(1, arrayIn.GetSize());
    EXPECT_EQ(3, static_cast<CRegistryTestPane*>(arrayIn[0])->m_id);

    for (CObList* l : {&panes, &panesIn})
        while (!l->IsEmpty()) delete l->RemoveHead();
    for (CObArray* a : {&paneArray, &arrayIn}) {
        for (INT_PTR i = 0; i < a->GetSize(); ++i) delete a->GetAt(i);
        a->RemoveAll();
    }
}

TEST_F(RegistryStore, AReadOnlyStoreRefusesEveryWrite) {
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueEx(sandbox_.key(), _T("Existing"), 0, REG_DWORD,
                                           reinterpret_cast<const BYTE*>("\1\0\0\0"), 4));
    HKEY hSub = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(sandbox_.key(), _T("Sub"), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hSub, NULL));
    RegCloseKey(hSub);

    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, TRUE);
    CPoint point(1, 2);
    CSize size(1, 2);
    CRect rect(1, 2, 3, 4);
    CWordArray words;
    CByteArray bytes;
    CStringArray strings;
    CStringList list;
    CObList objects;
    CObArray objectArray;
    CRegistryTestPane pane(1, _T("x"));
    BYTE raw[1] = {0};
    const BOOL results[] = {
        store->WriteInt(_T("New"), 1),
        store->WriteDWord(_T("New"), 1),
        store->WriteDouble(_T("New"), 1.0),
        store->WriteString(_T("New"), _T("x")),
        store->WriteBinary(_T("New"), raw, 1),
        store->WritePoint(_T("New"), point),
        store->WriteSize(_T("New"), size),
        store->WriteRect(_T("New"), rect),
        store->WriteWordArray(_T("New"), words),
        store->WriteCollection(_T("New"), bytes),
        store->WriteCollection(_T("New"), strings),
        store->WriteCollection(_T("New"), list),
        store->WriteCollection(_T("New"), objects),
        store->WriteCollection(_T("New"), objectArray),
        store->WriteObject(_T("New"), &pane),
        store->WriteSerializable(_T("New"), pane),
        store->DeleteValue(_T("Existing")),
        store->DeleteKey((sandbox_.path() + L"\\Sub").c_str()),
        store->CreateKey(_T("Created")),
    };
    for (size_t i = 0; i < sizeof(results) / sizeof(results[0]); ++i) EXPECT_FALSE(results[i]) << "call " << i;

    EXPECT_FALSE(ReadRawValue(sandbox_.key(), _T("New")).found);
    EXPECT_TRUE(ReadRawValue(sandbox_.key(), _T("Existing")).found);
    HKEY hCheck = NULL;
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyEx(sandbox_.key(), _T("Sub"), 0, KEY_READ, &hCheck));
    if (hCheck) RegCloseKey(hCheck);
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyEx(sandbox_.key(), _T("Created"), 0, KEY_READ, &hCheck));
}

TEST_F(RegistryStore, PathsWithAndWithoutATrailingBackslashReachTheSameKey) {
    HKEY hSub = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(sandbox_.key(), _T("A\\B"), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hSub, NULL));
    DWORD mark = 5;
    RegSetValueEx(hSub, _T("Mark"), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mark), 4);
    RegCloseKey(hSub);

    for (std::wstring suffix : {L"\\A\\B", L"\\A\\B\\"}) {
        CQelPRegistryHolder holder;
        CQelPRegistry* store = holder.Create(FALSE, TRUE);
        ASSERT_TRUE(store->Open((sandbox_.path() + suffix).c_str()));
        int value = 0;
        EXPECT_TRUE(store->ReadInt(_T("Mark"), value));
        EXPECT_EQ(5, value);
    }
    // A second Open works below the first key.
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, TRUE);
    ASSERT_TRUE(store->Open(_T("A")));
    ASSERT_TRUE(store->Open(_T("B\\")));
    int value = 0;
    EXPECT_TRUE(store->ReadInt(_T("Mark"), value));
    EXPECT_EQ(5, value);
}

TEST_F(RegistryStore, AFailedOpenLeavesNoKeyForLaterReadsAndWrites) {
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, FALSE);
    ASSERT_TRUE(store->WriteInt(_T("Here"), 1));
    EXPECT_FALSE(store->Open(_T("DoesNotExist")));
    // Neither lands in (nor reads from) the key that was current before.
    EXPECT_FALSE(store->WriteInt(_T("Stray"), 2));
    int value = 0;
    EXPECT_FALSE(store->ReadInt(_T("Here"), value));
    EXPECT_FALSE(ReadRawValue(sandbox_.key(), _T("Stray")).found);

    // Opening again from the root works as before.
    CQelPRegistryHolder holder2;
    CQelPRegistry* store2 = OpenStore(holder2, FALSE);
    EXPECT_TRUE(store2->WriteInt(_T("Again"), 3));
}

TEST_F(RegistryStore, ReplacedKeyHandlesAreClosed) {
    HKEY hSub = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(sandbox_.key(), _T("Deep"), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hSub, NULL));
    RegCloseKey(hSub);
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, FALSE);
    HKEY hFirst = store->GetKey();
    ASSERT_TRUE(store->Open(_T("Deep")));
    // The handle the store replaced no longer names a key.
    DWORD nValues = 0;
    EXPECT_NE(ERROR_SUCCESS,
              RegQueryInfoKey(hFirst, NULL, NULL, NULL, NULL, NULL, NULL, &nValues, NULL, NULL, NULL, NULL));
}

TEST_F(RegistryStore, DeleteKeyRemovesANestedTreeButNeverTheRoot) {
    HKEY hSub = NULL;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyEx(sandbox_.key(), _T("T\\U\\V"), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hSub, NULL));
    RegCloseKey(hSub);
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(sandbox_.key(), _T("T\\W"), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hSub, NULL));
    RegCloseKey(hSub);

    CQelPRegistryHolder holder;
    CQelPRegistry* store = holder.Create(FALSE, FALSE);
    // An empty path (an application without a registry key) names the root.
    EXPECT_FALSE(store->DeleteKey(_T("")));
    EXPECT_FALSE(store->DeleteKey(_T("\\")));
    EXPECT_FALSE(store->DeleteKey(NULL));
    HKEY hCheck = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, sandbox_.path().c_str(), 0, KEY_READ, &hCheck));
    RegCloseKey(hCheck);

    EXPECT_TRUE(store->DeleteKey((sandbox_.path() + L"\\T\\").c_str()));
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyEx(sandbox_.key(), _T("T"), 0, KEY_READ, &hCheck));
    EXPECT_FALSE(store->DeleteKey((sandbox_.path() + L"\\T").c_str()));
}

TEST_F(RegistryStore, EnumerationsOfAnEmptyKeyAnswerFalse) {
    CQelPRegistryHolder holder;
    CQelPRegistry* store = OpenStore(holder, FALSE);
    CStringArray names;
    EXPECT_FALSE(store->ReadSubKeys(names));
    EXPECT_FALSE(store->ReadValueNames(names));
    EXPECT_EQ(0, names.GetSize());

    ASSERT_TRUE(store->WriteInt(_T("V1"), 1));
    ASSERT_TRUE(store->WriteInt(_T("V2"), 2));
    EXPECT_TRUE(store->ReadValueNames(names));
    EXPECT_EQ(2, names.GetSize());
    EXPECT_TRUE(store->ValueExists(_T("V2")));
    EXPECT_FALSE(store->ValueExists(_T("V3")));
    EXPECT_TRUE(store->DeleteValue(_T("V2")));
    EXPECT_FALSE(store->ValueExists(_T("V2")));

    CQelPRegistryHolder holder2;
    CQelPRegistry* store2 = OpenStore(holder2, FALSE);
    ASSERT_TRUE(store2->CreateKey(_T("K1\\")));
    CStringArray subKeys;
    EXPECT_TRUE(store->ReadSubKeys(subKeys));
    ASSERT_EQ(1, subKeys.GetSize());
    EXPECT_STREQ(_T("K1"), subKeys[0]);
    EXPECT_TRUE(store->KeyExists(_T("K1\\")));
    EXPECT_FALSE(store->KeyExists(_T("K2")));
}

TEST_F(RegistryStore, TheHolderCreatesTheRegisteredStoreClassOnce) {
    CQelPRegistryHolder::SetRuntimeClass(RUNTIME_CLASS(CRegistryTestStore));
    {
        CQelPRegistryHolder holder(42);
        CQelPRegistry* first = holder.Create(FALSE, TRUE);
        ASSERT_NE(nullptr, first);
        EXPECT_TRUE(first->IsKindOf(RUNTIME_CLASS(CRegistryTestStore)));
        EXPECT_TRUE(first->IsReadOnly());
        EXPECT_EQ(42u, first->GetUserData());
        EXPECT_EQ(HKEY_CURRENT_USER, first->GetKey());
        // Later calls return the same store unchanged.
        EXPECT_EQ(first, holder.Create(TRUE, FALSE));
        EXPECT_TRUE(first->IsReadOnly());
        EXPECT_FALSE(first->IsAdmin());
    }
    // A class that is no store is ignored.
    CQelPRegistryHolder::SetRuntimeClass(RUNTIME_CLASS(CRegistryTestPane));
    {
        CQelPRegistryHolder holder;
        CQelPRegistry* store = holder.Create(TRUE, TRUE);
        EXPECT_EQ(RUNTIME_CLASS(CQelPRegistry), store->GetRuntimeClass());
        EXPECT_EQ(HKEY_LOCAL_MACHINE, store->GetKey());
    }
    CQelPRegistryHolder::SetRuntimeClass(NULL);
}

TEST(RegistryPath, SectionPathComesFromTheApplicationsKeyAndProfile) {
    CWinApp* app = AfxGetApp();
    ASSERT_NE(nullptr, app);
    LPCTSTR savedKey = app->m_pszRegistryKey, savedProfile = app->m_pszProfileName;

    // Without a registry key every section path is empty.
    app->m_pszRegistryKey = NULL;
    EXPECT_STREQ(_T(""), BuildRegistryPath(_T("QelWorkspace")));
    // An empty key is left out with its backslash; the profile follows "SOFTWARE".
    app->m_pszRegistryKey = _T("");
    app->m_pszProfileName = _T("Tests");
    EXPECT_STREQ(_T("SOFTWARE\\Tests\\QelWorkspace\\"), BuildRegistryPath(_T("QelWorkspace")));

    app->m_pszRegistryKey = _T("Vendor");
    EXPECT_STREQ(_T("SOFTWARE\\Vendor\\Tests\\QelWorkspace\\"), BuildRegistryPath(_T("QelWorkspace"), NULL));
    EXPECT_STREQ(_T("SOFTWARE\\Vendor\\Tests\\QelWorkspace\\"), BuildRegistryPath(_T("QelWorkspace"), _T("")));
    // A non-empty explicit path is taken as it is.
    EXPECT_STREQ(_T("Own\\Path"), BuildRegistryPath(_T("QelWorkspace"), _T("Own\\Path")));
    app->m_pszProfileName = NULL;
    EXPECT_STREQ(_T(""), BuildRegistryPath(_T("QelWorkspace")));

    app->m_pszRegistryKey = savedKey;
    app->m_pszProfileName = savedProfile;
}

}  // namespace

namespace {

// The vtable index of a virtual member function. The compiler's member
// pointer to a virtual function holds 1 + the byte offset of its entry.
template <typename Fn>
ptrdiff_t VirtualIndex(Fn fn) {
    static_assert(sizeof(Fn) >= sizeof(ptrdiff_t), "a member function pointer");
    ptrdiff_t raw = 0;
    memcpy(&raw, &fn, sizeof(raw));
    EXPECT_EQ(1, raw & 1) << "not a virtual function";
    return (raw - 1) / (ptrdiff_t)sizeof(void*);
}

}  // namespace

// Stores derived in other modules override by slot: the operations keep
// their places, counted from the first operation after the destructor.
TEST(RegistryStoreSlots, VirtualOperationsKeepTheirOrder) {
    using R = CQelPRegistry;
    const ptrdiff_t first = VirtualIndex(&R::ReadValueNames);
    const struct {
        ptrdiff_t index;
        int slot;
    } cases[] = {
        {VirtualIndex(&R::ReadValueNames), 3},
        {VirtualIndex(&R::DeleteKey), 10},
        {VirtualIndex(&R::WriteBinary), 14},
        {VirtualIndex(&R::WritePoint), 15},
        {VirtualIndex(&R::WriteRect), 16},
        {VirtualIndex(&R::WriteWordArray), 17},
        {VirtualIndex(static_cast<BOOL (R::*)(LPCTSTR, CObList&)>(&R::WriteCollection)), 21},
        {VirtualIndex(&R::WriteString), 22},
        {VirtualIndex(&R::WriteInt), 25},
        {VirtualIndex(&R::ReadObject), 26},
        {VirtualIndex(&R::ReadBinary), 29},
        {VirtualIndex(&R::ReadRect), 30},
        {VirtualIndex(&R::ReadPoint), 31},
        {VirtualIndex(&R::ReadByteArray), 32},
        {VirtualIndex(&R::ReadString), 37},
        {VirtualIndex(static_cast<BOOL (R::*)(LPCTSTR, DWORD&)>(&R::ReadInt)), 40},
        {VirtualIndex(&R::ReadSubKeys), 41},
    };
    for (const auto& c : cases) EXPECT_EQ(c.slot - 3, c.index - first) << "slot " << c.slot;
}
