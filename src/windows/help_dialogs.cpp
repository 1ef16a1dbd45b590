#include "windows/help_dialogs.h"

#include <array>
#include <utility>

#include "commands/command_ids.h"
#include "platform/win/dialog.h"
#include "windows/resources.h"

namespace {

constexpr std::array<std::pair<int, std::string_view>, 17> kHelpTemplates{{
    {Cm::kHelpFrequencyAnalyzer, "DIALOG_1"},
    {Cm::kHelpRegressionAnalyzer, "DIALOG_2"},
    {Cm::kHelpConjunctionAnalyzer, "DIALOG_3"},
    {Cm::kHelpOverdueChart, "DIALOG_4"},
    {Cm::kHelpFrequencyChart, "DIALOG_5"},
    {Cm::kHelpChartSelectDate, "DIALOG_5a"},
    {Cm::kHelpChart, "DIALOG_5b"},
    {Cm::kHelpPatterns, "DIALOG_6"},
    {Cm::kHelpEnterData, "DIALOG_7"},
    {Cm::kHelpEntrySelectDate, "DIALOG_7a"},
    {Cm::kHelpEntry, "DIALOG_7b"},
    {Cm::kHelpArchives, "DIALOG_8"},
    {Cm::kHelpGraphSelectDate, "DIALOG_8a"},
    {Cm::kHelpGraph, "DIALOG_8b"},
    {Cm::kHelpSkippingHabit, "DIALOG_9"},
    {Cm::kHelpRandomGenerator, "DIALOG_0"},
    {Cm::kAbout, "About"},
}};

}  // namespace

std::optional<std::string_view> HelpTemplateFor(int command) {
  for (const auto& [number, name] : kHelpTemplates)
    if (number == command) return name;
  return std::nullopt;
}

void RunHelpDialog(TWindow& owner, int command) {
  const std::optional<std::string_view> name = HelpTemplateFor(command);
  if (!name) return;
  TDialog dialog(&owner, LoadDialogTemplate(*name));
  dialog.Execute();
}
