#pragma once

#include "server/state/Record.h"

#include <filesystem>
#include <stdexcept>

namespace server {

/// What the server offers, as data: every JSON file of a folder, under its name without the extension. In their texts
/// "{pictures}" stands for the address of the served pictures.
class Content {
public:
    /// Throws when a file is not JSON.
    Content(const std::filesystem::path& folder, const std::string& picturesUrl);

    /// Absent when there is no such file.
    Json operator[](const std::string& name) const;
    /// Throws when the file does not fit the record.
    template <class Record>
    Record read(const std::string& name) const {
        Record record;
        if (!fromJson((*this)[name], record))
            throw std::runtime_error("the content file " + name + ".json is missing or malformed");
        return record;
    }

    /// Takes the place of a file. Throws when the text is not JSON.
    void set(const std::string& name, std::string text);

private:
    std::string m_picturesUrl;
    std::map<std::string, Json> m_files;
};

} // namespace server
