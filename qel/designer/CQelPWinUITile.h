// The elements of a tiles surface (CQelPWinUITiles): tiles, group captions,
// caption buttons and the back (navigation) button. They are not visual
// objects of their own: each keeps a pointer to the surface that owns it,
// which supplies its default colours, brushes, text formats, margins and
// images and calls the element's size and drawing operations during its own
// layout and drawing. Rectangles are in the host window's coordinates.
//
// An element may carry a view class: clicking it then opens a window of that
// class in place of the tiles (CreateView). A visual control is created over
// the surface's view rectangle, a visual container control first loading the
// element's designer description; any other window class is handed to the
// surface's CreateCustomView.
//
// CQelPWinUITile: a square, wide or large cell with a name, a header, a text,
// an image (faded in when set with animation), a badge (a number, a glyph of
// the surface's glyph strip or an image of its custom strip; setting one kind
// clears the others) and a border.
#pragma once
#include <afxwin.h>

#include "CQelPAnimationManager.h"
#include "CQelPBrush.h"
#include "CQelPColor.h"
#include "CQelPGraphicsManager.h"
#include "CQelPImage.h"
#include "CQelPRect.h"
#include "CQelPTextFormat.h"

class CQelPWinUITiles;

class CQelPWinUIBaseObject : public CObject {
    DECLARE_DYNAMIC(CQelPWinUIBaseObject)
    friend class CQelPWinUITiles;

public:
    CQelPWinUIBaseObject();
    virtual ~CQelPWinUIBaseObject();

    virtual void Serialize(CArchive&) {}
    // A tile receives (focused, hot), the other elements (pressed, hot).
    virtual void OnDraw(CQelPWinUITiles* pTiles, CQelPGraphicsManager* pGM, BOOL bState, BOOL bHot) = 0;
    // Called by the layout after the rectangle changed.
    virtual void OnRectChanged(const CQelPRect& rectOld) {}
    // The view window of the view class, created over the surface's view
    // rectangle; NULL without a view class or when it cannot be made.
    virtual CWnd* CreateView();
    virtual BOOL IsWide() const { return FALSE; }
    virtual BOOL IsLarge() const { return FALSE; }
    // The name, or the tooltip text when the name is empty.
    virtual CString GetAccName() const;
    // Empty: none.
    virtual CString GetAccValue() const { return CString(); }
    virtual CString GetAccDescription() const { return CString(); }
    virtual long GetAccRole() const { return 43; }  // push button
    virtual CString GetAccDefaultAction() const { return _T("Open"); }
    // Focusable and selectable, and focused and selected while it has the
    // surface's keyboard focus.
    virtual long GetAccState() const;
    // Three hooks for derived elements that do nothing here. The visual
    // constructor calls OnAfterLoad once an element built from a designer
    // description has all its values, its custom properties included; the
    // other two nothing in the library calls.
    virtual void OnReservedHook1() {}
    virtual void OnReservedHook2() {}
    virtual void OnAfterLoad() {}

    CQelPWinUITiles* GetOwner() const { return m_pOwner; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& str) { m_strName = str; }
    BOOL IsVisible() const { return m_bIsVisible; }
    // Stores the flag, empties the rectangle and marks the surface for layout.
    void SetVisible(BOOL bVisible);
    const CQelPRect& GetRect() const { return m_rect; }
    const CQelPColor& GetTextColor() const { return m_clrText; }
    void SetTextColor(const CQelPColor& clr) { m_clrText = clr; }
    const CString& GetToolTip() const { return m_strToolTip; }
    void SetToolTip(const CString& str) { m_strToolTip = str; }
    const CString& GetToolTipDescription() const { return m_strToolTipDescription; }
    void SetToolTipDescription(const CString& str) { m_strToolTipDescription = str; }
    // A NULL title stores an empty one (the name is shown then).
    void SetView(CRuntimeClass* pViewClass, UINT nViewResID = 0, LPCTSTR lpszViewTitle = NULL);
    CRuntimeClass* GetViewClass() const { return m_pViewClass; }
    UINT GetViewResID() const { return m_nViewResID; }
    const CString& GetViewTitle() const { return m_strViewTitle; }
    // The designer description's "CUSTOM_PROPS" text, kept as it stands so
    // that saving the element writes it back unchanged.
    void SetCustomProps(const CString& str) { m_strCustomProps = str; }
    const CString& GetCustomProps() const { return m_strCustomProps; }

    // The image's size through the manager, multiplied by the global DPI
    // scale (and bScaled set) when the surface scales images and DPI scaling
    // is on with a scale above 1.
    static CQelPSize GetScaledImageSize(CQelPGraphicsManager* pGM, const CQelPWinUITiles* pTiles, CQelPImage& image,
                                        BOOL& bScaled);

protected:
    CQelPWinUITiles* m_pOwner;  // the surface, set when the element is added
    CString m_strName;          // tile name, caption text, button text
    BOOL m_bIsVisible;
    CQelPRect m_rect;      // set by the layout
    CQelPColor m_clrText;  // empty: the surface's default for the kind
    CString m_strToolTip;
    CString m_strToolTipDescription;
    CRuntimeClass* m_pViewClass;  // window class of the view, NULL: none
    UINT m_nViewResID;            // designer description loaded into a container view
    CString m_strViewTitle;       // caption while the view is open, empty: the name
    CString m_strCustomProps;     // application text of the description, not read here
};

class CQelPWinUITile : public CQelPWinUIBaseObject, public CQelPAnimationManager {
    DECLARE_DYNCREATE(CQelPWinUITile)
    friend class CQelPWinUITiles;

public:
    // Tile types.
    enum { Square = 0, Wide = 1, Large = 2 };

    CQelPWinUITile();
    CQelPWinUITile(const CString& strName, int nType, const CQelPColor& clrText = CQelPColor(),
                   const CQelPBrush& brFill = CQelPBrush(), const CQelPColor& clrBorder = CQelPColor());
    virtual ~CQelPWinUITile();

    void OnDraw(CQelPWinUITiles* pTiles, CQelPGraphicsManager* pGM, BOOL bFocused, BOOL bHot) override;
    BOOL IsWide() const override { return m_nType == Wide || m_nType == Large; }
    BOOL IsLarge() const override { return m_nType == Large; }

    virtual void OnDrawName(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPTextFormat& tf,
                            const CQelPColor& clr);
    virtual CQelPSize GetNameSize(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, double dblMaxWidth);
    virtual void OnDrawBadge(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPTextFormat& tf,
                             const CQelPColor& clr);
    virtual CQelPSize GetBadgeSize(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf);
    virtual void OnDrawHeader(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPTextFormat& tf,
                              const CQelPColor& clr);
    virtual CQelPSize GetHeaderSize(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, double dblMaxWidth);
    virtual void OnDrawText(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPTextFormat& tf,
                            const CQelPColor& clr);
    virtual CQelPSize GetTextSize(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, double dblMaxWidth);
    virtual void OnDrawImage(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    // With image stretch the cell size (which also becomes the image's
    // destination size), else the scaled natural size.
    virtual CQelPSize GetImageSize(CQelPGraphicsManager* pGM);

    // The cell size: the surface's square, twice as wide for a wide or large
    // tile, twice as high for a large one in the horizontal layout; (0, 0)
    // without an owner.
    CQelPSize GetSize() const;

    int GetType() const { return m_nType; }
    void SetType(int nType) { m_nType = nType; }
    const CString& GetHeader() const { return m_strHeader; }
    void SetHeader(const CString& str) { m_strHeader = str; }
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& str) { m_strText = str; }
    int GetGroup() const { return m_nGroup; }
    // Moves the tile to another group; bRedraw lays the surface out again.
    void SetGroup(int nGroup, BOOL bRedraw = TRUE);
    int GetImportance() const { return m_nImportance; }
    void SetImportance(int n) { m_nImportance = n; }
    int GetBadgeNumber() const { return m_nBadgeNumber; }
    int GetBadgeGlyph() const { return m_nBadgeGlyph; }
    int GetBadgeCustomImage() const { return m_nBadgeCustomImage; }
    // Each badge kind, when set, clears the other two.
    void SetBadgeNumber(int n);
    void SetBadgeGlyph(int n);
    void SetBadgeCustomImage(int n);
    const CQelPBrush& GetFillBrush() const { return m_brFill; }
    void SetFillBrush(const CQelPBrush& br) { m_brFill = br; }
    const CQelPBrush& GetHotFillBrush() const { return m_brHotFill; }
    void SetHotFillBrush(const CQelPBrush& br) { m_brHotFill = br; }
    const CQelPColor& GetBorderColor() const { return m_clrBorder; }
    const CQelPColor& GetFocusBorderColor() const { return m_clrFocusBorder; }
    // The focus border follows: darkened by 0.5 for a light colour, else
    // given the lightness 0.97.
    void SetBorderColor(const CQelPColor& clr);
    double GetBorderWidth() const { return m_dblBorderWidth; }
    void SetBorderWidth(double d) { m_dblBorderWidth = d; }
    const CQelPImage& GetImage() const { return m_image; }
    BOOL IsImageStretched() const { return m_bImageStretch; }
    double GetImageOpacity() const { return m_dblImageOpacity; }
    int GetImageVertAlign() const { return m_nImageVertAlign; }
    void SetImageVertAlign(int n) { m_nImageVertAlign = n; }
    // A running fade stops; with bAnimate (and an owner) the image fades in
    // over at least 50 ms.
    void SetImage(const CQelPImage& image, BOOL bAnimate = FALSE, UINT nDuration = 0, BOOL bStretch = FALSE);
    void SetInsets(double x, double y) {
        m_dblInsetX = x;
        m_dblInsetY = y;
    }

protected:
    void OnAnimationValueChanged(double dblOldValue, double dblNewValue) override;
    void Init();

    double m_dblInsetX;       // inner distance of the content from the sides
    double m_dblInsetY;       // ... from top and bottom
    int m_nBadgeNumber;       // shown as "%d" when 0 or more
    int m_nBadgeGlyph;        // index into the surface's glyph strip, -1 none
    int m_nBadgeCustomImage;  // index into the surface's custom strip, -1 none
    CString m_strHeader;      // large text at the top
    CString m_strText;        // word-wrapped text below the header
    CQelPImage m_image;
    int m_nImageVertAlign;     // 0 top, 1 bottom, 2 centre
    BOOL m_bImageStretch;      // the image takes the cell size
    double m_dblImageOpacity;  // animated from 0 to 1 by a fade-in
    int m_nGroup;              // group id, ordering key of the surface
    int m_nImportance;         // second ordering key
    int m_nType;               // Square, Wide, Large
    CQelPBrush m_brFill;       // empty: the surface's default tile brush
    CQelPBrush m_brHotFill;    // empty: derived from the fill, else the surface's default
    CQelPColor m_clrBorder;
    CQelPColor m_clrFocusBorder;
    double m_dblBorderWidth;  // DPI-scaled when drawn
};

class CQelPWinUITilesGroupCaption : public CQelPWinUIBaseObject {
    DECLARE_DYNCREATE(CQelPWinUITilesGroupCaption)
    friend class CQelPWinUITiles;

public:
    explicit CQelPWinUITilesGroupCaption(int nGroup = -1);

    void OnDraw(CQelPWinUITiles* pTiles, CQelPGraphicsManager* pGM, BOOL bPressed, BOOL bHot) override;
    long GetAccRole() const override { return 20; }  // grouping

    int GetGroup() const { return m_nGroup; }
    void SetGroup(int n) { m_nGroup = n; }
    BOOL IsClickable() const { return m_bIsClickable; }
    void SetClickable(BOOL b) { m_bIsClickable = b; }
    const CQelPRect& GetGroupRect() const { return m_rectGroup; }
    const CQelPBrush& GetFillBrush() const { return m_brFill; }
    void SetFillBrush(const CQelPBrush& br) { m_brFill = br; }
    const CQelPBrush& GetOutlineBrush() const { return m_brOutline; }
    void SetOutlineBrush(const CQelPBrush& br) { m_brOutline = br; }

protected:
    int m_nGroup;            // group id
    BOOL m_bIsClickable;     // only clickable captions are hit, focused and reported
    CQelPRect m_rectGroup;   // area of the group's tiles, set by the layout
    CQelPBrush m_brFill;     // group background
    CQelPBrush m_brOutline;  // group frame
};

class CQelPWinUITilesCaptionButton : public CQelPWinUIBaseObject {
    DECLARE_DYNCREATE(CQelPWinUITilesCaptionButton)
    friend class CQelPWinUITiles;

public:
    explicit CQelPWinUITilesCaptionButton(UINT nCommandID = 0);

    void OnDraw(CQelPWinUITiles* pTiles, CQelPGraphicsManager* pGM, BOOL bPressed, BOOL bHot) override;
    // Also keeps the heights of the name and of the whole text for drawing;
    // (0, 0) with neither image nor text.
    virtual CQelPSize GetSize(CQelPGraphicsManager* pGM);
    virtual BOOL IsRightAligned() const { return TRUE; }

    UINT GetCommandID() const { return m_nCommandID; }
    void SetCommandID(UINT n) { m_nCommandID = n; }
    const CQelPImage& GetImage() const { return m_image; }
    void SetImage(const CQelPImage& image) { m_image = image; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& str) { m_strDescription = str; }

protected:
    UINT m_nCommandID;
    CQelPImage m_image;        // drawn left of the text
    CString m_strDescription;  // second text line
    double m_dblNameHeight;    // set by GetSize
    double m_dblTextHeight;    // name and description, set by GetSize
};

class CQelPWinUITilesNavigationButton : public CQelPWinUITilesCaptionButton {
    DECLARE_DYNCREATE(CQelPWinUITilesNavigationButton)

public:
    CQelPWinUITilesNavigationButton() {}

    void OnDraw(CQelPWinUITiles* pTiles, CQelPGraphicsManager* pGM, BOOL bPressed, BOOL bHot) override;
    CQelPSize GetSize(CQelPGraphicsManager*) override { return CQelPSize(34.0, 34.0); }
    BOOL IsRightAligned() const override { return FALSE; }
};
