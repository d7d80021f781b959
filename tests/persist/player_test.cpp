// The player's name and the server address read at start-up: first words, cut to what
// their fields hold, and an address taken only when it can be the front of a URL.
#include "persist/player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "persist/save_path.h"
#include "platform/scratch_folder.h"

namespace {

class PlayerFiles : public ::testing::Test {
 protected:
  void Save(const std::string& name, const std::string& bytes) {
    folder.Write("save/" + name, bytes);
  }
  ScratchFolder folder;
};

TEST_F(PlayerFiles, NameIsTheFirstWordCutToEightCharacters) {
  const struct {
    const char* file;  // nullptr: no file
    const char* name;
  } cases[] = {
      {nullptr, "TEST"},
      {"", ""},
      {"KES", "KES"},
      {"  \r\n\tAYAME  MORE\n", "AYAME"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGH"},
      {"ABCDEFGH", "ABCDEFGH"},
  };
  for (const auto& c : cases) {
    std::remove(SaveFolderPath("name.dat").c_str());
    if (c.file) Save("name.dat", c.file);
    std::snprintf(playerName, sizeof playerName, "%s", "before");
    LoadPlayerAndServer();
    EXPECT_STREQ(playerName, c.name) << (c.file ? c.file : "(no file)");
  }
}

TEST_F(PlayerFiles, ServerAddressOnlyWhenItCanBeAUrl) {
  const std::string longest = "http://" + std::string(147, 'a');  // 154 characters
  const struct {
    const char* what;
    std::string file;
    std::string address;
  } cases[] = {
      {"plain", "http://ranking.example/kes/\n", "http://ranking.example/kes/"},
      {"first word", "  https://r.example/ other words", "https://r.example/"},
      {"longest", longest, longest},
      {"one too long", longest + "a", ""},
      {"far too long", "http://" + std::string(5000, 'b'), ""},
      {"no scheme", "ranking.example/", ""},
      {"other scheme", "ftp://ranking.example/", ""},
      {"scheme only", "http://", ""},
      {"control byte", "http://r.example/\x01x", ""},
      {"high byte", "http://r.example/\xB1", ""},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    Save("url.txt", c.file);
    LoadPlayerAndServer();
    EXPECT_EQ(serverAddress, c.address) << c.what;
    EXPECT_STREQ(rankingScript, "save_kestrune_02_v001_t.cgi?");
  }
  std::remove(SaveFolderPath("url.txt").c_str());
  LoadPlayerAndServer();
  EXPECT_STREQ(serverAddress, "") << "no file";
}

}  // namespace
