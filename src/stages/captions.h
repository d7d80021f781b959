// Caution and boss-name screens: short animated overlays the stage script puts up before a
// boss enters (a caution panel of plates and flickering numbers, warning bands scrolling
// along the top and bottom, the boss's name assembled from scattered pieces, sliding
// plates). Each screen is a set of message particles of types 240..246; the particle update
// animates them, and the renderer's message drawing (drawKind 4) shows them by type.
#pragma once

constexpr int kFirstCaptionType = 240;
constexpr int kLastCaptionType = 246;

// Builds one screen: 0 the caution panel, 1 the warning bands, 2 the boss name (from
// message sequences 64 + 3 * nameIndex onward), 3 the announcement plates of a special
// attack. Any other kind does nothing. Parts that find no free slot are left out.
void StageCaption(int kind, int nameIndex);

// One frame of a message part of type 240..246 (called by the particle update).
void UpdateCaptionPart(int slot);
