/*
 * Picks stops by name, visits each in a forked child, and exits with 0 only when all were sound.
 * The parent learns of a child's result from its exit status alone. Within a child, failures of
 * every kind go through the problem handler: what the game reports, layout findings, a picture
 * that can't be written and exceptions that were caught.
 */
#include "engine/core/Options.h"
#include "engine/core/Problems.h"
#include "tour/DrawingCheck.h"
#include "tour/LayoutCheck.h"
#include "tour/Stops.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// With a check of its drawing, the stop's frames are compared as they come, and the check goes on after the picture.
struct Visit {
    tour::Stop stop;
    const tour::DrawingCheck* check = nullptr;
};

/// False, after saying why, when the stop failed or the game missed something that it required.
bool visit(const Visit& visit, engine::Size pixels, const std::filesystem::path& folder) {
    const tour::Stop& stop = visit.stop;
    std::atomic<bool> sound = true;
    // The handler refers to locals of this function, so it is taken off again before returning.
    engine::setProblemHandler([&](const std::string& problem) {
        fmt::print(stderr, "{}: {}\n", stop.name, problem);
        sound = false;
    });
    try {
        const auto harness =
            visit.check ? std::make_unique<tour::ComparingHarness>(pixels) : std::make_unique<Harness>(pixels);
        stop.visit(*harness);
        const auto file = folder / (stop.name + ".png");
        // The picture is saved before the checks, so a stop that fails them still leaves one to
        // look at.
        if (!engine::writeFileAtomically(file, harness->picture().encodePng()))
            engine::reportProblem("can't write " + file.string());
        // This comes before `afterwards`, which changes the screen.
        for (const std::string& finding :
             tour::layoutFindings(*engine::director().shownScene(), [&] { return harness->picture(); }))
            engine::reportProblem(finding);
        if (visit.check) {
            visit.check->afterwards(*harness);
            // The cast holds because a ComparingHarness is made whenever there is a check.
            const auto& compared = static_cast<const tour::ComparingHarness&>(*harness);
            fmt::print("{}: {} frames drawn both ways, {} of them only in part\n", stop.name, compared.drawn(),
                       compared.partlyDrawn());
            // If every frame was drawn whole, the two pictures were made alike and comparing them
            // proved nothing.
            if (compared.partlyDrawn() == 0)
                engine::reportProblem("no frame was drawn only in part");
        }
    } catch (const std::exception& error) {
        engine::reportProblem(error.what());
    }
    engine::setProblemHandler({});
    return sound;
}

/// Each stop gets a process of its own, so that several run at once and a crash names its stop. Returns how many were
/// sound.
std::size_t visitAll(const std::vector<Visit>& stops, engine::Size pixels, const std::filesystem::path& folder,
                     std::size_t atOnce) {
    std::map<pid_t, std::string> running;
    std::size_t sound = 0;
    const auto awaitOne = [&] {
        // Blocks until some child ends. The status is 0 only for a normal exit with code 0, so a
        // child killed by a signal counts as failed too.
        int status = -1;
        const auto ended = running.extract(wait(&status));
        if (status == 0)
            ++sound;
        else
            fmt::print(stderr, "{}: failed\n", ended.mapped());
    };
    for (const Visit& stop : stops) {
        if (running.size() == atOnce)
            awaitOne();
        const pid_t child = fork();
        if (child == 0)
            std::exit(visit(stop, pixels, folder) ? 0 : 1);
        // When fork fails, nothing is recorded: the stop is never counted as sound, and so main
        // returns 1.
        if (child > 0)
            running[child] = stop.stop.name;
    }
    while (!running.empty())
        awaitOne();
    return sound;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    engine::Size pixels{1136, 640};
    std::vector<std::string> names;
    bool checkDrawing = false;
    engine::Options options("Visits the game's screens and saves a picture of each.");
    options.add_option("--out", folder, "The folder for the pictures")->required();
    options.addSize(pixels);
    options.add_flag(
        "--check-drawing", checkDrawing,
        "Visit only the stops that move, drawing each frame both whole and where it changed, and fail where "
        "the two differ");
    options.add_option("names", names, "The stops to visit, or the beginnings of their names (all)");
    CLI11_PARSE(options, argc, argv);

    std::vector<Visit> stops;
    for (const tour::Stop& stop : tour::Stops::all()) {
        // The pointer kept in Visit stays valid because drawingChecks returns the same static
        // vector each time.
        const auto check = std::ranges::find(tour::drawingChecks(), stop.name, &tour::DrawingCheck::stop);
        if (!checkDrawing)
            stops.push_back({stop});
        else if (check != tour::drawingChecks().end())
            stops.push_back({stop, &*check});
    }
    // Names are looked up among the stops already narrowed by --check-drawing, so one that matches
    // only stops without a check is refused.
    for (const std::string& name : names)
        if (std::ranges::none_of(stops, [&](const auto& stop) { return stop.stop.name.starts_with(name); })) {
            fmt::print(stderr, "tamo-tour: there is no stop \"{}\"\n", name);
            return 1;
        }
    // A name selects by prefix: "lobby" takes "lobby-marks" as well. Without names, every stop
    // stays.
    std::erase_if(stops, [&](const Visit& stop) {
        return !names.empty() &&
               std::ranges::none_of(names, [&](const auto& name) { return stop.stop.name.starts_with(name); });
    });

    // Half the hardware threads, so 8 give 4 children at once. hardware_concurrency may return 0,
    // and visitAll needs at least 1, or it would wait for a child before starting any.
    const std::size_t sound = visitAll(stops, pixels, folder, std::max(1u, std::thread::hardware_concurrency() / 2));
    fmt::print("{} of {} stops are sound; the pictures are in {}\n", sound, stops.size(), folder.string());
    return sound == stops.size() ? 0 : 1;
}
