#include "base/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <new>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr CommandLineOption kOptions[] = {
    {"--data-dir", "DIR", "use DIR as the data folder\n(instead of the usual one)"},
    {"--quiet", "", "say nothing", "-q"},
    {"--a-very-long-option-name", "VALUE", "with its help on a line of its own"},
};

constexpr ProgramDescription kProgram = {
    .name = "tool",
    .synopsis = "[--data-dir DIR] FILE",
    .summary = "Does things to FILE.\n",
    .options = kOptions,
    .epilogue = "Exit status: 0, 1 or 2.\n",
};

CommandLineArguments Parse(std::initializer_list<const char*> args) {
  return ParseCommandLine(std::vector<const char*>(args), kOptions);
}

std::string UsageErrorOf(std::initializer_list<const char*> args) {
  try {
    Parse(args);
  } catch (const UsageError& e) {
    return e.what();
  }
  return "no usage error";
}

TEST(ParseCommandLine, OptionsAndOperandsInAnyOrder) {
  const CommandLineArguments a = Parse({"list", "--data-dir", "/tmp/d", "-", "-q", "x"});
  EXPECT_EQ(a.Value("--data-dir"), "/tmp/d");
  EXPECT_TRUE(a.Has("--quiet"));
  EXPECT_EQ(a.Value("--quiet"), "");
  EXPECT_FALSE(a.Has("--a-very-long-option-name"));
  EXPECT_EQ(a.Value("--a-very-long-option-name"), std::nullopt);
  EXPECT_THAT(a.Operands(), testing::ElementsAre("list", "-", "x"));
}

TEST(ParseCommandLine, ValueSpellings) {
  struct Case {
    std::initializer_list<const char*> args;
    std::string value;
  };
  const Case cases[] = {
      {{"--data-dir", "d"}, "d"},
      {{"--data-dir=d"}, "d"},
      {{"--data-dir=a=b"}, "a=b"},
      {{"--data-dir="}, ""},
      {{"--data-dir", ""}, ""},
      {{"--data-dir", "--quiet"}, "--quiet"},  // the next argument is the value whatever it looks like
      {{"--data-dir", "first", "--data-dir=second"}, "second"},
  };
  for (const Case& c : cases) {
    const CommandLineArguments a = Parse(c.args);
    EXPECT_EQ(a.Value("--data-dir"), c.value) << *c.args.begin();
    EXPECT_FALSE(a.Has("--quiet"));
    EXPECT_TRUE(a.Operands().empty());
  }
}

TEST(ParseCommandLine, DoubleDashEndsTheOptions) {
  const CommandLineArguments a = Parse({"-q", "--", "--data-dir", "-q", "--"});
  EXPECT_TRUE(a.Has("--quiet"));
  EXPECT_FALSE(a.Has("--data-dir"));
  EXPECT_THAT(a.Operands(), testing::ElementsAre("--data-dir", "-q", "--"));
}

TEST(ParseCommandLine, WhatIsWrong) {
  struct Case {
    std::initializer_list<const char*> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"file", "--bogus=1"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-q=1"}, "unknown option '-q=1'"},
      {{"--data"}, "unknown option '--data'"},  // no abbreviations
      {{"--DATA-DIR", "d"}, "unknown option '--DATA-DIR'"},
      {{"file", "--data-dir"}, "option --data-dir needs a value"},
      {{"--quiet=yes"}, "option --quiet takes no value"},
  };
  for (const Case& c : cases) EXPECT_EQ(UsageErrorOf(c.args), c.error) << *c.args.begin();
}

TEST(ParseWholeNumber, DigitsThatFitSixtyFourBits) {
  EXPECT_EQ(ParseWholeNumber("0"), 0u);
  EXPECT_EQ(ParseWholeNumber("007"), 7u);
  EXPECT_EQ(ParseWholeNumber("18446744073709551615"), UINT64_MAX);
  for (const char* text : {"", "18446744073709551616", "99999999999999999999", "+1", "-1", " 1", "1 ", "1x",
                           "0x10", "1.0", "1e3"}) {
    EXPECT_EQ(ParseWholeNumber(text), std::nullopt) << "'" << text << "'";
  }
}

TEST(HelpText, UsageSummaryAlignedOptionsEpilogue) {
  EXPECT_EQ(UsageLine(kProgram), "Usage: tool [--data-dir DIR] FILE");
  EXPECT_EQ(HelpText(kProgram),
            "Usage: tool [--data-dir DIR] FILE\n"
            "Does things to FILE.\n"
            "\n"
            "Options:\n"
            "  --data-dir DIR   use DIR as the data folder\n"
            "                   (instead of the usual one)\n"
            "  --quiet, -q      say nothing\n"
            "  --a-very-long-option-name VALUE\n"
            "                   with its help on a line of its own\n"
            "  --help, -h       print this help and exit\n"
            "  --version        print the version and exit\n"
            "\n"
            "Exit status: 0, 1 or 2.\n");
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProgramVersion, IsTheProjectsAndTheManualPagesVersion) {
  const std::string source = CASH5_SOURCE_DIR;
  std::smatch match;
  const std::string cmake = ReadFile(source + "/CMakeLists.txt");
  ASSERT_TRUE(std::regex_search(cmake, match, std::regex(R"(project\(cash5 VERSION ([0-9.]+))")));
  EXPECT_EQ(ProgramVersion(), match[1].str());
  for (const char* page : {"cash5", "cash5-replay", "cash5-data"}) {
    const std::string text = ReadFile(source + "/docs/man/" + page + ".1");
    ASSERT_TRUE(std::regex_search(text, match, std::regex(R"re(^\.TH \S+ 1 "[^"]*" "cash5 ([^"]*)")re")))
        << page;
    EXPECT_EQ(match[1].str(), ProgramVersion()) << page;
  }
}

// A run of RunProgram with its output, error output and what the body saw.
struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::optional<std::vector<std::string>> bodySaw;
};

ProgramRun RunWith(
    std::initializer_list<const char*> args, const std::function<int(const CommandLineArguments&)>& body =
                                                 [](const CommandLineArguments&) { return kExitOk; }) {
  std::vector<const char*> argv = {"tool"};
  argv.insert(argv.end(), args);
  ProgramRun run;
  std::ostringstream out;
  std::ostringstream err;
  run.exitCode = RunProgram(
      kProgram, static_cast<int>(argv.size()), argv.data(),
      [&](const CommandLineArguments& a) {
        run.bodySaw = a.Operands();
        return body(a);
      },
      out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

constexpr const char* kUsageTail =
    "Usage: tool [--data-dir DIR] FILE\n"
    "Try 'tool --help' for more information.\n";

TEST(RunProgram, HelpAndVersionAnswerWithoutRunningTheProgram) {
  for (std::initializer_list<const char*> args : {std::initializer_list<const char*>{"--help"},
                                                  {"-h"},
                                                  {"file", "extra", "--help"},
                                                  {"--version", "--help"}}) {
    const ProgramRun run = RunWith(args);
    EXPECT_EQ(run.exitCode, kExitOk);
    EXPECT_EQ(run.out, HelpText(kProgram));
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(run.bodySaw);
  }
  const ProgramRun run = RunWith({"--version", "file"});
  EXPECT_EQ(run.exitCode, kExitOk);
  EXPECT_EQ(run.out, "tool " + std::string(ProgramVersion()) + "\n");
  EXPECT_THAT(run.out, testing::MatchesRegex("tool [0-9]+\\.[0-9]+\\.[0-9]+\n"));
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(run.bodySaw);
}

TEST(RunProgram, UsageErrorsFromTheParserAndFromTheProgram) {
  ProgramRun run = RunWith({"--help", "--bogus"});  // a wrong option beats --help
  EXPECT_EQ(run.exitCode, kExitUsage);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tool: unknown option '--bogus'\n" + std::string(kUsageTail));
  EXPECT_FALSE(run.bodySaw);

  run = RunWith({"a", "b"},
                [](const CommandLineArguments&) -> int { throw UsageError("only one FILE may be given"); });
  EXPECT_EQ(run.exitCode, kExitUsage);
  EXPECT_EQ(run.err, "tool: only one FILE may be given\n" + std::string(kUsageTail));
  EXPECT_THAT(*run.bodySaw, testing::ElementsAre("a", "b"));
}

TEST(RunProgram, TheProgramsOwnExitCodeAndFailures) {
  for (int code : {kExitOk, kExitFailure, kExitUsage, 3}) {
    const ProgramRun run = RunWith({"file"}, [code](const CommandLineArguments&) { return code; });
    EXPECT_EQ(run.exitCode, code);
    EXPECT_EQ(run.out + run.err, "");
  }
  const ProgramRun run = RunWith(
      {"file"}, [](const CommandLineArguments&) -> int { throw std::runtime_error("cannot read file"); });
  EXPECT_EQ(run.exitCode, kExitFailure);
  EXPECT_EQ(run.err, "tool: cannot read file\n");
  const ProgramRun outOfMemory =
      RunWith({"file"}, [](const CommandLineArguments&) -> int { throw std::bad_alloc(); });
  EXPECT_EQ(outOfMemory.exitCode, kExitFailure);
  EXPECT_THAT(outOfMemory.err, testing::StartsWith("tool: not enough memory to go on"));
}

TEST(RunProgram, NoArgumentsAtAll) {
  ProgramRun run = RunWith({});
  EXPECT_EQ(run.exitCode, kExitOk);
  EXPECT_THAT(*run.bodySaw, testing::IsEmpty());

  // A program started without even its own name.
  std::ostringstream out;
  std::ostringstream err;
  bool ran = false;
  const char* const none[] = {nullptr};
  EXPECT_EQ(RunProgram(
                kProgram, 0, none,
                [&](const CommandLineArguments& a) {
                  ran = a.Operands().empty();
                  return kExitOk;
                },
                out, err),
            kExitOk);
  EXPECT_TRUE(ran);
}

TEST(RunProgram, HelpThatCannotBeWrittenIsAFailure) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  const char* const argv[] = {"tool", "--version"};
  EXPECT_EQ(RunProgram(
                kProgram, 2, argv, [](const CommandLineArguments&) { return kExitOk; }, out, err),
            kExitFailure);
  EXPECT_EQ(err.str(), "tool: standard output cannot be written\n");
}

}  // namespace
