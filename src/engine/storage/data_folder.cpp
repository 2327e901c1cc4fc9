#include "engine/storage/data_folder.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/regular_file.h"

namespace engine {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool WriteAndSync(const std::string& path, std::string_view text) {
    // Made anew, so that whatever stood in its place is not opened.
    std::remove(path.c_str());
    const File file(std::fopen(path.c_str(), "wbex"));
    return file && (text.empty() || std::fwrite(text.data(), text.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
    // A folder that cannot be made or written is played from as it is: what fails to be saved there says why.
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    _lockedFolder = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    // The system drops the lock when the process ends, so a crash leaves nothing stale behind.
    if (_lockedFolder >= 0 && flock(_lockedFolder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lockedFolder);
        throw std::runtime_error(fmt::format(
            "another copy of the game is using {}: close it, or choose another folder with --data-dir",
            _path));
    }
}

DataFolder::~DataFolder() {
    close(_lockedFolder);
}

std::string DataFolder::PathOf(std::string_view name) const {
    return fmt::format("{}/{}", _path, name);
}

bool DataFolder::Exists(std::string_view name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::string DataFolder::Read(std::string_view name) const {
    const File file = OpenRegularFile(PathOf(name));
    if (!file)
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                fmt::format("cannot read {}", name));
    std::string text;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) text.append(block, count);
    if (std::ferror(file.get())) throw std::system_error(LastError(), fmt::format("cannot read {}", name));
    return text;
}

void DataFolder::Write(std::string_view name, std::string_view text) {
    const std::string path = PathOf(name);
    const std::string temporary = path + ".tmp";
    if (!WriteAndSync(temporary, text) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::error_code error = LastError();
        std::remove(temporary.c_str());
        throw std::system_error(error, fmt::format("cannot write {}", name));
    }
    // The new name is part of the folder, which has to reach the disk as well.
    fsync(_lockedFolder);
}

void DataFolder::Delete(std::string_view name) {
    std::filesystem::remove(PathOf(name));
}

}  // namespace engine
