// The OpenGL engine: the process-wide library binding first, then start-up and
// release, the viewport and the pass, and the primitives.
#include <windows.h>

#include <GL/gl.h>
#include <math.h>
#include <stddef.h>
#include <string.h>

#include "CQelPBrush.h"
#include "CQelPDrawManager.h"
#include "CQelPEngine3DOpenGL.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"
#include "CQelPImage.h"

IMPLEMENT_DYNCREATE(CQelPEngine3DOpenGL, CQelPEngine3D)

namespace {

// GL_BGRA of OpenGL 1.2, which opengl32 reads back on every platform.
const GLenum kBgra = 0x80E1;

// ---- the library, once per process ----------------------------------------------------------

struct GLFunctions {
    // WGL, bound right after loading.
    BOOL(WINAPI* wglMakeCurrent)(HDC, HGLRC);
    HGLRC(WINAPI* wglCreateContext)(HDC);
    BOOL(WINAPI* wglDeleteContext)(HGLRC);
    // GL 1.1, bound once a context exists.
    void(WINAPI* glShadeModel)(GLenum);
    void(WINAPI* glClearColor)(GLclampf, GLclampf, GLclampf, GLclampf);
    void(WINAPI* glClearDepth)(GLclampd);
    void(WINAPI* glClear)(GLbitfield);
    void(WINAPI* glEnable)(GLenum);
    void(WINAPI* glDisable)(GLenum);
    GLboolean(WINAPI* glIsEnabled)(GLenum);
    void(WINAPI* glDepthFunc)(GLenum);
    void(WINAPI* glHint)(GLenum, GLenum);
    void(WINAPI* glAlphaFunc)(GLenum, GLclampf);
    void(WINAPI* glBlendFunc)(GLenum, GLenum);
    void(WINAPI* glViewport)(GLint, GLint, GLsizei, GLsizei);
    void(WINAPI* glMatrixMode)(GLenum);
    void(WINAPI* glLoadIdentity)();
    void(WINAPI* glTranslatef)(GLfloat, GLfloat, GLfloat);
    void(WINAPI* glTranslated)(GLdouble, GLdouble, GLdouble);
    void(WINAPI* glScaled)(GLdouble, GLdouble, GLdouble);
    void(WINAPI* glDrawBuffer)(GLenum);
    void(WINAPI* glReadBuffer)(GLenum);
    void(WINAPI* glPixelStorei)(GLenum, GLint);
    void(WINAPI* glReadPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid*);
    void(WINAPI* glLineWidth)(GLfloat);
    void(WINAPI* glBegin)(GLenum);
    void(WINAPI* glEnd)();
    void(WINAPI* glColor4d)(GLdouble, GLdouble, GLdouble, GLdouble);
    void(WINAPI* glVertex3d)(GLdouble, GLdouble, GLdouble);
    void(WINAPI* glNormal3d)(GLdouble, GLdouble, GLdouble);
    void(WINAPI* glNormal3dv)(const GLdouble*);
    void(WINAPI* glPolygonMode)(GLenum, GLenum);
    void(WINAPI* glPolygonOffset)(GLfloat, GLfloat);
    void(WINAPI* glFlush)();
    void(WINAPI* glFinish)();
};

struct GLNamedEntry {
    const char* name;
    size_t offset;  // of the pointer in GLFunctions
};

#define QEL_GL_ENTRY(name) \
    { #name, offsetof(GLFunctions, name) }
const GLNamedEntry kWglEntries[] = {
    QEL_GL_ENTRY(wglMakeCurrent),
    QEL_GL_ENTRY(wglCreateContext),
    QEL_GL_ENTRY(wglDeleteContext),
};
const GLNamedEntry kGlEntries[] = {
    QEL_GL_ENTRY(glShadeModel),  QEL_GL_ENTRY(glClearColor),    QEL_GL_ENTRY(glClearDepth), QEL_GL_ENTRY(glClear),
    QEL_GL_ENTRY(glEnable),      QEL_GL_ENTRY(glDisable),       QEL_GL_ENTRY(glIsEnabled),  QEL_GL_ENTRY(glDepthFunc),
    QEL_GL_ENTRY(glHint),        QEL_GL_ENTRY(glAlphaFunc),     QEL_GL_ENTRY(glBlendFunc),  QEL_GL_ENTRY(glViewport),
    QEL_GL_ENTRY(glMatrixMode),  QEL_GL_ENTRY(glLoadIdentity),  QEL_GL_ENTRY(glTranslatef), QEL_GL_ENTRY(glTranslated),
    QEL_GL_ENTRY(glScaled),      QEL_GL_ENTRY(glDrawBuffer),    QEL_GL_ENTRY(glReadBuffer), QEL_GL_ENTRY(glPixelStorei),
    QEL_GL_ENTRY(glReadPixels),  QEL_GL_ENTRY(glLineWidth),     QEL_GL_ENTRY(glBegin),      QEL_GL_ENTRY(glEnd),
    QEL_GL_ENTRY(glColor4d),     QEL_GL_ENTRY(glVertex3d),      QEL_GL_ENTRY(glNormal3d),   QEL_GL_ENTRY(glNormal3dv),
    QEL_GL_ENTRY(glPolygonMode), QEL_GL_ENTRY(glPolygonOffset), QEL_GL_ENTRY(glFlush),      QEL_GL_ENTRY(glFinish),
};
#undef QEL_GL_ENTRY
static_assert(sizeof(kWglEntries) / sizeof(kWglEntries[0]) == 3, "three WGL names besides wglGetProcAddress");
static_assert(sizeof(kGlEntries) / sizeof(kGlEntries[0]) == 32, "the 32 GL 1.1 names");
static_assert(sizeof(GLFunctions) == 35 * sizeof(void*), "one pointer per name");

// Frees the library when the process ends.
struct GLLibrary {
    HMODULE hModule = NULL;
    BOOL bAvailable = TRUE;  // cleared for good when something is missing
    BOOL bBound = FALSE;     // the GL names are bound
    GLFunctions fn = {};
    PIXELFORMATDESCRIPTOR pfd = {};
    CQelPEngine3DOpenGL::LibraryLoader pfnLoad = NULL;
    CQelPEngine3DOpenGL::NameResolver pfnResolve = NULL;
    ~GLLibrary() {
        if (hModule != NULL) ::FreeLibrary(hModule);
    }
};
GLLibrary g_glLibrary;
const GLFunctions& glfn = g_glLibrary.fn;

HMODULE LoadOpenGLByName(LPCWSTR lpszName) {
    return g_glLibrary.pfnLoad != NULL ? g_glLibrary.pfnLoad(lpszName) : ::LoadLibraryW(lpszName);
}

FARPROC ResolveGLName(const char* name) {
    return g_glLibrary.pfnResolve != NULL ? g_glLibrary.pfnResolve(g_glLibrary.hModule, name)
                                          : ::GetProcAddress(g_glLibrary.hModule, name);
}

// Every name of the table bound, or FALSE (and the pointers left as they were).
template <size_t N>
BOOL BindTable(const GLNamedEntry (&entries)[N]) {
    FARPROC found[N];
    for (size_t i = 0; i < N; ++i)
        if ((found[i] = ResolveGLName(entries[i].name)) == NULL) return FALSE;
    for (size_t i = 0; i < N; ++i)
        memcpy(reinterpret_cast<BYTE*>(&g_glLibrary.fn) + entries[i].offset, &found[i], sizeof(FARPROC));
    return TRUE;
}

// The library and its WGL names; FALSE for good once one of them is missing.
BOOL LoadLibraryGL() {
    if (g_glLibrary.bBound || g_glLibrary.hModule != NULL) return TRUE;
    if (!g_glLibrary.bAvailable) return FALSE;
    g_glLibrary.hModule = LoadOpenGLByName(L"opengl32.dll");
    if (g_glLibrary.hModule == NULL || ResolveGLName("wglGetProcAddress") == NULL || !BindTable(kWglEntries)) {
        // Nothing of a library without its WGL names is kept.
        if (g_glLibrary.hModule != NULL) ::FreeLibrary(g_glLibrary.hModule);
        g_glLibrary.hModule = NULL;
        g_glLibrary.bAvailable = FALSE;
        return FALSE;
    }
    return TRUE;
}

// The 32 GL names, once; a library without one of them is not used again
// (a call through a missing name would crash the chart's paint).
BOOL BindFunctionsGL() {
    if (g_glLibrary.bBound) return TRUE;
    if (!g_glLibrary.bAvailable || g_glLibrary.hModule == NULL) return FALSE;
    if (!BindTable(kGlEntries)) {
        g_glLibrary.bAvailable = FALSE;
        return FALSE;
    }
    g_glLibrary.bBound = TRUE;
    return TRUE;
}

// The engine's hidden popup at the screen's corner, with a DC of its own.
BOOL CreateHiddenWindow(CWnd* pWnd, CSize size) {
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_OWNDC, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    return lpszClass != NULL &&
           pWnd->CreateEx(0, lpszClass, _T("Qelmora OpenGL Dummy Window"), WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                          CRect(0, 0, size.cx, size.cy), NULL, 0);
}

}  // namespace

void CQelPEngine3DOpenGL::SetLibraryHooks(LibraryLoader pfnLoad, NameResolver pfnResolve) {
    g_glLibrary.pfnLoad = pfnLoad;
    g_glLibrary.pfnResolve = pfnResolve;
}

BOOL CQelPEngine3DOpenGL::IsLibraryAvailable() { return g_glLibrary.bAvailable; }

// ---- start-up and release -------------------------------------------------------------------

CQelPEngine3DOpenGL::CQelPEngine3DOpenGL()
    : m_pWnd(NULL), m_hRC(NULL), m_hDC(NULL), m_nMode(ModeWindow), m_hBitmap(NULL), m_hOldObject(NULL) {
    m_dblNormal[0] = 0.0;
    m_dblNormal[1] = 0.0;
    m_dblNormal[2] = 1.0;
}

CQelPEngine3DOpenGL::~CQelPEngine3DOpenGL() { Release(); }

BOOL CQelPEngine3DOpenGL::Initialize(int nMode) {
    if (nMode != m_nMode) {
        Release();
        m_nMode = nMode;
    }
    if (m_bInitialized) return TRUE;
    if (!LoadLibraryGL()) {
        Release();
        return FALSE;
    }
    if (m_nMode != ModeBitmap) {
        // CreateDummyWindow releases on its own failure.
        if (!CreateDummyWindow()) return FALSE;
        if (!ChooseAndSetPixelFormat(m_hDC, WindowPixelFormatFlags) || !CreateContext(m_hDC)) {
            Release();
            return FALSE;
        }
    } else {
        HWND hDesktop = ::GetDesktopWindow();
        HDC hScreen = ::GetDC(hDesktop);
        m_hDC = hScreen != NULL ? ::CreateCompatibleDC(hScreen) : NULL;
        if (hScreen != NULL) ::ReleaseDC(hDesktop, hScreen);
        // A bitmap engine without its DIB, pixel format or context would draw
        // nothing and still take the chart from the software engine.
        if (m_hDC == NULL || !CreateOffscreenBitmap(10, 10) || m_hBitmap == NULL || m_hRC == NULL) {
            Release();
            return FALSE;
        }
    }
    if (!BindFunctionsGL()) {
        Release();
        return FALSE;
    }
    SetupState();
    m_bInitialized = TRUE;
    return TRUE;
}

void CQelPEngine3DOpenGL::SetWindowMode(int nMode) {
    if (nMode == m_nMode) return;
    m_nMode = nMode;
    if (m_bInitialized) {
        Release();
        Initialize(nMode);
    }
}

BOOL CQelPEngine3DOpenGL::CreateDummyWindow() {
    if (m_pWnd != NULL && m_pWnd->GetSafeHwnd() != NULL) return TRUE;
    if (m_pWnd == NULL) m_pWnd = new CWnd;
    if (!CreateHiddenWindow(m_pWnd, CSize(1, 1))) {
        Release();
        return FALSE;
    }
    m_hDC = ::GetDC(m_pWnd->GetSafeHwnd());
    if (m_hDC == NULL) {
        Release();
        return FALSE;
    }
    return TRUE;
}

// A hidden window resized while hidden keeps its first size for GLX on Wine:
// its back buffer then reads back nothing and the chart would get a black
// picture. So a window of another size is made anew at the size, hidden as
// before, and the context goes to its DC with the same pixel format.
BOOL CQelPEngine3DOpenGL::ResizeWindow(CSize size) {
    CRect rect;
    m_pWnd->GetWindowRect(rect);
    if (rect.Size() == size) return TRUE;
    if (glfn.wglMakeCurrent != NULL) glfn.wglMakeCurrent(NULL, NULL);
    if (m_hDC != NULL) ::ReleaseDC(m_pWnd->GetSafeHwnd(), m_hDC);
    m_hDC = NULL;
    m_pWnd->DestroyWindow();
    if (!CreateHiddenWindow(m_pWnd, size) || (m_hDC = ::GetDC(m_pWnd->GetSafeHwnd())) == NULL ||
        !ChooseAndSetPixelFormat(m_hDC, WindowPixelFormatFlags)) {
        // The engine cannot draw any more: its callers get the software path.
        Release();
        return FALSE;
    }
    return TRUE;
}

BOOL CQelPEngine3DOpenGL::CreateContext(HDC hDC) {
    if (hDC == NULL || glfn.wglCreateContext == NULL) return FALSE;
    if (m_hRC == NULL) m_hRC = glfn.wglCreateContext(hDC);
    return m_hRC != NULL && glfn.wglMakeCurrent(hDC, m_hRC);
}

void CQelPEngine3DOpenGL::SetupState() {
    glfn.glShadeModel(GL_SMOOTH);
    glfn.glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glfn.glClearDepth(1.0);
    glfn.glEnable(GL_DEPTH_TEST);
    glfn.glDepthFunc(GL_LEQUAL);
    glfn.glEnable(GL_ALPHA_TEST);
    glfn.glAlphaFunc(GL_GREATER, 0.0f);
    glfn.glEnable(GL_BLEND);
    glfn.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glfn.glEnable(GL_LINE_SMOOTH);
    glfn.glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}

BOOL CQelPEngine3DOpenGL::ChooseAndSetPixelFormat(HDC hDC, DWORD dwFlags) {
    if (hDC == NULL) return FALSE;
    PIXELFORMATDESCRIPTOR& pfd = g_glLibrary.pfd;
    ZeroMemory(&pfd, sizeof(pfd));
    pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    pfd.nVersion = 1;
    pfd.dwFlags = dwFlags;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 32;
    const int nFormat = ::ChoosePixelFormat(hDC, &pfd);
    return nFormat != 0 && ::SetPixelFormat(hDC, nFormat, &pfd);
}

BOOL CQelPEngine3DOpenGL::CreateOffscreenBitmap(int nWidth, int nHeight) {
    if (m_hDC == NULL) return FALSE;
    if (m_hBitmap != NULL) {
        ::SelectObject(m_hDC, m_hOldObject);
        ::DeleteObject(m_hBitmap);
        m_hBitmap = NULL;
        m_hOldObject = NULL;
    }
    void* pBits = NULL;
    m_hBitmap = CQelPDrawManager::CreateBitmap32(CSize(nWidth, nHeight), &pBits);
    if (m_hBitmap == NULL) return FALSE;
    m_hOldObject = ::SelectObject(m_hDC, m_hBitmap);
    if (m_hRC == NULL) return ChooseAndSetPixelFormat(m_hDC, BitmapPixelFormatFlags) && CreateContext(m_hDC);
    return TRUE;
}

void CQelPEngine3DOpenGL::Release() {
    if (glfn.wglMakeCurrent != NULL) glfn.wglMakeCurrent(NULL, NULL);
    if (m_hRC != NULL && glfn.wglDeleteContext != NULL) glfn.wglDeleteContext(m_hRC);
    m_hRC = NULL;
    if (m_hBitmap != NULL) {
        if (m_hDC != NULL) ::SelectObject(m_hDC, m_hOldObject);
        ::DeleteObject(m_hBitmap);
    }
    m_hBitmap = NULL;
    m_hOldObject = NULL;
    if (m_hDC != NULL) {
        if (m_pWnd != NULL && m_pWnd->GetSafeHwnd() != NULL)
            ::ReleaseDC(m_pWnd->GetSafeHwnd(), m_hDC);
        else
            ::DeleteDC(m_hDC);
    }
    m_hDC = NULL;
    if (m_pWnd != NULL) {
        if (m_pWnd->GetSafeHwnd() != NULL) m_pWnd->DestroyWindow();
        delete m_pWnd;
    }
    m_pWnd = NULL;
    m_bInitialized = FALSE;
}

BOOL CQelPEngine3DOpenGL::MakeCurrent() const {
    return m_hDC != NULL && m_hRC != NULL && glfn.wglMakeCurrent != NULL && glfn.wglMakeCurrent(m_hDC, m_hRC);
}

// ---- viewport and pass ----------------------------------------------------------------------

CSize CQelPEngine3DOpenGL::GetPictureSize() const {
    const int w = (int)(m_rectViewport.right - m_rectViewport.left);
    const int h = (int)(m_rectViewport.bottom - m_rectViewport.top);
    return CSize(w > 1 ? w : 1, h > 1 ? h : 1);
}

void CQelPEngine3DOpenGL::SetViewport(const CQelPRect& rect, double dblZFrom, double dblZTo) {
    m_rectViewport = rect;
    if (m_nMode != ModeBitmap && m_pWnd == NULL) return;
    const CSize size = GetPictureSize();
    if (m_nMode != ModeBitmap) {
        if (!ResizeWindow(size)) return;
    } else if (!CreateOffscreenBitmap(size.cx, size.cy)) {
        return;
    } else if (glfn.wglMakeCurrent != NULL) {
        // The context takes the new DIB's bits when it is made current anew.
        glfn.wglMakeCurrent(NULL, NULL);
    }
    if (!m_bInitialized || !MakeCurrent()) return;
    glfn.glViewport(0, 0, size.cx, size.cy);
    glfn.glMatrixMode(GL_PROJECTION);
    glfn.glLoadIdentity();
    glfn.glMatrixMode(GL_MODELVIEW);
    glfn.glLoadIdentity();
    // Chart coordinates straight onto the picture, y downwards; the depth
    // range shrunk so that every z of the box lies inside the clip volume.
    const double dblWidth = rect.right - rect.left, dblHeight = rect.bottom - rect.top;
    glfn.glTranslated(-1.0, 1.0, 0.0);
    glfn.glScaled(dblWidth != 0.0 ? 2.0 / dblWidth : 2.0, dblHeight != 0.0 ? -2.0 / dblHeight : -2.0,
                  0.1 / (dblZTo - dblZFrom + 0.1));
    glfn.glTranslated(-rect.left, -rect.top, 0.0);
}

void CQelPEngine3DOpenGL::SetClearColor(const CQelPColor& clr) {
    m_clrClear = clr;
    if (m_bInitialized && MakeCurrent()) glfn.glClearColor((GLfloat)clr.r, (GLfloat)clr.g, (GLfloat)clr.b, 1.0f);
}

void CQelPEngine3DOpenGL::BeginDraw(CQelPGraphicsManager* pGM) {
    if (m_hDC == NULL || !m_bInitialized) {
        CQelPEngine3D::BeginDraw(pGM);
        return;
    }
    if (!MakeCurrent()) {
        Release();
        return;
    }
    if (m_nMode != ModeBitmap) glfn.glDrawBuffer(GL_BACK);
    m_pGM = pGM;
    glfn.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CQelPEngine3DOpenGL::EndDraw(const CQelPRect& rect, CQelPGraphicsManager* pGM) {
    (void)rect;
    if (m_hDC == NULL || !m_bInitialized) {
        CQelPEngine3D::EndDraw(rect, pGM);
        return;
    }
    CQelPGraphicsManager* pTarget = pGM != NULL ? pGM : m_pGM;
    if (pTarget != NULL) {
        glfn.glFlush();
        glfn.glFinish();
        DrawPicture(pTarget);
    }
    m_pGM = NULL;
}

// The picture lies where the viewport mapped the chart's coordinates: at the
// viewport's corner, pixel for pixel. (The diagram passes the plot's
// rectangle less a pixel as the target; stretching the picture of the whole
// viewport into it would move every face away from its axes.)
void CQelPEngine3DOpenGL::DrawPicture(CQelPGraphicsManager* pGM) {
    const CSize size = GetPictureSize();
    const CQelPPoint ptOrigin(m_rectViewport.left, m_rectViewport.top);
    const CQelPSize sizeDest((double)size.cx, (double)size.cy);
    if (m_nMode != ModeBitmap) {
        void* pBits = NULL;
        HBITMAP hDib = CQelPDrawManager::CreateBitmap32(size, &pBits);
        if (hDib == NULL || pBits == NULL) {
            if (hDib != NULL) ::DeleteObject(hDib);
            return;
        }
        glfn.glReadBuffer(GL_BACK);
        glfn.glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glfn.glReadPixels(0, 0, size.cx, size.cy, kBgra, GL_UNSIGNED_BYTE, pBits);
        {
            // The colours are straight, not premultiplied: the picture is opaque.
            CQelPImage image(hDib, TRUE);
            pGM->DrawImage(image, ptOrigin, sizeDest, 1.0, TRUE, CQelPRect());
        }
        ::DeleteObject(hDib);
        return;
    }
    if (m_hBitmap == NULL) return;
    ::GdiFlush();
    ::SelectObject(m_hDC, m_hOldObject);
    {
        CQelPImage image(m_hBitmap, TRUE);
        pGM->DrawImage(image, ptOrigin, sizeDest, 1.0, TRUE, CQelPRect());
    }
    ::SelectObject(m_hDC, m_hBitmap);
}

BOOL CQelPEngine3DOpenGL::EnableAntialiasing(BOOL bEnable) {
    if (!m_bInitialized) return CQelPEngine3D::EnableAntialiasing(bEnable);
    const BOOL bOld = glfn.glIsEnabled(GL_LINE_SMOOTH) ? TRUE : FALSE;
    if (bEnable)
        glfn.glEnable(GL_LINE_SMOOTH);
    else
        glfn.glDisable(GL_LINE_SMOOTH);
    return bOld;
}

void CQelPEngine3DOpenGL::SetNormal(double x, double y, double z) {
    if (!m_bInitialized) return;
    m_dblNormal[0] = x;
    m_dblNormal[1] = y;
    m_dblNormal[2] = z;
}

// ---- primitives -----------------------------------------------------------------------------

void CQelPEngine3DOpenGL::SetColor(const CQelPBrush& brush, BOOL bOwnOpacity) const {
    const CQelPColor clr = brush.GetColor();
    const double dblAlpha = (m_bOpaque && !bOwnOpacity) ? 1.0 : brush.GetOpacity();
    glfn.glColor4d(clr.r, clr.g, clr.b, dblAlpha);
}

void CQelPEngine3DOpenGL::FillPoints(const CQelPPoint* pPoints, int nCount, const CQelPBrush& brush) {
    if (nCount == 0) return;
    const double dblAlpha = m_bOpaque ? 1.0 : brush.GetOpacity();
    // See-through polygons must not hide what is drawn after them behind
    // them; the surface orders its triangles itself and keeps the test.
    const BOOL bNoDepth = (dblAlpha < 1.0 || m_bBlend) && !m_bSurface;
    if (bNoDepth) glfn.glDisable(GL_DEPTH_TEST);
    glfn.glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glfn.glEnable(GL_POLYGON_OFFSET_FILL);
    glfn.glPolygonOffset(1.0f, 1.0f);
    SetColor(brush);
    glfn.glNormal3dv(m_dblNormal);
    glfn.glBegin(GL_POLYGON);
    for (int i = 0; i < nCount; ++i) glfn.glVertex3d(pPoints[i].x, pPoints[i].y, pPoints[i].z);
    glfn.glEnd();
    glfn.glDisable(GL_POLYGON_OFFSET_FILL);
    if (bNoDepth) glfn.glEnable(GL_DEPTH_TEST);
}

int CQelPEngine3DOpenGL::DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush,
                                  double dblWidth, const CQelPStrokeStyle* pStrokeStyle) {
    if (!m_bInitialized) return CQelPEngine3D::DrawLine(pt1, pt2, brush, dblWidth, pStrokeStyle);
    glfn.glLineWidth((GLfloat)dblWidth);
    SetColor(brush);
    glfn.glNormal3dv(m_dblNormal);
    glfn.glBegin(GL_LINES);
    glfn.glVertex3d(pt1.x, pt1.y, pt1.z);
    glfn.glVertex3d(pt2.x, pt2.y, pt2.z);
    glfn.glEnd();
    return 1;
}

void CQelPEngine3DOpenGL::FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) {
    if (!m_bInitialized) {
        CQelPEngine3D::FillGeometry(geometry, brush);
        return;
    }
    if (const CQelPPolygonGeometry* pPolygon = dynamic_cast<const CQelPPolygonGeometry*>(&geometry))
        FillPolygon(pPolygon->GetPoints(), brush);
}

void CQelPEngine3DOpenGL::FillPolygon(const CQelPPointsArray& arPoints, const CQelPBrush& brush) {
    if (!m_bInitialized) {
        CQelPEngine3D::FillPolygon(arPoints, brush);
        return;
    }
    if (arPoints.GetSize() > 0) FillPoints(arPoints.GetData(), (int)arPoints.GetSize(), brush);
}

int CQelPEngine3DOpenGL::DrawLines(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double dblWidth) {
    if (!m_bInitialized) return CQelPEngine3D::DrawLines(arPoints, brush, dblWidth);
    const int nCount = (int)arPoints.GetSize();
    if (nCount == 0) return 0;
    glfn.glLineWidth((GLfloat)dblWidth);
    SetColor(brush);
    glfn.glNormal3dv(m_dblNormal);
    // A closed loop: the last point joins the first.
    glfn.glBegin(GL_LINE_LOOP);
    for (int i = 0; i < nCount; ++i) glfn.glVertex3d(arPoints[i].x, arPoints[i].y, arPoints[i].z);
    glfn.glEnd();
    return 1;
}

void CQelPEngine3DOpenGL::DrawQuadrangle(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPPoint& pt3,
                                         const CQelPPoint& pt4, const CQelPBrush& brFill, const CQelPBrush& brLine,
                                         double dblWidth) {
    if (!m_bInitialized) {
        CQelPEngine3D::DrawQuadrangle(pt1, pt2, pt3, pt4, brFill, brLine, dblWidth);
        return;
    }
    const CQelPPoint points[4] = {pt1, pt2, pt3, pt4};
    if (!brFill.IsEmpty()) FillPoints(points, 4, brFill);
    if (brLine.IsEmpty()) return;
    glfn.glLineWidth((GLfloat)dblWidth);
    glfn.glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    SetColor(brLine, TRUE);
    glfn.glNormal3dv(m_dblNormal);
    glfn.glBegin(GL_LINE_LOOP);
    for (const CQelPPoint& pt : points) glfn.glVertex3d(pt.x, pt.y, pt.z);
    glfn.glEnd();
    glfn.glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}
