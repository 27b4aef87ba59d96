#pragma once

#include "config/Text.h"
#include "config/TextArgument.h"
#include "core/Log.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vz {

/// Display text by numeric id. Format texts hold "%s" or "%d" for each argument and "%%" for a percent sign.
class TextTable {
public:
    TextTable() = default;
    /// The log hears of every id that is asked for and missing.
    TextTable(std::unordered_map<int, std::string> texts, Log& log) : texts_(std::move(texts)), log_(&log) {}

    /// Nothing when the table has no such id; the caller has another way to show it, as error codes do.
    [[nodiscard]] std::optional<std::string_view> find(int id) const;

    /// The text, or empty when the table has none.
    [[nodiscard]] std::string_view get(int id) const;
    [[nodiscard]] std::string_view operator[](Text id) const { return get(static_cast<int>(id)); }

    /// A named format text, filled in; the number of arguments is checked where it is called.
    template <Text id, class... Args>
    [[nodiscard]] std::string format(const Args&... args) const {
        static_assert(sizeof...(Args) == formatArguments(id), "this text takes another number of arguments");
        const std::array<TextArgument, sizeof...(Args)> values{TextArgument(args)...};
        return fill(get(static_cast<int>(id)), values);
    }

    /// A format text whose id a rules table holds, such as a quest title.
    [[nodiscard]] std::string format(int id, std::initializer_list<TextArgument> args) const {
        return fill(get(id), std::span(args.begin(), args.size()));
    }

    [[nodiscard]] std::size_t size() const { return texts_.size(); }
    [[nodiscard]] const std::unordered_map<int, std::string>& texts() const { return texts_; }

    /// The number of arguments that a format takes.
    [[nodiscard]] static int placeholders(std::string_view format);
    /// Arguments beyond the placeholders are dropped, and placeholders beyond the arguments are left empty.
    [[nodiscard]] static std::string fill(std::string_view format, std::span<const TextArgument> args);

private:
    std::unordered_map<int, std::string> texts_;
    Log* log_ = nullptr;
};

} // namespace vz
