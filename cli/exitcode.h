#ifndef EXITCODE_H
#define EXITCODE_H

// quilmo-cli's exit codes, as --help and the README list them. Bad usage is
// a failure (1): scripts then need to tell apart only what the codes say.
namespace ExitCode {
constexpr int done = 0;        // done, units listed, or a newer version found by check
constexpr int failure = 1;     // a failure, or bad usage
constexpr int nothingToDo = 2; // up to date, or the question answered No
constexpr int noUnit = 3;      // no unit found
constexpr int stopped = 130;   // stopped by the user before anything was sent
} // namespace ExitCode

#endif // EXITCODE_H
