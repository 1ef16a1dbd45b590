#include "data/draw_csv_parser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/draw_file.h"
#include "data/game_calendar.h"
#include "support/result_text.h"

namespace {

const Game kSixOf49{"Lotto", 6, 49, BonusKind::kOwnDrum, 1, 10, 0b0100'1000, CivilDate{2015, 1, 3}};
const Game kThreeOf20{"Pick", 3, 20, BonusKind::kFromMain, 1, 20, 0b0010'0010, CivilDate{2020, 1, 3}};
const Game kLargestDrums{"Big",        7,    kLargestDrum,         BonusKind::kOwnDrum, 3,
                         kLargestDrum, 0x7f, CivilDate{2020, 1, 1}};

using Balls = std::vector<std::string>;  // the fields after the date, numbers then bonus balls

// The balls of a draw as written: 1..K, then bonus balls 1..B of their own
// drum or K+1 of the main one.
Balls WrittenBalls(const Game& game) {
  Balls balls;
  for (int k = 1; k <= game.numbers; ++k) balls.push_back(std::to_string(k));
  for (int j = 1; j <= game.bonusCount; ++j) {
    balls.push_back(std::to_string(game.bonus == BonusKind::kFromMain ? game.numbers + 1 : j));
  }
  return balls;
}

std::string RowText(const std::string& date, const Balls& balls) {
  std::string row = date;
  for (const std::string& ball : balls) row += "," + ball;
  return row;
}

// A row of every game reads the same whether rows follow it or it ends the
// file: the rows of a file are mostly read straight from the text, which
// leaves the end of the text and every row not written as the save writes
// it to the careful scan, and the two must agree on each draw and on each
// fault, in the order faults are named.
TEST(DrawCsvParser, ARowReadsTheSameFollowedByRowsAndLast) {
  struct Case {
    const char* what;
    std::function<void(const Game&, Balls&)> change;
    std::string after = "";  // bytes after the row, before its line end
    int dateShift = 0;       // the row has the date of this many draws later
  };
  const Case cases[] = {
      {"as written", [](const Game&, Balls&) {}},
      {"leading zeros", [](const Game&, Balls& b) { b.front() = "0" + b.front(); }},
      {"the drum's last numbers",
       [](const Game& g, Balls& b) {
         for (int k = 0; k < g.numbers; ++k) b[static_cast<std::size_t>(k)] = std::to_string(g.of - k);
       }},
      {"a number past the drum", [](const Game& g, Balls& b) { b.back() = std::to_string(g.of + 1); }},
      {"the last number past the drum", [](const Game& g, Balls& b) { b[0] = std::to_string(g.of + 1); }},
      {"the last ball the bonus drum's last",
       [](const Game& g, Balls& b) { b.back() = std::to_string(g.bonusOf); }},
      {"the last ball past the bonus drum",
       [](const Game& g, Balls& b) { b.back() = std::to_string(g.bonusOf + 1); }},
      {"the last ball equal to the first", [](const Game&, Balls& b) { b.back() = b.front(); }},
      {"a number twice", [](const Game&, Balls& b) { b[1] = b[0]; }},
      {"a zero among the numbers", [](const Game&, Balls& b) { b[1] = "0"; }},
      {"a zero and a number past the drum",
       [](const Game& g, Balls& b) {
         b[0] = "0";
         b[1] = std::to_string(g.of + 1);
       }},
      {"zeros only", [](const Game&, Balls& b) { std::fill(b.begin(), b.end(), "0"); }},
      {"empty fields", [](const Game&, Balls& b) { std::fill(b.begin(), b.end(), ""); }},
      {"three digits", [](const Game&, Balls& b) { b[0] = "001"; }},
      {"a semicolon for a comma",
       [](const Game&, Balls& b) {
         b[0] += ";" + b[1];
         b.erase(b.begin() + 1);
       }},
      {"the byte after '9' after a digit", [](const Game&, Balls& b) { b[0] += ":"; }},
      {"the byte before '0' after a digit", [](const Game&, Balls& b) { b[0] += "/"; }},
      {"a sign", [](const Game&, Balls& b) { b[0] = "+1"; }},
      {"a field too few", [](const Game&, Balls& b) { b.pop_back(); }},
      {"a field too many", [](const Game&, Balls& b) { b.push_back("9"); }},
      {"a trailing comma", [](const Game&, Balls&) {}, ","},
      {"a space after the row", [](const Game&, Balls&) {}, " "},
      {"a space after a last ball of one digit after balls of two",
       [](const Game&, Balls& b) {
         for (std::size_t k = 0; k < b.size(); ++k) b[k] = std::to_string(10 + k);
         b.back() = "9";
       },
       " "},
      {"a carriage return too many", [](const Game&, Balls&) {}, "\r"},
      {"a nul byte", [](const Game&, Balls&) {}, std::string(1, '\0')},
      {"the date of the next draw", [](const Game&, Balls&) {}, "", 1},
  };
  // The default game's file holds at least 312 draws.
  const struct {
    const Game& game;
    int before;
  } games[] = {{DefaultGame(), 312}, {kSixOf49, 3}, {kThreeOf20, 3}, {kLargestDrums, 3}};
  for (const auto& [game, before] : games) {
    const GameCalendar calendar(game);
    for (const std::string lineEnd : {"\n", "\r\n"}) {
      std::string head = DrawFileHeader(game) + lineEnd;
      for (int i = 0; i < before; ++i) head += RowText(calendar.DrawDateIso(i), WrittenBalls(game)) + lineEnd;
      std::string tail;
      for (int i = before + 1; i < before + 20; ++i) {
        tail += RowText(calendar.DrawDateIso(i), WrittenBalls(game)) + lineEnd;
      }
      for (const Case& c : cases) {
        Balls balls = WrittenBalls(game);
        c.change(game, balls);
        const std::string row =
            RowText(calendar.DrawDateIso(before + c.dateShift), balls) + c.after + lineEnd;
        const Result<std::vector<DrawNumbers>> last = ParseDrawCsv(head + row, "f", game);
        const Result<std::vector<DrawNumbers>> followed = ParseDrawCsv(head + row + tail, "f", game);
        const std::string where =
            std::string(game.name) + ", " + c.what + (lineEnd.size() == 2 ? ", CRLF" : "");
        EXPECT_EQ(FailureText(followed), FailureText(last)) << where;
        if (last && followed) {
          EXPECT_EQ((*followed)[static_cast<std::size_t>(before)], last->back()) << where;
        }
      }
    }
  }
}

}  // namespace
