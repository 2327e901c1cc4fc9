#pragma once

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// A file of the data folder that the game cannot use.
struct UnusableFile : std::runtime_error {
    UnusableFile(const std::string& path, bool isWritten, std::string cause, bool isNoFile = false);
    /// The file's name, without its folder.
    std::string name;
    std::string cause;
    /// Whether a pipe, a socket or a device stands in its place.
    bool isNoFile;
};

/// Whether the disk that holds the file at `path` can take no more files, though it may have room.
bool IsOutOfFiles(const std::string& path);

/// Opens a file of the game's data folder without waiting on whatever stands at `path`: a pipe, a socket or a
/// device in its place is refused, as nothing the game reads there can be one. Gives nothing when there is no
/// file, and throws UnusableFile when it cannot be opened.
File OpenRegularFile(const std::string& path, bool isWritten = false);

/// Throws UnusableFile for the file at `path` when its folder lets nothing be made or renamed in it, whatever
/// the file itself allows.
void ExpectWritableFolder(const std::string& path);

}  // namespace engine
