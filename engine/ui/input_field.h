#pragma once
// A one-line text box. A click focuses it; while focused, each frame's typed text (Input::inputString)
// is added (up to the character limit, counted in characters, and only what the content type
// allows), Backspace removes the last character, and Return, Escape or a press elsewhere end the
// edit. Its text component shows the text; the placeholder shows while the text is empty.

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField)
public:
    enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3 };

    const std::string& text() const { return text_; }
    // Cut to the character limit; tells onValueChanged when it changes.
    void SetText(std::string t);
    void SetTextWithoutNotify(std::string t);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);  // 0: none
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    // A multi-line field keeps the line breaks of the text it is given (a console, say).
    bool multiLine() const { return multiLine_; }
    void SetMultiLine(bool v) { multiLine_ = v; }
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);
    bool isFocused() const { return focused_; }

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }

    void ActivateInputField();
    void DeactivateInputField();
    // Typed text, as the keyboard gives it (UTF-8); ignored unless focused.
    void ProcessTextInput(std::string_view typed);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;
    void VisitFields(FieldVisitor& v) override;

private:
    void Set(std::string t, bool notify);
    bool Allows(std::string_view character, const std::string& before) const;
    void ShowText();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool multiLine_ = false;
    bool readOnly_ = false;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    bool focused_ = false;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
