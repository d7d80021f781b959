// One stage, one iteration per frame: the loop's own keys (pause, give up, abort, debug,
// screenshot, fast-forward of a playback), the game step, the end of the stage, the picture.
// The game logic sees input only through the one word per frame ReadFrameInput makes: in
// live play that word is recorded into inputRecord, in playback it is read back from there,
// so a whole game is reproducible from its recorded bytes.
#pragma once

// The loop's own record; everything 0 when a stage starts.
struct StageControl {
  int paused;             // 0/1
  int pauseLatch;         // frames until Enter is accepted again
  int screenshotLatch;    // 1 until the screenshot button is released
  int fastForward;        // 0/1, playback only
  int fastForwardPhase;   // 0..63; the game is drawn only in phase 0
  int screenshotMessage;  // frames left to show the screenshot notice
};

// Runs the stage set up before it until something leaves an end code in gameState.
void RunStage();

// One iteration of RunStage (the keys, the game step unless paused, the end counts, the
// picture and EndFrame unless fast-forward skips them). For tests that watch a stage frame
// by frame.
void StageIteration(StageControl& control);

// The game step: the frame's input word, then every pool in its fixed order, then the
// camera. Draws nothing and reads no clock, so tests, benchmarks and tools can run it alone.
void StepGame();

// The stage's end counts that run every frame, paused or not: game over after 300 frames of
// gameOverTimer, stage clear 60 frames after stagePhase became 255.
void CountStageEnd();

// padState and fireRequest of this frame: the live word (recorded) or the recorded word.
void ReadFrameInput();

// cmx from the ship and the map width, the screen shake, the blink phase.
void UpdateCamera();

// Debug-mode keys; called only while debugMode is 1.
void DebugKeys();

// The play field as drawn so far in this frame, to "save\YYYYMMDDhhmmss.bmp".
void TakeScreenshot(StageControl& control);
// The game path of a screenshot taken at that moment.
struct LocalDateTime;
void ScreenshotPath(const LocalDateTime& when, char* out, int size);

// Where the live word comes from: the first pad (nullptr, the default) or a function of the
// game state. Tests and tools hand in scripted words or the autopilot; the game never does.
using LiveInputSource = int (*)();
void SetLiveInputSource(LiveInputSource source);
