#include "shell/frame_driver.h"

#include <cstdlib>

#include "platform/kit.h"

FrameClock frameClock;

namespace {

constexpr int kFrameMs = 17;

// Milliseconds from then to now on the 31-bit clock, correct across its wrap-around.
int Elapsed(int now, int then) { return int((unsigned(now) - unsigned(then)) & 0x7FFFFFFFu); }

void ExitProgram() {
  EndKit();
  std::exit(0);
}

}  // namespace

void EndFrame() {
  frameClock.fpsFrames += 1;
  int now = GetMilliseconds();
  int span = now - frameClock.fpsWindowStart;
  // More than a second (1001 ms or more) closes the window. After the clock wraps the
  // difference is large once and the window simply closes early.
  if (span > 1000 || span < -1000) {
    frameClock.fpsWindowStart = now;
    frameClock.fps = frameClock.fpsFrames;
    frameClock.fpsFrames = 0;
  }
  if (IsKeyDown(1)) ExitProgram();  // Esc
  if (PumpMessages() < 0) ExitProgram();
  FlipScreen();
  SetDrawTarget(kBackBuffer);
  ClearScreen();
  if (FramePacing()) {
    // Sleep through most of the frame and spin only the last millisecond, so a waiting game
    // holds the pace exactly without burning a core. Time spent drawing counts toward the
    // 17 ms; a late frame does not wait and nothing is made up later.
    for (;;) {
      int waited = Elapsed(GetMilliseconds(), frameClock.lastFrameTime);
      if (waited >= kFrameMs) break;
      if (waited < kFrameMs - 1) SleepMilliseconds(kFrameMs - 1 - waited);
    }
  }
  frameClock.lastFrameTime = GetMilliseconds();
}
