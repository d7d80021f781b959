// The banner that opens every stage: "STAGE n" (or "EXTRA STAGE n"), "AREA a" and, for the
// first two stages, the stage's name, fading in over three seconds to a heartbeat while the
// previous tune fades out.
#pragma once

// 180 frames; loads and frees "data\stage_name.bmp" itself (the program ends without it).
void ShowStageBanner();
