// Resource id of the calculator's key images: a strip of 36 images of
// 25 x 20 pixels (digits 0..9, commands 1..16, commands 50..59) with black
// glyphs, recoloured per key kind. The library does not ship it; without it
// the keys draw their texts.
#pragma once
#define IDB_QELP_CALCULATOR_KEYS 17140
