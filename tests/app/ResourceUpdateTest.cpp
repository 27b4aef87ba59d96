/*
 * Runs the resource update from start to finish against an HTTP server on loopback. A test
 * publishes a version and a manifest, may seed stored tags or order refusals, and then runs the
 * update. The run steps the HTTP client and the scheduler in turn until a callback sets the
 * outcome. What the server was asked for, the progress reports, the files on disk and the stored
 * tags then show what the update did.
 */
#include "app/ResourceUpdate.h"

#include "engine/platform/ScratchFolder.h"

#include <httplib.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>
#include <thread>

namespace vz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An asset server on loopback whose files the test sets, and which refuses a file as often as it is told.
class AssetServer {
public:
    AssetServer() {
        server_.Get(R"(/assets/(.*))", [this](const httplib::Request& request, httplib::Response& answer) {
            // Requests are handled on the server's own threads while the test reads and changes
            // the same maps, so each access takes the lock.
            const std::lock_guard lock(mutex_);
            const std::string path = request.matches[1];
            // Noted before the refusal is decided, so refused requests count as asked too.
            asked_.push_back(path);
            const auto file = files_.find(path);
            // The count is compared before it drops: set to 1, it refuses the first request and
            // serves the second. Later requests take it below zero, which still means serve.
            if (file == files_.end() || refusals_[path]-- > 0) {
                answer.status = 503;
                return;
            }
            answer.set_content(file->second, "application/octet-stream");
        });
        // One request a connection, so that twenty downloads at once do not wait on idle workers.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    AssetServer(const AssetServer&) = delete;
    AssetServer& operator=(const AssetServer&) = delete;
    ~AssetServer() {
        // The stop makes the listening call return; without it the join would wait forever.
        server_.stop();
        thread_.join();
    }

    void put(const std::string& path, std::string body) {
        const std::lock_guard lock(mutex_);
        files_[path] = std::move(body);
    }
    void refuse(const std::string& path, int times) {
        const std::lock_guard lock(mutex_);
        refusals_[path] = times;
    }
    [[nodiscard]] std::vector<std::string> asked() {
        const std::lock_guard lock(mutex_);
        return asked_;
    }
    [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/assets/"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> refusals_;
    std::vector<std::string> asked_;
};

class ResourceUpdateTest : public testing::Test {
protected:
    /// Serves a manifest of `count` files res/f<i>.png, each tagged `tag`.
    void publish(std::string_view version, int count, std::string_view tag = "00aa") {
        assets::Manifest manifest;
        for (int index = 0; index < count; ++index) {
            const std::string path = "res/f" + std::to_string(index) + ".png";
            // The tag is taken as given and not computed from the content, so a test decides which
            // files look changed.
            manifest[path] = tag;
            server.put(path, "picture " + std::to_string(index));
        }
        server.put("version.lua", assets::formatVersion(version));
        server.put("project.lua", assets::formatManifest(manifest));
    }

    /// Runs the update until it ends; the pause between batches passes on the test's clock.
    void run(assets::Manifest packaged = {}) {
        ResourceUpdate update(log, http, files, store, scheduler, {server.url(), "0.2.11", std::move(packaged)},
                              {[this](std::size_t loaded, std::size_t total) {
                                   progress.push_back(std::to_string(loaded) + "/" + std::to_string(total));
                               },
                               [this] { outcome = "done"; }, [this] { outcome = "failed"; }});
        update.start();
        // The number of steps is bounded, so an update that never reports its end fails the
        // assertion below instead of hanging the test.
        for (int step = 0; step < 2000 && outcome.empty(); ++step) {
            http.wait(5);
            http.update(0.05);
            scheduler.advance(0.05);
        }
        ASSERT_FALSE(outcome.empty());
    }

    // Leaves out the requests for version.lua and project.lua. The list covers all runs of a test,
    // as the server keeps it from one to the next.
    [[nodiscard]] std::vector<std::string> askedFiles() {
        std::vector<std::string> files;
        for (const auto& path : server.asked()) {
            if (path.starts_with("res/")) files.push_back(path);
        }
        return files;
    }

    // The folder comes first and so is removed last, after the store and the files that work
    // inside it.
    ScratchFolder folder;
    Log log;
    HttpClient http{log};
    Files files{log, folder / "packaged", folder / "writable"};
    KeyValueStore store{log, folder / "writable" / "store"};
    Scheduler scheduler{log};
    AssetServer server;
    std::vector<std::string> progress;
    std::string outcome;
};

// The packaged version handed over in run is also 0.2.11, so a single request settles the matter.
TEST_F(ResourceUpdateTest, TheSameVersionStartsWithoutTheManifest) {
    publish("0.2.11", 3);
    run();
    EXPECT_EQ(outcome, "done");
    EXPECT_THAT(server.asked(), ElementsAre("version.lua"));
}

TEST_F(ResourceUpdateTest, ChangedFilesComeInBatchesAndShadowThePackagedOnes) {
    publish("0.3.0", 45);
    // A tag is stored under the file's path with slashes and dots turned into underscores:
    // res/f1.png becomes assets_res_f1_png.
    store.setText("assets_res_f1_png", "00aa");
    run({{"res/f2.png", "00aa"}, {"res/f3.png", "1111"}});
    EXPECT_EQ(outcome, "done");
    // f1 is current by its stored tag and f2 by the packaged one.
    EXPECT_EQ(progress.front(), "0/43");
    EXPECT_EQ(progress.back(), "43/43");
    // Of the 45 files two are current, and f3 is fetched because its packaged tag differs. Asking
    // 43 times also means that no file was fetched twice.
    EXPECT_EQ(askedFiles().size(), 43U);
    EXPECT_EQ(files.read("res/f44.png"), "picture 44");
    EXPECT_EQ(store.text("assets_res_f44_png"), "00aa");
    EXPECT_EQ(store.text("assets_version"), "0.3.0");
}

TEST_F(ResourceUpdateTest, AFileRefusedOnceComesInTheNextBatch) {
    publish("0.3.0", 2);
    server.refuse("res/f0.png", 1);
    run();
    EXPECT_EQ(outcome, "done");
    // The repeated 1/2 is a report made while the refused file was still missing.
    EXPECT_THAT(progress, ElementsAre("0/2", "1/2", "1/2", "2/2"));
    EXPECT_EQ(files.read("res/f0.png"), "picture 0");
}

TEST_F(ResourceUpdateTest, AFileRefusedThreeTimesStopsTheUpdateUnfinished) {
    publish("0.3.0", 2);
    server.refuse("res/f1.png", 3);
    run();
    EXPECT_EQ(outcome, "failed");
    // The version stays unset, so the next start compares the manifest again. The tag of f0 is
    // kept, so that file need not be fetched a second time.
    EXPECT_EQ(store.text("assets_version"), "");
    EXPECT_EQ(store.text("assets_res_f0_png"), "00aa");
}

TEST_F(ResourceUpdateTest, AManifestThatPointsOutsideTheFolderFetchesNothing) {
    // The paths climb out of the folder, hold an empty part, start at the root, use a backslash or
    // name a folder other than res.
    for (const char* path : {"../escape.png", "res/../../x", "res//x.png", "/etc/x", "res\\x.png", "other/x.png"}) {
        server.put("version.lua", assets::formatVersion("0.3.0"));
        server.put("project.lua", std::string("return {[\"") + path + "\"]=\"00aa\"}");
        // A leftover outcome would end the loop in run before its first step.
        outcome.clear();
        run();
        EXPECT_EQ(outcome, "failed") << path;
    }
    EXPECT_THAT(askedFiles(), IsEmpty());
}

} // namespace
} // namespace vz
