#pragma once

#include "core/Log.h"
#include "engine/base/Subscription.h"
#include "engine/render/Atlas.h"
#include "engine/render/FileReader.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace vz {

/// Pictures by their path, each loaded once for the run. Small ones go onto shared atlas pages, larger ones get a
/// texture of their own; either way each stays a file of its own, so a downloaded copy shadows the packaged one.
class TextureCache {
public:
    /// Pictures up to this size on each side share the atlas.
    static constexpr int ATLAS_LIMIT = 256;

    using Loaded = std::function<void(const std::optional<Picture>&)>;

    TextureCache(Log& log, FileReader read);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Loads at once. A file that is missing or damaged costs one log line that names it, and gives nothing.
    [[nodiscard]] std::optional<Picture> picture(const std::string& path);

    /// Decodes on a worker thread and calls back from `poll` on the main thread. Ending the subscription, as its
    /// owner's end does, means the call never comes.
    Subscription load(const std::string& path, Loaded loaded);

    /// Called once a frame on the main thread: uploads what the worker has decoded and calls back.
    void poll();

    /// Waits until the worker has decoded all it was asked to, for a caller whose clock does not wait for it: a
    /// test, or the pilot, whose frames take no real time.
    void finishLoads();

    /// Holds glyphs as well as pictures.
    [[nodiscard]] Atlas& atlas() { return atlas_; }

private:
    struct Request : Subscription::State {
        Loaded loaded;
    };
    struct Decoded {
        std::string path;
        std::optional<std::string> bytes;
        std::optional<Image> image;
        std::string error;
    };

    std::optional<Picture> store(const Decoded& decoded);
    void work();

    Log& log_;
    FileReader read_;
    Atlas atlas_;
    std::vector<Texture> textures_;
    std::unordered_map<std::string, std::optional<Picture>> pictures_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Request>>> waiting_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    int decoding_ = 0;
    std::deque<std::string> toDecode_;
    std::vector<Decoded> decoded_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace vz
