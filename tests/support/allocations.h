#pragma once

#include <cstddef>

namespace support {

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

template <class Function>
std::size_t AllocationsDuring(Function&& function) {
    const std::size_t before = AllocationCount();
    function();
    return AllocationCount() - before;
}

}  // namespace support
