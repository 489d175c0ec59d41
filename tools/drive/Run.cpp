/*
 * Plays a script in stretches, cut at its restart lines, each with a new Application in a separate
 * process. Run forks a child for each stretch but the last, waits for it and stops at the first
 * that fails. The stretches must run in turn, since each later one starts at the time that the one
 * before left in shared memory.
 */
#include "drive/Run.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"

namespace drive {
namespace {

const Command RESTART{"restart", "[kill]",
                      [](Driver&, const Line&) { throw Failure("only a whole script can restart: write a journey"); }};

// What one process plays.
struct Stretch {
    Script lines;
    bool endsKilled = false;
};

// Each new stretch begins with the standing lines met so far, as its process knows nothing of the
// earlier ones. With A standing, the script A, B, restart, C becomes A, B and A, C. The result is
// never empty, even for an empty script.
std::vector<Stretch> SplitAtRestarts(const Script& script) {
    std::vector<Stretch> stretches(1);
    Script standing;
    for (const Line& line : script) {
        try {
            if (Command::For(line).kind == CommandKind::Standing) standing.push_back(line);
            if (line.command != RESTART.name) {
                stretches.back().lines.push_back(line);
                continue;
            }
            if (line.Has(0) && line.Word(0) != "kill") throw Failure("usage: restart [kill]");
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}", line.origin, failure.what()));
        }
        // The word belongs to the stretch that ends here, so it is set before the next one is
        // added.
        stretches.back().endsKilled = line.Has(0);
        stretches.push_back({standing});
    }
    return stretches;
}

// A wall clock reading that a child process can hand back.
class SharedDate {
public:
    // The mapping is shared, so what a child writes after the fork is seen by the parent; an
    // ordinary variable would change only in the child's copy.
    explicit SharedDate(engine::DateTime start)
        : memory(mmap(nullptr, sizeof start, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (memory == MAP_FAILED) throw std::bad_alloc();
        Value() = start;
    }
    ~SharedDate() { munmap(memory, sizeof(engine::DateTime)); }
    SharedDate(const SharedDate&) = delete;
    SharedDate& operator=(const SharedDate&) = delete;

    engine::DateTime& Value() { return *static_cast<engine::DateTime*>(memory); }

private:
    void* memory;
};

void LeaveScreenshot(app::Application& application) {
    const std::string path = engine::Files::Join(engine::Files::Home(), "failure.png");
    if (engine::Files::Replace(path, application.GetEngine().Screenshot().EncodePng())) {
        fmt::print(stderr, "The screen at that moment: {}\n", path);
    }
}

int PlayStretch(const Stretch& stretch, const app::Options& options, engine::DateTime& endTime) {
    engine::ErrorWatch errors;
    app::Application application(options);
    Driver driver(application, errors);
    try {
        for (const Line& line : stretch.lines) driver.Play(line);
        endTime = engine::Clock::UtcNow();
        if (stretch.endsKilled) {
            // _exit runs no destructors and flushes no streams, so the application gets no chance
            // to shut down, and buffered output would be lost without this flush.
            std::fflush(nullptr);
            _exit(EXIT_SUCCESS);
        }
        // The log is checked after quitting, so that an error logged by Quit still fails the
        // stretch.
        application.GetEngine().Quit();
        driver.CheckLog();
        return EXIT_SUCCESS;
    } catch (const Failure& failure) {
        std::fflush(stdout);
        fmt::print(stderr, "FAILED {}\n", failure.what());
        LeaveScreenshot(application);
        return EXIT_FAILURE;
    }
}

int WaitFor(pid_t child) {
    int status = 0;
    // A failed fork arrives here as a negative pid, and errno still holds its reason because
    // waitpid is then not called.
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error(std::strerror(errno));
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    fmt::print(stderr, "FAILED: the game died: {}\n", strsignal(WTERMSIG(status)));
    return EXIT_FAILURE;
}

}  // namespace

int Run(const Script& script, app::Options options) {
    const std::vector<Stretch> stretches = SplitAtRestarts(script);
    SharedDate clock(options.now.value_or(engine::Clock::Now()));
    for (const Stretch& stretch : stretches) {
        options.now = clock.Value();
        // The last one stays in this process, so a debugger follows a script that has no restart.
        if (&stretch == &stretches.back()) break;
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The child leaves Run here and never reaches the loop's next stretch.
            return PlayStretch(stretch, options, clock.Value());
        }
        if (const int code = WaitFor(child); code != EXIT_SUCCESS) return code;
        // With the same seed, every run would draw the same numbers again.
        if (options.seed) ++*options.seed;
    }
    return PlayStretch(stretches.back(), options, clock.Value());
}

}  // namespace drive
