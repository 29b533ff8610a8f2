// kestrin-soundgen: writes the application's sounds as WAV files, synthesized from a few
// numbers so the build needs no recordings and every build gives the same bytes.
//
//   kestrin-soundgen NAME OUT.wav    writes one sound
//   kestrin-soundgen --music DIR     writes every focus-music loop into DIR, as NAME.wav
//   kestrin-soundgen --list          names every sound, one a line
//
// A sound is a list of notes; a note is a set of partials (sine waves) that start together,
// rise over a few milliseconds and then decay exponentially. Loops (for background music) are
// sounds whose notes wrap around the end, so the file can be played end to start without a
// click. Only integer arithmetic and the C library's sin/exp are used, so results do not
// depend on the compiler's floating-point flags beyond those functions.
#include "music.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Partial {
    double hz;
    double gain;     // relative loudness
    double decay;    // seconds for the partial to fall to 1/e
};

struct Note {
    double start;    // seconds from the sound's start
    double attack;   // seconds to reach full loudness
    std::vector<Partial> partials;
};

struct Sound {
    const char* name;
    double seconds;
    bool loop;       // notes that run past the end continue from the start
    double peak;     // the loudest sample, as a fraction of full scale
    std::vector<Note> notes;
};

// The reward chime: two bright partials a fifth apart (E6 and B6), the upper one fading first.
Sound chime()
{
    return Sound{"chime", 0.6, false, 0.7,
                 {Note{0.0, 0.004, {Partial{1318.51, 1.0, 0.18}, Partial{1975.53, 0.55, 0.11},
                                    Partial{2637.02, 0.12, 0.05}}}}};
}

const std::vector<Sound>& sounds()
{
    static const std::vector<Sound> all{chime()};
    return all;
}

bool writeFile(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0)
        ok = false;
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

std::vector<double> render(const Sound& s)
{
    const std::size_t n = std::size_t(s.seconds * kRate + 0.5);
    std::vector<double> out(n, 0.0);
    for (const Note& note : s.notes) {
        const std::size_t first = std::size_t(note.start * kRate + 0.5);
        // A note rings until it is below -80 dB or, for a one-shot, until the sound ends.
        double longest = 0;
        for (const Partial& p : note.partials)
            longest = std::max(longest, p.decay * 9.2);
        const std::size_t length = s.loop ? std::min(n, std::size_t(longest * kRate)) : n - std::min(n, first);
        for (std::size_t i = 0; i < length; ++i) {
            const double t = double(i) / kRate;
            const double rise = note.attack > 0 && t < note.attack ? t / note.attack : 1.0;
            double v = 0;
            for (const Partial& p : note.partials)
                v += p.gain * std::exp(-t / p.decay) * std::sin(2 * M_PI * p.hz * t);
            const std::size_t at = first + i;
            if (at < n)
                out[at] += v * rise;
            else if (s.loop)
                out[at % n] += v * rise;
        }
    }
    // A one-shot ends in silence: the last 20 ms fade to zero so nothing clicks.
    if (!s.loop) {
        const std::size_t tail = std::min(n, std::size_t(0.02 * kRate));
        for (std::size_t i = 0; i < tail; ++i)
            out[n - 1 - i] *= double(i) / double(tail);
    }
    double peak = 0;
    for (double v : out)
        peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (double& v : out)
            v *= s.peak / peak;
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const Sound& s : sounds())
            std::printf("%s\n", s.name);
        for (const std::string& m : music::names())
            std::printf("%s\n", m.c_str());
        return 0;
    }
    // The loops are made in one run, so the build starts the tool once for all of them.
    if (argc == 3 && std::strcmp(argv[1], "--music") == 0) {
        for (const std::string& m : music::names())
            if (!writeFile(std::string(argv[2]) + "/" + m + ".wav", music::wav(music::render(m))))
                return 1;
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s NAME OUT.wav | --music DIR | --list\n", argv[0]);
        return 2;
    }
    for (const std::string& m : music::names())
        if (m == argv[1])
            return writeFile(argv[2], music::wav(music::render(m))) ? 0 : 1;
    for (const Sound& s : sounds()) {
        if (std::strcmp(s.name, argv[1]) != 0)
            continue;
        const std::string bytes = music::wav(render(s), kRate);
        std::FILE* f = std::fopen(argv[2], "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "no sound named %s\n", argv[1]);
    return 2;
}
