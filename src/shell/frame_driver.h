// The end of every frame of every screen: present, clear, measure the frame rate, test the
// two global exits (Esc, a closed window) and hold the pace of 17 ms per frame.
#pragma once

struct FrameClock {
  int lastFrameTime;   // when the previous frame's wait ended
  int fpsWindowStart;  // when the current one-second window began
  int fpsFrames;       // frames counted in the current window
  int fps;             // frames of the last completed window (shown by the HUD)
};

extern FrameClock frameClock;

void EndFrame();
