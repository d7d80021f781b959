// Real servers on loopback for the net ranking's tests: the ranking server itself, run as
// the program a player starts, and a bare socket server that records what the game sends
// and answers with whatever bytes a test gives it (or never answers at all).
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// build/tools/ranking_server on a free port, its log in a file.
class RankingServerProcess {
 public:
  // 0 once the server listens; its port then in Port().
  int Start(const std::string& db, const std::string& log, std::vector<std::string> extra = {}) {
    log_ = log;
    const size_t before = Log().size();  // a restarted server appends to the same log
    std::vector<std::string> args = {std::string(K2_PROGRAM_DIR) + "/tools/ranking_server",
                                     "--port", "0", "--db", db};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int spawned = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1;
    for (int i = 0; i < 500; ++i) {
      const std::string text = Log();
      const size_t at = text.find("listening on http://127.0.0.1:", before);
      if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
        port_ = std::atoi(text.c_str() + at + 30);
        return 0;
      }
      int status;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return -1;
      }
      usleep(10000);
    }
    return -1;
  }
  void Stop(int signal = SIGTERM) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    int status;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  ~RankingServerProcess() { Stop(); }

  int Port() const { return port_; }
  std::string Address(const std::string& prefix = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + prefix;
  }
  // The log once it holds needle (a line is written just after its answer went out), or
  // as it is after two seconds.
  std::string LogWith(const std::string& needle) const {
    std::string text;
    for (int i = 0; i < 200 && (text = Log()).find(needle) == std::string::npos; ++i) usleep(10000);
    return text;
  }
  std::string Log() const {
    std::ifstream in(log_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string log_;
};

// Accepts connections on a free loopback port, keeps the head of each request, and answers
// with the given chunks (a short pause between them) before closing; silent, it holds every
// connection open without a word.
class RawServer {
 public:
  explicit RawServer(std::vector<std::string> chunks, bool silent = false)
      : chunks_(std::move(chunks)), silent_(silent) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listener_, 16);
    socklen_t size = sizeof a;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawServer() {
    stop_ = true;
    thread_.join();
    for (int s : open_) close(s);
    close(listener_);
  }
  int Port() const { return port_; }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::vector<std::string> Requests() {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_;
  }

 private:
  static bool Ready(int s, int ms) {
    pollfd p{s, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
  }
  void Serve() {
    while (!stop_) {
      if (!Ready(listener_, 20)) continue;
      const int s = accept(listener_, nullptr, nullptr);
      if (s < 0) continue;
      std::string head;
      char buffer[4096];
      while (head.find("\r\n\r\n") == std::string::npos && !stop_) {
        if (!Ready(s, 20)) continue;
        const ssize_t n = read(s, buffer, sizeof buffer);
        if (n <= 0) break;
        head.append(buffer, size_t(n));
      }
      {
        std::lock_guard<std::mutex> hold(lock_);
        requests_.push_back(head.substr(0, head.find("\r\n\r\n") + 2));
      }
      if (silent_) {
        open_.push_back(s);
        continue;
      }
      for (const std::string& chunk : chunks_) {
        if (send(s, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      close(s);
    }
  }
  std::vector<std::string> chunks_;
  bool silent_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex lock_;
  std::vector<std::string> requests_;
  std::vector<int> open_;
};

// Sends request bytes to a loopback port as they are and returns the answer's status line.
inline std::string StatusLineFor(int port, const std::string& request) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(uint16_t(port));
  std::string answer;
  if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      send(s, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
    char buffer[1024];
    ssize_t n;
    while (answer.find("\r\n") == std::string::npos && (n = read(s, buffer, sizeof buffer)) > 0)
      answer.append(buffer, size_t(n));
  }
  close(s);
  return answer.substr(0, answer.find("\r\n"));
}

// An HTTP/1.1 answer with this status line and body, cut into pieces of at most `piece`.
inline std::vector<std::string> HttpAnswer(const std::string& status, const std::string& body,
                                           size_t piece = 1 << 20) {
  std::vector<std::string> chunks = {"HTTP/1.1 " + status + "\r\nContent-Length: " +
                                     std::to_string(body.size()) +
                                     "\r\nConnection: close\r\n\r\n"};
  for (size_t at = 0; at < body.size(); at += piece) chunks.push_back(body.substr(at, piece));
  return chunks;
}
