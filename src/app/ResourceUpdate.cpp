/*
 * Brings the writable files up to the server's version through a chain of callbacks. start()
 * fetches the version and then the manifest, compare() picks the files whose tags differ, and
 * fetch() starts one batch. The last finish() of a batch chooses between failure, complete() and
 * another fetch(), with or without a pause. The callbacks share the counters and rest_, which
 * holds both the files still waiting and those to be tried again.
 */
#include "app/ResourceUpdate.h"

#include <algorithm>
#include <utility>

namespace vz {

namespace {

constexpr std::string_view VERSION_KEY = "assets_version";

std::string tagKey(std::string_view path) {
    return "assets_" + assets::fileKey(path);
}

} // namespace

ResourceUpdate::ResourceUpdate(Log& log, HttpClient& http, Files& files, KeyValueStore& store, Scheduler& scheduler,
                               Settings settings, Handlers handlers)
    : log_(log), http_(http), files_(files), store_(store), scheduler_(scheduler), settings_(std::move(settings)),
      handlers_(std::move(handlers)) {}

std::string ResourceUpdate::localVersion() const {
    return store_.text(VERSION_KEY, settings_.packagedVersion);
}

void ResourceUpdate::start() {
    const std::string local = localVersion();
    log_.info("Local version: {}", local);
    requests_.push_back(http_.get(settings_.assetUrl + "version.lua", [this, local](const HttpResponse& answer) {
        const auto remote = answer.ok() ? assets::parseVersion(answer.body) : std::nullopt;
        if (!remote) {
            log_.warn("the version file could not be had (status {})", answer.status);
            return handlers_.failed();
        }
        log_.info("Remote version: {}", *remote);
        // The versions are compared as text for equality, not for order, so a lower version on the
        // server starts an update as well.
        if (*remote == local) return handlers_.done();
        remoteVersion_ = *remote;
        requests_.push_back(http_.get(settings_.assetUrl + "project.lua", [this](const HttpResponse& manifest) {
            if (!manifest.ok()) {
                log_.warn("the manifest could not be had (status {})", manifest.status);
                return handlers_.failed();
            }
            compare(manifest.body);
        }));
    }));
}

void ResourceUpdate::compare(const std::string& manifestText) {
    const auto remote = assets::parseManifest(manifestText);
    if (!remote) {
        log_.warn("the manifest is malformed or names a path outside res/ and src/; nothing is fetched");
        return handlers_.failed();
    }
    std::vector<Download> changed;
    for (const auto& [path, tag] : *remote) {
        // A stored tag outranks the packaged one, because the downloaded file shadows the packaged
        // file. A path found in neither place keeps an empty tag and so differs from any tag that
        // is not empty.
        std::string local = store_.text(tagKey(path));
        if (local.empty()) {
            const auto packaged = settings_.packagedManifest.find(path);
            if (packaged != settings_.packagedManifest.end()) local = packaged->second;
        }
        if (local != tag) changed.push_back({path, tag});
    }
    // The version can differ while every tag matches; then only the new version is stored.
    if (changed.empty()) return complete();
    total_ = changed.size();
    fetch(std::move(changed));
}

void ResourceUpdate::fetch(std::vector<Download> batch) {
    // What does not fit the batch waits, last first, for the next one.
    rest_.clear();
    // With batchSize 20, 45 changed files run as batches of 20, 20 and 5 when none fails.
    // batchSize must be at least 1, since an empty batch has no finish() to carry the update on.
    while (batch.size() > settings_.batchSize) {
        rest_.push_back(std::move(batch.back()));
        batch.pop_back();
    }
    handlers_.progress(loaded_, total_);
    requests_.clear();
    // The whole batch is counted before its first request, so finish() cannot reach zero while
    // downloads are still to be started.
    inFlight_ = batch.size();
    for (Download& download : batch) {
        const std::string url = settings_.assetUrl + download.path;
        log_.info("downloading...: {}", url);
        // The address and the target are both worked out before the lambda moves `download` away.
        const auto target = files_.writablePath(download.path);
        requests_.push_back(http_.download(
            url, target.value_or(""),
            [this, download = std::move(download)](const HttpResponse& answer) { finish(download, answer.ok()); }));
    }
}

void ResourceUpdate::finish(Download download, bool loaded) {
    if (loaded) {
        store_.setText(tagKey(download.path), download.tag);
        handlers_.progress(++loaded_, total_);
    } else {
        log_.warn("{} could not be downloaded", download.path);
        // Once set, the flag stays set. With tries at 3, a file's third failure sets it, but the
        // rest of the batch may still finish and store its tags.
        gaveUp_ |= ++download.failures >= settings_.tries;
        rest_.push_back(std::move(download));
    }
    // Only the last answer of a batch gets past this line, so the next step is chosen once per
    // batch.
    if (--inFlight_ > 0) return;

    if (gaveUp_) return handlers_.failed();
    if (rest_.empty()) return complete();
    // Files that merely did not fit have no failures and go on at once; one failed file among
    // those waiting is enough for the pause.
    const bool anyFailed = std::ranges::any_of(rest_, [](const Download& waiting) { return waiting.failures > 0; });
    const auto next = [this] { fetch(std::exchange(rest_, {})); };
    if (!anyFailed) return next();
    pause_ = scheduler_.after(settings_.pause, next);
}

void ResourceUpdate::complete() {
    store_.setText(VERSION_KEY, remoteVersion_);
    handlers_.done();
}

} // namespace vz
