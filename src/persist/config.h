// The configuration: what the game remembers between runs apart from keys, names, rankings
// and replays. One record, kept whole in "save\config.dat": 128 integers (progress flags,
// then settings and statistics), the area flags of the stage select, then a check value
// over the 128 integers as decimal text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ConfigFile {
  // Results half: progress flags.
  int gaugeUnlocked;        // 2: the enemy gauge item is listed in the menu
  int scoreTableUnlocked;   // 2: the score table item is listed
  int screenshotUnlocked;   // 2: the screenshot item is listed
  int reserved12[2];
  int reserved20;           // 2 in a fresh file
  int reserved24;           // 2 in a fresh file
  int reserved28[57];
  // Data half: settings and statistics.
  int enemyGauge;           // enemy health gauge: 0 off, 1 on
  int scoreTable;           // score breakdown of the stage: 0 off, 1 on
  int screenshotMode;       // 0 off, 1 whole screen 640x480, 2 game screen 400x480
  int reserved268;          // reset together with the settings
  int strengthenPoints;
  int bgmVolume;            // 0..255
  int seVolume;             // 0..255
  int playCount;            // finished games
  int playHours;            // whole hours of live play
  int playFrames;           // frames of live play within the current hour
  int reserved296[54];
  // areaReached[stage id][area] = 1: that area (1..15) may be chosen on the stage select.
  int areaReached[32][16];
};
static_assert(sizeof(ConfigFile) == 2560, "the file's layout, byte for byte");

constexpr int kConfigCoveredInts = 128;  // the check value covers the two halves
constexpr int kConfigFileSize = 2560;    // before the check value's text

extern ConfigFile configFile;
// The fields the rest of the game reads and writes, by their own names.
extern int& bgmVolume;
extern int& seVolume;
extern int& strengthenPoints;
extern int& playCount;
extern int& enemyGauge;
extern int& scoreTable;
extern int& screenshotMode;
extern int (&areaReached)[32][16];
extern int& playFrames;  // frames of live play within the current hour
extern int& playHours;   // whole hours of live play

// Start-up: reads the file; a missing or damaged one is reported on screen and replaced
// with fresh values. Either way the file exists afterwards (when it can be written).
void LoadConfig();
// Writes the whole file; silently nothing when it cannot be written.
void SaveConfig();
// The whole record to the values of a fresh file.
void ResetConfigData();
// The settings only: volumes 96 and 128, the three display options and reserved268 to 0.
void ConfigDefaults();

// The check value over the 128 covered integers: a running sum kept as its remainder by
// 65536 (the remainder takes the sum's sign).
int ConfigCheckValue(const ConfigFile& config);
// The file's bytes: the record little-endian, then the check value as decimal text.
std::vector<uint8_t> EncodeConfig(const ConfigFile& config);
// Reads file bytes into *config. 0 when whole and the stored check value matches, -1
// otherwise; *computed and *stored (when given) get the two values (stored 0 when the file
// is too short to hold one).
int DecodeConfig(const std::vector<uint8_t>& bytes, ConfigFile* config, int* computed,
                 int* stored);

// The help line of the menus: the kit's own font, lines of at most 44 bytes as the game
// counts them (a full-width character is two), "#r" ends a line, at (64, 384 + 16 * line).
void DrawHelpText(const char* utf8);
// The lines DrawHelpText would draw, for the menus and their tests.
std::vector<std::string> SplitHelpText(const char* utf8);

// The configuration menu of the title. Writes the file when it closes. Returns 0.
int ConfigMenu();
