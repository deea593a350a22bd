#pragma once
// The tween library in one include: property tweens, rotations, texts, sequences, delayed calls,
// eases and curves, loops, ids and targets, on scaled or real time in the normal, late or fixed pass.

#include "engine/core/animation_curve.h"
#include "engine/tween/camera_shortcuts.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_shortcuts.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_options.h"
#include "engine/tween/tween_sequence.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_shortcuts.h"
