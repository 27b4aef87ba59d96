#pragma once

#include "config/Rules.h"
#include "protocol/CastleRecords.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vz {

/// An island-buff row with the last buff granted of its type, which stays there past its end.
struct BuffRow {
    const IslandBuffRow* row = nullptr;
    std::optional<BuffRecord> buff;
};

/// Whether a buff works at this server time: from its beginning to just before its end.
[[nodiscard]] constexpr bool isActive(const BuffRecord& buff, std::int64_t now) {
    return buff.begin_time <= now && now < buff.end_time;
}

/// The eight island-buff rows, in table order, each with its buff.
class BuffProxy {
public:
    static constexpr int PEACE_PROTECTION = 34;

    explicit BuffProxy(const Rules& rules);

    /// Each record goes to the rows of its type; rows that no record names keep theirs.
    void setData(std::span<const BuffRecord> buffs);
    void updateBuff(const BuffRecord& buff);
    void removeBuff(int type);

    [[nodiscard]] const std::vector<BuffRow>& getData() const { return rows_; }
    /// By the row's place in the table, 1 to 8, not by buff type.
    [[nodiscard]] const BuffRow* getBuffById(int number) const;
    /// The buff of a type that works now, the only one that may change a figure.
    [[nodiscard]] std::optional<BuffRecord> getActiveBuff(int type, std::int64_t now) const;

private:
    std::vector<BuffRow> rows_;
};

} // namespace vz
