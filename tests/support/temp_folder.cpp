/*
 * Creates and removes a uniquely named folder in the system's temporary directory.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "leaf-and-ledger-XXXXXX") {
    // mkdtemp replaces the X's in `_path` itself, which then names the new folder.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make a folder like " + _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
