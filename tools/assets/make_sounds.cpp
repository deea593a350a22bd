// Writes the game's generated sounds into assets/sounds: tones and shaped noise only.
// Usage: make_sounds ASSETS_DIR, built apart from the game by tools/assets/CMakeLists.txt:
//   cmake -S tools/assets -B /tmp/make-assets -G Ninja && cmake --build /tmp/make-assets
//   /tmp/make-assets/make_sounds assets
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;  // -1..1

void PutLe(std::FILE* f, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xff), f);
}

// 16-bit mono PCM WAV.
bool WriteWav(const std::string& path, const Samples& samples) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::fputs("RIFF", f);
    PutLe(f, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", f);
    PutLe(f, 16, 4);
    PutLe(f, 1, 2);  // PCM
    PutLe(f, 1, 2);  // mono
    PutLe(f, kRate, 4);
    PutLe(f, kRate * 2, 4);
    PutLe(f, 2, 2);
    PutLe(f, 16, 2);
    std::fputs("data", f);
    PutLe(f, dataBytes, 4);
    for (double s : samples) {
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        PutLe(f, static_cast<std::uint16_t>(v), 2);
    }
    bool ok = std::fclose(f) == 0;
    std::printf("%s: %.2f s\n", path.c_str(), static_cast<double>(samples.size()) / kRate);
    return ok;
}

double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Adds a soft organ-like note; every note fades to silence inside its slot, so the track loops cleanly.
void AddNote(Samples& out, double start, double length, double hz, double gain) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double attack = std::min(1.0, t / 0.02);
        double release = std::min(1.0, (length - t) / 0.08);
        double env = attack * std::max(0.0, release) * std::exp(-2.5 * t);
        double wave = std::sin(2 * kPi * hz * t) + 0.3 * std::sin(4 * kPi * hz * t) + 0.1 * std::sin(6 * kPi * hz * t);
        out[first + i] += gain * env * wave;
    }
}

Samples Music() {
    // Semitones from A4: a minor-pentatonic chase figure over a walking bass, 120 beats a minute.
    const int melody[] = {0, 3, 5, 7, 10, 7, 5, 3, 0, 3, 5, 10, 12, 10, 7, 5};
    const int bass[] = {-24, -24, -19, -17};
    const double beat = 0.25;
    Samples out(static_cast<std::size_t>(16 * beat * kRate), 0.0);
    for (int i = 0; i < 16; ++i) AddNote(out, i * beat, beat, NoteHz(melody[i]), 0.28);
    for (int i = 0; i < 4; ++i) AddNote(out, i * 4 * beat, 4 * beat, NoteHz(bass[i]), 0.35);
    return out;
}

struct Noise {
    std::uint32_t state = 12345;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
};

Samples Click() {
    Samples out(static_cast<std::size_t>(0.04 * kRate));
    Noise noise;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::min(1.0, t / 0.001) * std::exp(-t / 0.006);
        out[i] = env * (0.7 * std::sin(2 * kPi * 1800 * t) + 0.3 * noise.Next());
    }
    out.back() = 0;
    return out;
}

Samples Whoosh() {
    const double length = 0.5;
    Samples out(static_cast<std::size_t>(length * kRate));
    Noise noise;
    double low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double sweep = 0.02 + 0.25 * std::sin(kPi * t / length);  // the filter opens and closes
        low += sweep * (noise.Next() - low);
        out[i] = std::sin(kPi * t / length) * low;
    }
    double peak = 0;
    for (double v : out) peak = std::max(peak, std::abs(v));
    if (peak > 0)
        for (double& v : out) v *= 0.8 / peak;
    return out;
}

Samples Normalised(Samples out, double peakWanted) {
    double peak = 0;
    for (double v : out) peak = std::max(peak, std::abs(v));
    if (peak > 0)
        for (double& v : out) v *= peakWanted / peak;
    return out;
}

// The level's loop: a faster, darker figure than the menu music, 150 beats a minute.
Samples ChaseMusic() {
    const int melody[] = {-5, -2, 0, -2, 3, 0, -2, -5, -5, -2, 0, 3, 5, 3, 0, -2};
    const int bass[] = {-29, -29, -26, -24};
    const double beat = 0.2;
    Samples out(static_cast<std::size_t>(16 * beat * kRate), 0.0);
    for (int i = 0; i < 16; ++i) AddNote(out, i * beat, beat, NoteHz(melody[i]), 0.25);
    for (int i = 0; i < 4; ++i) AddNote(out, i * 4 * beat, 4 * beat, NoteHz(bass[i]), 0.4);
    return out;
}

// Two-tone wail that loops: the pitch sweeps up and back once per loop.
Samples Siren() {
    const double length = 1.2;
    Samples out(static_cast<std::size_t>(length * kRate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hz = 650 + 250 * (0.5 - 0.5 * std::cos(2 * kPi * t / length));
        phase += 2 * kPi * hz / kRate;
        out[i] = 0.5 * std::sin(phase) + 0.2 * std::sin(2 * phase);
    }
    return Normalised(out, 0.6);
}

// A crash: a noise burst over a falling thud.
Samples Crash() {
    Samples out(static_cast<std::size_t>(0.35 * kRate));
    Noise noise;
    double low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        low += 0.3 * (noise.Next() - low);
        double thud = std::sin(2 * kPi * (90 - 120 * t) * t);
        out[i] = std::exp(-t / 0.08) * (0.7 * low + 0.5 * thud);
    }
    out.back() = 0;
    return Normalised(out, 0.85);
}

// A rising major arpeggio.
Samples Fanfare() {
    const int notes[] = {3, 7, 10, 15};
    Samples out(static_cast<std::size_t>(1.2 * kRate), 0.0);
    for (int i = 0; i < 4; ++i) AddNote(out, i * 0.15, 1.2 - i * 0.15, NoteHz(notes[i]), 0.3);
    return Normalised(out, 0.8);
}

// Noise whose filter opens fast and a tone that climbs: a burst of speed.
Samples Boost() {
    const double length = 0.6;
    Samples out(static_cast<std::size_t>(length * kRate));
    Noise noise;
    double low = 0, phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        low += (0.05 + 0.4 * t / length) * (noise.Next() - low);
        phase += 2 * kPi * (120 + 500 * t / length) / kRate;
        double env = std::min(1.0, t / 0.03) * std::exp(-2.5 * t);
        out[i] = env * (0.6 * low + 0.4 * std::sin(phase));
    }
    out.back() = 0;
    return Normalised(out, 0.8);
}

// A wet splat: dull noise with a quick drop of pitch.
Samples Splat() {
    Samples out(static_cast<std::size_t>(0.4 * kRate));
    Noise noise;
    double low = 0, phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        low += 0.08 * (noise.Next() - low);
        phase += 2 * kPi * (300 * std::exp(-t / 0.05) + 60) / kRate;
        out[i] = std::exp(-t / 0.1) * (0.8 * low + 0.3 * std::sin(phase));
    }
    out.back() = 0;
    return Normalised(out, 0.8);
}

// Typewriter keys over the card's two seconds of typing.
Samples Typing() {
    Samples out(static_cast<std::size_t>(2.0 * kRate), 0.0);
    Noise noise;
    Noise jitter;
    jitter.state = 777;
    double at = 0.0;
    while (at < 1.95) {
        const auto first = static_cast<std::size_t>(at * kRate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.02 * kRate) && first + i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            out[first + i] += std::exp(-t / 0.003) * (0.6 * noise.Next() + 0.4 * std::sin(2 * kPi * 2500 * t));
        }
        at += 0.07 + 0.04 * (jitter.Next() + 1) / 2;
    }
    return Normalised(out, 0.7);
}

// Radio chatter: band-limited noise in syllable bursts between squelch clicks.
Samples Radio(double length, std::uint32_t seed) {
    Samples out(static_cast<std::size_t>(length * kRate), 0.0);
    Noise noise;
    noise.state = seed;
    Noise rhythm;
    rhythm.state = seed * 7 + 1;
    double low = 0, band = 0;
    double syllableEnd = 0, gain = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        if (t >= syllableEnd) {
            syllableEnd = t + 0.08 + 0.1 * (rhythm.Next() + 1) / 2;
            gain = rhythm.Next() > -0.4 ? 1.0 : 0.1;
        }
        low += 0.35 * (noise.Next() - low);
        band += 0.5 * (low - band);
        double voice = (low - band) * (0.6 + 0.4 * std::sin(2 * kPi * 140 * t));
        bool squelch = t < 0.03 || t > length - 0.03;
        out[i] = squelch ? 0.5 * noise.Next() : gain * voice;
    }
    out.back() = 0;
    return Normalised(out, 0.7);
}

// A tone with a quick attack and an exponential tail, its pitch gliding from hz0 to hz1.
Samples Chirp(double length, double hz0, double hz1, double tail, double harmonic) {
    Samples out(static_cast<std::size_t>(length * kRate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hz = hz0 + (hz1 - hz0) * t / length;
        phase += 2 * kPi * hz / kRate;
        double env = std::min(1.0, t / 0.004) * std::exp(-t / tail) * std::min(1.0, (length - t) / 0.01);
        out[i] = env * (std::sin(phase) + harmonic * std::sin(2 * phase));
    }
    out.back() = 0;
    return Normalised(out, 0.8);
}

// The EMP's lock-on beep; the device replays it faster and higher as the strike nears.
Samples EmpBeep() { return Chirp(0.09, 1320, 1320, 0.05, 0.2); }

// The strike: a falling electric zap over crackling noise.
Samples EmpHit() {
    const double length = 0.7;
    Samples out(static_cast<std::size_t>(length * kRate));
    Noise noise;
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * (900 * std::exp(-t / 0.15) + 60) / kRate;
        double buzz = std::sin(phase) > 0 ? 1.0 : -1.0;
        double crackle = noise.Next() * (noise.Next() > 0.7 ? 1.0 : 0.2);
        out[i] = std::min(1.0, t / 0.003) * std::exp(-t / 0.25) * (0.55 * buzz + 0.45 * crackle);
    }
    out.back() = 0;
    return Normalised(out, 0.85);
}

// Nothing locked: two low falling blips.
Samples EmpFail() {
    Samples out = Chirp(0.18, 440, 330, 0.08, 0.4);
    Samples second = Chirp(0.26, 330, 220, 0.1, 0.4);
    out.insert(out.end(), second.begin(), second.end());
    return Normalised(out, 0.7);
}

// A criminal car stopped: a bright rising two-note chime.
Samples KillOne() {
    Samples out(static_cast<std::size_t>(0.55 * kRate), 0.0);
    AddNote(out, 0.0, 0.18, NoteHz(7), 0.6);
    AddNote(out, 0.12, 0.43, NoteHz(14), 0.6);
    return Normalised(out, 0.8);
}

// One result line of the win panel typed out: a short burst of key clicks.
Samples WinText() {
    Samples out(static_cast<std::size_t>(0.5 * kRate), 0.0);
    Noise noise;
    for (int k = 0; k < 7; ++k) {
        const auto first = static_cast<std::size_t>(k * 0.065 * kRate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.02 * kRate) && first + i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            out[first + i] += std::exp(-t / 0.003) * (0.5 * noise.Next() + 0.5 * std::sin(2 * kPi * 3000 * t));
        }
    }
    out.back() = 0;
    return Normalised(out, 0.6);
}

// The first, second and third star of a win: the same bell a step higher each time.
Samples StarChime(int step) {
    Samples out(static_cast<std::size_t>(0.6 * kRate), 0.0);
    AddNote(out, 0.0, 0.6, NoteHz(12 + 4 * step), 0.7);
    AddNote(out, 0.0, 0.6, NoteHz(24 + 4 * step), 0.25);
    return Normalised(out, 0.8);
}
}  // namespace

// The garage's and the shop's economy: a coin chime, a purchase, an engine start, a reward fanfare
// and the rail's lift hum.
Samples Coin() {
    Samples out(static_cast<std::size_t>(0.35 * kRate), 0.0);
    AddNote(out, 0, 0.12, NoteHz(15), 0.35);
    AddNote(out, 0.08, 0.25, NoteHz(22), 0.35);
    return out;
}

Samples Buy() {
    Samples out(static_cast<std::size_t>(0.5 * kRate), 0.0);
    AddNote(out, 0, 0.15, NoteHz(7), 0.3);
    AddNote(out, 0.1, 0.15, NoteHz(11), 0.3);
    AddNote(out, 0.2, 0.28, NoteHz(14), 0.35);
    return out;
}

Samples GetReward() {
    Samples out(static_cast<std::size_t>(0.9 * kRate), 0.0);
    const int steps[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) AddNote(out, 0.12 * i, i == 3 ? 0.5 : 0.14, NoteHz(steps[i]), 0.3);
    return out;
}

// A low engine that revs up and settles.
Samples CarMoto() {
    const double length = 1.2;
    Samples out(static_cast<std::size_t>(length * kRate));
    Noise noise;
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hz = 45 + 55 * std::sin(kPi * std::min(1.0, t / 0.8)) + 10 * t;
        phase += 2 * kPi * hz / kRate;
        double rumble = (std::sin(phase) > 0 ? 1.0 : -1.0) * 0.5 + 0.25 * noise.Next();
        out[i] = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.2) * 0.5 * rumble;
    }
    return out;
}

// A steady hum that loops cleanly: whole periods of 60 Hz and 120 Hz in one second.
Samples Lift() {
    Samples out(static_cast<std::size_t>(1.0 * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        out[i] = 0.25 * std::sin(2 * kPi * 60 * t) + 0.12 * std::sin(2 * kPi * 120 * t);
    }
    return out;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/sounds/";
    bool ok = WriteWav(dir + "music.wav", Music());
    ok = WriteWav(dir + "click.wav", Click()) && ok;
    ok = WriteWav(dir + "whoosh.wav", Whoosh()) && ok;
    ok = WriteWav(dir + "bgm.wav", ChaseMusic()) && ok;
    ok = WriteWav(dir + "police.wav", Siren()) && ok;
    ok = WriteWav(dir + "PoliceHit.wav", Crash()) && ok;
    ok = WriteWav(dir + "Win.wav", Fanfare()) && ok;
    ok = WriteWav(dir + "Boost.wav", Boost()) && ok;
    ok = WriteWav(dir + "Oil.wav", Splat()) && ok;
    ok = WriteWav(dir + "keyborad.wav", Typing()) && ok;
    ok = WriteWav(dir + "policetalk1.wav", Radio(1.2, 4242)) && ok;
    ok = WriteWav(dir + "policetalk2.wav", Radio(1.8, 9191)) && ok;
    ok = WriteWav(dir + "EmpBeep.wav", EmpBeep()) && ok;
    ok = WriteWav(dir + "EmpHit.wav", EmpHit()) && ok;
    ok = WriteWav(dir + "EmpFail.wav", EmpFail()) && ok;
    ok = WriteWav(dir + "killone.wav", KillOne()) && ok;
    ok = WriteWav(dir + "wintext.wav", WinText()) && ok;
    ok = WriteWav(dir + "coin.wav", Coin()) && ok;
    ok = WriteWav(dir + "Buy.wav", Buy()) && ok;
    ok = WriteWav(dir + "GetReward.wav", GetReward()) && ok;
    ok = WriteWav(dir + "CarMoto.wav", CarMoto()) && ok;
    ok = WriteWav(dir + "lift.wav", Lift()) && ok;
    for (int star = 1; star <= 3; ++star)
        ok = WriteWav(dir + "start" + std::to_string(star) + ".wav", StarChime(star - 1)) && ok;
    return ok ? 0 : 1;
}
