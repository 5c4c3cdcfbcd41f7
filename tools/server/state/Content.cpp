/*
 * Loads a folder of JSON files into memory at the start, fills in the address of the pictures and
 * hands the parsed contents out by name.
 */
#include "server/state/Content.h"

#include "engine/core/FileIo.h"

namespace server {

Content::Content(const std::filesystem::path& folder, const std::string& picturesUrl) : m_picturesUrl(picturesUrl) {
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == ".json")
            set(file.path().stem(), engine::readFile(file).value_or(""));
}

Json Content::operator[](const std::string& name) const {
    const auto file = m_files.find(name);
    return file == m_files.end() ? Json() : file->second;
}

void Content::set(const std::string& name, std::string text) {
    constexpr std::string_view kPictures = "{pictures}";
    // The search goes on from the start of the inserted address, so that address must not contain
    // the placeholder, or the loop would not end.
    for (auto at = text.find(kPictures); at != std::string::npos; at = text.find(kPictures, at))
        text.replace(at, kPictures.size(), m_picturesUrl);
    std::string error;
    const Json json = Json::parse(text, &error);
    if (!json)
        throw std::runtime_error(fmt::format("the content file {}.json is malformed: {}", name, error));
    // Reached only after a successful parse, so a malformed text leaves the earlier content in
    // place.
    m_files[name] = json;
}

} // namespace server
