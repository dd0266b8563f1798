// The designer records of hosted controls (edit, grid, any window) and of
// charts.
#include <windows.h>

#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"
#include "QelVisualInfoTags.h"

using namespace QelVisualInfoTags;

namespace {

void AddColor(CString& str, LPCTSTR lpszTag, COLORREF clr) {
    Add(str, CQelPTagManager::WriteColor(lpszTag, clr, QelNoColor));
}

// The colour groups of a grid, in reading and writing order.
struct GridGroup {
    LPCTSTR lpszTag;
    QelP_GRID_COLOR_DATA::ColorData QelP_GRID_COLOR_DATA::*pMember;
};

const GridGroup s_arGridGroups[] = {
    {_T("COLORS_EVEN"), &QelP_GRID_COLOR_DATA::m_EvenColors},
    {_T("COLORS_ODD"), &QelP_GRID_COLOR_DATA::m_OddColors},
    {_T("COLORS_GROUP"), &QelP_GRID_COLOR_DATA::m_GroupColors},
    {_T("COLORS_GROUP_SEL"), &QelP_GRID_COLOR_DATA::m_GroupSelColors},
    {_T("COLORS_GROUP_SEL_INACTIVE"), &QelP_GRID_COLOR_DATA::m_GroupSelInactiveColors},
    {_T("COLORS_SEL"), &QelP_GRID_COLOR_DATA::m_SelColors},
    {_T("COLORS_SEL_INACTIVE"), &QelP_GRID_COLOR_DATA::m_SelInactiveColors},
    {_T("COLORS_HEADER"), &QelP_GRID_COLOR_DATA::m_HeaderColors},
    {_T("COLORS_HEADER_SEL"), &QelP_GRID_COLOR_DATA::m_HeaderSelColors},
    {_T("COLORS_LEFTOFFSET"), &QelP_GRID_COLOR_DATA::m_LeftOffsetColors},
};

// The single colours of a grid, in writing order.
struct GridColor {
    LPCTSTR lpszTag;
    COLORREF QelP_GRID_COLOR_DATA::*pMember;
};

const GridColor s_arGridColors[] = {
    {_T("BACKGROUND_COLOR"), &QelP_GRID_COLOR_DATA::m_clrBackground},
    {_T("TEXT_COLOR"), &QelP_GRID_COLOR_DATA::m_clrText},
    {_T("HEADER_COLOR"), &QelP_GRID_COLOR_DATA::m_clrHeader},
    {_T("HORZLINE_COLOR"), &QelP_GRID_COLOR_DATA::m_clrHorzLine},
    {_T("VERTLINE_COLOR"), &QelP_GRID_COLOR_DATA::m_clrVertLine},
    {_T("TEXTPREVIEW_COLOR"), &QelP_GRID_COLOR_DATA::m_clrPreviewText},
    {_T("BORDER_COLOR"), &QelP_GRID_COLOR_DATA::m_clrBorder},
};

void ReadColorData(CQelPTagManager& tm, LPCTSTR lpszTag, QelP_GRID_COLOR_DATA::ColorData& data) {
    CString str;
    if (!tm.ExtractTag(lpszTag, str)) return;
    CQelPTagManager tmData(str);
    tmData.ReadColor(_T("BACKGROUND_COLOR"), data.m_clrBackground);
    tmData.ReadColor(_T("TEXT_COLOR"), data.m_clrText);
    tmData.ReadColor(_T("GRADIENT_COLOR"), data.m_clrGradient);
    tmData.ReadInt(_T("GRADIENT_ANGLE"), data.m_nGradientAngle);
    tmData.ReadColor(_T("BORDER_COLOR"), data.m_clrBorder);
}

// Nothing, and so no block, for a group at its defaults.
void WriteColorData(CString& strTag, LPCTSTR lpszTag, const QelP_GRID_COLOR_DATA::ColorData& data) {
    CString str;
    AddColor(str, _T("BACKGROUND_COLOR"), data.m_clrBackground);
    AddColor(str, _T("TEXT_COLOR"), data.m_clrText);
    AddColor(str, _T("GRADIENT_COLOR"), data.m_clrGradient);
    Add(str, CQelPTagManager::WriteInt(_T("GRADIENT_ANGLE"), data.m_nGradientAngle, 90));
    AddColor(str, _T("BORDER_COLOR"), data.m_clrBorder);
    CQelPTagManager::WriteTag(strTag, lpszTag, str);
}

}  // namespace

// ---------------------------------------------------------------------------
// XControlElement

void CQelPVisualInfo::XControlElement::ReadBlocks(CQelPTagManager& tm) {
    CString str;
    if (tm.ExtractTag(_T("COLORS"), str)) ColorsFromTag(str);
    CQelPTextFormat tf;
    if (tm.ReadTextFormat(_T("TEXTFORMAT"), tf)) m_TextFormat = tf;
    XElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XControlElement::ReadValues(CQelPTagManager& tm) {
    tm.ReadString(_T("RTC_CONTROL_NAME"), m_strRTCName);
    XElement::ReadValues(tm);
}

void CQelPVisualInfo::XControlElement::ToTag(CString& strTag) const {
    XElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteItem(_T("RTC_CONTROL_NAME"), m_strRTCName, CString()));
    Add(strTag, CQelPTagManager::WriteTextFormat(_T("TEXTFORMAT"), m_TextFormat));
    CString strColors;
    ColorsToTag(strColors);
    CQelPTagManager::WriteTag(strTag, _T("COLORS"), strColors);
}

// ---------------------------------------------------------------------------
// Edit and host

CQelPVisualInfo::XElementControlEdit::XElementControlEdit()
    : XControlElement(_T("ControlEdit")),
      m_clrBackground(QelNoColor),
      m_clrText(QelNoColor),
      m_clrPrompt(QelNoColor),
      m_clrBorder(QelNoColor),
      m_clrBorderFocused(QelNoColor) {}

void CQelPVisualInfo::XElementControlEdit::ReadValues(CQelPTagManager& tm) {
    tm.ReadEntityString(_T("TEXT_VALUE"), m_strText);
    XControlElement::ReadValues(tm);
}

void CQelPVisualInfo::XElementControlEdit::ToTag(CString& strTag) const {
    XControlElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteEntityString(_T("TEXT_VALUE"), m_strText, CString()));
}

BOOL CQelPVisualInfo::XElementControlEdit::ColorsFromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadColor(_T("BACKGROUND_COLOR"), m_clrBackground);
    tm.ReadColor(_T("TEXT_COLOR"), m_clrText);
    tm.ReadColor(_T("PROMPT_COLOR"), m_clrPrompt);
    tm.ReadColor(_T("BORDER_COLOR"), m_clrBorder);
    tm.ReadColor(_T("BORDERFOCUSED_COLOR"), m_clrBorderFocused);
    return TRUE;
}

void CQelPVisualInfo::XElementControlEdit::ColorsToTag(CString& strTag) const {
    AddColor(strTag, _T("BACKGROUND_COLOR"), m_clrBackground);
    AddColor(strTag, _T("TEXT_COLOR"), m_clrText);
    AddColor(strTag, _T("PROMPT_COLOR"), m_clrPrompt);
    AddColor(strTag, _T("BORDER_COLOR"), m_clrBorder);
    AddColor(strTag, _T("BORDERFOCUSED_COLOR"), m_clrBorderFocused);
}

CQelPVisualInfo::XElementControlHost::XElementControlHost()
    : XControlElement(_T("ControlHost")),
      m_clrBackground(QelNoColor),
      m_clrText(QelNoColor),
      m_clrBorder(QelNoColor),
      m_clrHighlighted(QelNoColor),
      m_clrTextHighlighted(QelNoColor) {}

BOOL CQelPVisualInfo::XElementControlHost::ColorsFromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadColor(_T("BACKGROUND_COLOR"), m_clrBackground);
    tm.ReadColor(_T("TEXT_COLOR"), m_clrText);
    tm.ReadColor(_T("HIGHLIGHTED_COLOR"), m_clrHighlighted);
    tm.ReadColor(_T("TEXTHIGHLIGHTED_COLOR"), m_clrTextHighlighted);
    tm.ReadColor(_T("BORDER_COLOR"), m_clrBorder);
    return TRUE;
}

void CQelPVisualInfo::XElementControlHost::ColorsToTag(CString& strTag) const {
    AddColor(strTag, _T("BACKGROUND_COLOR"), m_clrBackground);
    AddColor(strTag, _T("TEXT_COLOR"), m_clrText);
    AddColor(strTag, _T("HIGHLIGHTED_COLOR"), m_clrHighlighted);
    AddColor(strTag, _T("TEXTHIGHLIGHTED_COLOR"), m_clrTextHighlighted);
    AddColor(strTag, _T("BORDER_COLOR"), m_clrBorder);
}

// ---------------------------------------------------------------------------
// Grid

BOOL CQelPVisualInfo::XGridHeader::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadBool(_T("ENABLE"), m_bEnable);
    tm.ReadBool(_T("SELECT_ALL_MARKER"), m_bSelectAllMarker);
    tm.ReadBool(_T("DRAG_ITEMS"), m_bDragItems);
    UINT ui = 0;
    if (tm.ReadUInt(_T("FLAGS"), ui)) m_dwFlags = ui;
    return TRUE;
}

void CQelPVisualInfo::XGridHeader::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteBool(_T("ENABLE"), m_bEnable, TRUE));
    Add(strTag, CQelPTagManager::WriteBool(_T("SELECT_ALL_MARKER"), m_bSelectAllMarker, TRUE));
    Add(strTag, CQelPTagManager::WriteBool(_T("DRAG_ITEMS"), m_bDragItems, TRUE));
    Add(strTag, CQelPTagManager::WriteUInt(_T("FLAGS"), (UINT)m_dwFlags, 0xFFFFFFFF));
}

// The scroll-bar and header blocks come out before the base reads "COLORS",
// so a "COLORS" inside the scroll bars never reaches the grid's colours. The
// scroll-bar style is not kept; the colours are taken whole, the four without
// tags included.
void CQelPVisualInfo::XElementControlGrid::ReadBlocks(CQelPTagManager& tm) {
    CString str;
    if (tm.ExtractTag(_T("SCROLLBARS"), str)) {
        XWinScrollBars scrollBars;
        if (scrollBars.FromTag(str)) m_ColorData.m_ScrollBarColors = scrollBars.m_Colors;
    }
    if (tm.ExtractTag(_T("HEADER"), str)) m_Header.FromTag(str);
    XControlElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementControlGrid::ToTag(CString& strTag) const {
    XControlElement::ToTag(strTag);
    XWinScrollBars scrollBars;
    scrollBars.m_Colors = m_ColorData.m_ScrollBarColors;
    WriteBlock(strTag, _T("SCROLLBARS"), scrollBars);
    WriteBlock(strTag, _T("HEADER"), m_Header);
}

// The groups come out before the single colours: they hold tags of the same
// names.
BOOL CQelPVisualInfo::XElementControlGrid::ColorsFromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    for (const GridGroup& g : s_arGridGroups) ReadColorData(tm, g.lpszTag, m_ColorData.*g.pMember);
    for (const GridColor& c : s_arGridColors) tm.ReadColor(c.lpszTag, m_ColorData.*c.pMember);
    return TRUE;
}

void CQelPVisualInfo::XElementControlGrid::ColorsToTag(CString& strTag) const {
    for (const GridColor& c : s_arGridColors) AddColor(strTag, c.lpszTag, m_ColorData.*c.pMember);
    for (const GridGroup& g : s_arGridGroups) WriteColorData(strTag, g.lpszTag, m_ColorData.*g.pMember);
}

// ---------------------------------------------------------------------------
// Chart

void CQelPVisualInfo::XElementChart::ReadValues(CQelPTagManager& tm) {
    tm.ReadInt(_T("CATEGORY"), m_nCategory);
    tm.ReadInt(_T("TYPE"), m_nType);
    tm.ReadInt(_T("THEME"), m_nTheme);
    XElement::ReadValues(tm);
}

void CQelPVisualInfo::XElementChart::ToTag(CString& strTag) const {
    XElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteInt(_T("CATEGORY"), m_nCategory, 1));
    Add(strTag, CQelPTagManager::WriteInt(_T("TYPE"), m_nType, 1));
    Add(strTag, CQelPTagManager::WriteInt(_T("THEME"), m_nTheme, 0));
}
