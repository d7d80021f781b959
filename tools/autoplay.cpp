// Flies one stage headless with the autopilot, from the stage's start or one of its areas,
// until the stage ends, and tells how it went: a line for every area reached, a line for
// every boss fight, and the result. For the tests and for us, to prove a stage can be
// cleared and to look at it. With --game it flies a whole game instead, through the game
// flow, stage after stage until the all-clear and the final result table.
//
// Usage: autoplay --stage ID [--area N] [--invulnerable] [--max-frames N]
//                 [--replay-out FILE] [--shot-at F,... --out DIR]
//        autoplay --game [--stage ID] [--invulnerable] [--max-frames N] [--shot-at F,...]
//                 [--out DIR]
//
//   --game           the whole game from the stage (default 0): after each stage its clear
//                    bonus is paid and the game moves on as the stage result does (without
//                    showing it); after the last one come the all-clear and the final result
//                    table, printed (and pictured as DIR/result.png with --out); frames count
//                    over the whole game
//   --invulnerable   a miss costs no life (it is still counted), so the flight reaches the
//                    end of the stage whatever hits it; nothing in the game can do this
//   --max-frames N   give up after N game frames (default 100000)
//   --replay-out F   the flight as a replay slot file the game's replay menu plays back
//                    (exact for flights without --invulnerable: the playback has no such help)
//   --shot-at F,...  the picture of these game frames as DIR/frame_NNNNNN.png
//
// Output, one line each:
//   area N at frame F
//   boss T from frame F: N frames (destroyed | gone)
//   clear at frame N, score S, misses M        (exit 0)
//   not cleared at frame N: REASON, score S, misses M   (exit 1)
// and with --game also
//   stage ID from frame F
//   stage ID cleared at frame F, score S
//   all clear at frame F
//   result row I: stage ID, score S, misses M   (one per stage of the order)
//   all clear at frame N, score S, misses M     (exit 0; else "not cleared ...", exit 1)
// A bad command line prints the usage and exits 2.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/ship.h"
#include "persist/player.h"
#include "persist/replays.h"
#include "platform/canvas.h"
#include "platform/kit.h"
#include "platform/png_file.h"
#include "platform/whole_file.h"
#include "play/autopilot.h"
#include "play/flight.h"
#include "play/game_flow.h"
#include "play/renderer.h"
#include "play/results.h"
#include "play/stage_loop.h"
#include "play/stage_state.h"
#include "shell/headless_start.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage_setup.h"

namespace {

struct Options {
  int stage = -1;
  int area = 1;
  bool invulnerable = false;
  bool game = false;
  long maxFrames = 100000;
  std::string replayOut;
  std::set<long> shotFrames;
  std::string outDir;
};

int Usage() {
  std::fprintf(stderr,
               "usage: autoplay --stage ID [--area N] [--invulnerable] [--max-frames N]\n"
               "                [--replay-out FILE] [--shot-at F,... --out DIR]\n"
               "       autoplay --game [--stage ID] [--invulnerable] [--max-frames N]\n"
               "                [--shot-at F,...] [--out DIR]\n");
  return 2;
}

bool ParseLong(const char* text, long lo, long hi, long* out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!*text || *end || v < lo || v > hi) return false;
  *out = v;
  return true;
}

bool ParseFrames(const char* text, std::set<long>* out) {
  std::string s = text;
  size_t start = 0;
  while (start <= s.size()) {
    const size_t comma = s.find(',', start);
    const std::string item = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    long f = 0;
    if (!ParseLong(item.c_str(), 1, 100000000, &f)) return false;
    out->insert(f);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

int Parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    long v = 0;
    if (a == "--stage" && hasValue && ParseLong(argv[++i], 0, 255, &v)) {
      o->stage = int(v);
    } else if (a == "--area" && hasValue && ParseLong(argv[++i], 1, 15, &v)) {
      o->area = int(v);
    } else if (a == "--invulnerable") {
      o->invulnerable = true;
    } else if (a == "--game") {
      o->game = true;
    } else if (a == "--max-frames" && hasValue && ParseLong(argv[++i], 1, 100000000, &v)) {
      o->maxFrames = v;
    } else if (a == "--replay-out" && hasValue) {
      o->replayOut = argv[++i];
    } else if (a == "--shot-at" && hasValue && ParseFrames(argv[++i], &o->shotFrames)) {
    } else if (a == "--out" && hasValue) {
      o->outDir = argv[++i];
    } else {
      return Usage();
    }
  }
  if (o->game && o->stage < 0) o->stage = 0;
  if (o->game && !o->replayOut.empty()) return Usage();
  if (o->stage < 0 || (!o->shotFrames.empty() && o->outDir.empty())) return Usage();
  return 0;
}



// Boss bodies, whose fights are reported.
constexpr int kBossTypes[] = {1020, 1040, 1054, 1070, 1080, 1090, 1100, 1110, 1111, 1130};

struct BossWatch {
  int type;
  long since;  // first frame seen, 0 while none is on
  bool dying;  // seen in its death sequence
};

void WatchBosses(BossWatch (&watch)[std::size(kBossTypes)], long frame) {
  for (BossWatch& w : watch) {
    bool present = false, dying = false;
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& e = enemyPool.slot[i];
      if (e.state != 0 && e.type == w.type) {
        present = true;
        dying = dying || e.state == 3;
      }
    }
    if (present && w.since == 0) {
      w.since = frame;
      w.dying = false;
    }
    if (present) w.dying = w.dying || dying;
    if (!present && w.since != 0) {
      std::printf("boss %d from frame %ld: %ld frames (%s)\n", w.type, w.since, frame - w.since,
                  w.dying ? "destroyed" : "gone");
      std::fflush(stdout);
      w.since = 0;
    }
  }
}

void SavePicture(const std::string& dir, long frame) {
  // The game clears the screen after every picture it shows; without that the additive
  // glows of the last picture taken would still be on it.
  ClearScreen();
  DrawFrame();
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  char name[64];
  std::snprintf(name, sizeof name, "/frame_%06ld.png", frame);
  if (!WritePngFile(dir + name, canvas::kScreenW, canvas::kScreenH, canvas::ScreenPixels(),
                    canvas::kScreenW))
    std::fprintf(stderr, "autoplay: cannot write %s%s\n", dir.c_str(), name);
}

// One frame of a flight with what the tool reports of it: the game step, a line when a new
// area is reached, the boss fights, and the picture when this frame is asked for.
void FlyReportedFrame(const Options& o, long frame, int* area,
                      BossWatch (&bosses)[std::size(kBossTypes)]) {
  FlyFrame();
  if (checkpointArea != *area && checkpointArea >= 1) {
    *area = checkpointArea;
    std::printf("area %d at frame %ld\n", *area, frame);
    std::fflush(stdout);
  }
  WatchBosses(bosses, frame);
  if (o.shotFrames.count(frame)) SavePicture(o.outDir, frame);
}

bool SaveReplay(const std::string& path) {
  ReplayFile header{};
  std::snprintf(header.name, sizeof header.name, "AUTOPLAY");
  header.score = score;
  header.spareValue = spareValue;
  header.rankingColumn = rankingColumn;
  header.invincibleTime = invincibleTime;
  header.reservedPlayValue = reservedPlayValue;
  header.startStageIndex = startStageIndex;
  header.startArea = startArea;
  LocalDateTime now{};
  GetLocalDateTime(&now);
  header.year = now.year;
  header.month = now.month;
  header.day = now.day;
  return WriteFileWhole(path, EncodeReplay(header, inputRecord));
}

// ---- the whole game ------------------------------------------------------------------------

// What the game flow's screens need to share while RunGame calls them (a tool's state, not
// the game's: nothing of it is replayed or hashed).
struct GameRun {
  const Options* options;
  long frame;
  BossWatch bosses[std::size(kBossTypes)];
  bool cleared;
  bool outOfFrames;
};
GameRun run;

void FlyStageOfGame() {
  std::printf("stage %d from frame %ld\n", stageId, run.frame + 1);
  int area = -1;
  while (gameState == kRunning) {
    if (run.frame >= run.options->maxFrames) {
      run.outOfFrames = true;
      gameState = kAbort;
      break;
    }
    run.frame += 1;
    FlyReportedFrame(*run.options, run.frame, &area, run.bosses);
  }
  std::fflush(stdout);
}

// The stage result without its screen: the same bonus, extra ships and move to the next stage.
void PassStageResult() {
  const int bonus = StageClearBonus();
  PayClearBonus(bonus);
  GrantExtraShips();
  std::printf("stage %d cleared at frame %ld, score %d\n", stageId, run.frame, score);
  AdvanceStage();
}

void NoteAllClear() {
  run.cleared = true;
  std::printf("all clear at frame %ld\n", run.frame);
}

// The final result table as the game draws it (without counting the game into the saved
// configuration, which a tool must not touch), printed row by row.
void PrintTotalResult() {
  for (int i = 0; i < 16 && stageSequence[i] != 99; ++i)
    std::printf("result row %d: stage %d, score %d, misses %d\n", i, stageSequence[i],
                stageStats[i][kStageScore], stageStats[i][kMissCount]);
  if (run.options->outDir.empty()) return;
  ClearScreen();
  DrawStageTable(stageStats);
  std::error_code ignored;
  std::filesystem::create_directories(run.options->outDir, ignored);
  const std::string path = run.options->outDir + "/result.png";
  if (!WritePngFile(path, canvas::kScreenW, canvas::kScreenH, canvas::ScreenPixels(),
                    canvas::kScreenW))
    std::fprintf(stderr, "autoplay: cannot write %s\n", path.c_str());
}

void Skip() {}
int Stop() { return 2; }

int FlyGame(const Options& o) {
  run.options = &o;
  for (size_t i = 0; i < std::size(kBossTypes); ++i) run.bosses[i] = {kBossTypes[i], 0, false};
  stageIndex = StageIndexOf(o.stage);
  stageId = o.stage;
  stageArea = o.area;
  replayMode = 0;
  keepShipAlive = o.invulnerable ? 1 : 0;
  EnableAutopilot(1);
  gameScreens.runStage = FlyStageOfGame;
  gameScreens.stageResult = PassStageResult;
  gameScreens.allClear = NoteAllClear;
  gameScreens.totalResult = PrintTotalResult;
  gameScreens.enterRanking = Skip;
  gameScreens.replaySave = Skip;
  gameScreens.offerContinue = Stop;
  RunGame();
  EnableAutopilot(0);
  keepShipAlive = 0;

  if (run.cleared) {
    std::printf("all clear at frame %ld, score %d, misses %d\n", run.frame, score, missTotal);
  } else {
    std::printf("not cleared at frame %ld: %s, score %d, misses %d\n", run.frame,
                run.outOfFrames ? "out of frames" : "game over", score, missTotal);
  }
  EndKit();
  return run.cleared ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const int bad = Parse(argc, argv, &o)) return bad;
  const int index = StageIndexOf(o.stage);
  if (index < 0) {
    std::fprintf(stderr, "autoplay: stage %d is not in the stage order\n", o.stage);
    return 2;
  }

  StartHeadless(ProgramFolderAboveExecutable());
  if (o.game) return FlyGame(o);
  // The flight starts where a game started from the stage select would: its recorded input
  // is a replay of it.
  StartFlight(o.stage, o.area, o.invulnerable ? 1 : 0);

  BossWatch bosses[std::size(kBossTypes)];
  for (size_t i = 0; i < std::size(kBossTypes); ++i) bosses[i] = {kBossTypes[i], 0, false};
  int area = -1;
  long frame = 0;
  const char* reason = "out of frames";
  while (frame < o.maxFrames) {
    frame += 1;
    FlyReportedFrame(o, frame, &area, bosses);
    if (gameState != kRunning) break;
  }
  if (gameState == kGameOver) reason = "game over";
  if (gameState == kAbort) reason = "aborted";

  if (!o.replayOut.empty()) {
    if (o.invulnerable)
      std::fprintf(stderr, "autoplay: the flight was invulnerable; its replay plays a game "
                           "without that help and parts where the ship was hit\n");
    if (!SaveReplay(o.replayOut)) {
      std::fprintf(stderr, "autoplay: cannot write %s\n", o.replayOut.c_str());
      return 2;
    }
  }

  const bool cleared = gameState == kStageCleared || gameState == kAllCleared;
  if (cleared)
    std::printf("clear at frame %ld, score %d, misses %d\n", frame, score, missTotal);
  else
    std::printf("not cleared at frame %ld: %s, score %d, misses %d\n", frame, reason, score,
                missTotal);
  EndKit();
  return cleared ? 0 : 1;
}
