#include "stages/sheet_layout.h"

#include <cstring>

namespace {

// {set, sequence, frames, x, y, w, h, columns, stepX, stepY}

constexpr CellRun kJiki[] = {
    // The ship, then the five tail links from the ship to the tip, the gun hand, the claw
    // and the arm.
    {kFriendSeqs, 0, 1, 128, 0, 64, 128, 0, 0, 0},
    {kFriendSeqs, 1, 1, 96, 128, 128, 64, 0, 0, 0},
    {kFriendSeqs, 2, 1, 128, 192, 64, 64, 0, 0, 0},
    {kFriendSeqs, 3, 1, 128, 256, 64, 32, 0, 0, 0},
    {kFriendSeqs, 4, 1, 128, 288, 64, 32, 0, 0, 0},
    {kFriendSeqs, 5, 1, 96, 320, 128, 96, 0, 0, 0},
    {kFriendSeqs, 6, 1, 0, 0, 64, 160, 0, 0, 0},
    {kFriendSeqs, 7, 1, 0, 160, 96, 96, 0, 0, 0},
    {kFriendSeqs, 8, 1, 0, 256, 96, 96, 0, 0, 0},
};

constexpr CellRun kOption[] = {
    {kFriendSeqs, 24, 4, 0, 0, 32, 32, 0, 0, 0},
};

constexpr CellRun kItem[] = {
    {kItemSeqs, 0, 16, 0, 0, 64, 64, 8, 0, 0},    // power-up
    {kItemSeqs, 1, 16, 0, 128, 64, 64, 8, 0, 0},  // large meat
    {kItemSeqs, 2, 16, 0, 256, 32, 32, 0, 0, 0},  // small meat, also the HUD's meat icon
};

constexpr CellRun kBonus[] = {
    // Skulls for bonus levels 0..7.
    {kItemSeqs, 8, 8, 0, 0, 64, 64, 0, 0, 0},
    {kItemSeqs, 9, 8, 0, 64, 64, 64, 0, 0, 0},
    {kItemSeqs, 10, 8, 0, 128, 64, 64, 0, 0, 0},
    {kItemSeqs, 11, 8, 0, 192, 64, 64, 0, 0, 0},
    {kItemSeqs, 12, 8, 0, 256, 64, 64, 0, 0, 0},
    {kItemSeqs, 13, 8, 0, 320, 64, 64, 0, 0, 0},
    {kItemSeqs, 14, 8, 0, 384, 64, 64, 0, 0, 0},
    {kItemSeqs, 15, 8, 0, 448, 64, 64, 0, 0, 0},
};

constexpr CellRun kTekiCommon[] = {
    {kEnemySeqs, 0, 1, 0, 0, 1, 1, 0, 0, 0},        // an empty image for invisible objects
    {kEnemySeqs, 32, 4, 64, 0, 64, 32, 0, 0, 0},    // homing missile, nose to the right
    {kEnemySeqs, 10, 4, 0, 64, 64, 64, 0, 0, 0},    // platform gun
    {kEnemySeqs, 11, 4, 256, 64, 64, 64, 0, 0, 0},  // platform snake
    {kEnemySeqs, 12, 4, 0, 128, 64, 64, 0, 0, 0},   // hovering platform gunner
    {kEnemySeqs, 13, 8, 0, 192, 64, 64, 0, 0, 0},   // ground target / beam gun; 4..7 wrecks
    {kEnemySeqs, 14, 2, 0, 256, 96, 96, 0, 0, 0},   // side guns of the lifting gunship
    {kEnemySeqs, 15, 2, 0, 352, 192, 192, 0, 0, 0}, // the lifting gunship, nose down
};

constexpr CellRun kMesSys[] = {
    {kMessageSeqs, 0, 1, 0, 64, 192, 64, 0, 0, 0},
    {kMessageSeqs, 1, 1, 0, 128, 192, 64, 0, 0, 0},
    {kMessageSeqs, 2, 1, 0, 192, 192, 64, 0, 0, 0},
    {kMessageSeqs, 3, 1, 0, 256, 192, 64, 0, 0, 0},
    {kMessageSeqs, 4, 1, 0, 320, 192, 64, 0, 0, 0},
    {kMessageSeqs, 5, 1, 192, 64, 64, 64, 0, 0, 0},
    {kMessageSeqs, 6, 1, 192, 128, 64, 64, 0, 0, 0},
    {kMessageSeqs, 7, 1, 192, 192, 64, 64, 0, 0, 0},
    {kMessageSeqs, 8, 4, 0, 384, 128, 64, 0, 0, 0},
    {kMessageSeqs, 9, 1, 0, 448, 384, 64, 0, 0, 0},
    {kMessageSeqs, 10, 1, 0, 0, 256, 64, 0, 0, 0},
    {kMessageSeqs, 11, 1, 256, 0, 128, 64, 0, 0, 0},
    {kMessageSeqs, 12, 2, 256, 128, 128, 128, 0, 0, 0},
    {kMessageSeqs, 13, 1, 192, 320, 64, 64, 0, 0, 0},
    // The sliding plates of the special-attack announcement; no stage sheet provides them.
    {kMessageSeqs, 70, 2, 256, 256, 256, 64, 1, 0, 0},
};

constexpr CellRun kTama01[] = {
    {kShotSeqs, 0, 8, 0, 0, 32, 32, 0, 0, 0},
    {kShotSeqs, 1, 8, 0, 32, 32, 32, 0, 0, 0},
    {kShotSeqs, 2, 8, 0, 64, 32, 32, 0, 0, 0},
    {kShotSeqs, 3, 8, 0, 96, 32, 32, 0, 0, 0},
    {kShotSeqs, 4, 8, 0, 128, 32, 32, 0, 0, 0},
    {kShotSeqs, 5, 8, 0, 160, 32, 32, 0, 0, 0},
    {kShotSeqs, 6, 8, 0, 192, 32, 32, 0, 0, 0},
    {kShotSeqs, 7, 8, 0, 224, 32, 32, 0, 0, 0},
    {kShotSeqs, 8, 8, 0, 320, 64, 64, 0, 0, 0},
    {kShotSeqs, 9, 8, 0, 384, 64, 64, 0, 0, 0},
    {kShotSeqs, 10, 8, 0, 448, 64, 64, 0, 0, 0},
};

constexpr CellRun kTama02[] = {
    {kBulletSeqs, 0, 16, 0, 0, 32, 32, 0, 0, 0},
    {kBulletSeqs, 1, 16, 0, 32, 32, 32, 0, 0, 0},
    {kBulletSeqs, 2, 16, 0, 64, 32, 32, 0, 0, 0},
    {kBulletSeqs, 3, 16, 0, 96, 32, 32, 0, 0, 0},
    {kBulletSeqs, 4, 16, 0, 128, 32, 32, 0, 0, 0},
    {kBulletSeqs, 5, 16, 0, 160, 32, 32, 0, 0, 0},
    {kBulletSeqs, 6, 16, 0, 192, 32, 32, 0, 0, 0},
    {kBulletSeqs, 7, 16, 0, 224, 32, 32, 0, 0, 0},
    {kBulletSeqs, 8, 8, 0, 256, 64, 64, 0, 0, 0},   // beam
    {kBulletSeqs, 14, 8, 0, 896, 64, 64, 0, 0, 0},  // beam and whip vanishing
    {kBulletSeqs, 15, 16, 0, 992, 32, 32, 0, 0, 0}, // bullet vanishing
    // The bullets and trails of the chained and steering types. The stage bullet sheets of
    // stages 0 and 1 recut 64..67 and the particles 64 and 65 after this; the extra stages
    // load none, and their enemies still use particle sequence 64, so every one of them
    // starts out holding an image here instead of a released handle.
    {kBulletSeqs, 64, 8, 0, 320, 64, 64, 0, 0, 0},  // missile / lightning spore
    {kBulletSeqs, 65, 8, 0, 384, 64, 64, 0, 0, 0},  // tentacle link
    {kBulletSeqs, 66, 8, 0, 448, 64, 64, 0, 0, 0},  // growing ball
    {kBulletSeqs, 67, 8, 0, 512, 64, 32, 0, 0, 0},  // falling laser dash
    {kBulletSeqs, 68, 8, 0, 544, 64, 32, 0, 0, 0},  // whip link
    {kBulletSeqs, 69, 8, 0, 576, 64, 64, 0, 0, 0},  // waving tentacle bead
    {kParticleSeqs, 64, 8, 0, 640, 32, 32, 0, 0, 0},    // bullet trail spark
    {kParticleSeqs, 68, 1, 256, 640, 32, 32, 0, 0, 0},  // whip spark
    {kParticleSeqs, 69, 1, 288, 640, 32, 32, 0, 0, 0},  // flier trail streak
    {kParticleSeqs, 70, 8, 0, 672, 32, 32, 0, 0, 0},    // wing exhaust swirl
    {kParticleSeqs, 65, 8, 0, 704, 64, 64, 0, 0, 0},    // missile smoke glow
};

constexpr CellRun kBakuhatu[] = {
    {kParticleSeqs, 0, 8, 0, 0, 64, 64, 0, 0, 0},
    {kParticleSeqs, 1, 16, 0, 128, 64, 64, 8, 0, 0},
    {kParticleSeqs, 2, 6, 256, 832, 32, 32, 0, 0, 0},
    {kParticleSeqs, 3, 6, 0, 864, 32, 32, 0, 0, 0},
    {kParticleSeqs, 4, 6, 256, 112, 16, 16, 0, 0, 0},
    {kParticleSeqs, 5, 6, 192, 864, 32, 32, 0, 0, 0},
    {kParticleSeqs, 6, 8, 0, 768, 32, 32, 0, 0, 0},
    {kParticleSeqs, 7, 4, 256, 96, 16, 16, 0, 0, 0},
    {kParticleSeqs, 8, 4, 320, 96, 16, 16, 0, 0, 0},
    {kParticleSeqs, 9, 6, 352, 112, 16, 16, 0, 0, 0},
    {kParticleSeqs, 10, 8, 256, 768, 32, 32, 0, 0, 0},
    {kParticleSeqs, 11, 8, 0, 800, 32, 32, 0, 0, 0},
    {kParticleSeqs, 12, 1, 0, 64, 64, 64, 0, 0, 0},
    {kParticleSeqs, 13, 8, 0, 256, 128, 128, 4, 0, 0},
    {kParticleSeqs, 14, 1, 64, 64, 64, 64, 0, 0, 0},
    {kParticleSeqs, 15, 1, 128, 64, 64, 64, 0, 0, 0},
    {kParticleSeqs, 16, 8, 0, 512, 64, 64, 0, 0, 0},
    {kParticleSeqs, 17, 8, 0, 576, 64, 64, 0, 0, 0},
    {kParticleSeqs, 18, 8, 0, 640, 64, 64, 0, 0, 0},
    {kParticleSeqs, 19, 8, 0, 704, 64, 64, 0, 0, 0},
    {kParticleSeqs, 20, 8, 256, 800, 32, 32, 0, 0, 0},
    {kParticleSeqs, 21, 8, 0, 832, 32, 32, 0, 0, 0},
    {kParticleSeqs, 22, 1, 0, 960, 512, 64, 0, 0, 0},
    {kParticleSeqs, 23, 1, 0, 1024, 256, 256, 0, 0, 0},
    {kParticleSeqs, 24, 1, 256, 1024, 256, 256, 0, 0, 0},
    {kParticleSeqs, 25, 1, 384, 864, 96, 32, 0, 0, 0},
    {kParticleSeqs, 26, 1, 448, 96, 16, 16, 0, 0, 0},
    {kParticleSeqs, 27, 1, 464, 96, 16, 16, 0, 0, 0},
    {kParticleSeqs, 28, 4, 256, 64, 64, 32, 0, 0, 0},
    {kParticleSeqs, 29, 4, 384, 96, 16, 16, 0, 0, 0},
    {kParticleSeqs, 30, 1, 0, 928, 96, 32, 0, 0, 0},
    {kParticleSeqs, 31, 16, 0, 896, 32, 32, 0, 0, 0},
    {kParticleSeqs, 32, 1, 192, 64, 64, 64, 0, 0, 0},
    {kParticleSeqs, 127, 1, 480, 96, 1, 1, 0, 0, 0},  // empty: the beam anchor is invisible
};

constexpr CellRun kBaria[] = {
    {kFriendSeqs, 16, 8, 0, 0, 128, 128, 4, 0, 0},    // shield bubble
    {kFriendSeqs, 17, 8, 0, 256, 128, 128, 4, 0, 0},  // barrier after a miss
};

constexpr CellRun kGeji[] = {
    {kHudSeqs, 0, 8, 0, 0, 6, 10, 0, 7, 0},       // power pips
    {kHudSeqs, 1, 1, 0, 16, 59, 16, 0, 0, 0},     // power gauge frame
    {kHudSeqs, 2, 8, 0, 64, 32, 32, 0, 0, 0},     // ship stock icons
    {kHudSeqs, 3, 2, 0, 96, 128, 32, 1, 0, 0},    // shield labels
    {kHudSeqs, 4, 11, 0, 160, 16, 32, 0, 0, 0},   // shield digits
    {kHudSeqs, 5, 11, 0, 192, 16, 32, 0, 0, 0},   // spare digits
};

template <int N>
constexpr int Count(const CellRun (&)[N]) {
  return N;
}

constexpr PictureCell kMenuTitleCells[] = {
    {"base 0", {0, 0, 256, 64}},     {"base 1", {0, 64, 256, 64}},
    {"base 2", {0, 128, 256, 64}},   {"base 3", {0, 192, 256, 64}},
    {"base 4", {0, 256, 256, 64}},   {"base 5", {0, 320, 256, 64}},
    {"base 6", {0, 384, 256, 64}},   {"glow 0", {256, 0, 256, 64}},
    {"glow 1", {256, 64, 256, 64}},  {"glow 2", {256, 128, 256, 64}},
    {"glow 3", {256, 192, 256, 64}}, {"glow 4", {256, 256, 256, 64}},
    {"glow 5", {256, 320, 256, 64}}, {"glow 6", {256, 384, 256, 64}},
    {"logo base", {0, 512, 320, 128}}, {"logo glow", {0, 640, 320, 128}},
    // The items the cursor is not on, at the half size the title shows them, filtered down
    // from the full cells (in the room the cells above leave free).
    {"half base 0", {320, 512, 128, 32}}, {"half base 1", {320, 544, 128, 32}},
    {"half base 2", {320, 576, 128, 32}}, {"half base 3", {320, 608, 128, 32}},
    {"half base 4", {320, 640, 128, 32}}, {"half base 5", {320, 672, 128, 32}},
    {"half base 6", {320, 704, 128, 32}}, {"half glow 0", {0, 448, 128, 32}},
    {"half glow 1", {128, 448, 128, 32}}, {"half glow 2", {256, 448, 128, 32}},
    {"half glow 3", {384, 448, 128, 32}}, {"half glow 4", {0, 480, 128, 32}},
    {"half glow 5", {128, 480, 128, 32}}, {"half glow 6", {256, 480, 128, 32}},
};

constexpr PictureCell kStageNameCells[] = {
    {"stage", {0, 0, 128, 64}},       {"extra stage", {128, 0, 256, 64}},
    {"area", {0, 64, 128, 64}},       {"digit 0", {128, 64, 32, 64}},
    {"digit 1", {160, 64, 32, 64}},   {"digit 2", {192, 64, 32, 64}},
    {"digit 3", {224, 64, 32, 64}},   {"digit 4", {256, 64, 32, 64}},
    {"digit 5", {288, 64, 32, 64}},   {"digit 6", {320, 64, 32, 64}},
    {"digit 7", {352, 64, 32, 64}},   {"digit 8", {384, 64, 32, 64}},
    {"digit 9", {416, 64, 32, 64}},   {"name 0", {0, 128, 256, 64}},
    {"name 1", {0, 192, 256, 64}},
};

}  // namespace

const SheetLayout kCommonSheets[] = {
    {"data\\jiki.bmp", 1, 256, 416, kJiki, Count(kJiki)},
    {"data\\option.bmp", 4, 128, 32, kOption, Count(kOption)},
    {"data\\item.bmp", 2, 512, 288, kItem, Count(kItem)},
    {"data\\bonus.bmp", 3, 512, 512, kBonus, Count(kBonus)},
    {"data\\teki_stage_xx.bmp", 5, 512, 544, kTekiCommon, Count(kTekiCommon)},
    {"data\\mes_sys.bmp", 6, 512, 512, kMesSys, Count(kMesSys)},
    {"data\\tama_01.bmp", 12, 512, 512, kTama01, Count(kTama01)},
    {"data\\tama_02.bmp", 13, 512, 1024, kTama02, Count(kTama02)},
    {"data\\bakuhatu.bmp", 15, 512, 1280, kBakuhatu, Count(kBakuhatu)},
    {"data\\baria.bmp", 16, 512, 512, kBaria, Count(kBaria)},
    {"data\\geji.bmp", 17, 256, 224, kGeji, Count(kGeji)},
};
const int kCommonSheetCount = sizeof kCommonSheets / sizeof kCommonSheets[0];

const PictureLayout kMenuPictures[] = {
    {"data\\menu_title.bmp", 512, 768, kMenuTitleCells,
     sizeof kMenuTitleCells / sizeof kMenuTitleCells[0]},
    {"data\\stage_name.bmp", 512, 256, kStageNameCells,
     sizeof kStageNameCells / sizeof kStageNameCells[0]},
};
const int kMenuPictureCount = sizeof kMenuPictures / sizeof kMenuPictures[0];

CellRect FrameRect(const CellRun& run, int frame) {
  int columns = run.columns > 0 ? run.columns : run.frames;
  int stepX = run.stepX > 0 ? run.stepX : run.w;
  int stepY = run.stepY > 0 ? run.stepY : run.h;
  return CellRect{run.x + stepX * (frame % columns), run.y + stepY * (frame / columns), run.w,
                  run.h};
}

const SheetLayout* FindSheet(const char* path) {
  for (int i = 0; i < kCommonSheetCount; ++i)
    if (std::strcmp(kCommonSheets[i].path, path) == 0) return &kCommonSheets[i];
  return nullptr;
}

const CellRun* FindRun(int set, int sequence) {
  for (int i = 0; i < kCommonSheetCount; ++i)
    for (int r = 0; r < kCommonSheets[i].runCount; ++r) {
      const CellRun& run = kCommonSheets[i].runs[r];
      if (run.set == set && run.sequence == sequence) return &run;
    }
  return nullptr;
}

const char* SequenceSetName(int set) {
  static const char* const kNames[kSequenceSetCount] = {
      "friendSeqs",   "shotSeqs",    "itemSeqs", "bulletSeqs",
      "particleSeqs", "messageSeqs", "hudSeqs",  "enemySeqs"};
  return set >= 0 && set < kSequenceSetCount ? kNames[set] : "?";
}

int SequenceSetSize(int set) { return set == kEnemySeqs ? kEnemySeqCount : kSeqCount; }

int SequenceSetFrames(int set) { return set == kEnemySeqs ? kEnemySeqFrames : kSeqFrames; }

const PictureLayout* FindPicture(const char* path) {
  for (int i = 0; i < kMenuPictureCount; ++i)
    if (std::strcmp(kMenuPictures[i].path, path) == 0) return &kMenuPictures[i];
  return nullptr;
}
