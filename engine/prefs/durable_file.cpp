#include "engine/prefs/durable_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::durable {
namespace {

std::string failure(const char* what, const std::filesystem::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// Closes the descriptor when the scope ends, whatever path it takes.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string writeAll(int fd, const std::string& bytes, const std::filesystem::path& p) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure("cannot write", p);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

std::string syncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) return failure("cannot open folder", folder);
    if (::fsync(dir.fd) != 0) return failure("cannot sync folder", folder);
    return {};
}

// In a browser the folder is memory mirrored to IndexedDB: the page copies the change out now.
void persist() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.umbralPersist) Module.umbralPersist();
    });
#endif
}

} // namespace

std::optional<std::string> read(const std::filesystem::path& file, std::string& error) {
    // Non-blocking so that a FIFO in the file's place cannot hold the open up; it is refused below.
    Fd in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) {
        error = errno == ENOENT ? std::string() : failure("cannot open", file);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) {
        error = failure("cannot inspect", file);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = file.string() + " is not a regular file";
        return std::nullopt;
    }
    std::string out;
    char buf[1 << 14];
    while (true) {
        const ssize_t n = ::read(in.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = failure("cannot read", file);
            return std::nullopt;
        }
        if (n == 0) return out;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

std::string replace(const std::filesystem::path& file, const std::filesystem::path& backup,
                    const std::filesystem::path& temp, const std::string& bytes) {
    {
        Fd out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
        if (out.fd < 0) return failure("cannot create", temp);
        if (auto e = writeAll(out.fd, bytes, temp); !e.empty()) return e;
        if (::fsync(out.fd) != 0) return failure("cannot sync", temp);
    }
    // Between these two renames there is no main file; a reader then takes the backup, which
    // holds everything written before this call.
    if (::rename(file.c_str(), backup.c_str()) != 0 && errno != ENOENT)
        return failure("cannot back up", file);
    if (::rename(temp.c_str(), file.c_str()) != 0) return failure("cannot replace", file);
    auto synced = syncFolder(file);
    persist();
    return synced;
}

std::filesystem::path moveAside(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file.string() + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        if (::rename(file.c_str(), aside.c_str()) != 0) return {};
        persist();
        return aside;
    }
}

} // namespace engine::durable
