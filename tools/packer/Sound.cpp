/*
 * Builds a sound from a recipe of voices, each a wave played at a row of notes. The notes are
 * added into one buffer of mono float samples, which is then wrapped round if the sound loops and
 * turned down if it is too loud. At the end sox encodes the buffer by way of temporary files.
 */
#include "packer/Sound.h"

#include "engine/core/FileIo.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <sstream>

namespace packer {
namespace {

constexpr int kRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kLoudestPeak = 0.8f;

using Samples = std::vector<float>;

struct Partial {
    double ratio;
    double level;
};

/// Noise has none: its note is where its filter closes.
const std::map<std::string, std::vector<Partial>> kWaves{{"sine", {{1, 1}}},
                                                         {"pluck", {{1, 1}, {2, 0.4}, {3, 0.18}, {4, 0.08}}},
                                                         {"bell", {{1, 1}, {2.76, 0.3}, {5.4, 0.1}}},
                                                         {"wood", {{1, 1}, {3.9, 0.25}}},
                                                         {"reed", {{1, 1}, {2, 0.5}, {3, 0.5}, {5, 0.25}, {7, 0.1}}},
                                                         {"noise", {}}};

/// A note such as "C5" or "F#3", or a number of hertz.
double frequencyOf(const std::string& note, const Value& voice) {
    if (std::isdigit(note[0]))
        return std::stod(note);
    // The position is the number of semitones above C, with dots in the places of the sharps: F is
    // 5 and A is 9.
    const auto semitone = std::string_view("C.D.EF.G.A.B").find(note[0]);
    if (semitone == std::string_view::npos || !std::isdigit(note.back()))
        voice.fail("\"" + note + "\" is no note");
    // Counts semitones from A4, with one digit for the octave. "F#3" gives 5 - 9 + 1 - 12 = -15,
    // about 185 Hz.
    const int fromConcertA = static_cast<int>(semitone) - 9 + (note[1] == '#') + 12 * (note.back() - '4');
    return 440 * std::exp2(fromConcertA / 12.0);
}

void addNote(Samples& samples, const Value& voice, double start, double frequency) {
    const auto wave = kWaves.find(voice.required("wave").asText());
    if (wave == kWaves.end())
        voice.fail("there is no such wave");
    const double length = voice.required("length").asNumber();
    const double attack = voice["attack"].numberOr(0.004);
    const double slide = voice["slide"].numberOr(1);
    const double gain = voice["gain"].numberOr(0.3);

    const std::size_t first = start * kRate;
    const std::size_t count = length * kRate;
    samples.resize(std::max(samples.size(), first + count));
    // A seed taken from the start sample gives the same noise on each run.
    std::minstd_rand random(first + 1);
    double phase = 0, noise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        // The pitch moves evenly in octaves: a slide of 2 heads for an octave up and is at 1.41
        // times the frequency halfway.
        const double step = kTurn * frequency * std::pow(slide, progress) / kRate;
        const double left = 1 - progress;
        // Adding up the phase keeps the wave unbroken while the frequency changes.
        phase += step;
        // A low-pass filter: the noise moves towards a random value by the fraction `step`, so a
        // low note sounds dull. From about 7019 Hz the cap holds, and the noise is the random
        // value itself.
        noise += std::min(1.0, step) * (std::uniform_real_distribution(-2.0, 2.0)(random) - noise);
        double value = wave->second.empty() ? noise : 0;
        for (const auto [ratio, level] : wave->second) // overtones die away first
            value += level * std::sin(phase * ratio) * (ratio > 1 ? left * left : 1);
        samples[first + i] += gain * value * std::min(1.0, i / (attack * kRate)) * left * left * left;
    }
}

Samples synthesise(const Value& recipe) {
    Samples samples;
    for (const Value& voice : recipe.required("voices").items) {
        std::istringstream notes(voice.required("notes").asText());
        double start = voice["at"].numberOr(0);
        // A "-" is a rest that still takes its step. Without a step, a voice's notes sound
        // together as a chord.
        for (std::string note; notes >> note; start += voice["step"].numberOr(0))
            if (note != "-")
                addNote(samples, voice, start, frequencyOf(note, voice));
    }
    if (const std::size_t loop = recipe["loop"].numberOr(0) * kRate) {
        // What rings on past the loop's end is added to its beginning, so it isn't cut off at the
        // repeat: with a loop of 88200 samples, sample 90000 lands on 1800.
        for (std::size_t i = loop; i < samples.size(); ++i)
            samples[i % loop] += samples[i];
        samples.resize(loop);
    }
    // Starting at the limit leaves quieter sounds as they are, while a peak of 1.6 halves the
    // samples.
    float peak = kLoudestPeak;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : samples)
        sample *= kLoudestPeak / peak;
    return samples;
}

} // namespace

std::string makeSound(const Value& recipe) {
    const Samples samples = synthesise(recipe);
    const engine::TemporaryFolder folder;
    const std::string raw = folder.path() / "sound.f32";
    const std::string encoded = folder.path() / "sound.ogg";
    engine::writeFileAtomically(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});

    const std::string rate = std::to_string(kRate);
    // The raw file has no header, so rate and channels are given here, and the file names' endings
    // tell sox the formats. -R makes its output repeatable.
    const char* command[] = {"sox", "-R", "-r", rate.c_str(), "-c", "1", raw.c_str(), encoded.c_str(), nullptr};
    // Stays -1 if sox can't be started, so that counts as a failure too.
    int status = -1;
    g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr,
                 &status, nullptr);
    if (status != 0)
        recipe.fail("sox could not encode the sound");
    return readSource(encoded);
}

} // namespace packer
