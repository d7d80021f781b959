// The one way the game gives up on a file it cannot do without: a message box with the
// path, everything freed, the kit shut down, exit code 0.
#pragma once

[[noreturn]] void FatalFileError(const char* gamePath);
