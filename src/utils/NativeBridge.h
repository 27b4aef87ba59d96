#pragma once

#include "engine/base/Subscription.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vz {

/// A function of ours that the native side may call, any number of times, with one text.
struct NativeCallback {
    std::function<void(std::string_view)> handler;
};

/// An argument of a native call. Numbers with a fraction travel as single precision, as the native side takes them.
using NativeArgument = std::variant<std::string, int, float, NativeCallback>;

enum class NativeResultKind { none, text, integer };

struct NativeResult {
    /// False when the class or method is missing or the call raised an error on the native side.
    bool ok = false;
    std::string text;
    int integer = 0;
};

/// Static methods of the app's own native classes, and of the engine's native text box, on Android. What the native
/// side calls back is handed over to the main loop: `deliver` runs it there.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// Calls `className.method` (the class as a path: "com/tulmo/vazeroz/PluginUtils"). A callback among the
    /// arguments lives as long as the subscription put in `callbacks`, or for the run without one.
    NativeResult call(std::string_view className, std::string_view method, std::vector<NativeArgument> arguments,
                      NativeResultKind result, Subscription* callbacks = nullptr) {
        return callStatic(className, method, std::move(arguments), result, callbacks);
    }

    /// Runs, on the calling thread, what the native side has sent since the last time, in order.
    virtual void deliver() = 0;

protected:
    virtual NativeResult callStatic(std::string_view className, std::string_view method,
                                    std::vector<NativeArgument> arguments, NativeResultKind result,
                                    Subscription* callbacks) = 0;
};

} // namespace vz
