// A graphics manager for tests that draws nothing and records every call: its
// name, its numeric arguments in order, the colours of its brushes and the
// gradient rectangle the composites had set at that moment. It realises
// resources with counted fake handles through the real resource list protocol
// (so list membership and release can be checked) and makes off-screen
// children that list their resources in it.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "CQelPGraphicsManager.h"

class RecordingGraphicsManager : public CQelPGraphicsManager {
public:
    // One recorded call.
    struct Call {
        std::string name;
        std::vector<double> args;       // numeric arguments, in order (points as x, y)
        std::vector<COLORREF> colors;   // colour 1 of each brush argument (-1 for an empty brush)
        std::vector<int> types;         // gradient type of each brush argument
        std::vector<double> opacities;  // opacity of each brush argument
        CQelPRect rectGradient;         // m_rectGradient when the call was made
        std::string geometry;           // class of a geometry argument
        int mode = 0;                   // clip or combine mode
        CString text;                   // the text of DrawText
        double fontSize = 0.0;          // the format's size in DrawText
        BOOL underline = FALSE;         // the format's underline in DrawText
        double angle = 0.0;             // the format's drawing angle in DrawText
        int alignHorz = -1;             // the format's alignments in DrawText
        int alignVert = -1;
        int dashStyle = -1;  // dash style of the stroke style given to an outline, -1 none
        UINT imageId = 0;    // resource id of the image of DrawImage
    };
    // Kinds of resources, for the counters.
    enum Kind { kBrush, kTextFormat, kStrokeStyle, kImage, kGeometry, kKinds };

    RecordingGraphicsManager();
    RecordingGraphicsManager(const CQelPRect& rect, CQelPImage* pImageDest);
    ~RecordingGraphicsManager() override;

    std::vector<Call> calls;
    int created[kKinds] = {};
    int destroyed[kKinds] = {};
    int opacityUpdates = 0;
    BOOL inPass = FALSE;
    // The width limit of every GetTextSize call, in order (measuring is not a
    // drawing call and stays out of calls).
    std::vector<double> measureWidths;
    // What GetImageSize answers for any image.
    CQelPSize imageSize = CQelPSize(16, 16);

    // Number of calls of that name; the n-th one (or nullptr).
    int Count(const char* name) const;
    const Call* Find(const char* name, int n = 0) const;
    // The call names in order.
    std::vector<std::string> Names() const;
    int ListedCount() const { return (int)m_lstRes.GetCount(); }
    BOOL IsListed(const CQelPGraphicsResource* p) const;

    CQelPGraphicsManager* CreateOffScreenManager(const CQelPRect& rect, CQelPImage* pImageDest) override;
    BOOL IsValid() const override { return TRUE; }
    void BindDC(CDC*, const CRect&) override { Log("BindDC", {}); }
    void BindDC(CDC*, BOOL = TRUE) override { Log("BindDC", {}); }
    BOOL BeginDraw() override;
    void EndDraw() override;
    void Clear(const CQelPColor& clr = CQelPColor()) override;
    using CQelPGraphicsManager::DrawLine;
    void DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush, double lineWidth = 1.0,
                  const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void DrawLines(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double lineWidth = 1.0,
                   const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void DrawScatter(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double dblPointSize) override;
    void DrawRectangle(const CQelPRect& rect, const CQelPBrush& brush, double lineWidth = 1.0,
                       const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void FillRectangle(const CQelPRect& rect, const CQelPBrush& brush) override;
    void DrawRoundedRectangle(const CQelPRoundedRect& rect, const CQelPBrush& brush, double lineWidth = 1.0,
                              const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void FillRoundedRectangle(const CQelPRoundedRect& rect, const CQelPBrush& brush) override;
    void DrawEllipse(const CQelPEllipse& ellipse, const CQelPBrush& brush, double lineWidth = 1.0,
                     const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void FillEllipse(const CQelPEllipse& ellipse, const CQelPBrush& brush) override;
    void DrawArc(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, const CQelPSize& sizeRadius, BOOL bIsClockwise,
                 BOOL bIsLargeArc, const CQelPBrush& brush, double lineWidth = 1.0,
                 const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void DrawArc(const CQelPEllipse& ellipse, double dblStartAngle, double dblFinishAngle, BOOL bIsClockwise,
                 const CQelPBrush& brush, double lineWidth = 1.0, const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void DrawGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush, double lineWidth = 1.0,
                      const CQelPStrokeStyle* pStrokeStyle = NULL) override;
    void FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) override;
    void DrawImage(const CQelPImage& image, const CQelPPoint& ptOrigin, const CQelPSize& sizeDest = CQelPSize(),
                   double opacity = 1.0, BOOL bInterpolate = TRUE, const CQelPRect& rectSrc = CQelPRect()) override;
    void DrawText(const CString& strText, const CQelPRect& rect, const CQelPTextFormat& textFormat,
                  const CQelPBrush& foregroundBrush) override;
    CQelPSize GetTextSize(const CString& strText, const CQelPTextFormat& textFormat, double dblWidth = 0.0,
                          BOOL bIgnoreTextRotation = FALSE) override;
    void SetClipArea(const CQelPGeometry& geometry, int nFlags = RGN_COPY) override;
    void ReleaseClipArea() override { Log("ReleaseClipArea", {}); }
    void CombineGeometry(CQelPGeometry& geometryDest, const CQelPGeometry& geometrySrc1,
                         const CQelPGeometry& geometrySrc2, int nCombineMode) override;
    void GetGeometryBoundingRect(const CQelPGeometry& geometry, CQelPRect& rect) override;
    LPVOID CreateGeometry(CQelPGeometry& geometry) override { return Realise(geometry, kGeometry); }
    BOOL DestroyGeometry(CQelPGeometry& geometry) override { return Release(geometry, kGeometry); }
    LPVOID CreateTextFormat(CQelPTextFormat& textFormat) override { return Realise(textFormat, kTextFormat); }
    BOOL DestroyTextFormat(CQelPTextFormat& textFormat) override { return Release(textFormat, kTextFormat); }
    LPVOID CreateBrush(CQelPBrush& brush) override { return Realise(brush, kBrush); }
    BOOL DestroyBrush(CQelPBrush& brush) override { return Release(brush, kBrush); }
    BOOL SetBrushOpacity(CQelPBrush&) override {
        opacityUpdates++;
        return TRUE;
    }
    LPVOID CreateImage(CQelPImage& image) override { return Realise(image, kImage); }
    BOOL DestroyImage(CQelPImage& image) override { return Release(image, kImage); }
    CQelPSize GetImageSize(CQelPImage&) override { return imageSize; }
    BOOL CopyImage(CQelPImage& imageSrc, CQelPImage& imageDest, const CQelPRect& rectSrc) override;
    HBITMAP ExportImageToBitmap(CQelPImage&) override { return NULL; }
    LPVOID CreateStrokeStyle(CQelPStrokeStyle& style) override { return Realise(style, kStrokeStyle); }
    BOOL DestroyStrokeStyle(CQelPStrokeStyle& style) override { return Release(style, kStrokeStyle); }
    void EnableAntialiasing(BOOL bEnable = TRUE) override { m_bAntialias = bEnable; }
    BOOL IsAntialiasingEnabled() const override { return m_bAntialias; }

    // The counting back end is a test double: it lets tests set the feature
    // mask and kind that the composites read.
    void SetFeatures(int nFeatures) { m_nSupportedFeatures = nFeatures; }
    void SetType(int nType) { m_nType = nType; }

private:
    Call& Log(const char* name, std::initializer_list<double> args);
    void AddBrush(Call& call, const CQelPBrush& brush);
    void AddGeometry(Call& call, const CQelPGeometry& geometry);
    LPVOID Realise(CQelPGraphicsResource& res, Kind kind);
    BOOL Release(CQelPGraphicsResource& res, Kind kind);

    BOOL m_bAntialias = TRUE;
    static UINT_PTR s_nextHandle;
};
