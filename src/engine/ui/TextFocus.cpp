/*
 * Holds a handle to one field, so that giving the focus to another replaces it and a lost field
 * yields no target.
 */
#include "engine/ui/TextFocus.h"

#include "engine/ui/TextField.h"

namespace vz {

void TextFocus::give(TextField& field) {
    field_ = Handle<TextField>(field);
}

bool TextFocus::holds(const TextField& field) const {
    return field_.get() == &field;
}

TextInput* TextFocus::target() const {
    TextField* field = field_.get();
    return field && field->isOnStage() ? field : nullptr;
}

} // namespace vz
