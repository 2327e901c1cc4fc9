#pragma once

namespace engine {
class Container;
}

namespace desktop {

/// Binds the way to the backend: the HTTP client and the native plug-in. LEAF_BACKEND_HOST, _APP_ID, _SECRET
/// and _CA_FILE override the settings asset; a host that is not "host" or "host:port" throws
/// std::runtime_error.
void BindBackend(engine::Container& services);

/// Binds the sample ads and, in a debug build, outside SDKs that log their calls in place of the silent ones.
void BindOutsideSdks(engine::Container& services);

}  // namespace desktop
