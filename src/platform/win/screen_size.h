#pragma once

// The screen the window layer composes, as a VGA display shows it.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
