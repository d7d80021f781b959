#include "persist/config.h"

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "persist/save_path.h"
#include "platform/kit.h"
#include "platform/whole_file.h"
#include "shell/bitmap_text.h"
#include "shell/frame_driver.h"

ConfigFile configFile;
int& bgmVolume = configFile.bgmVolume;
int& seVolume = configFile.seVolume;
int& strengthenPoints = configFile.strengthenPoints;
int& playCount = configFile.playCount;
int& playFrames = configFile.playFrames;
int& playHours = configFile.playHours;
int& enemyGauge = configFile.enemyGauge;
int& scoreTable = configFile.scoreTable;
int& screenshotMode = configFile.screenshotMode;
int (&areaReached)[32][16] = configFile.areaReached;

static_assert(offsetof(ConfigFile, reserved20) == 20 && offsetof(ConfigFile, reserved24) == 24);
static_assert(offsetof(ConfigFile, enemyGauge) == 256 && offsetof(ConfigFile, reserved268) == 268);
static_assert(offsetof(ConfigFile, bgmVolume) == 276 && offsetof(ConfigFile, seVolume) == 280);
static_assert(offsetof(ConfigFile, playFrames) == 292 && offsetof(ConfigFile, areaReached) == 512);

namespace {

constexpr const char* kConfigFileName = "config.dat";
constexpr int kFileInts = kConfigFileSize / 4;

// The record as the file's integers, in file order (the record has no padding).
void ToInts(const ConfigFile& config, int (&ints)[kFileInts]) {
  std::memcpy(ints, &config, sizeof config);
}

// Some frames of status text in font 1, one line per entry, drawn at x 16.
void ShowLines(int frames, const char* first, const char* second) {
  for (int i = 0; i < frames; ++i) {
    DrawText(1, 16, 16, first);
    DrawText(1, 16, 32, second);
    EndFrame();
  }
}

}  // namespace

int ConfigCheckValue(const ConfigFile& config) {
  int ints[kFileInts];
  ToInts(config, ints);
  // Summed wide: the remainder is the same as the game's 32-bit running sum wherever that
  // cannot overflow, and defined where it could.
  long long sum = 0;
  for (int i = 0; i < kConfigCoveredInts; ++i) sum = (sum + ints[i]) % 65536;
  return int(sum);
}

std::vector<uint8_t> EncodeConfig(const ConfigFile& config) {
  int ints[kFileInts];
  ToInts(config, ints);
  std::vector<uint8_t> bytes;
  bytes.reserve(kConfigFileSize + 12);
  for (int v : ints)
    for (int b = 0; b < 4; ++b) bytes.push_back(uint8_t(unsigned(v) >> (8 * b)));
  char text[16];
  int n = std::snprintf(text, sizeof text, "%d", ConfigCheckValue(config));
  bytes.insert(bytes.end(), text, text + n);
  return bytes;
}

int DecodeConfig(const std::vector<uint8_t>& bytes, ConfigFile* config, int* computed,
                 int* stored) {
  int ints[kFileInts] = {};
  const size_t have = bytes.size() < size_t(kConfigFileSize) ? bytes.size() : kConfigFileSize;
  for (size_t i = 0; i + 4 <= have; i += 4)
    ints[i / 4] = int(unsigned(bytes[i]) | unsigned(bytes[i + 1]) << 8 |
                      unsigned(bytes[i + 2]) << 16 | unsigned(bytes[i + 3]) << 24);
  std::memcpy(config, ints, sizeof *config);
  const int check = ConfigCheckValue(*config);
  if (computed) *computed = check;
  if (stored) *stored = 0;
  if (bytes.size() <= size_t(kConfigFileSize)) return -1;

  // The check value: decimal text after any white space, as a formatted read takes it.
  size_t p = kConfigFileSize;
  while (p < bytes.size() && std::isspace(bytes[p])) ++p;
  bool negative = false;
  if (p < bytes.size() && (bytes[p] == '-' || bytes[p] == '+')) negative = bytes[p++] == '-';
  long long value = 0;
  int digits = 0;
  while (p < bytes.size() && bytes[p] >= '0' && bytes[p] <= '9') {
    // A number beyond any int cannot be a check value; it only has to stay wrong.
    if (value < 100000000000LL) value = value * 10 + (bytes[p] - '0');
    ++p, ++digits;
  }
  if (digits == 0) return -1;
  if (negative) value = -value;
  if (value < -2147483647LL - 1 || value > 2147483647LL) return -1;
  if (stored) *stored = int(value);
  return int(value) == check ? 0 : -1;
}

void ResetConfigData() {
  std::memset(&configFile, 0, sizeof configFile);
  configFile.reserved20 = 2;
  configFile.reserved24 = 2;
  configFile.bgmVolume = 128;
  configFile.seVolume = 96;
  configFile.areaReached[0][1] = 1;
}

void ConfigDefaults() {
  configFile.seVolume = 96;
  configFile.bgmVolume = 128;
  configFile.screenshotMode = 0;
  configFile.enemyGauge = 0;
  configFile.scoreTable = 0;
  configFile.reserved268 = 0;
}

void SaveConfig() {
  std::string path = SaveFolderPath(kConfigFileName);
  if (path.empty()) return;
  WriteFileWhole(path, EncodeConfig(configFile));
}

void LoadConfig() {
  std::string path = SaveReadPath(kConfigFileName);
  FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!f) {
    // "CONFIGﾌｧｲﾙｶﾞｱﾘﾏｾﾝ" / "ｼﾝｷｻｸｾｲｼﾏｽ": no configuration file, making a new one.
    ShowLines(240, "CONFIG\xCC\xA7\xB2\xD9\xB6\xDE\xB1\xD8\xCF\xBE\xDD",
              "\xBC\xDD\xB7\xBB\xB8\xBE\xB2\xBC\xCF\xBD");
    ResetConfigData();
    SaveConfig();
    return;
  }
  // The file is small; a little more than its size is enough to see its check value (and
  // anything much longer is not a configuration file anyway).
  std::vector<uint8_t> bytes(kConfigFileSize + 64);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);

  int computed = 0, stored = 0;
  if (DecodeConfig(bytes, &configFile, &computed, &stored) == 0) {
  } else {
    for (int i = 0; i < 240; ++i) {
      // "CONFIGﾃﾞｰﾀｶﾞｺﾜﾚﾃｲﾏｽ" / "ｼｮｷｶｼﾏｽ": configuration data damaged, initialising.
      DrawText(1, 16, 16, "CONFIG\xC3\xDE\xB0\xC0\xB6\xDE\xBA\xDC\xDA\xC3\xB2\xCF\xBD");
      DrawText(1, 16, 32, "\xBC\xAE\xB7\xB6\xBC\xCF\xBD");
      DrawNumber(computed, 16, 48, 8, 1);
      DrawNumber(stored, 16, 64, 8, 1);
      EndFrame();
    }
    ResetConfigData();
    SaveConfig();
  }
  for (int i = 0; i < 30; ++i) {
    DrawText(1, 16, 32, "CONFIG DATA \xD6\xD0\xBA\xD0\xB6\xDD\xD8\xAE\xB3");  // ﾖﾐｺﾐｶﾝﾘｮｳ: loaded
    EndFrame();
  }
}
