// Custom properties of diagram elements and tiles items: text of several
// lines, nested tags included, is saved and loaded back unchanged, so a
// description does not drift over repeated saves.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "CQelPInfoLoader.h"
#include "CQelPInfoWriter.h"
#include "CQelPVisualContainer.h"
#include "CQelPVisualInfo.h"
#include "CQelPWinUITile.h"
#include "CQelPWinUITiles.h"
#include "ScratchFolder.h"

namespace {

typedef CQelPVisualInfo VI;

const wchar_t kProps[] = L"<OPEN>TRUE</OPEN>\r\n<PORTS>\r\n\t<PORT>80</PORT>\r\n\t<PORT>443</PORT>\r\n</PORTS>";
const wchar_t kTileProps[] = L"\t<A>1</A>\r\n\r\n<B>2</B>  ";

void AddElements(VI::XContainer& c) {
    VI::XElementDiagramCustom* custom = new VI::XElementDiagramCustom;
    custom->m_idItem.m_nValue = 7;
    custom->m_strCustomName = L"Gate";
    custom->m_strCustomProps = kProps;
    c.m_arElements.Add(custom);

    VI::XElementWinUITiles* tiles = new VI::XElementWinUITiles;
    VI::XWinUICaptionButton* button = new VI::XWinUICaptionButton;
    button->m_strCustomProps = kProps;
    tiles->m_arCaptionButtons.Add(button);
    VI::XWinUIGroupCaption* group = new VI::XWinUIGroupCaption;
    group->m_strCustomProps = L"<ONE>line</ONE>";
    tiles->m_arGroupCaptions.Add(group);
    VI::XWinUITile* tile = new VI::XWinUITile;
    tile->m_strCustomProps = kTileProps;
    tiles->m_arTiles.Add(tile);
    c.m_arElements.Add(tiles);
}

std::string Save(VI& info, const wchar_t* name) {
    TempFile file(name);
    CQelPVisualInfoWriter writer(info);
    if (!writer.Save(file.path().c_str())) return std::string();
    return file.Read();
}

// Loads the bytes as a file into info.
bool Load(const std::string& bytes, VI& info) {
    TempFile file(L"propsin");
    FILE* f = _wfopen(file.path().c_str(), L"wb");
    if (f == nullptr) return false;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    CQelPVisualInfoLoader loader(info);
    return loader.LoadFromFile(file.path().c_str()) != FALSE;
}

// A tile class an application registers: its after-load hook notes the
// custom properties it finds by then.
class PropsNotingTile : public CQelPWinUITile {
    DECLARE_SERIAL(PropsNotingTile)
public:
    void OnAfterLoad() override {
        m_nAfterLoad++;
        m_strSeen = GetCustomProps();
    }
    int m_nAfterLoad = 0;
    CString m_strSeen;
};
IMPLEMENT_SERIAL(PropsNotingTile, CQelPWinUITile, 1)

const wchar_t kTilesWithProps[] =
    L"<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><ELEMENTS>"
    L"<ELEMENT><ELEMENT_NAME>WinUITiles</ELEMENT_NAME><ID><VALUE>1</VALUE></ID><RECT>0, 0, 400, 300</RECT>"
    L"<CAPTION_BUTTONS><CAPTION_BUTTON><TEXT_NAME>Help</TEXT_NAME><CUSTOM_PROPS><KEY>F1</KEY></CUSTOM_PROPS>"
    L"</CAPTION_BUTTON></CAPTION_BUTTONS>"
    L"<GROUP_CAPTIONS><GROUP_CAPTION><TEXT_NAME>Rules</TEXT_NAME><GROUP>0</GROUP>"
    L"<CUSTOM_PROPS><SHEET>2</SHEET></CUSTOM_PROPS></GROUP_CAPTION></GROUP_CAPTIONS>"
    L"<TILES><TILE><RTC_NAME>PropsNotingTile</RTC_NAME><TEXT_NAME>Ports</TEXT_NAME>"
    L"<CUSTOM_PROPS><PORT>80</PORT><PORT>443</PORT></CUSTOM_PROPS></TILE></TILES>"
    L"</ELEMENT></ELEMENTS></CONTAINER></QelP_CONTAINER>";

}  // namespace

// A container that loads and saves a tiles surface once gave its parts the
// description's custom properties nowhere and wrote none back, so the
// application's data of every caption button, group caption and tile was lost.
TEST(CustomProperties, TilesPartsKeepTheirsThroughAContainersLoadAndSave) {
    CQelPVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(kTilesWithProps));
    ASSERT_EQ(1, container.GetCount());
    CQelPWinUITiles* pTiles = DYNAMIC_DOWNCAST(CQelPWinUITiles, container.GetAt(0));
    ASSERT_NE(nullptr, pTiles);
    ASSERT_EQ(1, pTiles->GetCaptionButtonCount());
    ASSERT_EQ(1, pTiles->GetGroupCaptionCount());
    ASSERT_EQ(1, pTiles->GetTileCount());
    EXPECT_EQ(L"<KEY>F1</KEY>", pTiles->GetCaptionButton(0)->GetCustomProps());
    EXPECT_EQ(L"<SHEET>2</SHEET>", pTiles->GetGroupCaption(0)->GetCustomProps());
    PropsNotingTile* pTile = DYNAMIC_DOWNCAST(PropsNotingTile, pTiles->GetTile(0));
    ASSERT_NE(nullptr, pTile);
    // The after-load hook runs once, with the properties already handed over.
    EXPECT_EQ(1, pTile->m_nAfterLoad);
    EXPECT_EQ(L"<PORT>80</PORT><PORT>443</PORT>", pTile->m_strSeen);

    TempFile file(L"tilesprops");
    ASSERT_TRUE(container.SaveToFile(file.path().c_str()));
    VI back;
    CQelPVisualInfoLoader loader(back);
    ASSERT_TRUE(loader.LoadFromFile(file.path().c_str()));
    ASSERT_EQ(1, (int)back.GetContainer().m_arElements.GetSize());
    const VI::XElementWinUITiles* e = dynamic_cast<const VI::XElementWinUITiles*>(back.GetContainer().m_arElements[0]);
    ASSERT_NE(nullptr, e);
    ASSERT_EQ(1, (int)e->m_arCaptionButtons.GetSize());
    ASSERT_EQ(1, (int)e->m_arGroupCaptions.GetSize());
    ASSERT_EQ(1, (int)e->m_arTiles.GetSize());
    EXPECT_EQ(L"<KEY>F1</KEY>", e->m_arCaptionButtons[0]->m_strCustomProps);
    EXPECT_EQ(L"<SHEET>2</SHEET>", e->m_arGroupCaptions[0]->m_strCustomProps);
    EXPECT_EQ(L"<PORT>80</PORT><PORT>443</PORT>", e->m_arTiles[0]->m_strCustomProps);
    EXPECT_EQ(L"PropsNotingTile", e->m_arTiles[0]->m_strRTC);
}

TEST(CustomProperties, MultiLineTextSurvivesTenSaveAndLoadCycles) {
    VI info;
    AddElements(info.GetContainer());
    const std::string first = Save(info, L"props0");
    ASSERT_FALSE(first.empty());
    // The tile's properties sit six elements deep: each of their lines gets
    // seven tabs in the file, in front of its own leading tab.
    EXPECT_NE(std::string::npos,
              first.find("\r\n\t\t\t\t\t\t\t\t<A>1</A>\r\n\t\t\t\t\t\t\t\r\n\t\t\t\t\t\t\t<B>2</B>  \r\n"));

    std::string bytes = first;
    for (int cycle = 1; cycle <= 10; cycle++) {
        VI back;
        ASSERT_TRUE(Load(bytes, back)) << "cycle " << cycle;
        const VI::XContainer& c = back.GetContainer();
        ASSERT_EQ(2, (int)c.m_arElements.GetSize());
        const VI::XElementDiagramCustom* custom = dynamic_cast<const VI::XElementDiagramCustom*>(c.m_arElements[0]);
        const VI::XElementWinUITiles* tiles = dynamic_cast<const VI::XElementWinUITiles*>(c.m_arElements[1]);
        ASSERT_NE(nullptr, custom);
        ASSERT_NE(nullptr, tiles);
        EXPECT_EQ(kProps, custom->m_strCustomProps) << "cycle " << cycle;
        ASSERT_EQ(1, (int)tiles->m_arCaptionButtons.GetSize());
        EXPECT_EQ(kProps, tiles->m_arCaptionButtons[0]->m_strCustomProps) << "cycle " << cycle;
        ASSERT_EQ(1, (int)tiles->m_arGroupCaptions.GetSize());
        EXPECT_EQ(L"<ONE>line</ONE>", tiles->m_arGroupCaptions[0]->m_strCustomProps);
        ASSERT_EQ(1, (int)tiles->m_arTiles.GetSize());
        EXPECT_EQ(kTileProps, tiles->m_arTiles[0]->m_strCustomProps) << "cycle " << cycle;

        bytes = Save(back, L"props1");
        ASSERT_EQ(first, bytes) << "cycle " << cycle;
    }
}

// Texts laid out by hand (spaces for indents) are taken trimmed, as before,
// and from the first save on they stay as they are.
TEST(CustomProperties, HandWrittenIndentsSettleAfterTheFirstSave) {
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<QelP_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><ELEMENTS><ELEMENT>"
        "<ELEMENT_NAME>DiagramCustom</ELEMENT_NAME><ITEM_ID><VALUE>1</VALUE></ITEM_ID>"
        "<CUSTOM_NAME>Gate</CUSTOM_NAME><CUSTOM_PROPS>\r\n  <A>1</A>\r\n  <B>2</B>\r\n</CUSTOM_PROPS>"
        "</ELEMENT></ELEMENTS></CONTAINER></QelP_CONTAINER>";
    VI info;
    ASSERT_TRUE(Load(text, info));
    ASSERT_EQ(1, (int)info.GetContainer().m_arElements.GetSize());
    const VI::XDiagramElement* e = dynamic_cast<const VI::XDiagramElement*>(info.GetContainer().m_arElements[0]);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(L"<A>1</A>\r\n  <B>2</B>", e->m_strCustomProps);

    const std::string first = Save(info, L"hand0");
    VI back;
    ASSERT_TRUE(Load(first, back));
    EXPECT_EQ(first, Save(back, L"hand1"));
}
