#pragma once

#include "kit/Synth.h"

#include <filesystem>

namespace vz::art {

/// Writes mono samples as MP3 or Ogg Vorbis, chosen by the file's ending, the same bytes on every run.
void writeSound(const std::filesystem::path& path, const Samples& samples, int rate);

} // namespace vz::art
