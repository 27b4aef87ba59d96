#pragma once

#include "core/Log.h"
#include "utils/NativeBridge.h"

#include <jni.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vz {

/// The native bridge over JNI. It is made on the main thread of a Java VM that already runs (the app's, or a test's)
/// and whose class path holds com/tulmo/vazeroz/NativeCallback.
class JniBridge final : public NativeBridge {
public:
    JniBridge(Log& log, JavaVM& vm);
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;
    ~JniBridge() override;

    void deliver() override;

    /// Where the native side's calls wait for the main loop; filled from any thread.
    struct Mailbox {
        std::mutex mutex;
        std::vector<std::pair<int, std::string>> letters;
    };

protected:
    NativeResult callStatic(std::string_view className, std::string_view method, std::vector<NativeArgument> arguments,
                            NativeResultKind result, Subscription* callbacks) override;

private:
    struct Registration : Subscription::State {
        std::function<void(std::string_view)> handler;
    };

    [[nodiscard]] JNIEnv& env() const;
    [[nodiscard]] jclass findClass(std::string_view className);
    /// Clears a pending Java exception; true when there was one.
    bool failed(std::string_view what);

    Log& log_;
    JavaVM& vm_;
    std::map<std::string, jclass, std::less<>> classes_;
    std::unique_ptr<Mailbox> mailbox_ = std::make_unique<Mailbox>();
    std::map<int, std::shared_ptr<Registration>> registrations_;
    int nextId_ = 1;
};

} // namespace vz
