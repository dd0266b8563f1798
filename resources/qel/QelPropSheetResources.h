// Resource ids of the library property sheet.
#pragma once

#define IDB_QELP_PROPSHEET_BACK_ARROWS     17112  // plain back arrows, four states, 25 x 25
#define IDB_QELP_PROPSHEET_BACK            17110  // header back button of the base look, 25 x 25
#define IDB_QELP_PROPSHEET_BACK_LARGE      17114  // the same, 32 x 32
#define IDB_QELP_PROPSHEET_BACK_FLAT       17284  // header back button of the flat looks, 25 x 25
#define IDB_QELP_PROPSHEET_BACK_FLAT_LARGE 17286  // the same, 32 x 32
