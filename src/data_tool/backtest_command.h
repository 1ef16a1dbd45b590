#pragma once

class CommandLineArguments;
struct DataFolder;

// `cash5-data backtest [--strategy hot|cold|overdue|random|all] [--window W]
// [--since DATE] [--seed S] [--format F]`: replays the history, picking five
// numbers before each draw from the earlier draws only, and counts what each
// way of picking matched against a fair draw. Read-only, like report.
// Returns the exit code; throws UsageError for a wrong command line.
int RunBacktestCommand(const DataFolder& folder, const CommandLineArguments& arguments);
