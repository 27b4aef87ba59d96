#pragma once

#include "protocol/MarchRecords.h"
#include "view/base/SceneBase.h"

#include <cstdint>
#include <memory>

namespace vz {

class Client;
class LayoutRoot;

/// What the screen does to the voyage it shows.
enum class QuickenKind { march, merchant, recall };

/// A voyage under way, with the items that act on it: the time left on a bar, and a row for each item with a use
/// or a buy button. One screen in three settings: it speeds up an own march or the merchant ship, or calls a
/// march home. It leaves when the voyage ends, and a recall when the server has it.
class SceneQuicken : public SceneBase {
public:
    /// A fair wind halves what is left of a voyage; a gale ends it now.
    static constexpr int FAIR_WIND = 2119;
    static constexpr int GALE_WIND = 2120;
    static constexpr int RECALL_HORN = 2106;

    [[nodiscard]] static std::unique_ptr<SceneQuicken> create(Client& client, const MarchRecord& march);
    [[nodiscard]] static std::unique_ptr<SceneQuicken> createForMerchant(Client& client, const MerchantMarch& voyage);
    [[nodiscard]] static std::unique_ptr<SceneQuicken> createRecall(Client& client, const MarchRecord& march);

    [[nodiscard]] QuickenKind kind() const { return kind_; }
    [[nodiscard]] std::int64_t endTime() const { return end_; }

protected:
    void onEnter() override;

private:
    SceneQuicken(Client& client, QuickenKind kind, std::int64_t id, std::int64_t begin, std::int64_t end);

    void listenToAnswers();
    void fillRows();
    void showGold();
    void countDown(std::int64_t now);
    void use(int gid);
    void buy(int gid);
    void quickened(std::int64_t begin, std::int64_t end);

    Client& client_;
    QuickenKind kind_;
    std::int64_t id_;
    std::int64_t begin_;
    std::int64_t end_;
    LayoutRoot& root_;
};

} // namespace vz
