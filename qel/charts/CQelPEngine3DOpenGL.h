// CQelPEngine3DOpenGL: the 3-D engine that rasterises a chart's sides,
// polygons and lines with OpenGL 1.1 and a depth buffer, so its callers need
// not order what they draw (PaintsInOrder is FALSE). It renders either into a
// hidden popup window of the viewport's size (window mode, the mode it is
// constructed in; the window is made anew at each new size, since Wine reads
// nothing back from a hidden window resized while hidden) or into a 32-bit
// DIB section selected into a memory DC (bitmap mode); EndDraw hands the
// finished picture to the graphics manager as one image.
//
// OpenGL is not linked: "opengl32.dll" is loaded on the first Initialize and
// its 3 WGL and 32 GL entry points are bound by name, once per process, for
// every engine. When the library, "wglGetProcAddress" or any of the 35 names
// is missing, Initialize answers FALSE now and ever after without loading
// again, and CreateEngine3D gives a software engine instead. Any other
// start-up failure (window, pixel format, DIB, context) releases what was
// made and answers FALSE too.
//
// Without an initialised engine every primitive takes the software engine's
// path (straight to the graphics manager).
#pragma once
#include <afxwin.h>

#include "CQelPEngine3D.h"

class CQelPEngine3DOpenGL : public CQelPEngine3D {
    DECLARE_DYNCREATE(CQelPEngine3DOpenGL)

public:
    enum Mode { ModeBitmap = 0, ModeWindow = 1 };
    // Pixel format flags: double buffer, draw to window, OpenGL support; and
    // draw to bitmap, GDI support, OpenGL support.
    enum { WindowPixelFormatFlags = 0x25, BitmapPixelFormatFlags = 0x38 };

    // The loader and the name resolver of the library. Tests put their own in
    // to play a library without one name or to count the loads; NULL puts
    // back LoadLibraryW and GetProcAddress.
    typedef HMODULE(WINAPI* LibraryLoader)(LPCWSTR lpszName);
    typedef FARPROC(WINAPI* NameResolver)(HMODULE hModule, LPCSTR lpszName);
    static void SetLibraryHooks(LibraryLoader pfnLoad, NameResolver pfnResolve);
    // FALSE once the library, "wglGetProcAddress" or a GL name was missing.
    static BOOL IsLibraryAvailable();

    CQelPEngine3DOpenGL();
    ~CQelPEngine3DOpenGL() override;

    void Release() override;
    int GetEngineKind() const override { return KindOpenGL; }
    BOOL PaintsInOrder() const override { return FALSE; }
    BOOL Initialize(int nMode) override;
    void SetWindowMode(int nMode) override;
    int GetWindowMode() const override { return m_nMode; }
    void SetViewport(const CQelPRect& rect, double dblZFrom, double dblZTo) override;
    void SetClearColor(const CQelPColor& clr) override;
    void BeginDraw(CQelPGraphicsManager* pGM) override;
    // The picture goes to pGM, else to the manager of BeginDraw, at the
    // viewport's place and size with opacity 1.0.
    void EndDraw(const CQelPRect& rect, CQelPGraphicsManager* pGM) override;
    BOOL EnableAntialiasing(BOOL bEnable) override;
    void SetNormal(double x, double y, double z) override;
    int DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush, double dblWidth = 1.0,
                 const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) override;
    void FillPolygon(const CQelPPointsArray& arPoints, const CQelPBrush& brush) override;
    // A closed line loop through the points.
    int DrawLines(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double dblWidth = 1.0) override;
    void DrawQuadrangle(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPPoint& pt3, const CQelPPoint& pt4,
                        const CQelPBrush& brFill, const CQelPBrush& brLine, double dblWidth = 1.0) override;

    virtual BOOL CreateDummyWindow();
    virtual BOOL CreateContext(HDC hDC);
    virtual void SetupState();
    virtual BOOL ChooseAndSetPixelFormat(HDC hDC, DWORD dwFlags);
    virtual BOOL CreateOffscreenBitmap(int nWidth, int nHeight);

    CWnd* GetWindow() const { return m_pWnd; }
    HGLRC GetContext() const { return m_hRC; }
    HDC GetDeviceContext() const { return m_hDC; }
    HBITMAP GetBitmap() const { return m_hBitmap; }
    // The picture's size in pixels: the viewport's, at least 1 x 1.
    CSize GetPictureSize() const;

protected:
    // The hidden window at the size, made anew when its size differs.
    BOOL ResizeWindow(CSize size);
    // Makes the context current on the device context.
    BOOL MakeCurrent() const;
    // The brush's first colour with the engine's alpha rule.
    void SetColor(const CQelPBrush& brush, BOOL bOwnOpacity = FALSE) const;
    // One filled polygon (depth test off for see-through ones).
    void FillPoints(const CQelPPoint* pPoints, int nCount, const CQelPBrush& brush);
    // The picture of the last pass, handed to the manager as an image.
    void DrawPicture(CQelPGraphicsManager* pGM);

    CWnd* m_pWnd;           // the hidden window of window mode; owned
    HGLRC m_hRC;            // the rendering context
    HDC m_hDC;              // the window's DC, or the memory DC of bitmap mode
    int m_nMode;            // Mode
    HBITMAP m_hBitmap;      // the DIB section of bitmap mode; owned
    HGDIOBJ m_hOldObject;   // what the DIB replaced in the memory DC
    double m_dblNormal[3];  // sent with every primitive
};
