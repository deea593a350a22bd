#pragma once
// Everything game code needs of the object model in one include.

#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/core/world.h"
