#pragma once
// The level's named panel tweens ("Pause", "GameOver", "GameWin") and the jumps of a single panel
// tween between its states. The named panel controller is not in the game yet: until it is, a
// request by name is logged and remembered, and a single tween hears its operation by name
// (SetShow, SetTarget, SetHide, Show) on its object.

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace LevelPanels {

void Show(const std::string& tweenName);
void Hide(const std::string& tweenName);
// Every request by name of this session, in order, as "Show:Pause" or "Hide:Pause".
const std::vector<std::string>& Requests();

void JumpToShowStart(engine::GameObject* tweenObject);
void JumpToShown(engine::GameObject* tweenObject);
void JumpToHidden(engine::GameObject* tweenObject);
void PlayShow(engine::GameObject* tweenObject);

}  // namespace LevelPanels
