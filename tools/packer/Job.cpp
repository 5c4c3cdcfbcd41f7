/*
 * Brings a folder of output files up to date by remaking just those that are gone or whose hash
 * differs from the one in a manifest kept beside them. The manifest is written before and after
 * the work, so that an interrupted run leaves the outputs it had begun marked as stale.
 */
#include "packer/Job.h"

#include "engine/core/FileIo.h"
#include "packer/Value.h"

#include <atomic>
#include <fstream>
#include <future>
#include <iomanip>
#include <map>

namespace packer {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = ".packed";

using Hashes = std::map<std::string, std::size_t>;

// Without a manifest the map is empty, and so each job counts as due.
Hashes readManifest(const fs::path& folder) {
    Hashes hashes;
    std::ifstream file(folder / kManifest);
    for (std::string name; file >> std::quoted(name);)
        file >> hashes[name];
    return hashes;
}

void writeManifest(const fs::path& folder, const Hashes& hashes) {
    std::ofstream file(folder / kManifest);
    for (const auto& [name, hash] : hashes)
        file << std::quoted(name) << ' ' << hash << '\n';
}

void writeOutput(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The flush brings a write error to light inside the test; the destructor would swallow it.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("can't write " + path.string());
}

} // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // Declared after `next`, so if get() throws, the futures' destructors wait for the other
    // threads while the counter still exists.
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())))
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index; (index = next++) < count;)
                work(index);
        }));
    for (auto& worker : workers)
        worker.get();
}

std::size_t runJobs(const Jobs& jobs, const fs::path& folder) {
    // Another packer may make other bytes of the same recipes.
    const std::hash<std::string> hash;
    const std::size_t packerHash = hash(readSource("/proc/self/exe"));

    fs::create_directories(folder);
    Hashes earlier = readManifest(folder);
    Hashes wanted;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (!wanted.emplace(job.output, hash(job.recipe) ^ packerHash).second)
            throw SourceError("two sources make \"" + job.output + '"');
        if (earlier[job.output] != wanted[job.output] || !fs::exists(folder / job.output)) {
            due.push_back(&job);
            earlier[job.output] = 0; // not to be trusted if this run stops halfway
        }
    }
    writeManifest(folder, earlier);
    // make() runs on several threads at once; distinct output names keep two threads off one file.
    inParallel(due.size(), [&](std::size_t i) { writeOutput(folder / due[i]->output, due[i]->make()); });

    // Only names known from the manifest are removed, so other files in the folder stay.
    for (const auto& [name, unused] : earlier)
        if (!wanted.contains(name))
            fs::remove(folder / name);
    writeManifest(folder, wanted);
    return due.size();
}

} // namespace packer
