#pragma once
// Scene anchors by kind: where a reward flies to. Enabled anchors of every loaded scene are listed.

#include <vector>

#include "engine/core/core.h"

class FinalPosition : public engine::Component {
    ENGINE_COMPONENT(FinalPosition)
public:
    enum class PositionType {
        Money = 0, Gold = 1, Hp = 2, LevelTime = 3, ChallengeTime = 4, Score = 5, Bullet = 6, Gun = 7, None = 8,
        Oil = 9, FWindow = 10, CheckPoints = 11, TokenKeys = 12
    };

    static inline std::vector<engine::Handle<FinalPosition>> positionList;
    PositionType positionType = PositionType::Money;

    // The most recently added anchor of that kind that still exists; null when none.
    static FinalPosition* GetFinalPosition(PositionType positionType);
    // The FWindow anchor's transform, else the object named "FWindow".
    static engine::Transform* GetFWindow();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("positionType", positionType); }
};
