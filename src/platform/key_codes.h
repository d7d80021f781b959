// The game names keys by their DirectInput codes (Esc = 1, Enter = 28, O = 24, up arrow =
// 0xC8, ...). SDL reports USB-style scan codes; this table is the bridge. Scan codes are
// plain ints here so that code outside the SDL backend can use the table too.
#pragma once

namespace keycodes {

// The DirectInput code of an SDL scan code, or 0 when the key has none.
int DikFromScancode(int sdlScancode);

// The SDL scan codes that report the DirectInput key dik (a few keys, like mute, have two).
// Writes up to maxOut codes and returns how many there are; 0 for an unknown code.
int ScancodesFromDik(int dik, int* out, int maxOut);

}  // namespace keycodes
