#pragma once

#include <string>
#include <vector>

// The recording of Canvas operations: one JSON object per operation, in
// drawing order, coordinates in the client coordinates of the window.
//   {"op":"open","win":"Frequency Analyzer","kind":"paint"}
//   {"op":"Line","x1":8,"y1":297,"x2":630,"y2":263,"style":"solid","width":3,"rgb":[0,0,255]}
//   {"op":"Box","left":1,"top":1,"right":637,"bottom":439,"width":3,"rgb":[255,0,0]}  (and "Frame")
//   {"op":"TextColor","rgb":[255,255,0]}
//   {"op":"Text","x":610,"y":3,"text":" 7","rgb":[255,255,0]}
//   {"op":"Blit","x":220,"y":40,"w":200,"h":187}
class DrawLog {
 public:
  void Append(std::string jsonLine) { lines_.push_back(std::move(jsonLine)); }
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // All lines, each followed by '\n'.
  std::string JsonLines() const;

 private:
  std::vector<std::string> lines_;
};
