// CQelPBaseInfoLoader: fills a designer info from a resource, a file or a
// string. Resources and files hold UTF-8 text (no byte-order mark needed);
// the text goes to the info's FromTag. Every failure is a FALSE result.
//
// CQelPVisualInfoLoader: the loader of a CQelPVisualInfo, whose resource type
// is "QelP_VISUAL_XML" unless the caller names another.
#pragma once
#include <afxwin.h>

#include "CQelPVisualInfo.h"

class CQelPBaseInfoLoader {
public:
    CQelPBaseInfoLoader(CQelPBaseInfo& info, LPCTSTR lpszResourceType, DWORD dwFlags = 0);
    virtual BOOL LoadFromResource(LPCTSTR lpszResourceName, LPCTSTR lpszResourceType = NULL,
                                  HINSTANCE hInstance = NULL);
    virtual BOOL LoadFromResource(UINT uiResID, LPCTSTR lpszResourceType = NULL, HINSTANCE hInstance = NULL);
    virtual BOOL LoadFromFile(LPCTSTR lpszFileName);
    virtual BOOL LoadFromBuffer(LPCTSTR lpszBuffer);
    virtual ~CQelPBaseInfoLoader() {}

    HINSTANCE GetInstance() const { return m_hInstance; }

protected:
    CQelPBaseInfo* m_pInfo;
    LPCTSTR m_lpszResourceType;
    HINSTANCE m_hInstance;
};

class CQelPVisualInfoLoader : public CQelPBaseInfoLoader {
public:
    explicit CQelPVisualInfoLoader(CQelPVisualInfo& info);
};
