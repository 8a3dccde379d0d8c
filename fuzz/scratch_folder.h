#pragma once
// A private folder for the targets whose loaders read files: made once per process, removed at exit.
// It lives in memory (/dev/shm) where there is such a place: rewriting a file on a disk for every
// input would flush it to the disk each time and make fuzzing wait on it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

class ScratchFolder {
  public:
    ScratchFolder() : root_(base() / ("umbral-fuzz-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }

    void write(const std::filesystem::path& relative, const std::string& bytes) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary | std::ios::trunc) << bytes;
    }

  private:
    static std::filesystem::path base() {
        std::error_code ec;
        return std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm"
                                                             : std::filesystem::temp_directory_path();
    }

    std::filesystem::path root_;
};

inline std::string bytesOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace fuzz
