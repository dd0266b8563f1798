// The registry store through which every library component keeps its
// user-interface state (workspace, toolbars, docking layout, grid columns,
// keyboard, mouse and user-tool settings). A store holds one open key, below
// HKEY_CURRENT_USER (or HKEY_LOCAL_MACHINE for an administrative store), and
// reads and writes typed values in it; compound values are class-library
// archives kept in REG_BINARY values. The value formats are shared by every
// component and by earlier versions of them: they must not change.
//
// Value formats:
//   WriteInt / WriteDWord   REG_DWORD, 4 bytes
//   WriteDouble             REG_BINARY, the 8 bytes of the IEEE double
//   WriteString             REG_SZ, UTF-16 with its terminating NUL
//   WriteBinary             REG_BINARY, the bytes unchanged
//   WritePoint              REG_BINARY, archive of a two-element DWORD array:
//                           WORD count 2, then x and y (10 bytes)
//   WriteRect               REG_BINARY, the 16 raw bytes of the RECT
//   WriteWordArray          REG_BINARY, DWORD count, then the 16-bit words
//   WriteSerializable and
//   WriteCollection         REG_BINARY, whatever the object's Serialize writes
//   WriteObject             REG_BINARY, archive object format (class + data)
//
// Stores are made by CQelPRegistryHolder (one store per load or save routine);
// BuildRegistryPath gives the path of a section of the application.
#pragma once
#include <afx.h>

class CQelPRegistry : public CObject {
    DECLARE_DYNCREATE(CQelPRegistry)

public:
    CQelPRegistry();
    // A store rooted at HKEY_LOCAL_MACHINE (bAdmin) or HKEY_CURRENT_USER.
    CQelPRegistry(BOOL bAdmin, BOOL bReadOnly);
    ~CQelPRegistry() override;

    // Makes the store use the root of an administrative (bAdmin) or per-user
    // store with the given read-only mode, closing any key it held.
    void Reset(BOOL bAdmin, BOOL bReadOnly);

    // Appends the names of all values of the current key; FALSE when there are none.
    virtual BOOL ReadValueNames(CStringArray& names);
    virtual BOOL KeyExists(LPCTSTR lpszPath);
    virtual BOOL ValueExists(LPCTSTR lpszValueName);
    // Creates (or opens) a key below the current key and makes it current.
    virtual BOOL CreateKey(LPCTSTR lpszPath);
    // Opens an existing key below the current key and makes it current.
    virtual BOOL Open(LPCTSTR lpszPath);
    virtual void Close();
    virtual BOOL DeleteValue(LPCTSTR lpszValue);
    // Deletes a key below the root with all its sub-keys; the path is relative
    // to HKEY_CURRENT_USER (HKEY_LOCAL_MACHINE with bAdmin), not to the current
    // key. An empty path is refused: it would name the root itself.
    virtual BOOL DeleteKey(LPCTSTR lpszPath, BOOL bAdmin = FALSE);

    virtual BOOL WriteObject(LPCTSTR lpszKey, CObject* pObj);
    virtual BOOL WriteSerializable(LPCTSTR lpszKey, CObject& obj);
    virtual BOOL WriteCollection(LPCTSTR lpszKey, CByteArray& array);
    virtual BOOL WriteBinary(LPCTSTR lpszKey, LPBYTE pValue, UINT nBytes);
    // Also the slot of a size: WriteSize stores through it.
    virtual BOOL WritePoint(LPCTSTR lpszKey, CPoint& point);
    virtual BOOL WriteRect(LPCTSTR lpszKey, CRect& rect);
    virtual BOOL WriteWordArray(LPCTSTR lpszKey, CWordArray& array);
    virtual BOOL WriteCollection(LPCTSTR lpszKey, CObArray& array);
    virtual BOOL WriteCollection(LPCTSTR lpszKey, CStringArray& array);
    virtual BOOL WriteCollection(LPCTSTR lpszKey, CStringList& list);
    virtual BOOL WriteCollection(LPCTSTR lpszKey, CObList& list);
    virtual BOOL WriteString(LPCTSTR lpszKey, LPCTSTR lpszValue);
    virtual BOOL WriteDouble(LPCTSTR lpszKey, double dblVal);
    virtual BOOL WriteDWord(LPCTSTR lpszKey, DWORD dwVal);
    virtual BOOL WriteInt(LPCTSTR lpszKey, int iVal);

    // Re-creates the stored object (the caller owns it).
    virtual BOOL ReadObject(LPCTSTR lpszKey, CObject*& pObj);
    virtual BOOL ReadSerializable(LPCTSTR lpszKey, CObject& obj);
    // Deletes the list's objects and empties it before reading.
    virtual BOOL ReadObList(LPCTSTR lpszKey, CObList& list);
    // A new[] buffer with the value's bytes, freed by the caller with
    // delete[]; NULL and 0 on any failure.
    virtual BOOL ReadBinary(LPCTSTR lpszKey, LPBYTE* ppData, UINT* pBytes);
    virtual BOOL ReadRect(LPCTSTR lpszKey, CRect& rect);
    virtual BOOL ReadPoint(LPCTSTR lpszKey, CPoint& point);
    virtual BOOL ReadByteArray(LPCTSTR lpszKey, CByteArray& array);
    virtual BOOL ReadWordArray(LPCTSTR lpszKey, CWordArray& array);
    virtual BOOL ReadObArray(LPCTSTR lpszKey, CObArray& array);
    virtual BOOL ReadStringArray(LPCTSTR lpszKey, CStringArray& array);
    virtual BOOL ReadStringList(LPCTSTR lpszKey, CStringList& list);
    // Empties the string when the value is missing, empty or unreadable.
    virtual BOOL ReadString(LPCTSTR lpszKey, CString& strValue);
    // The outputs change only on success.
    virtual BOOL ReadDouble(LPCTSTR lpszKey, double& dblVal);
    virtual BOOL ReadInt(LPCTSTR lpszKey, int& iVal);
    virtual BOOL ReadInt(LPCTSTR lpszKey, DWORD& dwVal);
    // Appends the names of all sub-keys of the current key; FALSE when there are none.
    virtual BOOL ReadSubKeys(CStringArray& subKeys);

    // A size is kept in the point format, through the point's slots (an
    // override of WritePoint or ReadPoint handles sizes as well).
    BOOL WriteSize(LPCTSTR lpszKey, CSize& size);
    BOOL ReadSize(LPCTSTR lpszKey, CSize& size);

    LONG GetLastResult() const { return m_lastResult; }
    DWORD GetLastType() const { return m_lastType; }
    DWORD GetLastSize() const { return m_lastSize; }
    // The current key (NULL after Close or a failed Open or CreateKey).
    HKEY GetKey() const { return m_hKey; }
    BOOL IsAdmin() const { return m_bAdmin; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    const CString& GetPath() const { return m_strPath; }
    DWORD_PTR GetUserData() const { return m_dwUserData; }
    void SetUserData(DWORD_PTR dwUserData) { m_dwUserData = dwUserData; }

protected:
    // Records the outcome of a registry call.
    void Record(LONG result, DWORD type, DWORD size) {
        m_lastResult = result;
        m_lastType = type;
        m_lastSize = size;
    }
    // Writes what `store` puts into a storing archive as one REG_BINARY value.
    template <class StoreFn>
    BOOL WriteArchive(LPCTSTR lpszKey, UINT nGrowBytes, StoreFn store);
    // Reads a REG_BINARY value and hands a loading archive over it to `load`;
    // FALSE when the value is missing or the archive is malformed.
    template <class LoadFn>
    BOOL ReadArchive(LPCTSTR lpszKey, LoadFn load);
    // Makes `hNew` the current key, closing the key it replaces.
    void ReplaceKey(HKEY hNew);
    HKEY RootKey() const { return m_bAdmin ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }
    BOOL DeleteKeyTree(HKEY hRoot, const CString& strPath);

    LONG m_lastResult;       // result of the last registry call (ERROR_SUCCESS = 0)
    DWORD m_lastType;        // value type recorded by the last operation
    DWORD m_lastSize;        // value size recorded by the last operation, in bytes
    HKEY m_hKey;             // current key; the root key until a key is opened
    BOOL m_bAdmin;           // rooted at HKEY_LOCAL_MACHINE
    CString m_strPath;       // the path last given to Open
    BOOL m_bReadOnly;        // refuses every write, create and delete
    DWORD_PTR m_dwUserData;  // handed over by the holder, not interpreted here
};

// The scope object that creates one store on first use and deletes it when the
// scope ends.
class CQelPRegistryHolder {
public:
    explicit CQelPRegistryHolder(DWORD_PTR dwUserData = 0) : m_pRegistry(NULL), m_dwUserData(dwUserData) {}
    ~CQelPRegistryHolder();
    CQelPRegistryHolder(const CQelPRegistryHolder&) = delete;
    CQelPRegistryHolder& operator=(const CQelPRegistryHolder&) = delete;

    // The holder's store, created on first use (of the registered store class
    // when one is set); later calls return the same store unchanged.
    CQelPRegistry* Create(BOOL bAdmin, BOOL bReadOnly);

    // The store class that holders create; NULL (the default) for
    // CQelPRegistry. A class not derived from CQelPRegistry is ignored.
    static void SetRuntimeClass(CRuntimeClass* pRTI);
    static CRuntimeClass* GetRuntimeClass() { return s_pRTIRegistry; }

private:
    CQelPRegistry* m_pRegistry;  // the store, NULL until created
    DWORD_PTR m_dwUserData;      // handed to the store

    static CRuntimeClass* s_pRTIRegistry;
};

// The registry path of a section of the application, relative to the store's
// root: the explicit path when it is not empty, else
// "SOFTWARE\<registry key>\<profile>\<section>\" from the application object
// ("SOFTWARE\<profile>\<section>\" when the key is the empty string); empty
// when there is no application, no registry key (NULL) or no profile name.
CString BuildRegistryPath(LPCTSTR lpszSection, LPCTSTR lpszPath = NULL);
