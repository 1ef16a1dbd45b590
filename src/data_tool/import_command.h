#pragma once

#include <string>

#include "base/command_line.h"
#include "data/data_folder.h"

// cash5-data import FILE [--merge] [--dry-run] [--columns FIELDS] [--date-format mdy|dmy]:
// reads a results file, prints what it changes and saves the new history
// with the same safe save, backup, change log and lock as the program.

// Throws UsageError for an import option given to another command, or a
// value of --columns or --date-format that is not one.
void CheckImportOptions(const CommandLineArguments& arguments, const std::string& command);

// Runs the import of file into the folder; returns the exit code.
int RunImport(const DataFolder& folder, const std::string& file, const CommandLineArguments& arguments);
