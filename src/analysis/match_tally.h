#pragma once

#include <array>
#include <cstdint>

// How many played draws matched 0..5 of a ticket's numbers, with the figures
// a player compares against a fair draw.
struct MatchTally {
  std::array<std::int32_t, 6> draws{};  // [k]: draws with exactly k matches

  void Add(int matches) { ++draws[static_cast<std::size_t>(matches)]; }
  std::int32_t Played() const;
  // The count of k matches a fair draw gives over Played() draws.
  double FairExpected(int k) const;
  // Matches per played draw; NaN when nothing was played.
  double Mean() const;
  // Mean() ± 1.96 standard errors (the sample's own spread): a 95 % interval
  // for the long-run mean. Both ends are the mean for fewer than two draws.
  double Low() const;
  double High() const;

 private:
  double HalfWidth() const;
};
