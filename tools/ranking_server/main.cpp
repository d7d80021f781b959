// A ranking server for Kestrune 2 that a player or a community can run:
//
//   ranking_server --port N --db FILE [--prefix /path/] [--host ADDRESS] [--rate N]
//                  [--sync full|normal]
//
// It answers the game's two requests under the prefix: the list download
// (PREFIX + "kes_02_v001_t.log", the best 256 places as text) and the upload script
// (PREFIX + "save_kestrune_02_v001_t.cgi?" + query). Uploads are checked field by field;
// anything invalid gets a 4xx answer and changes nothing. Every request is logged on
// standard output, one line each: address, request target, status, user agent.
#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "ranking_store.h"

namespace {

constexpr size_t kMaxTarget = 512;

void Usage() {
  std::fprintf(stderr,
               "usage: ranking_server --port N --db FILE [--prefix /path/] [--host ADDRESS] "
               "[--rate N]\n"
               "  --port N        TCP port; 0 picks a free one (printed on start)\n"
               "  --db FILE       SQLite database of the ranking (created when missing)\n"
               "  --prefix /p/    path the game's address ends with (default /)\n"
               "  --host ADDRESS  address to listen on (default 127.0.0.1; 0.0.0.0 for all)\n"
               "  --rate N        requests per minute one address may make (default 120, "
               "0 = no limit)\n"
               "  --sync MODE     full (default): every upload waits for the disk; normal: "
               "faster, a power cut may take back the last uploads\n");
}

// A token bucket per client address: `rate` requests a minute, up to `rate` at once.
class RateLimit {
 public:
  explicit RateLimit(int perMinute) : perMinute_(perMinute) {}
  bool Allow(const std::string& address) {
    if (perMinute_ <= 0) return true;
    std::lock_guard<std::mutex> hold(lock_);
    const double now = Seconds();
    if (buckets_.size() > 10000) {
      // Forget addresses whose bucket has filled up again; they lose nothing.
      for (auto it = buckets_.begin(); it != buckets_.end();)
        it = Level(it->second, now) >= perMinute_ ? buckets_.erase(it) : std::next(it);
    }
    auto [it, fresh] = buckets_.try_emplace(address, Bucket{double(perMinute_), now});
    Bucket& b = it->second;
    b.tokens = Level(b, now);
    b.at = now;
    if (b.tokens < 1.0) return false;
    b.tokens -= 1.0;
    return true;
  }

 private:
  struct Bucket {
    double tokens;
    double at;
  };
  static double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  double Level(const Bucket& b, double now) const {
    return std::min(double(perMinute_), b.tokens + (now - b.at) * perMinute_ / 60.0);
  }
  int perMinute_;
  std::mutex lock_;
  std::map<std::string, Bucket> buckets_;
};

// The log shows what a client sent; its bytes are made printable first.
std::string Printable(const std::string& text) {
  std::string out;
  for (unsigned char c : text.substr(0, kMaxTarget)) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      out += char(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int port = -1;
  int rate = 120;
  std::string sync = "full";
  std::string db, prefix = "/", host = "127.0.0.1";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) {
      Usage();
      return 2;
    }
    const std::string value = argv[++i];
    if (arg == "--port") port = std::atoi(value.c_str());
    else if (arg == "--db") db = value;
    else if (arg == "--prefix") prefix = value;
    else if (arg == "--host") host = value;
    else if (arg == "--rate") rate = std::atoi(value.c_str());
    else if (arg == "--sync") sync = value;
    else {
      Usage();
      return 2;
    }
  }
  if (port < 0 || port > 65535 || db.empty() || prefix.empty() || prefix.front() != '/' ||
      prefix.back() != '/' || (sync != "normal" && sync != "full")) {
    Usage();
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  // Ctrl+C and a polite kill end the server between requests, so the database is closed
  // cleanly. Every thread inherits the blocked signals; one waits for them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  RankingStore store;
  std::string error;
  if (store.Open(db, sync == "full", &error) != 0) {
    std::fprintf(stderr, "ranking_server: %s: %s\n", db.c_str(), error.c_str());
    return 1;
  }
  RateLimit limit(rate);
  const std::string listPath = prefix + "kes_02_v001_t.log";
  const std::string uploadPath = prefix + "save_kestrune_02_v001_t.cgi";

  httplib::Server server;
  // Only short GETs are part of the game's exchange: no bodies, short targets, and slow
  // clients cut off.
  server.set_payload_max_length(1024);
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  server.set_keep_alive_max_count(20);
  server.set_keep_alive_timeout(5);
  server.set_tcp_nodelay(true);  // small answers go out at once, not after a delayed ACK

  server.set_pre_routing_handler([&](const httplib::Request& req, httplib::Response& res) {
    if (req.target.size() > kMaxTarget) {
      res.status = 414;
      res.set_content("request too long\n", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    // The game's requests carry no body; one that does is no client of ours.
    if (!req.body.empty() || std::atoll(req.get_header_value("Content-Length").c_str()) != 0 ||
        req.has_header("Transfer-Encoding")) {
      res.status = 413;
      res.set_header("Connection", "close");
      res.set_content("no bodies here\n", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (!limit.Allow(req.remote_addr)) {
      res.status = 429;
      res.set_header("Retry-After", "60");
      res.set_content("too many requests\n", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  server.Get(listPath, [&](const httplib::Request&, httplib::Response& res) {
    res.set_header("Cache-Control", "no-cache");
    res.set_content(store.List(), "text/plain");
  });

  server.Get(uploadPath, [&](const httplib::Request& req, httplib::Response& res) {
    // The query is positional, not name=value: take it raw from the request target.
    const size_t mark = req.target.find('?');
    const std::string query = mark == std::string::npos ? "" : req.target.substr(mark + 1);
    RankingEntry entry;
    const std::string why = ParseUpload(query, &entry);
    if (!why.empty()) {
      res.status = 400;
      res.set_content("refused: " + why + "\n", "text/plain");
      return;
    }
    if (entry.score == 0) {
      res.set_content("nothing to record\n", "text/plain");
      return;
    }
    switch (store.Add(entry, req.remote_addr)) {
      case RankingStore::kAdded: res.set_content("stored\n", "text/plain"); break;
      case RankingStore::kAlreadyThere: res.set_content("already stored\n", "text/plain"); break;
      case RankingStore::kBelowTable: res.set_content("below the table\n", "text/plain"); break;
      case RankingStore::kFailed:
        res.status = 503;
        res.set_content("try again later\n", "text/plain");
        break;
    }
  });

  server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
    std::printf("%s \"%s %s\" %d \"%s\"\n", req.remote_addr.c_str(), req.method.c_str(),
                Printable(req.target).c_str(), res.status,
                Printable(req.get_header_value("User-Agent")).c_str());
    std::fflush(stdout);
  });

  int bound = port;
  if (port == 0) {
    bound = server.bind_to_any_port(host);
  } else if (!server.bind_to_port(host, port)) {
    bound = -1;
  }
  if (bound < 0) {
    std::fprintf(stderr, "ranking_server: cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  std::printf("ranking_server: listening on http://%s:%d%s (database %s)\n", host.c_str(), bound,
              prefix.c_str(), db.c_str());
  std::fflush(stdout);
  std::thread stopper([&] {
    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
  });
  stopper.detach();
  const bool served = server.listen_after_bind();
  std::printf("ranking_server: stopped\n");
  return served ? 0 : 1;
}
