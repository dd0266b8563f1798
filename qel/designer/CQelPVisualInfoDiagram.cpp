// The designer records of diagram items: identifiers, anchors, arrow heads,
// text labels, the two element bases and the seven element kinds.
#include <windows.h>

#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"
#include "QelVisualInfoTags.h"

using namespace QelVisualInfoTags;

// ---------------------------------------------------------------------------
// Sibling walk shared by the records of this folder

BOOL QelVisualInfoTags::NextBlock(const CString& str, LPCTSTR lpszTag, int& nPos, CString& strContent) {
    const CString strOpen = CString(_T("<")) + lpszTag + _T(">");
    const CString strClose = CString(_T("</")) + lpszTag + _T(">");
    const int nStart = str.Find(strOpen, nPos);
    if (nStart < 0) return FALSE;
    const int nContent = nStart + strOpen.GetLength();
    const int nLength = str.GetLength();
    const LPCTSTR p = str;
    int nDepth = 1;
    for (int i = nContent; i + strClose.GetLength() <= nLength;) {
        if (p[i] != _T('<')) {
            i++;
        } else if (_tcsncmp(p + i, strOpen, strOpen.GetLength()) == 0) {
            nDepth++;
            i += strOpen.GetLength();
        } else if (_tcsncmp(p + i, strClose, strClose.GetLength()) == 0) {
            if (--nDepth == 0) {
                strContent = str.Mid(nContent, i - nContent);
                strContent.Trim(_T(" \t\r\n\v\f"));
                nPos = i + strClose.GetLength();
                return TRUE;
            }
            i += strClose.GetLength();
        } else {
            i++;
        }
    }
    return FALSE;
}

// ---------------------------------------------------------------------------
// XDiagramID, XDiagramAnchorPoint, XDiagramArrow

BOOL CQelPVisualInfo::XDiagramID::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadInt(_T("VALUE"), m_nValue);
    tm.ReadBool(_T("CONNECTOR"), m_bConnector);
    return TRUE;
}

void CQelPVisualInfo::XDiagramID::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteInt(_T("VALUE"), m_nValue, -1));
    Add(strTag, CQelPTagManager::WriteBool(_T("CONNECTOR"), m_bConnector, FALSE));
}

BOOL CQelPVisualInfo::XDiagramAnchorPoint::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    CString str;
    if (tm.ExtractTag(_T("OBJECT_ID"), str)) m_idObject.FromTag(str);
    tm.ReadUInt(_T("CONNECTION_ID"), m_nConnectionID);
    POINT pt;
    if (tm.ReadPoint(_T("POINT"), pt)) m_Point = pt;
    return TRUE;
}

void CQelPVisualInfo::XDiagramAnchorPoint::ToTag(CString& strTag) const {
    WriteBlock(strTag, _T("OBJECT_ID"), m_idObject);
    Add(strTag, CQelPTagManager::WriteUInt(_T("CONNECTION_ID"), m_nConnectionID, 0));
    Add(strTag, CQelPTagManager::WriteSize(_T("POINT"), CSize(m_Point.x, m_Point.y), CSize(0, 0)));
}

BOOL CQelPVisualInfo::XDiagramArrow::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadBrush(_T("FILL_BRUSH"), m_brFill);
    tm.ReadBrush(_T("FILL_OUTLINE"), m_brOutline);
    m_nType = ReadClamped(tm, _T("ARROW_TYPE"), 0, 0, 8);
    tm.ReadDouble(_T("LENGTH"), m_dblLength);
    tm.ReadDouble(_T("WIDTH"), m_dblWidth);
    return TRUE;
}

void CQelPVisualInfo::XDiagramArrow::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteInt(_T("ARROW_TYPE"), m_nType, 0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("LENGTH"), m_dblLength, 11.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("WIDTH"), m_dblWidth, 3.0));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_OUTLINE"), m_brOutline));
}

// ---------------------------------------------------------------------------
// XDiagramTextData

CQelPVisualInfo::XDiagramTextData::XDiagramTextData() : XData(_T("DataDiagramText")) {}

BOOL CQelPVisualInfo::XDiagramTextData::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadBrush(_T("TEXT_BRUSH"), m_brText);
    CQelPTextFormat tf;
    if (tm.ReadTextFormat(_T("TEXTFORMAT"), tf)) m_TextFormat = tf;
    tm.ReadEntityString(_T("TEXT_VALUE"), m_strText);
    return XData::FromTag(tm.GetBuffer());
}

// The text brush is written always, an empty one included.
void CQelPVisualInfo::XDiagramTextData::ToTag(CString& strTag) const {
    XData::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteEntityString(_T("TEXT_VALUE"), m_strText, CString()));
    Add(strTag, CQelPTagManager::WriteBrush(_T("TEXT_BRUSH"), m_brText, TRUE));
    Add(strTag, CQelPTagManager::WriteTextFormat(_T("TEXTFORMAT"), m_TextFormat));
}

// ---------------------------------------------------------------------------
// XDiagramElement

CQelPVisualInfo::XDiagramElement::XDiagramElement(const CString& strElementName)
    : XElement(strElementName), m_dblThickness(1.0), m_bItemIDRead(FALSE) {}

CQelPVisualInfo::XDiagramElement::~XDiagramElement() { RemoveAllDataObjects(); }

void CQelPVisualInfo::XDiagramElement::RemoveAllDataObjects() {
    for (INT_PTR i = 0; i < m_arDataObjects.GetSize(); i++) delete m_arDataObjects[i];
    m_arDataObjects.RemoveAll();
}

BOOL CQelPVisualInfo::XDiagramElement::FromTag(const CString& strTag) {
    m_bItemIDRead = FALSE;
    XElement::FromTag(strTag);
    return m_bItemIDRead;
}

// Blocks with tags of the element's own names (the labels' brushes and text
// formats, the item id's VALUE) come out before the element's brushes.
void CQelPVisualInfo::XDiagramElement::ReadBlocks(CQelPTagManager& tm) {
    tm.ExtractTagText(_T("CUSTOM_PROPS"), m_strCustomProps);
    CString str;
    if (tm.ExtractTag(_T("ITEM_ID"), str)) {
        m_idItem.FromTag(str);
        m_bItemIDRead = TRUE;
    }
    ReadDataList(tm, _T("DATA_OBJECTS"), _T("DATA_OBJECT"), _T("DataDiagramText"), m_arDataObjects);
    tm.ReadBrush(_T("FILL_BRUSH"), m_brFill);
    tm.ReadBrush(_T("FILL_OUTLINE"), m_brOutline);
    tm.ReadBrush(_T("SHADOW_BRUSH"), m_brShadow);
    CQelPStrokeStyle style;
    if (tm.ReadStrokeStyle(_T("STROKESTYLE"), style)) m_StrokeStyle = style;
    XElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XDiagramElement::ReadValues(CQelPTagManager& tm) {
    tm.ReadString(_T("CUSTOM_NAME"), m_strCustomName);
    tm.ReadDouble(_T("THICKNESS"), m_dblThickness);
    XElement::ReadValues(tm);
}

// Fill and outline are written always, empty ones included; every label is
// written, an empty one as an empty element.
void CQelPVisualInfo::XDiagramElement::ToTag(CString& strTag) const {
    XElement::ToTag(strTag);
    WriteBlock(strTag, _T("ITEM_ID"), m_idItem);
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill, TRUE));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_OUTLINE"), m_brOutline, TRUE));
    Add(strTag, CQelPTagManager::WriteBrush(_T("SHADOW_BRUSH"), m_brShadow));
    Add(strTag, CQelPTagManager::WriteDouble(_T("THICKNESS"), m_dblThickness, 1.0));
    Add(strTag, CQelPTagManager::WriteStrokeStyle(_T("STROKESTYLE"), m_StrokeStyle));
    Add(strTag, CQelPTagManager::WriteItem(_T("CUSTOM_NAME"), m_strCustomName, CString()));
    CQelPTagManager::WriteTag(strTag, _T("CUSTOM_PROPS"), m_strCustomProps);
    WriteList(strTag, _T("DATA_OBJECTS"), _T("DATA_OBJECT"), m_arDataObjects, TRUE);
}

// ---------------------------------------------------------------------------
// XDiagramElementConnector

CQelPVisualInfo::XDiagramElementConnector::XDiagramElementConnector(const CString& strElementName)
    : XDiagramElement(strElementName), m_nCurveType(1) {
    m_brOutline = CQelPBrush(CQelPColor(RGB(128, 128, 128)));
}

CQelPVisualInfo::XDiagramElementConnector::~XDiagramElementConnector() { RemoveAllAnchors(); }

void CQelPVisualInfo::XDiagramElementConnector::RemoveAllAnchors() {
    for (INT_PTR i = 0; i < m_arAnchors.GetSize(); i++) delete m_arAnchors[i];
    m_arAnchors.RemoveAll();
}

void CQelPVisualInfo::XDiagramElementConnector::ReadBlocks(CQelPTagManager& tm) {
    ReadList(tm, _T("ANCHORS"), _T("ANCHOR"), m_arAnchors);
    CString str;
    if (tm.ExtractTag(_T("START_ARROW"), str)) m_StartArrow.FromTag(str);
    if (tm.ExtractTag(_T("FINISH_ARROW"), str)) m_FinishArrow.FromTag(str);
    XDiagramElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XDiagramElementConnector::ReadValues(CQelPTagManager& tm) {
    m_nCurveType = ReadClamped(tm, _T("CURVE_TYPE"), 1, 0, 1);
    XDiagramElement::ReadValues(tm);
}

// Every anchor is written, one at all defaults as an empty element.
void CQelPVisualInfo::XDiagramElementConnector::ToTag(CString& strTag) const {
    XDiagramElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteInt(_T("CURVE_TYPE"), m_nCurveType, 1));
    WriteBlock(strTag, _T("START_ARROW"), m_StartArrow);
    WriteBlock(strTag, _T("FINISH_ARROW"), m_FinishArrow);
    WriteList(strTag, _T("ANCHORS"), _T("ANCHOR"), m_arAnchors, TRUE);
}

// ---------------------------------------------------------------------------
// Shelf and elbow connectors

CQelPVisualInfo::XElementDiagramConnectorShelf::XElementDiagramConnectorShelf()
    : XDiagramElementConnector(_T("DiagramConnectorShelf")), m_dblOffset(10.0) {}

// Zero, negative and unparsable-as-a-number offsets store 0.
void CQelPVisualInfo::XElementDiagramConnectorShelf::ReadValues(CQelPTagManager& tm) {
    double dbl = 0.0;
    if (tm.ReadDouble(_T("OFFSET_SHELF"), dbl)) m_dblOffset = dbl > 0.0 ? dbl : 0.0;
    XDiagramElementConnector::ReadValues(tm);
}

void CQelPVisualInfo::XElementDiagramConnectorShelf::ToTag(CString& strTag) const {
    XDiagramElementConnector::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteDouble(_T("OFFSET_SHELF"), m_dblOffset, 10.0));
}

CQelPVisualInfo::XElementDiagramConnectorElbow::XElementDiagramConnectorElbow()
    : XDiagramElementConnector(_T("DiagramConnectorElbow")), m_nOrientation(0) {}

void CQelPVisualInfo::XElementDiagramConnectorElbow::ReadValues(CQelPTagManager& tm) {
    m_nOrientation = ReadClamped(tm, _T("ORIENTATION"), 0, 0, 2);
    POINT pt = {0, 0};
    tm.ReadPoint(_T("RESIZE_HANDLE"), pt);
    m_ptResizeHandle = CQelPPoint((double)pt.x, (double)pt.y, 0.0);
    XDiagramElementConnector::ReadValues(tm);
}

void CQelPVisualInfo::XElementDiagramConnectorElbow::ToTag(CString& strTag) const {
    XDiagramElementConnector::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteInt(_T("ORIENTATION"), m_nOrientation, 0));
    const CSize size((int)m_ptResizeHandle.x, (int)m_ptResizeHandle.y);
    Add(strTag, CQelPTagManager::WriteSize(_T("RESIZE_HANDLE"), size, CSize(0, 0)));
}

// ---------------------------------------------------------------------------
// Shape, table, image

CQelPVisualInfo::XElementDiagramShape::XElementDiagramShape() : XDiagramElement(_T("DiagramShape")), m_nShapeType(0) {}

CQelPVisualInfo::XElementDiagramShape::XElementDiagramShape(const CString& strElementName)
    : XDiagramElement(strElementName), m_nShapeType(0) {}

void CQelPVisualInfo::XElementDiagramShape::ReadValues(CQelPTagManager& tm) {
    m_nShapeType = ReadClamped(tm, _T("SHAPE_TYPE"), 0, 0, 9);
    XDiagramElement::ReadValues(tm);
}

void CQelPVisualInfo::XElementDiagramShape::ToTag(CString& strTag) const {
    XDiagramElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteInt(_T("SHAPE_TYPE"), m_nShapeType, 0));
}

CQelPVisualInfo::XElementDiagramTable::XElementDiagramTable()
    : XElementDiagramShape(_T("DiagramTable")), m_bCaption(FALSE) {}

// Every caption block is read into the one caption record, so a later block
// overwrites the fields it holds.
void CQelPVisualInfo::XElementDiagramTable::ReadBlocks(CQelPTagManager& tm) {
    CString str;
    while (tm.ExtractTag(_T("DATA_CAPTION"), str)) m_CaptionData.FromTag(str);
    tm.ReadBrush(_T("CAPTION_BRUSH"), m_brCaption);
    XElementDiagramShape::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementDiagramTable::ReadValues(CQelPTagManager& tm) {
    tm.ReadBool(_T("CAPTION"), m_bCaption);
    XElementDiagramShape::ReadValues(tm);
}

void CQelPVisualInfo::XElementDiagramTable::ToTag(CString& strTag) const {
    XElementDiagramShape::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteBool(_T("CAPTION"), m_bCaption, FALSE));
    Add(strTag, CQelPTagManager::WriteBrush(_T("CAPTION_BRUSH"), m_brCaption, TRUE));
    WriteBlock(strTag, _T("DATA_CAPTION"), m_CaptionData, TRUE);
}

CQelPVisualInfo::XElementDiagramImage::XElementDiagramImage()
    : XDiagramElement(_T("DiagramImage")), m_nAlignHorz(0), m_nAlignVert(0), m_bLockAspectRatio(TRUE) {}

void CQelPVisualInfo::XElementDiagramImage::ReadBlocks(CQelPTagManager& tm) {
    CString str;
    if (tm.ExtractTag(_T("IMAGE"), str)) m_Image.FromTag(str);
    XDiagramElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementDiagramImage::ReadValues(CQelPTagManager& tm) {
    m_nAlignHorz = ReadClamped(tm, _T("ALIGN_HORZ"), 0, 0, 3);
    m_nAlignVert = ReadClamped(tm, _T("ALIGN_VERT"), 0, 0, 3);
    tm.ReadBool(_T("ASPECT_RATIO"), m_bLockAspectRatio);
    XDiagramElement::ReadValues(tm);
}

void CQelPVisualInfo::XElementDiagramImage::ToTag(CString& strTag) const {
    XDiagramElement::ToTag(strTag);
    WriteBlock(strTag, _T("IMAGE"), m_Image);
    Add(strTag, CQelPTagManager::WriteInt(_T("ALIGN_HORZ"), m_nAlignHorz, 0));
    Add(strTag, CQelPTagManager::WriteInt(_T("ALIGN_VERT"), m_nAlignVert, 0));
    Add(strTag, CQelPTagManager::WriteBool(_T("ASPECT_RATIO"), m_bLockAspectRatio, TRUE));
}
