#pragma once

class CommandLineArguments;
struct DataFolder;

// `cash5-data stats [--period P | --since DATE --until DATE] [--seed S]
// [--simulations N] [--format F]`: two tests of whether the draws of the
// range look like those of a fair draw, how often each number was drawn and
// how long the numbers' skips were, each with its p-value and one sentence of
// verdict at the 5 % level. Read-only, like report. Returns the exit code;
// throws UsageError for a wrong command line.
int RunStats(const DataFolder& folder, const CommandLineArguments& arguments);
