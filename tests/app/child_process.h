#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// Polls in real time. False when the condition has not come to hold in a time that even a machine under
/// heavy load does not need.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// Another program, which does not outlive this object or the test.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Its exit code, or the negated number of the signal that ended it; none when it does not end.
    std::optional<int> Wait();

private:
    int _id;
    std::optional<int> _exitCode;
};

}  // namespace app
