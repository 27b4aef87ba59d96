/*
 * Checks that values put in a KeyValueStore are in its file when another store opens it, and that
 * the file stays whole when a write is cut short. A scope ends the first store before the next one
 * reads. The crash tests fork: the child writes and dies without any tidying up, and the parent
 * then opens what is left. Log lines are collected to tell a quiet opening from one that met
 * damage.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/platform/ScratchFolder.h"
#include "engine/platform/TemporaryFile.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vz {
namespace {

using testing::HasSubstr;

struct KeyValueStoreTest : testing::Test {
    ScratchFolder folder;
    std::filesystem::path file = folder / "values.json";
    std::vector<std::string> lines;
    Log log{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopeningAndOnlyTheOwnerMayReadThem) {
    {
        KeyValueStore store(log, file);
        // Too large for 32 bits, so a narrower integer on the way to the file or back would show.
        store.setInteger("_uid", 9'000'000'123);
        store.setText("host", "127.0.0.1:7001");
        store.setBoolean("lib_audio_music_mute", true);
        store.setText("gone", "x");
        store.remove("gone");
    }
    const KeyValueStore store(log, file);
    EXPECT_EQ(store.integer("_uid"), 9'000'000'123);
    EXPECT_EQ(store.text("host"), "127.0.0.1:7001");
    EXPECT_TRUE(store.boolean("lib_audio_music_mute"));
    EXPECT_FALSE(store.contains("gone"));
    // Absent keys, and keys of another type, read as the fallback.
    EXPECT_FALSE(store.boolean("lib_audio_effect_mute"));
    EXPECT_EQ(store.text("assets_version"), "");
    // "host" holds text, so asking for an integer gives the fallback and not a conversion.
    EXPECT_EQ(store.integer("host", -1), -1);

    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask leaves only the permission bits, as st_mode also holds the kind of file.
    EXPECT_EQ(status.st_mode & 0777, 0600U);
    EXPECT_TRUE(lines.empty());
}

TEST_F(KeyValueStoreTest, ADamagedFileIsSetAsideAndLoggedNotOverwritten) {
    // The first is cut short. The next three are well-formed JSON that the store still rejects: an
    // array at the top, a null and a fraction.
    for (const std::string damaged : {"{\"host\": \"a\"", "[1, 2]", "{\"host\": null}", "{\"rate\": 1.5}", ""}) {
        folder.put("values.json", damaged);
        lines.clear();
        {
            KeyValueStore store(log, file);
            EXPECT_FALSE(store.contains("host"));
            store.setText("host", "b");
        }
        // From the second round on, a copy from the round before is already there, and the new one
        // must replace it.
        EXPECT_EQ(folder.take("values.json.damaged"), damaged);
        ASSERT_EQ(lines.size(), 1U) << damaged;
        EXPECT_THAT(lines[0], HasSubstr("values.json"));
        EXPECT_EQ(KeyValueStore(log, file).text("host"), "b");
    }
}

TEST_F(KeyValueStoreTest, ACrashBeforeTheRenameLeavesTheOldValues) {
    {
        KeyValueStore store(log, file);
        store.setText("host", "old");
    }
    // The child ends with _exit, which runs no destructors: its temporary file stays behind as
    // after a crash, and its copy of `folder` does not delete the parent's files.
    const pid_t child = ::fork();
    if (child == 0) {
        // The new values are all written out, and the process dies before it renames them into place.
        auto temporary = TemporaryFile::create(file, 0600);
        (void)temporary->write("{\"host\": \"new\"}");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(KeyValueStore(log, file).text("host"), "old");
    EXPECT_TRUE(lines.empty());
}

TEST_F(KeyValueStoreTest, KilledAtAnyMomentItHoldsTheOldOrTheNewValues) {
    for (int round = 1; round <= 12; ++round) {
        // The child sends one byte after each flush, so the parent knows how many whole writes
        // have been done before it kills.
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            KeyValueStore store(log, file);
            for (std::int64_t value = 0;; ++value) {
                store.setInteger("first", value);
                // The length changes with the value, so the file grows from write to write and
                // text from another write would not match.
                store.setText("second", std::string(static_cast<std::size_t>(value % 5000), 'x'));
                store.setInteger("third", value);
                store.flush();
                if (::write(pipe[1], "+", 1) != 1) ::_exit(1);
            }
        }
        ::close(pipe[1]);
        // A different number of whole writes each round, then the kill lands somewhere in the next one.
        char tick = 0;
        // Round 1 reads three ticks, for the values 0, 1 and 2, which is why at least 1 * 3 - 1 =
        // 2 is expected below. The child may have run further ahead.
        for (int seen = 0; seen < round * 3; ++seen) ASSERT_EQ(::read(pipe[0], &tick, 1), 1);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(pipe[0]);

        const KeyValueStore store(log, file);
        const std::int64_t value = store.integer("first", -1);
        EXPECT_GE(value, round * 3 - 1);
        // The three keys are set one by one but must reach the file together, in a flush; a
        // mixture of two writes fails here.
        EXPECT_EQ(store.integer("third", -1), value);
        EXPECT_EQ(store.text("second").size(), static_cast<std::size_t>(value % 5000));
    }
    EXPECT_TRUE(lines.empty());
}

} // namespace
} // namespace vz
