// The font combo buttons (see the header): the shared font list, its
// enumeration for the screen and the default printer, the archive.
#include <afxdlgs.h>

#include "CQelPFontComboBox.h"
#include "CQelPToolbarFontCombo.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_SERIAL(CQelPToolbarFontCombo, CQelPToolbarComboBoxButton, 1)
IMPLEMENT_SERIAL(CQelPToolbarFontSizeCombo, CQelPToolbarComboBoxButton, 1)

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
    : CQelPToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth),
      m_nFontType(nFontType),
      m_nCharSet(nCharSet),
      m_nPitchAndFamily(nPitchAndFamily) {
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

    // The default printer's fonts, when there is one.
    HDC hPrinterDC = AfxCreatePrinterDC();
    if (hPrinterDC == NULL) return;
    ::EnumFontFamiliesEx(hPrinterDC, &lf, (FONTENUMPROC)EnumFamPrinterCallBackEx, (LPARAM)this, 0);
    ::DeleteDC(hPrinterDC);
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

int CALLBACK CQelPToolbarFontCombo::EnumFamPrinterCallBackEx(ENUMLOGFONTEX* pelf, NEWTEXTMETRICEX* /*lpntm*/,
                                                             int nFontType, LPARAM lParam) {
    reinterpret_cast<CQelPToolbarFontCombo*>(lParam)->AddFont(pelf, nFontType, (LPCTSTR)pelf->elfScript);
    return 1;
}

BOOL CQelPToolbarFontCombo::AddFont(ENUMLOGFONTEX* pelf, int nType, LPCTSTR lpszScript) {
    if (pelf == NULL) return FALSE;
    const LOGFONT& lf = pelf->elfLogFont;
    if (lf.lfCharSet == MAC_CHARSET) return FALSE;
    if (m_nPitchAndFamily != 0 && (lf.lfPitchAndFamily & m_nPitchAndFamily) == 0) return FALSE;
    const CString strName = lf.lfFaceName;
    if (::GetSystemMetrics(SM_DBCSENABLED) && strName.Left(1) == _T("@")) return FALSE;
    for (POSITION pos = m_lstFonts.GetHeadPosition(); pos != NULL;)
        if (m_lstFonts.GetNext(pos)->m_strName == strName) return FALSE;

    CQelPFontDesc* pDesc =
        new CQelPFontDesc(strName, lpszScript != NULL ? lpszScript : _T(""), lf.lfCharSet, lf.lfPitchAndFamily, nType);
    // Sorted by name in ordinal order, then by script: after the last smaller one.
    for (POSITION pos = m_lstFonts.GetTailPosition(); pos != NULL;) {
        POSITION posCur = pos;
        CQelPFontDesc* pOther = m_lstFonts.GetPrev(pos);
        const int nCmp = wcscmp(pOther->m_strName, strName);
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

CQelPComboBox* CQelPToolbarFontCombo::CreateCombo(CWnd* pWndParent, const CRect& rect) {
    CQelPFontComboBox* pCombo = new CQelPFontComboBox;
    const DWORD dwThemed = QelThemedToolbarCombos ? CBS_OWNERDRAWFIXED | CBS_HASSTRINGS : 0;
    if (!pCombo->Create(m_dwStyle | dwThemed, rect, pWndParent, m_nID)) {
        delete pCombo;
        return NULL;
    }
    if (QelThemedToolbarCombos) pCombo->SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    return pCombo;
}

void CQelPToolbarFontCombo::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarComboBoxButton::CopyFrom(src);
    const CQelPToolbarFontCombo* pSrc = DYNAMIC_DOWNCAST(CQelPToolbarFontCombo, &src);
    if (pSrc == NULL || pSrc == this) return;
    m_nFontType = pSrc->m_nFontType;
    m_nCharSet = pSrc->m_nCharSet;
    m_nPitchAndFamily = pSrc->m_nPitchAndFamily;
}

void CQelPToolbarFontCombo::Serialize(CArchive& ar) {
    CQelPToolbarButton::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (DWORD)m_iWidth << m_dwStyle << (LONG)m_iSelIndex << m_strEdit << (LONG)m_nDropDownHeight
           << (LONG)m_nFontType << m_nCharSet;
        return;
    }
    DWORD dwWidth = 0, dwStyle = 0;
    LONG lSel = -1, lDropHeight = DefaultDropDownHeight, lFontType = m_nFontType;
    CString strText;
    ar >> dwWidth >> dwStyle >> lSel >> strText >> lDropHeight >> lFontType >> m_nCharSet;
    m_iWidth = (int)dwWidth;
    m_dwStyle = dwStyle;
    m_nDropDownHeight = (int)lDropHeight;
    m_nFontType = (int)lFontType;
    if (m_lstFonts.IsEmpty()) RebuildFonts();
    RemoveAllItems();
    FillFontList();
    m_strEdit = strText;
    SelectItem((int)lSel, TRUE);
    m_rect.right = m_rect.left + m_iWidth;
}
