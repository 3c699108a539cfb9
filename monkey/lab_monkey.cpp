// lab_monkey: drives lab programs headless with many seeds of random keys and reports every
// seed whose run is a fault, a crash or a sanitizer report included (each seed runs in a child
// process). Build it in the sanitizer build to catch memory errors and undefined behaviour:
//   lab_monkey <lab|all|lab@|all@> <seeds> <keys> [--first N] [--jobs N] [--reduce]
//       "afc_lab@" starts the keys at each screen of afc_lab its golden test reaches, "all@" at
//       every such screen of every lab that has them
//   lab_monkey <lab> --seed N (--keys K | --steps "c13 e72 w ...") [--png FILE]
//       one run in this process: the seed's random keys or the steps the words say; FILE
//       gets the screen at its end
// --reduce shrinks the steps of each faulty seed to the few that still bring the fault out
// and prints them as a headless test script.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The address sanitizer's leak checker, in a sanitizer build of GCC or Clang.
#if defined(__SANITIZE_ADDRESS__)
#define LAB_MONKEY_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAB_MONKEY_LEAK_CHECK 1
#endif
#endif
#ifdef LAB_MONKEY_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "monkey/labs.hpp"
#include "monkey/monkey.hpp"
#include "platform/png.hpp"

namespace {

using monkey::Lab;
using monkey::Step;

struct Trial {
    bool fault = false;
    std::string signature;  // what kind of fault, to tell whether a shorter run shows the same
    std::string report;     // the outcome line, or the sanitizer's summary of a crash
    std::int64_t keys_read = 0;
    std::size_t steps_done = 0;
    bool finished = false;
    long max_rss_kb = 0;  // the child's largest resident memory
};

std::string temp_path(const std::string& what) {
    return "/tmp/lab_monkey." + std::to_string(getpid()) + "." + what;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The signature of an outcome's detail: its words up to the first number.
std::string detail_signature(const std::string& detail) {
    const std::size_t digit = detail.find_first_of("0123456789");
    return detail.substr(0, digit);
}

// A sanitizer's one-line summary of a crash, or the signal that ended the child.
std::string crash_summary(const std::string& errors, int status) {
    const std::size_t at = errors.rfind("SUMMARY: ");
    if (at != std::string::npos) return errors.substr(at, errors.find('\n', at) - at);
    if (const std::size_t a = errors.find("Assertion"); a != std::string::npos) {
        const std::size_t line = errors.rfind('\n', a);
        const std::size_t from = line == std::string::npos ? 0 : line + 1;
        return errors.substr(from, errors.find('\n', a) - from);
    }
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status)) + " with no outcome";
}

// Whether the leak checker finds memory no longer reachable (a child ends without the check
// a normal exit makes).
bool leaked() {
#ifdef LAB_MONKEY_LEAK_CHECK
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

// Starts a child that runs the steps; its outcome goes to `out`, its standard error to `err`.
pid_t start_child(const Lab& lab, std::uint64_t seed, const std::vector<Step>& steps, const std::string& out,
                  const std::string& err) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) std::_Exit(101);
    close(fd);
    monkey::Outcome o = monkey::run_steps(lab, seed, steps);
    if (o.verdict != monkey::Verdict::Hung && leaked()) {
        o.verdict = monkey::Verdict::Exception;
        o.detail = "memory leaked (the leak report is in the standard error)";
    }
    std::ofstream file(out);
    file << (o.fault() ? 1 : 0) << '\n'
         << o.keys_read << '\n'
         << o.steps_done << '\n'
         << (o.finished ? 1 : 0) << '\n'
         << monkey::verdict_name(o.verdict) << '\n'
         << o.detail << '\n';
    file.close();
    std::_Exit(0);  // a hung program's thread still runs: end at once
}

Trial finish_child(pid_t pid, const std::string& out, const std::string& err) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Trial t;
    t.max_rss_kb = usage.ru_maxrss;
    std::ifstream file(out);
    int fault = 0, finished = 0;
    std::string verdict, detail;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && file >> fault >> t.keys_read >> t.steps_done >> finished) {
        file.ignore();
        std::getline(file, verdict);
        std::getline(file, detail);
        t.fault = fault != 0;
        t.finished = finished != 0;
        t.signature = verdict + ": " + detail_signature(detail);
        t.report = verdict + ": " + detail;
    } else {
        const std::string summary = crash_summary(read_file(err), status);
        t.fault = true;
        t.signature = "crash: " + summary;
        t.report = "crash: " + summary;
    }
    std::remove(out.c_str());
    if (!t.fault) std::remove(err.c_str());
    return t;
}

Trial run_in_child(const Lab& lab, std::uint64_t seed, const std::vector<Step>& steps) {
    const std::string out = temp_path("trial.out"), err = temp_path("trial.err");
    const Trial t = finish_child(start_child(lab, seed, steps, out, err), out, err);
    std::remove(err.c_str());
    return t;
}

void reduce_and_print(const Lab& lab, std::uint64_t seed, std::vector<Step> steps, const Trial& first) {
    // Steps after the fault play no part: cut them first when the run says where it stopped.
    if (first.steps_done > 0 && first.steps_done < steps.size()) {
        std::vector<Step> head(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(first.steps_done));
        head.push_back({Step::Wait, 0});
        if (run_in_child(lab, seed, head).signature == first.signature) steps = std::move(head);
    }
    int trials = 0;
    const std::vector<Step> reduced = monkey::reduce_steps(steps, [&](const std::vector<Step>& candidate) {
        ++trials;
        return run_in_child(lab, seed, candidate).signature == first.signature;
    });
    std::printf("  reduced in %d runs to %zu steps: %s\n  as a script (program seed %llu):\n%s", trials,
                reduced.size(), monkey::steps_text(reduced).c_str(), static_cast<unsigned long long>(seed),
                monkey::steps_script(reduced).c_str());
}

int usage() {
    std::fprintf(stderr,
                 "usage: lab_monkey <lab|all|lab@|all@> <seeds> <keys> [--first N] [--jobs N] [--reduce]\n"
                 "       lab_monkey <lab> --seed N (--keys K | --steps \"c13 e72 w ...\") [--png FILE]\n"
                 "<lab>@ runs from each screen of the lab that its golden test reaches; labs:");
    for (const Lab& l : monkey::all_labs()) std::fprintf(stderr, " %s", l.name.c_str());
    std::fprintf(stderr, "\nscreen starts:");
    for (const Lab& l : monkey::screen_labs()) std::fprintf(stderr, " %s", l.name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

std::optional<long long> number(const char* text) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || v < 0) return std::nullopt;
    return v;
}

// One run, in this process: the steps given as words, or the random steps of the seed.
int replay(const Lab& lab, std::uint64_t seed, const std::vector<Step>& steps, const std::string& png) {
    const monkey::Outcome o = monkey::run_steps(lab, seed, steps, {}, [&](platform::HeadlessRun& run) {
        if (!png.empty() && !platform::write_png(run.screen(), png)) std::fprintf(stderr, "could not write %s\n", png.c_str());
    });
    std::printf("%s seed %llu: %s%s%s; %lld codes read%s\n", lab.name.c_str(), static_cast<unsigned long long>(seed),
                std::string(monkey::verdict_name(o.verdict)).c_str(), o.detail.empty() ? "" : ": ", o.detail.c_str(),
                static_cast<long long>(o.keys_read), o.finished ? ", ended" : "");
    std::fflush(stdout);
    if (o.verdict == monkey::Verdict::Hung) std::_Exit(1);
    return o.fault() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string which = argv[1];
    std::vector<const Lab*> labs;
    if (which == "all") {
        for (const Lab& l : monkey::all_labs()) labs.push_back(&l);
    } else if (which.back() == '@') {  // every screen start of a lab, or of all with "all@"
        for (const Lab& l : monkey::screen_labs())
            if (which == "all@" || l.name.rfind(which, 0) == 0) labs.push_back(&l);
    } else if (const Lab* l = monkey::find_lab(which)) {
        labs.push_back(l);
    }
    if (labs.empty()) return usage();
    if (std::string(argv[2]) == "--seed") {
        if (argc < 6 || labs.size() != 1 || !number(argv[3])) return usage();
        const auto seed = static_cast<std::uint64_t>(*number(argv[3]));
        const std::string how = argv[4];
        std::vector<Step> steps;
        if (how == "--steps") steps = monkey::parse_steps(argv[5]);
        else if (how == "--keys" && number(argv[5])) steps = monkey::random_steps(seed, static_cast<int>(*number(argv[5])));
        else return usage();
        std::string png;
        if (argc == 8 && std::string(argv[6]) == "--png") png = argv[7];
        else if (argc != 6) return usage();
        return replay(*labs[0], seed, steps, png);
    }
    if (argc < 4 || !number(argv[2]) || !number(argv[3])) return usage();
    const long long seeds = *number(argv[2]);
    const int keys = static_cast<int>(*number(argv[3]));
    long long first = 1;
    int jobs = 1;
    bool reduce = false;
    for (int i = 4; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--reduce") reduce = true;
        else if (option == "--first" && i + 1 < argc && number(argv[i + 1])) first = *number(argv[++i]);
        else if (option == "--jobs" && i + 1 < argc && number(argv[i + 1]) && *number(argv[i + 1]) > 0)
            jobs = static_cast<int>(*number(argv[++i]));
        else return usage();
    }

    const auto start = std::chrono::steady_clock::now();
    int faults = 0;
    for (const Lab* lab : labs) {
        struct Running {
            std::uint64_t seed;
            std::string out, err;
        };
        std::map<pid_t, Running> running;
        long long next = first, done = 0, ended = 0;
        long max_rss_kb = 0;
        std::int64_t keys_read = 0;
        std::map<std::string, std::vector<std::uint64_t>> found;  // signature -> seeds
        while (done < seeds) {
            while (static_cast<int>(running.size()) < jobs && next < first + seeds) {
                const auto seed = static_cast<std::uint64_t>(next++);
                Running r{seed, temp_path(lab->name + "." + std::to_string(seed) + ".out"),
                          temp_path(lab->name + "." + std::to_string(seed) + ".err")};
                const pid_t pid = start_child(*lab, seed, monkey::random_steps(seed, keys), r.out, r.err);
                running.emplace(pid, r);
            }
            // Wait for any child, then take its outcome.
            siginfo_t info{};
            if (waitid(P_ALL, 0, &info, WEXITED | WNOWAIT) != 0) break;
            auto it = running.find(info.si_pid);
            if (it == running.end()) continue;
            const pid_t pid = it->first;
            const Running r = it->second;
            running.erase(it);
            const Trial t = finish_child(pid, r.out, r.err);
            ++done;
            keys_read += std::max<std::int64_t>(t.keys_read, 0);
            if (t.finished) ++ended;
            max_rss_kb = std::max(max_rss_kb, t.max_rss_kb);
            if (!t.fault) continue;
            ++faults;
            const bool new_kind = found.find(t.signature) == found.end();
            found[t.signature].push_back(r.seed);
            std::printf("%s seed %llu: %s\n", lab->name.c_str(), static_cast<unsigned long long>(r.seed),
                        t.report.c_str());
            if (t.report.rfind("crash", 0) == 0) std::printf("  its standard error: %s\n", r.err.c_str());
            if (reduce && new_kind) reduce_and_print(*lab, r.seed, monkey::random_steps(r.seed, keys), t);
            std::fflush(stdout);
        }
        std::printf("%s: %lld seeds of %d keys, %lld codes read, %lld runs ended, at most %ld MB a run, %zu kinds of "
                    "fault\n",
                    lab->name.c_str(), seeds, keys, static_cast<long long>(keys_read), ended, max_rss_kb / 1024,
                    found.size());
        for (const auto& [signature, list] : found)
            std::printf("  %zu x %s (first seed %llu)\n", list.size(), signature.c_str(),
                        static_cast<unsigned long long>(list.front()));
        std::fflush(stdout);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d faulty runs; %.0f s\n", faults, seconds);
    return faults == 0 ? 0 : 1;
}
