// CQelPGraphicsManagerD2D: the Direct2D graphics manager.
//
// This build carries only its place in the class line and the process-wide
// factory release that the display record's clean-up calls: it realises
// nothing, draws nothing and reports IsValid FALSE, so that the factory falls
// back to the GDI manager (or returns NULL without fallback). The Direct2D
// back end proper (render target, resources, text, images) completes it.
#pragma once
#include <windows.h>

#include "CQelPGraphicsManager.h"

class CQelPGraphicsManagerD2D : public CQelPGraphicsManager
{
    DECLARE_DYNAMIC(CQelPGraphicsManagerD2D)

public:
    CQelPGraphicsManagerD2D(CDC* pDC = NULL, BOOL bDoubleBuffer = TRUE, CQelPGraphicsManagerParams* pParams = NULL);
    virtual ~CQelPGraphicsManagerD2D();

    // Releases the Direct2D, DirectWrite and imaging factories and unloads the
    // Direct2D and DirectWrite modules; harmless when nothing was created.
    static void ReleaseFactories();

    CQelPGraphicsManager* CreateOffScreenManager(const CQelPRect&, CQelPImage*) override { return NULL; }
    BOOL IsValid() const override { return FALSE; }
    void BindDC(CDC*, const CRect&) override {}
    void BindDC(CDC*, BOOL = TRUE) override {}
    BOOL BeginDraw() override { return FALSE; }
    void EndDraw() override {}
    void Clear(const CQelPColor& = CQelPColor()) override {}
    using CQelPGraphicsManager::DrawLine;
    void DrawLine(const CQelPPoint&, const CQelPPoint&, const CQelPBrush&, double = 1.0,
                  const CQelPStrokeStyle* = NULL) override {}
    void DrawLines(const CQelPPointsArray&, const CQelPBrush&, double = 1.0, const CQelPStrokeStyle* = NULL) override {}
    void DrawScatter(const CQelPPointsArray&, const CQelPBrush&, double) override {}
    void DrawRectangle(const CQelPRect&, const CQelPBrush&, double = 1.0, const CQelPStrokeStyle* = NULL) override {}
    void FillRectangle(const CQelPRect&, const CQelPBrush&) override {}
    void DrawRoundedRectangle(const CQelPRoundedRect&, const CQelPBrush&, double = 1.0,
                              const CQelPStrokeStyle* = NULL) override {}
    void FillRoundedRectangle(const CQelPRoundedRect&, const CQelPBrush&) override {}
    void DrawEllipse(const CQelPEllipse&, const CQelPBrush&, double = 1.0, const CQelPStrokeStyle* = NULL) override {}
    void FillEllipse(const CQelPEllipse&, const CQelPBrush&) override {}
    void DrawArc(const CQelPPoint&, const CQelPPoint&, const CQelPSize&, BOOL, BOOL, const CQelPBrush&, double = 1.0,
                 const CQelPStrokeStyle* = NULL) override {}
    void DrawArc(const CQelPEllipse&, double, double, BOOL, const CQelPBrush&, double = 1.0,
                 const CQelPStrokeStyle* = NULL) override {}
    void DrawGeometry(const CQelPGeometry&, const CQelPBrush&, double = 1.0, const CQelPStrokeStyle* = NULL) override {}
    void FillGeometry(const CQelPGeometry&, const CQelPBrush&) override {}
    void DrawImage(const CQelPImage&, const CQelPPoint&, const CQelPSize& = CQelPSize(), double = 1.0, BOOL = TRUE,
                   const CQelPRect& = CQelPRect()) override {}
    void DrawText(const CString&, const CQelPRect&, const CQelPTextFormat&, const CQelPBrush&) override {}
    CQelPSize GetTextSize(const CString&, const CQelPTextFormat&, double = 0.0, BOOL = FALSE) override
    {
        return CQelPSize();
    }
    void SetClipArea(const CQelPGeometry&, int = RGN_COPY) override {}
    void ReleaseClipArea() override {}
    void CombineGeometry(CQelPGeometry&, const CQelPGeometry&, const CQelPGeometry&, int) override {}
    void GetGeometryBoundingRect(const CQelPGeometry&, CQelPRect& rect) override { rect = CQelPRect(); }
    LPVOID CreateGeometry(CQelPGeometry&) override { return NULL; }
    BOOL DestroyGeometry(CQelPGeometry& g) override { return Release(g); }
    LPVOID CreateTextFormat(CQelPTextFormat&) override { return NULL; }
    BOOL DestroyTextFormat(CQelPTextFormat& f) override { return Release(f); }
    LPVOID CreateBrush(CQelPBrush&) override { return NULL; }
    BOOL DestroyBrush(CQelPBrush& b) override { return Release(b); }
    BOOL SetBrushOpacity(CQelPBrush&) override { return FALSE; }
    LPVOID CreateImage(CQelPImage&) override { return NULL; }
    BOOL DestroyImage(CQelPImage& i) override { return Release(i); }
    CQelPSize GetImageSize(CQelPImage&) override { return CQelPSize(); }
    BOOL CopyImage(CQelPImage&, CQelPImage&, const CQelPRect&) override { return FALSE; }
    HBITMAP ExportImageToBitmap(CQelPImage&) override { return NULL; }
    LPVOID CreateStrokeStyle(CQelPStrokeStyle&) override { return NULL; }
    BOOL DestroyStrokeStyle(CQelPStrokeStyle& s) override { return Release(s); }
    void EnableAntialiasing(BOOL = TRUE) override {}
    BOOL IsAntialiasingEnabled() const override { return FALSE; }
    BOOL IsDirect2D() const override { return TRUE; }

private:
    BOOL Release(CQelPGraphicsResource& res)
    {
        AttachResource(&res, NULL, NULL);
        return TRUE;
    }
};
