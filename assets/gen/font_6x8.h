// The hand-drawn 6 x 8 pixel font (font 3): the HUD, the debug read-outs and the result
// tables are set in it, so every glyph is drawn pixel by pixel for legibility at 1:1.
#pragma once

// Rows of the glyph for a single-byte code (ASCII 0x20..0x7E, half-width katakana
// 0xA1..0xDF): 8 entries, top row first, each nullptr (a blank row) or a string of 5
// characters, '#' for ink, anything else blank; the sixth column of the cell stays empty as
// letter spacing. nullptr for codes without a glyph.
const char* const* SmallFontGlyph(int code);
