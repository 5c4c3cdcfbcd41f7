#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// A file's bytes, read-only, mapped into memory rather than read: the system pages in what is used and may drop it
/// again, as it would its own cache of the file. Empty where the file can't be opened.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(m_data), m_size}; }

private:
    void* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace engine
