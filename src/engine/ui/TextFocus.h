#pragma once

#include "engine/scene/Handle.h"

namespace vz {

class TextField;
class TextInput;

/// The one field being edited, if any. A tap on a field gives it the focus; the engine sends what is typed to
/// `target`, and keeps the system's text input on while there is one.
class TextFocus {
public:
    /// Ends the editing of the field that had the focus.
    void give(TextField& field);
    void clear() { field_ = {}; }
    [[nodiscard]] bool holds(const TextField& field) const;

    /// The field being edited, while it lives and is on stage; a field under a pushed screen hears nothing.
    [[nodiscard]] TextInput* target() const;
    [[nodiscard]] bool isEditing() const { return target() != nullptr; }

private:
    Handle<TextField> field_;
};

} // namespace vz
