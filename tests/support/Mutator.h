#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

/// Seeded changes to valid samples, for feeding decoders what a broken or hostile peer could send. The same seed gives
/// the same inputs, so a failure can be found again by its number.
class Mutator {
public:
    Mutator(std::uint64_t seed, std::vector<std::string> samples, std::vector<std::string> tokens = {})
        : m_random(seed), m_samples(std::move(samples)), m_tokens(std::move(tokens)) {}

    /// A whole number below `count`, which must not be 0.
    std::size_t below(std::size_t count) { return m_random() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    const std::string& sample() { return m_samples[below(m_samples.size())]; }
    const std::string& token() { return m_tokens[below(m_tokens.size())]; }

    /// Up to `span` bytes of some sample.
    std::string piece(std::size_t span) {
        const std::string& from = sample();
        const std::size_t start = below(from.size() + 1);
        return from.substr(start, below(span + 1));
    }

    /// A sample, or two spliced, changed one to four times.
    std::string next() {
        std::string bytes = sample();
        if (oneIn(8)) {
            const std::string& other = sample();
            bytes = bytes.substr(0, below(bytes.size() + 1)) + other.substr(below(other.size() + 1));
        }
        for (std::size_t changes = 1 + below(4); changes > 0; --changes)
            change(bytes);
        return bytes;
    }

    /// One change: flip, set, cut, drop, repeat, splice, a number of an edge value, or a token.
    void change(std::string& bytes) {
        const std::size_t at = below(bytes.size() + 1);
        const std::size_t span = below(bytes.size() - at + 1);
        switch (below(m_tokens.empty() ? 8 : 10)) {
        case 0:
            if (at < bytes.size())
                bytes[at] = static_cast<char>(bytes[at] ^ 1 << below(8));
            break;
        case 1:
            if (at < bytes.size())
                bytes[at] = static_cast<char>(kEdgeBytes[below(std::size(kEdgeBytes))]);
            break;
        case 2:
            bytes.resize(at);
            break;
        case 3:
            bytes.erase(at, span);
            break;
        case 4:
            for (std::size_t times = below(4); times > 0; --times)
                bytes.insert(at, bytes.substr(at, span));
            break;
        case 5:
            bytes.insert(at, piece(64));
            break;
        case 6:
            bytes.insert(at, edgeNumber());
            break;
        case 7:
            overwriteNumber(bytes, at);
            break;
        case 8:
            bytes.insert(at, token());
            break;
        default:
            bytes.replace(at, std::min<std::size_t>(span, 16), token());
            break;
        }
    }

private:
    static constexpr std::uint8_t kEdgeBytes[] = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff, '"', '{', '[', '\\'};

    /// An edge value in 1, 2, 4 or 8 big-endian bytes.
    std::string edgeNumber() {
        static constexpr std::uint64_t kEdges[] = {0,
                                                   1,
                                                   0x7f,
                                                   0x80,
                                                   0xff,
                                                   0x7fff,
                                                   0x8000,
                                                   0xffff,
                                                   40960,
                                                   40961,
                                                   0x7fffffff,
                                                   0x80000000,
                                                   0xffffffff,
                                                   0x7fffffffffffffff,
                                                   0x8000000000000000,
                                                   0xffffffffffffffff};
        const std::uint64_t value = kEdges[below(std::size(kEdges))];
        const std::size_t width = std::size_t{1} << below(4);
        std::string bytes;
        for (std::size_t i = width; i > 0; --i)
            bytes.push_back(static_cast<char>(value >> 8 * (i - 1)));
        return bytes;
    }

    /// Lays an edge value over the bytes at `at`, so that counts and ids, not just lengths, take it.
    void overwriteNumber(std::string& bytes, std::size_t at) {
        const std::string number = edgeNumber();
        bytes.replace(at, number.size(), number);
    }

    std::mt19937_64 m_random;
    std::vector<std::string> m_samples;
    std::vector<std::string> m_tokens;
};

/// How long a fuzzing test runs: `inputs` inputs, or as many as fit in TAMO_FUZZ_SECONDS seconds when that is set, with
/// a look at the clock every `inputsPerLook` inputs. TAMO_FUZZ_SEED, when set, replaces the test's own seed.
class FuzzRun {
public:
    FuzzRun(std::uint64_t seed, std::size_t inputs, std::size_t inputsPerLook = 64)
        : m_seed(seed), m_inputs(inputs), m_inputsPerLook(inputsPerLook) {
        if (const char* seconds = std::getenv("TAMO_FUZZ_SECONDS"))
            m_seconds = std::strtod(seconds, nullptr);
        if (const char* chosen = std::getenv("TAMO_FUZZ_SEED"))
            m_seed = std::strtoull(chosen, nullptr, 0);
    }

    ~FuzzRun() {
        std::printf("[   FUZZ   ] seed %llu: %zu inputs, %zu accepted, in %.1f s\n",
                    static_cast<unsigned long long>(m_seed), m_done, m_accepted, elapsed());
    }

    std::uint64_t seed() const { return m_seed; }
    /// Counts one more input, if there is time for it.
    bool more() {
        if (m_seconds > 0 ? (m_done % m_inputsPerLook == 0 && elapsed() >= m_seconds) || m_stopped
                          : m_done >= m_inputs) {
            m_stopped = true;
            return false;
        }
        ++m_done;
        return true;
    }
    /// Counts an input that decoded, to show that the run reaches past the first checks.
    void accepted() { ++m_accepted; }
    /// The number of the input being tried, from 1.
    std::size_t done() const { return m_done; }

private:
    double elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }

    std::uint64_t m_seed;
    std::size_t m_inputs;
    std::size_t m_inputsPerLook;
    double m_seconds = 0;
    std::size_t m_done = 0;
    std::size_t m_accepted = 0;
    bool m_stopped = false;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
