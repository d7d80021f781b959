// The net ranking against real servers on loopback: the ranking server the player runs and
// a bare socket server that records requests and answers with hostile bytes or not at all.
// And the two texts between them: the upload's query and the downloaded list.
#include "persist/net_ranking.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "persist/loopback_servers.h"
#include "persist/menu_run_fixture.h"
#include "persist/player.h"
#include "persist/ranking.h"

namespace {

std::unique_ptr<RankingTable> Parsed(const std::string& body) {
  auto table = std::make_unique<RankingTable>();
  ParseNetRanking(body, *table);
  return table;
}

// ---- The texts -----------------------------------------------------------------------------

TEST(NetRankingText, UploadQueryFromPlaceOne) {
  struct Case {
    int score, spare, fps;
    const char* name;
    const char* date;
    const char* query;
  } cases[] = {
      {0, 0, 0, "", "", "0&&0&0&&0&0"},  // an empty ranking
      {1234567, 0, 59, "KES", "2026/12/15", "1234567&KES&0&59&2026/12/15&0&0"},
      // The name grid's signs would break a strict server's parsing of the query.
      {10, 0, 60, "A<B>?C_", "2026/01/02", "10&A%3CB%3E%3FC_&0&60&2026/01/02&0&0"},
      {10, 0, 60, "=:;@&%", "2026/01/02", "10&%3D%3A%3B%40%26%25&0&60&2026/01/02&0&0"},
      {5, -1, -60, "N", "2026/01/02", "5&N&&&2026/01/02&0&0"},  // negative: an empty field
      {-5, 0, 0, "N", "", "&N&0&0&&0&0"},
  };
  for (const Case& c : cases) {
    RankingRow row{};
    row.score[0] = c.score;
    row.spare[0] = c.spare;
    row.fps[0] = c.fps;
    std::strcpy(row.name[0], c.name);
    std::strcpy(row.date[0], c.date);
    row.score[1] = 999;  // other columns take no part
    EXPECT_EQ(BuildUploadQuery(row), c.query) << c.name;
  }
  // Fields that lost their terminators stay inside their own bytes.
  RankingRow row{};
  std::memset(row.name[0], 'X', sizeof row.name[0]);
  std::memset(row.date[0], '1', sizeof row.date[0]);
  EXPECT_EQ(BuildUploadQuery(row), "0&XXXXXXXX&0&0&11111111111&0&0");
}

TEST(NetRankingText, NumbersAreReadLikeCAndClamped) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"123", 123},         {" \t-45x", -45},       {"+7", 7},
      {"abc", 0},           {"", 0},                {"- 5", 0},
      {"2147483647", INT_MAX}, {"2147483648", INT_MAX}, {"99999999999999999999999", INT_MAX},
      {"-2147483648", INT_MIN}, {"-99999999999999", INT_MIN}, {"\r\n 00012,", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(ClampedDecimal(c.text), c.value) << c.text;
}

TEST(NetRankingText, OneLineIsPlaceOneAndTheRestStayEmpty) {
  auto table = Parsed("123456,KES,0,60,2026/12/15\n");
  EXPECT_EQ(table->rows[0].score[0], 123456);
  EXPECT_STREQ(table->rows[0].name[0], "KES");
  EXPECT_EQ(table->rows[0].fps[0], 60);
  EXPECT_STREQ(table->rows[0].date[0], "2026/12/15");
  for (int p = 1; p < kRankingPlaces; ++p) {
    ASSERT_EQ(table->rows[p].score[0], 0) << p;
    ASSERT_STREQ(table->rows[p].name[0], "") << p;
    ASSERT_STREQ(table->rows[p].date[0], "") << p;
  }
}

TEST(NetRankingText, TheListEndsWhereTheTextEnds) {
  // A last line without its line end is one place, not a date repeated into all the rest.
  auto table = Parsed("10,A,0,60,2026/01/01\n5,B,0,30,2026/01/02");
  EXPECT_STREQ(table->rows[1].name[0], "B");
  EXPECT_STREQ(table->rows[1].date[0], "2026/01/02");
  EXPECT_STREQ(table->rows[2].date[0], "");
  EXPECT_STREQ(table->rows[255].name[0], "");
  // A zero byte ends the text.
  table = Parsed(std::string("1,A,0,1,x\n\0002,B,0,1,y\n", 21));
  EXPECT_EQ(table->rows[0].score[0], 1);
  EXPECT_EQ(table->rows[1].score[0], 0);
  // More lines than places: the table takes 256 and stops.
  std::string many;
  for (int i = 0; i < 20000; ++i) many += std::to_string(20000 - i) + ",N,0,60,2026/12/15\n";
  table = Parsed(many);
  EXPECT_EQ(table->rows[255].score[0], 20000 - 255);
}

TEST(NetRankingText, HostileFieldsAreBoundedAndCleaned) {
  const struct {
    const char* line;
    int score;
    const char* name;
    int fps;
    const char* date;
  } cases[] = {
      {"1,ABCDEFGHIJKLMNOP,0,60,2026/12/15/and/more\n", 1, "ABCDEFGH", 60, "2026/12/15/"},
      {"1,KES,0,60,2026/12/15\r\n", 1, "KES", 60, "2026/12/15"},  // CR before LF
      {"1,K\x01\x1b\xff\x80" "E\tS,0,60,20\x7f" "26\n", 1, "KES", 60, "2026"},
      {"1,\xB1\xB2\xDF,0,60,d\n", 1, "\xB1\xB2\xDF", 60, "d"},  // katakana stay
      {"1,N,2,3,4,5,6\n", 1, "N", 3, "4,5,6"},  // the fifth field is the rest of the line
      {"77\n", 77, "", 0, ""},
      {"99999999999999,N,0,-99999999999,d\n", INT_MAX, "N", INT_MIN, "d"},
      {",,,,\n", 0, "", 0, ""},
  };
  for (const auto& c : cases) {
    auto table = Parsed(c.line);
    const RankingRow& row = table->rows[0];
    EXPECT_EQ(row.score[0], c.score) << c.line;
    EXPECT_STREQ(row.name[0], c.name) << c.line;
    EXPECT_EQ(row.fps[0], c.fps) << c.line;
    EXPECT_STREQ(row.date[0], c.date) << c.line;
    EXPECT_EQ(table->rows[1].score[0], 0) << c.line;
  }
  // Bytes of every value: every field still ends inside its room with drawable bytes only.
  std::string noise;
  for (int i = 0; i < 8191; ++i) noise += char((i * 7919 + i / 13) & 0xFF);
  auto table = Parsed(noise);
  for (const RankingRow& row : table->rows) {
    ASSERT_LT(strnlen(row.name[0], kRankingNameSize), size_t(kRankingNameSize));
    ASSERT_LT(strnlen(row.date[0], kRankingDateSize), size_t(kRankingDateSize));
    for (const char* p = row.name[0]; *p; ++p) ASSERT_GE(static_cast<unsigned char>(*p), 32);
    for (const char* p = row.date[0]; *p; ++p) ASSERT_NE(*p, '\r');
  }
}

// ---- On loopback ---------------------------------------------------------------------------

class NetRankingLoopback : public MenuRun {
 protected:
  void SetUp() override {
    MenuRun::SetUp();
    // Loopback is reached directly, whatever proxy the machine running the tests has set.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                             "all_proxy", "ALL_PROXY"})
      unsetenv(name);
    std::snprintf(rankingScript, sizeof rankingScript, "%s", "save_kestrune_02_v001_t.cgi?");
    SetAddress("");
  }
  void TearDown() override {
    netTimeouts = {5000, 15000};
    SetAddress("");
    MenuRun::TearDown();
  }
  static void SetAddress(const std::string& address) {
    std::snprintf(serverAddress, sizeof serverAddress, "%s", address.c_str());
  }
  void WriteLocalPlaceOne(int score, const char* name, int fps, const char* date) {
    auto table = std::make_unique<RankingTable>();
    table->rows[0].score[0] = score;
    std::strcpy(table->rows[0].name[0], name);
    table->rows[0].fps[0] = fps;
    std::strcpy(table->rows[0].date[0], date);
    WriteSave("rank_list.dat", EncodeRanking(*table));
  }
  // The server's list, fetched and parsed by the game's own client.
  std::unique_ptr<RankingTable> Download() {
    std::string body;
    EXPECT_EQ(NetGet(std::string(serverAddress) + "kes_02_v001_t.log", "mix_v100",
                     kNetBodyLimit, nullptr, &body),
              kNetOk);
    return Parsed(body);
  }
  std::string Db() { return Folder() + "/ranking.db"; }
  std::string ServerLog() { return Folder() + "/server.log"; }
};

int DeadPort() {
  RawServer gone({});
  return gone.Port();  // closed again when `gone` ends
}

TEST_F(NetRankingLoopback, AnUploadIsSeenInItsPlaceByTheNextDownload) {
  RankingServerProcess server;
  ASSERT_EQ(server.Start(Db(), ServerLog(), {"--prefix", "/k2/"}), 0);
  SetAddress(server.Address("/k2/"));
  // Two players were there before.
  for (const char* q : {"9000&AAA&0&60&2026/12/01&0&0", "100&CCC&0&58&2026/12/02&0&0"})
    ASSERT_EQ(NetGet(server.Address("/k2/") + rankingScript + q, "data_up_down_test", 0,
                     nullptr, nullptr),
              kNetOk);

  WriteLocalPlaceOne(5000, "K<E>S", 59, "2026/12/15");
  Script("");
  UploadHiScore();
  // "connecting" for one frame and for as long as the server took, then "complete".
  EXPECT_EQ(Frames() - netWaitFrames, 1 + 60);

  auto table = Download();
  EXPECT_EQ(table->rows[0].score[0], 9000);
  EXPECT_EQ(table->rows[1].score[0], 5000);
  EXPECT_STREQ(table->rows[1].name[0], "K<E>S");
  EXPECT_EQ(table->rows[1].fps[0], 59);
  EXPECT_STREQ(table->rows[1].date[0], "2026/12/15");
  EXPECT_STREQ(table->rows[2].name[0], "CCC");
  EXPECT_EQ(table->rows[3].score[0], 0);

  // The view shows the list until SHOT leaves it.
  Script("20 0x10\n");
  ViewNetRanking();
  EXPECT_EQ(Frames(), 19);

  const std::string log = server.LogWith("mix_v100");
  EXPECT_NE(log.find("\"GET /k2/save_kestrune_02_v001_t.cgi?5000&K%3CE%3ES&0&59&2026/12/15&0&0\" "
                     "200 \"data_up_down_test\""),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("\"GET /k2/kes_02_v001_t.log\" 200 \"mix_v100\""), std::string::npos) << log;
}

TEST_F(NetRankingLoopback, RequestLinesUserAgentsAndNoCache) {
  RawServer server(HttpAnswer("200 OK", "1,A,0,60,2026/12/15\n"));
  SetAddress(server.Address());
  Script("", 400);
  UploadHiScore();  // no ranking file yet: reported for 180 frames, then an empty ranking
  Script("5 0x20\n");
  ViewNetRanking();
  const std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].rfind("GET /save_kestrune_02_v001_t.cgi?0&&0&0&&0&0 HTTP/1.1\r\n", 0), 0u)
      << requests[0];
  EXPECT_EQ(requests[1].rfind("GET /kes_02_v001_t.log HTTP/1.1\r\n", 0), 0u) << requests[1];
  EXPECT_NE(requests[0].find("\r\nUser-Agent: data_up_down_test\r\n"), std::string::npos);
  EXPECT_NE(requests[1].find("\r\nUser-Agent: mix_v100\r\n"), std::string::npos);
  for (const std::string& r : requests) {
    EXPECT_NE(r.find("\r\nCache-Control: no-cache\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("\r\nPragma: no-cache\r\n"), std::string::npos) << r;
  }
}

TEST_F(NetRankingLoopback, FailuresShowTheirMessagesForTheirFrames) {
  // Only a 2xx answer counts: an error page is a failed upload and no list.
  RawServer broken(HttpAnswer("500 Internal Server Error", "<html>oops</html>"));
  RawServer missing(HttpAnswer("404 Not Found", "1,A,0,60,2026/12/15\n"));
  const std::string dead = "http://127.0.0.1:" + std::to_string(DeadPort()) + "/";
  const struct {
    std::string address;
    bool upload;
    long frames;  // besides those drawn while waiting
  } cases[] = {
      // Upload: "connecting", "file open failed" for 30, "upload failed" for 60.
      {broken.Address(), true, 1 + 30 + 60},
      {dead, true, 1 + 30 + 60},
      {"", true, 1 + 30 + 60},
      // Download: "connection failed" for 60, and no list (it would wait for a button).
      {missing.Address(), false, 60},
      {broken.Address(), false, 60},
      {dead, false, 60},
      {"", false, 60},
  };
  for (const auto& c : cases) {
    SetAddress(c.address);
    WriteLocalPlaceOne(10, "N", 60, "2026/12/15");
    Script("");
    if (c.upload) {
      EXPECT_EQ(SendUpload("1&N&0&60&2026/12/15&0&0"), -1) << c.address;
      Script("");
      UploadHiScore();
    } else {
      ViewNetRanking();
    }
    EXPECT_EQ(Frames() - netWaitFrames, c.frames) << c.address << " upload " << c.upload;
  }
}

TEST_F(NetRankingLoopback, ASilentServerEndsAtTheTimeOutWhileFramesGoOn) {
  RawServer silent({}, true);
  SetAddress(silent.Address());
  netTimeouts = {1000, 1500};
  Script("", 600);
  const auto start = std::chrono::steady_clock::now();
  ViewNetRanking();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // About one frame per 16 ms of waiting, then the failure message.
  EXPECT_GE(netWaitFrames, 40);
  EXPECT_EQ(Frames(), netWaitFrames + 60);
  EXPECT_LT(seconds, 1.5 + 3.0);
  EXPECT_EQ(silent.Requests().size(), 1u);
}

TEST_F(NetRankingLoopback, EscDuringARequestEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  RawServer silent({}, true);
  SetAddress(silent.Address());
  EXPECT_EXIT(
      {
        Script("10 0 1\n");  // Esc on frame 10, long before any time-out
        menurun::ExitIsFailure() = false;
        ViewNetRanking();
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(NetRankingLoopback, HostileBodiesAreReadToTheLimitAndShownSafely) {
  std::string lines;
  for (int i = 0; lines.size() < 200000; ++i)
    lines += std::to_string(i) + ",NAMEFARTOOLONG\x01\x1b,0,60,2026/12/15\r\n";
  std::string binary;
  for (int i = 0; i < 10000; ++i) binary += char((i * 131 + 7) & 0xFF);
  const std::vector<std::string> bodies = {lines, binary, "7,LAST,0,60,2026/12/15"};
  for (const std::string& body : bodies) {
    // Sent in many small pieces: the client reads on to its 8191 bytes, not one read.
    RawServer server(HttpAnswer("200 OK", body, 700));
    SetAddress(server.Address());
    std::string got;
    ASSERT_EQ(NetGet(server.Address() + "kes_02_v001_t.log", "mix_v100", kNetBodyLimit, nullptr,
                     &got),
              kNetOk);
    EXPECT_EQ(got, body.substr(0, 8191));
    Script("20 0x10\n");
    ViewNetRanking();
    EXPECT_EQ(Frames(), 19);  // the list, left by SHOT: no failure message
  }
}

TEST_F(NetRankingLoopback, TheServerRefusesInvalidUploadsAndKeepsWhatItStored) {
  RankingServerProcess server;
  ASSERT_EQ(server.Start(Db(), ServerLog()), 0);
  SetAddress(server.Address());
  auto upload = [&](const std::string& query) {
    return NetGet(server.Address() + rankingScript + query, "data_up_down_test", 0, nullptr,
                  nullptr);
  };
  ASSERT_EQ(upload("500&A%3CB&0&60&2026/12/15&0&0"), kNetOk);
  const char* invalid[] = {
      "abc&N&0&60&2026/12/15&0&0",          "-5&N&0&60&2026/12/15&0&0",
      "05&N&0&60&2026/12/15&0&0",           "2147483648&N&0&60&2026/12/15&0&0",
      "5&NINECHARS&0&60&2026/12/15&0&0",    "5&A%2CB&0&60&2026/12/15&0&0",
      "5&A%0AB&0&60&2026/12/15&0&0",        "5&A%20B&0&60&2026/12/15&0&0",
      "5&%ZZ&0&60&2026/12/15&0&0",          "5&N&0&60&2026/13/01&0&0",
      "5&N&0&60&2026-12-15&0&0",            "5&N&0&60&2026/02/30&0&0",
      "5&N&0&60&&0&0",                      "5&N&0&1000&2026/12/15&0&0",
      "5&N&&60&2026/12/15&0&0",             "5&N&0&60&2026/12/15&0",
      "5&N&0&60&2026/12/15&0&0&0",          "5&N&0&60&2026/12/15&1&0",
      "",
  };
  for (const char* q : invalid) EXPECT_EQ(upload(q), kNetNotOpened) << q;
  // Requests longer than the game ever makes are cut off before anything looks at them.
  EXPECT_EQ(StatusLineFor(server.Port(), "GET /save_kestrune_02_v001_t.cgi?5&N&0&60&2026/12/15&0&0" +
                                             std::string(600, '0') + " HTTP/1.1\r\n\r\n"),
            "HTTP/1.1 414 URI Too Long");
  EXPECT_EQ(StatusLineFor(server.Port(), "GET /kes_02_v001_t.log HTTP/1.1\r\nContent-Length: "
                                         "100000\r\n\r\n" + std::string(100000, 'x')),
            "HTTP/1.1 413 Payload Too Large");
  // A score of 0 is no entry, and the same entry twice is kept once.
  EXPECT_EQ(upload("0&&0&0&&0&0"), kNetOk);
  EXPECT_EQ(upload("500&A%3CB&0&60&2026/12/15&0&0"), kNetOk);
  auto table = Download();
  EXPECT_EQ(table->rows[0].score[0], 500);
  EXPECT_STREQ(table->rows[0].name[0], "A<B");
  EXPECT_EQ(table->rows[1].score[0], 0);
  const std::string log = server.LogWith("?abc&");
  EXPECT_NE(log.find("\"GET /save_kestrune_02_v001_t.cgi?abc&N&0&60&2026/12/15&0&0\" 400"),
            std::string::npos);

  // What was answered "stored" outlives a killed server.
  ASSERT_EQ(upload("700&KILL&0&60&2026/12/16&0&0"), kNetOk);
  server.Stop(SIGKILL);
  RankingServerProcess again;
  ASSERT_EQ(again.Start(Db(), ServerLog()), 0);
  SetAddress(again.Address());
  table = Download();
  EXPECT_EQ(table->rows[0].score[0], 700);
  EXPECT_EQ(table->rows[1].score[0], 500);
}

TEST_F(NetRankingLoopback, TheServerLimitsEachAddressesRate) {
  RankingServerProcess server;
  ASSERT_EQ(server.Start(Db(), ServerLog(), {"--rate", "3"}), 0);
  SetAddress(server.Address());
  for (int i = 0; i < 3; ++i) {
    std::string body;
    EXPECT_EQ(NetGet(server.Address() + "kes_02_v001_t.log", "mix_v100", kNetBodyLimit, nullptr,
                     &body),
              kNetOk);
  }
  std::string body;
  EXPECT_EQ(NetGet(server.Address() + "kes_02_v001_t.log", "mix_v100", kNetBodyLimit, nullptr,
                   &body),
            kNetNotOpened);
  EXPECT_NE(server.LogWith("\" 429 ").find("\" 429 "), std::string::npos);
}

}  // namespace
