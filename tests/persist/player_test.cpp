// The player's name and the server address read at start-up: first words, cut to what
// their fields hold, and an address taken only when it can be the front of a URL.
#include "persist/player.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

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

// Bytes this process has read through system calls so far; -1 when the kernel does not say.
long long BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// A FIFO in place of either file would block start-up until something writes to it. Here a
// writer stands by for a couple of seconds: a start-up that opens the FIFOs gets its words.
TEST_F(PlayerFiles, OnlyRegularFilesAreRead) {
  const std::string name = SaveFolderPath("name.dat"), url = SaveFolderPath("url.txt");
  ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(url.c_str(), 0600), 0);
  std::atomic<bool> done{false};
  std::thread writer([&] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    bool wrote[2] = {false, false};
    while (!done && std::chrono::steady_clock::now() < until && !(wrote[0] && wrote[1])) {
      for (int k = 0; k < 2; ++k) {
        if (wrote[k]) continue;
        // Succeeds only once a reader has the FIFO open.
        int fd = open((k ? url : name).c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) continue;
        const std::string word = k ? "http://fifo.example/" : "FIFO";
        (void)!write(fd, word.data(), word.size());
        close(fd);
        wrote[k] = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  std::snprintf(playerName, sizeof playerName, "%s", "before");
  LoadPlayerAndServer();
  done = true;
  writer.join();
  EXPECT_STREQ(playerName, "TEST") << "as if there were no file";
  EXPECT_STREQ(serverAddress, "");
}

// A huge file is not read on to its end: only what the name and address fields can hold.
TEST_F(PlayerFiles, OnlyTheBytesTheFieldsHoldAreRead) {
  if (BytesReadSoFar() < 0) GTEST_SKIP() << "no /proc/self/io";
  constexpr off_t kHuge = off_t(64) << 20;
  for (const char* file : {"name.dat", "url.txt"}) {
    const std::string path = folder.Write(std::string("save/") + file,
                                          std::string(file[0] == 'n' ? "BIGNAME" : "http://big/"));
    ASSERT_EQ(truncate(path.c_str(), kHuge), 0);  // the rest of the word: zero bytes, sparse
  }
  const long long before = BytesReadSoFar();
  LoadPlayerAndServer();
  EXPECT_LT(BytesReadSoFar() - before, 1 << 16);
  EXPECT_STREQ(playerName, "BIGNAME");
  EXPECT_STREQ(serverAddress, "") << "a word longer than the field is no address";
}

}  // namespace
