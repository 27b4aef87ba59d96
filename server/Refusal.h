#pragma once

#include <stdexcept>
#include <string>

namespace vz {

/// The codes with which the server refuses a command. Each but `unknownMethod` is a text id of the text table.
enum class Code : int {
    unknownMethod = 1002,
    castleProtected = 13293,
    notEnoughEnergy = 13577,
    requirementsUnmet = 13225,
    badRequest = 13960,
    noLinkedAccount = 13961,
    linkedElsewhere = 13962,
    notEnoughResources = 13963,
    notEnoughGold = 13964,
    answerTooLong = 13965,
    wrongSpeedUp = 13966,
    notEnoughItems = 13967,
    noAlliance = 13968,
    noSuchMail = 13969,
    rewardClaimed = 13970,
    noTarget = 13971,
    nameTaken = 13980,
    inAlliance = 13981,
    allianceFull = 13982,
    rankTooLow = 13983,
    noSuchAlliance = 13984,
    leaderStays = 13985,
    lordInAlliance = 13986,
};

/// Thrown by a rule that a command breaks. Rules check everything before they change anything, so a refused
/// command leaves the state as it was.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(Code code)
        : std::runtime_error("refused with " + std::to_string(static_cast<int>(code))), code_(code) {}

    [[nodiscard]] Code code() const { return code_; }

private:
    Code code_;
};

} // namespace vz
