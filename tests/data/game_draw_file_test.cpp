#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/draw_data.h"
#include "data/draw_file.h"
#include "data/game_calendar.h"
#include "data/game_file.h"
#include "data/temp_folder_fixture.h"
#include "support/result_text.h"

namespace {

const Game kSixOf49{"Lotto", 6, 49, BonusKind::kOwnDrum, 1, 10, 0b0100'1000, CivilDate{2015, 1, 3}};
const Game kDaily{"Daily", 5, 39, BonusKind::kNone, 0, 0, 0x7f, CivilDate{2001, 1, 1}};
const Game kThreeOf20{"Pick", 3, 20, BonusKind::kFromMain, 1, 20, 0b0010'0010, CivilDate{2020, 1, 3}};
const Game kSevenOf90{"Big", 7, 90, BonusKind::kOwnDrum, 3, 90, 0x7f, CivilDate{2020, 1, 1}};

DrawNumbers Draw(std::initializer_list<std::uint8_t> main, std::initializer_list<std::uint8_t> bonus) {
  DrawNumbers draw(main);
  draw.SetBonusCount(bonus.size());
  std::size_t j = 0;
  for (std::uint8_t b : bonus) draw.Bonus()[j++] = b;
  return draw;
}

// draws of game: a pattern per index, with a missing draw at 1.
std::vector<DrawNumbers> GameHistory(const Game& game, int count) {
  std::vector<DrawNumbers> history;
  for (int i = 0; i < count; ++i) {
    DrawNumbers draw = DrawNumbers::Missing(game);
    if (i != 1) {
      for (int k = 0; k < game.numbers; ++k)
        draw[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((i + k * 2) % game.of + 1);
      // The numbers (i + 2k) mod N + 1 differ for 2k < N; the bonus of the
      // main drum is one the numbers leave out.
      for (int j = 0; j < game.bonusCount; ++j)
        draw.Bonus()[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(
            game.bonus == BonusKind::kFromMain ? (i + 1) % game.of + 1 : (i + j) % game.bonusOf + 1);
    }
    history.push_back(draw);
  }
  return history;
}

TEST(GameDrawFileTest, TheFileOfAGameHasItsColumnsAndDrawDays) {
  const std::vector<DrawNumbers> history{Draw({4, 8, 15, 16, 23, 42}, {7}), DrawNumbers::Missing(kSixOf49),
                                         Draw({1, 2, 3, 4, 5, 49}, {10})};
  EXPECT_EQ(FormatDrawCsv(history, kSixOf49),
            "# Tesk 'Cash 5' Lottery Analyzer draw history\n"
            "date,n1,n2,n3,n4,n5,n6,b1\n"
            "2015-01-03,4,8,15,16,23,42,7\n"
            "2015-01-07,0,0,0,0,0,0,0\n"
            "2015-01-10,1,2,3,4,5,49,10\n");
}

TEST(GameDrawFileTest, EveryGameReadsBackAsWritten) {
  for (const auto& [game, count] : {std::pair{kSixOf49, 700}, std::pair{kDaily, 4000},
                                    std::pair{kThreeOf20, 5}, std::pair{kThreeOf20, 0}}) {
    const std::vector<DrawNumbers> history = GameHistory(game, count);
    const Result<std::vector<DrawNumbers>> read =
        ParseDrawCsv(FormatDrawCsv(history, game), "draws.csv", game);
    ASSERT_TRUE(read) << game.name << ": " << FailureText(read);
    EXPECT_EQ((*read), history) << game.name;
    // The file of one game is no file of another.
    EXPECT_FALSE(ParseDrawCsv(FormatDrawCsv(history, game), "draws.csv", DefaultGame()));
  }
}

TEST(GameDrawFileTest, AnEmptyRowIsAMissingDraw) {
  const Result<std::vector<DrawNumbers>> read = ParseDrawCsv(
      "date,n1,n2,n3,b1\n2020-01-03,1,2,3,4\n2020-01-06\n2020-01-10,,,,\n", "draws.csv", kThreeOf20);
  ASSERT_TRUE(read) << FailureText(read);
  ASSERT_EQ(read->size(), 3U);
  EXPECT_EQ((*read)[1], DrawNumbers::Missing(kThreeOf20));
  EXPECT_EQ((*read)[2], DrawNumbers::Missing(kThreeOf20));
}

TEST(GameDrawFileTest, ABadDrawOfEachGameNamesItsLine) {
  const std::string sixHead = "date,n1,n2,n3,n4,n5,n6,b1\n2015-01-03,4,8,15,16,23,42,7\n";
  const std::string dailyHead = "date,n1,n2,n3,n4,n5\n2001-01-01,1,2,3,4,5\n";
  const std::string threeHead = "date,n1,n2,n3,b1\n2020-01-03,1,2,3,4\n";
  const struct {
    const Game& game;
    std::string text;
    std::string message;
  } cases[] = {
      {kSixOf49, sixHead + "2015-01-07,1,2,3,4,5,50,1\n",
       "f, line 3: n6 \"50\" is not a number from 0 to 49"},
      {kSixOf49, sixHead + "2015-01-07,1,2,3,4,5,6,11\n",
       "f, line 3: b1 \"11\" is not a number from 0 to 10"},
      {kSixOf49, sixHead + "2015-01-07,1,2,3,4,5,6,6\n", ""},
      {kSixOf49, sixHead + "2015-01-06,1,2,3,4,5,6,1\n",
       "f, line 3: the date 2015-01-06 is not the date of draw index 1 (2015-01-07)"},
      {kSixOf49, sixHead + "2015-01-07,1,2,3,4,5,6\n",
       "f, line 3: expected 8 fields (date,n1,n2,n3,n4,n5,n6,b1), found 7"},
      {kSixOf49, sixHead + "2015-01-07,1,2,3,4,5,6,0\n",
       "f, line 3: a draw is seven zeros (missing) or six numbers from 1 to 49 and one bonus ball from 1 to "
       "10, "
       "not a mix of both"},
      {kSixOf49, "date,n1,n2,n3,n4,n5\n",
       "f, line 1: expected the header line date,n1,n2,n3,n4,n5,n6,b1, found "
       "\"date,n1,n2,n3,n4,n5\""},
      {kDaily, dailyHead + "2001-01-02,1,2,3,4,40\n", "f, line 3: n5 \"40\" is not a number from 0 to 39"},
      {kDaily, dailyHead + "2001-01-03,1,2,3,4,5\n",
       "f, line 3: the date 2001-01-03 is not the date of draw index 1 (2001-01-02)"},
      {kThreeOf20, threeHead + "2020-01-06,1,2,3,3\n", "f, line 3: the number 3 appears twice in one draw"},
      {kThreeOf20, threeHead + "2020-01-06,1,2,3,21\n", "f, line 3: b1 \"21\" is not a number from 0 to 20"},
      // The most balls a draw holds: seven numbers and three bonus balls.
      {kSevenOf90, "date,n1,n2,n3,n4,n5,n6,n7,b1,b2,b3\n2020-01-01,1,2,3,4,5,6,7,0,0,0\n",
       "f, line 2: a draw is ten zeros (missing) or seven numbers from 1 to 90 and three bonus balls from 1 "
       "to 90, "
       "not a mix of both"},
  };
  for (const auto& c : cases) {
    const Result<std::vector<DrawNumbers>> read = ParseDrawCsv(c.text, "f", c.game);
    EXPECT_EQ(FailureText(read), c.message) << c.text;
  }
}

TEST(GameDrawFileTest, ADailyGameHoldsAtMost32767Draws) {
  EXPECT_EQ(GameCalendar(kDaily).DrawCount(), 36524);
  EXPECT_EQ(MostDraws(kDaily), 32767);
  EXPECT_EQ(MostDraws(kSixOf49), 10436);
  EXPECT_EQ(MostDraws(DefaultGame()), 28064);
  const std::string text = FormatDrawCsv(GameHistory(kDaily, 32768), kDaily);
  const Result<std::vector<DrawNumbers>> read = ParseDrawCsv(text, "f", kDaily);
  EXPECT_EQ(
      FailureText(read),
      "f, line 32770: more than 32767 draws; draw 32767 on 2090-09-17 is the last a history of this game "
      "holds");
  EXPECT_THROW((void)DrawStore::FromHistory(GameHistory(kDaily, 32768), kDaily), std::invalid_argument);
}

class GameHistoryFolderTest : public ::testing::Test {
 protected:
  TempFolder temp;
  DataFolder folder{temp.File("data"), ""};
};

TEST_F(GameHistoryFolderTest, AGameWithoutDrawsHoldsAnEmptyHistoryThatSavesAndReloads) {
  ASSERT_TRUE(SaveGameFile(folder, kSixOf49));
  DrawDataLoad load = LoadDrawData(folder);
  EXPECT_FALSE(load.error.has_value()) << FailureText(load.error);
  EXPECT_TRUE(load.MayStartHistory());
  EXPECT_EQ(load.store.DrawCount(), 0);
  EXPECT_EQ(load.store.GameOf(), kSixOf49);

  const std::vector<DrawNumbers> first = GameHistory(kSixOf49, 3);
  ASSERT_TRUE(
      SaveDrawHistory(folder, DrawStore::FromHistory(first, kSixOf49), std::span<const DrawChange>{}));
  std::vector<DrawNumbers> second = GameHistory(kSixOf49, 4);
  DrawChange change;
  change.index = 3;
  change.appended = true;
  change.after = second[3];
  ASSERT_TRUE(SaveDrawHistory(folder, DrawStore::FromHistory(second, kSixOf49), change));

  load = LoadDrawData(folder);
  EXPECT_TRUE(load.fromSavedHistory) << FailureText(load.error);
  EXPECT_EQ(load.store.DrawHistory().size(), 4U);
  EXPECT_EQ(*ReadDrawCsvFile(folder.File(kDrawBackupFile), kSixOf49), first);
  const std::string log = FileText(folder.File(kChangeLogFile));
  EXPECT_NE(log.find(" index=3 date=2015-01-14 old=none new=4,6,8,10,12,14+4\n"), std::string::npos) << log;
}

TEST_F(GameHistoryFolderTest, ABadGameFailsTheLoadAndNothingIsRenamedOrSaved) {
  ASSERT_TRUE(SaveGameFile(folder, kThreeOf20));
  ASSERT_TRUE(SaveDrawHistory(folder, DrawStore::FromHistory(GameHistory(kThreeOf20, 2), kThreeOf20),
                              std::span<const DrawChange>{}));
  const std::string draws = FileText(folder.File(kDrawHistoryFile));
  WriteText(folder.File(kGameFile), "numbers=9\n");
  const DrawDataLoad load = LoadDrawData(folder);
  EXPECT_EQ(load.error->file, folder.File(kGameFile));
  EXPECT_TRUE(load.readFailed);
  EXPECT_FALSE(load.MayStartHistory());
  EXPECT_FALSE(SetAsideDamagedHistory(folder));
  EXPECT_EQ(FileText(folder.File(kGameFile)), "numbers=9\n");
  EXPECT_EQ(FileText(folder.File(kDrawHistoryFile)), draws);
}

TEST_F(GameHistoryFolderTest, ADrawsFileOfAnotherGameIsSetAsideNotRead) {
  ASSERT_TRUE(
      SaveDrawHistory(folder, DrawStore::FromHistory(PatternHistory(312)), std::span<const DrawChange>{}));
  ASSERT_TRUE(SaveGameFile(folder, kDaily));
  const DrawDataLoad load = LoadDrawData(folder);
  EXPECT_TRUE(load.historyNotLoaded);
  EXPECT_EQ(load.error->line, 3);  // the first date: the headers agree
  EXPECT_EQ(load.store.DrawCount(), 0);
  EXPECT_EQ(load.store.GameOf(), kDaily);
}

}  // namespace
