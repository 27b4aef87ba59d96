#pragma once

#include "core/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/Files.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "protocol/AssetManifest.h"

#include <functional>
#include <string>
#include <vector>

namespace vz {

/// Brings the files of the writable folder up to the asset server's version: every file whose tag changed is
/// downloaded there, where it shadows the packaged one. Cut short, it resumes at the next start, since the
/// version is stored only after a complete update and each file's tag as soon as that file is whole.
class ResourceUpdate {
public:
    struct Settings {
        /// The address of the asset folder, ending in "/".
        std::string assetUrl;
        std::string packagedVersion;
        assets::Manifest packagedManifest;
        /// Downloads at once; the rest wait for the next batch.
        std::size_t batchSize = 20;
        /// How often one file is asked for before the update gives up, and the pause after a batch with failures.
        int tries = 3;
        double pause = 2;
    };

    struct Handlers {
        std::function<void(std::size_t loaded, std::size_t total)> progress;
        /// Everything is current: the application may start.
        std::function<void()> done;
        /// The server could not be reached, or sent what cannot be used. Nothing more happens.
        std::function<void()> failed;
    };

    ResourceUpdate(Log& log, HttpClient& http, Files& files, KeyValueStore& store, Scheduler& scheduler,
                   Settings settings, Handlers handlers);

    /// The stored version of the last complete update, or the packaged one before the first.
    [[nodiscard]] std::string localVersion() const;

    void start();

private:
    struct Download {
        std::string path;
        std::string tag;
        int failures = 0;
    };

    void compare(const std::string& manifestText);
    void fetch(std::vector<Download> batch);
    void finish(Download download, bool loaded);
    void complete();

    Log& log_;
    HttpClient& http_;
    Files& files_;
    KeyValueStore& store_;
    Scheduler& scheduler_;
    Settings settings_;
    Handlers handlers_;
    std::string remoteVersion_;
    std::size_t loaded_ = 0;
    std::size_t total_ = 0;
    std::size_t inFlight_ = 0;
    bool gaveUp_ = false;
    std::vector<Download> rest_;
    std::vector<Subscription> requests_;
    Subscription pause_;
};

} // namespace vz
