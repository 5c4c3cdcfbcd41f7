#include "engine/core/FileIo.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// A draft is named after its file, with this after it, where the random letters or digits take the X's place. The word
/// keeps a file of somebody's own beside it, such as "state.json.backup", from being taken for one.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::string_view kDraftLetters = "XXXXXX";

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0)
            bytes.remove_prefix(count);
    }
    return true;
}

} // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::string draft = path.string() + std::string(kDraftMark) + std::string(kDraftLetters);
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (::close(descriptor) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    fs::remove(draft, ignored);
    return false;
}

void removeDrafts(const fs::path& path) {
    if (!path.has_filename())
        return;
    const std::string prefix = path.filename().string() + std::string(kDraftMark);
    // A bare name is a file of the working folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::string_view rest = std::string_view(name).substr(std::min(prefix.size(), name.size()));
        // A draft is a file of its own, never a folder or a link, whatever its name.
        if (name.starts_with(prefix) && rest.size() == kDraftLetters.size() &&
            std::ranges::all_of(rest, [](unsigned char c) { return std::isalnum(c); }) &&
            entry.symlink_status(error).type() == fs::file_type::regular)
            ::unlink(entry.path().c_str()); // never a folder, should one have taken the draft's place
    }
}

std::optional<fs::path> setFileAside(const fs::path& path) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = path.string() + ".damaged-" + std::to_string(number);
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

fs::path programFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tamo-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw fs::filesystem_error("can't make a folder", pattern, std::error_code(errno, std::generic_category()));
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

} // namespace engine
