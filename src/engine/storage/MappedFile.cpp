/*
 * Maps a whole file for reading and unmaps it on destruction; a failure leaves the null pointer
 * and size 0 that stand for empty.
 */
#include "engine/storage/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status {};
    // mmap refuses a length of 0, so an empty file stays unmapped.
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
        void* const data =
            mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (data != MAP_FAILED) {
            m_data = data;
            m_size = static_cast<std::size_t>(status.st_size);
        }
    }
    // The mapping outlives the descriptor.
    close(descriptor);
}

MappedFile::~MappedFile() {
    if (m_data)
        munmap(m_data, m_size);
}

} // namespace engine
