#pragma once

#include "app/Platform.h"

namespace vz {

class Audio;
class Director;
class Layouts;
struct WidgetServices;

/// What every screen reaches for, one for the run: the stack of scenes, the layouts and what widgets are made
/// with (the texts among them), the sound and the platform.
struct Screens {
    Director& director;
    Layouts& layouts;
    const WidgetServices& widgets;
    Audio& audio;
    Platform platform;
};

} // namespace vz
