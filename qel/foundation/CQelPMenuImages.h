// The process-wide menu and caption glyphs (check mark, radio dot, arrows,
// caption buttons, pins, chevrons) every look draws with: one strip chosen by
// the display's DPI scale plus five re-tinted copies, drawn centred in a
// rectangle in the variant that suits the background.
#pragma once
#include <afxwin.h>

class CQelPToolBarImages;

class CQelPMenuImages {
public:
    // Glyph indexes (the same in every strip; 36 to 40 only in the low-colour one).
    enum IMAGES_IDS {
        IdArrowDown,
        IdArrowRight,
        IdCheck,
        IdMinimize,
        IdRestore,
        IdClose,
        IdMaximize,
        IdArrowUp,
        IdArrowShowAll,
        IdArrowLeft,
        IdCloseSmall,
        IdMoreButtons,
        IdRadio,
        IdArrowDownLarge,
        IdArrowRightLarge,
        IdPinHorz,
        IdPinVert,
        IdArrowLeftLarge,
        IdArrowFirst,
        IdArrowLast,
        IdArrowRightTab3d,
        IdArrowLeftTab3d,
        IdArrowRightDsbldTab3d,
        IdArrowLeftDsbldTab3d,
        IdArrowUpLarge,
        IdArrowPageLeft,
        IdArrowPageRight,
        IdArrowBack,
        IdArrowForward,
        IdCustomizeArrowDown,
        IdCustomizeArrowLeft,
        IdCustomizeMoreButtonsHorz,
        IdCustomizeMoreButtonsVert,
        IdCustomizeArrowDownBold,
        IdCloseBold,
        IdLaunchArrow,
        IdChevronUp,
        IdChevronDown,
        IdLineArrowLeft,
        IdLineArrowRight,
        IdLineArrowUp,
        IdGlyphCount
    };
    // Colour variants.
    enum IMAGE_STATE { ImageBlack, ImageGray, ImageLtGray, ImageWhite, ImageDkGray, ImageBlack2 };

    static BOOL Initialize();
    static BOOL Draw(CDC* pDC, int nGlyph, const CPoint& ptImage, int nVariant = ImageBlack,
                     const CSize& sizeImage = CSize(0, 0));
    static BOOL DrawCentered(CDC* pDC, int nGlyph, const CRect& rectImage, int nVariant = ImageBlack,
                             const CSize& sizeImage = CSize(0, 0));
    static CSize Size();
    static int GetStateByColor(COLORREF clrBack, BOOL bDarkGlyphs = FALSE);
    static void SetColor(int nVariant, COLORREF clr);
    // Gives a variant its own tint back (black for 0 and 5, grey, light
    // grey, white and dark grey for 1 to 4), as Initialize made it.
    static void ResetColor(int nVariant);
    static void CleanUp(BOOL bDisable = FALSE);
    static void GetResourceId(CSize* pSize, UINT* pId, double* pFactor);
    static BOOL CreateColoredCopy(CQelPToolBarImages& target, COLORREF clr);
    // The strip of one variant (for tests and looks that draw strips directly).
    static CQelPToolBarImages& Strip(int nVariant);
};
