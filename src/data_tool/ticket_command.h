#pragma once

class CommandLineArguments;
struct DataFolder;

// `cash5-data ticket N1 N2 N3 N4 N5 [--since DATE] [--until DATE]
// [--format F]`: how many of the five numbers every draw of the range
// matched, against what a fair draw gives, and the draws with 4 or 5
// matches. Read-only, like report. Returns the exit code; throws UsageError
// for a wrong command line or ticket.
int RunTicket(const DataFolder& folder, const CommandLineArguments& arguments);
