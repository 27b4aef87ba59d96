#pragma once

#include "utils/NativeBridge.h"

#include <deque>
#include <string>
#include <vector>

namespace vz {

/// The native side of a phone, for running the phone paths on a desktop: the app's classes answer as a device with
/// working identifiers would, and what the native side would call back comes from the pilot's `native` command.
class StandInBridge final : public NativeBridge {
public:
    /// Queues a result string for the game's plug-in callback, delivered with the next frame.
    [[nodiscard]] bool callBack(std::string_view text);

    void deliver() override;

    /// "Class.method" of each call so far.
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

protected:
    NativeResult callStatic(std::string_view className, std::string_view method, std::vector<NativeArgument> arguments,
                            NativeResultKind result, Subscription* callbacks) override;

private:
    std::function<void(std::string_view)> pluginCallback_;
    std::deque<std::string> waiting_;
    std::vector<std::string> calls_;
};

} // namespace vz
