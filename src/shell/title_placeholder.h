// The screen that stands where the title menu goes: the panel and the game's name.
#pragma once

void TitlePlaceholder();
