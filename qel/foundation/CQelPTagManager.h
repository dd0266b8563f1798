// CQelPTagManager: the one reader and writer of the library's tag text, the
// light XML-like text of nested elements without attributes in which style
// descriptions of the bitmap looks, designer descriptions and tile layouts are
// kept.
//
// One manager works on one level of elements: ExtractTag removes every element
// it returns from the buffer, so a caller that wants an element's children
// hands the element's content to a new manager. On top of the element
// extraction the manager reads and writes typed values (booleans, numbers,
// colours, geometry, tooltip parameters) in the text forms that every writer
// of the library uses. Malformed or truncated text is an ordinary case: the
// readers answer FALSE and never look outside the buffer.
#pragma once

#include <afx.h>

// The grid's colour record is read by its nested ColorData type, which a
// declaration cannot name; the graphics values are declared below.
#include "QelP_GRID_COLOR_DATA.h"
#include "QelToolTipParams.h"

class CQelPBrush;
class CQelPColor;
class CQelPImage;
class CQelPSize;
class CQelPStrokeStyle;
class CQelPTextFormat;
class CQelPControlRendererInfo;
class CQelPControlRenderer;
class CQelPToolBarImages;

// Indexes into QelTagNames, the library's vocabulary of tag names.
enum QelTagName {
    QelTag_SIZE,
    QelTag_RECT,
    QelTag_OFFSET,
    QelTag_X,
    QelTag_Y,
    QelTag_WIDTH,
    QelTag_HEIGHT,
    QelTag_LEFT,
    QelTag_RIGHT,
    QelTag_TOP,
    QelTag_BOTTOM,
    QelTag_LEFTTOP,
    QelTag_RIGHTBOTTOM,
    QelTag_A,
    QelTag_R,
    QelTag_G,
    QelTag_B,
    QelTag_TRUE,
    QelTag_FALSE,
    QelTag_CORNERS,
    QelTag_SIDES,
    QelTag_INTERIOR,
    QelTag_TRANSPARENT,
    QelTag_PREMLTCHECK,
    QelTag_MAPTO3D,
    QelTag_RESOURCE_ID,
    QelTag_RESOURCE_TYPE,
    QelTag_PATH,
    QelTag_LIGHT_RATIO,
    QelTag_COLOR_THEME,
    QelTag_SIZE_DEST,
    QelTag_TYPE,
    QelTag_COLORS,
    QelTag_COLOR,
    QelTag_OPACITY,
    QelTag_TEXTURE,
    QelTag_WATERMARK,
    QelTag_COLOR_BACKGROUND,
    QelTag_COLOR_FILL,
    QelTag_COLOR_FILLGRADIENT,
    QelTag_COLOR_TEXT,
    QelTag_COLOR_BORDER,
    QelTag_GRADIENT_ANGLE,
    QelTag_FAMILY,
    QelTag_WEIGHT,
    QelTag_STYLE,
    QelTag_LOCALE,
    QelTag_ALIGN_HORZ,
    QelTag_ALIGN_VERT,
    QelTag_WORD_WRAP,
    QelTag_CLIPPING,
    QelTag_UNDERLINE,
    QelTag_STRIKETHROUGH,
    QelTag_ANGLE,
    QelTag_STARTCAP,
    QelTag_ENDCAP,
    QelTag_DASHCAP,
    QelTag_LINEJOIN,
    QelTag_MITERLIMIT,
    QelTag_DASHSTYLE,
    QelTag_DASHOFFSET,
    QelTag_BALLON,
    QelTag_DRAW_ICON,
    QelTag_DRAW_DESCRIPTION,
    QelTag_DRAW_SEPARATOR,
    QelTag_MAX_DESC_WIDTH,
    QelTag_ROUNDED_CORNERS,
    QelTag_BOLD_LABEL,
    QelTag_EVEN_COLORS,
    QelTag_ODD_COLORS,
    QelTag_GROUP_COLORS,
    QelTag_GROUP_SEL_COLORS,
    QelTag_SEL_COLORS,
    QelTag_HEADER_COLORS,
    QelTag_HEADER_SEL_COLORS,
    QelTag_OFFSET_COLORS,
    QelTag_COLOR_HEADER,
    QelTag_COLOR_H_LINE,
    QelTag_COLOR_V_LINE,
    QelTag_COLOR_PREVIEW_TEXT,
    QelTag_Count
};

// The tag names, indexed by QelTagName.
extern const LPCTSTR QelTagNames[QelTag_Count];

// One row of the entity table: an entity and the text it stands for.
struct QelXmlEntity {
    LPCTSTR lpszEntity;  // e.g. "&amp;"
    LPCTSTR lpszText;    // e.g. "&"
};

// The 15 entity rows in table order, ended by an empty row. Reader and writer
// share it; of two rows with the same text the writer uses the first.
extern const QelXmlEntity QelXmlEntities[16];

class CQelPTagManager : public CObject {
public:
    explicit CQelPTagManager(LPCTSTR lpszBuffer = NULL);
    virtual ~CQelPTagManager();

    // Buffer ----------------------------------------------------------------
    void SetBuffer(LPCTSTR lpszBuffer);
    const CString& GetBuffer() const { return m_strBuffer; }

    // Takes the first element named lpszTag (at any depth) out of the buffer
    // and returns its trimmed content. FALSE, with value and buffer unchanged,
    // for a missing or unbalanced element or a NULL or empty name.
    BOOL ExtractTag(LPCTSTR lpszTag, CString& strTagValue);
    // Takes the element out like ExtractTag, for a value kept as text (nested
    // tags and line breaks included): the line breaks and tab indents that
    // WriteTag and the elements written around it laid out are removed, so the
    // text comes back exactly as it was handed to WriteTag and does not gain
    // indents over repeated saves. Content not laid out by WriteTag (formatting
    // off, text written by hand) comes back trimmed, as from ExtractTag.
    BOOL ExtractTagText(LPCTSTR lpszTag, CString& strText);

    // Makes the buffer the text of a resource (single-byte text in the ANSI
    // code page, up to its first NUL). FALSE keeps the old buffer.
    BOOL LoadFromResource(LPCTSTR lpszResource, LPCTSTR lpszResType);
    BOOL LoadFromResource(UINT uiResID, LPCTSTR lpszResType);

    // Text helpers -----------------------------------------------------------
    static void DecodeXmlEntities(CString& str);
    static CString EncodeXmlEntities(const CString& str);
    static BOOL ParseString(const CString& str, const CString& strSep, CStringArray& sa, BOOL bTrim,
                            BOOL bIncludeEmpty);
    static CString WriteItem(LPCTSTR lpszTag, const CString& strValue, const CString& strDefault, BOOL bForce = FALSE);
    static void AppendItem(CString& strOut, const CString& strItem);
    // Appends the element holding strContent, its lines indented by a tab when
    // formatting is on; an empty content writes nothing unless bForce is set,
    // which writes the empty element "<TAG></TAG>".
    static void WriteTag(CString& strOut, LPCTSTR lpszTag, const CString& strContent, BOOL bForce = FALSE);

    // UTF-8 conversion. The result is the count without terminator; the new
    // buffer (freed by the caller with delete[]) is made only when the text
    // converts to something.
    static int ToUtf8(LPCWSTR lpszText, LPSTR* ppBuffer, int nCount = -1);
    static int FromUtf8(LPCSTR lpszText, LPWSTR* ppBuffer, int nCount = -1);

    // Typed readers: extract the element and parse its content. FALSE leaves
    // the value as it was.
    BOOL ReadBool(LPCTSTR lpszTag, BOOL& value);
    BOOL ReadInt(LPCTSTR lpszTag, int& value);
    BOOL ReadUInt(LPCTSTR lpszTag, UINT& value);
    BOOL ReadDouble(LPCTSTR lpszTag, double& value);
    BOOL ReadString(LPCTSTR lpszTag, CString& value);
    BOOL ReadEntityString(LPCTSTR lpszTag, CString& value);
    BOOL ReadColor(LPCTSTR lpszTag, COLORREF& value);
    BOOL ReadPoint(LPCTSTR lpszTag, POINT& value);
    BOOL ReadSize(LPCTSTR lpszTag, SIZE& value);
    BOOL ReadRect(LPCTSTR lpszTag, RECT& value);
    BOOL ReadToolTipParams(LPCTSTR lpszTag, QelToolTipParams& value);
    BOOL ReadColorF(LPCTSTR lpszTag, CQelPColor& value);
    BOOL ReadSizeF(LPCTSTR lpszTag, CQelPSize& value);
    BOOL ReadBrush(LPCTSTR lpszTag, CQelPBrush& value);
    BOOL ReadStrokeStyle(LPCTSTR lpszTag, CQelPStrokeStyle& value);
    BOOL ReadTextFormat(LPCTSTR lpszTag, CQelPTextFormat& value);
    BOOL ReadGridColorData(LPCTSTR lpszTag, QelP_GRID_COLOR_DATA::ColorData& value);
    BOOL ReadGridColors(LPCTSTR lpszTag, QelP_GRID_COLOR_DATA& value);
    // The image resource is not in the text: the caller's record supplies it.
    BOOL ReadControlRendererInfo(LPCTSTR lpszTag, CQelPControlRendererInfo& value);
    // Creates the renderer from the description and the named image resource.
    BOOL ReadControlRenderer(LPCTSTR lpszTag, CQelPControlRenderer& value, LPCTSTR lpszResID);
    // Loads the strip from the image resource (PNG, else bitmap) with the
    // described size and colours; the resource by number or by name.
    BOOL ReadToolBarImages(LPCTSTR lpszTag, CQelPToolBarImages& value, UINT uiResID);
    BOOL ReadToolBarImages(LPCTSTR lpszTag, CQelPToolBarImages& value, LPCTSTR lpszResID);

    // Parsers of an element's content.
    static BOOL ParseInt(const CString& str, int& value);
    static BOOL ParseUInt(const CString& str, UINT& value);
    static BOOL ParseBool(const CString& str, BOOL& value);
    static BOOL ParseDouble(const CString& str, double& value);
    static BOOL ParseColor(const CString& str, COLORREF& value);
    static BOOL ParsePoint(const CString& str, POINT& value);
    static BOOL ParseSize(const CString& str, SIZE& value);
    static BOOL ParseRect(const CString& str, RECT& value);
    static BOOL ParseToolTipParams(const CString& str, QelToolTipParams& value);
    static BOOL ParseColorF(const CString& str, CQelPColor& value);
    static BOOL ParseSizeF(const CString& str, CQelPSize& value);
    static BOOL ParseBrush(const CString& str, CQelPBrush& value);
    // uiResID (UINT)-1 takes "RESOURCE_ID" from the text.
    static BOOL ParseImage(const CString& str, CQelPImage& value, UINT uiResID = (UINT)-1);
    static BOOL ParseStrokeStyle(const CString& str, CQelPStrokeStyle& value);
    static BOOL ParseTextFormat(const CString& str, CQelPTextFormat& value);
    static BOOL ParseGridColorData(const CString& str, QelP_GRID_COLOR_DATA::ColorData& value);
    static BOOL ParseGridColors(const CString& str, QelP_GRID_COLOR_DATA& value);
    static BOOL ParseControlRendererInfo(const CString& str, CQelPControlRendererInfo& value);
    static BOOL ParseControlRenderer(const CString& str, CQelPControlRenderer& value, LPCTSTR lpszResID);
    static BOOL ParseToolBarImages(const CString& str, CQelPToolBarImages& value, UINT uiResID);
    static BOOL ParseToolBarImages(const CString& str, CQelPToolBarImages& value, LPCTSTR lpszResID);

    // Moves a colour whose hue is near the source colour's towards the target
    // colour; -1 in any argument returns the colour unchanged.
    static COLORREF TranslateColorByHue(COLORREF clr, COLORREF clrSource, COLORREF clrTarget);

    // Locale-independent double text: "%f" with "." as the decimal point.
    static CString FormatDouble(double value);

    // Typed writers: the element text, or empty when the value equals the default.
    static CString WriteBool(LPCTSTR lpszTag, BOOL value, BOOL bDefault);
    static CString WriteInt(LPCTSTR lpszTag, int value, int nDefault);
    static CString WriteUInt(LPCTSTR lpszTag, UINT value, UINT nDefault);
    static CString WriteDouble(LPCTSTR lpszTag, double value, double dblDefault);
    static CString WriteEntityString(LPCTSTR lpszTag, const CString& value, const CString& strDefault,
                                     BOOL bForce = FALSE);
    static CString WriteColor(LPCTSTR lpszTag, COLORREF value, COLORREF clrDefault);
    static CString WriteRect(LPCTSTR lpszTag, const RECT& value, const RECT& rectDefault);
    static CString WriteSize(LPCTSTR lpszTag, const SIZE& value, const SIZE& sizeDefault);
    static CString WriteColorF(LPCTSTR lpszTag, const CQelPColor& value, const CQelPColor& clrDefault);
    static CString WriteSizeF(LPCTSTR lpszTag, const CQelPSize& value, const CQelPSize& sizeDefault);
    static CString WriteBrush(LPCTSTR lpszTag, const CQelPBrush& value, BOOL bForce = FALSE);
    static CString WriteStrokeStyle(LPCTSTR lpszTag, const CQelPStrokeStyle& value);
    static CString WriteTextFormat(LPCTSTR lpszTag, const CQelPTextFormat& value);

    // Contents of the compound values.
    static CString FormatColorF(const CQelPColor& value);
    static CString FormatBrush(const CQelPBrush& value, BOOL bForce = FALSE);
    static CString FormatImage(const CQelPImage& value, BOOL bForce = FALSE, BOOL bWithResID = TRUE);
    static CString FormatStrokeStyle(const CQelPStrokeStyle& value);
    static CString FormatTextFormat(const CQelPTextFormat& value);

public:
    static BOOL m_bFormatLines;      // writers lay out items on lines with tab indents
    static COLORREF m_clrHueSource;  // source colour of the hue translation, -1 none
    static COLORREF m_clrHueTarget;  // target colour of the hue translation, -1 none

protected:
    CString m_strBuffer;  // the remaining text
};
