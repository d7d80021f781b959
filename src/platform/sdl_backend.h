// Inside the kit: what the SDL side shares between the game window and the message boxes.
#pragma once

namespace kit {

// Starts SDL's video side the first time it is needed and keeps it up for the rest of the
// run: on X11, starting it again after a stop fails now and then ("x11 not available") and
// SDL then falls back to its invisible offscreen driver. The message box before InitKit and
// the game window after it therefore share one start. False when there is no video at all.
bool StartSdlVideo();

// Whether the running SDL video driver shows anything to a person. Without a display SDL
// falls back to its offscreen driver, where a window opens fine but nobody can see it, let
// alone answer a question in it. Asking for such a driver on purpose (SDL_VIDEODRIVER)
// counts as visible: whoever did that knows what they are doing.
bool SdlVideoIsVisible();

}  // namespace kit
