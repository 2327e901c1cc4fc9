#include "engine/storage/regular_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace engine {

UnusableFile::UnusableFile(const std::string& path, bool isWritten, std::string cause, bool isNoFile)
    : std::runtime_error(fmt::format("cannot {} {} ({})", isWritten ? "write" : "read", path, cause)),
      name(std::filesystem::path(path).filename()),
      cause(std::move(cause)),
      isNoFile(isNoFile) {}

namespace {

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

}  // namespace

bool IsOutOfFiles(const std::string& path) {
    struct statvfs disk {};
    // A disk that keeps no count of its files gives 0 for all of them.
    return statvfs(FolderOf(path).c_str(), &disk) == 0 && disk.f_files > 0 && disk.f_favail == 0;
}

void ExpectWritableFolder(const std::string& path) {
    const std::string folder = FolderOf(path);
    const char* const name = folder.c_str();
    if (access(name, W_OK | X_OK) == 0) return;
    const int error = errno;
    struct stat status {};
    const char* cause = nullptr;
    if (error == ENOENT)
        cause = "its folder is missing and cannot be made";
    else if (error == EROFS)
        cause = "its folder is on a read-only disk";
    else if (error == EPERM)
        // Only an immutable folder refuses its owner, and root, that way.
        cause = "its folder is immutable";
    else if (error == EACCES && stat(name, &status) == 0 && status.st_uid != geteuid())
        cause = "its folder belongs to another user";
    else if (error == EACCES)
        cause = "its folder is read-only";
    else
        cause = std::strerror(error);
    throw UnusableFile(path, true, cause);
}

File OpenRegularFile(const std::string& path, bool isWritten) {
    // Opening a pipe that nobody writes to would wait for ever; so would a read from it.
    const int handle =
        open(path.c_str(), (isWritten ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int error = errno;
    // What stands at the path, as far as can be told without opening it.
    struct stat status {};
    if (handle < 0 && error == ENOENT) {
        // Through a link to nothing, a file would be made wherever the link leads.
        if (!isWritten || lstat(path.c_str(), &status) != 0) return nullptr;
        throw UnusableFile(path, isWritten, "it is a link to nothing");
    }
    const bool isKnown = handle >= 0 ? fstat(handle, &status) == 0 : stat(path.c_str(), &status) == 0;
    const bool isNoFile = isKnown && !S_ISREG(status.st_mode);
    const char* cause = nullptr;
    if (isNoFile)
        cause = "it is not a regular file";
    else if (handle < 0)
        // As after a run of the game by another user, who then owns what that run created.
        cause = error == EACCES && isKnown && status.st_uid != geteuid() ? "it belongs to another user"
                                                                         : std::strerror(error);
    else if (!isKnown)
        cause = std::strerror(errno);
    std::FILE* file = nullptr;
    if (!cause && (fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0 ||
                   !(file = fdopen(handle, isWritten ? "r+b" : "rb"))))
        cause = std::strerror(errno);
    if (!cause) return File(file);
    if (handle >= 0) close(handle);
    throw UnusableFile(path, isWritten, cause, isNoFile);
}

}  // namespace engine
