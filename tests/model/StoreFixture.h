#pragma once

#include "app/Plugin.h"
#include "config/PackagedFiles.h"
#include "engine/platform/ScratchFolder.h"
#include "model/Listener.h"
#include "model/PushEffects.h"
#include "model/StoreRequests.h"
#include "model/Stores.h"
#include "protocol/LinkMessages.h"
#include "protocol/MessageTable.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace vz::test {

/// The world scene as the stores see it: every call, written as a line.
class RecordedView final : public MarchView {
public:
    std::vector<std::string> calls;

    void addMarch(const DrawnMarch& march) override { calls.push_back("addMarch " + idOf(march)); }
    void removeMarch(std::int64_t id) override { calls.push_back(fmt::format("removeMarch {}", id)); }
    void addMarchTip(const DrawnMarch& march) override { calls.push_back("addMarchTip " + idOf(march)); }
    void removeMarchTip(std::int64_t id) override { calls.push_back(fmt::format("removeMarchTip {}", id)); }
    void updateMerchantTip() override { calls.emplace_back("updateMerchantTip"); }
    void updatePoint(int x, int y) override { calls.push_back(fmt::format("updatePoint {} {}", x, y)); }
    void toast(Text text) override { calls.push_back(fmt::format("toast {}", static_cast<int>(text))); }

private:
    static std::string idOf(const DrawnMarch& march) {
        if (const auto* voyage = std::get_if<MerchantMarch>(&march)) return voyage->id;
        if (const auto* camp = std::get_if<CampRecord>(&march)) return std::to_string(camp->id);
        return std::to_string(std::get<MarchRecord>(march).id);
    }
};

class RecordedRequests final : public StoreRequests {
public:
    std::vector<std::string> sent;

    void send(const GetWorldPoint& command) override {
        sent.push_back(fmt::format("{} {} {}", GetWorldPoint::method, command.x, command.y));
    }
    void send(const GetWorldChats&) override { sent.emplace_back(GetWorldChats::method); }
    void send(const GetAllianceChats&) override { sent.emplace_back(GetAllianceChats::method); }
};

class RecordedEffects final : public PushEffects {
public:
    std::vector<std::string> calls;

    void playEffect(std::string_view file) override { calls.emplace_back(file); }
    void popToWorld() override { calls.emplace_back("popToWorld"); }
    void reconnect() override { calls.emplace_back("reconnect"); }
};

/// The player of `loginJson`: uid 70001 with castle level 5 at (400, 300).
inline constexpr std::int64_t OWN_UID = 70001;

/// A login answer as the server writes it, with the user record given and `extra` fields after it.
std::string loginJson(std::string_view user = R"({"uid": 70001, "nick": "Maren", "lv": 3, "power": 500, "food": 1000,
    "stone": 800, "metal": 300, "oil": 50, "gold": 90, "flag": 12, "aid": 5, "alv": 4})",
                      std::string_view extra = R"(, "alliance_members": [70001, 70002, 70003])");

[[nodiscard]] Rules packagedRules(Log& log);

/// Every store with real tables, events and timers, and the push handler fed through the client's message table.
class StoreTest : public testing::Test {
protected:
    /// Decodes a message as the link would and hands it to the push handler; no decoding fault is allowed.
    void push(const std::string& json);
    void login(const std::string& json = loginJson());

    template <class Event>
    std::vector<Event>& record() {
        auto seen = std::make_shared<std::vector<Event>>();
        recorded_.push_back(seen);
        subscriptions_.push_back(events.subscribe<Event>([list = seen.get()](const Event& e) { list->push_back(e); }));
        return *seen;
    }

    ScratchFolder folder;
    std::vector<std::string> lines;
    Log log{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
    KeyValueStore keys{log, folder / "store"};
    EventBus events{log};
    Scheduler scheduler{log};
    Rules rules = packagedRules(log);
    Plugin plugin{log, keys, events, nullptr, {}, [] {}};
    RecordedRequests requests;
    RecordedView view;
    RecordedEffects effects;
    std::int64_t deviceTime = 1'700'000'000;
    Stores stores{{events, scheduler, rules, plugin, requests, [this] { return deviceTime; }}};
    Listener listener{stores, events, effects, log};
    MessageTable table{MessageTable::Side::client};

private:
    std::vector<std::shared_ptr<void>> recorded_;
    std::vector<Subscription> subscriptions_;
};

} // namespace vz::test
