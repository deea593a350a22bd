#pragma once
// One entry of the level select: an envelope with the level's number, up to three stars, the
// reward money and its criminal's photo, all read from the level's template and its stored keys.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"
#include "engine/sprites/text_mesh.h"
#include "menus/mail_animator.h"

class LevelButton : public engine::Component {
    ENGINE_COMPONENT(LevelButton)
public:
    static inline const engine::Color kGreyStar{0.5f, 0.5f, 0.5f, 1};

    int level = 1;
    int money = 1000;
    bool separatedCoinNumber = true;
    std::string target = "c0";
    engine::Handle<MailAnimator> noOpen, open;
    engine::Handle<engine::Transform> lockObj;
    std::vector<engine::Handle<engine::Sprite2D>> stars;
    engine::Handle<engine::TextMesh> leveltxt;
    engine::Color unlockColor{1, 1, 1, 1}, lockColor{0.5f, 0.5f, 0.5f, 1};
    bool islock = false;
    std::vector<engine::Handle<engine::Sprite2D>> photos;
    engine::Handle<engine::TextMesh> moneyText;
    bool showInStart = true;
    bool hasWin = false;
    engine::Vector3 showScale{0.375f, 0.375f, 0.375f};
    std::vector<engine::Handle<engine::Transform>> selectedFrame, unselectedFrame;

    // Two digits: "01".
    static std::string LevelNumber(int level);

    void Init();
    void SetOpen();
    void SetNoOpen();
    void SetLock();
    void ToggleSelect(bool selectFlag);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowStars(engine::Vector3 scale);
};
