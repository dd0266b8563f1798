// The archive record of a grid item. The grid's clipboard and drag formats
// write items with their class names (CArchive::WriteObject), so a derived
// item class adds its own fields after this record.
//
// Record, in order (integers are 32-bit little-endian values):
//   value            COleVariant archive form
//   user data        DWORD (the caller's data, low 32 bits)
//   mask, template, valid characters   CString
//   option count, then the option strings
//   option data count, then the 32-bit values
//   drop-down width and height   one block of two ints
//   enabled, allow edit, flags, spin minimum, spin maximum,
//   background colour, text colour, image
#include "CQelPGridItem.h"

namespace {

// The drop-down size as the record holds it: one block of two ints.
struct GridItemDropDownBlock {
    INT32 nWidth;
    INT32 nHeight;
};
static_assert(sizeof(GridItemDropDownBlock) == 8, "two 32-bit values");

}  // namespace

// The counts are not trusted: each element is read before it is kept, so a
// count past the end of the data ends with the end-of-file exception too.
void CQelPGridItem::ReadArchiveRecord(CArchive& ar, ArchiveRecord& record) {
    ar >> record.varValue;
    ar >> record.dwData;
    ar >> record.strEditMask >> record.strEditTempl >> record.strValidChars;
    DWORD nOptions = 0;
    ar >> nOptions;
    for (DWORD i = 0; i < nOptions; i++) {
        CString strOption;
        ar >> strOption;
        record.lstOptions.AddTail(strOption);
    }
    DWORD nOptionData = 0;
    ar >> nOptionData;
    for (DWORD i = 0; i < nOptionData; i++) {
        DWORD dwOption = 0;
        ar >> dwOption;
        record.lstOptionData.AddTail(dwOption);
    }
    GridItemDropDownBlock dropDown = {};
    ar.EnsureRead(&dropDown, sizeof(dropDown));
    record.nDropDownWidth = dropDown.nWidth;
    record.nDropDownHeight = dropDown.nHeight;
    ar >> record.dwEnabled >> record.dwAllowEdit >> record.dwFlags >> record.nMinValue >> record.nMaxValue >>
        record.clrBackground >> record.clrText >> record.iImage;
}

void CQelPGridItem::TakeArchiveRecord(const ArchiveRecord& record) {
    AfxCheckError(::VariantCopy(&m_varValue, const_cast<COleVariant*>(&record.varValue)));
    m_dwData = record.dwData;
    m_strEditMask = record.strEditMask;
    m_strEditTempl = record.strEditTempl;
    m_strValidChars = record.strValidChars;
    m_lstOptions.RemoveAll();
    for (POSITION pos = record.lstOptions.GetHeadPosition(); pos != NULL;)
        m_lstOptions.AddTail(record.lstOptions.GetNext(pos));
    m_lstOptionData.RemoveAll();
    for (POSITION pos = record.lstOptionData.GetHeadPosition(); pos != NULL;)
        m_lstOptionData.AddTail(record.lstOptionData.GetNext(pos));
    m_nDropDownWidth = record.nDropDownWidth;
    m_nDropDownHeight = record.nDropDownHeight;
    m_bEnabled = (BOOL)record.dwEnabled;
    m_bAllowEdit = (BOOL)record.dwAllowEdit;
    m_dwFlags = record.dwFlags;
    m_nMinValue = record.nMinValue;
    m_nMaxValue = record.nMaxValue;
    m_clrBackground = record.clrBackground;
    m_clrText = record.clrText;
    m_iImage = record.iImage;
}

void CQelPGridItem::Serialize(CArchive& ar) {
    if (ar.IsLoading())
        ReadFromArchive(ar, FALSE);
    else
        WriteToArchive(ar);
}

void CQelPGridItem::WriteToArchive(CArchive& ar) {
    ar << m_varValue;
    ar << (DWORD)m_dwData;
    ar << m_strEditMask << m_strEditTempl << m_strValidChars;

    ar << (DWORD)m_lstOptions.GetCount();
    for (POSITION pos = m_lstOptions.GetHeadPosition(); pos != NULL;) ar << m_lstOptions.GetNext(pos);
    ar << (DWORD)m_lstOptionData.GetCount();
    for (POSITION pos = m_lstOptionData.GetHeadPosition(); pos != NULL;) ar << m_lstOptionData.GetNext(pos);

    const GridItemDropDownBlock dropDown = {m_nDropDownWidth, m_nDropDownHeight};
    ar.Write(&dropDown, sizeof(dropDown));
    ar << (DWORD)m_bEnabled << (DWORD)m_bAllowEdit << m_dwFlags << (LONG)m_nMinValue << (LONG)m_nMaxValue
       << (DWORD)m_clrBackground << (DWORD)m_clrText << (LONG)m_iImage;
}

BOOL CQelPGridItem::ReadFromArchive(CArchive& ar, BOOL bTestOnly) {
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    if (!bTestOnly) TakeArchiveRecord(record);
    return TRUE;
}
