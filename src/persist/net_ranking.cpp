// The two net items of the ranking menu and what they show: the downloaded list in the
// local list view, or one of the short status messages at (16, 16).
#include <memory>
#include <string>

#include "persist/net_ranking.h"
#include "persist/player.h"
#include "platform/kit.h"
#include "shell/bitmap_text.h"
#include "shell/frame_driver.h"

namespace {

const char kConnecting[] = "\xBE\xC2\xBF\xDE\xB8\xC1\xAD\xB3...";                      // ｾﾂｿﾞｸﾁｭｳ...
const char kConnectionFailed[] = "\xBE\xC2\xBF\xDE\xB8\xBC\xAF\xCA\xDF\xB2";           // ｾﾂｿﾞｸｼｯﾊﾟｲ
const char kUploadFailed[] = "\xB1\xAF\xCC\xDF\xDB\xB0\xC4\xDE\xBC\xAF\xCA\xDF\xB2";   // ｱｯﾌﾟﾛｰﾄﾞｼｯﾊﾟｲ
const char kUploadDone[] = "\xB1\xAF\xCC\xDF\xDB\xB0\xC4\xDE\xB6\xDD\xD8\xAE\xB3!!";   // ｱｯﾌﾟﾛｰﾄﾞｶﾝﾘｮｳ!!
const char kFileOpenFailed[] = "\xCC\xA7\xB2\xD9\xB5\xB0\xCC\xDF\xDD\xBC\xAF\xCA\xDF\xB2";  // ﾌｧｲﾙｵｰﾌﾟﾝｼｯﾊﾟｲ

void ShowMessage(const char* text, int frames) {
  for (int i = 0; i < frames; ++i) {
    DrawText(1, 16, 16, text);
    EndFrame();
  }
}

// A frame while the server has not answered yet.
void ConnectingFrame() { ShowMessage(kConnecting, 1); }

}  // namespace

void ViewNetRanking() {
  auto table = std::make_unique<RankingTable>();
  std::string body;
  const std::string url = std::string(serverAddress) + "kes_02_v001_t.log";
  if (serverAddress[0] == 0 ||
      NetGet(url, "mix_v100", kNetBodyLimit, ConnectingFrame, &body) != kNetOk) {
    ShowMessage(kConnectionFailed, 60);
    return;
  }
  ParseNetRanking(body, *table);
  ShowRanking(*table, 1);
}

int SendUpload(const char* query) {
  const std::string url = std::string(serverAddress) + rankingScript + query;
  const int result = serverAddress[0] == 0
                         ? kNetNotOpened
                         : NetGet(url, "data_up_down_test", 0, ConnectingFrame, nullptr);
  if (result == kNetOk) return 0;
  if (result == kNetNoClient) {
    ShowMessage(kConnectionFailed, 60);
  } else {
    ShowMessage(kFileOpenFailed, 30);
  }
  return -1;
}

void UploadHiScore() {
  auto table = std::make_unique<RankingTable>();
  LoadRanking(*table);
  // The notice stays up for as long as the request runs.
  ClearScreen();
  ShowMessage(kConnecting, 1);
  const std::string query = BuildUploadQuery(table->rows[0]);
  ShowMessage(SendUpload(query.c_str()) == 0 ? kUploadDone : kUploadFailed, 60);
}
