#pragma once

// The command line of the three programs: one way to read options and
// operands, one --help and --version, one style of complaint and the same
// exit codes everywhere.
//
// The parser is our own, not getopt_long: it keeps no global state (so tests
// can call it again and again), it never prints by itself (every message is
// in the programs' words), and it reads the same option table that --help is
// made from, so the two cannot drift apart.
//
// Rules: "--name VALUE" and "--name=VALUE" for an option with a value (the
// next argument is its value even when it begins with '-'); options may come
// before, between and after the operands; "--" ends the options; "-" alone
// is an operand; the last of a repeated option counts.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct CommandLineOption {
  std::string_view name;       // "--data-dir"
  std::string_view valueName;  // "DIR"; empty for an option without a value
  std::string_view help;       // its text in --help; each '\n' starts an indented line
  std::string_view alias{};    // a short spelling, "-h"
};

struct ProgramDescription {
  std::string_view name;                       // "cash5-data"
  std::string_view synopsis;                   // what follows the name in the usage line
  std::string_view summary;                    // --help's text between the usage line and the options
  std::span<const CommandLineOption> options;  // the program's own; --help and --version are added
  std::string_view epilogue;                   // --help's text after the options
};

// What is wrong with a command line, in one line without the program's name.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CommandLineArguments {
 public:
  // Whether the option (by its long name) was given.
  bool Has(std::string_view name) const { return values_.contains(name); }
  // The option's value, or nothing when it was not given.
  std::optional<std::string> Value(std::string_view name) const;
  const std::vector<std::string>& Operands() const { return operands_; }

 private:
  friend CommandLineArguments ParseCommandLine(std::span<const char* const>,
                                               std::span<const CommandLineOption>);

  std::map<std::string, std::string, std::less<>> values_;
  std::vector<std::string> operands_;
};

// The arguments after the program's name, read against the options; throws
// UsageError for an unknown option, a missing value or a value given to an
// option that takes none.
CommandLineArguments ParseCommandLine(std::span<const char* const> args,
                                      std::span<const CommandLineOption> options);

// "Usage: NAME SYNOPSIS".
std::string UsageLine(const ProgramDescription& program);
// The usage line, the summary, every option with its help, the epilogue.
std::string HelpText(const ProgramDescription& program);
// The one version of the programs, the package and the manual pages.
std::string_view ProgramVersion();

// The digits of a whole number that fits 64 bits, or nothing for any other text.
[[nodiscard]] std::optional<std::uint64_t> ParseWholeNumber(std::string_view text);

// Reads the command line and answers --help and --version (exit 0); runs body
// otherwise and returns its exit code. A UsageError, from the parser or from
// body, is reported as "NAME: what is wrong", the usage line and a hint (exit
// 2), running out of memory as "NAME: not enough memory ..." and any other
// exception as "NAME: what" (exit 1). Help and version that
// cannot be written to out are a failure.
int RunProgram(const ProgramDescription& program, int argc, const char* const* argv,
               const std::function<int(const CommandLineArguments&)>& body, std::ostream& out,
               std::ostream& err);
