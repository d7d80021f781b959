#include "shell/title_placeholder.h"

#include "persist/keys.h"
#include "platform/kit.h"
#include "play/test_range.h"
#include "shell/bitmap_text.h"
#include "shell/frame_driver.h"
#include "shell/program.h"

void TitlePlaceholder() {
  // SHOT must be seen released once before it starts the range, so a button still held at
  // the end of a stage does not send the player straight back in.
  int shotLatch = 1;
  for (int frame = 0;; ++frame) {
    const int pad = ReadPadState(1);
    if (!(pad & shotMask)) shotLatch = 0;
    if ((pad & shotMask) && shotLatch == 0) {
      RunTestRange();
      return;
    }
    DrawImageRect(480, 0, 0, 0, 160, 480, frameImages[1], 0, 0);
    DrawText(2, 140, 200, "KESTRUNE 2");
    if ((frame / 30) % 2 == 0) DrawText(0, 176, 260, "PRESS ESC TO QUIT");
    DrawText(0, 160, 290, "PRESS SHOT FOR THE TEST RANGE");
    DrawNumber(frameClock.fps, 560, 456, 2, 0);
    EndFrame();
  }
}
