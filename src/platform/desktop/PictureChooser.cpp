/*
 * Browses folders through a chain of prompts. Each call of `choosePicture` reads one folder, shows
 * one page of it and returns; the player's choice later either opens the next prompt or calls
 * `done`, which ends the chain.
 */
#include "platform/desktop/PictureChooser.h"

#include "engine/text/Fonts.h"
#include "platform/desktop/Prompt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kEntriesOnPage = 8;

// The comparison goes member by member, and false sorts before true, so the order of the members
// is what puts pictures ahead of folders.
struct Entry {
    bool isFolder;
    fs::path path;

    auto operator<=>(const Entry&) const = default;
};

bool isPicture(const fs::path& file) {
    std::string ending = file.extension();
    // `std::tolower` is undefined for negative values, hence the unsigned letter.
    std::ranges::transform(ending, ending.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return ending == ".png" || ending == ".jpg" || ending == ".jpeg";
}

/// Pictures, then folders, each by name. Hidden ones are left out.
std::vector<Entry> entriesOf(const fs::path& folder) {
    std::vector<Entry> entries;
    std::error_code error, ignored;
    // A folder that can't be opened gives an empty list; an error on the way ends the walk and
    // keeps what was found.
    for (fs::directory_iterator item(folder, error), end; !error && item != end; item.increment(error)) {
        const bool isFolder = item->is_directory(ignored);
        if (!item->path().filename().string().starts_with('.') && (isFolder || isPicture(item->path())))
            entries.push_back({isFolder, item->path()});
    }
    std::ranges::sort(entries);
    return entries;
}

/// The last characters, which tell files apart best.
std::string tail(const std::string& text, std::ptrdiff_t count) {
    // Counted in characters, not bytes, so that no letter is cut apart. The ellipsis comes on top
    // of the count.
    const auto letters = engine::characters(text);
    return std::ssize(letters) <= count ? text
                                        : fmt::format("…{}", fmt::join(letters.end() - count, letters.end(), ""));
}

} // namespace

void choosePicture(const fs::path& folder, PictureCallback done, std::size_t page) {
    const std::vector<Entry> entries = entriesOf(folder);
    // Rounds up: 17 entries make 3 pages. The least is 1, even for an empty folder, as the next
    // line divides by it. That line also wraps, so "More" on the last page leads back to the
    // first.
    const std::size_t pageCount = std::max<std::size_t>(1, (entries.size() + kEntriesOnPage - 1) / kEntriesOnPage);
    page %= pageCount;

    std::vector<std::string> choices;
    std::vector<std::function<void()>> actions;
    // Keeps both lists in step, since the prompt answers with an index into `choices` that is used
    // on `actions`.
    const auto offer = [&](std::string text, std::function<void()> action) {
        choices.push_back(std::move(text));
        actions.push_back(std::move(action));
    };
    for (std::size_t i = page * kEntriesOnPage; i < std::min(entries.size(), (page + 1) * kEntriesOnPage); ++i) {
        const Entry& entry = entries[i];
        // Captured by value, the entry too, because the action runs after this function and its
        // list are gone.
        offer(tail(entry.path.filename(), 24) + (entry.isFolder ? "/" : ""),
              [=] { entry.isFolder ? choosePicture(entry.path, done) : done(entry.path); });
    }
    if (pageCount > 1)
        offer(fmt::format("More ({} of {})", page + 1, pageCount), [=] { choosePicture(folder, done, page + 1); });
    // The root has no relative path, and so no way up.
    if (folder.has_relative_path())
        offer("Up one folder", [=] { choosePicture(folder.parent_path(), done); });

    const std::string text = tail(folder, 48) + (entries.empty() ? "\nThere are no pictures here." : "");
    Prompt::show("Choose a picture", text, choices,
                 [=](std::optional<std::size_t> choice) { choice ? actions[*choice]() : done(std::nullopt); });
}

// Without `HOME` the walk starts at the root.
fs::path pictureFolder() {
    const char* variable = std::getenv("HOME");
    const fs::path home = variable ? variable : "/";
    std::error_code ignored;
    return fs::is_directory(home / "Pictures", ignored) ? home / "Pictures" : home;
}

} // namespace platform
