// Designer descriptions: the round trip of resource 141 through a container
// and a file, records with every field changed, the reader's edge cases, the
// writer's file handling, and loading mutated texts.
#include <windows.h>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <stdlib.h>
#include <string>

#include "CQelPInfoLoader.h"
#include "CQelPInfoWriter.h"
#include "CQelPTagManager.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualContainer.h"
#include "CQelPVisualInfo.h"
#include "RecordTestSupport.h"
#include "ScratchFolder.h"
#include "VersionGaugeDescription.h"

using namespace recordtest;

namespace {

CString Wrap(const CString& strElements, const CString& strHeader = L"<VERSION>1</VERSION>") {
    return L"<QelP_CONTAINER><HEADER>" + strHeader + L"</HEADER><CONTAINER><ELEMENTS>" + strElements +
           L"</ELEMENTS></CONTAINER></QelP_CONTAINER>";
}

// The text written for the info (declaration and root).
CString Written(const CQelPVisualInfo& info) {
    CString str;
    info.ToTag(str);
    return str;
}

// A writer that records the read-only notice.
class NoticeWriter : public CQelPVisualInfoWriter {
public:
    explicit NoticeWriter(CQelPVisualInfo& info) : CQelPVisualInfoWriter(info) {}
    void OnReadOnlyFile(const CString& strPath) const override { notices.Add(strPath); }
    mutable CStringArray notices;
};

const CQelPVisualInfo::XElementText* FirstText(const CQelPVisualInfo& info) {
    if (info.GetContainer().m_arElements.GetSize() == 0) return nullptr;
    return dynamic_cast<const CQelPVisualInfo::XElementText*>(info.GetContainer().m_arElements[0]);
}

// While armed, the global operator new (replaced below) of the arming thread
// succeeds a given number of times and then throws std::bad_alloc, as it does
// when memory runs out. It takes its blocks from malloc(), which the standard
// operator delete frees with free().
std::atomic<DWORD> g_failingThread(0);
int g_allocationsLeft = 0;

template <typename F>
auto WithAllocationsFailingAfter(int nAllowed, F f) -> decltype(f()) {
    struct Disarm {
        ~Disarm() { g_failingThread = 0; }
    } disarm;
    g_allocationsLeft = nAllowed;
    g_failingThread = ::GetCurrentThreadId();
    return f();
}

// While armed, the global operator new of the arming thread throws
// std::bad_alloc for blocks of exactly this size (0: disarmed), so that one
// kind of record cannot be made while everything else can.
size_t g_failingSize = 0;

template <typename F>
auto WithAllocationsOfSizeFailing(size_t nSize, F f) -> decltype(f()) {
    struct Disarm {
        ~Disarm() {
            g_failingSize = 0;
            g_failingThread = 0;
        }
    } disarm;
    g_allocationsLeft = 1 << 30;
    g_failingSize = nSize;
    g_failingThread = ::GetCurrentThreadId();
    return f();
}

}  // namespace

void* operator new(size_t nSize) {
    if (g_failingThread.load(std::memory_order_relaxed) == ::GetCurrentThreadId() &&
        (g_allocationsLeft-- <= 0 || (g_failingSize != 0 && nSize == g_failingSize)))
        throw std::bad_alloc();
    void* p = malloc(nSize != 0 ? nSize : 1);
    if (p == NULL) throw std::bad_alloc();
    return p;
}

TEST(DescriptionRoundTrip, ContainerSavesResource141AndItsOwnFileByteForByte) {
    const std::string shipped = ResourceBytes(141);
    ASSERT_EQ(1511u, shipped.size());
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromResource(141));
    TempFile first(L"rt1");
    ASSERT_TRUE(container.SaveToFile(first.path().c_str()));
    EXPECT_EQ(shipped, first.Read());

    CQelPVisualContainer again;
    ASSERT_TRUE(again.LoadFromFile(first.path().c_str()));
    TempFile second(L"rt2");
    ASSERT_TRUE(again.SaveToFile(second.path().c_str()));
    EXPECT_EQ(shipped, second.Read());
}

TEST(DescriptionRoundTrip, EveryFieldChangedAndVersion7ReadBackEqual) {
    CQelPVisualInfo info;
    info.SetVersion(7);
    CQelPVisualInfo::XContainer& c = info.GetContainer();
    c.m_bDrawDynamicObjectsOnTop = FALSE;
    c.m_Rect = CRect(5, 6, 300, 200);
    c.m_brFill = CQelPBrush(CQelPColor(RGB(1, 2, 3)));
    c.m_brOutline = CQelPBrush(CQelPColor(RGB(4, 5, 6)), CQelPColor(RGB(7, 8, 9)), 3, 0.5);
    c.m_ScrollBars.m_bEnable = TRUE;
    c.m_ScrollBars.m_nStyle = 3;
    c.m_ScrollBars.m_ColorTheme.m_brPressed = CQelPBrush(CQelPColor(RGB(10, 20, 30)));

    CQelPVisualInfo::XElementText* t = new CQelPVisualInfo::XElementText;
    t->m_ID.m_Name = L"a&b<c>";
    t->m_ID.m_Value = 77;
    t->m_Rect = CRect(1, 2, 3, 4);
    t->m_bIsVisible = FALSE;
    t->m_bIsEnabled = FALSE;
    t->m_bIsAutoDestroy = FALSE;
    t->m_nFrameSize = 9;
    t->m_nPos = 3;
    t->m_ptOffset = CPoint(-4, 5);
    t->m_bIsInteractive = TRUE;
    t->m_strToolTip = L"tip & \"more\"";
    t->m_strDescription = L"描述";
    t->m_brFill = CQelPBrush(CQelPColor(RGB(200, 0, 0)));
    t->m_brOutline = CQelPBrush(CQelPColor(RGB(0, 200, 0)));
    t->m_dblOpacity = 0.25;
    t->m_dwDrawFlags = 3;
    t->m_strText = L"x<y>&z";
    t->m_brText = CQelPBrush(CQelPColor(RGB(9, 9, 9)), 128 / 255.0);
    t->m_TextFormat = CQelPTextFormat(L"Liberation Sans", 14.0f, 700, 2, L"en-US");
    c.m_arElements.Add(t);

    CQelPVisualInfo::XElementFrame* f = new CQelPVisualInfo::XElementFrame;
    f->m_StrokeStyle = CQelPStrokeStyle(1, 2, 0, 1, 4.0f, 1, 0.5f);
    f->m_dblFrameSize = 2.5;
    f->m_dblRadius = 4.0;
    f->m_dwDrawFlags = 0;
    c.m_arElements.Add(f);

    CQelPVisualInfo::XElementSwitch* s = new CQelPVisualInfo::XElementSwitch;
    s->m_nStyle = 5;
    s->m_strLabelOn = L"开";
    s->m_bValue = TRUE;
    s->m_Colors.brFocus = CQelPBrush(CQelPColor(RGB(1, 1, 1)));
    c.m_arElements.Add(s);

    CQelPVisualInfo::XElementImage* im = new CQelPVisualInfo::XElementImage;
    im->m_Image.m_ID.m_Value = 5;
    im->m_Image.m_strPath = L"C:\\a&b.png";
    im->m_Image.m_sizeIcon = CSize(16, 16);
    im->m_Image.m_dblLightRatio = 0.5;
    im->m_Image.m_sizeDest = CQelPSize(16, 16);
    im->m_nAlignHorz = 3;
    im->m_bLockAspectRatio = FALSE;
    c.m_arElements.Add(im);

    CQelPVisualInfo::XElementColor* col = new CQelPVisualInfo::XElementColor;
    col->m_nStyle = 1;
    col->m_bStretched = TRUE;
    col->m_Colors.brFill = CQelPBrush(CQelPColor(RGB(3, 3, 3)));
    c.m_arElements.Add(col);

    const CString strFirst = Written(info);
    CQelPVisualInfo back;
    ASSERT_TRUE(back.FromTag(strFirst));
    EXPECT_EQ(7u, back.GetVersion());
    EXPECT_EQ(strFirst, Written(back));

    const CQelPVisualInfo::XElementText* r = FirstText(back);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(t->m_ID.m_Name, r->m_ID.m_Name);
    EXPECT_EQ(t->m_strText, r->m_strText);
    EXPECT_EQ(t->m_strToolTip, r->m_strToolTip);
    EXPECT_EQ(CPoint(-4, 5), r->m_ptOffset);
    EXPECT_FALSE(r->m_bIsAutoDestroy);
    EXPECT_EQ(0.25, r->m_dblOpacity);
    EXPECT_EQ(RGB(9, 9, 9), (COLORREF)r->m_brText.GetColor());
    EXPECT_EQ(t->m_brText.GetOpacity(), r->m_brText.GetOpacity());
    ASSERT_EQ(5, (int)back.GetContainer().m_arElements.GetSize());
    const CQelPVisualInfo::XElementFrame* rf =
        dynamic_cast<const CQelPVisualInfo::XElementFrame*>(back.GetContainer().m_arElements[1]);
    ASSERT_NE(nullptr, rf);
    EXPECT_EQ(2.5, rf->m_dblFrameSize);
    EXPECT_EQ(4.0, rf->m_dblRadius);
    EXPECT_EQ(0u, rf->m_dwDrawFlags);  // written as 0, not dropped for the default 1
    EXPECT_TRUE(rf->m_StrokeStyle.IsEqual(f->m_StrokeStyle));
}

TEST(DescriptionReader, HeaderAndRootCases) {
    struct Case {
        const wchar_t* text;
        BOOL result;
        DWORD version;
    } cases[] = {
        {L"<QelP_CONTAINER><HEADER></HEADER><CONTAINER></CONTAINER></QelP_CONTAINER>", TRUE, 1},
        {L"<QelP_CONTAINER><HEADER><VERSION>7</VERSION></HEADER><CONTAINER></CONTAINER></QelP_CONTAINER>", TRUE, 7},
        {L"<QelP_CONTAINER><HEADER><VERSION>7</VERSION></HEADER></QelP_CONTAINER>", TRUE, 7},
        {L"<QelP_CONTAINER><CONTAINER></CONTAINER></QelP_CONTAINER>", FALSE, 0},
        {L"<HEADER><VERSION>1</VERSION></HEADER><CONTAINER></CONTAINER>", FALSE, 0},
        {L"", FALSE, 0},
    };
    for (const Case& k : cases) {
        CQelPVisualInfo info;
        CQelPVisualInfoLoader loader(info);
        EXPECT_EQ(k.result, loader.LoadFromBuffer(k.text)) << k.text;
        if (k.result) {
            EXPECT_EQ(k.version, info.GetVersion()) << k.text;
        }
    }
    CQelPVisualInfo info;
    CQelPVisualInfoLoader loader(info);
    EXPECT_FALSE(loader.LoadFromBuffer(NULL));
}

TEST(DescriptionReader, ADescriptionWithoutAContainerLoadsAsAnEmptyContainer) {
    const wchar_t* text = L"<QelP_CONTAINER><HEADER><VERSION>7</VERSION></HEADER></QelP_CONTAINER>";
    CQelPVisualInfo info;
    ASSERT_TRUE(info.FromTag(text));
    EXPECT_EQ(7u, info.GetVersion());
    EXPECT_EQ(0, info.GetContainer().m_arElements.GetSize());
    EXPECT_TRUE(info.GetContainer().m_Rect.IsRectEmpty());

    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromResource(141));
    ASSERT_EQ(1, container.GetCount());
    EXPECT_TRUE(container.LoadFromBuffer(text));
    EXPECT_EQ(0, container.GetCount());
}

// Only the default rectangle 0, 0, 0, 0 is left out, of an element and of the
// container alike: a rectangle of zero width or height keeps its position
// through a save and a reload.
TEST(DescriptionRoundTrip, RectanglesOfZeroWidthOrHeightAreKept) {
    const CRect rects[] = {CRect(10, 10, 10, 50), CRect(3, 4, 40, 4), CRect(7, 7, 7, 7), CRect(0, 0, 0, 0)};
    for (const CRect& r : rects) {
        CQelPVisualInfo info;
        CQelPVisualInfo::XElementText* t = new CQelPVisualInfo::XElementText;
        t->m_Rect = r;
        info.GetContainer().m_arElements.Add(t);
        const CString str = Written(info);
        EXPECT_EQ(r == CRect(0, 0, 0, 0), str.Find(L"<RECT>") < 0);
        CQelPVisualInfo back;
        ASSERT_TRUE(back.FromTag(str));
        const CQelPVisualInfo::XElementText* p = FirstText(back);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(r, p->m_Rect);

        CQelPVisualInfo container;
        container.GetContainer().m_Rect = r;
        const CString strContainer = Written(container);
        EXPECT_EQ(r == CRect(0, 0, 0, 0), strContainer.Find(L"<RECT>") < 0);
        CQelPVisualInfo containerBack;
        ASSERT_TRUE(containerBack.FromTag(strContainer));
        EXPECT_EQ(r, containerBack.GetContainer().m_Rect);
    }
}

TEST(DescriptionReader, VisibleTable) {
    struct Case {
        const wchar_t* visible;
        BOOL expected;
    } cases[] = {{L"<VISIBLE>false</VISIBLE>", FALSE}, {L"<VISIBLE>FaLsE</VISIBLE>", FALSE},
                 {L"<VISIBLE>yes</VISIBLE>", FALSE},   {L"<VISIBLE></VISIBLE>", TRUE},
                 {L"<VISIBLE>true</VISIBLE>", TRUE},   {L"", TRUE}};
    for (const Case& k : cases) {
        CQelPVisualInfo info;
        ASSERT_TRUE(info.FromTag(
            Wrap(CString(L"<ELEMENT><ELEMENT_NAME>TextIndicator</ELEMENT_NAME>") + k.visible + L"</ELEMENT>")));
        const CQelPVisualInfo::XElementText* p = FirstText(info);
        ASSERT_NE(nullptr, p) << k.visible;
        EXPECT_EQ(k.expected, p->m_bIsVisible) << k.visible;
    }
}

TEST(DescriptionReader, ElementValueTable) {
    struct Case {
        const wchar_t* element;
        int pos;
        double opacity;
        DWORD drawFlags;
    } cases[] = {
        {L"<ELEMENT_NAME>TextIndicator</ELEMENT_NAME>", 0, 1.0, 2},
        {L"<ELEMENT_NAME>Frame</ELEMENT_NAME>", 0, 1.0, 1},
        {L"<ELEMENT_NAME>TextIndicator</ELEMENT_NAME><POS>7</POS><OPACITY>1.5</OPACITY>", 4, 1.0, 2},
        {L"<ELEMENT_NAME>Frame</ELEMENT_NAME><POS>-2</POS><OPACITY>-0.5</OPACITY><DRAW_FLAGS>3</DRAW_FLAGS>", 0, 0.0,
         3},
    };
    for (const Case& k : cases) {
        CQelPVisualInfo info;
        ASSERT_TRUE(info.FromTag(Wrap(CString(L"<ELEMENT>") + k.element + L"</ELEMENT>")));
        ASSERT_EQ(1, (int)info.GetContainer().m_arElements.GetSize()) << k.element;
        const CQelPVisualInfo::XStaticGaugeElement* p =
            dynamic_cast<const CQelPVisualInfo::XStaticGaugeElement*>(info.GetContainer().m_arElements[0]);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(k.pos, p->m_nPos) << k.element;
        EXPECT_EQ(k.opacity, p->m_dblOpacity) << k.element;
        EXPECT_EQ(k.drawFlags, p->m_dwDrawFlags) << k.element;
    }
}

TEST(DescriptionReader, ScrollBarStyleIsClampedAndMissingStyleIsZero) {
    struct Case {
        const wchar_t* style;
        int expected;
    } cases[] = {{L"<STYLE>9</STYLE>", 4}, {L"<STYLE>-3</STYLE>", 0}, {L"<STYLE>2</STYLE>", 2}, {L"", 0}};
    for (const Case& k : cases) {
        CQelPVisualInfo::XScrollBars bars;
        bars.m_nStyle = 3;
        EXPECT_TRUE(bars.FromTag(k.style));
        EXPECT_EQ(k.expected, bars.m_nStyle) << k.style;
    }
}

TEST(DescriptionReader, UnknownAndNamelessElementsAreSkippedInOrder) {
    CQelPVisualInfo info;
    ASSERT_TRUE(
        info.FromTag(Wrap(L"<ELEMENT><ELEMENT_NAME>TextIndicator</ELEMENT_NAME><ID><VALUE>1</VALUE></ID></ELEMENT>"
                          L"<ELEMENT><ELEMENT_NAME>NoSuchThing</ELEMENT_NAME><RECT>1, 1, 5, 5</RECT></ELEMENT>"
                          L"<ELEMENT><ID><VALUE>9</VALUE></ID><DATA_VALUE>x</DATA_VALUE></ELEMENT>"
                          L"<ELEMENT><ELEMENT_NAME>textindicator</ELEMENT_NAME></ELEMENT>"
                          L"<ELEMENT><ELEMENT_NAME>Frame</ELEMENT_NAME><ID><VALUE>3</VALUE></ID></ELEMENT>")));
    const CQelPVisualInfo::XContainer& c = info.GetContainer();
    ASSERT_EQ(2, (int)c.m_arElements.GetSize());
    EXPECT_EQ(L"TextIndicator", c.m_arElements[0]->GetElementName());
    EXPECT_EQ(1u, c.m_arElements[0]->m_ID.m_Value);
    EXPECT_EQ(L"Frame", c.m_arElements[1]->GetElementName());
    EXPECT_EQ(3u, c.m_arElements[1]->m_ID.m_Value);
    // An element's rectangle never becomes the container's.
    EXPECT_TRUE(c.m_Rect.IsRectEmpty());

    EXPECT_EQ(nullptr, CreateElement(L"textindicator"));
    EXPECT_EQ(nullptr, CreateElement(L""));
    EXPECT_EQ(nullptr, CreateData(L"Connector"));
    CQelPVisualInfo::XElement* p = CreateElement(L"TextIndicator");
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(L"TextIndicator", p->GetElementName());
    delete p;
}

TEST(DescriptionWriter, EmptyIdentifierWritesNoBlockAndDefaultsAreOmitted) {
    CQelPVisualInfo::XElementText element;
    CString str;
    element.ToTag(str);
    EXPECT_EQ(-1, str.Find(L"<ID>"));
    EXPECT_EQ(-1, str.Find(L"<VISIBLE>"));
    EXPECT_EQ(-1, str.Find(L"<FRAME_SIZE>"));
    EXPECT_EQ(-1, str.Find(L"<OPACITY>"));
    EXPECT_EQ(-1, str.Find(L"<COLORS>"));
    EXPECT_NE(-1, str.Find(L"<DRAW_FLAGS>2</DRAW_FLAGS>"));
    EXPECT_NE(-1, str.Find(L"<BACK_BRUSH>"));

    element.m_ID.m_Name = L"n";
    str.Empty();
    element.ToTag(str);
    EXPECT_NE(-1, str.Find(L"<ID>"));
}

// A frame has the gauge's integer frame size and its own outline width under
// one tag name: both survive a write and a read.
TEST(DescriptionWriter, FrameKeepsTheGaugeFrameSizeAndItsOutlineWidth) {
    struct Case {
        int nGauge;
        double dblOutline;
        int nTags;  // FRAME_SIZE tags written
    };
    const Case cases[] = {{9, 2.5, 2}, {9, 1.0, 2}, {6, 2.5, 1}, {6, 1.0, 0}, {0, 3.0, 2}};
    for (const Case& c : cases) {
        CQelPVisualInfo::XElementFrame frame;
        frame.m_nFrameSize = c.nGauge;
        frame.m_dblFrameSize = c.dblOutline;
        CString str;
        frame.ToTag(str);
        int nTags = 0;
        for (int i = str.Find(L"<FRAME_SIZE>"); i != -1; i = str.Find(L"<FRAME_SIZE>", i + 1)) nTags++;
        EXPECT_EQ(c.nTags, nTags) << c.nGauge << " " << c.dblOutline;
        CQelPVisualInfo::XElementFrame back;
        EXPECT_TRUE(back.FromTag(str));
        EXPECT_EQ(c.nGauge, back.m_nFrameSize) << (LPCWSTR)str;
        EXPECT_EQ(c.dblOutline, back.m_dblFrameSize) << (LPCWSTR)str;
    }
    // The gauge's integer comes first, as the other gauge elements write it.
    CQelPVisualInfo::XElementFrame frame;
    frame.m_nFrameSize = 9;
    frame.m_dblFrameSize = 2.5;
    CString str;
    frame.ToTag(str);
    EXPECT_LT(str.Find(L"<FRAME_SIZE>9</FRAME_SIZE>"), str.Find(L"<FRAME_SIZE>2.500000</FRAME_SIZE>"));
    EXPECT_NE(-1, str.Find(L"<FRAME_SIZE>9</FRAME_SIZE>"));

    CQelPVisualInfo::XElementFrame one;
    EXPECT_TRUE(one.FromTag(L"<FRAME_SIZE>4</FRAME_SIZE>"));
    EXPECT_EQ(4.0, one.m_dblFrameSize);
    EXPECT_EQ(6, one.m_nFrameSize);
}

TEST(DescriptionWriter, BrushOpacityInsideColorsStaysWithTheBrush) {
    CQelPVisualInfo::XElementText element;
    element.m_brText = CQelPBrush(CQelPColor(RGB(255, 0, 0)), 128 / 255.0);
    CString str;
    element.ToTag(str);
    CQelPVisualInfo::XElementText back;
    ASSERT_TRUE(back.FromTag(str));
    EXPECT_EQ(1.0, back.m_dblOpacity);
    EXPECT_TRUE(back.m_brText.IsEqual(element.m_brText));
}

TEST(DescriptionWriter, ReadOnlyTargetIsReportedAndUntouched) {
    TempFile file(L"ro");
    {
        HANDLE h = ::CreateFileW(file.path().c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, h);
        DWORD n = 0;
        ::WriteFile(h, "old", 3, &n, NULL);
        ::CloseHandle(h);
    }
    ASSERT_TRUE(::SetFileAttributesW(file.path().c_str(), FILE_ATTRIBUTE_READONLY));
    CQelPVisualInfo info;
    BuildVersionGaugeDescription(info);
    NoticeWriter writer(info);
    EXPECT_FALSE(writer.Save(file.path().c_str()));
    ASSERT_EQ(1, (int)writer.notices.GetSize());
    EXPECT_EQ(CString(file.path().c_str()), writer.notices[0]);
    EXPECT_EQ("old", file.Read());
    ::SetFileAttributesW(file.path().c_str(), FILE_ATTRIBUTE_NORMAL);

    EXPECT_FALSE(writer.Save(L""));
    EXPECT_TRUE(writer.Save(file.path().c_str()));
    EXPECT_EQ(1511u, file.Read().size());
}

TEST(DescriptionWriter, FileWritersAndFileNames) {
    CFileWriter plain;
    EXPECT_EQ(0x1012u, plain.GetOpenFlags());
    BYTE bytes[] = {'a', 'b'};
    CFileWriterBinary binary(bytes, 2);
    EXPECT_EQ(0x9012u, binary.GetOpenFlags());

    CStringArray lines;
    lines.Add(L"one");
    lines.Add(L"two");
    TempFile file(L"lines");
    CQelPVisualInfo info;
    CQelPBaseInfoWriter writer(info);
    EXPECT_TRUE(writer.SaveText(file.path().c_str(), lines));
    EXPECT_EQ("one\r\ntwo", file.Read());
    EXPECT_FALSE(plain.Save(file.path().c_str()));  // the base writes no content

    CString strName, strExt;
    SplitFileName(L"C:\\a\\b.png", strName, strExt);
    EXPECT_EQ(L"b", strName);
    EXPECT_EQ(L".png", strExt);
    SplitFileName(L"noext", strName, strExt);
    EXPECT_EQ(L"noext", strName);
    EXPECT_EQ(L"", strExt);
}

// A file error while the content is written aborts the file and fails the
// save; the writer is left usable.
TEST(DescriptionWriter, AnExceptionWhileWritingFailsTheSave) {
    class ThrowingWriter : public CFileWriter {
    public:
        BOOL WriteContent(CStdioFile& file) const override {
            file.Write("abc", 3);
            AfxThrowFileException(CFileException::diskFull);
        }
    };
    TempFile file(L"throw");
    ThrowingWriter writer;
    EXPECT_FALSE(writer.Save(file.path().c_str()));
    BYTE bytes[] = {'o', 'k'};
    EXPECT_TRUE(CFileWriterBinary(bytes, 2).Save(file.path().c_str()));
    EXPECT_EQ("ok", file.Read());
}

TEST(DescriptionLoader, EmptyOneByteAndMissingResourcesFail) {
    CQelPVisualInfo info;
    CQelPVisualInfoLoader loader(info);
    EXPECT_FALSE(loader.LoadFromResource(30201));
    EXPECT_FALSE(loader.LoadFromResource(30202));
    EXPECT_FALSE(loader.LoadFromResource(999));
    EXPECT_FALSE(loader.LoadFromResource((LPCTSTR)NULL));
    EXPECT_FALSE(loader.LoadFromFile(NULL));
    EXPECT_TRUE(loader.LoadFromResource(141, L"QelP_VISUAL_XML", ::GetModuleHandleW(NULL)));
    EXPECT_EQ(::GetModuleHandleW(NULL), loader.GetInstance());

    // Without a type of its own a loader needs one from the caller.
    CQelPVisualInfo other;
    CQelPBaseInfoLoader untyped(other, NULL);
    EXPECT_FALSE(untyped.LoadFromResource(141));
    EXPECT_TRUE(untyped.LoadFromResource(141, L"QelP_VISUAL_XML"));
    EXPECT_EQ(1, (int)other.GetContainer().m_arElements.GetSize());

    // An empty file is a failure like a missing one.
    TempFile empty(L"empty");
    {
        HANDLE h = ::CreateFileW(empty.path().c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, h);
        ::CloseHandle(h);
    }
    EXPECT_FALSE(loader.LoadFromFile(empty.path().c_str()));
}

// Flips, truncations, unbalanced tags and huge numbers: every text loads or
// fails without a crash, and a load that succeeds gives a writable info.
TEST(DescriptionLoader, MutatedDescriptionsLoadWithoutACrash) {
    const std::string bytes = ResourceBytes(141);
    LPWSTR p = NULL;
    const int n = CQelPTagManager::FromUtf8(bytes.data(), &p, (int)bytes.size());
    ASSERT_GT(n, 0);
    const std::wstring base(p, n);
    delete[] p;

    const wchar_t* inserts[] = {
        L"<",           L">",     L"</",       L"<ELEMENT>",     L"</ELEMENT>", L"99999999999999999999",
        L"-2147483649", L"1e308", L"<COLORS>", L"</TEXT_BRUSH>", L"&amp;",      L"&"};
    EXPECT_GT(LoadMutations(141, base, inserts, 16, 3000), 0);
}

TEST(DescriptionWriter, DataAndImageRecordsOmitTheirDefaults) {
    CQelPVisualInfo::XData data(L"PointerCircular");
    CString str;
    data.ToTag(str);
    EXPECT_EQ(L"<DATA_NAME>PointerCircular</DATA_NAME>", str);
    CQelPVisualInfo::XData back(L"x");
    EXPECT_TRUE(back.FromTag(str));
    EXPECT_EQ(0.0, back.m_dblValue);
    data.m_dblValue = 2.5;
    str.Empty();
    data.ToTag(str);
    EXPECT_NE(-1, str.Find(L"<DATA_VALUE>2.500000</DATA_VALUE>"));

    CQelPVisualInfo::XImage image;
    str.Empty();
    image.ToTag(str);
    EXPECT_EQ(L"", str);
    image.m_sizeIcon = CSize(16, 16);
    image.m_sizeDest = CQelPSize(16, 16);
    image.m_strPath = L"a&b";
    str.Empty();
    image.ToTag(str);
    EXPECT_NE(-1, str.Find(L"<ICON_SIZE>16, 16</ICON_SIZE>"));
    EXPECT_NE(-1, str.Find(L"<SIZE_DEST>16.000000, 16.000000</SIZE_DEST>"));
    EXPECT_NE(-1, str.Find(L"<PATH>a&amp;b</PATH>"));
    EXPECT_EQ(-1, str.Find(L"<LIGHT_RATIO>"));
    CQelPVisualInfo::XImage readBack;
    EXPECT_TRUE(readBack.FromTag(str));
    EXPECT_EQ(L"a&b", readBack.m_strPath);
    EXPECT_EQ(CSize(16, 16), readBack.m_sizeIcon);
    EXPECT_EQ(1.0, readBack.m_dblLightRatio);
}

TEST(DescriptionWriter, GaugeScaleAndRangeRecords) {
    CQelPVisualInfo::XGaugeColoredRange range;
    CString str;
    range.ToTag(str);
    EXPECT_EQ(L"<SCALE_ID>0</SCALE_ID>", str);

    CQelPVisualInfo::XGaugeScale scale;
    str.Empty();
    scale.ToTag(str);
    EXPECT_EQ(L"", str);
    CQelPVisualInfo::XGaugeScale read;
    EXPECT_TRUE(
        read.FromTag(L"<MINOR_TICKMARK_STYLE>-3</MINOR_TICKMARK_STYLE><MAJOR_TICKMARK_STYLE>9</MAJOR_TICKMARK_STYLE>"
                     L"<MINOR_TICKMARK_POSITION>5</MINOR_TICKMARK_POSITION><FINISH>50</FINISH>"
                     L"<LABEL_FORMAT>%.1f &amp;</LABEL_FORMAT>"));
    EXPECT_EQ(0, read.m_nMinorTickMarkStyle);
    EXPECT_EQ(4, read.m_nMajorTickMarkStyle);
    EXPECT_EQ(2, read.m_nMinorTickMarkPosition);
    EXPECT_EQ(50.0, read.m_dblFinish);
    EXPECT_EQ(L"%.1f &", read.m_strLabelFormat);

    CQelPVisualInfo::XGaugeData pointer(L"PointerLinear");
    pointer.m_dblValue = 3;
    pointer.m_brFill = CQelPBrush(CQelPColor(RGB(1, 2, 3)));
    str.Empty();
    pointer.ToTag(str);
    CQelPVisualInfo::XGaugeData back(L"PointerLinear");
    EXPECT_TRUE(back.FromTag(str));
    EXPECT_EQ(3.0, back.m_dblValue);
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)back.m_brFill.GetColor());
    EXPECT_EQ(0, str.Find(L"<DATA_NAME>PointerLinear</DATA_NAME>"));
}

// A lamp's two brushes are read from its COLORS only; a FILL_BRUSH beside
// them in the element is not its colour. A switch whose "on" label is the
// default writes no LABEL_ON.
TEST(DescriptionReader, LampColoursComeFromColorsAndDefaultSwitchLabelsAreNotWritten) {
    CQelPVisualInfo::XElementColor lamp;
    CString strColors;
    CQelPTagManager::WriteTag(strColors, L"COLORS",
                              CQelPTagManager::WriteBrush(L"FILL_OUTLINE", CQelPBrush(CQelPColor(RGB(4, 5, 6)))));
    ASSERT_TRUE(
        lamp.FromTag(CQelPTagManager::WriteBrush(L"FILL_BRUSH", CQelPBrush(CQelPColor(RGB(1, 2, 3)))) + strColors));
    const CQelPColorIndicatorColors def;
    EXPECT_TRUE(lamp.m_Colors.brFill.IsEqual(def.brFill)) << "the fill was taken from outside COLORS";
    EXPECT_EQ(RGB(4, 5, 6), (COLORREF)lamp.m_Colors.brOutline.GetColor());

    CQelPVisualInfo::XElementSwitch sw;
    sw.m_strLabelOn = L"On";
    sw.m_strLabelOff = L"关";
    CString str;
    sw.ToTag(str);
    EXPECT_EQ(-1, str.Find(L"<LABEL_ON>"));
    EXPECT_NE(-1, str.Find(L"<LABEL_OFF>关</LABEL_OFF>"));
}

// Every element name makes its record, which carries the long name; the three
// short aliases make the same records. Tree-map names make nodes and groups.
TEST(DescriptionReader, EveryElementNameMakesItsRecordUnderItsLongName) {
    struct Case {
        const wchar_t* name;
        const wchar_t* written;
    } cases[] = {
        {L"TagCloud", L"TagCloud"},
        {L"TreeMap", L"TreeMap"},
        {L"WinUITiles", L"WinUITiles"},
        {L"Chart", L"Chart"},
        {L"CircularGauge", L"CircularGauge"},
        {L"Knob", L"Knob"},
        {L"AnalogClock", L"AnalogClock"},
        {L"LinearGauge", L"LinearGauge"},
        {L"NumericIndicator", L"NumericIndicator"},
        {L"ColorIndicator", L"ColorIndicator"},
        {L"TextIndicator", L"TextIndicator"},
        {L"Image", L"Image"},
        {L"Switch", L"Switch"},
        {L"Frame", L"Frame"},
        {L"DiagramConnector", L"DiagramConnector"},
        {L"Connector", L"DiagramConnector"},
        {L"DiagramConnectorShelf", L"DiagramConnectorShelf"},
        {L"DiagramConnectorElbow", L"DiagramConnectorElbow"},
        {L"DiagramShape", L"DiagramShape"},
        {L"Shape", L"DiagramShape"},
        {L"DiagramTable", L"DiagramTable"},
        {L"Table", L"DiagramTable"},
        {L"DiagramImage", L"DiagramImage"},
        {L"DiagramCustom", L"DiagramCustom"},
        {L"ControlHost", L"ControlHost"},
        {L"ControlEdit", L"ControlEdit"},
        {L"ControlGrid", L"ControlGrid"},
    };
    for (const Case& c : cases) {
        CQelPVisualInfo::XElement* p = CreateElement(c.name);
        ASSERT_NE(nullptr, p) << CString(c.name).GetString();
        EXPECT_EQ(CString(c.written), p->GetElementName()) << CString(c.name).GetString();
        delete p;
    }
    for (const wchar_t* name : {L"TreeMapNode", L"TreeMapGroup"}) {
        CQelPVisualInfo::XTreeMapData* p = CreateTreeMapData(name);
        EXPECT_NE(nullptr, p) << CString(name).GetString();
        delete p;
    }
    EXPECT_EQ(nullptr, CreateTreeMapData(L"treemapnode"));
    EXPECT_EQ(nullptr, CreateElement(L"PointerCircular"));  // a data name is no element name
}

// A factory's answer with n allocations allowed: null with none, the record
// with plenty.
template <class T>
void ExpectMadeOnlyWithMemory(const T* p, int n, int nPlenty, const wchar_t* name) {
    if (n == 0) EXPECT_EQ(nullptr, p) << CStringA(name).GetString();
    if (n == nPlenty) EXPECT_NE(nullptr, p) << CStringA(name).GetString();
}

// A factory's reading call with n allocations allowed: the record, null when
// the record could not be made, or the class library's memory exception when
// memory ran out while the record read its text; never another exception.
template <class F>
auto ReadWithAllocationsFailingAfter(int n, F f, const wchar_t* name) -> decltype(f()) {
    try {
        return WithAllocationsFailingAfter(n, f);
    } catch (CMemoryException* e) {
        e->Delete();
        EXPECT_NE(0, n) << CStringA(name).GetString() << ": with no memory the record is not made";
    } catch (...) {
        ADD_FAILURE() << CStringA(name).GetString() << " " << n << ": an exception other than CMemoryException";
    }
    return nullptr;
}

// Running out of memory while a factory makes a record gives null, as an
// unknown name does; otherwise the record of the name comes back. Running out
// while the record reads its text raises the memory exception of the class
// library (the records' child items cannot be made), never std::bad_alloc.
TEST(DescriptionReader, FactoriesGiveNullWhenMemoryRunsOut) {
    const wchar_t* elements[] = {
        L"TagCloud",      L"TreeMap",     L"WinUITiles",       L"Chart",          L"CircularGauge", L"Knob",
        L"AnalogClock",   L"LinearGauge", L"NumericIndicator", L"ColorIndicator", L"TextIndicator", L"Image",
        L"Switch",        L"Frame",       L"Connector",        L"DiagramShape",   L"DiagramTable",  L"DiagramImage",
        L"DiagramCustom", L"ControlHost", L"ControlEdit",      L"ControlGrid"};
    const int kPlenty = 1 << 20;
    const int allowed[] = {0, 1, 2, 3, 5, 8, 13, 40, kPlenty};
    for (const wchar_t* name : elements) {
        for (int n : allowed) {
            CQelPVisualInfo::XElement* p = nullptr;
            EXPECT_NO_THROW(p = WithAllocationsFailingAfter(n, [&] { return CreateElement(name); }))
                << CStringA(name).GetString() << " " << n;
            ExpectMadeOnlyWithMemory(p, n, kPlenty, name);
            if (p != nullptr) {
                EXPECT_NE(-1, p->GetElementName().Find(name)) << CStringA(name).GetString();
            }
            delete p;

            const CString text = CString(L"<ELEMENT_NAME>") + name + L"</ELEMENT_NAME><RECT>1, 2, 3, 4</RECT>";
            p = ReadWithAllocationsFailingAfter(
                n, [&] { return CreateElementFromTag(text); }, name);
            ExpectMadeOnlyWithMemory(p, n, kPlenty, name);
            if (p != nullptr) {
                EXPECT_EQ(CRect(1, 2, 3, 4), p->m_Rect) << CStringA(name).GetString();
            }
            delete p;
        }
    }
    for (const wchar_t* name : {L"PointerCircular", L"PointerKnob", L"PointerLinear", L"DataDiagramText"}) {
        for (int n : allowed) {
            const CString text = CString(L"<DATA_NAME>") + name + L"</DATA_NAME><DATA_VALUE>2.5</DATA_VALUE>";
            CQelPVisualInfo::XData* p = ReadWithAllocationsFailingAfter(
                n, [&] { return CreateDataFromTag(text); }, name);
            ExpectMadeOnlyWithMemory(p, n, kPlenty, name);
            if (p != nullptr) {
                EXPECT_EQ(2.5, p->m_dblValue) << CStringA(name).GetString();
            }
            delete p;
        }
    }
    for (const wchar_t* name : {L"TreeMapNode", L"TreeMapGroup"}) {
        for (int n : allowed) {
            CQelPVisualInfo::XTreeMapData* p = nullptr;
            EXPECT_NO_THROW(p = WithAllocationsFailingAfter(n, [&] { return CreateTreeMapData(name); }))
                << CStringA(name).GetString() << " " << n;
            ExpectMadeOnlyWithMemory(p, n, kPlenty, name);
            delete p;
            const CString text = CString(L"<NAME>") + name + L"</NAME>";
            p = ReadWithAllocationsFailingAfter(
                n, [&] { return CreateTreeMapDataFromTag(text); }, name);
            ExpectMadeOnlyWithMemory(p, n, kPlenty, name);
            if (p != nullptr) {
                EXPECT_EQ(CString(name), p->GetName());
            }
            delete p;
        }
    }
}

// The items an element holds (tiles' parts, tag cloud labels, connector
// anchors) were made with a plain new whose std::bad_alloc the element's
// factory swallowed: a description that ran out of memory while it loaded
// reported success with the element missing. Now the load either completes
// whole or raises the class library's memory exception, the one a caller of
// the library catches.
TEST(DescriptionReader, RunningOutOfMemoryInAnElementsItemsRaisesTheMemoryException) {
    struct Case {
        const wchar_t* element;
        int items;  // items the element holds when it loads whole
    } cases[] = {
        {L"<ELEMENT><ELEMENT_NAME>WinUITiles</ELEMENT_NAME><CAPTION_BUTTONS><CAPTION_BUTTON><ID_CMD>5</ID_CMD>"
         L"</CAPTION_BUTTON></CAPTION_BUTTONS><GROUP_CAPTIONS><GROUP_CAPTION><GROUP>1</GROUP></GROUP_CAPTION>"
         L"</GROUP_CAPTIONS><TILES><TILE><TEXT_NAME>a</TEXT_NAME></TILE><TILE><TEXT_NAME>b</TEXT_NAME></TILE>"
         L"</TILES></ELEMENT>",
         4},
        {L"<ELEMENT><ELEMENT_NAME>TagCloud</ELEMENT_NAME><DATA_OBJECTS><DATA_OBJECT><VALUE>1.0</VALUE>"
         L"<LABEL>a</LABEL></DATA_OBJECT><DATA_OBJECT><VALUE>2.0</VALUE><LABEL>b</LABEL></DATA_OBJECT>"
         L"</DATA_OBJECTS></ELEMENT>",
         2},
        {L"<ELEMENT><ELEMENT_NAME>DiagramConnector</ELEMENT_NAME><ITEM_ID><VALUE>1</VALUE></ITEM_ID>"
         L"<ANCHORS><ANCHOR></ANCHOR><ANCHOR></ANCHOR></ANCHORS></ELEMENT>",
         2},
    };
    auto ItemCount = [](const CQelPVisualInfo& info) -> int {
        if (info.GetContainer().m_arElements.GetSize() != 1) return -1;
        const CQelPVisualInfo::XElement* e = info.GetContainer().m_arElements[0];
        if (auto t = dynamic_cast<const CQelPVisualInfo::XElementWinUITiles*>(e))
            return (int)(t->m_arCaptionButtons.GetSize() + t->m_arGroupCaptions.GetSize() + t->m_arTiles.GetSize());
        if (auto c = dynamic_cast<const CQelPVisualInfo::XElementTagCloud*>(e)) return (int)c->m_arData.GetSize();
        if (auto d = dynamic_cast<const CQelPVisualInfo::XElementDiagramConnector*>(e))
            return (int)d->m_arAnchors.GetSize();
        return -1;
    };
    for (const Case& c : cases) {
        const CString text = Wrap(c.element);
        int nRaised = 0;
        for (int n = 0; n < 12; n++) {
            CQelPVisualInfo info;
            CQelPVisualInfoLoader loader(info);
            bool bLoaded = false, bMemory = false, bOther = false;
            try {
                bLoaded = WithAllocationsFailingAfter(n, [&] { return loader.LoadFromBuffer(text) != FALSE; });
            } catch (CMemoryException* e) {
                e->Delete();
                bMemory = true;
            } catch (...) {
                bOther = true;
            }
            const CStringA where = CStringA(c.element).Left(48) + " after " + CStringA(std::to_string(n).c_str());
            EXPECT_FALSE(bOther) << where.GetString();
            if (bMemory) {
                nRaised++;
                continue;
            }
            // An element that could not be made at all is skipped like an
            // unknown one; one that was made holds every item.
            if (bLoaded && info.GetContainer().m_arElements.GetSize() == 1)
                EXPECT_EQ(c.items, ItemCount(info)) << where.GetString();
        }
        EXPECT_GT(nRaised, 0) << CStringA(c.element).Left(48).GetString();
        CQelPVisualInfo whole;
        CQelPVisualInfoLoader loader(whole);
        ASSERT_TRUE(loader.LoadFromBuffer(text));
        EXPECT_EQ(c.items, ItemCount(whole));
    }
}

// An element whose items cannot be made is not returned half-read, nor
// dropped as if memory had run out making the element itself: the element
// factory raises the memory exception. It returned null before, so the load
// went on without the element and reported success.
TEST(DescriptionReader, AnElementWhoseItemsCannotBeMadeRaisesTheMemoryException) {
    struct Case {
        const wchar_t* text;
        size_t itemSize;
    } cases[] = {
        {L"<ELEMENT_NAME>WinUITiles</ELEMENT_NAME><TILES><TILE><TEXT_NAME>a</TEXT_NAME></TILE></TILES>",
         sizeof(CQelPVisualInfo::XWinUITile)},
        {L"<ELEMENT_NAME>TagCloud</ELEMENT_NAME><DATA_OBJECTS><DATA_OBJECT><LABEL>a</LABEL></DATA_OBJECT>"
         L"</DATA_OBJECTS>",
         sizeof(CQelPVisualInfo::XTagCloudData)},
        {L"<ELEMENT_NAME>DiagramConnector</ELEMENT_NAME><ITEM_ID><VALUE>1</VALUE></ITEM_ID>"
         L"<ANCHORS><ANCHOR></ANCHOR></ANCHORS>",
         sizeof(CQelPVisualInfo::XDiagramAnchorPoint)},
    };
    for (const Case& c : cases) {
        const CString text(c.text);
        bool bMemory = false;
        CQelPVisualInfo::XElement* p = nullptr;
        try {
            p = WithAllocationsOfSizeFailing(c.itemSize, [&] { return CreateElementFromTag(text); });
        } catch (CMemoryException* e) {
            e->Delete();
            bMemory = true;
        }
        EXPECT_TRUE(bMemory) << CStringA(c.text).Left(40).GetString();
        EXPECT_EQ(nullptr, p);
        delete p;
        // With memory the element and its item come back.
        std::unique_ptr<CQelPVisualInfo::XElement> whole(CreateElementFromTag(text));
        EXPECT_NE(nullptr, whole.get());
    }
}

// An element's kind is its own "ELEMENT_NAME", wherever it stands among its
// tags: the names of the sub-elements inside its "ELEMENTS" never choose it.
TEST(DescriptionReader, AnElementIsMadeByItsOwnNameNotBySubElementNames) {
    const wchar_t* sub =
        L"<ELEMENTS><ELEMENT><ELEMENT_NAME>NumericIndicator</ELEMENT_NAME><RECT>1, 1, 9, 9</RECT></ELEMENT>"
        L"</ELEMENTS>";
    struct Case {
        CString text;
        const wchar_t* made;  // null: nothing made
    } cases[] = {
        {CString(sub) + L"<ELEMENT_NAME>AnalogClock</ELEMENT_NAME><RECT>0, 0, 50, 50</RECT>", L"AnalogClock"},
        {CString(L"<ELEMENT_NAME>AnalogClock</ELEMENT_NAME>") + sub + L"<RECT>0, 0, 50, 50</RECT>", L"AnalogClock"},
        {CString(sub) + L"<RECT>0, 0, 50, 50</RECT>", nullptr},
    };
    for (const Case& k : cases) {
        CQelPVisualInfo::XElement* p = CreateElementFromTag(k.text);
        if (k.made == nullptr) {
            EXPECT_EQ(nullptr, p) << CStringA(k.text).GetString();
        } else {
            ASSERT_NE(nullptr, p) << CStringA(k.text).GetString();
            EXPECT_EQ(CString(k.made), p->GetElementName()) << CStringA(k.text).GetString();
            EXPECT_EQ(CRect(0, 0, 50, 50), p->m_Rect) << CStringA(k.text).GetString();
            const CQelPVisualInfo::XElementCircular* clock = dynamic_cast<CQelPVisualInfo::XElementCircular*>(p);
            ASSERT_NE(nullptr, clock);
            EXPECT_EQ(1, (int)clock->m_arSubElements.GetSize()) << CStringA(k.text).GetString();
        }
        delete p;
    }
}

// The root's header is its own "HEADER", wherever it stands: a grid's
// "HEADER" inside the container is never taken for it, and the grid keeps it.
TEST(DescriptionReader, TheRootHeaderIsNeverAGridsHeader) {
    const CString grid =
        L"<CONTAINER><ELEMENTS><ELEMENT><ELEMENT_NAME>ControlGrid</ELEMENT_NAME>"
        L"<HEADER><FLAGS>0</FLAGS><VERSION>5</VERSION></HEADER></ELEMENT></ELEMENTS></CONTAINER>";
    struct Case {
        CString text;
        BOOL result;
        DWORD version;
    } cases[] = {
        {L"<QelP_CONTAINER>" + grid + L"<HEADER><VERSION>7</VERSION></HEADER></QelP_CONTAINER>", TRUE, 7},
        {L"<QelP_CONTAINER><HEADER><VERSION>7</VERSION></HEADER>" + grid + L"</QelP_CONTAINER>", TRUE, 7},
        {L"<QelP_CONTAINER>" + grid + L"</QelP_CONTAINER>", FALSE, 1},
    };
    for (const Case& k : cases) {
        CQelPVisualInfo info;
        EXPECT_EQ(k.result, info.FromTag(k.text)) << CStringA(k.text).GetString();
        EXPECT_EQ(k.version, info.GetVersion()) << CStringA(k.text).GetString();
        if (!k.result) continue;
        const CQelPVisualInfo::XContainer& c = info.GetContainer();
        ASSERT_EQ(1, (int)c.m_arElements.GetSize()) << CStringA(k.text).GetString();
        const CQelPVisualInfo::XElementControlGrid* g =
            dynamic_cast<const CQelPVisualInfo::XElementControlGrid*>(c.m_arElements[0]);
        ASSERT_NE(nullptr, g);
        EXPECT_EQ(0u, g->m_Header.m_dwFlags) << CStringA(k.text).GetString();
    }
}
