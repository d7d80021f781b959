#include "persist/save_path.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/kit.h"

namespace {

// The choice is made once per program folder: tests move the program folder, the game never.
std::string decidedFor;  // the program folder's save/ the choice was made for
std::string decided;     // the folder in use, with a trailing '/'; "" when none
bool programReadOnly;    // tests: the program folder's save/ counts as not writable

bool UsableFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error) &&
         access(folder.c_str(), W_OK | X_OK) == 0;
}

// The player's data folder. XDG_DATA_HOME counts only when absolute, as its rules say.
std::string UserSaveFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/kestrune2/save";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/share/kestrune2/save";
  return "";
}

const std::string& SaveFolder() {
  char own[4096];
  std::string programSave = ResolveGamePath("save", own, sizeof own) == 0 ? own : "";
  if (programSave == decidedFor && !decidedFor.empty()) return decided;
  decidedFor = programSave;
  decided.clear();
  // An installed game never writes beside its data, even where it could.
  const bool installed = ProgramIsInstalled() != 0;
  if (!programSave.empty() && !programReadOnly && !installed && UsableFolder(programSave)) {
    decided = programSave + "/";  // the usual place: nothing to say
    return decided;
  }
  std::string user = UserSaveFolder();
  if (!user.empty() && UsableFolder(user)) {
    decided = user + "/";
    if (!installed)
      std::fprintf(stderr, "kestrune2: the program folder is not writable; save files in %s\n",
                   user.c_str());
  } else {
    std::fprintf(stderr, "kestrune2: no writable folder for save files\n");
  }
  return decided;
}

// The plain file name of a save path, or nullptr when it would reach out of the folder.
const char* PlainName(const char* name) {
  if (!name) return nullptr;
  if (std::strncmp(name, "save\\", 5) == 0 || std::strncmp(name, "save/", 5) == 0) name += 5;
  if (!*name || std::strchr(name, '/') || std::strchr(name, '\\') ||
      std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
    return nullptr;
  return name;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error);
}

}  // namespace

std::string SaveFolderPath(const char* name) {
  name = PlainName(name);
  if (!name) return "";
  const std::string& folder = SaveFolder();
  return folder.empty() ? "" : folder + name;
}

std::string SaveReadPath(const char* name) {
  std::string path = SaveFolderPath(name);
  if (path.empty() || FileExists(path)) return path;
  char own[4096];
  if (ResolveGamePath("save", own, sizeof own) != 0) return path;
  const std::string programCopy = std::string(own) + "/" + PlainName(name);
  if (programCopy == path || !FileExists(programCopy)) return path;
  return programCopy;
}

void TreatProgramSaveAsReadOnly(bool readOnly) {
  programReadOnly = readOnly;
  decidedFor.clear();
}
