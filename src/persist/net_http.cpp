// The game's HTTP client: libcurl's multi interface driven from the frame loop, so a request
// never holds the game. Everything stays on the main thread; the waiting loop draws a frame
// every 16 ms, and that frame's EndFrame is where Esc and a closed window end the program.
#include <curl/curl.h>

#include <chrono>
#include <cstring>

#include "persist/net_ranking.h"

NetTimeouts netTimeouts = {5000, 15000};
int netWaitFrames = 0;

namespace {

struct Transfer {
  std::string* body;
  size_t limit;
  bool full;  // the body filled its room; what follows is not wanted
};

size_t TakeBody(char* data, size_t size, size_t count, void* user) {
  Transfer& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  const size_t have = t.body ? t.body->size() : 0;
  const size_t take = std::min(n, t.limit - std::min(have, t.limit));
  if (t.body && take > 0) t.body->append(data, take);
  if (take < n) {
    // Answering short ends the transfer: the status is known and the rest is not read.
    t.full = true;
    return 0;
  }
  return n;
}

bool IsBoundedHttpUrl(const std::string& url) {
  if (url.size() > kNetUrlLimit) return false;
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
  for (unsigned char c : url)
    if (c <= 32 || c >= 127) return false;
  return true;
}

bool CurlReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

}  // namespace

int NetGet(const std::string& url, const char* userAgent, size_t bodyLimit,
           void (*eachFrame)(), std::string* body) {
  netWaitFrames = 0;
  if (body) body->clear();
  if (!CurlReady()) return kNetNoClient;
  if (!IsBoundedHttpUrl(url)) return kNetNotOpened;
  CURL* easy = curl_easy_init();
  CURLM* multi = easy ? curl_multi_init() : nullptr;
  if (!multi) {
    if (easy) curl_easy_cleanup(easy);
    return kNetNoClient;
  }
  Transfer transfer{body, bodyLimit, false};
  // Always a fresh copy: no cache between us and the server may answer for it.
  curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
  headers = curl_slist_append(headers, "Pragma: no-cache");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(netTimeouts.connectMs));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(netTimeouts.totalMs));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_multi_add_handle(multi, easy);

  using Clock = std::chrono::steady_clock;
  int running = 1;
  curl_multi_perform(multi, &running);
  while (running) {
    // Up to one frame's time for the server, then a frame of our own.
    const auto frameEnd = Clock::now() + std::chrono::milliseconds(16);
    while (running && Clock::now() < frameEnd) {
      const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                               frameEnd - Clock::now()).count());
      curl_multi_poll(multi, nullptr, 0, std::max(left, 1), nullptr);
      curl_multi_perform(multi, &running);
    }
    if (!running) break;
    ++netWaitFrames;
    if (eachFrame) eachFrame();
  }

  CURLcode code = CURLE_FAILED_INIT;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued))
    if (message->msg == CURLMSG_DONE && message->easy_handle == easy) code = message->data.result;
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  curl_slist_free_all(headers);

  const bool done = code == CURLE_OK || (code == CURLE_WRITE_ERROR && transfer.full);
  if (!done || status < 200 || status > 299) {
    if (body) body->clear();
    return kNetNotOpened;
  }
  return kNetOk;
}
