// The backend of --headless runs: no window, no audio device, the same canvas. Time is
// virtual: the clock starts at 0 and moves exactly 17 ms with every presented frame and at no
// other moment, so a run with the same input draws the same pictures pixel for pixel and
// the frame driver's 17 ms wait never spins. Sleeping is therefore a no-op too.
#include "platform/kit_core.h"
#include "platform/kit_internal.h"

namespace {

bool Open(const kit::WindowRequest&) { return true; }
void Close() {}
void Present(const uint32_t*) {}
int Pump() { return 0; }
uint32_t PadWord() { return 0; }  // without a script nobody is at the controls
int KeyDown(int) { return 0; }
void ApplyWindow(const kit::WindowRequest&) {}
int Milliseconds() { return int((kit::FramesPresented() * 17) & 0x7FFFFFFF); }
void Sleep(int) {}

}  // namespace

namespace kit {

const Backend kHeadlessBackend = {Open, Close, Present, Pump, PadWord, KeyDown,
                                  ApplyWindow, Milliseconds, Sleep};

}  // namespace kit
