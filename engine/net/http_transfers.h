#pragma once
// The engine's transfer loop on libcurl's multi interface. It is polled once a frame (at the end
// of the frame) and never waits; the engine's shutdown aborts what still runs.

#include <cstddef>

namespace engine::HttpTransfers {

// Moves every running transfer on as far as it goes without waiting, and finishes those done.
void Poll();
// Transfers still running.
std::size_t Running();
void AbortAll();

}  // namespace engine::HttpTransfers
