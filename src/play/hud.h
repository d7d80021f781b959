// Everything of a play frame that is not a game object: the 160-pixel panel right of the
// field with score, ship stock, power, meat, the shield gauge and the stage's score columns;
// the video-memory and frame-rate block; and in debug mode the pool counts, the camera and
// the object dumps the number keys switch on.
#pragma once

// The most video memory seen in use during the current stage; stage set-up sets it to 0.
extern int vramMaxUsed;

// Draws into the back buffer after the objects (the last part of DrawFrame).
void DrawHud();

// The four gauge digits of a shield strength: seconds (two digits) and hundredths of the
// frames left at 60 per second, wt / 8 frames in all.
struct ShieldDigits {
  int d[4];
};
ShieldDigits ShieldGaugeDigits(int wt);
