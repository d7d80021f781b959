// Where save files go: beside the program while its folder can be written to, else in the
// player's data folder, which is made on first use.
#include "persist/save_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "persist/config.h"
#include "persist/file_bytes.h"
#include "persist/keys.h"
#include "persist/player.h"
#include "persist/ranking.h"
#include "platform/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A program folder where save/ cannot be a folder: a file already stands in its place.
// (Permissions would not do: the tests may run as root, who can write anywhere.)
void BlockProgramSave(const ScratchFolder& program) {
  std::ofstream(program.Path() + "/save") << "not a folder";
}

TEST(SavePath, ProgramFolderFirstAndMadeWhenMissing) {
  ScratchFolder program;
  EXPECT_FALSE(fs::exists(program.Path() + "/save"));
  EXPECT_EQ(SaveFolderPath("rank_list.dat"), program.Path() + "/save/rank_list.dat");
  EXPECT_TRUE(fs::is_directory(program.Path() + "/save"));
  // The game's own spelling of the path names the same file.
  EXPECT_EQ(SaveFolderPath("save\\rank_list.dat"), program.Path() + "/save/rank_list.dat");
}

TEST(SavePath, OnlyPlainNamesInsideTheFolder) {
  ScratchFolder program;
  for (const char* name : {"", "..", ".", "../config.dat", "save\\..\\x.dat", "a/b.dat",
                           "save\\", "/etc/passwd"})
    EXPECT_EQ(SaveFolderPath(name), "") << name;
  EXPECT_EQ(SaveFolderPath(nullptr), "");
}

TEST(SavePath, UnwritableProgramFolderFallsBackToXdgDataHome) {
  ScratchFolder program;
  ScratchFolder user;  // only its path is used; the program folder is set back below
  kit::SetProgramFolder(program.Path());
  BlockProgramSave(program);
  ScopedEnv xdg("XDG_DATA_HOME", user.Path().c_str());
  EXPECT_EQ(SaveFolderPath("name.dat"), user.Path() + "/kestrune2/save/name.dat");
  EXPECT_TRUE(fs::is_directory(user.Path() + "/kestrune2/save"));
}

TEST(SavePath, WithoutXdgDataHomeTheHomeDataFolder) {
  ScratchFolder program;
  ScratchFolder home;
  kit::SetProgramFolder(program.Path());
  BlockProgramSave(program);
  // A relative XDG_DATA_HOME is to be ignored, as if unset.
  ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
  ScopedEnv homeVar("HOME", home.Path().c_str());
  EXPECT_EQ(SaveFolderPath("replay_01.dat"),
            home.Path() + "/.local/share/kestrune2/save/replay_01.dat");
}

TEST(SavePath, NoFolderAtAllGivesNoPath) {
  ScratchFolder program;
  kit::SetProgramFolder(program.Path());
  BlockProgramSave(program);
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv homeVar("HOME", nullptr);
  EXPECT_EQ(SaveFolderPath("config.dat"), "");
}

// An installed game whose folder has become read-only, with the player's saves in it: they
// stay in use. Each is read from the program folder until the first write puts its copy in
// the player's folder, which is read from then on; the program folder is never written.
TEST(SavePath, AReadOnlyProgramFolderKeepsItsSavesInUse) {
  ScratchFolder program;
  ScratchFolder user;
  kit::SetProgramFolder(program.Path());
  ScopedEnv xdg("XDG_DATA_HOME", user.Path().c_str());
  const std::string own = program.Path() + "/save/", theirs = user.Path() + "/kestrune2/save/";

  auto ranking = std::make_unique<RankingTable>();
  ranking->rows[0].score[0] = 98765;
  fs::create_directories(own);
  WriteAll(own + "rank_list.dat", EncodeRanking(*ranking));
  program.Write("save/name.dat", "AYAME");
  program.Write("save/key.dat", std::string("\x40\0\0\0\x10\0\0\0", 8));
  ConfigDefaults();
  configFile.playFrames = 4321;
  WriteAll(own + "config.dat", EncodeConfig(configFile));
  configFile.playFrames = 0;

  TreatProgramSaveAsReadOnly(true);
  EXPECT_EQ(SaveFolderPath("name.dat"), theirs + "name.dat");
  EXPECT_EQ(SaveReadPath("name.dat"), own + "name.dat");
  EXPECT_EQ(SaveReadPath("replay_01.dat"), theirs + "replay_01.dat") << "in neither folder";

  LoadPlayerName();
  EXPECT_STREQ(playerName, "AYAME");
  LoadKeys();
  EXPECT_EQ(shotMask, 0x40);
  EXPECT_EQ(holdMask, 0x10);
  LoadConfig();
  EXPECT_EQ(configFile.playFrames, 4321) << "read, not made afresh";
  auto read = std::make_unique<RankingTable>();
  EXPECT_EQ(LoadRanking(*read), kRankingLoaded);
  EXPECT_EQ(read->rows[0].score[0], 98765);

  read->rows[1].score[0] = 5;
  ASSERT_EQ(SaveRanking(*read), 0);
  EXPECT_EQ(SaveReadPath("rank_list.dat"), theirs + "rank_list.dat");
  EXPECT_EQ(ReadAll(own + "rank_list.dat"), EncodeRanking(*ranking)) << "left as it was";
  read = std::make_unique<RankingTable>();
  EXPECT_EQ(LoadRanking(*read), kRankingLoaded);
  EXPECT_EQ(read->rows[1].score[0], 5);

  TreatProgramSaveAsReadOnly(false);
  DefaultKeys();
  ConfigDefaults();
}

}  // namespace
