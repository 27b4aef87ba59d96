/*
 * Runs the server as a separate process and checks its command line from outside. A pipe carries
 * the child's standard output to the test, which learns the ports from the ready line, or finds
 * the output empty when an option is refused. Output is read before the exit status is collected.
 */
#include "Peer.h"

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>

namespace vz::test {
namespace {

/// The program itself, started with options; its standard output is read line by line.
class Program {
public:
    // Starts the child with its standard output on a pipe and keeps the read end as a stream.
    explicit Program(std::vector<std::string> options) {
        options.insert(options.begin(), SERVER_PROGRAM);
        std::vector<char*> arguments;
        // The pointers lead into the strings of options, so that vector must stay unchanged until
        // the spawn; the list ends with a null pointer, as posix_spawn expects.
        for (std::string& option : options) arguments.push_back(option.data());
        arguments.push_back(nullptr);
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        if (posix_spawn(&pid_, SERVER_PROGRAM, &actions, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error("the program does not start");
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        // With the parent's write end closed, the stream ends when the child exits; otherwise
        // line() would wait forever on a silent child.
        output_ = ::fdopen(pipe[0], "r");
    }

    // A status already collected leaves pid_ at 0, and the check matters because kill with pid 0
    // signals the test's own process group.
    ~Program() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            (void)exitStatus();
        }
        ::fclose(output_);
    }

    // Blocks until a line or the end of the output. The line break is kept, and an empty string
    // means that nothing more came.
    [[nodiscard]] std::string line() {
        std::array<char, 256> buffer{};
        if (!std::fgets(buffer.data(), buffer.size(), output_)) return {};
        return buffer.data();
    }

    // Waits for the child to end and clears pid_, so that the destructor does not wait again. A
    // child ended by a signal gives -1.
    [[nodiscard]] int exitStatus() {
        int status = 0;
        ::waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    std::FILE* output_ = nullptr;
};

TEST(Program, SaysWhereItListensAndServesTheGateway) {
    Program program({"--http-port", "0", "--game-port", "0", "--seed", "9", "--start", "veteran", "--speed", "60"});
    int http = 0;
    int game = 0;
    // Port 0 lets the system choose free ports, so the real ones are known only from this line.
    ASSERT_EQ(std::sscanf(program.line().c_str(), "ready http=%d game=%d", &http, &game), 2);

    httplib::Client client("127.0.0.1", http);
    const auto reply = client.Post("/vazeroz-2017/center/gateway.php", R"(method=User.login&data={"pid":"p","pf":2})",
                                   "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    const Json account = Json::parse(reply->body)["data"];
    EXPECT_EQ(account["server"]["port"], game);
    GameClient player(game);
    EXPECT_EQ(player.logIn(account["user"]["uid"])["user"]["lv"], 18);
}

TEST(Program, ABadOptionGetsOneLineAndStatusTwo) {
    // A wrong word, a word for a number, a port above 65535 and an unknown option.
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"--start", "expert"}, {"--speed", "fast"}, {"--game-port", "70000"}, {"--wings"}}) {
        Program program(options);
        EXPECT_EQ(program.line(), "") << "nothing on standard output";
        EXPECT_EQ(program.exitStatus(), 2) << options.front();
    }
}

} // namespace
} // namespace vz::test
