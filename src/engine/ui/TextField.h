#pragma once

#include "engine/scene/DrawNode.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextEdit.h"
#include "engine/ui/TextFocus.h"
#include "engine/ui/TextInput.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vz {

/// A one-line text that the player types. A tap on it starts the editing, a tap elsewhere or the return key ends it.
/// A text longer than the field slides left to keep the caret in view.
class TextField : public Panel, public TextInput {
public:
    static constexpr double PADDING = 12;

    explicit TextField(TextFocus& focus);

    /// Without a font the field shows nothing, though it still edits. Its background is the panel's.
    void setFont(FontLibrary& fonts, const FontSpec& font);

    [[nodiscard]] std::string text() const { return edit_.text(); }
    /// Sets the text as typing would, within the limit and the mode.
    void setText(std::string_view text);
    void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    [[nodiscard]] const std::string& placeholder() const { return placeholder_; }
    /// Characters, not bytes; 0 for none.
    void setMaxLength(std::size_t characters) { edit_.setMaxLength(characters); }
    /// Digits alone.
    void setNumeric(bool numeric) { edit_.setNumeric(numeric); }
    [[nodiscard]] const TextEdit& edit() const { return edit_; }

    /// The text with any composition at the caret; the placeholder while both are empty.
    [[nodiscard]] std::string shownText() const;
    [[nodiscard]] bool showsPlaceholder() const { return edit_.isEmpty(); }

    void startEditing();
    void stopEditing();
    [[nodiscard]] bool isEditing() const { return focus_.holds(*this); }

    /// When the editing begins, before anything is typed.
    void onBegin(std::function<void()> handler) { onBegin_ = std::move(handler); }
    /// After each change of the text.
    void onChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    /// The return key; the editing has ended when it is called.
    void onReturn(std::function<void()> handler) { onReturn_ = std::move(handler); }

    void insertText(std::string_view text) override;
    void composeText(std::string_view text) override;
    void editKey(EditKey key) override;
    void replaceText(std::string_view text) override { setText(text); }
    [[nodiscard]] Rect inputArea() const override { return worldBox(); }

protected:
    void onExit() override { stopEditing(); }
    void visit(DrawList& list, const Affine& parentWorld, double parentOpacity) override;

private:
    /// Runs an edit, and tells of it when the text changed.
    template <class Edit>
    void change(Edit edit);

    TextFocus& focus_;
    TextBox* label_ = nullptr;
    DrawNode* caret_ = nullptr;
    /// Measures the text before the caret; it is never drawn.
    std::unique_ptr<TextBox> measure_;
    bool blink_ = true;
    TextEdit edit_;
    std::string placeholder_;
    std::function<void()> onBegin_;
    std::function<void()> onChange_;
    std::function<void()> onReturn_;
};

} // namespace vz
