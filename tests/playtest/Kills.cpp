/*
 * Kills a running game over and over and checks what each kill leaves on disk. In every round the
 * parent forks a child that plays until a timer's SIGKILL ends it, then opens a copy of the save
 * folder in a world of its own. The child notes digests in shared memory: `pending` from the
 * ledger's hook before a commit, `committed` after the frame. The remains must match one of the
 * two, and the next round starts from them.
 */
#include "playtest/Kills.h"

#include "engine/storage/Storage.h"
#include "playtest/Commands.h"
#include "playtest/Ledger.h"
#include "playtest/Scenario.h"
#include "playtest/TemporaryFolder.h"

#include <atomic>
#include <csignal>
#include <ctime>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bw {
namespace {

/// Long enough to finish a level now and then.
constexpr float LongestLife = 200;
constexpr int MostPaymentsInALife = 25;
/// About as long as a commit takes, and as a start takes to open and copy the save.
constexpr int CommitMicroseconds = 300;
constexpr int StartMicroseconds = 20'000;

/// What the doomed process leaves for the one that watches it, in memory that they share.
struct Testament {
    // The two digests differ only from the hook before a commit to the end of that frame. The
    // mapping is shared, so what the child stored last outlives its SIGKILL.
    std::atomic<std::uint64_t> committed;
    std::atomic<std::uint64_t> pending;
    std::atomic<int> payments;
};

std::shared_ptr<Testament> ShareTestament() {
    void* memory = mmap(nullptr, sizeof(Testament), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw PlaytestFailure("cannot share memory with the game's process");
    }
    return {new (memory) Testament(), [](Testament* shared) { munmap(shared, sizeof(Testament)); }};
}

/// The system sends the signal, wherever the process is by then.
void KillWithin(int microseconds, Rng& whim) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    // At most 300'000 or 20'000'000 ns with the two limits above. `tv_nsec` must stay below a
    // billion, so no limit may reach a second.
    const itimerspec delay{.it_value = {.tv_nsec = whim.Range(1, microseconds * 1000)}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
        throw PlaytestFailure("cannot set the timer for the kill");
    }
}

void PlayUntilKilled(const PlayerOptions& options, Testament& testament) {
    Rng whim(*options.game.seed);
    // Set before the player exists, so that the kill can land while the save is being opened.
    if (whim.Value() < 0.1F) {
        KillWithin(StartMicroseconds, whim);
    }
    const double lastSecond = whim.Range(0.0F, LongestLife);
    int paymentsLeft = whim.Range(1, MostPaymentsInALife);

    Player player(options);
    Use<Ledger>().beforeCommit = [&](const SaveContents& contents, bool hasPayment) {
        testament.pending = contents.Digest();
        testament.payments += hasPayment ? 1 : 0;
        // Only payments count down, and zero is met once: with 3 drawn, the third payment starts
        // the timer.
        if (hasPayment && --paymentsLeft == 0) {
            KillWithin(CommitMicroseconds, whim);
        }
    };
    player.afterFrame = [&] {
        testament.committed = testament.pending.load();
        // A logged error holds this kill back, because the parent takes SIGKILL for a good end.
        if (player.Seconds() > lastSecond && player.Logged().errors.empty()) {
            KillWithin(CommitMicroseconds, whim);
        }
    };
    PlayUntil(player, "the kill", [] { return false; });
}

void LiveAndDie(const PlayerOptions& options, Testament& testament) {
    // Text still buffered at the fork would be in both processes and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            PlayUntilKilled(options, testament);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
        }
        // Skips the exit handlers and static destructors inherited from the parent.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw PlaytestFailure(fmt::format("the game with seed {} failed before it was killed", *options.game.seed));
    }
}

/// Opens a copy, so that the next game finds the files as the kill left them.
SaveContents ReadRemains(const std::filesystem::path& folder) {
    const TemporaryFolder copy;
    std::filesystem::copy(folder, copy.Path());
    const Log::Capture quiet;
    // Declared after the copy, so that the world goes before its folder does.
    const World world;
    OpenStorage(copy.Path());
    return SaveContents::Current();
}

} // namespace

KillReport KillCampaign(PlayerOptions options, int times) {
    std::filesystem::create_directories(options.game.saveDir);
    const std::shared_ptr<Testament> testament = ShareTestament();
    KillReport report;
    SaveContents remains = ReadRemains(options.game.saveDir);
    for (int kill = 1; kill <= times; ++kill, ++*options.game.seed) {
        // Both start from the remains, so a kill before the first commit must leave them unchanged
        // and doesn't count as one in a commit.
        testament->committed = testament->pending = remains.Digest();
        LiveAndDie(options, *testament);
        remains = ReadRemains(options.game.saveDir);
        if (remains.Digest() != testament->committed && remains.Digest() != testament->pending) {
            throw PlaytestFailure(fmt::format("after kill {} the save is not that of a whole frame", kill));
        }
        report.killsInCommit += testament->committed != testament->pending ? 1 : 0;
    }
    report.payments = testament->payments;
    remains.save["LevelIndexData"].ReadInto(report.level);
    return report;
}

void KillCommand(const PlaytestArguments& arguments) {
    PlayerOptions options = arguments.player;
    options.drawEvery = arguments.soakDrawEvery;
    const KillReport report = KillCampaign(options, arguments.rounds);
    fmt::print("{} kills, {} of them in a commit; {} payments audited; got to level {}\n", arguments.rounds,
               report.killsInCommit, report.payments, report.level);
}

} // namespace bw
