// The items that connectors join:
//   CQelPDiagramShape: a box drawn as one of ten shape kinds (0 rounded
//     rectangle, 1 ellipse, 2 star, 3 capsule, 4 rhombus, 5 rectangle,
//     6 parallelogram, 7 trapezoid, 8 cloud, 9 none) with its texts laid
//     over the inner rectangle. Shadows are drawn only on managers that
//     report feature bit 0 (Direct2D).
//   CQelPDiagramTableShape: a shape with a caption band and one row per text;
//     each row has a port on its left (32 + 2i) and right (33 + 2i) side.
//   CQelPDiagramImageObject: an image placed in the rectangle by alignment
//     (0 near, 1 centre, 2 far, 3 stretch), optionally keeping its aspect.
#pragma once
#include "CQelPDiagramVisualObject.h"
#include "CQelPGeometry.h"
#include "CQelPImage.h"

class CQelPDiagramShape : public CQelPDiagramVisualObject {
    DECLARE_DYNCREATE(CQelPDiagramShape)
public:
    enum { KindCount = 10 };

    CQelPDiagramShape(CQelPVisualContainer* pContainer = NULL, int nKind = 0);
    virtual ~CQelPDiagramShape();

    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    void RecalcConnectionPorts() override;

    virtual void OnDrawText(CQelPGraphicsManager* pGM, const CQelPRect& rectClip);
    // The outline of kinds 2, 4, 6, 7 and 8 (NULL for the others and for an
    // empty rectangle); moved by the shadow offset when bShadow is set.
    virtual CQelPGeometry* CreateShapeGeometry(CQelPGraphicsManager* pGM, BOOL bShadow);

    int GetShapeKind() const { return m_nKind; }
    // Stored as given within 0..9 (values outside are clamped).
    void SetShapeKind(int nKind);

    // Whether the manager draws shadows (feature bit 0).
    static BOOL HasShadows(const CQelPGraphicsManager* pGM) {
        return pGM != NULL && (pGM->m_nSupportedFeatures & 0x1) != 0;
    }

protected:
    // Steps 1 to 5 of the shape drawing (body, texts, ports).
    void DrawShape(CQelPGraphicsManager* pGM, const CQelPRect& rectClip);
    void DeleteGeometries();

    int m_nKind;
    CQelPGeometry* m_pShapeGeometry;
    CQelPGeometry* m_pShadowGeometry;
};

class CQelPDiagramTableShape : public CQelPDiagramShape {
    DECLARE_DYNCREATE(CQelPDiagramTableShape)
public:
    enum { TextCodeCaption = 2, TextCodeRowBase = 32 };

    CQelPDiagramTableShape(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPDiagramTableShape();

    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    void RecalcConnectionPorts() override;
    UINT HitTestConnectionPort(const CQelPPoint& pt) override;
    int HitTestText(const CQelPPoint& pt) override;
    BOOL GetTextRect(int nTextCode, CQelPRect& rect) override;
    CQelPDiagramTextDataObject* GetTextData(int nTextCode) override;
    void OnDrawText(CQelPGraphicsManager* pGM, const CQelPRect& rectClip) override;

    BOOL IsCaptionShown() const { return m_bCaption; }
    void ShowCaption(BOOL b = TRUE) {
        m_bCaption = b;
        m_bLayoutDirty = TRUE;
        SetDirty(TRUE, FALSE);
    }
    CQelPDiagramTextDataObject& GetCaption() { return m_caption; }
    const CQelPBrush& GetCaptionBrush() const { return m_brCaption; }
    void SetCaptionBrush(const CQelPBrush& br) {
        m_brCaption = br;
        SetDirty(TRUE, FALSE);
    }
    BOOL IsConnectionMarkers() const { return m_bConnectionMarkers; }
    void SetConnectionMarkers(BOOL b) { m_bConnectionMarkers = b; }
    BOOL IsLayoutDirty() const { return m_bLayoutDirty; }
    // Measures caption and rows with a temporary manager on the owner window.
    BOOL MeasureTexts();
    // The caption band height less the 4-unit padding: the caption's measured
    // height, or that of "Wq" when the caption text is empty.
    double GetCaptionHeight(CQelPGraphicsManager* pGM = NULL);

protected:
    // Row rectangles by text code; FALSE for other codes.
    BOOL GetLayoutRect(int nTextCode, CQelPRect& rect);

    BOOL m_bLayoutDirty;
    BOOL m_bCaption;
    CQelPDiagramTextDataObject m_caption;
    CQelPBrush m_brCaption;
    BOOL m_bConnectionMarkers;
    double m_dblEmptyCaptionHeight;  // the measured height of "Wq", -1 until measured
};

class CQelPDiagramImageObject : public CQelPDiagramVisualObject {
    DECLARE_DYNCREATE(CQelPDiagramImageObject)
public:
    CQelPDiagramImageObject(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPDiagramImageObject();

    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;

    void SetImage(const CQelPImage& image, BOOL bRedraw = FALSE);
    const CQelPImage& GetImage() const { return m_image; }
    void SetImageAlign(int nHorz, int nVert, BOOL bKeepAspect, BOOL bRedraw = FALSE);
    int GetHorzAlign() const { return m_nAlignHorz; }
    int GetVertAlign() const { return m_nAlignVert; }
    BOOL IsKeepAspect() const { return m_bKeepAspect; }

protected:
    CQelPImage m_image;
    int m_nAlignVert;
    int m_nAlignHorz;
    BOOL m_bKeepAspect;
};
