// The Office 2007 look's root reader takes each section by the first opening
// tag of its name that is left in the description, nested ones included, and
// removes what it takes: a description that writes "GRID" before "HEADER"
// hands the grid's own header to the header section.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "FixtureLook2007.h"

namespace section_order_2007 {

class SectionOrder2007 : public Style2007Test {};

// The grid's header (red 50, 51, 52) is written before the header section
// (red 60, 61, 62).
const wchar_t kGridBeforeHeaderStyle[] =
    L"<STYLE><GRID><HEADER><NormalStart>50,0,0</NormalStart><NormalFinish>51,0,0</NormalFinish>"
    L"<NormalBorder>52,0,0</NormalBorder></HEADER></GRID>"
    L"<HEADER><NormalStart>60,0,0</NormalStart><NormalFinish>61,0,0</NormalFinish>"
    L"<NormalBorder>62,0,0</NormalBorder></HEADER></STYLE>";

// The same two sections in reading order.
const wchar_t kHeaderBeforeGridStyle[] =
    L"<STYLE><HEADER><NormalStart>60,0,0</NormalStart><NormalFinish>61,0,0</NormalFinish>"
    L"<NormalBorder>62,0,0</NormalBorder></HEADER>"
    L"<GRID><HEADER><NormalStart>50,0,0</NormalStart><NormalFinish>51,0,0</NormalFinish>"
    L"<NormalBorder>52,0,0</NormalBorder></HEADER></GRID></STYLE>";

struct SectionOrderCase {
    const char* what;
    const wchar_t* description;
    COLORREF header[3];      // header section: normal start, finish, border
    COLORREF gridHeader[3];  // grid header: normal start, finish, border
};

TEST_F(SectionOrder2007, TheFirstHeaderTagLeftInTheDescriptionIsTheHeaderSection) {
    const SectionOrderCase cases[] = {
        // The header section reads the grid's header; the grid, left without
        // one, takes the header section's colours as its defaults.
        {"grid first",
         kGridBeforeHeaderStyle,
         {RGB(50, 0, 0), RGB(51, 0, 0), RGB(52, 0, 0)},
         {RGB(50, 0, 0), RGB(51, 0, 0), RGB(52, 0, 0)}},
        {"header first",
         kHeaderBeforeGridStyle,
         {RGB(60, 0, 0), RGB(61, 0, 0), RGB(62, 0, 0)},
         {RGB(50, 0, 0), RGB(51, 0, 0), RGB(52, 0, 0)}},
    };
    for (const SectionOrderCase& c : cases) {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(c.description)) << c.what;
        const CQelPVisualManager2007::HeaderColors& header = look.m_Header[0];
        EXPECT_EQ(c.header[0], header.clrStart) << c.what;
        EXPECT_EQ(c.header[1], header.clrFinish) << c.what;
        EXPECT_EQ(c.header[2], header.clrBorder) << c.what;
        const CQelPVisualManager2007::HeaderColors& grid = look.m_GridHeader[0];
        EXPECT_EQ(c.gridHeader[0], grid.clrStart) << c.what;
        EXPECT_EQ(c.gridHeader[1], grid.clrFinish) << c.what;
        EXPECT_EQ(c.gridHeader[2], grid.clrBorder) << c.what;
    }
}

}  // namespace section_order_2007
