// cash5-data: the command-line tool for the saved draw history. It works
// through the same store, file format, save and lock as the program.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_folder.h"
#include "data/draw_calendar.h"
#include "data/draw_data.h"
#include "data/draw_file.h"
#include "data/draw_import.h"
#include "data/history_diff.h"
#include "data/instance_lock.h"

namespace {

constexpr std::string_view kProgram = "cash5-data";
constexpr int kOk = 0;
constexpr int kError = 1;
constexpr int kUsage = 2;
constexpr int kListedProblems = 20;

constexpr std::string_view kUsageLine = "Usage: cash5-data [--data-dir DIR] COMMAND [ARGUMENTS]\n";

constexpr std::string_view kHelp =
    "Works on the saved draw history of the Tesk 'Cash 5' Lottery Analyzer.\n"
    "\n"
    "Commands:\n"
    "  list [--last N]  print the draws: number, weekday, date and the five numbers\n"
    "                   (only the latest N with --last)\n"
    "  export FILE      write the history in the saved-history format (CSV) to FILE;\n"
    "                   '-' writes to standard output\n"
    "  import FILE      replace the saved history by a CSV file of results keyed by\n"
    "                   date: a header line, then rows date,n1,n2,n3,n4,n5 with the\n"
    "                   date as YYYY-MM-DD (Monday to Saturday from 1992-01-27) and\n"
    "                   five different numbers 1..35 in any order (five zeros: a\n"
    "                   missing draw); dates without a row become missing draws; the\n"
    "                   file must reach at least the 312th draw date (1993-01-23).\n"
    "                   The whole file is checked first: if any line is wrong, each\n"
    "                   bad line is printed with its reason and nothing changes\n"
    "  check            check the saved history and its backup, and say what is wrong\n"
    "  undo             print the draws that change, then put back the version before\n"
    "                   the last save (draws.csv.bak); a second undo brings back the\n"
    "                   version the first one replaced\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR   use DIR as the data folder instead of $XDG_DATA_HOME/tesk-cash5\n"
    "                   (or ~/.local/share/tesk-cash5)\n"
    "  --help           print this help and exit\n"
    "  --version        print the version and exit\n"
    "\n"
    "Without a saved history (draws.csv) the commands work on the built-in draws.\n"
    "The tool takes the same lock as the program and refuses to run while the\n"
    "program has the same data folder open.\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  an error: a file cannot be read or written, an import file has bad lines,\n"
    "     check found a fault, there is nothing to undo, or the program has the\n"
    "     data folder open\n"
    "  2  wrong usage: an unknown command or option, a missing or extra argument\n";

struct Arguments {
  std::string command;
  std::vector<std::string> operands;
  std::optional<std::string> dataDir;
  std::optional<int> last;
  bool help = false;
  bool version = false;
};

void Print(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void PrintError(std::string_view text) {
  std::string line = std::string(kProgram) + ": " + std::string(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

int UsageError(std::string_view what) {
  PrintError(what);
  std::fputs(kUsageLine.data(), stderr);
  std::fputs("Try 'cash5-data --help' for more information.\n", stderr);
  return kUsage;
}

// Splits "--name=value" or takes the next argument as the value.
bool OptionValue(std::string_view arg, std::string_view name, int& i, int argc, char** argv,
                 std::optional<std::string>& value, std::string& error) {
  if (arg == name) {
    if (i + 1 >= argc) {
      error = "option " + std::string(name) + " needs a value";
      return true;
    }
    value = argv[++i];
    return true;
  }
  if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
    value = std::string(arg.substr(name.size() + 1));
    return true;
  }
  return false;
}

// Reads the command line; returns an empty string or what is wrong with it.
std::string ParseArguments(int argc, char** argv, Arguments& args) {
  std::string error;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
      if (args.command.empty()) {
        args.command = arg;
      } else {
        args.operands.emplace_back(arg);
      }
      continue;
    }
    std::optional<std::string> value;
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      args.help = true;
    } else if (arg == "--version") {
      args.version = true;
    } else if (OptionValue(arg, "--data-dir", i, argc, argv, value, error)) {
      if (!error.empty()) return error;
      if (value->empty()) return "option --data-dir needs a folder";
      args.dataDir = value;
    } else if (OptionValue(arg, "--last", i, argc, argv, value, error)) {
      if (!error.empty()) return error;
      int n = 0;
      const char* end = value->data() + value->size();
      const auto [ptr, ec] = std::from_chars(value->data(), end, n);
      if (ec != std::errc() || ptr != end || n < 1) {
        return "option --last needs a whole number of at least 1, not '" + *value + "'";
      }
      args.last = n;
    } else {
      return "unknown option '" + std::string(arg) + "'";
    }
  }
  if (args.help || args.version) return {};
  if (args.command.empty()) return "no command given";
  const std::string& c = args.command;
  if (c != "list" && c != "export" && c != "import" && c != "check" && c != "undo") {
    return "unknown command '" + c + "'";
  }
  if (args.last && c != "list") return "option --last belongs to the list command";
  const std::size_t wanted = c == "export" || c == "import" ? 1 : 0;
  if (args.operands.size() < wanted) return "the " + c + " command needs a FILE";
  if (args.operands.size() > wanted)
    return "too many arguments for " + c + ": '" + args.operands[wanted] + "'";
  return {};
}

std::string NumbersColumns(const DrawNumbers& numbers) {
  if (numbers == kMissingDraw) return "  missing";
  std::string text;
  for (std::uint8_t n : numbers) {
    text += n < 10 ? "  " : " ";
    text += std::to_string(n);
  }
  return text;
}

std::string_view ShortDayName(int index) {
  return DayNames[static_cast<std::size_t>(DateOfDraw(static_cast<std::int16_t>(index)).weekday)].substr(0,
                                                                                                         3);
}

// "1593 draws, 1992-01-27 to 1997-02-26, 5 missing".
std::string HistorySummary(std::span<const DrawNumbers> history) {
  int missing = 0;
  for (const DrawNumbers& d : history) missing += d == kMissingDraw ? 1 : 0;
  return std::to_string(history.size()) + " draws, " + DrawDateIso(0) + " to " +
         DrawDateIso(static_cast<std::int16_t>(history.size() - 1)) + ", " + std::to_string(missing) +
         " missing";
}

std::string CountsText(const DifferenceCounts& counts) {
  return std::to_string(counts.changed) + " changed, " + std::to_string(counts.added) + " added, " +
         std::to_string(counts.removed) + " removed";
}

// The history the program would load, or nothing after printing why not.
std::optional<DrawDataLoad> LoadCurrent(const DataFolder& folder) {
  DrawDataLoad load = LoadDrawData(folder);
  if (load.error.Failed()) {
    PrintError(load.error.Message());
    PrintError("the saved history cannot be used; 'cash5-data check' says more");
    return std::nullopt;
  }
  return load;
}

int List(const DataFolder& folder, std::optional<int> last) {
  const std::optional<DrawDataLoad> load = LoadCurrent(folder);
  if (!load) return kError;
  const int count = load->store.DrawCount();
  const int first = last && *last < count ? count - *last : 0;
  std::string out;
  char number[16];
  for (int i = first; i < count; ++i) {
    std::snprintf(number, sizeof number, "%5d  ", i + 1);
    out += number;
    out += ShortDayName(i);
    out += ' ';
    out += DrawDateIso(static_cast<std::int16_t>(i));
    out += ' ';
    out += NumbersColumns(load->store.HistoryDraw(static_cast<std::int16_t>(i)));
    out += '\n';
  }
  Print(out);
  return kOk;
}

int Export(const DataFolder& folder, const std::string& file) {
  const std::optional<DrawDataLoad> load = LoadCurrent(folder);
  if (!load) return kError;
  const std::string text = FormatDrawCsv(load->store.DrawHistory());
  if (file == "-") {
    Print(text);
    if (std::fflush(stdout) != 0) {
      PrintError("standard output cannot be written");
      return kError;
    }
    return kOk;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) {
    PrintError(file + " cannot be written: " + std::strerror(errno));
    return kError;
  }
  return kOk;
}

int Import(const DataFolder& folder, const std::string& file) {
  const FileBytes bytes = ReadRegularFile(file);
  if (!bytes.reason.empty()) {
    PrintError(file + " " + bytes.reason);
    return kError;
  }
  ResultsImport import = ParseResultsCsv(bytes.bytes, kListedProblems);
  if (!import.Ok()) {
    for (const ImportProblem& problem : import.problems) PrintError(ImportProblemText(file, problem));
    if (import.problemCount > static_cast<int>(import.problems.size())) {
      PrintError("and " + std::to_string(import.problemCount - static_cast<int>(import.problems.size())) +
                 " more");
    }
    PrintError(file + " was not imported; nothing changed");
    return kError;
  }

  const DrawDataLoad current = LoadDrawData(folder);
  KeepStoredOrder(import.history, current.store.DrawHistory());
  const std::vector<HistoryDifference> differences =
      DiffHistories(current.store.DrawHistory(), import.history);
  if (differences.empty()) {
    Print(file + " holds the draws in use; nothing changed\n");
    return kOk;
  }
  if (current.error.Failed()) {
    Print("The saved history cannot be read (" + current.error.Message() + "); it is kept as " +
          current.error.keptAs + "\n");
  }
  if (!current.fromSavedHistory) {
    // Saving the built-in draws first makes them the backup, so that undo
    // can go back to them as to any other previous version.
    if (std::string error = SaveDrawHistory(folder, current.store, std::span<const DrawChange>());
        !error.empty()) {
      PrintError(error);
      return kError;
    }
  }
  const DrawStore store = DrawStore::FromHistory(import.history);
  if (std::string error = SaveDrawHistory(folder, store, LogChanges(differences)); !error.empty()) {
    PrintError(error);
    return kError;
  }
  Print("Imported " + file + ": " + std::to_string(import.rows) + " rows, " + std::to_string(import.filled) +
        " dates without a row made missing draws.\n");
  Print("The history now holds " + HistorySummary(store.DrawHistory()) + "; " +
        CountsText(CountDifferences(differences)) + ".\n");
  Print("The previous version is kept as " + std::string(kDrawBackupFile) +
        "; 'cash5-data undo' puts it back.\n");
  return kOk;
}

// Checks one saved-history file; returns false when it is wrong. A missing
// file is fine; missingNote says what that means.
bool CheckFile(const std::string& path, std::string_view role, std::string_view missingNote) {
  const FileBytes bytes = ReadRegularFile(path);
  if (bytes.errnoValue == ENOENT) {
    Print(path + ": none; " + std::string(missingNote) + "\n");
    return true;
  }
  const DrawFileContents contents = ParseDrawFileBytes(bytes, path);
  if (contents.error.Failed()) {
    Print(contents.error.Message() + "\n");
    Print(path + ": cannot be used as the " + std::string(role) + "\n");
    return false;
  }
  Print(path + ": " + HistorySummary(contents.history) + "; fine\n");
  return true;
}

int Check(const DataFolder& folder) {
  const DrawStore builtIn = BuiltInDrawStore();
  bool fine =
      CheckFile(folder.File(kDrawHistoryFile), "saved history",
                "the program uses the built-in draws (" + HistorySummary(builtIn.DrawHistory()) + ")");
  fine = CheckFile(folder.File(kDrawBackupFile), "backup that undo restores", "there is nothing to undo") &&
         fine;

  // Files a save leaves behind when it is cut short, or sets aside.
  std::error_code ignored;
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(std::string(kDrawHistoryFile) + ".tmp-") ||
        name.starts_with(std::string(kDrawBackupFile) + ".tmp-")) {
      others.push_back(folder.File(name) + ": left over from a save that was cut short; it can be removed");
    } else if (name.starts_with(std::string(kDrawHistoryFile) + ".unreadable-")) {
      others.push_back(folder.File(name) + ": an unreadable saved history, set aside and never read again");
    }
  }
  std::sort(others.begin(), others.end());
  for (const std::string& line : others) Print(line + "\n");
  return fine ? kOk : kError;
}

int Undo(const DataFolder& folder) {
  const std::string backupPath = folder.File(kDrawBackupFile);
  const FileBytes bytes = ReadRegularFile(backupPath);
  if (bytes.errnoValue == ENOENT) {
    PrintError("nothing to undo: there is no " + backupPath);
    return kError;
  }
  DrawFileContents backup = ParseDrawFileBytes(bytes, backupPath);
  if (backup.error.Failed()) {
    PrintError(backup.error.Message());
    PrintError("the backup cannot be used; nothing changed");
    return kError;
  }

  const DrawDataLoad current = LoadDrawData(folder);
  std::vector<HistoryDifference> differences;
  if (current.error.Failed()) {
    Print("The saved history cannot be read (" + current.error.Message() + "); it is kept as " +
          current.error.keptAs + " and the backup takes its place: " + HistorySummary(backup.history) + "\n");
  } else {
    differences = DiffHistories(current.store.DrawHistory(), backup.history);
    if (differences.empty()) {
      Print(backupPath + " holds the draws in use; nothing changed\n");
      return kOk;
    }
    std::string out;
    for (const HistoryDifference& d : differences) out += DifferenceText(d) + "\n";
    out += CountsText(CountDifferences(differences)) + "\n";
    Print(out);
  }
  const DrawStore store = DrawStore::FromHistory(std::move(backup.history));
  if (std::string error = SaveDrawHistory(folder, store, LogChanges(differences)); !error.empty()) {
    PrintError(error);
    return kError;
  }
  Print("Restored the version before the last save; the version it replaced is now " +
        std::string(kDrawBackupFile) + ", so a second undo brings it back.\n");
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (std::string error = ParseArguments(argc, argv, args); !error.empty()) return UsageError(error);
  if (args.help) {
    Print(kUsageLine);
    Print(kHelp);
    return kOk;
  }
  if (args.version) {
    Print(std::string(kProgram) + " " + CASH5_VERSION + "\n");
    return kOk;
  }

  DataFolder folder = args.dataDir ? DataFolder{*args.dataDir, {}} : DataFolderFromEnvironment();
  if (!folder.Available()) {
    PrintError(folder.error);
    return kError;
  }
  const InstanceLock lock = InstanceLock::Acquire(folder);
  if (lock.GetState() == InstanceLock::State::kTakenByOther) {
    PrintError("the draw data in " + folder.path +
               " is in use by the program (or another cash5-data); close it and try again");
    return kError;
  }
  if (lock.GetState() == InstanceLock::State::kUnavailable) {
    PrintError(lock.Error());
    return kError;
  }

  if (args.command == "list") return List(folder, args.last);
  if (args.command == "export") return Export(folder, args.operands[0]);
  if (args.command == "import") return Import(folder, args.operands[0]);
  if (args.command == "check") return Check(folder);
  return Undo(folder);
}
