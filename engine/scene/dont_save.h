#pragma once
// Objects made for the running program only (a frame counter's label, a tool's preview): the
// scene writer leaves them, and everything under them, out of the file.

namespace engine {

class GameObject;

namespace DontSave {
void Mark(const GameObject* go, bool dontSave = true);
bool Is(const GameObject* go);
}  // namespace DontSave

}  // namespace engine
