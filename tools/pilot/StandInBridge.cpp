/*
 * Answers each native call with success and records its name, and holds texts for the plug-in
 * callback until deliver() passes them on, oldest first. Texts are refused until the game has
 * registered that callback through callStatic().
 */
#include "StandInBridge.h"

namespace vz {

bool StandInBridge::callBack(std::string_view text) {
    if (!pluginCallback_) return false;
    waiting_.emplace_back(text);
    return true;
}

void StandInBridge::deliver() {
    while (!waiting_.empty()) {
        // Taken off the queue before the call, so a callback that queues another text has it
        // delivered in this same loop.
        const std::string text = std::move(waiting_.front());
        waiting_.pop_front();
        pluginCallback_(text);
    }
}

NativeResult StandInBridge::callStatic(std::string_view className, std::string_view method,
                                       std::vector<NativeArgument> arguments, NativeResultKind result,
                                       Subscription* /*callbacks*/) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string name = std::string(className.substr(className.rfind('/') + 1)) + "." + std::string(method);
    calls_.push_back(name);
    if (name == "PluginActivity.registerPluginCallback" && !arguments.empty()) {
        if (auto* callback = std::get_if<NativeCallback>(&arguments.front())) pluginCallback_ = callback->handler;
    }
    NativeResult answer{true};
    if (name == "PluginUtils.getAndroidId") answer.text = "5f1e0c3a9b7d2468";
    if (result == NativeResultKind::integer) answer.integer = static_cast<int>(calls_.size());
    return answer;
}

} // namespace vz
