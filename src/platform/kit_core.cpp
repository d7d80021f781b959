// The kit's state that does not depend on the backend: options, the program folder, the
// frame count, input scripts, frame pictures, window requests, and InitKit / EndKit, which
// hand the work to the SDL window or to the headless backend.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/canvas.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/kit_internal.h"
#include "platform/png_file.h"
#include "platform/system_font.h"

namespace {

DriverOptions options;
InputScript script;
bool haveScript = false;

kit::WindowRequest window;
const kit::Backend* running = nullptr;  // the open backend between InitKit and EndKit
long framesPresented = 0;

std::string programFolderOverride;

// What the script holds in the frame being drawn, looked up once per frame.
long cachedFrame = -1;
const InputScriptHold* cachedHold = nullptr;

const kit::Backend& ChosenBackend() {
  return options.headless ? kit::kHeadlessBackend : kit::kSdlBackend;
}

const InputScriptHold* ScriptHold() {
  long frame = framesPresented + 1;
  if (frame != cachedFrame) {
    cachedFrame = frame;
    cachedHold = InputScriptAt(script, frame);
  }
  return cachedHold;
}

std::string ExecutableFolder() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "./";
  path[n] = 0;
  std::string folder(path);
  size_t slash = folder.rfind('/');
  return slash == std::string::npos ? "./" : folder.substr(0, slash + 1);
}

void SaveFramePicture(long frame) {
  std::error_code ignored;
  std::filesystem::create_directories(options.outDir, ignored);
  char name[64];
  std::snprintf(name, sizeof name, "/frame_%06ld.png", frame);
  std::string path = options.outDir + name;
  if (!WritePngFile(path, canvas::kScreenW, canvas::kScreenH, canvas::ScreenPixels(),
                    canvas::kScreenW))
    std::fprintf(stderr, "kestrune2: cannot write %s\n", path.c_str());
}

void ApplyWindowIfOpen() {
  if (running) running->applyWindow(window);
}

}  // namespace

namespace kit {

const DriverOptions& Options() { return options; }

const WindowRequest& Window() { return window; }

void InstallOptions(const DriverOptions& newOptions, InputScript newScript) {
  options = newOptions;
  std::sort(options.shotFrames.begin(), options.shotFrames.end());
  script = std::move(newScript);
  haveScript = !options.inputScript.empty();
  cachedFrame = -1;
  cachedHold = nullptr;
}

void SetProgramFolder(const std::string& folder) { programFolderOverride = folder; }

// Where the data lies beside an executable: the build folder (or an unpacked copy) keeps
// data/ next to the program; an installed game keeps it in ../share/kestrune2 of the
// program's bin/ or games/ folder. "" when neither holds the data-version file.
std::string DataFolderOf(const std::string& executableFolder, bool* installed) {
  std::error_code ignored;
  *installed = false;
  if (std::filesystem::exists(executableFolder + "data/kestrune_02.dat", ignored))
    return executableFolder;
  const std::string shared = executableFolder + "../share/kestrune2/";
  if (std::filesystem::exists(shared + "data/kestrune_02.dat", ignored)) {
    *installed = true;
    std::string folder = std::filesystem::weakly_canonical(shared, ignored).string();
    if (folder.empty()) folder = shared;
    if (folder.back() != '/') folder += '/';
    return folder;
  }
  return executableFolder;
}

struct DefaultFolder {
  std::string folder;
  bool installed = false;
};

const DefaultFolder& Default() {
  static const DefaultFolder found = [] {
    DefaultFolder d;
    d.folder = DataFolderOf(ExecutableFolder(), &d.installed);
    return d;
  }();
  return found;
}

const std::string& ProgramFolder() {
  static std::string folder;
  const char* fromEnvironment = std::getenv("K2_PROGRAM_DIR");
  if (!programFolderOverride.empty()) folder = programFolderOverride;
  else if (fromEnvironment && *fromEnvironment) folder = fromEnvironment;
  else folder = Default().folder;
  if (folder.back() != '/') folder += '/';
  return folder;
}

bool Installed() {
  const char* fromEnvironment = std::getenv("K2_PROGRAM_DIR");
  return programFolderOverride.empty() && !(fromEnvironment && *fromEnvironment) &&
         Default().installed;
}

long FramesPresented() { return framesPresented; }

}  // namespace kit

// ---- Window ----------------------------------------------------------------------------

int ProgramIsInstalled() { return kit::Installed() ? 1 : 0; }

int ChangeWindowMode(int windowed) {
  window.windowed = windowed != 0;
  ApplyWindowIfOpen();
  return 0;
}

// The picture is always stretched to the window; only whether the player may resize it is
// a choice.
int AllowWindowResize(int allow, int stretch) {
  window.resizable = allow != 0;
  ApplyWindowIfOpen();
  return 0;
}

int SetWindowScale(double x, double y) {
  if (y < 0) y = x;
  if (!(x > 0 && x <= 16 && y > 0 && y <= 16)) return -1;
  window.scaleX = x;
  window.scaleY = y;
  ApplyWindowIfOpen();
  return 0;
}

int SetWindowTitle(const char* title) {
  window.title = title ? title : "";
  ApplyWindowIfOpen();
  return 0;
}

int InitKit() {
  if (running) return 0;
  // The game writes its save files with plain file streams, which need the folder; an
  // installed game keeps them in the player's own folder (save_path.cpp).
  if (!ProgramIsInstalled()) {
    std::error_code ignored;
    std::filesystem::create_directories(kit::ProgramFolder() + "save", ignored);
  }
  const kit::Backend& backend = ChosenBackend();
  if (!backend.open(window)) return -1;
  running = &backend;
  kit::StartSound(options.headless);
  return 0;
}

int EndKit() {
  kit::StopSound();
  if (running) running->close();
  running = nullptr;
  canvas::Reset();
  sysfont::ForgetFont();
  kit::CloseAllDataFiles();
  framesPresented = 0;
  cachedFrame = -1;
  return 0;
}

int PumpMessages() { return running ? running->pump() : 0; }

// The canvas is 640 x 480 and nothing else; the colour depth and rate are accepted as asked.
int SetScreenMode(int w, int h, int bits, int hz) {
  return w == canvas::kScreenW && h == canvas::kScreenH ? 0 : -1;
}

// ---- Frame -----------------------------------------------------------------------------

int FlipScreen() {
  long frame = ++framesPresented;
  if (std::binary_search(options.shotFrames.begin(), options.shotFrames.end(), frame) &&
      !options.outDir.empty())
    SaveFramePicture(frame);
  if (running) running->present(canvas::ScreenPixels());
  if (options.frameLimit > 0 && frame >= options.frameLimit) {
    EndKit();
    std::exit(0);
  }
  return 0;
}

int WaitVerticalBlank(int count) {
  if (count > 0) ChosenBackend().sleep(count * 50 / 3);  // 16.7 ms a refresh at 60 Hz
  return 0;
}

// ---- Input -----------------------------------------------------------------------------

int ReadPadState(int pad) {
  if (haveScript) {
    const InputScriptHold* hold = ScriptHold();
    return hold ? int(hold->word) : 0;
  }
  return running ? int(running->padWord()) : 0;
}

int IsKeyDown(int dikCode) {
  if (haveScript) {
    const InputScriptHold* hold = ScriptHold();
    return hold && hold->KeyHeld(dikCode) ? 1 : 0;
  }
  return running ? running->keyDown(dikCode) : 0;
}

// ---- Time ------------------------------------------------------------------------------

int GetMilliseconds() { return ChosenBackend().milliseconds(); }

int GetLocalDateTime(LocalDateTime* out) {
  if (!out) return -1;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return -1;
  out->year = local.tm_year + 1900;
  out->month = local.tm_mon + 1;
  out->day = local.tm_mday;
  out->hour = local.tm_hour;
  out->minute = local.tm_min;
  out->second = local.tm_sec;
  return 0;
}

int FramePacing() { return options.unpaced ? 0 : 1; }

void SleepMilliseconds(int ms) {
  if (ms > 0) ChosenBackend().sleep(ms);
}

// ---- Files beside the program ----------------------------------------------------------

// Game paths are relative names inside the program folder. Anything that could reach out of
// it (absolute paths, drive letters, "..") is refused rather than trusted.
int ResolveGamePath(const char* gamePath, char* out, int size) {
  if (!out || size <= 0) return -1;
  out[0] = 0;
  if (!gamePath || !*gamePath) return -1;
  std::string relative(gamePath);
  std::replace(relative.begin(), relative.end(), '\\', '/');
  if (relative[0] == '/' || (relative.size() >= 2 && relative[1] == ':')) return -1;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t slash = relative.find('/', start);
    size_t end = slash == std::string::npos ? relative.size() : slash;
    if (relative.compare(start, end - start, "..") == 0) return -1;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string full = kit::ProgramFolder() + relative;
  if (full.size() + 1 > size_t(size)) return -1;
  std::copy(full.begin(), full.end(), out);
  out[full.size()] = 0;
  return 0;
}
