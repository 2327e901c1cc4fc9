#include "engine/storage/regular_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

UnusableFile::UnusableFile(const std::string& path, bool isWritten, std::string cause)
    : std::runtime_error(fmt::format("cannot {} {} ({})", isWritten ? "write" : "read", path, cause)),
      name(std::filesystem::path(path).filename()),
      cause(std::move(cause)) {}

File OpenRegularFile(const std::string& path, bool isWritten) {
    // Opening a pipe that nobody writes to would wait for ever; so would a read from it.
    const int handle =
        open(path.c_str(), (isWritten ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int error = errno;
    if (handle < 0 && error == ENOENT) return nullptr;
    struct stat status {};
    const char* cause = nullptr;
    if (handle < 0)
        // As after a run of the game by another user, who then owns what that run created.
        cause = error == EACCES && stat(path.c_str(), &status) == 0 && status.st_uid != geteuid()
                    ? "it belongs to another user"
                    : std::strerror(error);
    else if (fstat(handle, &status) != 0)
        cause = std::strerror(errno);
    else if (!S_ISREG(status.st_mode))
        cause = "it is not a regular file";
    std::FILE* file = nullptr;
    if (!cause && (fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0 ||
                   !(file = fdopen(handle, isWritten ? "r+b" : "rb"))))
        cause = std::strerror(errno);
    if (!cause) return File(file);
    if (handle >= 0) close(handle);
    throw UnusableFile(path, isWritten, cause);
}

}  // namespace engine
