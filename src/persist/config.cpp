#include "persist/config.h"

int bgmVolume = 128;
int seVolume = 96;

// Until the configuration file is read and written, every run starts from fresh values.
void LoadConfig() {
  bgmVolume = 128;
  seVolume = 96;
}
