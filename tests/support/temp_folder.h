#pragma once

#include <string>
#include <string_view>

namespace support {

/// A fresh folder that goes, with all that is in it, when this does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view name) const { return _path + "/" + std::string(name); }

private:
    std::string _path;
};

}  // namespace support
