/*
 * Holds text that can be typed into while the field has focus. Typed characters, backspace and
 * text set by code all go through Set, which filters by content type and limit, stores the result,
 * refreshes the display and reports a change. Focus starts with a click or a direct call and ends
 * on Return, Escape, deselection or disabling, each by way of DeactivateInputField.
 */
#include "engine/ui/input_field.h"

#include <cctype>

#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(InputField, "InputField", Selectable)

namespace {
// UTF-8 characters of 'text', each as its bytes.
template <typename F>
void ForEachCharacter(std::string_view text, F&& f) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i + 1;
        while (j < text.size() && Utf8::IsContinuation(text[j])) ++j;
        f(text.substr(i, j - i));
        i = j;
    }
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    ForEachCharacter(text, [&](std::string_view) { ++n; });
    return n;
}
}  // namespace

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Filters the current text again, so a lower limit cuts it at once: "hello" with limit 3
    // becomes "hel" and listeners are told.
    Set(text_, true);
}

bool InputField::Allows(std::string_view c, const std::string& before) const {
    // Has to come before the control character test, which would drop the newline.
    if (c == "\n" && multiLine_) return true;
    if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x20) return false;  // control characters
    // The character functions below need a value that is not negative, which a plain char above
    // 127 can be.
    unsigned char ch = static_cast<unsigned char>(c[0]);
    bool single = c.size() == 1;
    switch (contentType_) {
        case ContentType::Standard: return true;
        case ContentType::Alphanumeric: return single && std::isalnum(ch);
        case ContentType::IntegerNumber: return single && (std::isdigit(ch) || (ch == '-' && before.empty()));
        case ContentType::DecimalNumber:
            return single && (std::isdigit(ch) || (ch == '-' && before.empty()) ||
                              (ch == '.' && before.find('.') == std::string::npos));
    }
    return true;
}

void InputField::Set(std::string t, bool notify) {
    std::string kept;
    std::size_t count = 0;
    ForEachCharacter(t, [&](std::string_view c) {
        // The limit counts characters, not bytes, and rejected ones don't use it up. Allows sees
        // what was kept so far, so a decimal field turns 1.2.3 into 1.23.
        if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) return;
        if (!Allows(c, kept)) return;
        kept.append(c);
        ++count;
    });
    bool changed = kept != text_;
    text_ = std::move(kept);
    ShowText();
    // Comes last, so a listener that reads the field sees the new text.
    if (changed && notify) onValueChanged_.Invoke(text_);
}

void InputField::SetText(std::string t) { Set(std::move(t), true); }
void InputField::SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    ShowText();
}

void InputField::ShowText() {
    if (Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable() || focused_) return;
    // Set before the selection call, so that a call back into this method from there returns at
    // once.
    focused_ = true;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event and tested above, so one edit gives one onEndEdit even if several
    // of its endings happen together.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::ProcessTextInput(std::string_view typed) {
    if (!focused_ || readOnly_ || typed.empty()) return;
    // Typing adds at the end, and each character is checked against the growing text, so a minus
    // sign passes in a number only while it is empty.
    std::string next = text_;
    std::size_t count = CharacterCount(next);
    bool changed = false;
    ForEachCharacter(typed, [&](std::string_view c) {
        if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) return;
        if (!Allows(c, next)) return;
        next.append(c);
        ++count;
        changed = true;
    });
    if (changed) Set(std::move(next), true);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    // Both keys keep the text as it stands, and characters typed in this frame are not added.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    Input::RequestTextInput();
    ProcessTextInput(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace) && !readOnly_ && !text_.empty()) {
        // Steps back over continuation bytes to remove a whole character: "aé" is 3 bytes, so end
        // goes from 2 to 1 and "a" is left.
        std::size_t end = text_.size() - 1;
        while (end > 0 && Utf8::IsContinuation(text_[end])) --end;
        Set(text_.substr(0, end), true);
    }
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("text", text_);
    v.Field("characterLimit", characterLimit_);
    // The visitor can write the field directly, past the setter's check; 0 means no limit.
    if (characterLimit_ < 0) characterLimit_ = 0;
    v.Field("contentType", contentType_);
    v.Field("readOnly", readOnly_);
    v.Field("multiLine", multiLine_);
    v.Field("textComponent", textComponent_);
    v.Field("placeholder", placeholder_);
}

}  // namespace engine
