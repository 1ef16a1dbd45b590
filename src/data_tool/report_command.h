#pragma once

#include <string_view>

class CommandLineArguments;
struct DataFolder;

// Throws UsageError for an option of the report command given to another
// command (--format belongs to report and export).
void CheckReportOptions(const CommandLineArguments& arguments, std::string_view command);

// `cash5-data report NAME ...` (operands "report", NAME): prints one analysis
// of the history the program would load, as a table, CSV or JSON, and writes
// the window's picture for --png. It only reads: it takes no lock, so it runs
// while the program is open, and reads the saved history once (saves replace
// it by a rename, so it is never seen half-written). Returns the exit code;
// throws UsageError for a wrong command line.
int RunReport(const DataFolder& folder, const CommandLineArguments& arguments);
