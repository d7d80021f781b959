// The generator's map step, run as the build runs it: text maps in a source folder of the
// test's own, FMF files out, read back by the game's loader.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/scratch_folder.h"
#include "play/stage_state.h"
#include "stages/tile_maps.h"

namespace {

struct GeneratorRun {
  int status;
  std::string output;
};

// Each test gets its own ScratchFolder: the maps go under its source/maps and the generator writes
// into the folder itself, so Output looks under its data folder.
class FmfCompilerTest : public ::testing::Test {
 protected:
  // The kit is configured headless before any test loads a map, and source/maps is emptied so a
  // run sees only the maps the test itself writes.
  void SetUp() override {
    DriverOptions headless;
    headless.headless = true;
    ConfigureKit(headless);
    std::filesystem::remove_all(Source() + "/maps");
  }
  // TearDown sets the default DriverOptions back, so later tests do not inherit the headless
  // setting.
  void TearDown() override { ConfigureKit(DriverOptions{}); }

  std::string Source() const { return folder.Path() + "/source"; }

  void WriteMap(const std::string& name, const std::string& text) {
    folder.Write("source/maps/" + name + ".txt", text);
  }

  // Runs the generator's maps step only, with single-quoted paths. The 2>&1 sends error messages
  // into the same pipe, so run.output holds both streams.
  GeneratorRun Generate() {
    std::string command = std::string("'") + K2_PROGRAM_DIR + "/tools/k2assetgen' --only maps --source '" +
                          Source() + "' --out '" + folder.Path() + "' 2>&1";
    // If popen fails, the status stays -1, which every test treats as a failed build.
    GeneratorRun run{-1, ""};
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    char buffer[512];
    // Reads until fread returns 0 and appends exactly n bytes each time, so a short final read
    // adds no stale buffer bytes.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) run.output.append(buffer, n);
    // pclose gives the shell's wait status. The tests only check whether it is zero.
    run.status = pclose(p);
    return run;
  }

  // A file that was never written opens as a failed stream and yields an empty vector, which is
  // what the stage-map test relies on.
  std::vector<uint8_t> Output(const std::string& name) {
    std::ifstream in(folder.Path() + "/data/" + name + ".fmf", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

  ScratchFolder folder;
};

// The text exercises comments, blank lines, named and numeric chips, the named layer body and the
// numbered layer 1, and irregular spacing in the third row. "." becomes 255, and the third layer
// is never given.
TEST_F(FmfCompilerTest, TextBecomesAnFmfFileTheLoaderReadsBack) {
  WriteMap("probe_map",
           "# a 5 x 3 probe\n"
           "size 5 3\n"
           "def X 0     # solid\n"
           "def walker 56\n"
           "\n"
           "layer body\n"
           "X . . . X\n"
           ". . 17 . .\n"
           "  X   X   .   .   . \n"
           "layer 1\n"
           ". . . . .\n"
           "# comment lines between rows are fine\n"
           ". . . walker .\n"
           "7 . . . .\n");
  GeneratorRun run = Generate();
  ASSERT_EQ(run.status, 0) << run.output;

  // The header holds 45, which is three layers of 5 × 3 chips, then the width and height as 32-bit
  // little-endian values. After it come the layers in order, each stored row by row.
  const std::vector<uint8_t> expected = {
      'F', 'M', 'F', '_', 45, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0, 64, 64, 3, 8,
      // body
      0, 255, 255, 255, 0, 255, 255, 17, 255, 255, 0, 0, 255, 255, 255,
      // objects
      255, 255, 255, 255, 255, 255, 255, 255, 56, 255, 7, 255, 255, 255, 255,
      // parameters: left out, so empty
      255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  EXPECT_EQ(Output("probe_map"), expected);

  // LoadTileMap is passed the same 5 and 3 as the size line and fills tileMaps[0].
  stageId = 0;
  ASSERT_EQ(LoadTileMap(5, 0, "data\\probe_map.fmf", 3, 0), 0);
  const TileMap& m = tileMaps[0];
  // Layer 1 holds two chips, 56 (walker) and 7, so two spawns are expected.
  ASSERT_EQ(m.spawnCount, 2);
  EXPECT_EQ(m.spawns[0].type, 100);  // chip 7 in the bottom row comes first
  EXPECT_EQ(m.spawns[0].trigger, 65536);
  EXPECT_EQ(m.spawns[1].type, 2019);
  EXPECT_EQ(m.spawns[1].trigger, 2 * 65536 + 3);
  EXPECT_EQ(m.spawns[1].x, (1 * 65536) | 32768);
  // cells is indexed column first. Column 4 of row 0 is X (0), column 2 of row 1 is 17, and column
  // 1 of row 2 is X.
  EXPECT_EQ(m.cells[4][0], 0);
  EXPECT_EQ(m.cells[2][1], 17);
  EXPECT_EQ(m.cells[1][2], 0);
}

TEST_F(FmfCompilerTest, MistakesStopTheBuildWithFileAndLine) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {
      {"layer 0\n", "line 1: the size must come before"},
      {"size 2 1\nsize 2 1\n", "line 2: the size is given twice"},
      {"size 65 1\n", "line 1: a map is 1..64 columns"},
      {"size 2 2\nlayer 0\n. .\n.\n", "line 4: the row has 1 chips, the map is 2 wide"},
      {"size 2 2\nlayer 0\n. .\nlayer 1\n", "line 4: layer 0 (from line 2) has 1 rows"},
      {"size 2 2\nlayer 2\n. .\n", "line 3: layer 2 (from line 2) has 1 rows"},
      {"size 2 1\nlayer 1\n. W\n", "line 3: \"W\" is not defined"},
      {"size 2 1\nlayer 1\n. 256\n", "line 3: \"256\" is not a chip value"},
      {"size 2 1\nlayer 1\n. .\nlayer objects\n. .\n", "line 4: layer 1 is given twice"},
      {"size 2 1\ndef A 1\ndef A 2\n", "line 3: \"A\" is defined twice"},
      {"size 2 1\ndef layer 1\n", "line 2: \"layer\" cannot be a name"},
      {"size 2 1\nlayer 3\n", "line 2: expected: layer 0|1|2"},
      {"sise 2 1\n", "line 1: \"sise\" is not a statement"},
      {"# nothing\n", "the map has no size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteMap("broken", c.text);
    GeneratorRun run = Generate();
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find(std::string("maps/broken.txt: ") + c.message), std::string::npos)
        << run.output;
  }
}

// The game reads its stage maps with sizes of its own; a stage map drawn at another size
// would be read with every row shifted, so the build refuses it. Good maps beside a bad one
// are still written.
TEST_F(FmfCompilerTest, StageMapsMustHaveTheSizeTheGameReadsThemWith) {
  // st_01_01 is drawn 12 × 9, but the expected message shows the game reads it as 12 × 8. st_00_00
  // at 16 × 16 is accepted, and Bad-Name is rejected for its name alone.
  WriteMap("st_01_01", "size 12 9\n");
  WriteMap("st_00_00", "size 16 16\n");
  WriteMap("Bad-Name", "size 1 1\n");
  GeneratorRun run = Generate();
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("maps/st_01_01.txt: line 1: the game reads st_01_01 as 12 x 8, not 12 x 9"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("maps/Bad-Name.txt: \"Bad-Name\": map names are"), std::string::npos)
      << run.output;
  EXPECT_TRUE(Output("st_01_01").empty());
  // The file is the 20-byte header plus three layers of 16 × 16 chips: 20 + 768 = 788 bytes.
  EXPECT_EQ(Output("st_00_00").size(), 20u + 16 * 16 * 3);
}

}  // namespace
