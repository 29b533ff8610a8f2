// The focus-music loops. Each is a few layers (notes, drums, noise beds) written into one
// circular buffer: a sound that runs past the end continues at the start, and every filter and
// the reverb go twice around the loop, the first lap only to settle their state, so the end of
// the file carries exactly the tail that the start needs. A fixed seed drives every random
// choice, so two runs give the same bytes.
#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace music {
namespace {

using Buffer = std::vector<double>;
constexpr double kTwoPi = 6.283185307179586;

// A small linear congruential generator: the same numbers on every machine.
struct Rng {
    std::uint64_t state;
    explicit Rng(std::uint64_t seed) : state(seed) {}
    std::uint32_t next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(state >> 33);
    }
    double uniform() { return double(next()) / 2147483648.0; }       // 0..1
    double bipolar() { return uniform() * 2.0 - 1.0; }                 // -1..1
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    bool chance(double p) { return uniform() < p; }
};

double hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

std::size_t samplesFor(double seconds) { return std::size_t(std::llround(seconds * kRate)); }

void addAt(Buffer& b, long long at, double v)
{
    const long long n = (long long)b.size();
    b[std::size_t(((at % n) + n) % n)] += v;
}

// Writes `length` samples of voice(t) from `start` seconds on, wrapping around the loop.
void place(Buffer& b, double start, double seconds, const std::function<double(double)>& voice)
{
    const long long first = std::llround(start * kRate);
    const std::size_t length = samplesFor(seconds);
    for (std::size_t i = 0; i < length; ++i)
        addAt(b, first + (long long)i, voice(double(i) / kRate));
}

// A one-pole low-pass whose cutoff may change along the loop.
void lowpass(Buffer& b, const std::function<double(std::size_t)>& cutoffHz)
{
    Buffer out(b.size());
    double y = 0;
    for (int lap = 0; lap < 2; ++lap)
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double a = 1.0 - std::exp(-kTwoPi * cutoffHz(i) / kRate);
            y += a * (b[i] - y);
            if (lap == 1)
                out[i] = y;
        }
    b.swap(out);
}
void lowpass(Buffer& b, double cutoffHz)
{
    lowpass(b, [cutoffHz](std::size_t) { return cutoffHz; });
}
void highpass(Buffer& b, double cutoffHz)
{
    Buffer low = b;
    lowpass(low, cutoffHz);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] -= low[i];
}

// A Schroeder reverb (four damped combs into two all-passes), run around the loop.
Buffer reverb(const Buffer& dry, double decay, double damping)
{
    const double combMs[] = {29.7, 37.1, 41.1, 43.7};
    const double allMs[] = {5.0, 1.7};
    const std::size_t n = dry.size();
    Buffer wet(n, 0.0);
    for (double ms : combMs) {
        const std::size_t d = samplesFor(ms / 1000.0 * 1.6);
        Buffer line(d, 0.0);
        std::size_t at = 0;
        double filtered = 0;
        for (int lap = 0; lap < 2; ++lap)
            for (std::size_t i = 0; i < n; ++i) {
                const double out = line[at];
                filtered = out * (1 - damping) + filtered * damping;
                line[at] = dry[i] + filtered * decay;
                at = (at + 1) % d;
                if (lap == 1)
                    wet[i] += out * 0.25;
            }
    }
    for (double ms : allMs) {
        const std::size_t d = samplesFor(ms / 1000.0);
        Buffer line(d, 0.0);
        Buffer out(n);
        std::size_t at = 0;
        for (int lap = 0; lap < 2; ++lap)
            for (std::size_t i = 0; i < n; ++i) {
                const double delayed = line[at];
                const double in = wet[i];
                const double y = -0.5 * in + delayed;
                line[at] = in + 0.5 * y;
                at = (at + 1) % d;
                if (lap == 1)
                    out[i] = y;
            }
        wet.swap(out);
    }
    return wet;
}

void mixInto(Buffer& into, const Buffer& from, double gain)
{
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] += from[i] * gain;
}

// Removes any offset and brings the loop to a common loudness, keeping its loudest sample
// well below full scale, so no track is louder than another and none can clip.
Buffer finish(Buffer b, double rms)
{
    highpass(b, 20.0);
    double sum = 0, top = 0;
    for (double v : b) {
        sum += v * v;
        top = std::max(top, std::fabs(v));
    }
    const double now = std::sqrt(sum / double(b.size()));
    if (now <= 0)
        return b;
    const double gain = std::min(rms / now, 0.8 / top);
    for (double& v : b)
        v *= gain;
    return b;
}

double attack(double t, double seconds) { return t < seconds ? t / seconds : 1.0; }
// A note held for `hold` seconds, then let go over `release` seconds.
double held(double t, double hold, double release) { return t < hold ? 1.0 : std::exp(-(t - hold) / release); }

// Electric piano: a bell-like FM tone whose brightness fades faster than the tone.
void epiano(Buffer& b, double start, double hold, double freq, double amp)
{
    place(b, start, hold + 1.0, [=](double t) {
        const double index = 1.1 * std::exp(-t / 0.35);
        const double tone = std::sin(kTwoPi * freq * t + index * std::sin(kTwoPi * freq * t))
            + 0.15 * std::sin(kTwoPi * 2 * freq * t) * std::exp(-t / 0.5);
        return amp * tone * attack(t, 0.006) * std::exp(-t / 1.8) * held(t, hold, 0.18);
    });
}

// Piano: slightly stretched partials, the upper ones dying first.
void piano(Buffer& b, double start, double freq, double amp)
{
    place(b, start, 6.0, [=](double t) {
        double v = 0;
        for (int k = 1; k <= 6; ++k) {
            const double fk = k * freq * std::sqrt(1 + 0.0004 * k * k);
            if (fk > kRate / 2.2)
                break;
            v += std::sin(kTwoPi * fk * t) * std::exp(-t * (0.5 + 0.45 * k)) / std::pow(k, 1.4);
        }
        return amp * v * attack(t, 0.004) * (t > 5.0 ? (6.0 - t) : 1.0);
    });
}

// A plucked upright bass.
void bass(Buffer& b, double start, double hold, double freq, double amp)
{
    place(b, start, hold + 0.3, [=](double t) {
        const double v = std::sin(kTwoPi * freq * t) + 0.3 * std::sin(kTwoPi * 2 * freq * t) * std::exp(-t / 0.15);
        return amp * v * attack(t, 0.01) * std::exp(-t / 0.9) * held(t, hold, 0.05);
    });
}

// A soft kick: a sine that falls from 120 Hz to 50 Hz.
void kick(Buffer& b, double start, double amp)
{
    place(b, start, 0.6, [=](double t) {
        const double phase = kTwoPi * (50 * t + 70 * 0.045 * (1 - std::exp(-t / 0.045)));
        return amp * std::sin(phase) * std::exp(-t / 0.16) * attack(t, 0.002);
    });
}

// A burst of noise; the layer it lands in is filtered as a whole afterwards.
void noiseHit(Buffer& b, Rng& rng, double start, double rise, double decay, double amp)
{
    const double seconds = rise + decay * 6;
    const long long first = std::llround(start * kRate);
    for (std::size_t i = 0; i < samplesFor(seconds); ++i) {
        const double t = double(i) / kRate;
        const double env = t < rise ? t / rise : std::exp(-(t - rise) / decay);
        addAt(b, first + (long long)i, amp * env * rng.bipolar());
    }
}

// A slow wobble that repeats a whole number of times per loop, so it meets itself at the seam.
double wobble(std::size_t i, std::size_t n, int cycles, double phase)
{
    return std::sin(kTwoPi * (double(cycles) * double(i) / double(n)) + phase);
}

Buffer whiteNoise(std::size_t n, Rng& rng)
{
    Buffer b(n);
    for (double& v : b)
        v = rng.bipolar();
    return b;
}

// Detuned sawtooth pad voice (band-limited with polyBLEP).
void padNote(Buffer& b, double start, double hold, double freq, double amp)
{
    const double release = 4.0;
    for (double cents : {-8.0, 0.0, 7.0}) {
        const double f = freq * std::pow(2.0, cents / 1200.0);
        const double dt = f / kRate;
        double phase = cents == 0 ? 0.0 : (cents < 0 ? 0.33 : 0.66);
        place(b, start, hold + release * 3, [&, dt](double t) {
            double saw = 2 * phase - 1;
            if (phase < dt) {
                const double x = phase / dt;
                saw -= x + x - x * x - 1;
            } else if (phase > 1 - dt) {
                const double x = (phase - 1) / dt;
                saw -= x * x + x + x + 1;
            }
            phase += dt;
            if (phase >= 1)
                phase -= 1;
            return amp / 3 * saw * attack(t, 3.5) * held(t, hold, release);
        });
    }
}

// Lo-fi: 80 BPM, electric-piano seventh chords, soft noise drums, vinyl crackle.
Buffer lofi()
{
    const double beat = 60.0 / 80.0;
    const int bars = 16;
    const std::size_t n = samplesFor(bars * 4 * beat); // 48 s
    Rng rng(0x10f1);
    Buffer keys(n, 0.0), low(n, 0.0), snare(n, 0.0), hats(n, 0.0), dust(n, 0.0);
    // Fmaj7, Em7, Dm7, Cmaj7, two bars each.
    const std::vector<std::vector<int>> chords{{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60}, {48, 52, 55, 59}};
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[(bar / 2) % chords.size()];
        const double t0 = bar * 4 * beat;
        for (std::size_t k = 0; k < chord.size(); ++k) {
            const double spread = 0.012 * k; // a hand, not a machine: the notes roll in
            if (bar % 2 == 0)
                epiano(keys, t0 + spread, 3.2 * beat, hz(chord[k]), 0.22);
            else {
                epiano(keys, t0 + 1.5 * beat + spread, 1.2 * beat, hz(chord[k]), 0.16);
                epiano(keys, t0 + 3.5 * beat + spread, 0.4 * beat, hz(chord[k] + 12), 0.07);
            }
        }
        if (bar % 2 == 0)
            bass(low, t0, 3.0 * beat, hz(chord[0] - 24), 0.35);
        kick(low, t0, 0.55);
        kick(low, t0 + 2.5 * beat, 0.4);
        noiseHit(snare, rng, t0 + beat, 0.002, 0.07, 0.35);
        noiseHit(snare, rng, t0 + 3 * beat, 0.002, 0.07, 0.35);
        for (int e = 0; e < 8; ++e) {
            const double swing = e % 2 ? 0.06 * beat : 0.0;
            noiseHit(hats, rng, t0 + e * beat / 2 + swing + rng.range(-0.006, 0.006), 0.001, 0.018,
                     e % 2 ? 0.10 : 0.16);
        }
    }
    lowpass(snare, 3500);
    highpass(snare, 700);
    highpass(hats, 6000);
    lowpass(hats, 10000);
    // Vinyl: a faint hiss and sparse crackles.
    for (std::size_t i = 0; i < n; ++i) {
        dust[i] = 0.02 * rng.bipolar();
        if (rng.chance(6.0 / kRate))
            for (int k = 0; k < 24; ++k)
                addAt(dust, (long long)(i + k), rng.range(0.2, 0.6) * (rng.chance(0.5) ? 1 : -1) * std::exp(-k / 3.0));
    }
    highpass(dust, 1200);
    lowpass(dust, 6000);
    lowpass(keys, 3200); // the lo-fi dullness

    Buffer mix(n, 0.0);
    mixInto(mix, keys, 1.0);
    mixInto(mix, low, 1.0);
    mixInto(mix, snare, 0.6);
    mixInto(mix, hats, 0.5);
    mixInto(mix, reverb(keys, 0.78, 0.4), 0.35);
    mixInto(mix, dust, 0.12);
    return finish(mix, 0.12);
}

// Piano rain: 60 BPM, sparse arpeggios over rain.
Buffer pianoRain()
{
    const double beat = 1.0;
    const int bars = 12;
    const std::size_t n = samplesFor(bars * 4 * beat); // 48 s
    Rng rng(0x9a70);
    Buffer keys(n, 0.0);
    // Am, Fmaj7, C, G: three bars each; the arpeggio picks from the chord, low to high.
    const std::vector<std::vector<int>> chords{
        {45, 52, 57, 60, 64, 69}, {41, 48, 53, 57, 60, 64}, {48, 55, 60, 64, 67, 72}, {43, 50, 55, 59, 62, 67}};
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[std::size_t(bar / 3) % chords.size()];
        const double t0 = bar * 4 * beat;
        piano(keys, t0, hz(chord[0]), 0.35);
        for (int step = 1; step < 8; ++step) {
            if (rng.chance(0.35))
                continue; // space is part of the piece
            const std::size_t pick = 1 + rng.next() % (chord.size() - 1);
            piano(keys, t0 + step * beat / 2 + rng.range(0, 0.02), hz(chord[pick]), rng.range(0.12, 0.22));
        }
    }
    lowpass(keys, 4500);
    // Rain: a bed of filtered noise that swells slowly, and a few drops.
    Buffer rain = whiteNoise(n, rng);
    highpass(rain, 500);
    lowpass(rain, 3000);
    for (std::size_t i = 0; i < n; ++i)
        rain[i] *= 0.7 + 0.15 * wobble(i, n, 3, 0.3) + 0.1 * wobble(i, n, 7, 1.1);
    Buffer drops(n, 0.0);
    for (int d = 0; d < 180; ++d) {
        const double at = rng.range(0, double(n) / kRate);
        const double f = rng.range(2200, 4200);
        const double amp = rng.range(0.05, 0.15);
        place(drops, at, 0.05, [=](double t) { return amp * std::sin(kTwoPi * f * t) * std::exp(-t / 0.008); });
    }

    Buffer mix(n, 0.0);
    mixInto(mix, keys, 1.0);
    mixInto(mix, reverb(keys, 0.84, 0.35), 0.5);
    mixInto(mix, rain, 0.12);
    mixInto(mix, drops, 0.5);
    return finish(mix, 0.12);
}

// Deep focus: a slow, detuned pad whose filter opens and closes once per loop; no drums.
Buffer deep()
{
    const double chordSeconds = 12.0;
    const std::size_t n = samplesFor(4 * chordSeconds); // 48 s
    Buffer pad(n, 0.0);
    // Dm9, Bbmaj7, Fmaj7/A, C6: the chords overlap by their four-second release.
    const std::vector<std::vector<int>> chords{
        {38, 50, 53, 57, 64}, {34, 50, 53, 57, 62}, {33, 48, 53, 57, 60}, {36, 48, 52, 55, 57}};
    for (std::size_t c = 0; c < chords.size(); ++c)
        for (int note : chords[c])
            padNote(pad, c * chordSeconds, chordSeconds - 1.0, hz(note), note < 40 ? 0.45 : 0.25);
    // Two poles, a sweep from dark to warm and back, once per loop.
    auto sweep = [n](std::size_t i) { return 380.0 + 900.0 * (0.5 - 0.5 * std::cos(kTwoPi * double(i) / double(n))); };
    lowpass(pad, sweep);
    lowpass(pad, sweep);
    Buffer mix(n, 0.0);
    mixInto(mix, pad, 1.0);
    mixInto(mix, reverb(pad, 0.86, 0.5), 0.6);
    return finish(mix, 0.12);
}

// Café jazz: 100 BPM swing, walking bass, brushes, seventh chords.
Buffer cafe()
{
    const double beat = 60.0 / 100.0;
    const int bars = 20;
    const std::size_t n = samplesFor(bars * 4 * beat); // 48 s
    Rng rng(0xcafe);
    Buffer keys(n, 0.0), low(n, 0.0), brush(n, 0.0), ride(n, 0.0);
    // ii-V-I-VI in B flat: Cm7, F7, Bbmaj7, G7, one bar each; roots for the bass.
    const std::vector<std::vector<int>> chords{{60, 63, 67, 70}, {57, 60, 63, 65}, {58, 62, 65, 69}, {55, 59, 62, 65}};
    const std::vector<int> roots{36, 41, 34, 43};
    const double swing = beat * 2.0 / 3.0; // the second eighth of a swung beat
    for (int bar = 0; bar < bars; ++bar) {
        const std::size_t c = std::size_t(bar) % chords.size();
        const double t0 = bar * 4 * beat;
        const int root = roots[c];
        const int next = roots[(c + 1) % roots.size()];
        // Walking bass: root, third or fifth, fifth, and a half step into the next root.
        const int third = chords[c][1] - 24;
        const int line[4] = {root, rng.chance(0.5) ? third : root + 7, root + 7 + (rng.chance(0.3) ? 2 : 0),
                             next + (rng.chance(0.5) ? 1 : -1)};
        for (int q = 0; q < 4; ++q)
            bass(low, t0 + q * beat, beat * 0.85, hz(line[q]), q == 0 ? 0.5 : 0.42);
        // Comping on the and of two and on four, voiced low and soft.
        for (std::size_t k = 0; k < chords[c].size(); ++k) {
            epiano(keys, t0 + beat + swing + 0.01 * k, beat * 0.6, hz(chords[c][k] - 12 + (k == 0 ? 12 : 0)), 0.13);
            if (rng.chance(0.6))
                epiano(keys, t0 + 3 * beat + 0.01 * k, beat * 0.4, hz(chords[c][k] - 12 + (k == 0 ? 12 : 0)), 0.10);
        }
        // Brushes: a swish across each beat, stronger on two and four; the ride swings.
        for (int q = 0; q < 4; ++q) {
            noiseHit(brush, rng, t0 + q * beat, 0.08, 0.12, q % 2 ? 0.35 : 0.2);
            noiseHit(ride, rng, t0 + q * beat, 0.001, 0.12, 0.18);
            if (q % 2)
                noiseHit(ride, rng, t0 + q * beat + swing, 0.001, 0.08, 0.1);
        }
    }
    highpass(brush, 1500);
    lowpass(brush, 7000);
    highpass(ride, 5000);
    lowpass(ride, 12000);
    lowpass(keys, 3800);
    Buffer mix(n, 0.0);
    mixInto(mix, keys, 1.0);
    mixInto(mix, low, 0.9);
    mixInto(mix, brush, 0.45);
    mixInto(mix, ride, 0.35);
    mixInto(mix, reverb(keys, 0.75, 0.4), 0.3);
    return finish(mix, 0.12);
}

// Forest morning: wind, a distant stream and seeded bird calls.
Buffer forest()
{
    const std::size_t n = samplesFor(45.0);
    Rng rng(0xf0e5);
    Buffer wind = whiteNoise(n, rng);
    auto gust = [n](std::size_t i) {
        return 350.0 + 220.0 * wobble(i, n, 2, 0.0) + 120.0 * wobble(i, n, 5, 2.0);
    };
    lowpass(wind, gust);
    lowpass(wind, gust);
    for (std::size_t i = 0; i < n; ++i)
        wind[i] *= 0.75 + 0.25 * wobble(i, n, 3, 0.7);

    // The stream: mid-range noise that burbles under a quick random swell.
    Buffer stream = whiteNoise(n, rng);
    highpass(stream, 700);
    lowpass(stream, 2400);
    Buffer burble = whiteNoise(n, rng);
    lowpass(burble, 6);
    double top = 0;
    for (double v : burble)
        top = std::max(top, std::fabs(v));
    for (std::size_t i = 0; i < n; ++i)
        stream[i] *= 0.6 + 0.4 * burble[i] / (top > 0 ? top : 1);

    // Birds: short chirps in small phrases, a few seconds apart.
    Buffer birds(n, 0.0);
    double at = 1.0;
    while (at < double(n) / kRate) {
        const int chirps = 2 + int(rng.next() % 4);
        const double base = rng.range(2800, 4600);
        const double sweep = rng.range(-1500, 1500);
        const double length = rng.range(0.06, 0.14);
        const double amp = rng.range(0.25, 0.5);
        for (int c = 0; c < chirps; ++c) {
            const double start = at + c * rng.range(0.12, 0.2);
            double phase = 0;
            place(birds, start, length, [&, base, sweep, length, amp](double t) {
                const double f = base + sweep * (t / length) + 120 * std::sin(kTwoPi * 32 * t);
                phase += kTwoPi * f / kRate;
                return amp * std::sin(phase) * std::sin(M_PI * t / length);
            });
        }
        at += rng.range(2.5, 6.0);
    }

    Buffer mix(n, 0.0);
    mixInto(mix, wind, 1.2);
    mixInto(mix, stream, 0.1);
    mixInto(mix, birds, 0.3);
    mixInto(mix, reverb(birds, 0.8, 0.3), 0.25);
    return finish(mix, 0.12);
}

void put16(std::string& b, std::uint16_t v)
{
    b += char(v & 0xff);
    b += char(v >> 8);
}
void put32(std::string& b, std::uint32_t v)
{
    put16(b, std::uint16_t(v & 0xffff));
    put16(b, std::uint16_t(v >> 16));
}

} // namespace

std::string wav(const std::vector<double>& samples, int rate)
{
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string b;
    b.reserve(44 + dataBytes);
    b += "RIFF";
    put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, std::uint32_t(rate));
    put32(b, std::uint32_t(rate) * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, dataBytes);
    for (double v : samples) {
        const long q = std::lround(std::max(-1.0, std::min(1.0, v)) * 32767.0);
        put16(b, std::uint16_t(std::int16_t(q)));
    }
    return b;
}

const std::vector<std::string>& names()
{
    static const std::vector<std::string> all{"music_lofi", "music_piano", "music_deep", "music_cafe", "music_forest"};
    return all;
}

std::vector<double> render(const std::string& name)
{
    if (name == "music_lofi")
        return lofi();
    if (name == "music_piano")
        return pianoRain();
    if (name == "music_deep")
        return deep();
    if (name == "music_cafe")
        return cafe();
    if (name == "music_forest")
        return forest();
    return {};
}

} // namespace music
