#pragma once

namespace hexaflip {

// The cipher password of this build: the save file and the level resource both depend on it.
// Never print or log it.
const char* CipherPassword();

// A Debug build, or one configured with HEXAFLIP_DEVELOPMENT.
bool IsDevelopmentBuild();

const char* GameVersion();

}  // namespace hexaflip
