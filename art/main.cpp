/*
 * Bakes the chosen families in parallel, one asynchronous job and one Studio for each, then
 * gathers what each job failed to make of the names asked for. The exit code is 0 only if nothing
 * is missing and nothing threw, so a build step can rely on it.
 */
#include "families/Families.h"
#include "kit/NameList.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <future>
#include <map>

using namespace vz::art;

namespace {

// Which names of the list a family was to make and did not.
std::vector<std::string> missing(const Studio& studio, const std::vector<NamedFile>& names) {
    std::vector<std::string> result;
    for (const NamedFile& named : names) {
        if (named.family != studio.family()) continue;
        if (!studio.written().contains(named.file)) result.push_back(named.file);
        // Frames are checked even when their file is missing too, so an absent file with two
        // absent frames gives three entries.
        for (const std::string& frame : named.frames)
            if (!studio.frames().contains(frame)) result.push_back(named.file + ": " + frame);
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the pictures and makes the sounds of the game"};
    std::filesystem::path out;
    std::filesystem::path namesPath;
    std::filesystem::path contact;
    std::vector<std::string> only;
    app.add_option("--out", out, "The folder to write into")->required();
    app.add_option("--names", namesPath, "The list of names that the game asks for")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--contact", contact, "Also write a contact sheet of each family into this folder");
    app.add_option("--only", only, "Bake only these families");
    CLI11_PARSE(app, argc, argv);

    try {
        const auto names = readNameList(namesPath);
        // A misspelt family stops the run before any job has started.
        for (const std::string& family : only)
            if (std::ranges::none_of(families(), [&](const Family& f) { return f.name == family; }))
                throw std::runtime_error("no family " + family);

        // Declared after `names`, so destroyed before it: if an exception leaves this block, the
        // futures from std::async wait for their jobs, which still read `names` by reference.
        std::vector<std::future<std::vector<std::string>>> jobs;
        for (const Family& family : families()) {
            if (!only.empty() && std::ranges::find(only, family.name) == only.end()) continue;
            // The family is copied because the loop variable is gone once the job runs.
            jobs.push_back(std::async(std::launch::async, [&, family] {
                Studio studio(out, std::string(family.name), !contact.empty());
                family.bake(studio);
                if (!contact.empty()) studio.writeContact(contact);
                return missing(studio, names);
            }));
        }
        int failures = 0;
        // Results come in the order of the families, whichever job finishes first. `get()`
        // rethrows what a job threw, which ends the report there.
        for (auto& job : jobs)
            for (const std::string& name : job.get()) {
                fmt::print(stderr, "not made: {}\n", name);
                ++failures;
            }
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vazeroz-bake: {}\n", error.what());
        return 1;
    }
}
