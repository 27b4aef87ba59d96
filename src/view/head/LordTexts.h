#pragma once

#include <cstdint>
#include <string>

namespace vz {

class Client;
class TextTable;

/// The lines that both lords' profiles write alike.
namespace lordTexts {

/// "Power: " and the power as a plain number.
[[nodiscard]] std::string power(const TextTable& texts, std::int64_t power);
/// The nation line of a flag, with its nation's name; a flag without a nation names none.
[[nodiscard]] std::string nation(Client& client, int flag);

} // namespace lordTexts

} // namespace vz
