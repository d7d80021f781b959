// The program: start-up, the splash and the endless title-and-game loop.
#pragma once

// Returns -1 only when the kit cannot start; otherwise it ends the process itself.
int ProgramMain();

// The whole of "data\waku.bmp" and its left 160 x 480 pixels, the HUD's side panel.
extern int frameImages[2];
void LoadFrameImages();

void ShowSplash();
