/*
 * Gives a test its own randomly named folder under the system's temporary directory, fills it with
 * files on request, and deletes it with its contents when the object goes away.
 */
#pragma once
// A throwaway content folder written from strings.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace test {

class ContentDir {
  public:
    ContentDir() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("umbral-content-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
    }
    ~ContentDir() {
        // With an error_code, a failed removal is ignored instead of throwing out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void write(const std::string& relative, const std::string& text) const {
        auto p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so a later read sees the text.
        std::ofstream(p) << text;
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

} // namespace test
