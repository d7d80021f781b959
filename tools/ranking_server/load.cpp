// A bounded load on a running ranking server: several clients upload distinct entries and
// download the list at the same time, then the final list is compared with the best 256 of
// everything sent. Prints the rates; exits 1 when anything was refused, lost or misplaced.
//
//   ranking_load --port N [--clients 4] [--uploads 500] [--downloads 250]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// One upload as this client sent it; after all threads join, the uploads are pooled and sorted to
// build the list the server should end up with.
struct Sent {
  int score;
  std::string name;
};

// Distinct scores in a scrambled order: an odd multiplier is a bijection modulo 2^31.
int ScoreOf(int k) { return int((uint32_t(k + 1) * 2654435761u) & 0x7FFFFFFFu) % 2000000000 + 1; }

}  // namespace

int main(int argc, char** argv) {
  int port = 0, clients = 4, uploads = 500, downloads = 250;
  // Flags are read in pairs, so a last flag without a value is ignored, and an unknown flag is
  // skipped with its value. atoi gives 0 for text that is not a number, which fails the port check
  // below.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (arg == "--port") port = value;
    else if (arg == "--clients") clients = value;
    else if (arg == "--uploads") uploads = value;
    else if (arg == "--downloads") downloads = value;
  }
  if (port <= 0 || clients < 1 || clients > 64 || uploads < 1 || downloads < 0) {
    std::fprintf(stderr, "usage: ranking_load --port N [--clients C] [--uploads U] [--downloads D]\n");
    return 2;
  }
  // Each thread appends only to its own sent[c], so no lock is needed. The main thread reads these
  // vectors only after every join.
  std::vector<std::vector<Sent>> sent(clients);
  std::atomic<int> failures{0};
  std::atomic<long> listBytes{0};
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      client.set_connection_timeout(5, 0);
      client.set_read_timeout(15, 0);
      // Spreads the downloads evenly among the uploads. With 500 uploads and 250 downloads, every
      // is 2, so a list follows each second upload. With 100 uploads and 250 downloads, every is
      // 1: 100 lists come in this loop and the other 150 after it.
      const int every = downloads > 0 ? std::max(1, uploads / downloads) : 0;
      int downloaded = 0;
      for (int i = 0; i < uploads; ++i) {
        // c * uploads + i differs for every upload of every client, so each upload gets its own
        // ScoreOf input.
        const int score = ScoreOf(c * uploads + i);
        // Client 3, upload 42 gives "c3n42"; the server accepts names of at most 8 characters.
        const std::string name = "c" + std::to_string(c) + "n" + std::to_string(i);
        // The seven positional fields that ParseUpload expects: score, name, spare 0, fps 60, a
        // date, then two zeros.
        const std::string path = "/save_kestrune_02_v001_t.cgi?" + std::to_string(score) + "&" +
                                 name + "&0&60&2026/12/15&0&0";
        auto answer = client.Get(path.c_str(), {{"User-Agent", "data_up_down_test"}});
        if (!answer || answer->status != 200) ++failures;
        // Recorded even when the request failed, so a lost upload also shows up as a mismatch in
        // the final comparison.
        sent[c].push_back({score, name});
        // downloaded < downloads stops extra lists when every does not divide evenly. With 500
        // uploads and 300 downloads, every is 1, and only the first 300 uploads fetch a list.
        if (every && (i + 1) % every == 0 && downloaded < downloads) {
          auto list = client.Get("/kes_02_v001_t.log", {{"User-Agent", "mix_v100"}});
          if (!list || list->status != 200) ++failures;
          else listBytes += long(list->body.size());
          ++downloaded;
        }
      }
      // The lists still owed after the upload loop; their bytes are not added to listBytes.
      while (downloaded++ < downloads) {
        auto list = client.Get("/kes_02_v001_t.log", {{"User-Agent", "mix_v100"}});
        if (!list || list->status != 200) ++failures;
      }
    });
  }
  for (auto& t : threads) t.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::vector<Sent> all;
  for (auto& s : sent) all.insert(all.end(), s.begin(), s.end());
  // Ties are not ordered here, so an exact match depends on the scores being distinct. The server
  // orders equal scores by arrival.
  std::sort(all.begin(), all.end(), [](const Sent& a, const Sent& b) { return a.score > b.score; });
  std::string expected;
  for (size_t i = 0; i < all.size() && i < 256; ++i)
    expected += std::to_string(all[i].score) + "," + all[i].name + ",0,60,2026/12/15\n";
  // Fetched only after all threads have joined, so every answered upload is already in the list.
  httplib::Client client("127.0.0.1", port);
  auto list = client.Get("/kes_02_v001_t.log");
  const bool exact = list && list->status == 200 && list->body == expected;

  const long requests = long(clients) * (uploads + downloads);
  std::printf("ranking_load: %d clients, %ld uploads and %ld downloads in %.2f s: %.0f requests/s "
              "(%.0f uploads/s), %d failed; the list holds the best 256 exactly: %s\n",
              clients, long(clients) * uploads, long(clients) * downloads, seconds,
              requests / seconds, clients * uploads / seconds, failures.load(),
              exact ? "yes" : "NO");
  // Exit 1 on any failed request or on a final list that differs in any byte; 2 is kept for bad
  // arguments.
  return failures == 0 && exact ? 0 : 1;
}
