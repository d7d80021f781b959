// Program entry: the command line only configures the kit for tests and tools; without
// options the game starts as a player knows it.
#include "platform/driver.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  DriverOptions options;
  int status = ParseDriverOptions(argc, argv, &options);
  if (status == 1) return 0;  // --help or --version answered
  if (status != 0) return status;
  ConfigureKit(options);
  return ProgramMain() == -1 ? 1 : 0;
}
