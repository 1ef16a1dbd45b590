#include "data/draw_import.h"

#include <gtest/gtest.h>

#include "data/draw_calendar.h"
#include "data/draw_data.h"
#include "data/draw_file.h"
#include "data/history_diff.h"
#include "data/temp_folder_fixture.h"

namespace {

constexpr std::string_view kHeader = "date,n1,n2,n3,n4,n5\n";

std::string Row(int index, std::string_view numbers) {
  return DrawDateIso(static_cast<std::int16_t>(index)) + "," + std::string(numbers) + "\n";
}

// Rows for draws 0..311 (the shortest history), each 1,2,3,4,5.
std::string FullYear() {
  std::string rows;
  for (int i = 0; i < 312; ++i) rows += Row(i, "1,2,3,4,5");
  return rows;
}

TEST(IndexOfDate, IsTheInverseOfTheCalendarOverItsWholeRange) {
  for (int i = 0; i <= kLastCalendarIndex; ++i) {
    const DrawDate date = DateOfDraw(static_cast<std::int16_t>(i));
    const DrawIndexOfDate found = IndexOfDate(date.year, date.month, date.day);
    ASSERT_EQ(found.index, i) << DrawDateIso(static_cast<std::int16_t>(i)) << ": " << found.reason;
  }
}

TEST(IndexOfDate, DatesWithoutADraw) {
  const struct {
    int year, month, day;
    std::string_view reason;
  } cases[] = {
      {1992, 1, 26, "before the first draw"},  // the Sunday before the first draw
      {1991, 12, 31, "before the first draw"},
      {1992, 2, 2, "Sunday"},
      {2000, 3, 5, "Sunday"},
      {2081, 9, 17, "after 2081-09-16"},
      {2100, 1, 4, "after 2081-09-16"},
      {1993, 2, 29, "not a date"},
      {1992, 2, 30, "not a date"},
      {1992, 13, 1, "not a date"},
      {1992, 4, 0, "not a date"},
  };
  for (const auto& c : cases) {
    const DrawIndexOfDate found = IndexOfDate(c.year, c.month, c.day);
    EXPECT_EQ(found.index, -1) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_NE(found.reason.find(c.reason), std::string::npos) << found.reason;
  }
}

TEST(ResultsImport, EachBadLineWithItsLineAndReason) {
  // Each file is the header, a full year of good rows, then its bad row on line 314.
  const struct {
    std::string_view row;
    std::string_view reason;
  } cases[] = {
      {"1997-03-02,1,2,3,4,5\n", "1997-03-02 is a Sunday; there are draws only from Monday to Saturday"},
      {"1992-01-25,1,2,3,4,5\n", "1992-01-25 comes before the first draw on Monday 1992-01-27"},
      {"2081-09-17,1,2,3,4,5\n", "2081-09-17 comes after 2081-09-16, the last draw date of the calendar"},
      {"1992-01-28,7,8,9,10,11\n", "the date 1992-01-28 appears twice (also on line 3)"},
      {"1997-02-31,1,2,3,4,5\n", "1997-02-31 is not a date of the calendar"},
      {"27.02.1997,1,2,3,4,5\n", "the date \"27.02.1997\" is not written as YYYY-MM-DD"},
      {"1997-02-27,1,2,3,4\n", "expected 6 fields (date,n1,n2,n3,n4,n5), found 5"},
      {"1997-02-27,1,2,3,4,5,6\n", "expected 6 fields (date,n1,n2,n3,n4,n5), found 7"},
      {"1997-02-27,1,2,3,4,36\n", "n5 \"36\" is not a number from 1 to 35"},
      {"1997-02-27,1,2,x,4,5\n", "n3 \"x\" is not a number from 1 to 35"},
      {"1997-02-27,1,2,,4,5\n", "n3 \"\" is not a number from 1 to 35"},
      {"1997-02-27,-1,2,3,4,5\n", "n1 \"-1\" is not a number from 1 to 35"},
      {"1997-02-27,100,2,3,4,5\n", "n1 \"100\" is not a number from 1 to 35"},
      {"1997-02-27,9,2,3,9,5\n", "the number 9 appears twice in one draw"},
      {"1997-02-27,0,2,3,4,5\n", "0 is not a number from 1 to 35 (a missing draw is written as five zeros)"},
  };
  for (const auto& c : cases) {
    const ResultsImport result = ParseResultsCsv(std::string(kHeader) + FullYear() + std::string(c.row));
    ASSERT_EQ(result.problemCount, 1) << c.row;
    EXPECT_EQ(result.problems[0].line, 314) << c.row;
    EXPECT_EQ(result.problems[0].reason, c.reason);
    EXPECT_TRUE(result.history.empty());
    EXPECT_EQ(ImportProblemText("r.csv", result.problems[0]), "r.csv, line 314: " + std::string(c.reason));
  }
}

TEST(ResultsImport, FaultsOfTheWholeFile) {
  const struct {
    std::string text;
    int line;
    std::string_view reason;
  } cases[] = {
      {"", 1, "the file is empty: no header line and no rows"},
      {"# only a comment\n\n", 2, "the file is empty: no header line and no rows"},
      {std::string(kHeader), 0, "the file holds no draws, only its header"},
      {"when,a,b,c,d,e\n" + FullYear(), 1,
       "expected the header line date,n1,n2,n3,n4,n5, found \"when,a,b,c,d,e\""},
      {"date,n1,n2\n" + FullYear(), 1, "expected the header line date,n1,n2,n3,n4,n5, found \"date,n1,n2\""},
      {FullYear(), 1, "the header line date,n1,n2,n3,n4,n5 is missing before the first row"},
      // One draw short of the 312 a history holds: refused, not padded with built-in draws.
      {std::string(kHeader) + Row(310, "1,2,3,4,5"), 0,
       "the results end with draw 311 on 1993-01-22; a history holds at least 312 draws, so the file must "
       "reach 1993-01-23 or later"},
  };
  for (const auto& c : cases) {
    const ResultsImport result = ParseResultsCsv(c.text);
    ASSERT_EQ(result.problemCount, 1) << c.text.substr(0, 40);
    EXPECT_EQ(result.problems[0].line, c.line);
    EXPECT_EQ(result.problems[0].reason, c.reason);
  }
}

TEST(ResultsImport, GapsAreFilledWithMissingDrawsAndRowsMayComeInAnyOrder) {
  // The 312th draw first, a gap at the start and one in the middle; numbers in any order.
  const std::string text = "\xEF\xBB\xBF# results\r\n Date , N1,N2,N3,N4,N5\r\n" + Row(311, "35,1,20,3,4") +
                           "\n" + Row(2, "\"5\", 04 ,3,2,1") + Row(3, "0,0,0,0,0") + Row(5, "9,8,7,6,10");
  const ResultsImport result = ParseResultsCsv(text);
  ASSERT_TRUE(result.Ok()) << ImportProblemText("r.csv", result.problems[0]);
  ASSERT_EQ(result.history.size(), 312u);
  EXPECT_EQ(result.rows, 4);
  EXPECT_EQ(result.filled, 308);
  EXPECT_EQ(result.history[0], kMissingDraw);
  EXPECT_EQ(result.history[1], kMissingDraw);
  EXPECT_EQ(result.history[2], (DrawNumbers{1, 2, 3, 4, 5}));
  EXPECT_EQ(result.history[3], kMissingDraw);  // five zeros: missing on purpose
  EXPECT_EQ(result.history[4], kMissingDraw);
  EXPECT_EQ(result.history[5], (DrawNumbers{6, 7, 8, 9, 10}));
  EXPECT_EQ(result.history[310], kMissingDraw);
  EXPECT_EQ(result.history[311], (DrawNumbers{1, 3, 4, 20, 35}));
  // The result is a valid saved history.
  EXPECT_FALSE(ParseDrawCsv(FormatDrawCsv(result.history), "draws.csv").error.Failed());
}

TEST(ResultsImport, ReachesTheLastDayOfTheCalendar) {
  const ResultsImport result = ParseResultsCsv(std::string(kHeader) + "2081-09-16,1,2,3,4,5\n");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.history.size(), static_cast<std::size_t>(kMaxDrawCount));
  EXPECT_EQ(result.filled, kMaxDrawCount - 1);
}

TEST(ResultsImport, ListsTheFirstProblemsAndCountsAll) {
  std::string text(kHeader);
  for (int i = 0; i < 30; ++i) text += "1992-02-02,1,2,3,4,5\n";  // a Sunday
  const ResultsImport result = ParseResultsCsv(text, 20);
  EXPECT_EQ(result.problemCount, 30);
  ASSERT_EQ(result.problems.size(), 20u);
  EXPECT_EQ(result.problems[0].line, 2);
  EXPECT_EQ(result.problems[19].line, 21);
}

TEST(ResultsImport, AnExportOfTheBuiltInDrawsReadsBackUnchanged) {
  const DrawStore builtIn = BuiltInDrawStore();
  ResultsImport result = ParseResultsCsv(FormatDrawCsv(builtIn.DrawHistory()));
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.filled, 0);
  // Three built-in draws are not in ascending order; the import sorts them
  // and KeepStoredOrder gives them their stored order back.
  EXPECT_EQ(DiffHistories(builtIn.DrawHistory(), result.history).size(), 3u);
  KeepStoredOrder(result.history, builtIn.DrawHistory());
  EXPECT_TRUE(DiffHistories(builtIn.DrawHistory(), result.history).empty());
}

TEST(HistoryDiff, ChangedAddedAndRemovedDraws) {
  const std::vector<DrawNumbers> before = PatternHistory(314);
  std::vector<DrawNumbers> after = PatternHistory(316);
  after[0] = kMissingDraw;
  after[313] = DrawNumbers{1, 2, 3, 4, 5};

  const std::vector<HistoryDifference> forward = DiffHistories(before, after);
  ASSERT_EQ(forward.size(), 4u);
  EXPECT_EQ(DifferenceText(forward[0]), "draw 1, Mon 1992-01-27: 1,2,3,4,34 -> missing");
  EXPECT_EQ(DifferenceText(forward[1]), "draw 314, Tue 1993-01-26: 14,15,16,17,35 -> 1,2,3,4,5");
  EXPECT_EQ(DifferenceText(forward[2]), "draw 315, Wed 1993-01-27: none -> 15,16,17,18,34");
  EXPECT_EQ(forward[3].kind, HistoryDifference::Kind::kAdded);
  const DifferenceCounts counts = CountDifferences(forward);
  EXPECT_EQ(counts.changed, 2);
  EXPECT_EQ(counts.added, 2);
  EXPECT_EQ(counts.removed, 0);

  const std::vector<HistoryDifference> back = DiffHistories(after, before);
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(DifferenceText(back[3]), "draw 316, Thu 1993-01-28: 16,17,18,19,35 -> none");
  // The change log has no form for a removed draw; the rest keep their order.
  const std::vector<DrawChange> logged = LogChanges(back);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].index, 0);
  EXPECT_FALSE(logged[0].appended);
  EXPECT_EQ(logged[0].after, before[0]);
  EXPECT_EQ(LogChanges(forward)[2].appended, true);
}

}  // namespace
