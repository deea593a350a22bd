#pragma once
// Reads the current GL back buffer and writes it as PNG.

#include <string>

namespace engine {

// False with a logged reason naming the path.
bool WriteBackBufferPng(int width, int height, const std::string& path);

}  // namespace engine
