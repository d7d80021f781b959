#include "shell/program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "persist/config.h"
#include "persist/keys.h"
#include "persist/player.h"
#include "persist/replays.h"
#include "persist/title.h"
#include "platform/kit.h"
#include "play/debug_state.h"
#include "play/game_flow.h"
#include "play/stage_select.h"
#include "play/stage_state.h"
#include "play/test_range.h"
#include "shell/bitmap_text.h"
#include "shell/file_error.h"
#include "shell/frame_driver.h"
#include "shell/sound.h"
#include "version.h"

int frameImages[2];

namespace {

[[noreturn]] void QuietExit() {
  EndKit();
  std::exit(0);
}

int LoadRequiredImage(const char* path) {
  int image = LoadImageFile(path);
  if (image == -1) FatalFileError(path);
  return image;
}

// One turn of the main loop: the title, then a new game from the stage select or the
// playback of a replay, then back to the title.
void RunTitleAndGame() {
  const int choice = TitleScreen();
  if (choice == 1) {
    replayMode = 0;
    rankingColumn = 0;
    credits = creditsNext;
    stageIndex = 0;
    stageArea = 1;
    SelectStage();
    // Only reachable in debug mode: the test range is a place to try things, not a game,
    // so it keeps out of the ranking and the replays.
    if (stageIndex == kTestRangeStageIndex) {
      RunTestRange();
      return;
    }
  } else if (choice == 2) {
    if (ReplayLoadMenu() == 0) return;
    replayMode = 1;
    credits = 0;
  } else {
    return;
  }
  // The index comes from the stage select or a replay file; one past the stage order would
  // be read from beyond its table.
  if (stageIndex < 0 || stageIndex >= int(sizeof stageSequence / sizeof stageSequence[0])) return;
  stageId = stageSequence[stageIndex];
  RunGame();
}

// A replay named on the command line plays once, before the first title; a file that is not
// a replay gets the read-failure message, as a bad slot does in the replay menu.
void PlayReplayFromCommandLine(const char* path) {
  if (LoadReplayFile(path) != 0) {
    ClearScreen();
    ShowFileFailure();
    return;
  }
  replayMode = 1;
  credits = 0;
  RunGame();
}

}  // namespace

void LoadFrameImages() {
  frameImages[0] = LoadRequiredImage("data\\waku.bmp");
  frameImages[1] = DeriveSubImage(0, 0, 160, 480, frameImages[0]);
}

void ShowSplash() {
  // Data of another version would draw the wrong pictures or worse: leave without a word.
  char line[32] = {};
  int file = OpenDataFile("data\\kestrune_02.dat");
  if (file == -1) QuietExit();
  if (ReadDataLine(line, sizeof line, file) == -1) line[0] = '\0';
  CloseDataFile(file);
  if (std::strcmp(line, kDataVersion) != 0) QuietExit();

  int total = 0, free = 0;
  GetVideoMemory(&total, &free);
  char vram[64];
  std::snprintf(vram, sizeof vram, "VRAM: %10d Kbytes", free / 1000);

  int back = LoadRequiredImage("data\\splash_back.bmp");
  int sita = LoadRequiredImage("data\\splash_sita.bmp");
  int trk = LoadRequiredImage("data\\splash_trk.bmp");

  for (int i = 0; i < 60; ++i) EndFrame();
  int y = 336;
  for (int i = 0; i < 120; ++i) {
    DrawImageRotated(320, 240, 2.0, 0.0, back, 1, 0);
    DrawImageRotated(320, y, 2.0, 0.0, trk, 1, 0);
    DrawImageRotated(320, 368, 2.0, 0.0, sita, 1, 0);
    DrawSystemText(192, 272, vram, MakeColor(255, 255, 255), 0);
    if (y > 176) y -= 4;
    EndFrame();
  }
  DeleteImage(back);
  DeleteImage(sita);
  DeleteImage(trk);
}

int ProgramMain() {
  int fullScreen = FullScreenAnswerPreset();
  if (fullScreen < 0) {
    fullScreen = ShowMessageBox("フルスクリーンで起動しますか？", "Kestrune 2", kBoxYesNoQuestion);
  }
  SetWindowTitle("Kestrune 2 c79.1  T.R.K.");
  if (!fullScreen) {
    ChangeWindowMode(1);
    AllowWindowResize(1, 1);
    SetWindowScale(1.0, -1.0);
  }
  if (InitKit() == -1) return -1;
  SetScreenMode(640, 480, 16, 60);
  SetClipRect(0, 0, 640, 480);
  UseArchiveFiles(1);
  SetArchiveExtension("dat");
  SetSoundLoadMode(3);

  ShuffleRandomTable();
  InitMusicList();
  LoadSoundEffects();
  LoadFrameImages();

  ClearPlayState();

  LoadKeys();
  LoadFonts();
  LoadPlayerAndServer();
  LoadConfig();
  ApplyVolumes();
  BuildTrigTables();

  SetProjectionConstants();
  SetPoolCapacities();
  viewWidth = 384;
  debugMode = 0;
  for (int& v : debugViews) v = 0;
  debugKeyLatch = 0;

  ShowSplash();

  if (*ReplayFilePreset()) PlayReplayFromCommandLine(ReplayFilePreset());
  for (;;) RunTitleAndGame();
}
