#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace packer {

/// One packed file: its name, everything that its bytes depend on, and how to make them.
struct Job {
    std::string output;
    std::string recipe;
    std::function<std::string()> make;

    static Job ready(std::string output, std::string bytes) {
        return {std::move(output), bytes, [bytes] { return bytes; }};
    }
};

using Jobs = std::vector<Job>;

/// Makes the files whose recipe has changed since the last run and removes those of no job. Returns how many it made.
std::size_t runJobs(const Jobs& jobs, const std::filesystem::path& folder);

/// Calls `work` with 0 to `count` - 1, on all cores. The first exception is passed on.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace packer
