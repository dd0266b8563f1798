// The designer records of tree maps (nested groups and nodes) and tag clouds.
#include <windows.h>

#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"
#include "QelGlobalData.h"
#include "QelVisualInfoTags.h"

using namespace QelVisualInfoTags;

namespace {

LOGFONT RegularFont() {
    LOGFONT lf = {};
    if (g_QelGlobalData.fontRegular.GetSafeHandle() != NULL)
        ::GetObject(g_QelGlobalData.fontRegular.GetSafeHandle(), sizeof(lf), &lf);
    return lf;
}

const CQelPColor& SteelBlue() {
    static const CQelPColor clr(RGB(70, 130, 180));
    return clr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Tree map

BOOL CQelPVisualInfo::XTreeMapData::FromTag(const CString&) { return TRUE; }

void CQelPVisualInfo::XTreeMapData::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteItem(_T("NAME"), m_strName, CString()));
}

BOOL CQelPVisualInfo::XTreeMapNode::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadDouble(_T("VALUE"), m_dblValue);
    tm.ReadEntityString(_T("LABEL"), m_strLabel);
    XTreeMapData::FromTag(tm.GetBuffer());
    return TRUE;
}

void CQelPVisualInfo::XTreeMapNode::ToTag(CString& strTag) const {
    XTreeMapData::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteDouble(_T("VALUE"), m_dblValue, 0.0));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("LABEL"), m_strLabel, CString()));
}

CQelPVisualInfo::XTreeMapGroup::XTreeMapGroup() : XTreeMapData(_T("TreeMapGroup")) {
    m_TextFormat.CreateFromLogFont(RegularFont());
    m_TextFormat.SetTextAlignment(2);
    m_TextFormat.SetTextVerticalAlignment(2);
    m_TextFormat.SetClipText(TRUE);
}

CQelPVisualInfo::XTreeMapGroup::~XTreeMapGroup() { RemoveAllChildren(); }

void CQelPVisualInfo::XTreeMapGroup::RemoveAllChildren() {
    for (INT_PTR i = 0; i < m_arChildren.GetSize(); i++) delete m_arChildren[i];
    m_arChildren.RemoveAll();
}

// The children come out first, each with its whole subtree (the walk pairs
// nested "NODE" elements); a child without a known "NAME" is skipped with its
// subtree. A group's "VALUE" is not read.
BOOL CQelPVisualInfo::XTreeMapGroup::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    CString strNodes;
    if (tm.ExtractTag(_T("NODES"), strNodes)) {
        CString strNode;
        int nPos = 0;
        while (NextBlock(strNodes, _T("NODE"), nPos, strNode)) {
            XTreeMapData* p = CreateTreeMapDataFromTag(strNode);
            if (p != NULL) m_arChildren.Add(p);
        }
    }
    CQelPTextFormat tf;
    if (tm.ReadTextFormat(_T("TEXTFORMAT"), tf)) m_TextFormat = tf;
    tm.ReadBrush(_T("FILL_BRUSH"), m_brFill);
    tm.ReadBrush(_T("TEXT_BRUSH"), m_brText);
    tm.ReadEntityString(_T("LABEL"), m_strLabel);
    tm.ReadDouble(_T("MARGIN_HORZ"), m_dblMarginHorz);
    tm.ReadDouble(_T("MARGIN_VERT"), m_dblMarginVert);
    XTreeMapData::FromTag(tm.GetBuffer());
    return TRUE;
}

void CQelPVisualInfo::XTreeMapGroup::ToTag(CString& strTag) const {
    XTreeMapData::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteEntityString(_T("LABEL"), m_strLabel, CString()));
    Add(strTag, CQelPTagManager::WriteDouble(_T("MARGIN_HORZ"), m_dblMarginHorz, 1.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("MARGIN_VERT"), m_dblMarginVert, 1.0));
    Add(strTag, CQelPTagManager::WriteTextFormat(_T("TEXTFORMAT"), m_TextFormat));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill));
    Add(strTag, CQelPTagManager::WriteBrush(_T("TEXT_BRUSH"), m_brText));
    WriteList(strTag, _T("NODES"), _T("NODE"), m_arChildren);
}

// The root is a group whatever its "NAME" says.
void CQelPVisualInfo::XElementTreeMap::ReadBlocks(CQelPTagManager& tm) {
    CString str;
    if (tm.ExtractTag(_T("ROOT"), str)) m_Root.FromTag(str);
    XElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementTreeMap::ReadValues(CQelPTagManager& tm) {
    m_nLayoutType = ReadClamped(tm, _T("LAYOUT_TYPE"), 1, 0, 1);
    XElement::ReadValues(tm);
}

void CQelPVisualInfo::XElementTreeMap::ToTag(CString& strTag) const {
    XElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteInt(_T("LAYOUT_TYPE"), m_nLayoutType, 1));
    WriteBlock(strTag, _T("ROOT"), m_Root);
}

// ---------------------------------------------------------------------------
// Tag cloud

BOOL CQelPVisualInfo::XTagCloudData::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadBrush(_T("FILL_BRUSH"), m_brFill);
    tm.ReadDouble(_T("VALUE"), m_dblValue);
    tm.ReadEntityString(_T("LABEL"), m_strLabel);
    tm.ReadColorF(_T("TEXT_BRUSH"), m_clrText);
    tm.ReadColorF(_T("TEXT_HIGHLIGHTED_BRUSH"), m_clrTextHighlighted);
    tm.ReadColorF(_T("FILL_OUTLINE"), m_clrOutline);
    return TRUE;
}

void CQelPVisualInfo::XTagCloudData::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteDouble(_T("VALUE"), m_dblValue, 0.0));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("LABEL"), m_strLabel, CString()));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill));
    Add(strTag, CQelPTagManager::WriteColorF(_T("TEXT_BRUSH"), m_clrText, CQelPColor()));
    Add(strTag, CQelPTagManager::WriteColorF(_T("TEXT_HIGHLIGHTED_BRUSH"), m_clrTextHighlighted, CQelPColor()));
    Add(strTag, CQelPTagManager::WriteColorF(_T("FILL_OUTLINE"), m_clrOutline, CQelPColor()));
}

CQelPVisualInfo::XElementTagCloud::XElementTagCloud()
    : XElement(_T("TagCloud")),
      m_nSortOrder(0),
      m_bSortDescending(FALSE),
      m_nMaxWeight(5),
      m_dblFontSizeStep(0.0),
      m_dblMarginHorz(5.0),
      m_dblMarginVert(5.0),
      m_brFill(CQelPColor(1.0, 1.0, 1.0, 1.0)),
      m_clrText(0.0, 0.0, 0.0, 1.0),
      m_clrTextHighlighted(SteelBlue()) {
    LOGFONT lf = RegularFont();
    lf.lfHeight *= 2;
    m_TextFormat.CopyFrom(CQelPTextFormat(lf));
    m_TextFormat.SetTextAlignment(2);
    m_TextFormat.SetTextVerticalAlignment(2);
}

CQelPVisualInfo::XElementTagCloud::~XElementTagCloud() { RemoveAllData(); }

void CQelPVisualInfo::XElementTagCloud::RemoveAllData() {
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++) delete m_arData[i];
    m_arData.RemoveAll();
}

// The labels come out first, so their brushes never reach the cloud's own
// lookups.
void CQelPVisualInfo::XElementTagCloud::ReadBlocks(CQelPTagManager& tm) {
    ReadList(tm, _T("DATA_OBJECTS"), _T("DATA_OBJECT"), m_arData);
    CQelPTextFormat tf;
    if (tm.ReadTextFormat(_T("TEXTFORMAT"), tf)) m_TextFormat = tf;
    tm.ReadBrush(_T("FILL_BRUSH"), m_brFill);
    XElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementTagCloud::ReadValues(CQelPTagManager& tm) {
    m_nSortOrder = ReadClamped(tm, _T("SORT_ORDER"), 0, 0, 2);
    tm.ReadBool(_T("SORT_DESCENDING"), m_bSortDescending);
    tm.ReadInt(_T("MAX_WEIGHT"), m_nMaxWeight);
    tm.ReadDouble(_T("FONT_SIZE_STEP"), m_dblFontSizeStep);
    tm.ReadDouble(_T("MARGIN_HORZ"), m_dblMarginHorz);
    tm.ReadDouble(_T("MARGIN_VERT"), m_dblMarginVert);
    tm.ReadColorF(_T("TEXT_BRUSH"), m_clrText);
    tm.ReadColorF(_T("TEXT_HIGHLIGHTED_BRUSH"), m_clrTextHighlighted);
    XElement::ReadValues(tm);
}

// Every label is written, one at all defaults as an empty element, so that
// no label is lost on a save.
void CQelPVisualInfo::XElementTagCloud::ToTag(CString& strTag) const {
    XElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteInt(_T("SORT_ORDER"), m_nSortOrder, 0));
    Add(strTag, CQelPTagManager::WriteBool(_T("SORT_DESCENDING"), m_bSortDescending, FALSE));
    Add(strTag, CQelPTagManager::WriteInt(_T("MAX_WEIGHT"), m_nMaxWeight, 5));
    Add(strTag, CQelPTagManager::WriteDouble(_T("FONT_SIZE_STEP"), m_dblFontSizeStep, 0.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("MARGIN_HORZ"), m_dblMarginHorz, 5.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("MARGIN_VERT"), m_dblMarginVert, 5.0));
    Add(strTag, CQelPTagManager::WriteTextFormat(_T("TEXTFORMAT"), m_TextFormat));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill, TRUE));
    Add(strTag, CQelPTagManager::WriteColorF(_T("TEXT_BRUSH"), m_clrText, CQelPColor(0.0, 0.0, 0.0, 1.0)));
    Add(strTag, CQelPTagManager::WriteColorF(_T("TEXT_HIGHLIGHTED_BRUSH"), m_clrTextHighlighted, SteelBlue()));
    WriteList(strTag, _T("DATA_OBJECTS"), _T("DATA_OBJECT"), m_arData, TRUE);
}
