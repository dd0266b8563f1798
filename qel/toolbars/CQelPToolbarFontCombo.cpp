// The font combo button's font list (see the header).
#include "CQelPToolbarFontCombo.h"

IMPLEMENT_DYNCREATE(CQelPToolbarFontCombo, CQelPToolbarComboBoxButton)

CList<CQelPFontDesc*, CQelPFontDesc*> CQelPToolbarFontCombo::m_lstFonts;
int CQelPToolbarFontCombo::m_nCount = 0;

CQelPToolbarFontCombo::CQelPToolbarFontCombo()
    : m_nFontType(DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE),
      m_nCharSet(DEFAULT_CHARSET),
      m_nPitchAndFamily(0) {
    m_nCount++;
}

CQelPToolbarFontCombo::CQelPToolbarFontCombo(UINT uiID, int iImage, int nFontType, BYTE nCharSet, DWORD dwStyle,
                                             int iWidth, BYTE nPitchAndFamily)
    : m_nFontType(nFontType), m_nCharSet(nCharSet), m_nPitchAndFamily(nPitchAndFamily) {
    m_nID = uiID;
    m_iImage = iImage;
    m_dwStyle = dwStyle;
    if (iWidth > 0) m_iWidth = iWidth;
    if (m_nCount++ == 0) RebuildFonts();
    FillFontList();
}

CQelPToolbarFontCombo::~CQelPToolbarFontCombo() {
    if (--m_nCount > 0) return;
    while (!m_lstFonts.IsEmpty()) delete m_lstFonts.RemoveHead();
}

void CQelPToolbarFontCombo::RebuildFonts() {
    while (!m_lstFonts.IsEmpty()) delete m_lstFonts.RemoveHead();
    LOGFONT lf = {};
    lf.lfCharSet = m_nCharSet;
    HDC hDC = ::GetDC(NULL);
    ::EnumFontFamiliesEx(hDC, &lf, (FONTENUMPROC)EnumFamScreenCallBackEx, (LPARAM)this, 0);
    ::ReleaseDC(NULL, hDC);
}

int CALLBACK CQelPToolbarFontCombo::EnumFamScreenCallBackEx(ENUMLOGFONTEX* pelf, NEWTEXTMETRICEX* lpntm, int nFontType,
                                                            LPARAM lParam) {
    CQelPToolbarFontCombo* pCombo = reinterpret_cast<CQelPToolbarFontCombo*>(lParam);
    const DWORD dwFlags = lpntm->ntmTm.ntmFlags;
    if ((nFontType & TRUETYPE_FONTTYPE) || (dwFlags & (NTM_PS_OPENTYPE | NTM_TT_OPENTYPE | NTM_TYPE1))) {
        nFontType = TRUETYPE_FONTTYPE;
        if (dwFlags & NTM_PS_OPENTYPE) nFontType |= CQelPFontDesc::PostScriptOpenType;
        if (dwFlags & NTM_TT_OPENTYPE) nFontType |= CQelPFontDesc::TrueTypeOpenType;
        if (dwFlags & NTM_TYPE1) nFontType |= CQelPFontDesc::Type1;
    }
    pCombo->AddFont(pelf, nFontType, (LPCTSTR)pelf->elfScript);
    return 1;
}

BOOL CQelPToolbarFontCombo::AddFont(ENUMLOGFONTEX* pelf, int nType, LPCTSTR lpszScript) {
    const LOGFONT& lf = pelf->elfLogFont;
    if (lf.lfCharSet == MAC_CHARSET) return FALSE;
    if (m_nPitchAndFamily != 0 && (lf.lfPitchAndFamily & m_nPitchAndFamily) == 0) return FALSE;
    CString strName = lf.lfFaceName;
    if (::GetSystemMetrics(SM_DBCSENABLED) && strName.Left(1) == _T("@")) return FALSE;
    for (POSITION pos = m_lstFonts.GetHeadPosition(); pos != NULL;)
        if (m_lstFonts.GetNext(pos)->m_strName == strName) return FALSE;

    CQelPFontDesc* pDesc = new CQelPFontDesc(strName, lpszScript, lf.lfCharSet, lf.lfPitchAndFamily, nType);
    // Sorted by name in ordinal order: after the last smaller one.
    for (POSITION pos = m_lstFonts.GetTailPosition(); pos != NULL;) {
        POSITION posCur = pos;
        CQelPFontDesc* pOther = m_lstFonts.GetPrev(pos);
        int nCmp = wcscmp(pOther->m_strName, strName);
        if (nCmp < 0 || (nCmp == 0 && wcscmp(pOther->m_strScript, pDesc->m_strScript) < 0)) {
            m_lstFonts.InsertAfter(posCur, pDesc);
            return TRUE;
        }
    }
    m_lstFonts.AddHead(pDesc);
    return TRUE;
}

void CQelPToolbarFontCombo::FillFontList() {
    for (POSITION pos = m_lstFonts.GetHeadPosition(); pos != NULL;) {
        CQelPFontDesc* pDesc = m_lstFonts.GetNext(pos);
        if ((pDesc->m_nType & m_nFontType) == 0) continue;
        // A face listed with several scripts would show them; AddFont keeps one.
        int nSame = 0;
        for (POSITION p2 = m_lstFonts.GetHeadPosition(); p2 != NULL;)
            if (m_lstFonts.GetNext(p2)->m_strName == pDesc->m_strName) nSame++;
        AddItem(nSame > 1 ? pDesc->GetFullName() : pDesc->m_strName, (DWORD_PTR)pDesc);
    }
}
