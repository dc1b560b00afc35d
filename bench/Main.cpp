#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>

#include <unistd.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    // The viewer still writes its log, since that is part of its cost, but not between the results.
    std::FILE* terminal = fdopen(dup(STDOUT_FILENO), "w");
    if (!terminal || !std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
        return 1;

    std::ostringstream report;
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_None);
    reporter.SetOutputStream(&report);
    reporter.SetErrorStream(&report);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fputs(report.str().c_str(), terminal);
    std::fclose(terminal);
    return report.str().find("ERROR OCCURRED") == std::string::npos ? 0 : 1;
}
