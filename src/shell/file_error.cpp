/*
 * Shows the path in an error box, frees images and sounds, shuts the kit, exits.
 */
#include "shell/file_error.h"

#include <cstdlib>

#include "platform/kit.h"

void FatalFileError(const char* gamePath) {
  ShowMessageBox("ファイル読み込みエラー", gamePath, kBoxOk);
  DeleteAllImages();
  DeleteAllSoundHandles();
  EndKit();
  std::exit(0);
}
