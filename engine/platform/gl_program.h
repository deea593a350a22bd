#pragma once
// Building a GL program from GLSL sources. 0, with the compiler's or linker's words logged after
// 'what' ("scene drawer: the scene"), when it fails.

namespace engine {

unsigned LinkGlProgram(const char* vertexSource, const char* fragmentSource, const char* what);

}  // namespace engine
