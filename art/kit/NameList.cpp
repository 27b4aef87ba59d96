/*
 * Reads a list of file names line by line and writes out the brace patterns in it. readNameList
 * keeps the current family from one line to the next, and passes file names and frames alike
 * through expand, which handles one brace group and calls itself for the text after it.
 */
#include "kit/NameList.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vz::art {

std::vector<std::string> expand(const std::string& pattern) {
    const auto open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    const auto close = pattern.find('}', open);
    if (close == std::string::npos) throw std::runtime_error("unclosed brace in " + pattern);
    // Groups do not nest: the first closing brace ends the group.
    const std::string inside = pattern.substr(open + 1, close - open - 1);
    std::vector<std::string> choices;
    if (const auto dots = inside.find(".."); dots != std::string::npos) {
        const std::string first = inside.substr(0, dots);
        // {098..101} pads to three digits, while {8..10} has width 0 and pads nothing. A range
        // that runs downwards gives no names.
        const std::size_t width = first.size() > 1 && first[0] == '0' ? first.size() : 0;
        for (int i = std::stoi(first); i <= std::stoi(inside.substr(dots + 2)); ++i)
            choices.push_back(fmt::format("{:0{}}", i, width));
    } else {
        std::istringstream list(inside);
        for (std::string choice; std::getline(list, choice, ',');) choices.push_back(choice);
    }
    std::vector<std::string> names;
    const std::vector<std::string> rests = expand(pattern.substr(close + 1));
    // The leftmost group changes slowest: a{1,2}{x,y} gives a1x, a1y, a2x, a2y. Text without
    // braces expands to itself, even when empty, so the recursion ends with one rest.
    for (const std::string& choice : choices)
        for (const std::string& rest : rests) names.push_back(pattern.substr(0, open) + choice + rest);
    return names;
}

std::vector<NamedFile> readNameList(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<NamedFile> result;
    std::string family;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        if (first.front() == '[') {
            family = first.substr(1, first.size() - 2);
            continue;
        }
        if (family.empty())
            throw std::runtime_error(fmt::format("{}:{}: a name before any family", path.string(), number));
        // The colon must touch the name, since words are split at spaces.
        const bool sheet = first.back() == ':';
        if (sheet) first.pop_back();
        std::vector<std::string> frames;
        for (std::string word; words >> word;)
            for (std::string& frame : expand(word)) frames.push_back(std::move(frame));
        if (!sheet && !frames.empty())
            throw std::runtime_error(fmt::format("{}:{}: frames without a sheet", path.string(), number));
        // Every file the pattern stands for gets its own copy of all the frames.
        for (std::string& file : expand(first)) result.push_back({family, std::move(file), frames});
    }
    return result;
}

} // namespace vz::art
