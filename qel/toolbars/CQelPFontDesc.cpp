// One installed font as the font lists keep it (see the header).
#include "CQelPFontDesc.h"

CString CQelPFontDesc::GetFullName() const {
    if (m_strScript.IsEmpty()) return m_strName;
    return m_strName + _T(" (") + m_strScript + _T(")");
}

int CQelPFontDesc::GetImageIndex() const {
    if (m_nType & DEVICE_FONTTYPE) return 0;
    if ((m_nType & TRUETYPE_FONTTYPE) == 0) return -1;
    if (m_nOutline & PostScriptOpenType) return 2;
    if (m_nOutline & TrueTypeOpenType) return 3;
    if (m_nOutline & Type1) return 4;
    return 1;
}
