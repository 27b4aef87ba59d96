/*
 * Loads pictures either at once, through picture, or on a worker thread, through load. The worker
 * only reads and decodes; store, which uploads to the GPU, runs in picture and poll on the
 * caller's thread. Paths travel to the worker in toDecode_ and come back as decoded_, both guarded
 * by mutex_, while pictures_ and waiting_ are touched without it and so belong to the main thread.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/ImageFile.h"

namespace vz {

TextureCache::TextureCache(Log& log, FileReader read) : log_(log), read_(std::move(read)) {}

TextureCache::~TextureCache() {
    if (!worker_.joinable()) return;
    {
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep. Paths still queued are dropped; a file being decoded is finished before
        // join returns.
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

std::optional<Picture> TextureCache::picture(const std::string& path) {
    if (const auto known = pictures_.find(path); known != pictures_.end()) return known->second;
    Decoded decoded{path, read_(path), {}, {}};
    if (decoded.bytes) decoded.image = decodeImage(*decoded.bytes, decoded.error);
    return store(decoded);
}

std::optional<Picture> TextureCache::store(const Decoded& decoded) {
    // Making the entry first keeps a failure as an empty picture, so the path is not read or
    // logged again.
    std::optional<Picture>& picture = pictures_[decoded.path];
    if (!decoded.bytes) {
        log_.reportMissing(decoded.path);
    } else if (!decoded.image) {
        log_.reportMissing(decoded.path, fmt::format("damaged: {}", decoded.error));
    } else if (decoded.image->width <= ATLAS_LIMIT && decoded.image->height <= ATLAS_LIMIT) {
        picture = atlas_.add(*decoded.image);
    } else if (std::max(decoded.image->width, decoded.image->height) > Texture::largestSide()) {
        log_.reportMissing(decoded.path, fmt::format("{} by {} pixels is more than this GPU takes",
                                                     decoded.image->width, decoded.image->height));
    } else {
        // Moving a Texture keeps its GL id, so pictures handed out earlier stay valid when the
        // vector grows.
        const Texture& texture =
            textures_.emplace_back(decoded.image->width, decoded.image->height, decoded.image->pixels.data());
        const Size size{static_cast<double>(texture.width()), static_cast<double>(texture.height())};
        picture = Picture{texture.id(), 0, 0, 1, 1, size, Rect::of(size)};
    }
    return picture;
}

Subscription TextureCache::load(const std::string& path, Loaded loaded) {
    auto request = std::make_shared<Request>();
    request->loaded = std::move(loaded);
    std::vector<std::shared_ptr<Request>>& waiting = waiting_[path];
    // Further requests for the same path join this list; only the first one queues a decode.
    waiting.push_back(request);
    // A picture already known is handed over at the next poll all the same, so a caller sees one order of events.
    if (waiting.size() == 1 && !pictures_.contains(path)) {
        {
            const std::scoped_lock lock(mutex_);
            toDecode_.push_back(path);
        }
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
        wake_.notify_one();
    }
    return Subscription(request);
}

void TextureCache::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !toDecode_.empty(); });
        if (stopping_) return;
        Decoded decoded{std::move(toDecode_.front()), {}, {}, {}};
        toDecode_.pop_front();
        // Counted under the same lock that takes the path off the queue, so finishLoads cannot
        // find a file neither queued nor counted.
        ++decoding_;
        lock.unlock();
        // Reading and decoding run unlocked so that load and poll are not held up. The reader may
        // thus be called here and in picture at the same time.
        decoded.bytes = read_(decoded.path);
        if (decoded.bytes) decoded.image = decodeImage(*decoded.bytes, decoded.error);
        lock.lock();
        decoded_.push_back(std::move(decoded));
        --decoding_;
        settled_.notify_all();
    }
}

void TextureCache::finishLoads() {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return toDecode_.empty() && decoding_ == 0; });
}

void TextureCache::poll() {
    std::vector<Decoded> decoded;
    {
        const std::scoped_lock lock(mutex_);
        // Swapped out so that the uploads in store do not hold the lock the worker needs.
        decoded.swap(decoded_);
    }
    for (const Decoded& file : decoded) {
        // A call to picture may have loaded the same path meanwhile; storing it again would upload
        // a second copy.
        if (!pictures_.contains(file.path)) store(file);
    }
    // Calls are gathered before the first is made, because a callback that calls load changes
    // waiting_.
    std::vector<std::pair<std::shared_ptr<Request>, std::optional<Picture>>> calls;
    for (auto entry = waiting_.begin(); entry != waiting_.end();) {
        const auto known = pictures_.find(entry->first);
        if (known == pictures_.end()) {
            ++entry;
            continue;
        }
        for (auto& request : entry->second) calls.emplace_back(std::move(request), known->second);
        entry = waiting_.erase(entry);
    }
    // A callback may load more or end other requests; each is asked again at its turn.
    for (const auto& call : calls) {
        if (!call.first->ended) log_.guard([&call] { call.first->loaded(call.second); });
    }
}

} // namespace vz
