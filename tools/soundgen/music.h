#pragma once
// The focus-music loops: five calm pieces synthesized from a fixed seed. Every note, noise bed,
// filter and reverb runs around the loop, so the last sample leads into the first as smoothly
// as any two neighbours inside it and the file can repeat without a click.
#include <string>
#include <vector>

namespace music {

constexpr int kRate = 32000; // plenty for soft, dark sounds, and a third smaller than CD rate

// The loops' names ("music_lofi", ...), in the application's order.
const std::vector<std::string>& names();
// The samples of one loop in -1..1, empty for an unknown name.
std::vector<double> render(const std::string& name);
// Samples as a 16-bit mono PCM WAV file (RIFF, little-endian) at `rate`.
std::string wav(const std::vector<double>& samples, int rate = kRate);

} // namespace music
