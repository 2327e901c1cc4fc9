#pragma once

namespace TW::Kessit::TWDebug {

/// Takes one or two values, then optionally a context object and a colour's name, and writes nothing.
void Log(const auto&, const auto&...) {}

}  // namespace TW::Kessit::TWDebug
