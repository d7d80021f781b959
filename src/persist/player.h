// The player's name and the ranking server's address, both read once at start-up.
#pragma once

// Zero-terminated; what the name entry made last, or what "save\\name.dat" held at start-up
// ("TEST" without that file). The ranking and the uploads keep at most 8 characters of it.
constexpr int kPlayerNameSize = 64;
constexpr int kPlayerNameLength = 8;
extern char playerName[kPlayerNameSize];

// The ranking server: the first word of "save\\url.txt", used as the prefix of both requests
// ("" when the file is missing or its word is no usable address), and the upload script.
constexpr int kServerAddressSize = 160;
extern char serverAddress[kServerAddressSize];
extern char rankingScript[32];

void LoadPlayerAndServer();

// The two halves, for the places that need just one of them.
void LoadPlayerName();
void LoadServerAddress();
// 1 when text (one word) may stand as the server address.
int ValidServerAddress(const char* text);
